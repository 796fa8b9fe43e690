#pragma once
// Composites premultiplied ARGB images into 32-bit pixels, source-over, under any
// affine matrix, colour transform and clip rectangle. The offscreen renderer draws its
// cached textures with it instead of going through SDL's software renderer.
//
// Sampling follows pixel centres: a destination pixel is drawn when its centre maps
// inside the source image. Unscaled, unturned images land on whole pixels and are copied
// exactly; scaled or turned ones are sampled by nearest texel, or bilinearly when
// smoothing is asked for.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geom/Geom.h"

namespace rt {

// The columns [first, end) of a row outside which every pixel is transparent.
struct RowSpan {
    int first = 0;
    int end = 0;
};

// A half-open box of whole pixels, x0 ≤ x < x1, y0 ≤ y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Source pixels, premultiplied (no channel above alpha), `stride` pixels per row;
// optionally the visible span of each row, which lets copies skip the clear margins.
//
// A tile of a larger image (`core` not empty): the image is width × height texels, of which
// `pixels` holds only those of `held` (its first row and column at held.y0 and held.x0), and
// only the destination pixels whose centres fall in the texels of `core` are drawn, each
// exactly as drawing the whole image would draw it. `held` is the core and, for smoothing's
// reach, at least one texel around it where the image has them; `rows` then spans the core's
// rows, from core.x0. Tiles whose cores divide the image draw it as it draws whole.
struct PixelImage {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    const RowSpan* rows = nullptr;
    PixelBox core{};
    PixelBox held{};
};

// Destination pixels: premultiplied, or opaque (then the distinction does not arise).
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

uint32_t premultiply(uint32_t argb);
void premultiplyInPlace(std::span<uint32_t> argb);
// Back to straight colours (for blitters that blend straight alpha), rounded.
void unpremultiplyInPlace(std::span<uint32_t> premultiplied);
// Lowers any channel above its pixel's alpha (images from other blitters).
void clampToAlpha(std::span<uint32_t> premultiplied);
// The visible span of each of the `height` rows of `width` pixels.
std::vector<RowSpan> visibleSpans(std::span<const uint32_t> pixels, int width, int height);

// Draws `src` into `dst` where `toTarget` maps source pixel coordinates (texel corners,
// 0..width × 0..height) to destination pixel coordinates. Only pixels inside `clip`
// change. The colour transform works as on straight colours, offsets included, then the
// result is blended premultiplied.
void composite(const PixelTarget& dst, const PixelBox& clip, const PixelImage& src, const Matrix& toTarget,
               const ColorTransform& ct, bool smoothing);

}  // namespace rt
