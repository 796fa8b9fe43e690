#pragma once
// Lets the player drag a tall container up and down behind its window (the container's mask):
// after a dead zone it follows the finger, on release it glides on with a decaying speed, past
// either end it springs back, clips far outside the window are hidden, and an optional depth bar
// shows and sets the position. Vertical only. It has no timer: the owner calls play_loop once per
// frame, so speeds are pixels per frame.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {
class MovieClip;
class MouseEvent;
}  // namespace rt

class DepthManager;
class DummySprite;

class MyScroll {
  public:
    // Measures at once and listens to the pointer; it does not start. scene is the nearest scene
    // ancestor, whose release and roll-out also end a drag (none: only the container's do).
    explicit MyScroll(const std::shared_ptr<rt::Sprite>& target,
                      const std::shared_ptr<rt::DisplayObject>& scene = {});
    virtual ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    // Glide, spring-back, culling and the depth bar work only while started; dragging works
    // either way.
    void _start() { startFlg = true; }
    void _stop() { startFlg = false; }
    void play_loop();
    // Measures the hit area and the limits again, after the content changed.
    void checkMySize();
    // Taps on items should be ignored while this holds; it stays true after a drag whose last
    // step exceeded 5 px until the next press.
    bool isMoving() const;
    // 1 with the start of the content in view, 0 with its end; 1 when the content cannot scroll.
    double getNowPercent() const;
    void OrderDepth(double percents);
    void toUseDepthMeter(const std::shared_ptr<rt::Sprite>& bar, const std::shared_ptr<rt::Sprite>& area,
                         const std::shared_ptr<rt::Sprite>& up = {},
                         const std::shared_ptr<rt::Sprite>& down = {});
    void toEjectDepthMeter();
    // Makes obj feed the scroll like the container; a second registration is ignored.
    void addRegistHandler(const std::shared_ptr<rt::DisplayObject>& obj);
    void _remove();

    // The fraction the depth bar works with: (y - MIN_Y) / DISTANCE, uncut; 1 when the limits
    // coincide, where the quotient would be 0 / 0.
    double fractionOf(double y) const;
    DepthManager* depthManager() const { return depthManager_.get(); }
    std::shared_ptr<rt::Sprite> target() const { return TargetContainer.lock(); }

    std::weak_ptr<rt::Sprite> TargetContainer;
    std::shared_ptr<DummySprite> tgHitArea;
    bool startFlg = false;
    int mouseDownFlg = 0;
    double click_Y = 0;
    double def_click_Y = 0;
    double movementY = 0;
    double loopMovementY = 0;
    int zeroFlg = 0;
    double MIN_Y = 0;
    double MAX_Y = 0;
    double DISTANCE = 0;
    std::optional<double> VIEW_AREA_MIN_Y;
    std::optional<double> VIEW_AREA_MAX_Y;
    double TargetMementoY = 0;
    std::vector<std::weak_ptr<rt::MovieClip>> containsMcs;
    std::vector<std::weak_ptr<rt::DisplayObject>> handlers;
    double MIN_HIT_SIZE = 0;
    bool isMinimum = false;
    std::weak_ptr<rt::DisplayObject> scene;

  protected:
    void _tapDown(const rt::MouseEvent* e);
    void _move(const rt::MouseEvent& e);
    void _noTouch();
    void _mouseLeave();

  private:
    struct Attached {
        std::weak_ptr<rt::DisplayObject> node;
        rt::ListenerId id;
    };
    void listen(const std::shared_ptr<rt::DisplayObject>& node, bool withMoveAndPress);
    void attach(const std::shared_ptr<rt::DisplayObject>& node, std::string_view type,
                rt::EventDispatcher::Listener fn);
    void cull(rt::Sprite& container);
    void detachAll();

    std::unique_ptr<DepthManager> depthManager_;
    std::vector<Attached> attached_;
    // Listeners expire with this token, so none can reach a destroyed scroll.
    rt::Liveness alive_;  // the listeners attached die with the object
};
