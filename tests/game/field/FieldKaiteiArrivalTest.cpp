// The first seabed layer on arrival over the shipped layout in the scene of play: the one scene
// the story or a boss asks for, the roadside statue, the town set up from the story (the goods,
// the shrine, the fourth son, the offering bait), the one-time record of the people's positions
// and no fish before the companion has joined.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "check/CheckObjects.h"
#include "engine/assets/Library.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "npc/NpcCharacter.h"
#include "scene/MainScene.h"
#include "support/KaiteiWorld.h"

namespace {

using SM = StatusManager;

class FieldKaiteiArrivalTest : public kaiteitest::KaiteiWorld {
  public:
    int stat(int key) { return w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))]; }
    void boss(int b, int s) { w.sm().bossStatVec[static_cast<std::size_t>(b)] = s; }
    bool shown(FieldKaitei& f, int person) {
        auto* c = f.characterAt(person);
        auto* h = dynamic_cast<StoryHidden*>(c);
        return c && h && !h->storyHidden();
    }
};

// One arrival case; each runs in a world of its own, since a scene left with its conversation
// open would end the next case's event as it goes.
struct ArrivalCase {
    const char* what;
    int waiting;  // the waiting event's key, 0 for none
    std::function<void(FieldKaiteiArrivalTest&)> bosses;
    int startedKey;  // the event started on arrival, 0 for none
    int kaiwaId;     // the conversation open on arrival, 0 for none
    double playerX, playerY;
    std::function<void(FieldKaitei&, FieldKaiteiArrivalTest&)> more;
};
// A case is named by its words, not by its bytes (which hold addresses and change every run).
void PrintTo(const ArrivalCase& c, std::ostream* os) {
    *os << c.what;
}

class FieldKaiteiArrivalChainTest : public FieldKaiteiArrivalTest,
                                    public ::testing::WithParamInterface<ArrivalCase> {};

const ArrivalCase ARRIVALS[] = {
    {"the quest tutorial's end", 115, {}, 115, 1018, 1400, 1250, {}},
    {"the master's return wins over boss 1's victory", 94,
     [](FieldKaiteiArrivalTest& t) {
         t.boss(SM::BOSS_HOKORA_1, SM::BOSS_STAT_VICTORY);
         t.w.sm().setGgachaKaihouStat(5);  // the conversations of the story's fifth part
     },
     94, 5022, 5829.6, 3005.9,
     [](FieldKaitei& f, FieldKaiteiArrivalTest& t) {
         EXPECT_TRUE(t.shown(f, 47));
         EXPECT_TRUE(t.shown(f, 48));
         EXPECT_EQ(t.w.pro().currentBGMName, "BGM_town01");
     }},
    {"the treasure hunter's return",
     17,
     {},
     17,
     1021,
     2973.45,
     3177.85,
     [](FieldKaitei& f, FieldKaiteiArrivalTest& t) {
         EXPECT_TRUE(t.shown(f, 30));
         EXPECT_EQ(t.w.pro().currentBGMName, "BGM_town01");
     }},
    {"boss 1 won with no event waiting", 0,
     [](FieldKaiteiArrivalTest& t) { t.boss(SM::BOSS_HOKORA_1, SM::BOSS_STAT_VICTORY); }, 0, 1034, 5809.85,
     2938.65, [](FieldKaitei&, FieldKaiteiArrivalTest& t) { EXPECT_EQ(t.w.pro().currentAreaNo, 3); }},
    {"the fixed fish before its victory", 64,
     [](FieldKaiteiArrivalTest& t) {
         t.boss(SM::BOSS_KOTEI_FISH_4, SM::BOSS_STAT_VICTORY_MAE);
         t.w.sm().setGgachaKaihouStat(4);
     },
     64, 0, 0, 0, [](FieldKaitei& f, FieldKaiteiArrivalTest& t) { EXPECT_FALSE(t.shown(f, 45)); }},
    {"nothing to play", 0, {}, 0, 0, 1400, 1250, {}},
};

