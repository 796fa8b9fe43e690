#include "Pop/GachaMiraclePop.h"

#include "Main.h"
#include "Pop/GachaParts.h"
#include "Pop/HpKaihukuPop.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(GachaMiraclePop, "GachaMiraclePop");

using gachaparts::need;

GachaMiraclePop::GachaMiraclePop() : BasePop("GachaMiraclePop") {
    normalBtn = need(*_mc, "normalBtn");
    adWatchBtn = need(*_mc, "adWatchBtn");
    ticketBtn = need(*_mc, "ticketBtn");
    adText = need<rt::DisplayObject>(*_mc, "adText");
    skipTicketCounterMC = need<SkipTicketCounterMC>(*_mc, "skipTicketCounterMC");
    skipTicketCounterMC->setVisible(false);
    registButton("normalBtn", 0.9, BTN_NORMAL);
    registButton("adWatchBtn", 0.9, BTN_AD);
    registButton("ticketBtn", 0.9, BTN_TICKET);
}

void GachaMiraclePop::startPop() {
    BasePop::startPop();
    popBtnCtrl();
}

void GachaMiraclePop::popBtnCtrl() {
    const StatusManager& sm = Main::root().pro->statusManager;
    adBtnStatus =
        HpKaihukuPop::adBtnStatusOf(sm.adSkipTicketMax, sm.adSkipTicketStock, sm.adSkipTicketOtameshi);
    skipTicketCounterMC->setVisible(sm.adSkipTicketMax > 0);
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
    const bool ticket = adBtnStatus != 0;
    adWatchBtn->setVisible(!ticket);
    ticketBtn->setVisible(ticket);
    if (!ticket) {
        gachaparts::setText(adText, "動画を見たらミラクルガチャ！");
        return;
    }
    need<rt::DisplayObject>(*ticketBtn, "otamesi")->setVisible(adBtnStatus == 2);
    gachaparts::setTextIn(
        *ticketBtn, "ticketNumText",
        "×" + std::to_string(adBtnStatus == 1 ? sm.adSkipTicketStock : sm.adSkipTicketOtameshi));
    gachaparts::setText(adText, "スキップチケットを使用したら");
}

void GachaMiraclePop::play_loop() {
    BasePop::play_loop();
    if (skipTicketCounterMC && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}
