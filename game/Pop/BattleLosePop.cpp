/*
 * Shows the fallen player and runs the revivals that cost a video or a ticket. The constructor
 * draws the figure from the equipment worn now; startPop then picks the charm button and, through
 * setButtons, the video or ticket button, leaving the choice in adBtnStatus. watchVideo and
 * useTicket both end in revive, which restores the battle first and then closes the dialog.
 */
#include "Pop/BattleLosePop.h"

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/BattlePop.h"
#include "common/MyUtil.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/SkipTicketCounterMC.h"

namespace {
// Puts the picture's middle on the origin: one of 100 by 80 goes to (-50, -40). Without picture
// data the empty bitmap stays at (0, 0).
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
    // The text is read as markup, so a "<" in the player's name must be escaped or it would be
    // taken for a tag.
    nameText->setHtmlText(MyUtil::escapeMarkup(sm.playerName) + "は<br>ちから尽きた…");

    losePlayerMC = mcChild<rt::MovieClip>("losePlayerMC");
    auto* anim = losePlayerMC->getChild<rt::MovieClip>("_in");
    auto* holder = anim->getChildByName("_in")->asContainer();
    holder->removeChildren();
    // The head and body pictures share one frame: laid over each other, they are one figure.
    auto body = centred(root.bitmapDataMaster->getSoubiBodySh(sm.playerSoubiBody, 1));
    auto head = centred(root.bitmapDataMaster->getSoubiHeadSh(sm.playerSoubiHead, 1));
    // Body first, so that the head lies over it.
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

void BattleLosePop::startPop(const BattlePop& battle) {
    const StatusManager& sm = Main::root().pro->statusManager;
    BasePop::startPop();
    // The charm must be held and not yet used in this battle; BattlePop::useItem sets
    // omamoriFukkatuFlg when it is. Exactly one of the two buttons below is shown.
    const bool charm =
        sm.getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_3) > 0 && battle.omamoriFukkatuFlg == 0;
    fukkatuBtn->setVisible(charm);
    fukkatuDekinaiBtn->setVisible(!charm);
    setButtons();
}

void BattleLosePop::setButtons() {
    adBtnStatus = AdOrTicket::show({watchBtn.get(), ticketBtn.get(), skipTicketCounterMC.get()});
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
    // Clearing the flag is not enough: BattlePop::play_loop tests the life at the end of each
    // pause and would set loseFlg again at 0. A positive amount gives life, here the whole
    // maximum.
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
    // The answer may come after the battle has gone, so only a weak reference is kept and a
    // finished video then revives nobody. The bare this in the reward is covered by videoAlive_.
    std::weak_ptr<rt::DisplayObject> battleRef = battle.sharedSelf();
    // While the video plays its inner clip takes no taps; the dialog itself still holds them off
    // the battle and the field beneath.
    AdOrTicket::playVideo(
        videoAlive_, *this, {.placement = VIDEO_PLACEMENT, .untappable = {_mc}, .countsRetry = true},
        [this, battleRef] {
            if (auto b = std::dynamic_pointer_cast<BattlePop>(battleRef.lock())) revive(*b);
        },
        std::move(noAdNotice));
}

void BattleLosePop::useTicket(BattlePop& battle) {
    // adBtnStatus is the state last drawn, so the ticket taken is of the kind the player saw on
    // the button.
    if (!AdOrTicket::spendTicket(adBtnStatus)) {
        setButtons();
        return;
    }
    revive(battle);
}

void BattleLosePop::_delete() {
    // Ended first, so that a late video answer cannot reach the members released below.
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
