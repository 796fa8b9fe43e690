#include "lib/MyMultiDraggable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/input/TouchEvent.h"
#include "geom/MatrixHelper.h"

namespace {

rt::Point toParent(const rt::DisplayObject& t, const rt::Point& stagePoint) {
    return t.parent() ? t.parent()->globalToLocal(stagePoint) : stagePoint;
}

}  // namespace

MyMultiDraggable::MyMultiDraggable(const Element& target, const Element& eventSource)
    : target_(target), eventSource_(eventSource) {
    rt::Stage& stage = rt::Stage::current();
    stage.setMultitouchInputMode(rt::MultitouchInputMode::TouchPoint);
    stage_ = stage.sharedSelf();
    attach(eventSource, rt::TouchEvent::TOUCH_BEGIN,
           [this](rt::Event& e) { onTouchBegin(static_cast<rt::TouchEvent&>(e)); });
    attach(stage.sharedSelf(), rt::EventType::MOUSE_LEAVE, [this](rt::Event&) { onMouseLeave(); });
    updateRect();
}

MyMultiDraggable::~MyMultiDraggable() {
    _remove();
}

void MyMultiDraggable::attach(const Element& node, std::string_view type, rt::EventDispatcher::Listener fn,
                              bool capture, int priority) {
    rt::ListenerOptions o;
    o.lifetime(alive_.watch());
    o.capture = capture;
    o.priority = priority;
    const rt::ListenerId id = node->addEventListener(type, std::move(fn), o);
    attached_.push_back(Attached{node, id, true});
}

void MyMultiDraggable::detach(std::optional<std::size_t>& index) {
    if (!index) return;
    auto& a = attached_[*index];
    if (a.live) {
        if (auto n = a.node.lock()) n->removeEventListener(a.id);
        a.live = false;
    }
    index.reset();
}

int64_t MyMultiDraggable::now() const {
    auto s = stage_.lock();
    return s ? static_cast<rt::Stage*>(s.get())->runtime().clock().monotonicMs() : 0;
}

void MyMultiDraggable::setScaleLimit(double min, double max) {
    if (min > max) std::swap(min, max);
    SCALE_MIN = min;
    SCALE_MIN_OVER = min * 0.5;
    SCALE_MAX = max;
    SCALE_MAX_OVER = max * 1.5;
}

void MyMultiDraggable::setScaleLimitOver(double min, double max) {
    if (min > max) std::swap(min, max);
    SCALE_MIN_OVER = min;
    SCALE_MAX_OVER = max;
}

void MyMultiDraggable::setViewArea(double top, double bottom, double left, double right) {
    VIEW_STAGE_MIN_Y = std::min(top, bottom);
    VIEW_STAGE_MAX_Y = std::max(top, bottom);
    VIEW_STAGE_MIN_X = std::min(left, right);
    VIEW_STAGE_MAX_X = std::max(left, right);
}

void MyMultiDraggable::_start() {
    startFlg = 1;
}

void MyMultiDraggable::_stop() {
    startFlg = 0;
    _downQueue.clear();
    _touches.clear();
}

void MyMultiDraggable::resync() {
    auto t = target_.lock();
    if (t) _downMatrix = t->matrix();
    for (std::size_t i = 0; i < 2; ++i) {
        pts[i].reset();
        if (i < _downQueue.size()) pts[i] = _touches[_downQueue[i]];
        fingerNow_[i] = pts[i];
    }
    lx = ly = 0;
}

