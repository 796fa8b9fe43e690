// The collection dialogs in the scene of play: the preserve with its sale, sort and full notice,
// the recovery offer, the item bag and item use, the encyclopedia and its details, and the
// shops with their confirmations; their openers, what the scene does with their buttons, and
// the scene as those dialogs see it.
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/IkesuNarabikaePop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "engine/core/Log.h"
#include "field/MainSceneField.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerMC.h"
#include "mc/ItemContainerMC.h"
#include "mc/ItemKinds.h"
#include "mc/PlayerMC.h"
#include "mc/ZukanContainerListMC.h"
#include "mc/ZukanContainerMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneCollection.h"

namespace {

using scenebits::each;
using scenebits::eventStat;
using scenebits::first;
using scenebits::playSE;
using scenebits::status;

using SM = StatusManager;
using scenebits::Row;

// Tag handed to openSharePop when sharing starts from the fish details; the fish number goes along
// with it.
constexpr int SHARE_TAG_ZUKAN = 2;

// A dialog of the slot made and placed beneath a marker of the scene's layout; null when the slot
// holds one. The caller starts it.
template <class P>
P* openAt(MainScene& s, std::shared_ptr<P>& slot, const std::shared_ptr<rt::DisplayObjectContainer>& marker) {
    // A filled slot means the dialog is still open. Callers use the null both to drop the request
    // and to skip their side effects, such as stopping encounters a second time.
    if (slot) return nullptr;
    auto pop = std::make_shared<P>();
    // The slot is filled before the dialog goes into the layout and before the caller starts it,
    // so a second request already finds it taken.
    slot = pop;
    // Inserting at the marker's own index pushes the marker one place up, so the dialog draws just
    // below it. With the marker at index 5, the dialog takes 5 and the marker moves to 6. A later
    // dialog at the same marker lands above the earlier one.
    s.layout->addChildAt(pop, s.layout->getChildIndex(marker.get()));
    // The raw pointer is for immediate use only; the slot and the layout hold the dialog.
    return pop.get();
}

}  // namespace

// The scene as the dialogs see it.

CollectionScene* MainScene::collectionScene() {
    // Made at the first request and kept in the scene, so the dialogs started from here all
    // receive the same object.
    if (!collection_) collection_ = std::make_unique<MainSceneCollection>(*this);
    return collection_.get();
}

// Openers.

void MainScene::ikesuPopStart() {
    // The header and the encounters are touched only when a dialog was really made; a repeated
    // request changes nothing.
    if (auto* pop = openAt(*this, ikesuPop, popDummyUnderHeader)) {
        pop->startPop(collectionScene());
        hideHeaderButtonsForPreserve();
        stopEncount();
    }
}

// The tutorial's way into the same slot. Unlike ikesuPopStart it leaves the encounters alone, and
// it turns the notices off. Both ways end in the one follow-up registered in addPreserveSlots.
void MainScene::tutIkesuStart() {
    auto* pop = openAt(*this, ikesuPop, popDummyUnderHeader);
    if (!pop) return;
    pop->startPop(collectionScene());
    hideHeaderButtonsForPreserve();
    setTsutiDisp(false);
    // Comes after the header's buttons are hidden: the header itself has to show during the
    // tutorial, even if it was invisible before.
    headerMC->setVisible(true);
}

void MainScene::ikesuIppaiPopStart() {
    // The encounters are not stopped here, which is why this dialog's slot has no follow-up to
    // restart them.
    if (auto* pop = openAt(*this, ikesuIppaiPop, popDummy)) pop->startPop();
}

void MainScene::hpKaihukuPopStart() {
    // Besides refusing the offer during a battle, this check guarantees an empty slot, so openAt
    // cannot return null below and its result is used directly.
    if (hpKaihukuPop || battlePop) return;
    openAt(*this, hpKaihukuPop, popDummy)->startPop();
    stopEncount();
}

void MainScene::itemPopStart(int mode) {
    auto* pop = openAt(*this, itemPop, popDummy);
    if (!pop) return;
    // In battle the bag offers only what this battle has not used yet.
    const BattlePop* battle = battlePop.get();
    // Without a battle the three flags are all false, so nothing counts as used. In a battle each
    // flag is true once that item has been spent there.
    pop->startPop(mode, battle && battle->itemUseUobitanFlg, battle && battle->itemUseHeruFlg,
                  battle && battle->itemUseOmamoriFlg);
    stopEncount();
}

