#pragma once
// A trail of five bubbles rising from the diver, each fading in as it rises and fading out past
// its range, then starting again from its placed point. Stepped with the diver's step code and
// facing; nothing in the game steps it, so its bubbles stay transparent. Placed children: awa1
// to awa5.
#include <array>
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

class PlayerAwaMC : public rt::MovieClip {
  public:
    static constexpr int AWA_NUM = 5;
    static constexpr int STEP_TAIKI = 0;
    static constexpr int STEP_YOKO_TAIKI = 1;
    static constexpr int STEP_UE_TAIKI = 2;
    static constexpr int STEP_START = 3;
    static constexpr int STEP_YOKO = 4;
    static constexpr int STEP_UE = 5;
    static constexpr int STEP_SHITA = 6;
    static constexpr double ALPHA_STEP = 0.2;

    PlayerAwaMC();

    // One frame for the diver's step code and horizontal facing (1 or -1); other codes move
    // nothing.
    void play_loop(int moveFlgTemp, double scaleTemp);

    // awaStat[i] and awaPoint[i] belong to bubble i + 1: 0 rising, 1 fading out.
    std::array<int, AWA_NUM> awaStat{};
    std::array<rt::Point, AWA_NUM> awaPoint{};
    std::array<rt::DisplayObject*, AWA_NUM> awa{};
};
