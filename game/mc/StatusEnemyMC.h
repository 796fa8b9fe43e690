#pragma once
// The enemy's panel in a battle: the fish's battle icon (a silhouette while its kind was never
// caught, except against the shrine bosses, the fish god and the last turtle), its level and its
// hit-point gauge. The enemy's hit points live here for the battle. Placed children: level,
// gageMC, enemyMC.
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

class HpGageMC;
namespace rt {
class TextField;
}

class StatusEnemyMC : public rt::MovieClip {
  public:
    static constexpr int ICON_KEY_REPLACED = 9995;
    static constexpr int ICON_KEY_SHOWN = 9996;

    StatusEnemyMC();

    void setElement(int enemyNoTemp, int bossFlgTemp, int saisyukeitaiFlgTemp = 0);
    void addDamage(int damageNum, const std::string& damageColor = "green");
    void setTotyuLife(int lifeTemp);
    void play_loop();
    void _delete();

    std::shared_ptr<rt::TextField> level;
    std::shared_ptr<HpGageMC> gageMC;
    std::shared_ptr<rt::DisplayObjectContainer> enemyMC;
    int enemyNo = 0;
    int bossFlg = 0;
    int enemyKey = 0;
    int enemyLevel = 0;
    int enemyHp = 0;
    int saisyukeitaiFlg = 0;
    int alphaDownFlg = 0;
    // Whether the icon is drawn as a silhouette.
    bool shadowed = false;
};
