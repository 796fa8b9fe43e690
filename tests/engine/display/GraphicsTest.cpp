/*
 * Checks how drawing commands become fills and strokes, and how bounds and hit tests follow from
 * them. A test usually draws one figure and then probes points just inside and just outside its
 * edge through expectHits. The order of calls matters: a fill or line style has to be set before
 * the geometry it paints, and a new beginFill starts a separate fill. Later tests compare the
 * curved outlines with the flattened points, and cover changes, clearing, and use through Shape
 * and Sprite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"

namespace {

struct PointCase {
    double x, y;
    bool inside;
};

// The message carries the figure and the point, since failures from the different calls are
// reported at the same line.
void expectHits(const rt::Graphics& g, const char* what, std::initializer_list<PointCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(g.hitTest({c.x, c.y}), c.inside) << what << " at (" << c.x << ", " << c.y << ")";
}

TEST(Graphics, RoundRectHitsItsSidesButNotItsCutCorners) {
    rt::Graphics g;
    g.beginFill(0xFF0000);
    g.drawRoundRect(0, 0, 100, 60, 40);  // corner radius 20
    g.endFill();
    // (2, 2) is about 25.5 from the corner centre (20, 20), more than the radius, so it misses
    // although it lies in the box.
    expectHits(g, "round rect",
               {{2, 2, false},    // cut off by the top-left corner
                {98, 58, false},  // bottom-right corner
                {6, 6, true},     // inside the corner arc (distance to (20,20) ≈ 19.8)
                {50, 0.5, true},  // top side is straight
                {0.5, 30, true},  // left side is straight
                {99.5, 30, true},
                {50, 30, true},
                {101, 30, false},
                {50, 61, false}});
    // Rounding the corners does not shrink the bounds, because the straight sides still touch the
    // edges of the box.
    rt::Rectangle b = g.bounds();
    EXPECT_NEAR(b.x, 0, 1e-9);
    EXPECT_NEAR(b.width, 100, 1e-9);
    EXPECT_NEAR(b.height, 60, 1e-9);
}

TEST(Graphics, RoundRectCornersTakeEllipseWidthAndHeightSeparately) {
    rt::Graphics g;
    g.beginFill(0);
    g.drawRoundRect(0, 0, 100, 100, 80, 20);  // radii 40 across, 10 down
    // The top-left corner is centred on (40, 10). For (5, 5) the ellipse sum is (35 / 40)² + (5 /
    // 10)² ≈ 1.02, just outside; for (20, 5) it is 0.5, inside. (5, 12) is already below the arc,
    // beside the straight side.
    expectHits(g, "elliptic corners", {{5, 5, false}, {20, 5, true}, {5, 12, true}, {2, 4, false}});
}

TEST(Graphics, CircleAndEllipseHitInsideTheirCurveOnly) {
    rt::Graphics g;
    g.beginFill(0x00FF00);
    g.drawCircle(100, 100, 50);
    g.endFill();
    // The offset along each axis of the circle's 45 degree point, about 35.36. Probing half a unit
    // to either side leaves about 0.7 of distance from the curve, so a coarse flattening would
    // fail.
    double d = 50 / std::sqrt(2.0);
    expectHits(g, "circle",
               {{100, 100, true},
                {149, 100, true},
                {151, 100, false},
                {100 + d - 0.5, 100 + d - 0.5, true},
                {100 + d + 0.5, 100 + d + 0.5, false},
                {60, 60, false}});  // inside the box, outside the circle

    rt::Graphics e;
    e.beginFill(0);
    // The arguments are the corner and size of the enclosing box, unlike drawCircle, which takes a
    // centre.
    e.drawEllipse(0, 0, 200, 50);  // centre (100, 25), radii 100 and 25
    expectHits(e, "ellipse",
               {{1, 25, true}, {100, 1, true}, {100, 49, true}, {10, 5, false}, {190, 45, false}});
    rt::Rectangle b = e.bounds();
    EXPECT_NEAR(b.x, 0, 1e-6);
    EXPECT_NEAR(b.y, 0, 1e-6);
    EXPECT_NEAR(b.width, 200, 1e-6);
    EXPECT_NEAR(b.height, 50, 1e-6);
}

TEST(Graphics, QuadraticCurveBoundsFollowTheCurveNotItsControlPoint) {
    rt::Graphics g;
    g.beginFill(0);
    g.moveTo(0, 0);
    // Halfway along, the curve's height is half of the control point's 100, since both ends lie at
    // 0.
    g.curveTo(50, 100, 100, 0);  // peaks at y = 50
    g.endFill();
    rt::Rectangle b = g.bounds();
    // The wider tolerance leaves room for flattened points that do not fall exactly on the peak.
    EXPECT_NEAR(b.height, 50, 0.1);
    EXPECT_NEAR(b.width, 100, 1e-9);
    // Here y = 200t(1 - t) with x = 100t, so at x = 10 the curve is 18 high: 5 is inside and 30 is
    // outside.
    expectHits(g, "curve", {{50, 45, true}, {50, 55, false}, {10, 5, true}, {10, 30, false}});
}

TEST(Graphics, OneFillWithANestedContourLeavesAHole) {
    rt::Graphics g;
    g.beginFill(0x0000FF);
    g.drawRect(0, 0, 100, 100);
    g.drawRect(25, 25, 50, 50);
    g.endFill();
    // (50, 50) lies in both rectangles, and an even number of contours counts as outside. Both are
    // drawn by the same call, so a rule based on winding direction would have filled the middle.
    // (80, 50) is past the inner edge at 75.
    expectHits(g, "frame", {{10, 10, true}, {50, 50, false}, {80, 50, true}});
    // Separate fills overlap without cancelling.
    rt::Graphics two;
    two.beginFill(0);
    two.drawRect(0, 0, 100, 100);
    // Starting another fill without endFill finishes the one before it, so the two rectangles do
    // not share a contour count.
    two.beginFill(0);
    two.drawRect(25, 25, 50, 50);
    two.endFill();
    expectHits(two, "two fills", {{50, 50, true}});
    EXPECT_EQ(two.fills().size(), 2u);
}

TEST(Graphics, AFillIsClosedBackToItsStart) {
    rt::Graphics g;
    // There is no moveTo, so the path starts from the pen's initial place at the origin.
    g.beginFill(0);
    g.lineTo(100, 0);
    g.lineTo(100, 100);
    g.endFill();  // triangle (0,0) (100,0) (100,100)
    // The closing edge is the diagonal back to the origin, so points with y below x are inside.
    expectHits(g, "triangle", {{90, 50, true}, {10, 50, false}, {60, 40, true}});
}

TEST(Graphics, StrokesHitAlongTheirWidthAndWidenTheBounds) {
    rt::Graphics g;
    g.lineStyle(4, 0x112233, 0.5);
    g.moveTo(0, 0);
    g.lineTo(100, 0);
    // There is no fill, so these hits come from the line itself, which reaches half its width, 2,
    // to either side.
    expectHits(g, "line", {{50, 1.5, true}, {50, -1.9, true}, {50, 3, false}, {103, 0, false}});
    rt::Rectangle b = g.bounds();
    // The bounds grow by half the line width at the ends too: x runs from -2 to 102 and y from -2
    // to 2.
    EXPECT_DOUBLE_EQ(b.y, -2);
    EXPECT_DOUBLE_EQ(b.height, 4);
    EXPECT_DOUBLE_EQ(b.x, -2);
    EXPECT_DOUBLE_EQ(b.width, 104);
    ASSERT_EQ(g.strokes().size(), 1u);
    EXPECT_EQ(g.strokes()[0].rgb, 0x112233u);
    EXPECT_DOUBLE_EQ(g.strokes()[0].alpha, 0.5);

    rt::Graphics boxed;
    boxed.lineStyle(10, 0);
    boxed.beginFill(0xFFFFFF);
    boxed.drawRect(0, 0, 50, 50);
    rt::Rectangle bb = boxed.bounds();
    // Half of the 10 wide line falls outside the rectangle on each side, so 50 becomes 60.
    EXPECT_DOUBLE_EQ(bb.x, -5);
    EXPECT_DOUBLE_EQ(bb.width, 60);
    ASSERT_EQ(boxed.strokes().size(), 1u);
    EXPECT_TRUE(boxed.strokes()[0].closed);
}

TEST(Graphics, ExposesFillsAndStrokesWithColoursInPaintOrder) {
    rt::Graphics g;
    g.lineStyle(2, 0xAA0000);
    g.beginFill(0x00BB00, 0.25);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    g.beginFill(0x0000CC);
    g.drawCircle(50, 50, 5);
    g.endFill();
    ASSERT_EQ(g.fills().size(), 2u);
    // endFill does not drop the line style, so the circle is outlined as well and there are two
    // strokes.
    ASSERT_EQ(g.strokes().size(), 2u);
    EXPECT_EQ(g.fills()[0].rgb, 0x00BB00u);
    EXPECT_DOUBLE_EQ(g.fills()[0].alpha, 0.25);
    EXPECT_EQ(g.fills()[1].rgb, 0x0000CCu);
    // Each fill lies under its own outline and over what came before.
    EXPECT_LT(g.fills()[0].order, g.strokes()[0].order);
    EXPECT_LT(g.strokes()[0].order, g.fills()[1].order);
    EXPECT_LT(g.fills()[1].order, g.strokes()[1].order);
}

TEST(Graphics, OutlinesKeepTheCurvesOfTheFlattenedContours) {
    // The renderer draws the outlines, hit tests use the flattened points: they must be one shape.
    struct Case {
        const char* name;
        void (*draw)(rt::Graphics&);
        int curves;  // quadratic segments expected in the first outline
    };
    // The pill's corner radii are 20 and 10, which use up the whole 40 by 20 box and leave no
    // straight sides, yet it still has to give the same eight curves as the ordinary rounded
    // rectangle.
    const Case cases[] = {
        {"rectangle", [](rt::Graphics& g) { g.drawRect(1, 2, 30, 20); }, 0},
        {"circle", [](rt::Graphics& g) { g.drawCircle(10, 10, 8); }, 8},
        {"rounded rectangle", [](rt::Graphics& g) { g.drawRoundRect(0, 0, 60, 40, 12); }, 8},
        {"pill", [](rt::Graphics& g) { g.drawRoundRect(0, 0, 40, 20, 40, 20); }, 8},
        {"path",
         [](rt::Graphics& g) {
             g.moveTo(0, 30);
             g.curveTo(10, -10, 30, 20);
             g.lineTo(40, 30);
         },
         1},
    };
    // An arc closing a figure ends where it began up to rounding.
    auto near = [](const rt::Point& a, const rt::Point& b) {
        return std::hypot(a.x - b.x, a.y - b.y) < 1e-9;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Graphics g;
        g.lineStyle(2, 0xffffff);
        g.beginFill(0x336699);
        c.draw(g);
        g.endFill();
        ASSERT_EQ(g.fills().size(), 1u);
        const rt::FillPolygon& f = g.fills()[0];
        // Outlines and contours are paired by index, so equal counts are needed before the first
        // of each can be compared.
        ASSERT_EQ(f.outlines.size(), f.contours.size());
        const rt::PathContour& o = f.outlines[0];
        const std::vector<rt::Point>& pts = f.contours[0];
        EXPECT_EQ(o.start, pts.front());
        int curves = 0;
        // The search for an anchor resumes at the last match, so one that appears out of order is
        // not found and fails unless it is the closing point.
        std::size_t at = 0;
        for (const auto& seg : o.segments) {
            curves += seg.curve;
            // Every segment ends on a flattened point, in order (the last may close back onto the start).
            auto it = std::find(pts.begin() + static_cast<std::ptrdiff_t>(at), pts.end(), seg.anchor);
            if (it == pts.end()) {
                // The exact search misses a closing anchor that differs from the start by
                // rounding, so it is compared with the tolerance instead.
                EXPECT_TRUE(near(seg.anchor, pts.front()));
                continue;
            }
            at = static_cast<std::size_t>(it - pts.begin());
        }
        EXPECT_EQ(curves, c.curves);
        ASSERT_FALSE(g.strokes().empty());
        const rt::StrokePolyline& s = g.strokes()[0];
        EXPECT_EQ(s.outline.start, s.points.front());
        ASSERT_FALSE(s.outline.segments.empty());
        // A closed stroke may return to its first point without repeating it in the list, so the
        // final anchor may match either end.
        EXPECT_TRUE(s.outline.segments.back().anchor == s.points.back() ||
                    (s.closed && near(s.outline.segments.back().anchor, s.points.front())));
    }
}

TEST(Graphics, FlattenedGeometryFollowsEveryChange) {
    rt::Graphics g;
    EXPECT_TRUE(g.bounds().isEmpty());
    g.beginFill(0);
    g.drawRect(0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(g.bounds().width, 10);
    uint64_t v = g.version();
    g.drawRect(0, 0, 40, 10);  // same fill: the overlap cancels, the bounds grow
    EXPECT_GT(g.version(), v);
    EXPECT_DOUBLE_EQ(g.bounds().width, 40);
    // (5, 5) is now covered twice and cancels, while (20, 5) is in the wider rectangle alone. The
    // earlier bounds call must not leave stale geometry behind.
    EXPECT_FALSE(g.hitTest({5, 5}));
    EXPECT_TRUE(g.hitTest({20, 5}));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
    EXPECT_FALSE(g.hitTest({20, 5}));
    // After clear the pen is back at the origin and there is no fill.
    g.lineTo(10, 10);
    // The fill set before clear does not survive it, so the new line is neither filled nor
    // stroked.
    EXPECT_TRUE(g.fills().empty());
    EXPECT_TRUE(g.strokes().empty());
}

TEST(Graphics, ShapeAndSpriteUseTheirDrawingForBoundsAndHits) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(0, 0, 10);
    EXPECT_NEAR(shape->width(), 20, 1e-6);
    EXPECT_TRUE(shape->hitTestContent({0, 9}));
    // (9, 9) is inside the circle's box but about 12.7 from its centre, so the hit test follows
    // the drawing and not the bounds.
    EXPECT_FALSE(shape->hitTestContent({9, 9}));

    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics().beginFill(0);
    sprite->graphics().drawRect(-50, 0, 10, 10);
    shape->setX(100);
    sprite->addChild(shape);
    rt::Rectangle b = sprite->getBounds(sprite.get());
    EXPECT_NEAR(b.x, -50, 1e-9);
    // The circle, moved to x = 100, reaches 110, while the sprite's own rectangle sets the left
    // edge at -50.
    EXPECT_NEAR(b.right(), 110, 1e-6);
}

}  // namespace
