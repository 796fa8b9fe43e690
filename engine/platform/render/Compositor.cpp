#include "engine/platform/render/Compositor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// Channels travel two at a time: red and blue in the 0x00FF00FF lanes, alpha and green
// in the same lanes after a shift by 8. Every product below stays under 2^16 per lane.
constexpr uint32_t kLanes = 0x00FF00FFu;

// Each channel × f / 255, rounded exactly (f in 0..255).
inline uint32_t scale255(uint32_t px, uint32_t f) {
    uint32_t rb = (px & kLanes) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    uint32_t ag = ((px >> 8) & kLanes) * f + 0x00800080u;
    ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
    return rb | ag;
}

// Each channel × k / 256, rounded (k in 0..256).
inline uint32_t scale256(uint32_t px, uint32_t k) {
    uint32_t rb = (((px & kLanes) * k + 0x00800080u) >> 8) & kLanes;
    uint32_t ag = (((px >> 8) & kLanes) * k + 0x00800080u) & ~kLanes;
    return rb | ag;
}

// p × (256 − f) + q × f, over 256 (f in 0..255).
inline uint32_t lerp(uint32_t p, uint32_t q, uint32_t f) {
    if (p == q) return p;
    const uint32_t g = 256 - f;
    uint32_t rb = (((p & kLanes) * g + (q & kLanes) * f) >> 8) & kLanes;
    uint32_t ag = (((p >> 8) & kLanes) * g + ((q >> 8) & kLanes) * f) & ~kLanes;
    return rb | ag;
}

inline void blendOver(uint32_t& d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 0) return;
    d = a == 255 ? s : s + scale255(d, 255 - a);
}

// Two pixels at once, one channel per 16-bit lane (GCC and Clang vector extensions;
// SSE2 or NEON underneath), with the same exact rounding as the scalar forms.
using V8b = uint8_t __attribute__((vector_size(8)));
using V8w = uint16_t __attribute__((vector_size(16)));

inline uint64_t load2(const uint32_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store2(uint32_t* p, uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}
inline V8w widen(uint64_t px) {
    return __builtin_convertvector(std::bit_cast<V8b>(px), V8w);
}
inline uint64_t narrow(V8w w) {
    return std::bit_cast<uint64_t>(__builtin_convertvector(w, V8b));
}
inline bool bothOpaque(uint64_t px) {
    return (px & 0xFF000000FF000000ull) == 0xFF000000FF000000ull;
}

#if defined(__SSE2__)
// Four pixels in one SSE2 register; the alpha complement in byte lanes, the products in
// 16-bit lanes, two pixels per half.
inline __m128i over4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi16(128);
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i keep = _mm_xor_si128(a, _mm_set1_epi8(-1));
    __m128i lo =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(keep, zero)), bias);
    __m128i hi =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(keep, zero)), bias);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    return _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
}
#endif

inline uint64_t over2(uint64_t d, uint64_t s) {
    uint64_t a = (s >> 24) & 0x000000FF000000FFull;
    a |= a << 8;
    a |= a << 16;
    V8w x = widen(d) * (255 - widen(a)) + 128;
    x = (x + (x >> 8)) >> 8;
    return s + narrow(x);  // no channel can carry into the next
}

// Colour transforms, from cheapest to dearest. `keepsZero`: a transparent source pixel
// stays transparent, so it can be skipped before shading.
struct ShadeNone {
    static constexpr bool keepsZero = true;
    uint32_t operator()(uint32_t s) const { return s; }
    uint64_t two(uint64_t s) const { return s; }
};

struct ShadeFade {
    static constexpr bool keepsZero = true;
    uint32_t k;  // 0..256
    uint32_t operator()(uint32_t s) const { return scale256(s, k); }
    uint64_t two(uint64_t s) const { return narrow((widen(s) * uint16_t(k) + 128) >> 8); }
};

template <class Shade>
inline uint64_t eachOfTwo(const Shade& shade, uint64_t s) {
    return uint64_t(shade(uint32_t(s >> 32))) << 32 | shade(uint32_t(s));
}

