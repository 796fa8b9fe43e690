/*
 * Checks the companion turtle's poses by turning the picture on show into one letter per frame and
 * comparing whole strings. A pose call sets the step and the mirroring, and play_loop then
 * advances a counter that picks the next picture. The set of thirteen pictures comes from the
 * outfit in the shared status, or from a story event that replaces it, so both have to be set
 * before the turtle is built. Other tests cover reloading the set during a pose and scripted
 * moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/SoundMaster.h"
#include "mc/FriendMC.h"
#include "support/FigureWorld.h"
#include "system/MySound.h"

namespace {

using F = FriendMC;

class FriendMCTest : public figuretest::FigureWorld {
  protected:
    std::shared_ptr<FriendMC> turtle(int outfit = 1) {
        // Must come before the construction: the new turtle takes its first picture set from this
        // status field.
        status().playerSoubiFriend = outfit;
        return std::make_shared<FriendMC>();
    }
    // The view on show: f, s, b shell front, side, back (F, m, B mirrored); A arms raised (a
    // mirrored); 1 to 9 the cycle's pictures.
    char view(const FriendMC& t, int outfit = 1) {
        const int p = friendNo(t, outfit);
        const bool mirrored = t.scaleX() == -1;
        switch (p) {
            case 10:
                return mirrored ? 'F' : 'f';
            case 11:
                return mirrored ? 'm' : 's';
            case 12:
                return mirrored ? 'B' : 'b';
            case 13:
                return mirrored ? 'a' : 'A';
            // A picture outside 1 to 13 becomes '?', so it shows up as a mismatch in the trace
            // instead of passing for a real view.
            default:
                return p >= 1 && p <= 9 ? static_cast<char>('0' + p) : '?';
        }
    }
    std::string trace(FriendMC& t, int frames, int outfit = 1) {
        std::string s;
        for (int f = 0; f < frames; ++f) {
            // The view is read after the step, so the first letter stands for the state one frame
            // after the pose call; the picture shown by the call itself needs a check of its own.
            t.play_loop();
            s += view(t, outfit);
        }
        return s;
    }
    // Makes the event with `key` the first occurred one.
    void occur(int key) {
        const int row = tables().getEventDataMatchEventKeyIndex(key);
        // Events that are already under way are ended first, otherwise an earlier row would still
        // be found before the one set here.
        for (auto& s : status().eventStatusVec)
            if (s == StatusManager::EVENT_STAT_HASSEI) s = StatusManager::EVENT_STAT_END;
        status().eventStatusVec[static_cast<std::size_t>(row)] = StatusManager::EVENT_STAT_HASSEI;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(status().getCurrentEventHassei(), row);
    }
    MySound* se(const std::string& name) { return root->soundMaster->sm.se(name); }
};

TEST_F(FriendMCTest, BuildsTheThirteenPicturesOfItsOutfitAndShowsPictureOne) {
    auto t = turtle(2);
    EXPECT_EQ(t->moveFlg, F::STEP_TAIKI);
    EXPECT_EQ(friendNo(*t, 2), 1);
    EXPECT_FALSE(t->katugi());
    // The index into the list is the picture number itself, so the loop starts at 1 and leaves
    // entry 0 alone.
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(t->bmpFriendVec[static_cast<std::size_t>(k)], store().getSoubiFriendSh(2, k));
    EXPECT_EQ(t->friendLayer()->numChildren(), 1);
    EXPECT_EQ(t->friendLayer()->getChildAt(0)->x(), 0);
    // An outfit without pictures of its own shows outfit 1's.
    auto other = turtle(99);
    EXPECT_EQ(other->shown(), store().getSoubiFriendSh(1, 1));
}

TEST_F(FriendMCTest, CyclicStepsShowTheirRowsPicturesSixFramesEach) {
    struct Case {
        void (FriendMC::*start)();
        int first;
    };
    for (const Case& c : {Case{&FriendMC::changeVectorTaiki, 1}, Case{&FriendMC::moveStartShita, 1},
                          Case{&FriendMC::changeVectorLeft, 4}, Case{&FriendMC::moveStartYoko, 4},
                          Case{&FriendMC::changeVectorUe, 7}, Case{&FriendMC::moveStartUe, 7}}) {
        auto t = turtle();
        (t.get()->*c.start)();
        // For a first picture of 4 these are '4', '5' and '6', and the cycle is 4, 5, 4, 6 with
        // six frames each, 24 in all.
        const char a = static_cast<char>('0' + c.first), b = a + 1, d = a + 2;
        // Count 1 shows at once; the next 47 frames run counts 2 to 24 and 1 to 24.
        const std::string cycle =
            std::string(6, a) + std::string(6, b) + std::string(6, a) + std::string(6, d);
        EXPECT_EQ(view(*t), a);
        // The start call has used up the first frame of the cycle, hence substr(1): 23 remaining
        // frames plus one full round of 24 make the 47.
        EXPECT_EQ(trace(*t, 47), cycle.substr(1) + cycle) << c.first;
    }
}

TEST_F(FriendMCTest, StopLandsOnCountTwoSoThePictureOnShowStaysUntilCountSeven) {
    struct Case {
        void (FriendMC::*before)();
        int step;
        std::string next;  // counts 3 to 7 after the stop
    };
    // A stop sets the count to 2 without drawing. The next five frames run counts 3 to 7, and the
    // picture changes at 7, so the old view is seen four more times. From the shell that gives
    // "ffff2": the shell front stays until the standing cycle reaches its second picture.
    for (const Case& c : {Case{&FriendMC::moveStartYoko, F::STEP_YOKO_TAIKI, "44445"},
                          Case{&FriendMC::changeVectorKouraTaiki, F::STEP_TAIKI, "ffff2"},
                          Case{&FriendMC::moveStartShita, F::STEP_TAIKI, "11112"}}) {
        auto t = turtle();
        (t.get()->*c.before)();
        const char shown = view(*t);
        t->moveStop();
        EXPECT_EQ(t->moveFlg, c.step);
        EXPECT_EQ(t->frameCnt, 2);
        EXPECT_EQ(view(*t), shown);
        EXPECT_TRUE(t->isPlaying());
        EXPECT_EQ(trace(*t, 5), c.next);
    }
    // From swimming up: step 2 without a reset; the cycle's phase runs on.
    auto t = turtle();
    // Starting shows count 1 and three frames lead to 4. The stop keeps that count, so the next
    // frames are 5, 6 and 7, and the picture changes on the last of them: "778".
    t->moveStartUe();
    trace(*t, 3);
    t->moveStop();
    EXPECT_EQ(t->moveFlg, F::STEP_UE_TAIKI);
    EXPECT_EQ(t->frameCnt, 4);
    EXPECT_EQ(trace(*t, 3), "778");
}

TEST_F(FriendMCTest, ShellArmsAndWarpPosesShowTheirPictureAtOnceAndHold) {
    struct Case {
        void (FriendMC::*op)();
        int step;
        char view;
        double mirror;
    };
    for (const Case& c : {Case{&FriendMC::changeVectorKouraTaiki, F::STEP_KOURA_TAIKI, 'F', -1},
                          Case{&FriendMC::changeVectorKouraUe, F::STEP_KOURA_UE_TAIKI, 'B', -1},
                          Case{&FriendMC::changeVectorKouraRight, F::STEP_KOURA_YOKO_TAIKI, 'm', -1},
                          Case{&FriendMC::changeVectorKouraLeft, F::STEP_KOURA_YOKO_TAIKI, 's', 1},
                          Case{&FriendMC::changeVectorUdeAge, F::STEP_UDE_AGE, 'A', 1},
                          Case{&FriendMC::changeWarpMode, F::STEP_WARP_MODE, '8', 1}}) {
        auto t = turtle();
        // Starting mirrored separates the poses that set the scale back to 1 (shell left, raised
        // arms, warp) from those that end at -1.
        t->setScaleX(-1);
        (t.get()->*c.op)();
        EXPECT_EQ(t->moveFlg, c.step);
        EXPECT_EQ(t->scaleX(), c.mirror) << c.step;
        EXPECT_EQ(view(*t), c.view) << c.step;
        EXPECT_EQ(trace(*t, 30), std::string(30, c.view)) << c.step;
    }
}

TEST_F(FriendMCTest, TurnsShowTheShellViewsTwoFramesEach) {
    struct Case {
        void (FriendMC::*start)();
        std::string views;
        int stepAfter, kaitenAfter;
    };
    // One full turn takes eight frames: front, side, back and mirrored side, two frames each.
    const std::string turn = "ffssbbmm";
    // The counted turns need one frame more than their views, in which picture 1 returns and the
    // counter drops to 0: three turns are 24 frames plus 1. The endless turn has started its
    // counter over, reading 1 after 17 frames. The posing turns count on: 16 frames of turning, 2
    // of front and 3 with raised arms give 21.
    const std::vector<Case> cases = {
        {&FriendMC::changeKaiten1, turn + "1", F::STEP_TAIKI, 0},
        {&FriendMC::changeKaiten2, turn + turn + "1", F::STEP_TAIKI, 0},
        {&FriendMC::changeKaiten3, turn + turn + turn + "1", F::STEP_TAIKI, 0},
        {&FriendMC::changeKaitenMugen, turn + turn + "f", F::STEP_KAITEN_MUGEN, 1},
        {&FriendMC::changeKaitenPose, turn + turn + "ffAAA", F::STEP_KAITEN_POSE, 21},
        {&FriendMC::changeKaitenClear, turn + turn + "ffAAA", F::STEP_KAITEN_CLEAR, 21},
        {&FriendMC::changeKyoroMugen, std::string(11, 'm') + std::string(12, 's') + std::string(11, 'm'),
         F::STEP_KYORO_MUGEN, 11},
    };
    for (const Case& c : cases) {
        auto t = turtle();
        // Facing right leaves the scale at -1. The turns must still open with 'f' and not 'F', so
        // their first pose has to undo the mirroring.
        t->changeVectorRight();
        (t.get()->*c.start)();
        EXPECT_EQ(trace(*t, static_cast<int>(c.views.size())), c.views);
        EXPECT_EQ(t->moveFlg, c.stepAfter) << c.views;
        EXPECT_EQ(t->kaitenCnt, c.kaitenAfter) << c.views;
    }
}

TEST_F(FriendMCTest, TurnsOfOneToThreeAndEndlessKeepTheMirroringUntilTheirFirstPose) {
    auto t = turtle();
    t->changeVectorRight();
    t->changeKaiten1();
    EXPECT_EQ(t->scaleX(), -1);
    // The mirroring outlasts the call and goes with the first step, when the turn draws its front
    // view.
    t->play_loop();
    EXPECT_EQ(t->scaleX(), 1);
    auto u = turtle();
    u->changeVectorRight();
    u->changeKaitenPose();
    // Here the call itself clears the mirroring, with no step in between.
    EXPECT_EQ(u->scaleX(), 1);
}

TEST_F(FriendMCTest, DrumRollHoldsFrontFromTwentyFiveAndRaisesTheArmsAtThirtyWithTheSound) {
    auto t = turtle();
    // The roll is started by the test, so that its stop at frame 30 can be seen.
    root->soundMaster->playSE("SE_doramuroru");
    t->changeKaitenDrum();
    const std::string turn = "ffssbbmm";
    // Three turns fill frames 1 to 24 and the front view holds for frames 25 to 29; the step after
    // this one is the thirtieth.
    EXPECT_EQ(trace(*t, 29), turn + turn + turn + "fffff");
    EXPECT_FALSE(se("SE_doramuroru_02")->isPlay());
    t->play_loop();
    EXPECT_EQ(view(*t), 'A');
    EXPECT_FALSE(se("SE_doramuroru")->isPlay());
    EXPECT_TRUE(se("SE_doramuroru_02")->isPlay());
    EXPECT_EQ(trace(*t, 13), std::string(13, 'A'));
    // The counter runs on while the arms stay up: 29 + 1 + 13 = 43.
    EXPECT_EQ(t->kaitenCnt, 43);
}

TEST_F(FriendMCTest, TheCarryingStoryEventShowsTheCarryingSetWhateverOutfitIsAsked) {
    // The event has to be under way before the turtle is built, as the constructor already chooses
    // between the carrying set and the outfit.
    occur(F::KATUGI_EVENT_KEY);
    auto t = turtle(2);
    EXPECT_TRUE(t->katugi());
    EXPECT_EQ(carryNo(*t), 1);
    t->reloadKisekae(1);
    EXPECT_TRUE(t->katugi());
    EXPECT_EQ(t->bmpFriendVec[13], store().getSoubiFriendShKatugi(13));
    // Another first occurred event: the outfit asked for.
    occur(1);
    t->reloadKisekae(2);
    EXPECT_FALSE(t->katugi());
    EXPECT_EQ(friendNo(*t, 2), 1);
    // The second argument asks for the carrying set directly, although the event now under way is
    // a different one.
    t->reloadKisekae(StatusManager::BLANK_NO, 1);
    EXPECT_TRUE(t->katugi());
}

TEST_F(FriendMCTest, ReloadDuringAHeldPoseShowsPictureOneOfTheNewSetUntilTheNextPose) {
    for (void (FriendMC::*held)() :
         {&FriendMC::changeVectorKouraTaiki, &FriendMC::changeVectorUdeAge, &FriendMC::changeWarpMode}) {
        auto t = turtle(1);
        (t.get()->*held)();
        // A reload may change neither the step nor the count. It draws picture 1 of the new set,
        // and since a held step picks no pictures, that one stays through the 30 frames until
        // another pose is called.
        const int step = t->moveFlg, count = t->frameCnt;
        t->reloadKisekae(2);
        EXPECT_EQ(t->moveFlg, step);
        EXPECT_EQ(t->frameCnt, count);
        EXPECT_EQ(friendNo(*t, 2), 1);
        trace(*t, 30, 2);
        EXPECT_EQ(friendNo(*t, 2), 1);
        t->changeVectorLeft();
        EXPECT_EQ(friendNo(*t, 2), 4);
    }
}

TEST_F(FriendMCTest, ScriptedMovesPoseByMotionAndAShellMoveSpinsOnAfterArriving) {
    struct Case {
        int houkou, kao, stat, step;
        double mirror;
    };
    // Motion 1 gives the standing step of the facing and motion 2 the moving one. Facing 2 shares
    // the side steps of facing 4 and differs by the mirroring. Motion 3 spins unmirrored whatever
    // the facing, and motion 8 ends in the front standing step even with facing 2.
    for (const Case& c : {Case{3, 3, 1, F::STEP_TAIKI, 1}, Case{4, 4, 1, F::STEP_YOKO_TAIKI, 1},
                          Case{1, 1, 1, F::STEP_UE_TAIKI, 1}, Case{2, 2, 1, F::STEP_YOKO_TAIKI, -1},
                          Case{3, 3, 2, F::STEP_SHITA, 1}, Case{4, 4, 2, F::STEP_YOKO, 1},
                          Case{1, 1, 2, F::STEP_UE, 1}, Case{2, 2, 2, F::STEP_YOKO, -1},
                          Case{2, 2, 3, F::STEP_KAITEN_MUGEN, 1}, Case{2, 2, 8, F::STEP_TAIKI, 1}}) {
        auto t = turtle();
        t->setAutoMove(c.houkou, c.kao, c.stat, 8, 4);
        EXPECT_EQ(t->moveFlg, c.step) << c.kao << "/" << c.stat;
        EXPECT_EQ(t->scaleX(), c.mirror) << c.kao << "/" << c.stat;
    }
    auto t = turtle();
    t->setX(50);
    t->setAutoMove(F::HOUKOU_MIGI, F::HOUKOU_MIGI, F::MOTION_KOURA, 8, 4);
    const std::string views = trace(*t, 20);
    EXPECT_EQ(views, "ffssbbmmffssbbmmffss");
    // The move ends 8 pixels on, from 50 to 58, while the 20 traced frames show two and a half
    // turns without a break.
    EXPECT_EQ(t->x(), 58);
    EXPECT_EQ(t->autoMoveFlg, 2);
    EXPECT_EQ(t->moveFlg, F::STEP_KAITEN_MUGEN);
}

TEST_F(FriendMCTest, DefaultFacingTurnsByItsTextAndAnotherTextOnlyRecordsIt) {
    struct Case {
        const char* text;
        int step;
        double mirror;
    };
    for (const Case& c : {Case{"front", F::STEP_TAIKI, 1}, Case{"left", F::STEP_YOKO_TAIKI, 1},
                          Case{"back", F::STEP_UE_TAIKI, 1}, Case{"right", F::STEP_YOKO_TAIKI, -1},
                          Case{"up", F::STEP_SHITA, -1}}) {
        auto t = turtle();
        // Mirrored and swimming down is a state that none of the four known texts leaves as it is.
        // "up" keeps both values, which shows that it was only stored.
        t->setScaleX(-1);
        t->moveStartShita();
        t->setDefHoukou(c.text);
        EXPECT_EQ(t->defHoukou, c.text);
        EXPECT_EQ(t->moveFlg, c.step) << c.text;
        EXPECT_EQ(t->scaleX(), c.mirror) << c.text;
    }
}

}  // namespace
