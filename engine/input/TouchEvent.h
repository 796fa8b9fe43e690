#pragma once
// Touch points, each with its id, while the stage is in touch-point mode
// (Stage::setMultitouchInputMode(MultitouchInputMode::TouchPoint)). The primary touch
// (id 0; the desktop mouse) sends these alongside its mouse events, touch event first.
//   touchBegin  a touch went down on the node; bubbles.
//   touchMove   a touch that is down moved; sent to the node under it; bubbles.
//   touchEnd    a touch went up (or was cancelled) over the node; bubbles.
#include <memory>
#include <string_view>

#include "engine/input/PointerEvent.h"

namespace rt {

class TouchEvent : public PointerEvent {
  public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    TouchEvent(std::string_view type, const std::shared_ptr<DisplayObject>& target, const Point& stagePoint,
               int touchPointID, bool isPrimaryTouchPoint)
        : PointerEvent(type, true, target, stagePoint),
          touchPointID(touchPointID),
          isPrimaryTouchPoint(isPrimaryTouchPoint) {}

    int touchPointID;
    bool isPrimaryTouchPoint;
};

}  // namespace rt
