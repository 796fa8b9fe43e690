// The fade's steps frame by frame, and the encounter wipe's pictures and opacity.
#include <gtest/gtest.h>

#include "mc/EncountAntenMC.h"
#include "mc/FadeMC.h"
#include "support/HudWorld.h"

namespace {

// Gives each test a new fade and two marks, middleAt and endAt. A callback cannot know which frame
// it runs in, so it only leaves -1 in its mark, and run turns that into a frame number. Zero means
// the callback has not run.
class FadeMCTest : public hudtest::HudWorld {
  protected:
    void SetUp() override {
        HudWorld::SetUp();
        fade = make<FadeMC>("FadeMC");
    }
    // Steps until the end callback ran or the limit, recording the frames of both callbacks and
    // of the first fall below full cover.
    struct Trace {
        // Frames are counted from 1, so a zero left here means the event did not happen within the
        // limit.
        int middle = 0, fall = 0, end = 0, full = 0;
    };
    // Plays the fade while watching the given layer, which must be the one the request moves. The
    // loop ends after the frame in which the end callback ran, so frames beyond that are not
    // played.
    Trace run(rt::DisplayObject& layer, int limit = 300) {
        Trace t;
        for (int f = 1; f <= limit && t.end == 0; ++f) {
            // The alpha before the step is needed because the fall is a change from full cover to
            // less, which one reading cannot show.
            const double before = layer.alpha();
            fade->play_loop();
            if (layer.alpha() >= 1 && t.full == 0) t.full = f;
            if (before >= 1 && layer.alpha() < 1 && t.fall == 0) t.fall = f;
            // The marks are read right after play_loop, so a callback run during frame f is
            // recorded as f and not as f + 1.
            if (middleAt < 0) middleAt = f;
            if (endAt < 0) endAt = f;
            if (middleAt > 0 && t.middle == 0) t.middle = middleAt;
            if (endAt > 0) t.end = endAt;
        }
        return t;
    }
    FadeMC::Callback onMiddle() {
        return [this] { middleAt = -1; };
    }
    FadeMC::Callback onEnd() {
        return [this] { endAt = -1; };
    }

