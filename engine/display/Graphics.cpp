/*
 * Records drawing calls compactly and turns them into polygons and polylines when someone asks for
 * geometry. Each drawing call goes through record, which stores an op and its numbers, drops
 * cached geometry and tells the owner through changed. The queries go through flattened, which
 * reuses a cached result or has flatten replay the ops into a Builder. Copies share one recorded
 * drawing, and record and clear detach from it before changing anything. The numbers stored for an
 * op must match, in count and order, what flatten reads for it.
 */
#include "engine/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/display/DisplayObject.h"

namespace rt {

namespace {

// Largest distance, in local units, between a flattened curve and the true curve.
constexpr double CURVE_TOLERANCE = 0.05;
// Beyond this cap, reached when the deviation in appendQuad is about 1638 units, a curve may stray
// further than the tolerance.
constexpr int MAX_CURVE_SEGMENTS = 64;

// Appends the points after p0, which the caller already holds. For (0, 0), control (50, 100), end
// (100, 0) the deviation is 200, 200 / 0.4 is 500, and its root rounds up to 23 chords.
void appendQuad(std::vector<Point>& out, const Point& p0, const Point& c, const Point& p2) {
    // A quadratic's chords of n equal parameter steps stray at most |p0 - 2c + p2| / (8 n²).
    double dev = std::hypot(p0.x - 2 * c.x + p2.x, p0.y - 2 * c.y + p2.y);
    int n = static_cast<int>(std::ceil(std::sqrt(dev / (8 * CURVE_TOLERANCE))));
    // A control point midway between the ends gives a deviation of 0 and so n of 0; one chord is
    // still needed to reach the end.
    n = std::clamp(n, 1, MAX_CURVE_SEGMENTS);
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        out.push_back(
            {u * u * p0.x + 2 * u * t * c.x + t * t * p2.x, u * u * p0.y + 2 * u * t * c.y + t * t * p2.y});
    }
    // The end is added as given, not computed, so the next segment starts exactly there.
    out.push_back(p2);
}

// An elliptic arc from angle a0 to a1 (radians, y down), as the script runtime draws
// arcs: quadratic pieces of at most 45 degrees. The contour already ends at the start.
void appendArc(PathContour& out, double cx, double cy, double rx, double ry, double a0, double a1) {
    // A full turn gives 8 pieces and a quarter turn 2. The small subtraction keeps a rounding
    // error from adding one more piece.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / (std::numbers::pi / 4) - 1e-9)));
    double step = (a1 - a0) / pieces;
    // The control point lies where the tangents at both ends of the piece meet, further out than
    // the arc by this factor: about 1.082 for 45 degrees.
    double k = 1 / std::cos(step / 2);
    for (int i = 0; i < pieces; ++i) {
        double s = a0 + step * i, e = s + step, m = s + step / 2;
        Point ctrl{cx + rx * std::cos(m) * k, cy + ry * std::sin(m) * k};
        Point to{cx + rx * std::cos(e), cy + ry * std::sin(e)};
        out.segments.push_back({ctrl, to, true});
    }
}

void appendLine(PathContour& out, const Point& to) {
    out.segments.push_back({to, to, false});
}

// The contour's points, curves flattened.
std::vector<Point> flattenContour(const PathContour& c) {
    std::vector<Point> pts{c.start};
    for (const PathSegment& s : c.segments) {
        const Point from = pts.back();  // a copy: appending may move the points
        if (s.curve)
            appendQuad(pts, from, s.control, s.anchor);
        else
            pts.push_back(s.anchor);
    }
    return pts;
}

// A closed figure: its outline and its flattened points (the end, back at the start, not repeated).
struct Figure {
    PathContour outline;
    std::vector<Point> points;
};

// Starts at the rightmost point and goes once round. The last flattened point falls back on the
// start and is dropped, since figures are closed implicitly.
Figure ellipseFigure(double cx, double cy, double rx, double ry) {
    Figure f;
    f.outline.start = {cx + rx, cy};
    appendArc(f.outline, cx, cy, rx, ry, 0, 2 * std::numbers::pi);
    f.points = flattenContour(f.outline);
    f.points.pop_back();
    return f;
}

// A negative width or height just mirrors the corners. The outline holds three lines, and the
// fourth side is the implicit closing one.
Figure rectFigure(double x, double y, double w, double h) {
    Figure f;
    f.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    f.outline.start = f.points[0];
    for (std::size_t i = 1; i < f.points.size(); ++i) appendLine(f.outline, f.points[i]);
    return f;
}

Figure roundRectFigure(double x, double y, double w, double h, double ew, double eh) {
    double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
    double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    // The radii are half the ellipse's size, held to half the sides. A 100 by 40 rectangle with a
    // 60 by 60 ellipse gets radii 30 and 20, so its vertical sides vanish.
    double rx = std::min(std::abs(ew) / 2, (x1 - x0) / 2);
    double ry = std::min(std::abs(eh) / 2, (y1 - y0) / 2);
    // Written as a negated test so that a radius that is not a number also falls back to the plain
    // rectangle.
    if (!(rx > 0) || !(ry > 0)) return rectFigure(x0, y0, x1 - x0, y1 - y0);
    const double pi = std::numbers::pi;
    Figure f;
    PathContour& o = f.outline;
    o.start = {x0 + rx, y0};
    // Straight sides of zero length (a circle-like pill) are left out.
    auto side = [&](const Point& to) {
        const Point& from = o.segments.empty() ? o.start : o.segments.back().anchor;
        if (!(from == to)) appendLine(o, to);
    };
    // Goes round from the left end of the top side, each side followed by its corner; the last arc
    // ends back at the start.
    side({x1 - rx, y0});
    appendArc(o, x1 - rx, y0 + ry, rx, ry, -pi / 2, 0);
    side({x1, y1 - ry});
    appendArc(o, x1 - rx, y1 - ry, rx, ry, 0, pi / 2);
    side({x0 + rx, y1});
    appendArc(o, x0 + rx, y1 - ry, rx, ry, pi / 2, pi);
    side({x0, y0 + ry});
    appendArc(o, x0 + rx, y0 + ry, rx, ry, pi, 1.5 * pi);
    std::vector<Point> pts = flattenContour(o);
    pts.pop_back();
    // Equal neighbours are dropped so that the figure has no zero-length edges between them.
    for (const Point& p : pts)
        if (f.points.empty() || !(f.points.back() == p)) f.points.push_back(p);
    return f;
}

// Needs at least one point. Points spanning x from 0 to 10 with a grow of 2 give x = -2 and width
// 14.
Rectangle pointsBounds(const std::vector<Point>& pts, double grow) {
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (const Point& p : pts) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return {l - grow, t - grow, r - l + 2 * grow, b - t + 2 * grow};
}

bool insideBox(const Rectangle& r, const Point& p) {
    return p.x >= r.x && p.x <= r.right() && p.y >= r.y && p.y <= r.bottom();
}

// Flips the answer for each edge crossed to the right of the point. With a square from 0 to 30
// holding one from 10 to 20, the point (15, 15) crosses at 20 and 30 and is outside, while (5, 15)
// crosses at 10, 20 and 30 and is inside.
bool insideEvenOdd(const FillPolygon& f, const Point& p) {
    bool inside = false;
    for (const auto& c : f.contours) {
        std::size_t n = c.size();
        // j trails i by one and starts at the last point, which supplies the closing edge.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = c[i];
            const Point& b = c[j];
            // A vertex level with the point counts as lying on one side, so two edges meeting
            // there are not miscounted. Horizontal edges fail the test, which keeps the division
            // below from being by zero.
            if ((a.y > p.y) != (b.y > p.y)) {
                double xCross = a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y);
                if (p.x < xCross) inside = !inside;
            }
        }
    }
    return inside;
}

