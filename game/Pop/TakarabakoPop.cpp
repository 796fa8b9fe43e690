/*
 * Draws a chest's contents by weighted chance, grants them and shows them in pages. startPop does
 * it in order: it stores the chest, reads the power-up and story state, draws with chusen, fills
 * the display and grants the items. Each call of startPop therefore draws and grants anew, while
 * closing early loses nothing. Paging only reads getItemsVec. play_loop follows the labels of the
 * inner clip to play sounds and to wake the buttons, which stay off until then.
 */
#include "Pop/TakarabakoPop.h"

#include <algorithm>
#include <span>
#include <string>

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/WeightedDraw.h"
#include "mc/TakarabakoContainersMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(TakarabakoPop, "TakarabakoPop");

// The limits are cumulative over q from 1 to 100. At stage 74 a normal chest without the power-up
// gives grade 1 up to 20, grade 2 up to 95 and grade 3 above, so 20, 75 and 5 percent; the
// power-up makes it 10, 75 and 15.
int TakarabakoPop::gradeOf(int goldFlg, int storyStage, int powUpFlg, int q) {
    const bool pow = powUpFlg == 1;
    if (storyStage == 74) {
        // A gold chest at this stage has no grade 1: 30 percent grade 2 and 70 percent grade 3, or
        // 20 and 80 with the power-up.
        if (goldFlg == 1) return q <= (pow ? 20 : 30) ? 2 : 3;
        if (q <= (pow ? 10 : 20)) return 1;
        return q <= (pow ? 85 : 95) ? 2 : 3;
    }
    if (storyStage == 16) {
        if (goldFlg == 1) {
            // Without the power-up this is 30 percent grade 1 and 70 percent grade 2. With it,
            // grade 3 becomes possible: 15, 80 and 5 percent.
            if (q <= (pow ? 15 : 30)) return 1;
            return !pow || q <= 95 ? 2 : 3;
        }
        return q <= (pow ? 80 : 95) ? 1 : 2;
    }
    return 1;
}

int TakarabakoPop::itemNumOf(int goldFlg, int powUpFlg) {
    // The largest sum is 20 + 5 = 25, which must stay within TAKARABAKO_MAX because chusen writes
    // that many entries without a bounds check.
    return (goldFlg == 1 ? TAKARABAKO_NUM_GOLD : TAKARABAKO_NUM_NORMAL) + (powUpFlg == 1 ? POWUP_NUM : 0);
}

std::vector<int> TakarabakoPop::chusen(rt::Random& random, int goldFlg, int takarabakoNo, int powUpFlg,
                                       int storyStage) {
    using SM = StatusManager;
    std::vector<int> items(TAKARABAKO_MAX + 1, 0);
    const auto graded = [&](int kind) {
        // q is drawn even for kinds above 4, which do not use it, so each item takes the same
        // number of draws from the generator.
        const int q = Tutility::getRandom(random, 1, 100);
        // The grade goes into the hundreds: kind 3 at grade 2 becomes 103, while kind 5 stays 5.
        return kind <= 4 ? kind + 100 * (gradeOf(goldFlg, storyStage, powUpFlg, q) - 1) : kind;
    };
    std::size_t at = 1;
    if (takarabakoNo == UROKO_TAKARABAKO_NO) {
        // loupes, rare scales, scales
        static constexpr int lists[2][2][3] = {{{3, 3, 4}, {4, 5, 6}}, {{4, 6, 10}, {5, 8, 12}}};
        // Picked by gold first, then power-up. The rows add up to the same counts as itemNumOf:
        // gold with the power-up is 5 + 8 + 12 = 25.
        const int* n = lists[goldFlg == 1 ? 1 : 0][powUpFlg == 1 ? 1 : 0];
        // Loupes pass through graded; the two scale kinds are stored as they are.
        for (int i = 0; i < n[0]; ++i) items[at++] = graded(SM::TAKARABAKO_ITEM_LOUPE);
        for (int i = 0; i < n[1]; ++i) items[at++] = SM::TAKARABAKO_ITEM_UROKO2;
        for (int i = 0; i < n[2]; ++i) items[at++] = SM::TAKARABAKO_ITEM_UROKO;
        return items;
    }
    const std::span<const int> weights = goldFlg == 1 ? std::span<const int>(getItemsGoldKakurituVec)
                                                      : std::span<const int>(getItemsNormalKakurituVec);
    const int n = itemNumOf(goldFlg, powUpFlg);
    for (int i = 0; i < n; ++i) {
        // The weights are relative, not percentages: the normal table adds up to 245 and the gold
        // one to 210, so the range is taken from the table in use.
        const int kind =
            weightedDraw::pick(weights, Tutility::getRandom(random, 0, weightedDraw::total(weights)));
        items[at++] = graded(kind);
    }
    return items;
}

