#pragma once
// A node that shows only its vector drawing. It takes no taps itself: a tap on its
// drawing goes to its nearest interactive ancestor.
#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
  public:
    Shape() : graphics_(this) {}

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool hitTestContent(const Point& local) const override { return graphics_.hitTest(local); }
    std::optional<Rectangle> contentHitBounds() const override { return graphics_.hitBounds(); }

  private:
    Graphics graphics_;
};

}  // namespace rt
