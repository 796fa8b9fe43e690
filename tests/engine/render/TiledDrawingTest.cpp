// Drawings far larger than the screen are rasterised and cached as tiles, only those on the
// screen made and kept, and drawn pixel for pixel as they would be whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/Compositor.h"
#include "engine/platform/render/Raster.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

constexpr int kW = 640, kH = 1120;

// A backdrop four screens wide and three high (2600 × 3400, all inside), busy with what a
// rasteriser can get wrong at a tile's edge: curves, strokes of several widths, translucent
// layers over earlier ones.
std::shared_ptr<rt::Shape> backdrop() {
    auto s = std::make_shared<rt::Shape>();
    rt::Graphics& g = s->graphics();
    // With a hole through to the stage's black.
    g.beginFill(0x204060);
    g.drawRect(0, 0, 2600, 3400);
    g.drawRect(1200, 1500, 300, 300);
    g.endFill();
    for (int i = 0; i < 40; ++i) {
        const double x = 337 + i * 39.1, y = 451 + std::fmod(i * 389.3, 2800.0);
        g.beginFill(0x10000u * ((i * 53) % 256) + 0x100u * ((i * 97) % 256) + (i * 29) % 256,
                    i % 3 ? 1.0 : 0.55);
        g.drawCircle(x, y, 40 + (i % 7) * 31.3);
        g.endFill();
        g.lineStyle(i % 4 == 0 ? 0 : 1.5 + i % 5, 0xffffff - 0x30303u * i, i % 2 ? 1.0 : 0.6);
        g.moveTo(x - 300, y + 17.25);
        g.curveTo(x, y - 400.5, x + 700.3, y + 260.75);
        g.lineStyle();
    }
    g.beginFill(0xff8800, 0.4);
    g.drawRoundRect(255.5, 250.25, 1800.3, 2600.6, 120, 90);
    g.endFill();
    return s;
}

class TiledDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), kW, kH);
        stage = &rt::Stage::of(h.runtime());
    }
    void TearDown() override { renderer.reset(); }

    std::vector<uint32_t> frame() {
        std::vector<uint32_t> px(std::size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px[std::size_t(y) * kW + x] = renderer->pixel(x, y);
        return px;
    }
    // The frame as drawn with the drawing kept whole, then as drawn in tiles.
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> wholeAndTiled() {
        renderer->setTiling(false);
        renderer->renderFrame();
        auto whole = frame();
        renderer->setTiling(true);
        renderer->renderFrame();
        return {whole, frame()};
    }
    static int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    rt::Headless h;
    std::unique_ptr<rt::SdlRenderer> renderer;
    rt::Stage* stage = nullptr;
};

TEST_F(TiledDrawingTest, DrawnInTilesEqualsDrawnWholeWhereverItStands) {
    struct Case {
        const char* what;
        double x, y, scale, rotation;
    };
    const Case cases[] = {
        {"at the origin", 0, 0, 1, 0},
        {"scrolled by whole pixels", -977, -1403, 1, 0},
        {"scrolled by a fraction of a pixel", -1200.37, -655.61, 1, 0},
        {"shrunk, smoothed across the tiles' edges", -310.5, -220.25, 0.8, 0},
        {"enlarged", -1500.2, -2000.7, 1.37, 0},
        {"turned", 700, -900, 1, 23},
        {"mirrored", 1900, -300, -1, 0},
    };
    auto s = backdrop();
    stage->addChild(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s->setX(c.x);
        s->setY(c.y);
        s->setScaleX(c.scale);
        s->setScaleY(std::fabs(c.scale));
        s->setRotation(c.rotation);
        const auto [whole, tiled] = wholeAndTiled();
        ASSERT_GT(renderer->cachedTiles(), 1u) << "drawn as tiles";
        EXPECT_EQ(differing(whole, tiled), 0);
        // Not one blank frame twice: the drawing shows.
        EXPECT_NE(renderer->pixel(kW / 2, kH / 2), 0xff000000u);
    }
}

TEST_F(TiledDrawingTest, OnlyTheTilesOnTheScreenAreMade) {
    auto s = backdrop();
    stage->addChild(s);
    renderer->renderFrame();
    // The raster starts a texel above and left of the drawing: the screen's 640 × 1120 pixels
    // show texels 1..640 and 1..1120 (and a texel around), of tiles 256 texels a side: three
    // columns and five rows of the grid of eleven by fourteen, and the column beside them,
    // cut from the same rows.
    EXPECT_EQ(renderer->drawCalls(), 15) << "the tiles laid on the frame";
    EXPECT_EQ(renderer->cachedTiles(), 20u);
    EXPECT_EQ(renderer->cachedTextures(), 1u);
    EXPECT_LT(renderer->cachedBytes(), std::size_t(kW) * kH * 4 * 2) << "about the screen's worth";
    // Whole, its one texture would be more than twelve screens.
    renderer->setTiling(false);
    renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTiles(), 0u);
    EXPECT_GT(renderer->cachedBytes(), std::size_t(kW) * kH * 4 * 12);
}

