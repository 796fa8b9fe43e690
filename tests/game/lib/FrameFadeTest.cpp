// Opacity fades counted in frames, on a real display object whose opacity is stored on the
// display's grid: each is whole on its last frame, never earlier, and stays there.
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/DisplayObjectContainer.h"
#include "lib/FrameFade.h"

namespace {

TEST(FrameFade, EveryFadeIsWholeOnItsLastFrameAndNotBefore) {
    struct Case {
        double from, to;
        int frames;
    } cases[] = {
        {0, 1, 48},                 // the ending's closing words, buttons and slides
        {1, 0, 48},                 // the slide leaving a cross-fade
        {0, 1, 60},                 // the ending's logo at 30 frames a second
        {1, 0, 12},    {0, 1, 12},  // a fish on the field
        {0, 1, 20},                 // steps of 0.05, which the grid holds exactly
        {0.2, 0.9, 7}, {0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " over " << c.frames);
        auto mc = std::make_shared<rt::Sprite>();
        mc->setAlpha(c.from);
        for (int k = 1; k < c.frames; ++k) {
            mc->setAlpha(FrameFade::next(mc->alpha(), c.from, c.to, c.frames));
            EXPECT_NEAR(mc->alpha(), c.from + (c.to - c.from) * k / c.frames, 1e-6) << "frame " << k;
            EXPECT_NE(mc->alpha(), c.to) << "frame " << k;
        }
        mc->setAlpha(FrameFade::next(mc->alpha(), c.from, c.to, c.frames));
        EXPECT_EQ(mc->alpha(), c.to) << "on the last frame";
        mc->setAlpha(FrameFade::next(mc->alpha(), c.from, c.to, c.frames));
        EXPECT_EQ(mc->alpha(), c.to) << "after it";
    }
}

TEST(FrameFade, NoFramesOrNoDistanceStandsAtTheEndAtOnce) {
    EXPECT_EQ(FrameFade::next(0, 0, 1, 0), 1);
    EXPECT_EQ(FrameFade::next(0.3, 0.3, 0.3, 48), 0.3);
    // An opacity set beyond either end goes on from the nearest frame of the fade.
    EXPECT_EQ(FrameFade::next(1.5, 0, 1, 48), 1);
    EXPECT_NEAR(FrameFade::next(-0.5, 0, 1, 48), 1.0 / 48, 1e-12);
}

}  // namespace
