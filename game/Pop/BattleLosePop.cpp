#include "Pop/BattleLosePop.h"

#include "Main.h"
#include "Pop/BattlePop.h"
#include "common/MyUtil.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"
#include "system/Ad/AdManager.h"

namespace {
std::shared_ptr<rt::Bitmap> centred(const std::shared_ptr<rt::BitmapData>& d) {
    auto b = std::make_shared<rt::Bitmap>(d);
    if (d) {
        b->setX(-d->width() / 2.0);
        b->setY(-d->height() / 2.0);
    }
    return b;
}
}  // namespace

BattleLosePop::BattleLosePop() : BasePop("BattleLosePop") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    nameText = mcChild<rt::TextField>("nameText");
    nameText->setHtmlText(MyUtil::escapeMarkup(sm.playerName) + "は<br>ちから尽きた…");

    losePlayerMC = mcChild<rt::MovieClip>("losePlayerMC");
    auto* anim = losePlayerMC->getChild<rt::MovieClip>("_in");
    auto* holder = anim->getChildByName("_in")->asContainer();
    holder->removeChildren();
    // The head and body pictures share one frame: laid over each other, they are one figure.
    auto body = centred(root.bitmapDataMaster->getSoubiBodySh(sm.playerSoubiBody, 1));
    auto head = centred(root.bitmapDataMaster->getSoubiHeadSh(sm.playerSoubiHead, 1));
    holder->addChild(body);
    holder->addChild(head);
    statusPlayerBmp1 = head;
    statusPlayerBmp2 = body;

    akirameruBtn = mcChild<rt::DisplayObjectContainer>("akirameruBtn");
    watchBtn = mcChild<rt::DisplayObjectContainer>("watchBtn");
    fukkatuBtn = mcChild<rt::DisplayObjectContainer>("fukkatuBtn");
    fukkatuDekinaiBtn = mcChild<rt::DisplayObjectContainer>("fukkatuDekinaiBtn");
    ticketBtn = mcChild<rt::DisplayObjectContainer>("ticketBtn");
    ticketNumText = std::dynamic_pointer_cast<rt::TextField>(ticketBtn->childByName("ticketNumText"));
    skipTicketCounterMC = mcChild<SkipTicketCounterMC>("skipTicketCounterMC");
    registButton("akirameruBtn", 0.9, BTN_AKIRAMERU);
    registButton("watchBtn", 0.9, BTN_WATCH);
    registButton("fukkatuBtn", 0.9, BTN_FUKKATU);
    registButton("ticketBtn", 0.9, BTN_TICKET);
}

int BattleLosePop::adBtnStatusOf(int ticketMax, int stock, int otameshi) {
    if (ticketMax > 0 && stock > 0) return ADWATCH_STAT_TICKET_STOCK;
    if (otameshi > 0) return ADWATCH_STAT_TICKET_OTAMESHI;
    return ADWATCH_STAT_NORMAL;
}

void BattleLosePop::startPop(const BattlePop& battle) {
    const StatusManager& sm = Main::root().pro->statusManager;
    BasePop::startPop();
    const bool charm =
        sm.getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_3) > 0 && battle.omamoriFukkatuFlg == 0;
    fukkatuBtn->setVisible(charm);
    fukkatuDekinaiBtn->setVisible(!charm);

    skipTicketCounterMC->setVisible(sm.adSkipTicketMax > 0);
    if (skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
    adBtnStatus = adBtnStatusOf(sm.adSkipTicketMax, sm.adSkipTicketStock, sm.adSkipTicketOtameshi);
    watchBtn->setVisible(adBtnStatus == ADWATCH_STAT_NORMAL);
    ticketBtn->setVisible(adBtnStatus != ADWATCH_STAT_NORMAL);
    if (adBtnStatus != ADWATCH_STAT_NORMAL) {
        const bool trial = adBtnStatus == ADWATCH_STAT_TICKET_OTAMESHI;
        ticketBtn->getChildByName("otamesi")->setVisible(trial);
        ticketNumText->setText("×" + std::to_string(trial ? sm.adSkipTicketOtameshi : sm.adSkipTicketStock));
    }
}

void BattleLosePop::play_loop() {
    BasePop::play_loop();
    if (auto* anim = losePlayerMC ? losePlayerMC->getChild<rt::MovieClip>("_in") : nullptr)
        if (anim->currentFrame() == LOSE_SE_FRAME) Main::root().soundMaster->playSE("SE_batoru_make");
    if (skipTicketCounterMC && skipTicketCounterMC->visible()) skipTicketCounterMC->play_loop();
}

void BattleLosePop::fukkatsu(BattlePop& battle) {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    battle.loseFlg = 0;
    sm.addPlayerDamage(sm.playerLifeMax);
    battle.reLoadStatus();
    battle.setVisible(true);
    root.soundMaster->playSE("SE_item_use_uo");
}

void BattleLosePop::revive(BattlePop& battle) {
    fukkatsu(battle);
    closePop();
}

void BattleLosePop::watchVideo(BattlePop& battle, std::function<void()> noAdNotice) {
    Tutility::toEnabled(*_mc, false);
    std::weak_ptr<rt::DisplayObject> battleRef = battle.sharedSelf();
    Main::root().adManager->playRewardedAd(
        VIDEO_PLACEMENT, videoAlive_.wrap([this, battleRef, noAdNotice](const std::string& result) {
            if (_mc) Tutility::toEnabled(*_mc, true);
            if (videoRewards(result)) {
                if (auto b = std::dynamic_pointer_cast<BattlePop>(battleRef.lock())) {
                    // Like every video watched to its end: the play log's reward and retry counts
                    // and the achievement of the videos watched.
                    StatusManager& sm = Main::root().pro->statusManager;
                    sm.addLogCntReward(1);
                    sm.addLogCntRetry(1);
                    sm.addZissekiCnt(ZISSEKI_DOUGA, 1);
                    revive(*b);
                }
            } else if (result != "canceled" && noAdNotice) {
                noAdNotice();
            }
        }));
}

void BattleLosePop::useTicket(BattlePop& battle) {
    StatusManager& sm = Main::root().pro->statusManager;
    if (adBtnStatus == ADWATCH_STAT_TICKET_STOCK)
        sm.addAdSkipTicketStock(-1);
    else if (adBtnStatus == ADWATCH_STAT_TICKET_OTAMESHI)
        sm.addAdSkipTicketOtameshi(-1);
    else
        return;
    revive(battle);
}

void BattleLosePop::_delete() {
    videoAlive_.end();
    if (losePlayerMC) losePlayerMC->removeChildren();
    statusPlayerBmp1.reset();
    statusPlayerBmp2.reset();
    BasePop::_delete();
    losePlayerMC.reset();
    nameText.reset();
    ticketNumText.reset();
    skipTicketCounterMC.reset();
}
