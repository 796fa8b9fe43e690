#pragma once
// Vector drawing of a Shape or a Sprite, with the script runtime's drawing calls. The
// calls are recorded as given and flattened on demand (and cached until the next call)
// into filled polygons and stroked polylines, which serve bounds, hit tests and the
// renderer.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {

// A contour as it was drawn: lines and quadratic curves from a start point, for
// renderers that draw curves themselves (the flattened points serve bounds and hit tests).
struct PathSegment {
    Point control;  // a curve's control point (unused by a line)
    Point anchor;   // where the segment ends
    bool curve = false;
};
struct PathContour {
    Point start;
    std::vector<PathSegment> segments;
};

class DisplayObject;

// One fill. All its contours are filled together by the even-odd rule, as the script
// runtime fills: a rectangle drawn inside another within one fill leaves a hole, and
// where two shapes of one fill overlap, the overlap is empty.
struct FillPolygon {
    uint32_t rgb = 0;
    double alpha = 1;
    std::vector<std::vector<Point>> contours;  // each implicitly closed
    std::vector<PathContour> outlines;         // the same contours with their curves
    Rectangle bounds;
    int order = 0;  // paint order among fills and strokes, lowest first
};

// One stroked run of segments.
struct StrokePolyline {
    double thickness = 0;  // 0 is a hairline: one pixel wide at any scale
    uint32_t rgb = 0;
    double alpha = 1;
    std::vector<Point> points;
    PathContour outline;  // the same run with its curves
    bool closed = false;  // the last point joins the first (rectangles, circles)
    int order = 0;
};

class Graphics {
  public:
    // owner: the node showing the drawing, told of every change (hit testing keeps
    // regions by it). A copy belongs to no node until assigned into one.
    explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
    Graphics(const Graphics& o);
    Graphics& operator=(const Graphics& o);

    // Forgets every drawing, the line style and the fill; the pen goes back to (0, 0).
    void clear();
    // No line for the segments that follow.
    void lineStyle();
    void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1);
    // Starts a fill at the pen; a fill still open is ended first.
    void beginFill(uint32_t rgb, double alpha = 1);
    // Closes the fill back to where its contour began (that closing edge is not stroked).
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve from the pen through the control point's pull to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses of ellipseWidth by ellipseHeight (ellipseHeight
    // omitted: the same as ellipseWidth).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    // The ellipse inside the rectangle (x, y, width, height).
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return commands_.empty(); }
    // Bounds of everything drawn, strokes widened by half their thickness.
    Rectangle bounds() const;
    // Whether the point lies in a fill or on a stroke.
    bool hitTest(const Point& p) const;
    // Where hitTest can be true (a hairline hits half a unit either side); none when
    // nothing is drawn.
    std::optional<Rectangle> hitBounds() const;
    const std::vector<FillPolygon>& fills() const;
    const std::vector<StrokePolyline>& strokes() const;
    // Changes with every call that changes the drawing (for the renderer's caches).
    uint64_t version() const { return version_; }

  private:
    enum class Op : uint8_t {
        LineStyle,
        NoLine,
        BeginFill,
        EndFill,
        MoveTo,
        LineTo,
        CurveTo,
        Ellipse,
        Rect,
        RoundRect
    };
    struct Command {
        Op op;
        uint32_t rgb = 0;
        double alpha = 1;
        double v[6] = {0, 0, 0, 0, 0, 0};
    };
    struct Flattened {
        std::vector<FillPolygon> fills;
        std::vector<StrokePolyline> strokes;
        Rectangle bounds;
        Rectangle hitBounds;
        bool any = false;
    };
    void record(const Command& c);
    const Flattened& flattened() const;
    void flatten() const;

    void changed();

    DisplayObject* owner_ = nullptr;
    std::vector<Command> commands_;
    uint64_t version_ = 0;
    mutable Flattened cache_;
    mutable bool dirty_ = false;
};

}  // namespace rt
