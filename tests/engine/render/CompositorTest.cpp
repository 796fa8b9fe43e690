#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/render/Compositor.h"

namespace {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int w, int h, uint32_t fill = 0) : w(w), h(h), px(std::size_t(w) * h, fill) {}
    rt::PixelTarget target() { return {px.data(), w, h, w}; }
    rt::PixelBox all() const { return {0, 0, w, h}; }
    uint32_t at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

struct Image {
    int w, h;
    std::vector<uint32_t> px;
    rt::PixelImage view() const { return {px.data(), w, h, w}; }
};

// A deterministic spread of valid premultiplied pixels, clear and opaque ones included.
Image patterned(int w, int h) {
    Image img{w, h, {}};
    uint32_t state = 12345;
    for (int i = 0; i < w * h; ++i) {
        state = state * 1664525u + 1013904223u;
        uint32_t argb = state;
        if (i % 5 == 0) argb &= 0x00ffffff;
        if (i % 7 == 0) argb |= 0xff000000;
        img.px.push_back(rt::premultiply(argb));
    }
    return img;
}

int ch(uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xff);
}

TEST(Compositor, PremultiplyRoundsEachChannel) {
    struct Case {
        uint32_t in, out;
    };
    const Case cases[] = {
        {0xffabcdef, 0xffabcdef}, {0x00ffffff, 0}, {0x80ff8000, 0x80804000}, {0x01ffffff, 0x01010101}};
    for (const auto& c : cases) EXPECT_EQ(rt::premultiply(c.in), c.out) << std::hex << c.in;
}

TEST(Compositor, WholePixelCopyOverClearPixelsReproducesTheSource) {
    Image img = patterned(7, 5);  // odd width: the last pixel of a row goes alone
    Canvas c(16, 12);
    rt::composite(c.target(), c.all(), img.view(), rt::Matrix(1, 0, 0, 1, 3, 2), rt::ColorTransform(), true);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            bool inside = x >= 3 && x < 10 && y >= 2 && y < 7;
            EXPECT_EQ(c.at(x, y), inside ? img.px[std::size_t(y - 2) * 7 + (x - 3)] : 0u) << x << "," << y;
        }
}

TEST(Compositor, SourceOverRoundsExactlyOnEveryChannel) {
    Image img = patterned(35, 1);  // groups of four, a pair and a single pixel
    Canvas c(35, 1);
    for (int x = 0; x < 35; ++x) c.px[x] = 0xff000000u | (x * 0x070b0d);
    const std::vector<uint32_t> below = c.px;
    rt::composite(c.target(), c.all(), img.view(), rt::Matrix(), rt::ColorTransform(), false);
    for (int x = 0; x < 35; ++x) {
        const uint32_t s = img.px[x], d = below[x];
        const int keep = 255 - ch(s, 24);
        for (int shift : {0, 8, 16, 24}) {
            int expected = ch(s, shift) + static_cast<int>(std::lround(ch(d, shift) * keep / 255.0));
            EXPECT_EQ(ch(c.at(x, 0), shift), expected) << "pixel " << x << " shift " << shift;
        }
    }
}

TEST(Compositor, HalfPixelOffsetsRoundTowardsTheTopLeft) {
    struct Case {
        double tx;
        int column;
    };
    const Case cases[] = {{10.5, 10}, {10.49, 10}, {10.51, 11}, {-0.5, -1}};
    for (const auto& k : cases) {
        Canvas c(16, 1);
        Image dot{1, 1, {0xffffffff}};
        rt::composite(c.target(), c.all(), dot.view(), rt::Matrix(1, 0, 0, 1, k.tx, 0), rt::ColorTransform(),
                      true);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(c.at(x, 0), x == k.column ? 0xffffffffu : 0u) << k.tx << " at " << x;
    }
}

