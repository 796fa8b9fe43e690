// The scene's quest dialogs: the board, its redraw offer, the detail and the clear screen; their
// slots in the frame's order, their openers and the redraw paid by a video or a ticket (what the
// board and the quest conversations ask of the scene is hosting/MainSceneRewards.cpp).
#include <string>

#include "Main.h"
#include "Pop/QuestClearPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestShosaiPop.h"
#include "engine/core/Log.h"
#include "field/FieldFigures.h"
#include "field/FieldHooks.h"
#include "field/MainSceneField.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneRewards.h"
#include "system/Ad/AdManager.h"

namespace {

using scenebits::setText;

using scenebits::status;

using SM = StatusManager;

constexpr int TUTI_GET_PEARL = 1;

}  // namespace

// Slots.

void MainScene::addQuestSlots() {
    // Both bits are tested apart, so a frame that carries close and redraw together acts on both.
    // The redraw offer starts only when pops_.open hands back a dialog; a null result is passed
    // over.
    pops_.add(questPop, {.act =
                             [this](QuestPop& p) {
                                 if (p.buttonFlg & QuestPop::BTN_CLOSE) p.closePop();
                                 if (p.buttonFlg & QuestPop::BTN_RESET) {
                                     if (auto* reset = pops_.open(
                                             questResetPop, [] { return std::make_shared<QuestResetPop>(); }))
                                         reset->startPop();
                                 }
                             },
                         .followUp =
                             [this] {
                                 restartEncount();
                                 reloadQuestDisp();
                             }});
    pops_.add(questResetPop, {.act = [this](QuestResetPop& p) {
                  // The order of the tests is the order of precedence when several bits are set:
                  // close first, then the video, then the ticket. The ticket also needs
                  // adBtnStatus to differ from ADWATCH_STAT_NORMAL.
                  const int b = p.buttonFlg;
                  if (b & QuestResetPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (b & QuestResetPop::BTN_AD) {
                      // The two buttons handed over here are the ones questRedraw enables again
                      // once the redraw has been paid.
                      adOrTicket(
                          questResetPop, false, QuestResetPop::PLACEMENT, {p.closeBtn, p.adWatchBtn},
                          [this] { questRedraw(); }, true);
                  } else if ((b & QuestResetPop::BTN_TICKET) && p.adBtnStatus != SM::ADWATCH_STAT_NORMAL) {
                      adOrTicket(
                          questResetPop, true, "", {}, [this] { questRedraw(); }, true,
                          [this] {
                              // Looks the dialog up through the scene instead of holding p, so an
                              // offer that has gone by then is skipped.
                              if (questResetPop) questResetPop->setButtons();
                          });
                  }
              }});
    pops_.add(questShosaiPop, {.act = [this](QuestShosaiPop& p) {
                  const int b = p.buttonFlg;
                  if (b & QuestShosaiPop::BTN_CLOSE) {
                      p.closePop();
                  } else if (b & QuestShosaiPop::BTN_ZYUTAKU) {
                      // The quest number is read before the detail is closed. With no board open
                      // nothing is started, yet the detail still closes.
                      if (questPop) questPop->questStart(p.orderQuestNo);
                      p.closePop();
                  } else if (b & QuestShosaiPop::BTN_MAP) {
                      // The detail stays open under the map, and a map that is already open is
                      // left as it is.
                      if (!worldMapPop) openWorldMapPop();
                  }
              }});
    pops_.add(questClearPop, {.act = [this](QuestClearPop& p) {
                  if (!(p.buttonFlg & QuestClearPop::BTN_CLOSE)) return;
                  p.closePop();
                  // An ordinary clear may show an interstitial and then brings the board back; a
                  // tutorial clear hands control to the field's endQuestClear instead. The turn to
                  // the stand-by pose below runs in both cases.
                  if (p.tutorialFlg == 0) {
                      showInterNow("quest_clear");
                      // A board that is still open is neither opened a second time nor reloaded
                      // here.
                      if (!questPop) {
                          openQuestPop();
                          reloadQuestDisp();
                      }
                  } else {
                      fieldhooks::callLayerOne(fieldMC.get(), "endQuestClear");
                  }
                  // The diver and the companion turn to their stand-by pose.
                  for (const auto& figure : {fieldMC->playerFigure(), fieldMC->friendFigure()})
                      if (auto* walker = dynamic_cast<FieldWalker*>(figure.get()))
                          walker->changeVectorTaiki();
              }});
}

// The redraw of all three quests, paid: the offer closes with a pearl, the board shows the new
// quests and the field its markers.
void MainScene::questRedraw() {
    // Only the offer's own closing and the pearl hang on this test. With the offer gone, or its
    // stat at 0 or below, the quests are redrawn all the same.
    if (questResetPop && questResetPop->stat > 0) {
        Tutility::toEnabled(*questResetPop->closeBtn, true);
        Tutility::toEnabled(*questResetPop->adWatchBtn, true);
        questResetPop->closePop();
        itemGetTutiStart(TUTI_GET_PEARL, 1, 0);
        refreshCurrency();
    }
    // The quests are replaced first, since the board and the field's markers are then brought up
    // to date from them.
    status().reloadQuestAll();
    if (questPop) questPop->setRefreshAll();
    rewards->questMokutekitiSyori();
}

// Openers.

void MainScene::openQuestPopFirst() {
    // Differs from openQuestPop by the 1 given to startPop and by bringing the quest button to
    // full view. If no dialog comes back from pops_.open, the button is left untouched too.
    if (auto* pop = pops_.open(questPop, [] { return std::make_shared<QuestPop>(); })) {
        pop->startPop(rewards.get(), 1);
        questBtn->setVisible(true);
        questBtn->setAlpha(1);
    }
}

// The board receives a bare pointer to the scene's rewards, so that object has to outlive the
// board's use of it.
void MainScene::openQuestPop() {
    if (auto* pop = pops_.open(questPop, [] { return std::make_shared<QuestPop>(); }))
        pop->startPop(rewards.get());
}

void MainScene::questSyousaiStart(int index) {
    if (auto* pop = pops_.open(questShosaiPop, [] { return std::make_shared<QuestShosaiPop>(); }))
        pop->startPop(index);
}

// The callback takes the number of levels gained and opens the level-up dialog with it; it goes
// through alive_ because it captures the scene.
void MainScene::questClearStart(int orderQuestTemp, int tutorialFlg) {
    if (auto* pop = pops_.open(questClearPop, [] { return std::make_shared<QuestClearPop>(); }))
        pop->startPop(orderQuestTemp, tutorialFlg,
                      alive_.wrap([this](int levels) { openLevelUpPop(levels); }));
}
