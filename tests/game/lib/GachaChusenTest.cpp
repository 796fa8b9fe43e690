// The draws of both gacha machines over the shipped tables and a scripted random source: the
// tables of tiers and prizes at their edges, the first free spin's charm, the miracle capsule,
// duplicates turned into tickets, the ticket spin's guarantee with 3, 2 and 1 classes left and
// its cyclic kind, and the levels of a new top harpoon.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"

namespace {

using SM = StatusManager;

// Answers each draw with the next scripted number and keeps the ranges asked, in order.
struct Script {
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;
    int next(int min, int max) {
        asked.emplace_back(min, max);
        if (values.empty()) {
            ADD_FAILURE() << "an unscripted draw from " << min << " to " << max;
            return min;
        }
        const int v = values.front();
        values.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LE(v, max);
        return v;
    }
};

gacha::Random from(const std::shared_ptr<Script>& s) {
    return [s](int min, int max) { return s->next(min, max); };
}

class GachaChusenTest : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    // A new game on a root of its own.
    void fresh() {
        if (w.root) {
            w.root->parent()->removeChild(w.root.get());
            w.root.reset();
        }
        w.save = std::make_shared<testsupport::MemorySaveStore>();
        w.start();
    }
    StatusManager& sm() { return w.sm(); }
    Tables& t() { return w.pro().dataTables; }
    // Every item in stock of the pools named owned.
    void ownAll(bool mori1, bool mori2, bool heads, bool bodies, bool friends) {
        const gacha::Pools p = gacha::buildPools(sm(), t(), false);
        if (mori1)
            for (int n : p.mori1) sm().getMoriVec[static_cast<std::size_t>(n)] = 1;
        if (mori2)
            for (int n : p.mori2) sm().getMoriVec[static_cast<std::size_t>(n)] = 1;
        if (heads)
            for (int n : p.head) sm().getKisekaeHeadVec[static_cast<std::size_t>(n)] = 1;
        if (bodies)
            for (int n : p.body) sm().getKisekaeBodyVec[static_cast<std::size_t>(n)] = 1;
        if (friends)
            for (int n : p.friends) sm().getKisekaeFriendVec[static_cast<std::size_t>(n)] = 1;
    }
    testsupport::GameWorld w;
};

