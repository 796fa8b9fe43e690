#include "engine/input/PointerEvent.h"

#include "engine/display/DisplayObject.h"

namespace rt {

PointerEvent::PointerEvent(std::string_view type, bool bubbles, const std::shared_ptr<DisplayObject>& target,
                           const Point& stagePoint)
    : Event(type, bubbles), targetObject_(target), local_(stagePoint), stage_(stagePoint) {
    if (target) local_ = target->globalToLocal(stagePoint);
}

void PointerEvent::setLocalX(double x) {
    local_.x = x;
    stageFromLocal();
}

void PointerEvent::setLocalY(double y) {
    local_.y = y;
    stageFromLocal();
}

void PointerEvent::setLocalPoint(const Point& p) {
    local_ = p;
    stageFromLocal();
}

void PointerEvent::stageFromLocal() {
    if (auto t = targetObject_.lock())
        stage_ = t->localToGlobal(local_);
    else
        stage_ = local_;
}

}  // namespace rt
