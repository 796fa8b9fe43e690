// The scene of play's gacha machines: the gacha screen, the spin offers, the two draws and the
// line-up, their openers and what the scene does on their buttons.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/GachaKisekaeResultPop.h"
#include "Pop/GachaKisekaeRewordPop.h"
#include "Pop/GachaMiraclePop.h"
#include "Pop/GachaPop.h"
#include "engine/core/Runtime.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Utility.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"

namespace {

using scenebits::status;

using SM = StatusManager;

// The period of advert spins starts with its first spin and ends at the next local midnight;
// each spin takes one of the period's three.
void countAdvertSpin() {
    StatusManager& sm = status();
    // An interval of zero or less means that no period is running, so this spin starts one; a
    // later spin in the same period leaves the end time alone.
    if (sm.kisekaeRewardInterval <= 0) {
        rt::Runtime& rt = rt::Runtime::current();
        sm.addKisekaeRewardInterval(static_cast<int>(Utility::getNextRefreshTime2(rt.clock(), rt.calendar())),
                                    1);
    }
    // The guard keeps the count from going below zero: a count of 1 becomes 0, and a count of 0
    // stays 0.
    if (sm.kisekaeRewardKaisu > 0) sm.addKisekaeRewardKaisu(-1);
}

// A new top harpoon of the spin just drawn has raised the level: the gauge shows it at once.
void showLevelGain(MainScene& scene, const GachaKisekaeGetPop& draw) {
    // Reads the spin held by the draw, so callers run it after startPop or reStart, which make
    // that spin; before them it would judge the previous one.
    if (draw.spin.newTopHarpoons > 0) scene.reloadLevelDisp();
}

}  // namespace

// Returns true only when this call opened the screen. A false tells the caller that nothing
// changed, so it must not pause the scene on the screen's account.
bool MainScene::openGachaPop(int kisekaeOpenFlg) {
    auto* pop = pops_.open(gachaPop, [] { return std::make_shared<GachaPop>(); });
    if (!pop) return false;
    pop->startPop(kisekaeOpenFlg);
    return true;
}

void MainScene::openGachaKisekaeStart() {
    // Encounters stop only for a screen that really opened, because the matching restartEncount
    // sits in that screen's follow-up in addGachaSlots.
    if (openGachaPop(1)) stopEncount();
}

void MainScene::setGachaYudou() {
    if (gachaPop) gachaPop->setGachaYudou();
}

// Opens the draw of the normal machine. The miracle offer passes 0 for its plain spin and 1 for
// the better spin earned by a video or a ticket.
void MainScene::gachaNormalStart(int miracleFlg) {
    auto* pop = pops_.open(gachaItemGetPop, [] { return std::make_shared<GachaItemGetPop>(); });
    // Without a new draw there is neither a spin nor a change of music.
    if (!pop) return;
    // gachaRandom, when set, replaces the game's own random source; the same choice is made at
    // each place that draws.
    pop->startPop(miracleFlg, gachaRandom ? gachaRandom : gacha::gameRandom());
    Main::root().soundMaster->playBGM("BGM_gacha");
}

// Opens a new outfit draw. The price is not handled here: the pearl and ticket buttons take it
// before calling, and the advert reward has none. useTicketFlg is 1 for a spin paid with gacha
// tickets, otherwise 0.
void MainScene::gachaKisekaeStart(int useTicketFlg) {
    if (auto* pop = pops_.open(gachaKisekaeGetPop, [] { return std::make_shared<GachaKisekaeGetPop>(); })) {
        pop->startPop(useTicketFlg, gachaRandom ? gachaRandom : gacha::gameRandom());
        showLevelGain(*this, *pop);
        Main::root().soundMaster->playBGM("BGM_gacha");
    }
    // Spinning is what the guidance asks for, so a flag of exactly 1 ends it here. The close
    // handlers below test for any value above 0 instead.
    if (gachaPop && gachaPop->gachaYudouFlg == 1) gachaPop->endGachaYudou();
}

