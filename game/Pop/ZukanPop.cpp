/*
 * Runs the fish grid as a small state machine over pages numbered from 1. startPop must come
 * first: it takes the placeholder's position and depth, sizes the page vectors and makes page 1.
 * The move methods clamp a target page and hand it to turnTo, which records the old and the new
 * page, and play_loop then carries the turn through fade, reveal and rest. The arrows are disabled
 * when a turn begins and enabled again when the reveal ends.
 */
#include "Pop/ZukanPop.h"

#include <charconv>
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ZukanContainerListMC.h"
#include "mc/ZukanContainerMC.h"

RT_BIND_CLASS(ZukanPop, "ZukanPop");

std::string ZukanPop::completeTextOf(int count) {
    // Dividing by 3.3 makes 330 hunted fish read as 100. The floor cuts to one decimal instead of
    // rounding: 100 fish give 30.303, then 303 after the times ten and the floor, then 30.3.
    // to_chars writes the shortest form, so 33 fish read 10 and not 10.0.
    const double rate = std::floor(static_cast<double>(count) / 3.3 * 10) / 10;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, rate);
    return "コンプ率 " + std::string(buf, r.ptr) + "%";
}

int ZukanPop::huntedCount() {
    const auto& watch = Main::root().pro->statusManager.watchFishVec;
    int count = 0;
    // Fish numbers start at 1, so slot 0 is skipped, and the size test covers a vector shorter
    // than the fish table.
    for (int f = 1; f <= Tables::FISH_DATA_ROW && static_cast<std::size_t>(f) < watch.size(); ++f)
        if (f != ZukanContainerMC::FISH_NO_KAME && watch[static_cast<std::size_t>(f)] > 0) ++count;
    return count;
}

ZukanPop::ZukanPop() : BasePop("ZukanPop") {
    leftBtn = mcChild<rt::DisplayObjectContainer>("leftBtn");
    left5Btn = mcChild<rt::DisplayObjectContainer>("left5Btn");
    rightBtn = mcChild<rt::DisplayObjectContainer>("rightBtn");
    right5Btn = mcChild<rt::DisplayObjectContainer>("right5Btn");
    completePerText = mcChild<rt::TextField>("completePerText");
    pageNoText = mcChild<rt::TextField>("pageNoText");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("leftBtn", 0.9, BTN_LEFT);
    registButton("left5Btn", 0.9, BTN_LEFT5);
    registButton("rightBtn", 0.9, BTN_RIGHT);
    registButton("right5Btn", 0.9, BTN_RIGHT5);
    // Rounds up so that a partly filled last page still counts: 25 fish at 12 a page would give 36
    // / 12 = 3.
    pageMax = (Tables::FISH_DATA_ROW + CONTAINER_NUM - 1) / CONTAINER_NUM;
}

void ZukanPop::startPop() {
    BasePop::startPop();
    auto dummy = _mc->childByName("zukanContainerListMCDummy");
    PAGE_POINT = {dummy->x(), dummy->y()};
    // The depth has to be read while the placeholder is still a child; loadPage later counts up
    // from it.
    pageDepth_ = _mc->getChildIndex(dummy.get());
    _mc->removeChild(dummy.get());
    // One slot more than there are pages, so that page numbers index directly; slot 0 stays null.
    zukanContainerListVec.assign(static_cast<std::size_t>(pageMax + 1), nullptr);
    zukanContainerListLoadVec.assign(static_cast<std::size_t>(pageMax + 1), 0);
    pageNo = 1;
    loadPage(1);
    zukanContainerListVec[1]->setVisible(true);
    setPageText();
    leftBtn->setVisible(false);
    left5Btn->setVisible(false);
    completePerText->setText(completeTextOf(huntedCount()));
}

ZukanContainerListMC* ZukanPop::shownPage() const {
    // Null before startPop has sized the vector and after _delete has cleared it, so callers have
    // to test the result.
    if (pageNo < 1 || static_cast<std::size_t>(pageNo) >= zukanContainerListVec.size()) return nullptr;
    return zukanContainerListVec[static_cast<std::size_t>(pageNo)].get();
}

