// The first seabed layer's share of the opening tutorial over the shipped layout in the scene of
// play: which opening clips show for the story's state, the push-back from the turtle's fish before
// the harpoon (by the diver's motion), the target rings of the two tutorial fish and the harpoon
// within reach of the check mark.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "building/BuildingMCBase.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "mc/PlayerMC.h"
#include "scene/MainScene.h"
#include "support/KaiteiWorld.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

class FieldKaiteiTest : public kaiteitest::KaiteiWorld {};

TEST_F(FieldKaiteiTest, TheOpeningClipsShowByTheStoryWhenTheFieldIsBuilt) {
    // E is an event that has ended, H one that has occurred and waits, N one that has not occurred
    // yet.
    constexpr int E = SM::EVENT_STAT_END, H = SM::EVENT_STAT_HASSEI, N = SM::EVENT_STAT_HASSEIMAE;
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> states;
        bool surface, turtle, harpoon, pipe;
    };
    const Case cases[] = {
        {"a new game", {{1, H}, {2, N}, {3, N}, {4, N}, {5, N}, {6, N}}, true, false, false, false},
        {"the first swim", {{1, E}, {2, H}, {3, N}, {4, N}, {5, N}, {6, N}}, false, true, true, false},
        {"the harpoon taken", {{1, E}, {2, E}, {3, E}, {4, H}, {5, N}, {6, N}}, false, true, false, false},
        {"the way to the pipe", {{1, E}, {2, E}, {3, E}, {4, E}, {5, H}, {6, N}}, false, false, false, true},
        {"the pipe battle", {{1, E}, {2, E}, {3, E}, {4, E}, {5, E}, {6, H}}, false, false, false, true},
        {"the tutorial over", {{1, E}, {2, E}, {3, E}, {4, E}, {5, E}, {6, E}}, false, false, false, false},
    };
    for (const Case& c : cases) {
        // No frame is stepped after the build, so the visibility checked below is what the build
        // itself chose from these states.
        story(c.states);
        FieldKaitei& f = build();
        // All four clips exist in any of these states and only their visibility differs. The
        // harpoon is a clip apart from the turtle, so it can go while the turtle stays, as in the
        // third row.
        ASSERT_TRUE(f.op2MC && f.op3MC && f.op3MoriMC && f.op4MC) << c.what;
        EXPECT_EQ(f.op2MC->visible(), c.surface) << c.what;
        EXPECT_EQ(f.op3MC->visible(), c.turtle) << c.what;
        EXPECT_EQ(f.op3MoriMC->visible(), c.harpoon) << c.what;
        EXPECT_EQ(f.op4MC->visible(), c.pipe) << c.what;
        // The clips that show were handed the scene.
        if (c.surface) {
            EXPECT_NE(f.op2MC->mainScene, nullptr) << c.what;
        }
        if (c.turtle) {
            EXPECT_NE(f.op3MC->mainScene, nullptr) << c.what;
        }
    }
}

