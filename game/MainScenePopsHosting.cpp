// The scene's dialogs after the unlock show, in the order the frame visits them: the preserve,
// recovery, first set-up, items, encyclopedia, review, notices, sharing, licence and bonuses;
// the menu, world map, help, shops and dress-up; the quests, roulette, chests, gacha, ending and
// the small dialogs; and the adverts and tickets that pay their rewards.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "MainScene.h"
#include "MainSceneField.h"
#include "MainSceneStory.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/MainScenePop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "lib/Utility.h"
#include "mc/MapDispMC.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

namespace {

using SM = StatusManager;
using Row = std::pair<int, std::function<void()>>;

// Only the first set bit of the rows, in row order.
void first(int bits, std::initializer_list<Row> rows) {
    // Rows are tested in the order they are listed, not by the size of the bit, so the list itself
    // sets the priority. With bits 6 and rows for 2 then 4, the row for 2 runs and the row for 4
    // is dropped. Zero bits run nothing.
    for (const auto& [bit, act] : rows)
        if (bits & bit) {
            act();
            return;
        }
}
// Every set bit of the rows, in row order.
void each(int bits, std::initializer_list<Row> rows) {
    // The bits are passed by value, so an action that clears or changes the dialog's buttonFlg
    // does not alter which of the later rows still run.
    for (const auto& [bit, act] : rows)
        if (bits & bit) act();
}

// Hands out a reference to the one StatusManager held by Pro, so a change made through it is seen
// by every other caller at once.
StatusManager& status() {
    return Main::root().pro->statusManager;
}
Tables& tables() {
    return Main::root().pro->dataTables;
}
void playSE(const char* name) {
    Main::root().soundMaster->playSE(name);
}
// Turns an event number into its status through the row index. Row 0, a negative row or a row past
// the end of eventStatusVec gives 0, so an unknown event reads as status 0 instead of indexing
// outside the vector.
int eventStat(int key) {
    StatusManager& sm = status();
    const int row = sm.getEventNoIndex(key);
    return row > 0 && row < static_cast<int>(sm.eventStatusVec.size()) ? sm.eventStatusVec[row] : 0;
}
// The cast lets callers pass whatever childByName gave them: a missing child or one that is not a
// text field is skipped silently.
void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(field)) tf->setText(text);
}
// A start argument that was not given reads as 0, so callers cannot tell it from an explicit 0.
int arg(const MainScenePop& p, std::size_t i) {
    return i < p.startArgs.size() ? p.startArgs[i] : 0;
}

constexpr int ACHIEVEMENT_VIDEO = 54;  // achievement counting the rewarded videos watched
// Both ends belong to the range: in the item bag, numbers 25, 26, 27 and 28 of kind 4 open a
// picture instead of the use dialog.
constexpr int ITEM_TAKARAMONO_ZIZOU_PIC_1 = 25, ITEM_TAKARAMONO_ZIZOU_PIC_4 = 28;
constexpr int ITEM_CATEGORY_MORI = 5;
constexpr int ITEM_USE_STAT_KAIHUKU = 4;
// Ticket price of one dress gacha play. It is charged in the gacha dialog and again when replaying
// from the result dialog.
constexpr int PLAY_GACHA_TIKET_NUM = 5;
// Pearl price of one dress gacha play and also of the half recovery in the recovery offer, so
// changing it moves both prices.
constexpr int GACHA_PEARL = 10;
// First argument of openSharePop, telling it which screen the share came from.
constexpr int SHARE_TAG_ZUKAN = 2, SHARE_TAG_MENU = 4, SHARE_TAG_ZISSEKI = 5, SHARE_TAG_ENDING = 6;
// Frame of the warp animation at which the world map confirmation calls warpTo. The animation is
// started at frame 2, so it has to run on this far before the scene changes.
constexpr int WARP_ANIM_FRAME = 39;

}  // namespace

// The pearls and money in the header.
void MainScene::refreshCurrency() {
    // Only copies the current amounts into the header, so it has to be called after the money or
    // pearls have changed.
    StatusManager& sm = status();
    setText(moneyText, MyUtil::numberFormat(sm.money));
    setText(daiyaText, MyUtil::numberFormat(sm.pearl));
}

// Pays one reward in two ways: at once for a ticket, or later from the advert's callback. The slot
// is taken by reference, but only the dialog that is open at the moment of the press is used.
void MainScene::adOrTicket(std::shared_ptr<MainScenePop>& slot, bool ticket, const std::string& placement,
                           std::function<void()> reward, bool resetsInterval) {
    MainScenePop* pop = slot.get();
    if (!pop) return;
    if (ticket) {
        // A ticket pays at once and counts as no video: no count, no achievement, no interval.
        StatusManager& sm = status();
        // The dialog's adBtnStatus picks the count that pays: 1 takes from adSkipTicketStock, 2
        // from adSkipTicketOtameshi. Status 1 with a stock of 3 leaves 2 and pays. Status 1 with a
        // stock of 0 does not fall back on the other count; it ends in the warning below.
        const int state = pop->value("adBtnStatus");
        if (state == 1 && sm.adSkipTicketStock > 0) {
            sm.addAdSkipTicketStock(-1);
        } else if (state == 2 && sm.adSkipTicketOtameshi > 0) {
            sm.addAdSkipTicketOtameshi(-1);
        } else {
            rt::Log::warning("MainScene: no ticket of kind " + std::to_string(state) +
                             " is held; nothing is paid");
            return;
        }
        // Reached only after one ticket has been taken, so a reward is not paid without its
        // ticket.
        reward();
        return;
    }
    // The dialog is disabled while the advert is pending, so its buttons do not ask for a second
    // one. The callback enables it again on whatever answer arrives, cancelled and failed
    // included.
    Tutility::toEnabled(*pop->_mc, false);
    // The answer comes later, when the dialog may already be gone. A weak pointer does not keep it
    // alive, and the callback skips the enabling if it can no longer be locked.
    std::weak_ptr<rt::DisplayObject> dialog = pop->sharedSelf();
    Main::root().adManager->playRewardedAd(
        placement,
        alive_.wrap([this, dialog, reward = std::move(reward), resetsInterval](const std::string& result) {
            if (auto d = std::dynamic_pointer_cast<MainScenePop>(dialog.lock()))
                if (d->_mc) Tutility::toEnabled(*d->_mc, true);
            // A cancelled advert pays nothing and shows no notice; the dialog stays open and can
            // be pressed again.
            if (result == "canceled") return;
            if (result != "finished") {
                // "failed", "timeout" and any answer the advert manager does not name.
                openNoAdPop(false);
                return;
            }
            // The reward runs even if the dialog has vanished in the meantime, which is why the
            // reward functions look at their slot again instead of holding the dialog.
            reward();
            StatusManager& sm = status();
            ++sm.logCntReward;
            sm.addZissekiCnt(ACHIEVEMENT_VIDEO, 1);
            // The gacha dialogs ask for this reset; the recovery offer does not.
            if (resetsInterval) resetInterInterval();
            // Comes last, after the reward, the video count, the achievement and the interval have
            // all been changed.
            sm.onFlush("reward");
        }));
}

