// What the conversations and the story call on the first seabed layer, over the shipped layout
// in the scene of play: the rod scenes and their sound cues, the three offerings with their pins,
// the fallen clerk and the errand fish, the market's goods and the quest tutorial's go-ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "check/CheckObjects.h"
#include "field/FieldHooks.h"
#include "field/FieldKaitei.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/KaiteiWorld.h"
#include "support/Taps.h"

namespace {

using SM = StatusManager;

// Each test builds its own field through town() and then calls the hooks straight on it. The world
// behind the field lives on between builds inside one test, so loops below reset story flags or
// count sounds as differences.
class FieldKaiteiHooksTest : public kaiteitest::KaiteiWorld {
  protected:
    // The status vector is indexed by row, not by event key, so the key goes through
    // getEventNoIndex first. Indexing with the key itself would read another event's status.
    int stat(int key) { return w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))]; }
    std::string music() { return w.root->soundMaster->sm.currentBGM(); }
    // Finds the diver drawn inside the rod's clip, a different object from the field's playerMC.
    // Gives null when no clip of that name is placed, when it is not a container or when it has no
    // such child.
    static rt::DisplayObject* rodDiver(FieldKaitei& f, int rod) {
        auto* clip = dynamic_cast<rt::DisplayObjectContainer*>(
            f.childByName("turizaoAnimMC" + std::to_string(rod)).get());
        return clip ? clip->getChildByName("player") : nullptr;
    }
    // The town after the tutorial, the diver at the first area's spot.
    FieldKaitei& town(int waiting) {
        // The story state has to be complete before build(), because the field picks what it shows
        // from that state while it is being built. The argument is the key of the event left
        // waiting.
        w.passTheOpening();
        waitFor(waiting);
        w.sm().haveFriend = 1;
        return build();
    }
};

TEST_F(FieldKaiteiHooksTest, ARodHaulsTheDiverToTheSurfaceAndBackWithItsCuesOnce) {
    // One id names both the rod's clip and the check object that is its bait. A new field is built
    // for each id, so no rod starts from the state the one before it left.
    for (int id : {21, 22, 23, 24, 28}) {
        SCOPED_TRACE(testing::Message() << "bait " << id);
        FieldKaitei& f = town(17);
        w.h.step(2);
        auto rod =
            std::dynamic_pointer_cast<rt::MovieClip>(f.childByName("turizaoAnimMC" + std::to_string(id)));
        ASSERT_NE(rod, nullptr);
        EXPECT_EQ(rod->currentFrame(), 1) << "the rod rests until a bait's conversation pulls";
        // The sound counters run on through all five baits, so only the difference from here tells
        // what this rod played.
        const int splash = w.soundsPlayed("SE_mizuoto"), dive = w.soundsPlayed("SE_moguru");

        // The rod scene has three calls in a fixed order: moveTurareStart takes the rod and swaps
        // the divers, turareEnd lets the clip run on, and turareEnd2 gives back the bait and the
        // field's own diver.
        fieldhooks::callLayerOne(&f, "moveTurareStart", id);
        EXPECT_EQ(f.turareFlg, 1);
        EXPECT_EQ(f.turareMC, rod);
        EXPECT_FALSE(f.checkObjectAt(id)->visible()) << "the bait goes up with the diver";
        EXPECT_FALSE(f.playerMC->visible());
        ASSERT_NE(rodDiver(f, id), nullptr);
        EXPECT_TRUE(rodDiver(f, id)->visible());
        // The long wait shows that the clip is really held: after 100 frames it must still stand
        // on the surface frame and not have played on to its end.
        w.h.step(100);
        EXPECT_EQ(rod->currentFrame(), map_turizao_01_b::TURARE_SURFACE_FRAME) << "held at the surface";
        EXPECT_EQ(w.soundsPlayed("SE_mizuoto") - splash, 1) << "breaking the surface sounds once";
        EXPECT_EQ(music(), "BGM_kaijou_kamome");
        EXPECT_EQ(w.soundsPlayed("SE_moguru") - dive, 0);

        // Clears the flag at once, but the field keeps the rod in turareMC until turareEnd2, as
        // the test with two ids below shows.
        fieldhooks::callLayerOne(&f, "turareEnd", id);
        EXPECT_EQ(f.turareFlg, 0);
        w.h.step(100);
        EXPECT_EQ(rod->currentFrame(), rod->totalFrames()) << "the way back comes to rest";
        EXPECT_EQ(w.soundsPlayed("SE_moguru") - dive, 1) << "back in the water sounds once";
        EXPECT_EQ(w.soundsPlayed("SE_mizuoto") - splash, 1);
        EXPECT_EQ(music(), w.pro().currentBGMName);

        // Put to a value other than 0 first, so that the check for 0 after turareEnd2 proves a
        // reset and not just an untouched field.
        f.standByCheckObjectIdx = id;
        fieldhooks::callLayerOne(&f, "turareEnd2", id);
        EXPECT_EQ(f.turareMC, nullptr);
        EXPECT_TRUE(f.checkObjectAt(id)->visible());
        EXPECT_TRUE(f.playerMC->visible());
        EXPECT_FALSE(rodDiver(f, id)->visible());
        EXPECT_EQ(f.standByCheckObjectIdx, 0);
    }
}