    std::shared_ptr<FadeMC> fade;
    int middleAt = 0, endAt = 0;
};

// Each unit of hold keeps the cover for 24 frames. With hold 1 it is full on frame 20 and falls
// first on 20 + 24 = 44; with hold 2 that is 20 + 48 = 68. Kind 1 then needs 20 frames to clear,
// 44 to 63, while kind 2 is clear on the second, 45.
TEST_F(FadeMCTest, FullFadesCoverHoldAndClear) {
    struct Case {
        int kind, hold;
        int middle, fall, end;
    };
    for (const Case& c : {Case{1, 1, 20, 44, 63}, Case{1, 2, 20, 68, 87}, Case{2, 1, 20, 44, 45}}) {
        fade = make<FadeMC>("FadeMC");
        // Both marks outlive a case. Without this reset, run would find the previous case's frame
        // numbers on its first frame and stop there.
        middleAt = endAt = 0;
        fade->setFade(c.kind, c.hold, onMiddle(), onEnd());
        rt::DisplayObject& layer = c.kind == 1 ? *fade->dark() : *fade->white();
        EXPECT_TRUE(layer.visible());
        const Trace t = run(layer);
        SCOPED_TRACE(std::to_string(c.kind) + " hold " + std::to_string(c.hold));
        EXPECT_EQ(t.full, 20);
        EXPECT_EQ(t.middle, c.middle);
        EXPECT_EQ(t.fall, c.fall);
        EXPECT_EQ(t.end, c.end);
        EXPECT_FALSE(layer.visible());
        EXPECT_EQ(fade->fadeStat, FadeMC::STEP_TAIKI);
    }
}

TEST_F(FadeMCTest, ABlackFadeWithHold1IsFullyBlackFrom20To43) {
    fade->setFade(1, 1);
    for (int f = 1; f <= 63; ++f) {
        fade->play_loop();
        if (f >= 20 && f <= 43) {
            EXPECT_DOUBLE_EQ(fade->dark()->alpha(), 1) << f;
        } else {
            EXPECT_LT(fade->dark()->alpha(), 1) << f;
        }
    }
}

// The shutter moves the white layer, hence the trace on white.
TEST_F(FadeMCTest, ShutterIsFullOn4AndClearOn6WithoutAMiddleCall) {
    // A middle step left from an earlier request is dropped by the shutter.
    fade->chukanCallBack = onMiddle();
    fade->setFadeShutter(onEnd());
    const Trace t = run(*fade->white());
    EXPECT_EQ(t.full, 4);
    EXPECT_EQ(t.end, 6);
    EXPECT_EQ(t.middle, 0);
    EXPECT_FALSE(fade->dark()->visible());
}

// The cover is set without a frame being played. The fall then takes 0.05 a frame, so 20 frames
// lead from 1 to 0.
TEST_F(FadeMCTest, FadeInAfterCoverAtOnceTakes20Frames) {
    fade->setFadeOutFirst(1);
    EXPECT_DOUBLE_EQ(fade->dark()->alpha(), 1);
    for (int i = 0; i < 30; ++i) fade->play_loop();
    EXPECT_DOUBLE_EQ(fade->dark()->alpha(), 1);  // nothing moves until the fade-in
    fade->setFadeIn(1, onEnd());
    const Trace t = run(*fade->dark());
    EXPECT_EQ(t.end, 20);
}

// Ten frames of 0.05 reach 0.5, and the fall starts from that value, so the end comes after 10
// frames and not 20. The middle callback belongs to full cover, which is not reached here.
TEST_F(FadeMCTest, FadeInBeforeTheCoverIsFullFallsFromThereAndNeverCallsTheMiddle) {
    fade->setFadeOut(2, onMiddle());
    for (int i = 0; i < 10; ++i) fade->play_loop();
    EXPECT_NEAR(fade->white()->alpha(), 0.5, 1e-9);
    fade->setFadeIn(2, onEnd());
    const Trace t = run(*fade->white());
    EXPECT_EQ(t.end, 10);
    EXPECT_EQ(t.middle, 0);
}

// All three requests take a kind other than 1 or 2. A hundred frames are more than the 87 of the
// longest fade above, so a fade started by mistake would have run its callbacks by then.
TEST_F(FadeMCTest, AnUnknownKindStartsNothing) {
    fade->setFade(3, 1, onMiddle(), onEnd());
    fade->setFadeOut(0, onMiddle());
    fade->setFadeIn(7, onEnd());
    for (int i = 0; i < 100; ++i) fade->play_loop();
    EXPECT_EQ(middleAt, 0);
    EXPECT_EQ(endAt, 0);
    EXPECT_FALSE(fade->dark()->visible());
    EXPECT_FALSE(fade->white()->visible());
}

// The middle callback empties the fade from inside its own play_loop. The loop goes on to frame
// 25, so play_loop must also cope with being called on a fade whose layers are gone.
TEST_F(FadeMCTest, ACallbackMayReleaseTheFade) {
    fade->setFade(1, 0, [this] { fade->_delete(); });
    for (int i = 0; i < 25; ++i) fade->play_loop();
    EXPECT_EQ(fade->dark(), nullptr);
    EXPECT_EQ(fade->numChildren(), 0);
}

// Writes fade_hold.png: the scene's place of the fade, black at full cover, on hold.
TEST_F(FadeMCTest, AFadeOnHoldCoversTheStage) {
    // Frame 30 lies inside the hold, which lasts from frame 20 to 43.
    fade->setFade(1, 1);
    for (int i = 0; i < 30; ++i) fade->play_loop();
    fade->setX(-120);
    fade->setY(-150);
    writePng("fade_hold.png", *fade, 640, 1120);
    for (auto [x, y] : {std::pair{0, 0}, {639, 1119}, {320, 560}}) EXPECT_EQ(brightness(x, y), 0);
}

class EncountAntenMCTest : public hudtest::HudWorld {};

TEST_F(EncountAntenMCTest, TheWipeFrameByFrame) {
    auto wipe = make<EncountAntenMC>("EncountAntenMC");
    EXPECT_EQ(wipe->currentIndex, 1);
    EXPECT_EQ(wipe->shownPicture(), 1);
    EXPECT_DOUBLE_EQ(wipe->pictureObject()->y(), -150);
    ASSERT_EQ(wipe->numChildren(), 1);
    // Picture shown after each frame. It closes one picture at a time up to 11 on frame 10, stays
    // there through frame 18, then opens in steps of two: 9, 7, 5, 3, 1 on frames 19 to 23.
    const std::vector<int> pictures{2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 11, 11,
                                    11, 11, 11, 11, 11, 11, 9, 7, 5,  3,  1,  1};
    for (int f = 1; f <= 24; ++f) {
        wipe->play_loop();
        SCOPED_TRACE(f);
        // currentIndex counts frames and not pictures: after frame 12 it is 13 while picture 11 is
        // shown.
        EXPECT_EQ(wipe->currentIndex, f + 1);
        EXPECT_EQ(wipe->shownPicture(), pictures[static_cast<std::size_t>(f - 1)]);
        // The list is indexed by the picture number itself, with no shift by one.
        EXPECT_EQ(wipe->pictureObject()->bitmapData(),
                  wipe->encountAntenBmdVec[static_cast<std::size_t>(wipe->shownPicture())]);
        EXPECT_DOUBLE_EQ(wipe->alpha(), f >= 23 ? 0.5 : 1);
    }
    wipe->_remove();
    EXPECT_EQ(wipe->numChildren(), 0);
}

// Writes encount_wipe.png: the wipe at its closed picture.
TEST_F(EncountAntenMCTest, TheClosedWipeCoversTheStage) {
    auto wipe = make<EncountAntenMC>("EncountAntenMC");
    for (int f = 0; f < 12; ++f) wipe->play_loop();
    ASSERT_EQ(wipe->shownPicture(), 11);
    ASSERT_NE(wipe->pictureObject()->bitmapData(), nullptr);
    // Placed at y -150, a height of 1420 reaches down to 1270, so the picture passes the 1120 high
    // stage by 150 at both ends.
    EXPECT_EQ(wipe->pictureObject()->bitmapData()->height(), 1420);
    writePng("encount_wipe.png", *wipe, 640, 1120);
    // The closed curtains, darker than the sea-blue ground, from the top to the bottom.
    for (int y : {0, 300, 560, 900, 1119}) EXPECT_LT(brightness(320, y), 120) << y;
}

}  // namespace
