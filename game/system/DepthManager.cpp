#include "system/DepthManager.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "system/MyScroll.h"

namespace {
const rt::DisplayObject* spaceOf(const rt::DisplayObject& node) {
    return node.parent() ? static_cast<const rt::DisplayObject*>(node.parent()) : &node;
}
}  // namespace

DepthManager::DepthManager(MyScroll& monitor, const std::shared_ptr<rt::Sprite>& bar,
                           const std::shared_ptr<rt::Sprite>& area)
    : myMonitor(&monitor), myBar(bar), depthEventArea(area) {
    const rt::Rectangle track = area->getBounds(spaceOf(*area));
    const double half = bar->height() / 2;
    MIN_Y = track.top() + half;
    MAX_Y = track.bottom() - half;
    DISTANCE = MAX_Y - MIN_Y;
    bar->setMouseEnabled(false);
    bar->setMouseChildren(false);

    // While the track is held, every frame in which the pointer is away from the press point
    // moves the marker to it.
    attach(area, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        auto& me = static_cast<rt::MouseEvent&>(e);
        pressed_ = true;
        pressX_ = me.stageX();
        pressY_ = me.stageY();
    });
    attach(area, rt::EventType::ENTER_FRAME, [this](rt::Event&) {
        auto track = depthEventArea.lock();
        if (!pressed_ || !track || !track->stage()) return;
        const rt::Point p = track->stage()->pointerPosition();
        if (p.x != pressX_ || p.y != pressY_) dragTo(p.x, p.y);
    });
    if (rt::Stage* stage = area->stage()) {
        auto release = [this](rt::Event&) { pressed_ = false; };
        attach(stage->sharedSelf(), rt::MouseEvent::MOUSE_UP, release);
        attach(stage->sharedSelf(), rt::EventType::MOUSE_LEAVE, release);
    }
}

DepthManager::~DepthManager() {
    _remove();
}

void DepthManager::attach(const std::shared_ptr<rt::DisplayObject>& node, std::string_view type,
                          rt::EventDispatcher::Listener fn) {
    rt::ListenerOptions o;
    o.lifetime(alive_.watch());
    attached_.push_back({node, node->addEventListener(type, std::move(fn), o)});
}

void DepthManager::addUpDownBtn(const std::shared_ptr<rt::Sprite>& up,
                                const std::shared_ptr<rt::Sprite>& down) {
    myUEbtn = up;
    mySHITAbtn = down;
    attach(up, rt::MouseEvent::CLICK, [this](rt::Event&) { step(0.05); });
    attach(down, rt::MouseEvent::CLICK, [this](rt::Event&) { step(-0.05); });
}

void DepthManager::step(double delta) {
    // A list that cannot scroll shows its whole content: the steps have nothing to move.
    if (!myMonitor || myMonitor->DISTANCE == 0) return;
    myMonitor->OrderDepth(std::clamp(myMonitor->getNowPercent() + delta, 0.0, 1.0));
}

void DepthManager::dragTo(double stageX, double stageY) {
    auto bar = myBar.lock();
    auto track = depthEventArea.lock();
    if (!bar || !track || !myMonitor) return;
    // As with the steps: a list that cannot scroll keeps its marker at the top.
    if (myMonitor->DISTANCE == 0) return;
    const rt::DisplayObject* space = spaceOf(*track);
    const double y = space->globalToLocal({stageX, stageY}).y;
    bar->setY(std::clamp(y, MIN_Y, std::max(MIN_Y, MAX_Y)));
    myMonitor->OrderDepth(DISTANCE == 0 ? 1.0 : (MAX_Y - bar->y()) / DISTANCE);
}

void DepthManager::synchroDepth(double percents) {
    if (percents == memento) return;
    memento = percents;
    auto bar = myBar.lock();
    if (!bar) return;
    bar->setY(std::clamp(MAX_Y - DISTANCE * percents, MIN_Y, std::max(MIN_Y, MAX_Y)));
}

void DepthManager::_remove() {
    for (auto& a : attached_)
        if (auto n = a.node.lock()) n->removeEventListener(a.id);
    attached_.clear();
    pressed_ = false;
    myMonitor = nullptr;
    myBar.reset();
    depthEventArea.reset();
    myUEbtn.reset();
    mySHITAbtn.reset();
}
