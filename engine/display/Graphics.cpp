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
constexpr int MAX_CURVE_SEGMENTS = 64;

void appendQuad(std::vector<Point>& out, const Point& p0, const Point& c, const Point& p2) {
    // A quadratic's chords of n equal parameter steps stray at most |p0 - 2c + p2| / (8 n²).
    double dev = std::hypot(p0.x - 2 * c.x + p2.x, p0.y - 2 * c.y + p2.y);
    int n = static_cast<int>(std::ceil(std::sqrt(dev / (8 * CURVE_TOLERANCE))));
    n = std::clamp(n, 1, MAX_CURVE_SEGMENTS);
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        out.push_back({u * u * p0.x + 2 * u * t * c.x + t * t * p2.x, u * u * p0.y + 2 * u * t * c.y + t * t * p2.y});
    }
    out.push_back(p2);
}

// An elliptic arc from angle a0 to a1 (radians, y down), as the script runtime draws
// arcs: quadratic pieces of at most 45 degrees. The start point is already in `out`.
void appendArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double a0, double a1) {
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / (std::numbers::pi / 4) - 1e-9)));
    double step = (a1 - a0) / pieces;
    double k = 1 / std::cos(step / 2);
    for (int i = 0; i < pieces; ++i) {
        double s = a0 + step * i, e = s + step, m = s + step / 2;
        Point from = out.back();
        Point ctrl{cx + rx * std::cos(m) * k, cy + ry * std::sin(m) * k};
        Point to{cx + rx * std::cos(e), cy + ry * std::sin(e)};
        appendQuad(out, from, ctrl, to);
    }
}

std::vector<Point> ellipseContour(double cx, double cy, double rx, double ry) {
    std::vector<Point> pts{{cx + rx, cy}};
    appendArc(pts, cx, cy, rx, ry, 0, 2 * std::numbers::pi);
    pts.pop_back();  // the end repeats the start
    return pts;
}

