/*
 * Checks what a won battle pays out and how the result dialog reveals it. The rules tests call the
 * static experience and scale formulas directly, while the fixture starts a battle, opens a
 * BattleResultPop on it and steps its loop. Records, experience and the lottery are settled inside
 * startPop(), so they can be read at once; the raise, the bar, the level-up request and the
 * buttons follow over later frames. Random draws come from a fixed list, which makes the lottery
 * predictable and its number of draws countable.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Tables.h"
#include "engine/core/Random.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ExpBarMC.h"
#include "mc/RareDispMC.h"
#include "mc/ResultElementMC.h"
#include "support/BattleWorld.h"

namespace {

using RP = BattleResultPop;
using SM = StatusManager;

// Random numbers from a list, counting the draws.
class CountingRandom final : public rt::Random {
  public:
    explicit CountingRandom(std::vector<double> v) : values(std::move(v)) {}
    // The list repeats when it runs out, so it must hold at least one value: an empty one would
    // divide by zero in the modulo.
    double next() override { return values[draws++ % values.size()]; }
    std::vector<double> values;
    std::size_t draws = 0;
};

// The rows fit E x (1.1E + 8) x the gap multiplier, rounded: level 15 at player level 10 gives 15
// x 24.5 = 367.5, so 368. The boss's triple is 3 x 368 = 1104 and not the 1102.5 of the unrounded
// value.
TEST(BattleResultRulesTest, ExperienceFromTheLevels) {
    struct Case {
        int E, P, exp;
    } cases[] = {{10, 10, 190}, {20, 10, 900}, {10, 20, 95}, {15, 10, 368}, {10, 16, 171}, {1, 1, 9}};
    for (const auto& c : cases) EXPECT_EQ(RP::expKeisanOf(c.E, c.P), c.exp) << c.E << " at " << c.P;
    // The first shrine boss's triple is of the rounded value.
    EXPECT_EQ(3 * RP::expKeisanOf(15, 10), 1104);
}

// d is the fish's level minus the player's. Within 5 levels nothing changes, beyond that each
// level moves the factor by 0.1, and from 10 on it stays at 0.5 or 1.5.
TEST(BattleResultRulesTest, MultiplierByLevelGap) {
    struct Case {
        int d;
        double m;
    } cases[] = {{-40, 0.5}, {-10, 0.5}, {-9, 0.6}, {-8, 0.7}, {-7, 0.8}, {-6, 0.9},
                 {-5, 1},    {-1, 1},    {0, 1},    {1, 1},    {5, 1},    {6, 1.1},
                 {7, 1.2},   {8, 1.3},   {9, 1.4},  {10, 1.5}, {30, 1.5}};
    for (const auto& c : cases) EXPECT_NEAR(RP::expBairitu(c.d), c.m, 1e-12) << c.d;
}

// t decides the win and r the kind. The win needs t below 50 without a loupe and below 65, 80 or
// 100 with loupe 4, 5 or 6, so a t of 100 loses even with the best. The number is half the level
// with the fraction dropped but at least 1: level 3 gives 1, level 28 gives 14. A loss leaves kind
// and number at 0.
TEST(BattleResultRulesTest, ScaleLotteryWinsBelowTheThreshold) {
    struct Case {
        int loupe, t, r, level;
        bool won;
        int kind, num;
    } cases[] = {
        {0, 49, 10, 28, true, SM::TUTI_GET_UROKO_2, 14},
        {0, 49, 11, 28, true, SM::TUTI_GET_UROKO_1, 14},
        {0, 50, 1, 28, false, 0, 0},
        {3, 49, 1, 1, true, SM::TUTI_GET_UROKO_2, 1},  // not a loupe: the plain odds
        {4, 64, 15, 2, true, SM::TUTI_GET_UROKO_2, 1},
        {4, 65, 15, 2, false, 0, 0},
        {5, 79, 26, 3, true, SM::TUTI_GET_UROKO_1, 1},
        {5, 80, 1, 3, false, 0, 0},
        {6, 99, 50, 40, true, SM::TUTI_GET_UROKO_2, 20},
        {6, 100, 1, 40, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto u = RP::urokoChusenOf(c.loupe, c.t, c.r, c.level);
        EXPECT_EQ(u.won, c.won) << "loupe " << c.loupe << " t " << c.t;
        EXPECT_EQ(u.kind, c.kind) << "loupe " << c.loupe << " r " << c.r;
        EXPECT_EQ(u.num, c.num) << "level " << c.level;
    }
}

class BattleResultPopTest : public battletest::BattleWorld {
  protected:
    // Beats fish 6 of level `level` at the player's level and experience, and opens the result.
    BattleResultPop& win(int level, std::function<void(SM&)> prepare = {}, int boss = 0, int fishNo = 6) {
        setFish(fishNo, {.power = 0, .layout = 1, .pattern = 0, .level = level, .life = 10});
        Main& root = start();
        if (prepare) prepare(sm());
        battle = std::make_shared<BattlePop>("haikei_005");
        root.addChild(battle);
        // No throw is made: the battle is only started, and the result is opened on it as if it
        // had been won.
        battle->startPop(fishNo, boss);
        result = std::make_shared<BattleResultPop>();
        // The generator and the callback must be set before startPop(), because the draws and the
        // first-catch notice happen inside it.
        result->random = &random;
        result->firstCatchFunc = [this](int enemyNo) { firstCatches.push_back(enemyNo); };
        root.addChild(result);
        result->startPop(fishNo, *battle, "haikei_005", 1);
        return *result;
    }
    void frame() {
        w.h.step();
        result->play_loop();
    }
    SM& sm() { return w.root->pro->statusManager; }
    // Thresholds are totals and not steps: levels 1, 2 and 3 end at 16, 46 and 206.
    int threshold(int level) { return w.root->pro->dataTables.getRankDataNextLevelUpExp(level); }
    void endEvent6(SM& s) {
        s.eventStatusVec.at(static_cast<std::size_t>(s.getEventNoIndex(6))) = SM::EVENT_STAT_END;
    }
    std::vector<int> firstCatches;        // what the owner was told of first catches
    // Declared ahead of result, so it is destroyed after it; result keeps a pointer to it. Each
    // draw maps to 1 through 100, the first being t and the second r.
    CountingRandom random{{0.30, 0.05}};  // t 31, r 6: a win, rare without a loupe
    std::shared_ptr<BattlePop> battle;
    std::shared_ptr<BattleResultPop> result;
};

TEST_F(BattleResultPopTest, FirstCatchIsRecordedWithTheHuntAndThePreserve) {
    auto& r = win(10, [](SM& s) {
        s.playerLevel = 10;
        s.playerKeikenRui = 0;
        // The name carries markup on purpose: the field has to show it letter by letter and not
        // interpret it.
        s.playerName = "<font size='70'>ナギ";
    });
    // watchFishVec is indexed by the table's fish number, while the preserve counts by enemy
    // number 6; the two must not be swapped.
    const int fishNo = w.root->pro->dataTables.getFishDataFishNo(6);
    EXPECT_EQ(r.stat, 1);
    EXPECT_EQ(sm().logHuntNum, 1);
    EXPECT_EQ(sm().cntIkesuFishNum(6), 1);
    EXPECT_EQ(sm().watchFishVec.at(static_cast<std::size_t>(fishNo)), 1);
    EXPECT_TRUE(r.newMC->visible());
    EXPECT_FALSE(r.closeBtn->visible());
    EXPECT_EQ(r.statusNameText->text(), "<font size='70'>ナギ");
    EXPECT_EQ(r.enemyNameText->text(), w.root->pro->dataTables.getFishDataName(6));
    EXPECT_EQ(r.rareMC->rareNo, w.root->pro->dataTables.getFishDataRank(6));
    EXPECT_EQ(r.resultElementMC->stat, ResultElementMC::STAT_KAMAE);
    EXPECT_EQ(r.getExp, 190);
    // No lottery before story key 6 has ended: no number is drawn.
    EXPECT_EQ(random.draws, 0u);
    EXPECT_EQ(r.urokoGetFlg, 0);
}

TEST_F(BattleResultPopTest, ASecondCatchShowsNoMarkAndKeepsTheFirstDate) {
    const int fishNo = 6;
    auto& r = win(3, [&](SM& s) {
        const int no = w.root->pro->dataTables.getFishDataFishNo(fishNo);
        s.watchFishVec.at(static_cast<std::size_t>(no)) = 2;
    });
    EXPECT_FALSE(r.newMC->visible());
    EXPECT_EQ(sm().watchFishVec.at(static_cast<std::size_t>(w.root->pro->dataTables.getFishDataFishNo(6))),
              3);
}

TEST_F(BattleResultPopTest, OnlyAFirstCatchTellsTheOwnerWithTheEnemyNumber) {
    for (const auto& [hunted, told] : {std::pair{0, true}, std::pair{1, false}, std::pair{5, false}}) {
        SCOPED_TRACE(testing::Message() << "hunted " << hunted << " times before");
        firstCatches.clear();
        // The first pass has no root yet. On later passes the result goes before the battle it was
        // started on, and the root leaves its parent before it is released.
        if (w.root) {
            // Each case on a fresh root.
            result->_delete();
            battle->_delete();
            result.reset();
            battle.reset();
            w.root->parent()->removeChild(w.root.get());
            w.root.reset();
        }
        win(3, [&](SM& s) {
            s.watchFishVec.at(static_cast<std::size_t>(w.root->pro->dataTables.getFishDataFishNo(6))) =
                hunted;
        });
        EXPECT_EQ(firstCatches, told ? std::vector<int>{6} : std::vector<int>{});
    }
}

// The win is drawn at opening, but the request for the notice stays 0 until the inner clip reaches
// INNER_RAISE_FRAME, so the player does not learn of the scales before the reveal.
TEST_F(BattleResultPopTest, LotteryAfterKeySixCreditsTheScalesAtTheRaise) {
    auto& r = win(28, [this](SM& s) {
        endEvent6(s);
        s.playerLevel = 28;
    });
    EXPECT_EQ(random.draws, 2u);
    EXPECT_EQ(r.urokoGetFlg, 1);
    EXPECT_EQ(r.urokoSyubetsu, SM::TUTI_GET_UROKO_2);
    EXPECT_EQ(r.urokoNum, 14);
    int frames = 0;
    while (r._mc->currentFrame() < RP::INNER_RAISE_FRAME && frames < 40) {
        EXPECT_EQ(r.urokoTutiRequestKind, 0);
        frame();
        ++frames;
    }
    EXPECT_EQ(r.urokoTutiRequestKind, SM::TUTI_GET_UROKO_2);
    EXPECT_EQ(r.urokoTutiRequestNum, 14);
    EXPECT_EQ(r.resultElementMC->stat, ResultElementMC::STAT_AGE);
    EXPECT_EQ(w.soundsPlayed("SE_batoru_kati"), 1);
}

TEST_F(BattleResultPopTest, LostLotteryDrawsBothNumbersAndCreditsNothing) {
    // 51 misses the plain limit of 50 by the smallest step. The second number is drawn all the
    // same, so a loss uses up as many draws as a win.
    random.values = {0.50, 0.01};  // t 51
    auto& r = win(28, [this](SM& s) { endEvent6(s); });
    EXPECT_EQ(random.draws, 2u);
    EXPECT_EQ(r.urokoGetFlg, 0);
}

// The gain at level 30 against 1 is far above 206, enough for three levels. It is cut back to the
// 46 that ends level 2, so the player stands at the very start of level 3 and the bar is empty.
TEST_F(BattleResultPopTest, AGainOverThreeThresholdsStopsAtTwoLevelUps) {
    auto& r = win(30, [](SM& s) {
        s.playerLevel = 1;
        s.playerKeikenRui = 0;
    });
    ASSERT_GE(RP::expKeisanOf(30, 1), threshold(3));
    EXPECT_EQ(sm().playerLevel, 3);
    EXPECT_EQ(sm().playerKeikenRui, threshold(2));
    EXPECT_EQ(r.getExp, threshold(2));
    for (int i = 0; i < 200 && r.levelUpRequest == 0; ++i) frame();
    EXPECT_EQ(r.levelUpRequest, 2);
    EXPECT_EQ(r.expBarMC->level, 3);
    EXPECT_DOUBLE_EQ(r.expBarMC->keikenBar->scaleX(), 0);
    EXPECT_EQ(r.levelText->text(), "3");
}

// Under the limit of two levels nothing is cut: the total stays 68 and not 46.
TEST_F(BattleResultPopTest, AGainOverExactlyTwoThresholdsKeepsItsRemainder) {
    // Fish level 5 at player level 1: 5 x 13.5 x 1 = 67.5 -> 68, past 16 and 46, short of 206.
    auto& r = win(5, [](SM& s) {
        s.playerLevel = 1;
        s.playerKeikenRui = 0;
    });
    ASSERT_EQ(r.getExp, 68);
    ASSERT_LT(68, threshold(3));
    EXPECT_EQ(sm().playerLevel, 3);
    EXPECT_EQ(sm().playerKeikenRui, 68);
}

TEST_F(BattleResultPopTest, RevealRaisesFillsTheBarThenShowsTheButtons) {
    auto& r = win(1, [](SM& s) {
        s.playerLevel = 5;
        s.playerKeikenRui = 460;
    });
    int n = 0, raisedAt = 0, barAt = 0, buttonsAt = 0;
    while (!r.closeBtn->visible() && n < 200) {
        frame();
        ++n;
        // Each variable keeps the first frame in which its condition held; 0 means not yet.
        if (!raisedAt && r.resultElementMC->stat == ResultElementMC::STAT_AGE) raisedAt = n;
        if (!barAt && r.expBarMC->barAnimStat == ExpBarMC::STAT_END) barAt = n;
    }
    buttonsAt = n;
    EXPECT_GT(raisedAt, 0);
    EXPECT_GT(barAt, raisedAt);
    // No level-up: the buttons show in the frame the bar finishes.
    EXPECT_EQ(buttonsAt, barAt);
    EXPECT_EQ(r.levelUpRequest, 0);
    EXPECT_TRUE(r.shareBtn->visible());
}

// 190 x 1.4 = 266 carries the player over a level, which puts the notice between the bar and the
// buttons: 13 frames to the request, then 25 more.
TEST_F(BattleResultPopTest, LevelUpNoticeIsAskedThirteenFramesAfterTheBarAndButtonsTwentyFiveLater) {
    auto& r = win(10, [](SM& s) {
        s.playerLevel = 1;
        s.playerKeikenRui = 0;
    });
    int n = 0, barAt = 0, askedAt = 0;
    while (!r.closeBtn->visible() && n < 300) {
        frame();
        ++n;
        if (!barAt && r.expBarMC->barAnimStat == ExpBarMC::STAT_END) barAt = n;
        if (!askedAt && r.levelUpRequest) askedAt = n;
    }
    EXPECT_EQ(askedAt - barAt, 13);
    EXPECT_EQ(n - askedAt, 25);
}

// The gap of -130 halves the experience before it is tripled: 20 x 30 x 0.5 = 300, so 900. The
// boss is left at the stage before its victory scene, with its life marked as beaten.
TEST_F(BattleResultPopTest, FirstShrineBossTriplesTheExperienceAndWaitsForItsVictory) {
    auto& r = win(
        20,
        [](SM& s) {
            s.playerLevel = 150;
            s.playerKeikenRui = 0;
        },
        SM::BOSS_HOKORA_1, 191);
    EXPECT_EQ(r.bossFlg, SM::BOSS_HOKORA_1);
    EXPECT_EQ(r.getExp, 3 * RP::expKeisanOf(20, 150));
    EXPECT_EQ(sm().bossStatVec.at(SM::BOSS_HOKORA_1), SM::BOSS_STAT_VICTORY_MAE);
    EXPECT_EQ(sm().bossLifeVec.at(SM::BOSS_HOKORA_1), SM::BOSS_LIFE_GEKIHA);
    // Whether this boss enters the preserve is decided by the event table, so the expected count
    // is read from there.
    EXPECT_EQ(sm().cntIkesuFishNum(191), w.root->pro->dataTables.getBattleEventDataIkesu(1) == 1 ? 1 : 0);
    EXPECT_EQ(r.backGroundMC->symbol()->name, "haikei_004");
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(w.soundsPlayed("SE_nusi_win"), 1);
    EXPECT_EQ(w.soundsPlayed("SE_batoru_kati"), 0);
}

// The flight passes through a relay point halfway in x. fishAnimFlg goes from 1 to 3 on landing,
// and stat drops to 0 one frame later, so an owner has a frame in which ikesuArrived is set and
// the dialog still open.
TEST_F(BattleResultPopTest, ClosedResultFliesTheFishIntoThePreserveButton) {
    auto& r = win(1);
    for (int i = 0; i < 120 && !r.closeBtn->visible(); ++i) frame();
    const rt::Point target{64, 1060};
    r.closePop(target);
    EXPECT_EQ(r.fishAnimFlg, 1);
    EXPECT_NEAR(r.relayValue.x, (r._startValue.x + target.x) / 2, 1e-9);
    int n = 0, signedEnd = 0;
    // Starts far above any real distance so that the first comparison passes; from then on the
    // fish may not move away from the button.
    double lastD = 1e9;
    while (r.fishAnimFlg == 1 && n < 100) {
        frame();
        ++n;
        // The signed test of the original layout: the button lies left of and below the fish.
        if (!signedEnd && r.fish->x() - target.x <= 3 && r.fish->y() - target.y <= 3) signedEnd = n;
        const double d = std::hypot(r.fish->x() - target.x, r.fish->y() - target.y);
        EXPECT_LE(d, lastD + 1e-6) << n;
        lastD = d;
    }
    EXPECT_EQ(r.fishAnimFlg, 3);
    EXPECT_EQ(n, signedEnd);
    EXPECT_TRUE(r.ikesuArrived);
    EXPECT_LE(std::abs(r.fish->x() - target.x), 3);
    EXPECT_LT(r.fish->scaleX(), 1.6);
    frame();
    EXPECT_EQ(r.stat, 0);
}

// A full preserve keeps nothing and nothing says so: the records are made and the fish flies to
// the preserve button as after any win.
TEST_F(BattleResultPopTest, AFullPreserveKeepsTheRecordsAndTheFishFliesAllTheSame) {
    auto& r = win(1, [](SM& s) {
        // Filled with another enemy number, so a count of 0 for fish 6 shows that the catch was
        // not stored.
        for (int i = 0; i < SM::IKESU_MAX; ++i) s.addIkesu(3);
    });
    EXPECT_EQ(sm().cntIkesuFishNum(6), 0);
    EXPECT_EQ(sm().logHuntNum, 1);
    EXPECT_TRUE(r.newMC->visible());
    for (int i = 0; i < 120 && !r.closeBtn->visible(); ++i) frame();
    const rt::Point target{64, 1060};
    r.closePop(target);
    EXPECT_EQ(r.fishAnimFlg, 1);
    int n = 0;
    while (r.stat != 0 && n < 100) {
        frame();
        ++n;
    }
    EXPECT_EQ(r.stat, 0);
    EXPECT_TRUE(r.ikesuArrived);
    EXPECT_LE(std::abs(r.fish->x() - target.x), 3);
}

}  // namespace