// The pipe beside the submarine is a locked gate with a price sign. Through the sea-surface scene
// of a new game the sign stays hidden; once the opening has ended it shows, as on any later visit.
TEST_F(FieldKaiteiTest, TheSeaSurfaceSceneShowsNoPriceSign) {
    // Where the opening puts the field and the diver for the sea-surface scene.
    constexpr Pro::Position SURFACE{-988.35, -101.35, 1329.25, 664.25, 1329.25, 680};
    constexpr int PIPE = 15;
    // Checks on each call that the gate is still locked, then looks up its price sign. The result
    // may be null, so the first use is asserted before it is dereferenced.
    auto sign = [](FieldKaitei& f) {
        auto* gate = f.gateVec.at(PIPE).get();
        EXPECT_EQ(gate->stat, BuildingMCBase::STAT_LOCK);
        return gate->getChildByName("moneyDisp");
    };
    // A node's own flag is not enough, since a hidden parent hides it too. All parents are walked,
    // then the position must lie inside the 640 by 1120 screen; x = 640 already counts as outside.
    auto shown = [](const rt::DisplayObject& n) {
        for (const rt::DisplayObject* p = &n; p; p = p->parent())
            if (!p->visible()) return false;
        const rt::Point at = FIELD_BASE::screenPos(n);
        return at.x >= 0 && at.x < 640 && at.y >= 0 && at.y < 1120;
    };
    waitFor(1);
    // Both builds use the same position, so the sign's place on the screen is the same and only
    // the story decides whether it shows.
    FieldKaitei& opening = build(SURFACE);
    w.h.step(5);
    ASSERT_TRUE(opening.op2MC->visible());
    ASSERT_NE(sign(opening), nullptr);
    EXPECT_FALSE(shown(*sign(opening))) << "no price sign over the sea-surface scene";
    // Ending the opening hides the sea-surface clip and turns the sign's own flag back on in the
    // same field, with no rebuild and no frame stepped.
    scene->endOpSetup();
    EXPECT_FALSE(opening.op2MC->visible());
    EXPECT_TRUE(sign(opening)->visible()) << "the pipe is priced again once the opening is over";

    waitFor(2);
    FieldKaitei& later = build(SURFACE);
    w.h.step(5);
    EXPECT_TRUE(shown(*sign(later))) << "a later visit to the surface shows the pipe's price";
}

TEST_F(FieldKaiteiTest, WithoutTheHarpoonTheTurtlesFishPushesTheDiverBackByHisMotion) {
    struct Case {
        const char* what;
        int step;
        // A scale of -1 means the diver faces right and 1 means left. For sideways swimming the
        // step is the same, so the scale alone tells the two directions apart.
        double scaleX;
        const Pro::Position* to;  // null: not moved
    };
    // He is sent back to the side he came from: swimming right leads to the left spot. For up and
    // down the spot bears the name of the motion itself, and a diver standing still is not moved.
    const Case cases[] = {
        {"swimming right", FieldWalker::STEP_YOKO, -1, &FieldKaitei::WARP_POS_MORINASHI_LEFT},
        {"swimming left", FieldWalker::STEP_YOKO, 1, &FieldKaitei::WARP_POS_MORINASHI_RIGHT},
        {"swimming up", FieldWalker::STEP_UE, 1, &FieldKaitei::WARP_POS_MORINASHI_UP},
        {"swimming down", FieldWalker::STEP_SHITA, 1, &FieldKaitei::WARP_POS_MORINASHI_DOWN},
        {"standing still", FieldWalker::STEP_TAIKI, 1, nullptr},
    };
    for (const Case& c : cases) {
        // Event 3 still waiting means that the harpoon has not been taken, which is the condition
        // for the push-back.
        story({{1, SM::EVENT_STAT_END}, {2, SM::EVENT_STAT_END}, {3, SM::EVENT_STAT_HASSEI}, {4, 0}});
        FieldKaitei& f = build();
        w.h.step(2);
        ASSERT_EQ(scene->kaiwaBoxPop, nullptr) << c.what;
        const int doka = w.soundsPlayed("SE_doka");
        auto& fish = *f.op3MC->sakanaMCVec[0];
        const rt::Point at = fieldPos(*f.op3MC, fish);
        // Puts the diver exactly on the fish, so the distance cannot be the reason if nothing
        // happens.
        diverAt(f, at.x, at.y);
        auto* diver = dynamic_cast<PlayerMC*>(f.playerMC);
        ASSERT_NE(diver, nullptr);
        // The motion is set by hand after the diver is placed and just before the single step,
        // because the field reads it in that frame to choose the spot.
        diver->moveFlg = c.step;
        diver->setScaleX(c.scaleX);
        // The move flag and the target are cleared, so whatever the checks find there was written
        // by the one frame that follows.
        f.normalMoveFlg = 0;
        w.pro().nextMovePosVec = {};
        w.h.step();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr) << c.what;
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, FieldKaitei::KAIWA_MORINASHI) << c.what;
        EXPECT_EQ(w.soundsPlayed("SE_doka"), doka + 1) << c.what;
        // Standing still brings the conversation and the sound like the other cases, but the move
        // flag stays 0 and no target is checked.
        EXPECT_EQ(f.normalMoveFlg, c.to ? 1 : 0) << c.what;
        if (c.to) {
            EXPECT_EQ(w.pro().nextMovePosVec, *c.to) << c.what;
        }
        // The open conversation keeps it from happening again.
        w.h.step(3);
        EXPECT_EQ(w.soundsPlayed("SE_doka"), doka + 1) << c.what;
    }
}

