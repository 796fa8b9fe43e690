// A frame that shows what the last one showed is not drawn again, one that changed is composed
// again over what changed, and either way the pixels are those of the frame drawn whole.
// The test suite is not given SDL's include path; the engine links SDL for it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/FilledRect.h"

namespace {

// Half the 640 by 1120 units of the backdrop, so a pixel is a stage position divided by two: the
// picture at (400, 700), 40 units square, starts at pixel (200, 350).
constexpr int W = 320, H = 560;

// Sets up a stage of five nodes and a renderer that has drawn nothing yet, so each test decides
// what its first frame shows. The half-transparent square overlaps the red rectangle, so a partial
// redraw has to blend them in the right order.
class FrameRedrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), W, H);
        stage = &rt::Stage::of(h.runtime());
        backdrop = rect(0, 0, 640, 1120, 0x204060);
        red = rect(40, 100, 200, 120, 0xff0000);
        half = rect(160, 160, 200, 200, 0x00ff00, 0.5);
        pixels = std::make_shared<rt::BitmapData>(40, 40, true, 0xff0000ff);
        picture = std::make_shared<rt::Bitmap>(pixels);
        picture->setX(400);
        picture->setY(700);
        label = std::make_shared<rt::TextField>();
        rt::TextFormat f;
        f.size = 40;
        f.color = 0xffff00;
        label->setDefaultTextFormat(f);
        label->setWidth(400);
        label->setHeight(60);
        label->setText("あいう");
        label->setY(900);
        for (auto n :
             std::initializer_list<std::shared_ptr<rt::DisplayObject>>{backdrop, red, half, picture, label})
            stage->addChild(n);
    }
    // Lets the renderer go while the runtime and the nodes still exist; members are destroyed in
    // reverse order, which would release the nodes held here first.
    void TearDown() override { renderer.reset(); }

    static std::shared_ptr<rt::Shape> rect(double x, double y, double w, double hgt, uint32_t rgb,
                                           double alpha = 1) {
        return testsupport::filledRect(x, y, w, hgt, rgb, alpha);
    }
    // Every pixel of the renderer's last frame against the same tree drawn whole by a new one.
    void expectSameAsAWholeFrame(const std::string& what) {
        rt::SdlRenderer fresh(h.runtime(), W, H);
        fresh.renderFrame();
        // The count rises only for differing pixels, because && stops before wrong++ otherwise,
        // and the first one found in row order is kept. With no difference both coordinates stay
        // -1.
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (renderer->pixel(x, y) != fresh.pixel(x, y) && wrong++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(wrong, 0) << what << ": first at " << firstX << "," << firstY;
    }

    rt::Headless h;
    std::unique_ptr<rt::SdlRenderer> renderer;
    rt::Stage* stage = nullptr;
    std::shared_ptr<rt::Shape> backdrop, red, half;
    std::shared_ptr<rt::BitmapData> pixels;
    std::shared_ptr<rt::Bitmap> picture;
    std::shared_ptr<rt::TextField> label;
};

// Each change must cost exactly one drawn frame: with the counter at 1, the first case expects 2
// after its change and still 2 after a second renderFrame. The pixels are compared in between,
// since the counter alone would not show an area left stale.
TEST_F(FrameRedrawTest, AnUnchangedFrameIsNotDrawnAgainAndEveryChangeIsDrawnAsAWholeFrameWouldBe) {
    renderer->renderFrame();
    ASSERT_EQ(renderer->framesDrawn(), 1u);
    renderer->renderFrame();
    renderer->renderFrame();
    EXPECT_EQ(renderer->framesDrawn(), 1u) << "nothing changed";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    std::shared_ptr<rt::Shape> added;
    // The changes pile up on one tree, so order matters: "shown again" needs the hidden square,
    // "removed" needs the node that "added" stored, and the stage colour comes last because it
    // takes the backdrop away.
    const Case cases[] = {
        {"moved", [&] { red->setX(red->x() + 30); }},
        {"faded", [&] { half->setAlpha(0.2); }},
        {"tinted",
         [&] {
             rt::ColorTransform ct;
             ct.redOffset = -120;
             ct.blueOffset = 80;
             red->setColorTransform(ct);
         }},
        {"scaled", [&] { picture->setScaleX(2.5); }},
        {"turned", [&] { picture->setRotation(30); }},
        {"hidden", [&] { half->setVisible(false); }},
        {"shown again", [&] { half->setVisible(true); }},
        {"redrawn",
         [&] {
             red->graphics().clear();
             red->graphics().beginFill(0xff8800);
             red->graphics().drawCircle(60, 60, 60);
             red->graphics().endFill();
         }},
        {"pixels written", [&] { pixels->setPixel32(5, 5, 0xffffffff); }},
        {"text changed", [&] { label->setText("あいうえお"); }},
        {"one above another", [&] { stage->setChildIndex(red.get(), stage->numChildren() - 1); }},
        {"added",
         [&] {
             added = rect(0, 400, 100, 100, 0xff00ff);
             stage->addChild(added);
         }},
        {"removed", [&] { stage->removeChild(added.get()); }},
        {"masked",
         [&] {
             // The mask covers the top-left 60 by 60 of a 200 by 200 square, so the redraw has to
             // restore what the rest of the square had covered.
             auto mask = rect(160, 160, 60, 60, 0xffffff);
             stage->addChild(mask);
             half->setMask(mask);
         }},
        {"stage colour",
         [&] {
             // The backdrop fills the screen and would hide the new colour, so it goes first.
             stage->removeChild(backdrop.get());
             stage->setColor(0x336633);
         }},
    };
    uint64_t drawn = renderer->framesDrawn();
    for (const auto& c : cases) {
        c.change();
        renderer->renderFrame();
        EXPECT_EQ(renderer->framesDrawn(), drawn + 1) << c.what << " is drawn";
        expectSameAsAWholeFrame(c.what);
        renderer->renderFrame();
        EXPECT_EQ(renderer->framesDrawn(), drawn + 1) << c.what << ", then nothing more changed";
        // Read back rather than added up, so one wrong count does not fail every later case.
        drawn = renderer->framesDrawn();
    }
}

