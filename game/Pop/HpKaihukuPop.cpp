/*
 * Shows the player's life and carries out the refill that was chosen. startPop draws the gauge and
 * buttons from StatusManager; the paying methods then check their own cost again at the tap.
 * Advert and ticket both end in fullRefill, while pearls go through halfRefillOf. adBtnStatus, set
 * when the buttons are drawn, decides what useTicket tries to spend.
 */
#include "Pop/HpKaihukuPop.h"

#include <cmath>

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"

RT_BIND_CLASS(HpKaihukuPop, "HpKaihukuPop");

int HpKaihukuPop::halfRefillOf(int life, int lifeMax) {
    // Dividing by 2.0 keeps the half that integer division would lose: a maximum of 25 gives 13,
    // so life 5 becomes 18 and life 20 stops at 25.
    const int half = static_cast<int>(std::floor(lifeMax / 2.0 + 0.5));
    return std::min(lifeMax, life + half);
}

HpKaihukuPop::HpKaihukuPop() : BasePop("HpKaihukuPop") {
    watchBtn = mcChild<rt::DisplayObjectContainer>("watchBtn");
    daiyaUseBtn = mcChild<rt::DisplayObjectContainer>("daiyaUseBtn");
    nonDaiyaUseBtn = mcChild<rt::DisplayObjectContainer>("nonDaiyaUseBtn");
    ticketBtn = mcChild<rt::DisplayObjectContainer>("ticketBtn");
    itemBtn = mcChild<rt::DisplayObjectContainer>("itemBtn");
    hpBarMC = mcChild<rt::MovieClip>("hpBarMC");
    bar = std::dynamic_pointer_cast<rt::MovieClip>(hpBarMC->childByName("bar"));
    hpText = std::dynamic_pointer_cast<rt::TextField>(hpBarMC->childByName("hpText"));
    skipTicketCounterMC = mcChild<SkipTicketCounterMC>("skipTicketCounterMC");
    otamesi = ticketBtn->childByName("otamesi");
    ticketNumText = std::dynamic_pointer_cast<rt::TextField>(ticketBtn->childByName("ticketNumText"));
    hpKaihukuTextAdMC = _mc->childByName("hpKaihukuTextAdMC");
    hpKaihukuTextTicketMC = _mc->childByName("hpKaihukuTextTicketMC");
    // This is the picture shown in place of daiyaUseBtn when pearls are short; it has no bit and
    // stays disabled.
    Tutility::toEnabled(*nonDaiyaUseBtn, false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("watchBtn", 0.9, BTN_WATCH);
    registButton("daiyaUseBtn", 0.9, BTN_DAIYA);
    registButton("itemBtn", 0.9, BTN_ITEM);
    registButton("ticketBtn", 0.9, BTN_TICKET);
}

void HpKaihukuPop::setHp() {
    const StatusManager& sm = Main::root().pro->statusManager;
    hpText->setText(std::to_string(sm.playerLife) + "/" + std::to_string(sm.playerLifeMax));
    // A maximum of 0 would divide by zero, so the bar is then drawn empty.
    bar->setScaleX(sm.playerLifeMax > 0 ? static_cast<double>(sm.playerLife) / sm.playerLifeMax : 0);
    const bool red = isRed(sm.playerLife, sm.playerLifeMax);
    bar->getChildByName("_red")->setVisible(red);
    bar->getChildByName("_blue")->setVisible(!red);
}

void HpKaihukuPop::setButtons() {
    const StatusManager& sm = Main::root().pro->statusManager;
    const bool poor = sm.pearl < DAIYA_PRICE;
    nonDaiyaUseBtn->setVisible(poor);
    daiyaUseBtn->setVisible(!poor);
    adBtnStatus = AdOrTicket::show({watchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
    // Every state other than the normal one counts as a ticket state and swaps the explaining text
    // with it.
    const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
    hpKaihukuTextAdMC->setVisible(!ticket);
    hpKaihukuTextTicketMC->setVisible(ticket);
}

void HpKaihukuPop::startPop() {
    BasePop::startPop();
    setHp();
    setButtons();
}

void HpKaihukuPop::play_loop() {
    BasePop::play_loop();
    // Clears presses latched while the advert is out, so that neither a close nor a second way of
    // paying is acted on before the answer.
    if (adPlaying) buttonFlg = 0;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void HpKaihukuPop::requestAd() {
    if (adPlaying) return;
    // Raised before the call, so that an answer arriving inside it can still lower the flag.
    adPlaying = true;
    AdOrTicket::playVideo(
        alive_, *this, {.placement = PLACEMENT, .answered = [this] { adPlaying = false; }},
        [this] { fullRefill(); }, [this] { noAdRequest = true; });
}

bool HpKaihukuPop::useDaiya() {
    StatusManager& sm = Main::root().pro->statusManager;
    if (sm.pearl < DAIYA_PRICE) return false;
    closePop();
    // With life 30 of 100 and 25 pearls, this leaves life 80 and 15 pearls.
    sm.playerLife = halfRefillOf(sm.playerLife, sm.playerLifeMax);
    sm.addPearl(-DAIYA_PRICE);
    return true;
}

bool HpKaihukuPop::useTicket() {
    if (!AdOrTicket::spendTicket(adBtnStatus)) {
        // The failed spend means the drawn state is out of date, so the buttons and adBtnStatus
        // are chosen again.
        setButtons();
        return false;
    }
    fullRefill();
    return true;
}

void HpKaihukuPop::fullRefill() {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    // If the offer is no longer open when this runs, it is not closed a second time, but the
    // refill is still given.
    if (stat > 0) closePop();
    // Despite the name, a positive amount heals here; the whole maximum is passed, whatever life
    // is left.
    sm.addPlayerDamage(sm.playerLifeMax);
    root.soundMaster->playSE("SE_item_use_uo");
}

void HpKaihukuPop::_delete() {
    // Ended before the base teardown, because the advert callbacks capture this dialog.
    alive_.end();
    BasePop::_delete();
}
