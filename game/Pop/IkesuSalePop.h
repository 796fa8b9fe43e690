#pragma once
// The sale confirmation of the preserve: the number of marked fish and their total price, with
// close (1) and sell (2). The sell button has no click sound: the scene plays the sale's.
#include <memory>

#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class IkesuSalePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_SALE = 2;

    IkesuSalePop();
    void startPop(int fishNumTemp, int moneyTemp);
    void startPop() override { startPop(0, 0); }

    int fishNum = 0;
    int money = 0;
    std::shared_ptr<rt::TextField> fishNumText, moneyText;
};
