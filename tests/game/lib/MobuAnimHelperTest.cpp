/*
 * Steps MobuAnimHelper one frame at a time and checks where it puts its figure. A set call picks a
 * mode (wander, pacing, hop or point move), each play_loop call then advances that mode by one
 * frame, and setAnimNo returns to 0 when it ends. Wandering takes its length and direction from
 * scripted random draws, so each path is known beforehand. The expected frame counts include
 * frames that only choose a leg, rest or land, so the number of play_loop calls matters as much as
 * the positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/platform/headless/Headless.h"
#include "lib/MobuAnimHelper.h"
#include "npc/NpcMCBase.h"

namespace {

// Draws for Tutility::getRandom(min, max) = trunc(v * (max - min + 1)) + min.
double drawFor(int value, int min, int max) {
    // The added 0.5 aims at the middle of the value's slot, so rounding cannot tip the truncation
    // into a neighbour. For -100 in -100..100 this gives 0.5 / 201, which truncates to 0 and comes
    // back as -100.
    return (value - min + 0.5) / (max - min + 1);
}

class MobuAnimHelperTest : public ::testing::Test {
  protected:
    rt::Headless h;  // figures are clips, built inside a runtime
    // Must be declared before mobu, which keeps drawing from this same object: a later random.set
    // decides the helper's next draws.
    rt::ScriptedRandom random{{0.5}};
    std::shared_ptr<NpcMCBase> npc = std::make_shared<NpcMCBase>();
    MobuAnimHelper mobu{random, 24};
};

TEST_F(MobuAnimHelperTest, WanderLegWalksThirtyFourFramesRestsTwentyFiveThenChooses) {
    npc->setX(200.9);
    npc->setY(300);
    mobu.setAnimRandom(npc, 100);
    mobu.centerPoint = {200, 300};
    // The first draw is the signed length, the second the direction in degrees. A length of -100
    // along 360 (right) turns the walk round, so the target is 200 - 100 = 100 and the figure
    // faces left.
    random.set({drawFor(-100, -100, 100), drawFor(360, 1, 360)});
    mobu.play_loop();  // choosing: no move yet
    EXPECT_EQ(npc->x(), 200.9);
    EXPECT_EQ(npc->defHoukou, "left");
    EXPECT_EQ(npc->moveFlg, NpcMCBase::STEP_YOKO);
    EXPECT_EQ(mobu.moveLength, 100);
    for (int i = 1; i < 34; ++i) mobu.play_loop();
    EXPECT_GT(npc->x(), 100);
    EXPECT_EQ(mobu.animStat, MobuAnimHelper::STEP_ANIM_MOVE);
    mobu.play_loop();
    EXPECT_NEAR(npc->x(), 100, 1e-9);
    EXPECT_EQ(mobu.animStat, MobuAnimHelper::STEP_ANIM_TAIKI);
    EXPECT_EQ(npc->moveFlg, NpcMCBase::STEP_YOKO_TAIKI);  // stands facing the way it walked
    EXPECT_EQ(npc->scaleX(), 1);
    // The state is checked before each step, so the 25th step is the one that leaves the rest.
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(mobu.animStat, MobuAnimHelper::STEP_ANIM_TAIKI) << "rest frame " << i + 1;
        mobu.play_loop();
    }
    EXPECT_EQ(mobu.animStat, MobuAnimHelper::STEP_ANIM_SET);
}

TEST_F(MobuAnimHelperTest, ZeroLengthWanderTurnsRightStandsAndRests) {
    npc->setX(50);
    npc->setY(60);
    mobu.setAnimRandom(npc, 10);
    // A direction of 90 would face front with a positive length; with length 0 the figure turns
    // right instead.
    random.set({drawFor(0, -10, 10), drawFor(90, 1, 360)});
    mobu.play_loop();
    EXPECT_EQ(npc->defHoukou, "right");
    mobu.play_loop();
    EXPECT_EQ(npc->x(), 50);
    EXPECT_EQ(npc->y(), 60);
    EXPECT_EQ(mobu.animStat, MobuAnimHelper::STEP_ANIM_TAIKI);
    EXPECT_EQ(npc->moveFlg, NpcMCBase::STEP_YOKO_TAIKI);
    EXPECT_EQ(npc->scaleX(), -1);
}

TEST_F(MobuAnimHelperTest, WanderFacingFollowsTheDirectionQuarter) {
    struct Case {
        int theta;  // target direction from the centre, degrees, y down; facing angle = theta + 90
        const char* facing;
        int walk;
    };
    // The quarters meet on the diagonals: 314 and 316 lie on either side of 315, and 224 and 226
    // on either side of 225. Direction 0 is drawn as 360, because the draw runs from 1 to 360.
    const Case cases[] = {
        {0, "right", NpcMCBase::STEP_YOKO},   {90, "front", NpcMCBase::STEP_SHITA},
        {180, "left", NpcMCBase::STEP_YOKO},  {270, "back", NpcMCBase::STEP_UE},
        {316, "right", NpcMCBase::STEP_YOKO}, {314, "back", NpcMCBase::STEP_UE},
        {224, "left", NpcMCBase::STEP_YOKO},  {226, "back", NpcMCBase::STEP_UE},
    };
    for (const auto& c : cases) {
        auto fig = std::make_shared<NpcMCBase>();
        rt::ScriptedRandom r{{drawFor(50, -50, 50), drawFor(c.theta == 0 ? 360 : c.theta, 1, 360)}};
        MobuAnimHelper m(r, 24);
        m.setAnimRandom(fig, 50);
        m.play_loop();
        EXPECT_EQ(fig->defHoukou, c.facing) << c.theta;
        EXPECT_EQ(fig->moveFlg, c.walk) << c.theta;
    }
}

TEST_F(MobuAnimHelperTest, PacingAlternatesLegsWithOneChoosingFrameAndNoRest) {
    npc->setX(500);
    mobu.setAnimSayu(npc, 120, 1);
    mobu.play_loop();
    EXPECT_EQ(npc->defHoukou, "left");
    // At one pixel a frame, 119 steps reach 381 and one more the left end, 500 - 120 = 380. The
    // way back covers both halves, 240 steps, to 620.
    for (int i = 0; i < 119; ++i) mobu.play_loop();
    EXPECT_EQ(npc->x(), 381);
    mobu.play_loop();
    EXPECT_EQ(npc->x(), 380);
    mobu.play_loop();  // choosing
    EXPECT_EQ(npc->x(), 380);
    EXPECT_EQ(npc->defHoukou, "right");
    EXPECT_EQ(npc->scaleX(), -1);
    for (int i = 0; i < 240; ++i) mobu.play_loop();
    EXPECT_EQ(npc->x(), 620);
    mobu.play_loop();
    EXPECT_EQ(npc->defHoukou, "left");
    EXPECT_EQ(npc->scaleX(), 1);
}

TEST_F(MobuAnimHelperTest, HopIsHalfASineTwentyHighLandingOnFrameThirteen) {
    npc->setY(100);
    mobu.setAnimJump(npc, 1, 3);
    // Frame k is 20 * sin(k * 15 degrees) above the ground: 5.18 at k = 1, 20 at k = 6, 0 at k =
    // 12. The mode ends one frame later.
    const double heights[] = {5.18, 10, 14.14, 17.32, 19.32, 20, 19.32, 17.32, 14.14, 10, 5.18, 0};
    for (double height : heights) {
        mobu.play_loop();
        EXPECT_NEAR(100 - npc->y(), height, 0.03);
    }
    EXPECT_EQ(mobu.setAnimNo, MobuAnimHelper::ANIM_JUMP);
    mobu.play_loop();
    EXPECT_EQ(npc->y(), 100);
    EXPECT_EQ(mobu.setAnimNo, 0);
}

TEST_F(MobuAnimHelperTest, TwoHopsEndOnTheGroundInModeZero) {
    npc->setY(40);
    mobu.setAnimJump(npc, 2, 3);
    int frames = 0;
    while (mobu.setAnimNo != 0 && frames < 100) {
        mobu.play_loop();
        ++frames;
    }
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(npc->y(), 40);
}

TEST_F(MobuAnimHelperTest, EndlessHopStoppedInMidAirFinishesThatHop) {
    npc->setY(40);
    mobu.setAnimJump(npc, -1, 3, 1);
    // Three whole hops of 13 frames, then 5 frames into the fourth, which leaves 8 to play after
    // endJump.
    for (int i = 0; i < 13 * 3 + 5; ++i) mobu.play_loop();
    EXPECT_EQ(mobu.setAnimNo, MobuAnimHelper::ANIM_JUMP);
    EXPECT_LT(npc->y(), 40);
    mobu.endJump();
    for (int i = 0; i < 7; ++i) mobu.play_loop();
    EXPECT_EQ(mobu.setAnimNo, MobuAnimHelper::ANIM_JUMP);
    mobu.play_loop();
    EXPECT_EQ(mobu.setAnimNo, 0);
    EXPECT_EQ(npc->y(), 40);
}

TEST_F(MobuAnimHelperTest, SettingHopsAgainKeepsTheHopInProgress) {
    npc->setY(40);
    mobu.setAnimJump(npc, 1, 3);
    for (int i = 0; i < 5; ++i) mobu.play_loop();
    const double y = npc->y();
    mobu.setAnimJump(npc, 2, 3);
    // The ground stays at 40 rather than the height in mid-air, and the running hop counts as the
    // first of the two, so the total is still 2 * 13 = 26 frames.
    EXPECT_EQ(mobu.currentTime, 5);
    EXPECT_EQ(mobu.groundY, 40);
    EXPECT_EQ(npc->y(), y);
    int frames = 5;
    while (mobu.setAnimNo != 0 && frames < 100) {
        mobu.play_loop();
        ++frames;
    }
    EXPECT_EQ(frames, 26);
}

TEST_F(MobuAnimHelperTest, PointMoveArrivesExactlyAndWaitsForItsEnd) {
    auto plain = std::make_shared<rt::Sprite>();
    mobu.setAnimMoveShitei(plain, {0, 0}, {100, 0}, 10);
    for (int i = 1; i < 10; ++i) {
        mobu.play_loop();
        EXPECT_EQ(plain->x(), 10 * i);
        EXPECT_EQ(mobu.modeFlg, 0);
    }
    mobu.play_loop();
    EXPECT_EQ(plain->x(), 100);
    EXPECT_EQ(mobu.modeFlg, 1);
    // After arrival the helper stops writing the position, so a value set from outside stays,
    // although the mode lasts until it is ended.
    plain->setX(7);
    mobu.play_loop();
    EXPECT_EQ(plain->x(), 7);
    mobu.endAnimMoveShitei();
    EXPECT_EQ(mobu.setAnimNo, 0);
}

TEST_F(MobuAnimHelperTest, ZeroFramePointMoveArrivesOnItsFirstStep) {
    mobu.setAnimMoveShitei(npc, {0, 0}, {30, 40}, 0);
    mobu.play_loop();
    EXPECT_EQ(npc->x(), 30);
    EXPECT_EQ(npc->y(), 40);
    EXPECT_EQ(mobu.modeFlg, 1);
}

TEST_F(MobuAnimHelperTest, WandererStandsStillAfterAScriptedMove) {
    mobu.setAnimRandom(npc, 50);
    for (int i = 0; i < 5; ++i) mobu.play_loop();
    mobu.setAnimMoveShitei(npc, {npc->x(), npc->y()}, {0, 0}, 2);
    mobu.play_loop();
    mobu.play_loop();
    mobu.endAnimMoveShitei();
    // Ending the move does not bring the earlier wander back.
    for (int i = 0; i < 50; ++i) mobu.play_loop();
    EXPECT_EQ(npc->x(), 0);
    EXPECT_EQ(npc->y(), 0);
}

TEST_F(MobuAnimHelperTest, FirstFigureStaysBound) {
    auto other = std::make_shared<rt::Sprite>();
    mobu.setAnimJump(npc, 1, 3);
    mobu.endAnimMoveShitei();
    mobu.setAnimMoveShitei(other, {0, 0}, {10, 0}, 1);
    mobu.play_loop();
    EXPECT_EQ(npc->x(), 10);
    EXPECT_EQ(other->x(), 0);
}

}  // namespace
