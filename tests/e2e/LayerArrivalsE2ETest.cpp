// Arriving on the deeper seabed layers, on the real root with the drawn places and the shipped
// tables, from saves prepared at story points: what layer 2 shows and starts on each arrival
// (its introduction, the return after the lord of shrine 2, the pirates' victory resumed, the
// statue's cloth, the pirates' fish as a shadow), the one record of where its people stand, and
// the riddle fish's event waiting for any open box to close.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "MainScene.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "check/CheckMCBase.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KetteiBtnMC.h"
#include "npc/NpcFriendFishBase.h"
#include "support/GameWorld.h"
#include "support/PlaceWorld.h"
#include "support/TalkThrough.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

class LayerArrivalsE2E : public testsupport::PlaceWorld {
  protected:
    void SetUp() override { startGame(); }

    int row(int key) { return w.sm().getEventNoIndex(key); }
    int boss(int b) { return w.sm().bossStatVec.at(static_cast<std::size_t>(b)); }

    // The story as a player leaves it when `key` waits: every row before it ended, the bosses
    // the story has passed closed.
    void storyAt(int key) {
        auto& st = w.sm().eventStatusVec;
        for (int r = 1; r < row(key); ++r) st[static_cast<std::size_t>(r)] = SM::EVENT_STAT_END;
        st[static_cast<std::size_t>(row(key))] = SM::EVENT_STAT_HASSEI;
        for (std::size_t r = static_cast<std::size_t>(row(key)) + 1; r < st.size(); ++r)
            st[r] = SM::EVENT_STAT_HASSEIMAE;
        struct Passed {
            int boss, afterKey;
        };
        for (auto [b, after] : {Passed{1, 22}, Passed{2, 25}, Passed{3, 36}, Passed{4, 38}})
            if (row(key) > row(after)) w.sm().setBossStat(b, SM::BOSS_STAT_END);
        for (int l = 1; l <= 60; ++l)
            w.sm().areaKaihouVec.at(static_cast<std::size_t>(l)) = SM::AREA_KAIHOU_ATO;
    }
    void askFor(int fieldNo, double x, double y, int area) {
        w.pro().moveSelectField(fieldNo, {320 - x, 530 - y, x, y, x, y});
        w.pro().changeArea(area);
        w.pro().currentBGMName = "";
        w.root->sceneController->toScene(w.root->mainSceneClass);
    }
    void playAt(int fieldNo, double x, double y, int area, int settle = 30) {
        askFor(fieldNo, x, y, area);
        arrived(fieldNo, settle);
    }
    // Frames until a conversation box is open, at most `limit`.
    void waitForBox(int limit = 120) {
        for (int i = 0; i < limit && !scene->kaiwaBoxPop; ++i) w.h.step();
    }
    bool shows(int checkObject, const char* part) {
        auto* o = dynamic_cast<rt::DisplayObjectContainer*>(
            field->checkObjectVec.at(static_cast<std::size_t>(checkObject)).get());
        auto* p = o ? o->getChildByName(part) : nullptr;
        return p && p->visible();
    }

    // The frame as the window shows it, for a look at the place.
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "deep-layers-screens";
        std::filesystem::create_directories(dir);
        const auto file = dir / name;
        EXPECT_TRUE(renderer.savePng(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
};

// Where a player stands and what starts on arriving on layer 2, by the story's state; an arrival
// the scripts do not concern keeps the position it came with.
TEST_F(LayerArrivalsE2E, LayerTwoPlaysItsArrivalByTheStorysState) {
    struct Case {
        const char* what;
        int key;         // the waiting event
        int startedKey;  // the event the arrival starts, 0 for none
        double px, py;   // where the diver stands after the arrival
    };
    const Case cases[] = {
        {"the introduction", 23, 23, 697.95, 475.5},
        {"a later ladder arrival", 26, 0, 4500, 800},
        {"a later ladder arrival after the riddle", 35, 0, 4500, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        w.sm().setGgachaKaihouStat(2);
        playAt(SM::FIELD_KAITEI_02, 4500, 800, 11, 2);
        EXPECT_DOUBLE_EQ(field->playerX(), c.px);
        EXPECT_DOUBLE_EQ(field->playerY(), c.py);
        if (c.startedKey) {
            EXPECT_NE(stat(c.startedKey), SM::EVENT_STAT_HASSEI) << "the arrival starts its event";
            waitForBox();
            ASSERT_NE(scene->kaiwaBoxPop, nullptr);
            EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(row(c.startedKey)));
        } else {
            EXPECT_EQ(stat(c.key), SM::EVENT_STAT_HASSEI);
            EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
        }
    }
}

// The return after the lord of shrine 2: conversation 2024 in the town with its music, played on
// every build until it has ended; its end closes the lord, raises the gacha stage to 3 and counts
// the second layer's lord once.
TEST_F(LayerArrivalsE2E, TheShrineTwoReturnPlaysUntilItsConversationHasEnded) {
    storyAt(37);
    w.sm().setBossStat(SM::BOSS_HOKORA_2, SM::BOSS_STAT_VICTORY);
    w.sm().setGgachaKaihouStat(2);
    const int counted = w.sm().zissekiCntVec.at(7);
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2024);
    EXPECT_DOUBLE_EQ(field->playerX(), 2291.65);
    EXPECT_DOUBLE_EQ(field->playerY(), 1590);
    EXPECT_EQ(music(), "BGM_town01");
    EXPECT_EQ(w.pro().getCurrentAreaNo(), 12);
    EXPECT_EQ(w.sm().zissekiCntVec.at(7), counted);

    // Built again before the conversation has ended, the return plays again.
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 2024);
    EXPECT_EQ(boss(SM::BOSS_HOKORA_2), SM::BOSS_STAT_VICTORY);

