/*
 * Drives the experience bar through gains and checks its fill, the text of what is still needed,
 * the level-ups and the burst that goes with them. setFirstDisp places the bar inside a level,
 * setGetExp hands it a gain, and play_loop() then runs one eased segment per level touched until
 * barAnimStat reaches STAT_END. Expected values come from the rank table through threshold(), so
 * the tests follow its numbers. A last test covers the rarity badge.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "mc/ExpBarMC.h"
#include "mc/RareDispMC.h"
#include "support/BattleWorld.h"

namespace {

class ExpBarMCTest : public battletest::BattleWorld {
  protected:
    void SetUp() override { start(); }
    // Total experience at which the given level ends. Level 1 starts at 0 and level L at
    // threshold(L - 1); the top level has -1, which must not be used as an amount.
    int threshold(int level) { return w.root->pro->dataTables.getRankDataNextLevelUpExp(level); }
    // Steps until the bar has finished; the number of frames.
    int run(ExpBarMC& bar) {
        int n = 0;
        // The limit turns a bar that never finishes into a result of 200 instead of a hanging
        // test. A bar that has already ended returns 0.
        while (bar.barAnimStat != ExpBarMC::STAT_END && n < 200) {
            bar.play_loop();
            ++n;
        }
        return n;
    }
};

TEST(ExpBarRulesTest, SegmentLengthFollowsTheShareOfTheBar) {
    struct Case {
        double from, to;
        // The cases fit about 60 frames for a whole bar, rounded and held to 15 at most, with 4
        // where that comes to nothing: a share of 0.02 gives 1.2 and so 1 frame, 0.005 gives 0.3
        // and so 4.
        int frames;
    } cases[] = {{0, 0.1, 6},     {0.5, 0.52, 1}, {0.2, 0.205, 4}, {0, 0.3, 15},
                 {0.1, 0.35, 15}, {0.4, 0.4, 4},  {0, 1, 15},      {0.9, 1, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(ExpBarMC::segmentFrames(c.from, c.to), c.frames) << c.from << "→" << c.to;
}

TEST_F(ExpBarMCTest, FirstDisplayShowsTheShareOfTheLevelAndWhatIsStillNeeded) {
    ExpBarMC bar;
    const int b = threshold(2), n = threshold(3);
    // The arguments are the total so far, the level's end, its start and the level. At 40 past the
    // start of level 3, the bar shows 40 out of n - b.
    bar.setFirstDisp(b + 40, n, b, 3);
    EXPECT_EQ(bar.tugiLvText->text(), std::to_string(n - b - 40));
    EXPECT_NEAR(bar.keikenBar->scaleX(), 40.0 / (n - b), 1e-4);
    EXPECT_FALSE(bar.levelUpEfectMC->visible());
    bar.setFirstDisp(b, n, b, 3);
    EXPECT_DOUBLE_EQ(bar.keikenBar->scaleX(), 0);
}

TEST_F(ExpBarMCTest, AGainWithinTheLevelFillsWithAnEasedSegment) {
    ExpBarMC bar;
    const int n = threshold(1);  // level 1 spans 0 to n
    bar.setFirstDisp(0, n, 0, 1);
    bar.setGetExp(n / 2);
    // Repeats the integer halving of the gain, so that an odd n gives the same end point as the
    // bar's.
    const double end = static_cast<double>(n / 2) / n;
    const int frames = ExpBarMC::segmentFrames(0, end);
    for (int f = 1; f <= frames; ++f) {
        bar.play_loop();
        const double x = static_cast<double>(f) / frames;
        // The fill slows towards its end: halfway through the frames it has covered 1 - 0.5 * 0.5,
        // or three quarters of the way.
        EXPECT_NEAR(bar.keikenBar->scaleX(), end * (1 - (1 - x) * (1 - x)), 1e-4) << f;
    }
    EXPECT_EQ(bar.barAnimStat, ExpBarMC::STAT_END);
    EXPECT_EQ(bar.tugiLvText->text(), std::to_string(n - n / 2));
    EXPECT_EQ(bar.levelUpFlg, 0);
}

TEST_F(ExpBarMCTest, GainOfNothingRunsOneEmptySegmentOfFourFrames) {
    ExpBarMC bar;
    bar.setFirstDisp(5, threshold(1), 0, 1);
    const double s = bar.keikenBar->scaleX();
    bar.setGetExp(0);
    // Even an unchanged share takes a segment, so the bar still reaches its end state and whoever
    // waits for it can go on.
    EXPECT_EQ(run(bar), 4);
    EXPECT_DOUBLE_EQ(bar.keikenBar->scaleX(), s);
    EXPECT_EQ(bar.levelUpFlg, 0);
}

TEST_F(ExpBarMCTest, TwoThresholdsCrossedGiveTwoLevelUpsAndKeepTheRemainder) {
    ExpBarMC bar;
    bar.setFirstDisp(10, threshold(1), 0, 1);
    const int target = threshold(2) + 4;
    // setGetExp takes the gain and not the new total, hence the 10 already held is subtracted. The
    // bar ends 4 into level 3.
    bar.setGetExp(target - 10);
    run(bar);
    EXPECT_EQ(bar.levelUpFlg, 2);
    EXPECT_EQ(bar.level, 3);
    EXPECT_EQ(w.soundsPlayed("SE_levelup_piron"), 2);
    EXPECT_TRUE(bar.levelUpEfectMC->visible());
    EXPECT_NEAR(bar.keikenBar->scaleX(), 4.0 / (threshold(3) - threshold(2)), 1e-4);
    EXPECT_EQ(bar.tugiLvText->text(), std::to_string(threshold(3) - target));
}

// Each level gained bursts on the bar: seen on nine frames, the level-up's own first, and then it
// hides itself until the next level.
TEST_F(ExpBarMCTest, TheLevelUpBurstIsSeenOnNineFramesForEachLevel) {
    auto bar = std::make_shared<ExpBarMC>();
    // The burst hides itself as the display list is stepped, so the bar has to hang under the
    // root; play_loop() alone wouldn't run the burst's frames.
    w.root->addChild(bar);
    bar->setFirstDisp(threshold(1) - 1, threshold(1), 0, 1);
    bar->setGetExp(threshold(2) - threshold(1) + 1);  // up to the second threshold
    std::vector<int> seenPerLevel;
    for (int i = 0; i < 120; ++i) {
        const int before = bar->levelUpFlg;
        bar->play_loop();
        // A new count is opened before visibility is read, so the frame of the level-up itself is
        // the first of the nine. The world is stepped only after counting, or that frame would be
        // missed.
        if (bar->levelUpFlg != before) seenPerLevel.push_back(0);
        if (!seenPerLevel.empty() && bar->levelUpEfectMC->visible()) ++seenPerLevel.back();
        w.h.step();
    }
    ASSERT_EQ(bar->levelUpFlg, 2);
    EXPECT_EQ(seenPerLevel, (std::vector<int>{9, 9}));
    EXPECT_FALSE(bar->levelUpEfectMC->visible());
    w.root->removeChild(bar.get());
}

TEST_F(ExpBarMCTest, ThreeThresholdsCrossedCountThreeLevelUps) {
    ExpBarMC bar;
    bar.setFirstDisp(10, threshold(1), 0, 1);
    bar.setGetExp(threshold(3) + 4 - 10);
    run(bar);
    EXPECT_EQ(bar.levelUpFlg, 3);
    EXPECT_EQ(bar.level, 4);
}

TEST_F(ExpBarMCTest, TargetOnAThresholdLevelsUpAndEndsWithAnEmptyFourFrameSegment) {
    ExpBarMC bar;
    bar.setFirstDisp(10, threshold(1), 0, 1);
    bar.setGetExp(threshold(1) - 10);
    int frames = 0;
    // Stops on the very frame of the level-up, when the bar has been emptied and the closing
    // segment prepared but not yet run.
    while (bar.levelUpFlg == 0 && frames < 50) {
        bar.play_loop();
        ++frames;
    }
    EXPECT_EQ(bar.tugiLvText->text(), std::to_string(threshold(2) - threshold(1)));
    EXPECT_DOUBLE_EQ(bar.keikenBar->scaleX(), 0);
    EXPECT_EQ(bar.animTime, 4);
    // Reaching the threshold exactly leaves a remainder of 0, so the new level's segment goes from
    // 0 to 0 and takes the four frames of an empty one.
    EXPECT_EQ(run(bar), 4);
    EXPECT_DOUBLE_EQ(bar.keikenBar->scaleX(), 0);
    EXPECT_EQ(bar.level, 2);
}

TEST_F(ExpBarMCTest, TopLevelShowsMaxAndFinishesAtOnce) {
    int top = 1;
    while (threshold(top) != -1 && top < 300) ++top;
    // Makes sure that the search ended at the top level's mark and not at its limit of 300.
    ASSERT_EQ(threshold(top), -1);
    ExpBarMC bar;
    bar.setFirstDisp(threshold(top - 1) + 10, -1, threshold(top - 1), top);
    EXPECT_EQ(bar.tugiLvText->text(), "Max");
    EXPECT_DOUBLE_EQ(bar.keikenBar->scaleX(), 1);
    bar.setGetExp(1000);
    EXPECT_EQ(run(bar), 1);
    EXPECT_EQ(bar.levelUpFlg, 0);

    // A level-up onto the top level shows Max whatever remains of the gain.
    ExpBarMC last;
    last.setFirstDisp(threshold(top - 2), threshold(top - 1), threshold(top - 2), top - 1);
    // The gain fills the last level that has an end and goes 5000 beyond it; with no further
    // threshold to measure against, the surplus changes nothing on the bar.
    last.setGetExp(threshold(top - 1) - threshold(top - 2) + 5000);
    run(last);
    EXPECT_EQ(last.levelUpFlg, 1);
    EXPECT_EQ(last.tugiLvText->text(), "Max");
    EXPECT_DOUBLE_EQ(last.keikenBar->scaleX(), 1);
}

TEST_F(ExpBarMCTest, RarityBadgeShowsOneLetterForRanksOneToSeven) {
    RareDispMC badge;
    const char* letters[] = {"rare_f", "rare_e", "rare_d", "rare_c", "rare_b", "rare_a", "rare_s"};
    // Ranks 0 and 8 lie outside the range and show no letter, while rank 3 shows the third,
    // rare_d. One badge serves all the ranks, so each setRare must also hide the letter before it.
    for (int rank = 0; rank <= 8; ++rank) {
        badge.setRare(rank);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(badge.getChildByName(letters[i])->visible(), i + 1 == rank) << rank;
    }
}

}  // namespace
