#pragma once
// The school of the fish with picture key 169.
#include "mc/FishMureMC.h"

class FishMure2MC : public FishMureMC {
  public:
    static constexpr int FISH_KEY = 169;
    FishMure2MC();
};
