/*
 * Stores and edits a bitmap's pixels, making deferred ones at the first access. Pixel operations
 * first pass check(), which refuses a disposed bitmap and runs a pending painter; size queries use
 * alive() alone and leave the painter waiting. Areas are then cut to whole pixels and clipped,
 * colours go through fix() so opaque bitmaps keep full alpha, and changed() raises the version
 * that tells the renderer to refresh.
 */
#include "engine/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/DeferredPaint.h"
#include "engine/display/DisplayObject.h"

namespace rt {

namespace {

// NaN and infinities become 0, and -2.7 becomes -2. The limit of 1e9 keeps the cast defined and
// lets callers add two results, at most 2e9, without overflowing an int.
int toPixel(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

// A copy of w by h pixels from (sx, sy) in a source to (dx, dy) in a destination,
// clipped to both.
struct Span2D {
    int sx, sy, dx, dy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

Span2D clipCopy(const Rectangle& sourceRect, const Point& destPoint, int srcW, int srcH, int dstW, int dstH) {
    Span2D s{toPixel(sourceRect.x), toPixel(sourceRect.y),     toPixel(destPoint.x),
             toPixel(destPoint.y),  toPixel(sourceRect.width), toPixel(sourceRect.height)};
    // Cutting the front of one side moves the other side by the same amount, so pixels stay
    // paired. With src -2, dst 1, len 5, srcLen 10 and dstLen 4, the first step gives src 0, dst
    // 3, len 3, and the last cuts len to 1: source column 0 lands in column 3. A len of zero or
    // less means nothing overlaps.
    auto clipAxis = [](int& src, int& dst, int& len, int srcLen, int dstLen) {
        if (src < 0) {
            dst -= src;
            len += src;
            src = 0;
        }
        if (dst < 0) {
            src -= dst;
            len += dst;
            dst = 0;
        }
        len = std::min({len, srcLen - src, dstLen - dst});
    };
    clipAxis(s.sx, s.dx, s.w, srcW, dstW);
    clipAxis(s.sy, s.dy, s.h, srcH, dstH);
    return s;
}

// Source-over with straight alpha.
uint32_t blendOver(uint32_t src, uint32_t dst) {
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t da = dst >> 24;
    // Alpha here is 1 to 254, so outA is above zero and the division below is defined. For
    // 0x80FF0000 over 0xFF0000FF, fs is about 0.502 and fd 0.498, giving 0xFF80007F.
    double fs = sa / 255.0, fd = da / 255.0 * (1 - fs);
    double outA = fs + fd;
    auto channel = [&](int shift) {
        double cs = (src >> shift) & 0xFF, cd = (dst >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround((cs * fs + cd * fd) / outA)) & 0xFF;
    };
    uint32_t a = static_cast<uint32_t>(std::lround(outA * 255));
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (!sizeAllowed(width, height))
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * height, fix(fillColor));
}

// Leaves pixels_ empty and keeps the fill colour for make(). The size is checked now, so a bad one
// fails here and not at the first read.
BitmapData::BitmapData(Later, int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent), fillColor_(fillColor) {
    if (!sizeAllowed(width, height))
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" +
                                    std::to_string(height));
}

std::shared_ptr<BitmapData> BitmapData::deferred(int width, int height, bool transparent, uint32_t fillColor,
                                                 std::function<void(BitmapData&)> paint) {
    auto bd = std::make_shared<BitmapData>(Later{}, width, height, transparent, fillColor);
    bd->paint_ = paint ? std::move(paint) : [](BitmapData&) {};
    return bd;
}

void BitmapData::alive() const {
    if (disposed_) throw std::logic_error("BitmapData: used after dispose");
}

void BitmapData::check() const {
    alive();
    if (paint_) make();
}

void BitmapData::make() const {
    // The painter is taken out and paint_ cleared before it runs, because its own reads and writes
    // call check() and would otherwise start make() again.
    auto paint = std::move(paint_);
    paint_ = nullptr;
    auto& self = const_cast<BitmapData&>(*this);
    self.pixels_.assign(static_cast<std::size_t>(width_) * height_, fix(fillColor_));
    // The painter's writes raise the version, so the old value is put back afterwards. A write
    // that triggered the making still adds its own step: three fills while painting, then one
    // setPixel, end at version 1.
    const uint64_t version = version_;
    paint(self);
    self.version_ = version;
}

int BitmapData::width() const {
    alive();
    return width_;
}

int BitmapData::height() const {
    alive();
    return height_;
}

Rectangle BitmapData::rect() const {
    alive();
    return {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    check();
    // A copy takes the drawing, not the blank pixels of a bitmap still waiting for it.
    paintIfDeferred(const_cast<BitmapData&>(*this));
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    copy->pixels_ = pixels_;
    return copy;
}

void BitmapData::dispose() {
    if (disposed_) return;
    disposed_ = true;
    paint_ = nullptr;
    // clear() alone keeps the capacity, so shrink_to_fit() asks for the memory back. The version
    // then moves, letting whoever watches it notice the disposal.
    pixels_.clear();
    pixels_.shrink_to_fit();
    changed();
}

uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // No fix() is needed: the alpha kept is already 0xFF in an opaque bitmap. A pixel with alpha 0
    // takes the colour but stays invisible.
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    changed();
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = fix(argb);
    changed();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    check();
    int x0 = toPixel(r.x), y0 = toPixel(r.y);
    // The far edge is worked out from the start before that is raised to 0, so a part hanging off
    // the left is lost and not shifted in. With x -3 and width 5, x1 is 2 and columns 0 and 1 are
    // filled.
    int x1 = std::clamp(x0 + toPixel(r.width), 0, width_),
        y1 = std::clamp(y0 + toPixel(r.height), 0, height_);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    if (x1 <= x0 || y1 <= y0) return;
    uint32_t c = fix(argb);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = &pixels_[static_cast<std::size_t>(y) * width_];
        std::fill(row + x0, row + x1, c);
    }
    changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    check();
    source.check();
    Span2D s = clipCopy(sourceRect, destPoint, source.width_, source.height_, width_, height_);
    if (s.empty()) return;
    // Copying within one bitmap reads a snapshot so overlapping areas come out whole.
    std::vector<uint32_t> snapshot;
    const std::vector<uint32_t>* from = &source.pixels_;
    if (&source == this) {
        snapshot = pixels_;
        from = &snapshot;
    }
    // An opaque source has full alpha everywhere, so blending would give the same pixels as plain
    // copying and is skipped.
    bool blend = mergeAlpha && source.transparent_;
    for (int y = 0; y < s.h; ++y) {
        const uint32_t* in = &(*from)[static_cast<std::size_t>(s.sy + y) * source.width_ + s.sx];
        uint32_t* out = &pixels_[static_cast<std::size_t>(s.dy + y) * width_ + s.dx];
        // Without blending, an opaque destination takes the source colour at full strength:
        // 0x40FF0000 is stored as 0xFFFF0000.
        for (int x = 0; x < s.w; ++x) out[x] = fix(blend ? blendOver(in[x], out[x]) : in[x]);
    }
    changed();
}

int BitmapData::threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                          std::string_view op, uint32_t threshold, uint32_t color, uint32_t mask,
                          bool copySource) {
    check();
    source.check();
    enum { LT, LE, GT, GE, EQ, NE } kind;
    // The operation is settled before clipping, so an unknown one throws even when the areas do
    // not overlap.
    if (op == "<")
        kind = LT;
    else if (op == "<=")
        kind = LE;
    else if (op == ">")
        kind = GT;
    else if (op == ">=")
        kind = GE;
    else if (op == "==")
        kind = EQ;
    else if (op == "!=")
        kind = NE;
    else
        throw std::invalid_argument("BitmapData::threshold: unknown operation \"" + std::string(op) + "\"");
    Span2D s = clipCopy(sourceRect, destPoint, source.width_, source.height_, width_, height_);
    if (s.empty()) return 0;
    std::vector<uint32_t> snapshot;
    const std::vector<uint32_t>* from = &source.pixels_;
    if (&source == this) {
        snapshot = pixels_;
        from = &snapshot;
    }
    // Both sides are masked and compared as unsigned numbers. With "<", threshold 0x80000000 and
    // mask 0xFF000000, the pixel 0x40123456 is compared as 0x40000000 and holds, while 0xC0123456
    // does not.
    const uint32_t t = threshold & mask;
    int count = 0;
    for (int y = 0; y < s.h; ++y) {
        const uint32_t* in = &(*from)[static_cast<std::size_t>(s.sy + y) * source.width_ + s.sx];
        uint32_t* out = &pixels_[static_cast<std::size_t>(s.dy + y) * width_ + s.dx];
        for (int x = 0; x < s.w; ++x) {
            uint32_t v = in[x] & mask;
            bool hit = false;
            switch (kind) {
                case LT:
                    hit = v < t;
                    break;
                case LE:
                    hit = v <= t;
                    break;
                case GT:
                    hit = v > t;
                    break;
                case GE:
                    hit = v >= t;
                    break;
                case EQ:
                    hit = v == t;
                    break;
                case NE:
                    hit = v != t;
                    break;
            }
            if (hit) {
                out[x] = fix(color);
                // Only pixels that held are counted, not those written by copySource.
                ++count;
            } else if (copySource) {
                out[x] = fix(in[x]);
            }
        }
    }
    // The version moves whenever the areas overlap, even if no pixel held.
    changed();
    return count;
}

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix, const ColorTransform* colorTransform,
                      const Rectangle* clipRect, bool smoothing) {
    check();
    // The rasteriser is looked up at each call, so drawing works as soon as one is provided to the
    // current runtime.
    Runtime* rt = Runtime::currentOrNull();
    DisplayRasteriser* r = rt ? rt->findService<DisplayRasteriser>() : nullptr;
    if (!r)
        throw std::logic_error("BitmapData::draw: no rasteriser is installed (the renderer provides one)");
    r->drawInto(*this, source, matrix ? *matrix : Matrix(), colorTransform, clipRect, smoothing);
    changed();
}

std::span<const uint32_t> BitmapData::pixels() const {
    check();
    return pixels_;
}

std::span<uint32_t> BitmapData::pixelsForWriting() {
    check();
    // The change is counted when the span is handed out, so a caller that keeps the span and
    // writes later does not raise the version again. These writes bypass fix(): for an opaque
    // bitmap the writer must set alpha to 0xFF itself.
    changed();
    return pixels_;
}

}  // namespace rt
