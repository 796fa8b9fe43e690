#pragma once
// The unlock confirmation of a locked gate: the gate's place name and price from the lock table
// of the field being played, a no button and a yes button offered only when the money held covers
// the price (else a greyed look-alike that answers no touch). Bits: 1 no, 2 yes. The scene reads
// lockIdxNo, lockNo and money when yes is pressed and hands them to the unlock show.
#include <memory>

#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class KaihouKakuninPop : public BasePop {
  public:
    static constexpr int BTN_NO = 1;
    static constexpr int BTN_YES = 2;

    KaihouKakuninPop();
    // gateNo: the gate's number in the field's gate list (the lock table's gateNo of this field);
    // lockNoTemp: the lock table's number, the index of the gate's opening flag.
    void startPop(int gateNo, int lockNoTemp);
    using BasePop::startPop;

    int lockNo = 0;
    int lockIdxNo = 0;
    int money = 0;
    std::shared_ptr<rt::MovieClip> kaihouSyousaiBoxMC;
    std::shared_ptr<rt::DisplayObjectContainer> yesBtn, disnabledBtn, noBtn;
    std::shared_ptr<rt::TextField> nameText, moneyText;
};
