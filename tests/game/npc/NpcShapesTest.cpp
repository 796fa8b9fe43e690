// The fish-shaped and the companion-shaped characters: the fish's strip, silhouette, eye and
// scope; the turtle's cycles, shells and turning sequences; and what they share with the human
// figure through the one character interface.
#include <gtest/gtest.h>

#include <vector>

#include "Tables.h"
#include "npc/NpcCast.h"
#include "npc/NpcFriendFish.h"
#include "npc/NpcFriendKame_001.h"
#include "support/CastWorld.h"

namespace {

// Tests here place a character on a cast world, drive it by hand through animSyori or play_loop,
// and compare its public state after a known number of steps. Pictures are checked by bitmap
// identity against the store, and positions against the fish tables, so the expected values follow
// the data instead of being copied. The two helpers turn a shown bitmap back into a strip index
// and find a fish with a wanted strip length. Counts carry over from one call to the next, so the
// order of calls inside a test matters.
class NpcShapesTest : public casttest::CastWorld {
  protected:
    // The strip index the fish's bitmap shows, -1 for none of them.
    static int stripIndex(const NpcFriendFishBase& f) {
        // The match is by identity of the bitmap, not by its pixels, and the first hit wins. An
        // empty strip runs no pass and gives -1.
        for (std::size_t i = 0; i < f.bmpFishVec.size(); ++i)
            if (f.friendBmp->bitmapData() == f.bmpFishVec[i]) return static_cast<int>(i);
        return -1;
    }
    // The fish of the table whose picture has the given number of frames.
    int fishWithFrames(int frames) {
        // Pictures are counted from 1 up to the first gap, so a key with pictures 1, 2 and 4
        // counts as 2. The lowest matching fish number is returned, and 0 means no match, which
        // the caller has to rule out before using it.
        for (int n = 1; n <= 331; ++n) {
            const int key = tables().getFishDataFishKey(n);
            int k = 0;
            while (store().getFishBitMap(key, k + 1)) ++k;
            if (k == frames) return n;
        }
        return 0;
    }
};

TEST_F(NpcShapesTest, FishStripShowsEachFrameFifteenSteps) {
    auto f = place<NpcFriendFish_006>("NpcFriendFish_006", "character_47");
    EXPECT_EQ(f->npcStatus, NpcCharacter::NPC_FRIEND_FISH);
    EXPECT_EQ(f->fishNo, 191);
    EXPECT_EQ(f->nameStr, "カジキ");
    EXPECT_EQ(f->charaNo, 47);
    const int four = fishWithFrames(4);
    ASSERT_GT(four, 0);
    f->resetFish(four);
    ASSERT_EQ(f->komaNum, 4);
    // Both counts are zeroed so that step 1 starts a full fifteen-step hold of strip index 0. The
    // samples below depend on that starting phase.
    f->komaCnt = 0;
    f->frameCnt = 0;
    std::vector<int> seen;
    for (int step = 1; step <= 75; ++step) {
        f->animSyori();
        if (step % 15 == 0) seen.push_back(stripIndex(*f));
        // Steps 14, 29, 44, 59 and 74 all have to read 14, which shows that the count starts over
        // on the fifteenth step instead of running on.
        if (step % 15 == 14) {
            EXPECT_EQ(f->frameCnt, 14);
        }
    }
    // Samples fall at steps 15, 30, 45, 60 and 75. The fifth shows index 0 again, so a strip of
    // four wraps after 60 steps.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    // The facing operations restart the count and mirror only for left and right.
    f->changeVectorRight();
    EXPECT_EQ(f->scaleX(), -1);
    // Right after a turn the count stands at 1, not 0.
    EXPECT_EQ(f->frameCnt, 1);
    f->changeVectorTaiki();
    EXPECT_EQ(f->scaleX(), -1);
    f->changeVectorUe();
    EXPECT_EQ(f->scaleX(), -1);
    f->changeVectorLeft();
    EXPECT_EQ(f->scaleX(), 1);
    // The fallen god shows key 9996 until it is given another fish.
    auto god = place<NpcFriendFish_011>("NpcFriendFish_011", "character_4");
    EXPECT_EQ(god->fishKey, 9996);
    god->resetFish(191);
    EXPECT_EQ(god->fishKey, tables().getFishDataFishKey(191));
}

TEST_F(NpcShapesTest, SilhouetteEyeFollowsTheFramesAndResetFishKeepsItDark) {
    auto f = place<NpcFriendFish_005>("NpcFriendFish_005", "character_45");
    EXPECT_TRUE(f->nonStopFlg());
    int fish = 0;
    // The fish needs an eye that is not blank and is of kind 3. The loop stops at the first such
    // number, and 0 after it means that the table has none.
    for (int n = 1; n <= 331 && !fish; ++n)
        if (tables().getFishEyeDataBlankEye(n) != 1 && tables().getFishEyeDataSyurui(n) == 3) fish = n;
    ASSERT_GT(fish, 0);
    f->resetFish(fish);
    f->changeShadow();
    ASSERT_TRUE(f->fishEyeMC);
    EXPECT_EQ(f->fishEyeMC->parent(), f.get());
    // The table's x is used with its sign flipped, to go with the eye's own scaleX of -1, while y
    // is used as it stands.
    EXPECT_DOUBLE_EQ(f->fishEyeMC->x(), -tables().getFishEyeDataEyeX(fish, 1));
    EXPECT_DOUBLE_EQ(f->fishEyeMC->y(), tables().getFishEyeDataEyeY(fish, 1));
    EXPECT_EQ(f->fishEyeMC->scaleX(), -1);
    // A higher child index is drawn later, so the eye lies on top of the dark body instead of
    // behind it.
    EXPECT_GT(f->getChildIndex(f->fishEyeMC.get()), f->getChildIndex(f->friendMC()));
    const auto dark = f->friendMC()->colorTransform();
    // If the dark transform equalled the default one, the later comparisons after resetFish and
    // endShadow could not tell dark from normal.
    EXPECT_NE(dark, rt::ColorTransform{});
    // Past the eighth frame the eye takes frame 1's place.
    EXPECT_DOUBLE_EQ(tables().getFishEyeDataEyeX(fish, 9), tables().getFishEyeDataEyeX(fish, 1));
    EXPECT_DOUBLE_EQ(tables().getFishEyeDataEyeX(fish, 0), tables().getFishEyeDataEyeX(fish, 1));
    f->resetFish(191);
    EXPECT_FALSE(f->fishEyeMC);
    EXPECT_EQ(f->friendMC()->colorTransform(), dark);
    EXPECT_DOUBLE_EQ(f->friendMC()->x(), 0);
    // The bitmap is centred on the clip's origin by half the size of the strip's first picture.
    // Dividing by 2.0 keeps the half pixel: a width of 75 gives -37.5.
    EXPECT_DOUBLE_EQ(f->friendBmp->x(), -f->bmpFishVec[0]->width() / 2.0);
    EXPECT_DOUBLE_EQ(f->friendBmp->y(), -f->bmpFishVec[0]->height() / 2.0);
    // The frame index has to lie inside the new strip, whatever the length of the strip it
    // replaced.
    EXPECT_LT(f->komaCnt, f->komaNum);
    f->endShadow();
    EXPECT_EQ(f->friendMC()->colorTransform(), rt::ColorTransform{});
    f->endShadow();  // a second one does nothing
    EXPECT_EQ(f->friendMC()->colorTransform(), rt::ColorTransform{});
}

TEST_F(NpcShapesTest, MissingPicturesAndEyeClipsLeaveTheFishEmptyOrEyelessWithALogLine) {
    auto f = place<NpcFriendFish_006>("NpcFriendFish_006", "character_47");
    // A fish number beyond the table has a key with no pictures: the fish shows nothing and
    // never reads its empty strip.
    f->resetFish(5000);
    // The rest of this part only means something while the key has no first picture, so the test
    // stops here if the store ever gains one.
    ASSERT_FALSE(store().getFishBitMap(f->fishKey, 1));
    EXPECT_EQ(f->komaNum, 0);
    // Forty steps pass two fifteen-step changes, at 15 and 30, so a strip index that still moved
    // would show up in komaCnt.
    for (int i = 0; i < 40; ++i) f->play_loop();
    EXPECT_EQ(f->komaCnt, 0);
    EXPECT_FALSE(f->friendBmp->bitmapData());
    f->resetFish(191);
    EXPECT_GT(f->komaNum, 0);
    // An eye kind without its clip gives a silhouette without an eye.
    int eyeless = 0;
    // Fish with a blank eye are passed over, so that the missing clip is the only reason left for
    // the eye to be absent.
    for (int n = 1; n <= 331 && !eyeless; ++n)
        if (tables().getFishEyeDataBlankEye(n) != 1 &&
            !rt::Library::current().hasSymbol("fishEyeMC" + std::to_string(tables().getFishEyeDataSyurui(n))))
            eyeless = n;
    // When the library holds a clip for all the kinds found, eyeless stays 0 and this part is
    // skipped.
    if (eyeless) {
        f->resetFish(eyeless);
        f->changeShadow();
        EXPECT_FALSE(f->fishEyeMC);
        EXPECT_NE(f->friendMC()->colorTransform(), rt::ColorTransform{});
    }
}

TEST_F(NpcShapesTest, TargetScopeShowsOnceAndHidingTheTargetEndsIt) {
    auto f = place<NpcFriendFish_005>("NpcFriendFish_005", "character_45");
    // Ending a target that was never set has to be harmless and leave the scope without a parent.
    f->endTarget();
    EXPECT_EQ(f->scopeDispMC->parent(), nullptr);
    f->setTarget();
    f->setTarget();
    int scopes = 0;
    // The scope is counted by identity among the children, so a second setTarget may not add it
    // again. As the last child it is drawn over the fish.
    for (int i = 0; i < f->numChildren(); ++i) scopes += f->getChildAt(i) == f->scopeDispMC.get();
    EXPECT_EQ(scopes, 1);
    EXPECT_EQ(f->getChildIndex(f->scopeDispMC.get()), f->numChildren() - 1);
    f->hideTarget();
    EXPECT_TRUE(f->hideTargetFlg());
    EXPECT_FALSE(f->scopeDispMC->visible());
    EXPECT_EQ(f->scopeDispMC->parent(), nullptr);
    // Every fish but the shadow carries the hit box.
    EXPECT_EQ(f->getChildByName("_hitArea"), nullptr);
    for (const char* s : {"NpcFriendFish_006", "NpcFriendFish_010", "NpcFriendFish_012"})
        EXPECT_NE(place<NpcFriendFishBase>(s, "character_1")->getChildByName("_hitArea"), nullptr) << s;
}

TEST_F(NpcShapesTest, FishScriptedMoveRunsWhileHeldAndPosesOnlyStandingOrSwimming) {
    auto f = place<NpcFriendFish_006>("NpcFriendFish_006", "character_47", 100, 200);
    f->setStop();
    // A distance of 50 over 10 steps is 5 a step, from x 100 to 150. autoMoveFlg reads 1 while the
    // move runs, still so after nine steps, and 2 once the tenth has arrived, all despite the hold
    // set before.
    f->setAutoMove(2, 2, 2, 50, 10);
    EXPECT_EQ(f->scaleX(), -1);
    EXPECT_EQ(f->moveFlg, NpcFriendFishBase::STEP_YOKO);
    for (int i = 0; i < 9; ++i) f->play_loop();
    EXPECT_EQ(f->autoMoveFlg, 1);
    f->play_loop();
    EXPECT_EQ(f->autoMoveFlg, 2);
    EXPECT_DOUBLE_EQ(f->x(), 150);
    // The standing pose is set first so that a pose change by the next move would show in moveFlg.
    // The mirror is still -1 from the move to the right, so the 1 below has to come from the move
    // to the left.
    f->changeVectorTaiki();
    f->setAutoMove(4, 4, 3, 50, 10);  // the shell motion changes no pose
    EXPECT_EQ(f->moveFlg, NpcFriendFishBase::STEP_TAIKI);
    EXPECT_EQ(f->scaleX(), 1);  // a move to the left unmirrors
    f->setPropertyInfo(45);
    EXPECT_EQ(f->characterSyubetu(), 2);
    EXPECT_EQ(f->ataranaiFlg, 1);
}

TEST_F(NpcShapesTest, TurtleCyclesShellsAndTurnsByTheCount) {
    auto k = place<NpcFriendKame_001>("NpcFriendKame_001", "character_57");
    EXPECT_EQ(k->npcStatus, NpcCharacter::NPC_FRIEND);
    EXPECT_EQ(k->friendNo, 1);
    EXPECT_EQ(k->nameStr, "カメきち");
    EXPECT_EQ(k->shownSlot, 1);
    EXPECT_EQ(k->friendBmp->bitmapData(), store().getSoubiFriendSh(1, 1));
    std::vector<int> slots;
    // The samples are six steps apart and read slots 1, 2, 1, 3. Step 25 is back at slot 1, so one
    // round takes 24 steps.
    for (int i = 1; i <= 25; ++i) {
        k->play_loop();
        if (i == 1 || i == 7 || i == 13 || i == 19 || i == 25) slots.push_back(k->shownSlot);
    }
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 1, 3, 1}));
    // Starting a turn also restarts its count, so the number passed is measured from that start
    // and not added to the run before.
    auto run = [&](void (NpcFriendBase::*start)(), int count) {
        (k.get()->*start)();
        for (int i = 0; i < count; ++i) k->animSyori();
    };
    // The two drum runs stand on either side of a change: slot 10 is still shown after 29 steps,
    // and slot 13 after 30.
    run(&NpcFriendBase::changeKaitenDrum, 29);
    EXPECT_EQ(k->shownSlot, 10);
    run(&NpcFriendBase::changeKaitenDrum, 30);
    EXPECT_EQ(k->shownSlot, 13);
    EXPECT_EQ(k->scaleX(), 1);
    for (int i = 0; i < 13; ++i) k->animSyori();
    // 30 steps and 13 more make 43: kaitenCnt goes up by one for each animSyori. Likewise 18, 1
    // and 54 make the 73 below.
    EXPECT_EQ(k->kaitenCnt, 43);
    run(&NpcFriendBase::changeKaitenClear, 18);
    EXPECT_EQ(k->shownSlot, 10);
    k->animSyori();
    EXPECT_EQ(k->shownSlot, 13);
    for (int i = 0; i < 54; ++i) k->animSyori();
    EXPECT_EQ(k->kaitenCnt, 73);
    run(&NpcFriendBase::changeKaiten2, 7);
    EXPECT_EQ(k->scaleX(), -1);
    EXPECT_EQ(k->shownSlot, 11);
    // By step 17 this turn has ended by itself: the pose is standing again, the count is back at 0
    // and slot 1 is shown.
    run(&NpcFriendBase::changeKaiten2, 17);
    EXPECT_EQ(k->moveFlg, NpcFriendBase::STEP_TAIKI);
    EXPECT_EQ(k->kaitenCnt, 0);
    EXPECT_EQ(k->shownSlot, 1);
    run(&NpcFriendBase::changeKaiten1, 9);
    EXPECT_EQ(k->moveFlg, NpcFriendBase::STEP_TAIKI);
    // Shells: right mirrors, front keeps the mirror, left unmirrors.
    k->changeVectorKouraRight();
    k->changeVectorKouraTaiki();
    EXPECT_EQ(k->shownSlot, 10);
    EXPECT_EQ(k->scaleX(), -1);
    k->changeVectorKouraLeft();
    EXPECT_EQ(k->scaleX(), 1);
    EXPECT_EQ(k->shownSlot, 11);
    // A move to the right in the shell mirrors it and enters the side shell.
    k->setAutoMove(2, 2, 3, 30, 5);
    EXPECT_EQ(k->scaleX(), -1);
    EXPECT_EQ(k->shownSlot, 11);
    EXPECT_EQ(k->moveFlg, NpcFriendBase::STEP_KOURA_YOKO_TAIKI);
}