// Registers the gacha dialogs with their button actions. Each action reads buttonFlg as bits
// through an else-if chain, so one call handles a single button and the earlier test wins: with
// close and a spin both set, the screen just closes.
void MainScene::addGachaSlots() {
    // Carries the guidance state from the teardown to the follow-up, which receives no dialog to
    // ask. It is shared because both lambdas outlive this method.
    auto gachaGuided = std::make_shared<bool>(false);
    pops_.add(gachaPop,
              {.act =
                   [this](GachaPop& p) {
                       StatusManager& sm = status();
                       const int bits = p.buttonFlg;
                       if (bits & GachaPop::BTN_CLOSE) {
                           p.closePop();
                       } else if (bits & GachaPop::BTN_NORMAL) {
                           // The normal spin does not draw at once: the miracle offer comes first,
                           // and its buttons lead to gachaNormalStart.
                           if (auto* m = pops_.open(gachaMiraclePop,
                                                    [] { return std::make_shared<GachaMiraclePop>(); }))
                               m->startPop();
                       } else if (bits & GachaPop::BTN_KISEKAE) {
                           // The balance is checked before the price is taken, so it can't turn
                           // negative; a balance equal to the price is enough and ends at 0.
                           if (sm.pearl < gacha::PEARL_PRICE) return;
                           sm.addPearl(-gacha::PEARL_PRICE);
                           gachaKisekaeStart(0);
                       } else if (bits & GachaPop::BTN_SYOUSAI) {
                           if (auto* l = pops_.open(gachaKisekaeResultPop,
                                                    [] { return std::make_shared<GachaKisekaeResultPop>(); }))
                               l->startPop();
                       } else if (bits & GachaPop::BTN_TAB_NORMAL) {
                           p.selectPage(1);
                       } else if (bits & GachaPop::BTN_TAB_KISEKAE) {
                           p.selectPage(2);
                       } else if (bits & GachaPop::BTN_TICKET) {
                           // Same order as for pearls: check, take, then spin, here with the
                           // ticket flag set to 1.
                           if (sm.gachaTicket < gacha::TICKET_PRICE) return;
                           sm.addGachaTicket(-gacha::TICKET_PRICE);
                           gachaKisekaeStart(1);
                       } else if (bits & GachaPop::BTN_AD) {
                           // The 0 marks an offer made from the gacha screen, so its reward opens
                           // a new draw, and the empty callback leaves nothing to run when the
                           // player declines.
                           if (auto* r = pops_.open(gachaKisekaeRewordPop,
                                                    [] { return std::make_shared<GachaKisekaeRewordPop>(); }))
                               r->startPop(0, {});
                       }
                   },
               .beforeTeardown = [gachaGuided](GachaPop& p) { *gachaGuided = p.gachaYudouFlg > 0; },
               .followUp =
                   [this, gachaGuided] {
                       // The story follows only a screen closed while its guidance flag was above
                       // 0, and not while a conversation box is already open. Encounters resume
                       // either way.
                       if (!kaiwaBoxPop && *gachaGuided) kaiwaStartStory(2030);
                       restartEncount();
                   }});
    pops_.add(gachaKisekaeResultPop, {.act = [](GachaKisekaeResultPop& p) {
                  const int bits = p.buttonFlg;
                  if (bits & GachaKisekaeResultPop::BTN_CLOSE)
                      p.closePop();
                  else if (bits & GachaKisekaeResultPop::BTN_TAB1)
                      p.changeTab(1);
                  else if (bits & GachaKisekaeResultPop::BTN_TAB2)
                      p.changeTab(2);
                  else if (bits & GachaKisekaeResultPop::BTN_TAB3)
                      p.changeTab(3);
                  else if (bits & GachaKisekaeResultPop::BTN_TAB4)
                      p.changeTab(4);
              }});
    pops_.add(
        gachaMiraclePop, {.act = [this](GachaMiraclePop& p) {
            // The miracle reward, by a finished video or a ticket: the offer closes and the
            // better spin opens above it.
            auto reward = [this] {
                // Goes through the slot member, not the dialog reference of the action: a video
                // finishes after the action has returned, when the offer may no longer exist.
                if (gachaMiraclePop) gachaMiraclePop->closePop();
                gachaNormalStart(1);
            };
            // Passed only with the ticket, to bring the offer's buttons up to date while it is
            // still open.
            auto redraw = [this] {
                if (gachaMiraclePop) gachaMiraclePop->popBtnCtrl();
            };
            const int bits = p.buttonFlg;
            if (bits & GachaMiraclePop::BTN_NORMAL) {
                // The offer closes before the draw opens, the same order as in the reward.
                p.closePop();
                gachaNormalStart(0);
            } else if (bits & GachaMiraclePop::BTN_AD) {
                adOrTicket(gachaMiraclePop, false, "GachaMiracle", {p.normalBtn, p.adWatchBtn}, reward, true);
            } else if (bits & GachaMiraclePop::BTN_TICKET) {
                // With an adBtnStatus of 0 the ticket button does nothing, the same rule as in the
                // outfit offer.
                if (p.adBtnStatus != 0) adOrTicket(gachaMiraclePop, true, "", {}, reward, true, redraw);
            }
        }});
    pops_.add(gachaItemGetPop, {.act = [this](GachaItemGetPop& p) {
                  const int bits = p.buttonFlg;
                  if (bits & GachaShowPop::BTN_CLOSE) {
                      // The closing steps of a normal draw: the gacha screen beneath, if open,
                      // redraws its page 1, and the field's music replaces the gacha track started
                      // by gachaNormalStart.
                      showInterNow("end_gacha_item");
                      p.closePop();
                      if (gachaPop) gachaPop->reloadDisp(1);
                      restoreFieldMusic();
                  } else if (bits & GachaShowPop::BTN_TAP) {
                      p.tapDummySyori();
                  } else if (bits & GachaShowPop::BTN_SKIP) {
                      p.skipSyori();
                  }
              }});
    pops_.add(gachaKisekaeGetPop, {.act = [this](GachaKisekaeGetPop& p) {
                  StatusManager& sm = status();
                  // Chosen anew for each action, so a source set while the draw is open counts
                  // from the next spin.
                  const gacha::Random random = gachaRandom ? gachaRandom : gacha::gameRandom();
                  const int bits = p.buttonFlg;
                  if (bits & GachaShowPop::BTN_CLOSE) {
                      // No interstitial while the gacha screen is guiding the player. A draw
                      // without that screen beneath it does show one.
                      if (!(gachaPop && gachaPop->gachaYudouFlg > 0)) showInterNow("end_gacha_kisekae");
                      p.closePop();
                      // Page 2 is the outfit page. The header is refreshed as well, since spins
                      // repeated inside this draw may have spent pearls.
                      if (gachaPop) gachaPop->reloadDisp(2);
                      refreshCurrency();
                      restoreFieldMusic();
                  } else if (bits & GachaShowPop::BTN_TAP) {
                      p.tapDummySyori();
                  } else if (bits & GachaShowPop::BTN_SKIP) {
                      p.skipSyori();
                  } else if (bits & GachaKisekaeGetPop::BTN_PEARL) {
                      // A repeated spin reuses the open draw through reStart instead of opening
                      // another. The order matters: check and take the price, draw, and only then
                      // compare the level, which depends on the new spin.
                      if (sm.pearl < gacha::PEARL_PRICE) return;
                      sm.addPearl(-gacha::PEARL_PRICE);
                      p.reStart(0, random);
                      showLevelGain(*this, p);
                      p.adHiddenCallBack();
                  } else if (bits & GachaKisekaeGetPop::BTN_TICKET) {
                      // The 1 given to reStart marks a spin paid with gacha tickets, as in
                      // gachaKisekaeStart.
                      if (sm.gachaTicket < gacha::TICKET_PRICE) return;
                      sm.addGachaTicket(-gacha::TICKET_PRICE);
                      p.reStart(1, random);
                      showLevelGain(*this, p);
                      p.adHiddenCallBack();
                  } else if (bits & GachaKisekaeGetPop::BTN_AD) {
                      // While an offer is open, a further press must not reach adHiddenCallBack
                      // again.
                      if (gachaKisekaeRewordPop) return;
                      p.adHiddenCallBack();
                      // The offer keeps this callback, so it holds the draw weakly: it neither
                      // prolongs the draw's life nor touches one that has gone.
                      std::weak_ptr<GachaKisekaeGetPop> draw = gachaKisekaeGetPop;
                      if (auto* r = pops_.open(gachaKisekaeRewordPop,
                                               [] { return std::make_shared<GachaKisekaeRewordPop>(); }))
                          r->startPop(1, [draw] {
                              // Runs when the offer is declined and undoes the adHiddenCallBack
                              // made before it opened.
                              if (auto d = draw.lock()) d->adDispCallBack();
                          });
                  }
              }});
    pops_.add(gachaKisekaeRewordPop, {.act = [this](GachaKisekaeRewordPop& p) {
                  // The reward of a finished advert or a ticket: a spin without the ticket guarantee,
                  // in the open draw when the offer came from its result, else a new draw.
                  auto reward = [this] {
                      // Read before closePop, since closing may empty the slot and the origin of
                      // the offer would be lost.
                      const int restart = gachaKisekaeRewordPop ? gachaKisekaeRewordPop->restartFlg : 0;
                      if (gachaKisekaeRewordPop) gachaKisekaeRewordPop->closePop();
                      if (restart == 1 && gachaKisekaeGetPop) {
                          gachaKisekaeGetPop->reStart(0, gachaRandom ? gachaRandom : gacha::gameRandom());
                          showLevelGain(*this, *gachaKisekaeGetPop);
                      } else {
                          gachaKisekaeStart(0);
                      }
                      // Counted here and not in gachaKisekaeStart, so that spins paid with pearls
                      // or gacha tickets take nothing from the advert allowance.
                      countAdvertSpin();
                  };
                  auto redraw = [this] {
                      if (gachaKisekaeRewordPop) gachaKisekaeRewordPop->popBtnCtrl();
                  };
                  const int bits = p.buttonFlg;
                  if (bits & GachaKisekaeRewordPop::BTN_NO) {
                      // Declining tells the draw beneath first. The callback is empty when the
                      // offer came from the gacha screen, hence the test.
                      if (p.callBackFunc) p.callBackFunc();
                      p.closePop();
                  } else if (bits & GachaKisekaeRewordPop::BTN_AD) {
                      // No advert starts once the period's spins are used up, so the player
                      // doesn't watch one for nothing.
                      if (status().kisekaeRewardKaisu <= 0) return;
                      adOrTicket(gachaKisekaeRewordPop, false, "GachaKisekae", {p.noWatchBtn, p.adWatchBtn},
                                 reward, true);
                  } else if (bits & GachaKisekaeRewordPop::BTN_TICKET) {
                      // The ticket obeys the same allowance as the advert, and also needs an
                      // adBtnStatus other than 0.
                      if (p.adBtnStatus != 0 && status().kisekaeRewardKaisu > 0)
                          adOrTicket(gachaKisekaeRewordPop, true, "", {}, reward, true, redraw);
                  }
              }});
}

// Puts back the music that fits the field after a draw has played its own. The field's flag
// decides first: 1 plays the gull track, 2 means silence, and any other value goes on to the area
// table.
void MainScene::restoreFieldMusic() {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    if (fieldMC->kaizyouBGMFlg == 1) {
        root.soundMaster->playBGM("BGM_kaijou_kamome");
    } else if (fieldMC->kaizyouBGMFlg == 2) {
        root.soundMaster->stopBGM();
    } else {
        const int row = pro.dataTables.getFieldAreaDataFieldNoMatchIndex(currentFieldNo);
        // A field without a row in the area table must be caught before the row is used to look up
        // a track; it keeps the current track name, as do fields for which checkCurrentKaitei
        // holds.
        if (row == SM::BLANK_NO || checkCurrentKaitei())
            root.soundMaster->playBGM(pro.currentBGMName);
        else
            root.soundMaster->playBGM(pro.dataTables.getFieldAreaDataBGM(row));
    }
}
