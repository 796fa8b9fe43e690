#include "engine/platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DeferredPaint.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/Compositor.h"
#include "engine/platform/render/Fonts.h"
#include "engine/platform/render/Raster.h"

namespace rt {

namespace {

// Textures not drawn for this many frames (half a second at 24 fps) are released.
constexpr uint64_t kIdleFrames = 12;
// The cache holds at most this many screens' worth of pixels; beyond it, the textures drawn
// longest ago go first (never one of the frame just drawn).
constexpr std::size_t kBudgetScreens = 3;

// A composed drawing whose image would hold more pixels than the screen (a field's backdrop,
// its tall layers of sea and light) is rasterised and cached as square tiles of kTileSide
// texels, only those on screen made and kept.
constexpr std::size_t kTiledScreens = 1;
constexpr int kTileSide = 256;
// The texels a tile holds around its own, for smoothing's reach across its edges.
constexpr int kTileBorder = 2;

// The time a frame may spend rasterising what an opaque cover hides, ahead of its showing.
constexpr double kWarmMsPerFrame = 6;

// Offscreen frames are composed band by band, so that the rows being drawn stay in the
// processor's cache while every image crossing them is laid on.
constexpr int kBandRows = 32;

double quantiseScale(double s) {
    if (s <= 0) return 0;
    return std::exp2(std::round(std::log2(s) * 8) / 8);
}

SDL_Texture* uploadArgb(SDL_Renderer* r, const uint32_t* px, int w, int h, bool smooth) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

// The same image in white, keeping each texel's alpha: drawn additively and coloured by a
// colour transform's offsets, it adds offset × alpha where the image covers.
SDL_Texture* uploadTint(SDL_Renderer* r, const uint32_t* px, int w, int h, std::ptrdiff_t stride,
                        bool smooth) {
    std::vector<uint32_t> white(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            white[std::size_t(y) * w + x] = (px[std::ptrdiff_t(y) * stride + x] & 0xff000000u) | 0xffffffu;
    SDL_Texture* t = uploadArgb(r, white.data(), w, h, smooth);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    return t;
}

// dst − src · srcAlpha for the colours, the alpha kept: takes negative offsets off. Not
// every renderer has it; those draw negative offsets as none.
SDL_BlendMode subtractiveBlend() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    return mode;
}

bool hasColourOffset(const ColorTransform& ct) {
    return std::lround(ct.redOffset) != 0 || std::lround(ct.greenOffset) != 0 ||
           std::lround(ct.blueOffset) != 0;
}

bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The name of the OpenGL rasteriser behind a renderer, or empty when the renderer is not
// OpenGL's (its context is current once the renderer is made).
std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

}  // namespace

bool isSoftwareGl(std::string_view glRenderer) {
    // Mesa's rasterisers on the processor (llvmpipe, softpipe, swrast, the Gallium or classic
    // "Software Rasterizer") and Windows' own GDI Generic.
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic"})
        if (glRenderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

// A tile of a large drawing: the texels of `core` (of the whole image) and a border around.
struct SdlRenderer::Tile {
    PixelBox core;
    PixelBox held;
    std::vector<uint32_t> pixels;  // the texels of `held`, premultiplied
    std::vector<RowSpan> rows;     // the visible span of each of the core's rows, from core.x0
    uint64_t lastUsed = 0;

    std::size_t bytes() const { return pixels.size() * 4 + rows.size() * sizeof(RowSpan); }
};

struct SdlRenderer::Entry {
    std::weak_ptr<const void> owner;
    uint64_t version = ~0ull;
    double qsx = 0, qsy = 0;
    SDL_Texture* tex = nullptr;    // window mode
    SDL_Texture* tint = nullptr;   // window mode, made once a colour offset is asked for
    std::vector<uint32_t> pixels;  // offscreen mode: premultiplied ARGB, w × h
    std::vector<RowSpan> rows;     // offscreen mode: the visible span of each row
    int w = 0, h = 0;
    Rectangle local;  // the drawing-space rectangle the texture covers
    uint64_t lastUsed = 0;
    // Composing: whether every texel of `opaqueAsked` is opaque (1) or not (0); -1 not yet asked.
    int opaque = -1;
    PixelBox opaqueAsked;
    // A drawing kept as tiles (composing): w × h is the whole image, `plan` where it lies, and
    // `tiles` the grid of tiles, row by row, each made when first drawn.
    bool tiled = false;
    RasterisedDrawing plan;
    int columns = 0;
    std::vector<std::unique_ptr<Tile>> tiles;

    ~Entry() {
        if (tex) SDL_DestroyTexture(tex);
        if (tint) SDL_DestroyTexture(tint);
    }
    bool ready() const { return tex || !pixels.empty() || tiled; }
    // What the texture holds: its pixels, its white copy and its rows' spans, or its tiles'.
    std::size_t bytes() const {
        if (tiled) {
            std::size_t total = 0;
            for (const auto& t : tiles)
                if (t) total += t->bytes();
            return total;
        }
        if (!ready()) return 0;
        const std::size_t image = std::size_t(w) * std::size_t(h) * 4;
        return image + (tint ? image : 0) + rows.size() * sizeof(RowSpan);
    }
    void reset() {
        if (tex) SDL_DestroyTexture(tex);
        if (tint) SDL_DestroyTexture(tint);
        tex = tint = nullptr;
        pixels.clear();
        rows.clear();
        opaque = -1;
        tiled = false;
        tiles.clear();
    }
};

// Something the frame draws, found by walking the tree, before any texture is made for it: a
// drawing (`graphics`), a bitmap (`bitmap`) or else a text field.
struct SdlRenderer::Drawable {
    const DisplayObject* node;
    const Graphics* graphics;
    BitmapData* bitmap;
    Matrix m;
    ColorTransform ct;
    SDL_Rect clip;
    bool tinted;
    bool smoothing;
};

struct SdlRenderer::ClipState {
    std::vector<SDL_Rect> stack;
    // From the root of the tree to the target's pixels: the view on the stage, or, for a node
    // drawn into a bitmap, back into the node's own space and on by the matrix it is drawn with.
    // A mask stands in the tree apart from its node, so its place on the target comes from its
    // place in the tree through this.
    Matrix rootToTarget;
};

// One image of the frame, in drawing order. What it shows is its owner's drawing at a version,
// rasterised for `m`: the owner is held weakly so that no other owner can take its identity
// while the frame is remembered.
struct SdlRenderer::Pending {
    const Entry* entry;
    std::weak_ptr<const void> owner;
    uint64_t version;
    Rectangle local;  // the drawing-space rectangle the image covers
    Matrix m;         // from the drawing's space to the target's pixels
    ColorTransform ct;
    bool smoothing;
    SDL_Rect clip;
    Matrix toTarget;  // composing: from the image's texels to the target's pixels
    PixelBox box;     // composing: the clip and the image's bounds on the surface
    // Composing a tiled drawing: the tile laid (its place in the grid), and the rows of the
    // surface it can reach.
    const Tile* tile = nullptr;
    int tileIndex = -1;
    int tileTop = 0, tileBottom = 0;

    bool sameImageAs(const Pending& o) const {
        return entry == o.entry && version == o.version && tileIndex == o.tileIndex &&
               smoothing == o.smoothing && local == o.local && m == o.m && ct == o.ct &&
               sameRect(clip, o.clip) && sameOwner(owner, o.owner);
    }
};

SdlRenderer::SdlRenderer(Runtime& rt, SDL_Window* window, WindowPresent present) : rt_(rt), window_(window) {
    if (present != WindowPresent::Compositor) {
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (present == WindowPresent::Automatic && renderer_) {
            const std::string gl = glRendererName(renderer_);
            if (isSoftwareGl(gl)) {
                Log::info("[Renderer] " + gl + " draws on the processor: frames are composed for the window");
                SDL_DestroyRenderer(renderer_);
                renderer_ = nullptr;
            }
        }
        if (!renderer_ && present == WindowPresent::Renderer)
            renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_ && present == WindowPresent::Renderer)
            throw std::runtime_error(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    }
    adoptFonts();
    clip_ = std::make_unique<ClipState>();
    if (!renderer_) composeForWindow();
    fitView();
}

void SdlRenderer::composeForWindow() {
    // The window's own pixels straight (X11's shared memory image), not a texture SDL would
    // draw through a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = 1, h = 1;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (surface_ && surface_->w == w && surface_->h == h) return;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    redrawAsked_ = true;
}

SdlRenderer::SdlRenderer(Runtime& rt, int width, int height) : rt_(rt) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("SDL_CreateSoftwareRenderer: ") + SDL_GetError());
    adoptFonts();
    clip_ = std::make_unique<ClipState>();
    fitView();
}

void SdlRenderer::adoptFonts() {
    // One font set serves layout and drawing, so measured and drawn widths agree.
    if (auto* m = rt_.findService<TextMeasurer>(); m && dynamic_cast<Fonts*>(m)) {
        fonts_ = std::shared_ptr<Fonts>(std::shared_ptr<Fonts>{}, static_cast<Fonts*>(m));
    } else {
        fonts_ = std::make_shared<Fonts>();
        rt_.provide<TextMeasurer>(fonts_);
    }
    if (!rt_.findService<DisplayRasteriser>())
        rt_.provide<DisplayRasteriser>(
            std::shared_ptr<DisplayRasteriser>(std::shared_ptr<DisplayRasteriser>{}, this));
}

SdlRenderer::~SdlRenderer() {
    if (rt_.findService<DisplayRasteriser>() == this) rt_.withdraw<DisplayRasteriser>();
    cache_.clear();
    if (renderer_ && ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::pair<int, int> SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {w, h};
}

void SdlRenderer::fitView() {
    if (window_ && surface_) composeForWindow();
    const auto [w, h] = outputSize();
    view_ = computeView(w, h);
}

void SdlRenderer::renderFrame() {
    ++frame_;
    drawCalls_ = 0;
    if (window_) fitView();
    Stage& stage = Stage::of(rt_);
    Point tl = view_.toWindow(view_.visible.x, view_.visible.y);
    Point br = view_.toWindow(view_.visible.right(), view_.visible.bottom());
    SDL_Rect area{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)),
                  static_cast<int>(std::lround(br.x - tl.x)), static_cast<int>(std::lround(br.y - tl.y))};
    const uint32_t bg = stage.color();
    clip_->stack.assign(1, area);
    Matrix device(view_.scale, 0, 0, view_.scale, view_.offsetX, view_.offsetY);
    clip_->rootToTarget = device;
    for (const auto& child : stage.children()) drawNode(*child, device, ColorTransform());
    realiseFrame(area);
    const PixelBox whole{0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0};
    const bool sameFrame = bg == lastBg_ && area.x == lastArea_[0] && area.y == lastArea_[1] &&
                           area.w == lastArea_[2] && area.h == lastArea_[3];
    // SDL's renderer draws a changed frame whole; the compositor only the box that changed.
    const PixelBox changed = redrawAsked_ || !sameFrame ? whole : changedSinceLastFrame();
    const bool redraw =
        redrawAsked_ || !sameFrame || (surface_ ? !changed.empty() : !sameImagesAsLastFrame());
    if (redraw) {
        if (surface_) {
            composeFrame(area, bg, changed);
            if (window_) presentComposed(changed);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_SetRenderDrawColor(renderer_, (bg >> 16) & 0xff, (bg >> 8) & 0xff, bg & 0xff, 255);
            SDL_RenderFillRect(renderer_, &area);
            drawOnRenderer();
            if (window_) SDL_RenderPresent(renderer_);
        }
        ++framesDrawn_;
        redrawAsked_ = false;
        lastBg_ = bg;
        lastArea_[0] = area.x;
        lastArea_[1] = area.y;
        lastArea_[2] = area.w;
        lastArea_[3] = area.h;
        lastDrawn_.swap(pending_);
    }
    pending_.clear();
    prune();
}

