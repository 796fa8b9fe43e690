// The scene of play's small duties: where a boss victory or a story state makes the scene play
// out, the active-item timers and the quest and gacha badges, the screen adjustment, item use
// and the power-up shows, and the interstitials of play.
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/ItemUsePop.h"
#include "Pop/NoAdPop.h"
#include "Tables.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "field/MainSceneField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"
#include "mc/UsingItemDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneStory.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

namespace {

using scenebits::eventStat;
using scenebits::status;

using SM = StatusManager;

using Position = Pro::Position;

// The six numbers run in the order tatemono9Of shows: field x and y, player x and y, then the
// player's default x and y, here equal to the pair before. Field and player belong together: in
// each constant their sums come to about 320 across and 521 to 530 down, as in 52.55 + 266.9 =
// 319.45 and -417.15 + 947.15 = 530. Moving one without the other shifts where the player appears.
constexpr Position HOKORA_IRIGUCHI{52.55, -417.15, 266.9, 947.15, 266.9, 947.15};
constexpr Position KAITEI_IRIGUCHI{-9264.75, 131.8, 9584.5, 389.5, 9584.5, 389.5};  // layers 2 to 4
constexpr Position CAFE_IRIGUCHI{-96.25, -421.5, 416.25, 951.5, 416.25, 951.5};
constexpr Position KAITEI_BACK_NEXT{-659.65, -2989.9, 979.65, 3519.9, 979.65, 3519.9};
constexpr Position SONCHO_IRIGUCHI{-461.8, -428.9, 781.8, 958.9, 781.8, 958.9};

// Gives 0 for number 0, a negative number or one past the end of the vector, so callers can ask
// about a boss without checking the range.
int bossStat(int boss) {
    const auto& v = status().bossStatVec;
    return boss > 0 && boss < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(boss)] : 0;
}

// Takes the position from entry 9 of the building table for the given field, in place of a fixed
// constant.
Position tatemono9Of(int fieldNo) {
    Tables& t = Main::root().pro->dataTables;
    return {t.getFieldTatemonoDataFieldX(9, fieldNo),     t.getFieldTatemonoDataFieldY(9, fieldNo),
            t.getFieldTatemonoDataPlayerX(9, fieldNo),    t.getFieldTatemonoDataPlayerY(9, fieldNo),
            t.getFieldTatemonoDataPlayerDefX(9, fieldNo), t.getFieldTatemonoDataPlayerDefY(9, fieldNo)};
}

}  // namespace

