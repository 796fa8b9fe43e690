/*
 * Keeps the shared state of built things as plain fields that subclasses and callers read back.
 * Locking runs from setLock through the virtual setKaihouMoney, so a subclass can redraw its price
 * there. The key lock is separate from the money lock: setBuildingKagi records it, while
 * buildingKagiShime and buildingKagiAke turn it on and off.
 */
#include "building/BuildingMCBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "lib/StatusManager.h"

BuildingMCBase::BuildingMCBase(std::string_view symbolName) : rt::MovieClip(symbolName) {
    gateNo = gateNoOfClassName(symbolName);
}

int BuildingMCBase::gateNoOfClassName(std::string_view className) {
    // Both digits must exist before they are read; a shorter name counts as having no gate number.
    if (className.size() < 7) return 0;
    const char a = className[5];
    const char b = className[6];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

void BuildingMCBase::fixTile() {
    // Rounding up makes an edge belong to the lower tile: with a width of 640, x = 640 gives
    // column 1 and x = 641 gives column 2.
    xIndex = static_cast<int>(std::ceil(x() / StatusManager::HAIKEI_WIDTH));
    yIndex = static_cast<int>(std::ceil(y() / StatusManager::HAIKEI_HEIGHT));
}

void BuildingMCBase::setLock(int price) {
    // The state must be set before the price, because GateLockBase::setKaihouMoney shows its sign
    // only when stat is already STAT_LOCK.
    stat = STAT_LOCK;
    setKaihouMoney(price);
}

void BuildingMCBase::setUnLock() {
    stat = STAT_UNLOCK;
}

void BuildingMCBase::setKaihouMoney(int price) {
    kaihouMoney = price;
}

void BuildingMCBase::setNoCheckFlg(bool flag) {
    noCheckFlg = flag;
}

void BuildingMCBase::setHitAreaKabe(rt::DisplayObject* clip) {
    hitAreaKabe = clip;
}

void BuildingMCBase::setKagiMC(rt::DisplayObject* clip) {
    _kagi = clip;
}

void BuildingMCBase::setBuildingKagi(int textId, int eventNo) {
    kagiFlg = true;
    kagiTextId = textId;
    kagiEventNo = eventNo;
}

void BuildingMCBase::buildingKagiShime() {
    if (_kagi)
        _kagi->setVisible(true);
    else
        rt::Log::warning("BuildingMCBase: " + name() + " has a key lock but no lock mark");
    // The lock holds even when no mark is registered; only the picture is lost.
    kagiKakaruFlg = true;
}

void BuildingMCBase::buildingKagiAke() {
    if (_kagi) _kagi->setVisible(false);
    kagiKakaruFlg = false;
}

void BuildingMCBase::nonDisp(bool hide) {
    setVisible(!hide);
    nonDispFlg = hide;
}
