#include <gtest/gtest.h>

#include "engine/platform/View.h"

namespace {

TEST(View, ShowAllKeepsTheStageWholeAndDrawsWhatLiesAroundIt) {
    struct Case {
        double w, h;
        rt::Rectangle visible;
        double scale;
    } cases[] = {
        {640, 1120, {0, 0, 640, 1120}, 1},                // the design shape
        {1080, 2400, {0, -75, 640, 1270}, 1080.0 / 640},  // tall phone: 1270 high, bars beyond
        {720, 1360, {0, -(640.0 * 1360 / 720 - 1120) / 2, 640, 640.0 * 1360 / 720}, 720.0 / 640},
        {768, 1024, {-100, 0, 840, 1120}, 1024.0 / 1120},  // 4:3 tablet: 840 wide
        {1000, 1000, {-240, 0, 1120, 1120}, 1000.0 / 1120},
    };
    for (const auto& c : cases) {
        rt::View v = rt::computeView(c.w, c.h);
        EXPECT_NEAR(v.visible.x, c.visible.x, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(v.visible.y, c.visible.y, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(v.visible.width, c.visible.width, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(v.visible.height, c.visible.height, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(v.scale, c.scale, 1e-9);
        // The visible area is centred in the window.
        rt::Point tl = v.toWindow(v.visible.x, v.visible.y);
        rt::Point br = v.toWindow(v.visible.right(), v.visible.bottom());
        EXPECT_NEAR(tl.x, c.w - br.x, 1e-6);
        EXPECT_NEAR(tl.y, c.h - br.y, 1e-6);
        rt::Point back = v.toStage(v.toWindow(123, 456).x, v.toWindow(123, 456).y);
        EXPECT_NEAR(back.x, 123, 1e-9);
        EXPECT_NEAR(back.y, 456, 1e-9);
    }
}

}  // namespace