TEST_F(FieldKaiteiTest, TheTutorialFishShowTheirRingOnlyWithinTheAttackRange) {
    struct Case {
        const char* what;
        int key;  // the event that waits for this fish's battle
        bool turtle;
    };
    const Case cases[] = {{"the turtle's fish", 4, true}, {"the pipe fish", 6, false}};
    for (const Case& c : cases) {
        // Sets the events before the key as ended, the key itself as waiting and the later ones to
        // 0. For key 4 this ends 1 to 3, so the harpoon is already held.
        for (int k = 1; k <= 6; ++k)
            story({{k, k < c.key ? SM::EVENT_STAT_END : k == c.key ? SM::EVENT_STAT_HASSEI : 0}});
        FieldKaitei& f = build();
        // The two clips have different types, so one is cast to their common base for the
        // conditional to compile. Both name their fish alike, which lets the rest of the loop
        // serve both.
        rt::DisplayObjectContainer& holder =
            c.turtle ? static_cast<rt::DisplayObjectContainer&>(*f.op3MC) : *f.op4MC;
        auto* fish = dynamic_cast<FishElementMC*>(holder.getChildByName("fish1"));
        ASSERT_NE(fish, nullptr) << c.what;
        ASSERT_TRUE(holder.visible()) << c.what;
        const rt::Point at = fieldPos(holder, *fish);
        // Goes out of range, onto the fish and out again. The last move matters as much as the
        // middle one: the ring has to go dark again and the index has to return to 0.
        diverAt(f, at.x + 400, at.y);
        w.h.step(2);
        EXPECT_EQ(f.standByOpFishIdx, 0) << c.what;
        diverAt(f, at.x, at.y);
        w.h.step();
        EXPECT_EQ(f.standByOpFishIdx, 1) << c.what;
        // The ring is looked at only after the diver has come within range, and the pointer is
        // asserted before use.
        ASSERT_NE(fish->scopeDispMC, nullptr) << c.what;
        EXPECT_TRUE(fish->scopeDispMC->visible()) << c.what;
        EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << c.what;  // no push-back once the harpoon is held
        diverAt(f, at.x + 400, at.y);
        w.h.step();
        EXPECT_EQ(f.standByOpFishIdx, 0) << c.what;
        EXPECT_FALSE(fish->scopeDispMC->visible()) << c.what;
    }
}

TEST_F(FieldKaiteiTest, TheHarpoonIsOfferedWithinReachOfItsCheckMark) {
    story({{1, SM::EVENT_STAT_END}, {2, SM::EVENT_STAT_END}, {3, SM::EVENT_STAT_HASSEI}, {4, 0}});
    FieldKaitei& f = build();
    const double x = f.op3MoriMC->x(), y = f.op3MoriMC->y();
    struct Case {
        double dx, dy;
        int offered;
    };
    // The limit is 150 and does not count as within reach: 149 is offered, 150 is not. The
    // negative dy shows that the distance counts and not its sign.
    const Case cases[] = {{0, 0, 1}, {149, 0, 1}, {150, 0, 0}, {0, -149, 1}, {0, -150, 0}, {300, 300, 0}};
    for (const Case& c : cases) {
        // All cases run on one field, so a refusal right after an offer, such as 150 after 149,
        // also proves that the offer is withdrawn.
        diverAt(f, x + c.dx, y + c.dy);
        w.h.step();
        EXPECT_EQ(f.standByCheckExIdx, c.offered) << c.dx << "," << c.dy;
        ASSERT_NE(f.checkDispMC, nullptr);
        if (c.offered) {
            EXPECT_TRUE(f.checkDispMC->visible()) << c.dx << "," << c.dy;
            // The mark stands at fixed coordinates, the same for each offered case, and does not
            // follow the diver.
            EXPECT_DOUBLE_EQ(f.checkDispMC->x(), FieldKaitei::MORI_CHECK_X);
            EXPECT_DOUBLE_EQ(f.checkDispMC->y(), FieldKaitei::MORI_CHECK_Y);
        }
    }
}

