#include "reference/ExactCoverage.h"

#include <algorithm>
#include <cmath>

namespace reference {

namespace {

constexpr double FLATTEN_TOLERANCE = 1e-4;  // pixels

// Adds the signed area the edge sweeps to the left of each crossed pixel's right side;
// summing a row from the left then gives each pixel's winding-weighted covered area.
void addEdge(std::vector<double>& acc, int stride, int height, rt::Point a, rt::Point b) {
    if (a.y == b.y) return;
    double dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    const double dxdy = (b.x - a.x) / (b.y - a.y);
    double y0 = std::max(a.y, 0.0), y1 = std::min(b.y, double(height));
    if (y0 >= y1) return;
    double x = a.x + (y0 - a.y) * dxdy;
    for (int row = static_cast<int>(std::floor(y0)); row < height && row < y1; ++row) {
        const double top = std::max(double(row), y0), bottom = std::min(row + 1.0, y1);
        const double dy = bottom - top;
        if (dy <= 0) continue;
        const double xNext = x + dxdy * dy;
        const double d = dy * dir;
        double* line = acc.data() + std::size_t(row) * stride;
        const double xl = std::min(x, xNext), xr = std::max(x, xNext);
        const int il = static_cast<int>(std::floor(xl));
        const int ir = static_cast<int>(std::ceil(xr));
        if (ir <= il + 1) {
            // Within one pixel column: the part right of the edge's mean x stays in this
            // pixel, the rest goes to the next.
            const double inside = (il + 1) - 0.5 * (x + xNext);
            line[il] += d * inside;
            line[il + 1] += d * (1 - inside);
        } else {
            // Across several columns: the covered area grows linearly between, quadratically
            // in the end columns.
            const double s = 1 / (xr - xl);
            const double fl = xl - il;
            const double a0 = 0.5 * s * (1 - fl) * (1 - fl);
            const double fr = xr - (ir - 1);
            const double am = 0.5 * s * fr * fr;
            line[il] += d * a0;
            if (ir == il + 2) {
                line[il + 1] += d * (1 - a0 - am);
            } else {
                const double a1 = s * (1.5 - fl);
                line[il + 1] += d * (a1 - a0);
                for (int c = il + 2; c < ir - 1; ++c) line[c] += d * s;
                const double a2 = a1 + (ir - il - 3) * s;
                line[ir - 1] += d * (1 - a2 - am);
            }
            line[ir] += d * am;
        }
        x = xNext;
    }
}

}  // namespace

std::vector<double> exactCoverage(const std::vector<rt::PathContour>& contours, int width, int height) {
    const int stride = width + 3;  // room for areas handed past the right edge
    std::vector<double> acc(std::size_t(stride) * std::max(height, 0), 0.0);
    auto edge = [&](rt::Point a, rt::Point b) {
        // Shift right by one column so that edges on the left border stay inside.
        addEdge(acc, stride, height, {a.x + 1, a.y}, {b.x + 1, b.y});
    };
    for (const auto& c : contours) {
        rt::Point pen = c.start;
        for (const auto& s : c.segments) {
            if (!s.curve) {
                edge(pen, s.anchor);
            } else {
                const rt::Point& k = s.control;
                const double dev = std::hypot(pen.x - 2 * k.x + s.anchor.x, pen.y - 2 * k.y + s.anchor.y);
                const int n =
                    std::max(1, static_cast<int>(std::ceil(std::sqrt(dev / (8 * FLATTEN_TOLERANCE)))));
                rt::Point prev = pen;
                for (int i = 1; i <= n; ++i) {
                    const double t = double(i) / n, u = 1 - t;
                    rt::Point p = i == n ? s.anchor
                                         : rt::Point{u * u * pen.x + 2 * u * t * k.x + t * t * s.anchor.x,
                                                     u * u * pen.y + 2 * u * t * k.y + t * t * s.anchor.y};
                    edge(prev, p);
                    prev = p;
                }
            }
            pen = s.anchor;
        }
        edge(pen, c.start);
    }
    std::vector<double> out(std::size_t(width) * std::max(height, 0), 0.0);
    for (int y = 0; y < height; ++y) {
        double sum = 0;
        const double* line = acc.data() + std::size_t(y) * stride;
        // Column 0 of the accumulator is the shifted-in margin left of pixel 0.
        sum += line[0];
        for (int x = 0; x < width; ++x) {
            sum += line[x + 1];
            out[std::size_t(y) * width + x] = std::min(1.0, std::abs(sum));
        }
    }
    return out;
}

}  // namespace reference
