// The battle of the scene of play: its starters, the battle dialog, its victory result, the
// level-up and the defeat, what the scene does with their buttons and after their teardown, and
// the gauges the battle changes.
#include <cstdio>
#include <map>
#include <string_view>

#include "Main.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/LevelUpPop.h"
#include "engine/core/Log.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/BackGroundMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/HpGageMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/LevelGageMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneStory.h"

namespace {

using scenebits::eventStat;
using scenebits::status;

// Enemy index meaning "no fish"; battleStart returns at once when it is handed this.
constexpr int BLANK_NO = -99;
constexpr int ITEM_SYUBETSU_1 = 1;  // the item-use dialog's tools-and-battle kind

// What the battle's teardown needs of it after _delete.
struct BattleEnd {
    // Number of the boss still unbeaten when the dialog went down, 0 for none; lostBossHp has
    // meaning only when this is above 0.
    int lostBoss = 0;
    int lostBossHp = 0;
    int headerHiddenFlg = 0;
};

}  // namespace

// Asks the drawn background for the backdrop's name. The cast gives null when backGroundMC is
// empty or of another class, and the fixed name below is used then.
std::string MainScene::battleBackgroundName() const {
    if (auto* bg = dynamic_cast<const BackGroundMC*>(backGroundMC.get()))
        return bg->checkBackGroundHaikeiName();
    // A field without drawn tiles fights on the first backdrop.
    return "haikei_001";
}

// Copies life and level from the saved status to the footer. The gauges do not follow the status
// by themselves here, so each path that leaves a battle or revives the diver calls this
// afterwards.
void MainScene::refreshGauges() {
    StatusManager& sm = status();
    hpGageMC->setHp(sm.playerLifeMax, sm.playerLife);
    levelGageMC->setLevelData();
}

// Second half of every encounter: the battleStart family only fills encountEnemyNo, bossFlg,
// loseEventFlg and reCreateFlg, and this turns them into the open dialog, so they must stay
// untouched in between.
void MainScene::openBattle() {
    const std::string haikei = battleBackgroundName();
    auto* battle = pops_.open(battlePop, [&] { return std::make_shared<BattlePop>(haikei); });
    if (battle) {
        battle->openHelp = alive_.wrap([this](int category) { openHelpPop(category); });
        battle->startPop(encountEnemyNo, bossFlg, loseEventFlg);
    }
    // Cleared once the dialog has been given it. battleStart, battleStartSp and battleStartBoss do
    // not reset this flag, so a value left at 1 would make the next ordinary battle a lose event.
    loseEventFlg = 0;
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    fieldMC->dispBattleMode();
    // Only battleStart sets reCreateFlg to 1, because only there did the enemy come from a field
    // index that can be replaced. The other starters have no such index.
    if (reCreateFlg == 1) fieldMC->reCreateEnemy(encountEnemyIndex);
    encountEnemyIndex = 0;
}

void MainScene::openLevelUpPop(int levelUp) {
    // Its callers open it once at a time; a second request while one shows is dropped.
    if (auto* pop = pops_.open(levelUpPop, [] { return std::make_shared<LevelUpPop>(); }))
        pop->startPop(levelUp);
}

