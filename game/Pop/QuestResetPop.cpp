#include "Pop/QuestResetPop.h"

#include "Main.h"
#include "Pop/HpKaihukuPop.h"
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
    const StatusManager& sm = Main::root().pro->statusManager;
    skipTicketCounterMC->setVisible(sm.adSkipTicketMax > 0);
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
    adBtnStatus =
        HpKaihukuPop::adBtnStatusOf(sm.adSkipTicketMax, sm.adSkipTicketStock, sm.adSkipTicketOtameshi);
    const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
    adWatchBtn->setVisible(!ticket);
    adTextMC->setVisible(!ticket);
    ticketBtn->setVisible(ticket);
    skipTicketTextMC->setVisible(ticket);
    if (!ticket) return;
    const bool trial = adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI;
    if (otamesi) otamesi->setVisible(trial);
    if (ticketNumText)
        ticketNumText->setText("×" + std::to_string(trial ? sm.adSkipTicketOtameshi : sm.adSkipTicketStock));
}

void QuestResetPop::play_loop() {
    BasePop::play_loop();
    if ((buttonFlg & BTN_TICKET) && adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL)
        buttonFlg &= ~BTN_TICKET;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}