// Multipliers and colour offsets without an alpha offset stay linear in premultiplied
// terms: c' = c·m·am + a·o·am/255, a' = a·am.
struct ShadeLinear {
    static constexpr bool keepsZero = true;
    int ma, mr, mg, mb;  // × 256, within ±32767
    int orr, og, ob;     // × 256, already scaled by am / 255, within ±32767
    uint32_t operator()(uint32_t s) const {
        const int a = int(s >> 24), r = int((s >> 16) & 0xff), g = int((s >> 8) & 0xff), b = int(s & 0xff);
        const int na = std::clamp((a * ma + 128) >> 8, 0, 255);
        const int nr = std::clamp((r * mr + a * orr + 128) >> 8, 0, na);
        const int ng = std::clamp((g * mg + a * og + 128) >> 8, 0, na);
        const int nb = std::clamp((b * mb + a * ob + 128) >> 8, 0, na);
        return uint32_t(na) << 24 | uint32_t(nr) << 16 | uint32_t(ng) << 8 | uint32_t(nb);
    }
    uint64_t two(uint64_t s) const { return eachOfTwo(*this, s); }
};

// An alpha offset needs the straight colours back; it also shows transparent pixels.
struct ShadeGeneral {
    static constexpr bool keepsZero = false;
    double ma, mr, mg, mb, oa, orr, og, ob;
    uint32_t operator()(uint32_t s) const {
        const int a = int(s >> 24);
        auto straight = [a](uint32_t c) { return a == 0 ? 0.0 : c * 255.0 / a; };
        const double r = straight((s >> 16) & 0xff), g = straight((s >> 8) & 0xff), b = straight(s & 0xff);
        const long na = std::clamp(std::lround(a * ma + oa), 0L, 255L);
        auto ch = [na](double v) {
            long c = std::clamp(std::lround(v), 0L, 255L);
            return uint32_t((c * na + 127) / 255);
        };
        return uint32_t(na) << 24 | ch(r * mr + orr) << 16 | ch(g * mg + og) << 8 | ch(b * mb + ob);
    }
    uint64_t two(uint64_t s) const { return eachOfTwo(*this, s); }
};

template <class Shade>
inline void put(uint32_t& d, uint32_t s, const Shade& shade) {
    if (Shade::keepsZero && s == 0) return;
    blendOver(d, shade(s));
}

#if defined(__SSE2__)
// Four pixels shaded at once where the shade allows, one by one otherwise.
template <class Shade>
inline __m128i shadeFour(const Shade& shade, __m128i s) {
    alignas(16) uint32_t px[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(px), s);
    for (auto& p : px) p = shade(p);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(px));
}
inline __m128i shadeFour(const ShadeNone&, __m128i s) {
    return s;
}
inline __m128i shadeFour(const ShadeLinear& lin, __m128i s) {
    // Per pixel, (b a g a r a a a) · (mb ob mg og mr or ma 0) gives the four channels in
    // one multiply-add; then each colour is clamped to [0, alpha], alpha to [0, 255].
    const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi32(128), full = _mm_set1_epi16(255);
    const __m128i weights = _mm_setr_epi16(int16_t(lin.mb), int16_t(lin.ob), int16_t(lin.mg), int16_t(lin.og),
                                           int16_t(lin.mr), int16_t(lin.orr), int16_t(lin.ma), 0);
    auto one = [&](__m128i px) {  // the pixel in both halves, 16 bits a channel
        const __m128i pairs =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 1, 3, 0)), _MM_SHUFFLE(3, 3, 3, 2));
        return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, weights), bias), 8);
    };
    auto clampTwo = [&](__m128i v) {  // two pixels, 16 bits a channel
        v = _mm_max_epi16(v, zero);
        __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_min_epi16(v, _mm_min_epi16(a, full));
    };
    const __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    const __m128i first = _mm_packs_epi32(one(_mm_unpacklo_epi64(lo, lo)), one(_mm_unpackhi_epi64(lo, lo)));
    const __m128i second = _mm_packs_epi32(one(_mm_unpacklo_epi64(hi, hi)), one(_mm_unpackhi_epi64(hi, hi)));
    return _mm_packus_epi16(clampTwo(first), clampTwo(second));
}
inline __m128i shadeFour(const ShadeFade& fade, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi16(128), k = _mm_set1_epi16(int16_t(fade.k));
    __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), k), bias), 8);
    __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), k), bias), 8);
    return _mm_packus_epi16(lo, hi);
}
#endif

// Shades n source pixels and blends them over n destination pixels.
template <class Shade>
void blendRow(uint32_t* d, const uint32_t* s, int n, const Shade& shade) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (Shade::keepsZero && _mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue;
        sv = shadeFour(shade, sv);
        auto* dp = reinterpret_cast<__m128i*>(d + i);
        const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphas), alphas)) == 0xFFFF;
        _mm_storeu_si128(dp, opaque ? sv : over4(_mm_loadu_si128(dp), sv));
    }
