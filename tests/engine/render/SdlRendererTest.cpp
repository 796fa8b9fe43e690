// The test suite is not given SDL's include path; the engine links SDL for it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/FilledRect.h"

namespace {

class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1120);
        stage = &rt::Stage::of(h.runtime());
    }
    void TearDown() override { renderer.reset(); }
    static std::shared_ptr<rt::Shape> rect(double x, double y, double w, double hgt, uint32_t rgb,
                                           double alpha = 1) {
        return testsupport::filledRect(x, y, w, hgt, rgb, alpha);
    }
    uint32_t rgbAt(int x, int y) { return renderer->pixel(x, y) & 0xffffff; }
    uint32_t rgbAt(const rt::Point& p) {
        return rgbAt(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    std::shared_ptr<rt::Bitmap> bitmap(int w, int hgt, uint32_t argb, bool smoothing = false) {
        return std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(w, hgt, true, argb), smoothing);
    }
    static int channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xff); }

    rt::Headless h;
    std::unique_ptr<rt::SdlRenderer> renderer;
    rt::Stage* stage = nullptr;
};

TEST_F(SdlRendererTest, ShapesDrawWhereTheyStandOverTheBlackStage) {
    stage->addChild(rect(100, 100, 200, 100, 0xff0000));
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(200, 150), 0xff0000u);
    EXPECT_EQ(rgbAt(50, 50), 0x000000u);
    EXPECT_EQ(rgbAt(310, 150), 0x000000u);
}

TEST_F(SdlRendererTest, RotatedBitmapCoversItsTurnedRectangle) {
    auto bd = std::make_shared<rt::BitmapData>(100, 20, false, 0xff00ff00);
    auto b = std::make_shared<rt::Bitmap>(bd);
    b->setX(300);
    b->setY(300);
    b->setRotation(90);  // now covers x 280..300, y 300..400
    stage->addChild(b);
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(290, 350), 0x00ff00u);
    EXPECT_EQ(rgbAt(350, 310), 0x000000u);  // where it lay before turning
}

TEST_F(SdlRendererTest, ColourTransformAndAlphaMultiplyDown) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setAlpha(0.5);
    parent->addChild(rect(0, 0, 100, 100, 0xffffff));
    auto tinted = rect(200, 0, 100, 100, 0xffffff);
    rt::ColorTransform ct;
    ct.redMultiplier = 1;
    ct.greenMultiplier = 0;
    ct.blueMultiplier = 0;
    tinted->setColorTransform(ct);
    stage->addChild(parent);
    stage->addChild(tinted);
    renderer->renderFrame();
    uint32_t half = rgbAt(50, 50);
    EXPECT_NEAR(double((half >> 16) & 0xff), 128, 3);
    EXPECT_EQ(rgbAt(250, 50), 0xff0000u);
}

TEST_F(SdlRendererTest, MaskedChildIsClippedToTheMask) {
    auto box = rect(0, 400, 300, 100, 0x0000ff);
    auto mask = rect(0, 400, 100, 100, 0xffffff);
    stage->addChild(mask);
    stage->addChild(box);
    box->setMask(mask);
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(50, 450), 0x0000ffu);
    EXPECT_EQ(rgbAt(200, 450), 0x000000u);  // outside the mask; the mask itself is not drawn
}

TEST_F(SdlRendererTest, JapaneseTextIsDrawnInItsColour) {
    auto t = std::make_shared<rt::TextField>();
    rt::TextFormat f;
    f.size = 40;
    f.color = 0xffff00;
    t->setDefaultTextFormat(f);
    t->setWidth(300);
    t->setHeight(60);
    t->setText("あいうえお");
    t->setY(600);
    stage->addChild(t);
    renderer->renderFrame();
    int lit = 0;
    for (int y = 600; y < 660; ++y)
        for (int x = 0; x < 300; ++x)
            if ((rgbAt(x, y) & 0xffff00) > 0x808000) ++lit;
    EXPECT_GT(lit, 300);  // glyphs cover a good part of the line
    EXPECT_EQ(rgbAt(500, 630), 0u);
}

