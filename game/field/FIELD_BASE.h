#pragma once
// The base of every field: the grid of background cells and the fish placed for an area. The
// figures, markers and the field's own step build on it.
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"

class FIELD_BASE : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;
    ~FIELD_BASE() override = default;

    // Removes every fish figure from the field and places a fresh set for the area.
    virtual void createEnemy(int areaNoTemp);

    // Cell (i, j) is the field's placed picture "haikei_i_j", rows and columns from 1.
    std::vector<std::vector<std::shared_ptr<rt::DisplayObject>>> haikeiVec;
};