TEST_F(FieldKaiteiTest, TheSurfaceZonesFollowTheDiversYOneRuleAFrame) {
    struct Case {
        const char* what;
        std::vector<double> ys;  // the diver's y on each frame
        std::vector<int> zones;  // kaizyouFlg after it
    };
    // Zone 1 begins at y 1045, since 1045.5 still gives 0. Zone 2 begins somewhere between 700 and
    // 695.3. A frame changes the zone by one step at most, so a jump from 1100 to 690 gives 1
    // first and 2 on the next frame.
    const Case cases[] = {
        {"rising step by step", {1100, 1045.5, 1045, 700, 695.3, 680}, {0, 0, 1, 1, 2, 2}},
        {"700 to 690 in one frame reaches zone 1 only", {1100, 690, 690}, {0, 1, 2}},
        {"zone 2 is kept below the top row", {1100, 690, 690, 1500, 1500, 1421}, {0, 1, 2, 2, 2, 2}},
        {"diving back down", {1100, 690, 690, 800, 1100}, {0, 1, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= 6; ++k) story({{k, SM::EVENT_STAT_END}});
        FieldKaitei& f = build();
        w.h.step(2);
        ASSERT_EQ(f.kaizyouFlg, 0) << c.what;
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            // The y is written anew before each step, so a move the field made itself on the frame
            // before does not carry over into the next case value.
            f.playerMC->setY(c.ys[i]);
            w.h.step();
            EXPECT_EQ(f.kaizyouFlg, c.zones[i]) << c.what << ", frame " << i + 1;
        }
    }
}

TEST_F(FieldKaiteiTest, TheSurfaceSoundsOnlyOutsideTheOpening) {
    for (int tutorial : {0, 1}) {
        for (int k = 1; k <= 6; ++k) story({{k, SM::EVENT_STAT_END}});
        FieldKaitei& f = build();
        // Set by hand after the build, since with all six events ended this is the only thing that
        // makes the second pass count as the opening.
        f.tutorialFlg = tutorial;
        w.h.step(2);
        const int splash = w.soundsPlayed("SE_mizuoto"), dive = w.soundsPlayed("SE_moguru");
        const std::string below = w.root->soundMaster->sm.currentBGM();
        // If the surface music were playing already, the comparisons below could not tell a change
        // of music from none.
        ASSERT_NE(below, "BGM_kaijou_kamome");
        const int zones[] = {1, 2, 1, 0};
        int n = 0;
        // One rise and one dive: 1040 gives zone 1, 690 zone 2, 800 zone 1 and 1100 zone 0. This
        // is why the splash and the dive sound are each expected once outside the opening and not
        // at all in it.
        for (double y : {1040.0, 690.0, 800.0, 1100.0}) {
            f.playerMC->setY(y);
            w.h.step();
            EXPECT_EQ(f.kaizyouFlg, zones[n]) << tutorial;
            // At the surface its own music plays, but the opening's music is left alone.
            const std::string playing = w.root->soundMaster->sm.currentBGM();
            if (zones[n] == 2) {
                EXPECT_EQ(playing, tutorial == 0 ? "BGM_kaijou_kamome" : below);
            }
            if (tutorial == 1) {
                EXPECT_EQ(playing, below) << "y " << y;
            }
            ++n;
        }
        EXPECT_EQ(w.soundsPlayed("SE_mizuoto") - splash, tutorial == 0 ? 1 : 0);
        EXPECT_EQ(w.soundsPlayed("SE_moguru") - dive, tutorial == 0 ? 1 : 0);
        EXPECT_EQ(f.kaizyouBGMFlg, 0);
    }
}