    EXPECT_EQ(testsupport::talkThrough(w.h, *scene), (std::vector<int>{2024}));
    w.h.step(2);
    EXPECT_EQ(boss(SM::BOSS_HOKORA_2), SM::BOSS_STAT_END);
    EXPECT_EQ(w.sm().gachaKaihouStat, 3);
    EXPECT_EQ(w.sm().zissekiCntVec.at(7), counted + 1);
    EXPECT_EQ(scene->tapEnabledFlg, 0) << "the field takes taps again";

    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_DOUBLE_EQ(field->playerX(), 4500);
    EXPECT_EQ(w.sm().zissekiCntVec.at(7), counted + 1) << "counted once";
}

// The pirates beaten and the scene rebuilt before their victory ended: the victory is staged from
// battle-event row 2's win columns and event 25 starts again.
TEST_F(LayerArrivalsE2E, ThePiratesVictoryIsResumedWhenTheSceneIsRebuiltBeforeItEnds) {
    storyAt(25);
    w.sm().setBossStat(SM::BOSS_KAIZOKU_2, SM::BOSS_STAT_VICTORY_MAE);
    w.sm().eventStatusVec.at(static_cast<std::size_t>(row(25))) = SM::EVENT_STAT_HASSEI;
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11, 2);
    Tables& t = w.pro().dataTables;
    EXPECT_DOUBLE_EQ(field->playerX(), t.getBattleEventDataWinPlayerX(2));
    EXPECT_DOUBLE_EQ(field->playerY(), t.getBattleEventDataWinPlayerY(2));
    EXPECT_NE(stat(25), SM::EVENT_STAT_HASSEI) << "the victory's event starts";
}

// Layer 2's statue wears its red cloth until the red cloth is owned while the cloths are asked
// back, or the story has taken them; a cloth of another colour does not count.
TEST_F(LayerArrivalsE2E, TheLayerTwoStatueReactsToItsOwnClothOnly) {
    struct Case {
        const char* what;
        int key;
        int redCloths, greenCloths;
        bool bare;
    };
    const Case cases[] = {
        {"asked, none owned", 110, 0, 0, false},
        {"asked, only a green cloth", 110, 0, 1, false},
        {"asked, the red cloth owned", 110, 1, 0, true},
        {"taken back", 89, 0, 0, true},  // key 89 waits after key 110 ended
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        w.sm().getItem4Vec.at(21) = c.redCloths;
        w.sm().getItem4Vec.at(22) = c.greenCloths;
        playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
        EXPECT_EQ(shows(16, "nashi"), c.bare);
        EXPECT_EQ(shows(16, "ari"), !c.bare);
    }
}

// Character 57 stands as the shadow of fish 50, the pirates' fish.
TEST_F(LayerArrivalsE2E, ThePiratesFishStandsAsAShadow) {
    storyAt(26);
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    auto* shadow = dynamic_cast<NpcFriendFishBase*>(field->characterVec.at(57).get());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->fishNo, 50);
}

