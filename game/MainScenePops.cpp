// The dialogs of the scene of play: the slot table in the order the frame visits it, what the
// scene does with each dialog's buttons and after its teardown, and the openers. A dialog whose
// own class is not built yet is a MainScenePop made by standIn() from its line of the stand-in
// table, so each slot is created in one place.
#include <cstdio>
#include <map>
#include <string_view>

#include "Main.h"
#include "MainScene.h"
#include "MainSceneField.h"
#include "MainSceneStory.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/MainScenePop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/BackGroundMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/HpGageMC.h"

namespace {

using Button = MainScenePop::Button;

constexpr int ITEM_SYUBETSU_1 = 1;  // the item-use dialog's tools-and-battle kind

// The dialogs not built yet: title and buttons, as their Parts name them.
struct StandIn {
    std::string title;
    // The numbers within one dialog are distinct powers of two, such as HelpPop's 1, 2 and 4, so
    // they can be tested as separate bits.
    std::vector<Button> buttons;
    // Only KaihouEnsyutuPop turns this off; it also has no buttons.
    bool withBackground = true;
};

const std::map<std::string, StandIn, std::less<>>& standIns() {
    // Built on the first call and kept, so references into it stay valid. The transparent
    // std::less<> lets standIn() search with a string_view without building a string.
    static const std::map<std::string, StandIn, std::less<>> table{
        {"KaihouKakuninPop", {"かいほう", {{"noBtn", 1, "いいえ"}, {"yesBtn", 2, "はい"}}}},
        {"KaihouEnsyutuPop", {"かいほう", {}, false}},
        {"IkesuPop", {"いけす", {{"closeBtn", 1, "とじる"}}}},
        {"HpKaihukuPop", {"たいりょく回復", {{"closeBtn", 1, "とじる"}}}},
        {"FirstSetupPop", {"なまえ", {{"closeBtn", 1, "とじる"}}}},
        {"ItemPop", {"アイテム", {{"closeBtn", 1, "とじる"}}}},
        {"ItemUsePop", {"アイテムを使う", {{"closeBtn", 1, "とじる"}, {"useBtn", 2, "使う"}}}},
        {"ZukanPop", {"ずかん", {{"closeBtn", 1, "とじる"}}}},
        {"ReviewPop", {"レビュー", {{"closeBtn", 1, "とじる"}}}},
        {"NoAdPop", {"動画がありません", {{"closeBtn", 1, "とじる"}}}},
        {"SharePop", {"シェア", {{"closeBtn", 1, "とじる"}, {"shareBtn", 2, "シェア"}}}},
        {"LicensePop", {"ライセンス", {{"closeBtn", 1, "とじる"}}}},
        {"MenuPop", {"メニュー", {{"closeBtn", 1, "とじる"}}}},
        {"WorldMapPop", {"ワールドマップ", {{"closeBtn", 1, "とじる"}}}},
        {"HelpPop", {"ヘルプ", {{"closeBtn", 1, "とじる"}, {"leftBtn", 2, "まえ"}, {"rightBtn", 4, "つぎ"}}}},
        {"QuestPop", {"クエスト", {{"closeBtn", 1, "とじる"}}}},
        {"GachaPop", {"ガチャ", {{"closeBtn", 1, "とじる"}}}},
        {"IkesuIppaiPop", {"いけすがいっぱい", {{"closeBtn", 1, "とじる"}}}},
        {"TakarabakoPop", {"たからばこ", {{"closeBtn", 1, "とじる"}}}},
        {"QuestClearPop", {"クエストクリア", {{"closeBtn", 1, "とじる"}}}},
    };
    return table;
}

std::shared_ptr<MainScenePop> standIn(std::string_view kind) {
    const auto& table = standIns();
    auto it = table.find(kind);
    // A kind missing from the table still yields a dialog, made from its name alone, so openPop
    // can use the result without a null check.
    if (it == table.end()) return std::make_shared<MainScenePop>(std::string(kind));
    return std::make_shared<MainScenePop>(std::string(kind), it->second.title, it->second.buttons,
                                          it->second.withBackground);
}

StatusManager& status() {
    return Main::root().pro->statusManager;
}

int eventStat(int key) {
    StatusManager& sm = status();
    const int row = sm.getEventNoIndex(key);
    // Row 0 counts as not found, like a negative row or one past the end; the state is then 0.
    return row > 0 && row < static_cast<int>(sm.eventStatusVec.size()) ? sm.eventStatusVec[row] : 0;
}

// What the battle's teardown needs of it after _delete.
struct BattleEnd {
    // 0 means that no boss was lost; lostBossHp has a meaning only when this is above 0.
    int lostBoss = 0;
    int lostBossHp = 0;
    // A value of 1 keeps the header and footer hidden after the battle.
    int headerHiddenFlg = 0;
};

}  // namespace

