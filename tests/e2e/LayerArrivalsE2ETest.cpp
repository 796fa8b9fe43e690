// Arriving on the deeper seabed layers, on the real root with the drawn places and the shipped
// tables, from saves prepared at story points: what layer 2 shows and starts on each arrival
// (its introduction, the return after the lord of shrine 2, the pirates' victory resumed, the
// statue's cloth, the pirates' fish as a shadow), the one record of where its people stand, and
// the riddle fish's event waiting for any open box to close.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "check/CheckMCBase.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "mc/KetteiBtnMC.h"
#include "npc/NpcFriendFishBase.h"
#include "npc/NpcMCBase.h"
#include "scene/MainScene.h"
#include "support/DeepSeabedWorld.h"
#include "support/GameWorld.h"
#include "support/PlaceWorld.h"
#include "support/TalkThrough.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

class LayerArrivalsE2E : public testsupport::DeepSeabedWorld {
  protected:
    // Frames until a conversation box is open, at most `limit`.
    void waitForBox(int limit = 120) {
        for (int i = 0; i < limit && !scene->kaiwaBoxPop; ++i) w.h.step();
    }
    // The scene of play asked for a field, stepped until it has been built, before its first frame
    // of play (the curtain still up): null when none was built within `limit` frames.
    MainScene* builtBeforeItsFirstFrame(int fieldNo, double x, double y, int area, int limit = 600) {
        std::vector<std::weak_ptr<rt::DisplayObject>> before;
        for (int k = 0; k < w.root->numChildren(); ++k)
            before.push_back(w.root->getChildAt(k)->weak_from_this());
        askFor(fieldNo, x, y, area);
        for (int i = 0; i < limit; ++i) {
            w.h.step();
            for (int k = 0; k < w.root->numChildren(); ++k) {
                auto* s = dynamic_cast<MainScene*>(w.root->getChildAt(k));
                const bool old = std::any_of(before.begin(), before.end(),
                                             [s](const auto& b) { return b.lock().get() == s; });
                if (s && !old && s->fieldMC) return s;
            }
        }
        return nullptr;
    }
    bool shows(int checkObject, const char* part) {
        auto* o = dynamic_cast<rt::DisplayObjectContainer*>(
            field->checkObjectVec.at(static_cast<std::size_t>(checkObject)).get());
        auto* p = o ? o->getChildByName(part) : nullptr;
        return p && p->visible();
    }
};

// What an arrival on the deeper layers or in the cafe starts is open before the first frame of
// play: the built scene already shows its conversation when the curtain rises.
TEST_F(LayerArrivalsE2E, ArrivalScenesAreOpenBeforeTheFirstFrame) {
    Tables& t = w.pro().dataTables;
    struct Case {
        const char* what;
        int key;   // the waiting event
        int boss;  // a boss in the state below, 0 for none
        int bossStat;
        int field, area, gachaStage;
        int kaiwa;  // 0: the waiting event's own conversation
    };
    const Case cases[] = {
        {"layer 2's introduction", 23, 0, 0, SM::FIELD_KAITEI_02, 11, 2, 0},
        {"the return after shrine 2", 37, SM::BOSS_HOKORA_2, SM::BOSS_STAT_VICTORY, SM::FIELD_KAITEI_02, 11,
         2, 2024},
        {"layer 3's introduction", 37, 0, 0, SM::FIELD_KAITEI_03, 20, 3, 0},
        {"the return after shrine 3, in the cafe", 58, SM::BOSS_HOKORA_3, SM::BOSS_STAT_VICTORY,
         SM::FIELD_KAITEI_03, 21, 3, 3034},
        {"layer 4's introduction", 66, 0, 0, SM::FIELD_KAITEI_04, 30, 4, 0},
        {"layer 4's pirates' victory resumed", 68, SM::BOSS_KAIZOKU_4, SM::BOSS_STAT_VICTORY_MAE,
         SM::FIELD_KAITEI_04, 30, 4, 0},
        {"layer 5's introduction", 84, 0, 0, SM::FIELD_KAITEI_05, 40, 5, 0},
        {"the fish god's aftermath", 90, 0, 0, SM::FIELD_KAITEI_05, 40, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        for (int b : {SM::BOSS_HOKORA_3, SM::BOSS_KAIZOKU_4}) w.sm().setBossStat(b, SM::BOSS_STAT_TAIKI);
        if (c.boss) w.sm().setBossStat(c.boss, c.bossStat);
        w.sm().setGgachaKaihouStat(c.gachaStage);
        MainScene* built = builtBeforeItsFirstFrame(c.field, 4500, 800, c.area);
        ASSERT_NE(built, nullptr);
        ASSERT_NE(built->kaiwaBoxPop, nullptr) << "no conversation before the first frame";
        EXPECT_EQ(built->kaiwaBoxPop->kaiwaId, c.kaiwa ? c.kaiwa : t.getEventDataEventId(row(c.key)));
        arrived(built->fieldMC->fieldNo, 1);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, c.kaiwa ? c.kaiwa : t.getEventDataEventId(row(c.key)));
        w.h.step(24);
        shot("arrival-" + std::to_string(&c - cases) + ".png");
    }
}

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

