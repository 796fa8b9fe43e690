/*
 * Takes itself and its children out of mouse input, so taps pass the balloon by.
 */
#include "mc/HukidashiTatemonoMC.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(HukidashiTatemonoMC, "HukidashiTatemonoMC");

HukidashiTatemonoMC::HukidashiTatemonoMC() : rt::MovieClip("HukidashiTatemonoMC") {
    setMouseEnabled(false);
    setMouseChildren(false);
}
