// The fish of an area: the weights under bait and luck, the draw, and the fish the field puts at
// its spawn points on the shipped layouts and tables (quadrants, ground points, the story's
// overrides and restrictions, the mid-boss rooms), the redraw of a hunted slot and the hunting
// reach.
#include <gtest/gtest.h>

#include <sstream>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "field/FishSpawn.h"
#include "lib/Tutility.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

using SM = StatusManager;

// ---- Weights and the draw ----

TEST(FishSpawnTest, BaitAndLuckShiftTheWeightsByRank) {
    struct Case {
        const char* what;
        fishspawn::Boost boost;
        int rank, weight, expected;
    };
    const fishspawn::Boost none{}, bait1{120, 1, -1}, bait2{5, 2, -1}, bait3{0, 3, -1}, luck{-1, 0, 30},
        bait1AndLuck{60, 1, 30}, bait4{60, 4, 30};
    const Case cases[] = {
        {"nothing in force", none, 7, 6, 6},
        {"bait 1, rank C", bait1, 4, 70, 75},
        {"bait 1, rank S", bait1, 7, 6, 8},
        {"bait 1, rank F", bait1, 1, 70, 70},
        {"bait 1, rank D", bait1, 3, 40, 40},
        {"bait 2, rank B", bait2, 5, 60, 70},
        {"bait 2, rank E", bait2, 2, 60, 60},
        {"bait 3, rank B", bait3, 5, 70, 100},
        {"bait 3, rank A", bait3, 6, 25, 65},
        {"bait 3, rank S", bait3, 7, 2, 52},
        {"bait 3, rank E", bait3, 2, 70, 65},
        {"bait 3, rank E, small", bait3, 2, 2, -3},
        {"bait 3, rank C", bait3, 4, 60, 55},
        {"luck, rank C", luck, 4, 70, 80},
        {"luck, rank F", luck, 1, 70, 70},
        {"bait beats luck", bait1AndLuck, 4, 70, 75},
        {"an unknown bait changes nothing, luck included", bait4, 4, 70, 70},
    };
    auto rankOf = [](int no) { return no; };
    for (const auto& c : cases) {
        const auto lists = fishspawn::build(std::to_string(c.rank), std::to_string(c.weight), c.boost, rankOf,
                                            [](int) { return false; });
        ASSERT_EQ(lists.swim.size(), 1u) << c.what;
        EXPECT_EQ(lists.swim[0].weight, c.expected) << c.what;
    }
}

TEST(FishSpawnTest, TheListsKeepTheirOrderSplitByKind) {
    // Fish 2 and 4 lie on the ground; a weight the text leaves out reads 0.
    const auto lists = fishspawn::build(
        "1,2,3,4,5", "10,20,30,40", {}, [](int) { return 1; }, [](int no) { return no % 2 == 0; });
    ASSERT_EQ(lists.swim.size(), 3u);
    EXPECT_EQ(lists.swim[0].fishNo, 1);
    EXPECT_EQ(lists.swim[1].fishNo, 3);
    EXPECT_EQ(lists.swim[2].fishNo, 5);
    EXPECT_EQ(lists.swim[2].weight, 0);
    ASSERT_EQ(lists.ground.size(), 2u);
    EXPECT_EQ(lists.ground[0].fishNo, 2);
    EXPECT_EQ(lists.ground[1].weight, 40);
    EXPECT_TRUE(fishspawn::build(
                    "", "", {}, [](int) { return 1; }, [](int) { return false; })
                    .swim.empty());
}

// The draw value v for which getRandom(1, total) gives r.
double valueFor(int r, int total) {
    return (r - 0.5) / total;
}

