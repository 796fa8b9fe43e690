#include "mc/FishMure1MC.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(FishMure1MC, "FishMure1MC");

FishMure1MC::FishMure1MC() : FishMureMC("FishMure1MC", FISH_KEY) {}