// Follow-up of the preserve and the item shop, undoing hideHeaderButtonsForPreserve. Nothing is
// remembered from before the opening: visibility is worked out again from the event statuses, so a
// button unlocked in between shows up correctly.
void MainScene::restoreHudAfterUnderHeader() {
    seHeaderFooterEnabled(true);
    zukanBtn->setVisible(true);
    completeTextMC->setAlpha(1);
    licenseBtn->setVisible(eventStat(10) == SM::EVENT_STAT_END);
    // Each button is tied to its badge and its event, 16 for the gacha and 15 for the quests. Only
    // an ended event shows them. The button is switched by visibility and the badge by alpha.
    for (auto [btn, badge, key] : {std::tuple{gachaBtn.get(), gachaTuchi.get(), 16},
                                   std::tuple{questBtn.get(), questTuchi.get(), 15}}) {
        const bool ended = eventStat(key) == SM::EVENT_STAT_END;
        btn->setVisible(ended);
        badge->setAlpha(ended ? 1 : 0);
    }
    // The map display is only ever switched on here; when the check fails it keeps the state it
    // had.
    if (checkCurrentKaitei()) mapDispMC->setVisible(true);
    mokutekiMC->setVisible(true);
    // A guideEnd of 1 hides the guide button; any other value shows it.
    guideDispBtn->setVisible(status().guideEnd != 1);
}

// Puts the field's sound back after the gacha result dialogs, whose openers started BGM_gacha.
void MainScene::restoreFieldMusic() {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    // The field's flag comes before the area table: 1 plays the gull track, 2 means silence, and
    // any other value goes on to the lookup by field number.
    if (fieldMC->kaizyouBGMFlg == 1) {
        root.soundMaster->playBGM("BGM_kaijou_kamome");
    } else if (fieldMC->kaizyouBGMFlg == 2) {
        root.soundMaster->stopBGM();
    } else {
        // A field with no row of its own, or one for which checkCurrentKaitei holds, uses the name
        // kept in pro.currentBGMName. Otherwise the track of the matching row is played.
        const int row = pro.dataTables.getFieldAreaDataFieldNoMatchIndex(currentFieldNo);
        if (row == SM::BLANK_NO || checkCurrentKaitei())
            root.soundMaster->playBGM(pro.currentBGMName);
        else
            root.soundMaster->playBGM(pro.dataTables.getFieldAreaDataBGM(row));
    }
}

// Expects areaRow, areaNo and fieldNo in the confirmation's values, as openWorldMapKakunin leaves
// them. The target is written to Pro and not to this scene, because the scene is about to be
// replaced.
void MainScene::warpTo(MainScenePop& confirm) {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    Tables& t = pro.dataTables;
    const int row = confirm.value("areaRow");
    pro.currentAreaNo = confirm.value("areaNo");
    pro.currentBGMName.clear();
    root.soundMaster->stopSE("SE_kaijou_kamome");
    root.soundMaster->playSE("SE_moguru");
    // The six coordinates go in as three pairs in a fixed order: field x and y, player x and y,
    // then the DefX and DefY columns, all from the same area row.
    pro.moveSelectField(
        confirm.value("fieldNo"),
        {t.getFieldAreaDataFieldX(row), t.getFieldAreaDataFieldY(row), t.getFieldAreaDataPlayerX(row),
         t.getFieldAreaDataPlayerY(row), t.getFieldAreaDataDefX(row), t.getFieldAreaDataDefY(row)});
    pro.interFlg = true;
    // Kept as the last step, so the area, the position and interFlg are already in Pro when the
    // change of scene is asked for.
    root.sceneController->toScene(root.mainSceneClass);
}