TEST_F(SdlRendererTest, TallerOutputShowsContentAboveAndBelowTheStage) {
    renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1270);
    stage->addChild(rect(0, -75, 640, 10, 0x00ffff));
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(320, 2), 0x00ffffu);
}

TEST_F(SdlRendererTest, TexturesOfDestroyedNodesAreReleased) {
    {
        auto s = rect(0, 0, 10, 10, 0xffffff);
        stage->addChild(s);
        renderer->renderFrame();
        EXPECT_EQ(renderer->cachedTextures(), 1u);
        stage->removeChild(s.get());
    }
    for (int i = 0; i < 30; ++i) renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 0u);
}

// The cache keeps to three screens of pixels: shapes each as large as the screen, shown one a
// frame, leave at most the budget cached (the ones shown longest ago go first), the frame just
// drawn keeps its own, and a shape shown again after its texture went is drawn as before.
// What leaves the screen is let go within half a second, not kept for seconds.
TEST_F(SdlRendererTest, TheTextureCacheKeepsToItsBudgetDroppingTheOldestFirst) {
    EXPECT_EQ(renderer->cacheBudget(), 3u * 640 * 1120 * 4);
    std::vector<std::shared_ptr<rt::Shape>> screens;
    // Each a row short of the screen, so that none is a cover that hides the ones beneath it.
    for (int i = 0; i < 6; ++i) screens.push_back(rect(0, 0, 640, 1119, 0x102030u * (i + 1)));
    for (int i = 0; i < 6; ++i) {
        stage->addChild(screens[i]);
        renderer->renderFrame();
        EXPECT_EQ(rgbAt(320, 560), 0x102030u * (i + 1)) << "screen " << i;
        stage->removeChild(screens[i].get());
        EXPECT_LE(renderer->cachedBytes(), renderer->cacheBudget()) << "after screen " << i;
    }
    EXPECT_GE(renderer->cachedTextures(), 2u);  // the latest ones stay while they fit
    // All six at once: one frame's own textures are kept, whatever they come to.
    for (const auto& s : screens) stage->addChild(s);
    renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 6u);
    EXPECT_GT(renderer->cachedBytes(), renderer->cacheBudget());
    EXPECT_EQ(rgbAt(320, 560), 0x102030u * 6);
    // The next frame draws only the first: the five drawn a frame ago make way, oldest first.
    for (std::size_t i = 1; i < screens.size(); ++i) stage->removeChild(screens[i].get());
    renderer->renderFrame();
    EXPECT_LE(renderer->cachedBytes(), renderer->cacheBudget());
    EXPECT_EQ(rgbAt(320, 560), 0x102030u);
    for (int i = 0; i < 12; ++i) renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 1u) << "only the shape still shown";
    stage->removeChild(screens[0].get());
    stage->addChild(screens[5]);
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(320, 560), 0x102030u * 6) << "drawn again after its texture went";
    stage->removeChild(screens[5].get());
    for (int i = 0; i < 13; ++i) renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 0u);
    EXPECT_EQ(renderer->cachedBytes(), 0u);
}

TEST_F(SdlRendererTest, OnlyWhatReachesTheScreenIsRasterised) {
    struct Case {
        const char* what;
        double x, y;
        bool held;  // a texture is made for it
        int probeX, probeY;
    };
    // A 40 × 40 square; the stage is 640 × 1120 (the visible area ends at its edges).
    const Case cases[] = {
        {"wholly left", -100, 500, false, 0, 0},
        {"wholly right", 700, 500, false, 0, 0},
        {"wholly below", 100, 1200, false, 0, 0},
        {"wholly above", 100, -300, false, 0, 0},
        {"one column in at the left edge", -39, 500, true, 0, 510},
        {"one row in at the bottom", 100, 1119, true, 110, 1119},
        {"inside", 300, 300, true, 310, 310},
    };
    for (const auto& c : cases) {
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1120);
        auto s = rect(c.x, c.y, 40, 40, 0x00ff00);
        stage->addChild(s);
        renderer->renderFrame();
        EXPECT_EQ(renderer->cachedTextures(), c.held ? 1u : 0u) << c.what;
        if (c.held) {
            EXPECT_EQ(rgbAt(c.probeX, c.probeY), 0x00ff00u) << c.what;
        }
        // Moved onto the screen it is drawn on the next frame.
        s->setX(200);
        s->setY(200);
        renderer->renderFrame();
        EXPECT_EQ(rgbAt(220, 220), 0x00ff00u) << c.what;
        EXPECT_EQ(renderer->cachedTextures(), 1u) << c.what;
        stage->removeChild(s.get());
    }
}

