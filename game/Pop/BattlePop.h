#pragma once
// The battle against one fish: the aiming field where it swims, the diver on the tap button who
// throws the harpoon, both sides' panels and damage numbers, the give-up and item buttons, the
// taunt and the markers of the items and power-ups in force. Each tap is judged by the field and
// damages both sides; a throw that empties the enemy starts the victory, which the scene hands to
// the result once the field's victory stage reaches 4; a player left at 0 life after the pause
// that follows a throw lies defeated (loseFlg) for the defeat dialog.
//
// The owner each frame, while stat > 0: on bit BTN_TAP startAttack, then play_loop, then the
// victory and defeat tests, then the other bits, then clears buttonFlg.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Pop/BasePop.h"
#include "engine/core/Weak.h"
#include "lib/EasingAnimHelper.h"
#include "mc/BattleFieldMC.h"

class BattleButtonMC;
class DamageMC;
class StatusEnemyMC;
class StatusPlayerMC;
namespace rt {
class TextField;
}

class BattlePop : public BasePop {
  public:
    static constexpr int HANTEI_TAIKI = 0;
    static constexpr int HANTEI_BAD = BattleFieldMC::HANTEI_BAD;
    static constexpr int HANTEI_NICE = BattleFieldMC::HANTEI_NICE;
    static constexpr int HANTEI_GOOD = BattleFieldMC::HANTEI_GOOD;
    static constexpr int HANTEI_CRITICAL = BattleFieldMC::HANTEI_CRITICAL;
    static constexpr int HANTEI_LIFE_ZERO = 5;
    static constexpr int HANTEI_VICTORY = BattleFieldMC::HANTEI_VICTORY;
    static constexpr int HANTEI_FUKKATSU = 7;
    static constexpr int HANTEI_LOSE_EVENT = 8;
    static constexpr int HANTEI_LOSE_EVENT_WAIT = 9;
    static constexpr int HANTEI_DELAY_TIME = 99;

    static constexpr int BTN_YAMERU = 1;
    static constexpr int BTN_TAP = 2;
    static constexpr int BTN_ITEM = 4;

    static constexpr int HELP_CATEGORY_BATTLE = 6;
    static constexpr double BACKGROUND_Y = -150;
    // Charms and the protection power-up scale the damage of the throws they act on.
    static constexpr double ITEM_OMAMORI_BAIRITU_BOGYO = 0.7;
    static constexpr double ITEM_OMAMORI_BAIRITU_KOUGEKI = 1.5;
    static constexpr double POWER_UP_MAMORI_BAIRITU = 0.5;

    // The two damages of one throw, its sound and the enemy gauge's trail colour.
    struct Damage {
        int player = 0;
        int enemy = 0;
        std::string sound;
        std::string enemyColor;
    };
    // An ordinary throw between levels P and E. playerFactor and enemyFactor are the charms' and
    // the power-up's factors, applied together before the one rounding (the player's half up,
    // the enemy's cut); a formula that gives 0 or less deals 1.
    static Damage damageOf(int hantei, int playerLevel, int enemyLevel, double playerFactor = 1,
                           double enemyFactor = 1);
    // A throw of the scripted lose event: a fifth of the maximum life to the player.
    static Damage loseEventDamageOf(int hantei, int playerLifeMax);
    // The taunt of a level gap playerLevel - enemyLevel.
    static std::string tauntOf(int levelGap);

    explicit BattlePop(const std::string& className);

    void startPop(int enemyNoTemp, int bossFlgTemp = 0, int loseEventFlgTemp = 0);
    void play_loop() override;
    void closePop() override;
    void tapEnabled(bool tapFlg);
    void _delete() override;

    // Throws and damage.
    void startAttack();
    int getEnemyHp() const;
    void reLoadStatus();
    void tutHelpStart();
    void tutHelpEnd();

    // Battle items.
    void useItem(int itemNo);
    void useHeru(int rank);
    void heruCallBack();
    void useOmamori(int rank);
    void omaCallBack();

    // The scene's help page for the first tutorial battle; called once with the category.
    std::function<void(int category)> openHelp;

    int enemyNo = 0;
    int bossFlg = 0;
    int loseEventFlg = 0;
    int hanteiStat = HANTEI_TAIKI;
    int delayCnt = 0;
    int victoryFlg = 0;
    int loseFlg = 0;
    int tutBattleFlg = 0;
    bool firstDispHelpFlg = false;
    int tutDelayCnt = 0;
    int headerHiddenFlg = 0;
    int powerUpMamoriFlg = 0;
    int loupeEnabledFlg = 0;

    bool itemUseUobitanFlg = false;
    bool itemUseHeruFlg = false;
    bool itemUseOmamoriFlg = false;
    int heruCnt = 0;
    int heruSyouhiCnt = 0;
    std::shared_ptr<rt::MovieClip> useHerumettoMC;
    std::shared_ptr<rt::DisplayObject> animHeruElementMC;
    int omaCnt = 0;
    int omaSyouhiCnt = 0;
    int omamoriFlg = 0;
    int omamoriFukkatuFlg = 0;
    std::shared_ptr<rt::MovieClip> useOmamoriMC;
    std::shared_ptr<rt::DisplayObject> animOmaElementMC;

    std::shared_ptr<rt::MovieClip> backGroundMC;
    std::shared_ptr<rt::DisplayObjectContainer> yameruBtn, itemBtn;
    std::shared_ptr<BattleButtonMC> tapBtn;
    std::shared_ptr<BattleFieldMC> battleFieldMC;
    std::shared_ptr<StatusPlayerMC> statusPlayerMC;
    std::shared_ptr<StatusEnemyMC> statusEnemyMC;
    std::shared_ptr<DamageMC> damagePlayerMC, damageEnemyMC;
    std::shared_ptr<rt::MovieClip> enemySerifuMC;
    std::shared_ptr<rt::TextField> enemySerifuText;
    std::shared_ptr<rt::MovieClip> herumetto1MC, herumetto2MC, herumetto3MC, omamori1MC, omamori2MC;
    std::shared_ptr<rt::MovieClip> powerUpDispMC, useLoupeDispMC;

    int playerLevel() const { return playerLevel_; }
    int enemyLevel() const { return enemyLevel_; }

  private:
    void setBackGround(const std::string& className);
    void showButtons(bool shown);
    void absorbBad();
    void riseIcon(std::unique_ptr<EasingAnimHelper>& helper, std::shared_ptr<rt::DisplayObject>& icon,
                  std::function<void()> end);
    void endIcon(std::unique_ptr<EasingAnimHelper>& helper, std::shared_ptr<rt::DisplayObject>& icon);
    int playerLevel_ = 0;
    int enemyLevel_ = 0;
    std::unique_ptr<EasingAnimHelper> heruAnimHelper;
    std::unique_ptr<EasingAnimHelper> omaAnimHelper;
    bool heruEnded_ = false;
    bool omaEnded_ = false;
    rt::Liveness alive_;
};