std::size_t SdlRenderer::cachedBytes() const {
    std::size_t total = 0;
    for (const auto& [key, e] : cache_) total += e->bytes();
    return total;
}

std::size_t SdlRenderer::cacheBudget() const {
    const auto [w, h] = outputSize();
    return kBudgetScreens * std::size_t(std::max(w, 1)) * std::size_t(std::max(h, 1)) * 4;
}

void SdlRenderer::realiseFrame(const SDL_Rect& area) {
    // What lies under an opaque drawing that covers the whole screen (the loading curtain,
    // closed) cannot show: it is not drawn, and its textures are made a few at a time, so that
    // a scene built under the cover is ready when it is uncovered without one frame making all.
    const std::size_t n = drawables_.size();
    std::size_t first = 0;
    for (std::size_t i = n; i-- > 0;)
        if (coversScreen(drawables_[i], area)) {
            first = i;
            break;
        }
    for (std::size_t i = first; i < n; ++i) realise(drawables_[i], true);
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < first; ++i) {
        realise(drawables_[i], false);
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >
            kWarmMsPerFrame)
            break;
    }
    drawables_.clear();
}

bool SdlRenderer::coversScreen(const Drawable& d, const SDL_Rect& area) {
    if (!surface_ || !d.graphics || d.ct.alphaMultiplier < 1 || d.ct.alphaOffset < 0 || d.m.b != 0 ||
        d.m.c != 0 || !sameRect(d.clip, area))
        return false;
    const Rectangle bounds = d.m.transformRect(d.graphics->bounds());
    if (bounds.x > area.x || bounds.y > area.y || bounds.right() < area.x + area.w ||
        bounds.bottom() < area.y + area.h)
        return false;
    Entry* e = shapeTexture(*d.node, *d.graphics, d.m, d.tinted);
    if (!e || (e->pixels.empty() && !e->tiled)) return false;
    // The texels the screen's pixel centres sample, with their neighbours for smoothing: all
    // inside the image and all opaque.
    const Matrix toTarget =
        Matrix(e->local.width / e->w, 0, 0, e->local.height / e->h, e->local.x, e->local.y).concat(d.m);
    if (toTarget.a == 0 || toTarget.d == 0) return false;
    const double u0 = (area.x + 0.5 - toTarget.tx) / toTarget.a,
                 u1 = (area.x + area.w - 0.5 - toTarget.tx) / toTarget.a;
    const double v0 = (area.y + 0.5 - toTarget.ty) / toTarget.d,
                 v1 = (area.y + area.h - 0.5 - toTarget.ty) / toTarget.d;
    const PixelBox texels{static_cast<int>(std::floor(std::min(u0, u1) - 0.5)),
                          static_cast<int>(std::floor(std::min(v0, v1) - 0.5)),
                          static_cast<int>(std::ceil(std::max(u0, u1) + 0.5)),
                          static_cast<int>(std::ceil(std::max(v0, v1) + 0.5))};
    if (texels.x0 < 0 || texels.y0 < 0 || texels.x1 > e->w || texels.y1 > e->h) return false;
    const PixelBox& asked = e->opaqueAsked;
    if (e->opaque < 0 || asked.x0 != texels.x0 || asked.y0 != texels.y0 || asked.x1 != texels.x1 ||
        asked.y1 != texels.y1) {
        e->opaqueAsked = texels;
        e->opaque = 1;
        auto opaqueRow = [](const uint32_t* from, int n) {
            return std::all_of(from, from + n, [](uint32_t p) { return p >= 0xff000000u; });
        };
        if (e->tiled) {
            // The tiles the screen shows, made now (the cover is drawn from them anyway).
            const int tx0 = texels.x0 / kTileSide, tx1 = (texels.x1 - 1) / kTileSide;
            for (int ty = texels.y0 / kTileSide; ty <= (texels.y1 - 1) / kTileSide && e->opaque; ++ty) {
                makeTileRow(*e, *d.graphics, ty, std::max(0, tx0 - 1), std::min(e->columns - 1, tx1 + 1));
                for (int tx = tx0; tx <= tx1 && e->opaque; ++tx) {
                    const Tile* t = e->tiles[std::size_t(ty * e->columns + tx)].get();
                    if (!t) {
                        e->opaque = 0;
                        break;
                    }
                    const int x0 = std::max(texels.x0, t->core.x0), x1 = std::min(texels.x1, t->core.x1);
                    const int heldW = t->held.x1 - t->held.x0;
                    for (int y = std::max(texels.y0, t->core.y0);
                         y < std::min(texels.y1, t->core.y1) && e->opaque; ++y)
                        e->opaque = opaqueRow(
                            t->pixels.data() + std::ptrdiff_t(y - t->held.y0) * heldW + (x0 - t->held.x0),
                            x1 - x0);
                }
            }
        } else {
            for (int y = texels.y0; y < texels.y1 && e->opaque; ++y)
                e->opaque =
                    opaqueRow(e->pixels.data() + std::ptrdiff_t(y) * e->w + texels.x0, texels.x1 - texels.x0);
        }
    }
    return e->opaque == 1;
}

