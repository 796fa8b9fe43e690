// The dialogs of the scene of play: the slot table in the order the frame visits it, what the
// scene does with each dialog's buttons and after its teardown, and the openers.
#include <cstdio>
#include <map>
#include <string_view>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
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
#include "mc/KetteiBtnMC.h"
#include "mc/LevelGageMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneStory.h"

namespace {

using scenebits::eventStat;
using scenebits::status;

constexpr int ITEM_SYUBETSU_1 = 1;  // the item-use dialog's tools-and-battle kind

// What the battle's teardown needs of it after _delete.
struct BattleEnd {
    // Number of the boss still undefeated when the battle went, or 0 when there is none to report.
    int lostBoss = 0;
    // Means something just when lostBoss is above 0.
    int lostBossHp = 0;
    // A value of 1 makes followUp leave the header and footer hidden.
    int headerHiddenFlg = 0;
};

}  // namespace

std::string MainScene::battleBackgroundName() const {
    // A null backGroundMC fails this cast as well, so the fallback below also serves a scene with
    // no background set.
    if (auto* bg = dynamic_cast<const BackGroundMC*>(backGroundMC.get()))
        return bg->checkBackGroundHaikeiName();
    // A field without drawn tiles fights on the first backdrop.
    return "haikei_001";
}

// Brings the life and level gauges in line with the status after a battle or a revival. When
// hpGageMC is not an HpGageMC, the two life values go to neighbour as text instead; the level
// gauge is refreshed in both cases.
void MainScene::refreshGauges() {
    StatusManager& sm = status();
    if (auto* gage = dynamic_cast<HpGageMC*>(hpGageMC.get()))
        gage->setHp(sm.playerLifeMax, sm.playerLife);
    else
        neighbour("HpGageMC.setHp " + std::to_string(sm.playerLifeMax) + " " + std::to_string(sm.playerLife));
    levelGageMC->setLevelData();
}

// Starts a battle from the encounter fields of the scene. Only building and starting the dialog
// depend on the slot being free; hiding the header and footer, the field's battle mode and the
// resets below happen either way.
void MainScene::openBattle() {
    const std::string haikei = battleBackgroundName();
    auto* battle = pops_.open(battlePop, [&] { return std::make_shared<BattlePop>(haikei); });
    if (battle) {
        // Set before startPop, so the battle has its way to the help from the start.
        battle->openHelp = alive_.wrap([this](int category) { openHelpPop(category); });
        battle->startPop(encountEnemyNo, bossFlg, loseEventFlg);
    }
    // The lose event counts for one battle. It is cleared after startPop has been given it, so the
    // next encounter starts as an ordinary one.
    loseEventFlg = 0;
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    fieldMC->dispBattleMode();
    // Uses encountEnemyIndex, so it has to come before the reset on the next line.
    if (reCreateFlg == 1) fieldMC->reCreateEnemy(encountEnemyIndex);
    encountEnemyIndex = 0;
}

void MainScene::kaiwaOpen(int id, std::function<void()> end, int mode, int orderNo, int patternNashiFlg,
                          bool stopEncounters) {
    auto* box = pops_.open(kaiwaBoxPop, [] { return std::make_shared<KaiwaBoxPop>(); });
    if (!box) return;  // a box is open: the request and its end function are dropped
    // The box takes over the end function by move and borrows the story object, which the scene
    // goes on owning.
    box->startPop(id, story.get(), std::move(end), mode, orderNo, patternNashiFlg);
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    if (stopEncounters) stopEncount();
}

void MainScene::openLevelUpPop(int levelUp) {
    // Its callers open it once at a time; a second request while one shows is dropped.
    if (auto* pop = pops_.open(levelUpPop, [] { return std::make_shared<LevelUpPop>(); }))
        pop->startPop(levelUp);
}

void MainScene::openHelpPop(int category) {
    helpStart(category, true);
}

