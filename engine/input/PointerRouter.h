#pragma once
// Turns the platform's pointer input into the display tree's mouse and touch events
// (MouseEvent.h, TouchEvent.h): hit testing at each input, the press and over state of
// the primary touch, and the touches that are down. The stage owns one.
//
// Input kinds: Down, Move and Up as they come; Cancel ends a touch without a release
// (touchEnd for touch listeners; for the primary touch no mouseUp, no click, and the
// nodes under it get mouseOut and rollOut); Leave is the mouse leaving the window.
// Touch ids are the platform's, with the first finger down numbered 0 (the primary
// touch, as the desktop mouse).
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/display/Stage.h"
#include "engine/geom/Geom.h"

namespace rt {

class DisplayObject;

class PointerRouter : public StagePointerInput {
  public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}
    // Gives the stage a router of its own (the platform does, for the runtime's stage).
    static void install(Stage& stage);

    void route(const PointerInput& p) override;
    Point pointerPosition() const override { return pointer_; }

  private:
    using Node = std::shared_ptr<DisplayObject>;

    Node targetAt(const Point& stagePoint);
    void updateOver(const Node& target, const Point& at);
    void mouse(std::string_view type, const Node& target, const Point& at, const Node& related = nullptr);
    void touch(std::string_view type, const Node& target, const Point& at, int id);
    bool touchEvents() const;

    Stage& stage_;
    Point pointer_;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> pressed_;
    // The node under the primary touch and its ancestors below the stage, target first.
    std::vector<std::weak_ptr<DisplayObject>> overChain_;
    std::map<int, Point> touchesDown_;
};

}  // namespace rt
