#include "Pop/TakarabakoKakuninPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/HpKaihukuPop.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(TakarabakoKakuninPop, "TakarabakoKakuninPop");

namespace {

template <class T>
std::shared_ptr<T> child(const std::shared_ptr<rt::MovieClip>& mc, const char* name) {
    return std::dynamic_pointer_cast<T>(mc->childByName(name));
}

}  // namespace

int TakarabakoKakuninPop::fieldOfChest(int takarabakoNo) {
    static constexpr int fields[] = {0, 1, 8, 16, 26, 35, 37};
    return takarabakoNo >= 1 && takarabakoNo <= 6 ? fields[takarabakoNo] : 0;
}

TakarabakoKakuninPop::TakarabakoKakuninPop() : BasePop("TakarabakoKakuninPop") {
    _haikei = childByName("_haikei");
    bonusBoxMC = mcChild<rt::MovieClip>("bonusBoxMC");
    watchAdBtn = child<rt::DisplayObjectContainer>(bonusBoxMC, "watchAdBtn");
    noWatchBtn = child<rt::DisplayObjectContainer>(bonusBoxMC, "noWatchBtn");
    ticketBtn = child<rt::DisplayObjectContainer>(bonusBoxMC, "ticketBtn");
    otamesi = ticketBtn->childByName("otamesi");
    ticketNumText = std::dynamic_pointer_cast<rt::TextField>(ticketBtn->childByName("ticketNumText"));
    takarabakoGoldMC = child<rt::MovieClip>(bonusBoxMC, "takarabakoGoldMC");
    nameText = child<rt::TextField>(bonusBoxMC, "nameText");
    honbunText = child<rt::TextField>(bonusBoxMC, "honbunText");
    skipTicketCounterMC = child<SkipTicketCounterMC>(bonusBoxMC, "skipTicketCounterMC");
    skipTicketCounterMC->setVisible(false);
    auto& buttons = *Main::root().buttonManager;
    for (auto [b, bit] : {std::pair{noWatchBtn, BTN_NO_WATCH}, std::pair{watchAdBtn, BTN_WATCH},
                          std::pair{ticketBtn, BTN_TICKET}}) {
        buttons_.push_back(b);
        buttons.addEventListenerDownUp(b.get(), latch(bit), 0.9);
    }
}

void TakarabakoKakuninPop::startPop(int takarabakoNo) {
    BasePop::startPop();
    bonusNo = takarabakoNo;
    bonusBoxMC->setVisible(true);
    if (_haikei) _haikei->setVisible(false);
    for (int n = 1; n <= 6; ++n)
        if (auto look = takarabakoGoldMC->childByName("_" + std::to_string(n)))
            look->setVisible(n == bonusNo);
    const int field = fieldOfChest(bonusNo);
    nameText->setText(field > 0 ? Main::root().pro->dataTables.getfieldDataTakarabakoName(field) : "");
    setButtons();
}

void TakarabakoKakuninPop::setButtons() {
    const StatusManager& sm = Main::root().pro->statusManager;
    skipTicketCounterMC->setVisible(sm.adSkipTicketMax > 0);
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
    adBtnStatus =
        HpKaihukuPop::adBtnStatusOf(sm.adSkipTicketMax, sm.adSkipTicketStock, sm.adSkipTicketOtameshi);
    const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
    watchAdBtn->setVisible(!ticket);
    ticketBtn->setVisible(ticket);
    if (!ticket) return;
    const bool trial = adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI;
    otamesi->setVisible(trial);
    ticketNumText->setText("×" + std::to_string(trial ? sm.adSkipTicketOtameshi : sm.adSkipTicketStock));
    honbunText->setHtmlText("スキップチケットを使用したら<br>宝箱が開きます");
}

void TakarabakoKakuninPop::closePop() {
    closing = true;
    BasePop::closePop();
}

void TakarabakoKakuninPop::play_loop() {
    BasePop::play_loop();
    if (closing || adPlaying) buttonFlg &= ~(BTN_WATCH | BTN_TICKET);
    if ((buttonFlg & BTN_TICKET) && adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL)
        buttonFlg &= ~BTN_TICKET;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void TakarabakoKakuninPop::requestAd() {
    if (adPlaying || closing) return;
    adPlaying = true;
    Tutility::toEnabled(*noWatchBtn, false);
    Tutility::toEnabled(*watchAdBtn, false);
    std::weak_ptr<TakarabakoKakuninPop> self = std::static_pointer_cast<TakarabakoKakuninPop>(sharedSelf());
    Main::root().adManager->playRewardedAd(PLACEMENT, [self](const std::string& result) {
        auto pop = self.lock();
        if (!pop) return;
        pop->adPlaying = false;
        Tutility::toEnabled(*pop->noWatchBtn, true);
        Tutility::toEnabled(*pop->watchAdBtn, true);
        if (result == "canceled") return;
        // "failed", "timeout" and any answer the advert manager does not name.
        if (result != "finished") {
            pop->noAdRequest = true;
            return;
        }
        if (pop->closing || pop->stat == 0) return;
        pop->paid(0);
        auto& root = Main::root();
        root.pro->statusManager.addLogCntReward(1);
        root.pro->statusManager.addZissekiCnt(ZISSEKI_AD_WATCH, 1);
        root.adManager->resetInterAdCondition();
    });
}

bool TakarabakoKakuninPop::useTicket() {
    if (closing || stat == 0) return false;
    StatusManager& sm = Main::root().pro->statusManager;
    if (adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_STOCK && sm.adSkipTicketStock > 0) {
        sm.addAdSkipTicketStock(-1);
    } else if (adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI && sm.adSkipTicketOtameshi > 0) {
        sm.addAdSkipTicketOtameshi(-1);
    } else {
        setButtons();
        return false;
    }
    paid(adBtnStatus);
    return true;
}

void TakarabakoKakuninPop::paid(int ticket) {
    paidFlg = true;
    paidNo = bonusNo;
    spentTicket = ticket;
}

void TakarabakoKakuninPop::giveTicketBack() {
    StatusManager& sm = Main::root().pro->statusManager;
    if (spentTicket == StatusManager::ADWATCH_STAT_TICKET_STOCK) sm.addAdSkipTicketStock(1);
    if (spentTicket == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI) sm.addAdSkipTicketOtameshi(1);
    spentTicket = 0;
}