TEST_F(NpcShapesTest, ThePlainSetShowsStandingFramesForTheShells) {
    auto k = place<NpcFriendKame_001>("NpcFriendKame_001");
    // With this kind the pictures come from getSoubiFriend, not from the getSoubiFriendSh set that
    // the turtle showed in the test before.
    k->setElement(k->getChildByName("friend")->asContainer(), NpcFriendBase::FRIEND_SYUBETU_NONE);
    const std::pair<void (NpcFriendBase::*)(), int> cases[] = {{&NpcFriendBase::changeVectorKouraTaiki, 1},
                                                               {&NpcFriendBase::changeVectorKouraLeft, 4},
                                                               {&NpcFriendBase::changeVectorKouraUe, 7}};
    // The order of the cases matters: the last one leaves the turtle in the upward shell pose,
    // which the check after changeDefHoukou relies on. Only the picture is a standing one; moveFlg
    // still names the shell pose.
    for (auto [pose, frame] : cases) {
        (k.get()->*pose)();
        EXPECT_EQ(k->friendBmp->bitmapData(), store().getSoubiFriend(1, frame)) << frame;
    }
    k->changeDefHoukou();  // no default facing was ever given: nothing changes
    EXPECT_EQ(k->moveFlg, NpcFriendBase::STEP_KOURA_UE_TAIKI);
}

