// The menus, the world map with its warp, and the small dialogs of the scene of play: the
// review request, the no-video notice, sharing, the held tickets, the messenger invitation, the
// statue pictures and the skip-ticket introduction; their slots, openers and the warp itself.
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Pop/LineAtPop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/ReviewPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/SharePop.h"
#include "Pop/SkipTicketSyoukaiPop.h"
#include "Pop/WatchPicPop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "engine/core/Log.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/WorldMapIcons.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneMap.h"
#include "scene/hosting/MainSceneSetup.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

namespace {

using scenebits::each;
using scenebits::first;
using scenebits::playSE;

using scenebits::Row;

// Gives pops_.open a way to build the dialog instead of a built one, so the decision to build
// stays with the slot. It suits dialogs with a default constructor; one that needs arguments has
// to bring its own lambda.
template <class P>
std::function<std::shared_ptr<P>()> make() {
    return [] { return std::make_shared<P>(); };
}

}  // namespace

// Openers.

void MainScene::openSharePop(int tag, bool rectanVisible, int no) {
    // startPop runs for a newly opened dialog alone. While a share dialog is open, a second
    // request changes neither its tag nor its number.
    if (auto* pop = pops_.open(sharePop, make<SharePop>())) pop->startPop(tag, rectanVisible, no);
}

// The argument is unnamed and unused: true and false do the same.
void MainScene::openNoAdPop(bool) {
    // The notice hides the rectangle advert while it is open; closing it leaves the advert away.
    if (auto* pop = pops_.open(noAdPop, make<NoAdPop>())) pop->startPop();
}

void MainScene::openReviewPop() {
    if (auto* pop = pops_.open(reviewPop, make<ReviewPop>())) pop->startPop();
}

bool MainScene::openMenuPop() {
    auto* pop = pops_.open(menuPop, make<MenuPop>());
    if (pop) pop->startPop();
    return pop != nullptr;
}

// Returns false when nothing was opened, as openMenuPop does. The dialog borrows the map that map_
// owns, so map_ has to outlast it.
bool MainScene::openWorldMapPop() {
    auto* pop = pops_.open(worldMapPop, make<WorldMapPop>());
    if (pop) pop->startPop(map_.get());
    return pop != nullptr;
}

void MainScene::openHaveTicketPop() {
    if (auto* pop = pops_.open(menuHaveTiketPop, make<MenuHaveTicketPop>())) pop->startPop();
}

void MainScene::openWatchPic(int picNo) {
    // Tested before the sound, so asking again while a picture is open stays silent.
    if (watchPicPop) return;
    playSE("SE_pera");
    if (auto* pop = pops_.open(watchPicPop, make<WatchPicPop>())) pop->startPop(picNo);
}

void MainScene::startSkipTicketSyoukai() {
    if (auto* pop = pops_.open(skipTicketSyoukaiPop, make<SkipTicketSyoukaiPop>())) pop->startPop();
}

// Offers a warp to one point of the open world map. The number indexes the map's icon vector,
// where 0 is not accepted: with 8 entries, 1 to 7 pass. A closed map, a number out of range and an
// empty entry all end in the warning below.
void MainScene::openWorldMapKakunin(int warpPointNo) {
    if (worldMapKakuninPop) return;
    const WorldMapIconJumpMC* icon = nullptr;
    if (worldMapPop && warpPointNo > 0 &&
        static_cast<std::size_t>(warpPointNo) < worldMapPop->worldMapIconJumpMCVec.size())
        icon = worldMapPop->worldMapIconJumpMCVec[static_cast<std::size_t>(warpPointNo)].get();
    if (!icon) {
        rt::Log::warning("MainScene: warp point " + std::to_string(warpPointNo) +
                         " has no icon on an open world map; no warp offered");
        return;
    }
    // The destination is taken from the icon itself, so the confirmation holds its own field, area
    // and position for warpTo to use later.
    if (auto* pop = pops_.open(worldMapKakuninPop, make<WorldMapKakuninPop>()))
        pop->startPop(icon->warpPointNo, icon->fieldNo, icon->locationNameStr, icon->warpPosVec,
                      icon->areaNo);
}

