#pragma once
// The scanline rasteriser the game drew its vector drawings with before cairo, kept as the
// benchmarks' point of comparison: fills polygons (even-odd or non-zero) of flattened
// contours, 4 sub-scanlines a pixel row, and strokes polylines (round joins and caps only
// above 2 pixels wide) into 32-bit pixels (0xAARRGGBB, straight alpha), source-over.
#include <cstdint>
#include <vector>

#include "engine/display/Graphics.h"
#include "engine/geom/Geom.h"

namespace scanline {

using rt::Graphics;
using rt::Point;
using rt::Rectangle;

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major

    Raster() = default;
    Raster(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
};

enum class FillRule { EvenOdd, NonZero };

// Fills the contours (in pixel coordinates) with colour rgb at opacity alpha.
void fillContours(Raster& r, const std::vector<std::vector<Point>>& contours, uint32_t rgb, double alpha,
                  FillRule rule);

// Strokes a polyline of the given width (pixels) with round joins and caps.
void strokePolyline(Raster& r, const std::vector<Point>& points, bool closed, double width, uint32_t rgb,
                    double alpha);

// A vector drawing rasterised at a scale: the pixels and where they sit in the drawing's
// own space (originX, originY are the drawing coordinates of pixel (0, 0)'s corner).
struct RasterisedDrawing {
    Raster raster;
    double originX = 0;
    double originY = 0;
    double scaleX = 1;
    double scaleY = 1;
};

// Rasterises a drawing at scaleX × scaleY pixels per unit (both positive). Sides are
// limited to maxSide pixels, the scale lowered to fit.
RasterisedDrawing rasteriseGraphics(const Graphics& g, double scaleX, double scaleY, int maxSide = 4096);

}  // namespace scanline
