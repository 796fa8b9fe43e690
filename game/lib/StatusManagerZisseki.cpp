// StatusManager: achievements and usage logs.
#include <limits>

#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"

using namespace statusShared;

// Adds to the count without looking at the achievement's state or its target, so it never grants
// the achievement, even when the target is passed. addZissekiCnt() is the one that grants.
void StatusManager::addZissekiCntFirst(int no, int n) {
    if (no < 0 || no >= static_cast<int>(zissekiCntVec.size())) {
        logWarning("addZissekiCntFirst() @ no achievement " + std::to_string(no));
        return;
    }
    zissekiCntVec[static_cast<std::size_t>(no)] += n;
    onFlush("addZissekiCntFirst");
}

void StatusManager::addLogCntInsute(int n) {
    addLog(logCntInsute, n, "addLogCntInsute");
}

// Counts only while the achievement is still at ZISSEKI_STAT_NONE; once granted, its count stays
// as it is here. With a target of 10, a count of 8 and n of 3, the count becomes 11 and the state
// ZISSEKI_STAT_GET_1. The part above the target is kept.
void StatusManager::addZissekiCnt(int no, int n) {
    int* stat = elementAt(zissekiStatusVec, no, "addZissekiCnt");
    if (!stat || *stat != ZISSEKI_STAT_NONE) return;
    int& cnt = zissekiCntVec[static_cast<std::size_t>(no)];
    // The sum is made in long long and then clamped, so a count at INT_TOP stays there instead of
    // wrapping to a negative number.
    cnt = clampInt(static_cast<long long>(cnt) + n, std::numeric_limits<int>::min(), INT_TOP);
    const int target = pro_ ? pro_->dataTables.getZissekiDataMokuhyou(no) : 0;
    if (cnt >= target) setZissekiStats(no, ZISSEKI_STAT_GET_1);
    onFlush("addZissekiCnt");
}

// Subtracts whatever the achievement's state is and never takes a granted state back. The count
// may fall below 0.
void StatusManager::minusZissekiCnt(int no, int n) {
    int* cnt = elementAt(zissekiCntVec, no, "minusZissekiCnt");
    if (!cnt) return;
    *cnt = clampInt(static_cast<long long>(*cnt) - n, std::numeric_limits<int>::min(), INT_TOP);
    onFlush("minusZissekiCnt");
}

// Writes any state without checking the order of states. It flushes by itself, so addZissekiCnt()
// flushes twice when it grants.
void StatusManager::setZissekiStats(int no, int stat) {
    int* slot = elementAt(zissekiStatusVec, no, "setZissekiStats");
    if (!slot) return;
    *slot = stat;
    onFlush("setZissekiStats");
}

// Achievements come in runs of five consecutive numbers that share one event but have their own
// targets. The same step goes to each: first 21 with step 1 counts 21 to 25. A negative step is
// turned positive for minusZissekiCnt(), and a step of 0 still goes through addZissekiCnt(), which
// compares count and target again.
void StatusManager::zissekiFamily(int first, int step) {
    for (int no = first; no < first + 5; ++no) {
        if (step >= 0)
            addZissekiCnt(no, step);
        else
            minusZissekiCnt(no, -step);
    }
}

// Any minus other than 0 takes one off again. The four equipment checks use adjoining runs: 21 to
// 25, 26 to 30, 31 to 35 and 36 to 40.
void StatusManager::checkZissekiSoubiMori(int minus) {
    zissekiFamily(21, minus != 0 ? -1 : 1);
}
void StatusManager::checkZissekiSoubiAtama(int minus) {
    zissekiFamily(26, minus != 0 ? -1 : 1);
}
void StatusManager::checkZissekiSoubiBody(int minus) {
    zissekiFamily(31, minus != 0 ? -1 : 1);
}
void StatusManager::checkZissekiSoubiFriend(int minus) {
    zissekiFamily(36, minus != 0 ? -1 : 1);
}

// The fish number is not used: each call counts 1, so the caller decides what is a new fish.
void StatusManager::checkZissekiBattleResultShinki(int /*fishNo*/) {
    zissekiFamily(1, 1);
}
void StatusManager::checkZissekiQuestClear() {
    zissekiFamily(11, 1);
}
void StatusManager::checkZissekiGachaMawasu() {
    zissekiFamily(16, 1);
}
// The amount itself is the step, so 30 adds 30 to each of 41 to 45.
void StatusManager::addZissekiGetUroko(int n) {
    zissekiFamily(41, n);
}