TEST(FishSpawnTest, EachNumberFallsToTheEntryWhoseRunningSumFirstReachesIt) {
    // 10, then -3 (never drawn; takes 3 numbers away from the entry behind it), then 5: total 12.
    const fishspawn::List list{{101, 10}, {102, -3}, {103, 5}};
    ASSERT_EQ(fishspawn::total(list), 12);
    struct Case {
        int r, index;
    };
    for (const Case c : {Case{1, 0}, Case{10, 0}, Case{11, 2}, Case{12, 2}}) {
        rt::ScriptedRandom random({valueFor(c.r, 12)});
        EXPECT_EQ(fishspawn::drawIndex(list, random), c.index) << "r " << c.r;
    }
    int counts[3] = {};
    rt::SeededRandom seeded(7);
    for (int i = 0; i < 1200; ++i) ++counts[fishspawn::drawIndex(list, seeded)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0], 1000, 60);
}

TEST(FishSpawnTest, NothingIsDrawnFromAListWhoseTotalIsUnderOne) {
    rt::ScriptedRandom random({0.5});
    EXPECT_EQ(fishspawn::drawIndex({}, random), -1);
    EXPECT_EQ(fishspawn::drawIndex({{1, 0}, {2, 0}}, random), -1);
    EXPECT_EQ(fishspawn::drawIndex({{1, 3}, {2, -5}}, random), -1);
    EXPECT_EQ(fishspawn::drawIndex({{1, 1}}, random), 0);
}

// ---- The field's fish on the shipped layouts ----

class FieldFishTest : public FieldWorld {
  protected:
    // The shipped layout of a field with the test's figures and no people.
    std::shared_ptr<TestField> shipped(int fieldNo, const std::string& layout) {
        select(fieldNo);
        auto& lib = rt::Library::of(w.h.runtime());
        const auto s = lib.symbol(layout);
        std::ostringstream o;
        const std::string name = "fish_" + layout + "_" + std::to_string(++builds_);
        o << R"({"symbols": [{"name": ")" << name << R"(", "children": [)";
        bool first = true;
        auto add = [&](const std::string& n, const std::string& sym, double x, double y) {
            o << (first ? "" : ",") << R"({"name": ")" << n << R"(", "symbol": ")" << sym << R"(", "x": )"
              << x << R"(, "y": )" << y << "}";
            first = false;
        };
        for (const auto& c : s->children) {
            if (c.name == "_playerMC" || c.name == "_friendMC" || c.name == "_effectAwaMC") continue;
            if (c.name.rfind("character_", 0) == 0) continue;
            const auto& k = c.keys.front();
            add(c.name, c.ref, k.x.value_or(0), k.y.value_or(0));
        }
        for (const auto& f : figures()) add(f.name, f.symbol, f.x, f.y);
        o << "]}]}";
        lib.loadJson(o.str(), name);
        auto f = std::make_shared<TestField>(name);
        placed(*f);
        return f;
    }
    // Every event row before the key's ended, the key's own row waiting.
    void waitFor(int key) {
        const int row = sm().getEventNoIndex(key);
        auto& st = sm().eventStatusVec;
        for (std::size_t r = 1; r < st.size(); ++r)
            st[r] = static_cast<int>(r) < row    ? SM::EVENT_STAT_END
                    : static_cast<int>(r) == row ? SM::EVENT_STAT_HASSEI
                                                 : SM::EVENT_STAT_HASSEIMAE;
    }
    EnemyMC* fish(int slot) {
        return dynamic_cast<EnemyMC*>(field->enemyVec.at(static_cast<std::size_t>(slot)).get());
    }
    int filled() {
        int n = 0;
        for (std::size_t i = 1; i < field->enemyVec.size(); ++i) n += field->enemyVec[i] ? 1 : 0;
        return n;
    }
    rt::DisplayObject& point(int p) { return *field->enemyPointVec.at(static_cast<std::size_t>(p)); }

    rt::ScriptedRandom random{{0.1, 0.35, 0.6, 0.85, 0.99, 0.0}};
    int builds_ = 0;
};