// The bubbles and the water's tint fade out in ten frames as the rod pulls the diver up and stay
// out at the surface; once the way back has begun they come back by a tenth a frame.
TEST_F(FieldKaiteiHooksTest, TheBubblesLeaveForTheRodsPullUpAndComeBackOnTheWayBack) {
    FieldKaitei& f = town(17);
    // At a tenth a frame a full fade takes ten frames, so after twelve the layers have had time to
    // reach 1, which the next lines require.
    w.h.step(12);
    ASSERT_EQ(f.kaizyouFlg, 0);
    ASSERT_DOUBLE_EQ(scene->effectAwaCenterMC->alpha(), 1);
    // Steps frame by frame and records the centre bubbles' alpha. The other three layers are
    // compared with it in the same frame, so the returned list stands for all four.
    auto alphas = [&](int frames) {
        std::vector<double> out;
        for (int i = 0; i < frames; ++i) {
            w.h.step();
            out.push_back(scene->effectAwaCenterMC->alpha());
            const rt::DisplayObject* others[] = {scene->effectAwaLeftMC.get(), scene->effectAwaRight2MC.get(),
                                                 scene->effectFilterMC.get()};
            for (const rt::DisplayObject* other : others)
                EXPECT_DOUBLE_EQ(other->alpha(), out.back()) << "frame " << i + 1;
        }
        return out;
    };
    // Adding or taking 0.1 again and again is not exact in binary, hence the small tolerance. The
    // size is asserted first because the loop indexes both lists with one counter.
    auto near = [](const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "frame " << i + 1;
    };
    fieldhooks::callLayerOne(&f, "moveTurareStart", 21);
    // The first value is already 0.9, so the fade starts on the frame right after the call. It
    // reaches 0 on the tenth frame, and the last four show that it stops there.
    near(alphas(14), {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0, 0, 0, 0, 0});
    fieldhooks::callLayerOne(&f, "turareEnd", 21);
    // Goes on from the 0 left by the pull: 0.1 on the first frame, 1 on the tenth, and two more
    // frames to show that it does not pass 1.
    near(alphas(12), {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1, 1});
}

