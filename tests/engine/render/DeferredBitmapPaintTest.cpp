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

// Fetching a bitmap reads its size, background and label but not its drawing, which is read when
// the pixels are painted: a fault in the drawing shows then (naming the bitmap), and a fault in
// what the fetch reads shows at the fetch.
TEST_F(DeferredBitmapPaintTest, ADrawingIsReadWhenThePixelsArePaintedNotWhenFetched) {
    rt::Library lib2;
    lib2.loadJson(R"({"bitmaps": [
        {"name": "scribble", "width": 30, "height": 20, "draw": [{"fill": "#00FF00"}, {"scribble": [1, 2]}]},
        {"name": "huge", "width": 5000, "height": 20, "draw": [{"fill": "#00FF00"}, {"rect": [0, 0, 5, 5]}]}]})",
                  "faults.json");
    std::shared_ptr<rt::BitmapData> bd;
    ASSERT_NO_THROW(bd = lib2.bitmapData("scribble"));
    EXPECT_EQ(bd->width(), 30);
    EXPECT_EQ(bd->height(), 20);
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    try {
        bd->getPixel32(0, 0);
        ADD_FAILURE() << "painted a drawing with an unknown command";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("scribble"), std::string::npos) << what;
    }
    try {
        lib2.bitmapData("huge");
        ADD_FAILURE() << "fetched a bitmap wider than any";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("size out of range"), std::string::npos) << e.what();
    }
    EXPECT_THROW(lib2.decodeAll(), std::runtime_error);  // the content check still finds both
}

// What the fetch reads is found wherever the drawing lies among the members and whatever the
// other members hold: a label reading "draw", quotes and brackets in a label, a drawing first, last
// or spread over lines, a drawing of nothing, none at all.
TEST_F(DeferredBitmapPaintTest, AFetchReadsEveryMemberButTheDrawingWhereverItLies) {
    struct Case {
        const char* members;
        int width, height;
        uint32_t fill;   // the background
        uint32_t at2x2;  // the painted pixel (2, 2)
        bool labelled;
    } cases[] = {
        {R"("draw": [{"fill": "#FF0000"}, {"rect": [0, 0, 4, 4]}], "width": 8, "height": 6, "fill": "#FF0000FF")",
         8, 6, 0xFF0000FFu, 0xFFFF0000u, false},
        {R"("width": 8, "height": 6, "fill": "#FF00FF00", "draw": [{"fill": "#FF0000"}, {"rect": [0, 0, 4, 4]}])",
         8, 6, 0xFF00FF00u, 0xFFFF0000u, false},
        {R"("width": 9, "draw"
            :
            [{"fill": "#0000FF"},
             {"rect": [0, 0, 4, 4]}],
            "height": 7, "fill": "#FFFFFFFF")",
         9, 7, 0xFFFFFFFFu, 0xFF0000FFu, false},
        {R"("label": "draw", "draw": [{"fill": "#FF0000"}, {"rect": [0, 0, 4, 4]}], "width": 40, "height": 30)",
         40, 30, 0x00000000u, 0xFFFF0000u, true},
        {R"("label": "\"draw\": [{]", "width": 40, "height": 30, "draw": [{"fill": "#FF0000"}, {"rect": [0, 0, 4, 4]}])",
         40, 30, 0x00000000u, 0xFFFF0000u, true},
        {R"("width": 8, "height": 6, "fill": "#FF112233", "draw": [])", 8, 6, 0xFF112233u, 0xFF112233u,
         false},
        {R"("width": 8, "height": 6, "fill": "#FF445566")", 8, 6, 0xFF445566u, 0xFF445566u, false},
    };
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    for (const auto& c : cases) {
        rt::Library lib2;
        lib2.loadJson(std::string(R"({"bitmaps": [{"name": "pic", )") + c.members + "}]}", "pic.json");
        auto bd = lib2.bitmapData("pic");
        EXPECT_EQ(bd->width(), c.width) << c.members;
        EXPECT_EQ(bd->height(), c.height) << c.members;
        EXPECT_EQ(lib2.bitmap("pic")->label.empty(), !c.labelled) << c.members;
        EXPECT_EQ(bd->getPixel32(2, 2), c.at2x2) << c.members;
        EXPECT_EQ(bd->getPixel32(c.width - 1, 0), c.fill) << c.members;
    }
}