// First counts the battle for 46 to 50, then looks at achievement 56, which needs every fish from
// 1 to FISH_DATA_ROW to have reached its third hunting target. One fish short and nothing is
// added.
void StatusManager::checkZissekiBattleResultAll(int /*fishNo*/) {
    zissekiFamily(46, 1);
    if (!pro_) return;
    int reached = 0;
    for (int fish = 1; fish <= FISH_DATA_ROW; ++fish) {
        if (watchFishVec[static_cast<std::size_t>(fish)] >= pro_->dataTables.getFishDataHuntMokuhyou3(fish))
            ++reached;
    }
    // Repeating this after 56 has been granted changes nothing, as addZissekiCnt() ignores granted
    // achievements.
    if (reached == FISH_DATA_ROW) addZissekiCnt(56, 1);
}

// Achievement 51 needs a talk with every guest. Its count stays 0 until the last guest, so a count
// other than 0 means it is done and no flag needs setting.
void StatusManager::checkZissekiGetGuestTalk(int talkNo) {
    if (zissekiCntVec[51] != 0) return;
    int* flag = elementAt(zissekiGuestTalkFlgVec, talkNo, "checkZissekiGetGuestTalk");
    if (!flag) return;
    *flag = 1;
    // The flush comes before the completeness check, since that check returns early while guests
    // are missing and the new flag would otherwise go unflushed.
    onFlush("checkZissekiGetGuestTalk");
    for (int n = ZISSEKI_TALK_PIGS; n <= ZISSEKI_TALK_HUGU; ++n)
        if (zissekiGuestTalkFlgVec[static_cast<std::size_t>(n)] != 1) return;
    addZissekiCnt(51, 1);
}

// The flag makes each area count once: the first arrival adds 1 to achievement 52, and later ones
// return before the count.
void StatusManager::checkZissekiTotatsuAreaTanpatsu(int totatsuNo) {
    int* flag = elementAt(zissekiAreaTotatsuTanpatsuVec, totatsuNo, "checkZissekiTotatsuAreaTanpatsu");
    if (!flag || *flag != 0) return;
    *flag = 1;
    addZissekiCnt(52, 1);
    onFlush("checkZissekiTotatsuAreaTanpatsu");
}

// Common body of the usage counters. The counter is passed by reference and changed in place,
// clamped to the int range, and op is the name handed to the flush.
void StatusManager::addLog(int& log, int n, std::string_view op) {
    log = clampInt(static_cast<long long>(log) + n, std::numeric_limits<int>::min(), INT_TOP);
    onFlush(std::string(op));
}

void StatusManager::addLogHuntNum(int n) {
    addLog(logHuntNum, n, "addLogHuntNum");
}
void StatusManager::addLogGetAllMoney(int n) {
    addLog(logGetAllMoney, n, "addLogGetAllMoney");
}
void StatusManager::addLogUseAllMoney(int n) {
    addLog(logUseAllMoney, n, "addLogUseAllMoney");
}
void StatusManager::addLogGetAllSinzyu(int n) {
    addLog(logGetAllSinzyu, n, "addLogGetAllSinzyu");
}
void StatusManager::addLogUseAllSinzyu(int n) {
    addLog(logUseAllSinzyu, n, "addLogUseAllSinzyu");
}
void StatusManager::addLogGetAllUroko(int n) {
    addLog(logGetAllUroko, n, "addLogGetAllUroko");
}
void StatusManager::addLogUseAllUroko(int n) {
    addLog(logUseAllUroko, n, "addLogUseAllUroko");
}
void StatusManager::addLogGetAllUrokoR(int n) {
    addLog(logGetAllUrokoR, n, "addLogGetAllUrokoR");
}
void StatusManager::addLogUseAllUrokoR(int n) {
    addLog(logUseAllUrokoR, n, "addLogUseAllUrokoR");
}
void StatusManager::addLogGachaNormal(int n) {
    addLog(logGachaNormal, n, "addLogGachaNormal");
}
void StatusManager::addLogGachaKisekae(int n) {
    addLog(logGachaKisekae, n, "addLogGachaKisekae");
}
void StatusManager::addLogCntRetry(int n) {
    addLog(logCntRetry, n, "addLogCntRetry");
}
void StatusManager::addLogCntReward(int n) {
    addLog(logCntReward, n, "addLogCntReward");
}
