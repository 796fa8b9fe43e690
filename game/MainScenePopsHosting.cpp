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
#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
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
#include "mc/FadeMC.h"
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
    for (const auto& [bit, act] : rows)
        if (bits & bit) {
            act();
            return;
        }
}
// Every set bit of the rows, in row order.
void each(int bits, std::initializer_list<Row> rows) {
    for (const auto& [bit, act] : rows)
        if (bits & bit) act();
}

StatusManager& status() {
    return Main::root().pro->statusManager;
}
void playSE(const char* name) {
    Main::root().soundMaster->playSE(name);
}
int eventStat(int key) {
    StatusManager& sm = status();
    const int row = sm.getEventNoIndex(key);
    return row > 0 && row < static_cast<int>(sm.eventStatusVec.size()) ? sm.eventStatusVec[row] : 0;
}
void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(field)) tf->setText(text);
}
int arg(const MainScenePop& p, std::size_t i) {
    return i < p.startArgs.size() ? p.startArgs[i] : 0;
}

constexpr int ACHIEVEMENT_VIDEO = 54;  // achievement counting the rewarded videos watched
constexpr int PLAY_GACHA_TIKET_NUM = 5;
constexpr int GACHA_PEARL = 10;
constexpr int SHARE_TAG_ZISSEKI = 5, SHARE_TAG_ENDING = 6;

}  // namespace

// The pearls and money in the header.
void MainScene::refreshCurrency() {
    StatusManager& sm = status();
    setText(moneyText, MyUtil::numberFormat(sm.money));
    setText(daiyaText, MyUtil::numberFormat(sm.pearl));
}

int MainScene::adBtnStatusOf(const MainScenePop& pop) {
    return pop.value("adBtnStatus");
}

void MainScene::payByAdOrTicket(const std::shared_ptr<BasePop>& pop, int state, bool ticket,
                                const std::string& placement, std::function<void()> reward,
                                bool resetsInterval, std::function<void()> noTicket) {
    if (!pop) return;
    if (ticket) {
        // A ticket pays at once and counts as no video: no count, no achievement, no interval.
        // The count is read again here, so a ticket spent elsewhere meanwhile pays nothing.
        StatusManager& sm = status();
        if (state == 1 && sm.adSkipTicketStock > 0) {
            sm.addAdSkipTicketStock(-1);
        } else if (state == 2 && sm.adSkipTicketOtameshi > 0) {
            sm.addAdSkipTicketOtameshi(-1);
        } else {
            rt::Log::warning("MainScene: no ticket of kind " + std::to_string(state) +
                             " is held; nothing is paid");
            if (noTicket) noTicket();
            return;
        }
        reward();
        return;
    }
    if (pop->_mc) Tutility::toEnabled(*pop->_mc, false);
    std::weak_ptr<BasePop> dialog = pop;
    Main::root().adManager->playRewardedAd(
        placement,
        alive_.wrap([this, dialog, reward = std::move(reward), resetsInterval](const std::string& result) {
            // The dialog may have gone while the video played: then there is nothing to enable.
            if (auto d = dialog.lock())
                if (d->stat > 0 && d->_mc) Tutility::toEnabled(*d->_mc, true);
            if (result == "canceled") return;
            if (result != "finished") {
                // "failed", "timeout" and any answer the advert manager does not name.
                openNoAdPop(false);
                return;
            }
            reward();
            StatusManager& sm = status();
            ++sm.logCntReward;
            sm.addZissekiCnt(ACHIEVEMENT_VIDEO, 1);
            if (resetsInterval) resetInterInterval();
            sm.onFlush("reward");
        }));
}

