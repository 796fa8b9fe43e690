/*
 * Turns filled contours and stroked polylines into lists of directed edges, then blends the area
 * they enclose into a raster one pixel row at a time. Fills and strokes meet in rasterEdges, which
 * gathers a row's coverage from its sub-scanlines before touching a pixel. Strokes are first cut
 * into quads and discs that overlap freely and are united by non-zero winding. The drawing entry
 * point chooses scale and origin, maps points to pixels and replays fills and strokes by their
 * order value, so later ones blend over earlier ones.
 */
#include "reference/ScanlineRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scanline {

namespace {

constexpr int kSubsamples = 4;  // sub-scanlines per pixel row

// Endpoints keep their contour's order. Horizontal edges are never stored, so y1 - y0 is never
// zero when a crossing is computed.
struct Edge {
    double x0, y0, x1, y1;
    int dir;  // +1 downwards, -1 upwards
};

// Colours are weighted by their alphas, then divided by the resulting alpha to make them straight
// again. Over a fully transparent pixel the result is simply rgb at opacity a; over an opaque one
// with a = 0.5 it is the average of both. The top byte of rgb is ignored.
inline uint32_t blendOver(uint32_t dst, uint32_t rgb, double a) {
    if (a <= 0) return dst;
    double da = ((dst >> 24) & 0xff) / 255.0;
    double oa = a + da * (1 - a);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        double s = ((rgb >> shift) & 0xff);
        double d = ((dst >> shift) & 0xff);
        double v = (s * a + d * da * (1 - a)) / oa;
        return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0));
    };
    uint32_t outA = static_cast<uint32_t>(std::clamp(oa * 255.0 + 0.5, 0.0, 255.0));
    return (outA << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void rasterEdges(Raster& r, std::vector<Edge>& edges, uint32_t rgb, double alpha, FillRule rule) {
    if (edges.empty() || r.width <= 0 || r.height <= 0) return;
    double minY = 1e300, maxY = -1e300;
    for (const auto& e : edges) {
        minY = std::min({minY, e.y0, e.y1});
        maxY = std::max({maxY, e.y0, e.y1});
    }
    int rowStart = std::max(0, static_cast<int>(std::floor(minY)));
    int rowEnd = std::min(r.height - 1, static_cast<int>(std::ceil(maxY)));
    // Kept across rows, so each row must zero what it wrote before the next one adds to it.
    std::vector<float> cov(r.width + 2, 0.f);
    std::vector<std::pair<double, int>> xs;
    for (int row = rowStart; row <= rowEnd; ++row) {
        int lo = r.width, hi = -1;
        for (int s = 0; s < kSubsamples; ++s) {
            double sy = row + (s + 0.5) / kSubsamples;
            xs.clear();
            for (const auto& e : edges) {
                double ya = std::min(e.y0, e.y1), yb = std::max(e.y0, e.y1);
                // The half-open range counts a vertex shared by two edges going the same way once,
                // not twice, which would upset the winding.
                if (sy < ya || sy >= yb) continue;
                double t = (sy - e.y0) / (e.y1 - e.y0);
                xs.emplace_back(e.x0 + t * (e.x1 - e.x0), e.dir);
            }
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            int wind = 0;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                wind += rule == FillRule::EvenOdd ? 1 : xs[i].second;
                bool inside = rule == FillRule::EvenOdd ? (wind & 1) : wind != 0;
                if (!inside) continue;
                // Clamped only after the winding was updated, so edges left of the raster still
                // decide what is inside it.
                double xa = std::clamp(xs[i].first, 0.0, double(r.width));
                double xb = std::clamp(xs[i + 1].first, 0.0, double(r.width));
                if (xb <= xa) continue;
                int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                const float w = 1.f / kSubsamples;
                // Each sub-scanline adds the exact horizontal overlap times its weight. A span
                // from 1.25 to 3.5 gives pixel 1 0.75/4, pixel 2 1/4 and pixel 3 0.5/4. A span
                // ending at the right border has ib == width, which has no pixel to receive a
                // share.
                if (ia == ib) {
                    cov[ia] += float(xb - xa) * w;
                } else {
                    cov[ia] += float(ia + 1 - xa) * w;
                    for (int x = ia + 1; x < ib; ++x) cov[x] += w;
                    if (ib < r.width) cov[ib] += float(xb - ib) * w;
                }
                lo = std::min(lo, ia);
                hi = std::max(hi, std::min(ib, r.width - 1));
            }
        }
        uint32_t* line = &r.pixels[std::size_t(row) * r.width];
        for (int x = lo; x <= hi; ++x) {
            float c = std::min(cov[x], 1.f);
            if (c > 0) line[x] = blendOver(line[x], rgb, alpha * c);
            cov[x] = 0;
        }
        if (hi + 1 <= r.width) cov[std::min(hi + 1, r.width)] = 0;
    }
}

void addContour(std::vector<Edge>& edges, const std::vector<Point>& c) {
    if (c.size() < 2) return;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        if (a.y == b.y) continue;
        edges.push_back({a.x, a.y, b.x, b.y, b.y > a.y ? 1 : -1});
    }
}