double segmentDistance(const Point& p, const Point& a, const Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping measures from the nearer end when the point lies past the segment: from (13, 4) to
    // the segment (0, 0)-(10, 0), t is 1.3, held to 1, and the distance is 5. A segment without
    // length counts as its first point.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onStroke(const StrokePolyline& s, const Point& p) {
    // A hairline is one pixel wide on screen; half a unit is its width at scale 1.
    double half = std::max(s.thickness / 2, 0.5);
    std::size_t n = s.points.size();
    for (std::size_t i = 1; i < n; ++i)
        if (segmentDistance(p, s.points[i - 1], s.points[i]) <= half) return true;
    // With two points the closing edge would be the same segment again.
    if (s.closed && n > 2 && segmentDistance(p, s.points[n - 1], s.points[0]) <= half) return true;
    return false;
}

struct FillStyle {
    uint32_t rgb;
    double alpha;
};
struct LineStyle {
    double thickness;
    uint32_t rgb;
    double alpha;
};

// Replays the recorded calls as the script runtime interprets them.
class Builder {
  public:
    std::vector<FillPolygon> fills;
    std::vector<StrokePolyline> strokes;

    void lineStyle(std::optional<LineStyle> s) {
        // The run drawn so far must be stored with the old style before the new one takes over.
        flushStroke();
        line_ = s;
    }
    void beginFill(FillStyle f) {
        finishFill();
        flushStroke();
        fill_ = f;
        // The paint order is taken when the fill opens, though the fill is stored when it ends. A
        // stroke begun during the fill gets a higher number and is painted over it.
        fillOrder_ = order_++;
        startContour(pen_);
    }
    void endFill() {
        finishFill();
        flushStroke();
    }
    void moveTo(Point p) {
        flushStroke();
        if (fill_) {
            // The finished contour stays in the same fill, so contours separated by moves are
            // still combined by the even-odd rule.
            closeContour();
            startContour(p);
        }
        pen_ = p;
    }
    void lineTo(Point p) { segmentTo({p}, {p, p, false}); }
    void curveTo(Point c, Point a) {
        std::vector<Point> pts{pen_};
        appendQuad(pts, pen_, c, a);
        // The contour and the stroke already end at the pen, so segmentTo must get just the points
        // after it.
        pts.erase(pts.begin());
        segmentTo(pts, {c, a, true});
    }
    // A closed figure (rectangle, ellipse): its own contour and its own closed stroke.
    void figure(Figure f) {
        if (f.points.size() < 2) return;
        if (fill_) {
            // What was being drawn becomes a contour of its own, so the figure does not join onto
            // it.
            closeContour();
            if (f.points.size() >= 3) {
                contours_.push_back(f.points);
                outlines_.push_back(f.outline);
            }
            contour_.clear();
        }
        if (line_) {
            flushStroke();
            StrokePolyline s;
            s.thickness = line_->thickness;
            s.rgb = line_->rgb;
            s.alpha = line_->alpha;
            s.points = f.points;
            s.outline = f.outline;
            s.closed = true;
            s.order = order_++;
            strokes.push_back(std::move(s));
        }
        // The pen moves to the figure's first point, which is where a following lineTo starts: for
        // a rectangle its (x, y), for an ellipse its rightmost point.
        pen_ = f.points.front();
        if (fill_) startContour(pen_);
    }
    // Stores a fill or stroke still open when the recorded calls run out.
    void finish() {
        finishFill();
        flushStroke();
    }