void SdlRenderer::realise(const Drawable& d, bool draw) {
    if (d.graphics) {
        Entry* e = shapeTexture(*d.node, *d.graphics, d.m, d.tinted);
        if (e && e->tiled)
            realiseTiles(*e, *d.graphics, d.m, d.ct, d.clip, draw);
        else if (e && draw)
            drawTexture(*e, e->local, d.m, d.ct, true, d.clip);
    } else if (d.bitmap) {
        paintIfDeferred(*d.bitmap);
        if (Entry* e = bitmapTexture(*d.bitmap, d.smoothing, d.tinted); e && draw)
            drawTexture(*e, Rectangle(0, 0, d.bitmap->width(), d.bitmap->height()), d.m, d.ct, d.smoothing,
                        d.clip);
    } else {
        const auto& field = static_cast<const TextField&>(*d.node);
        if (Entry* e = textTexture(field, d.m, d.tinted); e && draw)
            drawTexture(*e, e->local, d.m, d.ct, true, d.clip);
    }
}

bool SdlRenderer::sameImagesAsLastFrame() const {
    if (pending_.size() != lastDrawn_.size()) return false;
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (!pending_[i].sameImageAs(lastDrawn_[i])) return false;
    return true;
}

PixelBox SdlRenderer::changedSinceLastFrame() const {
    // Outside the box returned, every pixel is laid by the same images in the same order as in
    // the last frame. The images both frames begin and end with are the same; of those between,
    // paired by place when both frames have as many, the ones that differ mark the box, where
    // they stood and where they stand.
    const std::size_t n = pending_.size(), m = lastDrawn_.size();
    std::size_t head = 0;
    while (head < n && head < m && pending_[head].sameImageAs(lastDrawn_[head])) ++head;
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && pending_[n - 1 - tail].sameImageAs(lastDrawn_[m - 1 - tail]))
        ++tail;
    PixelBox box;
    auto add = [&box](const PixelBox& b) {
        if (b.empty()) return;
        box = box.empty() ? b
                          : PixelBox{std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1),
                                     std::max(box.y1, b.y1)};
    };
    if (n == m) {
        for (std::size_t i = head; i < n - tail; ++i) {
            if (pending_[i].sameImageAs(lastDrawn_[i])) continue;
            add(pending_[i].box);
            add(lastDrawn_[i].box);
        }
        return box;
    }
    for (std::size_t i = head; i < n - tail; ++i) add(pending_[i].box);
    for (std::size_t i = head; i < m - tail; ++i) add(lastDrawn_[i].box);
    return box;
}