// Each deep layer's statue wears its cloth until that cloth is owned while the cloths are asked
// back, or the story has taken them; a cloth of another colour does not count.
TEST_F(LayerArrivalsE2E, EachLayersStatueReactsToItsOwnClothOnly) {
    struct Layer {
        int field, area, statue, cloth, otherCloth;
    };
    const Layer layers[] = {{SM::FIELD_KAITEI_02, 11, 16, 21, 22},
                            {SM::FIELD_KAITEI_03, 21, 38, 22, 23},
                            {SM::FIELD_KAITEI_04, 30, 21, 23, 21}};
    struct Case {
        const char* what;
        int key;
        int own, other;  // cloths of the statue's colour and of another
        bool bare;
    };
    const Case cases[] = {
        {"asked, none owned", 110, 0, 0, false},
        {"asked, only another colour", 110, 0, 1, false},
        {"asked, its own cloth owned", 110, 1, 0, true},
        {"taken back", 89, 0, 0, true},  // key 89 waits after key 110 ended
    };
    for (const Layer& l : layers) {
        for (const Case& c : cases) {
            SCOPED_TRACE("field " + std::to_string(l.field) + ": " + c.what);
            storyAt(c.key);
            w.sm().getItem4Vec.at(21) = w.sm().getItem4Vec.at(22) = w.sm().getItem4Vec.at(23) = 0;
            w.sm().getItem4Vec.at(static_cast<std::size_t>(l.cloth)) = c.own;
            w.sm().getItem4Vec.at(static_cast<std::size_t>(l.otherCloth)) = c.other;
            playAt(l.field, 4500, 800, l.area, 2);
            EXPECT_EQ(shows(l.statue, "nashi"), c.bare);
            EXPECT_EQ(shows(l.statue, "ari"), !c.bare);
        }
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
    auto pinCounter = [&]() -> std::string {
        auto* typeB =
            scene->mokutekiPinMC
                ? dynamic_cast<rt::DisplayObjectContainer*>(scene->mokutekiPinMC->getChildByName("typeB"))
                : nullptr;
        auto* text = typeB ? dynamic_cast<rt::TextField*>(typeB->getChildByName("fishNumText")) : nullptr;
        return text ? text->text() : "";
    };
    ASSERT_EQ(pinCounter(), "0 / 3");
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
        // The pin of the sushi asked for counts the one just made.
        if (round < 2) {
            EXPECT_EQ(pinCounter(), std::to_string(round + 1) + " / 3");
        }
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

// Layer 3's arrival by the story's state: its introduction (key 37) without music, a later arrival
// from the ladder keeping its spot with area 20's music, the pirates' resumed victory staged from
// battle-event row 4 with an area's music.
TEST_F(LayerArrivalsE2E, LayerThreePlaysItsArrivalByTheStorysState) {
    Tables& t = w.pro().dataTables;
    const std::string ladderMusic = t.getFieldAreaDataBGM(t.getFieldAreaDataAreaNoMatchIndex(20));
    ASSERT_FALSE(ladderMusic.empty());
    struct Case {
        const char* what;
        int key;
        bool piratesBeaten;
        double px, py;
        int startedKey;     // 0: nothing starts
        const char* music;  // after the arrival; null: some area's music
    };
    const Case cases[] = {
        {"the introduction", 37, false, 635.9, 590.3, 37, ""},
        {"a later ladder arrival", 39, false, 636.45, 449.3, 0, ladderMusic.c_str()},
        {"the pirates beaten", 38, true, double(t.getBattleEventDataWinPlayerX(4)),
         double(t.getBattleEventDataWinPlayerY(4)), 38, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        w.sm().setGgachaKaihouStat(3);
        if (c.piratesBeaten) w.sm().setBossStat(SM::BOSS_KAIZOKU_3, SM::BOSS_STAT_VICTORY_MAE);
        // The ladder from layer 2 stops the music before the move.
        w.root->soundMaster->stopBGM();
        playAt(SM::FIELD_KAITEI_03, 636.45, 449.3, 20, 2);
        EXPECT_DOUBLE_EQ(field->playerX(), c.px);
        EXPECT_DOUBLE_EQ(field->playerY(), c.py);
        if (c.music) {
            EXPECT_EQ(music(), c.music);
        } else {
            EXPECT_FALSE(music().empty());
        }
        if (c.startedKey) {
            EXPECT_NE(stat(c.startedKey), SM::EVENT_STAT_HASSEI) << "the arrival starts its event";
            waitForBox();
            ASSERT_NE(scene->kaiwaBoxPop, nullptr);
            EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row(c.startedKey)));
        } else {
            EXPECT_EQ(stat(c.key), SM::EVENT_STAT_HASSEI);
            EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
        }
        w.sm().setBossStat(SM::BOSS_KAIZOKU_3, SM::BOSS_STAT_END);
    }
}

// Layer 3's pirates are met below the ladder from layer 2. Their victory, resumed when a scene is
// asked for anywhere before it has ended, is staged in area 20: its banner and music, and no other
// banner while the victory's conversation plays or after it, where the diver stands.
TEST_F(LayerArrivalsE2E, LayerThreesPiratesVictoryIsResumedInAreaTwentyWithoutAnotherBanner) {
    Tables& t = w.pro().dataTables;
    const int area20 = t.getFieldAreaDataAreaNoMatchIndex(20);
    storyAt(38);
    w.sm().setGgachaKaihouStat(3);
    w.sm().review = 1;  // the one-time rating prompt, long answered this far
    w.sm().setBossStat(SM::BOSS_KAIZOKU_3, SM::BOSS_STAT_VICTORY_MAE);
    askFor(SM::FIELD_KAITEI, 4500, 800, 3);
    arrived(SM::FIELD_KAITEI_03, 0);
    auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    // The build announced the area; the victory's conversation, once open, ends that banner
    // outright. Another announcement would start it again.
    EXPECT_EQ(banner->locationText()->text(), t.getFieldAreaDataName(area20));
    EXPECT_TRUE(banner->stat == 0 || banner->stat == 1 || (scene->kaiwaBoxPop && banner->stat == -1))
        << banner->stat;
    std::set<int> areas;
    std::set<std::string> names;
    int announced = 1, last = banner->stat;
    auto look = [&] {
        areas.insert(w.pro().getCurrentAreaNo());
        names.insert(banner->locationText()->text());
        if ((banner->stat == 0 || banner->stat == 1) && last != 0 && last != 1) ++announced;
        last = banner->stat;
    };
    for (int i = 0; i < 30; ++i) {
        look();
        w.h.step();
    }
    EXPECT_DOUBLE_EQ(field->playerX(), t.getBattleEventDataWinPlayerX(4));
    EXPECT_DOUBLE_EQ(field->playerY(), t.getBattleEventDataWinPlayerY(4));
    EXPECT_EQ(music(), t.getFieldAreaDataBGM(area20));
    waitForBox();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row(38)));
    shot("layer3-pirates-victory.png");
    testsupport::talkThrough(w.h, *scene, [&](KaiwaBoxPop&) { look(); });
    for (int i = 0; i < 5 * w.root->fps; ++i) {
        look();
        w.h.step();
    }
    EXPECT_EQ(stat(38), SM::EVENT_STAT_END);
    EXPECT_EQ(boss(SM::BOSS_KAIZOKU_3), SM::BOSS_STAT_END);
    EXPECT_EQ(areas, std::set<int>{20});
    EXPECT_EQ(names, std::set<std::string>{t.getFieldAreaDataName(area20)});
    EXPECT_EQ(announced, 1);
}

