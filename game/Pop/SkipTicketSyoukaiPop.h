#pragma once
// The one-time introduction of skip tickets at the end of story event 12: close (bit 1).
#include "Pop/BasePop.h"

class SkipTicketSyoukaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    SkipTicketSyoukaiPop();
};
