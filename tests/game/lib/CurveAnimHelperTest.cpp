#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lib/CurveAnimHelper.h"

namespace {

std::shared_ptr<rt::Sprite> fishAt(double x, double y) {
    auto f = std::make_shared<rt::Sprite>();
    f->setX(x);
    f->setY(y);
    return f;
}

TEST(CurveAnimHelperTest, FirstStepsLandWhereTheCurvesSay) {
    struct Case {
        int path;
        int speed;
        double x, y;  // after the first step, from a fish drawn at (40, -30)
    } cases[] = {
        {CurveAnimHelper::ANIM_LINE, 18, 173.914, -30},
        {CurveAnimHelper::ANIM_CENTER_STOP_8, 18, 2.749, 0.307},
        {CurveAnimHelper::ANIM_FINAL, 19, 23.640, 35.379},
        {CurveAnimHelper::ANIM_LINE_TATE, 18, 40, 173.914},
    };
    for (const auto& c : cases) {
        const int time = CurveAnimHelper::timeStep(c.path);
        const rt::Point p = CurveAnimHelper::pathPoint(c.path, time, c.speed, {40, -30});
        EXPECT_NEAR(p.x, c.x, 5e-4) << "path " << c.path;
        EXPECT_NEAR(p.y, c.y, 5e-4) << "path " << c.path;

        auto fish = fishAt(40, -30);
        CurveAnimHelper h;
        h.setAnim(c.path, fish, c.speed);
        h.play_loop();
        EXPECT_EQ(h.currentTime, time);
        // The clip keeps the position on its own twentieth-of-a-unit grid.
        EXPECT_NEAR(fish->x(), c.x, 0.025) << "path " << c.path;
        EXPECT_NEAR(fish->y(), c.y, 0.025) << "path " << c.path;
    }
}

TEST(CurveAnimHelperTest, CurvesKeepTheirShapesOverAPeriod) {
    // Widest reach from the centre and on each axis over a whole period at speed 40.
    struct Case {
        int path;
        double maxX, maxY, maxR;
    } cases[] = {
        {CurveAnimHelper::ANIM_MUGEN, 225, 113.2, 225},
        {CurveAnimHelper::ANIM_MUGEN_TATE, 113.2, 225, 225},
        {CurveAnimHelper::ANIM_MUGEN2, 225, 67.6, 225},
        {CurveAnimHelper::ANIM_BARA, 173.2, 173.2, 225},
        {CurveAnimHelper::ANIM_FlOWER, 225, 214.8, 225},
        {CurveAnimHelper::ANIM_CENTER_STOP_8, 86.6, 225, 225},
        {CurveAnimHelper::ANIM_FINAL, 225, 225, 303.3},
    };
    for (const auto& c : cases) {
        double mx = 0, my = 0, mr = 0;
        for (int time = 0; time <= 4000; ++time) {
            const rt::Point p = CurveAnimHelper::pathPoint(c.path, time, 40, {0, 0});
            mx = std::max(mx, std::abs(p.x));
            my = std::max(my, std::abs(p.y));
            mr = std::max(mr, std::hypot(p.x, p.y));
        }
        EXPECT_NEAR(mx, c.maxX, 1.0) << "path " << c.path;
        EXPECT_NEAR(my, c.maxY, 1.0) << "path " << c.path;
        EXPECT_NEAR(mr, c.maxR, 1.0) << "path " << c.path;
    }
}

TEST(CurveAnimHelperTest, LineRepeatsEveryTwoPiSpeedOverThreeFrames) {
    const double period = 2 * std::numbers::pi * 18 / 3;
    EXPECT_NEAR(period, 37.7, 0.05);
    // Sampled a whole number of periods apart the line is back where it was.
    const double x0 = CurveAnimHelper::pathPoint(CurveAnimHelper::ANIM_LINE, 0, 18, {}).x;
    const double x1 = 225 * std::sin(3 * (0 + 3 * period) / 18 + 7);
    EXPECT_NEAR(x0, x1, 1e-9);
}

TEST(CurveAnimHelperTest, FishFacesTheWayItSwimsAcross) {
    auto fish = fishAt(0, 0);
    CurveAnimHelper h;
    h.setAnimLine(fish, 18);
    // The line starts near its right end and swings on: follow it and check each frame's face.
    int flips = 0;
    for (int i = 0; i < 60; ++i) {
        const double before = fish->x();
        const double scaleBefore = fish->scaleX();
        h.play_loop();
        EXPECT_DOUBLE_EQ(h.fishXOld, before);
        if (fish->x() > before)
            EXPECT_EQ(fish->scaleX(), -1) << "frame " << i + 1;
        else if (fish->x() < before)
            EXPECT_EQ(fish->scaleX(), 1) << "frame " << i + 1;
        else
            EXPECT_EQ(fish->scaleX(), scaleBefore) << "frame " << i + 1;
        if (fish->scaleX() != scaleBefore) ++flips;
    }
    EXPECT_GE(flips, 3);
}

TEST(CurveAnimHelperTest, VerticalLineAndOddScalesKeepTheDrawnFacing) {
    auto fish = fishAt(12, 0);
    CurveAnimHelper h;
    h.setAnimLineTate(fish, 5);
    for (int i = 0; i < 50; ++i) h.play_loop();
    EXPECT_EQ(fish->x(), 12);
    EXPECT_EQ(fish->scaleX(), 1);

    auto big = fishAt(0, 0);
    big->setScaleX(2);
    CurveAnimHelper h2;
    h2.setAnimLine(big, 5);
    for (int i = 0; i < 50; ++i) h2.play_loop();
    EXPECT_EQ(big->scaleX(), 2);
}

TEST(CurveAnimHelperTest, UnknownPathLeavesTheFishAndASlowSpeedIsOne) {
    auto fish = fishAt(7, 9);
    CurveAnimHelper h;
    h.setAnim(0, fish, 10);
    h.setAnim(10, fish, 10);
    for (int i = 0; i < 5; ++i) h.play_loop();
    EXPECT_EQ(h.setAnimNo, 0);
    EXPECT_EQ(fish->x(), 7);
    EXPECT_EQ(fish->y(), 9);
    EXPECT_EQ(h.currentTime, 0);

    h.setAnimFinal(fish, 0);
    EXPECT_EQ(h.speed, 1);
    h.play_loop();
    EXPECT_TRUE(std::isfinite(fish->x()));
    EXPECT_NEAR(fish->x(), 225 * std::sin(2.0), 0.025);
}

TEST(CurveAnimHelperTest, ChangingThePathKeepsTheTimeCounter) {
    auto fish = fishAt(0, 0);
    CurveAnimHelper h;
    h.setAnimFinal(fish, 19);
    for (int i = 0; i < 5; ++i) h.play_loop();
    h.setAnimCenterStop8(fish, 19);
    h.play_loop();
    EXPECT_EQ(h.currentTime, 7);
    h._remove();
    h.play_loop();
    EXPECT_EQ(h.currentTime, 7);
}

}  // namespace
