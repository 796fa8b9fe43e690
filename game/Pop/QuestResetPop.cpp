#include "Pop/QuestResetPop.h"

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(QuestResetPop, "QuestResetPop");

QuestResetPop::QuestResetPop() : BasePop("QuestResetPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    adWatchBtn = mcChild<rt::DisplayObjectContainer>("adWatchBtn");
    ticketBtn = mcChild<rt::DisplayObjectContainer>("ticketBtn");
    skipTicketCounterMC = mcChild<SkipTicketCounterMC>("skipTicketCounterMC");
    skipTicketTextMC = _mc ? _mc->childByName("skipTicketTextMC") : nullptr;
    adTextMC = _mc ? _mc->childByName("adTextMC") : nullptr;
    if (!closeBtn || !adWatchBtn || !ticketBtn || !skipTicketCounterMC || !skipTicketTextMC || !adTextMC)
        throw std::logic_error("QuestResetPop: a part is missing");
    otamesi = ticketBtn->childByName("otamesi");
    ticketNumText = std::dynamic_pointer_cast<rt::TextField>(ticketBtn->childByName("ticketNumText"));
    skipTicketCounterMC->setVisible(false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("adWatchBtn", 0.9, BTN_AD);
    registButton("ticketBtn", 0.9, BTN_TICKET);
}

void QuestResetPop::startPop() {
    BasePop::startPop();
    Main::root().soundMaster->playSE("SE_itemget");
    setButtons();
}

void QuestResetPop::setButtons() {
    adBtnStatus = AdOrTicket::show({adWatchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
    adTextMC->setVisible(!ticket);
    skipTicketTextMC->setVisible(ticket);
}

void QuestResetPop::play_loop() {
    BasePop::play_loop();
    if ((buttonFlg & BTN_TICKET) && adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL)
        buttonFlg &= ~BTN_TICKET;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}