// The first matching state wins, so the order of the checks is part of the behaviour. The result
// names the branch, not the boss: boss 8 gives 5 or 6, boss 17 gives 9. Zero means that nothing
// matched and nothing was changed.
int MainScene::checkBossAfterEvent() {
    Pro& pro = *Main::root().pro;
    // A null bgm keeps the current track name. The name is set before the move to the field.
    auto go = [&](const char* bgm, int fieldNo, const Position& pos) {
        if (bgm) pro.currentBGMName = bgm;
        pro.moveSelectField(fieldNo, pos);
    };
    constexpr int VICTORY_MAE = SM::BOSS_STAT_VICTORY_MAE, VICTORY = SM::BOSS_STAT_VICTORY;
    if (bossStat(1) == VICTORY_MAE) {
        go("BGM_hokora", SM::FIELD_HOKORA_01, HOKORA_IRIGUCHI);
        return 1;
    }
    if (bossStat(2) == VICTORY_MAE) {
        go("BGM_MAIN", SM::FIELD_KAITEI_02, KAITEI_IRIGUCHI);
        return 2;
    }
    if (bossStat(3) == VICTORY_MAE) {
        go("BGM_hokora", SM::FIELD_HOKORA_02, HOKORA_IRIGUCHI);
        return 3;
    }
    if (bossStat(4) == VICTORY_MAE) {
        go("BGM_MAIN", SM::FIELD_KAITEI_03, KAITEI_IRIGUCHI);
        return 4;
    }
    if (bossStat(8) == VICTORY_MAE) {
        go("BGM_hokora", SM::FIELD_HOKORA_03, HOKORA_IRIGUCHI);
        return 5;
    }
    // Boss 8 is looked at in two stages, and while its status equals either value the checks
    // further down are not reached.
    if (bossStat(8) == VICTORY) {
        go("BGM_MAIN", SM::FIELD_UNIQUE_CAFE, CAFE_IRIGUCHI);
        return 6;
    }
    if (bossStat(9) == VICTORY_MAE) {
        go("BGM_MAIN", SM::FIELD_KAITEI, KAITEI_BACK_NEXT);
        return 7;
    }
    if (bossStat(10) == VICTORY_MAE) {
        go("BGM_MAIN", SM::FIELD_KAITEI_04, KAITEI_IRIGUCHI);
        return 8;
    }
    // Leads to the same place as boss 10 but returns its own code, which lets the caller tell the
    // two victories apart.
    if (bossStat(17) == VICTORY_MAE) {
        go("BGM_MAIN", SM::FIELD_KAITEI_04, KAITEI_IRIGUCHI);
        return 9;
    }
    if (bossStat(11) == VICTORY_MAE) {
        go("BGM_hokora", SM::FIELD_HOKORA_04, HOKORA_IRIGUCHI);
        return 10;
    }
    // The second stage of boss 11 returns to the same field as boss 10, at the building's position
    // from the table instead of the fixed entrance.
    if (bossStat(11) == VICTORY) {
        go("BGM_MAIN", SM::FIELD_KAITEI_04, tatemono9Of(SM::FIELD_KAITEI_04));
        return 11;
    }
    if (eventStat(94) == SM::EVENT_STAT_HASSEI) {
        go("BGM_town01", SM::FIELD_KAITEI, tatemono9Of(SM::FIELD_KAITEI));
        return 12;
    }
    // The bars are hidden on every call while this event stands at HASSEI, but the move and the
    // fade belong to step 1 alone. Code 13 therefore does not prove that the field was changed.
    if (eventStat(105) == SM::EVENT_STAT_HASSEI) {
        headerMC->setVisible(false);
        footerMC->setVisible(false);
        if (pro.afterEndingStep == 1) {
            go(nullptr, SM::FIELD_UNIQUE_SONCHO, SONCHO_IRIGUCHI);
            fadeOutStartFirst(1, 1);
        }
        return 13;
    }
    // The arrival point comes from lock 1 of the field's lock table. The casts are explicit
    // because brace initialisation refuses an implicit narrowing from an integer to a double.
    if (eventStat(112) == SM::EVENT_STAT_HASSEI) {
        Tables& t = pro.dataTables;
        constexpr int UROKO = SM::FIELD_UNIQUE_UROKO;
        const Position gate1{static_cast<double>(t.getLockDataFIELD_X(1, UROKO)),
                             static_cast<double>(t.getLockDataFIELD_Y(1, UROKO)),
                             static_cast<double>(t.getLockDataPLAYER_X(1, UROKO)),
                             static_cast<double>(t.getLockDataPLAYER_Y(1, UROKO)),
                             static_cast<double>(t.getLockDataDEF_X(1, UROKO)),
                             static_cast<double>(t.getLockDataDEF_Y(1, UROKO))};
        go("BGM_MAIN", UROKO, gate1);
        pro.urokenMaeFieldNo = SM::FIELD_KAITEI;
        return 14;
    }
    return 0;
}

// Timers and badges.

bool MainScene::checkCurrentKaitei() const {
    // showItemEffect relies on this list: an item that places fish does so on these five fields
    // only.
    for (int f : {SM::FIELD_KAITEI, SM::FIELD_KAITEI_02, SM::FIELD_KAITEI_03, SM::FIELD_KAITEI_04,
                  SM::FIELD_KAITEI_05})
        if (currentFieldNo == f) return true;
    return false;
}

