#include "mc/FishMure3MC.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(FishMure3MC, "FishMure3MC");

FishMure3MC::FishMure3MC() : FishMureMC("FishMure3MC", FISH_KEY) {}