// Moves the game to the confirmed point by writing the destination into pro and then entering the
// play scene again. warpPosVec must hold at least six values, as they are read by index without a
// check.
void MainScene::warpTo(WorldMapKakuninPop& confirm) {
    Main& root = Main::root();
    Pro& pro = *root.pro;
    pro.currentAreaNo = confirm.areaNo;
    pro.currentBGMName.clear();
    root.soundMaster->stopSE("SE_kaijou_kamome");
    root.soundMaster->playSE("SE_moguru");
    const auto& w = confirm.warpPosVec;
    pro.moveSelectField(confirm.fieldNo, {w[0], w[1], w[2], w[3], w[4], w[5]});
    pro.interFlg = true;
    // Comes last: the area, field and position have to be in pro before the scene change is asked
    // for, and everything needed from confirm has been read by now.
    root.sceneController->toScene(root.mainSceneClass);
}

// Slots.

void MainScene::addNoticeSlots() {
    // 20. Review request, 21. no-video notice, 22. share (Each).
    pops_.add(reviewPop, {.act = [](ReviewPop& p) { p.act(); }});
    pops_.add(noAdPop, {.act = [](NoAdPop& p) {
                  if (p.buttonFlg & NoAdPop::BTN_CLOSE) p.closePop();
              }});
    pops_.add(sharePop, {.act = [](SharePop& p) {
                  // The bits are served separately, so close and share set in the same frame both
                  // take effect.
                  each(p.buttonFlg, {{SharePop::BTN_CLOSE, [&p] { p.closePop(); }},
                                     {SharePop::BTN_SHARE, [&p] { p.shareStart(); }}});
              }});
}

