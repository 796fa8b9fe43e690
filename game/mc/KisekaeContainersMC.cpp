/*
 * Fills the scrolling grid with the cells of one category, four to a row, and marks the equipped
 * one. reLoadScroll runs a whole change of category: it drops the old scroll, dresses the cells,
 * places the mark and starts a new scroll over them. Items count from 1, so item n sits at index n
 * - 1 of kisekaeContainerVec but at index n of the flag lists in StatusManager. Cells that a
 * shorter list does not need wait in spareCells_ until a longer one takes them.
 */
#include "mc/KisekaeContainersMC.h"

#include <algorithm>
#include <iterator>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/MyScrollExtends.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/KisekaeContainerMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(KisekaeContainersMC, "KisekaeContainersMC");

int KisekaeContainersMC::countOf(int category) {
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            return Tables::KISEKAE_ATAMA_DATA_ROW;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            return Tables::KISEKAE_KARADA_DATA_ROW;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            return Tables::MORI_DATA_ROW;
        case StatusManager::KISEKAE_CATEGORY_NO_FRIEND:
            return Tables::KISEKAE_FRIEND_DATA_ROW;
        default:
            // With a count of 0 an unknown category gives an empty list, and selectSyori then
            // refuses every item.
            return 0;
    }
}

bool KisekaeContainersMC::listedOnlyWhenOwned(int item, int category) {
    const int count = countOf(category);
    // True for the last three items of a category: with 40 items, 38, 39 and 40.
    return count > 0 && item > count - 3 && item <= count;
}

int KisekaeContainersMC::equippedOf(int category) {
    const StatusManager& sm = Main::root().pro->statusManager;
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            return sm.playerSoubiHead;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            return sm.playerSoubiBody;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            return sm.playerSoubiMori;
        case StatusManager::KISEKAE_CATEGORY_NO_FRIEND:
            return sm.playerSoubiFriend;
        default:
            return StatusManager::BLANK_NO;
    }
}

namespace {

// The special items stay out of the list while not owned: heads while their flag is 0, the
// other categories while it is 0 or below.
bool leftOut(int item, int category) {
    if (!KisekaeContainersMC::listedOnlyWhenOwned(item, category)) return false;
    const StatusManager& sm = Main::root().pro->statusManager;
    const auto flag = [item](const std::vector<int>& v) {
        // A flag list too short for the item reads as 0, which leaves the special item out.
        return static_cast<std::size_t>(item) < v.size() ? v[static_cast<std::size_t>(item)] : 0;
    };
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            return flag(sm.getKisekaeHeadVec) == 0;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            return flag(sm.getKisekaeBodyVec) <= 0;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            return flag(sm.getMoriVec) <= 0;
        default:
            return flag(sm.getKisekaeFriendVec) <= 0;
    }
}

}  // namespace

KisekaeContainersMC::KisekaeContainersMC() : rt::MovieClip("KisekaeContainersMC") {
    container = std::dynamic_pointer_cast<rt::MovieClip>(childByName("container"));
    scrollMask = childByName("scrollMask");
    scrollCurrentPosition = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollCurrentPosition"));
    scrollBar = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollBar"));
    sentakuHaikei = container->childByName("sentakuHaikei");
    // The mark lies in the same container as the cells, so it must not take the taps meant for
    // them.
    Tutility::toEnabled(*sentakuHaikei, false);
    // The placed position is kept because scrolling moves the container; reLoadScroll returns to
    // it.
    CONTAINER_DEF_X = container->x();
    CONTAINER_DEF_Y = container->y();
}

KisekaeContainersMC::~KisekaeContainersMC() = default;

void KisekaeContainersMC::releaseCells() {
    // One sweep of the touch registry for the placed cells; cells out of the list were never
    // placed or were taken out, and drop their taps one by one.
    if (Main::running()) Main::root().myClickManager->removeEventListenerAll(container.get());
    for (auto* cells : {&kisekaeContainerVec, &spareCells_}) {
        for (auto& cell : *cells) {
            // Read before the cell is taken out, as it decides both whether the cell must drop its
            // own taps and whether there is anything to remove.
            const bool placed = cell->parent() == container.get();
            cell->_delete(!placed);
            if (placed) container->removeChild(cell.get());
        }
        cells->clear();
    }
}