// Layer 3's figures on every arrival: the pirates' fish and the six fish of the fish quest as
// shadows, and the villager of the rubbish beach lying fallen, not turning, once key 51 has ended.
TEST_F(LayerArrivalsE2E, LayerThreesShadowsAndItsFallenVillager) {
    for (int key : {51, 52}) {
        SCOPED_TRACE("key " + std::to_string(key));
        storyAt(key);
        w.sm().setGgachaKaihouStat(3);
        playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
        for (int n = 29; n <= 35; ++n) {
            auto* shadow =
                dynamic_cast<NpcFriendFishBase*>(field->characterVec.at(static_cast<std::size_t>(n)).get());
            ASSERT_NE(shadow, nullptr) << n;
            EXPECT_EQ(shadow->fishNo, n == 35 ? 86 : 98) << n;
        }
        auto& villager = dynamic_cast<NpcMCBase&>(*field->characterVec.at(24));
        const bool fallen = key == 52;
        EXPECT_EQ(villager.taoreFlg, fallen ? 1 : 0);
        EXPECT_EQ(villager.keepsFacing(), fallen);
    }
}

// Layer 5's arrival by the story's state: its introduction (key 84) holding back any victory;
// otherwise the first pending victory of rows 12 to 15, with its character hidden and its area's
// banner.
TEST_F(LayerArrivalsE2E, LayerFivePlaysItsArrivalByTheStorysState) {
    Tables& t = w.pro().dataTables;
    struct Case {
        const char* what;
        int key;
        std::vector<int> beaten;  // bosses in their victory's wait
        int stagedRow;            // the battle-event row staged, 0 for the introduction
        int startedKey;
        int hidden;  // the character the staging hides, 0 for none
        int area;    // the banner's area, 0 for none
    };
    const Case cases[] = {
        {"the introduction", 84, {}, 0, 84, 0, 0},
        {"the introduction holds back a victory", 84, {SM::BOSS_KOTEI_FISH_5}, 0, 84, 0, 0},
        {"the first fixed fish", 86, {SM::BOSS_KOTEI_FISH_5}, 12, 86, 1, 41},
        {"the first fixed fish before the fish god",
         86,
         {SM::BOSS_KOTEI_FISH_5, SM::BOSS_UOGAMI},
         12,
         86,
         1,
         41},
        {"the second fixed fish", 88, {SM::BOSS_KOTEI_FISH_6}, 13, 88, 2, 43},
        {"the fish god", 91, {SM::BOSS_UOGAMI}, 14, 91, 0, 45},
        {"the fish god again", 92, {SM::BOSS_UOGAMI_2}, 15, 92, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyAt(c.key);
        w.sm().setGgachaKaihouStat(5);
        for (int b : c.beaten) w.sm().setBossStat(b, SM::BOSS_STAT_VICTORY_MAE);
        playAt(SM::FIELD_KAITEI_05, 4500, 800, 40, 2);
        const double px = c.stagedRow ? double(t.getBattleEventDataWinPlayerX(c.stagedRow)) : 1972.5;
        const double py = c.stagedRow ? double(t.getBattleEventDataWinPlayerY(c.stagedRow)) : 553.35;
        EXPECT_DOUBLE_EQ(field->playerX(), px);
        EXPECT_DOUBLE_EQ(field->playerY(), py);
        if (!c.stagedRow) {
            EXPECT_DOUBLE_EQ(field->friendMC->x(), 1870);
            EXPECT_DOUBLE_EQ(field->friendMC->y(), 517.45);
            EXPECT_EQ(field->player->currentStep(), FieldWalker::STEP_TAIKI) << "facing front";
        }
        for (int n : {1, 2})
            EXPECT_EQ(dynamic_cast<FieldCharacter&>(*field->characterVec.at(static_cast<std::size_t>(n)))
                          .storyHidden(),
                      n == c.hidden)
                << "character " << n;
        EXPECT_NE(stat(c.startedKey), SM::EVENT_STAT_HASSEI) << "the arrival starts its event";
        waitForBox();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row(c.startedKey)));
        if (c.area) {
            EXPECT_EQ(w.pro().getCurrentAreaNo(), c.area);
        }
        for (int b = SM::BOSS_KOTEI_FISH_5; b <= SM::BOSS_UOGAMI_2; ++b)
            w.sm().setBossStat(b, SM::BOSS_STAT_END);
    }
}

