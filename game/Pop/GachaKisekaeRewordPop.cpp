/*
 * Offers a dress-up spin for an advert or a ticket while any are left in the period, and a
 * countdown when none are. popBtnCtrl() picks between the two faces, and play_loop() watches the
 * interval so that the offer returns while the dialog is open. The count and the interval live in
 * StatusManager and are read afresh for each text.
 */
#include "Pop/GachaKisekaeRewordPop.h"

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/GachaParts.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(GachaKisekaeRewordPop, "GachaKisekaeRewordPop");

using gachaparts::need;

GachaKisekaeRewordPop::GachaKisekaeRewordPop() : BasePop("GachaKisekaeRewordPop") {
    noWatchBtn = need(*_mc, "noWatchBtn");
    adWatchBtn = need(*_mc, "adWatchBtn");
    adWatchMirenaiBtn = need(*_mc, "adWatchMirenaiBtn");
    ticketBtn = need(*_mc, "ticketBtn");
    kaisuNumTextMC = need(*_mc, "kaisuNumTextMC");
    adIntervalText = need<rt::DisplayObject>(*_mc, "adIntervalText");
    skipTicketCounterMC = need<SkipTicketCounterMC>(*_mc, "skipTicketCounterMC");
    skipTicketCounterMC->setVisible(false);
    registButton("noWatchBtn", 0.9, BTN_NO);
    registButton("adWatchBtn", 0.9, BTN_AD);
    registButton("ticketBtn", 0.9, BTN_TICKET);
    // It takes no taps: it only fills the advert button's place while no offer is left.
    Tutility::toEnabled(*adWatchMirenaiBtn, false);
}

void GachaKisekaeRewordPop::startPop(int restartFlgTemp, std::function<void()> callBackFuncTemp) {
    BasePop::startPop();
    restartFlg = restartFlgTemp;
    callBackFunc = std::move(callBackFuncTemp);
    StatusManager& sm = Main::root().pro->statusManager;
    // With no period running the count is renewed before it is first written.
    if (sm.kisekaeRewardInterval <= 0) sm.addKisekaeRewardKaisu(KISEKAE_REWARD_MAX, 1);
    writeCount();
    popBtnCtrl();
}

void GachaKisekaeRewordPop::writeCount() {
    const StatusManager& sm = Main::root().pro->statusManager;
    gachaparts::setTextIn(*kaisuNumTextMC, "inText", "(あと" + std::to_string(sm.kisekaeRewardKaisu) + "回)");
}

void GachaKisekaeRewordPop::writeCountdown() {
    const StatusManager& sm = Main::root().pro->statusManager;
    gachaparts::setText(adIntervalText, "広告動画回復まであと\u3000" +
                                            Tutility::secHenkanHourMinSec(sm.kisekaeRewardInterval));
}

void GachaKisekaeRewordPop::popBtnCtrl() {
    const StatusManager& sm = Main::root().pro->statusManager;
    // Runs first, since it shows the advert or the ticket button; the branch for an empty count
    // hides both again.
    adBtnStatus = AdOrTicket::show({adWatchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    noWatchBtn->setVisible(true);
    if (sm.kisekaeRewardKaisu > 0) {
        // Every status but the normal one is worded as a ticket.
        const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
        adWatchMirenaiBtn->setVisible(false);
        gachaparts::setText(adIntervalText,
                            ticket ? "スキップチケットを使用しますか？" : "広告動画を見ますか？");
        kaisuNumTextMC->setVisible(true);
        adIntervalText->setY(DEFAULT_Y);
        return;
    }
    adWatchMirenaiBtn->setVisible(true);
    adWatchBtn->setVisible(false);
    ticketBtn->setVisible(false);
    writeCountdown();
    kaisuNumTextMC->setVisible(false);
    adIntervalText->setY(COUNTDOWN_Y);
}

void GachaKisekaeRewordPop::play_loop() {
    BasePop::play_loop();
    if (stat == 0) return;
    StatusManager& sm = Main::root().pro->statusManager;
    // The second test stops the renewal once the count is back at 3, or it would run on each frame
    // while the interval stays at 0 or below.
    if (sm.kisekaeRewardInterval <= 0 && sm.kisekaeRewardKaisu != KISEKAE_REWARD_MAX) {
        sm.addKisekaeRewardKaisu(KISEKAE_REWARD_MAX, 1);
        writeCount();
        kaisuNumTextMC->setVisible(true);
        adWatchMirenaiBtn->setVisible(false);
        adWatchBtn->setVisible(true);
        gachaparts::setText(adIntervalText, "広告動画を見ますか？");
        adIntervalText->setY(DEFAULT_Y);
        // Comes last, because with a ticket on offer it replaces the advert button and the wording
        // just set.
        popBtnCtrl();
    }
    if (sm.kisekaeRewardKaisu <= 0) {
        writeCountdown();
        kaisuNumTextMC->setVisible(false);
    }
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void GachaKisekaeRewordPop::_delete() {
    // Lets go of whatever the callback holds.
    callBackFunc = {};
    BasePop::_delete();
}