void MainScene::zukanPopStart() {
    if (auto* pop = openAt(*this, zukanPop, popDummy)) {
        pop->startPop();
        stopEncount();
    }
}

void MainScene::shopStart(int shopNoTemp) {
    // BLANK_NO stands for no shop. The test of the slot also makes the unchecked use of openAt's
    // result in the next line valid.
    if (shopNoTemp == SM::BLANK_NO || itemShopPop) return;
    openAt(*this, itemShopPop, popDummyUnderHeader)->startPop(collectionScene(), shopNoTemp);
    hideHeaderButtonsForPreserve();
    setTsutiDisp(false);
    // The header alone stops taking taps; the footer is left as it is.
    headerMC->setMouseEnabled(false);
    headerMC->setMouseChildren(false);
}

void MainScene::shopBuyKakuninStart(int syopSyubetsuTemp, int itemNoTemp, int howToBuyTemp) {
    // A confirmation exists only on top of an open shop. If one is already showing, openAt returns
    // null and the new request is dropped.
    if (!itemShopPop) return;
    if (auto* pop = openAt(*this, itemShopKakuninPop, popDummy))
        pop->startPop(syopSyubetsuTemp, itemNoTemp, howToBuyTemp, collectionScene());
}

void MainScene::urokoShopTut() {
    // The header is shown whether or not a shop is open; only the shop's own tutorial step depends
    // on it.
    if (itemShopPop) itemShopPop->setUrokoShopTut();
    headerMC->setVisible(true);
}

// The item confirmed in the use dialog, applied by its kind once its drop has faded.
void MainScene::endItemEnsyutuCallbackFunction() {
    // Runs as the callback given to startUseItem, some time after the press. The item is read from
    // the use dialog, so the dialog must still be in its slot; if it is gone, nothing is applied.
    if (!itemUsePop) return;
    // Copied out first, so the item's effect does not depend on the dialog's state while it is
    // being applied.
    const int no = itemUsePop->itemNo;
    switch (itemUsePop->itemStat) {
        case ItemKinds::ITEM_SYUBETSU_1:
            // This kind works only on a battle; when none is open the item has no effect here.
            if (battlePop) battlePop->useItem(no);
            break;
        case ItemKinds::ITEM_SYUBETSU_2:
            useItemBenri(no);
            break;
        case ItemKinds::ITEM_SYUBETSU_3:
            useItemKaihuku(no);
            break;
        // Every kind other than the first three ends here, including ITEM_SYUBETSU_4 items that
        // the bag did not open as a picture.
        default:
            useItemTaisetsu(no);
            break;
    }
}

// The slots.

