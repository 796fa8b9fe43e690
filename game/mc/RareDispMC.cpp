/*
 * Shows one of seven placed letter clips and hides the others, so the badge stays blank until a
 * rank from 1 to 7 is set.
 */
#include "mc/RareDispMC.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(RareDispMC, "RareDispMC");

namespace {
constexpr const char* LETTERS[] = {"rare_f", "rare_e", "rare_d", "rare_c", "rare_b", "rare_a", "rare_s"};
}

RareDispMC::RareDispMC() : rt::MovieClip("RareDispMC") {
    for (const char* n : LETTERS) getChildByName(n)->setVisible(false);
}

void RareDispMC::setRare(int rareNoTemp) {
    rareNo = rareNoTemp;
    // Rank r sits at index r - 1: rank 3 shows rare_d.
    for (int r = RARE_F; r <= RARE_S; ++r) getChildByName(LETTERS[r - 1])->setVisible(r == rareNo);
}

void RareDispMC::_delete() {
    for (const char* n : LETTERS)
        if (auto* c = getChildByName(n); c && c->asContainer()) c->asContainer()->removeChildren();
    removeChildren();
}