TEST_F(FieldKaiteiTest, TheBobWaitsForTheBubblesToFadeThenRisesAndSinksTwentyOnePixels) {
    for (int k = 1; k <= 6; ++k) story({{k, SM::EVENT_STAT_END}});
    FieldKaitei& f = build();
    w.h.step(12);
    ASSERT_DOUBLE_EQ(scene->effectAwaCenterMC->alpha(), 1);
    // Set only once. From here on the field moves the diver itself, and the list below records
    // where it puts him.
    f.playerMC->setY(660);
    std::vector<double> ys, alphas;
    // Ten frames of fading, ten of bobbing and two more to show that he rests at 660 afterwards.
    for (int i = 0; i < 22; ++i) {
        w.h.step();
        ys.push_back(f.playerMC->y());
        alphas.push_back(scene->effectAwaCenterMC->alpha());
    }
    // Ten frames of fading (zone 1, zone 2, the bob armed), then the ten steps of the bob.
    const std::vector<double> bob{660, 660, 660, 660, 660, 660, 660, 660, 660, 660, 657,
                                  653, 649, 644, 639, 644, 649, 653, 657, 660, 660, 660};
    EXPECT_EQ(ys, bob);
    // On frame i the alpha is 0.9 - 0.1 * i, which reaches 0 at i = 9. The bob's first step, 657,
    // comes on the frame after that.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[static_cast<std::size_t>(i)], 0.9 - 0.1 * i, 1e-9) << i;
    EXPECT_DOUBLE_EQ(scene->effectAwaLeftMC->alpha(), 0);
    EXPECT_DOUBLE_EQ(scene->effectFilterMC->alpha(), 0);
    EXPECT_EQ(f.kaizyouMoveStat, FIELD_BASE::KAIZYOU_STAT_TAIKI);
}

}  // namespace

namespace {

// A diver pushed back must land out of the fish's reach, or the push-back would repeat at once
// and hold him there.
TEST_F(FieldKaiteiTest, TheFourPushBackSpotsLieOutOfTheTurtleFishsReach) {
    story({{1, SM::EVENT_STAT_END}, {2, SM::EVENT_STAT_END}, {3, SM::EVENT_STAT_HASSEI}, {4, 0}});
    FieldKaitei& f = build();
    w.h.step(2);
    auto* diver = f.playerMC->asContainer();
    ASSERT_NE(diver, nullptr);
    // The reach is a child of the diver's clip, and its width serves as the limit for the distance
    // measured below.
    auto* reach = diver->getChildByName("enemyHantei");
    ASSERT_NE(reach, nullptr);
    auto& fish = *f.op3MC->sakanaMCVec[0];
    for (const Pro::Position* p :
         {&FieldKaitei::WARP_POS_MORINASHI_RIGHT, &FieldKaitei::WARP_POS_MORINASHI_LEFT,
          &FieldKaitei::WARP_POS_MORINASHI_UP, &FieldKaitei::WARP_POS_MORINASHI_DOWN}) {
        // Places the field and the diver at once, and no frame is stepped afterwards. The
        // push-back itself therefore cannot run and shift him while the distance is measured.
        f.moveFieldMoment((*p)[0], (*p)[1], (*p)[2], (*p)[3], (*p)[4], (*p)[5]);
        // Turning the diver mirrors his clip and can move the reach to his other side, so a spot
        // has to hold for both directions.
        for (bool facingRight : {false, true}) {
            f.playerMC->setScaleX(facingRight ? -1 : 1);
            const int d = FIELD_BASE::checkKyoriAttack(*reach, fish);
            // The distance must be larger than the reach's width; an equal value fails. The
            // message prints both positions, which helps when a spot or the layout is changed.
            EXPECT_GT(d, reach->width())
                << "at " << (*p)[2] << "," << (*p)[3] << (facingRight ? " facing right" : "")
                << ": the fish stands " << d << " from the reach of " << reach->width() << "; fish at "
                << FIELD_BASE::screenPos(fish).x << "," << FIELD_BASE::screenPos(fish).y << " diver at "
                << FIELD_BASE::screenPos(*f.playerMC).x << "," << FIELD_BASE::screenPos(*f.playerMC).y;
        }
    }
}

}  // namespace