void SdlRenderer::presentComposed(const PixelBox& changed) {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) {
        Log::error(std::string("[Renderer] SDL_GetWindowSurface: ") + SDL_GetError());
        return;
    }
    SDL_Rect r{changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0};
    SDL_Rect to = r;
    SDL_BlitSurface(surface_, &r, shown, &to);
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
}

void SdlRenderer::composeFrame(const SDL_Rect& area, uint32_t bg, const PixelBox& region) {
    auto* px = static_cast<uint32_t*>(surface_->pixels);
    const int w = surface_->w, h = surface_->h;
    const std::ptrdiff_t stride = surface_->pitch / 4;
    const PixelTarget target{px, w, h, stride};
    const uint32_t black = 0xff000000u, fill = 0xff000000u | (bg & 0xffffff);
    const int x0 = std::clamp(region.x0, 0, w), x1 = std::clamp(region.x1, x0, w);
    const int y0 = std::clamp(region.y0, 0, h), y1 = std::clamp(region.y1, y0, h);
    if (x1 <= x0 || y1 <= y0) return;
    const int ax0 = std::clamp(area.x, x0, x1), ax1 = std::clamp(area.x + area.w, ax0, x1);
    for (int b0 = y0; b0 < y1; b0 += kBandRows) {
        const int b1 = std::min(y1, b0 + kBandRows);
        for (int y = b0; y < b1; ++y) {
            uint32_t* row = px + std::ptrdiff_t(y) * stride;
            if (y < area.y || y >= area.y + area.h || ax1 <= ax0) {
                std::fill(row + x0, row + x1, black);
                continue;
            }
            std::fill(row + x0, row + ax0, black);
            std::fill(row + ax0, row + ax1, fill);
            std::fill(row + ax1, row + x1, black);
        }
        for (const Pending& p : pending_) {
            const PixelBox box{std::max(p.box.x0, x0), std::max(p.box.y0, b0), std::min(p.box.x1, x1),
                               std::min(p.box.y1, b1)};
            if (box.empty()) continue;
            const Entry& e = *p.entry;
            if (const Tile* t = p.tile) {
                // The clip stays the whole image's: a tile lays only its own core's pixels.
                if (p.tileBottom <= b0 || p.tileTop >= b1) continue;
                composite(
                    target, box,
                    {t->pixels.data(), e.w, e.h, t->held.x1 - t->held.x0, t->rows.data(), t->core, t->held},
                    p.toTarget, p.ct, p.smoothing);
                continue;
            }
            composite(target, box, {e.pixels.data(), e.w, e.h, e.w, e.rows.data()}, p.toTarget, p.ct,
                      p.smoothing);
        }
    }
}

void SdlRenderer::prune() {
    std::size_t total = 0;
    // (last drawn, key, tile or -1 for the whole texture) of what earlier frames drew
    std::vector<std::tuple<uint64_t, const void*, int>> older;
    for (auto it = cache_.begin(); it != cache_.end();) {
        Entry& e = *it->second;
        if (e.owner.expired() || frame_ - e.lastUsed > kIdleFrames) {
            it = cache_.erase(it);
            continue;
        }
        if (e.tiled) {
            // Tiles that went off the screen go as textures do.
            for (std::size_t i = 0; i < e.tiles.size(); ++i) {
                auto& t = e.tiles[i];
                if (!t) continue;
                if (frame_ - t->lastUsed > kIdleFrames) {
                    t.reset();
                    continue;
                }
                total += t->bytes();
                if (t->lastUsed != frame_) older.emplace_back(t->lastUsed, it->first, static_cast<int>(i));
            }
        } else {
            total += e.bytes();
            if (e.lastUsed != frame_) older.emplace_back(e.lastUsed, it->first, -1);
        }
        ++it;
    }
    const std::size_t budget = cacheBudget();
    if (total <= budget) return;
    std::sort(older.begin(), older.end());
    for (const auto& [used, key, tile] : older) {
        if (total <= budget) break;
        auto it = cache_.find(key);
        if (tile < 0) {
            total -= it->second->bytes();
            cache_.erase(it);
            continue;
        }
        auto& t = it->second->tiles[static_cast<std::size_t>(tile)];
        total -= t->bytes();
        t.reset();
    }
}

