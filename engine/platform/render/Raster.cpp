#include "engine/platform/render/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/render/Compositor.h"

namespace rt {

namespace {

// Largest distance, in pixels, between cairo's flattened curves and the true curves.
constexpr double CURVE_TOLERANCE = 0.02;

// A solid colour as cairo takes it, chosen so that the pixels it fills wholly come out as
// premultiply() gives them: cairo keeps a colour in 16 bits a channel and writes its top 8
// bits, so each channel is asked for in the middle of the 8-bit step wanted.
struct CairoColour {
    double r = 0, g = 0, b = 0, a = 0;
};

CairoColour cairoColour(uint32_t rgb, double alpha) {
    const int a8 = static_cast<int>(std::clamp(alpha * 255.0 + 0.5, 0.0, 255.0));
    if (a8 == 0) return {};
    auto channel = [&](int shift) {
        const int c = static_cast<int>((rgb >> shift) & 0xff);
        const int premultiplied = (c * a8 + 127) / 255;  // round(c × a / 255), as premultiply()
        return std::min(1.0, (premultiplied + 0.5) / (a8 + 0.5));
    };
    return {channel(16), channel(8), channel(0), (a8 + 0.5) / 256.0};
}

void addContour(cairo_t* cr, const PathContour& c) {
    cairo_move_to(cr, c.start.x, c.start.y);
    Point pen = c.start;
    for (const PathSegment& s : c.segments) {
        if (s.curve) {
            // The quadratic's cubic twin: the same curve exactly.
            const Point& k = s.control;
            cairo_curve_to(cr, pen.x + 2.0 / 3 * (k.x - pen.x), pen.y + 2.0 / 3 * (k.y - pen.y),
                           s.anchor.x + 2.0 / 3 * (k.x - s.anchor.x),
                           s.anchor.y + 2.0 / 3 * (k.y - s.anchor.y), s.anchor.x, s.anchor.y);
        } else {
            cairo_line_to(cr, s.anchor.x, s.anchor.y);
        }
        pen = s.anchor;
    }
}

// The straight-alpha blend of a colour at opacity a over a pixel (in straight colours),
// as the game has always blended a drawing's layers.
uint32_t blendStraight(uint32_t dst, uint32_t rgb, double a) {
    const double da = ((dst >> 24) & 0xff) / 255.0;
    const double oa = a + da * (1 - a);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        const double v = (((rgb >> shift) & 0xff) * a + ((dst >> shift) & 0xff) * da * (1 - a)) / oa;
        return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0));
    };
    const auto outA = static_cast<uint32_t>(std::clamp(oa * 255.0 + 0.5, 0.0, 255.0));
    return (outA << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

struct VectorCanvas::Cairo {
    Raster& target;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Coverage of the shape being drawn, for translucent layers over earlier ones.
    cairo_surface_t* mask = nullptr;
    cairo_t* maskCr = nullptr;
    bool painted = false;

    explicit Cairo(Raster& t) : target(t) {}
    ~Cairo() {
        if (maskCr) cairo_destroy(maskCr);
        if (mask) cairo_surface_destroy(mask);
        if (cr) cairo_destroy(cr);
        if (surface) {
            cairo_surface_flush(surface);
            cairo_surface_destroy(surface);
        }
    }

    // The coverage surface, made on first need; false when it cannot be had (cairo then
    // blends the layer itself).
    bool ensureMask() {
        if (!mask) {
            mask = cairo_image_surface_create(CAIRO_FORMAT_A8, target.width, target.height);
            maskCr = cairo_create(mask);
            cairo_set_tolerance(maskCr, CURVE_TOLERANCE);
            cairo_set_line_join(maskCr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(maskCr, CAIRO_LINE_CAP_ROUND);
        }
        return cairo_status(maskCr) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_data(mask);
    }

    // Draws the path `build` makes, filled or stroked. cairo blends a layer onto empty
    // pixels, or an opaque one, exactly as the compositor would; a translucent layer over
    // earlier ones takes its coverage from cairo and is blended here in straight colours,
    // so that the colours where layers overlap stay those the game has always shown.
    template <class Build>
    void paint(uint32_t rgb, double alpha, bool stroke, const Build& build) {
        const CairoColour c = cairoColour(rgb, alpha);
        if (!cr || c.a <= 0) return;
        const bool opaque = alpha * 255.0 + 0.5 >= 255.0;
        if (opaque || !painted || !ensureMask()) {
            cairo_new_path(cr);
            build(cr);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            stroke ? cairo_stroke(cr) : cairo_fill(cr);
            painted = true;
            return;
        }
        cairo_new_path(maskCr);
        build(maskCr);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stroke ? cairo_stroke_extents(maskCr, &x0, &y0, &x1, &y1)
               : cairo_fill_extents(maskCr, &x0, &y0, &x1, &y1);
        const int bx0 = std::clamp(static_cast<int>(std::floor(x0)) - 1, 0, target.width);
        const int by0 = std::clamp(static_cast<int>(std::floor(y0)) - 1, 0, target.height);
        const int bx1 = std::clamp(static_cast<int>(std::ceil(x1)) + 1, 0, target.width);
        const int by1 = std::clamp(static_cast<int>(std::ceil(y1)) + 1, 0, target.height);
        if (bx1 <= bx0 || by1 <= by0) return;
        cairo_surface_flush(mask);
        unsigned char* m = cairo_image_surface_get_data(mask);
        const int mStride = cairo_image_surface_get_stride(mask);
        for (int y = by0; y < by1; ++y)
            std::fill(m + std::ptrdiff_t(y) * mStride + bx0, m + std::ptrdiff_t(y) * mStride + bx1, 0);
        cairo_surface_mark_dirty_rectangle(mask, bx0, by0, bx1 - bx0, by1 - by0);
        cairo_set_source_rgba(maskCr, 0, 0, 0, 1);
        stroke ? cairo_stroke(maskCr) : cairo_fill(maskCr);
        cairo_surface_flush(mask);
        cairo_surface_flush(surface);
        // Wholly covered opaque pixels, the bulk of a layer, blend each channel by table.
        uint8_t over[3][256];
        for (int d = 0; d < 256; ++d) {
            const uint32_t b = blendStraight(0xff000000u | uint32_t(d) * 0x010101u, rgb, alpha);
            over[0][d] = (b >> 16) & 0xff;
            over[1][d] = (b >> 8) & 0xff;
            over[2][d] = b & 0xff;
        }
        for (int y = by0; y < by1; ++y) {
            const unsigned char* cov = m + std::ptrdiff_t(y) * mStride;
            uint32_t* px = target.pixels.data() + std::ptrdiff_t(y) * target.width;
            for (int x = bx0; x < bx1; ++x) {
                const uint32_t p = px[x];
                if (cov[x] == 0) continue;
                if (cov[x] == 255 && (p >> 24) == 255) {
                    px[x] = 0xff000000u | uint32_t(over[0][(p >> 16) & 0xff]) << 16 |
                            uint32_t(over[1][(p >> 8) & 0xff]) << 8 | over[2][p & 0xff];
                    continue;
                }
                uint32_t straight = p;
                unpremultiplyInPlace({&straight, 1});
                px[x] = premultiply(blendStraight(straight, rgb, alpha * (cov[x] / 255.0)));
            }
        }
        cairo_surface_mark_dirty_rectangle(surface, bx0, by0, bx1 - bx0, by1 - by0);
    }
};

VectorCanvas::VectorCanvas(Raster& target, bool blank) : cairo_(std::make_unique<Cairo>(target)) {
    if (target.width <= 0 || target.height <= 0) return;
    const int stride = target.width * 4;
    if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, target.width) != stride)
        throw std::logic_error("VectorCanvas: cairo wants another row stride");
    if (target.pixels.size() != std::size_t(target.width) * target.height)
        throw std::logic_error("VectorCanvas: the raster's pixels do not match its size");
    cairo_->surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, target.width, target.height, stride);
    cairo_->cr = cairo_create(cairo_->surface);
    if (cairo_status(cairo_->cr) != CAIRO_STATUS_SUCCESS) {
        Log::error(std::string("[Raster] cairo: ") + cairo_status_to_string(cairo_status(cairo_->cr)));
        return;
    }
    cairo_set_tolerance(cairo_->cr, CURVE_TOLERANCE);
    cairo_set_antialias(cairo_->cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_line_join(cairo_->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_->cr, CAIRO_LINE_CAP_ROUND);
    cairo_->painted = !blank;
}