  private:
    // One drawn segment: its flattened points and the segment itself.
    void segmentTo(const std::vector<Point>& pts, const PathSegment& seg) {
        if (fill_) {
            if (contour_.empty()) startContour(pen_);
            contour_.insert(contour_.end(), pts.begin(), pts.end());
            outline_.segments.push_back(seg);
        }
        if (line_) {
            // A stroke begins with its first segment, not with the style or the move, so those
            // alone leave nothing to paint and take no order number.
            if (!stroking_) {
                stroke_ = StrokePolyline{};
                stroke_.thickness = line_->thickness;
                stroke_.rgb = line_->rgb;
                stroke_.alpha = line_->alpha;
                stroke_.points = {pen_};
                stroke_.outline.start = pen_;
                stroke_.order = order_++;
                stroking_ = true;
            }
            stroke_.points.insert(stroke_.points.end(), pts.begin(), pts.end());
            stroke_.outline.segments.push_back(seg);
        }
        // Needs at least one point in pts; both callers pass the segment's end as the last.
        pen_ = pts.back();
    }
    void startContour(const Point& p) {
        contour_ = {p};
        outline_ = PathContour{p, {}};
    }
    void flushStroke() {
        if (stroking_ && stroke_.points.size() >= 2) strokes.push_back(std::move(stroke_));
        stroke_ = {};
        stroking_ = false;
    }
    void closeContour() {
        // Fewer than three points enclose no area and are dropped. Both lists grow together, so a
        // contour and its outline share an index.
        if (contour_.size() >= 3) {
            contours_.push_back(std::move(contour_));
            outlines_.push_back(std::move(outline_));
        }
        contour_.clear();
        outline_ = {};
    }
    void finishFill() {
        if (!fill_) return;
        closeContour();
        // A fill without contours is left out and its order number stays unused; gaps do no harm,
        // as the numbers serve for comparison.
        if (!contours_.empty()) {
            FillPolygon f;
            f.rgb = fill_->rgb;
            f.alpha = fill_->alpha;
            f.contours = std::move(contours_);
            f.outlines = std::move(outlines_);
            f.order = fillOrder_;
            fills.push_back(std::move(f));
        }
        contours_.clear();
        outlines_.clear();
        fill_.reset();
    }