TakarabakoPop::TakarabakoPop() : BasePop("TakarabakoPop") {
    // A hidden placeholder; startPop hands it to the ad manager with the rectangle ad.
    adDummy = childByName("adDummy");
    if (adDummy) adDummy->setVisible(false);
    innerOpen = _mc;
    takarabakoContainersMC = mcChild<TakarabakoContainersMC>("takarabakoContainersMC");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    normalClose = mcChild<rt::DisplayObjectContainer>("normalClose");
    normalOpen = mcChild<rt::DisplayObjectContainer>("normalOpen");
    goldClose = mcChild<rt::DisplayObjectContainer>("goldClose");
    goldOpen = mcChild<rt::DisplayObjectContainer>("goldOpen");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    const auto grid = [this](const std::shared_ptr<rt::DisplayObjectContainer>& b, int bit) {
        buttons_.push_back(b);
        Main::root().buttonManager->addEventListenerDownUp(b.get(), latch(bit), 0.9);
    };
    grid(takarabakoContainersMC->leftBtn, BTN_LEFT);
    grid(takarabakoContainersMC->rightBtn, BTN_RIGHT);
    grid(takarabakoContainersMC->syousaiBtn, BTN_SYOUSAI);
    enableButtons(false);
}

void TakarabakoPop::enableButtons(bool on) {
    Tutility::toEnabled(*closeBtn, on);
    Tutility::toEnabled(*takarabakoContainersMC->syousaiBtn, on);
    Tutility::toEnabled(*takarabakoContainersMC->leftBtn, on);
    Tutility::toEnabled(*takarabakoContainersMC->rightBtn, on);
}

// Goes by the last filled entry and rounds up: 25 items give (25 + 9) / 10 = 3 pages, 10 give 1.
// An empty list still counts as one page.
int TakarabakoPop::pageMax() const {
    int last = 0;
    for (int i = 1; i <= TAKARABAKO_MAX; ++i)
        if (getItemsVec[static_cast<std::size_t>(i)] != 0) last = i;
    return std::max(1, (last + 9) / 10);
}

// The closed and open pictures of one kind are switched together. Numbered looks are sought only
// in the gold pictures.
void TakarabakoPop::setPictures() {
    const bool gold = goldFlg == 1;
    normalClose->setVisible(!gold);
    normalOpen->setVisible(!gold);
    goldClose->setVisible(gold);
    goldOpen->setVisible(gold);
    for (const auto& pic : {goldClose, goldOpen})
        for (int n = 1; n <= 6; ++n)
            if (auto look = pic->childByName("_" + std::to_string(n))) look->setVisible(n == takarabakoNo);
}

void TakarabakoPop::startPop(int goldFlgTemp, int takarabakoNoTemp) {
    // Set first, because setPictures and the draw below read them.
    goldFlg = goldFlgTemp;
    takarabakoNo = takarabakoNoTemp;
    BasePop::startPop();
    _mc->gotoAndPlay("open");
    enableButtons(false);
    setPictures();
    StatusManager& sm = Main::root().pro->statusManager;
    // An interval of 0 still counts as running; only values below 0 mean no power-up.
    powUpFlg = sm.powerUpTakarabakoInterval > -1 ? 1 : 0;
    const bool key16 = sm.getEventStat(16) == StatusManager::EVENT_STAT_END;
    const bool key74 = sm.getEventStat(74) == StatusManager::EVENT_STAT_END;
    // A source set in the status manager takes the place of the runtime's generator, which lets a
    // caller control the draw.
    rt::Random& random = sm.randomSource ? *sm.randomSource : rt::Runtime::current().random();
    getItemsVec = chusen(random, goldFlg, takarabakoNo, powUpFlg, storyStageOf(key16, key74));
    pageNum = 1;
    takarabakoContainersMC->setElements(getItemsVec, goldFlg);
    takarabakoContainersMC->setArrows(pageNum, pageMax());
    getItemSyori();
    auto& ad = *Main::root().adManager;
    // closePop undoes both ad changes, so the two methods must stay in step.
    ad.closeFooter();
    ad.showRectan(adDummy.get());
}

void TakarabakoPop::getItemSyori() {
    StatusManager& sm = Main::root().pro->statusManager;
    // Passes all 31 entries, so the status manager also receives 0 for entry 0 and the unused
    // tail: 21 times for a chest of ten items.
    for (int code : getItemsVec) sm.takarabakoItemGet(code);
}

// On the first page nothing is rebuilt, but the arrows are still refreshed. movePageRight does the
// same at the last page.
void TakarabakoPop::movePageLeft() {
    if (pageNum > 1) {
        --pageNum;
        takarabakoContainersMC->createDispData(pageNum);
    }
    takarabakoContainersMC->setArrows(pageNum, pageMax());
}

void TakarabakoPop::movePageRight() {
    if (pageNum < pageMax()) {
        ++pageNum;
        takarabakoContainersMC->createDispData(pageNum);
    }
    takarabakoContainersMC->setArrows(pageNum, pageMax());
}

void TakarabakoPop::closePop() {
    BasePop::closePop();
    auto& ad = *Main::root().adManager;
    ad.showFooter();
    ad.closeRectan();
}

void TakarabakoPop::play_loop() {
    BasePop::play_loop();
    if (!_mc) return;
    // Only the "enabled" label turns the buttons on after startPop turned them off, so the clip
    // has to reach it before the dialog can be closed by its button.
    const std::string label = _mc->currentLabel();
    if (label == "SE_boyon")
        Main::root().soundMaster->playSE("SE_boyon");
    else if (label == "SE_jan")
        Main::root().soundMaster->playSE("SE_jan");
    else if (label == "enabled")
        enableButtons(true);
}

void TakarabakoPop::_delete() {
    takarabakoContainersMC.reset();
    BasePop::_delete();
}