TEST_F(FrameRedrawTest, ANewPictureWhereAnotherStoodIsDrawn) {
    renderer->renderFrame();
    // The same size, place and pixel version as the one it replaces, another colour.
    stage->removeChild(picture.get());
    // Dropping the fixture's references lets the old objects be freed, so the new ones may take
    // the same addresses; a renderer that knew a picture by address and version alone would then
    // keep showing blue.
    picture.reset();
    pixels.reset();
    auto other = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(40, 40, true, 0xff00ff00));
    other->setX(400);
    other->setY(700);
    stage->addChild(other);
    renderer->renderFrame();
    EXPECT_EQ(renderer->pixel(210, 360) & 0xffffff, 0x00ff00u);
    expectSameAsAWholeFrame("replaced");
}

TEST_F(FrameRedrawTest, AnAskedRedrawDrawsTheUnchangedFrame) {
    renderer->renderFrame();
    renderer->invalidate();
    renderer->renderFrame();
    EXPECT_EQ(renderer->framesDrawn(), 2u);
}

TEST_F(FrameRedrawTest, SdlsRendererDrawsAChangedFrameAndOnlyThat) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("drawn", 0, 0, W, H, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner scope ends the renderer before its window is destroyed.
        rt::SdlRenderer windowed(h.runtime(), window, rt::WindowPresent::Renderer);
        ASSERT_FALSE(windowed.composes());
        windowed.renderFrame();
        windowed.renderFrame();
        EXPECT_EQ(windowed.framesDrawn(), 1u);
        red->setX(400);
        windowed.renderFrame();
        EXPECT_EQ(windowed.framesDrawn(), 2u) << "the rectangle moved";
        uint32_t got = 0;
        // Stage position (440, 160), which the rectangle covers only after the move. The four
        // bytes of pitch below are one ARGB8888 pixel.
        SDL_Rect one{220, 80, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_ARGB8888, &got, 4), 0);
        EXPECT_EQ(got & 0xffffff, 0xff0000u);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SoftwareGl, TheProcessorsRasterisersAreToldFromGraphicsHardware) {
    struct Case {
        const char* name;
        bool software;
    };
    // Single words do not settle it: LLVM appears in a hardware name as well as in llvmpipe's, and
    // Mesa appears on both sides. An empty name does not count as software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::isSoftwareGl(c.name), c.software) << c.name;
}

