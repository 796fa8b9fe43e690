#pragma once
// A node that shows a BitmapData at its origin. Its content is the whole rectangle of
// the bitmap: it hits there even where the pixels are transparent (a transparent
// bitmap serves as an invisible tap area). It takes no taps itself: a tap on it goes
// to its nearest interactive ancestor. Several Bitmaps may share one BitmapData.
#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false)
        : bitmapData_(std::move(bitmapData)), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<BitmapData> d) {
        bitmapData_ = std::move(d);
        contentChanged();
    }
    // Whether the renderer filters the pixels when the bitmap is scaled or rotated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s) { smoothing_ = s; }

    // Empty without a bitmap or with a disposed one.
    Rectangle contentBounds() const override;
    bool hitTestContent(const Point& local) const override;
    std::optional<Rectangle> contentHitBounds() const override;

  private:
    std::shared_ptr<BitmapData> bitmapData_;
    bool smoothing_;
};

}  // namespace rt
