/*
 * Runs the diver figure frame by frame and checks which pictures it shows, where its harpoon lies
 * and what its counters hold. A test makes a diver, calls the method that starts a step, runs
 * play_loop() and reads the layers back, either one by one or as a string of pose letters. The
 * worn items are kept in status(), apart from the figure: a change there reaches the figure
 * through reloadKisekae() or the costume turn, and a plain reload shows only when the next pose is
 * drawn. Most steps repeat over 24 counts, with pictures changing at counts 1, 7, 13 and 19.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "lib/SoundMaster.h"
#include "mc/PlayerMC.h"
#include "support/FigureWorld.h"
#include "system/MySound.h"

namespace {

using P = PlayerMC;

// The helpers read the diver's layers through its public getters. Picture numbers are looked up
// within one outfit, so the outfit passed in has to be the one the diver is wearing.
class PlayerMCTest : public figuretest::FigureWorld {
  protected:
    // The pose on show, as one letter: F front within a turn, G front with the harpoon raised,
    // L and R side facing left and right, B back, A arms raised, S the standing front pose of
    // count 1 (harpoon at -115.35); '?' anything else.
    char pose(const PlayerMC& p, int outfit) {
        const int h = headNo(p.headShown(), outfit), b = bodyNo(p.bodyShown(), outfit);
        const double my = p.mori()->y();
        const bool mirrored = p.scaleX() == -1;
        // These three poses share head 1 and body 1 and differ only in the harpoon's height. F and
        // S lie just 0.5 apart, so the heights are compared exactly and not with a tolerance.
        if (h == 1 && b == 1 && !mirrored) {
            if (my == -115.85) return 'F';
            if (my == -130.65) return 'G';
            if (my == -115.35) return 'S';
        }
        // The harpoon is as high as in G; body 16 is what tells the raised arms apart.
        if (h == 1 && b == 16 && !mirrored && my == -130.65) return 'A';
        // Left and right use the same pictures, and only the mirroring separates them. A second
        // body that is hidden gives '?'.
        if (h == 3 && b == 4 && body2No(p.body2Shown(), outfit) == 1 && p.body2()->visible())
            return mirrored ? 'R' : 'L';
        // Only the back view with second body 2 counts. The waiting and swimming poses seen from
        // behind use second body 3 and give '?'.
        if (h == 2 && b == 10 && !mirrored && body2No(p.body2Shown(), outfit) == 2) return 'B';
        return '?';
    }
    // A frame is run before its pose is read, so the first letter belongs to the frame after the
    // call under test. Some tests use this only to move the diver on and drop the string.
    std::string trace(PlayerMC& p, int frames, int outfit = 1) {
        std::string s;
        for (int f = 0; f < frames; ++f) {
            p.play_loop();
            s += pose(p, outfit);
        }
        return s;
    }
    // Later children are drawn over earlier ones, so the last index is the very front and index 0
    // the very back.
    bool moriFront(const PlayerMC& p) { return p.in()->getChildIndex(p.mori()) == p.in()->numChildren() - 1; }
    bool moriBack(const PlayerMC& p) { return p.in()->getChildIndex(p.mori()) == 0; }
    bool body2Below(const PlayerMC& p) {
        return p.in()->getChildIndex(p.body2()) < p.in()->getChildIndex(p.head());
    }
    MySound* se(const std::string& name) { return root->soundMaster->sm.se(name); }
};

TEST_F(PlayerMCTest, BuildsItsLayersFromTheWornOutfitAndStandsFront) {
    auto p = diver(3, 2);
    EXPECT_EQ(p->moveFlg, P::STEP_TAIKI);
    // A new diver already shows its standing pose while the count is still 0; the first
    // play_loop() makes it 1.
    EXPECT_EQ(p->frameCnt, 0);
    EXPECT_EQ(p->kaitenCnt, 0);
    EXPECT_EQ(headNo(p->headShown(), 3), 1);
    EXPECT_EQ(bodyNo(p->bodyShown(), 3), 1);
    EXPECT_EQ(p->body2Shown(), nullptr);
    EXPECT_EQ(p->moriShown(), store().getSoubiMori(2));
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(p->bmpBodyVec[static_cast<std::size_t>(k)], store().getSoubiBodySh(3, k));
    // Index 0 stays empty, so picture numbers 1 to 16 can be used as indexes unchanged.
    EXPECT_EQ(p->bmpBodyVec[0], nullptr);
    // Every layer holds exactly one picture holder, the harpoon's at (-27, 4).
    for (auto* layer : {p->head(), p->body(), p->body2(), p->mori()}) EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_DOUBLE_EQ(p->mori()->getChildAt(0)->x(), -27);
    EXPECT_DOUBLE_EQ(p->mori()->getChildAt(0)->y(), 4);
    EXPECT_FALSE(p->getChildByName("enemyHantei")->mouseEnabled());
    ASSERT_NE(p->getChildByName("_hitArea"), nullptr);
}

// Outfit 999 falls back to outfit 1, while harpoon -1 gives no picture at all. Drawing a pose has
// to work with that null and leave the harpoon's layer empty.
TEST_F(PlayerMCTest, AnOutfitWithoutPicturesOfItsOwnShowsOutfitOnesAndANewGameHasNoHarpoon) {
    auto p = diver(999, -1);
    EXPECT_EQ(p->headShown(), store().getSoubiHeadSh(1, 1));
    EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(1, 1));
    EXPECT_EQ(p->moriShown(), nullptr);
    EXPECT_EQ(p->bmpMori, nullptr);
    p->changeVectorTaiki();
    EXPECT_EQ(p->moriShown(), nullptr);
    // The first harpoon shows once the outfit is fetched again and a pose follows.
    status().playerSoubiMori = 2;
    p->reloadKisekae();
    EXPECT_EQ(p->moriShown(), nullptr);
    p->changeVectorTaiki();
    EXPECT_EQ(p->moriShown(), store().getSoubiMori(2));
}

TEST_F(PlayerMCTest, StandingFrontShowsBodyOneTwoOneThreeForSixFramesEach) {
    auto p = diver();
    for (int f = 1; f <= 48; ++f) {
        p->play_loop();
        // Turns the frame into a count from 1 to 24: frame 24 gives 24 and frame 25 gives 1 again.
        // The 48 frames therefore cover the cycle twice.
        const int count = (f - 1) % 24 + 1;
        const int expected = count <= 6 ? 1 : count <= 12 ? 2 : count <= 18 ? 1 : 3;
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), expected) << "frame " << f;
        EXPECT_EQ(headNo(p->headShown(), 1), 1);
        EXPECT_FALSE(p->body2()->visible());
        // The harpoon moves with the body: 3.5 higher on bodies 2 and 3 than on body 1.
        EXPECT_EQ(p->mori()->y(), expected == 1 ? -115.35 : -118.85) << "frame " << f;
        EXPECT_EQ(p->mori()->x(), -40);
        EXPECT_TRUE(moriFront(*p));
    }
}

TEST_F(PlayerMCTest, CyclicStepsFollowTheirTableAtCountsOneSevenThirteenAndNineteen) {
    struct Row {
        int step, count, head, body, body2;  // body2 0: hidden
        // body2Below is read only when body2 is not 0, so its value in the rows with a hidden
        // second body has no effect.
        bool body2Below;
        double mx, my;
        bool moriFront;
    };
    // The first number is the step. Steps 2 and 5, waiting and swimming upwards, share their
    // pictures and harpoon places, and so do steps 0 and 3.
    const std::vector<Row> rows = {
        {0, 1, 1, 1, 0, false, -40, -115.35, true},    {0, 7, 1, 2, 0, false, -40, -118.85, true},
        {0, 13, 1, 1, 0, false, -40, -115.35, true},   {0, 19, 1, 3, 0, false, -40, -118.85, true},
        {3, 1, 1, 1, 0, false, -40, -115.35, true},    {3, 7, 1, 2, 0, false, -40, -118.85, true},
        {3, 19, 1, 3, 0, false, -40, -118.85, true},   {1, 1, 3, 4, 1, true, -13.9, -122.85, false},
        {1, 7, 3, 5, 1, true, -13.9, -122.85, false},  {1, 13, 3, 4, 1, true, -13.9, -122.85, false},
        {1, 19, 3, 6, 1, true, -13.9, -122.85, false}, {2, 1, 2, 10, 3, false, 10, -126, false},
        {2, 7, 2, 11, 3, false, 10, -132, false},      {2, 19, 2, 12, 3, false, 10, -124, false},
        {5, 1, 2, 10, 3, false, 10, -126, false},      {5, 7, 2, 11, 3, false, 10, -132, false},
        {5, 13, 2, 10, 3, false, 10, -126, false},     {5, 19, 2, 12, 3, false, 10, -124, false},
        {4, 1, 3, 13, 2, true, -7, -123, false},       {4, 7, 3, 14, 2, true, -7, -123, false},
        {4, 19, 3, 15, 2, true, -7, -123, false},      {6, 1, 1, 7, 0, false, -44, -134, true},
        {6, 7, 1, 8, 0, false, -44, -129, true},       {6, 13, 1, 7, 0, false, -44, -134, true},
        {6, 19, 1, 9, 0, false, -44, -140, true},
    };
    // Each row gets a new diver, so no pose is left over from the row before. The count has to be
    // one the cycle reaches, 1 to 24, or the loop that runs up to it would not end.
    for (const Row& r : rows) {
        auto p = diver(2, 1);
        switch (r.step) {
            case 0:
                p->changeVectorTaiki();
                break;
            case 1:
                p->changeVectorLeft();
                break;
            case 2:
                p->changeVectorUe();
                break;
            case 4:
                p->moveStartYoko();
                break;
            case 5:
                p->moveStartUe();
                break;
            case 6:
                p->moveStartShita();
                break;
            // Step 3 is set by hand. animSyori() then brings the count from 0 to 1 and draws,
            // which leaves the diver at count 1 like the rows that call a start method.
            default:
                p->moveFlg = P::STEP_START;
                p->frameCnt = 0;
                p->animSyori();
        }
        while (p->frameCnt != r.count) p->play_loop();
        const std::string at = "step " + std::to_string(r.step) + " count " + std::to_string(r.count);
        EXPECT_EQ(p->moveFlg, r.step) << at;
        EXPECT_EQ(headNo(p->headShown(), 2), r.head) << at;
        EXPECT_EQ(bodyNo(p->bodyShown(), 2), r.body) << at;
        EXPECT_EQ(p->body2()->visible(), r.body2 != 0) << at;
        if (r.body2 != 0) {
            EXPECT_EQ(body2No(p->body2Shown(), 2), r.body2) << at;
            EXPECT_EQ(body2Below(*p), r.body2Below) << at;
        }
        EXPECT_EQ(p->mori()->x(), r.mx) << at;
        EXPECT_EQ(p->mori()->y(), r.my) << at;
        EXPECT_EQ(p->mori()->rotation(), 0) << at;
        // A harpoon that is not in front has to be behind everything, not merely below some other
        // layer.
        EXPECT_EQ(r.moriFront ? moriFront(*p) : moriBack(*p), true) << at;
        EXPECT_EQ(p->moriShown(), store().getSoubiMori(1)) << at;
    }
}

TEST_F(PlayerMCTest, ReleasingThePadAfterSwimmingUpChangesNothingAfterSwimmingSidewaysOrDownShowsCountOne) {
    struct Case {
        void (PlayerMC::*start)();
        int stopStep, frameAfter, body;
    };
    // The start call draws count 1 and three frames bring it to 4. Stopping after an upward swim
    // keeps that 4, as the waiting pose has the same pictures; the other two start again at count
    // 1 and draw their waiting pose at once.
    for (const Case& c : {Case{&PlayerMC::moveStartUe, P::STEP_UE_TAIKI, 4, 10},
                          Case{&PlayerMC::moveStartYoko, P::STEP_YOKO_TAIKI, 1, 4},
                          Case{&PlayerMC::moveStartShita, P::STEP_TAIKI, 1, 1}}) {
        auto p = diver();
        (p.get()->*c.start)();
        EXPECT_FALSE(p->isPlaying());
        for (int f = 0; f < 3; ++f) p->play_loop();
        p->moveStop();
        EXPECT_EQ(p->moveFlg, c.stopStep);
        EXPECT_EQ(p->frameCnt, c.frameAfter);
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), c.body);
        // The own timeline plays again from frame 1.
        EXPECT_TRUE(p->isPlaying());
        EXPECT_EQ(p->currentFrame(), 1);
    }
    // Up: the cycle runs on unseen; the next picture comes at count 7, three frames later.
    auto p = diver();
    p->moveStartUe();
    for (int f = 0; f < 3; ++f) p->play_loop();
    p->moveStop();
    p->play_loop();
    p->play_loop();
    EXPECT_EQ(bodyNo(p->bodyShown(), 1), 10);
    p->play_loop();
    EXPECT_EQ(bodyNo(p->bodyShown(), 1), 11);
}

TEST_F(PlayerMCTest, TurnStepsShowTheirPosesTwoFramesEachByTheTurnCount) {
    struct Case {
        void (PlayerMC::*start)();
        std::string poses;  // one letter per frame after the call
        int stepAfter, kaitenAfter;
    };
    // One turn takes eight frames, two for each of front, left, back and right.
    const std::string turn = "FFLLBBRR";
    // kaitenAfter is the turn count after exactly as many frames as there are letters. The endless
    // turn starts over after 24, so its 25th frame has count 1. The drum turn has 24 frames of
    // turning, five of front and three of raised arms, which makes 32, with the arms going up on
    // count 30.
    const std::vector<Case> cases = {
        {&PlayerMC::changeKaiten1, turn + "S", P::STEP_TAIKI, 0},
        {&PlayerMC::changeKaiten2, turn + turn + "S", P::STEP_TAIKI, 0},
        {&PlayerMC::changeKaiten3, turn + turn + turn + "S", P::STEP_TAIKI, 0},
        {&PlayerMC::changeKaitenMugen, turn + turn + turn + "F", P::STEP_KAITEN_MUGEN, 1},
        {&PlayerMC::changeKaitenPose, turn + turn + "FFAAAA", P::STEP_KAITEN_POSE, 22},
        {&PlayerMC::changeKaitenClear, "GGLLBBRRGGLLBBRRGGAA", P::STEP_KAITEN_CLEAR, 20},
        {&PlayerMC::changeKaitenDrum, turn + turn + turn + "FFFFFAAA", P::STEP_KAITEN_DRUM, 32},
    };
    for (const Case& c : cases) {
        auto p = diver();
        // Starting from the mirrored side pose shows that a turn also undoes the mirroring.
        p->changeVectorRight();
        p->play_loop();
        const auto head = p->headShown(), body = p->bodyShown();
        (p.get()->*c.start)();
        // Nothing changes in the frame of the call.
        EXPECT_EQ(p->headShown(), head);
        EXPECT_EQ(p->bodyShown(), body);
        // The mirroring is dropped in the call itself, while the pictures wait for the next frame.
        EXPECT_EQ(p->scaleX(), 1);
        EXPECT_EQ(trace(*p, static_cast<int>(c.poses.size())), c.poses);
        EXPECT_EQ(p->moveFlg, c.stepAfter) << c.poses;
        EXPECT_EQ(p->kaitenCnt, c.kaitenAfter) << c.poses;
    }
}

TEST_F(PlayerMCTest, DrumRollTurnEndsTheDrumOnCountThirtyAndTheCountGoesOnPastFortyTwo) {
    auto p = diver();
    root->soundMaster->playSE("SE_doramuroru");
    p->changeKaitenDrum();
    // The roll started above must still be followed by nothing at count 29. On count 30 the arms
    // go up, the roll stops and SE_doramuroru_02 begins, all in the same frame.
    trace(*p, 29);
    EXPECT_FALSE(se("SE_doramuroru_02")->isPlay());
    p->play_loop();
    EXPECT_EQ(pose(*p, 1), 'A');
    EXPECT_FALSE(se("SE_doramuroru")->isPlay());
    EXPECT_TRUE(se("SE_doramuroru_02")->isPlay());
    EXPECT_EQ(trace(*p, 13), std::string(13, 'A'));
    // 30 frames and 13 more give 43: the count is neither held nor started over while the arms
    // stay up.
    EXPECT_EQ(p->kaitenCnt, 43);
}

TEST_F(PlayerMCTest, ClearTurnRaisesTheHarpoonAndPlaysNoSound) {
    auto p = diver();
    p->changeKaitenClear();
    // The arms go up on count 19 here, against 30 in the drum turn. The 53 frames that follow
    // bring the count to 72, and it still grows after that.
    trace(*p, 19);
    EXPECT_EQ(pose(*p, 1), 'A');
    EXPECT_FALSE(se("SE_doramuroru_02")->isPlay());
    trace(*p, 53);
    EXPECT_EQ(p->kaitenCnt, 72);
    p->play_loop();
    EXPECT_GT(p->kaitenCnt, 72);
}

TEST_F(PlayerMCTest, CostumeChangeTurnPutsOnTheStandbyItemsAtCountNine) {
    auto p = diver(3, 2);
    status().playerSoubiFriend = 2;
    // Only head and body are given; the harpoon's number stays at -99, which stands for no item
    // waiting.
    p->changeKaitenChange(4, 5);
    EXPECT_EQ(p->standbySoubiHeadNo, 4);
    EXPECT_EQ(p->standbySoubiBodyNo, 5);
    EXPECT_EQ(p->standbySoubiMoriNo, -99);
    std::string before;
    for (int f = 1; f <= 8; ++f) {
        p->play_loop();
        before += pose(*p, 3);
    }
    EXPECT_EQ(before, "FFLLBBRR");
    EXPECT_EQ(status().playerSoubiHead, 3);
    // The ninth frame begins the second turn. In it the waiting items are written to status(),
    // their numbers go back to -99, and the new pictures are already on show.
    p->play_loop();
    EXPECT_EQ(status().playerSoubiHead, 4);
    EXPECT_EQ(status().playerSoubiBody, 5);
    EXPECT_EQ(status().playerSoubiMori, 2);
    EXPECT_EQ(status().playerSoubiFriend, 2);
    EXPECT_EQ(p->standbySoubiHeadNo, -99);
    EXPECT_EQ(p->standbySoubiBodyNo, -99);
    EXPECT_EQ(p->standbySoubiMoriNo, -99);
    // Head and body now come from different outfits, which pose() cannot express with its single
    // outfit number, so the pictures are compared with the store directly.
    EXPECT_EQ(p->headShown(), store().getSoubiHeadSh(4, 1));
    EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(5, 1));
    // The turn goes on in the new outfit: side left at count 11 shows head 3 of item 4.
    p->play_loop();
    p->play_loop();
    EXPECT_EQ(p->headShown(), store().getSoubiHeadSh(4, 3));
    EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(5, 4));
    for (int f = 12; f <= 30; ++f) p->play_loop();
    EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(5, 16));
    EXPECT_TRUE(se("SE_doramuroru_02")->isPlay());
}

TEST_F(PlayerMCTest, CostumeChangeWithoutItemsRunsTheWholeTurnAndChangesNoItem) {
    auto p = diver(3, 2);
    // With no items given the turn ends in the same raised arms on count 30, and what is worn
    // stays as it was.
    p->changeKaitenChange();
    trace(*p, 30, 3);
    EXPECT_EQ(status().playerSoubiHead, 3);
    EXPECT_EQ(status().playerSoubiBody, 3);
    EXPECT_EQ(status().playerSoubiMori, 2);
    EXPECT_EQ(pose(*p, 3), 'A');
}

TEST_F(PlayerMCTest, LookAroundFacesRightElevenFramesThenLeftTwelve) {
    auto p = diver();
    p->changeKyoroMugen();
    // One look to each side takes 23 frames, so the 57 frames hold two full rounds and the right
    // half of a third.
    EXPECT_EQ(trace(*p, 57), std::string(11, 'R') + std::string(12, 'L') + std::string(11, 'R') +
                                 std::string(12, 'L') + std::string(11, 'R'));
}

TEST_F(PlayerMCTest, AttacksPlaceTheHarpoonSevenTimesAndReturnInTheSeventhFrame) {
    struct Case {
        void (PlayerMC::*start)();
        const std::array<P::MoriPos, 7>* table;
        double mirror;
        int back, backCount, head, body;
        double mx, my;
        int nextChange;  // body picture six frames after the return
    };
    // Both sideways attacks read the same table and differ only in the mirroring. The upward
    // attack returns at count 19 with body 12, so its next picture is body 10, when the count
    // wraps to 1; the others return at count 1 and change at count 7.
    const std::vector<Case> cases = {
        {&PlayerMC::changeVectorAttackTaiki, &P::ATTACK_TAIKI_VEC, 1, P::STEP_TAIKI, 1, 1, 1, -40, -115.35,
         2},
        {&PlayerMC::changeVectorAttackRight, &P::ATTACK_YOKO_VEC, -1, P::STEP_YOKO_TAIKI, 1, 3, 4, -13.9,
         -122.85, 5},
        {&PlayerMC::changeVectorAttackLeft, &P::ATTACK_YOKO_VEC, 1, P::STEP_YOKO_TAIKI, 1, 3, 4, -13.9,
         -122.85, 5},
        {&PlayerMC::changeVectorAttackUe, &P::ATTACK_UE_VEC, 1, P::STEP_UE_TAIKI, 19, 2, 12, 10, -124, 10},
    };
    for (const Case& c : cases) {
        auto p = diver();
        const int step = [&] {
            (p.get()->*c.start)();
            return p->moveFlg;
        }();
        EXPECT_EQ(p->scaleX(), c.mirror);
        // The start call has already placed the harpoon for count 1, so a frame is run only from
        // count 2 on.
        for (int count = 1; count <= 6; ++count) {
            if (count > 1) p->play_loop();
            const auto& row = (*c.table)[static_cast<std::size_t>(count - 1)];
            EXPECT_EQ(p->mori()->x(), row.x) << step << " count " << count;
            EXPECT_EQ(p->mori()->y(), row.y) << step << " count " << count;
            EXPECT_EQ(p->mori()->rotation(), row.rotation) << step;
            // attackFlg stays 0 for the first three counts and holds the attack's step number from
            // the fourth.
            EXPECT_EQ(p->attackFlg, count >= 4 ? step : 0) << step << " count " << count;
        }
        // The seventh count ends in the waiting pose, so the harpoon is compared with that pose's
        // place and not with the table's last row.
        p->play_loop();
        EXPECT_EQ(p->moveFlg, c.back) << step;
        EXPECT_EQ(p->frameCnt, c.backCount) << step;
        EXPECT_EQ(headNo(p->headShown(), 1), c.head) << step;
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), c.body) << step;
        EXPECT_EQ(p->mori()->x(), c.mx) << step;
        EXPECT_EQ(p->mori()->y(), c.my) << step;
        EXPECT_EQ(p->mori()->rotation(), 0) << step;
        for (int f = 0; f < 5; ++f) p->play_loop();
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), c.body) << step;
        p->play_loop();
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), c.nextChange) << step;
    }
}

TEST_F(PlayerMCTest, WarpPoseHoldsWhateverThePoseStepsAndAReloadDo) {
    auto p = diver(2, 1);
    p->changeVectorRight();
    p->changeWarpMode();
    EXPECT_EQ(p->moveFlg, P::STEP_WARP_MODE);
    EXPECT_EQ(p->scaleX(), 1);
    EXPECT_EQ(p->frameCnt, 0);
    EXPECT_EQ(headNo(p->headShown(), 2), 2);
    EXPECT_EQ(bodyNo(p->bodyShown(), 2), 11);
    EXPECT_EQ(body2No(p->body2Shown(), 2), 3);
    EXPECT_FALSE(body2Below(*p));
    EXPECT_TRUE(p->body2()->visible());  // left as the side pose had it
    EXPECT_TRUE(moriBack(*p));
    EXPECT_EQ(p->mori()->x(), 10);
    EXPECT_EQ(p->mori()->y(), -122);
    // The worn body changes and is fetched again, yet the warp pose must go on showing picture 11
    // of outfit 2, since nothing draws a pose after the reload.
    status().playerSoubiBody = 3;
    p->reloadKisekae();
    for (int f = 0; f < 50; ++f) p->play_loop();
    EXPECT_EQ(p->moveFlg, P::STEP_WARP_MODE);
    EXPECT_EQ(bodyNo(p->bodyShown(), 2), 11);
    // The count runs on under the held pose: 50 frames are two cycles of 24 and two more.
    EXPECT_EQ(p->frameCnt, 2);
}

TEST_F(PlayerMCTest, ReloadShowsTheNewOutfitOnlyAtTheNextPose) {
    auto p = diver(1, 1);
    p->play_loop();  // count 1
    status().playerSoubiHead = 3;
    status().playerSoubiBody = 3;
    p->reloadKisekae();
    for (int f = 2; f <= 6; ++f) {
        p->play_loop();
        EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(1, 1)) << f;
    }
    p->play_loop();  // count 7
    EXPECT_EQ(p->bodyShown(), store().getSoubiBodySh(3, 2));
    // The head's number is 1 before and after; it changes here because the pose is drawn anew from
    // the fetched outfit.
    EXPECT_EQ(p->headShown(), store().getSoubiHeadSh(3, 1));
}

TEST_F(PlayerMCTest, ScriptedMoveOfTenPixelsOverSixFramesArrivesOnTheSixth) {
    auto p = diver();
    p->setX(100);
    p->setY(200);
    p->changeVectorLeft();
    // The arguments are direction, face, motion, distance and number of frames. autoMoveFlg is 1
    // on the way and 2 once there.
    p->setAutoMove(P::HOUKOU_MIGI, P::HOUKOU_MIGI, P::MOTION_OYOGI, 10, 6);
    EXPECT_EQ(p->autoMoveFlg, 1);
    EXPECT_EQ(p->moveFlg, P::STEP_YOKO);
    EXPECT_EQ(p->scaleX(), 1);  // a sideways swim keeps the facing it had
    for (int k = 1; k <= 6; ++k) {
        p->play_loop();
        // The way is shared evenly over the frames: the third stands near 105. Steps on the way
        // may be off by 0.05, but the last has to be exactly 110.
        EXPECT_NEAR(p->x(), 100 + 10.0 * k / 6, 0.05) << k;
        EXPECT_EQ(p->autoMoveFlg, k < 6 ? 1 : 2) << k;
    }
    EXPECT_EQ(p->x(), 110);
    EXPECT_EQ(p->y(), 200);
    for (int k = 0; k < 5; ++k) p->play_loop();
    EXPECT_EQ(p->x(), 110);
    EXPECT_EQ(p->autoMoveFlg, 2);
    // The flag stays at 2 after arrival, so it is cleared by hand before the next move.
    p->autoMoveFlg = 0;
    p->setAutoMove(P::HOUKOU_UE, P::HOUKOU_UE, P::MOTION_TACHI, 20, 2);
    p->play_loop();
    p->play_loop();
    EXPECT_EQ(p->y(), 180);
    EXPECT_EQ(p->autoMoveFlg, 2);
}

TEST_F(PlayerMCTest, ScriptedMovePosesByFaceAndMotionAndAimsByDirection) {
    struct Case {
        // The direction sets the target and the face sets the pose, independently of each other: 1
        // is up, 2 right, 3 down and 4 left, with y growing downwards.
        int houkou, kao, stat;
        int step;
        double mirror, tx, ty;
    };
    // Motion 1 sets the facing anew, while motion 2 keeps the mirroring left by
    // changeVectorRight(). The last two rows hold a face or a motion that has no pose: the diver
    // keeps the one it had and still moves.
    const std::vector<Case> cases = {
        {3, 3, 1, P::STEP_TAIKI, 1, 100, 210},       {4, 4, 1, P::STEP_YOKO_TAIKI, 1, 90, 200},
        {1, 1, 1, P::STEP_UE_TAIKI, 1, 100, 190},    {2, 2, 1, P::STEP_YOKO_TAIKI, -1, 110, 200},
        {3, 3, 2, P::STEP_SHITA, -1, 100, 210},      {4, 4, 2, P::STEP_YOKO, -1, 90, 200},
        {1, 1, 2, P::STEP_UE, -1, 100, 190},         {2, 2, 2, P::STEP_YOKO, -1, 110, 200},
        {2, 7, 1, P::STEP_YOKO_TAIKI, -1, 110, 200}, {2, 3, 5, P::STEP_YOKO_TAIKI, -1, 110, 200},
    };
    for (const Case& c : cases) {
        auto p = diver();
        p->setX(100);
        p->setY(200);
        p->changeVectorRight();
        p->setAutoMove(c.houkou, c.kao, c.stat, 10, 1);
        EXPECT_EQ(p->moveFlg, c.step) << c.kao << "/" << c.stat;
        EXPECT_EQ(p->scaleX(), c.mirror) << c.kao << "/" << c.stat;
        // The target is fixed by the call, before any frame has run.
        EXPECT_EQ(p->autoMoveMokuhyouPoint.x, c.tx);
        EXPECT_EQ(p->autoMoveMokuhyouPoint.y, c.ty);
        p->play_loop();
        EXPECT_EQ(p->x(), c.tx);
        EXPECT_EQ(p->y(), c.ty);
    }
}

TEST_F(PlayerMCTest, AFallenDiverKeepsBodyOneHidesTheHarpoonAndStandsStill) {
    for (double rotation : {90.0, -90.0}) {
        auto p = diver();
        p->moveStartFirst();
        p->mori()->setAlpha(0.5);
        if (rotation > 0)
            p->taoreStartRight();
        else
            p->taoreStartLeft();
        EXPECT_EQ(p->rotation(), rotation);
        EXPECT_EQ(p->taoreFlg, 1);
        EXPECT_EQ(p->mori()->alpha(), 0);
        EXPECT_FALSE(p->isPlaying());
        // Thirty frames are longer than a full cycle, so a fallen diver that still changed its
        // body would be noticed.
        for (int f = 0; f < 30; ++f) {
            p->play_loop();
            EXPECT_EQ(bodyNo(p->bodyShown(), 1), 1) << f;
        }
        p->taoreEnd();
        EXPECT_EQ(p->rotation(), 0);
        EXPECT_EQ(p->taoreFlg, 0);
        EXPECT_EQ(p->mori()->alpha(), 1);  // shown again whatever it was before the fall
        EXPECT_TRUE(p->isPlaying());
        // Six frames lead from count 1 to count 7, where body 2 is due: the frames spent lying
        // down have not moved the cycle on.
        for (int f = 0; f < 6; ++f) p->play_loop();
        EXPECT_EQ(bodyNo(p->bodyShown(), 1), 2);
    }
}

TEST_F(PlayerMCTest, HiddenDiverGoesOnWithItsStepsAndItsMove) {
    auto p = diver();
    p->nonDisp(true);
    EXPECT_FALSE(p->visible());
    p->setAutoMove(P::HOUKOU_TEMAE, P::HOUKOU_TEMAE, P::MOTION_OYOGI, 12, 3);
    for (int f = 0; f < 3; ++f) p->play_loop();
    EXPECT_EQ(p->y(), 12);
    EXPECT_EQ(p->autoMoveFlg, 2);
    // The swim starts at count 1 and three frames make it 4, so hiding the figure does not hold up
    // its count.
    EXPECT_EQ(p->frameCnt, 4);
    p->nonDisp(false);
    EXPECT_TRUE(p->visible());
}

TEST_F(PlayerMCTest, StepThreeLooksLikeStepZeroAndAnUnknownStepLeavesThePose) {
    auto zero = diver(), three = diver();
    three->moveFlg = P::STEP_START;
    for (int f = 0; f < 30; ++f) {
        zero->play_loop();
        three->play_loop();
        EXPECT_EQ(zero->bodyShown(), three->bodyShown());
        EXPECT_EQ(zero->mori()->y(), three->mori()->y());
    }
    auto p = diver();
    p->changeVectorLeft();
    const auto body = p->bodyShown();
    p->moveFlg = 77;
    for (int f = 0; f < 30; ++f) p->play_loop();
    EXPECT_EQ(p->bodyShown(), body);
    // The side pose was drawn at count 1; 30 frames lead to 31, which is 7 in a cycle of 24. An
    // unknown step is counted like the others but draws nothing.
    EXPECT_EQ(p->frameCnt, 7);
}

// A host that places the diver smaller or larger than drawn (the map's marker, the dress-up
// preview, the name entry) sees it turn at that size: every pose keeps the figure's drawn width
// and height in the same proportion as the figure drawn alone.
TEST_F(PlayerMCTest, ADiverPlacedAtAScaleTurnsAtThatScale) {
    // The host's symbol, the name of the diver placed inside it and the size at which it stands
    // there.
    struct Host {
        const char* symbol;
        const char* figure;
        double scale;
    };
    const Host hosts[] = {{"WorldMapIconPlayerMC", "player", 0.26},
                          {"KisekaePopBody", "playerMC", 1.15},
                          {"FirstSetupPopBody", "player", 1.15}};
    const std::pair<const char*, std::function<void(PlayerMC&)>> turns[] = {
        {"front", [](PlayerMC& p) { p.changeVectorTaiki(); }},
        {"left", [](PlayerMC& p) { p.changeVectorLeft(); }},
        {"right", [](PlayerMC& p) { p.changeVectorRight(); }},
        {"up", [](PlayerMC& p) { p.changeVectorUe(); }},
        {"arms up", [](PlayerMC& p) { p.changeVectorUdeAge(); }},
        {"warp", [](PlayerMC& p) { p.changeWarpMode(); }},
        {"turn's side facing right", [](PlayerMC& p) {
             p.changeKaiten1();
             // The seventh count is the first of the two that face right, so the side is checked
             // as a turn draws it and not only as changeVectorRight() does.
             for (int f = 0; f < 7; ++f) p.animSyori();
         }}};
    for (const Host& h : hosts) {
        SCOPED_TRACE(h.symbol);
        auto host =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::Library::current().create(h.symbol));
        ASSERT_NE(host, nullptr);
        auto placed = std::dynamic_pointer_cast<PlayerMC>(host->childByName(h.figure));
        ASSERT_NE(placed, nullptr);
        // Both divers stay in use for the whole list and go through the same poses in the same
        // order, so whatever one pose leaves behind is alike in both.
        auto alone = diver();
        for (const auto& [name, turn] : turns) {
            SCOPED_TRACE(name);
            turn(*placed);
            turn(*alone);
            // Bounds taken in the host's space include the placed diver's scale, while bounds
            // taken in the figure's own space leave its scale out. A figure 100 wide has to
            // measure 26 in the map's marker, give or take 0.5.
            const rt::Rectangle drawn = placed->getBounds(host.get());
            const rt::Rectangle own = alone->getBounds(alone.get());
            // With a width of 0 the comparison below would hold at whatever scale.
            ASSERT_GT(own.width, 0);
            EXPECT_NEAR(drawn.width, own.width * h.scale, 0.5);
            EXPECT_NEAR(drawn.height, own.height * h.scale, 0.5);
            // The bounds are the same for a mirrored figure, so the facing is compared apart from
            // them, by sign and not by value, because the placed diver is not at scale 1.
            EXPECT_EQ(placed->scaleX() < 0, alone->scaleX() < 0) << "faces the same way";
        }
    }
}

}  // namespace