void MyMultiDraggable::onTouchBegin(const rt::TouchEvent& e) {
    if (shiftFlg != 0) return;
    auto source = eventSource_.lock();
    if (!source) return;
    if (_downQueue.empty()) {
        if (!moveListener_) {
            attach(source, rt::TouchEvent::TOUCH_MOVE,
                   [this](rt::Event& ev) { onTouchMove(static_cast<rt::TouchEvent&>(ev)); });
            moveListener_ = attached_.size() - 1;
        }
        // Once attached, every later release anywhere runs the release steps (so releasing
        // another control also pulls the element back); only _remove detaches it.
        if (!releaseListener_) {
            if (auto s = stage_.lock()) {
                attach(
                    s, rt::TouchEvent::TOUCH_END, [this](rt::Event&) { onTouchEnd(); }, true, 1);
                releaseListener_ = attached_.size() - 1;
            }
        }
    }
    touchEndFlg = false;
    if (std::find(_downQueue.begin(), _downQueue.end(), e.touchPointID) == _downQueue.end())
        _downQueue.push_back(e.touchPointID);
    _touches[e.touchPointID] = e.stagePoint();
    mouseLocus.clear();
    moment_x_log.fill(0);
    moment_y_log.fill(0);
    resync();
    if (_downQueue.size() == 2) lastDistUpdateFlg = true;
    momentX.clear();
    momentY.clear();
    momentIgnore = false;
    downTime = 0;
    locusUpdateCnt = 0;
}

void MyMultiDraggable::onTouchMove(const rt::TouchEvent& e) {
    auto it = std::find(_downQueue.begin(), _downQueue.end(), e.touchPointID);
    if (it == _downQueue.end()) return;
    const rt::Point p = e.stagePoint();
    const bool oneFinger = _downQueue.size() == 1;
    if (oneFinger && rt::Point::distance(p, _touches[e.touchPointID]) < 10) return;
    _touches[e.touchPointID] = p;
    mx = p.x;
    my = p.y;
    mid = static_cast<int>(it - _downQueue.begin());
    locusUpdate = true;
    lastUpdateTime = now();
    if (oneFinger) {
        if (downTime == 0) downTime = lastUpdateTime;
    } else {
        mouseLocus.clear();
        downTime = -999;
    }
}

void MyMultiDraggable::onTouchEnd() {
    if (!startFlg) return;
    if (_downQueue.size() > 1) {
        mouseLocus.clear();
        locusUpdate = false;
    }
    touchReset();
    if (now() - lt > 80) momentIgnore = true;
    touchEndFlg = true;
}

void MyMultiDraggable::onMouseLeave() {
    touchReset();
    touchEndFlg = true;
}

void MyMultiDraggable::touchReset() {
    _downQueue.clear();
    _touches.clear();
    detach(moveListener_);
}

void MyMultiDraggable::moment_clear() {
    momentX.clear();
    momentY.clear();
    shiftFlg = 0;
    limitCheckFlg = 0;
}

void MyMultiDraggable::shutdown() {
    touchReset();
    moment_clear();
    touchEndFlg = false;
    locusUpdate = false;
    mouseLocus.clear();
}

void MyMultiDraggable::ignoreCheck() {
    touchEndFlg = false;
    limitCheckFlg = 0;
}

void MyMultiDraggable::updateRect() {
    if (auto t = target_.lock()) OBJECT_RECT = t->getBounds(t.get());
}

void MyMultiDraggable::flgReset() {
    _is_zoom = false;
    _is_move = false;
}

double MyMultiDraggable::scale() const {
    auto t = target_.lock();
    return t ? t->matrix().d : 0;
}

void MyMultiDraggable::pushLogs() {
    std::copy_backward(moment_x_log.begin(), moment_x_log.end() - 1, moment_x_log.end());
    std::copy_backward(moment_y_log.begin(), moment_y_log.end() - 1, moment_y_log.end());
    moment_x_log[0] = frame_moment_x;
    moment_y_log[0] = frame_moment_y;
}