void MainScene::addPreserveSlots() {
    // 8. The preserve: the reverse before its step, the rest after it.
    pops_.add(ikesuPop, {.beforeStep =
                             [](IkesuPop& p) {
                                 // Tested on its own because the reversal has no row in the table
                                 // below; this is the only place that answers it.
                                 if (p.buttonFlg & IkesuPop::BTN_HANTEN) p.startChangeHanten();
                             },
                         .act =
                             [this](IkesuPop& p) {
                                 // One action per visit, with the close ahead of the rest: if
                                 // BTN_CLOSE and BTN_SALE are both set, the preserve closes and no
                                 // sale opens.
                                 first(p.buttonFlg,
                                       {{IkesuPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                        {IkesuPop::BTN_ALL_SELECT, [&p] { p.pushAllSelect(); }},
                                        {IkesuPop::BTN_SALE,
                                         [this, &p] {
                                             // Reached only from the open preserve; a second request is
                                             // dropped.
                                             auto* sale = openAt(*this, ikesuSalePop, popDummy);
                                             if (!sale) {
                                                 rt::Log::warning("MainScene: a sale is open; dropped");
                                                 return;
                                             }
                                             // The number of fish and the money are taken from the
                                             // preserve's selection as it stands when the sale
                                             // opens.
                                             sale->startPop(p.getFishNum(), p.getMoneyNum());
                                         }},
                                        {IkesuPop::BTN_NARABIKAE, [this] {
                                             auto* sort = openAt(*this, ikesuNarabikaePop, popDummy);
                                             if (!sort) {
                                                 rt::Log::warning("MainScene: a sort order is open; dropped");
                                                 return;
                                             }
                                             sort->startPop();
                                         }}});
                             },
                         .followUp =
                             [this] {
                                 restoreHudAfterUnderHeader();
                                 // While event 7 is at its start state and a conversation is open,
                                 // closing the preserve moves that conversation on. The header is
                                 // hidden after the HUD restore, so the restore cannot bring it
                                 // back.
                                 if (eventStat(7) == SM::EVENT_STAT_KAISHI && kaiwaBoxPop) {
                                     kaiwaBoxPop->otherStep = 1;
                                     headerMC->setVisible(false);
                                 }
                                 // Undoes the stopEncount of ikesuPopStart, and the next line
                                 // undoes the notices turned off by tutIkesuStart. Both run
                                 // whichever way the preserve was opened.
                                 restartEncount();
                                 setTsutiDisp(true);
                             }});
    // 9. Sale; its sell button is silent, the sale's sound is played here.
    pops_.add(ikesuSalePop, {.act = [this](IkesuSalePop& p) {
                  first(p.buttonFlg, {{IkesuSalePop::BTN_CLOSE, [&p] { p.closePop(); }},
                                      {IkesuSalePop::BTN_SALE, [this, &p] {
                                           // The sale dialog only confirms; the selling is done by
                                           // the preserve, which is looked up again because this
                                           // dialog has its own slot. The currency is refreshed
                                           // last, after startSale has run.
                                           p.closePop();
                                           if (ikesuPop) ikesuPop->startSale();
                                           playSE("SE_baikyaku");
                                           refreshCurrency();
                                       }}});
              }});
    // 10. Sort order: acted on before its own step, each row but the first closing it first.
    pops_.add(ikesuNarabikaePop, {.beforeStep = [this](IkesuNarabikaePop& p) {
                  // Builds the action for one sort row. The mode and label are captured by value
                  // because the action runs after this call has returned; the dialog is captured
                  // by reference, which holds since the rows run within the same visit.
                  auto sort = [this, &p](int mode, const char* label) {
                      return [this, &p, mode, label] {
                          p.closePop();
                          // The sort dialog closes even when there is no preserve left to reorder.
                          if (!ikesuPop) return;
                          ikesuPop->ikesuContainerMC->changeSortMode(mode);
                          ikesuPop->setNarabikaeText(label);
                      };
                  };
                  // A tap on the price row, for example, closes the dialog, sets SORT_STAT_PRICE
                  // on the container and writes 値段 as the preserve's sort label.
                  first(
                      p.buttonFlg,
                      {{IkesuNarabikaePop::BTN_CLOSE, [&p] { p.closePop(); }},
                       {IkesuNarabikaePop::BTN_PRICE, sort(IkesuContainerMC::SORT_STAT_PRICE, "値段")},
                       {IkesuNarabikaePop::BTN_HIRAGANA, sort(IkesuContainerMC::SORT_STAT_KANA, "五十音")},
                       {IkesuNarabikaePop::BTN_RARE, sort(IkesuContainerMC::SORT_STAT_RARE, "レア度")},
                       {IkesuNarabikaePop::BTN_NYUSYU, sort(IkesuContainerMC::SORT_STAT_NYUSYU, "入手順")}});
              }});
    // 11. Recovery offer. The offer plays its video and spends its ticket itself; a refill by any
    // road (a video answers between frames) shows on the gauge and is saved in the next visit.
    auto lifeShown = std::make_shared<int>(-1);
    // Both lambdas hold the same counter through the shared pointer, so it outlives this function.
    // It keeps the life last drawn while the offer is open, and -1 means none has been drawn yet.
    pops_.add(hpKaihukuPop, {.act =
                                 [this, lifeShown](HpKaihukuPop& p) {
                                     first(p.buttonFlg,
                                           {{HpKaihukuPop::BTN_CLOSE,
                                             [this, &p] {
                                                 p.closePop();
                                                 // Closing the offer sets the encounter cool time, as
                                                 // using an item from it does in the item use slot.
                                                 encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                                             }},
                                            {HpKaihukuPop::BTN_WATCH, [&p] { p.requestAd(); }},
                                            {HpKaihukuPop::BTN_DAIYA,
                                             [this, &p] {
                                                 // The currency display is refreshed only when
                                                 // useDaiya reports success.
                                                 if (p.useDaiya()) refreshCurrency();
                                             }},
                                            {HpKaihukuPop::BTN_ITEM,
                                             [this] {
                                                 // The offer stays open beneath the bag. It closes
                                                 // later, in the item use slot, once an item is
                                                 // really used.
                                                 if (!itemPop) itemPopStart(SM::ITEM_USE_STAT_KAIHUKU);
                                             }},
                                            {HpKaihukuPop::BTN_TICKET, [&p] { p.useTicket(); }}});
                                     // After the bits: a video refused at once is told in its press's frame.
                                     if (p.noAdRequest) {
                                         // Cleared before the notice opens, so one refusal gives
                                         // one notice and not another on each visit.
                                         p.noAdRequest = false;
                                         openNoAdPop(false);
                                     }
                                     StatusManager& sm = status();
                                     // Suppose the life is 3 when the offer opens: -1 differs from
                                     // 3, so the gauge is drawn and 3 is remembered, without a
                                     // save. If a refill makes it 10, the next visit redraws and
                                     // saves. Visits with an unchanged life do nothing.
                                     if (sm.playerLife != *lifeShown) {
                                         // Must be read before the counter is overwritten, since
                                         // afterwards the first visit could no longer be told from
                                         // a refill.
                                         const bool refilled = *lifeShown >= 0;
                                         *lifeShown = sm.playerLife;
                                         refreshGauges();
                                         if (refilled) sm.onFlush("hpKaihuku");
                                     }
                                 },
                             .followUp =
                                 [this, lifeShown] {
                                     *lifeShown = -1;
                                     // With the counter back at -1, the next opening counts as a
                                     // first visit again and does not save just because the life
                                     // changed in between.
                                     restartEncount();
                                 }});
}

void MainScene::addItemAndZukanSlots() {
    // 16. Item bag: a chosen item first, then the close, then the tabs.
    pops_.add(itemPop, {.act =
                            [this](ItemPop& p) {
                                ItemContainerMC& list = *p.itemContainerMC;
                                // The list leaves the tapped item here, with 0 for no choice. The
                                // choice is read before the dialog's own buttons.
                                if (const int no = list.selectItemNo; no != 0) {
                                    const int kind = list.selectItemStat;
                                    // Only the pictures within this range of numbers open for
                                    // viewing; other items of the same kind go on to the use
                                    // dialog.
                                    if (kind == ItemKinds::ITEM_SYUBETSU_4 &&
                                        no >= SM::ITEM_TAKARAMONO_ZIZOU_PIC_1 &&
                                        no <= SM::ITEM_TAKARAMONO_ZIZOU_PIC_4) {
                                        openWatchPic(no);
                                    } else if (!itemUsePop) {
                                        playSE("SE_BUTTON");
                                        openAt(*this, itemUsePop, popDummy)->startPop(no, kind);
                                    }
                                    // Cleared on all three paths, even when the choice was
                                    // dropped; otherwise the same item would be chosen again on
                                    // the next visit.
                                    list.selectItemNo = 0;
                                    list.selectItemStat = 0;
                                    return;
                                }
                                first(p.buttonFlg, {{ItemPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                                    {ItemPop::BTN_TAB1, [&p] { p.changeTab(1); }},
                                                    {ItemPop::BTN_TAB2, [&p] { p.changeTab(2); }},
                                                    {ItemPop::BTN_TAB3, [&p] { p.changeTab(3); }},
                                                    {ItemPop::BTN_TAB4, [&p] { p.changeTab(4); }}});
                            },
                        .followUp = [this] { restartEncount(); }});
    // 17. Item use: the drop plays, and at its end the scene applies the item and the dialog
    // closes itself.
    pops_.add(itemUsePop, {.act = [this](ItemUsePop& p) {
                  first(p.buttonFlg, {{ItemUsePop::BTN_YAMERU, [&p] { p.closePop(); }},
                                      {ItemUsePop::BTN_USE, [this, &p] {
                                           // The bag goes invisible at once and then closes, so
                                           // the drop plays without it. The use dialog keeps the
                                           // item's number itself and does not need the bag any
                                           // more.
                                           if (itemPop) {
                                               itemPop->setAlpha(0);
                                               itemPop->closePop();
                                           }
                                           // The callback fires later, when the drop ends, and it
                                           // captures the scene; that is why it goes through
                                           // alive_ and is not passed bare.
                                           p.startUseItem(collectionScene(), alive_.wrap([this] {
                                               endItemEnsyutuCallbackFunction();
                                           }));
                                           // An item used while the recovery offer is open also
                                           // ends the offer, with the same cool time as its close
                                           // button.
                                           if (hpKaihukuPop) {
                                               hpKaihukuPop->closePop();
                                               encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                                           }
                                           // Needs both the lose dialog and the battle. The battle
                                           // is switched to revival, with taps off and the loss
                                           // flag cleared, before the lose dialog is told to
                                           // close.
                                           if (battleLosePop && battlePop) {
                                               // The revival charm: the battle waits in revival for
                                               // the charm's end.
                                               battlePop->hanteiStat = BattlePop::HANTEI_FUKKATSU;
                                               battlePop->tapEnabled(false);
                                               battlePop->loseFlg = 0;
                                               battleLosePop->closePop();
                                           }
                                       }}});
              }});
    // 18. Encyclopedia: its arrows, else a cell tapped on the page shown.
    pops_.add(
        zukanPop,
        {.act =
             [this](ZukanPop& p) {
                 // When one of the dialog's own buttons is down, the page is not looked at and its
                 // tap flags stay untouched in this visit.
                 if (p.buttonFlg) {
                     first(p.buttonFlg, {{ZukanPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                         {ZukanPop::BTN_LEFT, [&p] { p.moveLeft(); }},
                                         {ZukanPop::BTN_LEFT5, [&p] { p.moveLeft5(); }},
                                         {ZukanPop::BTN_RIGHT, [&p] { p.moveRight(); }},
                                         {ZukanPop::BTN_RIGHT5, [&p] { p.moveRight5(); }}});
                     return;
                 }
                 ZukanContainerListMC* page = p.shownPage();
                 if (!page || !(page->buttonFlg & 1)) return;
                 // The unsigned conversion lets one comparison cover both ends: an index of -1
                 // becomes a huge number and fails the size test in the next line.
                 const auto at = static_cast<std::size_t>(page->selectContainerFlg);
                 if (!zukanSyousaiPop && at < page->zukanContainerVec.size() && page->zukanContainerVec[at]) {
                     const ZukanContainerMC& cell = *page->zukanContainerVec[at];
                     openAt(*this, zukanSyousaiPop, popDummy)->startPop(cell.zukanNo, cell.mihakkenFlg);
                     playSE("SE_pera");
                     // The encyclopedia's buttons stay hidden while the details are open; the
                     // details' close row brings them back.
                     p.buttonVisible(false);
                 }
                 // The tap is used up even when no details opened, be it for an index out of
                 // range, an empty cell or details already showing. Left set, it would be answered
                 // again on later visits.
                 page->buttonFlg = 0;
                 page->selectContainerFlg = 0;
             },
         .followUp = [this] { restartEncount(); }});
    // 19. The details of one fish.
    pops_.add(zukanSyousaiPop, {.act = [this](ZukanSyousaiPop& p) {
                  first(p.buttonFlg, {{ZukanSyousaiPop::BTN_CLOSE,
                                       [this, &p] {
                                           p.closePop();
                                           // Counterpart of the hiding done when the cell was
                                           // tapped. The encyclopedia has its own slot and may be
                                           // gone by now, hence the check.
                                           if (zukanPop) zukanPop->buttonVisible(true);
                                       }},
                                      {ZukanSyousaiPop::BTN_LEFT, [&p] { p.moveLeft(); }},
                                      {ZukanSyousaiPop::BTN_RIGHT, [&p] { p.moveRight(); }},
                                      {ZukanSyousaiPop::BTN_SHARE,
                                       [this, &p] {
                                           // The fish shown at the moment of the press is shared,
                                           // so moving left or right beforehand changes what is
                                           // sent.
                                           if (!sharePop) openSharePop(SHARE_TAG_ZUKAN, false, p.fishNo);
                                       }},
                                      {ZukanSyousaiPop::BTN_MAP, [this] {
                                           if (!worldMapPop) openWorldMapPop();
                                       }}});
              }});
}

void MainScene::addShopSlots() {
    // The shop: its close, and an entry tapped becomes the purchase confirmation.
    pops_.add(itemShopPop, {.act =
                                [this](ItemShopPop& p) {
                                    // A plain test, not a row of a table, so a purchase request
                                    // waiting in the same visit is still handled below.
                                    if (p.buttonFlg & ItemShopPop::BTN_CLOSE) {
                                        p.closePop();
                                        urokoHeaderDisp(false);
                                    }
                                    if (p.kakuninRequest.itemSyubetsu != 0) {
                                        // Takes the request and leaves an empty one in its place
                                        // in a single step, so one tap opens one confirmation. If
                                        // a confirmation is already open, the request is lost and
                                        // not kept for later.
                                        const auto r = std::exchange(p.kakuninRequest, {});
                                        shopBuyKakuninStart(r.itemSyubetsu, r.itemNo, r.howToBuy);
                                    }
                                },
                            .followUp =
                                [this] {
                                    restoreHudAfterUnderHeader();
                                    setTsutiDisp(true);
                                    // Comes after the HUD restore, so that the header stays hidden
                                    // as long as a conversation is open.
                                    if (kaiwaBoxPop) headerMC->setVisible(false);
                                }});
    // The purchase confirmation (Each).
    pops_.add(itemShopKakuninPop, {.act = [this](ItemShopKakuninPop& p) {
                  // Each set bit acts, in row order: with minus and plus both down in one frame,
                  // the amount is first lowered and then raised.
                  each(p.buttonFlg,
                       {{ItemShopKakuninPop::BTN_CLOSE, [&p] { p.closePop(); }},
                        {ItemShopKakuninPop::BTN_BUY,
                         [this, &p] {
                             // The purchase comes first, because the level, gauges, shop list and
                             // currency refreshed below are to show its result.
                             p.buyItem();
                             // Only a harpoon leads on to a further dialog, which offers to equip
                             // the one just bought. Other goods go straight to the refresh.
                             if (p.itemSyubetsu == SM::ITEM_CATEGORY_MORI) {
                                 if (auto* mori = openAt(*this, itemShopMoriKakuninPop, popDummy)) {
                                     mori->startPop(p.itemNo);
                                     reloadLevelDisp();
                                     refreshGauges();
                                 }
                             }
                             if (itemShopPop) itemShopPop->reloadDisp();
                             p.closePop();
                             // Hidden at once besides being closed, so the confirmation does not
                             // linger on screen over what opens next.
                             p.setVisible(false);
                             refreshCurrency();
                             playSE("SE_baikyaku");
                         }},
                        {ItemShopKakuninPop::BTN_MINUS, [&p] { p.minusSyori(); }},
                        {ItemShopKakuninPop::BTN_PLUS, [&p] { p.plusSyori(); }}});
              }});
    // The new harpoon (Each).
    pops_.add(itemShopMoriKakuninPop, {.act = [this](ItemShopMoriKakuninPop& p) {
                  each(p.buttonFlg,
                       {{ItemShopMoriKakuninPop::BTN_CLOSE,
                         [&p] {
                             p.closePop();
                             p.setVisible(false);
                         }},
                        {ItemShopMoriKakuninPop::BTN_SOUBI, [this, &p] {
                             // Only the third place carries an item, the harpoon; BLANK_NO fills
                             // the places that are not being set.
                             status().setSoubi(SM::BLANK_NO, SM::BLANK_NO, p.itemNo, SM::BLANK_NO);
                             // The cast gives null when there is no field or when its figure is
                             // not a PlayerMC. The harpoon is then still equipped, and only the
                             // redraw of the figure is skipped.
                             if (auto* diver = dynamic_cast<PlayerMC*>(fieldMC ? fieldMC->playerFigure().get()
                                                                               : nullptr))
                                 diver->reloadKisekae();
                             playSE("SE_soubi");
                             p.closePop();
                             p.setVisible(false);
                         }}});
              }});
}

void MainScene::addIkesuIppaiSlot() {
    pops_.add(ikesuIppaiPop, {.act = [](IkesuIppaiPop& p) {
                  // The full notice has no button but its close, so a single bit test does without
                  // a table.
                  if (p.buttonFlg & IkesuIppaiPop::BTN_CLOSE) p.closePop();
              }});
}