MainScenePop* MainScene::openPop(std::shared_ptr<MainScenePop>& slot, const char* kind, std::vector<int> args,
                                 bool underHeader) {
    // An occupied slot refuses the request: its arguments are dropped, and null tells the caller
    // that nothing opened.
    if (slot) return nullptr;
    auto pop = standIn(kind);
    // The slot is filled before startPop, so a second request for it made during the start is
    // already refused.
    slot = pop;
    auto& marker = underHeader ? popDummyUnderHeader : popDummy;
    // Inserting at the marker's own index puts the dialog just below it and pushes the marker up.
    // With the marker at 5, the first dialog takes 5 and the next takes 6, so later ones lie on
    // top.
    layout->addChildAt(pop, layout->getChildIndex(marker.get()));
    pop->startPop(std::move(args));
    return pop.get();
}

std::string MainScene::battleBackgroundName() const {
    // A background object of the real class knows its own picture; for anything else the name
    // comes from the field's grid.
    if (auto* bg = dynamic_cast<const BackGroundMC*>(backGroundMC.get()))
        return bg->checkBackGroundHaikeiName();
    // The field's own picture of the diver's cell.
    const auto& grid = fieldMC->haikeiVec;
    // haikeiCell_ holds column then row, while the grid is indexed row first: cell {3, 1} reads
    // grid[1][3]. A negative value becomes huge in the cast, fails the bounds check and ends at
    // the default picture, as an empty entry does.
    const auto row = static_cast<std::size_t>(haikeiCell_[1]), col = static_cast<std::size_t>(haikeiCell_[0]);
    if (row < grid.size() && col < grid[row].size() && !grid[row][col].empty()) return grid[row][col];
    return "haikei_001";
}

void MainScene::refreshGauges() {
    StatusManager& sm = status();
    // When hpGageMC is not an HpGageMC, the same values are passed to neighbour() as text instead,
    // maximum before current life.
    if (auto* gage = dynamic_cast<HpGageMC*>(hpGageMC.get()))
        gage->setHp(sm.playerLifeMax, sm.playerLife);
    else
        neighbour("HpGageMC.setHp " + std::to_string(sm.playerLifeMax) + " " + std::to_string(sm.playerLife));
    neighbour("LevelGageMC.setLevelData");
}

void MainScene::itemGetTutiStart(int kind, int count, int mode) {
    neighbour("ItemGetTutiMC.startItemGetTutiSyori " + std::to_string(kind) + " " + std::to_string(count) +
              " " + std::to_string(mode));
}

void MainScene::openBattle() {
    const std::string haikei = battleBackgroundName();
    // The factory borrows haikei by reference, which works because open() has to run it before it
    // can return the dialog.
    auto* battle = pops_.open(battlePop, [&] { return std::make_shared<BattlePop>(haikei); });
    if (battle) {
        battle->openHelp = alive_.wrap([this](int category) { openHelpPop(category); });
        battle->startPop(encountEnemyNo, bossFlg, loseEventFlg);
    }
    // The flag has been handed to startPop above and counts for one battle only; left set, it
    // would mark the next battle as well.
    loseEventFlg = 0;
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    fieldMC->dispBattleMode();
    // The index must be used before the line below resets it to 0.
    if (reCreateFlg == 1) fieldMC->reCreateEnemy(encountEnemyIndex);
    encountEnemyIndex = 0;
}

void MainScene::kaiwaOpen(int id, std::function<void()> end, int mode, int orderNo, int patternNashiFlg,
                          bool stopEncounters) {
    auto* box = pops_.open(kaiwaBoxPop, [] { return std::make_shared<KaiwaBoxPop>(); });
    if (!box) return;  // a box is open: the request and its end function are dropped
    // end moves into the box here and must not be used in this function afterwards.
    box->startPop(id, story.get(), std::move(end), mode, orderNo, patternNashiFlg);
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    // The matching restartEncount is in the box's followUp, which runs it whether or not
    // encounters were stopped here.
    if (stopEncounters) stopEncount();
}

