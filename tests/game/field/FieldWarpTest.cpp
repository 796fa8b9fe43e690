// Placement, the in-field warp and the scripted glide as frame traces, the diver's facing and
// visibility, and the battle and walking looks.
#include <gtest/gtest.h>

#include "lib/SoundMaster.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Gives each test a field of 16 by 3 tiles with two recording characters, the map at (0, -2000)
// and the diver at (320, 2530). The frame traces below are worked out from these starting values,
// so changing them changes the expected numbers too. A position lists the map's x and y, then the
// diver's, then the resting spot kept in PLAYER_DEF_X and PLAYER_DEF_Y.
class FieldWarpTest : public FieldWorld {
  protected:
    void SetUp() override {
        FieldWorld::SetUp();
        select(1);  // 16 x 3
        auto t = figures();
        t.push_back({"character_1", "test_chara", 500, 2600});
        t.push_back({"character_2", "test_chara", 600, 2600});
        field = build("test_warp", 16, 3, t);
        field->moveFieldMoment(0, -2000, 320, 2530, 320, 2530);
        // With a companion in the party, the checks on friendMC's visibility depend on the field's
        // looks and not on an absent friend.
        sm().haveFriend = 1;
    }
    // The diver as a plain display object, for position, alpha and visibility. field->diver() is
    // the same figure as the recording double, for the calls it received.
    rt::DisplayObject& diver() { return *field->playerMC; }
};

TEST_F(FieldWarpTest, AWarpFadesFiveGlidesTwentyFourFadesInFiveAndLandsOnTheSpot) {
    // Set beforehand so that the later check for 0 proves that the warp clears it.
    scene.padFlg = 1;
    const int buttons = w.soundsPlayed("SE_BUTTON");
    field->setWarpMoveSyori({-1000, -2000, 1400, 2600, 1400, 2600});
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), buttons + 1);
    EXPECT_FALSE(scene.headerFooter);
    EXPECT_EQ(scene.tapFlg, 1);
    EXPECT_EQ(scene.padFlg, 0);
    EXPECT_EQ(field->diver().calls.back(), "moveStop");
    EXPECT_EQ(pro().getSelectFieldNo(), 1);

    // warpMoveFlg names the phase: 1 fading out, 2 gliding, 3 fading in, 0 at rest. The change
    // comes on the fifth frame itself, so four frames must leave it at 1.
    for (int i = 1; i <= 4; ++i) field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 1);
    field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 2);
    EXPECT_EQ(diver().alpha(), 0);
    EXPECT_EQ(field->friendMC->alpha(), 0);

    // Taken once the fade is over, as the reference for the whole glide.
    const auto screen = FIELD_BASE::screenPos(diver());
    // The map goes from 0 to -1000 in 24 equal steps, which puts it at -500 on step 12. To keep
    // his place on the screen, the diver's own x must grow by as much as the map's falls, to about
    // 820 at that point.
    for (int step = 1; step <= 24; ++step) {
        field->play_loop();
        if (step == 12) {
            EXPECT_DOUBLE_EQ(field->x(), -500);
        }
        // The last step is left out because it puts the diver on the target spot. Map and diver
        // then add up to -1000 + 1400 = 400 across, where they gave 320 before, so his place on
        // the screen jumps while he is invisible.
        if (step < 24) {
            EXPECT_EQ(field->warpMoveFlg, 2);
            EXPECT_NEAR(FIELD_BASE::screenPos(diver()).x, screen.x,
                        0.05);  // he keeps his place on the screen
            EXPECT_NEAR(FIELD_BASE::screenPos(diver()).y, screen.y, 0.05);
        }
    }
    EXPECT_EQ(field->warpMoveFlg, 3);
    EXPECT_EQ(diver().x(), 1400);
    EXPECT_EQ(diver().y(), 2600);
    for (int i = 1; i <= 4; ++i) field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 3);
    field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 0);
    EXPECT_EQ(diver().alpha(), 1);
    EXPECT_EQ(field->x(), -1000);
    EXPECT_EQ(field->y(), -2000);
    EXPECT_EQ(field->PLAYER_DEF_X, 1400);
    EXPECT_EQ(field->PLAYER_DEF_Y, 2600);
    EXPECT_TRUE(scene.headerFooter);
    EXPECT_EQ(scene.tapFlg, 0);
}

