// The scene's dialogs after the unlock show, in the order the frame visits them: the preserve,
// recovery, first set-up, items, encyclopedia, review, notices, sharing, licence and bonuses;
// the menu, world map, help, shops and dress-up; the quests, roulette, chests, gacha, ending and
// the small dialogs; and the adverts and tickets that pay their rewards.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "lib/Utility.h"
#include "mc/FadeMC.h"
#include "mc/LevelGageMC.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneStory.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

namespace {

using scenebits::each;
using scenebits::eventStat;
using scenebits::first;
using scenebits::playSE;
using scenebits::status;

using SM = StatusManager;
using scenebits::Row;

void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(field)) tf->setText(text);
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
    // 24. Pearl bonus, 25. money bonus.
    addBonusSlots();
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
    addQuestSlots();
    addRouletteSlots();
    addChestSlots();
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

void MainScene::kiyakuStart(int kiyakuSyubetsu) {
    if (auto* pop = pops_.open(riyouKiyakuPop, [] { return std::make_shared<RiyouKiyakuPop>(); }))
        pop->startPop(kiyakuSyubetsu);
}
void MainScene::reloadLevelDisp() {
    levelGageMC->setLevelData();
}
void MainScene::reloadQuestDisp() {
    mapDispMC->reloadQuestDisp();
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
    fieldMC->endOpSetup();
}
