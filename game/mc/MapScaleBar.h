#pragma once
// The world map's zoom bar: a vertical track `_dummy` with the handle `handler`, whose y runs
// from 0 (the foot, zoom 0.7) up to -129.75. Touches only latch (the latest since the last frame
// counts); play_loop acts on them: a touch-down within the bar holds the handle and brings it to
// the finger, a move drags it while held, a touch-up or the finger leaving the dialog lets it
// go; a move does not undo a press not yet acted on. The map reads touchDownFlg and the handle's y; while the
// handle is free it puts the handle at the height of the current zoom with setScale. One step of the track is
// worth 0.05625 of zoom, so 3.2 lies at about 115.3 up on a 129.75 track.
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

class MapScaleBar : public rt::MovieClip {
  public:
    static constexpr double SCROLL_POSITION_Y_MIN = 0;
    static constexpr double SCROLL_POSITION_Y_MAX = -129.75;
    static constexpr double STEP_SCALE = 0.05625;
    static constexpr double SCALE_MIN = 0.7;
    static constexpr int TOUCH_DOWN = 1;
    static constexpr int TOUCH_UP = 2;
    static constexpr int TOUCH_OUT = 3;
    static constexpr int TOUCH_MOVE = 4;

    MapScaleBar();
    void onDown(const rt::Point& stagePoint);
    void onUp(double stageY);
    void onMove(double stageY);
    void onOut(double stageY);
    void play_loop();
    void setScale(double zoom, int steps);
    void _delete();

    double trackHeight() const;
    double handleY() const;

    int touchDownFlg = 0;
    int touchStat = 0;
    double touchStageY = 0;
    rt::Point downPoint;
    std::shared_ptr<rt::DisplayObjectContainer> _dummy, handler;

  private:
    void moveHandle(double stageY);
};