TEST_F(NpcShapesTest, HeldTurtlePausesItsHopsButAScriptedMoveLiftsTheHold) {
    auto k = place<NpcFriendKame_001>("NpcFriendKame_001", "character_57", 200, 300);
    k->motion().setAnimJump(k, 3, 3);
    k->setStop();
    for (int i = 0; i < 20; ++i) k->play_loop();
    EXPECT_DOUBLE_EQ(k->y(), 300);
    // The hold stops the hop but not the animation count, which goes on while y stays at 300.
    EXPECT_NE(k->frameCnt, 0);
    k->setMove();
    k->play_loop();
    // Y grows downwards, so a smaller value means that the hop has lifted the turtle on the first
    // step after the release.
    EXPECT_LT(k->y(), 300);
    // Held still by the field, a scripted move still arrives, so a conversation never waits forever.
    auto t = place<NpcFriendKame_001>("NpcFriendKame_001", "character_57", 200, 300);
    t->setStop();
    // A distance of 60 over 6 steps is 10 a step upwards, from y 300 to 240.
    t->setAutoMove(1, 1, 1, 60, 6);
    for (int i = 0; i < 6; ++i) t->play_loop();
    EXPECT_EQ(t->autoMoveFlg, 2);
    EXPECT_DOUBLE_EQ(t->y(), 240);
}

