#pragma once
// The rarity badge of a fish: one letter, F for rank 1 up to S for rank 7. Placed children:
// rare_f, rare_e, rare_d, rare_c, rare_b, rare_a, rare_s.
#include "engine/display/MovieClip.h"

class RareDispMC : public rt::MovieClip {
  public:
    static constexpr int RARE_F = 1;
    static constexpr int RARE_E = 2;
    static constexpr int RARE_D = 3;
    static constexpr int RARE_C = 4;
    static constexpr int RARE_B = 5;
    static constexpr int RARE_A = 6;
    static constexpr int RARE_S = 7;

    RareDispMC();
    // Shows the letter of the rank; any other value shows none.
    void setRare(int rareNoTemp);
    void _delete();

    int rareNo = 0;
};
