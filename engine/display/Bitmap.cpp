#include "engine/display/Bitmap.h"

namespace rt {

Rectangle Bitmap::contentBounds() const {
    if (!bitmapData_ || bitmapData_->disposed()) return {};
    return bitmapData_->rect();
}

bool Bitmap::hitTestContent(const Point& local) const {
    Rectangle r = contentBounds();
    return !r.isEmpty() && r.contains(local.x, local.y);
}

std::optional<Rectangle> Bitmap::contentHitBounds() const {
    // Sized when made; disposing only empties it, which the old rectangle still bounds.
    Rectangle r = contentBounds();
    if (r.isEmpty()) return std::nullopt;
    return r;
}

}  // namespace rt
