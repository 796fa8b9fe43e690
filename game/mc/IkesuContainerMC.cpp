/*
 * Keeps the preserve list in three layers: getFishVec holds one row per fish in slot order, order_
 * maps list positions to those rows, and pool_ holds the few clips that show the positions in the
 * window. Changes of sort mode and sales rebuild the rows, then reLoadScroll sorts them, places
 * clips and starts a new scroll. play_loop handles taps, moves the scroll and places the clips
 * again. Clips point into getFishVec, so they must be unbound before that vector is cleared.
 */
#include "mc/IkesuContainerMC.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Shape.h"
#include "engine/text/Utf16.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "system/MyScroll.h"

RT_BIND_CLASS(IkesuContainerMC, "IkesuContainerMC");

// Returns indexes into rows, not slot numbers. The sorted modes insert each row before the first
// placed one that is not below it, giving ascending order with later equals in front. Prices 50,
// 80, 50 give 2, 0, 1, and the reversal makes that 1, 0, 2: highest first, equals in slot order.
std::vector<std::size_t> IkesuContainerMC::sortOrder(const std::vector<Key>& rows, int sortStat,
                                                     int hantenFlg) {
    std::vector<std::size_t> order;
    order.reserve(rows.size());
    if (sortStat == SORT_STAT_PRICE || sortStat == SORT_STAT_KANA || sortStat == SORT_STAT_RARE) {
        std::vector<std::u16string> names;
        if (sortStat == SORT_STAT_KANA)
            for (const Key& k : rows) names.push_back(rt::toUtf16(k.name));
        auto notBelow = [&](std::size_t placed, std::size_t row) {
            switch (sortStat) {
                case SORT_STAT_PRICE:
                    return rows[placed].money >= rows[row].money;
                case SORT_STAT_RARE:
                    return rows[placed].rare >= rows[row].rare;
                default:
                    return names[placed] >= names[row];
            }
        };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto at = order.begin();
            while (at != order.end() && !notBelow(*at, i)) ++at;
            order.insert(at, i);
        }
        // Names read ascending, prices and ranks from the top.
        const bool fromEnd = sortStat != SORT_STAT_KANA;
        // hantenFlg 1 flips the usual direction: prices and ranks then stay ascending, and names
        // are reversed.
        if (fromEnd != (hantenFlg == 1)) std::reverse(order.begin(), order.end());
        return order;
    }
    // Any other mode goes by slot, with the highest slot first unless hantenFlg is 1.
    for (std::size_t i = 0; i < rows.size(); ++i) order.push_back(i);
    if (hantenFlg != 1) std::reverse(order.begin(), order.end());
    return order;
}

IkesuContainerMC::IkesuContainerMC() : rt::MovieClip("IkesuContainerMC") {
    container = std::dynamic_pointer_cast<rt::MovieClip>(childByName("container"));
    scrollMask = childByName("scrollMask");
    containerBaseMC = container->childByName("containerBaseMC");
    containerFirst_ = {container->x(), container->y()};
    const rt::Rectangle window = scrollMask->getBounds(this);
    viewTop_ = window.top();
    viewBottom_ = window.bottom();
    extent_ = std::make_shared<rt::Shape>();
    extent_->setVisible(false);
    // Read once and before buildRows, which prices the rows with it; the prices keep this flag for
    // the life of the list.
    powerUpSellFlg = Main::root().pro->statusManager.powerUpSellInterval > 0 ? 1 : 0;
    buildRows();
}

IkesuContainerMC::~IkesuContainerMC() = default;

// Slots holding 0 are empty and skipped, but vecIndex keeps the real slot: slots 5, 0, 7 give rows
// for slots 0 and 2. Rows are appended, so old ones must be released first, and new rows start
// unmarked.
void IkesuContainerMC::buildRows() {
    const auto& ikesu = Main::root().pro->statusManager.ikesuVec;
    getFishVec.reserve(ikesu.size());
    for (std::size_t i = 0; i < ikesu.size(); ++i)
        if (ikesu[i] != 0)
            getFishVec.push_back(IkesuContainerElementMC::rowOf(static_cast<int>(i), powerUpSellFlg));
}

// Unbinds the clips before the rows they point to are cleared. The clips themselves stay in the
// pool for the next list.
void IkesuContainerMC::releaseRows() {
    for (Placed& p : pool_) {
        p.pos = -1;
        p.mc->unbind();
        if (auto* parent = p.mc->parent()) parent->removeChild(p.mc.get());
    }
    order_.clear();
    getFishVec.clear();
}

