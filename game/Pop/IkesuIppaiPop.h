#pragma once
// The notice that the preserve is full, shown instead of a hunt; close (1). Its close segment
// ends at frame 9.
#include "Pop/BasePop.h"

class IkesuIppaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    IkesuIppaiPop();
};
