/*
 * Covers how a throw is judged and how the target circles are sized, stacked and grown. The rules
 * tests hand plain numbers to the static gosaOf and judge. The fixture tests put a real field on
 * the stage and compare it with the scales its circles had before setBattle changed them. A drink
 * is then stepped with play_loop on the field, while hit effects, being clips, run under the
 * world's step. Both kinds meet in checkHantei, which judges the fish's place by the field's radii
 * and starts the effect.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleFieldMC.h"
#include "mc/FishElementMC.h"
#include "support/BattleWorld.h"

namespace {

using battletest::FishRow;
using BF = BattleFieldMC;

// field() fills drawn and discW, so a test must call it before reading either. discW is appended
// to, not replaced: after a second call in one test, indices 0 to 4 would still hold the first
// field's widths.
class BattleFieldMCTest : public battletest::BattleWorld {
  protected:
    // A field laid out for fish 1 with the given row, on the stage so that its clips play.
    std::shared_ptr<BattleFieldMC> field(FishRow row, int tutFlg = 0, int bossFlg = 0) {
        // setBattle receives just the fish's number, so the power, layout, speed and pattern have
        // to be in the fish's row before it runs.
        setFish(1, row);
        Main& root = start();
        auto f = std::make_shared<BattleFieldMC>();
        f->setX(320);
        f->setY(500);
        root.addChild(f);
        // Read before setBattle rescales the circles; taken afterwards, the expected values would
        // be derived from the result under test. The braces fill Scales by position, so this order
        // must match n, g, c, b, s2.
        drawn = {f->niceCircleMC->scaleX(), f->goodCircleMC->scaleX(), f->criticalCircleMC->scaleX(),
                 f->badCircleMC->scaleX(), f->goodCircle2MC->scaleX()};
        // Widths at scale 1 of the circles and of their inner discs as drawn.
        for (auto* c : {f->niceCircleMC.get(), f->goodCircleMC.get(), f->criticalCircleMC.get(),
                        f->badCircleMC.get(), f->goodCircle2MC.get()})
            discW.push_back(c->getChildByName("_in")->width());
        // Comes last, once the drawn scales and disc widths have been saved.
        f->setBattle(1, tutFlg, bossFlg);
        return f;
    }
    // Places the fish in the field's own coordinates, where the judged distance is measured from
    // 0, 0: a fish at 3, 4 is 5 away.
    void putFish(BattleFieldMC& f, double x, double y) {
        f.fishMC->setX(x);
        f.fishMC->setY(y);
    }
    // Horizontal scales of the nice, good, critical, bad and second good circles as drawn; zero
    // until field() has run.
    struct Scales {
        double n, g, c, b, s2;
    } drawn{};
    std::vector<double> discW;  // nice, good, critical, bad, second good
};

TEST(BattleFieldRulesTest, ToleranceByPowerCutsTowardZero) {
    // The entries agree with 5 * (1 - power / 10) in doubles, cut to an integer. Power 5 gives 2.5
    // and so 2. Power 8 gives 0, not 1: 1 - 0.8 falls slightly below 0.2, and five times that is
    // just under 1. Integer arithmetic would yield 1 there and fail.
    const int expected[] = {5, 4, 4, 3, 3, 2, 2, 1, 0, 0, 0};
    for (int power = 0; power <= 10; ++power) EXPECT_EQ(BF::gosaOf(power), expected[power]) << power;
}

// Limits are inclusive, and the thousandth beyond one falls to the next ring. In layout 1 the
// tolerance widens the rings: critical reaches 10 + 3 = 13, good 43, nice 83. In layout 3 it
// narrows the bad circle to 25 - 3 = 22, so 22 is still bad and 22.001 is good.
TEST(BattleFieldRulesTest, JudgementOrderAndBoundariesPerLayout) {
    // Radii: critical 10, good 40, nice 80, bad 25, second good 20; tolerance 3.
    const BF::Radii r{10, 40, 80, 25, 20};
    // good2 and kaishi3 are handed to judge as they stand; hantei and effect are the expected
    // answer. good2 is set here just in the layout 4 row, which shows that an unknown layout stays
    // bad even with both flags on.
    struct Case {
        int layout;
        double d;
        bool good2, kaishi3;
        int hantei;
        bool effect;
    } cases[] = {
        {1, 0, false, false, BF::HANTEI_CRITICAL, true},
        {1, 13, false, false, BF::HANTEI_CRITICAL, true},
        {1, 13.001, false, false, BF::HANTEI_GOOD, true},
        {1, 43, false, false, BF::HANTEI_GOOD, true},
        {1, 83, false, false, BF::HANTEI_NICE, true},
        {1, 83.001, false, false, BF::HANTEI_BAD, false},
        {1, 83.001, false, true, BF::HANTEI_NICE, false},  // the story's first hunt softens a miss
        {1, 20, false, true, BF::HANTEI_GOOD, true},
        // Layout 3: critical first though the bad circle covers the centre; good has no tolerance.
        {3, 0, false, false, BF::HANTEI_CRITICAL, true},
        {3, 13, false, false, BF::HANTEI_CRITICAL, true},
        {3, 13.001, false, false, BF::HANTEI_BAD, false},
        {3, 22, false, false, BF::HANTEI_BAD, false},
        {3, 22.001, false, false, BF::HANTEI_GOOD, true},
        {3, 40, false, false, BF::HANTEI_GOOD, true},
        {3, 40.001, false, false, BF::HANTEI_NICE, true},
        {3, 83, false, false, BF::HANTEI_NICE, true},
        {3, 83.001, false, true, BF::HANTEI_BAD, false},
        {0, 0, false, false, BF::HANTEI_BAD, false},
        {4, 0, true, true, BF::HANTEI_BAD, false},
    };
    for (const auto& c : cases) {
        const auto j = BF::judge(c.layout, c.d, r, 3, c.good2, c.kaishi3);
        EXPECT_EQ(j.hantei, c.hantei) << "layout " << c.layout << " d " << c.d;
        // The effect is checked apart from the verdict because the two can part: a softened miss
        // is a nice with no effect.
        EXPECT_EQ(j.effect, c.effect) << "layout " << c.layout << " d " << c.d;
    }
}

// Here the tolerance narrows the bad and second good circles but widens the others. With r, bad
// reaches 25 - 3 = 22 and critical 50 + 3 = 53. A distance of 16 is within the second good's reach
// of 20 - 3 = 17, yet stays bad even after a drink, because the bad circle is asked first.
TEST(BattleFieldRulesTest, LayoutTwoJudgesTheBadCircleFirstAndTheSecondGoodAfterADrink) {
    // Critical 50 around bad 25 around second good 20; tolerance 3.
    const BF::Radii r{50, 70, 90, 25, 20};
    // With bad down to 15 its reach is 12, less than the second good's 17. That opens a ring from
    // 12 to 17 which counts as good after a drink and as critical without one.
    const BF::Radii shrunk{50, 70, 90, 15, 20};
    struct Case {
        const BF::Radii* r;
        double d;
        bool good2;
        int hantei;
    } cases[] = {
        {&r, 0, false, BF::HANTEI_BAD},
        {&r, 22, false, BF::HANTEI_BAD},
        {&r, 16, true, BF::HANTEI_BAD},
        {&r, 22.001, false, BF::HANTEI_CRITICAL},
        {&r, 53, false, BF::HANTEI_CRITICAL},
        {&r, 53.001, false, BF::HANTEI_GOOD},
        {&r, 73, false, BF::HANTEI_GOOD},
        {&r, 73.001, false, BF::HANTEI_NICE},
        {&r, 93, false, BF::HANTEI_NICE},
        {&r, 93.001, false, BF::HANTEI_BAD},
        {&shrunk, 12, true, BF::HANTEI_BAD},
        {&shrunk, 16, true, BF::HANTEI_GOOD},
        {&shrunk, 17, true, BF::HANTEI_GOOD},
        {&shrunk, 17.001, true, BF::HANTEI_CRITICAL},
        {&shrunk, 16, false, BF::HANTEI_CRITICAL},
    };
    for (const auto& c : cases) {
        const auto j = BF::judge(2, c.d, *c.r, 3, c.good2, false);
        EXPECT_EQ(j.hantei, c.hantei) << "d " << c.d << " drink " << c.good2;
        // The story flag is false for these rows, so there is no softened nice and the effect
        // follows directly from the verdict.
        EXPECT_EQ(j.effect, c.hantei != BF::HANTEI_BAD) << "d " << c.d;
    }
}

TEST_F(BattleFieldMCTest, LayoutOneScalesTheCirclesByPower) {
    auto f = field({.power = 4, .layout = 1, .pattern = 0});
    // The divisor is 10.0 because 4 / 10 in integers is 0, which would leave the factor at 1
    // instead of 0.6.
    const double k = 1 - 4 / 10.0;
    EXPECT_EQ(f->gosaNum, 3);
    EXPECT_NEAR(f->niceCircleMC->scaleX(), drawn.n * k, 1e-4);
    EXPECT_NEAR(f->goodCircleMC->scaleX(), drawn.g * k, 1e-4);
    // Compared with the nice circle's drawn scale, not its own: in layout 1 the bad circle takes
    // the nice circle's size.
    EXPECT_NEAR(f->badCircleMC->scaleX(), drawn.n * k, 1e-4);
    EXPECT_DOUBLE_EQ(f->criticalCircleMC->scaleX(), drawn.c);
    EXPECT_FALSE(f->goodCircle2MC->visible());
    // The radius is half the disc's width times its scale. The critical disc counts as 13 wide in
    // layouts 1 and 3 and 120 wide in layout 2, and in layout 1 the power does not shrink it.
    EXPECT_NEAR(f->criticalCircleR, 13 * drawn.c / 2, 0.05);
    EXPECT_NEAR(f->niceCircleR, discW[0] * drawn.n * k / 2, 0.05);
    EXPECT_NEAR(f->goodCircleR, discW[1] * drawn.g * k / 2, 0.05);
    EXPECT_GT(f->niceCircleR, f->goodCircleR);
    EXPECT_GT(f->goodCircleR, f->criticalCircleR);
}

TEST_F(BattleFieldMCTest, TutorialWidensOnlyTheNiceCircleOfLayoutOne) {
    // Power 5 halves the good circle and leaves a tolerance of 2, while the nice circle stands at
    // a fixed 1.83 whatever the power says.
    auto f = field({.power = 5, .layout = 1, .pattern = 0}, 1);
    EXPECT_DOUBLE_EQ(f->niceCircleMC->scaleX(), 1.83);
    EXPECT_NEAR(f->goodCircleMC->scaleX(), drawn.g * 0.5, 1e-4);
    EXPECT_EQ(f->gosaNum, 2);
}

TEST_F(BattleFieldMCTest, LayoutsTwoAndThreeRestackAndResizeTheCircles) {
    {
        // Power 0 keeps the factor at 1, so the scales added for this layout, 0.083 for nice and
        // 0.462 for good, show up alone.
        auto f = field({.power = 0, .layout = 3, .pattern = 0});
        EXPECT_NEAR(f->niceCircleMC->scaleX(), drawn.n + 0.083, 1e-4);
        EXPECT_NEAR(f->goodCircleMC->scaleX(), drawn.g + 0.462, 1e-4);
        EXPECT_DOUBLE_EQ(f->badCircleMC->scaleX(), drawn.b);
        EXPECT_NEAR(f->criticalCircleR, 13 * drawn.c / 2, 0.05);
        EXPECT_NEAR(f->badCircleR, 100 * drawn.b / 2, 0.05);
        EXPECT_FALSE(f->goodCircle2MC->visible());
        // nice, good, bad, critical from the bottom, all just below the marker.
        const int marker = f->getChildIndex(f->circleDummy.get());
        EXPECT_EQ(f->getChildIndex(f->criticalCircleMC.get()), marker - 1);
        EXPECT_EQ(f->getChildIndex(f->badCircleMC.get()), marker - 2);
        EXPECT_EQ(f->getChildIndex(f->goodCircleMC.get()), marker - 3);
        EXPECT_EQ(f->getChildIndex(f->niceCircleMC.get()), marker - 4);
        EXPECT_EQ(f->gosaNum, 5);
        // Taken off the stage while f still owns the field, so the raw pointer stays valid during
        // the call.
        w.root->removeChild(f.get());
    }
}

TEST_F(BattleFieldMCTest, LayoutTwoShowsTheSecondGoodUnderTheBadCircle) {
    auto f = field({.power = 2, .layout = 2, .pattern = 0});
    const double k = 0.8;
    EXPECT_TRUE(f->goodCircle2MC->visible());
    EXPECT_NEAR(f->criticalCircleR, 120 * drawn.c * k / 2, 0.05);
    EXPECT_NEAR(f->badCircleR, 100 * drawn.b * k / 2, 0.05);
    EXPECT_NEAR(f->goodCircle2R, 100 * drawn.s2 * k / 2, 0.05);
    // The extra 0.462 is added before the power factor is applied. Scaling first and adding
    // afterwards would give a larger circle at power 2.
    EXPECT_NEAR(f->goodCircleR, discW[1] * (drawn.g + 0.462) * k / 2, 0.05);
    // Until a drink shrinks the bad circle, the second good lies wholly beneath it.
    EXPECT_LT(f->goodCircle2R, f->badCircleR);
    const int marker = f->getChildIndex(f->circleDummy.get());
    EXPECT_EQ(f->getChildIndex(f->badCircleMC.get()), marker - 1);
    EXPECT_EQ(f->getChildIndex(f->goodCircle2MC.get()), marker - 2);
    EXPECT_EQ(f->getChildIndex(f->criticalCircleMC.get()), marker - 3);
}

TEST_F(BattleFieldMCTest, UnknownLayoutKeepsTheDrawnCirclesAndJudgesEveryThrowBad) {
    auto f = field({.power = 9, .layout = 7, .pattern = 0});
    // Power 9 would leave no tolerance in a known layout; here it stays at 5, as for power 0.
    EXPECT_EQ(f->gosaNum, 5);
    EXPECT_DOUBLE_EQ(f->niceCircleMC->scaleX(), drawn.n);
    putFish(*f, 0, 0);
    EXPECT_EQ(f->checkHantei(), BF::HANTEI_BAD);
    f->useUobitan(1);
    for (int i = 0; i < 20; ++i) f->play_loop();
    // For this layout the growth does not complete: after twenty frames the flag is still up and
    // the circles have not moved.
    EXPECT_EQ(f->uobitanFlg, 1);
    EXPECT_DOUBLE_EQ(f->niceCircleMC->scaleX(), drawn.n);
}

TEST_F(BattleFieldMCTest, CheckHanteiUsesTheFishDistanceAndStartsTheHitEffect) {
    auto f = field({.power = 0, .layout = 1, .pattern = 0});
    auto* nice = f->fishEnsyutuMC->getChild<rt::MovieClip>("nice");
    auto* critical = f->fishEnsyutuMC->getChild<rt::MovieClip>("critical");
    EXPECT_FALSE(nice->visible());
    // Positions are kept in twentieths of a unit, so the limit is cut down to the last twentieth
    // inside it: 83.47 would become 83.45.
    const double edge = f->niceCircleR + f->gosaNum;
    // On the boundary, diagonally: 3-4-5 so that the distance is exact on the position grid.
    putFish(*f, 0, -std::floor(edge * 20) / 20);
    EXPECT_EQ(f->checkHantei(), BF::HANTEI_NICE);
    EXPECT_TRUE(nice->visible());
    // No frame has been stepped yet, so checkHantei itself must both show the clip and move it off
    // frame 1.
    EXPECT_EQ(nice->currentFrame(), 2);
    // One twentieth further out, 83.5 in that example, is the first place beyond the limit.
    putFish(*f, 0, -(std::floor(edge * 20) + 1) / 20);
    EXPECT_EQ(f->checkHantei(), BF::HANTEI_BAD);
    // At distance 5 this is critical whatever the critical radius is, since power 0 alone gives a
    // tolerance of 5.
    putFish(*f, 3, 4);
    EXPECT_EQ(f->checkHantei(), BF::HANTEI_CRITICAL);
    EXPECT_TRUE(critical->visible());
    // The effect ends itself on its own last frame.
    for (int i = 0; i < 30; ++i) w.h.step();
    EXPECT_FALSE(critical->visible());
}

// A critical hit's flash over the fish is seen on eighteen frames, the judging frame first, and then
// hides itself until the next critical.
TEST_F(BattleFieldMCTest, ACriticalHitsFlashIsSeenOnEighteenFrames) {
    auto f = field({.power = 0, .layout = 1, .pattern = 0});
    auto* critical = f->fishEnsyutuMC->getChild<rt::MovieClip>("critical");
    w.h.step(30);
    EXPECT_FALSE(critical->visible()) << "hidden from the set-up on";
    // The second round proves that a clip which has hidden itself can be shown and run again from
    // its start.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "critical " << round + 1);
        putFish(*f, 0, 0);
        ASSERT_EQ(f->checkHantei(), BF::HANTEI_CRITICAL);
        int seen = 0;
        // Visibility is read before the step so that the judging frame counts; reading it
        // afterwards would give 17. Forty passes leave room to catch a flash that lasts too long
        // or comes back.
        for (int i = 0; i < 40; ++i) {
            if (critical->visible()) ++seen;
            w.h.step();
        }
        EXPECT_EQ(seen, 18);
        EXPECT_FALSE(critical->visible());
    }
}

TEST_F(BattleFieldMCTest, StoryKeyThreeRunningTurnsAMissIntoAPlainNice) {
    auto f = field({.power = 0, .layout = 1, .pattern = 0});
    auto& sm = w.root->pro->statusManager;
    // The status list is indexed by row, so the story key 3 has to be turned into its row first.
    const int row = sm.getEventNoIndex(3);
    sm.eventStatusVec.at(static_cast<std::size_t>(row)) = StatusManager::EVENT_STAT_KAISHI;
    putFish(*f, 0, 250);
    EXPECT_EQ(f->checkHantei(), BF::HANTEI_NICE);
    for (const char* n : {"nice", "good", "critical"})
        EXPECT_FALSE(f->fishEnsyutuMC->getChildByName(n)->visible()) << n;
}

TEST_F(BattleFieldMCTest, DrinkGrowsByATenthAFrameAndSetsTheRadiiAtTheEnd) {
    auto f = field({.power = 0, .layout = 2, .pattern = 0});
    const double n0 = f->niceCircleMC->scaleX(), g0 = f->goodCircleMC->scaleX(),
                 b0 = f->badCircleMC->scaleX();
    // A copy of the radii, needed because the drink replaces some of them when it ends.
    const BF::Radii before = f->radii();
    f->useUobitan(1);
    EXPECT_EQ(w.soundsPlayed("SE_item_use_uo"), 1);
    EXPECT_EQ(f->useGood2Flg, 1);
    // One drink aims 0.2 above the present scale for nice and 0.2 below it for bad, with 0.5 as
    // the floor for bad. At a tenth a frame that takes two frames.
    EXPECT_NEAR(f->scaleMokuhyouNice, n0 + 0.2, 1e-9);
    EXPECT_NEAR(f->scaleMokuhyouBad, std::max(b0 - 0.2, 0.5), 1e-9);
    f->play_loop();
    EXPECT_NEAR(f->niceCircleMC->scaleX(), n0 + 0.1, 1e-4);
    EXPECT_NEAR(f->goodCircleMC->scaleX(), g0 + 0.1, 1e-4);
    EXPECT_EQ(f->uobitanFlg, 1);
    // A throw while the circles grow is judged by the radii from before the drink.
    EXPECT_DOUBLE_EQ(f->niceCircleR, before.nice);
    EXPECT_DOUBLE_EQ(f->badCircleR, before.bad);
    f->play_loop();
    EXPECT_EQ(f->uobitanFlg, 0);
    EXPECT_NEAR(f->niceCircleMC->scaleX(), n0 + 0.2, 1e-4);
    // A radius grows in proportion to its scale: going from 1.0 to 1.2 makes it 1.2 times as long.
    // The critical and second good radii are not part of the drink.
    EXPECT_NEAR(f->niceCircleR, before.nice * (n0 + 0.2) / n0, 0.05);
    EXPECT_NEAR(f->badCircleR, before.bad * f->scaleMokuhyouBad / b0, 0.05);
    EXPECT_DOUBLE_EQ(f->criticalCircleR, before.critical);
    EXPECT_DOUBLE_EQ(f->goodCircle2R, before.good2);
}

TEST_F(BattleFieldMCTest, DrinkStopsAtTheLargestAndSmallestScales) {
    auto f = field({.power = 0, .layout = 2, .pattern = 0});
    f->useUobitan(3);
    EXPECT_DOUBLE_EQ(f->scaleMokuhyouNice, BF::CIRCLE_SCALE_MAX);
    EXPECT_DOUBLE_EQ(f->scaleMokuhyouBad, BF::CIRCLE_SCALE_MIN);
    // The length is the gap divided by a tenth and rounded up, so a gap of 0.35 takes 4 frames.
    // The 1e-9 keeps a gap of exact tenths from gaining a frame through rounding error. The limit
    // of 50 ends the loop should the flag stay up.
    int frames = 0;
    while (f->uobitanFlg == 1 && frames < 50) {
        f->play_loop();
        ++frames;
    }
    // The nice circle is the furthest from 1.4: its tenths decide the length.
    EXPECT_EQ(frames, static_cast<int>(std::ceil((1.4 - (drawn.n + 0.083)) / 0.1 - 1e-9)));
    EXPECT_DOUBLE_EQ(f->niceCircleMC->scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(f->goodCircleMC->scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(f->badCircleMC->scaleX(), 0.5);
    // A second drink works from where the circles stand.
    f->useUobitan(1);
    EXPECT_DOUBLE_EQ(f->scaleMokuhyouNice, 1.4);
    // The three circles already stand at their limits, so a single frame is enough to bring the
    // flag down.
    f->play_loop();
    EXPECT_EQ(f->uobitanFlg, 0);
}

TEST_F(BattleFieldMCTest, CircleAboveTheLargestScaleIsSetDownOnTheFirstFrame) {
    // The tutorial's nice circle starts at 1.83, above the limit of 1.4, and drops there in one
    // frame instead of by tenths.
    auto f = field({.power = 0, .layout = 1, .pattern = 0}, 1);
    const double bad = f->badCircleMC->scaleX();
    f->useUobitan(1);
    f->play_loop();
    EXPECT_DOUBLE_EQ(f->niceCircleMC->scaleX(), 1.4);
    EXPECT_DOUBLE_EQ(f->badCircleMC->scaleX(), bad);  // layout 1 keeps its bad circle
}

TEST_F(BattleFieldMCTest, SwimPathFromTheTableAndTheFishGodsFinalForm) {
    {
        auto f = field({.power = 0, .layout = 1, .speed = 18, .pattern = 1});
        EXPECT_EQ(f->curveAnimHelper->setAnimNo, 1);
        f->play_loop();
        // The allowance of 0.025 is half a twentieth, the furthest that rounding to the position
        // grid can move a value.
        EXPECT_NEAR(f->fishMC->x(), 173.914, 0.025);
        EXPECT_EQ(f->fishMC->scaleX(), -1);  // jumped right from its drawn place
        // The placeholder is gone and the shadow sits directly below the child named dummy.
        EXPECT_EQ(f->fishMC->getChildByName("gyoeiDummy"), nullptr);
        auto* shadow = f->fishMC->getChildByName("gyoei");
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(f->fishMC->getChildIndex(shadow) + 1,
                  f->fishMC->getChildIndex(f->fishMC->getChildByName("dummy")));
        EXPECT_DOUBLE_EQ(shadow->x(), -39.6);
        EXPECT_DOUBLE_EQ(shadow->y(), -25.5);
    }
}

TEST_F(BattleFieldMCTest, FishGodsFinalBattleSwimsTheLissajousAtNineteen) {
    // The row's speed 3 and pattern 2 must both give way to the final battle's own path and speed,
    // so reading either from the row would fail here.
    auto f = field({.power = 0, .layout = 1, .speed = 3, .pattern = 2}, 0, StatusManager::BOSS_UOGAMI_2);
    EXPECT_EQ(f->movePatternNo, CurveAnimHelper::ANIM_FINAL);
    EXPECT_EQ(f->curveAnimHelper->speed, 19);
    f->play_loop();
    EXPECT_NEAR(f->fishMC->x(), 23.640, 0.025);
    EXPECT_NEAR(f->fishMC->y(), 35.379, 0.025);
}

}  // namespace
