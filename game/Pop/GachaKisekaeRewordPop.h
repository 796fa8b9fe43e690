#pragma once
// The offer of a dress-up spin for a rewarded advert or a skip ticket: three a period, the
// period running from the first of them to the next local midnight, then a countdown until they
// come back. Bits: 1 decline, 2 advert, 4 ticket (only while a ticket is on offer).
#include <functional>
#include <memory>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;

class GachaKisekaeRewordPop : public BasePop {
  public:
    static constexpr int BTN_NO = 1, BTN_AD = 2, BTN_TICKET = 4;
    static constexpr int KISEKAE_REWARD_MAX = 3;
    static constexpr double DEFAULT_Y = 527.5, COUNTDOWN_Y = 542.5;

    GachaKisekaeRewordPop();
    using BasePop::startPop;
    void startPop(int restartFlgTemp, std::function<void()> callBackFuncTemp);
    void startPop() override { startPop(0, {}); }
    void popBtnCtrl();
    void play_loop() override;
    void _delete() override;

    int restartFlg = 0;
    std::function<void()> callBackFunc;
    int adBtnStatus = 0;
    std::shared_ptr<rt::DisplayObjectContainer> noWatchBtn, adWatchBtn, adWatchMirenaiBtn, ticketBtn,
        kaisuNumTextMC;
    std::shared_ptr<rt::DisplayObject> adIntervalText;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;

  private:
    void writeCount();
    void writeCountdown();
};