void MyMultiDraggable::play_loop() {
    if (!startFlg) return;
    auto t = target_.lock();
    if (!t) return;

    if (shiftFlg != 0) {
        zoomReturnStep();
        if (shiftFlg != 0) return;
    }
    if (!momentX.empty() || !momentY.empty()) {
        if (!momentX.empty()) {
            t->setX(momentX.front());
            momentX.pop_front();
        }
        if (!momentY.empty()) {
            t->setY(momentY.front());
            momentY.pop_front();
        }
        _is_move = true;
        return;
    }

    frame_moment_x = frame_moment_y = 0;
    if (locusUpdate) {
        mouseLocus.push_back({mx, my, mid});
        lt = lastUpdateTime;
        ++locusUpdateCnt;
        locusUpdate = false;
    }

    // A long drag lags the finger: the more moves since the press, the longer a burst waits.
    static constexpr int64_t DELAYS[] = {0, 0, 0, 30, 30, 60, 60, 90, 90, 120, 120};
    const int64_t delay = locusUpdateCnt >= 11 ? 150 : DELAYS[locusUpdateCnt];
    if (downTime != 0 && !mouseLocus.empty() && now() > downTime + delay) updateFlg = true;

    if (updateFlg && !mouseLocus.empty()) {
        const Move m = mouseLocus.front();
        mouseLocus.pop_front();
        for (std::size_t i = 0; i < 2 && i < _downQueue.size(); ++i) fingerNow_[i] = _touches[_downQueue[i]];
        fingerNow_[m.mid == 0 ? 0 : 1] = rt::Point{m.x, m.y};
        std::array<std::optional<rt::Point>, 4> four{pts[0], pts[1], fingerNow_[0],
                                                     pts[1] ? fingerNow_[1] : std::nullopt};
        dragOrPinch(four);
        if (mouseLocus.empty() && downTime != -999) downTime = 0;
    }

    pushLogs();
    if (touchEndFlg && mouseLocus.empty()) {
        releaseHandling();
        touchEndFlg = false;
    }
    if (auto mk = marker.lock()) {
        mk->setX(t->x());
        mk->setY(edges().bottom);
    }
    updateFlg = false;
}

void MyMultiDraggable::dragOrPinch(const std::array<std::optional<rt::Point>, 4>& four) {
    auto t = target_.lock();
    if (!t) return;
    if (auto T = MatrixHelper::deltaMatrixArray(four)) {
        t->setMatrix(_downMatrix.concat(*T));
        // A displacement is only logged when the previous total offset has no zero component.
        if (lx != 0 && ly != 0) {
            frame_moment_x = T->tx - lx;
            frame_moment_y = T->ty - ly;
        }
        lx = T->tx;
        ly = T->ty;
        _is_move = true;
        return;
    }
    if (!four[2] || !four[3] || !pts[0] || !pts[1]) return;
    const double D = rt::Point::distance(*four[2], *four[3]);
    new_dist = D;
    if (lastDistUpdateFlg) {
        lastDistUpdateFlg = false;
        last_dist = D;
    }
    // The centre stays where the two fingers were when the second touched down.
    _center_gp = {(pts[0]->x + pts[1]->x) / 2, (pts[0]->y + pts[1]->y) / 2};
    _center = t->globalToLocal(_center_gp);
    if (D == last_dist) return;
    const double s = D - last_dist;
    last_dist = D;
    if (std::fabs(s) <= 2) return;
    const double k = 1 + s / 100 * SCALE_SPEED;
    rt::Matrix m = t->matrix();
    m = {m.a * k, m.b * k, m.c * k, m.d * k, m.tx * k, m.ty * k};
    m.a = std::clamp(m.a, SCALE_MIN_OVER, SCALE_MAX_OVER);
    m.d = std::clamp(m.d, SCALE_MIN_OVER, SCALE_MAX_OVER);
    scaleAbout(*t, m, _center_gp);
    _is_zoom = true;
    limitCheckFlg = 2;
}

void MyMultiDraggable::scaleAbout(rt::DisplayObject& t, rt::Matrix m, const rt::Point& stagePoint) const {
    const rt::Point anchor = toParent(t, stagePoint);
    const rt::Point local = t.matrix().inverted().transformPoint(anchor);
    const rt::Point moved = m.transformPoint(local);
    m.tx += anchor.x - moved.x;
    m.ty += anchor.y - moved.y;
    t.setMatrix(m);
}

