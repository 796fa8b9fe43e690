// Bitmaps declared with a drawing and asked for before any renderer exists: they keep the drawing
// and show it once a renderer is made, as a headless screenshot taken late needs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DeferredPaint.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

constexpr const char* kDot = R"({"bitmaps": [{"name": "dot", "width": 40, "height": 40, "fill": "#00000000",
    "draw": [{"fill": "#FF0000", "alpha": 1}, {"rect": [0, 0, 40, 40]}]}]})";

class DeferredBitmapPaintTest : public ::testing::Test {
  protected:
    void SetUp() override { lib.loadJson(kDot, "dot.json"); }
    bool pending(const rt::BitmapData& bd) { return rt::DeferredPaints::of(h.runtime()).pending(bd); }
    rt::Headless h;
    rt::Library lib;
};

TEST_F(DeferredBitmapPaintTest, ABitmapMadeBeforeTheRendererIsDrawnWhenFirstShown) {
    auto bd = lib.bitmapData("dot");
    EXPECT_EQ(bd->getPixel32(20, 20), 0u);  // its pixels are made blank, the drawing kept
    EXPECT_TRUE(pending(*bd));
    EXPECT_FALSE(rt::DeferredPaints::of(h.runtime()).paint(*bd));  // no rasteriser yet: it keeps waiting
    EXPECT_TRUE(pending(*bd));
    auto pic = std::make_shared<rt::Bitmap>(bd);
    pic->setX(100);
    pic->setY(200);
    rt::Stage::of(h.runtime()).addChild(pic);

    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    renderer.renderFrame();
    EXPECT_FALSE(pending(*bd));
    EXPECT_EQ(bd->getPixel32(20, 20), 0xFFFF0000u);
    EXPECT_EQ(renderer.pixel(120, 220) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(renderer.pixel(160, 220) & 0xFFFFFFu, 0x000000u);
}

TEST_F(DeferredBitmapPaintTest, ACloneTakesTheDrawingNotTheBlankPixels) {
    auto bd = lib.bitmapData("dot");
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    auto copy = bd->clone();
    EXPECT_FALSE(pending(*bd));
    EXPECT_EQ(copy->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(5, 5), 0xFFFF0000u);
}

TEST_F(DeferredBitmapPaintTest, WithARendererInstalledTheBitmapIsDrawnAtOnce) {
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    auto bd = lib.bitmapData("dot");
    EXPECT_FALSE(pending(*bd));
    EXPECT_EQ(bd->getPixel32(39, 39), 0xFFFF0000u);
}

TEST_F(DeferredBitmapPaintTest, AFreedBitmapsDrawingNeverReachesAnotherAtItsAddress) {
    const rt::BitmapData* gone = nullptr;
    {
        auto bd = lib.bitmapData("dot");
        gone = bd.get();
    }
    // Plain bitmaps until one takes the freed address (the allocator usually gives it at once).
    std::vector<std::shared_ptr<rt::BitmapData>> plain;
    for (int i = 0; i < 64 && (plain.empty() || plain.back().get() != gone); ++i)
        plain.push_back(std::make_shared<rt::BitmapData>(40, 40, true, 0x00000000));
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    for (auto& p : plain) {
        EXPECT_FALSE(pending(*p));
        rt::DeferredPaints::of(h.runtime()).paint(*p);
        EXPECT_EQ(p->getPixel32(20, 20), 0u);
    }
}

}  // namespace

// The drawing is read only when the pixels are first used, and a bitmap shown after its library
// has gone (replaced in the runtime, or torn down first) still paints what was declared.
TEST_F(DeferredBitmapPaintTest, ABitmapOutlivingItsLibraryPaintsItsDeclaredDrawing) {
    std::shared_ptr<rt::BitmapData> bd;
    {
        rt::Library gone;
        gone.loadJson(R"({"bitmaps": [{"name": "bar", "width": 40, "height": 40, "fill": "#00000000",
            "draw": [{"fill": "#0000FF", "alpha": 1}, {"rect": [0, 0, 20, 40]}]}]})",
                      "bar.json");
        bd = gone.bitmapData("bar");
    }
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    EXPECT_EQ(bd->getPixel32(10, 20), 0xFF0000FFu);
    EXPECT_EQ(bd->getPixel32(30, 20), 0u);
}
