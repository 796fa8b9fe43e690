// The examinable objects: the row copied at reload, the story's hide switch, and the few classes
// with behaviour of their own (statues, crowd groups, sparkle, bait, rod, master fish, rubbish).
#include <gtest/gtest.h>

#include <set>

#include "check/CheckObjects.h"
#include "lib/StatusManager.h"
#include "npc/NpcMCBase.h"
#include "support/CastWorld.h"

namespace {

using SM = StatusManager;

// Places examinable objects by symbol and instance name in a test world and checks what they take
// from their table row and from the saved state. The number in the instance name, such as
// "checkObject_28", can decide how an object looks, so one class may appear in two forms. Saved
// state is set before the object is placed, since several classes choose their look while being
// set up. Animated objects are moved on by hand, through `play_loop` or the world's step.
class CheckObjectsTest : public casttest::CastWorld {
  protected:
    // Expects the child to exist, as it is used without a null check.
    bool shown(const rt::DisplayObjectContainer& o, const char* child) {
        return o.getChildByName(child)->visible();
    }
};

TEST_F(CheckObjectsTest, EveryClassNamesItselfAndReadsItsRow) {
    struct Case {
        const char* symbol;
        const char* name;
    } cases[] = {{"map_kanban_01", "看板"},
                 {"check_map_00_gacha", "カプセルマシーン"},
                 {"map_turibito_07", "釣り人とぶた"},
                 {"map_warppoint", "石像"},
                 {"map_check_mob_01", "--"},
                 {"effect_particle_anime_4", "hikari"},
                 {"map_shop_taore", "店員"},
                 {"map_gomi_02", "ゴミ"},
                 {"map_turizao_01_b", "釣り竿"},
                 {"map_ataranai_check", ""},
                 {"map_check_zizou_02", "おじぞうさん"},
                 {"map_turi_esa_01", "釣り餌"}};
    for (const auto& c : cases) {
        auto o = place<CheckMCBase>(c.symbol, "checkObject_1");
        ASSERT_TRUE(o) << c.symbol;
        EXPECT_EQ(o->nameStr, c.name) << c.symbol;
        EXPECT_EQ(o->checkStr, "調べる") << c.symbol;
        EXPECT_EQ(o->hanteiMode(), FieldCheckObject::HANTEI_MODE_NORMAL) << c.symbol;
    }
    // Field 1's crowd groups: shown only by a story scene (appear 99999).
    auto group = place<CheckMCBase>("map_check_mob_01", "checkObject_34");
    group->setPropertyInfo(34);
    EXPECT_EQ(group->syutugenEventFlg, 99999);
    EXPECT_EQ(tables().getFieldCheckObjectDataObjectName(34), "町の人たち");
    EXPECT_EQ(tables().getFieldCheckObjectDataObjectName(35), "町の人たち");
    // The tosenbo of field 1 vanishes with event key 6.
    auto block = place<CheckMCBase>("map_tosenbo", "checkObject_33");
    block->setPropertyInfo(33);
    EXPECT_EQ(block->kieruEventFlg, 6);
    EXPECT_EQ(block->currentKaiwaPatternNo, 1);
}

TEST_F(CheckObjectsTest, HiddenObjectsStayHiddenAndNonCheckLeavesThemStanding) {
    auto o = place<CheckMCBase>("map_kanban_01", "checkObject_1");
    o->nonDisp(true);
    EXPECT_FALSE(o->visible());
    EXPECT_TRUE(o->storyHidden());
    o->nonDisp(false);
    EXPECT_TRUE(o->visible());
    EXPECT_FALSE(o->storyHidden());
    o->setNonCheck(true);
    EXPECT_EQ(o->nonCheck(), 1);
    // Switching examination off leaves the reach area in place, so the object can be switched on
    // again without rebuilding it.
    EXPECT_NE(o->getChildByName("_hitArea"), nullptr);
    o->setNonCheck(false);
    EXPECT_EQ(o->nonCheck(), 0);
}

TEST_F(CheckObjectsTest, RubbishKeepsTheFlagItsFieldSetsOthersTakeTheColumnAgain) {
    selectField(16);  // the third layer: its rubbish rows say not examinable
    // Both objects read the same row 24, so any difference between them comes from the class and
    // not from the table.
    auto gomi = place<CheckMCBase>("map_gomi", "checkObject_24");
    auto sign = place<CheckMCBase>("map_kanban_01", "checkObject_24");
    gomi->setPropertyInfo(24);
    EXPECT_EQ(gomi->nonCheck(), 0);
    sign->setPropertyInfo(24);
    ASSERT_EQ(sign->nonCheck(), 1);
    gomi->setNonCheck(false);
    sign->setNonCheck(false);
    // Each `setPropertyInfo` stands for a reload. The sign takes the column's value again and
    // returns to 1, while the rubbish keeps the 0 set on it.
    for (int i = 0; i < 3; ++i) {
        gomi->setPropertyInfo(24);
        sign->setPropertyInfo(24);
    }
    EXPECT_EQ(gomi->nonCheck(), 0);
    EXPECT_EQ(sign->nonCheck(), 1);
    // The flag sticks in the other direction too, so rubbish keeps what it was given and isn't
    // simply always 0.
    gomi->setNonCheck(true);
    gomi->setPropertyInfo(24);
    EXPECT_EQ(gomi->nonCheck(), 1);
}

TEST_F(CheckObjectsTest, StatueThreeShowsWhetherItStillHoldsItsTreasure) {
    struct Case {
        int held;
        int keyState;
        // Either sign is enough for "nashi": the item is held, or the event has reached HASSEI or
        // END. With no item and the event at HASSEIMAE or KAISHI, the statue shows "ari".
        const char* look;
    } cases[] = {{1, SM::EVENT_STAT_HASSEI, "nashi"},
                 {0, SM::EVENT_STAT_END, "nashi"},
                 {0, SM::EVENT_STAT_HASSEIMAE, "ari"},
                 {0, SM::EVENT_STAT_KAISHI, "ari"}};
    for (const auto& c : cases) {
        // Set before the statue is placed, because nothing in this test asks it to look again
        // afterwards.
        status().getItem4Vec[22] = c.held;
        eventState(110, c.keyState);
        auto z = place<map_check_zizou_03>("map_check_zizou_03", "checkObject_38");
        const bool nashi = std::string(c.look) == "nashi";
        EXPECT_EQ(shown(*z, "nashi"), nashi) << c.held << " " << c.keyState;
        EXPECT_EQ(shown(*z, "ari"), !nashi) << c.held << " " << c.keyState;
    }
    // Another statue's treasure does not count for statue 3.
    status().getItem4Vec[22] = 0;
    // Entry 21 belongs to statue 2 and entry 22 to statue 3, so the same saved state must give the
    // two statues opposite looks.
    status().getItem4Vec[21] = 1;
    eventState(110, 0);
    EXPECT_TRUE(shown(*place<map_check_zizou_03>("map_check_zizou_03"), "ari"));
    EXPECT_TRUE(shown(*place<map_check_zizou_02>("map_check_zizou_02"), "nashi"));
}

TEST_F(CheckObjectsTest, CrowdGroupHopsInTurnAndPausesWhileHidden) {
    auto g = place<map_check_mob_01>("map_check_mob_01", "checkObject_34", 400, 900);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(g->figure(n)) << n;
        EXPECT_EQ(g->figure(n)->moveFlg, NpcMCBase::STEP_UE_TAIKI) << n;
    }
    EXPECT_EQ(g->figure(2)->mobuAnimHelper->setAnimNo, MobuAnimHelper::ANIM_JUMP);
    std::map<int, int> hopStart;  // step -> figure whose hop starts
    for (int step = 1; step <= 100; ++step) {
        g->play_loop();
        for (int n = 1; n <= 3; ++n) {
            auto& m = g->figure(n)->motion();
            // A jump at time 1 has only just begun, which tells a new hop from one still running.
            // Only steps that are multiples of 24 are looked at, the points where the turn passes
            // on.
            if (m.setAnimNo == MobuAnimHelper::ANIM_JUMP && m.currentTime == 1 && step % 24 == 0)
                hopStart[step] = n;
        }
        if (step == 95) {
            EXPECT_EQ(g->animCnt, 95);
        }
    }
    // A step at which no hop was recorded reads as 0 from the map, so a missing hop fails here as
    // surely as a wrong figure. The turn goes 1, 3, 2.
    EXPECT_EQ(hopStart[24], 1);
    EXPECT_EQ(hopStart[48], 3);
    EXPECT_EQ(hopStart[72], 2);
    // The count is back at 0 on step 96, and steps 97 to 100 bring it to 4.
    EXPECT_EQ(g->animCnt, 4);  // reset at 96
    // Ten seconds culled: neither the count nor the figures move.
    g->setVisible(false);
    const double y = g->figure(1)->y();
    for (int i = 0; i < 240; ++i) g->play_loop();
    EXPECT_EQ(g->animCnt, 4);
    EXPECT_EQ(g->figure(1)->y(), y);
    g->setVisible(true);
    // One step after being shown again the count is 5, so it goes on from where it paused and
    // makes up none of the 240 skipped steps.
    g->play_loop();
    EXPECT_EQ(g->animCnt, 5);
}