// The bait's own examination, tapped through: the box steps aside while the view rises 1000 to
// the surface and comes back, and the diver stands where he stood once it has ended.
TEST_F(FieldKaiteiHooksTest, ABaitsConversationPlaysItsRodSceneThroughTheBox) {
    FieldKaitei& f = town(19);
    w.h.step(2);
    // The view rises by moving the field down, so a higher view means a larger y. The loop keeps
    // the largest y it sees and the start value is subtracted from it later.
    const double fieldY = f.y();
    const int turi = w.soundsPlayed("SE_turi");
    scene->kaiwaStartCheck(21);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    double highest = fieldY;
    bool hauled = false, boxAsideWhileHauled = true;
    // The limit of 3000 frames turns a conversation that gets stuck into a failed assertion after
    // the loop instead of an endless run.
    for (int i = 0; i < 3000 && scene->kaiwaBoxPop; ++i) {
        KaiwaBoxPop& box = *scene->kaiwaBoxPop;
        highest = std::max(highest, f.y());
        if (f.turareFlg == 1) {
            hauled = true;
            // A single frame with the box in view turns the result false for good. The flag starts
            // true, so the separate check of hauled is needed to show that a haul took place.
            if (box.storyStat == KaiwaBoxPop::STAT_EVENT_TURARE) boxAsideWhileHauled &= !box.visible();
        }
        // Taps only while the box waits and is visible, and at most on one frame in twelve. During
        // the rod scene the box is left to go on by itself.
        if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.visible() && box.kaiwaBoxMC && i % 12 == 0)
            testsupport::tapOn(w.h, *box.kaiwaBoxMC);
        w.h.step();
    }
    ASSERT_EQ(scene->kaiwaBoxPop, nullptr) << "the conversation did not end";
    EXPECT_TRUE(hauled);
    EXPECT_TRUE(boxAsideWhileHauled);
    EXPECT_NEAR(highest - fieldY, KaiwaBoxPop::TURARE_PIXELS, 1) << "the view rose to the surface";
    EXPECT_NEAR(f.y(), fieldY, 1) << "and came back";
    EXPECT_GT(w.soundsPlayed("SE_turi"), turi) << "the reel sounds";
    EXPECT_EQ(f.turareMC, nullptr);
    EXPECT_EQ(f.turareFlg, 0);
    EXPECT_TRUE(f.playerMC->visible());
}

TEST_F(FieldKaiteiHooksTest, ARodConversationWithoutAPlacedRodChangesNothing) {
    // Object 26 is a check object with no rod clip of its own, so the field has nothing to pull
    // with when this id is named.
    FieldKaitei& f = town(17);
    // The clerk's object, hidden for good once she is back in her shop, stays hidden.
    auto* clerk = dynamic_cast<StoryHidden*>(f.checkObjectAt(26));
    ASSERT_NE(clerk, nullptr);
    clerk->nonDisp(true);
    const bool baitShown = f.checkObjectAt(28)->visible();
    // With no rod found, the flag and turareMC stay unset. The two calls for the way back must
    // then do nothing either: showing object 26 without asking would bring back a clerk whom the
    // story has hidden.
    fieldhooks::callLayerOne(&f, "moveTurareStart", 26);
    EXPECT_EQ(f.turareFlg, 0);
    EXPECT_EQ(f.turareMC, nullptr);
    EXPECT_EQ(f.checkObjectAt(28)->visible(), baitShown) << "the offering's bait is not taken up";
    EXPECT_TRUE(f.playerMC->visible());
    fieldhooks::callLayerOne(&f, "turareEnd", 26);
    fieldhooks::callLayerOne(&f, "turareEnd2", 26);
    EXPECT_FALSE(f.checkObjectAt(26)->visible());
    EXPECT_TRUE(clerk->storyHidden());
    EXPECT_TRUE(f.playerMC->visible());
}

TEST_F(FieldKaiteiHooksTest, TheWayBackUsesTheRodAndBaitThePullUpTook) {
    FieldKaitei& f = town(17);
    fieldhooks::callLayerOne(&f, "moveTurareStart", 22);
    // A conversation that names another id on its way back still settles rod 22.
    fieldhooks::callLayerOne(&f, "turareEnd", 23);
    EXPECT_EQ(f.turareMC, f.childByName("turizaoAnimMC22"));
    fieldhooks::callLayerOne(&f, "turareEnd2", 23);
    EXPECT_TRUE(f.checkObjectAt(22)->visible());
    EXPECT_FALSE(rodDiver(f, 22)->visible());
}

