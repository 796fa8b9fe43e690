// The scene's reward dialogs: the stamp roulette with its prize list and prize receipt, the
// treasure chest with its contents list and the gold chest's offer, and the pearl and money bonus
// spots; their slots in the frame's order, their openers, and the scene's side of the power-ups.
#include <string>

#include "Main.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneRewards.h"
#include "system/Ad/AdManager.h"

namespace {

using scenebits::status;

using SM = StatusManager;

// Closes a dialog that is open and not closing already.
void closeOnce(BasePop* pop) {
    // Takes null, so the close calls below need not test whether their dialog exists. A repeated
    // call while the label is already "close" does nothing, which keeps closePop from being
    // started a second time on the same dialog.
    if (pop && pop->stat > 0 && pop->currentLabel() != "close") pop->closePop();
}

}  // namespace

// Slots.

void MainScene::addBonusSlots() {
    // One handler serves both bonus dialogs through their common base. Each slot keeps its own
    // copy of the lambda, since the slots outlive this function. The tests are separate ifs, so
    // two bits set in the same frame are both handled.
    auto act = [this](TeikiBonusPop& p) {
        const int b = p.buttonFlg;
        if (b & (TeikiBonusPop::BTN_NO_WATCH | TeikiBonusPop::BTN_WAIT_CLOSE | TeikiBonusPop::BTN_GET_CLOSE))
            p.closePop();
        if (b & TeikiBonusPop::BTN_WATCH) p.requestAd();
        // The ticket button counts only while the advert button is in another state than the
        // normal one; in the normal state the bit is ignored and useTicket is not reached.
        if ((b & TeikiBonusPop::BTN_TICKET) && p.adBtnStatus != SM::ADWATCH_STAT_NORMAL) p.useTicket();
        // The dialog raises this flag and the scene answers it. It is cleared before the notice
        // opens, so one request opens one notice and not another on the next frame.
        if (p.noAdRequest) {
            p.noAdRequest = false;
            openNoAdPop(false);
        }
        // The header and the spot were refreshed by the grant itself.
        p.grantedFlg = false;
    };
    // The follow-up gives back the header and footer that openTeikiBonusPearlPop disabled, so the
    // two must stay paired.
    pops_.add(teikiBonusPearlPop, {.act = [act](TeikiBonusPearlPop& p) { act(p); },
                                   .followUp = [this] { seHeaderFooterEnabled(true); }});
    pops_.add(teikiBonusMoneyPop, {.act = [act](TeikiBonusMoneyPop& p) { act(p); },
                                   .followUp = [this] { seHeaderFooterEnabled(true); }});
}

void MainScene::addRouletteSlots() {
    pops_.add(questRoulettePop, {.act = [this](QuestRoulettePop& p) {
                  // The spin is tested first: if both buttons are set in one frame, the wheel
                  // starts and the prize list does not open.
                  if (p.buttonFlg & QuestRoulettePop::BTN_MAWASU) {
                      p.kaitenStart();
                  } else if (p.buttonFlg & QuestRoulettePop::BTN_KEIHIN) {
                      Main::root().soundMaster->playSE("SE_BUTTON");
                      if (auto* list = pops_.open(questRouletteSyousaiPop,
                                                  [] { return std::make_shared<QuestRouletteSyousaiPop>(); }))
                          list->startPop();
                  }
              }});
    pops_.add(questRouletteSyousaiPop, {.act = [](QuestRouletteSyousaiPop& p) {
                  if (p.buttonFlg & QuestRouletteSyousaiPop::BTN_CLOSE) p.closePop();
              }});
    pops_.add(rouletteHoshuGetPop, {.act = [this](RouletteHoshuGetPop& p) {
                  if (p.buttonFlg & RouletteHoshuGetPop::BTN_GET) {
                      // powerUpSyori must run before the dialog closes, as its result decides what
                      // else goes. A result of 1 also closes the quest board and hides the header
                      // and footer; with another result they stay as they are.
                      if (p.powerUpSyori() == 1) {
                          if (questPop) questPop->closePop();
                          headerMC->setVisible(false);
                          footerMC->setVisible(false);
                      }
                      if (questRoulettePop) questRoulettePop->closePop();
                      p.closePop();
                      // The board is tested again because the prize can be received without it.
                      // When it exists, its stamps are redrawn here, even if it was told to close
                      // just above.
                      if (questPop) {
                          questPop->questCutInMC->setVisible(false);
                          questPop->reloadStumpDisp();
                          questPop->animChuDisp(true);
                      }
                      refreshCurrency();
                  }
                  // Leaves the prize without calling powerUpSyori, and so touches neither the
                  // roulette nor the stamps.
                  if (p.buttonFlg & RouletteHoshuGetPop::BTN_YAMETOKU) p.closePop();
              }});
}

