#pragma once
// Vector drawing of a Shape or a Sprite, with the script runtime's drawing calls. The
// calls are recorded as given and flattened on demand (and cached until the next call)
// into filled polygons and stroked polylines, which serve bounds, hit tests and the
// renderer.
//
// A copy shares the recorded drawing and its flattening with the original until either is
// drawn into: every instance of a library symbol shows the one drawing the library prepared,
// flattened once for all of them, and a renderer may keep one image for all of them.
#include <cstdint>
#include <limits>
#include <memory>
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
    ~Graphics();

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

    bool empty() const { return !drawing_ || drawing_->ops.empty(); }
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
    // The recorded drawing as copies share it, for caches of what it looks like: the same
    // pointer for every copy until one is drawn into (that one then records its own); null
    // when nothing is drawn. A shared drawing never changes; a drawing held by one Graphics
    // alone is drawn into in place, and `drawingStamp` tells its states apart.
    std::shared_ptr<const void> sharedDrawing() const { return drawing_; }
    uint64_t drawingStamp() const { return drawing_ ? drawing_->stamp : 0; }

  private:
    enum class Op : uint8_t {
        LineStyle,  // thickness, rgb, alpha
        NoLine,
        BeginFill,  // rgb, alpha
        EndFill,
        MoveTo,    // x, y
        LineTo,    // x, y
        CurveTo,   // control x, y, anchor x, y
        Ellipse,   // centre x, y, radii x, y
        Rect,      // x, y, width, height
        RoundRect  // x, y, width, height, ellipse width, height
    };
    struct Flattened {
        std::vector<FillPolygon> fills;
        std::vector<StrokePolyline> strokes;
        Rectangle bounds;
        Rectangle hitBounds;
        bool any = false;
    };
    // The calls as recorded: one byte a call and its numbers (colours held as numbers too),
    // a fraction of what a list of fixed-size calls would take in a large library.
    struct Drawing {
        std::vector<Op> ops;
        std::vector<double> args;
        uint64_t stamp = 0;                                // counts the calls recorded into it in place
        mutable std::weak_ptr<const Flattened> flattened;  // while some copy holds it
    };
    void record(Op op, std::initializer_list<double> args);
    const Flattened& flattened() const;
    std::shared_ptr<const Flattened> flatten() const;

    void changed();

    DisplayObject* owner_ = nullptr;
    std::shared_ptr<Drawing> drawing_;
    mutable std::shared_ptr<const Flattened> flat_;
    uint64_t version_ = 0;
};

}  // namespace rt
