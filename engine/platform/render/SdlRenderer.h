#pragma once
// Draws the display tree: into a window through SDL_Renderer on a graphics processor, or with
// our own compositor, which draws each cached image straight into a surface's pixels — an
// offscreen surface (headless runs, screenshots) or the frame a window without a graphics
// processor is handed. Vector drawings and text are rasterised at the scale they are shown at
// and cached as textures (composing: premultiplied pixels), keyed by their node and refreshed
// when the node's drawing changes; bitmaps upload once per change of their pixels. Unused
// textures are released half a second after their node stops being drawn or is destroyed, and the
// cache keeps to a budget of three screens' worth of pixels, dropping the textures drawn longest
// ago first. A composed drawing larger than the screen (a field's backdrop and tall layers)
// is kept as tiles instead: only the tiles on the screen are rasterised and cached, each let go
// as a texture is, and it is drawn pixel for pixel as it would be whole.
//
// Each frame first gathers what it draws (which image, where, how tinted, how clipped); a frame
// that would draw exactly what the last one drew is neither drawn nor presented again, and a
// composed frame is composed and presented again only over the box where its images changed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/display/BitmapData.h"
#include "engine/platform/View.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace rt {

class DisplayObject;
class Fonts;
class Stage;
struct PixelBox;

// How a window's frames reach the screen. Automatic takes SDL's renderer only where it draws
// on graphics hardware: a software GL (a virtual display, a machine without a driver) would
// draw every image of every frame on the processor, several times slower than composing the
// frame here and handing the window its pixels.
enum class WindowPresent { Automatic, Renderer, Compositor };

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the processor.
bool isSoftwareGl(std::string_view glRenderer);

class SdlRenderer final : public FrameRenderer, public DisplayRasteriser {
  public:
    // Draws into the window and presents each frame that changed.
    SdlRenderer(Runtime& rt, SDL_Window* window, WindowPresent present = WindowPresent::Automatic);
    // Draws into an offscreen surface of width × height pixels showing `view`.
    SdlRenderer(Runtime& rt, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void renderFrame() override;
    // Writes the last frame as a PNG; false (and a log line) on failure.
    bool savePng(const std::string& path);
    // The colour of a pixel of the last frame, 0xAARRGGBB (offscreen only; tests).
    uint32_t pixel(int x, int y) const;

    void setView(const View& v) { view_ = v; }
    const View& view() const { return view_; }
    // Recomputes the view from the output size.
    void fitView();

    // Whether frames are composed here (offscreen, or a window without a graphics processor)
    // rather than drawn by SDL's renderer.
    bool composes() const { return surface_ != nullptr; }
    // Draws and presents the next frame even if it shows what the last one showed (the
    // window was uncovered, or its contents lost).
    void invalidate() { redrawAsked_ = true; }
    // Frames drawn (and, in a window, presented) so far; unchanged frames are not counted.
    uint64_t framesDrawn() const { return framesDrawn_; }

    // Statistics of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t cachedTextures() const { return cache_.size(); }
    // The tiles of large drawings cached.
    std::size_t cachedTiles() const;
    // Whether composed drawings larger than the screen are kept as tiles (so by default);
    // without, each is one texture, as SDL's renderer keeps them. Changing it lets the cache go.
    void setTiling(bool on);
    bool tiling() const { return tiling_; }
    // The bytes the cached textures hold, and the most they may hold after a frame beyond
    // that frame's own.
    std::size_t cachedBytes() const;
    std::size_t cacheBudget() const;

    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                  const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing) override;

    Fonts& fonts() { return *fonts_; }

  private:
    struct Entry;
    struct Tile;
    struct Target;
    struct ClipState;
    struct Pending;
    struct Drawable;
    // Walks the tree, gathering what the frame draws.
    void drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& parentCt);
    // Whether the drawing-space rectangle `local`, placed by m, can touch the current clip.
    bool reachesClip(const Rectangle& local, const Matrix& m) const;
    void drawTexture(const Entry& e, const Rectangle& local, const Matrix& m, const ColorTransform& ct,
                     bool smoothing, const SDL_Rect& clip);
    // Makes the textures of what was gathered and lays them on the frame, but for what an opaque
    // cover of the whole screen hides.
    void realiseFrame(const SDL_Rect& area);
    bool coversScreen(const Drawable& d, const SDL_Rect& area);
    // Makes the drawable's texture (and draws it when `draw`).
    void realise(const Drawable& d, bool draw);
    // Makes the tiles of a large drawing that the clip shows (and lays them when `draw`).
    void realiseTiles(Entry& e, const class Graphics& g, const Matrix& m, const ColorTransform& ct,
                      const SDL_Rect& clip, bool draw);
    // Makes the missing tiles of columns tx0..tx1 in the row ty of a tiled drawing's grid.
    void makeTileRow(Entry& e, const class Graphics& g, int ty, int tx0, int tx1);
    // `tinted`: the image is to be drawn with colour offsets, which in a window need its
    // white copy too.
    Entry* shapeTexture(const DisplayObject& node, const class Graphics& g, const Matrix& m, bool tinted);
    Entry* textTexture(const class TextField& field, const Matrix& m, bool tinted);
    Entry* bitmapTexture(const BitmapData& bd, bool smoothing, bool tinted);
    // Composes the part `region` of the frame (surface pixels); the rest keeps the last frame's.
    void composeFrame(const SDL_Rect& area, uint32_t bg, const PixelBox& region);
    // Draws this frame's images through SDL's renderer, each under its own clip.
    void drawOnRenderer();
    void drawOnRenderer(const Pending& p);
    // Hands the changed part of the composed frame to the window.
    void presentComposed(const PixelBox& changed);
    // The pixels this frame's images can lay differently from the last frame's (empty: none).
    PixelBox changedSinceLastFrame() const;
    bool sameImagesAsLastFrame() const;
    // The pixels drawn into: the offscreen surface's or the window renderer's output.
    std::pair<int, int> outputSize() const;
    void prune();
    void adoptFonts();
    // A window without a graphics processor: frames composed into a surface of its size.
    void composeForWindow();

    Runtime& rt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool ownsRenderer_ = true;
    std::shared_ptr<Fonts> fonts_;
    View view_;
    std::unordered_map<const void*, std::unique_ptr<Entry>> cache_;
    uint64_t frame_ = 0;
    int drawCalls_ = 0;
    std::vector<Drawable> drawables_;  // this frame's, as the walk finds them
    std::vector<Pending> pending_;     // this frame's images, drawn at its end
    std::vector<Pending> lastDrawn_;   // the last drawn frame's, to tell an unchanged frame
    uint32_t lastBg_ = 0;
    int lastArea_[4] = {0, 0, 0, 0};
    bool redrawAsked_ = true;
    bool tiling_ = true;
    uint64_t framesDrawn_ = 0;
    std::unique_ptr<ClipState> clip_;
};

}  // namespace rt
