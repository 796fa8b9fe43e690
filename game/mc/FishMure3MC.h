#pragma once
// The school of the fish with picture key 167.
#include "mc/FishMureMC.h"

class FishMure3MC : public FishMureMC {
  public:
    static constexpr int FISH_KEY = 167;
    FishMure3MC();
};