void MainScene::addChestSlots() {
    pops_.add(takarabakoPop, {.act =
                                  [this](TakarabakoPop& p) {
                                      const int b = p.buttonFlg;
                                      if (b & TakarabakoPop::BTN_CLOSE) {
                                          showInterNow("open_takarabako");
                                          p.closePop();
                                          refreshCurrency();
                                          tapEnabled(true);
                                          headerMC->setVisible(true);
                                          footerMC->setVisible(true);
                                          // Both chest marks on the field go back to 0 as the
                                          // dialog closes. The gold mark belongs to FIELD_BASE,
                                          // hence the cast; for a field of another type only that
                                          // reset is skipped.
                                          fieldMC->takarabakoFlg = 0;
                                          if (auto* field = dynamic_cast<FIELD_BASE*>(fieldMC.get()))
                                              field->takarabakoGoldFlg = 0;
                                          fieldMC->hideCheckDisp();
                                      }
                                      if (b & TakarabakoPop::BTN_LEFT) p.movePageLeft();
                                      if (b & TakarabakoPop::BTN_RIGHT) p.movePageRight();
                                      if (b & TakarabakoPop::BTN_SYOUSAI) {
                                          // The list is filled from the chest dialog that is open,
                                          // so it shows that chest's own items, gold flag and
                                          // number.
                                          if (auto* list = pops_.open(takarabakoSyousaiPop, [] {
                                                  return std::make_shared<TakarabakoSyousaiPop>();
                                              }))
                                              list->startPop(p.getItemsVec, p.goldFlg, p.takarabakoNo);
                                      }
                                  },
                              .followUp =
                                  [this] {
                                      // Encounters start again in the follow-up and not at the
                                      // button press, so they wait until the dialog has finished.
                                      restartEncount();
                                      Main::root().adManager->closeRectan();
                                  }});
    pops_.add(takarabakoKakuninPop, {.act =
                                         [this](TakarabakoKakuninPop& p) {
                                             const int b = p.buttonFlg;
                                             if (b & TakarabakoKakuninPop::BTN_NO_WATCH) p.closePop();
                                             if (b & TakarabakoKakuninPop::BTN_WATCH) p.requestAd();
                                             if (b & TakarabakoKakuninPop::BTN_TICKET) p.useTicket();
                                             if (p.noAdRequest) {
                                                 p.noAdRequest = false;
                                                 openNoAdPop(false);
                                             }
                                             // Set by the dialog once the offer is paid. Clearing
                                             // it first makes one payment open one chest.
                                             if (p.paidFlg) {
                                                 p.paidFlg = false;
                                                 // The number is copied before closePop and used
                                                 // after it. With paidNo 3 the offer closes, then
                                                 // openGoldChest(3) is tried; if that returns false,
                                                 // giveTicketBack undoes the payment.
                                                 const int no = p.paidNo;
                                                 p.closePop();
                                                 if (!rewards->openGoldChest(no)) p.giveTicketBack();
                                             }
                                         },
                                     .followUp = [this] { seHeaderFooterEnabled(true); }});
    pops_.add(takarabakoSyousaiPop, {.act =
                                         [](TakarabakoSyousaiPop& p) {
                                             if (p.buttonFlg & TakarabakoSyousaiPop::BTN_CLOSE) p.closePop();
                                         },
                                     .followUp = [] { Main::root().adManager->showRectan(); }});
}