TEST_F(FieldKaiteiHooksTest, TheOfferingsAreTakenOnceAndDropTheirPinsOnlyWhileAskedFor) {
    struct Case {
        const char* what;
        int offering;
        // A pointer to member lets one loop body look at a different pin of the scene for each
        // offering.
        std::shared_ptr<rt::MovieClip> MainScene::*pin;
    };
    const Case cases[] = {{"offering 1 on the bait", 1, &MainScene::mokutekiPinMC},
                          {"offering 3 on the sand", 3, &MainScene::mokutekiPin2MC}};
    for (const Case& c : cases) {
        for (int asked : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.what << (asked ? ", event 19 waits" : ", before event 19"));
            // The flags and item counts outlive the field, so they are cleared before each build.
            // Otherwise the second pass would begin with the offering already taken.
            for (int n = 1; n <= 3; ++n) w.sm().collectPopechiFlgVec[static_cast<std::size_t>(n)] = 0;
            // Offering n is counted in item slot n + 5: offering 1 in slot 6, offering 3 in slot
            // 8, and offering 2 in slot 7 in the next test.
            w.sm().getItem4Vec[static_cast<std::size_t>(c.offering + 5)] = 0;
            FieldKaitei& f = town(asked ? 19 : 17);
            // Before event 19 the test does not say whether a pin exists, only that taking the
            // offering leaves it as it was.
            const bool pinBefore = (scene->*c.pin) != nullptr;
            if (asked) {
                ASSERT_TRUE(pinBefore) << "event 19 shows a pin at each offering";
            }
            auto take = [&] {
                if (c.offering == 1)
                    f.getPopechi1CallBack();
                else
                    f.getPopechi3CallBack();
            };
            // Called twice on purpose: the item count must stay at 1, so the second call has to
            // notice the flag set by the first.
            take();
            take();
            EXPECT_EQ(w.sm().collectPopechiFlgVec[static_cast<std::size_t>(c.offering)], 1);
            EXPECT_EQ(w.sm().getItem4Vec[static_cast<std::size_t>(c.offering + 5)], 1) << "taken once";
            EXPECT_EQ((scene->*c.pin) != nullptr, asked ? false : pinBefore);
            if (c.offering == 1) {
                // Taking offering 1 changes two objects at once, 28 and 17. Offering 3 instead
                // hides object 20 by the story's own flag and clears the index of the object
                // standing by.
                EXPECT_EQ(f.checkObjectPatternNo(28), 2);
                EXPECT_EQ(f.checkObjectPatternNo(17), 2);
            } else {
                auto* sand = dynamic_cast<StoryHidden*>(f.checkObjectAt(20));
                ASSERT_NE(sand, nullptr);
                EXPECT_TRUE(sand->storyHidden());
                EXPECT_EQ(f.standByCheckObjectIdx, 0);
            }
        }
    }
}

TEST_F(FieldKaiteiHooksTest, TheSecondOfferingIsGivenOnlyOnTheAcceptingRow) {
    Tables& t = w.pro().dataTables;
    for (bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        w.sm().collectPopechiFlgVec[2] = 0;
        w.sm().getItem4Vec[7] = 0;
        FieldKaitei& f = town(19);
        ASSERT_NE(scene->mokutekiPin3MC, nullptr);
        scene->kaiwaStartStory(1024);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        KaiwaBoxPop& box = *scene->kaiwaBoxPop;
        // The box on the row the player's answer led to.
        int at = 0;
        // Searches at most 20 rows from the conversation's current one and stops at the first
        // match. Accepting is known by conversation id 9999, declining by story number 20; with no
        // match, at stays 0 and the test stops.
        for (int r = box.currentKaiwaNo; r < box.currentKaiwaNo + 20 && !at; ++r)
            if (t.getKaiwaStoryDataKaiwaId(r) == 9999 && accepted)
                at = r;
            else if (!accepted && box.getKaiwaDataStoryNo(r) == 20)
                at = r;
        ASSERT_NE(at, 0);
        // Puts the box on the row directly instead of tapping through the answer. The callback is
        // the same in both passes, so this row alone decides whether the offering is given.
        box.currentKaiwaNo = at;
        f.standByKaiwaIdx = 32;
        f.getPopechi2CallBack();
        EXPECT_EQ(w.sm().collectPopechiFlgVec[2], accepted ? 1 : 0);
        EXPECT_EQ(w.sm().getItem4Vec[7], accepted ? 1 : 0);
        EXPECT_EQ(scene->mokutekiPin3MC == nullptr, accepted);
    }
}

