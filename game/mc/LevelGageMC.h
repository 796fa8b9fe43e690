#pragma once
// The level gauge: the player's level inside a ring that fills clockwise with the share of the
// current level's experience, the right half first, then the left. Each half is revealed by a
// half-disc mask turned by rotation: `migiMask` up to 180 degrees, then `hidariMask`. Placed
// children: levelText, gage{migi, hidari, migiMask, hidariMask}.
#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class LevelGageMC : public rt::MovieClip {
  public:
    LevelGageMC();

    // Redraws from the player's level and total experience.
    void setLevelData();
    // The share drawn for a level span. The top level has no next total (the rank table's -1):
    // its gauge is shown full, and any share is held to 0..1 so a span of zero or less never divides.
    static double share(int before, int next, int total);

    int beforeNextLevelupExp = 0;
    int NextLevelupExp = 0;
    int mokuhyouExp = 0;
    int currentExp = 0;

    rt::TextField& levelText() const { return *levelText_; }
    rt::DisplayObject& migiMask() const { return *migiMask_; }
    rt::DisplayObject& hidariMask() const { return *hidariMask_; }

  private:
    rt::TextField* levelText_ = nullptr;
    rt::DisplayObject* migiMask_ = nullptr;
    rt::DisplayObject* hidariMask_ = nullptr;
};
