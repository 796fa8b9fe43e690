// StatusManager: the fish preserve, the encyclopedia and collections.
#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"

using namespace statusShared;

// A fish goes into the first slot holding 0, the mark for an empty one. On false the fish was not
// stored, so the caller has to deal with it.
bool StatusManager::addIkesu(int fishNo) {
    onFlush("addIkesu");
    for (auto& slot : ikesuVec) {
        if (slot == 0) {
            slot = fishNo;
            return true;
        }
    }
    logInfo("addIkesu() @ the preserve is full; fish " + std::to_string(fishNo) + " is not kept");
    return false;
}

// Closes the gap and refills the end with 0, so the vector keeps its length and the fish keep
// their order: removing index 1 from 3, 7, 5, 0 leaves 3, 5, 0, 0. Indexes after the removed one
// shift down by one.
void StatusManager::removeIkesuFish(int index) {
    if (!elementAt(ikesuVec, index, "removeIkesuFish")) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    ikesuVec.erase(ikesuVec.begin() + at);
    ikesuVec.push_back(0);
    // The locks are matched to fish by position, so they must shift in the same way, or a lock
    // would pass to a neighbour. The size test covers a lock vector shorter than the fish vector.
    if (at < static_cast<std::ptrdiff_t>(ikesuLockVec.size())) {
        ikesuLockVec.erase(ikesuLockVec.begin() + at);
        ikesuLockVec.push_back(0);
    }
}

int StatusManager::checkIkesuFishNum() const {
    return static_cast<int>(std::count_if(ikesuVec.begin(), ikesuVec.end(), [](int f) { return f != 0; }));
}

// Passing 0 would count the empty slots, as those hold 0.
int StatusManager::cntIkesuFishNum(int fishNo) const {
    return static_cast<int>(std::count(ikesuVec.begin(), ikesuVec.end(), fishNo));
}

// Removes up to n fish of one kind and stops early when none is left, so asking for 5 with 2
// present removes 2. An n of 0 or less removes none.
void StatusManager::minusFish(int fishNo, int n) {
    for (int pass = 0; pass < n; ++pass) {
        // The search starts afresh on each pass, because the removal shifts the slots and makes
        // the old iterator invalid.
        auto it = std::find(ikesuVec.begin(), ikesuVec.end(), fishNo);
        if (it == ikesuVec.end()) break;
        removeIkesuFish(static_cast<int>(it - ikesuVec.begin()));
    }
    onFlush("minusFish");
}

void StatusManager::addwatchFish(int fishNo) {
    if (int* count = elementAt(watchFishVec, fishNo, "addwatchFish"))
        *count = std::min(*count + 1, WATCH_FISH_MAX);
}

// Writes today's date without looking at the old one, so the caller has to call it on the first
// catch only.
void StatusManager::addFirstHuntFishDate(int fishNo) {
    // The range is tested on the year vector alone; the month and day vectors are indexed with the
    // same number and must be as long.
    if (fishNo < 0 || fishNo >= static_cast<int>(watchFishDateYearVec.size())) {
        logWarning("addFirstHuntFishDate() @ no fish " + std::to_string(fishNo) + "; ignored");
        return;
    }
    rt::Runtime& runtime = rt::Runtime::current();
    const rt::DateParts today = runtime.calendar().toParts(runtime.clock().unixMs());
    const auto i = static_cast<std::size_t>(fishNo);
    watchFishDateYearVec[i] = today.year;
    // The calendar's month is stored one higher, so a month part of 0 is kept as 1.
    watchFishDateMonthVec[i] = today.month + 1;
    watchFishDateDateVec[i] = today.day;
    onFlush("addFirstHuntFishDate");
}

// Complete once each fish from 1 to FISH_DATA_ROW has a count above 0, with fish 201 left out of
// the demand. The first missing fish ends the search.
bool StatusManager::checkCompZukan() const {
    constexpr int HIDDEN_FISH = 201;
    for (int fish = 1; fish <= FISH_DATA_ROW; ++fish) {
        if (fish == HIDDEN_FISH) continue;
        if (watchFishVec[static_cast<std::size_t>(fish)] <= 0) return false;
    }
    return true;
}

// Object numbers start at 18 for this set, so object 18 sets flag 0 and object 20 sets flag 2.
void StatusManager::getWakame(int objectNo) {
    if (int* flag = elementAt(eventGetWakameVec, objectNo - 18, "getWakame")) *flag = 1;
    onFlush("getWakame");
}

// The set is complete when no flag is still 0, so entry 0 counts as well.
bool StatusManager::checkCompWakame() const {
    return std::find(eventGetWakameVec.begin(), eventGetWakameVec.end(), 0) == eventGetWakameVec.end();
}

// The same scheme with another offset: object 24 maps to flag 0.
void StatusManager::getGomi(int objectNo) {
    if (int* flag = elementAt(eventGetGomiVec, objectNo - 24, "getGomi")) *flag = 1;
    onFlush("getGomi");
}

bool StatusManager::checkCompGomi() const {
    return std::find(eventGetGomiVec.begin(), eventGetGomiVec.end(), 0) == eventGetGomiVec.end();
}

void StatusManager::winFish(int index) {
    if (int* flag = elementAt(eventWinFishVec, index, "winFish")) *flag = 1;
    onFlush("winFish");
}

bool StatusManager::checkCompWinFish() const {
    return std::find(eventWinFishVec.begin(), eventWinFishVec.end(), 0) == eventWinFishVec.end();
}

// This win has a flag of its own, so checkCompWinFish does not depend on it.
void StatusManager::winFishKakusareta() {
    eventWinFishKakusaretaFlg = 1;
    onFlush("winFishKakusareta");
}

bool StatusManager::checkWinFishKakusareta() const {
    return eventWinFishKakusaretaFlg == 1;
}

void StatusManager::getPopechi(int index) {
    int* flag = elementAt(collectPopechiFlgVec, index, "getPopechi");
    // A bad index must leave here, before the item is granted below.
    if (!flag) return;
    *flag = 1;
    // Each index has a matching treasure item five numbers higher: index 2 grants item 7.
    addItem4(index + 5, 1);
    onFlush("getPopechi");
}

// The five boss setters write 1, so a repeated win changes nothing further.
void StatusManager::setWinMidBoss1() {
    midBoss1Flg = 1;
    onFlush("setWinMidBoss1");
}
void StatusManager::setWinMidBoss2() {
    midBoss2Flg = 1;
    onFlush("setWinMidBoss2");
}
void StatusManager::setWinMidBoss3() {
    midBoss3Flg = 1;
    onFlush("setWinMidBoss3");
}
void StatusManager::setWinMidBoss4() {
    midBoss4Flg = 1;
    onFlush("setWinMidBoss4");
}
void StatusManager::setWinMidBoss5() {
    midBoss5Flg = 1;
    onFlush("setWinMidBoss5");
}