TEST_F(FrameRedrawTest, AWindowWithoutAGraphicsProcessorShowsTheComposedFrame) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("composed", 0, 0, W, H, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The automatic choice is checked only under the dummy driver, since elsewhere it can
        // depend on the machine. This renderer is gone before the next one takes the window.
        if (std::string(SDL_GetCurrentVideoDriver()) == "dummy") {
            rt::SdlRenderer automatic(h.runtime(), window);
            EXPECT_TRUE(automatic.composes()) << "the dummy display has no graphics processor";
        }
        // Asked for by name, so the rest does not depend on the automatic choice.
        rt::SdlRenderer windowed(h.runtime(), window, rt::WindowPresent::Compositor);
        ASSERT_TRUE(windowed.composes());
        // Reads one pixel of the window's surface as 0xRRGGBB. Rows are stepped by pitch, which
        // may exceed the pixels' width, and only BytesPerPixel bytes are copied into a zeroed
        // value, so formats narrower than four bytes are read without taking in the next pixel.
        auto shownAt = [&](int x, int y) {
            SDL_Surface* s = SDL_GetWindowSurface(window);
            SDL_Color c{};
            const auto* row = static_cast<const uint8_t*>(s->pixels) + std::size_t(y) * s->pitch;
            uint32_t v = 0;
            std::memcpy(&v, row + std::size_t(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
            SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
            return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        };
        windowed.renderFrame();
        EXPECT_EQ(shownAt(70, 80), 0xff0000u);  // the red rectangle, at half scale
        EXPECT_EQ(shownAt(10, 10), 0x204060u);
        red->setX(400);
        windowed.renderFrame();
        // The old place has to be repaired as well as the new one painted; composing only where
        // the rectangle now stands would leave a red copy here.
        EXPECT_EQ(shownAt(70, 80), 0x204060u) << "the rectangle moved away";
        EXPECT_EQ(shownAt(220, 80), 0xff0000u);
        EXPECT_EQ(windowed.framesDrawn(), 2u);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

namespace {

class CoverTest : public FrameRedrawTest {
  protected:
    // The screen is 640 × 1120 units (320 × 560 pixels); the cover reaches past every edge.
    std::shared_ptr<rt::Shape> cover(uint32_t rgb = 0x06324f, double alpha = 1) {
        // Runs from -20 to 660 across and -20 to 1140 down, ten pixels beyond each edge.
        return rect(-20, -20, 680, 1160, rgb, alpha);
    }
};

TEST_F(CoverTest, WhatAnOpaqueCoverOfTheWholeScreenHidesIsNotLaidAndIsReadyWhenUncovered) {
    // What the cover alone lays (it is larger than the screen: as its tiles).
    auto curtain = cover();
    int coverAlone = 0;
    {
        // A separate runtime has its own stage, holding nothing but the cover. The count is
        // measured because it depends on how the cover is cut into tiles.
        rt::Headless alone;
        rt::SdlRenderer r(alone.runtime(), W, H);
        rt::Stage::of(alone.runtime()).addChild(cover());
        r.renderFrame();
        coverAlone = r.drawCalls();
    }
    stage->addChild(curtain);
    renderer->renderFrame();
    EXPECT_EQ(renderer->drawCalls(), coverAlone) << "only the cover is laid on the frame";
    EXPECT_EQ(renderer->pixel(70, 80) & 0xffffff, 0x06324fu);
    for (int i = 0; i < 5; ++i) renderer->renderFrame();
    // Made ahead, a few each frame, while nothing of them shows.
    EXPECT_EQ(renderer->cachedTextures(), 6u);
    stage->removeChild(curtain.get());
    renderer->renderFrame();
    // The same count as before uncovering: the frame that reveals the nodes finds their textures
    // ready.
    EXPECT_EQ(renderer->cachedTextures(), 6u);
    expectSameAsAWholeFrame("uncovered");
}

TEST_F(CoverTest, ACoverThatLetsAnythingThroughHidesNothing) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<rt::DisplayObject>()> make;
    };
    // Near misses for hiding what lies beneath. The 658 wide cover ends at 638 of 640 units, one
    // pixel short, and the one starting at y = 2 leaves the top pixel row open. Each is built when
    // its case runs, since the masked one also adds its mask to the stage.
    const Case cases[] = {
        {"translucent fill", [&] { return cover(0x06324f, 0.99); }},
        {"faded node",
         [&] {
             auto c = cover();
             c->setAlpha(0.95);
             return c;
         }},
        {"a pixel short of the right edge", [&] { return rect(-20, -20, 658, 1160, 0x06324f); }},
        {"a pixel short of the top", [&] { return rect(-20, 2, 680, 1160, 0x06324f); }},
        {"masked",
         [&] {
             auto c = cover();
             auto mask = rect(0, 0, 320, 1120, 0xffffff);
             stage->addChild(mask);
             c->setMask(mask);
             return c;
         }},
        {"turned a little",
         [&] {
             auto c = cover();
             c->setRotation(1);
             return c;
         }},
    };
    for (const auto& c : cases) {
        auto top = c.make();
        stage->addChild(top);
        // Forces a draw, so drawCalls speaks of this frame.
        renderer->invalidate();
        renderer->renderFrame();
        EXPECT_GT(renderer->drawCalls(), 1) << c.what;
        expectSameAsAWholeFrame(c.what);
        stage->removeChild(top.get());
    }
}

}  // namespace