// The lost battle against the fish god left before its event (key 90): whatever the entrance, the
// aftermath is staged again and the event starts; once it has ended the hunter (character 9) never
// shows his harpoon again.
TEST_F(LayerArrivalsE2E, TheFishGodsAftermathIsStagedFromAnyEntrance) {
    struct Entrance {
        const char* what;
        double x, y;
        int area;
    };
    const Entrance entrances[] = {{"the ladder", 4500, 800, 40}, {"a room", 7000, 2000, 44}};
    auto character = [&](int n) -> rt::DisplayObject& {
        return *field->characterVec.at(static_cast<std::size_t>(n));
    };
    auto hidden = [&](int n) { return dynamic_cast<FieldCharacter&>(character(n)).storyHidden(); };
    for (const Entrance& e : entrances) {
        SCOPED_TRACE(e.what);
        storyAt(90);
        w.sm().setGgachaKaihouStat(5);
        playAt(SM::FIELD_KAITEI_05, e.x, e.y, e.area, 2);
        EXPECT_DOUBLE_EQ(field->playerX(), 1624.7);
        EXPECT_DOUBLE_EQ(field->playerY(), 2208.85);
        for (int n : {5, 6, 7, 26}) EXPECT_TRUE(hidden(n)) << "character " << n;
        for (int n : {8, 9}) EXPECT_FALSE(hidden(n)) << "character " << n;
        EXPECT_DOUBLE_EQ(character(4).x(), 892.5);
        EXPECT_DOUBLE_EQ(character(4).y(), 2048);
        EXPECT_EQ(scene->battlePop, nullptr) << "no battle dialog is involved";
        EXPECT_NE(stat(90), SM::EVENT_STAT_HASSEI);
        waitForBox();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(row(90)));
    }
    auto harpoonAlpha = [&] {
        auto* hunter = dynamic_cast<rt::DisplayObjectContainer*>(&character(9));
        auto mori = hunter ? hunter->getChildByName("mori") : nullptr;
        return mori ? mori->alpha() : -1.0;
    };
    for (const Entrance& e : entrances) {
        SCOPED_TRACE(e.what);
        storyAt(91);
        w.sm().setGgachaKaihouStat(5);
        playAt(SM::FIELD_KAITEI_05, e.x, e.y, e.area, 2);
        EXPECT_DOUBLE_EQ(field->playerX(), e.x) << "the entrance's spot is kept";
        EXPECT_DOUBLE_EQ(harpoonAlpha(), 0);
    }
    storyAt(88);
    playAt(SM::FIELD_KAITEI_05, 4500, 800, 40, 2);
    EXPECT_DOUBLE_EQ(harpoonAlpha(), 1) << "before the lost battle the hunter holds his harpoon";
}

// The deepest layer's two shops are always kept by their second clerks.
TEST_F(LayerArrivalsE2E, LayerFivesShopsShowTheirSecondClerks) {
    storyAt(86);
    playAt(SM::FIELD_KAITEI_05, 4500, 800, 40);
    for (std::size_t n : {2u, 3u}) {
        auto& shop = dynamic_cast<rt::DisplayObjectContainer&>(*field->tatemonoVec.at(n));
        ASSERT_NE(shop.getChildByName("character2"), nullptr) << n;
        EXPECT_TRUE(shop.getChildByName("character2")->visible()) << n;
        EXPECT_FALSE(shop.getChildByName("character")->visible()) << n;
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
                          {"layer3-dunes.png", SM::FIELD_KAITEI_03, 44, 27, 3460, 2080},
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