TEST(Compositor, MirroredCopyKeepsTexelsExactEvenWhenSmoothed) {
    Image img = patterned(6, 3);
    Canvas c(6, 3);
    rt::composite(c.target(), c.all(), img.view(), rt::Matrix(-1, 0, 0, 1, 6, 0), rt::ColorTransform(), true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(c.at(x, y), img.px[std::size_t(y) * 6 + (5 - x)]) << x << "," << y;
}

TEST(Compositor, AlphaOffsetShowsClearPixelsAndColourOffsetsAloneDoNot) {
    Image clear{4, 4, std::vector<uint32_t>(16, 0)};
    rt::ColorTransform red;
    red.redOffset = 255;
    Canvas untouched(8, 8, 0xff0000ffu);
    rt::composite(untouched.target(), untouched.all(), clear.view(), rt::Matrix(1, 0, 0, 1, 2, 2), red,
                  false);
    EXPECT_EQ(untouched.at(3, 3), 0xff0000ffu);

    red.alphaOffset = 255;
    Canvas shown(8, 8, 0xff0000ffu);
    rt::composite(shown.target(), shown.all(), clear.view(), rt::Matrix(1, 0, 0, 1, 2, 2), red, false);
    EXPECT_EQ(shown.at(3, 3), 0xffff0000u);
    EXPECT_EQ(shown.at(1, 3), 0xff0000ffu);
}

TEST(Compositor, MultipliersAboveOneSaturateWithoutBleedingIntoOtherChannels) {
    Image img{1, 1, {rt::premultiply(0x80c02010)}};
    rt::ColorTransform bright;
    bright.redMultiplier = 4;
    bright.alphaMultiplier = 1.5;
    Canvas c(1, 1);
    rt::composite(c.target(), c.all(), img.view(), rt::Matrix(), bright, false);
    const uint32_t p = c.at(0, 0);
    EXPECT_EQ(ch(p, 24), 192);     // 128 × 1.5
    EXPECT_EQ(ch(p, 16), 192);     // red saturates at full, premultiplied to alpha
    EXPECT_NEAR(ch(p, 8), 24, 1);  // 0x20 at alpha 192
    EXPECT_NEAR(ch(p, 0), 12, 1);  // 0x10 at alpha 192
}

TEST(Compositor, NothingOutsideTheClipChangesOnAnyPath) {
    struct Case {
        const char* name;
        rt::Matrix m;
        bool smoothing;
    };
    const double co = std::cos(0.5), si = std::sin(0.5);
    const Case cases[] = {
        {"copy", rt::Matrix(1, 0, 0, 1, 2, 2), false},
        {"nearest scaled", rt::Matrix(3, 0, 0, 2.5, 1, 1), false},
        {"smoothed scaled", rt::Matrix(3, 0, 0, 2.5, 1, 1), true},
        {"turned", rt::Matrix(3 * co, 3 * si, -3 * si, 3 * co, 12, 0), true},
    };
    Image white{6, 6, std::vector<uint32_t>(36, 0xffffffff)};
    const rt::PixelBox clip{5, 4, 11, 9};
    for (const auto& k : cases) {
        Canvas c(24, 24, 0xff000000u);
        rt::composite(c.target(), clip, white.view(), k.m, rt::ColorTransform(), k.smoothing);
        int inside = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                if (in)
                    inside += c.at(x, y) != 0xff000000u;
                else
                    EXPECT_EQ(c.at(x, y), 0xff000000u) << k.name << " at " << x << "," << y;
            }
        EXPECT_GT(inside, 10) << k.name;
    }
}

TEST(Compositor, SmoothedSamplesFollowBilinearInterpolationOfTheTexels) {
    Image img = patterned(5, 4);
    const double co = std::cos(0.3), si = std::sin(0.3);
    const rt::Matrix m(3.7 * co, 3.7 * si, -3.1 * si, 3.1 * co, 20, 3);
    const rt::Matrix inv = m.inverted();
    Canvas c(48, 48);
    rt::composite(c.target(), c.all(), img.view(), m, rt::ColorTransform(), true);
    int checked = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            rt::Point uv = inv.transformPoint({x + 0.5, y + 0.5});
            double su = uv.x - 0.5, sv = uv.y - 0.5;  // texel centres at half coordinates
            if (su < 0.05 || sv < 0.05 || su > img.w - 1.05 || sv > img.h - 1.05) continue;
            int ix = static_cast<int>(su), iy = static_cast<int>(sv);
            double fx = su - ix, fy = sv - iy;
            auto texel = [&](int tx, int ty, int shift) {
                return ch(img.px[std::size_t(ty) * img.w + tx], shift);
            };
            for (int shift : {0, 8, 16, 24}) {
                double top = texel(ix, iy, shift) * (1 - fx) + texel(ix + 1, iy, shift) * fx;
                double bottom = texel(ix, iy + 1, shift) * (1 - fx) + texel(ix + 1, iy + 1, shift) * fx;
                EXPECT_NEAR(ch(c.at(x, y), shift), top * (1 - fy) + bottom * fy, 2.5)
                    << x << "," << y << " shift " << shift;
            }
            ++checked;
        }
    EXPECT_GT(checked, 100);
}