    Point pen_{0, 0};
    std::optional<FillStyle> fill_;
    std::optional<LineStyle> line_;
    std::vector<std::vector<Point>> contours_;
    std::vector<PathContour> outlines_;  // alongside contours_
    std::vector<Point> contour_;
    PathContour outline_;  // alongside contour_
    StrokePolyline stroke_;
    bool stroking_ = false;
    int fillOrder_ = 0;
    int order_ = 0;
};

}  // namespace

Graphics::Graphics(const Graphics& o) : drawing_(o.drawing_), flat_(o.flat_), version_(o.version_) {}

// Keeps this object's owner and counts its own version up instead of taking the other's. Copying
// the number could leave it equal to the old one, and a renderer cache would miss the change.
Graphics& Graphics::operator=(const Graphics& o) {
    if (this == &o) return *this;
    drawing_ = o.drawing_;
    flat_ = o.flat_;
    changed();
    return *this;
}

Graphics::~Graphics() = default;

void Graphics::changed() {
    ++version_;
    if (owner_) owner_->contentChanged();
}

void Graphics::record(Op op, std::initializer_list<double> args) {
    if (!drawing_) {
        drawing_ = std::make_shared<Drawing>();
    } else if (drawing_.use_count() > 1) {
        // Shared with other copies: this one goes on with a drawing of its own.
        auto own = std::make_shared<Drawing>();
        own->ops = drawing_->ops;
        own->args = drawing_->args;
        drawing_ = std::move(own);
    }
    drawing_->ops.push_back(op);
    drawing_->args.insert(drawing_->args.end(), args);
    ++drawing_->stamp;
    // Both the drawing's link and this object's own result must go, or flattened would return the
    // geometry from before this call.
    drawing_->flattened.reset();
    flat_.reset();
    changed();
}

void Graphics::clear() {
    if (empty()) return;
    // Other holders keep the shared drawing. One held alone is emptied in place, and its stamp
    // moves on because its pointer stays the same.
    if (drawing_.use_count() > 1) {
        drawing_.reset();
    } else {
        drawing_->ops.clear();
        drawing_->args.clear();
        ++drawing_->stamp;
        drawing_->flattened.reset();
    }
    flat_.reset();
    changed();
}

void Graphics::lineStyle() {
    record(Op::NoLine, {});
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    // A thickness that is not a number means no line; clamping would let it through into the
    // geometry.
    if (std::isnan(thickness)) return lineStyle();
    record(Op::LineStyle,
           {std::clamp(thickness, 0.0, 255.0), double(rgb & 0xFFFFFF), std::clamp(alpha, 0.0, 1.0)});
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    // Bits above the low 24 are dropped, so 0xFF336699 is stored as 0x336699, which a double holds
    // exactly.
    record(Op::BeginFill, {double(rgb & 0xFFFFFF), std::clamp(alpha, 0.0, 1.0)});
}