TEST_F(SdlRendererTest, TextsAndBitmapsOffTheScreenHoldNoTexture) {
    auto t = std::make_shared<rt::TextField>();
    t->setWidth(200);
    t->setHeight(50);
    t->setText("あいう");
    t->setX(-400);
    auto b = bitmap(30, 30, 0xffff0000);
    b->setY(2000);
    // Inside a container that is itself moved off: the children's placement counts.
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(rect(0, 0, 50, 50, 0xffffff));
    holder->setX(1000);
    stage->addChild(t);
    stage->addChild(b);
    stage->addChild(holder);
    renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 0u);
    holder->setX(600);  // 40 of its 50 columns are off the right edge
    renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTextures(), 1u);
    EXPECT_EQ(rgbAt(605, 10), 0xffffffu);
}

TEST_F(SdlRendererTest, BitmapDataDrawCapturesASubtree) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(rect(10, 10, 20, 20, 0xff8000));
    rt::BitmapData bd(50, 50, true, 0);
    bd.draw(*holder);
    EXPECT_EQ(bd.getPixel32(20, 20), 0xffff8000u);
    EXPECT_EQ(bd.getPixel32(40, 40) >> 24, 0u);
}

// A snapshot places the mask as it places the masked node: moved, scaled, and wherever the
// subtree stands on the stage.
TEST_F(SdlRendererTest, BitmapDataDrawClipsToTheMaskWhereTheMatrixTakesIt) {
    struct Case {
        double holderX, holderY;  // where the subtree stands on the stage
        rt::Matrix matrix;        // how the snapshot takes it
    };
    const Case cases[] = {{0, 0, rt::Matrix(1, 0, 0, 1, 10, 4)},
                          {300, 500, rt::Matrix(1, 0, 0, 1, 10, 4)},
                          {300, 500, rt::Matrix(2, 0, 0, 2, 10, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderX);
        SCOPED_TRACE(c.matrix.a);
        auto holder = std::make_shared<rt::Sprite>();
        holder->setX(c.holderX);
        holder->setY(c.holderY);
        stage->addChild(holder);
        // A wide strip shown only through a 20 x 10 window at (5, 5).
        auto strip = rect(0, 0, 200, 30, 0x00ff00);
        auto window = rect(5, 5, 20, 10, 0xffffff);
        holder->addChild(strip);
        holder->addChild(window);
        strip->setMask(window);
        rt::BitmapData bd(120, 80, true, 0);
        bd.draw(*holder, &c.matrix);
        const double s = c.matrix.a;
        auto at = [&](double x, double y) {
            return bd.getPixel32(static_cast<int>(c.matrix.tx + s * x),
                                 static_cast<int>(c.matrix.ty + s * y));
        };
        EXPECT_EQ(at(15, 10), 0xff00ff00u) << "inside the window";
        EXPECT_EQ(at(2, 10) >> 24, 0u) << "left of the window";
        EXPECT_EQ(at(35, 10) >> 24, 0u) << "right of the window";
        EXPECT_EQ(at(15, 2) >> 24, 0u) << "above the window";
        EXPECT_EQ(at(15, 20) >> 24, 0u) << "below the window";
        stage->removeChild(holder.get());
    }
}

TEST_F(SdlRendererTest, TranslucentShapesKeepTheirColourOnScreenAndInBitmapSnapshots) {
    // Drawings come premultiplied; the snapshot's blitter takes straight colours, the
    // frame's compositor premultiplied ones: over white, both must show half orange.
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(rect(10, 10, 20, 20, 0xff8000, 0.5));
    rt::BitmapData bd(50, 50, false, 0xffffffff);
    bd.draw(*holder);
    const uint32_t p = bd.getPixel32(20, 20);
    // (SDL's blitter rounds each blend down by a level or two.)
    EXPECT_GE(p >> 24, 250u);
    EXPECT_NEAR(channel(p, 16), 255, 3);
    EXPECT_NEAR(channel(p, 8), 192, 3);
    EXPECT_NEAR(channel(p, 0), 128, 3);

    stage->addChild(rect(100, 100, 50, 50, 0xffffff));
    stage->addChild(rect(100, 100, 50, 50, 0xff8000, 0.5));
    renderer->renderFrame();
    const uint32_t q = rgbAt(120, 120);
    EXPECT_NEAR(channel(q, 16), 255, 1);
    EXPECT_NEAR(channel(q, 8), 192, 1);
    EXPECT_NEAR(channel(q, 0), 128, 1);
}

TEST_F(SdlRendererTest, TurnedBitmapShowsEachTexelWhereItsMatrixTakesIt) {
    struct Case {
        double rotation;
        bool smoothing;
    };
    const Case cases[] = {{90, false}, {90, true},   {45, false}, {45, true},
                          {-30, true}, {180, false}, {163, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << (c.smoothing ? " smoothed" : ""));
        stage->removeChildren();
        // Left half red, right half blue, 40 × 20.
        auto b = bitmap(40, 20, 0xffff0000, c.smoothing);
        b->bitmapData()->fillRect(rt::Rectangle(20, 0, 20, 20), 0xff0000ff);
        b->setX(300);
        b->setY(300);
        b->setRotation(c.rotation);
        stage->addChild(b);
        renderer->renderFrame();
        const double rad = c.rotation * std::acos(-1.0) / 180;
        auto at = [&](double u, double v) {
            return rt::Point{300 + u * std::cos(rad) - v * std::sin(rad),
                             300 + u * std::sin(rad) + v * std::cos(rad)};
        };
        EXPECT_EQ(rgbAt(at(10, 10)), 0xff0000u);
        EXPECT_EQ(rgbAt(at(4, 4)), 0xff0000u);
        EXPECT_EQ(rgbAt(at(30, 10)), 0x0000ffu);
        EXPECT_EQ(rgbAt(at(36, 16)), 0x0000ffu);
        // Inside the turned box's bounds but beyond its edges: untouched.
        EXPECT_EQ(rgbAt(at(20, -4)), 0u);
        EXPECT_EQ(rgbAt(at(20, 24)), 0u);
        EXPECT_EQ(rgbAt(at(-4, 10)), 0u);
        EXPECT_EQ(rgbAt(at(44, 10)), 0u);
    }
}

TEST_F(SdlRendererTest, HalfAlphaBlendsOverTheColourBelow) {
    stage->addChild(rect(0, 0, 200, 100, 0x204080));
    auto white = bitmap(50, 50, 0xffffffff);
    white->setAlpha(0.5);
    auto halfRed = bitmap(50, 50, 0x80ff0000);  // its own alpha, then the node's
    halfRed->setX(100);
    halfRed->setAlpha(0.5);
    auto turned = bitmap(50, 50, 0xffffffff, true);
    turned->setX(150);
    turned->setY(50);
    turned->setRotation(-90);  // covers x 150..200, y 0..50
    turned->setAlpha(0.5);
    stage->addChild(white);
    stage->addChild(halfRed);
    stage->addChild(turned);
    renderer->renderFrame();
    struct Case {
        int x, y;
        double r, g, b;
    };
    const double k = 128.0 / 255 * 0.5;
    const Case cases[] = {
        {25, 25, 0.5 * 255 + 0.5 * 0x20, 0.5 * 255 + 0.5 * 0x40, 0.5 * 255 + 0.5 * 0x80},
        {125, 25, k * 255 + (1 - k) * 0x20, (1 - k) * 0x40, (1 - k) * 0x80},
        {175, 25, 0.5 * 255 + 0.5 * 0x20, 0.5 * 255 + 0.5 * 0x40, 0.5 * 255 + 0.5 * 0x80},
        {25, 75, 0x20, 0x40, 0x80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        uint32_t p = rgbAt(c.x, c.y);
        EXPECT_NEAR(channel(p, 16), c.r, 2);
        EXPECT_NEAR(channel(p, 8), c.g, 2);
        EXPECT_NEAR(channel(p, 0), c.b, 2);
    }
}

TEST_F(SdlRendererTest, ColourOffsetsTintExactly) {
    stage->addChild(rect(0, 0, 400, 100, 0x0000ff));
    auto grey = rect(0, 0, 100, 100, 0x808080);
    rt::ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.redOffset = 100;
    ct.greenOffset = -50;
    grey->setColorTransform(ct);
    auto tinted = bitmap(100, 100, 0xff123456);
    tinted->setX(100);
    rt::ColorTransform tint;
    tint.setColor(0x00ff80);
    tinted->setColorTransform(tint);
    // An alpha offset makes a half-transparent bitmap opaque.
    auto raised = bitmap(100, 100, 0x80ff0000);
    raised->setX(200);
    rt::ColorTransform lift;
    lift.alphaOffset = 127;
    raised->setColorTransform(lift);
    // Tint and fade together: half of the tint colour over the blue below.
    auto faded = bitmap(100, 100, 0xffffffff);
    faded->setX(300);
    faded->setColorTransform(tint);
    faded->setAlpha(0.5);
    stage->addChild(grey);
    stage->addChild(tinted);
    stage->addChild(raised);
    stage->addChild(faded);
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(50, 50), 0xa44e80u);  // (64 + 100, 128 − 50, 128)
    EXPECT_EQ(rgbAt(150, 50), 0x00ff80u);
    EXPECT_EQ(rgbAt(250, 50), 0xff0000u);
    uint32_t f = rgbAt(350, 50);
    EXPECT_NEAR(channel(f, 16), 0, 2);
    EXPECT_NEAR(channel(f, 8), 127.5, 2);
    EXPECT_NEAR(channel(f, 0), 0.5 * 0x80 + 0.5 * 0xff, 2);
}

TEST_F(SdlRendererTest, MaskClipsTurnedAndScaledBitmapsToo) {
    auto mask = rect(100, 100, 100, 100, 0xffffff);
    auto holder = std::make_shared<rt::Sprite>();
    auto turned = bitmap(200, 60, 0xff00ff00, true);
    turned->setX(150);
    turned->setY(0);
    turned->setRotation(90);  // x 90..150, y 0..200
    auto scaled = bitmap(10, 10, 0xffff0000);
    scaled->setX(160);
    scaled->setY(50);
    scaled->setScaleX(8);
    scaled->setScaleY(8);  // x 160..240, y 50..130
    holder->addChild(turned);
    holder->addChild(scaled);
    stage->addChild(mask);
    stage->addChild(holder);
    holder->setMask(mask);
    renderer->renderFrame();
    EXPECT_EQ(rgbAt(120, 150), 0x00ff00u);
    EXPECT_EQ(rgbAt(120, 50), 0u);  // above the mask
    EXPECT_EQ(rgbAt(95, 150), 0u);  // left of the mask
    EXPECT_EQ(rgbAt(180, 110), 0xff0000u);
    EXPECT_EQ(rgbAt(180, 90), 0u);   // above the mask
    EXPECT_EQ(rgbAt(220, 110), 0u);  // right of the mask
}

TEST_F(SdlRendererTest, ScaledBitmapIsBlockyUnlessSmoothed) {
    // Two texels, black then white, shown ten times as large.
    for (bool smoothing : {false, true}) {
        SCOPED_TRACE(smoothing ? "smoothed" : "nearest");
        stage->removeChildren();
        auto b = bitmap(2, 1, 0xff000000, smoothing);
        b->bitmapData()->setPixel32(1, 0, 0xffffffff);
        b->setX(100);
        b->setY(100);
        b->setScaleX(10);
        b->setScaleY(10);
        stage->addChild(b);
        renderer->renderFrame();
        std::vector<int> row;
        for (int x = 100; x < 120; ++x) row.push_back(channel(rgbAt(x, 105), 0));
        // Beyond the outer texel centres both read the edge texels unchanged.
        EXPECT_EQ(row[0], 0);
        EXPECT_EQ(row[19], 255);
        if (!smoothing) {
            for (int i = 0; i < 20; ++i) EXPECT_EQ(row[i], i < 10 ? 0 : 255) << "column " << i;
        } else {
            // Between the texel centres (columns 5..15) the shade rises steadily.
            for (int i = 1; i < 20; ++i) EXPECT_GE(row[i], row[i - 1]) << "column " << i;
            EXPECT_EQ(row[4], 0);
            EXPECT_EQ(row[15], 255);
            EXPECT_NEAR(row[9], 0.45 * 255, 3);
            EXPECT_NEAR(row[10], 0.55 * 255, 3);
        }
    }
}

TEST_F(SdlRendererTest, WindowDrawsColourOffsetsAsTheCompositorDoes) {
    // A silhouette (multiplier 0, a navy offset) and a half-multiplied tint, on plain and
    // turned bitmaps, a half-transparent bitmap and a drawing, over blue.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("offsets", 0, 0, 640, 1120, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    rt::ColorTransform silhouette;
    silhouette.redMultiplier = silhouette.greenMultiplier = silhouette.blueMultiplier = 0;
    silhouette.redOffset = 10;
    silhouette.greenOffset = 14;
    silhouette.blueOffset = 53;
    rt::ColorTransform halfTint;
    halfTint.redMultiplier = halfTint.greenMultiplier = halfTint.blueMultiplier = 0.5;
    halfTint.redOffset = 100;
    halfTint.greenOffset = 20;
    halfTint.blueOffset = 0;
    stage->addChild(rect(0, 0, 640, 400, 0x0000ff));
    struct Case {
        const char* what;
        std::shared_ptr<rt::DisplayObject> node;
        rt::ColorTransform ct;
        int x, y;  // where to compare
    };
    auto placed = [](std::shared_ptr<rt::DisplayObject> n, double x, double y, double rotation = 0) {
        n->setX(x);
        n->setY(y);
        n->setRotation(rotation);
        return n;
    };
    const Case cases[] = {
        {"silhouette", placed(bitmap(100, 100, 0xff336699), 0, 0), silhouette, 50, 50},
        {"half tint", placed(bitmap(100, 100, 0xff336699), 100, 0), halfTint, 150, 50},
        {"turned silhouette", placed(bitmap(100, 100, 0xffc08040, true), 300, 0, 90), silhouette, 250, 50},
        {"turned half tint", placed(bitmap(100, 100, 0xffc08040, true), 400, 0, 90), halfTint, 350, 50},
        {"half-transparent silhouette", placed(bitmap(100, 100, 0x80ffffff), 400, 0), silhouette, 450, 50},
        {"half-transparent half tint", placed(bitmap(100, 100, 0x80c08040), 500, 0), halfTint, 550, 50},
        {"drawn silhouette", placed(rect(0, 0, 100, 100, 0xe0a060), 0, 200), silhouette, 50, 250},
        {"drawn half tint", placed(rect(0, 0, 100, 100, 0xe0a060), 100, 200), halfTint, 150, 250},
    };
    for (const auto& c : cases) {
        c.node->setColorTransform(c.ct);
        stage->addChild(c.node);
    }
    renderer->renderFrame();
    {
        rt::SdlRenderer windowed(h.runtime(), window, rt::WindowPresent::Renderer);
        windowed.renderFrame();
        SDL_Renderer* r = SDL_GetRenderer(window);
        ASSERT_NE(r, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            uint32_t got = 0;
            SDL_Rect one{c.x, c.y, 1, 1};
            ASSERT_EQ(SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &got, 4), 0) << SDL_GetError();
            const uint32_t want = rgbAt(c.x, c.y);
            EXPECT_NEAR(channel(got, 16), channel(want, 16), 2);
            EXPECT_NEAR(channel(got, 8), channel(want, 8), 2);
            EXPECT_NEAR(channel(got, 0), channel(want, 0), 2);
        }
    }
    // The compositor's own reading, so that agreeing with it means something.
    EXPECT_EQ(rgbAt(50, 50), 0x0a0e35u);
    const uint32_t half = rgbAt(150, 50);  // (0x33 / 2 + 100, 0x66 / 2 + 20, 0x99 / 2)
    EXPECT_NEAR(channel(half, 16), 125.5, 1);
    EXPECT_NEAR(channel(half, 8), 71, 1);
    EXPECT_NEAR(channel(half, 0), 76.5, 1);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
