#pragma once
// The invitation to the maker's messenger account: close (bit 1) and open the account page
// (bit 2; the dialog stays open and may open it again).
#include "Pop/BasePop.h"

class LineAtPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_LINE_AT = 2;

    LineAtPop();
};
