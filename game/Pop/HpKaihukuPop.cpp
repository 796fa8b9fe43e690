#include "Pop/HpKaihukuPop.h"

#include <cmath>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(HpKaihukuPop, "HpKaihukuPop");

int HpKaihukuPop::adBtnStatusOf(int adSkipTicketMax, int adSkipTicketStock, int adSkipTicketOtameshi) {
    if (adSkipTicketMax > 0) {
        if (adSkipTicketStock > 0) return StatusManager::ADWATCH_STAT_TICKET_STOCK;
        if (adSkipTicketOtameshi > 0) return StatusManager::ADWATCH_STAT_TICKET_OTAMESHI;
        return StatusManager::ADWATCH_STAT_NORMAL;
    }
    return adSkipTicketOtameshi > 0 ? StatusManager::ADWATCH_STAT_TICKET_OTAMESHI
                                    : StatusManager::ADWATCH_STAT_NORMAL;
}

int HpKaihukuPop::halfRefillOf(int life, int lifeMax) {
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
    skipTicketCounterMC->setVisible(sm.adSkipTicketMax > 0);
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
    adBtnStatus = adBtnStatusOf(sm.adSkipTicketMax, sm.adSkipTicketStock, sm.adSkipTicketOtameshi);
    const bool ticket = adBtnStatus != StatusManager::ADWATCH_STAT_NORMAL;
    watchBtn->setVisible(!ticket);
    ticketBtn->setVisible(ticket);
    hpKaihukuTextAdMC->setVisible(!ticket);
    hpKaihukuTextTicketMC->setVisible(ticket);
    otamesi->setVisible(adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI);
    const int n = adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_STOCK ? sm.adSkipTicketStock
                                                                          : sm.adSkipTicketOtameshi;
    ticketNumText->setText("×" + std::to_string(n));
}

void HpKaihukuPop::startPop() {
    BasePop::startPop();
    setHp();
    setButtons();
}

void HpKaihukuPop::play_loop() {
    BasePop::play_loop();
    if (adPlaying) buttonFlg = 0;
    if (stat > 0 && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void HpKaihukuPop::requestAd() {
    if (adPlaying) return;
    adPlaying = true;
    Tutility::toEnabled(*this, false);
    Main::root().adManager->playRewardedAd(PLACEMENT,
                                           alive_.wrap([this](const std::string& r) { adCallback(r); }));
}

void HpKaihukuPop::adCallback(const std::string& result) {
    adPlaying = false;
    if (stat > 0) Tutility::toEnabled(*this, true);
    if (result == "canceled") return;
    if (result != "finished") {
        noAdRequest = true;
        return;
    }
    fullRefill();
    StatusManager& sm = Main::root().pro->statusManager;
    sm.addLogCntReward(1);
    sm.addZissekiCnt(ZISSEKI_AD_WATCH, 1);
}

bool HpKaihukuPop::useDaiya() {
    StatusManager& sm = Main::root().pro->statusManager;
    if (sm.pearl < DAIYA_PRICE) return false;
    closePop();
    sm.playerLife = halfRefillOf(sm.playerLife, sm.playerLifeMax);
    sm.addPearl(-DAIYA_PRICE);
    return true;
}

bool HpKaihukuPop::useTicket() {
    StatusManager& sm = Main::root().pro->statusManager;
    if (adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_STOCK && sm.adSkipTicketStock > 0) {
        sm.addAdSkipTicketStock(-1);
    } else if (adBtnStatus == StatusManager::ADWATCH_STAT_TICKET_OTAMESHI && sm.adSkipTicketOtameshi > 0) {
        sm.addAdSkipTicketOtameshi(-1);
    } else {
        setButtons();
        return false;
    }
    fullRefill();
    return true;
}

void HpKaihukuPop::fullRefill() {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    if (stat > 0) closePop();
    sm.addPlayerDamage(sm.playerLifeMax);
    root.soundMaster->playSE("SE_item_use_uo");
}

void HpKaihukuPop::_delete() {
    alive_.end();
    BasePop::_delete();
}