void MainScene::openLevelUpPop(int levelUp) {
    // Its callers open it once at a time; a second request while one shows is dropped.
    if (auto* pop = pops_.open(levelUpPop, [] { return std::make_shared<LevelUpPop>(); }))
        pop->startPop(levelUp);
}

void MainScene::itemPopStart(int mode) {
    // Encounters stop only if the dialog really opened, because it is the closing of this dialog
    // that restarts them.
    if (openPop(itemPop, "ItemPop", {mode})) stopEncount();
}

void MainScene::openSharePop(int tag, bool rectanVisible, int no) {
    // The arguments travel as plain integers in the order tag, rectangle flag, number:
    // openSharePop(1, false, 12) passes {1, 0, 12}.
    openPop(sharePop, "SharePop", {tag, rectanVisible ? 1 : 0, no});
}

void MainScene::openNoAdPop(bool rectanVisible) {
    openPop(noAdPop, "NoAdPop", {rectanVisible ? 1 : 0});
}

void MainScene::openHelpPop(int category) {
    // Encounters are left running, and accordingly the slot of helpPop has no restart after
    // closing.
    openPop(helpPop, "HelpPop", {category});
}

void MainScene::addPopSlots() {
    auto closeOnly = [](MainScenePop& p) {
        // Shared by the table dialogs, whose other buttons get no answer from this handler. It
        // captures nothing, so copying it into many slots is harmless.
        if (p.buttonFlg & MainScenePop::BTN_CLOSE) p.closePop();
    };
    auto restarting = [this] { restartEncount(); };
    // The footer's preserve button in a dialog's coordinates, where a caught fish flies.
    auto preserveIn = [this](const rt::DisplayObject& pop) {
        // The button and the dialog have different parents, so the button's origin goes through
        // global coordinates into the dialog's own.
        return pop.globalToLocal(ikesuBtn->localToGlobal({0, 0}));
    };
    // Ends the battle and its result: both close, the field leaves battle mode.
    auto endBattle = [this] {
        // The slot may already be empty when this runs late, as in the middle of a fade. The
        // header and footer are not restored here but in the battle's followUp.
        if (battlePop) battlePop->closePop();
        fieldMC->endBattleMode();
        battleStartFlg = 0;
    };

    // 1. The battle.
    auto battleEnd = std::make_shared<BattleEnd>();
    // battleEnd is shared by two of the hooks below: beforeTeardown fills it while the dialog
    // still exists, and followUp, which receives no dialog, reads it.
    pops_.add(battlePop,
              {.beforeStep =
                   [](BattlePop& p) {
                       // The tap is taken in beforeStep, apart from the quit and item buttons,
                       // which act handles.
                       if (p.buttonFlg & BattlePop::BTN_TAP) p.startAttack();
                   },
               .act =
                   [this, endBattle](BattlePop& p) {
                       // State 4 asks for the result and is moved to 5 at once. Without that step
                       // the request would be repeated on each pass, and a closed result would
                       // open again.
                       if (p.battleFieldMC && p.battleFieldMC->victoryEnsyutuStat == 4) {
                           p.battleFieldMC->victoryEnsyutuStat = 5;
                           const std::string haikei = battleBackgroundName();
                           if (auto* r = pops_.open(battleResultPop,
                                                    [] { return std::make_shared<BattleResultPop>(); }))
                               r->startPop(p.enemyNo, p, haikei, currentFieldNo);
                       }
                       // loseFlg can stay 1 while the defeat dialog is up, so the slot is checked
                       // first to avoid asking for a second one.
                       if (!battleLosePop && p.loseFlg == 1) {
                           if (auto* lose = pops_.open(battleLosePop,
                                                       [] { return std::make_shared<BattleLosePop>(); }))
                               lose->startPop(p);
                       } else if (p.hanteiStat == BattlePop::HANTEI_LOSE_EVENT) {
                           // The wait state makes the fade start once, since this branch tests for
                           // the state before it.
                           p.hanteiStat = BattlePop::HANTEI_LOSE_EVENT_WAIT;
                           Main::root().soundMaster->stopFadeBGM();
                           // The fade's end callback holds this raw pointer, so eventController
                           // has to outlive the fade.
                           EventController* ec = eventController.get();
                           story->fadeStart(
                               1, 2, [this] { neighbour("EventController.fadeLoseEventChukanCallBack"); },
                               [ec] { ec->fadeLoseEventEndCallBack(); });
                       }
                       // Quitting goes before the item button: with both bits set, the battle ends
                       // and no item dialog opens.
                       if (p.buttonFlg & BattlePop::BTN_YAMERU) {
                           endBattle();
                           refreshGauges();
                       } else if (p.buttonFlg & BattlePop::BTN_ITEM) {
                           itemPopStart(StatusManager::ITEM_USE_STAT_BATTLE);
                       }
                   },
               .beforeTeardown =
                   [battleEnd](BattlePop& p) {
                       *battleEnd = {};
                       // A boss still in the battle state when the dialog goes has not been
                       // beaten. bossFlg is both the boss number and the index here, with 0 for an
                       // ordinary enemy. The enemy's remaining life is read now because it comes
                       // from the dialog itself.
                       const auto& bosses = status().bossStatVec;
                       if (p.bossFlg > 0 && p.bossFlg < static_cast<int>(bosses.size()) &&
                           bosses[static_cast<std::size_t>(p.bossFlg)] == StatusManager::BOSS_STAT_BATTLE) {
                           battleEnd->lostBoss = p.bossFlg;
                           battleEnd->lostBossHp = p.getEnemyHp();
                       }
                       battleEnd->headerHiddenFlg = p.headerHiddenFlg;
                   },
               .followUp =
                   [this, battleEnd] {
                       // The pause between encounters starts anew after any battle, whether it was
                       // won, lost or abandoned.
                       encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                       const auto& bosses = status().bossStatVec;
                       bool bossWaits = false;
                       // Bosses are numbered from 1, so entry 0 is skipped, and the size check
                       // covers a shorter list.
                       for (std::size_t b = 1; b <= 6 && b < bosses.size(); ++b)
                           bossWaits = bossWaits || bosses[b] == StatusManager::BOSS_STAT_VICTORY_MAE;
                       // All three conditions must hold before the bars return. If boss 3 is in
                       // BOSS_STAT_VICTORY_MAE, for example, bossWaits is true and both bars stay
                       // hidden.
                       if (!bossWaits && battleEnd->headerHiddenFlg != 1 &&
                           eventStat(6) == StatusManager::EVENT_STAT_END) {
                           footerMC->setVisible(true);
                           headerMC->setVisible(true);
                       }
                       if (battleEnd->lostBoss > 0)
                           fieldMC->loseBoss(battleEnd->lostBoss, battleEnd->lostBossHp);
                   }});

    // 2. The victory result. Each bit is acted on.
    pops_.add(battleResultPop, {.act = [this, endBattle, preserveIn](BattleResultPop& p) {
                  // What the result asks of its owner.
                  if (p.urokoTutiRequestKind > 0) {
                      itemGetTutiStart(p.urokoTutiRequestKind, p.urokoTutiRequestNum, 1);
                      // Each request of the result is cleared once it has been acted on, or the
                      // same notice would start again on the next pass.
                      p.urokoTutiRequestKind = p.urokoTutiRequestNum = 0;
                  }
                  if (p.levelUpRequest > 0) {
                      // The level count is passed on before it is reset; the result dialog stays
                      // open meanwhile.
                      openLevelUpPop(p.levelUpRequest);
                      p.levelUpRequest = 0;
                  }
                  if (p.ikesuFullFlg) {
                      p.ikesuFullFlg = false;
                      openPop(ikesuIppaiPop, "IkesuIppaiPop");
                  }
                  if (p.ikesuArrived) {
                      p.ikesuArrived = false;
                      ieksuAnimFlg = 1;
                      // The preserve button takes no presses from here on, and ieksuAnimFlg
                      // records that its animation is due.
                      ikesuBtn->setMouseEnabled(false);
                      ikesuBtn->setMouseChildren(false);
                  }
                  if (p.buttonFlg & BattleResultPop::BTN_CLOSE) {
                      if (itemGetTutiMC->visible()) neighbour("ItemGetTutiMC.modoru");
                      auto untouchable = [&p] {
                          // The result stays on screen until the middle of the fade, so its
                          // buttons are disabled to keep a second press from starting another
                          // fade. Either button may be missing.
                          for (auto* b : {p.closeBtn.get(), p.shareBtn.get()})
                              if (b) Tutility::toEnabled(*b, false);
                      };
                      // The tutorial battles' results close behind a fade whose middle closes
                      // the result and the battle.
                      auto tutorialEnd = [this, endBattle](const char* chukanName, const char* endName) {
                          // The callbacks run after this handler has returned, so they use the
                          // battleResultPop slot and not p. The two names are string literals,
                          // which stay valid however late the callbacks come.
                          story->fadeStart(
                              1, 2,
                              [this, endBattle, chukanName] {
                                  neighbour(std::string("EventController.") + chukanName);
                                  if (battleResultPop) battleResultPop->closePop();
                                  endBattle();
                              },
                              [this, endName] {
                                  neighbour(std::string("EventController.") + endName);
                                  story->releaseFadeLayer();
                              });
                      };
                      // The cases are tried in order: event 4 under way, event 6 under way, a boss
                      // just beaten, and finally the ordinary close. The first two leave the
                      // closing to the fade.
                      if (eventStat(4) == StatusManager::EVENT_STAT_KAISHI) {
                          untouchable();
                          refreshGauges();
                          tutorialEnd("endHelpKameChukanCallBack", "endHelpKameEndCallBack");
                      } else if (eventStat(6) == StatusManager::EVENT_STAT_KAISHI) {
                          untouchable();
                          refreshGauges();
                          tutorialEnd("winDokanFishChukanCallBack", "winDokanFishEndCallBack");
                      } else if (fieldMC->checkWinBossBattle(p.bossFlg)) {
                          // Nothing is closed in this branch; the field gets the boss number and
                          // carries on from there.
                          fieldMC->winBossStart(p.bossFlg);
                      } else {
                          // The target point is worked out while the result is still in place,
                          // since it is expressed in that dialog's coordinates.
                          p.closePop(preserveIn(p));
                          endBattle();
                          refreshGauges();
                      }
                  }
                  // Tested apart from the close button, so a press of each in the same pass is
                  // honoured; the slot check ignores a share while one is showing.
                  if ((p.buttonFlg & BattleResultPop::BTN_SHARE) && !sharePop)
                      openSharePop(1, false, p.enemyNo);
              }});

    // 3. Level-up.
    pops_.add(levelUpPop, {.act = [this](LevelUpPop& p) {
                  // The request is cleared after use, so the conversation is asked for once.
                  if (p.kaiwaRequest > 0) {
                      kaiwaStartStory(p.kaiwaRequest);
                      p.kaiwaRequest = 0;
                  }
                  if (p.buttonFlg & LevelUpPop::BTN_CLOSE)
                      p.closePop();
                  else if (p.buttonFlg & LevelUpPop::BTN_PLAYER)
                      p.animPlay();
              }});

    // 4. Defeat.
    pops_.add(battleLosePop,
              {.act =
                   [this, endBattle](BattleLosePop& p) {
                       // Every choice below works on the battle, and two of them dereference
                       // battlePop, so without a battle the buttons do nothing.
                       if (!battlePop) return;
                       if (p.buttonFlg & BattleLosePop::BTN_AKIRAMERU) {
                           p.closePop();
                           endBattle();
                           refreshGauges();
                       } else if (p.buttonFlg & BattleLosePop::BTN_WATCH) {
                           // The callback opens the no-video notice; the defeat dialog is not
                           // closed here.
                           p.watchVideo(*battlePop, alive_.wrap([this] { openNoAdPop(false); }));
                       } else if (p.buttonFlg & BattleLosePop::BTN_FUKKATU) {
                           // The charm is used through the item dialog, which opens on top while
                           // the defeat dialog stays in its slot.
                           if (!itemUsePop)
                               openPop(itemUsePop, "ItemUsePop",
                                       {StatusManager::ITEM_BATTLE_OMAMORI_3, ITEM_SYUBETSU_1});
                       } else if (p.buttonFlg & BattleLosePop::BTN_TICKET) {
                           p.useTicket(*battlePop);
                       }
                   },
               .followUp =
                   [this] {
                       // A revival (video, ticket or charm) closed it: the gauge shows the life back.
                       if (battlePop && battlePop->loseFlg == 0) refreshGauges();
                   }});

    // 5. The conversation box.
    auto headerFooter = std::make_shared<bool>(true);
    // headerFooter carries the box's display flag across the teardown, because followUp no longer
    // has the box to ask.
    pops_.add(kaiwaBoxPop,
              {.act =
                   [](KaiwaBoxPop& p) {
                       // The choice buttons are tested first, so a press that also sets the next
                       // bit counts as a choice and does not advance the text as well.
                       if (p.buttonFlg & KaiwaBoxPop::BTN_CHOICES_1)
                           p.pushChoices(1);
                       else if (p.buttonFlg & KaiwaBoxPop::BTN_CHOICES_2)
                           p.pushChoices(2);
                       else if (p.buttonFlg & KaiwaBoxPop::BTN_NEXT)
                           p.tapSyori();
                   },
               .beforeTeardown = [headerFooter](KaiwaBoxPop& p) { *headerFooter = p.headerFooterDispFlg; },
               .followUp =
                   [this, headerFooter] {
                       // kaiwaOpen hid both bars; a box with the flag off leaves them hidden after
                       // it closes.
                       if (*headerFooter) {
                           headerMC->setVisible(true);
                           footerMC->setVisible(true);
                       }
                       restartEncount();
                       fieldMC->hideCheckDisp();
                       // Back at 0, the index no longer lets the field's ketteiStart open the same
                       // conversation again.
                       fieldMC->standByKaiwaIdx = 0;
                       fieldMC->standByCheckObjectIdx = 0;
                   }});

    // 6. The gate unlock confirmation, 7. the unlock show.
    pops_.add(kaihouKakuninPop, {.act = closeOnly, .followUp = [this] {
                                     // Only the footer is shown again here; the header is left as
                                     // it is.
                                     footerMC->setVisible(true);
                                     restartEncount();
                                 }});
    pops_.add(kaihouEnsyutuPop, {.act = closeOnly, .followUp = restarting});

    pops_.add(ikesuPop,
              {.act = closeOnly, .followUp = [this] {
                   // These four come back regardless of progress, while the guide, quest and gacha
                   // buttons below depend on it.
                   for (auto* b : {zukanBtn.get(), licenseBtn.get(), mapDispMC.get(), mokutekiMC.get()})
                       b->setVisible(true);
                   StatusManager& sm = status();
                   // The guide button returns unless guideEnd is 1. The quest button needs event
                   // 15 to have ended and the gacha button event 16; an event without a row reads
                   // as 0 through eventStat.
                   guideDispBtn->setVisible(sm.guideEnd != 1);
                   questBtn->setVisible(eventStat(15) == StatusManager::EVENT_STAT_END);
                   gachaBtn->setVisible(eventStat(16) == StatusManager::EVENT_STAT_END);
                   for (auto* b : {completeTextMC.get(), questTuchi.get(), gachaTuchi.get()}) b->setAlpha(1);
                   neighbour("setTsutiDisp true");
                   restartEncount();
               }});
    pops_.add(hpKaihukuPop, {.act = closeOnly, .followUp = restarting});
    pops_.add(firstSetupPop, {.act = closeOnly});
    pops_.add(itemPop, {.act = closeOnly, .followUp = restarting});
    // No restart here: this dialog can lie over the defeat dialog, with the battle still going on.
    pops_.add(itemUsePop, {.act = closeOnly});
    pops_.add(zukanPop, {.act = closeOnly, .followUp = restarting});
    pops_.add(reviewPop, {.act = closeOnly});
    pops_.add(noAdPop, {.act = closeOnly});
    pops_.add(sharePop, {.act = closeOnly});
    pops_.add(licensePop, {.act = closeOnly, .followUp = restarting});
    pops_.add(menuPop, {.act = closeOnly, .followUp = restarting});
    pops_.add(worldMapPop, {.act = closeOnly, .followUp = restarting});
    pops_.add(helpPop, {.act = closeOnly});
    pops_.add(questPop, {.act = closeOnly, .followUp = restarting});
    pops_.add(gachaPop, {.act = closeOnly, .followUp = restarting});
    // It opens from the victory result, so closing it leaves encounters to the dialogs beneath.
    pops_.add(ikesuIppaiPop, {.act = closeOnly});
    pops_.add(backKeyMsgPop, {.act = [this](BackKeyMsgPop& p) {
                  // Closing is tested first, so if both bits are set play goes on.
                  if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (p.buttonFlg & BackKeyMsgPop::BTN_YES) {
                      // Quitting from play keeps everything: record, write, flush, end.
                      _chudan();
                      rt::Runtime::current().requestExit(0);
                  }
              }});
}
