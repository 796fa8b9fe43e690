#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "lib/Tutility.h"
#include "support/ClipTree.h"

namespace {

using cliptree::ClipTree;

class TutilityClipTest : public ::testing::Test {
  protected:
    rt::Headless h;
    ClipTree t{h};
};

TEST_F(TutilityClipTest, ToEnabledSetsBothSwitchesOfAContainerAndTheOwnOfAField) {
    struct Case {
        rt::DisplayObject* node;
        bool enabled;
    };
    for (const Case& c : {Case{t.child.get(), false}, Case{t.child.get(), true}, Case{t.box.get(), false},
                          Case{t.label.get(), false}, Case{t.label.get(), true}}) {
        Tutility::toEnabled(*c.node, c.enabled);
        EXPECT_EQ(c.node->mouseEnabled(), c.enabled) << c.node->name();
        if (auto* container = c.node->asContainer()) {
            EXPECT_EQ(container->mouseChildren(), c.enabled);
        }
    }
}

TEST_F(TutilityClipTest, StopAllThenPlayAllCoverEveryClipOfTheTree) {
    Tutility::_stopAllMovieClips(*t.root);
    for (auto* mc : t.clips()) EXPECT_FALSE(mc->isPlaying()) << mc->name();
    h.step(3);
    for (auto* mc : t.clips()) EXPECT_EQ(mc->currentFrame(), 3) << mc->name();
    Tutility::_playAllMovieClips(*t.root);
    h.step();
    for (auto* mc : t.clips()) EXPECT_EQ(mc->currentFrame(), 4) << mc->name();
}

TEST_F(TutilityClipTest, StopAllFromAPlainContainerStopsTheClipsInside) {
    Tutility::_stopAllMovieClips(*t.box);
    EXPECT_FALSE(t.inBox->isPlaying());
    EXPECT_TRUE(t.root->isPlaying());
    EXPECT_TRUE(t.child->isPlaying());
}

TEST_F(TutilityClipTest, ExceptAllKeepsTheOwnSwitchOfTheKeptClipsOnly) {
    auto kept = cliptree::clip("kept");
    auto shape = std::make_shared<rt::Shape>();
    t.root->addChild(kept);
    t.root->addChild(shape);
    Tutility::mcExceptAllMouseEnaChildFalse(*t.root, {kept.get()});
    EXPECT_TRUE(kept->mouseEnabled());
    EXPECT_FALSE(kept->mouseChildren());
    EXPECT_FALSE(t.child->mouseEnabled());
    EXPECT_FALSE(t.child->mouseChildren());
    EXPECT_FALSE(t.label->mouseEnabled());
    // Plain containers, shapes and deeper clips are left alone.
    EXPECT_TRUE(t.box->mouseEnabled());
    EXPECT_TRUE(t.box->mouseChildren());
    EXPECT_TRUE(shape->mouseEnabled());
    EXPECT_TRUE(t.grandchild->mouseEnabled());
    EXPECT_TRUE(t.root->mouseEnabled());
}

TEST_F(TutilityClipTest, NextFrameHoldsAndWrapsFromTheLastToTheFirst) {
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{1, 2}, Case{4, 5}, Case{5, 1}}) {
        t.child->gotoAndPlay(c.from);
        Tutility::mcNextFrame(*t.child);
        EXPECT_EQ(t.child->currentFrame(), c.to) << c.from;
        EXPECT_FALSE(t.child->isPlaying()) << c.from;
    }
}

TEST_F(TutilityClipTest, ChangeColorTintsByLightnessAndResetsAlpha) {
    struct Case {
        const char* code;
        double lightness;
        double mul, r, g, b;
    };
    const Case cases[] = {
        {"0xFF8000", 0, 1, 0, 0, 0},
        {"0xFF8000", 1, 0, 255, 128, 0},
        {"0xFF8000", 0.5, 0.5, 127.5, 64, 0},
        {"255", 1, 0, 0, 0, 255},  // decimal
    };
    for (const Case& c : cases) {
        rt::ColorTransform start;
        start.alphaMultiplier = 0.3;
        start.alphaOffset = 7;
        t.child->setColorTransform(start);
        Tutility::changeColor(*t.child, c.code, c.lightness);
        const auto& ct = t.child->colorTransform();
        EXPECT_DOUBLE_EQ(ct.redMultiplier, c.mul) << c.code << " " << c.lightness;
        EXPECT_DOUBLE_EQ(ct.blueMultiplier, c.mul);
        EXPECT_DOUBLE_EQ(ct.redOffset, c.r) << c.code << " " << c.lightness;
        EXPECT_DOUBLE_EQ(ct.greenOffset, c.g) << c.code << " " << c.lightness;
        EXPECT_DOUBLE_EQ(ct.blueOffset, c.b) << c.code << " " << c.lightness;
        EXPECT_EQ(ct.alphaMultiplier, 1);
        EXPECT_EQ(ct.alphaOffset, 0);
    }
}