TEST_P(FieldKaiteiArrivalChainTest, TheArrivalPlaysTheFirstSceneThatApplies) {
    const ArrivalCase& c = GetParam();
    SCOPED_TRACE(c.what);
    waitFor(c.waiting);
    for (int b = 1; b < static_cast<int>(w.sm().bossStatVec.size()); ++b) boss(b, SM::BOSS_STAT_TAIKI);
    if (c.bosses) c.bosses(*this);
    FieldKaitei& f = build();
    if (c.startedKey) {
        EXPECT_EQ(stat(c.startedKey), SM::EVENT_STAT_KAISHI);
    }
    if (c.kaiwaId) {
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, c.kaiwaId);
    } else if (!c.startedKey) {
        EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    }
    if (c.playerX != 0) {
        EXPECT_DOUBLE_EQ(f.playerMC->x(), c.playerX);
        EXPECT_DOUBLE_EQ(f.playerMC->y(), c.playerY);
    }
    if (c.more) c.more(f, *this);
}
INSTANTIATE_TEST_SUITE_P(Cases, FieldKaiteiArrivalChainTest, ::testing::ValuesIn(ARRIVALS));

TEST_F(FieldKaiteiArrivalTest, TheStatueHoldsItsTreasureUntilItHasGoneToTheTreasureHunter) {
    struct Case {
        int stat110;
        int treasure20;
        bool empty;
    };
    const Case cases[] = {{SM::EVENT_STAT_HASSEIMAE, 0, false},
                          {SM::EVENT_STAT_HASSEIMAE, 1, false},
                          {SM::EVENT_STAT_HASSEI, 0, false},
                          {SM::EVENT_STAT_HASSEI, 1, true},
                          {SM::EVENT_STAT_END, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "event 110 in state " << c.stat110 << ", treasure " << c.treasure20);
        w.passTheOpening();
        waitFor(0);
        story({{110, c.stat110}});
        w.sm().getItem4Vec[SM::ITEM_TAKARAMONO_IMOUTO_1] = c.treasure20;
        FieldKaitei& f = build();
        auto* statue = dynamic_cast<rt::DisplayObjectContainer*>(f.checkObjectAt(37));
        ASSERT_NE(statue, nullptr);
        ASSERT_NE(statue->getChildByName("nashi"), nullptr);
        EXPECT_EQ(statue->getChildByName("nashi")->visible(), c.empty);
        EXPECT_EQ(statue->getChildByName("ari")->visible(), !c.empty);
    }
}

TEST_F(FieldKaiteiArrivalTest, TheTownIsSetUpFromTheStoryOnEveryBuild) {
    // Before the stallholder's errand: the goods are away, the shrine closed, the son at his place.
    w.passTheOpening();
    waitFor(15);
    FieldKaitei& before = build();
    ASSERT_NE(before.syouhinMC, nullptr);
    EXPECT_FALSE(before.syouhinMC->visible());
    const double sonX = before.characterAt(8)->x();
    auto* shrine = before.tatemonoVec.at(9).get();
    EXPECT_TRUE(shrine->noCheckFlg) << "the shrine is not entered before the offerings";
    // After the offerings were handed over: the goods back, the shrine open, the son aside, and
    // the first offering's bait and angler on their second pattern.
    waitFor(84);
    w.sm().collectPopechiFlgVec[1] = 1;
    w.sm().collectPopechiFlgVec[3] = 1;
    FieldKaitei& after = build();
    EXPECT_TRUE(after.syouhinMC->visible());
    EXPECT_DOUBLE_EQ(after.characterAt(8)->x(), sonX + 130);
    EXPECT_FALSE(after.tatemonoVec.at(9)->noCheckFlg);
    EXPECT_EQ(after.checkObjectPatternNo(28), 2);
    EXPECT_EQ(after.checkObjectPatternNo(17), 2);
    auto* hidden = dynamic_cast<StoryHidden*>(after.checkObjectAt(20));
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->storyHidden()) << "the third offering, taken, is not on the sand any more";
    // A second build does not move the son further.
    FieldKaitei& again = build();
    EXPECT_DOUBLE_EQ(again.characterAt(8)->x(), sonX + 130);
}

