#pragma once
// The school of the fish with picture key 1.
#include "mc/FishMureMC.h"

class FishMure1MC : public FishMureMC {
  public:
    static constexpr int FISH_KEY = 1;
    FishMure1MC();
};