// Slot elements as read here: 0 the status, 1 the quest's table row, 2 the fish number, 4 the
// amount needed. With 3 needed, a count of 3 or more is ready and 2 is not.
bool MainScene::questClearCheck(int orderQuestNo) const {
    Pro& pro = *Main::root().pro;
    StatusManager& sm = pro.statusManager;
    if (orderQuestNo < 1 || orderQuestNo > 3 || orderQuestNo >= static_cast<int>(sm.orderQuestVec.size()))
        return false;
    const auto& slot = sm.orderQuestVec[static_cast<std::size_t>(orderQuestNo)];
    // Must come before element 4 is read, as a shorter slot has no such element.
    if (slot.size() < 5) return false;
    const int need = slot[4];
    // Flag 0 means no quest is ready. Flag 1 lets only order 1 through and judges it by the fish
    // count alone, without status or kind. Other values go on to the ordinary checks.
    if (sm.questTutorialFlg == 0) return false;
    if (sm.questTutorialFlg == 1) return orderQuestNo == 1 && sm.cntIkesuFishNum(slot[2]) >= need;
    if (slot[0] != SM::QUEST_STAT_SINKOU && slot[0] != SM::QUEST_STAT_HOUSYU) return false;
    Tables& t = pro.dataTables;
    // The kind selects the counter: fish are counted by fish number, goods by order number. A
    // quest of another kind is never reported as ready.
    const std::string kind = t.getQuestDataQuestSyubetu(slot[1]);
    if (kind == SM::QUEST_TAG_SAKANA) return sm.cntIkesuFishNum(slot[2]) >= need;
    if (kind != SM::QUEST_TAG_ITEM) return false;
    return sm.getQuestGoodsNum(orderQuestNo) >= need;
}

void MainScene::tuchiCheck() {
    StatusManager& sm = status();
    // The order must match usingItemDisp, where showItemEffect also takes 0 for the bait and 1 for
    // the loupe. A value of -1 marks a timer that takes no place in the column.
    const std::array<int, 6> timers{sm.esaInterval,
                                    sm.loupeInterval,
                                    sm.powerUpMamoriInterval,
                                    sm.powerUpTuriunInterval,
                                    sm.powerUpTakarabakoInterval,
                                    sm.powerUpSellInterval};
    // Advances only for displays that are placed, so the running ones close up without gaps. With
    // timers 0 and 3 running, display 0 gets the first position and display 3 the second.
    std::size_t next = 0;
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (timers[i] != -1 && usingItemDisp[i]) usingItemDisp[i]->setY(usingElemenPosVec[next++]);
    // Counts the ready orders for the badge: with orders 1 and 3 ready it reads 2. At zero the
    // badge is hidden and its old text stays.
    int ready = 0;
    for (int q = 1; q <= 3; ++q) ready += questClearCheck(q) ? 1 : 0;
    questTuchi->setVisible(ready > 0);
    if (ready > 0)
        if (auto text = std::dynamic_pointer_cast<rt::TextField>(questTuchi->childByName("numText")))
            text->setText(std::to_string(ready));
    // The badge changes only when its state disagrees with the timer. It needs a visible gacha
    // button to appear, but one already showing is not taken away when the button is hidden.
    if (gachaTuchi->visible() && sm.gachaInterval > 0)
        gachaTuchi->setVisible(false);
    else if (!gachaTuchi->visible() && sm.gachaInterval <= 0 && gachaBtn->visible())
        gachaTuchi->setVisible(true);
}

// Works on alpha alone, so the places set by tuchiCheck are kept while the displays are hidden.
void MainScene::setTsutiDisp(bool shown) {
    for (auto& t : usingItemDisp)
        if (t) t->setAlpha(shown ? 1 : 0);
}

// Both switches are needed: as in Flash, mouseEnabled covers the bar itself and mouseChildren the
// buttons inside it.
void MainScene::seHeaderFooterEnabled(bool enabled) {
    for (auto* bar : {headerMC.get(), footerMC.get()}) {
        bar->setMouseEnabled(enabled);
        bar->setMouseChildren(enabled);
    }
}

// Shuts off input for the whole scene and raises the flag that the field reaches through
// MainSceneFieldScene::urokoWarpFlg. Nothing in this method gives input or the bars back.
void MainScene::urokoWarpStart() {
    setMouseEnabled(false);
    setMouseChildren(false);
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    urokoWarpFlg = 1;
}