// Openers.

void MainScene::questRouletteStart() {
    // The scene keeps ownership of rewards; the dialog only borrows the pointer.
    if (auto* pop = pops_.open(questRoulettePop, [] { return std::make_shared<QuestRoulettePop>(); }))
        pop->startPop(rewards.get());
}

// The third and second-to-last arguments differ in use: the two unnamed numbers are ignored, while
// queHoshuFlg picks the slot. With flag 1 and a board whose reloadQuestIndex is 2 the slot is 2;
// with flag 0, or with no board, it is 0.
void MainScene::questHousyuGetStart(int kakuteNoTemp, int, int queHoshuFlg) {
    // A quest's power-up belongs to the board's slot that handed it over.
    const int slot = queHoshuFlg == 1 && questPop ? questPop->reloadQuestIndex : 0;
    if (auto* pop = pops_.open(rouletteHoshuGetPop, [] { return std::make_shared<RouletteHoshuGetPop>(); }))
        pop->startPop(rewards.get(), kakuteNoTemp, queHoshuFlg, slot);
}

void MainScene::takarabakoPopStart(int goldFlg, int takarabakoNoTemp) {
    if (auto* pop = pops_.open(takarabakoPop, [] { return std::make_shared<TakarabakoPop>(); }))
        pop->startPop(goldFlg, takarabakoNoTemp);
}

namespace {

// Must be called before startPop, so that both callbacks are in place when the dialog begins. The
// flag pearl tells the two kinds of spot apart when a grant is reported.
template <class P>
void hookBonus(P& pop, MainScene& scene, const rt::Liveness& alive, bool pearl) {
    // Captures only the watch and not the scene, so the question can still be asked after the
    // scene has gone.
    pop.ownerAlive = [watch = alive.watch()] { return !watch.expired(); };
    // Holds a plain reference to the scene, which is why it goes through alive.wrap. A grant
    // updates the header's amounts first and then the spot with that bonus number.
    pop.onGrant = alive.wrap([&scene, pearl](int bonusNo) {
        scene.refreshCurrency();
        scene.rewards->refreshBonusSpot(pearl, bonusNo);
    });
}

}  // namespace

// The header and footer are disabled only if open returned a dialog. Without one, no follow-up
// would come to enable them again.
void MainScene::openTeikiBonusPearlPop(int bonusNoTemp) {
    if (auto* pop = pops_.open(teikiBonusPearlPop, [] { return std::make_shared<TeikiBonusPearlPop>(); })) {
        hookBonus(*pop, *this, alive_, true);
        pop->startPop(bonusNoTemp);
        seHeaderFooterEnabled(false);
    }
}
// The number is ignored: whichever spot asks, the one pearl dialog is closed.
void MainScene::closeTeikiBonusPearlPop(int) {
    closeOnce(teikiBonusPearlPop.get());
}
void MainScene::openTeikiBonusMoneyPop(int bonusNoTemp) {
    if (auto* pop = pops_.open(teikiBonusMoneyPop, [] { return std::make_shared<TeikiBonusMoneyPop>(); })) {
        hookBonus(*pop, *this, alive_, false);
        pop->startPop(bonusNoTemp);
        seHeaderFooterEnabled(false);
    }
}
void MainScene::closeTeikiBonusMoneyPop(int) {
    closeOnce(teikiBonusMoneyPop.get());
}
// Opens the offer, not the chest. The chest follows from the offer's slot after payment, while
// takarabakoPopStart shows the chest dialog directly.
void MainScene::openTakarabakoPop(int takarabakoNoTemp) {
    if (auto* pop =
            pops_.open(takarabakoKakuninPop, [] { return std::make_shared<TakarabakoKakuninPop>(); })) {
        pop->startPop(takarabakoNoTemp);
        seHeaderFooterEnabled(false);
    }
}
// Closes the offer alone; a chest dialog that is already showing is not affected.
void MainScene::closeTakarabakoPop(int) {
    closeOnce(takarabakoKakuninPop.get());
}