void SdlRenderer::setTiling(bool on) {
    if (on == tiling_) return;
    tiling_ = on;
    cache_.clear();
    lastDrawn_.clear();
    redrawAsked_ = true;
}

std::size_t SdlRenderer::cachedTiles() const {
    std::size_t n = 0;
    for (const auto& [key, e] : cache_)
        for (const auto& t : e->tiles) n += t ? 1 : 0;
    return n;
}

void SdlRenderer::realiseTiles(Entry& e, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                               const SDL_Rect& c, bool draw) {
    const Matrix toTarget =
        Matrix(e.local.width / e.w, 0, 0, e.local.height / e.h, e.local.x, e.local.y).concat(m);
    const Rectangle r = toTarget.transformRect(Rectangle(0, 0, e.w, e.h));
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return;
    auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    const PixelBox box{std::max(c.x, whole(std::floor(r.x))), std::max(c.y, whole(std::floor(r.y))),
                       std::min(c.x + c.w, whole(std::ceil(r.right()))),
                       std::min(c.y + c.h, whole(std::ceil(r.bottom())))};
    if (box.empty() || std::fabs(toTarget.determinant()) < 1e-12) return;
    // The texels the clipped box can sample, with a texel's margin for rounding.
    const Rectangle texels =
        toTarget.inverted().transformRect(Rectangle(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0));
    const int rowsOfTiles = (e.h + kTileSide - 1) / kTileSide;
    const int tx0 = std::clamp(whole(std::floor(texels.x - 1)) / kTileSide, 0, e.columns - 1);
    const int tx1 = std::clamp(whole(std::floor(texels.right() + 1)) / kTileSide, 0, e.columns - 1);
    const int ty0 = std::clamp(whole(std::floor(texels.y - 1)) / kTileSide, 0, rowsOfTiles - 1);
    const int ty1 = std::clamp(whole(std::floor(texels.bottom() + 1)) / kTileSide, 0, rowsOfTiles - 1);
    for (int ty = ty0; ty <= ty1; ++ty) {
        bool missing = false;
        for (int tx = tx0; tx <= tx1; ++tx) missing = missing || !e.tiles[std::size_t(ty * e.columns + tx)];
        if (missing) makeTileRow(e, g, ty, std::max(0, tx0 - 1), std::min(e.columns - 1, tx1 + 1));
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int index = ty * e.columns + tx;
            Tile* t = e.tiles[static_cast<std::size_t>(index)].get();
            if (!t) continue;
            t->lastUsed = frame_;
            if (!draw) continue;
            const Rectangle reach = toTarget.transformRect(
                Rectangle(t->core.x0, t->core.y0, t->core.x1 - t->core.x0, t->core.y1 - t->core.y0));
            ++drawCalls_;
            Pending p{&e, e.owner, e.version, e.local, m, ct, true, c, toTarget, box};
            p.tile = t;
            p.tileIndex = index;
            p.tileTop = whole(std::floor(reach.y)) - 1;
            p.tileBottom = whole(std::ceil(reach.bottom())) + 1;
            pending_.push_back(p);
        }
    }
}

void SdlRenderer::makeTileRow(Entry& e, const Graphics& g, int ty, int tx0, int tx1) {
    // The rasteriser lays a row of pixels the same only when it sees the whole row: the band
    // is rasterised the drawing's full width and the tiles cut from it. Those beside the
    // screen's are cut too, ready for the next steps of a scroll, and go first when the
    // budget is short.
    const int y0 = ty * kTileSide, y1 = std::min(e.h, (ty + 1) * kTileSide);
    const PixelBox band{0, std::max(0, y0 - kTileBorder), e.w, std::min(e.h, y1 + kTileBorder)};
    const Raster rows = rasteriseGraphicsPart(g, e.plan, band);
    if (rows.pixels.empty()) return;
    for (int tx = tx0; tx <= tx1; ++tx) {
        auto& slot = e.tiles[std::size_t(ty * e.columns + tx)];
        if (slot) continue;
        auto t = std::make_unique<Tile>();
        t->core = {tx * kTileSide, y0, std::min(e.w, (tx + 1) * kTileSide), y1};
        t->held = {std::max(0, t->core.x0 - kTileBorder), band.y0, std::min(e.w, t->core.x1 + kTileBorder),
                   band.y1};
        const int heldW = t->held.x1 - t->held.x0;
        t->pixels.resize(std::size_t(heldW) * std::size_t(band.y1 - band.y0));
        for (int y = band.y0; y < band.y1; ++y) {
            const uint32_t* from = rows.pixels.data() + std::ptrdiff_t(y - band.y0) * rows.width + t->held.x0;
            std::copy(from, from + heldW, t->pixels.begin() + std::ptrdiff_t(y - band.y0) * heldW);
        }
        t->rows.resize(std::size_t(y1 - y0));
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row =
                t->pixels.data() + std::ptrdiff_t(y - band.y0) * heldW + (t->core.x0 - t->held.x0);
            int first = 0, end = t->core.x1 - t->core.x0;
            while (first < end && row[first] == 0) ++first;
            while (end > first && row[end - 1] == 0) --end;
            t->rows[std::size_t(y - y0)] = {first, end};
        }
        t->lastUsed = frame_ > 0 ? frame_ - 1 : 0;
        slot = std::move(t);
    }
}