void MainScene::restoreHudAfterUnderHeader() {
    seHeaderFooterEnabled(true);
    zukanBtn->setVisible(true);
    completeTextMC->setAlpha(1);
    licenseBtn->setVisible(eventStat(10) == SM::EVENT_STAT_END);
    for (auto [btn, badge, key] : {std::tuple{gachaBtn.get(), gachaTuchi.get(), 16},
                                   std::tuple{questBtn.get(), questTuchi.get(), 15}}) {
        const bool ended = eventStat(key) == SM::EVENT_STAT_END;
        btn->setVisible(ended);
        badge->setAlpha(ended ? 1 : 0);
    }
    if (checkCurrentKaitei()) mapDispMC->setVisible(true);
    mokutekiMC->setVisible(true);
    guideDispBtn->setVisible(status().guideEnd != 1);
}

void MainScene::restoreFieldMusic() {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    if (fieldMC->kaizyouBGMFlg == 1) {
        root.soundMaster->playBGM("BGM_kaijou_kamome");
    } else if (fieldMC->kaizyouBGMFlg == 2) {
        root.soundMaster->stopBGM();
    } else {
        const int row = pro.dataTables.getFieldAreaDataFieldNoMatchIndex(currentFieldNo);
        if (row == SM::BLANK_NO || checkCurrentKaitei())
            root.soundMaster->playBGM(pro.currentBGMName);
        else
            root.soundMaster->playBGM(pro.dataTables.getFieldAreaDataBGM(row));
    }
}

void MainScene::addPreserveAndItemSlots() {
    // 8. to 11. The preserve, its sale and sort, the recovery offer.
    addPreserveSlots();
    // 12. to 15. Name entry and outfit, with their confirmations.
    addSetupSlots();
    // 16. to 19. The bag, item use, the encyclopedia and its details.
    addItemAndZukanSlots();
    // 20. to 22. Review request, no-video notice, share.
    addNoticeSlots();
    // 23. Licence card.
    addLicenseSlot();
    // 24. Pearl bonus, 25. money bonus (Each).
    auto bonus = [this](std::shared_ptr<MainScenePop>& slot, bool pearl) {
        return [this, &slot, pearl](MainScenePop& p) {
            // The spot and the amount are taken at the press: the reward pays them even when the
            // dialog has gone before the video ends.
            const int spot = p.value("bonusNo");
            const int amount = pearl ? 30 : p.value("moneyNum");
            auto reward = [this, &slot, pearl, spot, amount] {
                StatusManager& sm = status();
                rt::Runtime& rt = rt::Runtime::current();
                const int seconds = static_cast<int>(Utility::getNextRefreshTime(rt.clock(), rt.calendar()));
                if (pearl) {
                    playSE("SE_piron");
                    sm.addPearl(amount);
                    sm.addTeikiBonusPearlInterval(spot, seconds, 1);
                } else {
                    playSE("SE_baikyaku");
                    sm.addMoney(amount);
                    sm.addTeikiBonusMoneyInterval(spot, seconds, 1);
                }
                if (slot) slot->values["page"] = 3;  // the reward received
                refreshCurrency();
                neighbour(std::string(pearl ? "teikiBonusPearlVec" : "teikiBonusMoneyVec") + ".updateDisp " +
                          std::to_string(spot));
                sm.onFlush("teikiBonus");
            };
            const char* placement = pearl ? "teikiBonusPearlPop" : "TeikiBonusMoneyPop";
            each(p.buttonFlg,
                 {{1, [&p] { p.closePop(); }},
                  {2, [this, &slot, placement, reward] { adOrTicket(slot, false, placement, reward, true); }},
                  {4, [&p] { p.closePop(); }},
                  {8, [&p] { p.closePop(); }},
                  {16, [this, &slot, &p, reward] {
                       if (p.value("adBtnStatus") != 0) adOrTicket(slot, true, "", reward, true);
                   }}});
        };
    };
    pops_.add(teikiBonusPearlPop,
              {.act = bonus(teikiBonusPearlPop, true), .followUp = [this] { seHeaderFooterEnabled(true); }});
    pops_.add(teikiBonusMoneyPop,
              {.act = bonus(teikiBonusMoneyPop, false), .followUp = [this] { seHeaderFooterEnabled(true); }});
}