// The screen adjustment and the skip-ticket introduction.

void MainScene::adjustUI() {
    // The shift is relative to the present position, so a second call would move everything again.
    // With adjY at 40, a header at 0 goes to -40 and a footer at 900 to 940. All nine objects must
    // exist by then, as none is checked for null.
    const double adj = Main::root().adjY;
    const std::array<rt::DisplayObject*, 7> ups{
        headerMC.get(),      zukanMihonBtn.get(), passportMihonBtn.get(), questMihonBtn.get(),
        gachaMihonBtn.get(), mapYajirushi.get(),  zissekiTutiMC.get()};
    for (rt::DisplayObject* up : ups) up->setY(up->y() - adj);
    for (auto* down : {footerMC.get(), huntMihonBtn.get()}) down->setY(down->y() + adj);
}

// Interstitials of play.

void MainScene::showInterNow(const std::string& eventName) {
    Main& root = Main::root();
    // Exactly 120 is enough: 119 returns early, 120 goes on. Event 10 must have ended as well,
    // whatever the interval.
    if (root.adManager->getLastInterSec() < 120 || eventStat(10) != SM::EVENT_STAT_END) return;
    // Counted before the controller is asked, so the log holds requests, not finished showings.
    root.pro->statusManager.addLogCntInsute(1);
    root.sceneController->showInterNow(eventName);
}

void MainScene::resetInterInterval() {
    Main::root().adManager->resetInterAdCondition();
}

// Item use and the power-up shows.

namespace {

// The scene's side of an item's use, after the game state has taken it.
void showItemEffect(MainScene& scene, const ItemUsePop::Effect& e) {
    if (e.placeFish && scene.checkCurrentKaitei())
        scene.fieldMC->createEnemy(Main::root().pro->currentAreaNo);
    if (e.inputOn) scene.tapEnabled(true);
    if (e.esaDisp) scene.usingItemDisp[0]->UsingItemSyori(true);
    if (e.loupeDisp) scene.usingItemDisp[1]->UsingItemSyori(true);
    if (e.hpGauge) scene.refreshGauges();
    // Runs whichever flags are set, so an item with nothing to show is flushed too.
    Main::root().pro->statusManager.onFlush("useItem");
}

}  // namespace

void MainScene::useItemBenri(int itemNo) {
    showItemEffect(*this, ItemUsePop::applyItemEffect(ItemKinds::ITEM_SYUBETSU_2, itemNo));
}

// A number outside 1 to 5 is dropped before the game state is touched, and nothing is flushed for
// it.
void MainScene::useItemKaihuku(int itemNo) {
    if (itemNo < 1 || itemNo > 5) return;
    showItemEffect(*this, ItemUsePop::applyItemEffect(ItemKinds::ITEM_SYUBETSU_3, itemNo));
}

void MainScene::useItemTaisetsu(int) {}

