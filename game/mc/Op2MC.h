#pragma once
// The sea-surface scene of a new game's opening, placed in the first seabed layer: the
// submarine's hatch opens, the professor and the diver talk (conversation 1002), the view sinks
// 600 px below the surface to show the fish and comes back, and the diver leaps into the sea
// along the fixed dive tables. Waits count frames and end on the first frame whose count
// exceeds fps × seconds. The clip takes no touches; the field steps it while it shows.
#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "lib/EasingAnimHelper.h"

class OpScene;

class Op2MC : public rt::MovieClip {
  public:
    static constexpr int STEP_TAIKI = 1, STEP_START = 2, STEP_UMI_MIERU = 3, STEP_TOBIKOMI = 4;
    static constexpr int FISH_NUM = 7;
    static constexpr double VIEW_DEPTH = 600, VIEW_STEP = 5;
    static constexpr int SPLASH_IDX = 20;  // the splash sounds as animIdx reaches it
    static constexpr std::array<double, FISH_NUM> fishAnimTimeVec{10, 8, 7, 9, 2, 14, 13};
    static constexpr std::array<double, FISH_NUM> fishAnimKyoriVec{-400, -500, 700, -900, 200, 1400, -1300};
    static constexpr int DIVE_NUM = 48;
    static const std::array<double, DIVE_NUM> tobikomiAnimXVec;
    static const std::array<double, DIVE_NUM> tobikomiAnimYVec;
    static const std::array<double, DIVE_NUM> tobikomiAnimRotationVec;

    Op2MC();
    void setOp2(OpScene* mainSceneTemp) { mainScene = mainSceneTemp; }
    void setStart();
    void umiMieruStart();
    void umiModoruStart();
    void startTobikomi();
    void play_loop();
    void sakanaMove();

    OpScene* mainScene = nullptr;
    int opAnimStat = STEP_TAIKI;
    int stepTemp = 0;
    int delayCnt = 0;
    double firstFieldY = 0, endFieldY = 0;
    int animIdx = 0;

    std::shared_ptr<rt::DisplayObject> hakase, player;
    std::shared_ptr<rt::MovieClip> futa;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, FISH_NUM> sakanaMCVec{};
    std::array<EasingAnimHelper, FISH_NUM> fishAnimHelperVec{};
    std::array<int, FISH_NUM> fishAnimOuhukuFlgVec{};

  private:
    bool waited(double seconds);
    // Fish 6 and 7 change between their two looks at the end of each swim leg.
    void changeLook(int idx);
};