void MainScene::addBattleSlots() {
    // The footer's preserve button in a dialog's coordinates, where a caught fish flies.
    auto preserveIn = [this](const rt::DisplayObject& pop) {
        // Goes through stage coordinates, because the button and the dialog have different
        // parents: the button's own origin to the stage, then from the stage into the dialog.
        return pop.globalToLocal(ikesuBtn->localToGlobal({0, 0}));
    };
    // Ends the battle and its result: both close, the field leaves battle mode.
    auto endBattle = [this] {
        // The slot is tested because this also runs from the result's and the defeat's handlers.
        // Clearing battleStartFlg lifts one of the three locks the starters check; the others are
        // the occupied slot and the cool time set in followUp.
        if (battlePop) battlePop->closePop();
        fieldMC->endBattleMode();
        battleStartFlg = 0;
    };

    // 1. The battle.
    auto battleEnd = std::make_shared<BattleEnd>();
    // The handlers share battleEnd because followUp is given no dialog: beforeTeardown copies what
    // is needed while the battle still exists, and followUp reads the copy. The copy outlives each
    // battle, so it is reset first, or an earlier lost boss would be reported again.
    pops_.add(battlePop,
              {.beforeStep =
                   [](BattlePop& p) {
                       if (p.buttonFlg & BattlePop::BTN_TAP) p.startAttack();
                   },
               .act =
                   [this, endBattle](BattlePop& p) {
                       if (p.battleFieldMC && p.battleFieldMC->victoryEnsyutuStat == 4) {
                           // Moving the state from 4 to 5 makes this a one-time step; otherwise a
                           // later visit would try to open the result again.
                           p.battleFieldMC->victoryEnsyutuStat = 5;
                           const std::string haikei = battleBackgroundName();
                           if (auto* r = pops_.open(battleResultPop,
                                                    [] { return std::make_shared<BattleResultPop>(); })) {
                               r->firstCatchFunc = alive_.wrap([this](int enemyNo) {
                                   // On a first catch the field redraws that fish and the header
                                   // count goes up by one, for example 7/20 to 8/20.
                                   // updateAreaCompNum ignores a fish that is not in this area's
                                   // lists.
                                   if (auto* f = dynamic_cast<FIELD_BASE*>(fieldMC.get()))
                                       f->changeEnemyDisp(enemyNo);
                                   updateAreaCompNum(1, enemyNo);
                               });
                               r->startPop(p.enemyNo, p, haikei, currentFieldNo,
                                           {dynamic_cast<FIELD_BASE*>(fieldMC.get()), mokutekiPinMC.get()});
                               fieldMC->removeBeatenMidBoss();
                           }
                       }
                       // The empty-slot test keeps one defeat dialog at a time. A revival has to
                       // bring loseFlg back to 0, since a battle still at 1 after that dialog has
                       // gone would open it again.
                       if (!battleLosePop && p.loseFlg == 1) {
                           if (auto* lose = pops_.open(battleLosePop,
                                                       [] { return std::make_shared<BattleLosePop>(); }))
                               lose->startPop(p);
                       } else if (p.hanteiStat == BattlePop::HANTEI_LOSE_EVENT) {
                           // Advanced to the waiting state before the fade is requested, so the
                           // following visits do not start it a second time.
                           p.hanteiStat = BattlePop::HANTEI_LOSE_EVENT_WAIT;
                           Main::root().soundMaster->stopFadeBGM();
                           EventController* ec = eventController.get();
                           story->fadeStart(
                               1, 2, [this] { story->fadeLoseEventChukanCallBack(); },
                               [ec] { ec->fadeLoseEventEndCallBack(); });
                       }
                       // Quitting is tested before the bag, so when both bits are set the battle
                       // ends and no bag opens over it.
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
                       const auto& bosses = status().bossStatVec;
                       // Index 0 means no boss, so the valid range is 1 to size - 1. A boss whose
                       // state is still "in battle" at teardown was not beaten, whichever way the
                       // dialog was closed, and its remaining hit points are noted for the field.
                       if (p.bossFlg > 0 && p.bossFlg < static_cast<int>(bosses.size()) &&
                           bosses[static_cast<std::size_t>(p.bossFlg)] == StatusManager::BOSS_STAT_BATTLE) {
                           battleEnd->lostBoss = p.bossFlg;
                           battleEnd->lostBossHp = p.getEnemyHp();
                       }
                       battleEnd->headerHiddenFlg = p.headerHiddenFlg;
                   },
               .followUp =
                   [this, battleEnd] {
                       // Set after every battle, whatever its outcome. The starters refuse a new
                       // encounter until this is back at 0, so a fish touching the diver cannot
                       // start the next battle at once.
                       encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                       const auto& bosses = status().bossStatVec;
                       bool bossWaits = false;
                       for (std::size_t b = 1; b <= 6 && b < bosses.size(); ++b)
                           bossWaits = bossWaits || bosses[b] == StatusManager::BOSS_STAT_VICTORY_MAE;
                       // openBattle hid both bars. They come back only when no boss from 1 to 6 is
                       // in the state VICTORY_MAE, the battle did not report them as hidden, and
                       // story event 6 has ended.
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
                      // The hold of 1 keeps the toast on screen until the close button sends it
                      // back with modoru. The toast grants what it shows, so the request is zeroed
                      // right after; leaving it set would ask for the same grant again.
                      itemGetTutiStart(p.urokoTutiRequestKind, p.urokoTutiRequestNum, 1);
                      p.urokoTutiRequestKind = p.urokoTutiRequestNum = 0;
                  }
                  if (p.levelUpRequest > 0) {
                      openLevelUpPop(p.levelUpRequest);
                      p.levelUpRequest = 0;
                  }
                  if (p.ikesuArrived) {
                      p.ikesuArrived = false;
                      // Flags the preserve button's animation and takes taps off the button and
                      // its children.
                      ieksuAnimFlg = 1;
                      ikesuBtn->setMouseEnabled(false);
                      ikesuBtn->setMouseChildren(false);
                  }
                  if (p.buttonFlg & BattleResultPop::BTN_CLOSE) {
                      if (itemGetTutiMC->visible()) itemGetTutiMC->modoru();
                      // In the tutorial branches the result stays open until the middle of the
                      // fade, so its buttons are switched off to keep a second tap from asking for
                      // another fade.
                      auto untouchable = [&p] {
                          for (auto* b : {p.closeBtn.get(), p.shareBtn.get()})
                              if (b) Tutility::toEnabled(*b, false);
                      };
                      // The tutorial battles' results close behind a fade whose middle closes
                      // the result and the battle.
                      using Step = void (MainSceneStory::*)();
                      auto tutorialEnd = [this](Step chukan, Step end) {
                          MainSceneStory* s = story.get();
                          story->fadeStart(
                              1, 2, [s, chukan] { (s->*chukan)(); }, [s, end] { (s->*end)(); });
                      };
                      // The order matters: the two tutorial events come first, then a boss
                      // victory, and only what remains closes directly. A boss victory closes
                      // nothing here and hands over to winBossStart.
                      if (eventStat(4) == StatusManager::EVENT_STAT_KAISHI) {
                          untouchable();
                          refreshGauges();
                          tutorialEnd(&MainSceneStory::endHelpKameChukanCallBack,
                                      &MainSceneStory::endHelpKameEndCallBack);
                      } else if (eventStat(6) == StatusManager::EVENT_STAT_KAISHI) {
                          untouchable();
                          refreshGauges();
                          tutorialEnd(&MainSceneStory::winDokanFishChukanCallBack,
                                      &MainSceneStory::winDokanFishEndCallBack);
                      } else if (fieldMC->checkWinBossBattle(p.bossFlg)) {
                          fieldMC->winBossStart(p.bossFlg);
                      } else {
                          // The result is closed first, with the preserve button's position as the
                          // fish's target, and then the battle beneath it.
                          p.closePop(preserveIn(p));
                          endBattle();
                          refreshGauges();
                      }
                  }
                  // Tested apart from the close bit, and skipped while a share dialog is open.
                  if ((p.buttonFlg & BattleResultPop::BTN_SHARE) && !sharePop)
                      openSharePop(1, false, p.enemyNo);
              }});

    // 3. Level-up.
    pops_.add(levelUpPop, {.act = [this](LevelUpPop& p) {
                  // Zeroed after use so that the conversation starts once for each request.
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
    pops_.add(
        battleLosePop,
        {.act =
             [this, endBattle](BattleLosePop& p) {
                 // The video and the ticket both act on the battle itself and take it by
                 // reference, so nothing is done once that slot is empty.
                 if (!battlePop) return;
                 if (p.buttonFlg & BattleLosePop::BTN_AKIRAMERU) {
                     p.closePop();
                     endBattle();
                     refreshGauges();
                 } else if (p.buttonFlg & BattleLosePop::BTN_WATCH) {
                     p.watchVideo(*battlePop, alive_.wrap([this] { openNoAdPop(false); }));
                 } else if (p.buttonFlg & BattleLosePop::BTN_FUKKATU) {
                     // Goes straight to the item-use dialog for the revival charm, without passing
                     // through the bag. The defeat dialog is not closed here.
                     if (auto* use = pops_.open(itemUsePop, [] { return std::make_shared<ItemUsePop>(); }))
                         use->startPop(StatusManager::ITEM_BATTLE_OMAMORI_3, ITEM_SYUBETSU_1);
                 } else if (p.buttonFlg & BattleLosePop::BTN_TICKET) {
                     p.useTicket(*battlePop);
                 }
             },
         .followUp =
             [this] {
                 // A revival (video, ticket or charm) closed it: the gauge shows the life back.
                 if (battlePop && battlePop->loseFlg == 0) refreshGauges();
             }});
}

// Starts an encounter with a fish of the field, given by its index there. Low life or a full
// preserve opens a dialog instead of the battle. Each path that opens something also latches
// BIT_UP, while a refused call leaves the input bits alone.
void MainScene::battleStart(int enemyIndexTemp) {
    StatusManager& sm = Main::root().pro->statusManager;
    if (enemyIndexTemp == BLANK_NO || notEncountTimeFlg == 1) return;
    // The limit is a tenth of the maximum, itself included: with a maximum of 200, a life of 20
    // brings the recovery offer and 21 goes on. During the cool time the offer is held back.
    if (encountCoolTimeCnt == 0 && sm.playerLife <= sm.playerLifeMax * 0.1) {
        hpKaihukuPopStart();
        buttonFlg |= BIT_UP;
        return;
    }
    if (sm.checkIkesuFishNum() >= sm.ikesuSize && !ikesuIppaiPop) {
        ikesuIppaiPopStart();
        buttonFlg |= BIT_UP;
        return;
    }
    if (!battlePop && battleStartFlg == 0 && encountCoolTimeCnt == 0) {
        // The index is kept for openBattle, which replaces this fish in the field; enemyNoAt turns
        // it into the enemy number the battle needs.
        encountEnemyIndex = enemyIndexTemp;
        battleStartFlg = 1;
        bossFlg = 0;
        reCreateFlg = 1;
        encountEnemyNo = fieldMC->enemyNoAt(enemyIndexTemp);
        fieldMC->createEncountMark();
        buttonFlg |= BIT_UP;
    }
}

// Unlike in battleStart, the argument is the enemy number itself, not a field index. Life, the
// preserve's room and notEncountTimeFlg are not checked.
void MainScene::battleStartSp(int enemyIndexTemp) {
    if (battlePop || battleStartFlg != 0 || encountCoolTimeCnt != 0) return;
    battleStartFlg = 1;
    encountEnemyNo = enemyIndexTemp;
    reCreateFlg = 0;
    bossFlg = 0;
    fieldMC->createEncountMark();
    buttonFlg |= BIT_UP;
}

// The locks are tested before the life, so the recovery offer cannot appear during a battle or the
// cool time. A full preserve does not prevent a boss battle.
void MainScene::battleStartBoss(int bossNoTemp) {
    if (battlePop || battleStartFlg != 0 || encountCoolTimeCnt != 0) return;
    Pro& pro = *Main::root().pro;
    StatusManager& sm = pro.statusManager;
    if (sm.playerLife <= sm.playerLifeMax * 0.1) {
        hpKaihukuPopStart();
        buttonFlg |= BIT_UP;
        return;
    }
    battleStartFlg = 1;
    reCreateFlg = 0;
    // Kept beyond the start: openBattle passes it to the dialog, whose teardown uses it to tell
    // whether this boss was left unbeaten. The fish to fight comes from the boss's row in the
    // battle event table.
    bossFlg = bossNoTemp;
    encountEnemyNo = pro.dataTables.getBattleEventDataBattleFish(bossNoTemp);
    fieldMC->createEncountMark();
    buttonFlg |= BIT_UP;
}

// Starts the battle whose end leads to the lose-event fade. Life is not checked, so it starts
// however weak the diver is.
void MainScene::battleStartLoseEvent() {
    if (battlePop || battleStartFlg != 0 || encountCoolTimeCnt != 0) return;
    battleStartFlg = 1;
    reCreateFlg = 0;
    loseEventFlg = 1;
    // With 0 here the teardown notes no lost boss, and loseBoss is not called for this battle.
    bossFlg = 0;
    encountEnemyNo = 200;
    fieldMC->createEncountMark();
    buttonFlg |= BIT_UP;
}
