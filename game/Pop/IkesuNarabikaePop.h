#pragma once
// The preserve's sort chooser: close (1), price (2), name (4), rarity (8), acquisition order (16).
#include "Pop/BasePop.h"

class IkesuNarabikaePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_PRICE = 2;
    static constexpr int BTN_HIRAGANA = 4;
    static constexpr int BTN_RARE = 8;
    static constexpr int BTN_NYUSYU = 16;

    IkesuNarabikaePop();
};
