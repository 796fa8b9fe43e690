#pragma once
// The quest redraw offer: all three quests drawn anew, with one pearl, for a rewarded video or a
// skip ticket. It only shows the choice; its owner plays the video, spends the ticket and runs the
// redraw. Bits: 1 close, 2 video, 4 ticket (acted on only while adBtnStatus is not 0).
#include <memory>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;
namespace rt {
class TextField;
}

class QuestResetPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_AD = 2;
    static constexpr int BTN_TICKET = 4;
    static constexpr const char* PLACEMENT = "questResetPop";

    QuestResetPop();
    void startPop() override;
    void play_loop() override;
    // Chooses the payment from the ticket counts and shows its button and caption.
    void setButtons();

    int adBtnStatus = 0;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, adWatchBtn, ticketBtn;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
    std::shared_ptr<rt::DisplayObject> otamesi, skipTicketTextMC, adTextMC;
    std::shared_ptr<rt::TextField> ticketNumText;
};
