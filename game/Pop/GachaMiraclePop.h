#pragma once
// The offer before a free spin: the plain spin, or the miracle spin (a revival charm for sure and
// better odds) for a rewarded video or a skip ticket. It has no close button. Bits: 1 plain spin,
// 2 video, 4 ticket (only while a ticket is on offer).
#include <memory>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;

class GachaMiraclePop : public BasePop {
  public:
    static constexpr int BTN_NORMAL = 1, BTN_AD = 2, BTN_TICKET = 4;

    GachaMiraclePop();
    void startPop() override;
    void play_loop() override;
    // Chooses the video or the ticket kind by the holdings and shows its button.
    void popBtnCtrl();

    int adBtnStatus = 0;
    std::shared_ptr<rt::DisplayObjectContainer> normalBtn, adWatchBtn, ticketBtn;
    std::shared_ptr<rt::DisplayObject> adText;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
};