void MainScene::addMenuSlots() {
    addMenuAndMapSlots();
    // Help pages (each bit); the close runs the end callback at once, during the closing.
    pops_.add(helpPop, {.act = [](HelpPop& p) {
                  each(p.buttonFlg, {{HelpPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                     {HelpPop::BTN_LEFT, [&p] { p.moveLeft(); }},
                                     {HelpPop::BTN_RIGHT, [&p] { p.moveRight(); }}});
              }});
    // Shops.
    addShopSlots();
    addKisekaeSlot();
}

void MainScene::addQuestAndOtherSlots() {
    pops_.add(questPop, {.act =
                             [this](MainScenePop& p) {
                                 each(p.buttonFlg,
                                      {{1, [&p] { p.closePop(); }},
                                       {2, [this] { openPop(questResetPop, "QuestResetPop"); }}});
                             },
                         .followUp =
                             [this] {
                                 restartEncount();
                                 reloadQuestDisp();
                             }});
    pops_.add(
        questResetPop, {.act = [this](MainScenePop& p) {
            auto reward = [this] {
                if (questResetPop) questResetPop->closePop();
                itemGetTutiStart(1, 1, 0);
                refreshCurrency();
                neighbour("StatusManager.reloadQuestAll");
                if (questPop) questPop->call("setRefreshAll");
                neighbour("field.questMokutekitiSyori");
            };
            first(p.buttonFlg,
                  {{1, [&p] { p.closePop(); }},
                   {2, [this, reward] { adOrTicket(questResetPop, false, "questResetPop", reward, true); }},
                   {4, [this, reward] { adOrTicket(questResetPop, true, "", reward, true); }}});
        }});
    pops_.add(questShosaiPop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1, [&p] { p.closePop(); }},
                                      {2,
                                       [this, &p] {
                                           if (questPop)
                                               questPop->call("questStart " + std::to_string(arg(p, 0)));
                                           p.closePop();
                                       }},
                                      {4, [this] { openWorldMapPop(); }}});
              }});
    pops_.add(questClearPop, {.act = [this](MainScenePop& p) {
                  if (!(p.buttonFlg & 1)) return;
                  p.closePop();
                  if (arg(p, 1) == 0) {
                      showInterNow("quest_clear");
                      if (!questPop) {
                          openPop(questPop, "QuestPop");
                          reloadQuestDisp();
                      }
                  } else {
                      neighbour("field.endQuestClear");
                  }
                  neighbour("playerMC.changeVectorTaiki");
                  neighbour("friendMC.changeVectorTaiki");
              }});
    pops_.add(questRoulettePop, {.act = [this](MainScenePop& p) {
                  first(p.buttonFlg, {{1, [&p] { p.call("kaitenStart"); }},
                                      {2, [this] {
                                           playSE("SE_BUTTON");
                                           openPop(questRouletteSyousaiPop, "QuestRouletteSyousaiPop");
                                       }}});
              }});
    pops_.add(questRouletteSyousaiPop, {.act = [](MainScenePop& p) {
                  if (p.buttonFlg & 1) p.closePop();
              }});
    pops_.add(rouletteHoshuGetPop, {.act = [this](MainScenePop& p) {
                  each(p.buttonFlg, {{1,
                                      [this, &p] {
                                          // A power-up prize: its kind 1 to 4 and its minutes.
                                          const int kind = p.value("powerUpKind");
                                          if (kind > 0) {
                                              powerUpStart(kind, p.value("minute") == 2 ? 2 : 5);
                                              if (questPop) questPop->closePop();
                                              headerMC->setVisible(false);
                                              footerMC->setVisible(false);
                                          }
                                          if (questRoulettePop) questRoulettePop->closePop();
                                          p.closePop();
                                          if (questPop) {
                                              questPop->call("questCutInMC.hide");
                                              questPop->call("reloadStumpDisp");
                                              questPop->call("animChuDisp true");
                                          }
                                          refreshCurrency();
                                      }},
                                     {2, [&p] { p.closePop(); }}});
              }});
    // Chests.
    pops_.add(
        takarabakoPop,
        {.act =
             [this](MainScenePop& p) {
                 each(p.buttonFlg,
                      {{1,
                        [this, &p] {
                            showInterNow("open_takarabako");
                            p.closePop();
                            refreshCurrency();
                            tapEnabled(true);
                            headerMC->setVisible(true);
                            footerMC->setVisible(true);
                            fieldMC->takarabakoFlg = 0;
                            fieldMC->hideCheckDisp();
                            neighbour("field.takarabakoGoldFlg 0");
                        }},
                       {2, [&p] { p.call("movePageLeft"); }},
                       {4, [&p] { p.call("movePageRight"); }},
                       {8, [this, &p] {
                            if (!takarabakoSyousaiPop)
                                openPop(takarabakoSyousaiPop, "TakarabakoSyousaiPop", {arg(p, 0), arg(p, 1)});
                        }}});
             },
         .followUp =
             [this] {
                 restartEncount();
                 Main::root().adManager->closeRectan();
             }});
    pops_.add(
        takarabakoKakuninPop,
        {.act =
             [this](MainScenePop& p) {
                 auto reward = [this] {
                     if (takarabakoKakuninPop) takarabakoKakuninPop->closePop();
                     neighbour("field.checkTakarabakoGoldStart");
                 };
                 each(p.buttonFlg,
                      {{1, [&p] { p.closePop(); }},
                       {2,
                        [this, reward] {
                            adOrTicket(takarabakoKakuninPop, false, "TakarabakoGold", reward, true);
                        }},
                       {4, [this, reward] { adOrTicket(takarabakoKakuninPop, true, "", reward, true); }}});
             },
         .followUp = [this] { seHeaderFooterEnabled(true); }});
    pops_.add(takarabakoSyousaiPop, {.act =
                                         [](MainScenePop& p) {
                                             if (p.buttonFlg & 1) p.closePop();
                                         },
                                     .followUp = [] { Main::root().adManager->showRectan(); }});
    // Gacha.
    addGachaSlots();
    // The ending: close turns the screen white above it and the dialog closes behind the white;
    // once it has gone the conversation goes on under the white.
    pops_.add(endingPop, {.act =
                              [this](EndingPop& p) {
                                  first(p.buttonFlg, {{EndingPop::BTN_CLOSE,
                                                       [this, &p] {
                                                           p.onCloseSyori();
                                                           story->releaseFadeLayer();
                                                           std::weak_ptr<EndingPop> ending = endingPop;
                                                           fadeOutStart(
                                                               FadeMC::FADE_WHITE,
                                                               [ending] {
                                                                   if (auto e = ending.lock())
                                                                       e->fadeOutEnd();
                                                               },
                                                               1);
                                                       }},
                                                      {EndingPop::BTN_SHARE, [this] {
                                                           if (!sharePop)
                                                               openSharePop(SHARE_TAG_ENDING, false, 0);
                                                       }}});
                              },
                          .followUp =
                              [this] {
                                  if (kaiwaBoxPop) kaiwaBoxPop->endEndingPopFlg = 1;
                              }});
    addIkesuIppaiSlot();
    pops_.add(helpIchiranPop, {.act = [this](HelpIchiranPop& p) {
                  if (p.buttonFlg & HelpIchiranPop::BTN_CLOSE) {
                      p.closePop();
                      return;
                  }
                  for (int bit : {HelpIchiranPop::BTN_KIHONSOUSA, HelpIchiranPop::BTN_HUNT,
                                  HelpIchiranPop::BTN_IKIMONO, HelpIchiranPop::BTN_QUEST})
                      if (p.buttonFlg & bit) {
                          playSE("SE_BUTTON");
                          helpStart(HelpIchiranPop::categoryOf(bit));
                          return;
                      }
              }});
    addWatchPicSlot();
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
    addSkipTicketSlot();
}