void Graphics::endFill() {
    record(Op::EndFill, {});
}
void Graphics::moveTo(double x, double y) {
    record(Op::MoveTo, {x, y});
}
void Graphics::lineTo(double x, double y) {
    record(Op::LineTo, {x, y});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    record(Op::CurveTo, {controlX, controlY, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    record(Op::Rect, {x, y, width, height});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    record(Op::RoundRect, {x, y, width, height, ellipseWidth, ellipseHeight});
}

void Graphics::drawCircle(double x, double y, double radius) {
    record(Op::Ellipse, {x, y, radius, radius});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    // Turned into centre and radii, as flatten expects: (10, 20, 100, 40) becomes centre (60, 40)
    // with radii 50 and 20.
    record(Op::Ellipse, {x + width / 2, y + height / 2, width / 2, height / 2});
}

// Reads the recorded drawing, so it must exist; flattened checks that first. v walks through the
// numbers, and a case that advanced it by the wrong amount would garble the ops after it.
std::shared_ptr<const Graphics::Flattened> Graphics::flatten() const {
    Builder b;
    const double* v = drawing_->args.data();
    auto rgb = [](double c) { return static_cast<uint32_t>(c); };
    for (const Op op : drawing_->ops) {
        switch (op) {
            case Op::LineStyle:
                b.lineStyle(LineStyle{v[0], rgb(v[1]), v[2]});
                v += 3;
                break;
            case Op::NoLine:
                b.lineStyle(std::nullopt);
                break;
            case Op::BeginFill:
                b.beginFill({rgb(v[0]), v[1]});
                v += 2;
                break;
            case Op::EndFill:
                b.endFill();
                break;
            case Op::MoveTo:
                b.moveTo({v[0], v[1]});
                v += 2;
                break;
            case Op::LineTo:
                b.lineTo({v[0], v[1]});
                v += 2;
                break;
            case Op::CurveTo:
                b.curveTo({v[0], v[1]}, {v[2], v[3]});
                v += 4;
                break;
            case Op::Rect:
                b.figure(rectFigure(v[0], v[1], v[2], v[3]));
                v += 4;
                break;
            case Op::RoundRect:
                b.figure(roundRectFigure(v[0], v[1], v[2], v[3], v[4], v[5]));
                v += 6;
                break;
            case Op::Ellipse:
                // An ellipse with both radii zero draws nothing and leaves the pen alone, but its
                // four numbers must still be passed over. Negative radii count by their size.
                if (v[2] != 0 || v[3] != 0)
                    b.figure(ellipseFigure(v[0], v[1], std::abs(v[2]), std::abs(v[3])));
                v += 4;
                break;
        }
    }
    b.finish();
    auto out = std::make_shared<Flattened>();
    Flattened& f = *out;
    f.fills = std::move(b.fills);
    f.strokes = std::move(b.strokes);
    for (auto& fill : f.fills) {
        Rectangle r;
        for (const auto& c : fill.contours) r = r.unionWith(pointsBounds(c, 0));
        fill.bounds = r;
        // The first rectangle is taken as it is, so that the default one at the start does not
        // count as drawn area.
        f.bounds = f.any ? f.bounds.unionWith(r) : r;
        f.hitBounds = f.any ? f.hitBounds.unionWith(r) : r;
        f.any = true;
    }
    for (const auto& s : f.strokes) {
        Rectangle r = pointsBounds(s.points, s.thickness / 2);
        // The hit bounds use the same minimum of half a unit as onStroke. A hairline from (0, 0)
        // to (10, 0) has bounds of height 0 but hit bounds from (-0.5, -0.5), 11 by 1.
        Rectangle hit = pointsBounds(s.points, std::max(s.thickness / 2, 0.5));
        f.bounds = f.any ? f.bounds.unionWith(r) : r;
        f.hitBounds = f.any ? f.hitBounds.unionWith(hit) : hit;
        f.any = true;
    }
    return out;
}

// Looks first at this object's own result, then at one still held by a copy of the same drawing,
// and flattens last. The reference returned holds until this object is next drawn into, cleared or
// assigned.
const Graphics::Flattened& Graphics::flattened() const {
    static const Flattened none;
    if (flat_) return *flat_;
    if (empty()) return none;
    flat_ = drawing_->flattened.lock();
    if (!flat_) {
        flat_ = flatten();
        // The link is weak, so the geometry is freed once the last Graphics using it lets go.
        drawing_->flattened = flat_;
    }
    return *flat_;
}

Rectangle Graphics::bounds() const {
    const Flattened& f = flattened();
    return f.any ? f.bounds : Rectangle{};
}

std::optional<Rectangle> Graphics::hitBounds() const {
    const Flattened& f = flattened();
    if (!f.any) return std::nullopt;
    return f.hitBounds;
}

const std::vector<FillPolygon>& Graphics::fills() const {
    return flattened().fills;
}
const std::vector<StrokePolyline>& Graphics::strokes() const {
    return flattened().strokes;
}

bool Graphics::hitTest(const Point& p) const {
    const Flattened& f = flattened();
    if (!f.any) return false;
    // The box test spares most points the walk over the edges. Alpha plays no part, so a fully
    // transparent fill is hit too.
    for (const auto& fill : f.fills)
        if (insideBox(fill.bounds, p) && insideEvenOdd(fill, p)) return true;
    for (const auto& s : f.strokes)
        if (onStroke(s, p)) return true;
    return false;
}

}  // namespace rt