TEST_F(FieldFishTest, AreaFourFillsItsThreePointsInQuadrantOrderWithGroundFishAtTheThird) {
    waitFor(60);  // past the tutorials, nothing of area 4 waiting
    field = shipped(1, "FIELD_KAITEI");
    field->random = &random;
    field->createEnemy(4);
    EXPECT_EQ(field->createEnemyAreaNo, 4);
    EXPECT_EQ(field->enemyVec.size(), 31u);
    EXPECT_EQ(field->enemyVec[0], nullptr);
    ASSERT_EQ(filled(), 9);
    Tables& tables = pro().dataTables;
    for (int slot = 1; slot <= 9; ++slot) {
        auto* f = fish(slot);
        ASSERT_NE(f, nullptr) << slot;
        const int p = 4 + (slot - 1) / 3;
        EXPECT_EQ(f->syozokuEnemyPointNo, p) << slot;
        const int quadrant = (slot - 1) % 3 + 1;
        const double px = point(p).x(), py = point(p).y();
        const double dx = tables.getEnemyPointDataXsabun(p), dy = tables.getEnemyPointDataYsabun(p);
        const bool left = quadrant != 2, upper = quadrant != 3;
        EXPECT_GE(f->x(), std::trunc(left ? px - dx : px) - 0.001) << slot;
        EXPECT_LE(f->x(), std::trunc(left ? px : px + dx) + 0.001) << slot;
        EXPECT_GE(f->y(), std::trunc(upper ? py - dy : py) - 0.001) << slot;
        EXPECT_LE(f->y(), std::trunc(upper ? py : py + dy) + 0.001) << slot;
        const bool ground = tables.getFishDataAnimMoveHoukou(f->enemyNo) == 3;
        EXPECT_EQ(ground, slot >= 7) << "slot " << slot << " fish " << f->enemyNo;
        // Every fish lies just beneath the first spawn point.
        EXPECT_LT(field->getChildIndex(f), field->getChildIndex(&point(1)));
    }
    // Drawn again, the old figures leave the field.
    const auto old = field->enemyVec[1];  // kept, to see it taken off the field
    field->createEnemy(4);
    EXPECT_EQ(field->getChildIndex(old.get()), -1);
    EXPECT_EQ(filled(), 9);
}

TEST_F(FieldFishTest, TheStoryPutsItsErrandFishIntoTheNamedSlots) {
    struct Case {
        int field;
        const char* layout;
        int area, key;
        std::vector<int> slots;
        int fishNo;
    };
    const Case cases[] = {
        {1, "FIELD_KAITEI", 4, 13, {1}, SM::OTUKAI_AJI_NO},
        {1, "FIELD_KAITEI", 8, 15, {4, 5}, SM::OTUKAI_SUZUKI_NO},
    };
    for (const auto& c : cases) {
        waitFor(c.key);
        field = shipped(c.field, c.layout);
        // A draw that never falls on the errand fish's own entry.
        rt::ScriptedRandom last({0.999});
        field->random = &last;
        field->createEnemy(c.area);
        for (int slot = 1; slot <= 6; ++slot) {
            ASSERT_NE(fish(slot), nullptr) << c.key << " slot " << slot;
            const bool named = std::find(c.slots.begin(), c.slots.end(), slot) != c.slots.end();
            EXPECT_EQ(fish(slot)->enemyNo == c.fishNo, named) << "key " << c.key << " slot " << slot;
        }
        // The hunted errand fish gives way to an ordinary draw from its point.
        const int p = fish(c.slots[0])->syozokuEnemyPointNo;
        field->reCreateEnemy(c.slots[0]);
        ASSERT_NE(fish(c.slots[0]), nullptr);
        EXPECT_NE(fish(c.slots[0])->enemyNo, c.fishNo);
        EXPECT_EQ(fish(c.slots[0])->syozokuEnemyPointNo, p);
    }
}