// Only registers the slots; the lambdas run later, when a frame visits the open dialog. The
// numbered comments give each slot's place in that visit, so moving an add call changes which
// dialog acts first.
void MainScene::addPreserveAndItemSlots() {
    // The returned function holds the dialog by reference, so it is meant for use within the same
    // act call and must not be stored.
    auto close = [](MainScenePop& p) { return [&p] { p.closePop(); }; };

    // 8. The fish preserve.
    pops_.add(
        ikesuPop,
        {.beforeStep =
             [](MainScenePop& p) {
                 // Bit 2 is handled before the dialog's own step and has no row in the act below.
                 // If the flag stays at 6 through the step, this call runs first and pushAllSelect
                 // still follows in act.
                 if (p.buttonFlg & 2) p.call("startChangeHanten");
             },
         .act =
             [this, close](MainScenePop& p) {
                 // Close is listed first, so a frame with both close and sale set, flag 9, only
                 // closes.
                 first(p.buttonFlg,
                       {{1, close(p)},
                        {4, [&p] { p.call("pushAllSelect"); }},
                        {8,
                         [this, &p] {
                             // Reached only from the open preserve; a second
                             // request is dropped.
                             if (ikesuSalePop) {
                                 rt::Log::warning("MainScene: a sale is open; dropped");
                                 return;
                             }
                             // The number of fish and their price travel as start arguments 0 and
                             // 1, fixed at the moment the confirmation opens.
                             openPop(ikesuSalePop, "IkesuSalePop", {p.value("fishNum"), p.value("moneyNum")});
                         }},
                        {16, [this] {
                             if (ikesuNarabikaePop) {
                                 rt::Log::warning("MainScene: a sort order is open; dropped");
                                 return;
                             }
                             openPop(ikesuNarabikaePop, "IkesuNarabikaePop");
                         }}});
             },
         .followUp =
             [this] {
                 // The HUD comes back first. If event 7 is at its start status and a conversation
                 // is open, the conversation is moved on and the header hidden again, so the
                 // hiding has to stay after this call.
                 restoreHudAfterUnderHeader();
                 if (eventStat(7) == SM::EVENT_STAT_KAISHI && kaiwaBoxPop) {
                     kaiwaBoxPop->otherStep = 1;
                     headerMC->setVisible(false);
                 }
                 restartEncount();
                 setTsutiDisp(true);
             }});
    // 9. Sale.
    pops_.add(ikesuSalePop, {.act = [this, close](MainScenePop& p) {
                  // This dialog only confirms. The sale itself is carried out by the preserve
                  // through startSale, and the header amounts are refreshed afterwards so that
                  // they show the new money.
                  first(p.buttonFlg, {{1, close(p)}, {2, [this, &p] {
                                                          p.closePop();
                                                          if (ikesuPop) ikesuPop->call("startSale");
                                                          playSE("SE_baikyaku");
                                                          refreshCurrency();
                                                      }}});
              }});
    // 10. Sort order: acted on before its own step, each row but the first closing it first.
    pops_.add(ikesuNarabikaePop, {.beforeStep = [this](MainScenePop& p) {
                  // Builds the action for one sort button from a mode number and a label. The
                  // modes do not follow the order of the bits: 2, 4, 8 and 16 give modes 2, 3, 4
                  // and 1, so bit 16 sends "changeSortMode 1" and labels the button 入手順.
                  auto sort = [this, &p](int mode, const char* label) {
                      return [this, &p, mode, label] {
                          p.closePop();
                          // With the preserve gone there is nothing to sort, and the press ends
                          // with the closing.
                          if (!ikesuPop) return;
                          ikesuPop->call("changeSortMode " + std::to_string(mode));
                          if (auto* b = ikesuPop->button("narabikaeBtn"))
                              setText(b->childByName("label"), label);
                      };
                  };
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                      {2, sort(2, "値段")},
                                      {4, sort(3, "五十音")},
                                      {8, sort(4, "レア度")},
                                      {16, sort(1, "入手順")}});
              }});
    // 11. Recovery offer.
    pops_.add(hpKaihukuPop,
              {.act =
                   [this](MainScenePop& p) {
                       // Shared by the advert and the ticket. After an advert it runs much later
                       // than the press, so it captures only the scene and closes the dialog
                       // through its slot, if one is still open. The positive amount passed to
                       // addPlayerDamage gives life back, here the whole maximum.
                       auto reward = [this] {
                           StatusManager& sm = status();
                           if (hpKaihukuPop) hpKaihukuPop->closePop();
                           sm.addPlayerDamage(sm.playerLifeMax);
                           refreshGauges();
                           playSE("SE_item_use_uo");
                           sm.onFlush("hpKaihuku");
                       };
                       // Bits 2 and 16 lead to the same reward, the first through an advert and
                       // the second through a ticket. Bit 1 declines, bit 4 pays with pearls and
                       // bit 8 goes to the item bag.
                       first(
                           p.buttonFlg,
                           {{1,
                             [this, &p] {
                                 p.closePop();
                                 // Declining sets the cool time, so that it is in place when the
                                 // follow-up restarts the encounters.
                                 encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                             }},
                            {2, [this, reward] { adOrTicket(hpKaihukuPop, false, "hpKaihukuPop", reward); }},
                            {4,
                             [this, &p] {
                                 StatusManager& sm = status();
                                 // With fewer than 10 pearls the press does nothing and the offer
                                 // stays open; exactly 10 is enough and leaves 0. As an example of
                                 // the amount given, a maximum of 25 returns 13 and one of 24
                                 // returns 12.
                                 if (sm.pearl < GACHA_PEARL) return;
                                 p.closePop();
                                 // Half the maximum, halves rounded up.
                                 sm.addPlayerDamage((sm.playerLifeMax + 1) / 2);
                                 refreshGauges();
                                 sm.addPearl(-GACHA_PEARL);
                                 // Has to follow the deduction, or the header would keep showing
                                 // the old number of pearls.
                                 refreshCurrency();
                                 sm.onFlush("hpKaihuku");
                             }},
                            {8,
                             [this] {
                                 // The offer is not closed here and waits beneath the bag. It is
                                 // closed from the item use dialog once an item is really used.
                                 if (!itemPop) itemPopStart(ITEM_USE_STAT_KAIHUKU);
                             }},
                            {16, [this, reward] { adOrTicket(hpKaihukuPop, true, "", reward); }}});
                   },
               .followUp = [this] { restartEncount(); }});
    // 12. Name entry, 13. its confirmation.
    pops_.add(firstSetupPop, {.act = [this](MainScenePop& p) {
                  // The second test ignores further presses while the confirmation is open, so
                  // ketteiSyori is not run again for the same entry.
                  if ((p.buttonFlg & 1) && !firstSetupKakuninPop) {
                      p.call("ketteiSyori");
                      openPop(firstSetupKakuninPop, "FirstSetupKakuninPop");
                  }
              }});
    pops_.add(firstSetupKakuninPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg,
                        {{1,
                          [this] {
                              // The name is handed over before the fade starts. The first callback
                              // then closes both dialogs, and the second runs the end of the
                              // set-up and releases the fade layer.
                              neighbour("StatusManager.setPlayerName");
                              story->fadeStart(
                                  1, 2,
                                  [this] {
                                      neighbour("EventController.firstSetupChukanCallBack");
                                      for (auto* d : {firstSetupPop.get(), firstSetupKakuninPop.get()})
                                          if (d) d->closePop();
                                  },
                                  [this] {
                                      neighbour("EventController.firstSetupEndCallBack");
                                      story->releaseFadeLayer();
                                  });
                              // These three events are sent right after fadeStart is called; they
                              // are not part of either callback and do not wait for the end of the
                              // fade.
                              for (const char* e : {"sendStageStartEvent 0", "sendStageClearEvent 0",
                                                    "sendStageStartEvent 1"})
                                  neighbour(std::string("SysUtil.") + e);
                          }},
                         {2, [&p] { p.closePop(); }}});
              }});
    // 14. Outfit choice, 15. its confirmation.
    pops_.add(firstSoubiPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1,
                                       [this, &p] {
                                           // A selectNo of 0, meaning that nothing was picked yet,
                                           // is raised to 1, so confirming without a choice offers
                                           // outfit 1.
                                           if (!firstSoubiKakuninPop)
                                               openPop(firstSoubiKakuninPop, "FirstSoubiKakuninPop",
                                                       {std::max(1, p.value("selectNo"))});
                                       }},
                                      {2, [&p] {
                                           p.call("selectContainer");
                                           playSE("SE_BUTTON");
                                       }}});
              }});
    pops_.add(firstSoubiKakuninPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1,
                                       [this, &p] {
                                           StatusManager& sm = status();
                                           // The choice is read again from the outfit dialog. The
                                           // number given when the confirmation opened is only
                                           // used if that dialog is gone.
                                           const int no = firstSoubiPop
                                                              ? std::max(1, firstSoubiPop->value("selectNo"))
                                                              : arg(p, 0);
                                           // One outfit number is used for both body and head;
                                           // this dialog does not let them differ.
                                           sm.playerSoubiBody = no;
                                           sm.playerSoubiHead = no;
                                           sm.onFlush("firstSoubi");
                                           // Tells the conversation that the outfit is settled,
                                           // after the choice has been stored and before either
                                           // dialog closes.
                                           neighbour("KaiwaBoxPop.soubiPopEnd");
                                           if (firstSoubiPop) firstSoubiPop->closePop();
                                           p.closePop();
                                       }},
                                      {2, [&p] { p.closePop(); }}});
              }});
    // 16. Item bag.
    pops_.add(itemPop, {.act =
                            [this](MainScenePop& p) {
                                // A tapped item is left by the dialog in selectItemNo, with 0
                                // meaning none. It is handled before the buttons and ends the act,
                                // so a button pressed in the same frame is not looked at.
                                if (const int no = p.value("selectItemNo"); no != 0) {
                                    const int kind = p.value("selectItemStat");
                                    // Both the kind and the number must fit: number 26 of kind 4
                                    // shows its picture, while number 26 of another kind opens the
                                    // use dialog.
                                    if (kind == 4 && no >= ITEM_TAKARAMONO_ZIZOU_PIC_1 &&
                                        no <= ITEM_TAKARAMONO_ZIZOU_PIC_4) {
                                        openWatchPic(no);
                                    } else if (!itemUsePop) {
                                        playSE("SE_BUTTON");
                                        openPop(itemUsePop, "ItemUsePop", {no, kind});
                                    }
                                    // The tap is cleared even when a use dialog was already open
                                    // and nothing new was shown. Left in place, it would be
                                    // handled again on each frame and keep the buttons from being
                                    // read.
                                    p.values["selectItemNo"] = 0;
                                    p.values["selectItemStat"] = 0;
                                    return;
                                }
                                first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                                    {2, [&p] { p.call("changeTab 1"); }},
                                                    {4, [&p] { p.call("changeTab 2"); }},
                                                    {8, [&p] { p.call("changeTab 3"); }},
                                                    {16, [&p] { p.call("changeTab 4"); }}});
                            },
                        .followUp = [this] { restartEncount(); }});
    // 17. Item use.
    pops_.add(itemUsePop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }}, {2, [this, &p] {
                                                                        // The bag is made transparent as well as closed, and
                                                                        // this happens before the item is used.
                                                                        if (itemPop) {
                                                                            itemPop->setAlpha(0);
                                                                            itemPop->closePop();
                                                                        }
                                                                        p.call("startUseItem");
                                                                        // If the bag was reached from the recovery offer,
                                                                        // using the item settles the offer too. It is closed
                                                                        // with the same cool time as when it is declined.
                                                                        if (hpKaihukuPop) {
                                                                            hpKaihukuPop->closePop();
                                                                            encountCoolTimeCnt =
                                                                                ENCOUNT_COOL_TIME;
                                                                        }
                                                                        // Holds only when the item is used over a lost
                                                                        // battle, with both dialogs open. The battle's
                                                                        // result becomes a revival, its taps are switched
                                                                        // off, its lose flag is cleared and the defeat
                                                                        // dialog closes.
                                                                        if (battleLosePop && battlePop) {
                                                                            battlePop->hanteiStat =
                                                                                BattlePop::HANTEI_FUKKATSU;
                                                                            battlePop->tapEnabled(false);
                                                                            battlePop->loseFlg = 0;
                                                                            battleLosePop->closePop();
                                                                        }
                                                                        // The dialog's own show is not drawn:
                                                                        // its end comes at once.
                                                                        endItemEnsyutuCallbackFunction();
                                                                        p.closePop();
                                                                    }}});
              }});
    // 18. Encyclopedia, 19. the details of one fish.
    pops_.add(zukanPop, {.act =
                             [](MainScenePop& p) {
                                 first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                                     {2, [&p] { p.call("moveLeft"); }},
                                                     {4, [&p] { p.call("moveLeft5"); }},
                                                     {8, [&p] { p.call("moveRight"); }},
                                                     {16, [&p] { p.call("moveRight5"); }}});
                             },
                         .followUp = [this] { restartEncount(); }});
    pops_.add(zukanSyousaiPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1,
                                       [this, &p] {
                                           p.closePop();
                                           // The list's buttons are made visible again here, once
                                           // the details no longer cover them.
                                           if (zukanPop) zukanPop->call("buttonVisible true");
                                       }},
                                      {2, [&p] { p.call("moveLeft"); }},
                                      {8, [&p] { p.call("moveRight"); }},
                                      {16,
                                       [this, &p] {
                                           // The third argument tells the share dialog which fish
                                           // is meant, as shown at the moment of the press.
                                           if (!sharePop)
                                               openSharePop(SHARE_TAG_ZUKAN, false, p.value("fishNo"));
                                       }},
                                      {32, [this] {
                                           // The map opens without closing the details, and a
                                           // second press while it is open is ignored.
                                           if (!worldMapPop) openPop(worldMapPop, "WorldMapPop");
                                       }}});
              }});
    // 20. Review request.
    pops_.add(reviewPop, {.act = [](MainScenePop& p) {
                  // The answers are passed to the dialog by name. Only bit 16 also opens the
                  // review page; the others stay inside the dialog.
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                      {2, [&p] { p.call("omoSyori"); }},
                                      {4, [&p] { p.call("maaSyori"); }},
                                      {8, [&p] { p.call("tumaSyori"); }},
                                      {16,
                                       [&p] {
                                           p.call("iiyoSyori");
                                           SysUtil::openReview();
                                       }},
                                      {32, [&p] { p.call("yametokuSyori"); }}});
              }});
    // 21. No-video notice, 22. share (Each).
    pops_.add(noAdPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
    pops_.add(sharePop, {.act = [](MainScenePop& p) {
                  // Unlike most dialogs here, a close and a share set in the same frame both take
                  // effect, the close first.
                  each(p.buttonFlg, {{1, [&p] { p.closePop(); }}, {2, [&p] { p.call("shareStart"); }}});
              }});
    // 23. Licence card.
    pops_.add(licensePop, {.act =
                               [this](MainScenePop& p) {
                                   // Bits 4 and 8 switch between the two modes of the card. The
                                   // arrows and the selection are left to the dialog, which also
                                   // keeps the achievement number used when sharing.
                                   first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                                       {2,
                                                        [this] {
                                                            if (!kisekaePop)
                                                                openPop(kisekaePop, "KisekaePop");
                                                        }},
                                                       {4, [&p] { p.call("changeMode 1"); }},
                                                       {8, [&p] { p.call("changeMode 2"); }},
                                                       {16, [&p] { p.call("leftBtnSyori"); }},
                                                       {32, [&p] { p.call("rightBtnSyori"); }},
                                                       {64, [&p] { p.call("selectContainerSyori"); }},
                                                       {128, [this, &p] {
                                                            if (!sharePop)
                                                                openSharePop(SHARE_TAG_ZISSEKI, false,
                                                                             p.value("selectZissekiNo"));
                                                        }}});
                               },
                           .followUp = [this] { restartEncount(); }});
    // 24. Pearl bonus, 25. money bonus.
    addBonusSlots();
}