TEST_F(GachaChusenTest, NormalCapsulesByRAndTheSecondDraw) {
    struct Case {
        int r, r2;
        int tier, item;
        bool secondDrawn;
    };
    std::vector<Case> cases;
    for (int r2 : {50, 51, 90, 91}) {
        cases.push_back({1, r2, 1, gacha::ITEM_BATTLE_OMAMORI_3, false});
        for (int r : {2, 6})
            cases.push_back(
                {r, r2, 2, r2 <= 50 ? gacha::ITEM_BATTLE_UOBITAN_2 : gacha::ITEM_BATTLE_HERU_2, true});
        for (int r : {7, 16})
            cases.push_back(
                {r, r2, 2, r2 <= 50 ? gacha::ITEM_BATTLE_UOBITAN_1 : gacha::ITEM_BATTLE_HERU_1, true});
        cases.push_back(
            {17, r2, 3, r2 <= 90 ? gacha::ITEM_TAKARAMONO_UROKO_1 : gacha::ITEM_TAKARAMONO_UROKO_2, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " r2 " << c.r2);
        auto s = std::make_shared<Script>();
        s->values = {c.r2};
        int tier = 0, item = 0;
        gacha::normalPrize(0, 2, c.r, from(s), tier, item);
        EXPECT_EQ(tier, c.tier);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(s->asked.size(), c.secondDrawn ? 1u : 0u);
    }
}

TEST_F(GachaChusenTest, MiracleCapsulesNeverGiveScalesAndCapsuleOneIsTheCharm) {
    struct Case {
        int capsule, r, r2;
        int tier, item;
    };
    const std::vector<Case> cases{
        {1, 100, 0, 1, gacha::ITEM_BATTLE_OMAMORI_3}, {2, 5, 0, 1, gacha::ITEM_BATTLE_OMAMORI_3},
        {2, 6, 50, 2, gacha::ITEM_BATTLE_UOBITAN_2},  {2, 40, 51, 2, gacha::ITEM_BATTLE_HERU_2},
        {3, 41, 50, 2, gacha::ITEM_BATTLE_UOBITAN_1}, {3, 100, 51, 2, gacha::ITEM_BATTLE_HERU_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "capsule " << c.capsule << " r " << c.r);
        auto s = std::make_shared<Script>();
        if (c.r2) s->values = {c.r2};
        int tier = 0, item = 0;
        gacha::normalPrize(1, c.capsule, c.r, from(s), tier, item);
        EXPECT_EQ(tier, c.tier);
        EXPECT_EQ(item, c.item);
        EXPECT_TRUE(s->values.empty());
    }
}

// The very first spin gives the charm in capsule 1 whatever r, starts the cool-down at 1799 s
// and puts all three prizes in the bag before any show; the next spin is drawn as it comes.
TEST_F(GachaChusenTest, TheFirstFreeSpinIsForcedOnceAndGrantsAtOnce) {
    ASSERT_EQ(sm().gachaNormalFirstFlg, 0);
    ASSERT_EQ(sm().gachaInterval, -1);
    const int charms = sm().getItem2Vec[9], scales = sm().getItem4Vec[1], drinks = sm().getItem2Vec[1];
    auto s = std::make_shared<Script>();
    const int rare = sm().getItem4Vec[2];
    s->values = {100, 7, 50, 17, 91};  // r, then r2 where the table splits, per capsule
    const gacha::NormalSpin spin = gacha::drawNormal(sm(), 0, from(s));
    EXPECT_EQ(spin.tousenNoVec, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(spin.itemNoVec, (std::array<int, 3>{9, 1, 2}));
    // Capsule 1's r is drawn and then replaced; its prize needs no second number.
    EXPECT_EQ(s->asked, (std::vector<std::pair<int, int>>{{1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}}));
    EXPECT_EQ(sm().gachaNormalFirstFlg, 1);
    EXPECT_EQ(sm().gachaInterval, SM::GACHA_INTERVAL_MAX - 1);
    EXPECT_EQ(sm().getItem2Vec[9], charms + 1);
    EXPECT_EQ(sm().getItem2Vec[1], drinks + 1);
    EXPECT_EQ(sm().getItem4Vec[2], rare + 1);
    EXPECT_EQ(sm().getItem4Vec[1], scales);

    sm().gachaInterval = -1;
    s->values = {100, 90, 100, 90, 100, 91};
    s->asked.clear();
    const gacha::NormalSpin second = gacha::drawNormal(sm(), 0, from(s));
    EXPECT_EQ(second.tousenNoVec, (std::array<int, 3>{3, 3, 3}));
    EXPECT_EQ(second.itemNoVec, (std::array<int, 3>{1, 1, 2}));
}

// r picks the tier (1 | 2..21 | 22..), k the dress kind (..40 head | ..80 body | friend); the
// same item three times is new once and two tickets.
TEST_F(GachaChusenTest, DressUpTiersAndKindsAtTheirEdges) {
    struct Case {
        int r, k;
        int tier, kind;
    };
    const std::vector<Case> cases{{1, 0, 1, 0},   {21, 0, 2, 0},   {22, 40, 3, 1},
                                  {22, 41, 3, 2}, {100, 80, 3, 2}, {22, 81, 3, 3}};
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(testing::Message() << "r " << c.r << " k " << c.k);
        const gacha::Pools pools = gacha::buildPools(sm(), t(), false);
        const std::vector<int>& pool = c.tier == 1   ? pools.mori1
                                       : c.tier == 2 ? pools.mori2
                                                     : pools.ofKind(c.kind);
        ASSERT_FALSE(pool.empty());
        const int last = static_cast<int>(pool.size()) - 1;
        auto s = std::make_shared<Script>();
        for (int i = 0; i < 3; ++i) {
            s->values.push_back(c.r);
            if (c.k) s->values.push_back(c.k);
            s->values.push_back(last);
        }
        const int level = sm().playerLevel, tickets = sm().gachaTicket;
        const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), 0, from(s));
        const int item = pool[static_cast<std::size_t>(last)];
        EXPECT_EQ(spin.tousenNoVec, (std::array<int, 3>{c.tier, c.tier, c.tier}));
        EXPECT_EQ(spin.itemNoVec, (std::array<int, 3>{item, item, item}));
        EXPECT_EQ(spin.checkNewVec, (std::array<int, 3>{1, 0, 0}));
        if (c.tier == 3) {
            EXPECT_EQ(spin.itemSyubetuVec, (std::array<int, 3>{c.kind, c.kind, c.kind}));
        }
        EXPECT_EQ(sm().gachaTicket, tickets + 2);
        EXPECT_EQ(spin.ticketsGained, 2);
        const std::vector<int>& owned = c.tier != 3   ? sm().getMoriVec
                                        : c.kind == 1 ? sm().getKisekaeHeadVec
                                        : c.kind == 2 ? sm().getKisekaeBodyVec
                                                      : sm().getKisekaeFriendVec;
        EXPECT_EQ(owned[static_cast<std::size_t>(item)], 1);
        EXPECT_EQ(sm().playerLevel, level + (c.tier == 1 ? 3 : 0));
    }
}

