#pragma once
// The descent that opens a new game, at the scene of play's dialog layer under the name entry:
// the view sinks past light rays and bubbles while fish swim to and fro, three title texts come
// and go, the submarine with the professor and the diver arrives, the professor talks
// (conversation 1001) while a shark swims in and pokes the submarine, and the two chase each other
// out of sight before a black fade hands over to the sea surface. Waits count frames and end on
// the first frame whose count exceeds fps × seconds; opacity and scroll steps are per frame.
#include <array>
#include <memory>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "lib/EasingAnimHelper.h"

class FishElementMC;
class FishMureMC;
class OpScene;

class OpMC : public rt::MovieClip {
  public:
    static constexpr int STEP_FIRST = 1, STEP_HAIKEI_MOVE = 2, STEP_MOZI_1 = 3, STEP_SENSUIKAN_TOJO = 4,
                         STEP_MOZI_2 = 5, STEP_MOZI_3 = 6, STEP_OP_ANIM_END = 7, STEP_SAME_TOJO = 8,
                         STEP_SAME_TOJO_2 = 9, STEP_SAME_TOJO_3 = 10, STEP_TUTUKU = 11, STEP_TUTUKU_2 = 12,
                         STEP_NIGERU = 13, STEP_DELAY_1 = 91, STEP_NONE = 999;
    static constexpr int FISH_NUM = 12, MURE_NUM = 3;
    static constexpr double SCROLL_STEP = 5;
    // Where the descent stops: a tile's height above the scene's own offset of 150.
    static constexpr double END_Y = -1570;
    static constexpr double SENSUIKAN_X = 321, SENSUIKAN_Y = 2080;
    static constexpr double FLIGHT_X = -176;
    static constexpr int KAIWA_ID = 1001;

    static constexpr std::array<int, FISH_NUM> fishNoVec{100, 39, 117, 161, 39, 161,
                                                         176, 18, 110, 100, 11, 41};
    static constexpr std::array<double, FISH_NUM> fishAnimTimeVec{11, 8, 20, 9, 12, 11, 14, 13, 9, 18, 16, 4};
    static constexpr std::array<double, FISH_NUM> fishAnimKyoriVec{-400, -500,  -800, -900, 200,  800,
                                                                   500,  -1300, 300,  -500, 1000, -1200};
    static constexpr std::array<double, FISH_NUM> fishFlightDyVec{-300, 200, 50,  100, 50,  100,
                                                                  200,  200, 200, 200, 200, 200};
    static constexpr std::array<double, MURE_NUM> fishMureAnimTimeVec{20, 10, 9};
    static constexpr std::array<double, MURE_NUM> fishMureAnimKyoriVec{-1000, 500, -700};
    static constexpr std::array<double, MURE_NUM> fishMureFlightDyVec{-300, -200, 0};

    OpMC();
    // Keeps the scene of play for the clip's later calls; the clip owns the adapter.
    void setOp(std::unique_ptr<OpScene> mainSceneTemp);
    void dispSakana();
    void startAnim();
    void pushSyori();
    void sameStart();
    void tutukuStart();
    void play_loop();
    void sakanaMove();
    // The end of conversation 1001: the chase.
    void opEndFunction();

    std::unique_ptr<OpScene> mainScene;
    int opAnimStat = STEP_FIRST;
    int stepTemp = 0;
    int delayCnt = 0;

    std::shared_ptr<rt::MovieClip> haikei, hikariMC, awaMC, moziAnim1MC, moziAnim2MC, moziAnim3MC;
    std::shared_ptr<rt::DisplayObjectContainer> sensuikanMC;
    std::shared_ptr<rt::DisplayObject> player, hakase, sameMC;
    std::array<std::shared_ptr<FishElementMC>, FISH_NUM> sakanaMCVec{};
    std::array<std::shared_ptr<FishMureMC>, MURE_NUM> sakanaMureMCVec{};
    std::array<EasingAnimHelper, FISH_NUM + MURE_NUM> fishAnimHelperVec{};
    std::array<int, FISH_NUM> fishAnimOuhukuFlgVec{};
    std::array<int, MURE_NUM> fishMureAnimOuhukuFlgVec{};
    EasingAnimHelper easingAnimHelper, sameEasingAnimHelper;
    // Whether conversation 1001 was asked for (once).
    bool kaiwaAsked = false;

  private:
    bool waited(double seconds);
    void afterSameTojo();
    void afterTutku();
    void afterNigeru();
    void afterNigeru2();
    // One leg of a swimmer's back and forth (fish i < FISH_NUM, else school i - FISH_NUM).
    void swimLeg(std::size_t i, rt::DisplayObject& mc, int& leg, double seconds, double distance,
                 bool alongY);
    void fleeAll();
    void stepFleeing();
    rt::Liveness alive_;
};
