#include "system/MyScroll.h"

#include <cmath>

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "lib/Utility.h"
#include "system/DepthManager.h"
#include "system/DummySprite.h"

MyScroll::MyScroll(const std::shared_ptr<rt::Sprite>& target,
                   const std::shared_ptr<rt::DisplayObject>& sceneNode)
    : TargetContainer(target), tgHitArea(std::make_shared<DummySprite>()), scene(sceneNode) {
    listen(target, true);
    if (sceneNode) {
        auto release = [this](rt::Event&) { _noTouch(); };
        attach(sceneNode, rt::MouseEvent::MOUSE_UP, release);
        attach(sceneNode, rt::MouseEvent::ROLL_OUT, release);
    }
    if (rt::Stage* stage = target->stage()) {
        attach(std::static_pointer_cast<rt::DisplayObject>(stage->sharedSelf()), rt::EventType::MOUSE_LEAVE,
               [this](rt::Event&) { _mouseLeave(); });
    }
    checkMySize();
}

MyScroll::~MyScroll() {
    detachAll();
}

void MyScroll::attach(const std::shared_ptr<rt::DisplayObject>& node, std::string_view type,
                      rt::EventDispatcher::Listener fn) {
    rt::ListenerOptions o;
    o.lifetime(alive_.watch());
    attached_.push_back({node, node->addEventListener(type, std::move(fn), o)});
}

void MyScroll::listen(const std::shared_ptr<rt::DisplayObject>& node, bool withMoveAndPress) {
    if (withMoveAndPress) {
        attach(node, rt::MouseEvent::MOUSE_MOVE,
               [this](rt::Event& e) { _move(static_cast<rt::MouseEvent&>(e)); });
        attach(node, rt::MouseEvent::MOUSE_DOWN,
               [this](rt::Event& e) { _tapDown(&static_cast<rt::MouseEvent&>(e)); });
    }
    auto release = [this](rt::Event&) { _noTouch(); };
    attach(node, rt::MouseEvent::MOUSE_UP, release);
    attach(node, rt::MouseEvent::ROLL_OUT, release);
}

void MyScroll::detachAll() {
    for (auto& a : attached_)
        if (auto n = a.node.lock()) n->removeEventListener(a.id);
    attached_.clear();
}

void MyScroll::_tapDown(const rt::MouseEvent* e) {
    if (mouseDownFlg == 1) return;
    const double p = e ? e->stageY() : 0;
    zeroFlg = 0;
    movementY = 0;
    loopMovementY = 0;
    click_Y = def_click_Y = p;
    mouseDownFlg = 1;
}

void MyScroll::_move(const rt::MouseEvent& e) {
    auto container = TargetContainer.lock();
    if (!container || mouseDownFlg == 0) return;
    const double py = e.stageY();
    if (mouseDownFlg == 1) {
        const double d = def_click_Y - py;
        if (std::trunc(std::fabs(d)) <= 10) return;
        mouseDownFlg = 3;
    }
    movementY = click_Y - py;
    container->setY(container->y() - movementY);
    click_Y = def_click_Y = py;
    loopMovementY = -movementY;
}

void MyScroll::_noTouch() {
    mouseDownFlg = 0;
}
void MyScroll::_mouseLeave() {
    mouseDownFlg = 0;
}

bool MyScroll::isMoving() const {
    return std::fabs(loopMovementY) > 5 || std::fabs(movementY) > 5;
}

double MyScroll::fractionOf(double y) const {
    return DISTANCE == 0 ? 1.0 : (y - MIN_Y) / DISTANCE;
}

double MyScroll::getNowPercent() const {
    auto container = TargetContainer.lock();
    if (!container) return 1;
    return std::clamp(fractionOf(container->y()), 0.0, 1.0);
}

void MyScroll::OrderDepth(double percents) {
    auto container = TargetContainer.lock();
    if (!container) return;
    container->setY(MIN_Y + DISTANCE * percents);
    if (depthManager_) depthManager_->synchroDepth(fractionOf(container->y()));
}