std::vector<Point> rectContour(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<Point> roundRectContour(double x, double y, double w, double h, double ew, double eh) {
    double x0 = std::min(x, x + w), x1 = std::max(x, x + w);
    double y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    double rx = std::min(std::abs(ew) / 2, (x1 - x0) / 2);
    double ry = std::min(std::abs(eh) / 2, (y1 - y0) / 2);
    if (!(rx > 0) || !(ry > 0)) return rectContour(x0, y0, x1 - x0, y1 - y0);
    const double pi = std::numbers::pi;
    std::vector<Point> pts{{x0 + rx, y0}};
    pts.push_back({x1 - rx, y0});
    appendArc(pts, x1 - rx, y0 + ry, rx, ry, -pi / 2, 0);
    pts.push_back({x1, y1 - ry});
    appendArc(pts, x1 - rx, y1 - ry, rx, ry, 0, pi / 2);
    pts.push_back({x0 + rx, y1});
    appendArc(pts, x0 + rx, y1 - ry, rx, ry, pi / 2, pi);
    pts.push_back({x0, y0 + ry});
    appendArc(pts, x0 + rx, y0 + ry, rx, ry, pi, 1.5 * pi);
    pts.pop_back();
    // Straight sides of zero length (a circle-like pill) would only repeat points.
    std::vector<Point> out;
    for (const Point& p : pts)
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    return out;
}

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

bool insideEvenOdd(const FillPolygon& f, const Point& p) {
    bool inside = false;
    for (const auto& c : f.contours) {
        std::size_t n = c.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = c[i];
            const Point& b = c[j];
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
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onStroke(const StrokePolyline& s, const Point& p) {
    // A hairline is one pixel wide on screen; half a unit is its width at scale 1.
    double half = std::max(s.thickness / 2, 0.5);
    std::size_t n = s.points.size();
    for (std::size_t i = 1; i < n; ++i)
        if (segmentDistance(p, s.points[i - 1], s.points[i]) <= half) return true;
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
        flushStroke();
        line_ = s;
    }
    void beginFill(FillStyle f) {
        finishFill();
        flushStroke();
        fill_ = f;
        fillOrder_ = order_++;
        contour_ = {pen_};
    }
    void endFill() {
        finishFill();
        flushStroke();
    }
    void moveTo(Point p) {
        flushStroke();
        if (fill_) {
            closeContour();
            contour_ = {p};
        }
        pen_ = p;
    }
    void lineTo(Point p) { segmentTo({p}); }
    void curveTo(Point c, Point a) {
        std::vector<Point> pts{pen_};
        appendQuad(pts, pen_, c, a);
        pts.erase(pts.begin());
        segmentTo(pts);
    }
    // A closed figure (rectangle, ellipse): its own contour and its own closed stroke.
    void figure(std::vector<Point> pts) {
        if (pts.size() < 2) return;
        if (fill_) {
            closeContour();
            if (pts.size() >= 3) contours_.push_back(pts);
            contour_.clear();
        }
        if (line_) {
            flushStroke();
            StrokePolyline s{line_->thickness, line_->rgb, line_->alpha, pts, true, order_++};
            strokes.push_back(std::move(s));
        }
        pen_ = pts.front();
        if (fill_) contour_ = {pen_};
    }
    void finish() {
        finishFill();
        flushStroke();
    }

private:
    void segmentTo(const std::vector<Point>& pts) {
        if (fill_) {
            if (contour_.empty()) contour_ = {pen_};
            contour_.insert(contour_.end(), pts.begin(), pts.end());
        }
        if (line_) {
            if (!stroking_) {
                stroke_ = StrokePolyline{line_->thickness, line_->rgb, line_->alpha, {pen_}, false, order_++};
                stroking_ = true;
            }
            stroke_.points.insert(stroke_.points.end(), pts.begin(), pts.end());
        }
        pen_ = pts.back();
    }
    void flushStroke() {
        if (stroking_ && stroke_.points.size() >= 2) strokes.push_back(std::move(stroke_));
        stroke_ = {};
        stroking_ = false;
    }
    void closeContour() {
        if (contour_.size() >= 3) contours_.push_back(std::move(contour_));
        contour_.clear();
    }
    void finishFill() {
        if (!fill_) return;
        closeContour();
        if (!contours_.empty()) {
            FillPolygon f;
            f.rgb = fill_->rgb;
            f.alpha = fill_->alpha;
            f.contours = std::move(contours_);
            f.order = fillOrder_;
            fills.push_back(std::move(f));
        }
        contours_.clear();
        fill_.reset();
    }

    Point pen_{0, 0};
    std::optional<FillStyle> fill_;
    std::optional<LineStyle> line_;
    std::vector<std::vector<Point>> contours_;
    std::vector<Point> contour_;
    StrokePolyline stroke_;
    bool stroking_ = false;
    int fillOrder_ = 0;
    int order_ = 0;
};

}  // namespace

Graphics::Graphics(const Graphics& o)
    : commands_(o.commands_), version_(o.version_), cache_(o.cache_), dirty_(o.dirty_) {}

Graphics& Graphics::operator=(const Graphics& o) {
    if (this == &o) return *this;
    commands_ = o.commands_;
    cache_ = o.cache_;
    dirty_ = o.dirty_;
    changed();
    return *this;
}

void Graphics::changed() {
    ++version_;
    dirty_ = true;
    if (owner_) owner_->contentChanged();
}

void Graphics::record(const Command& c) {
    commands_.push_back(c);
    changed();
}

void Graphics::clear() {
    if (commands_.empty()) return;
    commands_.clear();
    changed();
}

void Graphics::lineStyle() { record({Op::NoLine}); }

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    if (std::isnan(thickness)) return lineStyle();
    record({Op::LineStyle, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), {std::clamp(thickness, 0.0, 255.0)}});
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    record({Op::BeginFill, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)});
}