void MainScene::addMenuSlots() {
    // Menu: the close alone, then the first of the others.
    pops_.add(menuPop, {.act =
                            [this](MainScenePop& p) {
                                // The close is taken out of the priority list so that it does not
                                // swallow another press. With flag 9 the menu closes and
                                // MenuSonotaPop still opens; with a single list only the close
                                // would run.
                                if (p.buttonFlg & 1) p.closePop();
                                first(p.buttonFlg & ~1,
                                      {{2, [&p] { p.call("bgmSwitchSyori"); }},
                                       {4, [&p] { p.call("seSwitchSyori"); }},
                                       {8, [this] { openPop(menuSonotaPop, "MenuSonotaPop"); }},
                                       {16, [] { SysUtil::openReview(); }},
                                       {32, [this] { neighbour("AdManager._start_jishaWall"); }},
                                       {64, [this] { openPop(lineAtPop, "LineAtPop"); }},
                                       {1024, [this] {
                                            // The last argument is 0 because a share from the menu
                                            // has no fish or achievement number to pass on.
                                            if (!sharePop) openSharePop(SHARE_TAG_MENU, false, 0);
                                        }}});
                            },
                        .followUp = [this] { restartEncount(); }});
    pops_.add(menuSonotaPop, {.act = [this](MainScenePop& p) {
                  // The dialogs opened from here lie over this one, which stays open until its own
                  // close is pressed.
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                      {2, [this] { openPop(helpIchiranPop, "HelpIchiranPop"); }},
                                      {4, [this] { kiyakuStart(StatusManager::KIYAKU_KIYAKU); }},
                                      {8, [this] { openHaveTicketPop(); }},
                                      {16, [] { SysUtil::openContact(); }}});
              }});
    pops_.add(menuHaveTiketPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
    pops_.add(lineAtPop, {.act = [](MainScenePop& p) {
                  each(p.buttonFlg, {{1, [&p] { p.closePop(); }}, {2, [] { SysUtil::openLineFriend(); }}});
              }});
    // World map and the warp.
    pops_.add(worldMapPop, {.act =
                                [this](MainScenePop& p) {
                                    first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                                        {2,
                                                         [this, &p] {
                                                             // Placed before the sound, so that a repeated press
                                                             // neither clicks nor looks up a second warp point.
                                                             if (worldMapKakuninPop) return;
                                                             playSE("SE_BUTTON");
                                                             openWorldMapKakunin(p.value("warpPosNo"));
                                                         }},
                                                        {4, [&p] { p.call("setCurrentPosCenter"); }},
                                                        {8, [&p] { p.call("setEventCenter"); }}});
                                },
                            .followUp = [this] { restartEncount(); }});
    pops_.add(worldMapKakuninPop, {.act = [this](MainScenePop& p) {
                  // The clip is looked up by name on each visit. If it is missing or not a movie
                  // clip the pointer is null, and then confirming does nothing and no warp takes
                  // place.
                  auto anim = std::dynamic_pointer_cast<rt::MovieClip>(p.childByName("warpAnimMC"));
                  each(p.buttonFlg, {{1, [&p] { p.closePop(); }}, {2, [this, anim] {
                                                                       if (!anim) return;
                                                                       // Confirming does not warp yet; it only shows the
                                                                       // animation and starts it. The rest happens on a
                                                                       // later visit, when the warp frame has been reached.
                                                                       anim->setVisible(true);
                                                                       anim->gotoAndPlay(2);
                                                                       // Taps are switched off for the whole scene while
                                                                       // the animation plays. They are not switched on
                                                                       // again here, because warpTo replaces the scene.
                                                                       setMouseEnabled(false);
                                                                       setMouseChildren(false);
                                                                   }}});
                  // The confirm bit must not survive this visit: if it were still set on the next
                  // one, the animation would jump back to frame 2 each time and would not get to
                  // frame 39.
                  p.buttonFlg = 0;
                  // The frame is tested for equality, so the warp is started at frame 39 exactly.
                  // The visibility test keeps a clip that was not started by a confirm from
                  // causing it.
                  if (anim && anim->visible() && anim->currentFrame() == WARP_ANIM_FRAME) warpTo(p);
              }});
    // Help pages (Each); the close also runs the end callback once.
    pops_.add(helpPop, {.act = [this](MainScenePop& p) {
                  each(p.buttonFlg, {{1,
                                      [this, &p] {
                                          p.closePop();
                                          // The callback is moved out before it is called. If it
                                          // opens the help again and a new callback is stored,
                                          // that one is not overwritten when this call returns.
                                          if (auto end = std::move(helpEndCallback_)) {
                                              // A moved-from std::function has no guaranteed
                                              // content, so the member is emptied explicitly;
                                              // without this the callback might run a second time.
                                              helpEndCallback_ = nullptr;
                                              end();
                                          }
                                      }},
                                     {2, [&p] { p.call("moveLeft"); }},
                                     {4, [&p] { p.call("moveRight"); }}});
              }});
    // Shops.
    pops_.add(itemShopPop, {.act =
                                [this](MainScenePop& p) {
                                    if (p.buttonFlg & 1) {
                                        p.closePop();
                                        // The uroko header belongs to the shop, so it is taken
                                        // away with the closing and not left for the follow-up.
                                        urokoHeaderDisp(false);
                                    }
                                },
                            .followUp =
                                [this] {
                                    // The restore comes first, and during a conversation the
                                    // header is hidden again afterwards, so the order of these
                                    // lines matters.
                                    restoreHudAfterUnderHeader();
                                    setTsutiDisp(true);
                                    if (kaiwaBoxPop) headerMC->setVisible(false);
                                }});
    pops_.add(itemShopKakuninPop, {.act = [this](MainScenePop& p) {
                  // Start argument 0 is the item category and argument 1 the item number, in the
                  // order shopBuyKakuninStart passes them.
                  each(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                     {2,
                                      [this, &p] {
                                          p.call("buyItem");
                                          // Buying from category 5 also offers to equip the item
                                          // at once, and the item number is handed on to that
                                          // second confirmation. Other categories go straight to
                                          // the refresh below.
                                          if (arg(p, 0) == ITEM_CATEGORY_MORI && !itemShopMoriKakuninPop) {
                                              openPop(itemShopMoriKakuninPop, "ItemShopMoriKakuninPop",
                                                      {arg(p, 1)});
                                              reloadLevelDisp();
                                          }
                                          // The shop list and the header amounts are redrawn only
                                          // after buyItem, so both show the state after the
                                          // purchase.
                                          if (itemShopPop) itemShopPop->call("reloadDisp");
                                          p.closePop();
                                          p.setVisible(false);
                                          refreshCurrency();
                                          playSE("SE_baikyaku");
                                      }},
                                     {4, [&p] { p.call("minusSyori"); }},
                                     {8, [&p] { p.call("plusSyori"); }}});
              }});
    pops_.add(itemShopMoriKakuninPop, {.act = [this](MainScenePop& p) {
                  // Bit 1 leaves the equipment as it is; the item has already been bought by then,
                  // so only the equipping is declined.
                  each(p.buttonFlg, {{1,
                                      [&p] {
                                          p.closePop();
                                          p.setVisible(false);
                                      }},
                                     {2, [this, &p] {
                                          // Only the third position carries the bought item
                                          // number; the other three are passed as SM::BLANK_NO.
                                          status().setSoubi(SM::BLANK_NO, SM::BLANK_NO, arg(p, 0),
                                                            SM::BLANK_NO);
                                          neighbour("playerMC.reloadKisekae");
                                          playSE("SE_soubi");
                                          p.closePop();
                                          p.setVisible(false);
                                      }}});
              }});
    pops_.add(kisekaePop, {.act = [this](MainScenePop& p) {
                  each(p.buttonFlg, {{1,
                                      [this, &p] {
                                          p.closePop();
                                          // The dress-up dialog can be opened from the licence
                                          // card, so the figure on the card is reloaded if the
                                          // card is still there.
                                          if (licensePop) licensePop->call("profileMC.reloadKisekae");
                                      }},
                                     {2, [&p] { p.call("changeTab 1"); }},
                                     {4, [&p] { p.call("changeTab 2"); }},
                                     {8, [&p] { p.call("changeTab 3"); }},
                                     {16, [&p] { p.call("changeTab 4"); }},
                                     {32, [&p] { p.call("kaitenKisekae"); }}});
              }});
}