void SdlRenderer::drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& parentCt) {
    if (!node.visible() || node.isMask()) return;
    ColorTransform ct = parentCt.concat(node.colorTransform());
    ct.alphaMultiplier *= node.alpha();
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    Matrix m = node.matrix().concat(parent);

    // The window's renderer adds colour offsets in a second pass from a white copy of the
    // image, made when first needed.
    const bool tinted = !surface_ && hasColourOffset(ct);

    bool clipped = false;
    if (const auto& mask = node.mask()) {
        // Masks clip to their bounds on the target.
        Rectangle mb =
            mask->concatenatedMatrix().concat(clip_->rootToTarget).transformRect(mask->getBounds(mask.get()));
        SDL_Rect r{static_cast<int>(std::floor(mb.x)), static_cast<int>(std::floor(mb.y)),
                   static_cast<int>(std::ceil(mb.right()) - std::floor(mb.x)),
                   static_cast<int>(std::ceil(mb.bottom()) - std::floor(mb.y))};
        SDL_Rect out;
        if (!SDL_IntersectRect(&r, &clip_->stack.back(), &out)) return;
        clip_->stack.push_back(out);
        clipped = true;
    }

    // What lies wholly outside the clip is neither rasterised nor drawn: a field's tiles and
    // figures off the screen cost nothing and hold no texture.
    const SDL_Rect& clip = clip_->stack.back();
    if (auto* shape = dynamic_cast<const Shape*>(&node)) {
        if (reachesClip(shape->graphics().bounds(), m))
            drawables_.push_back({&node, &shape->graphics(), nullptr, m, ct, clip, tinted, true});
    } else if (auto* bmp = dynamic_cast<const Bitmap*>(&node)) {
        if (const auto& bd = bmp->bitmapData(); bd && !bd->disposed()) {
            if (reachesClip(Rectangle(0, 0, bd->width(), bd->height()), m))
                drawables_.push_back({&node, nullptr, bd.get(), m, ct, clip, tinted, bmp->smoothing()});
        }
    } else if (auto* tf = dynamic_cast<const TextField*>(&node)) {
        if (reachesClip(Rectangle(0, 0, tf->boxWidth(), tf->boxHeight()), m))
            drawables_.push_back({&node, nullptr, nullptr, m, ct, clip, tinted, true});
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (const Graphics* g = sprite->graphicsIfAny(); g && !g->empty() && reachesClip(g->bounds(), m))
            drawables_.push_back({&node, g, nullptr, m, ct, clip, tinted, true});
    }
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&node)) {
        for (const auto& child : c->children()) drawNode(*child, m, ct);
    }
    if (clipped) clip_->stack.pop_back();
}

bool SdlRenderer::reachesClip(const Rectangle& local, const Matrix& m) const {
    const Rectangle r = m.transformRect(local);
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return false;
    // A margin for hairlines drawn a pixel wide at any scale and for smoothing's reach.
    constexpr double kMargin = 2;
    const SDL_Rect& c = clip_->stack.back();
    return r.x - kMargin < c.x + c.w && r.right() + kMargin > c.x && r.y - kMargin < c.y + c.h &&
           r.bottom() + kMargin > c.y;
}

void SdlRenderer::drawTexture(const Entry& e, const Rectangle& local, const Matrix& m,
                              const ColorTransform& ct, bool smoothing, const SDL_Rect& c) {
    if (surface_) {
        if (e.pixels.empty()) return;
        // Texel corners to the drawing's space, then on to the surface.
        const Matrix toTarget =
            Matrix(local.width / e.w, 0, 0, local.height / e.h, local.x, local.y).concat(m);
        const Rectangle r = toTarget.transformRect(Rectangle(0, 0, e.w, e.h));
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
            return;
        auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
        PixelBox box{std::max(c.x, whole(std::floor(r.x))), std::max(c.y, whole(std::floor(r.y))),
                     std::min(c.x + c.w, whole(std::ceil(r.right()))),
                     std::min(c.y + c.h, whole(std::ceil(r.bottom())))};
        if (box.empty()) return;
        ++drawCalls_;
        pending_.push_back({&e, e.owner, e.version, local, m, ct, smoothing, c, toTarget, box});
        return;
    }
    if (!e.tex) return;
    pending_.push_back({&e, e.owner, e.version, local, m, ct, smoothing, c, Matrix(), PixelBox()});
}

void SdlRenderer::drawOnRenderer() {
    const SDL_Rect* clip = nullptr;
    for (const Pending& p : pending_) {
        if (!clip || !sameRect(*clip, p.clip)) {
            clip = &p.clip;
            SDL_RenderSetClipRect(renderer_, clip);
        }
        drawOnRenderer(p);
    }
}

