#pragma once
// Drawings of bitmaps asked for before the runtime had a rasteriser (the renderer installs one):
// each is kept, as a runtime service, until the bitmap is first shown or copied with one
// installed. A headless screenshot taken after the scene was built then shows every picture.
#include <functional>
#include <memory>
#include <unordered_map>

namespace rt {

class BitmapData;
class Runtime;

class DeferredPaints {
  public:
    using Paint = std::function<void(BitmapData&)>;

    // The runtime's set, made on first use.
    static DeferredPaints& of(Runtime& rt);

    // Keeps the drawing for the bitmap (a later one replaces it).
    void defer(const std::shared_ptr<BitmapData>& bd, Paint paint);
    bool pending(const BitmapData& bd) const;
    bool empty() const { return waiting_.empty(); }
    // Runs the bitmap's kept drawing once a rasteriser is installed; false while it still waits.
    bool paint(BitmapData& bd);

  private:
    struct Waiting {
        std::weak_ptr<BitmapData> bitmap;
        Paint paint;
    };
    std::unordered_map<const BitmapData*, Waiting> waiting_;
};

// Paints bd now when its drawing waits and a rasteriser is installed (a no-op otherwise).
void paintIfDeferred(BitmapData& bd);

}  // namespace rt