void MainScene::addQuestAndOtherSlots() {
    // The quests, roulette and chests are registered before the gacha, which gives them their
    // place ahead of it in the frame's visit.
    addQuestSlots();
    addRouletteSlots();
    addChestSlots();
    // Gacha.
    auto gachaGuided = std::make_shared<bool>(false);
    // The follow-up is not given the dialog, so the guidance flag is copied out just before
    // teardown. The two lambdas are stored separately and share one bool through the shared
    // pointer; each closing writes it afresh.
    pops_.add(
        gachaPop,
        {.act =
             [this](MainScenePop& p) {
                 StatusManager& sm = status();
                 // The three ways to play a dress gacha are bit 4 for pearls, bit 64 for tickets
                 // and bit 128 for the reward dialog. The result dialog offers the same three for
                 // a replay.
                 first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                     {2, [this] { openPop(gachaMiraclePop, "GachaMiraclePop"); }},
                                     {4,
                                      [this, &sm] {
                                          // Too few pearls makes the press do nothing. Otherwise
                                          // the price is taken first and the play starts with 0,
                                          // meaning no tickets.
                                          if (sm.pearl < GACHA_PEARL) return;
                                          sm.addPearl(-GACHA_PEARL);
                                          gachaKisekaeStart(0);
                                      }},
                                     {8, [this] { openPop(gachaKisekaeResultPop, "GachaKisekaeResultPop"); }},
                                     {16, [&p] { p.call("selectPage 1"); }},
                                     {32, [&p] { p.call("selectPage 2"); }},
                                     {64,
                                      [this, &sm] {
                                          // With 4 tickets nothing happens; with 12 the play
                                          // starts and 7 remain. The 1 passed below marks a play
                                          // paid with tickets.
                                          if (sm.gachaTicket < PLAY_GACHA_TIKET_NUM) return;
                                          sm.addGachaTicket(-PLAY_GACHA_TIKET_NUM);
                                          gachaKisekaeStart(1);
                                      }},
                                     {128, [this] {
                                          // The start argument 0 says that the reward is a new
                                          // play. The result dialog passes 1 instead, to replay
                                          // within itself.
                                          if (!gachaKisekaeRewordPop)
                                              openPop(gachaKisekaeRewordPop, "GachaKisekaeRewordPop", {0});
                                      }}});
             },
         .beforeTeardown = [gachaGuided](MainScenePop& p) { *gachaGuided = p.value("gachaYudouFlg") > 0; },
         .followUp =
             [this, gachaGuided] {
                 // The guided visit continues with story 2030, but only if no conversation is open
                 // already.
                 if (!kaiwaBoxPop && *gachaGuided) kaiwaStartStory(2030);
                 restartEncount();
             }});
    pops_.add(gachaKisekaeResultPop, {.act = [](MainScenePop& p) {
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                      {2, [&p] { p.call("changeTab 1"); }},
                                      {4, [&p] { p.call("changeTab 2"); }},
                                      {8, [&p] { p.call("changeTab 3"); }},
                                      {16, [&p] { p.call("changeTab 4"); }}});
              }});
    pops_.add(
        gachaMiraclePop, {.act = [this](MainScenePop& p) {
            // Closes the offer through its slot, because after an advert the press is long past,
            // and then starts the play with the miracle flag set.
            auto reward = [this] {
                if (gachaMiraclePop) gachaMiraclePop->closePop();
                gachaNormalStart(1);
            };
            first(p.buttonFlg,
                  {{1,
                    [this, &p] {
                        // Closing the offer does not cancel the gacha: the normal play follows
                        // with the flag at 0.
                        p.closePop();
                        gachaNormalStart(0);
                    }},
                   {2, [this, reward] { adOrTicket(gachaMiraclePop, false, "GachaMiracle", reward, true); }},
                   {4, [this, reward] { adOrTicket(gachaMiraclePop, true, "", reward, true); }}});
        }});
    pops_.add(gachaItemGetPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1,
                                       [this, &p] {
                                           showInterNow("end_gacha_item");
                                           p.closePop();
                                           // The gacha list behind is reloaded if it is still
                                           // open, and then the field's music takes over from the
                                           // gacha track.
                                           if (gachaPop) gachaPop->call("reloadDisp 1");
                                           restoreFieldMusic();
                                       }},
                                      {2, [&p] { p.call("tapDummySyori"); }},
                                      {4, [&p] { p.call("skipSyori"); }}});
              }});
    pops_.add(gachaKisekaeGetPop, {.act = [this](MainScenePop& p) {
                  StatusManager& sm = status();
                  first(p.buttonFlg, {{1,
                                       [this, &p] {
                                           // During the guided visit, when gachaYudouFlg is above
                                           // 0, this call is left out so that nothing comes
                                           // between the result and the rest of the guidance.
                                           if (!(gachaPop && gachaPop->value("gachaYudouFlg") > 0))
                                               showInterNow("end_gacha_kisekae");
                                           p.closePop();
                                           if (gachaPop) gachaPop->call("reloadDisp 2");
                                           refreshCurrency();
                                           restoreFieldMusic();
                                       }},
                                      {2, [&p] { p.call("tapDummySyori"); }},
                                      {4, [&p] { p.call("skipSyori"); }},
                                      {8,
                                       [&sm, &p] {
                                           // A replay is paid like a first play, but "reStart 0"
                                           // runs it inside this dialog instead of opening another
                                           // one.
                                           if (sm.pearl < GACHA_PEARL) return;
                                           sm.addPearl(-GACHA_PEARL);
                                           p.call("reStart 0");
                                           p.call("adHiddenCallBack");
                                       }},
                                      {16,
                                       [&sm, &p] {
                                           // The ticket replay uses "reStart 1", the same 0 and 1
                                           // that gachaKisekaeStart takes to tell pearls from
                                           // tickets.
                                           if (sm.gachaTicket < PLAY_GACHA_TIKET_NUM) return;
                                           sm.addGachaTicket(-PLAY_GACHA_TIKET_NUM);
                                           p.call("reStart 1");
                                           p.call("adHiddenCallBack");
                                       }},
                                      {32, [this, &p] {
                                           // Argument 1 marks that the request came from this
                                           // result dialog, so that the reward replays here.
                                           if (gachaKisekaeRewordPop) return;
                                           p.call("adHiddenCallBack");
                                           openPop(gachaKisekaeRewordPop, "GachaKisekaeRewordPop", {1});
                                       }}});
              }});
    pops_.add(
        gachaKisekaeRewordPop, {.act = [this](MainScenePop& p) {
            auto reward = [this] {
                StatusManager& sm = status();
                // Read before the dialog is closed, because the argument is stored in the dialog
                // itself. With 1 and the result dialog still open, that dialog replays; otherwise
                // a new play is opened.
                const int restart = gachaKisekaeRewordPop ? arg(*gachaKisekaeRewordPop, 0) : 0;
                if (gachaKisekaeRewordPop) gachaKisekaeRewordPop->closePop();
                if (restart == 1 && gachaKisekaeGetPop)
                    gachaKisekaeGetPop->call("reStart 0");
                else
                    gachaKisekaeStart(0);
                // The waiting time is set only when none is running, so the first reward of a
                // period fixes its end and later ones do not push it back.
                if (sm.kisekaeRewardInterval <= 0) {
                    rt::Runtime& rt = rt::Runtime::current();
                    sm.addKisekaeRewardInterval(
                        static_cast<int>(Utility::getNextRefreshTime2(rt.clock(), rt.calendar())), 1);
                }
                // The number of remaining rewards stops at 0 and does not become negative.
                if (sm.kisekaeRewardKaisu > 0) sm.addKisekaeRewardKaisu(-1);
            };
            first(p.buttonFlg,
                  {{1,
                    [&p] {
                        // When the offer came from the result dialog, giving up first runs the
                        // callback, while the dialog still exists. From the gacha list there is
                        // nothing to call back.
                        if (arg(p, 0) == 1) p.call("callBackFunc");
                        p.closePop();
                    }},
                   {2, [this,
                        reward] { adOrTicket(gachaKisekaeRewordPop, false, "GachaKisekae", reward, true); }},
                   {4, [this, reward] { adOrTicket(gachaKisekaeRewordPop, true, "", reward, true); }}});
        }});
    // The ending.
    pops_.add(endingPop, {.act =
                              [this](MainScenePop& p) {
                                  first(p.buttonFlg, {{1,
                                                       [this, &p] {
                                                           // The dialog's own closing work comes first, then
                                                           // the story's fade layer is released before the
                                                           // scene's fade-out is asked for.
                                                           p.call("onCloseSyori");
                                                           story->releaseFadeLayer();
                                                           // The white fade-out ends by closing the ending.
                                                           neighbour("fadeOutStart 2 1");
                                                           p.closePop();
                                                       }},
                                                      {2, [this] {
                                                           if (!sharePop)
                                                               openSharePop(SHARE_TAG_ENDING, false, 0);
                                                       }}});
                              },
                          .followUp =
                              [this] {
                                  // The conversation that led to the ending learns from this flag
                                  // that the dialog has closed.
                                  if (kaiwaBoxPop) kaiwaBoxPop->endEndingPopFlg = 1;
                              }});
    pops_.add(ikesuIppaiPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
    pops_.add(helpIchiranPop, {.act = [this](MainScenePop& p) {
                  // Builds the action for one help category, copied by value into the function.
                  // Bits 2, 4, 8 and 16 stand for categories 1 to 4.
                  auto help = [this](int category) {
                      return [this, category] {
                          playSE("SE_BUTTON");
                          helpStart(category);
                      };
                  };
                  first(
                      p.buttonFlg,
                      {{1, [&p] { p.closePop(); }}, {2, help(1)}, {4, help(2)}, {8, help(3)}, {16, help(4)}});
              }});
    pops_.add(watchPicPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
    // This dialog has its own type with named button bits. Switching between the two texts reloads
    // the open dialog instead of opening another.
    pops_.add(riyouKiyakuPop, {.act = [](RiyouKiyakuPop& p) {
                  first(p.buttonFlg, {{RiyouKiyakuPop::BTN_TOJIRU, [&p] { p.closePop(); }},
                                      {RiyouKiyakuPop::BTN_KIYAKU,
                                       [&p] {
                                           playSE("SE_BUTTON");
                                           p.reloadPop(RiyouKiyakuPop::KIYAKU_KIYAKU);
                                       }},
                                      {RiyouKiyakuPop::BTN_TOKUSYOU, [&p] {
                                           playSE("SE_BUTTON");
                                           p.reloadPop(RiyouKiyakuPop::KIYAKU_KOSU);
                                       }}});
              }});
    pops_.add(skipTicketSyoukaiPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
}

// Openers.

void MainScene::openHaveTicketPop() {
    StatusManager& sm = status();
    if (auto* pop = openPop(menuHaveTiketPop, "MenuHaveTicketPop")) {
        // With 2 in adSkipTicketOtameshi, 3 in stock and a maximum of 5 the title reads "チケット 2枚 ／
        // 3/5枚". It is written once at opening and does not follow later changes.
        setText(pop->_mc->childByName("title"), "チケット " + std::to_string(sm.adSkipTicketOtameshi) +
                                                    "枚 ／ " + std::to_string(sm.adSkipTicketStock) + "/" +
                                                    std::to_string(sm.adSkipTicketMax) + "枚");
    }
}

void MainScene::openWorldMapKakunin(int warpPointNo) {
    Tables& t = tables();
    // Row 0 stands for "not found", which works because the search below starts at row 1.
    int row = 0;
    // The table ends at the first row whose field number is 0, and the search stops after row 399
    // at the latest. If several rows share the warp point, the first one is taken.
    for (int r = 1; r < 400 && t.getFieldAreaDataFieldNo(r) != 0; ++r)
        if (t.getFieldAreaDataWarpNo(r) == warpPointNo) {
            row = r;
            break;
        }
    if (row == 0) {
        rt::Log::warning("MainScene: warp point " + std::to_string(warpPointNo) +
                         " has no area row; no warp offered");
        return;
    }
    auto* pop = openPop(worldMapKakuninPop, "WorldMapKakuninPop",
                        {warpPointNo, t.getFieldAreaDataFieldNo(row), t.getFieldAreaDataAreaNo(row)});
    if (!pop) return;
    // These three values are what warpTo reads when the animation ends. Without them each would
    // have to be found again from the warp point number.
    pop->values["areaRow"] = row;
    pop->values["fieldNo"] = t.getFieldAreaDataFieldNo(row);
    pop->values["areaNo"] = t.getFieldAreaDataAreaNo(row);
}

// A request while the help is open is dropped, so the callback of the help already on screen stays
// untouched.
void MainScene::helpStart(int categoryNoTemp, bool allReadFlg, int endFuncFlg) {
    if (helpPop) return;
    // The callback is set only once the dialog has opened. A value of endFuncFlg other than 1
    // stores an empty function, which also clears one left from an earlier help.
    if (openPop(helpPop, "HelpPop", {categoryNoTemp, allReadFlg ? 1 : 0}))
        helpEndCallback_ = endFuncFlg == 1 ? std::function<void()>([this] { tutHelpendFunc(); }) : nullptr;
}

void MainScene::tutHelpendFunc() {
    // Moves on the conversation that opened the help; without one the call has no effect.
    if (kaiwaBoxPop) kaiwaBoxPop->otherStep = 1;
}

void MainScene::shopStart(int shopNoTemp) {
    // No shop number, or a shop already on screen, leaves everything as it was.
    if (shopNoTemp == SM::BLANK_NO || itemShopPop) return;
    // The HUD is changed only after the dialog has opened. The shop's follow-up brings it back, so
    // hiding it without an open shop would leave it hidden.
    if (!openPop(itemShopPop, "ItemShopPop", {shopNoTemp}, true)) return;
    hideHeaderButtonsForPreserve();
    setTsutiDisp(false);
    // The header alone stops taking taps; the footer is left as it is.
    headerMC->setMouseEnabled(false);
    // The first switch covers the header itself and this one the buttons inside it, so both are
    // needed.
    headerMC->setMouseChildren(false);
}

void MainScene::shopBuyKakuninStart(int syopSyubetsuTemp, int itemNoTemp, int howToBuyTemp) {
    // The confirmation refers to the open shop and reloads its list after the purchase, so it is
    // refused without one.
    if (!itemShopPop) return;
    openPop(itemShopKakuninPop, "ItemShopKakuninPop", {syopSyubetsuTemp, itemNoTemp, howToBuyTemp});
}

void MainScene::tutIkesuStart() {
    // Changes the HUD only after the preserve has opened, since the follow-up of that dialog is
    // what restores it.
    if (!openPop(ikesuPop, "IkesuPop", {}, true)) return;
    hideHeaderButtonsForPreserve();
    setTsutiDisp(false);
    // Comes after the hiding of the header buttons, so that the header itself is visible during
    // this visit.
    headerMC->setVisible(true);
}

void MainScene::getStampStart(int stampNoTemp) {
    openPop(licensePop, "LicensePop", {stampNoTemp});
}
void MainScene::openWatchPic(int picNo) {
    // Stops a second picture, and its sound, while one is being shown.
    if (watchPicPop) return;
    playSE("SE_pera");
    openPop(watchPicPop, "WatchPicPop", {picNo});
}
void MainScene::EndingStart() {
    openPop(endingPop, "EndingPop");
}
void MainScene::kiyakuStart(int kiyakuSyubetsu) {
    // The dialog is a class of its own, so it is built by a factory instead of by name. The text
    // is chosen by startPop, which runs only if a dialog was handed back.
    if (auto* pop = pops_.open(riyouKiyakuPop, [] { return std::make_shared<RiyouKiyakuPop>(); }))
        pop->startPop(kiyakuSyubetsu);
}
void MainScene::openGachaKisekaeStart() {
    // Encounters stop only if the gacha really opened, because its follow-up is what restarts
    // them.
    if (openPop(gachaPop, "GachaPop", {1})) stopEncount();
}
void MainScene::setGachaYudou() {
    // The flag has two steps above 0: it is 1 from here until a dress play begins, which turns it
    // into 2. The tests for "above 0" elsewhere count both as guided.
    if (gachaPop) gachaPop->values["gachaYudouFlg"] = 1;
}
void MainScene::openFirstSoubiPop() {
    openPop(firstSoubiPop, "FirstSoubiPop");
}
void MainScene::gachaNormalStart(int miracleFlg) {
    // The music changes only with a dialog on screen; closing that dialog calls restoreFieldMusic.
    if (openPop(gachaItemGetPop, "GachaItemGetPop", {miracleFlg}))
        Main::root().soundMaster->playBGM("BGM_gacha");
}
void MainScene::gachaKisekaeStart(int useTicketFlg) {
    if (openPop(gachaKisekaeGetPop, "GachaKisekaeGetPop", {useTicketFlg}))
        Main::root().soundMaster->playBGM("BGM_gacha");
    // Records that the guided play has been started. A flag of 0 stays 0, so an ordinary visit
    // does not become a guided one.
    if (gachaPop && gachaPop->value("gachaYudouFlg") == 1) gachaPop->values["gachaYudouFlg"] = 2;
}
void MainScene::reloadLevelDisp() {
    neighbour("LevelGageMC.setLevelData");
}
void MainScene::reloadQuestDisp() {
    neighbour("MapDispMC.reloadQuestDisp");
}
void MainScene::urokoHeaderDisp(bool shown) {
    urokoHeaderMC->setVisible(shown);
    urokoHeaderMC->setMouseEnabled(shown);
    urokoHeaderMC->setMouseChildren(shown);
    // Hiding needs no numbers, so the counts are read only when the header is about to be seen.
    if (!shown) return;
    StatusManager& sm = status();
    // A vector too short for the index counts as none held. The two texts use entries 1 and 2;
    // entry 0 is not used here.
    auto held = [&](std::size_t no) { return no < sm.getItem4Vec.size() ? sm.getItem4Vec[no] : 0; };
    setText(urokoHeaderMC->childByName("uroko1Num"), MyUtil::numberFormat(held(1)));
    setText(urokoHeaderMC->childByName("uroko2Num"), MyUtil::numberFormat(held(2)));
}
void MainScene::urokoShopTut() {
    if (itemShopPop) itemShopPop->call("setUrokoShopTut");
    // Makes the header visible whether or not a shop is open; only the call to the shop depends on
    // it.
    headerMC->setVisible(true);
}
void MainScene::endOpSetup() {
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    // Runs once: the pointer is emptied at the end, so a second call skips the whole removal.
    if (opMC) {
        // Listeners go first, while the object still exists to be named as their owner. Then its
        // children are removed, it leaves its parent, and last the scene lets go of its own
        // pointer.
        Main::root().myClickManager->removeEventListenerAll(opMC.get());
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(opMC.get())) c->removeChildren();
        if (auto* p = opMC->parent()) p->removeChild(opMC.get());
        opMC.reset();
    }
    // Enables the header and footer, which the first two lines of this method have just hidden.
    seHeaderFooterEnabled(true);
    Main::root().soundMaster->stopFadeBGM();
    neighbour("field.endOpSetup");
}