TEST_F(FieldKaiteiArrivalTest, NoFishSwimsBeforeTheCompanionHasJoined) {
    struct Case {
        int waiting;
        bool fish;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(testing::Message() << "event " << c.waiting << " waits");
        waitFor(c.waiting);
        FieldKaitei& f = build();
        int placed = 0;
        for (const auto& e : f.enemyVec) placed += e ? 1 : 0;
        EXPECT_EQ(placed > 0, c.fish);
        EXPECT_EQ(f.stopEnemyCreateFlg, c.fish ? 0 : 1);
    }
}

TEST_F(FieldKaiteiArrivalTest, TheCompanionsArrivalLetsTheFishSwimAgain) {
    waitFor(4);
    FieldKaitei& f = build();
    ASSERT_EQ(f.stopEnemyCreateFlg, 1);
    // The companion's arrival comes after event 4 has ended.
    waitFor(5);
    f.restartEnemyCreate();
    int placed = 0;
    for (const auto& e : f.enemyVec) placed += e ? 1 : 0;
    EXPECT_GT(placed, 0);
    EXPECT_EQ(f.stopEnemyCreateFlg, 0);
}

TEST_F(FieldKaiteiArrivalTest, TheFirstArrivalRecordsWhereThePeopleStandAndNoLaterOne) {
    w.passTheOpening();
    waitFor(17);
    w.sm().charaZahyouFlgVec[1] = 0;
    Tables& t = w.pro().dataTables;
    FieldKaitei& f = build();
    EXPECT_EQ(w.sm().charaZahyouFlgVec[1], 1);
    std::vector<int> rows;
    for (int r = 1; r <= 363; ++r)
        if (t.getFieldCharacterDataFieldNo(r) == 1) rows.push_back(r);
    ASSERT_FALSE(rows.empty());
    // Where the layout places them (the people wander off from there once the field runs).
    auto placed = rt::Library::current().createAs<rt::MovieClip>("FIELD_KAITEI");
    ASSERT_NE(placed, nullptr);
    for (int r : rows) {
        const auto person =
            placed->childByName("character_" + std::to_string(t.getFieldCharacterDataCharacterNo(r)));
        ASSERT_NE(person, nullptr) << "row " << r;
        ASSERT_NE(f.characterAt(t.getFieldCharacterDataCharacterNo(r)), nullptr) << "row " << r;
        EXPECT_DOUBLE_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(r)), person->x()) << "row " << r;
        EXPECT_DOUBLE_EQ(w.sm().charaZahyouYVec.at(static_cast<std::size_t>(r)), person->y()) << "row " << r;
    }
    // Moved people on a later arrival leave the record as it was.
    const double first = w.sm().charaZahyouXVec.at(static_cast<std::size_t>(rows.front()));
    FieldKaitei& again = build();
    again.characterAt(t.getFieldCharacterDataCharacterNo(rows.front()))->setX(first + 500);
    again.recordPositions();
    EXPECT_DOUBLE_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(rows.front())), first);

    // A person missing from the layout ends the record: the rows before it are recorded, those
    // from it on are not, and the record is not tried again.
    ASSERT_GE(rows.size(), 3u);
    const int missing = rows[1];
    w.sm().charaZahyouFlgVec[1] = 0;
    for (int r : rows) w.sm().setCharacterZahyou(r, -1, -1);
    again.characterVec.at(static_cast<std::size_t>(t.getFieldCharacterDataCharacterNo(missing))) = nullptr;
    again.recordPositions();
    EXPECT_DOUBLE_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(rows.front())),
                     again.characterAt(t.getFieldCharacterDataCharacterNo(rows.front()))->x());
    EXPECT_DOUBLE_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(missing)), -1);
    EXPECT_DOUBLE_EQ(w.sm().charaZahyouXVec.at(static_cast<std::size_t>(rows.back())), -1);
    EXPECT_EQ(w.sm().charaZahyouFlgVec[1], 1);
}

}  // namespace