void Graphics::endFill() { record({Op::EndFill}); }
void Graphics::moveTo(double x, double y) { record({Op::MoveTo, 0, 1, {x, y}}); }
void Graphics::lineTo(double x, double y) { record({Op::LineTo, 0, 1, {x, y}}); }

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    record({Op::CurveTo, 0, 1, {controlX, controlY, anchorX, anchorY}});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    record({Op::Rect, 0, 1, {x, y, width, height}});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    record({Op::RoundRect, 0, 1, {x, y, width, height, ellipseWidth, ellipseHeight}});
}

void Graphics::drawCircle(double x, double y, double radius) {
    record({Op::Ellipse, 0, 1, {x, y, radius, radius}});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    record({Op::Ellipse, 0, 1, {x + width / 2, y + height / 2, width / 2, height / 2}});
}

void Graphics::flatten() const {
    Builder b;
    for (const Command& c : commands_) {
        const double* v = c.v;
        switch (c.op) {
            case Op::LineStyle: b.lineStyle(LineStyle{v[0], c.rgb, c.alpha}); break;
            case Op::NoLine: b.lineStyle(std::nullopt); break;
            case Op::BeginFill: b.beginFill({c.rgb, c.alpha}); break;
            case Op::EndFill: b.endFill(); break;
            case Op::MoveTo: b.moveTo({v[0], v[1]}); break;
            case Op::LineTo: b.lineTo({v[0], v[1]}); break;
            case Op::CurveTo: b.curveTo({v[0], v[1]}, {v[2], v[3]}); break;
            case Op::Rect: b.figure(rectContour(v[0], v[1], v[2], v[3])); break;
            case Op::RoundRect: b.figure(roundRectContour(v[0], v[1], v[2], v[3], v[4], v[5])); break;
            case Op::Ellipse:
                if (v[2] != 0 || v[3] != 0) b.figure(ellipseContour(v[0], v[1], std::abs(v[2]), std::abs(v[3])));
                break;
        }
    }
    b.finish();
    cache_ = {};
    cache_.fills = std::move(b.fills);
    cache_.strokes = std::move(b.strokes);
    for (auto& f : cache_.fills) {
        Rectangle r;
        for (const auto& c : f.contours) r = r.unionWith(pointsBounds(c, 0));
        f.bounds = r;
        cache_.bounds = cache_.any ? cache_.bounds.unionWith(r) : r;
        cache_.hitBounds = cache_.any ? cache_.hitBounds.unionWith(r) : r;
        cache_.any = true;
    }
    for (const auto& s : cache_.strokes) {
        Rectangle r = pointsBounds(s.points, s.thickness / 2);
        Rectangle hit = pointsBounds(s.points, std::max(s.thickness / 2, 0.5));
        cache_.bounds = cache_.any ? cache_.bounds.unionWith(r) : r;
        cache_.hitBounds = cache_.any ? cache_.hitBounds.unionWith(hit) : hit;
        cache_.any = true;
    }
    dirty_ = false;
}

const Graphics::Flattened& Graphics::flattened() const {
    if (dirty_) flatten();
    return cache_;
}

Rectangle Graphics::bounds() const { return flattened().any ? cache_.bounds : Rectangle{}; }

std::optional<Rectangle> Graphics::hitBounds() const {
    if (!flattened().any) return std::nullopt;
    return cache_.hitBounds;
}

const std::vector<FillPolygon>& Graphics::fills() const { return flattened().fills; }
const std::vector<StrokePolyline>& Graphics::strokes() const { return flattened().strokes; }

bool Graphics::hitTest(const Point& p) const {
    const Flattened& f = flattened();
    if (!f.any) return false;
    for (const auto& fill : f.fills)
        if (insideBox(fill.bounds, p) && insideEvenOdd(fill, p)) return true;
    for (const auto& s : f.strokes)
        if (onStroke(s, p)) return true;
    return false;
}

}  // namespace rt