#endif
    for (; i + 2 <= n; i += 2) {
        uint64_t sv = load2(s + i);
        if (Shade::keepsZero && sv == 0) continue;
        sv = shade.two(sv);
        store2(d + i, bothOpaque(sv) ? sv : over2(load2(d + i), sv));
    }
    if (i < n) put(d[i], s[i], shade);
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Whole-pixel placement, texel (u, v) onto pixel (u + ox, v + oy).
template <class Shade>
void copyRows(const PixelTarget& dst, const PixelBox& box, const PixelImage& src, int ox, int oy,
              const Shade& shade) {
    for (int y = box.y0; y < box.y1; ++y) {
        int x0 = box.x0, x1 = box.x1;
        if (Shade::keepsZero && src.rows) {
            const RowSpan& r = src.rows[y - oy];
            x0 = std::max(x0, r.first + ox);
            x1 = std::min(x1, r.end + ox);
            if (x1 <= x0) continue;
        }
        uint32_t* d = dst.pixels + std::ptrdiff_t(y) * dst.stride;
        const uint32_t* s = src.pixels + std::ptrdiff_t(y - oy) * src.stride + (x0 - ox);
        blendRow(d + x0, s, x1 - x0, shade);
    }
}

// Narrows the columns [x0, x1) of a row to those where lo ≤ p + q·x < hi.
void keepColumns(double p, double q, double lo, double hi, double& x0, double& x1) {
    if (std::fabs(q) < 1e-12) {
        if (p < lo || p >= hi) x1 = x0 - 1;
        return;
    }
    double a = (lo - p) / q, b = (hi - p) / q;
    if (q > 0) {
        x0 = std::max(x0, std::ceil(a));
        x1 = std::min(x1, std::ceil(b));
    } else {
        x0 = std::max(x0, std::floor(b) + 1);
        x1 = std::min(x1, std::floor(a) + 1);
    }
}

// The source at 16.16 fixed-point texel coordinates (u, v), clamped to the edge texels (and, for
// a tile of the image, `Part`, to the texels it holds).
template <bool Bilinear, bool Part>
inline uint32_t sample(const PixelImage& src, int64_t u, int64_t v) {
    const int w = src.width, h = src.height;
    const PixelBox k = Part ? src.held : PixelBox{0, 0, w, h};
    if constexpr (Bilinear) {
        // Texel centres sit at half coordinates.
        const int64_t su = u - 32768, sv = v - 32768;
        const int ix = int(su >> 16), iy = int(sv >> 16);
        const uint32_t fx = uint32_t(su >> 8) & 0xff, fy = uint32_t(sv >> 8) & 0xff;
#if defined(__SSE2__)
        if (ix >= k.x0 && iy >= k.y0 && ix + 1 < k.x1 && iy + 1 < k.y1) {
            // The four texels as two pairs of neighbours: blend the rows, then the columns.
            const uint32_t* top = src.pixels + std::ptrdiff_t(iy - k.y0) * src.stride + (ix - k.x0);
            uint64_t rows[2];
            std::memcpy(&rows[0], top, 8);
            std::memcpy(&rows[1], top + src.stride, 8);
            // Flat areas, common in drawn art, need no filtering.
            if (rows[0] == rows[1] && uint32_t(rows[0]) == uint32_t(rows[0] >> 32)) return uint32_t(rows[0]);
            const __m128i zero = _mm_setzero_si128();
            const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
            const __m128i b =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + src.stride)), zero);
            const __m128i cols =
                _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(int16_t(256 - fy))),
                                             _mm_mullo_epi16(b, _mm_set1_epi16(int16_t(fy)))),
                               8);
            const __m128i weighted = _mm_mullo_epi16(
                cols, _mm_set_epi16(int16_t(fx), int16_t(fx), int16_t(fx), int16_t(fx), int16_t(256 - fx),
                                    int16_t(256 - fx), int16_t(256 - fx), int16_t(256 - fx)));
            const __m128i sum = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
            return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
        }