// Sets the show going and leaves the timer for its end: the work is stored in
// itemEnsyutucallBackFunction. Kinds are 1 to 4, so entry 0 of bmpNo is never picked.
void MainScene::powerUpStart(int kind, int minute, std::function<void()> setTimer) {
    static constexpr std::array<int, 5> bmpNo{0, 1, 2, 3, 4};
    if (kind < 1 || kind > 4) return;
    // A show under way is taken over: only the last power-up's end runs, so the first one's timer
    // is set now, as its end would have set it.
    if (itemTojoEnsyutuChuStat != 0 && itemEnsyutucallBackFunction) {
        // Taken out and cleared before it is called, so the member no longer holds it while it
        // runs. The explicit nullptr matters because a moved-from std::function is not guaranteed
        // to be empty.
        auto earlier = std::move(itemEnsyutucallBackFunction);
        itemEnsyutucallBackFunction = nullptr;
        earlier();
    }
    // 1 stands for the clip moving in; the easing's end callback below sets 2.
    itemTojoEnsyutuChuStat = 1;
    delayCnt = 0;
    rt::DisplayObjectContainer& clip = *itemTojoEnsyutuMC;
    clip.setVisible(true);
    clip.setAlpha(1);
    clip.setRotation(0);
    clip.setY(SM::ITEM_ENSYUTU_START_Y);
    itemEasingAnimHelper.resetAnim();
    itemEasingAnimHelper.setEaseOutSine(itemTojoEnsyutuMC, 36, {clip.x(), SM::ITEM_ENSYUTU_START_Y},
                                        {clip.x(), SM::ITEM_ENSYUTU_END_Y},
                                        [this] { itemTojoEnsyutuChuStat = 2; });
    // The power-up's picture, centred on the clip and drawn three times its HUD size.
    if (auto holder =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip.childByName("itemElement"))) {
        // Clears the picture of the previous power-up, which would otherwise stay beneath the new
        // one. If no bitmap is found, the show goes on without a picture.
        holder->removeChildren();
        if (auto bmp = Main::root().bitmapDataMaster->getPowerUpBmp(bmpNo[static_cast<std::size_t>(kind)])) {
            auto pic = std::make_shared<rt::Bitmap>(bmp);
            constexpr double scale = 3;
            pic->setScaleX(scale);
            pic->setScaleY(scale);
            // A bitmap 40 wide is drawn 120 wide, so its left edge goes to -60.
            pic->setX(-bmp->width() * scale / 2);
            pic->setY(-bmp->height() * scale / 2);
            holder->addChild(pic);
        }
    }
    // Only 2 selects the shorter time; any other value gets the five-minute one.
    const int seconds = minute == 2 ? SM::INTERVAL_MINUTE_2 : SM::INTERVAL_MINUTE_5;
    // Holds its values by copy since it runs after this method has returned. A setTimer given by
    // the caller replaces both the timer and the flush below, so it has to see to them itself;
    // input and bars come back either way.
    itemEnsyutucallBackFunction = [this, kind, seconds, setTimer = std::move(setTimer)] {
        if (setTimer) {
            setTimer();
        } else {
            StatusManager& sm = status();
            int* timer = kind == 1   ? &sm.powerUpMamoriInterval
                         : kind == 2 ? &sm.powerUpTuriunInterval
                         : kind == 3 ? &sm.powerUpTakarabakoInterval
                                     : &sm.powerUpSellInterval;
            *timer = seconds;
            sm.onFlush("powerUp");
        }
        tapEnabled(true);
        headerMC->setVisible(true);
        footerMC->setVisible(true);
    };
    // Has to follow the takeover above, whose callback turns input on again; set earlier, it would
    // be undone.
    tapEnabled(false);
    Main::root().soundMaster->playSE("SE_item_use");
}

// The kind passed by each of these four wrappers must agree with the timer choice inside
// powerUpStart.
void MainScene::powerUpMamoriStart(int minute) {
    powerUpStart(1, minute);
}
void MainScene::powerUpTuriunStart(int minute) {
    powerUpStart(2, minute);
}
void MainScene::powerUpTakarabakoStart(int minute) {
    powerUpStart(3, minute);
}
void MainScene::powerUpSellStart(int minute) {
    powerUpStart(4, minute);
}

// A ticket settles the matter within the call, while a video hands the reward on to AdOrTicket.
// The reward must not be empty, because calling an empty std::function throws.
void MainScene::payByAdOrTicket(BasePop& pop, int state, bool ticket, const std::string& placement,
                                std::vector<std::shared_ptr<rt::DisplayObject>> untappable,
                                std::function<void()> reward, bool resetsInterval,
                                std::function<void()> noTicket) {
    if (ticket) {
        // When no ticket can be spent, noTicket is the only reaction; without one the call ends
        // silently.
        if (AdOrTicket::spendTicket(state))
            reward();
        else if (noTicket)
            noTicket();
        return;
    }
    // noTicket plays no part on this path; the last callback opens the no-video notice instead.
    AdOrTicket::playVideo(
        alive_, pop,
        {.placement = placement, .untappable = std::move(untappable), .resetsInterval = resetsInterval},
        std::move(reward), [this] { openNoAdPop(false); });
}