// Pool order says nothing about screen order, as clips are reused while scrolling, so the shown
// ones are sorted by position.
std::vector<IkesuContainerElementMC*> IkesuContainerMC::shownOrder() const {
    std::vector<const Placed*> placed;
    for (const Placed& p : pool_)
        if (p.pos >= 0) placed.push_back(&p);
    std::sort(placed.begin(), placed.end(), [](const Placed* a, const Placed* b) { return a->pos < b->pos; });
    std::vector<IkesuContainerElementMC*> out;
    out.reserve(placed.size());
    for (const Placed* p : placed) out.push_back(p->mc.get());
    return out;
}

void IkesuContainerMC::placeRows() {
    const int n = static_cast<int>(order_.size());
    int first = 0;
    int last = -1;
    if (n > 0) {
        // One place beyond each edge of the window, so that a row entering it is drawn whole.
        const double cy = container->y();
        // If rows began at 0 and stood 50 apart, a window from 0 to 200 with the container at -120
        // would give 2 - 1 = 1 and 6 + 1 = 7, so positions 1 to 7 before the cut to the list's
        // ends.
        first = static_cast<int>(std::floor((viewTop_ - cy - ELEMENT_FIRST_Y) / MARGIN_Y)) - 1;
        last = static_cast<int>(std::floor((viewBottom_ - cy - ELEMENT_FIRST_Y) / MARGIN_Y)) + 1;
        first = std::max(first, 0);
        last = std::min(last, n - 1);
    }
    std::vector<bool> covered(static_cast<std::size_t>(std::max(last - first + 1, 0)), false);
    // Clips outside the range are freed first, so the loop below can take them and the pool grows
    // only when none is left.
    for (Placed& p : pool_) {
        if (p.pos < 0) continue;
        if (p.pos < first || p.pos > last) {
            p.pos = -1;
            p.mc->unbind();
            container->removeChild(p.mc.get());
        } else {
            covered[static_cast<std::size_t>(p.pos - first)] = true;
        }
    }
    std::size_t spare = 0;
    for (int pos = first; pos <= last; ++pos) {
        if (covered[static_cast<std::size_t>(pos - first)]) continue;
        while (spare < pool_.size() && pool_[spare].pos >= 0) ++spare;
        if (spare == pool_.size()) {
            pool_.push_back({std::make_shared<IkesuContainerElementMC>(), -1});
            // The row size is measured once, on the first clip before it shows a fish;
            // reloadContainer needs it for the extent.
            if (pool_.size() == 1) rowBounds_ = pool_.front().mc->getBounds(pool_.front().mc.get());
        }
        Placed& p = pool_[spare];
        p.pos = pos;
        p.mc->setElement(getFishVec[order_[static_cast<std::size_t>(pos)]], powerUpSellFlg);
        p.mc->setX(ELEMENT_FIRST_X);
        p.mc->setY(ELEMENT_FIRST_Y + MARGIN_Y * pos);
        p.mc->setVisible(true);
        container->addChild(p.mc);
    }
}

void IkesuContainerMC::reloadContainer() {
    for (Placed& p : pool_) {
        p.pos = -1;
        p.mc->unbind();
    }
    container->removeChildren();
    container->addChild(containerBaseMC);
    order_.clear();
    if (getFishVec.empty()) return;
    std::vector<Key> keys;
    keys.reserve(getFishVec.size());
    for (const IkesuFishRow& r : getFishVec) keys.push_back({r.moneyValue, r.nameValue, r.rareValue});
    order_ = sortOrder(keys, sortStat, hantenFlg);
    // Has to come before the extent is drawn, since the first call creates the clip that
    // rowBounds_ is measured from.
    placeRows();
    // The extent spans the whole list though only a few clips exist: ten rows give nine spacings
    // plus one row height. It goes in at index 1, between the base and the rows.
    const double rows = static_cast<double>(order_.size() - 1) * MARGIN_Y;
    rt::Graphics& g = extent_->graphics();
    g.clear();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(ELEMENT_FIRST_X + rowBounds_.left(), ELEMENT_FIRST_Y + rowBounds_.top(), rowBounds_.width,
               rows + rowBounds_.height);
    g.endFill();
    container->addChildAt(extent_, 1);
}