// Shoelace formula: the square (0,0), (1,0), (1,1), (0,1) gives +1, and the reverse order -1.
double signedArea(const std::vector<Point>& c) {
    double s = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Every piece of a stroke in one orientation, so that non-zero filling unites them.
void addOriented(std::vector<Edge>& edges, std::vector<Point> c) {
    if (signedArea(c) < 0) std::reverse(c.begin(), c.end());
    addContour(edges, c);
}

std::vector<Point> disc(const Point& p, double radius) {
    // The side count grows with the radius: 10 pixels gives 25 sides, with limits of 8 and 48.
    int n = std::clamp(static_cast<int>(radius * 2.5), 8, 48);
    std::vector<Point> c;
    c.reserve(n);
    for (int i = 0; i < n; ++i) {
        double t = 2 * std::numbers::pi * i / n;
        c.push_back({p.x + radius * std::cos(t), p.y + radius * std::sin(t)});
    }
    return c;
}

}  // namespace

// All contours share one edge list, so an inner contour can cut a hole in an outer one.
void fillContours(Raster& r, const std::vector<std::vector<Point>>& contours, uint32_t rgb, double alpha,
                  FillRule rule) {
    std::vector<Edge> edges;
    for (const auto& c : contours) addContour(edges, c);
    rasterEdges(r, edges, rgb, alpha, rule);
}

void strokePolyline(Raster& r, const std::vector<Point>& pts, bool closed, double width, uint32_t rgb,
                    double alpha) {
    if (pts.empty()) return;
    // Strokes thinner than a pixel are widened to one.
    const double h = std::max(width, 1.0) / 2;
    std::vector<Edge> edges;
    const std::size_t n = pts.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y;
        double len = std::hypot(dx, dy);
        if (len == 0) continue;
        // The normal scaled to half the width: from (0,0) to (10,0) at width 4 it is (0,2), giving
        // a quad from y = -2 to 2.
        double nx = -dy / len * h, ny = dx / len * h;
        addOriented(edges,
                    {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    // Round joins and caps; thin lines need none.
    if (h > 1)
        for (const auto& p : pts) addOriented(edges, disc(p, h));
    // A lone point yields no quad, so a thin one is drawn by this disc alone.
    if (n == 1) addOriented(edges, disc(pts[0], h));
    rasterEdges(r, edges, rgb, alpha, FillRule::NonZero);
}

RasterisedDrawing rasteriseGraphics(const Graphics& g, double sx, double sy, int maxSide) {
    RasterisedDrawing out;
    Rectangle b = g.bounds();
    // A drawing flat in just one direction, such as a horizontal line, still goes on.
    if (b.width <= 0 && b.height <= 0) return out;
    // One factor for both axes keeps the proportions, and it never enlarges. Bounds 10000 wide at
    // scale 1 with maxSide 4096 give 4096/10002, about 0.41.
    double fit = std::min(
        {1.0, maxSide / std::max(1.0, (b.width + 2) * sx), maxSide / std::max(1.0, (b.height + 2) * sy)});
    sx *= fit;
    sy *= fit;
    // Whole-pixel origin with a one-pixel margin: a left edge at 6.8 pixels gives ox = 5, so it
    // lands at 1.8.
    double ox = std::floor(b.x * sx) - 1;
    double oy = std::floor(b.y * sy) - 1;
    int w = static_cast<int>(std::ceil(b.right() * sx) - ox) + 1;
    int h = static_cast<int>(std::ceil(b.bottom() * sy) - oy) + 1;
    out.raster = Raster(std::max(w, 1), std::max(h, 1), 0);
    // Uses the lowered scale, so callers must place the raster with the returned scaleX and
    // scaleY, not those they passed.
    out.originX = ox / sx;
    out.originY = oy / sy;
    out.scaleX = sx;
    out.scaleY = sy;
    auto toPx = [&](const Point& p) { return Point{p.x * sx - ox, p.y * sy - oy}; };
    // Fills and strokes in paint order.
    std::size_t fi = 0, si = 0;
    const auto& fills = g.fills();
    const auto& strokes = g.strokes();
    while (fi < fills.size() || si < strokes.size()) {
        // Merges two lists, each expected in ascending order; on a tie the fill goes first, under
        // the stroke.
        bool takeFill = si >= strokes.size() || (fi < fills.size() && fills[fi].order <= strokes[si].order);
        if (takeFill) {
            const auto& f = fills[fi++];
            std::vector<std::vector<Point>> cs;
            cs.reserve(f.contours.size());
            for (const auto& c : f.contours) {
                std::vector<Point> pc;
                pc.reserve(c.size());
                for (const auto& p : c) pc.push_back(toPx(p));
                cs.push_back(std::move(pc));
            }
            fillContours(out.raster, cs, f.rgb, f.alpha, FillRule::EvenOdd);
        } else {
            const auto& s = strokes[si++];
            std::vector<Point> pc;
            pc.reserve(s.points.size());
            for (const auto& p : s.points) pc.push_back(toPx(p));
            // Thickness uses the mean of both scales: 2 units at scales 1 and 3 become 4 pixels.
            // Zero or less means a one-pixel line at any scale.
            double width = s.thickness <= 0 ? 1.0 : s.thickness * (sx + sy) / 2;
            strokePolyline(out.raster, pc, s.closed, width, s.rgb, s.alpha);
        }
    }
    return out;
}

}  // namespace scanline