TEST_F(CheckObjectsTest, SparkleStartsBetweenTwoAndFortyEightAndLoopsFromTwo) {
    std::set<int> starts;
    // There are 47 possible starts from 2 to 48. Many placements are needed because the checks
    // below want both ends to have actually turned up, not just to stay inside the range.
    for (int i = 0; i < 400; ++i) {
        auto s = place<effect_particle_anime_4>("effect_particle_anime_4", "checkObject_22");
        starts.insert(s->startFrame);
        EXPECT_EQ(s->currentFrame(), s->startFrame);
    }
    EXPECT_EQ(*starts.begin(), 2);
    EXPECT_EQ(*starts.rbegin(), 48);
    auto s = place<effect_particle_anime_4>("effect_particle_anime_4", "checkObject_22");
    s->gotoAndPlay(51);
    w.h.step();
    w.h.step();
    // The loop comes back to frame 2 and not to 1, so frame 1 is no part of it.
    EXPECT_EQ(s->currentFrame(), 2);
}

TEST_F(CheckObjectsTest, OnlyBaitTwentyEightCarriesTheCreatureUntilItIsFound) {
    auto other = place<map_turi_esa_01>("map_turi_esa_01", "checkObject_21");
    // Same class and symbol as the bait before it; only the instance name differs, and 28 is the
    // one that holds the creature.
    auto perch = place<map_turi_esa_01>("map_turi_esa_01", "checkObject_28");
    EXPECT_TRUE(shown(*other, "esa"));
    EXPECT_FALSE(shown(*other, "popechi"));
    EXPECT_TRUE(shown(*perch, "popechi"));
    EXPECT_FALSE(shown(*perch, "esa"));
    // The saved flag is set before `getPopechi` changes the picture. The last check places bait 28
    // afresh, and it must show plain bait from that flag alone.
    status().collectPopechiFlgVec[1] = 1;
    perch->getPopechi();
    EXPECT_TRUE(shown(*perch, "esa"));
    EXPECT_FALSE(shown(*perch, "popechi"));
    EXPECT_TRUE(shown(*place<map_turi_esa_01>("map_turi_esa_01", "checkObject_28"), "esa"));
}

