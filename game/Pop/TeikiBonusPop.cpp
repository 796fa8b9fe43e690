/*
 * Runs a bonus spot's dialog from opening to payout, for coins and pearls alike. startPop picks
 * the countdown or the offer from the spot's remaining time, and play_loop swaps the countdown for
 * the offer when the time runs out. From the offer, requestAd and useTicket both end in the static
 * grant, then the owner's callback, then onGranted, which turns to the received face. bonusStat
 * tells which face is up and gates both payment paths. The amount is worked out from kind and the
 * player's level wherever it is needed, so the shown and the paid figure share one formula.
 */
#include "Pop/TeikiBonusPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Utility.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(TeikiBonusMoneyPop, "TeikiBonusMoneyPop");
RT_BIND_CLASS(TeikiBonusPearlPop, "TeikiBonusPearlPop");

namespace {

// mc must not be null. The result is null when the child is missing or is of another type than T.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<rt::MovieClip>& mc, const char* name) {
    return std::dynamic_pointer_cast<T>(mc->childByName(name));
}

}  // namespace

int TeikiBonusPop::amountOf(Kind kind, int playerLevel) {
    // At level 12 a money spot gives 12 * 100 = 1200 coins; a pearl spot gives 30 at any level.
    return kind == Kind::MONEY ? playerLevel * 100 : 30;
}

int TeikiBonusPop::timeLeftOf(Kind kind, int bonusNo) {
    const StatusManager& sm = Main::root().pro->statusManager;
    const auto& v = kind == Kind::MONEY ? sm.teikiBonusMoneyTimeVec : sm.teikiBonusPearlTimeVec;
    // Spots count from 1, so index 0 is refused. A number outside the vector gives 0, which the
    // callers read as ready.
    return bonusNo >= 1 && static_cast<std::size_t>(bonusNo) < v.size() ? v[static_cast<std::size_t>(bonusNo)]
                                                                        : 0;
}

// Static and free of dialog state, so a video that ends after the dialog has gone can still pay.
// It does not check the time left; callers reach it only from the offer face.
void TeikiBonusPop::grant(Kind kind, int bonusNo) {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    auto& rtm = rt::Runtime::current();
    const int next = static_cast<int>(Utility::getNextRefreshTime(rtm.clock(), rtm.calendar()));
    if (kind == Kind::MONEY) {
        root.soundMaster->playSE("SE_baikyaku");
        sm.addMoney(amountOf(kind, sm.playerLevel));
        sm.addTeikiBonusMoneyInterval(bonusNo, next, 1);
    } else {
        root.soundMaster->playSE("SE_piron");
        sm.addPearl(amountOf(kind, sm.playerLevel));
        sm.addTeikiBonusPearlInterval(bonusNo, next, 1);
    }
}

TeikiBonusPop::TeikiBonusPop(std::string_view symbol, Kind kindTemp) : BasePop(symbol), kind(kindTemp) {
    _haikei = childByName("_haikei");
    bonusBoxMC = mcChild<rt::MovieClip>("bonusBoxMC");
    waitBoxMC = mcChild<rt::MovieClip>("waitBoxMC");
    getBoxMC = mcChild<rt::MovieClip>("getBoxMC");
    watchAdBtn = child<rt::DisplayObjectContainer>(bonusBoxMC, "watchAdBtn");
    ticketBtn = child<rt::DisplayObjectContainer>(bonusBoxMC, "ticketBtn");
    otamesi = ticketBtn->childByName("otamesi");
    ticketNumText = std::dynamic_pointer_cast<rt::TextField>(ticketBtn->childByName("ticketNumText"));
    moneyText = child<rt::TextField>(bonusBoxMC, "moneyText");
    honbunText = child<rt::TextField>(bonusBoxMC, "honbunText");
    skipTicketCounterMC = child<SkipTicketCounterMC>(bonusBoxMC, "skipTicketCounterMC");
    skipTicketCounterMC->setVisible(false);
    timeText = child<rt::TextField>(waitBoxMC, "timeText");
    getMoneyText = child<rt::TextField>(getBoxMC, "getMoneyText");
    auto& buttons = *Main::root().buttonManager;
    // These buttons lie inside the three boxes, so they are bound by pointer. Each is also kept in
    // buttons_ beside its listener, and a press latches the given bit.
    const auto bind = [&](const std::shared_ptr<rt::DisplayObjectContainer>& b, int bit) {
        buttons_.push_back(b);
        buttons.addEventListenerDownUp(b.get(), latch(bit), 0.9);
    };
    bind(child<rt::DisplayObjectContainer>(bonusBoxMC, "noWatchBtn"), BTN_NO_WATCH);
    bind(watchAdBtn, BTN_WATCH);
    bind(child<rt::DisplayObjectContainer>(waitBoxMC, "waitCloseBtn"), BTN_WAIT_CLOSE);
    bind(child<rt::DisplayObjectContainer>(getBoxMC, "getCloseBtn"), BTN_GET_CLOSE);
    bind(ticketBtn, BTN_TICKET);
}

// The pearl name starts with a small letter, unlike the symbol given to the constructor, so the
// two strings are not interchangeable.
std::string TeikiBonusPop::placement() const {
    return kind == Kind::MONEY ? "TeikiBonusMoneyPop" : "teikiBonusPearlPop";
}

