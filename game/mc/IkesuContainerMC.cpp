#include "mc/IkesuContainerMC.h"

#include <algorithm>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/text/Utf16.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerElementMC.h"
#include "system/MyScroll.h"

RT_BIND_CLASS(IkesuContainerMC, "IkesuContainerMC");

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
        if (fromEnd != (hantenFlg == 1)) std::reverse(order.begin(), order.end());
        return order;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) order.push_back(i);
    if (hantenFlg != 1) std::reverse(order.begin(), order.end());
    return order;
}

IkesuContainerMC::IkesuContainerMC() : rt::MovieClip("IkesuContainerMC") {
    container = std::dynamic_pointer_cast<rt::MovieClip>(childByName("container"));
    scrollMask = childByName("scrollMask");
    containerBaseMC = container->childByName("containerBaseMC");
    containerFirst_ = {container->x(), container->y()};
    powerUpSellFlg = Main::root().pro->statusManager.powerUpSellInterval > 0 ? 1 : 0;
    buildRows();
}

IkesuContainerMC::~IkesuContainerMC() = default;

void IkesuContainerMC::buildRows() {
    const auto& ikesu = Main::root().pro->statusManager.ikesuVec;
    for (std::size_t i = 0; i < ikesu.size(); ++i) {
        if (ikesu[i] == 0) continue;
        auto row = std::make_shared<IkesuContainerElementMC>();
        row->setElement(static_cast<int>(i), powerUpSellFlg);
        getFishVec.push_back(std::move(row));
    }
}

void IkesuContainerMC::releaseRows() {
    shown_.clear();
    for (auto& row : getFishVec) {
        if (auto* p = row->parent()) p->removeChild(row.get());
        row->_delete();
    }
    getFishVec.clear();
}

void IkesuContainerMC::reloadContainer() {
    container->removeChildren();
    container->addChild(containerBaseMC);
    shown_.clear();
    if (getFishVec.empty()) return;
    std::vector<Key> keys;
    keys.reserve(getFishVec.size());
    for (const auto& r : getFishVec) keys.push_back({r->moneyValue, r->nameValue, r->rareValue});
    double y = ELEMENT_FIRST_Y;
    for (std::size_t i : sortOrder(keys, sortStat, hantenFlg)) {
        auto& row = getFishVec[i];
        row->setX(ELEMENT_FIRST_X);
        row->setY(y);
        y += MARGIN_Y;
        container->addChild(row);
        shown_.push_back(row.get());
    }
}

void IkesuContainerMC::reLoadScroll() {
    reloadContainer();
    container->setX(containerFirst_.x);
    container->setY(containerFirst_.y);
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

bool IkesuContainerMC::locked(const IkesuContainerElementMC& row) const {
    const auto& locks = Main::root().pro->statusManager.ikesuLockVec;
    const auto i = static_cast<std::size_t>(row.vecIndex);
    return i < locks.size() && locks[i] == 1;
}

void IkesuContainerMC::play_loop() {
    saleEnabledFlg = false;
    allSelectFlg = true;
    std::size_t lockCnt = 0;
    for (auto& row : getFishVec) {
        if ((row->buttonFlg & IkesuContainerElementMC::BTN_CHECK) != 0 && !locked(*row) &&
            !(myScroll && myScroll->isMoving())) {
            Main::root().soundMaster->playSE("SE_BUTTON");
            if (row->checkFlg)
                row->checkNoneSyori();
            else
                row->checkSyori();
        }
        row->buttonFlg = 0;
        if (row->checkFlg) saleEnabledFlg = true;
        if (locked(*row))
            ++lockCnt;
        else if (!row->checkFlg)
            allSelectFlg = false;
    }
    if (myScroll) myScroll->play_loop();
    if (getFishVec.empty() || lockCnt == getFishVec.size()) allSelectFlg = false;
}

void IkesuContainerMC::allCheck() {
    for (auto& row : getFishVec)
        if (!locked(*row)) row->checkSyori();
}

void IkesuContainerMC::allCheckNone() {
    for (auto& row : getFishVec) row->checkNoneSyori();
}

int IkesuContainerMC::getFishGoukei() const {
    int n = 0;
    for (const auto& row : getFishVec) n += row->checkFlg ? 1 : 0;
    return n;
}

int IkesuContainerMC::getMoneyGoukei() const {
    int sum = 0;
    for (const auto& row : getFishVec)
        if (row->checkFlg) sum += row->moneyValue;
    return sum;
}

void IkesuContainerMC::saleSyori() {
    StatusManager& sm = Main::root().pro->statusManager;
    int removed = 0;
    for (const auto& row : getFishVec) {
        if (!row->checkFlg) continue;
        sm.addMoney(row->moneyValue);
        sm.removeIkesuFish(row->vecIndex - removed);
        ++removed;
    }
    releaseRows();
    buildRows();
    reLoadScroll();
}

void IkesuContainerMC::_remove() {
    releaseRows();
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    container->removeChildren();
    removeChildren();
}