void KisekaeContainersMC::createKisekaeContainerVec() {
    // The cells of the list before are dressed anew for this one instead of being built again:
    // heads and bodies have as many items, and a change of tab builds a cell only where no list
    // of this screen has needed as many before. Cells beyond the count wait, unplaced, with their
    // taps still registered; nothing can reach them off the display.
    const auto count = static_cast<std::size_t>(std::max(0, countOf(kisekaeStat)));
    // The former list goes behind the cells already spare, and cells are taken from the front.
    // With 20 spare and 40 listed, a new list of 40 takes the 20 spares first, then 20 of the old
    // ones, and the other 20 become spare.
    spareCells_.insert(spareCells_.end(), std::make_move_iterator(kisekaeContainerVec.begin()),
                       std::make_move_iterator(kisekaeContainerVec.end()));
    kisekaeContainerVec.clear();
    kisekaeContainerVec.reserve(count);
    std::size_t next = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        std::shared_ptr<KisekaeContainerMC> cell;
        if (next < spareCells_.size()) {
            cell = std::move(spareCells_[next++]);
            // A tap latched for the cell's former item must not count for the new one.
            cell->buttonFlg = 0;
            cell->setVisible(true);
        } else {
            cell = std::make_shared<KisekaeContainerMC>();
            cell->listen();
        }
        const int item = static_cast<int>(i);
        cell->setElement(item, kisekaeStat);
        cell->setDisp();
        // A cell left out stays in the vector, so item n keeps index n - 1; reloadContainer merely
        // keeps it off the display.
        if (leftOut(item, kisekaeStat)) cell->setHidden();
        kisekaeContainerVec.push_back(std::move(cell));
    }
    // The first next entries were moved from and are now null, so they must go before the loop
    // below reads each cell's parent.
    spareCells_.erase(spareCells_.begin(), spareCells_.begin() + static_cast<std::ptrdiff_t>(next));
    for (auto& cell : spareCells_)
        if (cell->parent() == container.get()) container->removeChild(cell.get());
}

void KisekaeContainersMC::reloadContainer() {
    createKisekaeContainerVec();
    // k counts only the cells shown, so one left out makes no gap. The sixth shown cell has k = 5
    // and goes to column 1 of row 1, both counted from 0.
    int k = 0;
    for (auto& cell : kisekaeContainerVec) {
        const bool placed = cell->parent() == container.get();
        if (cell->hiddenFlg != 0) {
            if (placed) container->removeChild(cell.get());
            continue;
        }
        cell->setX(ELEMENT_FIRST_X + (k % 4) * ELEMENT_MARGIN_X);
        cell->setY(ELEMENT_FIRST_Y + (k / 4) * ELEMENT_MARGIN_Y);
        if (!placed) container->addChild(cell);
        ++k;
    }
}

// The pointers are lent, not owned: the next reLoadScroll dresses the same cells for other items,
// and _delete gives them up.
std::vector<KisekaeContainerMC*> KisekaeContainersMC::shownCells() const {
    std::vector<KisekaeContainerMC*> out;
    for (const auto& cell : kisekaeContainerVec)
        if (cell->hiddenFlg == 0) out.push_back(cell.get());
    return out;
}

void KisekaeContainersMC::reLoadScroll(int category) {
    if (myScroll) {
        // The old scroll is taken down before its container is refilled and put back in place.
        myScroll->toEjectDepthMeter();
        myScroll->_remove();
    }
    myScroll.reset();
    // Must be set before reloadContainer, which builds the list from kisekaeStat.
    kisekaeStat = category;
    reloadContainer();
    // Runs while myScroll is empty, so the size check at the end of selectSyori is skipped and
    // made below on the new scroll. It writes back the value already equipped.
    selectSyori(equippedOf(category), category);
    container->setX(CONTAINER_DEF_X);
    container->setY(CONTAINER_DEF_Y);
    container->setMask(scrollMask);
    myScroll = std::make_unique<MyScrollExtends>(container);
    myScroll->checkMySize();
    if (scrollCurrentPosition && scrollBar) myScroll->toUseDepthMeter(scrollCurrentPosition, scrollBar);
    myScroll->_start();
    myScroll->OrderDepth(1);
    container->setVisible(true);
    // Added after the cells, so the mark comes later in the container's order than they do.
    container->addChild(sentakuHaikei);
}

// Equips the item and moves the mark to its cell. The category must be the one the list was built
// for, because the item is checked against countOf and then used as an index into
// kisekaeContainerVec.
void KisekaeContainersMC::selectSyori(int item, int category) {
    // An equipped value that is no item of the category (the harpoon's -1 for none) marks
    // nothing and writes nothing.
    if (item < 1 || item > countOf(category)) {
        sentakuHaikei->setVisible(false);
        return;
    }
    StatusManager& sm = Main::root().pro->statusManager;
    // BLANK_NO fills the places of the categories before the chosen one, so a harpoon goes in as
    // the third argument after two blanks.
    constexpr int B = StatusManager::BLANK_NO;
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            sm.setSoubi(item);
            break;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            sm.setSoubi(B, item);
            break;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            sm.setSoubi(B, B, item);
            break;
        default:
            sm.setSoubi(B, B, B, item);
            break;
    }
    const auto& cell = kisekaeContainerVec[static_cast<std::size_t>(item - 1)];
    // A cell left out of the list has no place in the grid, so the mark is hidden with it, though
    // the item is equipped all the same.
    sentakuHaikei->setVisible(cell->hiddenFlg == 0);
    sentakuHaikei->setX(cell->x());
    sentakuHaikei->setY(cell->y());
    if (myScroll) myScroll->checkMySize();
}

void KisekaeContainersMC::play_loop() {
    // The flag is only raised here, never lowered, so it still tells of a movement after the
    // scroll has come to rest. It is read before the scroll takes this frame's step.
    if (!movingChuFlg && myScroll && myScroll->isMoving()) movingChuFlg = true;
    if (myScroll) myScroll->play_loop();
}

void KisekaeContainersMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    // The scroll works on the container, so it is taken down before the cells are removed.
    if (myScroll) {
        myScroll->toEjectDepthMeter();
        myScroll->_remove();
    }
    myScroll.reset();
    releaseCells();
}