// Scrolling across the drawing, the tiles that left the screen go within half a second, the
// cache never holds more than its budget, and each frame is the one drawn whole.
TEST_F(TiledDrawingTest, ScrollingLetsTheTilesOffTheScreenGoUnderTheBudget) {
    auto s = backdrop();
    stage->addChild(s);
    std::vector<std::vector<uint32_t>> expected;
    renderer->setTiling(false);
    for (int f = 0; f < 24; ++f) {
        s->setX(-f * 80.5);
        s->setY(-f * 95.25);
        renderer->renderFrame();
        if (f % 6 == 5) expected.push_back(frame());
    }
    renderer->setTiling(true);
    std::size_t most = 0;
    for (int f = 0; f < 24; ++f) {
        s->setX(-f * 80.5);
        s->setY(-f * 95.25);
        renderer->renderFrame();
        EXPECT_LE(renderer->cachedBytes(), renderer->cacheBudget()) << "frame " << f;
        most = std::max(most, renderer->cachedTiles());
        if (f % 6 == 5) {
            EXPECT_EQ(differing(expected[std::size_t(f / 6)], frame()), 0) << "frame " << f;
        }
    }
    EXPECT_GT(most, 15u) << "tiles entered as the screen moved";
    // Standing still, only the tiles on the screen stay.
    for (int f = 0; f < 13; ++f) renderer->renderFrame();
    // At (-1851.5, -2190.75) the screen shows texels 1852.5..2492.5 across (tile columns 7 to
    // 9) and 2191.75..3311.75 down (tile rows 8 to 12).
    EXPECT_EQ(renderer->cachedTiles(), 15u);
    EXPECT_LT(renderer->cachedBytes(), std::size_t(kW) * kH * 4 * 2);
    // Taken off the stage, the drawing holds nothing.
    stage->removeChild(s.get());
    for (int f = 0; f < 13; ++f) renderer->renderFrame();
    EXPECT_EQ(renderer->cachedTiles(), 0u);
    EXPECT_EQ(renderer->cachedBytes(), 0u);
}

// A drawing changed while kept as tiles is drawn anew, every tile of it.
TEST_F(TiledDrawingTest, ADrawingChangedIsRedrawnInEveryTile) {
    auto s = backdrop();
    stage->addChild(s);
    renderer->renderFrame();
    s->graphics().beginFill(0x00ff00);
    s->graphics().drawRect(100, 100, 500, 1000);
    s->graphics().endFill();
    renderer->renderFrame();
    const auto tiled = frame();
    EXPECT_EQ(renderer->pixel(300, 600), 0xff00ff00u);
    renderer->setTiling(false);
    renderer->renderFrame();
    EXPECT_EQ(differing(frame(), tiled), 0);
}

// Each band of a raster, rows of its whole width, is the whole raster's pixels there.
TEST(RasterPart, ABandIsTheWholeRastersPixelsThere) {
    auto s = backdrop();
    struct Case {
        double scale;
        rt::PixelBox part;
    };
    const Case cases[] = {
        {1, {0, 0, 9000, 258}},     {1, {0, 510, 9000, 770}},      {1, {0, 3100, 9000, 3500}},
        {0.83, {0, 98, 9000, 358}}, {1.41, {0, 2046, 9000, 2306}},
    };
    for (const auto& c : cases) {
        const rt::RasterisedDrawing whole = rt::rasteriseGraphics(s->graphics(), c.scale, c.scale);
        const rt::RasterisedDrawing plan = rt::planRaster(s->graphics(), c.scale, c.scale);
        EXPECT_EQ(plan.raster.width, whole.raster.width);
        EXPECT_EQ(plan.raster.height, whole.raster.height);
        EXPECT_EQ(plan.originX, whole.originX);
        const rt::Raster part = rt::rasteriseGraphicsPart(s->graphics(), plan, c.part);
        const int x1 = std::min(c.part.x1, whole.raster.width), y1 = std::min(c.part.y1, whole.raster.height);
        ASSERT_EQ(part.width, x1 - c.part.x0);
        ASSERT_EQ(part.height, y1 - c.part.y0);
        int differ = 0;
        for (int y = c.part.y0; y < y1; ++y)
            for (int x = c.part.x0; x < x1; ++x)
                differ += part.pixels[std::size_t(y - c.part.y0) * part.width + (x - c.part.x0)] !=
                          whole.raster.pixels[std::size_t(y) * whole.raster.width + x];
        EXPECT_EQ(differ, 0) << "scale " << c.scale << " part at " << c.part.x0 << ", " << c.part.y0;
    }
}

}  // namespace