void SdlRenderer::drawOnRenderer(const Pending& p) {
    const Entry& e = *p.entry;
    const Rectangle& local = p.local;
    const Matrix& m = p.m;
    const ColorTransform& ct = p.ct;
    SDL_Texture* tex = e.tex;
    if (!tex) return;
    // One bitmap may be drawn smoothed in one place and blocky in another.
    const SDL_ScaleMode scale = p.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_SetTextureScaleMode(tex, scale);
    if (e.tint) SDL_SetTextureScaleMode(e.tint, scale);
    auto c8 = [](double v) { return static_cast<Uint8>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
    const Uint8 a = c8(ct.alphaMultiplier + ct.alphaOffset / 255.0);
    const bool upright = m.b == 0 && m.c == 0;
    SDL_FRect dst{};
    int flip = 0;
    SDL_Vertex v[4];
    if (upright) {
        Point p0 = m.transformPoint({local.x, local.y});
        Point p1 = m.transformPoint({local.right(), local.bottom()});
        dst = {static_cast<float>(std::min(p0.x, p1.x)), static_cast<float>(std::min(p0.y, p1.y)),
               static_cast<float>(std::fabs(p1.x - p0.x)), static_cast<float>(std::fabs(p1.y - p0.y))};
        flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    } else {
        Point q[4] = {m.transformPoint({local.x, local.y}), m.transformPoint({local.right(), local.y}),
                      m.transformPoint({local.right(), local.bottom()}),
                      m.transformPoint({local.x, local.bottom()})};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            v[i] = SDL_Vertex{
                {static_cast<float>(q[i].x), static_cast<float>(q[i].y)}, {}, {uv[i][0], uv[i][1]}};
    }
    // Each texel's straight colour times (r, g, b) / 255, at its alpha times a / 255.
    auto put = [&](SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b) {
        ++drawCalls_;
        if (upright) {
            SDL_SetTextureColorMod(t, r, g, b);
            SDL_SetTextureAlphaMod(t, a);
            SDL_RenderCopyExF(renderer_, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        for (auto& vertex : v) vertex.color = SDL_Color{r, g, b, a};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
    };
    put(tex, c8(ct.redMultiplier), c8(ct.greenMultiplier), c8(ct.blueMultiplier));
    if (!e.tint || !hasColourOffset(ct)) return;
    // The offsets, as the compositor adds them: (colour × multiplier + offset) at the
    // texel's alpha, over what lies below. Raised channels are added, lowered ones taken off.
    auto o8 = [](double o) { return static_cast<Uint8>(std::clamp(std::lround(std::fabs(o)), 0L, 255L)); };
    auto up = [&](double o) { return o > 0 ? o8(o) : Uint8(0); };
    auto down = [&](double o) { return o < 0 ? o8(o) : Uint8(0); };
    const double ro = ct.redOffset, go = ct.greenOffset, bo = ct.blueOffset;
    if (up(ro) || up(go) || up(bo)) put(e.tint, up(ro), up(go), up(bo));
    if ((down(ro) || down(go) || down(bo)) && SDL_SetTextureBlendMode(e.tint, subtractiveBlend()) == 0) {
        put(e.tint, down(ro), down(go), down(bo));
        SDL_SetTextureBlendMode(e.tint, SDL_BLENDMODE_ADD);
    }
}

SdlRenderer::Entry* SdlRenderer::shapeTexture(const DisplayObject& node, const Graphics& g, const Matrix& m,
                                              bool tinted) {
    double sx = quantiseScale(std::hypot(m.a, m.b));
    double sy = quantiseScale(std::hypot(m.c, m.d));
    if (sx <= 0 || sy <= 0) return nullptr;
    std::weak_ptr<const void> owner = std::weak_ptr<const DisplayObject>(node.weak_from_this());
    auto& slot = cache_[&node];
    if (!slot) slot = std::make_unique<Entry>();
    Entry& e = *slot;
    e.lastUsed = frame_;
    if (e.ready() && (e.tint || !tinted) && e.version == g.version() && e.qsx == sx && e.qsy == sy &&
        sameOwner(e.owner, owner))
        return &e;
    e.reset();
    e.owner = owner;
    e.version = g.version();
    e.qsx = sx;
    e.qsy = sy;
    if (surface_ && tiling_) {
        RasterisedDrawing plan = planRaster(g, sx, sy);
        const auto [ow, oh] = outputSize();
        const std::size_t screen = std::size_t(std::max(ow, 1)) * std::size_t(std::max(oh, 1));
        if (plan.raster.width > 0 &&
            std::size_t(plan.raster.width) * std::size_t(plan.raster.height) > kTiledScreens * screen) {
            e.tiled = true;
            e.w = plan.raster.width;
            e.h = plan.raster.height;
            e.local = {plan.originX, plan.originY, e.w / plan.scaleX, e.h / plan.scaleY};
            e.plan = std::move(plan);
            e.columns = (e.w + kTileSide - 1) / kTileSide;
            e.tiles.resize(std::size_t(e.columns) * std::size_t((e.h + kTileSide - 1) / kTileSide));
            return &e;
        }
    }
    RasterisedDrawing d = rasteriseGraphics(g, sx, sy);
    if (d.raster.width <= 0 || d.raster.pixels.empty()) return nullptr;
    e.w = d.raster.width;
    e.h = d.raster.height;
    e.local = {d.originX, d.originY, e.w / d.scaleX, e.h / d.scaleY};
    if (surface_) {
        e.pixels = std::move(d.raster.pixels);
        e.rows = visibleSpans(e.pixels, e.w, e.h);
    } else {
        // The window's textures blend straight alpha.
        unpremultiplyInPlace(d.raster.pixels);
        e.tex = uploadArgb(renderer_, d.raster.pixels.data(), e.w, e.h, true);
        if (tinted) e.tint = uploadTint(renderer_, d.raster.pixels.data(), e.w, e.h, e.w, true);
    }
    return e.ready() ? &e : nullptr;
}

SdlRenderer::Entry* SdlRenderer::bitmapTexture(const BitmapData& bd, bool smoothing, bool tinted) {
    std::weak_ptr<const void> owner = std::weak_ptr<const BitmapData>(bd.weak_from_this());
    auto& slot = cache_[&bd];
    if (!slot) slot = std::make_unique<Entry>();
    Entry& e = *slot;
    e.lastUsed = frame_;
    if (e.ready() && (e.tint || !tinted) && e.version == bd.version() && sameOwner(e.owner, owner)) {
        const SDL_ScaleMode scale = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        if (e.tex) SDL_SetTextureScaleMode(e.tex, scale);
        if (e.tint) SDL_SetTextureScaleMode(e.tint, scale);
        return &e;
    }
    e.reset();
    e.owner = owner;
    e.version = bd.version();
    e.w = bd.width();
    e.h = bd.height();
    auto px = bd.pixels();
    if (surface_) {
        e.pixels.assign(px.begin(), px.end());
        premultiplyInPlace(e.pixels);
        e.rows = visibleSpans(e.pixels, e.w, e.h);
    } else {
        e.tex = uploadArgb(renderer_, px.data(), e.w, e.h, smoothing);
        if (tinted) e.tint = uploadTint(renderer_, px.data(), e.w, e.h, e.w, smoothing);
    }
    return e.ready() ? &e : nullptr;
}

SdlRenderer::Entry* SdlRenderer::textTexture(const TextField& field, const Matrix& m, bool tinted) {
    double sx = quantiseScale(std::hypot(m.a, m.b));
    double sy = quantiseScale(std::hypot(m.c, m.d));
    if (sx <= 0 || sy <= 0 || field.boxWidth() <= 0 || field.boxHeight() <= 0) return nullptr;
    const auto& lines = field.lines();
    std::weak_ptr<const void> owner = std::weak_ptr<const DisplayObject>(field.weak_from_this());
    auto& slot = cache_[&field];
    if (!slot) slot = std::make_unique<Entry>();
    Entry& e = *slot;
    e.lastUsed = frame_;
    if (e.ready() && (e.tint || !tinted) && e.version == field.version() && e.qsx == sx && e.qsy == sy &&
        sameOwner(e.owner, owner))
        return &e;
    e.reset();
    e.owner = owner;
    e.version = field.version();
    e.qsx = sx;
    e.qsy = sy;
    double scale = std::max(sx, sy);
    int w = std::clamp(static_cast<int>(std::ceil(field.boxWidth() * scale)), 1, 4096);
    int h = std::clamp(static_cast<int>(std::ceil(field.boxHeight() * scale)), 1, 4096);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);
    for (const auto& line : lines) {
        for (const auto& piece : line.pieces) {
            if (piece.text.empty()) continue;
            const TextFormat& f = piece.format;
            TextImage img =
                fonts_->render(piece.text, static_cast<int>(std::lround(f.size * scale)), f.bold, f.color);
            if (!img) continue;
            SDL_SetSurfaceBlendMode(img.surface(), SDL_BLENDMODE_BLEND);
            SDL_Rect dst{static_cast<int>(std::lround(piece.x * scale)),
                         static_cast<int>(std::lround(line.y * scale)), img.width(), img.height()};
            SDL_BlitSurface(img.surface(), nullptr, canvas, &dst);
        }
    }
    e.w = w;
    e.h = h;
    e.local = {0, 0, w / scale, h / scale};
    if (surface_) {
        // Blending glyphs onto a transparent canvas leaves its colours premultiplied.
        e.pixels.resize(std::size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* row =
                static_cast<const uint32_t*>(canvas->pixels) + std::size_t(y) * (canvas->pitch / 4);
            std::copy(row, row + w, e.pixels.begin() + std::ptrdiff_t(y) * w);
        }
        clampToAlpha(e.pixels);
        e.rows = visibleSpans(e.pixels, e.w, e.h);
    } else {
        // The window's textures blend straight alpha: undo the premultiplication, or the
        // glyphs' soft edges would be darkened twice.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) +
                                                    std::size_t(y) * canvas->pitch);
            unpremultiplyInPlace({row, std::size_t(w)});
        }
        e.tex = SDL_CreateTextureFromSurface(renderer_, canvas);
        if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        if (tinted)
            e.tint = uploadTint(renderer_, static_cast<const uint32_t*>(canvas->pixels), w, h,
                                canvas->pitch / 4, true);
    }
    SDL_FreeSurface(canvas);
    return e.ready() ? &e : nullptr;
}

