/*
 * Offers the plain free spin beside a miracle spin, paid by video or by ticket. popBtnCtrl() lets
 * AdOrTicket pick the kind, keeps the answer in adBtnStatus and words the text to match; the spin
 * itself is not started here.
 */
#include "Pop/GachaMiraclePop.h"

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/GachaParts.h"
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
    // Hidden until popBtnCtrl() has chosen the kind.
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
    adBtnStatus = AdOrTicket::show({adWatchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    gachaparts::setText(adText, adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL
                                    ? "動画を見たらミラクルガチャ！"
                                    : "スキップチケットを使用したら");
}

void GachaMiraclePop::play_loop() {
    BasePop::play_loop();
    // The counter is stepped only while it is shown.
    if (skipTicketCounterMC && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}
