#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/display/HitTest.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/input/TouchEvent.h"

namespace rt {

namespace {

constexpr int PRIMARY = 0;

std::vector<std::shared_ptr<DisplayObject>> lockAll(const std::vector<std::weak_ptr<DisplayObject>>& ws) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (const auto& w : ws)
        if (auto s = w.lock()) out.push_back(std::move(s));
    return out;
}

bool holds(const std::vector<std::shared_ptr<DisplayObject>>& v, const DisplayObject* n) {
    return std::any_of(v.begin(), v.end(), [n](const auto& s) { return s.get() == n; });
}

}  // namespace

void PointerRouter::install(Stage& stage) {
    stage.setPointerInput(std::make_unique<PointerRouter>(stage));
}

PointerRouter::Node PointerRouter::targetAt(const Point& stagePoint) {
    DisplayObject* t = findTapTarget(stage_, stagePoint);
    if (auto s = t->weak_from_this().lock()) return s;
    return stage_.weak_from_this().lock();
}

bool PointerRouter::touchEvents() const {
    return stage_.multitouchInputMode() == MultitouchInputMode::TouchPoint;
}

void PointerRouter::mouse(std::string_view type, const Node& target, const Point& at, const Node& related) {
    if (!target) return;
    MouseEvent e(type, target, at, buttonDown_, related);
    target->dispatchEvent(e);
}

void PointerRouter::touch(std::string_view type, const Node& target, const Point& at, int id) {
    if (!target || !touchEvents()) return;
    TouchEvent e(type, target, at, id, id == PRIMARY);
    target->dispatchEvent(e);
}

void PointerRouter::updateOver(const Node& target, const Point& at) {
    // Held for the whole update: handlers may remove or destroy any of these nodes.
    std::vector<Node> oldChain = lockAll(overChain_);
    DisplayObject* oldTarget = overChain_.empty() ? nullptr : overChain_.front().lock().get();
    DisplayObject* newTarget = target.get() == &stage_ ? nullptr : target.get();
    if (oldTarget == newTarget && (oldTarget || overChain_.empty())) return;

    std::vector<Node> newChain;
    for (DisplayObject* n = newTarget; n && n != &stage_; n = n->parent())
        if (auto s = n->weak_from_this().lock()) newChain.push_back(std::move(s));
    overChain_.clear();
    for (const auto& n : newChain) overChain_.push_back(n);

    Node oldNode = oldTarget ? oldChain.front() : nullptr;
    Node newNode = newTarget ? newChain.front() : nullptr;
    if (oldNode) mouse(MouseEvent::MOUSE_OUT, oldNode, at, newNode);
    for (const auto& n : oldChain)
        if (!holds(newChain, n.get())) mouse(MouseEvent::ROLL_OUT, n, at, newNode);
    if (newNode) mouse(MouseEvent::MOUSE_OVER, newNode, at, oldNode);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!holds(oldChain, it->get())) mouse(MouseEvent::ROLL_OVER, *it, at, oldNode);
}

void PointerRouter::route(const PointerInput& p) {
    const Point at{p.stageX, p.stageY};
    const int id = p.touchId;
    const bool primary = id == PRIMARY;
    if (!primary && !touchEvents()) return;
    // Keep the stage alive through handlers that might drop everything else.
    auto stageHold = stage_.weak_from_this().lock();

    switch (p.kind) {
        case PointerInput::Kind::Down: {
            Node target = targetAt(at);
            bool wasDown = touchesDown_.count(id) > 0;
            touchesDown_[id] = at;
            if (primary) {
                pointer_ = at;
                updateOver(target, at);
            }
            if (wasDown) {  // a second press without a release: only a move
                touch(TouchEvent::TOUCH_MOVE, target, at, id);
                if (primary) mouse(MouseEvent::MOUSE_MOVE, target, at);
                break;
            }
            touch(TouchEvent::TOUCH_BEGIN, target, at, id);
            if (primary) {
                buttonDown_ = true;
                pressed_ = target;
                mouse(MouseEvent::MOUSE_DOWN, target, at);
            }
            break;
        }
        case PointerInput::Kind::Move: {
            Node target = targetAt(at);
            if (primary) {
                pointer_ = at;
                updateOver(target, at);
            }
            auto it = touchesDown_.find(id);
            if (it != touchesDown_.end()) {
                it->second = at;
                touch(TouchEvent::TOUCH_MOVE, target, at, id);
            }
            if (primary) mouse(MouseEvent::MOUSE_MOVE, target, at);
            break;
        }
        case PointerInput::Kind::Up: {
            Node target = targetAt(at);
            bool wasDown = touchesDown_.erase(id) > 0;
            if (primary) {
                pointer_ = at;
                updateOver(target, at);
            }
            if (wasDown) touch(TouchEvent::TOUCH_END, target, at, id);
            if (primary) {
                buttonDown_ = false;
                Node pressed = pressed_.lock();
                pressed_.reset();
                mouse(MouseEvent::MOUSE_UP, target, at);
                if (pressed && pressed == target)
                    mouse(MouseEvent::CLICK, target, at);
                else if (pressed)
                    mouse(MouseEvent::RELEASE_OUTSIDE, pressed, at);
            }
            break;
        }
        case PointerInput::Kind::Cancel: {
            bool wasDown = touchesDown_.erase(id) > 0;
            if (wasDown) touch(TouchEvent::TOUCH_END, targetAt(at), at, id);
            if (primary) {
                buttonDown_ = false;
                pressed_.reset();
                updateOver(stageHold, at);
            }
            break;
        }
        case PointerInput::Kind::Leave: {
            if (!primary) break;
            updateOver(stageHold, pointer_);
            Event e(EventType::MOUSE_LEAVE);
            stage_.dispatchEvent(e);
            break;
        }
    }
}

}  // namespace rt
