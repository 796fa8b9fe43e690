#pragma once
// Vector drawings into pixels with cairo: fills (even-odd or non-zero), strokes with round
// joins and caps, quadratic curves drawn as curves. Pixels are premultiplied 0xAARRGGBB
// words, which is both cairo's native-endian ARGB32 and what the compositor takes.
// Drawings are rasterised once at the scale they are shown at and cached by the renderer
// as textures.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/geom/Geom.h"
#include "engine/platform/render/Compositor.h"

namespace rt {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major, premultiplied

    Raster() = default;
    Raster(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
};

enum class FillRule { EvenOdd, NonZero };

// Draws source-over into a raster; coordinates are in pixels of the raster (the corner of
// pixel (0, 0) at the origin). A colour is 0xRRGGBB at an opacity; where a shape covers a
// pixel wholly, the pixel gets that colour at alpha round(opacity × 255), premultiplied
// as premultiply() does, exactly as the compositor draws bitmaps of that colour; a
// translucent layer over an opaque one blends as straight colours, rounded once.
class VectorCanvas {
  public:
    // `blank`: the target is wholly transparent (nothing to blend the first layer with).
    explicit VectorCanvas(Raster& target, bool blank = false);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    // Fills the contours (each implicitly closed) together.
    void fill(const std::vector<PathContour>& contours, uint32_t rgb, double alpha, FillRule rule);
    // Strokes a run of segments `width` pixels wide with round joins and caps; a closed run
    // joins its end to its start.
    void stroke(const PathContour& run, bool closed, double width, uint32_t rgb, double alpha);

  private:
    struct Cairo;
    std::unique_ptr<Cairo> cairo_;
};

// A vector drawing rasterised at a scale: the pixels and where they sit in the drawing's
// own space (originX, originY are the drawing coordinates of pixel (0, 0)'s corner).
struct RasterisedDrawing {
    Raster raster;
    double originX = 0;
    double originY = 0;
    double scaleX = 1;
    double scaleY = 1;
};

// Rasterises a drawing at scaleX × scaleY pixels per unit (both positive), fills by the
// even-odd rule, strokes at least one pixel wide (a hairline is one pixel at any scale).
// Sides are limited to maxSide pixels, the scale lowered to fit.
RasterisedDrawing rasteriseGraphics(const Graphics& g, double scaleX, double scaleY, int maxSide = 4096);

// Where rasteriseGraphics would lay a drawing (the raster's size, origin and scale), without
// drawing it: the raster's pixels are left empty.
RasterisedDrawing planRaster(const Graphics& g, double scaleX, double scaleY, int maxSide = 4096);

// The pixels `part` of the raster that `plan` (from planRaster) describes, each as
// rasteriseGraphics draws it: a large drawing made a tile at a time.
Raster rasteriseGraphicsPart(const Graphics& g, const RasterisedDrawing& plan, const PixelBox& part);

}  // namespace rt