// Registers the menu, the dialogs it leads to, and the world map with its warp confirmation. The
// menu and the map restart encounters when they go; the dialogs opened from them have no followUp,
// so encounters wait for the menu or map underneath.
void MainScene::addMenuAndMapSlots() {
    // Menu: the close alone, then the first of the others.
    pops_.add(menuPop,
              {.act =
                   [this](MenuPop& p) {
                       // Close is handled apart and masked out of the rest: close together with
                       // BGM closes the menu and also switches the music, while BGM together with
                       // SE switches the music alone.
                       if (p.buttonFlg & MenuPop::BTN_CLOSE) p.closePop();
                       first(p.buttonFlg & ~MenuPop::BTN_CLOSE,
                             {{MenuPop::BTN_BGM, [&p] { p.bgmSwitchSyori(); }},
                              {MenuPop::BTN_SE, [&p] { p.seSwitchSyori(); }},
                              {MenuPop::BTN_SONOTA,
                               [this] {
                                   // The menu is not closed here; this dialog opens while menuPop
                                   // stays in its slot.
                                   if (auto* o = pops_.open(menuSonotaPop, make<MenuSonotaPop>()))
                                       o->startPop();
                               }},
                              {MenuPop::BTN_REVIEW, [] { SysUtil::openReview(); }},
                              {MenuPop::BTN_GAME_SYOKAI, [] { Main::root().adManager->showJishaWall(); }},
                              {MenuPop::BTN_LINE,
                               [this] {
                                   if (auto* l = pops_.open(lineAtPop, make<LineAtPop>())) l->startPop();
                               }},
                              {MenuPop::BTN_SHARE, [this] {
                                   if (!sharePop) openSharePop(SharePop::SHARE_TAG_MENU, false, 0);
                               }}});
                   },
               .followUp = [this] { restartEncount(); }});
    pops_.add(menuSonotaPop, {.act = [this](MenuSonotaPop& p) {
                  // Table order is priority order, so close beats whatever else is set in the same
                  // frame.
                  first(p.buttonFlg,
                        {{MenuSonotaPop::BTN_CLOSE, [&p] { p.closePop(); }},
                         {MenuSonotaPop::BTN_ASOBIKATA, [this] { helpIchiranStart(); }},
                         {MenuSonotaPop::BTN_KIYAKU, [this] { kiyakuStart(StatusManager::KIYAKU_KIYAKU); }},
                         {MenuSonotaPop::BTN_HAVE_TICKET, [this] { openHaveTicketPop(); }},
                         {MenuSonotaPop::BTN_OTOIAWASE, [] { SysUtil::openContact(); }}});
              }});
    pops_.add(menuHaveTiketPop, {.act = [](MenuHaveTicketPop& p) {
                  if (p.buttonFlg & MenuHaveTicketPop::BTN_CLOSE) p.closePop();
              }});
    pops_.add(lineAtPop, {.act = [](LineAtPop& p) {
                  each(p.buttonFlg, {{LineAtPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                     {LineAtPop::BTN_LINE_AT, [] { SysUtil::openLineFriend(); }}});
              }});
    // World map and the warp.
    pops_.add(worldMapPop, {.act =
                                [this](WorldMapPop& p) {
                                    first(p.buttonFlg,
                                          {{WorldMapPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                           {WorldMapPop::BTN_WARP,
                                            [this, &p] {
                                                // openWorldMapKakunin makes the same test for its
                                                // other callers. It is needed here too, or the
                                                // button sound would play again while the
                                                // confirmation is already open.
                                                if (worldMapKakuninPop) return;
                                                playSE("SE_BUTTON");
                                                openWorldMapKakunin(p.warpPosNo);
                                            }},
                                           {WorldMapPop::BTN_CURRENT_POS, [&p] { p.setCurrentPosCenter(); }},
                                           {WorldMapPop::BTN_EVENT, [&p] { p.setEventCenter(); }}});
                                },
                            .followUp = [this] { restartEncount(); }});
    // The warp takes two stages over several frames. The confirming button starts the animation,
    // and later calls watch it until it reaches the handover frame, where warpTo takes over.
    pops_.add(worldMapKakuninPop, {.act = [this](WorldMapKakuninPop& p) {
                  // A local copy the button's lambda can capture; it may be null, which both
                  // stages test.
                  auto anim = p.warpAnimMC;
                  each(p.buttonFlg, {{WorldMapKakuninPop::BTN_CLOSE, [&p] { p.closePop(); }},
                                     {WorldMapKakuninPop::BTN_IDOU, [this, anim] {
                                          if (!anim) return;
                                          anim->setVisible(true);
                                          anim->gotoAndPlay(2);
                                          // No second tap can start the warp again.
                                          setMouseEnabled(false);
                                          // Set on the scene itself, so with its children shut off
                                          // no dialog or button inside it takes a tap while the
                                          // animation plays.
                                          setMouseChildren(false);
                                      }}});
                  // Clears the bits just served. A confirming bit left set would send the
                  // animation back to frame 2 at the next call, and the handover frame would not
                  // be reached.
                  p.buttonFlg = 0;
                  // Visibility tells a started animation from one that is merely resting on some
                  // frame, so the warp cannot begin before the button was pressed.
                  if (anim && anim->visible() && anim->currentFrame() == WorldMapKakuninPop::HANDOVER_FRAME)
                      warpTo(p);
              }});
}

void MainScene::addWatchPicSlot() {
    pops_.add(watchPicPop, {.act = [](WatchPicPop& p) {
                  if (p.buttonFlg & WatchPicPop::BTN_CLOSE) p.closePop();
              }});
}

void MainScene::addSkipTicketSlot() {
    pops_.add(skipTicketSyoukaiPop, {.act = [](SkipTicketSyoukaiPop& p) {
                  if (p.buttonFlg & SkipTicketSyoukaiPop::BTN_CLOSE) p.closePop();
              }});
}

// The kind chosen here decides the page shown first; the dialog's own buttons can change it
// afterwards through reloadPop. A request made while the dialog is open is dropped.
void MainScene::kiyakuStart(int kiyakuSyubetsu) {
    if (auto* pop = pops_.open(riyouKiyakuPop, [] { return std::make_shared<RiyouKiyakuPop>(); }))
        pop->startPop(kiyakuSyubetsu);
}

void MainScene::addKiyakuSlot() {
    pops_.add(riyouKiyakuPop, {.act = [](RiyouKiyakuPop& p) {
                  // The two page buttons reload the open dialog in place instead of opening
                  // another, so a single close leaves it whichever page is showing.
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
}