// Registers the scene's dialogs. The order of the add calls is the order in which the frame visits
// the slots, so moving one changes which dialog acts first. The callbacks outlive this method:
// they hold the helper lambdas by value and share state between them through shared pointers.
void MainScene::addPopSlots() {
    // The footer's preserve button in a dialog's coordinates, where a caught fish flies.
    auto preserveIn = [this](const rt::DisplayObject& pop) {
        // Goes from the button's origin to the stage and from there into the dialog. A button at
        // stage (300, 20) seen from an unscaled dialog placed at (50, 10) gives (250, 10).
        return pop.globalToLocal(ikesuBtn->localToGlobal({0, 0}));
    };
    // Ends the battle and its result: both close, the field leaves battle mode.
    auto endBattle = [this] {
        // Closes the battle alone. The result and defeat branches close their own dialog before
        // calling this, and the test covers a battle that has already gone.
        if (battlePop) battlePop->closePop();
        fieldMC->endBattleMode();
        battleStartFlg = 0;
    };

    // 1. The battle.
    auto battleEnd = std::make_shared<BattleEnd>();
    pops_.add(battlePop,
              {.beforeStep =
                   [](BattlePop& p) {
                       if (p.buttonFlg & BattlePop::BTN_TAP) p.startAttack();
                   },
               .act =
                   [this, endBattle](BattlePop& p) {
                       // Stat 4 asks for the result. It is moved to 5 first, so the result is
                       // requested once although this callback runs again on later frames while
                       // the battle stays open underneath.
                       if (p.battleFieldMC && p.battleFieldMC->victoryEnsyutuStat == 4) {
                           p.battleFieldMC->victoryEnsyutuStat = 5;
                           const std::string haikei = battleBackgroundName();
                           if (auto* r = pops_.open(battleResultPop,
                                                    [] { return std::make_shared<BattleResultPop>(); })) {
                               // Set before startPop, so it is in place for a first catch. The
                               // enemy's display changes just on a FIELD_BASE field, while the
                               // area's count is updated on any field.
                               r->firstCatchFunc = alive_.wrap([this](int enemyNo) {
                                   if (auto* f = dynamic_cast<FIELD_BASE*>(fieldMC.get()))
                                       f->changeEnemyDisp(enemyNo);
                                   updateAreaCompNum(1, enemyNo);
                               });
                               r->startPop(p.enemyNo, p, haikei, currentFieldNo,
                                           {dynamic_cast<FIELD_BASE*>(fieldMC.get()), mokutekiPinMC.get()});
                               fieldMC->removeBeatenMidBoss();
                           }
                       }
                       // loseFlg can stay 1 for as long as the defeat dialog is open, so the test
                       // on battleLosePop keeps a second one from being asked for.
                       if (!battleLosePop && p.loseFlg == 1) {
                           if (auto* lose = pops_.open(battleLosePop,
                                                       [] { return std::make_shared<BattleLosePop>(); }))
                               lose->startPop(p);
                       } else if (p.hanteiStat == BattlePop::HANTEI_LOSE_EVENT) {
                           // Moving on to the waiting state makes the fade start once; without it
                           // each later frame would start another.
                           p.hanteiStat = BattlePop::HANTEI_LOSE_EVENT_WAIT;
                           Main::root().soundMaster->stopFadeBGM();
                           EventController* ec = eventController.get();
                           // The first callback runs at the middle of the fade and the second at
                           // its end. Both work through plain pointers, so the story and the event
                           // controller have to outlast the fade.
                           story->fadeStart(
                               1, 2, [this] { story->fadeLoseEventChukanCallBack(); },
                               [ec] { ec->fadeLoseEventEndCallBack(); });
                       }
                       // Leaving the battle wins over opening the items when both bits are set.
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
                       // Records a boss that is still in its battle state, meaning it was not
                       // beaten. For boss 2 left with 340 life, this stores 2 and 340, and
                       // followUp passes them to loseBoss. The index is checked first because
                       // bossFlg is 0 or less in battles without a boss.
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
                       // Set after each battle, won, lost or left, before anything else is
                       // restored.
                       encountCoolTimeCnt = ENCOUNT_COOL_TIME;
                       const auto& bosses = status().bossStatVec;
                       bool bossWaits = false;
                       // Looks at bosses 1 to 6, or fewer when the vector is shorter; entry 0 is
                       // not read. One boss waiting in BOSS_STAT_VICTORY_MAE is enough to keep the
                       // header and footer hidden.
                       for (std::size_t b = 1; b <= 6 && b < bosses.size(); ++b)
                           bossWaits = bossWaits || bosses[b] == StatusManager::BOSS_STAT_VICTORY_MAE;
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
                      // The result does not act on the scene itself: it leaves requests in its
                      // fields, and the scene serves them here. Each is cleared once served, or it
                      // would be repeated on the next frame.
                      itemGetTutiStart(p.urokoTutiRequestKind, p.urokoTutiRequestNum, 1);
                      p.urokoTutiRequestKind = p.urokoTutiRequestNum = 0;
                  }
                  if (p.levelUpRequest > 0) {
                      openLevelUpPop(p.levelUpRequest);
                      p.levelUpRequest = 0;
                  }
                  if (p.ikesuArrived) {
                      p.ikesuArrived = false;
                      // The button is shut to taps at the same moment, so it cannot be pressed
                      // while its animation is due.
                      ieksuAnimFlg = 1;
                      ikesuBtn->setMouseEnabled(false);
                      ikesuBtn->setMouseChildren(false);
                  }
                  if (p.buttonFlg & BattleResultPop::BTN_CLOSE) {
                      if (itemGetTutiMC->visible()) itemGetTutiMC->modoru();
                      // The tutorial branches leave the result open behind a fade. With close and
                      // share disabled, a second tap cannot start that fade again.
                      auto untouchable = [&p] {
                          for (auto* b : {p.closeBtn.get(), p.shareBtn.get()})
                              if (b) Tutility::toEnabled(*b, false);
                      };
                      // The tutorial battles' results close behind a fade whose middle closes
                      // the result and the battle.
                      using Step = void (MainSceneStory::*)();
                      // Takes two MainSceneStory methods, one for the middle of the fade and one
                      // for its end, so the two tutorial battles can share the same closing.
                      auto tutorialEnd = [this](Step chukan, Step end) {
                          MainSceneStory* s = story.get();
                          story->fadeStart(
                              1, 2, [s, chukan] { (s->*chukan)(); }, [s, end] { (s->*end)(); });
                      };
                      // Tried in order: the event 4 tutorial, the event 6 tutorial, a beaten boss,
                      // then the ordinary close. Just the last closes the dialogs here; the others
                      // leave that to the story callbacks or to winBossStart.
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
                          // Given the preserve button's position as the target of the flying fish.
                          // It is called before endBattle, while the battle under the result is
                          // still in place.
                          p.closePop(preserveIn(p));
                          endBattle();
                          refreshGauges();
                      }
                  }
                  // Tested apart from the close, so it is looked at even in a frame that also
                  // closed the result.
                  if ((p.buttonFlg & BattleResultPop::BTN_SHARE) && !sharePop)
                      openSharePop(1, false, p.enemyNo);
              }});

    // 3. Level-up.
    pops_.add(levelUpPop, {.act = [this](LevelUpPop& p) {
                  // The request is cleared whether or not a box could open; if another
                  // conversation is showing, this one is dropped and not tried again.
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
                 // The branches below dereference battlePop, so without a battle no button of the
                 // defeat dialog does anything.
                 if (!battlePop) return;
                 if (p.buttonFlg & BattleLosePop::BTN_AKIRAMERU) {
                     p.closePop();
                     endBattle();
                     refreshGauges();
                 } else if (p.buttonFlg & BattleLosePop::BTN_WATCH) {
                     // The battle is handed over for the revival to act on, along with a callback
                     // that opens the no-video notice.
                     p.watchVideo(*battlePop, alive_.wrap([this] { openNoAdPop(false); }));
                 } else if (p.buttonFlg & BattleLosePop::BTN_FUKKATU) {
                     // Opens the item dialog on the revival charm. The defeat dialog is not closed
                     // here.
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

    // 5. The conversation box.
    auto headerFooter = std::make_shared<bool>(true);
    pops_.add(kaiwaBoxPop,
              {.act =
                   [](KaiwaBoxPop& p) {
                       // A choice is looked at before the plain advance, so a tap that sets both
                       // bits counts as the choice.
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
                       // Reads the copy made in beforeTeardown. A box that ended with the flag off
                       // leaves the header and footer hidden for whatever follows the
                       // conversation.
                       if (*headerFooter) {
                           headerMC->setVisible(true);
                           footerMC->setVisible(true);
                       }
                       restartEncount();
                       fieldMC->hideCheckDisp();
                       // Both waiting indexes go back to 0 with the check display hidden, so
                       // neither the person nor the object that led to this conversation stays
                       // selected.
                       fieldMC->standByKaiwaIdx = 0;
                       fieldMC->standByCheckObjectIdx = 0;
                   }});

    // 6. The gate unlock confirmation, 7. the unlock show.
    pops_.add(kaihouKakuninPop, {.act =
                                     [this](KaihouKakuninPop& p) {
                                         // Refusing restarts encounters here, since no show will
                                         // follow to do it. Accepting leaves that to the followUp
                                         // of the show.
                                         if (p.buttonFlg & KaihouKakuninPop::BTN_NO) {
                                             ketteiBtn->kaihouKakuninCancel();
                                             p.closePop();
                                             restartEncount();
                                         } else if (p.buttonFlg & KaihouKakuninPop::BTN_YES) {
                                             kaihouYes(p);
                                         }
                                     },
                                 .followUp =
                                     [this] {
                                         // kaihouYes sets kaihouEnsyutuPop before it closes the
                                         // confirmation, so this test sees the show and the header
                                         // stays hidden until the show's own followUp.
                                         if (kaihouEnsyutuPop) return;
                                         headerMC->setVisible(true);
                                         footerMC->setVisible(true);
                                     }});
    pops_.add(kaihouEnsyutuPop, {.act = [this](KaihouEnsyutuPop& p) { kaihouShowStep(p); },
                                 .followUp =
                                     [this] {
                                         headerMC->setVisible(true);
                                         footerMC->setVisible(true);
                                         restartEncount();
                                         // The story of event 8 is started after the show has
                                         // gone, and just when that event stands at
                                         // EVENT_STAT_HASSEI.
                                         if (eventStat(8) == StatusManager::EVENT_STAT_HASSEI)
                                             eventController->startStorySyori(status().getEventNoIndex(8));
                                     }});

    // These three add further slots, so their place between the unlock show and the back-key
    // dialog is part of the visiting order.
    addPreserveAndItemSlots();
    addMenuSlots();
    addQuestAndOtherSlots();
    pops_.add(backKeyMsgPop, {.act = [this](BackKeyMsgPop& p) {
                  if (p.buttonFlg & BackKeyMsgPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (p.buttonFlg & BackKeyMsgPop::BTN_YES) {
                      // Quitting from play keeps everything: record, write, flush, end.
                      _chudan();
                      rt::Runtime::current().requestExit(0);
                  }
              }});
}

// Turns an accepted confirmation into the unlock show and saves the positions kaihouShowStep
// needs. The show has to exist before the confirmation closes, because that dialog's followUp
// tests for it.
void MainScene::kaihouYes(KaihouKakuninPop& confirm) {
    const int lockIdxNo = confirm.lockIdxNo;
    const int lockNo = confirm.lockNo;
    const int money = confirm.money;
    // Put into the slot directly, without pops_.open, because its parent has to be the field.
    kaihouEnsyutuPop = std::make_shared<KaihouEnsyutuPop>();
    fieldMC->addChild(kaihouEnsyutuPop);  // it scrolls with the field
    kaihouEnsyutuPop->startPop(lockIdxNo, lockNo, money);
    char event[32];
    // Field 2 and lock 15 give "Unlock-002-015". The 32 characters hold even two 32-bit ints at
    // their widest.
    std::snprintf(event, sizeof event, "Unlock-%03d-%03d", currentFieldNo, lockIdxNo);
    neighbour(std::string("SysUtil.sendEventUnique ") + event);
    // The field's position is where the camera returns to. The next line stores the player's place
    // in the coordinates the field itself sits in: a field at (-400, -100) with the player at
    // (700, 300) gives (300, 200). Both have to be taken before the pan moves the field.
    ensyutumaeFieldPoint = {fieldMC->x(), fieldMC->y()};
    ensyutumaePlayerPoint = {fieldMC->x() + fieldMC->playerX(), fieldMC->y() + fieldMC->playerY()};
    // Hidden at once, so the confirmation does not cover the show while it closes.
    confirm.setVisible(false);
    confirm.closePop();
    headerMC->setVisible(false);
    if (eventStat(6) == StatusManager::EVENT_STAT_HASSEI) {
        if (mokutekiPinMC) mokutekiPinMC->setVisible(false);
        neighbour("guideYajirushiMC.alpha 0");
    }
}

// Moves the unlock show on by one frame. kaihouAnimStat leads the way: 1 pans to the gate, 2 plays
// the effect and opens the gate, 3 pans back, and 4 matches no branch, so nothing more happens
// while the dialog closes.
void MainScene::kaihouShowStep(KaihouEnsyutuPop& show) {
    MainSceneField& f = *fieldMC;
    rt::DisplayObject* gate = f.gateFigure(show.lockIdxNo);
    // Moving the field moves the view: the gate travels with it, being placed in field
    // coordinates.
    auto moveField = [&f](double dx, double dy) {
        f.setX(f.x() + dx);
        f.setY(f.y() + dy);
    };
    if (show.kaihouAnimStat == 1) {
        // The camera pans to the gate a sixth of the way each frame.
        const rt::Point p = ensyutumaePlayerPoint;
        // Without a gate figure the target is the player's own spot, so both distances are 0 and
        // the effect starts in this same frame.
        const rt::Point g = gate ? rt::Point{f.x() + gate->x(), f.y() + gate->y()} : p;
        // The field shifts until the gate stands where the player stood. With the player at x 300
        // and the gate at 900, the step is -100 and the gate comes to 800; the next step is about
        // -83.
        const double dx = (p.x - g.x) / 6, dy = (p.y - g.y) / 6;
        // Measured before this frame's move. Within 5 on both axes counts as there, since steps of
        // a sixth shrink without ever closing the gap.
        const bool reached = std::abs(g.x - p.x) <= 5 && std::abs(g.y - p.y) <= 5;
        moveField(dx, dy);
        if (reached) {
            // A second step of the same size: a gap of 3 ends at 2, not exactly at 0.
            moveField(dx, dy);
            show.kaihouAnimStat = 2;
            // The show is a child of the field, so the gate's field coordinates serve as they are.
            // Taking off the offset of _mc puts the effect's origin, not the dialog's corner, on
            // the gate.
            const rt::Point at = gate ? rt::Point{gate->x(), gate->y()} : rt::Point{f.playerX(), f.playerY()};
            show.setX(at.x - show._mc->x());
            show.setY(at.y - show._mc->y());
            show.animStart();
        }
    } else if (show.kaihouAnimStat == 2) {
        rt::MovieClip& effect = *show._mc;
        // A label stays current through the frames after it, so the frame number is compared too;
        // the swap is then done on the label's first frame.
        if (effect.currentLabel() == "hidden_obj" &&
            effect.currentFrame() == effect.frameOfLabel("hidden_obj")) {
            if (rt::DisplayObject* inReach = f.gateFigure(f.standByTatemonoId)) inReach->setVisible(false);
            // An empty holder means the open gate has not been added yet, which keeps it to one
            // picture if the effect rests on this frame. Gates with gateIwaFlg set get none.
            if (!f.gateIwaFlg(show.lockIdxNo) && show.kaihouObjectDummy &&
                show.kaihouObjectDummy->numChildren() == 0) {
                char name[16];
                // Gate number 3 gives "gate_03_b".
                std::snprintf(name, sizeof name, "gate_%02d_b", f.gateNoOf(show.lockIdxNo));
                if (rt::Library::current().hasSymbol(name)) {
                    auto open = rt::Library::current().create(name);
                    const rt::Rectangle b = open->getBounds(open.get());
                    // Centres a picture drawn from its own top left corner: one of 120 by 80 is
                    // placed at (-60, -40).
                    open->setX(-b.width / 2);
                    open->setY(-b.height / 2);
                    show.kaihouObjectDummy->addChild(open);
                } else {
                    rt::Log::warning(std::string("MainScene: no drawn open gate ") + name);
                }
            }
        } else if (effect.currentFrame() >= effect.totalFrames()) {
            // The effect has reached its last frame. The gate's own figure is shown again and the
            // field is told of the unlock before the camera starts back.
            show.kaihouAnimStat = 3;
            show.setVisible(false);
            if (gate) gate->setVisible(true);
            f.gateSetUnLock(show.lockIdxNo);
        }
    } else if (show.kaihouAnimStat == 3) {
        const double dx = ensyutumaeFieldPoint.x - f.x(), dy = ensyutumaeFieldPoint.y - f.y();
        moveField(dx / 6, dy / 6);
        // Measured after the move, unlike the pan out. A field 60 away moves 10 and has 50 left;
        // the pan ends once 5 or less remains on both axes.
        if (std::abs(ensyutumaeFieldPoint.x - f.x()) <= 5 && std::abs(ensyutumaeFieldPoint.y - f.y()) <= 5) {
            show.kaihouAnimStat = 4;
            // Sets the saved position exactly, so the remainder left by the easing does not add up
            // as a drift of the field from one unlock to the next.
            f.setX(ensyutumaeFieldPoint.x);
            f.setY(ensyutumaeFieldPoint.y);
            show.closePop();
            showInterNow("area_kaihou");
            refreshCurrency();
        }
    }
}