void MyScroll::play_loop() {
    auto container = TargetContainer.lock();
    if (!startFlg || !container) return;
    double y = container->y();

    if (mouseDownFlg == 0 && zeroFlg == 0) {
        if (y < MIN_Y) {
            loopMovementY = (MIN_Y - y) / 8;
            zeroFlg = 1;
        } else if (y > MAX_Y) {
            loopMovementY = (MAX_Y - y) / 8;
            zeroFlg = 2;
        }
    }

    if (loopMovementY != 0 && mouseDownFlg == 0) {
        loopMovementY *= 0.92;
        if (std::trunc(std::fabs(movementY)) == 0) {
            movementY = 0;
            zeroFlg = 0;
        }
        if (loopMovementY > -0.2 && loopMovementY < 0.2) {
            loopMovementY = 0;
            zeroFlg = 0;
        }
        container->setY(y + loopMovementY);
        y = container->y();
        if (zeroFlg == 2 && y <= MAX_Y) {
            container->setY(MAX_Y);
            loopMovementY = 0;
            zeroFlg = 0;
        } else if (zeroFlg == 1 && y >= MIN_Y) {
            container->setY(MIN_Y);
            loopMovementY = 0;
            zeroFlg = 0;
        }
    }

    cull(*container);
    if (depthManager_) depthManager_->synchroDepth(fractionOf(container->y()));
}

void MyScroll::cull(rt::Sprite& container) {
    const double y = container.y();
    if (y == TargetMementoY) return;
    if (VIEW_AREA_MIN_Y.value_or(0) == 0 && VIEW_AREA_MAX_Y.value_or(0) == 0) return;
    TargetMementoY = y;
    if (static_cast<int>(containsMcs.size()) != container.numChildren() - 1) {
        containsMcs.clear();
        for (const auto& child : container.children())
            if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(child)) containsMcs.push_back(mc);
    }
    const double top = VIEW_AREA_MIN_Y.value_or(0);
    const double bottom = VIEW_AREA_MAX_Y.value_or(0);
    for (const auto& weak : containsMcs) {
        auto mc = weak.lock();
        if (!mc) continue;
        const double p = mc->y() + y;
        const double h = mc->height();
        mc->setVisible(p + h >= top && p - h <= bottom);
    }
}

void MyScroll::checkMySize() {
    auto container = TargetContainer.lock();
    if (!container || !tgHitArea) return;
    if (tgHitArea->parent() == container.get()) tgHitArea->_remove();

    const rt::Rectangle b = container->getBounds(container.get());
    const double hitHeight = b.height < MIN_HIT_SIZE ? MIN_HIT_SIZE : b.height;
    tgHitArea->_start(*container, b.left(), b.top(), b.width, hitHeight, 0);
    isMinimum = b.height < MIN_HIT_SIZE;

    const rt::DisplayObject* space = container->parent();
    const rt::Rectangle B = container->getBounds(space ? space : container.get());
    const double y0 = container->y();
    const double over = Utility::_abs2pt(B.top(), y0);
    const double under = Utility::_abs2pt(B.bottom(), y0);

    if (const auto& mask = container->mask()) {
        const rt::DisplayObject* maskSpace = mask->parent();
        const rt::Rectangle M = mask->getBounds(maskSpace ? maskSpace : mask.get());
        VIEW_AREA_MIN_Y = M.top();
        VIEW_AREA_MAX_Y = M.bottom();
        MIN_Y = M.bottom() - under;
        MAX_Y = M.top() + over;
    } else {
        MIN_Y = y0 - under;
        MAX_Y = y0 + over;
    }
    if (MAX_Y < MIN_Y) MIN_Y = MAX_Y = y0;
    DISTANCE = MAX_Y - MIN_Y;
}

void MyScroll::toUseDepthMeter(const std::shared_ptr<rt::Sprite>& bar,
                               const std::shared_ptr<rt::Sprite>& area, const std::shared_ptr<rt::Sprite>& up,
                               const std::shared_ptr<rt::Sprite>& down) {
    toEjectDepthMeter();
    depthManager_ = std::make_unique<DepthManager>(*this, bar, area);
    if (up && down) depthManager_->addUpDownBtn(up, down);
}

void MyScroll::toEjectDepthMeter() {
    if (!depthManager_) return;
    depthManager_->_remove();
    depthManager_.reset();
}

void MyScroll::addRegistHandler(const std::shared_ptr<rt::DisplayObject>& obj) {
    for (const auto& h : handlers)
        if (h.lock() == obj) return;
    handlers.push_back(obj);
    listen(obj, true);
}

void MyScroll::_remove() {
    if (auto container = TargetContainer.lock();
        container && tgHitArea && tgHitArea->parent() == container.get())
        tgHitArea->_remove();
    tgHitArea.reset();
    _tapDown(nullptr);
    _noTouch();
    loopMovementY = movementY = TargetMementoY = DISTANCE = MAX_Y = MIN_Y = 0;
    toEjectDepthMeter();
    containsMcs.clear();
    detachAll();
    handlers.clear();
    TargetContainer.reset();
    scene.reset();
}
