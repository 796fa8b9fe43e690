/*
 * Drags the handle of a vertical zoom bar by touch and places it from a zoom value. The touch
 * handlers only store a state and a position, and play_loop consumes them once per frame. Both
 * ways of moving the handle, moveHandle and setScale, clamp its y to the track. _delete lets go of
 * the children, after which the other methods take their null branches.
 */
#include "mc/MapScaleBar.h"

#include <algorithm>

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Stage.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(MapScaleBar, "MapScaleBar");

namespace {
// The names run against the numbers: SCROLL_POSITION_Y_MAX is -129.75 and so the lower bound,
// which std::clamp takes first.
double clampHandle(double y) {
    return std::clamp(y, MapScaleBar::SCROLL_POSITION_Y_MAX, MapScaleBar::SCROLL_POSITION_Y_MIN);
}
}  // namespace

MapScaleBar::MapScaleBar() : rt::MovieClip("MapScaleBar") {
    _dummy = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("_dummy"));
    handler = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("handler"));
}

double MapScaleBar::trackHeight() const {
    return _dummy ? _dummy->height() : -SCROLL_POSITION_Y_MAX;
}

double MapScaleBar::handleY() const {
    return handler ? handler->y() : 0;
}

void MapScaleBar::onDown(const rt::Point& p) {
    touchStat = TOUCH_DOWN;
    downPoint = p;
    touchStageY = p.y;
}
void MapScaleBar::onUp(double y) {
    touchStat = TOUCH_UP;
    touchStageY = y;
}
void MapScaleBar::onMove(double y) {
    // A press not acted on yet stays: the finger's first move arrives with it.
    if (touchStat != TOUCH_DOWN) touchStat = TOUCH_MOVE;
    touchStageY = y;
}
void MapScaleBar::onOut(double y) {
    touchStat = TOUCH_OUT;
    touchStageY = y;
}

void MapScaleBar::moveHandle(double stageY) {
    if (!handler) return;
    handler->setY(clampHandle(stageY - 2 * trackHeight() - handler->height()));
}

void MapScaleBar::play_loop() {
    const int t = touchStat;
    // Cleared before acting, so a touch is handled once and a frame without a new one does
    // nothing.
    touchStat = 0;
    switch (t) {
        case TOUCH_DOWN:
            if (stage()) {
                const rt::Rectangle b = getBounds(stage());
                // The press point decides the hit, while touchStageY may already hold a later
                // move's y.
                if (b.contains(downPoint.x, downPoint.y)) {
                    touchDownFlg = 1;
                    moveHandle(touchStageY);
                }
            }
            break;
        case TOUCH_UP:
        case TOUCH_OUT:
            touchDownFlg = 0;
            break;
        case TOUCH_MOVE:
            if (touchDownFlg == 1) moveHandle(touchStageY);
            break;
        default:
            break;
    }
}

void MapScaleBar::setScale(double zoom, int steps) {
    if (!handler || steps <= 0) return;
    // A higher zoom gives a more negative y: zoom 3.2 with 50 steps on a 129.75 track is 44.44
    // steps of 2.595, so about -115.3.
    handler->setY(clampHandle(-((zoom - SCALE_MIN) / STEP_SCALE) * (trackHeight() / steps)));
}

void MapScaleBar::_delete() {
    Tutility::_stopAllMovieClips(*this);
    if (rt::Runtime::currentOrNull()) Main::root().buttonManager->removeEventListenerAll(this);
    if (_dummy) _dummy->removeChildren();
    if (handler) handler->removeChildren();
    _dummy.reset();
    handler.reset();
    removeChildren();
}
