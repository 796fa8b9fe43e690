#pragma once
// The notice that no rewarded video could be shown: close (bit 1). Opening it hides the
// rectangle advert, and closing it does not bring it back.
#include "Pop/BasePop.h"

class NoAdPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    NoAdPop();
    void startPop() override;
};
