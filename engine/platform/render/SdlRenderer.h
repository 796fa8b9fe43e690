#pragma once
// Draws the display tree: into a window through SDL_Renderer, or into an offscreen
// surface (headless runs, screenshots) with our own compositor, which draws each cached
// image straight into the surface's pixels. Vector drawings and text are rasterised at
// the scale they are shown at and cached as textures (offscreen: premultiplied pixels),
// keyed by their node and refreshed when the node's drawing changes; bitmaps upload
// once per change of their pixels. Unused textures are released half a second after
// their node stops being drawn or is destroyed, and the cache keeps to a budget of three
// screens' worth of pixels, dropping the textures drawn longest ago first.
#include <cstdint>
#include <memory>
#include <string>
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

class SdlRenderer final : public FrameRenderer, public DisplayRasteriser {
  public:
    // Draws into the window's renderer and presents each frame.
    SdlRenderer(Runtime& rt, SDL_Window* window);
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

    // Statistics of the last frame.
    int drawCalls() const { return drawCalls_; }
    std::size_t cachedTextures() const { return cache_.size(); }
    // The bytes the cached textures hold, and the most they may hold after a frame beyond
    // that frame's own.
    std::size_t cachedBytes() const;
    std::size_t cacheBudget() const;

    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                  const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing) override;

    Fonts& fonts() { return *fonts_; }

  private:
    struct Entry;
    struct Target;
    void drawNode(const DisplayObject& node, const Matrix& parent, const ColorTransform& parentCt);
    // Whether the drawing-space rectangle `local`, placed by m, can touch the current clip.
    bool reachesClip(const Rectangle& local, const Matrix& m) const;
    void drawTexture(const Entry& e, const Rectangle& local, const Matrix& m, const ColorTransform& ct,
                     bool smoothing);
    // `tinted`: the image is to be drawn with colour offsets, which in a window need its
    // white copy too.
    Entry* shapeTexture(const DisplayObject& node, const class Graphics& g, const Matrix& m, bool tinted);
    Entry* textTexture(const class TextField& field, const Matrix& m, bool tinted);
    Entry* bitmapTexture(const BitmapData& bd, bool smoothing, bool tinted);
    void composeFrame(const SDL_Rect& area, uint32_t bg);
    // The pixels drawn into: the offscreen surface's or the window renderer's output.
    std::pair<int, int> outputSize() const;
    void prune();
    void adoptFonts();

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
    struct ClipState;
    struct Pending;
    std::vector<Pending> pending_;  // offscreen: this frame's images, composed at its end
    std::vector<std::pair<int, int>> clipStackDummy_;
    std::unique_ptr<ClipState> clip_;
};

}  // namespace rt
