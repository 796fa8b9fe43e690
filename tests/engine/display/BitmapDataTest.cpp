/*
 * Checks pixel storage, the operations that change it and how a Bitmap shows it. Colours are
 * 32-bit ARGB with straight alpha, and an opaque bitmap forces alpha to FF on each write tested
 * here. Changes raise version(), while the delayed painting of a deferred bitmap does not. Drawing
 * display objects is left to a rasteriser found through the runtime, which the last test replaces
 * with a recorder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Shape.h"
#include "engine/platform/headless/Headless.h"

namespace {

TEST(BitmapData, StartsFilledAndReadsBackWhatIsWritten) {
    rt::BitmapData b(4, 3, true, 0x80112233);
    EXPECT_EQ(b.width(), 4);
    EXPECT_EQ(b.height(), 3);
    EXPECT_EQ(b.getPixel32(3, 2), 0x80112233u);
    EXPECT_EQ(b.getPixel(0, 0), 0x112233u);
    b.setPixel32(1, 1, 0x01FFFFFF);  // straight alpha: nothing lost at low alpha
    EXPECT_EQ(b.getPixel32(1, 1), 0x01FFFFFFu);
    b.setPixel(1, 1, 0xABCDEF);  // keeps the alpha
    EXPECT_EQ(b.getPixel32(1, 1), 0x01ABCDEFu);
    // Outside the bitmap: reads 0, writes nothing.
    b.setPixel32(4, 0, 0xFFFFFFFF);
    b.setPixel32(-1, 0, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(4, 0), 0u);
    EXPECT_EQ(b.getPixel32(0, -1), 0u);
}

TEST(BitmapData, OpaqueBitmapsKeepEveryPixelOpaque) {
    rt::BitmapData b(2, 2, false, 0x00FF0000);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFF0000u);
    // The alpha is replaced, not blended: 0x20000000 is stored as 0xFF000000, and the red that was
    // there leaves no trace.
    b.setPixel32(1, 1, 0x20000000);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFF000000u);
    b.fillRect({0, 0, 1, 1}, 0x00123456);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapData, SizesOutsideTheLimitsAreRefused) {
    // Each side and the area are limited separately. 8192 is one over the longest side, while 5000
    // is a legal side but 5000 x 5000 makes 25,000,000 pixels.
    struct Case {
        int w, h;
    } bad[] = {{0, 1}, {1, 0}, {-5, 5}, {8192, 1}, {5000, 5000}};
    for (const auto& c : bad)
        EXPECT_THROW(rt::BitmapData(c.w, c.h), std::invalid_argument) << c.w << "x" << c.h;
    EXPECT_NO_THROW(rt::BitmapData(8191, 1));
}

TEST(BitmapData, FillRectIsClippedAndCutToWholePixels) {
    rt::BitmapData b(4, 4, true, 0);
    b.fillRect({-2, 1.7, 4.9, 2}, 0xFF00FF00);  // x from -2 to 2 (pixels 0 and 1), rows 1 and 2
    EXPECT_EQ(b.getPixel32(0, 1), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(1, 2), 0xFF00FF00u);
    // The rectangle ends at x 2.9, but a partly covered column is left out, so pixel 2 stays
    // clear.
    EXPECT_EQ(b.getPixel32(2, 1), 0u);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    EXPECT_EQ(b.getPixel32(0, 3), 0u);
}

TEST(BitmapData, CopyPixelsReplacesOrBlendsWithAlpha) {
    rt::BitmapData src(2, 1, true, 0);
    src.setPixel32(0, 0, 0x80FF0000);  // half-transparent red
    src.setPixel32(1, 0, 0x00000000);  // fully transparent

    rt::BitmapData replace(3, 1, true, 0xFF0000FF);
    // Without the merge flag the source pixels are stored as they are, alpha included, so the
    // transparent one erases the blue at x 2.
    replace.copyPixels(src, src.rect(), {1, 0});
    EXPECT_EQ(replace.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(replace.getPixel32(1, 0), 0x80FF0000u);
    EXPECT_EQ(replace.getPixel32(2, 0), 0x00000000u);

    rt::BitmapData merge(3, 1, true, 0xFF0000FF);
    merge.copyPixels(src, src.rect(), {1, 0}, true);
    uint32_t p = merge.getPixel32(1, 0);
    EXPECT_EQ(p >> 24, 0xFFu);
    // Alpha 0x80 is 128 of 255, so red gives 255 * 128 / 255 = 128 and the blue below keeps 255 *
    // 127 / 255 = 127. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);
    EXPECT_EQ(merge.getPixel32(2, 0), 0xFF0000FFu);  // a transparent source pixel changes nothing

    // Half over transparent stays half, in the source's colour.
    rt::BitmapData clear(1, 1, true, 0);
    clear.copyPixels(src, {0, 0, 1, 1}, {0, 0}, true);
    EXPECT_EQ(clear.getPixel32(0, 0), 0x80FF0000u);
}

TEST(BitmapData, CopyPixelsClipsToBothBitmapsAndCopiesOverlapsWhole) {
    rt::BitmapData b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) b.setPixel32(x, 0, 0xFF000000u | static_cast<uint32_t>(x + 1));
    // The pixels start as 1 2 3 4 and must end as 1 1 2 3. A plain left-to-right copy in place
    // would read pixels it had just written and give 1 1 1 1.
    b.copyPixels(b, {0, 0, 3, 1}, {1, 0});  // shift right by one within itself
    EXPECT_EQ(b.getPixel(0, 0), 1u);
    EXPECT_EQ(b.getPixel(1, 0), 1u);
    EXPECT_EQ(b.getPixel(2, 0), 2u);
    EXPECT_EQ(b.getPixel(3, 0), 3u);

    rt::BitmapData dst(2, 2, true, 0);
    rt::BitmapData src(3, 3, true, 0xFFAAAAAA);
    src.setPixel32(1, 1, 0xFF111111);
    // The source's first row and column fall outside the target and are dropped, leaving a 2 x 2
    // part, so source (2,2) lands on (1,1).
    dst.copyPixels(src, {0, 0, 3, 3}, {-1, -1});  // source (1,1) lands on (0,0)
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF111111u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFFAAAAAAu);
}

TEST(BitmapData, ThresholdMarksMatchingPixelsAndCountsThem) {
    // Opaque white where the blue channel is 0, black elsewhere, on a black bitmap.
    rt::BitmapData src(3, 1, true, 0);
    src.setPixel32(0, 0, 0xFF123400);
    src.setPixel32(1, 0, 0xFF000001);
    src.setPixel32(2, 0, 0x00FFFF00);
    rt::BitmapData out(3, 1, false, 0xFF000000);
    // The mask is applied to the threshold as well as to the pixels: 0x800000 & 0xFF is 0, so the
    // test becomes blue <= 0. Blues 00, 01 and 00 give two matches, and the pixel that does not
    // match keeps the target's black.
    int n = out.threshold(src, src.rect(), {0, 0}, "<=", 0x800000, 0xFFFFFFFF, 0xFF);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(out.getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(out.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(out.getPixel32(2, 0), 0xFFFFFFFFu);

    rt::BitmapData copy(3, 1, true, 0);
    // With the last argument true, pixels that do not match are copied from the source instead of
    // being left alone. Only the middle pixel has blue 01, so the count is 1.
    EXPECT_EQ(copy.threshold(src, src.rect(), {0, 0}, "==", 0x01, 0x00FFFFFF, 0xFF, true), 1);
    EXPECT_EQ(copy.getPixel32(1, 0), 0x00FFFFFFu);
    EXPECT_EQ(copy.getPixel32(0, 0), 0xFF123400u);  // copied from the source
    // An unknown operator is refused with an exception and not treated as matching nothing.
    EXPECT_THROW(copy.threshold(src, src.rect(), {0, 0}, "=<", 0), std::invalid_argument);
}

TEST(BitmapData, CloneIsIndependentAndEveryChangeBumpsTheVersion) {
    rt::BitmapData b(2, 2, true, 0xFF000000);
    auto c = b.clone();
    // Versions are compared only with an earlier value of the same bitmap, because the size of
    // each step is not fixed here.
    uint64_t v = b.version();
    b.setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_GT(b.version(), v);
    EXPECT_EQ(c->getPixel32(0, 0), 0xFF000000u);
    v = b.version();
    b.fillRect({0, 0, 2, 2}, 0);
    EXPECT_GT(b.version(), v);
    v = b.version();
    b.copyPixels(*c, c->rect(), {0, 0});
    EXPECT_GT(b.version(), v);
}

TEST(BitmapData, DisposedBitmapRefusesUseAndItsBitmapShowsNothing) {
    auto data = std::make_shared<rt::BitmapData>(10, 10);
    rt::Bitmap bmp(data);
    EXPECT_DOUBLE_EQ(bmp.width(), 10);
    data->dispose();
    EXPECT_TRUE(data->disposed());
    EXPECT_THROW(data->getPixel32(0, 0), std::logic_error);
    EXPECT_THROW(data->width(), std::logic_error);
    // The Bitmap still holds the disposed data but must not throw as the data does: it behaves as
    // if it were empty.
    EXPECT_TRUE(bmp.contentBounds().isEmpty());
    EXPECT_FALSE(bmp.hitTestContent({5, 5}));
}

TEST(Bitmap, HitsOverItsWholeRectangleEvenWhereTransparent) {
    auto clear = std::make_shared<rt::BitmapData>(30, 20, true, 0x00000000);
    rt::Bitmap bmp(clear, true);
    EXPECT_TRUE(bmp.smoothing());
    EXPECT_TRUE(bmp.hitTestContent({0, 0}));
    // The left and top edges belong to the bitmap, the right and bottom ones do not: 29.9 hits, 30
    // misses.
    EXPECT_TRUE(bmp.hitTestContent({29.9, 19.9}));
    EXPECT_FALSE(bmp.hitTestContent({30, 10}));
    EXPECT_FALSE(bmp.hitTestContent({-0.1, 10}));
    EXPECT_EQ(bmp.contentBounds(), (rt::Rectangle{0, 0, 30, 20}));
    EXPECT_FALSE(bmp.isInteractive());
}

TEST(BitmapData, DeferredPixelsArePaintedOnceOnFirstUseWithoutCountingAsAChange) {
    // Each way of touching the pixels makes them; size and version do not.
    struct Case {
        const char* what;
        std::function<void(rt::BitmapData&)> use;
    };
    // Lives outside the loop because the "copied from" case writes into it, and the last check of
    // the test reads the painted pixel back from it.
    rt::BitmapData other(4, 4, true, 0xFF0000FF);
    const Case cases[] = {
        {"getPixel32", [](rt::BitmapData& b) { (void)b.getPixel32(0, 0); }},
        {"pixels", [](rt::BitmapData& b) { (void)b.pixels(); }},
        {"clone", [](rt::BitmapData& b) { (void)b.clone(); }},
        {"copied from",
         [&](rt::BitmapData& b) {
             other.copyPixels(b, b.rect(), {0, 0});
         }},
        {"setPixel32", [](rt::BitmapData& b) { b.setPixel32(3, 3, 0xFF00FF00); }},
    };
    for (const auto& c : cases) {
        int painted = 0;
        // The painter counts its runs and writes with the ordinary setPixel32(), which makes this
        // a real test that painting leaves the version alone.
        auto b = rt::BitmapData::deferred(4, 4, true, 0x80FFFFFF, [&](rt::BitmapData& t) {
            ++painted;
            t.setPixel32(1, 1, 0xFFFF0000);
        });
        // Taken before the pixels exist, so that any increase caused by the painting itself would
        // show up below.
        const uint64_t v = b->version();
        EXPECT_EQ(b->width(), 4);
        EXPECT_EQ(b->rect(), (rt::Rectangle{0, 0, 4, 4}));
        EXPECT_FALSE(b->made()) << c.what;
        EXPECT_EQ(painted, 0) << c.what;
        c.use(*b);
        EXPECT_TRUE(b->made()) << c.what;
        EXPECT_EQ(b->getPixel32(1, 1), 0xFFFF0000u) << c.what;
        EXPECT_EQ(b->getPixel32(0, 0), 0x80FFFFFFu) << c.what << ": the fill under the painting";
        EXPECT_EQ(painted, 1) << c.what;
        // This case writes on top of the painting. The painted pixel at (1,1) must survive, so
        // painting has to come before the write, and only the write raises the version.
        if (std::string_view(c.what) == "setPixel32") {
            EXPECT_EQ(b->getPixel32(3, 3), 0xFF00FF00u);
            EXPECT_GT(b->version(), v) << "a write after the painting is a change";
        } else {
            EXPECT_EQ(b->version(), v) << c.what;
        }
    }
    EXPECT_EQ(other.getPixel32(1, 1), 0xFFFF0000u);
}

TEST(BitmapData, DeferredOpaqueBitmapKeepsItsFillOpaqueAndADisposedOneIsNeverPainted) {
    // A null painter is allowed: the bitmap then consists of its fill, with alpha forced to FF.
    auto opaque = rt::BitmapData::deferred(2, 2, false, 0x00123456, nullptr);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF123456u);
    bool painted = false;
    auto b = rt::BitmapData::deferred(2, 2, true, 0, [&](rt::BitmapData&) { painted = true; });
    // Disposing before the first use drops the pending painting, so the later read throws without
    // running the painter.
    b->dispose();
    EXPECT_THROW((void)b->getPixel32(0, 0), std::logic_error);
    EXPECT_FALSE(painted);
}

TEST(BitmapData, DrawNeedsAnInstalledRasteriser) {
    rt::Headless h;
    rt::BitmapData b(8, 8, true, 0);
    rt::Shape s;
    // draw() is not handed a rasteriser. It looks for one in the runtime, and none has been
    // provided yet.
    EXPECT_THROW(b.draw(s), std::logic_error);

    // Notes the arguments draw() passes on, and paints one pixel so that the effect on the target
    // can be checked too.
    struct Recorder : rt::DisplayRasteriser {
        const rt::DisplayObject* source = nullptr;
        rt::Matrix matrix;
        bool smoothing = false;
        bool clipped = false;
        void drawInto(rt::BitmapData& target, const rt::DisplayObject& src, const rt::Matrix& m,
                      const rt::ColorTransform*, const rt::Rectangle* clip, bool smooth) override {
            source = &src;
            matrix = m;
            smoothing = smooth;
            clipped = clip != nullptr;
            target.pixelsForWriting()[0] = 0xFFFFFFFF;
        }
    };
    auto rec = std::make_shared<Recorder>();
    // The pointer is converted to the interface type first, so that it is provided as a
    // DisplayRasteriser and not as a Recorder.
    h.runtime().provide(std::shared_ptr<rt::DisplayRasteriser>(rec));
    rt::Matrix m(2, 0, 0, 2, 3, 4);
    rt::Rectangle clip(0, 0, 4, 4);
    uint64_t v = b.version();
    b.draw(s, &m, nullptr, &clip, true);
    EXPECT_EQ(rec->source, &s);
    EXPECT_EQ(rec->matrix, m);
    EXPECT_TRUE(rec->smoothing);
    EXPECT_TRUE(rec->clipped);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFFFFFFu);
    // The recorder leaves version() alone, so going through draw() and pixelsForWriting() has to
    // be enough to mark the bitmap as changed.
    EXPECT_GT(b.version(), v);
}

}  // namespace