// An open conversation box does not stop the warp: the same 5, 24 and 5 frames bring it to its
// end. What changes is that the diver's own coordinates are left alone, so he is carried along
// with the map.
TEST_F(FieldWarpTest, WithABoxOpenTheDiverRidesTheMapAndNothingIsReset) {
    field->setWarpMoveSyori({-1000, -2000, 1400, 2600, 1400, 2600});
    scene.box = true;
    for (int i = 0; i < 5; ++i) field->play_loop();
    for (int i = 0; i < 24; ++i) field->play_loop();
    EXPECT_EQ(diver().x(), 320);  // neither shifted nor placed
    EXPECT_EQ(diver().y(), 2530);
    for (int i = 0; i < 5; ++i) field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 0);
    EXPECT_EQ(field->PLAYER_DEF_X, 320);
    EXPECT_FALSE(scene.headerFooter);  // the closing conversation decides
    EXPECT_EQ(scene.tapFlg, 0);
}

// An open battle halts the warp, unlike an open box. Ten frames are twice the length of the fade,
// yet neither the phase nor the diver's alpha moves.
TEST_F(FieldWarpTest, AWarpStandsStillWhilePaused) {
    field->setWarpMoveSyori({-1000, -2000, 1400, 2600, 1400, 2600});
    scene.battle = true;
    for (int i = 0; i < 10; ++i) field->play_loop();
    EXPECT_EQ(field->warpMoveFlg, 1);
    EXPECT_EQ(diver().alpha(), 1);
}

// No length is passed, so the default applies. The target keeps the diver's place across the
// screen: 0 + 320 before and -200 + 520 after both give 320.
TEST_F(FieldWarpTest, AScriptedGlideLandsOnTheTenthFrameByDefault) {
    field->setNormalMoveSyori({-200, -2000, 520, 2530, 520, 2530});
    for (int i = 1; i <= 9; ++i) {
        field->play_loop();
        EXPECT_EQ(field->normalMoveFlg, 1) << i;
        // During a glide the resting spot follows the diver on each frame, whereas a warp sets it
        // at the end.
        EXPECT_EQ(field->PLAYER_DEF_X, diver().x());
    }
    field->play_loop();
    EXPECT_EQ(field->normalMoveFlg, 0);
    EXPECT_EQ(field->x(), -200);
    // Placed by the end handler, then shifted by the last frame's change of the map.
    EXPECT_NEAR(diver().x(), 520, 5);
    EXPECT_EQ(field->PLAYER_DEF_X, diver().x());
    EXPECT_EQ(scene.tapFlg, 0);  // the glide leaves the taps alone
}

