#pragma once
// The terms consent dialog: close, agree, or read the terms. Recording the consent is the
// owner's action.
#include "Pop/BasePop.h"

class RiyouKiyakuKakuninPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_DOUI = 2;
    static constexpr int BTN_KIYAKU = 4;

    RiyouKiyakuKakuninPop();
};