TEST_F(FieldFishTest, TheBeachOfRubbishStaysEmptyWhileItsEventWaitsOrRuns) {
    waitFor(51);
    field = shipped(16, "FIELD_KAITEI_03");
    field->random = &random;
    field->createEnemy(26);
    EXPECT_EQ(filled(), 0);
    sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(51))] = SM::EVENT_STAT_KAISHI;
    field->createEnemy(26);
    EXPECT_EQ(filled(), 0);
    // Ended, with the next row waiting: both points are filled (3 and 2 fish).
    waitFor(52);
    field->createEnemy(26);
    EXPECT_EQ(filled(), 5);
    EXPECT_EQ(fish(1)->syozokuEnemyPointNo, 14);
    EXPECT_EQ(fish(5)->syozokuEnemyPointNo, 15);
}

TEST_F(FieldFishTest, AMidBossRoomHoldsItsMidBossUntilItIsBeaten) {
    waitFor(60);
    field = shipped(38, "FIELD_UNIQUE_MIDBOSS_01");
    ASSERT_EQ(filled(), 1);
    EXPECT_EQ(fish(1)->enemyNo, SM::MIDBOSS_1);
    EXPECT_EQ(fish(1)->x(), std::trunc(point(1).x()));
    EXPECT_EQ(fish(1)->y(), std::trunc(point(1).y()));
    // Lost to: a new mid-boss stands in its slot.
    const auto before = field->enemyVec[1];
    field->reCreateEnemy(1);
    ASSERT_NE(fish(1), nullptr);
    EXPECT_NE(fish(1), before.get());
    EXPECT_EQ(field->getChildIndex(before.get()), -1);
    EXPECT_EQ(fish(1)->enemyNo, SM::MIDBOSS_1);
    sm().midBoss1Flg = 1;
    field->createEnemy(0);
    EXPECT_EQ(filled(), 0);
    field->reCreateEnemy(1);
    EXPECT_EQ(filled(), 0);
}

TEST_F(FieldFishTest, TheNearestFishInReachCarriesTheAimAndTiesGoToTheLowerSlot) {
    select(3);
    field = build("fish_reach", 2, 1, figures());
    auto put = [this](int slot, double dx, double dy) {
        auto f = std::make_shared<EnemyMC>();
        f->setElement(15, 1);
        f->setX(field->playerMC->x() + dx);
        f->setY(field->playerMC->y() + dy);
        field->addChild(f);
        field->enemyVec[static_cast<std::size_t>(slot)] = f;
        return f.get();
    };
    auto* far = put(1, 0, 500);
    auto* tieHigh = put(3, 2, 0);
    auto* tieLow = put(2, -2, 0);
    ASSERT_GT(tieLow->width(), 5);
    auto aimed = [](EnemyMC* f) { return f->fishElementMC->scopeDispMC->visible(); };
    EXPECT_EQ(field->checkAttackHantei(), 2);
    EXPECT_TRUE(aimed(tieLow));
    EXPECT_FALSE(aimed(tieHigh));
    EXPECT_FALSE(aimed(far));
    // With a person in reach the aim is hidden, yet the nearest fish is still named.
    field->standByKaiwaIdx = 1;
    EXPECT_EQ(field->checkAttackHantei(), 2);
    EXPECT_FALSE(aimed(tieLow));
    field->standByKaiwaIdx = 0;
    scene.box = true;
    EXPECT_EQ(field->checkAttackHantei(), 2);
    EXPECT_FALSE(aimed(tieLow));
    scene.box = false;
    // The field's step keeps the hunting slot; the hunt hands it to the scene and clears it.
    field->play_loop();
    EXPECT_EQ(field->enemyStanbyFlg, 2);
    field->huntStart();
    EXPECT_EQ(scene.calls.back(), "battleStart(2)");
    EXPECT_EQ(field->enemyStanbyFlg, 0);
}

}  // namespace
}  // namespace fieldtest
