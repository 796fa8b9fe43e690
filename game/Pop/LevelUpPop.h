#pragma once
// The notice after a result with level-ups: the new level, the base hit points before and
// after, and the diver spinning under a slowly turning light. The first level-up of the game, in
// the first story stage, asks its owner for conversation 1035 (kaiwaRequest, read and cleared by
// the owner like buttonFlg).
#include <memory>

#include "Pop/BasePop.h"

class LevelUpPlayerMC;
namespace rt {
class TextField;
}

class LevelUpPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_PLAYER = 2;
    static constexpr int LEVEL_SE_FRAME = 20;
    static constexpr int FIRST_LEVEL_UP_KAIWA = 1035;
    static constexpr double LIGHT_TURN = 360.0 / 600;

    LevelUpPop();
    void startPop(int levelUpTemp);
    void play_loop() override;
    void closePop() override;
    void animPlay();
    void _delete() override;

    int animStat = 1;
    int delayCnt = 0;
    int firstLevelUpFlg = 0;
    int rectanMode = 0;
    int kaiwaRequest = 0;

    std::shared_ptr<rt::DisplayObjectContainer> closeBtn;
    std::shared_ptr<rt::DisplayObject> closeBtnAnim, lightMC, playerTapAreaMC;
    std::shared_ptr<rt::MovieClip> levelMC;
    std::shared_ptr<rt::TextField> levelText, beforeHP, afterHP;
    std::shared_ptr<LevelUpPlayerMC> levelUpPlayerMC;
};