TEST_F(CheckObjectsTest, MasterFishIsNamelessExactlyWhileTheFirstBossIdles) {
    // Walks the boss states by number from TAIKI to END, so the name must be hidden in the first
    // and readable in each one after it.
    for (int state = SM::BOSS_STAT_TAIKI; state <= SM::BOSS_STAT_END; ++state) {
        status().bossStatVec[1] = state;
        auto n = place<map_nushi_1>("map_nushi_1");
        EXPECT_EQ(n->nameStr, state == SM::BOSS_STAT_TAIKI ? "???" : "カジキ") << state;
        EXPECT_EQ(n->checkStr, "話す");
        EXPECT_EQ(n->hanteiMode(), FieldCheckObject::HANTEI_MODE_HURE);
        EXPECT_NE(n->getChildByName("_hure"), nullptr);
    }
}

TEST_F(CheckObjectsTest, RodStandsStillWithItsDiverHiddenUntilPlayed) {
    auto rod = place<map_turizao_01_b>("map_turizao_01_b");
    EXPECT_EQ(rod->currentFrame(), 1);
    EXPECT_FALSE(rod->getChildByName("player")->visible());
    // The rod rests on frame 1, so each label has to lie beyond it for a jump there to show
    // anything new.
    for (const char* label : {"kaizyou", "mizunaka", "modori"})
        EXPECT_GT(rod->frameOfLabel(label), 1) << label;
    w.h.step();
    EXPECT_EQ(rod->currentFrame(), 1);
    rod->gotoAndPlay(2);
    // From frame 2 to 72 takes 70 steps. The 30 left over show that the rod stops at 72 and
    // neither runs on nor loops.
    for (int i = 0; i < 100; ++i) w.h.step();
    EXPECT_EQ(rod->currentFrame(), 72);
}

TEST_F(CheckObjectsTest, FallenClerkHoldsTheDrugstoreFigureLyingDown) {
    auto o = place<map_shop_taore>("map_shop_taore", "checkObject_26");
    // Stops the test here if the clerk holds no figure, as the lines below use it directly.
    ASSERT_TRUE(o->in());
    EXPECT_EQ(o->in()->bodyNo, 44);
    EXPECT_EQ(o->in()->npcStatus, NpcMCBase::NPC_MOBU);
    // The quarter turn is what makes the standing figure lie down.
    EXPECT_EQ(o->in()->rotation(), 90);
    EXPECT_EQ(o->in()->charaNo, 0);
}

}  // namespace