// The first build of each deep layer in a save stores where its people stand; a later build leaves
// the stored positions alone.
TEST_F(LayerArrivalsE2E, EachDeepLayerRecordsItsPeoplesPositionsOncePerSave) {
    struct Case {
        int field, layer, area;
    };
    const Case cases[] = {{SM::FIELD_KAITEI_02, 2, 11},
                          {SM::FIELD_KAITEI_03, 3, 20},
                          {SM::FIELD_KAITEI_04, 4, 30},
                          {SM::FIELD_KAITEI_05, 5, 40}};
    Tables& t = w.pro().dataTables;
    storyAt(60);
    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field));
        ASSERT_EQ(w.sm().charaZahyouFlgVec.at(static_cast<std::size_t>(c.layer)), 0);
        playAt(c.field, 4500, 800, c.area, 1);
        EXPECT_EQ(w.sm().charaZahyouFlgVec.at(static_cast<std::size_t>(c.layer)), 1);
        int rows = 0;
        int last = 0;
        for (int r = 1; r <= 363; ++r) {
            if (t.getFieldCharacterDataFieldNo(r) != c.field) continue;
            const auto n = static_cast<std::size_t>(t.getFieldCharacterDataCharacterNo(r));
            if (n >= field->characterVec.size() || !field->characterVec[n]) continue;
            ++rows;
            last = r;
            EXPECT_NE(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(r)), 0) << "row " << r;
        }
        ASSERT_GT(rows, 0);
        // A later build keeps what was stored, even when it differs from where the people stand.
        w.sm().charaZahyouXVec.at(static_cast<std::size_t>(last)) = -1;
        playAt(c.field, 4500, 800, c.area, 1);
        EXPECT_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(last)), -1);
    }
}

// The riddle fish's event starts once a sunfish was fought for, with no battle dialog and no
// conversation box open; a box open over the field holds it until the box has gone.
TEST_F(LayerArrivalsE2E, TheRiddleFishEventWaitsForAnOpenBoxToClose) {
    storyAt(34);
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 11);
    EXPECT_EQ(stat(34), SM::EVENT_STAT_HASSEI) << "no sunfish fought for yet";
    scene->kaiwaStart(1);  // a townsman's talk
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    const int openId = scene->kaiwaBoxPop->kaiwaId;
    w.sm().eventManbouTuttaFlg = 1;
    w.h.step(10);
    EXPECT_EQ(stat(34), SM::EVENT_STAT_HASSEI) << "held while the box is open";
    testsupport::talkThrough(w.h, *scene, [&](KaiwaBoxPop& box) {
        if (box.kaiwaId == openId) {
            EXPECT_EQ(stat(34), SM::EVENT_STAT_HASSEI);
        }
    });
    for (int i = 0; i < 10 && stat(34) == SM::EVENT_STAT_HASSEI; ++i) w.h.step();
    EXPECT_NE(stat(34), SM::EVENT_STAT_HASSEI);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the event's conversation opens";
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(row(34)));
}

// Layer 4's tuna ground: with three tuna in the preserve and no sushi, conversation 4034 cooks one
// tuna twice, then event 73 makes the third sushi; no tuna is left.
TEST_F(LayerArrivalsE2E, ThreeTunaBecomeThreeSushiOnLayerFour) {
    storyAt(73);
    w.sm().setGgachaKaihouStat(4);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.sm().addIkesu(SM::OTUKAI_MAGURO_NO));
    w.sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_SUSHI) = 0;
    playAt(SM::FIELD_KAITEI_04, 4183, 1930, 32, 2);
    std::vector<int> seen;
    for (int round = 0; round < 3; ++round) {
        waitForBox();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "round " << round;
        seen.push_back(scene->kaiwaBoxPop->kaiwaId);
        if (round < 2) {
            EXPECT_EQ(w.sm().cntIkesuFishNum(SM::OTUKAI_MAGURO_NO), 3 - round);
            EXPECT_EQ(w.sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_SUSHI), round);
        } else {
            EXPECT_NE(stat(73), SM::EVENT_STAT_HASSEI) << "the third tuna starts the event";
        }
        testsupport::talkThrough(w.h, *scene);
        w.h.step(2);
    }
    const int eventTalk = w.pro().dataTables.getEventDataEventId(row(73));
    EXPECT_EQ(seen, (std::vector<int>{4034, 4034, eventTalk}));
    for (int i = 0; i < 30 && stat(73) != SM::EVENT_STAT_END; ++i) {
        testsupport::talkThrough(w.h, *scene);
        w.h.step();
    }
    EXPECT_EQ(stat(73), SM::EVENT_STAT_END);
    EXPECT_EQ(w.sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_SUSHI), 3);
    EXPECT_EQ(w.sm().cntIkesuFishNum(SM::OTUKAI_MAGURO_NO), 0);
}