void MyMultiDraggable::zoomReturnStep() {
    auto t = target_.lock();
    if (!t) return;
    const double d = t->matrix().d;
    double limit;
    double f;
    if (d > SCALE_MAX) {
        limit = SCALE_MAX;
        f = d * 0.75 < SCALE_MAX ? SCALE_MAX / d : 0.75;
    } else if (d < SCALE_MIN) {
        limit = SCALE_MIN;
        f = d * 1.25 > SCALE_MIN ? SCALE_MIN / d : 1.25;
    } else {
        shiftFlg = 0;
        pullBack(0, 0);
        return;
    }
    _is_zoom = true;
    rt::Matrix m = t->matrix();
    m = {m.a * f, m.b * f, m.c * f, m.d * f, m.tx * f, m.ty * f};
    // The last step lands on the limit itself, whatever the rounding of the quotient.
    if (f == limit / d) m.a = m.d = limit;
    scaleAbout(*t, m, _center_gp);
}

void MyMultiDraggable::releaseHandling() {
    auto t = target_.lock();
    if (!t) return;
    if (limitCheckFlg == 2) {
        limitCheckFlg = 0;
        const double d = t->matrix().d;
        if (d < SCALE_MIN || d > SCALE_MAX)
            shiftFlg = 2;
        else
            pullBack(0, 0);
        return;
    }
    if (momentIgnore) {
        momentIgnore = false;
        moment_x_log.fill(0);
        moment_y_log.fill(0);
        pullBack(0, 0);
        return;
    }
    auto glide = [](const std::array<double, 6>& log) {
        double ref = log[0];
        double sum = log[0];
        if (std::fabs(ref) < 1) ref = 0;
        const double older = log[1];
        if (ref == 0) {
            sum += older;
        } else if (!((ref > 0 && older < -10) || (ref < 0 && older > 10))) {
            sum += older;
        }
        return sum;
    };
    pullBack(glide(moment_x_log), glide(moment_y_log));
}

MyMultiDraggable::Edges MyMultiDraggable::edges() const {
    auto t = target_.lock();
    if (!t) return {};
    return {t->x() + OBJECT_RECT.left() * t->scaleX(), t->x() + OBJECT_RECT.right() * t->scaleX(),
            t->y() + OBJECT_RECT.top() * t->scaleY(), t->y() + OBJECT_RECT.bottom() * t->scaleY()};
}

void MyMultiDraggable::pullBack(double dx, double dy) {
    auto t = target_.lock();
    if (!t) return;
    momentX.clear();
    momentY.clear();
    const Edges e = edges();
    if (e.right - e.left > VIEW_STAGE_MAX_X - VIEW_STAGE_MIN_X) {
        if (e.right + dx < VIEW_STAGE_MAX_X) dx = VIEW_STAGE_MAX_X - e.right;
        if (e.left + dx > VIEW_STAGE_MIN_X) dx = VIEW_STAGE_MIN_X - e.left;
    } else {
        if (e.left + dx < VIEW_STAGE_MIN_X) dx = VIEW_STAGE_MIN_X - e.left;
        if (e.right + dx > VIEW_STAGE_MAX_X) dx = VIEW_STAGE_MAX_X - e.right;
    }
    if (e.bottom - e.top > VIEW_STAGE_MAX_Y - VIEW_STAGE_MIN_Y) {
        if (e.bottom + dy < VIEW_STAGE_MAX_Y) dy = VIEW_STAGE_MAX_Y - e.bottom;
        if (e.top + dy > VIEW_STAGE_MIN_Y) dy = VIEW_STAGE_MIN_Y - e.top;
    } else {
        if (e.top + dy < VIEW_STAGE_MIN_Y) dy = VIEW_STAGE_MIN_Y - e.top;
        if (e.bottom + dy > VIEW_STAGE_MAX_Y) dy = VIEW_STAGE_MAX_Y - e.bottom;
    }
    if (dx == 0 && dy == 0) return;
    const double x0 = t->x();
    const double y0 = t->y();
    for (int i = 1; i <= 10; ++i) {
        const double f = easeCircOut(i, 0, 1, 10);
        momentX.push_back(x0 + dx * f);
        momentY.push_back(y0 + dy * f);
    }
}