// The container returns to its first position before the reload, because placeRows works out the
// visible rows from its y. The old scroll is removed before another takes over the container.
void IkesuContainerMC::reLoadScroll() {
    container->setX(containerFirst_.x);
    container->setY(containerFirst_.y);
    reloadContainer();
    container->setMask(scrollMask);
    if (myScroll) myScroll->_remove();
    myScroll = std::make_unique<MyScroll>(container);
    myScroll->_start();
    container->setVisible(true);
}

void IkesuContainerMC::changeSortMode(int mode) {
    sortStat = mode;
    releaseRows();
    buildRows();
    reLoadScroll();
}

// A slot past the end of the lock vector counts as unlocked.
bool IkesuContainerMC::locked(int vecIndex) const {
    const auto& locks = Main::root().pro->statusManager.ikesuLockVec;
    const auto i = static_cast<std::size_t>(vecIndex);
    return i < locks.size() && locks[i] == 1;
}

void IkesuContainerMC::syncMarks() {
    for (Placed& p : pool_)
        if (p.pos >= 0) p.mc->syncMark();
}

void IkesuContainerMC::play_loop() {
    // Whether the list is moving is read before the scroll advances, and a tap made while it moves
    // is dropped.
    const bool moving = myScroll && myScroll->isMoving();
    for (Placed& p : pool_) {
        IkesuContainerElementMC& row = *p.mc;
        if (p.pos >= 0 && (row.buttonFlg & IkesuContainerElementMC::BTN_CHECK) != 0 &&
            !locked(row.vecIndex) && !moving) {
            Main::root().soundMaster->playSE("SE_BUTTON");
            if (row.checkFlg)
                row.checkNoneSyori();
            else
                row.checkSyori();
        }
        // Cleared for every clip, even when the tap was refused, so that it cannot take effect in
        // a later frame.
        row.buttonFlg = 0;
    }
    // Both flags are worked out from all rows, including those without a clip. With five rows, two
    // of them locked and the other three marked, allSelectFlg stays true.
    saleEnabledFlg = false;
    allSelectFlg = true;
    std::size_t lockCnt = 0;
    for (const IkesuFishRow& row : getFishVec) {
        if (row.checkFlg) saleEnabledFlg = true;
        if (locked(row.vecIndex))
            ++lockCnt;
        else if (!row.checkFlg)
            allSelectFlg = false;
    }
    if (myScroll) myScroll->play_loop();
    // Placement follows the scroll step so that the clips match the container's new y in the same
    // frame.
    placeRows();
    // With no fish, or only locked ones, there is nothing to select and the flag is forced off.
    if (getFishVec.empty() || lockCnt == getFishVec.size()) allSelectFlg = false;
}

// Marks the rows themselves, so fish scrolled out of view are included, then refreshes the clips
// on screen.
void IkesuContainerMC::allCheck() {
    for (IkesuFishRow& row : getFishVec)
        if (!locked(row.vecIndex)) row.checkFlg = true;
    syncMarks();
}

void IkesuContainerMC::allCheckNone() {
    for (IkesuFishRow& row : getFishVec) row.checkFlg = false;
    syncMarks();
}

int IkesuContainerMC::getFishGoukei() const {
    int n = 0;
    for (const IkesuFishRow& row : getFishVec) n += row.checkFlg ? 1 : 0;
    return n;
}

int IkesuContainerMC::getMoneyGoukei() const {
    int sum = 0;
    for (const IkesuFishRow& row : getFishVec)
        if (row.checkFlg) sum += row.moneyValue;
    return sum;
}

void IkesuContainerMC::saleSyori() {
    StatusManager& sm = Main::root().pro->statusManager;
    int removed = 0;
    for (const IkesuFishRow& row : getFishVec) {
        if (!row.checkFlg) continue;
        sm.addMoney(row.moneyValue);
        // Each slot number is lowered by the removals already made: marked slots 2 and 5 are
        // removed as 2 and 4. This relies on getFishVec being in ascending slot order, which holds
        // because sorting changes only order_.
        sm.removeIkesuFish(row.vecIndex - removed);
        ++removed;
    }
    releaseRows();
    buildRows();
    reLoadScroll();
}

// Rows are released first so that no clip is still bound or attached when its _delete drops the
// tap listener.
void IkesuContainerMC::_remove() {
    releaseRows();
    for (Placed& p : pool_) p.mc->_delete();
    pool_.clear();
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    container->removeChildren();
    removeChildren();
}
