/*
 * Draws contours through rt::VectorCanvas, or whole drawings through rt::rasteriseGraphics, and
 * reads the resulting pixels back. Pixels are premultiplied ARGB, so the top byte serves as a
 * measure of how much of a pixel is covered. Tests compare either single pixels, picked well
 * inside or outside a shape or on its edge, or the summed alpha against an area worked out by
 * geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/platform/render/Compositor.h"
#include "engine/platform/render/Raster.h"

namespace {

uint32_t alphaAt(const rt::Raster& r, int x, int y) {
    // Rows are stored one after another from the top. Nothing checks the bounds, so x and y must
    // lie inside the raster.
    return r.pixels[std::size_t(y) * r.width + x] >> 24;
}

// Needs at least one point, as the first is read unconditionally. A straight segment repeats its
// end point as the control point. No segment leads back to the start: the fills are expected to
// close the outline themselves.
rt::PathContour polygon(std::initializer_list<rt::Point> pts) {
    rt::PathContour c{*pts.begin(), {}};
    for (auto it = pts.begin() + 1; it != pts.end(); ++it) c.segments.push_back({*it, *it, false});
    return c;
}

rt::PathContour square(double x0, double y0, double x1, double y1) {
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The sum of the raster's alpha in pixels: the area it covers, for opaque fills.
double coveredArea(const rt::Raster& r) {
    double sum = 0;
    // An opaque pixel adds 1 and one with alpha 51 adds 0.2, so partly covered edges count by
    // their share.
    for (uint32_t p : r.pixels) sum += (p >> 24) / 255.0;
    return sum;
}

TEST(Raster, FillsCoverInsideLeaveOutsideAndBlendEdges) {
    rt::Raster r(20, 20);
    rt::VectorCanvas(r).fill({square(2, 2, 12, 12)}, 0xff0000, 1, rt::FillRule::EvenOdd);
    EXPECT_EQ(r.pixels[5 * 20 + 5], 0xffff0000u);
    EXPECT_EQ(alphaAt(r, 15, 15), 0u);
    // The left edge at x 0.5 halves the pixels of column 0. Half of 255 is 127.5, which no byte
    // holds, so 127 and 128 both pass.
    rt::Raster half(4, 4);
    rt::VectorCanvas(half).fill({square(0.5, 0, 4, 4)}, 0x00ff00, 1, rt::FillRule::EvenOdd);
    EXPECT_NEAR(double(alphaAt(half, 0, 1)), 127.5, 1);  // half-covered pixel
    EXPECT_EQ(half.pixels[1 * 4 + 0] & 0xff00ffu, 0u);   // premultiplied: green at most alpha
    EXPECT_LE((half.pixels[1 * 4 + 0] >> 8) & 0xff, alphaAt(half, 0, 1));
}

// The centre lies inside both contours. Even-odd counts two crossings and leaves a hole whichever
// way they run; non-zero adds the directions, so 1 + 1 = 2 is filled and 1 - 1 = 0 is a hole. The
// pixel at (2, 2) lies in the outer contour alone and is filled in every case.
TEST(Raster, FillRulesDecideWhetherAnInnerContourIsAHole) {
    struct Case {
        const char* name;
        rt::FillRule rule;
        bool innerReversed;
        uint32_t centreAlpha;
    };
    const Case cases[] = {
        {"even-odd, same winding", rt::FillRule::EvenOdd, false, 0},
        {"even-odd, opposite winding", rt::FillRule::EvenOdd, true, 0},
        {"non-zero, same winding", rt::FillRule::NonZero, false, 255},
        {"non-zero, opposite winding", rt::FillRule::NonZero, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::PathContour inner =
            c.innerReversed ? polygon({{5, 5}, {5, 15}, {15, 15}, {15, 5}}) : square(5, 5, 15, 15);
        rt::Raster r(20, 20);
        rt::VectorCanvas(r).fill({square(0, 0, 20, 20), inner}, 0xffffff, 1, c.rule);
        EXPECT_EQ(alphaAt(r, 10, 10), c.centreAlpha);
        EXPECT_EQ(alphaAt(r, 2, 2), 255u);
    }
}

TEST(Raster, WhollyCoveredPixelsGetTheColourPremultipliedAsBitmapsAre) {
    // The same colour drawn as a shape and as a bitmap must look the same, at every opacity.
    const uint32_t colours[] = {0xffffff, 0x123456, 0xff8000, 0x0080ff, 0x7f7f7f, 0x010203};
    for (uint32_t rgb : colours) {
        for (int a8 = 1; a8 <= 255; ++a8) {
            rt::Raster r(4, 4);
            rt::VectorCanvas(r).fill({square(0, 0, 4, 4)}, rgb, a8 / 255.0, rt::FillRule::EvenOdd);
            // Pixel 5 is (1, 1), away from the edges, so coverage plays no part. ASSERT stops at
            // the first mismatch instead of reporting up to 1530 of them.
            ASSERT_EQ(r.pixels[5], rt::premultiply(uint32_t(a8) << 24 | rgb))
                << std::hex << "colour " << rgb << " alpha " << std::dec << a8;
        }
    }
}

TEST(Raster, TranslucentLayersOverOpaqueOnesBlendAsStraightColoursRoundedOnce) {
    struct Case {
        uint32_t under, over;
        double alpha;
    };
    const Case cases[] = {{0x3ba7d9, 0xffffff, 0.06},
                          {0x0b2247, 0xffffff, 0.03},
                          {0xf28c28, 0xffffff, 0.9},
                          {0x123456, 0xfedcba, 0.5},
                          {0x000000, 0xff0000, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.over << " over " << c.under << " at " << c.alpha);
        rt::Raster r(8, 8);
        rt::VectorCanvas canvas(r, true);
        canvas.fill({square(0, 0, 8, 8)}, c.under, 1, rt::FillRule::EvenOdd);
        canvas.fill({square(2, 2, 6, 6)}, c.over, c.alpha, rt::FillRule::EvenOdd);
        EXPECT_EQ(r.pixels[0], 0xff000000u | c.under);
        // The expected colour is blended in floating point and rounded at the end alone. For the
        // first case's red that is 255 * 0.06 + 59 * 0.94 = 70.76, so 71; rounding the two parts
        // first would give 15 + 55 = 70 and fail the exact comparison.
        uint32_t want = 0xff000000u;
        for (int shift : {16, 8, 0}) {
            const double v =
                ((c.over >> shift) & 0xff) * c.alpha + ((c.under >> shift) & 0xff) * (1 - c.alpha);
            want |= static_cast<uint32_t>(v + 0.5) << shift;
        }
        EXPECT_EQ(r.pixels[4 * 8 + 4], want);
        EXPECT_GT(r.pixels[2 * 8 + 2] >> 24, 0u);
    }
}

TEST(Raster, HalfTransparentFillOverOpaqueBlendsColours) {
    // Starts opaque black, so the result must stay opaque while white at one half lifts each
    // channel to about 127.5.
    rt::Raster r(4, 4, 0xff000000);
    rt::VectorCanvas(r).fill({square(0, 0, 4, 4)}, 0xffffff, 0.5, rt::FillRule::EvenOdd);
    uint32_t p = r.pixels[5];
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(double((p >> 16) & 0xff), 127.5, 1.5);
}

TEST(Raster, StrokeCoversItsWidthAroundTheLineWithRoundCaps) {
    rt::Raster r(30, 30);
    // Width 4 about y 15 covers rows 13 to 16. The caps have radius 2, so the left one ends at x
    // 3. The farthest corner of pixel (4, 15) is about 1.41 from the line's end and so fully
    // covered, while the centre of pixel (3, 13) is about 2.12 away, which leaves less than half
    // of it covered. A square cap would fill it.
    rt::VectorCanvas(r).stroke(polygon({{5, 15}, {25, 15}}), false, 4, 0x0000ff, 1);
    EXPECT_EQ(alphaAt(r, 15, 13), 255u);
    EXPECT_EQ(alphaAt(r, 15, 16), 255u);
    EXPECT_EQ(alphaAt(r, 15, 20), 0u);
    EXPECT_EQ(alphaAt(r, 4, 15), 255u);  // the cap reaches beyond the end
    EXPECT_GT(alphaAt(r, 3, 15), 0u);
    EXPECT_LT(alphaAt(r, 3, 13), 128u);  // and is round, not square
    // A one-pixel line on a pixel row's middle covers that row alone.
    rt::Raster thin(30, 30);
    rt::VectorCanvas(thin).stroke(polygon({{5, 10.5}, {25, 10.5}}), false, 1, 0xffffff, 1);
    EXPECT_EQ(alphaAt(thin, 15, 10), 255u);
    EXPECT_EQ(alphaAt(thin, 15, 9), 0u);
    EXPECT_EQ(alphaAt(thin, 15, 11), 0u);
}

TEST(Raster, QuadraticCurvesAreDrawnAsTheCurveItself) {
    // Between a quadratic and its chord lies two thirds of the triangle of its three points.
    const rt::Point p0{2, 38}, k{20, -2}, p2{38, 38};
    rt::PathContour c{p0, {{k, p2, true}}};
    rt::Raster r(40, 40);
    rt::VectorCanvas(r).fill({c}, 0xffffff, 1, rt::FillRule::NonZero);
    // The cross product gives a triangle of 720, so the curve must cover 480. The control point is
    // above the raster, but the curve peaks at y 18 and is not cut off.
    const double triangle = std::abs((k.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (k.y - p0.y)) / 2;
    EXPECT_NEAR(coveredArea(r), triangle * 2 / 3, 0.5);
}

TEST(Raster, CirclesStayRoundWhenDrawnLarge) {
    // At 20 pixels a unit the circle's curves are drawn at the pixels' own precision: its
    // area is that of its eight quadratic arcs, not of a coarser polygon.
    rt::Graphics g;
    g.beginFill(0xffffff);
    g.drawCircle(0, 0, 10);
    g.endFill();
    const rt::RasterisedDrawing d = rt::rasteriseGraphics(g, 20, 20);
    double exact = 0;
    for (const auto& o : g.fills().at(0).outlines) {
        rt::Point pen = o.start;
        for (const auto& s : o.segments) {
            // The triangle from the centre to the chord, and two thirds of the curve's triangle.
            exact += (pen.x * s.anchor.y - s.anchor.x * pen.y) / 2;
            // The cross product is twice the triangle's area, so two thirds of the triangle is the
            // product divided by 3. Its sign follows the outline's direction like the chord's
            // term, so the absolute value is taken after summing.
            exact += ((s.control.x - pen.x) * (s.anchor.y - pen.y) -
                      (s.anchor.x - pen.x) * (s.control.y - pen.y)) /
                     3;
            pen = s.anchor;
        }
    }
    // Twenty pixels a unit on both axes makes each square unit 400 pixels.
    exact = std::abs(exact) * 400;
    EXPECT_NEAR(coveredArea(d.raster), exact, exact * 2e-4);
}

TEST(Raster, GraphicsRasterisedAtAScaleKeepsItsPlace) {
    rt::Graphics g;
    g.beginFill(0xff8800);
    g.drawCircle(50, 50, 10);
    g.endFill();
    auto d = rt::rasteriseGraphics(g, 2, 2);
    // The circle spans about 40 pixels at 2x.
    EXPECT_NEAR(d.raster.width, 43, 3);
    // The drawing's centre (50, 50) lands inside and opaque.
    int cx = static_cast<int>((50 - d.originX) * d.scaleX),
        cy = static_cast<int>((50 - d.originY) * d.scaleY);
    EXPECT_EQ(d.raster.pixels[std::size_t(cy) * d.raster.width + cx], 0xffff8800u);
    EXPECT_EQ(alphaAt(d.raster, 0, 0), 0u);
}

TEST(Raster, HairlinesAreOnePixelWideAtAnyScale) {
    for (double scale : {1.0, 4.0}) {
        SCOPED_TRACE(scale);
        rt::Graphics g;
        g.lineStyle(0, 0xffffff);
        g.moveTo(0, 0);
        g.lineTo(20, 0);
        auto d = rt::rasteriseGraphics(g, scale, scale);
        int column = d.raster.width / 2;
        double across = 0;
        // Summing down a column gives the line's thickness wherever it falls: split over two rows
        // it still adds 0.5 + 0.5. A line one unit thick that grew with the drawing would give 4
        // at scale 4. The middle column stays clear of the line's ends.
        for (int y = 0; y < d.raster.height; ++y) across += alphaAt(d.raster, column, y) / 255.0;
        EXPECT_NEAR(across, 1.0, 0.02);
    }
}

}  // namespace