void ZukanPop::loadPage(int page) {
    auto& loaded = zukanContainerListLoadVec[static_cast<std::size_t>(page)];
    if (loaded == 1) return;
    loaded = 1;
    // A page is made when it is first shown: hidden pages cost nothing at the opening. Pages
    // stand where the placeholder stood, a later page above an earlier one.
    auto made = std::make_shared<ZukanContainerListMC>();
    made->pageNo = page;
    made->setX(PAGE_POINT.x);
    made->setY(PAGE_POINT.y);
    made->setVisible(false);
    // A page already made with a lower number pushes the position up by one: with pages 1 and 6
    // made, page 3 goes in at pageDepth_ + 1, between them.
    int at = pageDepth_;
    for (int p = 1; p < page; ++p)
        if (zukanContainerListVec[static_cast<std::size_t>(p)]) ++at;
    _mc->addChildAt(made, std::min(at, _mc->numChildren()));
    zukanContainerListVec[static_cast<std::size_t>(page)] = made;
    made->setElements(page);
}

void ZukanPop::setPageText() {
    pageNoText->setText(std::to_string(pageNo) + "/" + std::to_string(pageMax));
}

void ZukanPop::arrowsEnabled(bool enabled) {
    for (auto* b : {leftBtn.get(), left5Btn.get(), rightBtn.get(), right5Btn.get()})
        Tutility::toEnabled(*b, enabled);
}

void ZukanPop::buttonVisible(bool show) {
    if (!show) {
        for (auto* b : {leftBtn.get(), left5Btn.get(), rightBtn.get(), right5Btn.get()}) b->setVisible(false);
        return;
    }
    const bool back = pageNo > 1;
    const bool forward = pageNo < pageMax;
    // The five-page arrows share the conditions of the one-page arrows because the moves clamp:
    // from page 3, back five lands on page 1.
    leftBtn->setVisible(back);
    left5Btn->setVisible(back);
    rightBtn->setVisible(forward);
    right5Btn->setVisible(forward);
}

// Starts a turn that play_loop finishes. The page number, its text and the arrows' visibility
// change at once, while a newly made page stays hidden until the old one has faded.
void ZukanPop::turnTo(int page) {
    movePageFlgOld = pageNo;
    loadPage(movePageFlgOld);
    pageNo = page;
    movePageFlg = pageNo;
    loadPage(pageNo);
    animStat = STEP_DOWN_ALPHA;
    arrowsEnabled(false);
    buttonVisible(true);
    setPageText();
}

void ZukanPop::moveLeft() {
    turnTo(std::max(1, pageNo - 1));
}
void ZukanPop::moveLeft5() {
    turnTo(std::max(1, pageNo - 5));
}
void ZukanPop::moveRight() {
    turnTo(std::min(pageMax, pageNo + 1));
}
void ZukanPop::moveRight5() {
    turnTo(std::min(pageMax, pageNo + 5));
}

void ZukanPop::play_loop() {
    BasePop::play_loop();
    switch (animStat) {
        case STEP_DOWN_ALPHA: {
            auto& old = zukanContainerListVec[static_cast<std::size_t>(movePageFlgOld)];
            old->setAlpha(old->alpha() - 0.2);
            if (old->alpha() <= 0) {
                // The faded page gets its alpha back as it is hidden, since it is kept and a later
                // turn shows it again without rebuilding it.
                old->setAlpha(1);
                old->setVisible(false);
                auto& now = zukanContainerListVec[static_cast<std::size_t>(movePageFlg)];
                now->setVisible(true);
                // The cells go transparent and RAISE above their home position, and the page's two
                // counters go back to zero, so that a page kept from an earlier visit plays its
                // reveal from the start.
                for (auto& cell : now->zukanContainerVec) {
                    cell->setAlpha(0);
                    cell->setY(cell->homeY - RAISE);
                }
                now->animationFlg = 0;
                now->delayCnt = 0;
                animStat = STEP_DISP_CONTAINER;
            }
            break;
        }
        case STEP_DISP_CONTAINER: {
            auto& now = zukanContainerListVec[static_cast<std::size_t>(movePageFlg)];
            for (int i = 0; i < REVEAL_STEPS_PER_FRAME; ++i) now->play_loop();
            // The last cell decides when the reveal is over, so the page must hold at least one
            // cell. Alphas are then set to exactly 1 in case a step went past it.
            if (now->zukanContainerVec.back()->alpha() >= 1) {
                for (auto& cell : now->zukanContainerVec) cell->setAlpha(1);
                animStat = STEP_TAIKI;
                arrowsEnabled(true);
            }
            break;
        }
        case STEP_TAIKI:
            if (auto* p = shownPage()) p->play_loop();
            break;
        default:
            break;
    }
}

void ZukanPop::_delete() {
    // Slots of pages that were not visited are null.
    for (auto& page : zukanContainerListVec)
        if (page) page->_delete();
    zukanContainerListVec.clear();
    BasePop::_delete();
}
