// The help viewer, the help index and the ending in the scene of play: their openers and slots.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "mc/FadeMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneStory.h"

namespace {

using scenebits::each;
using scenebits::first;
using scenebits::playSE;

constexpr int SHARE_TAG_ENDING = 6;

}  // namespace

// Opens the help viewer on a category. An endFuncFlg of 1 makes the close report back to the
// conversation through tutHelpendFunc; with another value the end callback stays empty.
void MainScene::helpStart(int categoryNoTemp, bool allReadFlg, int endFuncFlg) {
    // One viewer at a time: a second request is dropped, whatever it asks for.
    auto* pop = pops_.open(helpPop, [] { return std::make_shared<HelpPop>(); });
    // A dropped request also drops its end callback: the viewer already open keeps the one it was
    // started with.
    if (!pop) return;
    std::function<void()> end;
    if (endFuncFlg == 1) end = alive_.wrap([this] { tutHelpendFunc(); });
    pop->startPop(categoryNoTemp, allReadFlg, std::move(end));
}

// Lets a conversation that sent the player to the help go on, by setting its otherStep. Without an
// open box there is nobody to tell, so nothing happens.
void MainScene::tutHelpendFunc() {
    if (kaiwaBoxPop) kaiwaBoxPop->otherStep = 1;
}

// Opens the index, whose category buttons lead to helpStart; a request that opens no new index
// starts nothing.
void MainScene::helpIchiranStart() {
    if (auto* pop = pops_.open(helpIchiranPop, [] { return std::make_shared<HelpIchiranPop>(); }))
        pop->startPop();
}

void MainScene::EndingStart() {
    if (auto* pop = pops_.open(endingPop, [] { return std::make_shared<EndingPop>(); })) pop->startPop();
}

// Shortcut to helpStart with allReadFlg set, leaving endFuncFlg at its default.
void MainScene::openHelpPop(int category) {
    helpStart(category, true);
}

// Help pages (each bit); the close runs the end callback at once, during the closing.
void MainScene::addHelpSlot() {
    pops_.add(helpPop, {.act = [](HelpPop& p) {
                  each(p.buttonFlg, {{HelpPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                     {HelpPop::BTN_LEFT, [&p] { p.moveLeft(); }},
                                     {HelpPop::BTN_RIGHT, [&p] { p.moveRight(); }}});
              }});
}

// The ending: close turns the screen white above it and the dialog closes behind the white;
// once it has gone the conversation goes on under the white.
void MainScene::addEndingSlot() {
    pops_.add(endingPop, {.act =
                              [this](EndingPop& p) {
                                  // Of the two buttons one is handled per call, close before
                                  // share, so a share can't open on an ending that is just
                                  // closing.
                                  first(p.buttonFlg, {{EndingPop::BTN_CLOSE,
                                                       [this, &p] {
                                                           // The dialog is told of the close first but stays in
                                                           // place: fadeOutEnd finishes it from the fade's
                                                           // callback, once the screen is white.
                                                           p.onCloseSyori();
                                                           // Comes before the new fade is requested, because
                                                           // newFade refuses a request while another fade holds
                                                           // the slot, and then the callback that ends the
                                                           // dialog would not run.
                                                           story->releaseFadeLayer();
                                                           // The fade holds the ending weakly, so its callback
                                                           // does nothing if the dialog has gone before the
                                                           // white is complete.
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
                                                           // A second press is ignored while a share dialog is
                                                           // open.
                                                           if (!sharePop)
                                                               openSharePop(SHARE_TAG_ENDING, false, 0);
                                                       }}});
                              },
                          .followUp =
                              [this] {
                                  // Signals the waiting conversation that the ending is over; it
                                  // runs after the dialog has gone, and an ending without a
                                  // conversation needs no signal.
                                  if (kaiwaBoxPop) kaiwaBoxPop->endEndingPopFlg = 1;
                              }});
}

void MainScene::addHelpIchiranSlot() {
    pops_.add(helpIchiranPop, {.act = [this](HelpIchiranPop& p) {
                  // Close wins over a category pressed at the same time and returns, so no viewer
                  // opens from an index on its way out.
                  if (p.buttonFlg & HelpIchiranPop::BTN_CLOSE) {
                      p.closePop();
                      return;
                  }
                  // Takes the first category bit found in this order and returns, so one call
                  // opens at most one viewer. With HUNT and QUEST both set, HUNT opens. The index
                  // is not closed and stays beneath the viewer.
                  for (int bit : {HelpIchiranPop::BTN_KIHONSOUSA, HelpIchiranPop::BTN_HUNT,
                                  HelpIchiranPop::BTN_IKIMONO, HelpIchiranPop::BTN_QUEST})
                      if (p.buttonFlg & bit) {
                          playSE("SE_BUTTON");
                          helpStart(HelpIchiranPop::categoryOf(bit));
                          return;
                      }
              }});
}
