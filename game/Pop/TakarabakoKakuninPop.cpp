/*
 * Offers a gold chest for a video or a ticket and records the payment for the owner to collect.
 * startPop sets the look, name and buttons, and play_loop filters the button bits on each pass.
 * requestAd pays later through callbacks, useTicket pays at once, and both end in paid(). The
 * flags closing and adPlaying guard every way to pay; opening the chest is left to the owner.
 */
#include "Pop/TakarabakoKakuninPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(TakarabakoKakuninPop, "TakarabakoKakuninPop");

namespace {

template <class T>
std::shared_ptr<T> child(const std::shared_ptr<rt::MovieClip>& mc, const char* name) {
    return std::dynamic_pointer_cast<T>(mc->childByName(name));
}

}  // namespace

int TakarabakoKakuninPop::fieldOfChest(int takarabakoNo) {
    // Entry 0 is a filler so that the chest number is the index: chest 3 gives field 16. The range
    // test below keeps other numbers away from the array.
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
    // These buttons sit inside bonusBoxMC and are wired one by one, each latching its own bit.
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
    // At most one look stays visible; a number outside 1 to 6 hides them all.
    for (int n = 1; n <= 6; ++n)
        if (auto look = takarabakoGoldMC->childByName("_" + std::to_string(n)))
            look->setVisible(n == bonusNo);
    const int field = fieldOfChest(bonusNo);
    nameText->setText(field > 0 ? Main::root().pro->dataTables.getfieldDataTakarabakoName(field) : "");
    setButtons();
}

void TakarabakoKakuninPop::setButtons() {
    // The status is kept because play_loop and useTicket both decide by it. With a normal status
    // the text stays as it was.
    adBtnStatus = AdOrTicket::show({watchAdBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    if (adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL)
        honbunText->setHtmlText("スキップチケットを使用したら<br>宝箱が開きます");
}

void TakarabakoKakuninPop::closePop() {
    closing = true;
    BasePop::closePop();
}

void TakarabakoKakuninPop::play_loop() {
    BasePop::play_loop();
    // Runs after the base loop and removes only the paying bits: a buttonFlg of 7 becomes 1, so
    // declining still works during a video or while closing.
    if (closing || adPlaying) buttonFlg &= ~(BTN_WATCH | BTN_TICKET);
    if ((buttonFlg & BTN_TICKET) && adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL)
        buttonFlg &= ~BTN_TICKET;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void TakarabakoKakuninPop::requestAd() {
    // One video at a time; a second request is dropped until the answered callback clears
    // adPlaying.
    if (adPlaying || closing) return;
    adPlaying = true;
    // A video watched to its end is counted also when the offer has gone meanwhile (the diver
    // walked away); only an offer still open opens its chest.
    std::weak_ptr<TakarabakoKakuninPop> self = std::static_pointer_cast<TakarabakoKakuninPop>(sharedSelf());
    // The callbacks hold a weak pointer, so a running video does not keep the dialog alive, and
    // each does nothing once it is gone.
    AdOrTicket::playVideo(
        std::function<bool()>{}, *this,
        {.placement = PLACEMENT,
         .untappable = {noWatchBtn, watchAdBtn},
         .resetsInterval = true,
         .answered =
             [self] {
                 if (auto pop = self.lock()) pop->adPlaying = false;
             }},
        [self] {
            // Pays with kind 0, meaning no ticket, so giveTicketBack has nothing to return for a
            // video.
            if (auto pop = self.lock(); pop && !pop->closing && pop->stat > 0) pop->paid(0);
        },
        [self] {
            if (auto pop = self.lock()) pop->noAdRequest = true;
        });
}

bool TakarabakoKakuninPop::useTicket() {
    if (closing || stat == 0) return false;
    // A failed spend means the status shown is out of date; the buttons are set again from a new
    // reading and nothing is paid.
    if (!AdOrTicket::spendTicket(adBtnStatus)) {
        setButtons();
        return false;
    }
    // adBtnStatus doubles as the kind of ticket spent; giveTicketBack compares it with the same
    // constants.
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
    // Cleared so that a second call cannot return the same ticket twice.
    spentTicket = 0;
}
