#pragma once
// The quit dialog the back key opens: no (go on playing) or yes (end the game). What yes does
// is the owner's: the title ends at once, the scene of play saves first.
#include "Pop/BasePop.h"

class BackKeyMsgPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_YES = 2;

    BackKeyMsgPop();
};
