/*
 * Keeps the latest drawing for each bitmap, keyed by its address and held weakly, and runs it once
 * when paint() finds a rasteriser installed.
 */
#include "engine/display/DeferredPaint.h"

#include "engine/core/Runtime.h"
#include "engine/display/BitmapData.h"

namespace rt {

DeferredPaints& DeferredPaints::of(Runtime& rt) {
    if (auto* d = rt.findService<DeferredPaints>()) return *d;
    return rt.provide<DeferredPaints>(std::make_shared<DeferredPaints>());
}

void DeferredPaints::defer(const std::shared_ptr<BitmapData>& bd, Paint paint) {
    waiting_[bd.get()] = {bd, std::move(paint)};
}

bool DeferredPaints::pending(const BitmapData& bd) const {
    auto it = waiting_.find(&bd);
    // lock() gives null for a freed bitmap, so an entry left behind at a reused address does not
    // count.
    return it != waiting_.end() && it->second.bitmap.lock().get() == &bd;
}

bool DeferredPaints::paint(BitmapData& bd) {
    auto it = waiting_.find(&bd);
    if (it == waiting_.end()) return true;
    // A bitmap freed while waiting may have left its address to this one.
    if (it->second.bitmap.lock().get() != &bd) {
        waiting_.erase(it);
        return true;
    }
    Runtime* rt = Runtime::currentOrNull();
    if (!rt || !rt->findService<DisplayRasteriser>()) return false;
    Paint p = std::move(it->second.paint);
    // The entry goes before the drawing runs, so a drawing that leads back to paint() for this
    // bitmap finds nothing waiting and does not recurse.
    waiting_.erase(it);
    if (!bd.disposed()) p(bd);
    return true;
}

void paintIfDeferred(BitmapData& bd) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) return;
    if (auto* d = rt->findService<DeferredPaints>(); d && !d->empty()) d->paint(bd);
}

}  // namespace rt
