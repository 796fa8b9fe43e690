#pragma once
// What mouse and touch events share: the node hit (held weakly, so an event kept after
// its dispatch never keeps the node alive nor reaches it once destroyed) and the
// position, in the target's space and on the stage. The local position is writable; the
// stage position follows it through the target's current placement.
#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/geom/Geom.h"

namespace rt {

class DisplayObject;

class PointerEvent : public Event {
  public:
    PointerEvent(std::string_view type, bool bubbles, const std::shared_ptr<DisplayObject>& target,
                 const Point& stagePoint);

    // The deepest tappable node under the pointer (the node dispatched to). Unlike
    // target(), valid after the dispatch too; null once the node is gone.
    std::shared_ptr<DisplayObject> targetObject() const { return targetObject_.lock(); }

    // In the target's own space.
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    Point localPoint() const { return local_; }
    void setLocalX(double x);
    void setLocalY(double y);
    void setLocalPoint(const Point& p);
    // On the stage.
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    Point stagePoint() const { return stage_; }

  private:
    void stageFromLocal();

    std::weak_ptr<DisplayObject> targetObject_;
    Point local_;
    Point stage_;
};

}  // namespace rt
