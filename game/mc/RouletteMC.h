#pragma once
// The wheel of the reward roulette: eight slot holders `hosyu_1` to `hosyu_8` around the clip's
// centre, turned as a whole. The prize is drawn when the wheel is laid out (setHousyu); the
// spin only presents it. Angles run from -180 (exclusive) to 180 (inclusive).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

namespace rt {
class Random;
}

class RouletteMC : public rt::MovieClip {
  public:
    static constexpr std::array<int, 6> KAKURITU_VEC = {60, 50, 50, 50, 50, 4};
    static constexpr std::array<int, 4> KAKURITU_POWUP_VEC = {50, 50, 50, 20};
    static constexpr std::array<int, 8> HOSYU_ROTATE_VEC = {0, 45, 90, 135, 180, -135, -90, -45};

    // The draw's outcome: the prize code 1 to 9 and the slot 1 to 8 that carries it.
    struct Draw {
        int kakuteiNo = 0;
        int perElementNo = 0;
    };
    // The power-up weight raised by the misses in a row: 4, 40 (5+), 80 (10+), 120 (15+).
    static int powUpWeightOf(int hazureCnt);
    // The prize draw (first r over the six weights; the first and third spin of a save forced to
    // a power-up; the power-up's kind; the slot), in that order of draws.
    static Draw chusen(rt::Random& random, int hazureCnt, int countAll);
    // The library symbol of a prize code's icon.
    static std::string iconOf(int code);
    // An angle brought into (-180, 180].
    static double normalize(double angle);

    RouletteMC();
    // Draws the prize from the game state's counters and lays out the eight slots.
    void setHousyu();
    void setElements();
    // siteiNo 0: a random code 1 to 9.
    void setElement(rt::DisplayObjectContainer& element, int siteiNo = 0);
    bool checkStop(double sabun) const;
    // Turns the wheel by deg, keeping the angle in (-180, 180].
    void turn(double deg);
    void setAngle(double deg);
    double angle() const { return angle_; }
    void _delete();

    int kakuteiNo = 0;
    int perElementNo = 1;
    double perElementRotate = 0;
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> hosyuElementVec;

  private:
    double angle_ = 0;
};