TEST_F(NpcShapesTest, OperationsAShapeLacksDoNothing) {
    std::vector<std::shared_ptr<NpcCharacter>> all = {
        std::dynamic_pointer_cast<NpcCharacter>(
            place<NpcFriendFish_006>("NpcFriendFish_006", "character_47")),
        std::dynamic_pointer_cast<NpcCharacter>(
            place<NpcFriendKame_001>("NpcFriendKame_001", "character_57")),
        std::dynamic_pointer_cast<NpcCharacter>(place<NpcMCBase>("mobu_004", "character_4"))};
    for (auto& c : all) {
        // A failed cast leaves a null pointer in the list, so it is caught here before the calls
        // below use it.
        ASSERT_TRUE(c);
        const int step = c->moveFlg;
        c->changeKyoroMugen();
        c->taoreStartRight();
        c->resetFish(5);
        c->nonDisp(true);
        EXPECT_FALSE(c->figure().visible());
        c->nonDisp(false);
        // Only the fish has to keep its moveFlg through these calls. For the turtle and the human
        // figure the loop asks only that the calls can be made and that nonDisp hides the figure.
        if (c->npcStatus == NpcCharacter::NPC_FRIEND_FISH) {
            EXPECT_EQ(c->moveFlg, step);
        }
    }
}

}  // namespace