// box has to be one of the three members, since the match is by pointer; anything else hides all
// three. _haikei goes dark whichever face is chosen.
void TeikiBonusPop::showOnly(const std::shared_ptr<rt::MovieClip>& box) {
    bonusBoxMC->setVisible(box == bonusBoxMC);
    waitBoxMC->setVisible(box == waitBoxMC);
    getBoxMC->setVisible(box == getBoxMC);
    if (_haikei) _haikei->setVisible(false);
}

void TeikiBonusPop::startPop(int bonusNoTemp) {
    bonusNo = bonusNoTemp;
    BasePop::startPop();
    // Zero and negative times both lead to the offer.
    if (timeLeftOf(kind, bonusNo) > 0) {
        bonusStat = STAT_WAIT;
        showOnly(waitBoxMC);
        timeText->setText(Tutility::secHenkanHourMinSec(timeLeftOf(kind, bonusNo)));
    } else {
        showBonus();
    }
}

void TeikiBonusPop::showBonus() {
    const StatusManager& sm = Main::root().pro->statusManager;
    bonusStat = STAT_BONUS;
    showOnly(bonusBoxMC);
    // Kept for the offer only; the payment and the received face work the amount out again from
    // the level at that moment.
    moneyNum = amountOf(kind, sm.playerLevel);
    moneyText->setText(Tutility::getCommaString(moneyNum));
    adBtnStatus = AdOrTicket::show({watchAdBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    // In the normal state the body text stays as it is; only the other states replace it with the
    // ticket wording.
    if (adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL) return;
    honbunText->setHtmlText(kind == Kind::MONEY ? "スキップチケットを使用したら<br>コインがもらえます"
                                                : "スキップチケットを使用したら<br>プレゼントします");
}

void TeikiBonusPop::play_loop() {
    BasePop::play_loop();
    // Presses latched during a video are dropped, so the dialog cannot be closed or a ticket spent
    // under it.
    if (adPlaying) buttonFlg = 0;
    if (stat > 0 && bonusStat == STAT_WAIT) {
        const int left = timeLeftOf(kind, bonusNo);
        timeText->setText(Tutility::secHenkanHourMinSec(left));
        if (left == 0) showBonus();
    }
    if (stat > 0 && skipTicketCounterMC->visible() && bonusBoxMC->visible()) skipTicketCounterMC->play_loop();
    // A ticket press counts only in a state other than normal, so its bit is removed before the
    // owner can act on it.
    if ((buttonFlg & BTN_TICKET) && adBtnStatus == StatusManager::ADWATCH_STAT_NORMAL)
        buttonFlg &= ~BTN_TICKET;
}

void TeikiBonusPop::changeGetPop() {
    bonusStat = STAT_GET;
    showOnly(getBoxMC);
    getMoneyText->setText(
        Tutility::getCommaString(amountOf(kind, Main::root().pro->statusManager.playerLevel)));
}

void TeikiBonusPop::requestAd() {
    // One video at a time, and only from the offer; a second call while one plays does nothing.
    if (adPlaying || bonusStat != STAT_BONUS) return;
    adPlaying = true;
    // The callbacks hold the dialog weakly, so a pending video does not keep it alive. Kind, spot
    // and onGrant are copied for the same reason: they must be usable without it.
    std::weak_ptr<TeikiBonusPop> self = std::static_pointer_cast<TeikiBonusPop>(sharedSelf());
    const Kind k = kind;
    const int spot = bonusNo;
    // The answer is the owner's: it pays the spot that asked also when the dialog has gone, and
    // reaches nothing once the owner has.
    AdOrTicket::playVideo(
        ownerAlive, *this,
        {.placement = placement(),
         .resetsInterval = true,
         .answered =
             [self] {
                 if (auto pop = self.lock()) pop->adPlaying = false;
             }},
        [self, k, spot, granted = onGrant] {
            grant(k, spot);
            if (granted) granted(spot);
            // Only the face change needs the dialog, so it alone is skipped when the dialog has
            // gone or its stat is not above 0.
            if (auto pop = self.lock(); pop && pop->stat > 0) pop->onGranted();
        },
        [self] {
            if (auto pop = self.lock(); pop && pop->stat > 0) pop->noAdRequest = true;
        });
}

// Returns true only after a grant. When no ticket could be spent, showBonus asks AdOrTicket again,
// so the buttons match the present state.
bool TeikiBonusPop::useTicket() {
    if (bonusStat != STAT_BONUS) return false;
    if (!AdOrTicket::spendTicket(adBtnStatus)) {
        showBonus();
        return false;
    }
    grant(kind, bonusNo);
    if (onGrant) onGrant(bonusNo);
    onGranted();
    return true;
}

// Common end of the video and ticket paths; it runs after the payment and after onGrant.
void TeikiBonusPop::onGranted() {
    Tutility::toEnabled(*this, true);
    changeGetPop();
    grantedFlg = true;
}

void TeikiBonusPop::_delete() {
    BasePop::_delete();
}

// The twins differ only in symbol and Kind; all other differences hang on kind.
TeikiBonusMoneyPop::TeikiBonusMoneyPop() : TeikiBonusPop("TeikiBonusMoneyPop", Kind::MONEY) {}
TeikiBonusPearlPop::TeikiBonusPearlPop() : TeikiBonusPop("TeikiBonusPearlPop", Kind::PEARL) {}
