#pragma once
// Drags a large element with one finger and pinch-zooms it with two. A drag follows the finger
// through a short queue of moves, a flick ends in a 10-frame glide, a pinch beyond the zoom range
// springs back to it after the release, and after every gesture the element is pulled back to
// cover the view area (or to stay inside it when smaller). Touch handlers only record; the
// element changes only in play_loop, which the owner calls once per frame, and in setScale,
// slide and fix.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "engine/geom/Geom.h"

namespace rt {
class DisplayObject;
class Stage;
class TouchEvent;
}  // namespace rt

class MyMultiDraggable {
  public:
    using Element = std::shared_ptr<rt::DisplayObject>;

    // Switches the stage to individual touch points and listens for touches on eventSource.
    MyMultiDraggable(const Element& target, const Element& eventSource);
    ~MyMultiDraggable();
    MyMultiDraggable(const MyMultiDraggable&) = delete;
    MyMultiDraggable& operator=(const MyMultiDraggable&) = delete;

    // The range the element returns to; the hard range while pinching becomes min * 0.5 to
    // max * 1.5.
    void setScaleLimit(double min, double max);
    void setScaleLimitOver(double min, double max);
    void setViewArea(double top, double bottom, double left, double right);
    void _start();
    void _stop();
    void play_loop();
    // Keeps the element's point under stage (320, 480) there; no limits, no pull-back.
    void setScale(double sx, double sy);
    void slide(double tx, double ty);
    // Moves the element at once by the first out-of-area edge correction of each axis.
    void fix();
    double checkLimitX() const;
    double checkLimitY() const;
    void touchReset();
    void shutdown();
    void moment_clear();
    void ignoreCheck();
    void updateRect();
    void flgReset();
    bool isZoom() const { return _is_zoom; }
    bool isMove() const { return _is_move; }
    double scale() const;
    rt::Point center() const { return _center; }
    Element eventTarget() const { return target_.lock(); }
    void _remove();

    static double easeCircOut(double t, double b, double c, double dur);
    static double easeCubicIn(double t, double b, double c, double dur);

    double SCALE_MIN = 0.8;
    double SCALE_MAX = 2;
    double SCALE_MIN_OVER = 0.6;
    double SCALE_MAX_OVER = 2.5;
    double SCALE_SPEED = 0.5;
    double VIEW_STAGE_MIN_X = -120;
    double VIEW_STAGE_MAX_X = 760;
    double VIEW_STAGE_MIN_Y = -100;
    double VIEW_STAGE_MAX_Y = 1220;
    rt::Rectangle OBJECT_RECT;
    // Follows the element's bottom edge when set.
    std::weak_ptr<rt::DisplayObject> marker;

    struct Move {
        double x;
        double y;
        int mid;
    };
    std::vector<int> _downQueue;
    std::map<int, rt::Point> _touches;
    std::array<std::optional<rt::Point>, 2> pts;
    rt::Matrix _downMatrix;
    double lx = 0;
    double ly = 0;
    double mx = 0;
    double my = 0;
    int mid = 0;
    bool locusUpdate = false;
    std::deque<Move> mouseLocus;
    int locusUpdateCnt = 0;
    int64_t downTime = 0;
    int64_t lastUpdateTime = 0;
    int64_t lt = 0;
    bool lastDistUpdateFlg = false;
    double last_dist = 0;
    double new_dist = 0;
    rt::Point _center_gp;
    rt::Point _center;
    bool touchEndFlg = false;
    bool momentIgnore = false;
    double frame_moment_x = 0;
    double frame_moment_y = 0;
    std::array<double, 6> moment_x_log{};
    std::array<double, 6> moment_y_log{};
    int limitCheckFlg = 0;
    int shiftFlg = 0;
    std::deque<double> momentX;
    std::deque<double> momentY;
    int startFlg = 0;
    bool _is_zoom = false;
    bool _is_move = false;
    bool updateFlg = false;

  private:
    struct Edges {
        double left, right, top, bottom;
    };
    void onTouchBegin(const rt::TouchEvent& e);
    void onTouchMove(const rt::TouchEvent& e);
    void onTouchEnd();
    void onMouseLeave();
    void attach(const Element& node, std::string_view type, rt::EventDispatcher::Listener fn,
                bool capture = false, int priority = 0);
    void detach(std::optional<std::size_t>& index);
    void resync();
    void dragOrPinch(const std::array<std::optional<rt::Point>, 4>& four);
    void releaseHandling();
    void pullBack(double mx, double my);
    void zoomReturnStep();
    // Scales the element's whole matrix by k about a stage point, which stays where it is.
    void scaleAbout(rt::DisplayObject& t, rt::Matrix m, const rt::Point& stagePoint) const;
    Edges edges() const;
    int64_t now() const;
    void pushLogs();

    std::weak_ptr<rt::DisplayObject> target_;
    std::weak_ptr<rt::DisplayObject> eventSource_;
    std::weak_ptr<rt::DisplayObject> stage_;
    // The latest point of fingers 0 and 1, kept past the end of a gesture for its queued moves.
    std::array<std::optional<rt::Point>, 2> fingerNow_;
    struct Attached {
        std::weak_ptr<rt::DisplayObject> node;
        rt::ListenerId id;
        bool live;
    };
    std::vector<Attached> attached_;
    std::optional<std::size_t> moveListener_;
    std::optional<std::size_t> releaseListener_;
    rt::Liveness alive_;  // the listeners attached die with the object
};