bool SdlRenderer::savePng(const std::string& path) {
    SDL_Surface* shot = surface_;
    bool owned = false;
    if (!shot) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return false;
        owned = true;
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::error(std::string("[Renderer] savePng @ ") + path + ": " + IMG_GetError());
    if (owned) SDL_FreeSurface(shot);
    return ok;
}

uint32_t SdlRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + std::size_t(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void SdlRenderer::drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                           const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing) {
    auto px = target.pixelsForWriting();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), target.width(), target.height(), 32,
                                                        target.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("BitmapData.draw: ") + SDL_GetError());
    SdlRenderer sub(rt_, 1, 1);
    SDL_DestroyRenderer(sub.renderer_);
    SDL_FreeSurface(sub.surface_);
    sub.surface_ = nullptr;
    sub.renderer_ = SDL_CreateSoftwareRenderer(s);
    sub.view_ = View{1, 0, 0, Rectangle(0, 0, target.width(), target.height())};
    SDL_Rect area{0, 0, target.width(), target.height()};
    if (clipRect) {
        SDL_Rect c{static_cast<int>(clipRect->x), static_cast<int>(clipRect->y),
                   static_cast<int>(clipRect->width), static_cast<int>(clipRect->height)};
        SDL_IntersectRect(&c, &area, &area);
    }
    sub.clip_->stack.assign(1, area);
    sub.clip_->rootToTarget = source.concatenatedMatrix().inverted().concat(matrix);
    (void)smoothing;  // drawings are always rasterised smoothly
    // The source is drawn without its own transform, as a bitmap snapshot takes it.
    ColorTransform ct = colorTransform ? *colorTransform : ColorTransform();
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&source)) {
        for (const auto& child : c->children()) sub.drawNode(*child, matrix, ct);
    }
    for (const Drawable& d : sub.drawables_) sub.realise(d, true);
    sub.drawables_.clear();
    Matrix selfM = matrix;
    if (auto* shape = dynamic_cast<const Shape*>(&source)) {
        if (Entry* e = sub.shapeTexture(source, shape->graphics(), selfM, hasColourOffset(ct)))
            sub.drawTexture(*e, e->local, selfM, ct, true, area);
    }
    sub.drawOnRenderer();
    sub.pending_.clear();
    sub.cache_.clear();
    SDL_DestroyRenderer(sub.renderer_);
    sub.renderer_ = nullptr;
    SDL_FreeSurface(s);
}

}  // namespace rt
