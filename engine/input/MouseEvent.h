#pragma once
// Pointer events of the primary touch (the desktop mouse is touch 0).
//   mouseDown, mouseUp, mouseMove  the node under the pointer; they bubble.
//   click           a release over the very node that was pressed; bubbles.
//   releaseOutside  a release anywhere else, sent to the pressed node; does not bubble.
//   mouseOver, mouseOut  the deepest tappable node under the pointer changed; they bubble.
//   rollOver, rollOut  the pointer entered or left a node together with all its
//                   descendants: sent to each such node, without bubbling; moving
//                   between two descendants of a node sends it nothing.
// When the pointer leaves the stage (window), the nodes under it get mouseOut and
// rollOut and the stage gets the plain event "mouseLeave" (EventType::MOUSE_LEAVE).
#include <memory>
#include <string_view>

#include "engine/input/PointerEvent.h"

namespace rt {

namespace EventType {
inline constexpr std::string_view MOUSE_LEAVE = "mouseLeave";
}  // namespace EventType

class MouseEvent : public PointerEvent {
  public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view RELEASE_OUTSIDE = "releaseOutside";

    // Whether events of the type bubble.
    static bool bubblesByDefault(std::string_view type) {
        return type != ROLL_OVER && type != ROLL_OUT && type != RELEASE_OUTSIDE;
    }

    MouseEvent(std::string_view type, const std::shared_ptr<DisplayObject>& target, const Point& stagePoint,
               bool buttonDown = false, const std::shared_ptr<DisplayObject>& relatedObject = nullptr)
        : PointerEvent(type, bubblesByDefault(type), target, stagePoint),
          buttonDown(buttonDown),
          relatedObject_(relatedObject) {}

    // Whether the pointer was pressed when the event happened.
    bool buttonDown;
    // For over and out events: the node the pointer comes from or goes to (may be null).
    std::shared_ptr<DisplayObject> relatedObject() const { return relatedObject_.lock(); }

  private:
    std::weak_ptr<DisplayObject> relatedObject_;
};

}  // namespace rt
