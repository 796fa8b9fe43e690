#include "mc/FishMure2MC.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(FishMure2MC, "FishMure2MC");

FishMure2MC::FishMure2MC() : FishMureMC("FishMure2MC", FISH_KEY) {}
