#pragma once
// The turtle scene of a new game's opening, placed in the first seabed layer: until the first
// battle a small fish keeps bumping the turtle hidden in its shell (12 frames out, 36 back, two
// frames at each turn); after it the turtle puts its head out, turns to the diver and talks
// (conversation 1007). The conversations also let the turtle's head out or in and show a guide
// arrow. The clip takes no touches; the field steps it while it shows and reads its fish.
#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "lib/EasingAnimHelper.h"

class FishElementMC;
class NpcFriendKame_001;
class OpScene;

class Op3MC : public rt::MovieClip {
  public:
    static constexpr int STEP_TAIKI = 1, STEP_START = 2;
    static constexpr int FISH_NUM = 1;
    static constexpr int BUMP_OUT_FRAMES = 12, BUMP_BACK_FRAMES = 36;
    static constexpr std::array<double, FISH_NUM> fishAnimKyoriVec{40};

    Op3MC();
    void setOp3(OpScene* mainSceneTemp) { mainScene = mainSceneTemp; }
    void play_loop();
    void sakanaMove();
    void setBattleAfter();
    void setBattleAfter2();
    void kameHeadOut();
    void kameHeadIn();
    void yajirushiStart();
    void yajirushiEnd();

    OpScene* mainScene = nullptr;
    int opAnimStat = STEP_TAIKI;
    int stepTemp = 0;
    int delayCnt = 0;

    std::shared_ptr<NpcFriendKame_001> friendMC;  // the placed child "friend"
    std::shared_ptr<rt::MovieClip> yajirushi;
    std::array<std::shared_ptr<FishElementMC>, FISH_NUM> sakanaMCVec{};
    std::array<EasingAnimHelper, FISH_NUM> fishAnimHelperVec{};
    std::array<int, FISH_NUM> fishAnimOuhukuFlgVec{};

  private:
    bool waited(double seconds);
};