TEST(Compositor, ColourTransformsWorkOnEveryPixelAlike) {
    // In premultiplied terms a transform without alpha offset is c·m·am + a·o·am/255,
    // clamped to the new alpha a·am.
    struct Case {
        const char* name;
        rt::ColorTransform ct;
    };
    rt::ColorTransform tint;
    tint.setColor(0x40c0ff);
    rt::ColorTransform mixed;
    mixed.redMultiplier = 0.3;
    mixed.greenMultiplier = 1.8;
    mixed.blueOffset = -90;
    mixed.redOffset = 60;
    mixed.alphaMultiplier = 0.6;
    rt::ColorTransform bright;
    bright.redMultiplier = bright.greenMultiplier = bright.blueMultiplier = 2.5;
    bright.alphaMultiplier = 1.3;
    const Case cases[] = {{"tint", tint}, {"mixed", mixed}, {"bright", bright}};
    Image img = patterned(35, 1);  // groups of four, a pair and a single pixel
    for (const auto& k : cases) {
        Canvas c(35, 1);
        rt::composite(c.target(), c.all(), img.view(), rt::Matrix(), k.ct, false);
        const double am = k.ct.alphaMultiplier;
        for (int x = 0; x < 35; ++x) {
            const uint32_t s = img.px[x];
            const double a = ch(s, 24);
            if (a == 0) continue;
            const double na = std::clamp(a * am, 0.0, 255.0);
            const double m[3] = {k.ct.blueMultiplier, k.ct.greenMultiplier, k.ct.redMultiplier};
            const double o[3] = {k.ct.blueOffset, k.ct.greenOffset, k.ct.redOffset};
            EXPECT_NEAR(ch(c.at(x, 0), 24), na, 1) << k.name << " pixel " << x;
            for (int i = 0; i < 3; ++i) {
                double v = std::clamp(ch(s, 8 * i) * m[i] * am + a * o[i] * am / 255, 0.0, na);
                EXPECT_NEAR(ch(c.at(x, 0), 8 * i), v, 1.01) << k.name << " pixel " << x << " channel " << i;
            }
        }
    }
}

TEST(Compositor, FarAwayFlatOrBrokenMatricesDrawNothing) {
    const double nan = std::nan("");
    const rt::Matrix cases[] = {rt::Matrix(1, 0, 0, 1, 1e12, 0), rt::Matrix(2, 0, 0, 2, -1e15, 1e15),
                                rt::Matrix(0, 0, 0, 1, 4, 4),    rt::Matrix(1, 0, 0, 1, nan, 0),
                                rt::Matrix(nan, 0, 0, 1, 0, 0),  rt::Matrix(0.5, 0.5, 1, 1, 2, 2)};
    Image white{4, 4, std::vector<uint32_t>(16, 0xffffffff)};
    for (const auto& m : cases) {
        Canvas c(8, 8);
        rt::composite(c.target(), c.all(), white.view(), m, rt::ColorTransform(), true);
        for (uint32_t p : c.px) EXPECT_EQ(p, 0u) << m.a << " " << m.tx;
    }
}

TEST(Compositor, VisibleSpansTrimClearMarginsOnly) {
    const std::vector<uint32_t> px = {0, 5, 0, 7, 0,  //
                                      0, 0, 0, 0, 0,  //
                                      9, 0, 0, 0, 1};
    auto rows = rt::visibleSpans(px, 5, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, 1);
    EXPECT_EQ(rows[0].end, 4);
    EXPECT_EQ(rows[1].end - rows[1].first, 0);
    EXPECT_EQ(rows[2].first, 0);
    EXPECT_EQ(rows[2].end, 5);
}

}  // namespace