// After story event 116 the first capsule is a top harpoon whatever r, once.
TEST_F(GachaChusenTest, TheStorysSupportForcesTheFirstCapsuleOnce) {
    sm().supportMoriGachaFlg = 1;
    auto s = std::make_shared<Script>();
    s->values = {100, 0, 50, 50, 0, 50, 50, 0};
    const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), 0, from(s));
    EXPECT_EQ(spin.tousenNoVec[0], 1);
    EXPECT_EQ(spin.checkNewVec[0], 1);
    EXPECT_EQ(sm().supportMoriGachaFlg, 2);
    EXPECT_EQ(spin.tousenNoVec[1], 3);
}

// A pearl spin of three duplicates ends with three tickets; a ticket spin of three duplicates
// gives one back for one new item, by the classes still holding items.
TEST_F(GachaChusenTest, TheTicketGuaranteeByTheClassesLeft) {
    struct Case {
        const char* what;
        bool ownMori1, ownMori2, ownHeads, ownBodies, ownFriends;
        std::vector<int> redraw;  // s, r, then the kind for a dress item, then the index
        int tier, kind;
    };
    const std::vector<Case> cases{
        {"three classes, r 1", false, false, false, false, false, {1, 1, 0}, 1, 0},
        {"three classes, r 21", false, false, false, false, false, {2, 21, 0}, 2, 0},
        {"three classes, r 22", false, false, false, false, false, {0, 22, 1, 0}, 3, 1},
        {"two classes, r 10", true, false, false, false, false, {0, 10, 0}, 2, 0},
        {"two classes, r 11", true, false, false, false, false, {0, 11, 3, 0}, 3, 3},
        {"one class", true, true, false, false, false, {1, 1, 2, 0}, 3, 2},
        {"heads gone: kind 1 moves on to bodies", true, true, true, false, false, {1, 50, 1, 0}, 3, 2},
        {"only companions: kind 1 goes round", true, true, true, true, false, {2, 50, 1, 0}, 3, 3},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.what);
        // Capsules 1 to 3 draw a head that is owned.
        const int ownedHead = gacha::buildPools(sm(), t(), false).head.front();
        ownAll(c.ownMori1, c.ownMori2, c.ownHeads, c.ownBodies, c.ownFriends);
        sm().getKisekaeHeadVec[static_cast<std::size_t>(ownedHead)] = 1;
        auto s = std::make_shared<Script>();
        s->values = {50, 1, 0, 50, 1, 0, 50, 1, 0};
        for (int v : c.redraw) s->values.push_back(v);
        const gacha::Pools left = gacha::buildPools(sm(), t(), true);
        const int tickets = sm().gachaTicket;
        const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), 1, from(s));
        EXPECT_TRUE(s->values.empty());
        const auto redrawn = static_cast<std::size_t>(c.redraw[0]);
        EXPECT_EQ(spin.tousenNoVec[redrawn], c.tier);
        EXPECT_EQ(spin.checkNewVec[redrawn], 1);
        const std::vector<int>& pool = c.tier == 1   ? left.mori1
                                       : c.tier == 2 ? left.mori2
                                                     : left.ofKind(c.kind);
        EXPECT_EQ(spin.itemNoVec[redrawn], pool.front());
        if (c.tier == 3) {
            EXPECT_EQ(spin.itemSyubetuVec[redrawn], c.kind);
        }
        EXPECT_EQ(sm().gachaTicket, tickets + 2);
        EXPECT_EQ(spin.checkNewVec[0] + spin.checkNewVec[1] + spin.checkNewVec[2], 1);
    }
}

TEST_F(GachaChusenTest, ThreeDuplicatesWithoutTicketsOrWithNothingLeftKeepThreeTickets) {
    for (int useTicket : {0, 1}) {
        fresh();
        SCOPED_TRACE(useTicket);
        ownAll(useTicket == 1, useTicket == 1, true, useTicket == 1, useTicket == 1);
        auto s = std::make_shared<Script>();
        s->values = {50, 1, 0, 50, 1, 0, 50, 1, 0};
        const int tickets = sm().gachaTicket;
        const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), useTicket, from(s));
        EXPECT_TRUE(s->values.empty());
        EXPECT_EQ(spin.checkNewVec, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(sm().gachaTicket, tickets + 3);
    }
}