double MyMultiDraggable::checkLimitX() const {
    const Edges e = edges();
    if (e.right - e.left > VIEW_STAGE_MAX_X - VIEW_STAGE_MIN_X) {
        if (e.right < VIEW_STAGE_MAX_X) return VIEW_STAGE_MAX_X - e.right;
        if (e.left > VIEW_STAGE_MIN_X) return VIEW_STAGE_MIN_X - e.left;
    } else {
        if (e.left < VIEW_STAGE_MIN_X) return VIEW_STAGE_MIN_X - e.left;
        if (e.right > VIEW_STAGE_MAX_X) return VIEW_STAGE_MAX_X - e.right;
    }
    return 0;
}

double MyMultiDraggable::checkLimitY() const {
    const Edges e = edges();
    if (e.bottom - e.top > VIEW_STAGE_MAX_Y - VIEW_STAGE_MIN_Y) {
        if (e.bottom < VIEW_STAGE_MAX_Y) return VIEW_STAGE_MAX_Y - e.bottom;
        if (e.top > VIEW_STAGE_MIN_Y) return VIEW_STAGE_MIN_Y - e.top;
    } else {
        if (e.top < VIEW_STAGE_MIN_Y) return VIEW_STAGE_MIN_Y - e.top;
        if (e.bottom > VIEW_STAGE_MAX_Y) return VIEW_STAGE_MAX_Y - e.bottom;
    }
    return 0;
}

void MyMultiDraggable::fix() {
    auto t = target_.lock();
    if (!t) return;
    const double cx = checkLimitX();
    const double cy = checkLimitY();
    t->setX(t->x() + cx);
    t->setY(t->y() + cy);
    momentX.clear();
    momentY.clear();
}

void MyMultiDraggable::setScale(double sx, double sy) {
    auto t = target_.lock();
    if (!t) return;
    const rt::Point anchor{320, 480};
    const rt::Point local = t->globalToLocal(anchor);
    t->setScaleX(sx);
    t->setScaleY(sy);
    const rt::Point now = toParent(*t, t->localToGlobal(local));
    const rt::Point want = toParent(*t, anchor);
    t->setX(t->x() + want.x - now.x);
    t->setY(t->y() + want.y - now.y);
    _downMatrix = t->matrix();
    updateFlg = false;
}

void MyMultiDraggable::slide(double tx, double ty) {
    auto t = target_.lock();
    if (!t) return;
    t->setX(t->x() + tx);
    t->setY(t->y() + ty);
    _downMatrix = t->matrix();
    updateFlg = false;
}

void MyMultiDraggable::_remove() {
    for (auto& a : attached_)
        if (a.live)
            if (auto n = a.node.lock()) n->removeEventListener(a.id);
    attached_.clear();
    moveListener_.reset();
    releaseListener_.reset();
    _downQueue.clear();
    _touches.clear();
    pts = {};
    fingerNow_ = {};
    _downMatrix = {};
    target_.reset();
}

double MyMultiDraggable::easeCircOut(double t, double b, double c, double dur) {
    t = std::min(t, dur);
    const double u = t / dur - 1;
    return c * std::sqrt(1 - u * u) + b;
}

double MyMultiDraggable::easeCubicIn(double t, double b, double c, double dur) {
    t = std::min(t, dur);
    const double u = t / dur;
    return c * u * u * u + b;
}