VectorCanvas::~VectorCanvas() = default;

void VectorCanvas::fill(const std::vector<PathContour>& contours, uint32_t rgb, double alpha, FillRule rule) {
    if (contours.empty()) return;
    cairo_->paint(rgb, alpha, false, [&](cairo_t* cr) {
        for (const PathContour& c : contours) {
            if (c.segments.empty()) continue;
            addContour(cr, c);
            cairo_close_path(cr);
        }
        cairo_set_fill_rule(cr,
                            rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    });
}

void VectorCanvas::stroke(const PathContour& run, bool closed, double width, uint32_t rgb, double alpha) {
    if (run.segments.empty() || !(width > 0)) return;
    cairo_->paint(rgb, alpha, true, [&](cairo_t* cr) {
        addContour(cr, run);
        if (closed) cairo_close_path(cr);
        cairo_set_line_width(cr, width);
    });
}

namespace {

// The drawing's fills and strokes in paint order, into `target`, whose pixel (0, 0) is the
// plan's raster pixel (dx, dy).
void paintDrawing(const Graphics& g, const RasterisedDrawing& plan, int dx, int dy, Raster& target) {
    const double sx = plan.scaleX, sy = plan.scaleY;
    // The plan's origin in whole raster pixels (as laid), then shifted to the part: shifts by
    // whole pixels are exact, so a part's pixels are the whole raster's.
    const double ox = std::round(plan.originX * sx) + dx, oy = std::round(plan.originY * sy) + dy;
    auto toPx = [&](const Point& p) { return Point{p.x * sx - ox, p.y * sy - oy}; };
    auto contourToPx = [&](const PathContour& c) {
        PathContour pc{toPx(c.start), {}};
        pc.segments.reserve(c.segments.size());
        for (const PathSegment& s : c.segments)
            pc.segments.push_back({toPx(s.control), toPx(s.anchor), s.curve});
        return pc;
    };
    VectorCanvas canvas(target, true);
    std::size_t fi = 0, si = 0;
    const auto& fills = g.fills();
    const auto& strokes = g.strokes();
    while (fi < fills.size() || si < strokes.size()) {
        bool takeFill = si >= strokes.size() || (fi < fills.size() && fills[fi].order <= strokes[si].order);
        if (takeFill) {
            const auto& f = fills[fi++];
            std::vector<PathContour> cs;
            cs.reserve(f.outlines.size());
            for (const auto& c : f.outlines) cs.push_back(contourToPx(c));
            canvas.fill(cs, f.rgb, f.alpha, FillRule::EvenOdd);
        } else {
            const auto& s = strokes[si++];
            double width = s.thickness <= 0 ? 1.0 : s.thickness * (sx + sy) / 2;
            canvas.stroke(contourToPx(s.outline), s.closed, std::max(width, 1.0), s.rgb, s.alpha);
        }
    }
}

}  // namespace

RasterisedDrawing planRaster(const Graphics& g, double sx, double sy, int maxSide) {
    RasterisedDrawing out;
    Rectangle b = g.bounds();
    if (b.width <= 0 && b.height <= 0) return out;
    double fit = std::min(
        {1.0, maxSide / std::max(1.0, (b.width + 2) * sx), maxSide / std::max(1.0, (b.height + 2) * sy)});
    sx *= fit;
    sy *= fit;
    double ox = std::floor(b.x * sx) - 1;
    double oy = std::floor(b.y * sy) - 1;
    int w = static_cast<int>(std::ceil(b.right() * sx) - ox) + 1;
    int h = static_cast<int>(std::ceil(b.bottom() * sy) - oy) + 1;
    out.raster.width = std::max(w, 1);
    out.raster.height = std::max(h, 1);
    out.originX = ox / sx;
    out.originY = oy / sy;
    out.scaleX = sx;
    out.scaleY = sy;
    return out;
}

RasterisedDrawing rasteriseGraphics(const Graphics& g, double sx, double sy, int maxSide) {
    RasterisedDrawing out = planRaster(g, sx, sy, maxSide);
    if (out.raster.width <= 0) return out;
    out.raster = Raster(out.raster.width, out.raster.height, 0);
    paintDrawing(g, out, 0, 0, out.raster);
    return out;
}

Raster rasteriseGraphicsPart(const Graphics& g, const RasterisedDrawing& plan, const PixelBox& part) {
    const PixelBox box{std::max(part.x0, 0), std::max(part.y0, 0), std::min(part.x1, plan.raster.width),
                       std::min(part.y1, plan.raster.height)};
    if (box.empty()) return {};
    Raster out(box.x1 - box.x0, box.y1 - box.y0, 0);
    paintDrawing(g, plan, box.x0, box.y0, out);
    return out;
}

}  // namespace rt
