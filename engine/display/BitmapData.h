#pragma once
// A rectangle of 32-bit pixels. Pixels are stored as 0xAARRGGBB with straight
// (not premultiplied) alpha, so what setPixel32 writes getPixel32 reads back exactly;
// the renderer premultiplies when it uploads if its blending needs it. An opaque
// bitmap keeps every alpha at 0xFF whatever is written to it.
//
// Rectangles and points given in units are cut to whole pixels (toward zero) and
// clipped to the bitmaps; pixels outside read as 0 and ignore writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {

class BitmapData;
class DisplayObject;

// Draws display nodes into bitmaps. The renderer installs one as a runtime service
// (Runtime::provide(std::shared_ptr<DisplayRasteriser>(...))); headless logic runs
// without it.
class DisplayRasteriser {
  public:
    virtual ~DisplayRasteriser() = default;
    // Draws source (its subtree, in its own space, then through matrix) over target's
    // pixels, clipped to clipRect in target space when given.
    virtual void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                          const ColorTransform* colorTransform, const Rectangle* clipRect,
                          bool smoothing) = 0;
};

class BitmapData : public std::enable_shared_from_this<BitmapData> {
  public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr int64_t MAX_PIXELS = 16777215;
    // Whether a bitmap of that size may be made.
    static bool sizeAllowed(int64_t width, int64_t height) {
        return width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE &&
               width * height <= MAX_PIXELS;
    }

    // Sides of 1 to MAX_SIDE pixels, at most MAX_PIXELS pixels in all; other sizes throw
    // std::invalid_argument. Every pixel starts as fillColor (opaque: its alpha ignored).
    BitmapData(int width, int height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    // A bitmap whose pixels are made when first read or written: filled, then painted by
    // `paint`. Until then it holds no pixels, so a library of pictures costs only those shown.
    // Making them does not count as a change.
    static std::shared_ptr<BitmapData> deferred(int width, int height, bool transparent, uint32_t fillColor,
                                                std::function<void(BitmapData&)> paint);
    // Whether the pixels have been made (always, for a bitmap not deferred).
    bool made() const { return !paint_; }
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Every operation below on a disposed bitmap throws std::logic_error.
    int width() const;
    int height() const;
    bool transparent() const { return transparent_; }
    Rectangle rect() const;

    std::shared_ptr<BitmapData> clone() const;
    // Frees the pixels; the bitmap cannot be used afterwards (a Bitmap showing it shows nothing).
    void dispose();
    bool disposed() const { return disposed_; }

    // 0xRRGGBB and 0xAARRGGBB.
    uint32_t getPixel(int x, int y) const;
    uint32_t getPixel32(int x, int y) const;
    // Keeps the pixel's alpha.
    void setPixel(int x, int y, uint32_t rgb);
    void setPixel32(int x, int y, uint32_t argb);
    // Sets every pixel of the rectangle to the colour (no blending).
    void fillRect(const Rectangle& r, uint32_t argb);
    // Copies source's rectangle to destPoint. With mergeAlpha the source is blended over
    // what is there (source-over); without, its pixels replace the destination's.
    // The source may be this bitmap, overlapping areas included.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // For each pixel of source's rectangle: when (pixel & mask) op (threshold & mask)
    // holds, the destination pixel at the matching place becomes color; otherwise, with
    // copySource, it becomes the source pixel, else it stays. op is one of "<", "<=", ">",
    // ">=", "==", "!=" (others throw std::invalid_argument). Returns how many pixels held.
    int threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  std::string_view op, uint32_t threshold, uint32_t color = 0, uint32_t mask = 0xFFFFFFFF,
                  bool copySource = false);

    // Draws a display subtree into the pixels through the installed DisplayRasteriser;
    // throws std::logic_error when none is installed (no renderer yet).
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr,
              const ColorTransform* colorTransform = nullptr, const Rectangle* clipRect = nullptr,
              bool smoothing = false);

    // Row-major pixels, width() per row.
    std::span<const uint32_t> pixels() const;
    // For rasterisers writing pixels directly; counts as a change.
    std::span<uint32_t> pixelsForWriting();
    // Changes with every change of the pixels (the renderer refreshes its texture then).
    uint64_t version() const { return version_; }

  private:
    struct Later {};

  public:
    BitmapData(Later, int width, int height, bool transparent, uint32_t fillColor);

  private:
    // Throws once disposed; makes deferred pixels.
    void check() const;
    void alive() const;
    void make() const;
    uint32_t fix(uint32_t argb) const { return transparent_ ? argb : (argb | 0xFF000000u); }
    void changed() { ++version_; }

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    uint64_t version_ = 0;
    uint32_t fillColor_ = 0;
    mutable std::vector<uint32_t> pixels_;
    mutable std::function<void(BitmapData&)> paint_;
};

}  // namespace rt
