#pragma once
// The other menu: close (1), how to play (2), terms of use (4), skip tickets held (8) and
// contact (16). The owner acts on the first set bit in that order.
#include "Pop/BasePop.h"

class MenuSonotaPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_ASOBIKATA = 2;
    static constexpr int BTN_KIYAKU = 4;
    static constexpr int BTN_HAVE_TICKET = 8;
    static constexpr int BTN_OTOIAWASE = 16;

    MenuSonotaPop();
};