// With no stage reached every pool is empty: a capsule gives one ticket and owns nothing.
TEST_F(GachaChusenTest, ADrawIntoAnEmptyPoolGivesATicketAndNothingOwned) {
    sm().gachaKaihouStat = 0;
    auto s = std::make_shared<Script>();
    s->values = {1, 21, 50, 90};
    const int tickets = sm().gachaTicket;
    const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), 0, from(s));
    EXPECT_EQ(spin.itemNoVec, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(spin.checkNewVec, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(sm().gachaTicket, tickets + 3);
}

TEST_F(GachaChusenTest, ATopHarpoonKeepsTheShareOfTheLevelThreeLevelsUp) {
    auto next = [this](int n) { return n <= 0 ? 0 : t().getRankDataNextLevelUpExp(n); };
    struct Case {
        int level;
        int levelAfter;
        bool expKept;
    };
    for (const Case c : {Case{1, 4, false}, Case{196, 199, false}, Case{197, 200, true}, Case{198, 200, true},
                         Case{200, 200, true}}) {
        SCOPED_TRACE(c.level);
        sm().playerLevel = c.level;
        const int from = next(c.level - 1), to = c.level < 200 ? next(c.level) : from;
        sm().playerKeikenRui = from + (to - from) / 4;
        const int exp = sm().playerKeikenRui;
        gacha::gainTopHarpoonLevels(sm(), t());
        EXPECT_EQ(sm().playerLevel, c.levelAfter);
        if (c.expKept) {
            EXPECT_EQ(sm().playerKeikenRui, exp);
        } else {
            const double share = static_cast<double>(exp - from) / (to - from);
            const int gain =
                static_cast<int>((next(c.level + 2) - exp) + (next(c.level + 3) - next(c.level + 2)) * share);
            EXPECT_EQ(sm().playerKeikenRui, exp + gain);
            EXPECT_GE(sm().playerKeikenRui, next(c.levelAfter - 1));
            EXPECT_LT(sm().playerKeikenRui, next(c.levelAfter));
        }
    }
}

TEST_F(GachaChusenTest, TwoNewTopHarpoonsInOneSpinRaiseSixLevels) {
    const gacha::Pools pools = gacha::buildPools(sm(), t(), false);
    ASSERT_GE(pools.mori1.size(), 2u);
    sm().playerLevel = 10;
    sm().playerKeikenRui = t().getRankDataNextLevelUpExp(9);
    auto s = std::make_shared<Script>();
    s->values = {1, 0, 1, 1, 50, 1, 0};
    const gacha::KisekaeSpin spin = gacha::drawKisekae(sm(), t(), 0, from(s));
    EXPECT_EQ(spin.newTopHarpoons, 2);
    EXPECT_EQ(sm().playerLevel, 16);
}

// The class counts of the gacha screen and the stock check: waiting below the last stage,
// complete at it, stock while any class holds an item not owned.
TEST_F(GachaChusenTest, StockIsWaitingBelowTheLastStageAndCompleteAtIt) {
    EXPECT_EQ(gacha::stockOf(sm(), t()), gacha::Stock::Some);
    for (int stage : {5, 6}) {
        fresh();
        sm().gachaKaihouStat = stage;
        ownAll(true, true, true, true, true);
        // Harpoons that raise one level are counted with the top class on the screen.
        for (int no = 1; no <= SM::MORI_DATA_ROW; ++no)
            if (t().getMoriDataLevelUp(no) > 0 && t().getMoriDataGachaSyubetu(no) >= 1 &&
                t().getMoriDataGachaSyubetu(no) <= stage)
                sm().getMoriVec[static_cast<std::size_t>(no)] = 1;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(gacha::unownedInClass(sm(), t(), k), 0);
        EXPECT_EQ(gacha::stockOf(sm(), t()), stage == 6 ? gacha::Stock::Complete : gacha::Stock::Waiting);
        const gacha::Pools p = gacha::buildPools(sm(), t(), false);
        sm().getKisekaeFriendVec[static_cast<std::size_t>(p.friends.back())] = 0;
        EXPECT_EQ(gacha::unownedInClass(sm(), t(), 3), 1);
        EXPECT_EQ(gacha::stockOf(sm(), t()), gacha::Stock::Some);
    }
}

}  // namespace
