#pragma once
// The confirmation of the first outfit: the diver in the chosen set with the arm raised,
// decide (bit 1) and cancel (bit 2). The owner on decide stores selectNo as head and body.
#include <memory>

#include "Pop/BasePop.h"

class PlayerMC;

class FirstSoubiKakuninPop : public BasePop {
  public:
    static constexpr int BTN_KETTEI = 1;
    static constexpr int BTN_CANCEL = 2;

    FirstSoubiKakuninPop();
    // Opens the dialog with the figure dressed in set setNo and posed once.
    void startPop(int setNo);
    void startPop() override { startPop(1); }
    void _delete() override;

    int setNo = 1;
    std::shared_ptr<rt::DisplayObjectContainer> ketteiBtn, cancelBtn;
    std::shared_ptr<PlayerMC> player;
};
