/*
 * Checks two background decorations, a trail of bubbles and a shoal of fish, by stepping them by
 * hand and comparing place, opacity and state frame by frame. The trail is told the swimmer's step
 * code and facing with each play_loop call. The shoal draws its speed, side and offsets in setAnim
 * and then runs through its states alone. A scripted random source makes those draws known, so it
 * has to be in place before setAnim.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "mc/GyogunMC.h"
#include "mc/PlayerAwaMC.h"
#include "support/FishWorld.h"

namespace {

class IdleDecorationTest : public fishtest::FishWorld {
  protected:
    std::shared_ptr<PlayerAwaMC> trail() {
        return rt::Library::current().createAs<PlayerAwaMC>("PlayerAwaMC");
    }
};

TEST_F(IdleDecorationTest, TheTrailStartsTransparentAndNothingMakesItVisibleUnstepped) {
    auto t = trail();
    root->addChild(t);
    // These steps run the world with the trail on the stage, yet its own play_loop is not called,
    // so the bubbles must stay at their start points.
    for (int f = 0; f < 60; ++f) w.h.step();
    for (std::size_t i = 0; i < PlayerAwaMC::AWA_NUM; ++i) {
        EXPECT_EQ(t->awa[i]->alpha(), 0);
        EXPECT_EQ(t->awa[i]->x(), t->awaPoint[i].x);
        EXPECT_EQ(t->awa[i]->y(), t->awaPoint[i].y);
        EXPECT_EQ(t->awaStat[i], 0);
    }
}

TEST_F(IdleDecorationTest, EachStepCodeMovesTheBubblesByItsRow) {
    struct Case {
        int code;
        double facing;
        std::vector<double> dy;
        double dx;
    };
    // Code 6 adds 2 pixels to each bubble's rise, code 5 turns the rise into sinking, and code 4
    // adds 8 pixels sideways in the sign of the facing. Codes 3 and 7 leave the bubbles still and
    // transparent.
    const std::vector<Case> cases = {
        {0, 1, {-4, -8, -3, -4, -8}, 0}, {1, -1, {-4, -8, -3, -4, -8}, 0},
        {2, 1, {-4, -8, -3, -4, -8}, 0}, {6, 1, {-6, -10, -5, -6, -10}, 0},
        {4, 1, {-4, -8, -3, -4, -8}, 8}, {4, -1, {-4, -8, -3, -4, -8}, -8},
        {5, 1, {4, 8, 3, 4, 8}, 0},      {3, 1, {0, 0, 0, 0, 0}, 0},
        {7, 1, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // A new trail for each row, so that the offsets are those of a single step.
        auto t = trail();
        t->play_loop(c.code, c.facing);
        for (std::size_t i = 0; i < PlayerAwaMC::AWA_NUM; ++i) {
            EXPECT_EQ(t->awa[i]->y() - t->awaPoint[i].y, c.dy[i]) << "code " << c.code << " bubble " << i + 1;
            EXPECT_EQ(t->awa[i]->x() - t->awaPoint[i].x, c.dx) << "code " << c.code << " bubble " << i + 1;
            EXPECT_EQ(t->awa[i]->alpha(), c.dy[i] == 0 ? 0 : 0.2) << "code " << c.code;
        }
    }
}

TEST_F(IdleDecorationTest, BubbleTwoRisesEightFramesThenFadesWhileRisingAndJumpsBack) {
    auto t = trail();
    auto& b = *t->awa[1];
    const double y0 = t->awaPoint[1].y;
    // Opacity gains 0.2 a frame and stays at 1 from frame 5. Frame 8 switches the state, and
    // frames 9 to 12 lose 0.2 each.
    const std::vector<double> alpha = {0.2, 0.4, 0.6, 0.8, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0.2};
    for (int f = 1; f <= 12; ++f) {
        t->play_loop(PlayerAwaMC::STEP_TAIKI, 1);
        EXPECT_EQ(b.y(), y0 - 8 * f) << f;
        EXPECT_NEAR(b.alpha(), alpha[static_cast<std::size_t>(f - 1)], 1e-9) << f;
        EXPECT_EQ(t->awaStat[1], f >= 8 ? 1 : 0) << f;
    }
    // Step 13 would bring the opacity to 0; there the bubble returns to its start and the cycle
    // begins again.
    t->play_loop(PlayerAwaMC::STEP_TAIKI, 1);
    EXPECT_EQ(b.y(), y0);
    EXPECT_EQ(b.alpha(), 0);
    EXPECT_EQ(t->awaStat[1], 0);
}

TEST_F(IdleDecorationTest, AShoalOfSpeedThreeEasesUpToSixPixelsAFrameSwimsTwoHundredFramesAndFades) {
    auto g = rt::Library::current().createAs<GyogunMC>("GyogunMC");
    // speed 3, direction 2 (unmirrored, to the left), offset x 200, offset y 0.
    rt::ScriptedRandom r({0.5, 0.9, 0.0, 1420.0 / 2841.0 + 1e-9});
    // The last draw covers the 2841 whole offsets from -1420 to 1420, so 1420 / 2841 picks the
    // middle one, 0. The tiny addition keeps rounding from landing one lower.
    g->random = &r;
    g->setAnim(1000, 500);
    EXPECT_EQ(g->stat, GyogunMC::STAT_IN);
    EXPECT_EQ(g->speed, 3);
    EXPECT_EQ(g->animNo, 1);
    EXPECT_EQ(g->scaleX(), 1);
    EXPECT_EQ(g->x(), 1200);
    EXPECT_EQ(g->y(), 500);
    EXPECT_EQ(g->alpha(), 0);
    double lastStep = 0;
    for (int f = 1; f <= 200; ++f) {
        const double x0 = g->x(), y0 = g->y();
        g->play_loop();
        const double step = x0 - g->x();
        if (f <= 8) {
            EXPECT_GT(step, lastStep - 0.05) << f;
            EXPECT_LT(step, 6) << f;
        } else {
            EXPECT_NEAR(step, 6, 1e-6) << f;
        }
        lastStep = step;
        EXPECT_NEAR(y0 - g->y(), std::sin(f / 10.0), 0.051) << f;
        EXPECT_NEAR(g->alpha(), std::min(1.0, f * 0.1), 1e-6) << f;
        EXPECT_EQ(g->stat, f < 200 ? GyogunMC::STAT_IN : GyogunMC::STAT_OUT) << f;
    }
    int out = 0;
    while (g->stat == GyogunMC::STAT_OUT && out < 100) {
        g->play_loop();
        ++out;
    }
    EXPECT_EQ(out, 20);
    EXPECT_EQ(g->stat, GyogunMC::STAT_TAIKI);
    EXPECT_FALSE(g->visible());
    EXPECT_EQ(g->currentTime, 0);
}

TEST_F(IdleDecorationTest, AShoalFromTheOtherSideIsMirroredAndAFrozenOneStandsStill) {
    auto g = rt::Library::current().createAs<GyogunMC>("GyogunMC");
    rt::ScriptedRandom r({0.0, 0.1, 0.0, 0.0});
    g->random = &r;
    g->setAnim(1000, 500);
    EXPECT_EQ(g->speed, 1);
    EXPECT_EQ(g->animNo, 2);
    EXPECT_EQ(g->scaleX(), -1);
    EXPECT_EQ(g->x(), 360);
    // A draw of 0 gives the lowest offset: 500 - 1420 = -920.
    EXPECT_EQ(g->y(), -920);
    for (int f = 0; f < 20; ++f) g->play_loop();
    EXPECT_GT(g->x(), 360);
    g->stat = GyogunMC::STAT_STOP;
    const double x = g->x();
    const int time = g->currentTime;
    for (int f = 0; f < 20; ++f) g->play_loop();
    EXPECT_EQ(g->x(), x);
    // Time stands still together with the place.
    EXPECT_EQ(g->currentTime, time);
}

}  // namespace
