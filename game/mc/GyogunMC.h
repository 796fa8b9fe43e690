#pragma once
// A shoal that swims in from one side near a point, eases up to its speed, sways and fades away.
// Nothing in the game starts one; its owner would call setAnim and then play_loop once per frame.
#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

namespace rt {
class Random;
}

class GyogunMC : public rt::MovieClip {
  public:
    static constexpr int STAT_TAIKI = 0;
    static constexpr int STAT_IN = 1;
    static constexpr int STAT_OUT = 2;
    static constexpr int STAT_STOP = 3;
    static constexpr int ANIMATION_TIME = 200;

    GyogunMC();

    void setAnim(double startX, double startY);
    void play_loop();

    int stat = STAT_TAIKI;
    int currentTime = 0;
    int speed = 1;
    int houkou = 1;
    // 1 swims to the left, 2 to the right.
    int animNo = 1;
    int animationTime = ANIMATION_TIME;
    rt::Point startPoint;

    // The draws of speed, direction and offset; the runtime's random source when null.
    rt::Random* random = nullptr;

  private:
    void move();
};