#endif
        auto col = [&](int x) {
            x = std::clamp(x, 0, w - 1);
            if constexpr (Part) x = std::clamp(x, k.x0, k.x1 - 1) - k.x0;
            return x;
        };
        auto row = [&](int y) {
            y = std::clamp(y, 0, h - 1);
            if constexpr (Part) y = std::clamp(y, k.y0, k.y1 - 1) - k.y0;
            return src.pixels + std::ptrdiff_t(y) * src.stride;
        };
        const int xa = col(ix), xb = col(ix + 1);
        const uint32_t* ra = row(iy);
        const uint32_t* rb = row(iy + 1);
        return lerp(lerp(ra[xa], ra[xb], fx), lerp(rb[xa], rb[xb], fx), fy);
    } else {
        int ix = std::clamp(int(u >> 16), 0, w - 1), iy = std::clamp(int(v >> 16), 0, h - 1);
        if constexpr (Part) {
            ix = std::clamp(ix, k.x0, k.x1 - 1) - k.x0;
            iy = std::clamp(iy, k.y0, k.y1 - 1) - k.y0;
        }
        return src.pixels[std::ptrdiff_t(iy) * src.stride + ix];
    }
}

// Inverse mapping: each destination pixel centre inside the quad reads the source at
// the point it came from. Coordinates step in 16.16 fixed point along the row.
template <class Shade, bool Bilinear, bool Part>
void mapAffine(const PixelTarget& dst, const PixelBox& box, const PixelImage& image, const Matrix& inv,
               const Shade& shade) {
    const PixelImage src = image;  // kept apart from the pixels written
    const int64_t du = std::llround(inv.a * 65536.0), dv = std::llround(inv.b * 65536.0);
    std::array<uint32_t, 256> run;
    for (int y = box.y0; y < box.y1; ++y) {
        const double py = y + 0.5;
        // u and v at column 0's centre; they grow by inv.a and inv.b per column.
        const double u0 = inv.a * 0.5 + inv.c * py + inv.tx;
        const double v0 = inv.b * 0.5 + inv.d * py + inv.ty;
        double fx0 = box.x0, fx1 = box.x1;
        keepColumns(u0, inv.a, 0, src.width, fx0, fx1);
        keepColumns(v0, inv.b, 0, src.height, fx0, fx1);
        if (fx1 <= fx0) continue;
        // A tile draws the part of the row whose centres fall in its core, each sample
        // stepped from where the whole image's row starts, so that it lands where it would.
        const int start = int(fx0);
        if constexpr (Part) {
            keepColumns(u0, inv.a, src.core.x0, src.core.x1, fx0, fx1);
            keepColumns(v0, inv.b, src.core.y0, src.core.y1, fx0, fx1);
            if (fx1 <= fx0) continue;
        }
        const int x0 = int(fx0), x1 = int(fx1);
        int64_t u = std::llround((u0 + inv.a * start) * 65536.0) + du * (x0 - start);
        int64_t v = std::llround((v0 + inv.b * start) * 65536.0) + dv * (x0 - start);
        uint32_t* d = dst.pixels + std::ptrdiff_t(y) * dst.stride;
        // Samples gather in a short run, then are shaded and blended several at a time.
        for (int x = x0; x < x1; x += int(run.size())) {
            const int n = std::min(x1 - x, int(run.size()));
            for (int i = 0; i < n; ++i, u += du, v += dv) run[i] = sample<Bilinear, Part>(src, u, v);
            blendRow(d + x, run.data(), n, shade);
        }
    }
}

bool near(double v, double target) {
    return std::fabs(v - target) < 1e-9;
}

template <class Shade>
void compositeShaded(const PixelTarget& dst, const PixelBox& area, const PixelImage& src, const Matrix& m,
                     bool smoothing, const Shade& shade) {
    if (!(std::fabs(m.determinant()) >= 1e-12) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
    // Beyond ±2^30 the pixel arithmetic would overflow; nothing that far is on screen.
    auto whole = [](double v) { return int(std::clamp(v, -1073741824.0, 1073741824.0)); };
    const bool axisAligned = near(m.b, 0) && near(m.c, 0);
    if (axisAligned && near(m.a, 1) && near(m.d, 1)) {
        // A pixel centre x + 0.5 reads texel floor(x + 0.5 − tx), so the offset rounds
        // halves down.
        const int ox = whole(std::ceil(m.tx - 0.5)), oy = whole(std::ceil(m.ty - 0.5));
        const PixelBox& c = src.core;
        const PixelBox box = intersect(area, {ox + c.x0, oy + c.y0, ox + c.x1, oy + c.y1});
        if (box.empty()) return;
        // The core's texels as an image of their own.
        const PixelImage core{
            src.pixels + std::ptrdiff_t(c.y0 - src.held.y0) * src.stride + (c.x0 - src.held.x0), c.x1 - c.x0,
            c.y1 - c.y0, src.stride, src.rows};
        copyRows(dst, box, core, ox + c.x0, oy + c.y0, shade);
        return;
    }
    Rectangle r = m.transformRect(Rectangle(0, 0, src.width, src.height));
    PixelBox box = intersect(area, {whole(std::floor(r.x)), whole(std::floor(r.y)),
                                    whole(std::ceil(r.right())), whole(std::ceil(r.bottom()))});
    if (box.empty()) return;
    const Matrix inv = m.inverted();
    // Mirroring without scaling meets texel centres exactly; filtering would change nothing.
    const bool exact = axisAligned && near(std::fabs(m.a), 1) && near(std::fabs(m.d), 1);
    const bool part = src.held.x0 != 0 || src.held.y0 != 0 || src.held.x1 != src.width ||
                      src.held.y1 != src.height || src.core.x0 != 0 || src.core.y0 != 0 ||
                      src.core.x1 != src.width || src.core.y1 != src.height;
    if (smoothing && !exact)
        part ? mapAffine<Shade, true, true>(dst, box, src, inv, shade)
             : mapAffine<Shade, true, false>(dst, box, src, inv, shade);
    else
        part ? mapAffine<Shade, false, true>(dst, box, src, inv, shade)
             : mapAffine<Shade, false, false>(dst, box, src, inv, shade);
}

}  // namespace

uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    return (scale255(argb, a) & 0x00FFFFFFu) | (a << 24);
}

void premultiplyInPlace(std::span<uint32_t> argb) {
    for (auto& p : argb) p = premultiply(p);
}

void unpremultiplyInPlace(std::span<uint32_t> px) {
    for (auto& p : px) {
        const uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto ch = [&](int shift) {
            return std::min<uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a);
        };
        p = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
}

void clampToAlpha(std::span<uint32_t> px) {
    for (auto& p : px) {
        const uint32_t a = p >> 24;
        if (a == 255) continue;
        const uint32_t r = std::min((p >> 16) & 0xff, a), g = std::min((p >> 8) & 0xff, a),
                       b = std::min(p & 0xff, a);
        p = a << 24 | r << 16 | g << 8 | b;
    }
}

std::vector<RowSpan> visibleSpans(std::span<const uint32_t> pixels, int width, int height) {
    std::vector<RowSpan> rows(std::size_t(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels.data() + std::ptrdiff_t(y) * width;
        int first = 0, end = width;
        while (first < end && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        rows[y] = {first, end};
    }
    return rows;
}

void composite(const PixelTarget& dst, const PixelBox& clip, const PixelImage& image, const Matrix& toTarget,
               const ColorTransform& ct, bool smoothing) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) return;
    const PixelBox area = intersect(clip, {0, 0, dst.width, dst.height});
    if (area.empty()) return;
    PixelImage src = image;
    const PixelBox all{0, 0, src.width, src.height};
    if (src.core.empty()) {
        src.core = src.held = all;
    } else {
        src.held = intersect(src.held, all);
        src.core = intersect(src.core, src.held);
        if (src.core.empty()) return;
    }

    // Bounded to what 8.8 fixed point holds in 16 bits; beyond ±127 a multiplier or
    // offset saturates every channel but the faintest anyway.
    auto fixed = [](double v) { return int(std::lround(std::clamp(v, -127.0, 127.0) * 256)); };
    if (std::lround(ct.alphaOffset) != 0) {
        compositeShaded(
            dst, area, src, toTarget, smoothing,
            ShadeGeneral{ct.alphaMultiplier, ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier,
                         ct.alphaOffset, ct.redOffset, ct.greenOffset, ct.blueOffset});
        return;
    }
    const double am = ct.alphaMultiplier;
    const ShadeLinear lin{fixed(am),
                          fixed(ct.redMultiplier * am),
                          fixed(ct.greenMultiplier * am),
                          fixed(ct.blueMultiplier * am),
                          fixed(ct.redOffset * am / 255),
                          fixed(ct.greenOffset * am / 255),
                          fixed(ct.blueOffset * am / 255)};
    if (lin.ma <= 0) return;  // fully transparent, whatever the colours
    const bool uniform = lin.mr == lin.ma && lin.mg == lin.ma && lin.mb == lin.ma && lin.orr == 0 &&
                         lin.og == 0 && lin.ob == 0 && lin.ma <= 256;
    if (!uniform)
        compositeShaded(dst, area, src, toTarget, smoothing, lin);
    else if (lin.ma == 256)
        compositeShaded(dst, area, src, toTarget, smoothing, ShadeNone{});
    else
        compositeShaded(dst, area, src, toTarget, smoothing, ShadeFade{uint32_t(lin.ma)});
}

}  // namespace rt