// Layer 4's arrival by the story's state: the introduction (key 66); any event waiting for the
// field holds back the shrine-4 return; the pirates' victory is staged before the tuna's, and the
// tuna's hides character 32.
TEST_F(LayerArrivalsE2E, LayerFourPlaysItsArrivalByTheStorysState) {
    Tables& t = w.pro().dataTables;
    struct Case {
        const char* what;
        int key;
        bool shrineWon;
        int pirates, tuna;  // boss states of rows 10 and 17
        double px, py;
        int kaiwa;  // the conversation open after the arrival, 0 for none
        bool tunaHidden;
    };
    const int kaizoku = t.getEventDataEventId(row(68)), maguro = t.getEventDataEventId(row(113));
    const Case cases[] = {
        {"the introduction", 66, false, 0, 0, 8972.5, 449.3, t.getEventDataEventId(row(66)), false},
        {"the return, held back by the introduction", 66, true, 0, 0, 8972.5, 449.3,
         t.getEventDataEventId(row(66)), false},
        {"the return", 74, true, 0, 0, 7412.5, 873.35, 4033, false},
        {"the pirates beaten", 68, false, SM::BOSS_STAT_VICTORY_MAE, 0,
         double(t.getBattleEventDataWinPlayerX(10)), double(t.getBattleEventDataWinPlayerY(10)), kaizoku,
         false},
        {"pirates and tuna beaten", 68, false, SM::BOSS_STAT_VICTORY_MAE, SM::BOSS_STAT_VICTORY_MAE,
         double(t.getBattleEventDataWinPlayerX(10)), double(t.getBattleEventDataWinPlayerY(10)), kaizoku,
         false},
        {"the tuna beaten", 113, false, 0, SM::BOSS_STAT_VICTORY_MAE,
         double(t.getBattleEventDataWinPlayerX(17)), double(t.getBattleEventDataWinPlayerY(17)), maguro,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        w.sm().setGgachaKaihouStat(4);
        if (c.shrineWon) w.sm().setBossStat(SM::BOSS_HOKORA_4, SM::BOSS_STAT_VICTORY);
        if (c.pirates) w.sm().setBossStat(SM::BOSS_KAIZOKU_4, c.pirates);
        if (c.tuna) w.sm().setBossStat(SM::BOSS_KOTEI_FISH_MAGURO, c.tuna);
        playAt(SM::FIELD_KAITEI_04, 4500, 800, 30, 2);
        EXPECT_DOUBLE_EQ(field->playerX(), c.px);
        EXPECT_DOUBLE_EQ(field->playerY(), c.py);
        waitForBox();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, c.kaiwa);
        auto& tuna = dynamic_cast<FieldCharacter&>(*field->characterVec.at(32));
        if (c.tunaHidden) {
            EXPECT_TRUE(tuna.storyHidden());
        }
        w.sm().setBossStat(SM::BOSS_HOKORA_4, SM::BOSS_STAT_END);
        w.sm().setBossStat(SM::BOSS_KAIZOKU_4, SM::BOSS_STAT_END);
        w.sm().setBossStat(SM::BOSS_KOTEI_FISH_MAGURO, SM::BOSS_STAT_END);
    }
}

// Pictures of the deeper layers as a player stands in them: layer 2's town, layer 4's tuna
// ground, layer 5's altar.
TEST_F(LayerArrivalsE2E, PicturesOfTheDeepLayersPlaces) {
    struct Case {
        const char* file;
        int field, key, area;
        double x, y;
    };
    const Case cases[] = {{"layer2-town.png", SM::FIELD_KAITEI_02, 37, 12, 2291.65, 1590},
                          {"layer4-tuna.png", SM::FIELD_KAITEI_04, 73, 32, 4083.65, 1890.7},
                          {"layer5-altar.png", SM::FIELD_KAITEI_05, 91, 45, 1504.7, 2208.85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        storyAt(c.key);
        // A player this far has long answered the one-time rating prompt.
        w.sm().review = 1;
        playAt(c.field, c.x, c.y, c.area, 60);
        testsupport::talkThrough(w.h, *scene);
        w.h.step(30);
        EXPECT_EQ(field->fieldNo, c.field);
        shot(c.file);
    }
}

}  // namespace