TEST_F(FieldKaiteiHooksTest, TheClerkGetsUpThenIsBackInHerShop) {
    FieldKaitei& f = town(60);
    auto* shop = dynamic_cast<map_shop_taore*>(f.checkObjectAt(26));
    ASSERT_NE(shop, nullptr);
    auto* clerk = shop->getChildByName("_in");
    ASSERT_NE(clerk, nullptr);
    // Tilts and shifts the clerk first, so the zeros expected afterwards can only come from
    // changeOtasukeTarget1Disp setting her upright and back at her origin.
    clerk->setRotation(90);
    clerk->setX(12);
    f.changeOtasukeTarget1Disp();
    EXPECT_EQ(clerk->rotation(), 0);
    EXPECT_EQ(clerk->x(), 0);
    EXPECT_EQ(clerk->y(), 0);
    auto& drugstore = *f.tatemonoVec.at(5);
    // Hides the fallen clerk's object by the story flag and in the same call lifts the drugstore's
    // lock.
    f.changeOtasukeTarget1DispEnd();
    EXPECT_TRUE(shop->storyHidden());
    EXPECT_FALSE(drugstore.kagiKakaruFlg) << "the drugstore is open";
}

TEST_F(FieldKaiteiHooksTest, EveryErrandFishLeavesThePreserveAndTheOthersMoveUp) {
    FieldKaitei& f = town(60);
    auto& ikesu = w.sm().ikesuVec;
    std::fill(ikesu.begin(), ikesu.end(), 0);
    // Two errand fish lie side by side at the front, which catches a removal that steps past the
    // slot just refilled. From these five slots 7 and 9 must remain, moved up to slots 0 and 1.
    const std::vector<int> before{SM::OTUKAI_AJI_NO, SM::OTUKAI_AJI_NO, 7, SM::OTUKAI_AJI_NO, 9};
    std::copy(before.begin(), before.end(), ikesu.begin());
    f.removeFishOtasukeTarget1();
    EXPECT_EQ(ikesu[0], 7);
    EXPECT_EQ(ikesu[1], 9);
    EXPECT_EQ(ikesu[2], 0);
    EXPECT_EQ(w.sm().cntIkesuFishNum(SM::OTUKAI_AJI_NO), 0);
    // The preserve keeps its fixed length: removed fish leave zeros at the end and the vector does
    // not get shorter.
    EXPECT_EQ(ikesu.size(), static_cast<std::size_t>(SM::IKESU_MAX));
}

TEST_F(FieldKaiteiHooksTest, TheGoodsComeBackWithTheStallholdersHelper) {
    FieldKaitei& f = town(15);
    ASSERT_NE(f.syouhinMC, nullptr);
    ASSERT_FALSE(f.syouhinMC->visible());
    f.changeOtasukeTarget2DispEnd();
    EXPECT_TRUE(f.syouhinMC->visible());
    auto* helper = dynamic_cast<StoryHidden*>(f.characterAt(29));
    ASSERT_NE(helper, nullptr);
    EXPECT_FALSE(helper->storyHidden());
}

TEST_F(FieldKaiteiHooksTest, TheQuestTutorialIsPutBackWithoutItsGoAhead) {
    FieldKaitei& f = town(114);
    (void)f;
    // Ended without the go-ahead: 114 waits again and 115 is not yet.
    auto& ec = *scene->eventController;
    // startStorySyori takes the event's row, so the key 114 is turned into an index here too.
    ec.startStorySyori(w.sm().getEventNoIndex(114));
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    // Ends the conversation directly, without the go-ahead call that the next test makes first.
    // The box may take some frames to go, so the loop waits for it, up to 60 frames.
    scene->kaiwaBoxPop->endSyori();
    for (int i = 0; i < 60 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(stat(114), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(stat(115), SM::EVENT_STAT_HASSEIMAE);
}

TEST_F(FieldKaiteiHooksTest, TheQuestTutorialGoesOnOnceItsGoAheadWasGiven) {
    FieldKaitei& f = town(114);
    auto& ec = *scene->eventController;
    ec.startStorySyori(w.sm().getEventNoIndex(114));
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    // The go-ahead has to come before endSyori. This one call is the difference from the test
    // above: 114 now ends and 115 waits, where before 114 waited again and 115 stayed untouched.
    scene->story->kaiwaQuestTutSinkou();
    scene->kaiwaBoxPop->endSyori();
    for (int i = 0; i < 60 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(stat(114), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(115), SM::EVENT_STAT_HASSEI);
    EXPECT_NE(scene->questClearPop, nullptr) << "the quest-clear dialog opens in tutorial mode";
    // Its close goes on with the quest board's event.
    f.endQuestClear();
    EXPECT_EQ(stat(115), SM::EVENT_STAT_KAISHI);
}

}  // namespace