// Openers.

void MainScene::openQuestPopFirst() {
    openPop(questPop, "QuestPop", {1});
}
void MainScene::openQuestPop() {
    openPop(questPop, "QuestPop");
}
void MainScene::questSyousaiStart(int index) {
    openPop(questShosaiPop, "QuestShosaiPop", {index});
}
void MainScene::questClearStart(int orderQuestTemp, int tutorialFlg) {
    openPop(questClearPop, "QuestClearPop", {orderQuestTemp, tutorialFlg});
}
void MainScene::questRouletteStart() {
    openPop(questRoulettePop, "QuestRoulettePop");
}
void MainScene::questHousyuGetStart(int kakuteNoTemp, int, int queHoshuFlg) {
    openPop(rouletteHoshuGetPop, "RouletteHoshuGetPop", {kakuteNoTemp, queHoshuFlg});
}
void MainScene::takarabakoPopStart(int goldFlg, int takarabakoNoTemp) {
    openPop(takarabakoPop, "TakarabakoPop", {goldFlg, takarabakoNoTemp});
}
void MainScene::kiyakuStart(int kiyakuSyubetsu) {
    if (auto* pop = pops_.open(riyouKiyakuPop, [] { return std::make_shared<RiyouKiyakuPop>(); }))
        pop->startPop(kiyakuSyubetsu);
}
void MainScene::openTeikiBonusPearlPop(int bonusNoTemp) {
    if (auto* pop = openPop(teikiBonusPearlPop, "TeikiBonusPearlPop", {bonusNoTemp})) {
        pop->values["bonusNo"] = bonusNoTemp;
        pop->values["adBtnStatus"] = BattleLosePop::adBtnStatusOf(
            status().adSkipTicketMax, status().adSkipTicketStock, status().adSkipTicketOtameshi);
        seHeaderFooterEnabled(false);
    }
}
void MainScene::closeTeikiBonusPearlPop(int) {
    if (teikiBonusPearlPop) teikiBonusPearlPop->closePop();
}
void MainScene::openTeikiBonusMoneyPop(int bonusNoTemp) {
    if (auto* pop = openPop(teikiBonusMoneyPop, "TeikiBonusMoneyPop", {bonusNoTemp})) {
        pop->values["bonusNo"] = bonusNoTemp;
        pop->values["moneyNum"] = status().playerLevel * 100;
        pop->values["adBtnStatus"] = BattleLosePop::adBtnStatusOf(
            status().adSkipTicketMax, status().adSkipTicketStock, status().adSkipTicketOtameshi);
        seHeaderFooterEnabled(false);
    }
}
void MainScene::closeTeikiBonusMoneyPop(int) {
    if (teikiBonusMoneyPop) teikiBonusMoneyPop->closePop();
}
void MainScene::openTakarabakoPop(int takarabakoNoTemp) {
    if (openPop(takarabakoKakuninPop, "TakarabakoKakuninPop", {takarabakoNoTemp}))
        seHeaderFooterEnabled(false);
}
void MainScene::closeTakarabakoPop(int) {
    if (takarabakoKakuninPop) takarabakoKakuninPop->closePop();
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
    if (!shown) return;
    StatusManager& sm = status();
    auto held = [&](std::size_t no) { return no < sm.getItem4Vec.size() ? sm.getItem4Vec[no] : 0; };
    setText(urokoHeaderMC->childByName("uroko1Num"), MyUtil::numberFormat(held(1)));
    setText(urokoHeaderMC->childByName("uroko2Num"), MyUtil::numberFormat(held(2)));
}
void MainScene::endOpSetup() {
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    if (opMC) {
        Main::root().myClickManager->removeEventListenerAll(opMC.get());
        if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(opMC.get())) c->removeChildren();
        if (auto* p = opMC->parent()) p->removeChild(opMC.get());
        opMC.reset();
    }
    seHeaderFooterEnabled(true);
    Main::root().soundMaster->stopFadeBGM();
    neighbour("field.endOpSetup");
}