// The diver's spot (1020, 2330) and the resting spot (1000, 2300) differ on purpose, so that a
// mix-up of the two pairs would show. The companion arrives 100 above the diver, at 2330 - 100 =
// 2230.
TEST_F(FieldWarpTest, ArrivalAndImmediatePlacement) {
    pro().moveSelectField(1, {-700, -1800, 1020, 2330, 1000, 2300});
    field->setWarpPos();
    field->dispControlFirst();
    EXPECT_EQ(field->x(), -700);
    EXPECT_EQ(diver().x(), 1020);
    EXPECT_EQ(field->friendMC->x(), 1020);
    EXPECT_EQ(field->friendMC->y(), 2230);
    EXPECT_EQ(field->PLAYER_DEF_X, 1000);
    EXPECT_EQ(field->lastMoveX, 2);
    EXPECT_EQ(field->lastMoveY, 2);
    // Eight different values show which argument ends up where: the sixth becomes PLAYER_DEF_Y and
    // the seventh the companion's x.
    field->setWarpPosSitei(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(field->friendMC->x(), 7);
    EXPECT_EQ(field->PLAYER_DEF_Y, 6);
}

TEST_F(FieldWarpTest, TheDiverTurnsTowardATarget) {
    // dx and dy are the diver's position minus the target's, so a positive dx puts the target to
    // his left and a positive dy puts it above him. At 30 across he does not turn sideways, at 31
    // he does. A target 25 above turns him up, and one 21 below gives the changeVectorTaiki call.
    struct Case {
        double dx, dy;
        const char* call;
    };
    for (const Case& c : {Case{30, 25, "changeVectorUe"}, Case{30, 0, ""}, Case{31, 0, "changeVectorLeft"},
                          Case{-31, 0, "changeVectorRight"}, Case{0, -21, "changeVectorTaiki"}}) {
        rt::Sprite target;
        target.setX(diver().x() - c.dx);
        target.setY(diver().y() - c.dy);
        // The double keeps adding to its record, so it is emptied for each case; the check below
        // compares the whole list and would otherwise see earlier turns.
        field->diver().calls.clear();
        field->changePlayerMuki(target);
        EXPECT_EQ(field->diver().calls,
                  *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << c.dx << "," << c.dy;
    }
}

// Character 2 is hidden by the story before the battle look is put on. Leaving that look must
// therefore ask each character for its own state and not simply show them all again.
TEST_F(FieldWarpTest, TheBattleLookHidesTheFiguresAndTheWalkingLookKeepsStoryHiddenOnesHidden) {
    dynamic_cast<TestChara*>(field->characterVec[2].get())->hidden = true;
    field->dispBattleMode();
    EXPECT_FALSE(diver().visible());
    EXPECT_FALSE(field->friendMC->visible());
    EXPECT_FALSE(field->characterVec[1]->visible());
    field->endBattleMode();
    EXPECT_TRUE(diver().visible());
    EXPECT_TRUE(field->friendMC->visible());
    EXPECT_TRUE(field->characterVec[1]->visible());
    EXPECT_FALSE(field->characterVec[2]->visible());
    // The companion is visible at this point, so it is dispPlayer that hides the friend who is no
    // longer in the party, even though it is asked to show the figures.
    sm().haveFriend = 0;
    field->dispPlayer(true);
    EXPECT_FALSE(field->friendMC->visible());
}

// The mark is placed from the diver's position at the moment of the call: 1000 - 20 = 980 across
// and 2000 - 180 = 1820 down.
TEST_F(FieldWarpTest, TheEncounterMarkStandsOverTheDiverAndGoesWithTheBattleLook) {
    diver().setX(1000);
    diver().setY(2000);
    const int before = w.soundsPlayed("SE_encount");
    field->createEncountMark();
    ASSERT_NE(field->encountMarkMC, nullptr);
    EXPECT_EQ(field->encountMarkMC->x(), 980);
    EXPECT_EQ(field->encountMarkMC->y(), 1820);
    EXPECT_EQ(w.soundsPlayed("SE_encount"), before + 1);
    // Counted while the mark is a child of the field, so exactly one fewer afterwards means that
    // it left the display tree and was not just forgotten by the pointer.
    const int children = field->numChildren();
    field->dispBattleMode();
    EXPECT_EQ(field->encountMarkMC, nullptr);
    EXPECT_EQ(field->numChildren(), children - 1);
}

}  // namespace
}  // namespace fieldtest

namespace fieldtest {
namespace {

class FieldMusicTest : public FieldWorld {};

// Ending the battle look has to start the right track again. Field 14 takes the music named in its
// area row, while field 3 goes on with the name held in currentBGMName.
TEST_F(FieldMusicTest, ALadderPlaysItsAreaMusicAfterABattleOtherFieldsTheCurrentTrack) {
    struct Case {
        int fieldNo;
        bool areaMusic;
    };
    for (const Case& c : {Case{14, true}, Case{3, false}}) {
        select(c.fieldNo);
        auto& tables = pro().dataTables;
        field = build("test_music", tables.getFieldDataMaxTileX(c.fieldNo),
                      tables.getFieldDataMaxTileY(c.fieldNo), figures());
        // Set after the field is built, so that this is the name in place when the battle look
        // ends.
        pro().currentBGMName = "BGM_title";
        field->endBattleMode();
        const std::string want =
            c.areaMusic ? tables.getFieldAreaDataBGM(tables.getFieldAreaDataFieldNoMatchIndex(c.fieldNo))
                        : "BGM_title";
        // Guards against an empty table cell, which could match a player with no track running and
        // let the next check pass for nothing.
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), want) << c.fieldNo;
        // Takes this case's field off the root before the next one is built.
        w.root->removeChild(field.get());
    }
}

}  // namespace
}  // namespace fieldtest