// Records what it is asked to draw.
class RecordingRasteriser : public rt::DisplayRasteriser {
  public:
    void drawInto(rt::BitmapData& target, const rt::DisplayObject& source, const rt::Matrix& matrix,
                  const rt::ColorTransform*, const rt::Rectangle*, bool smoothing) override {
        ++calls;
        width = target.width();
        height = target.height();
        firstPixel = target.getPixel32(0, 0);
        drawn = &source;
        if (auto* b = dynamic_cast<const rt::Bitmap*>(&source)) drawnBitmap = b->bitmapData();
        this->matrix = matrix;
        this->smoothing = smoothing;
    }
    int calls = 0, width = 0, height = 0;
    uint32_t firstPixel = 0;
    const rt::DisplayObject* drawn = nullptr;
    std::shared_ptr<rt::BitmapData> drawnBitmap;
    rt::Matrix matrix;
    bool smoothing = false;
};

TEST_F(TutilityClipTest, McToBitmapDataMovesThenScalesIntoAClearBitmapOfWholePixels) {
    auto raster = std::make_shared<RecordingRasteriser>();
    h.runtime().provide<rt::DisplayRasteriser>(raster);
    auto bmd = Tutility::mcToBitmapData(*t.child, 10, 20, 101, 51, 0.5);
    EXPECT_EQ(raster->calls, 1);
    EXPECT_EQ(raster->drawn, t.child.get());
    EXPECT_EQ(bmd->width(), 50);
    EXPECT_EQ(bmd->height(), 25);
    EXPECT_TRUE(bmd->transparent());
    EXPECT_EQ(raster->firstPixel, 0x00FFFFFFu);
    EXPECT_TRUE(raster->smoothing);
    // A point at (posX, posY) of the clip lands on the bitmap's origin.
    const rt::Point o = raster->matrix.transformPoint({10, 20});
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(o.y, 0);
    const rt::Point far = raster->matrix.transformPoint({110, 70});
    EXPECT_DOUBLE_EQ(far.x, 50);
    EXPECT_DOUBLE_EQ(far.y, 25);
}

TEST_F(TutilityClipTest, BitmapDataResizeDrawsTheSourceScaled) {
    auto raster = std::make_shared<RecordingRasteriser>();
    h.runtime().provide<rt::DisplayRasteriser>(raster);
    auto source = std::make_shared<rt::BitmapData>(40, 30, false, 0xFF123456);
    auto bmd = Tutility::bitmapDataResize(source, 1.5);
    EXPECT_EQ(bmd->width(), 60);
    EXPECT_EQ(bmd->height(), 45);
    EXPECT_DOUBLE_EQ(raster->matrix.a, 1.5);
    EXPECT_DOUBLE_EQ(raster->matrix.d, 1.5);
    EXPECT_EQ(raster->drawnBitmap, source);
}

}  // namespace

namespace {

TEST(TutilityOugi, PiecesAreTheRemainderFirstThenTwoDegreeSteps) {
    using Pieces = std::vector<std::pair<double, double>>;
    struct Case {
        double start, sweep;
        Pieces pieces;
    };
    const Case cases[] = {
        {10, 5, {{10, 1}, {11, 2}, {13, 2}}},
        {0, 4, {{0, 2}, {2, 2}}},
        {0, 2, {{0, 2}}},
        {30, 1.5, {{30, 1.5}}},
        {0, 2.5, {{0, 0.5}, {0.5, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Tutility::ougiPieces(c.start, c.sweep), c.pieces) << c.sweep;
}

TEST(TutilityOugi, AQuarterSectorFillsTheQuarterBelowRightOfTheCentre) {
    rt::Sprite mc;
    mc.graphics().drawRect(-500, -500, 10, 10);  // cleared first
    Tutility::ougiCircle(mc, 100, 50, 40, 0, 90, {}, {0xFF0000, 1});
    const auto& fills = mc.graphics().fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rgb, 0xFF0000u);
    EXPECT_TRUE(mc.graphics().strokes().empty());
    const rt::Rectangle b = mc.graphics().bounds();
    EXPECT_NEAR(b.x, 100, 1e-9);
    EXPECT_NEAR(b.y, 50, 1e-9);
    EXPECT_NEAR(b.width, 40, 0.01);
    EXPECT_NEAR(b.height, 40, 0.01);
    // The curve pieces stay on the circle.
    for (const auto& contour : fills[0].contours)
        for (const auto& p : contour) EXPECT_LE(std::hypot(p.x - 100, p.y - 50), 40 * (1 + 1e-4));
    EXPECT_TRUE(mc.graphics().hitTest({120, 70}));
    EXPECT_FALSE(mc.graphics().hitTest({80, 70}));
}

TEST(TutilityOugi, AnOutlineOnlyWithThickness) {
    rt::Sprite mc;
    Tutility::ougiCircle(mc, 0, 0, 10, -45, 30, {0x00FF00, 2}, {0, 0});
    ASSERT_FALSE(mc.graphics().strokes().empty());
    EXPECT_EQ(mc.graphics().strokes()[0].thickness, 2);
    EXPECT_EQ(mc.graphics().strokes()[0].rgb, 0x00FF00u);
}

}  // namespace
