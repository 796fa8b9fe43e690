#pragma once
// A building's speech balloon: once shown it plays its opening and rests on frame 10; its
// closing on frames 11 to 20 ends stopped and hidden. Placed children: _hitArea, _in.
#include "engine/display/MovieClip.h"

class HukidashiTatemonoMC : public rt::MovieClip {
  public:
    HukidashiTatemonoMC();
};
