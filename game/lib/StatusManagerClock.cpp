// StatusManager: the clock, countdowns and time away.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/MyUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"
#include "system/BaseSharedObject.h"
#include "system/SaveValue.h"

namespace {

using namespace statusShared;

// A clamped countdown rests at 0 when its wait is over.
void clampedCountdown(int& value, int seconds, int set) {
    // The sum is made in long long so that two large ints cannot overflow before the clamp. With
    // set at 1 the old value is dropped; otherwise seconds is added, so 5 left with -10 gives -5,
    // which is stored as 0.
    const long long next = set == 1 ? seconds : static_cast<long long>(value) + seconds;
    value = clampInt(next, 0, INT_TOP);
}

// An inactivating countdown is -1 (inactive) whenever it would be 0 or less.
void inactivatingCountdown(int& value, int seconds, bool set) {
    // The same wide sum, but here set is a bool, so the callers that take an int turn it into set
    // == 1 first.
    const long long next = set ? seconds : static_cast<long long>(value) + seconds;
    // 0 is never stored: 5 left with -10 gives -5 and becomes -1, and so does 1 left with -1. Code
    // that tests one of these countdowns can therefore treat a value above 0 as running.
    value = next <= 0 ? -1 : clampInt(next, 1, INT_TOP);
}

// The key joins two methods: chudanSyori writes the time under it and houchiSyori reads it back,
// so both must use the same text.
constexpr std::string_view CHUDAN_TIME_KEY = "chudanTime";
// 3600 * 168 is 604800 seconds, or seven days, the longest absence houchiSyori credits.
constexpr int TIME_AWAY_MAX_SECONDS = 3600 * 168;

}  // namespace

// The four indexed adders share one pattern: elementAt turns the index into a pointer, or gives
// none and the call changes nothing, and clampedCountdown does the arithmetic. A negative seconds
// counts down.
void StatusManager::addTeikiBonusMoneyInterval(int index, int seconds, int set) {
    if (int* v = elementAt(teikiBonusMoneyTimeVec, index, "addTeikiBonusMoneyInterval"))
        clampedCountdown(*v, seconds, set);
}
void StatusManager::addTeikiBonusPearlInterval(int index, int seconds, int set) {
    if (int* v = elementAt(teikiBonusPearlTimeVec, index, "addTeikiBonusPearlInterval"))
        clampedCountdown(*v, seconds, set);
}
void StatusManager::addTakarabakoNormalInterval(int index, int seconds, int set) {
    if (int* v = elementAt(takarabakoNormalTimeVec, index, "addTakarabakoNormalInterval"))
        clampedCountdown(*v, seconds, set);
}
void StatusManager::addTakarabakoGoldInterval(int index, int seconds, int set) {
    if (int* v = elementAt(takarabakoGoldTimeVec, index, "addTakarabakoGoldInterval"))
        clampedCountdown(*v, seconds, set);
}
void StatusManager::addKisekaeRewardInterval(int seconds, int set) {
    clampedCountdown(kisekaeRewardInterval, seconds, set);
    // Just a restart is reported to onFlush. The per-second decrements from timeUpdate come
    // through here too and would otherwise report on every tick while the wait runs.
    if (set == 1) onFlush("addKisekaeRewardInterval");
}
// From here down the adders use the inactivating rule, so a finished wait reads -1 rather than the
// 0 of the adders above.
void StatusManager::addEsaInterval(int seconds, bool set) {
    inactivatingCountdown(esaInterval, seconds, set);
}
void StatusManager::addLoupeInterval(int seconds, bool set) {
    inactivatingCountdown(loupeInterval, seconds, set);
}
void StatusManager::addPowerUpMamoriInterval(int seconds, int set) {
    inactivatingCountdown(powerUpMamoriInterval, seconds, set == 1);
}
void StatusManager::addPowerUpTuriunInterval(int seconds, int set) {
    inactivatingCountdown(powerUpTuriunInterval, seconds, set == 1);
}
void StatusManager::addPowerUpTakarabakoInterval(int seconds, int set) {
    inactivatingCountdown(powerUpTakarabakoInterval, seconds, set == 1);
}
void StatusManager::addPowerUpSellInterval(int seconds, int set) {
    inactivatingCountdown(powerUpSellInterval, seconds, set == 1);
}
void StatusManager::addGachaInterval(int seconds, int set) {
    inactivatingCountdown(gachaInterval, seconds, set == 1);
}

void StatusManager::addKisekaeRewardKaisu(int n, int set) {
    // With set at 1, n becomes the count; otherwise it is a change, and a fall below zero stops at
    // 0.
    const long long next = set == 1 ? n : static_cast<long long>(kisekaeRewardKaisu) + n;
    kisekaeRewardKaisu = clampInt(next, 0, INT_TOP);
    onFlush("addKisekaeRewardKaisu");
}

void StatusManager::setUsingEsaNo(int itemNo) {
    usingEsaNo = itemNo;
    onFlush("setUsingEsaNo");
}

void StatusManager::setUsingLoupeNo(int itemNo) {
    usingLoupeNo = itemNo;
    onFlush("setUsingLoupeNo");
}

// Advances the state by one second, so it has to be called once per second of play. Absences are
// handled by houchiSyori, which takes the whole gap in one step.
void StatusManager::timeUpdate() {
    // The counter sticks at PLAY_TIME_MAX instead of growing past it.
    playTime = playTime >= PLAY_TIME_MAX ? PLAY_TIME_MAX : playTime + 1;
    // The zero check keeps this from adding again on later ticks once count 53 has been raised,
    // although playTime stays above the limit.
    if (zissekiCntVec[53] == 0 && playTime >= 360000) addZissekiCnt(53, 1);

    // Entries are numbered from 1, so the loop includes the MAX index and leaves entry 0 alone.
    // The test for more than 0 passes over waits that are already finished.
    for (int n = 1; n <= TEIKI_BONUS_MONEY_MAX; ++n)
        if (teikiBonusMoneyTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusMoneyInterval(n, -1);
    for (int n = 1; n <= TEIKI_BONUS_PEARL_MAX; ++n)
        if (teikiBonusPearlTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusPearlInterval(n, -1);
    for (int n = 1; n <= TAKARABAKO_NORMAL_MAX; ++n)
        if (takarabakoNormalTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoNormalInterval(n, -1);
    for (int n = 1; n <= TAKARABAKO_GOLD_MAX; ++n)
        if (takarabakoGoldTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoGoldInterval(n, -1);

    // The single countdowns follow the same rule: a value of 0 or -1 is not running and is left as
    // it is.
    if (kisekaeRewardInterval > 0) addKisekaeRewardInterval(-1);
    if (esaInterval > 0) addEsaInterval(-1);
    if (loupeInterval > 0) addLoupeInterval(-1);
    if (powerUpMamoriInterval > 0) addPowerUpMamoriInterval(-1);
    if (powerUpTuriunInterval > 0) addPowerUpTuriunInterval(-1);
    if (powerUpTakarabakoInterval > 0) addPowerUpTakarabakoInterval(-1);
    if (powerUpSellInterval > 0) addPowerUpSellInterval(-1);
    if (gachaInterval > 0) addGachaInterval(-1);
}

// Stores the current time as the start of an absence. The value goes in as a double, which holds
// present-day millisecond counts exactly, and houchiSyori later measures from it.
void StatusManager::chudanSyori() {
    const int64_t now = rt::Runtime::current().clock().unixMs();
    so_.data.set(CHUDAN_TIME_KEY, SaveValue(static_cast<double>(now)));
    so_.flush();
}

// Credits the time since the last stored mark: running countdowns drop by the seconds away and
// life is regained. With no usable mark, as on a first run, nothing is credited and just a new
// mark is written.
void StatusManager::houchiSyori() {
    const SaveValue& stored = so_.data.get(CHUDAN_TIME_KEY);
    const std::optional<double> chudanTime = stored.isText() && stored.toText().empty()
                                                 ? std::nullopt  // an empty text is no time, not the epoch
                                                 : plainNumber(stored);
    if (chudanTime) {
        const auto prev = static_cast<int64_t>(*chudanTime);
        int64_t elapsedMs = MyUtil::getElapsedTime(rt::Runtime::current().clock(), prev);
        // Two limits apply in turn, CHUDAN_TIME_MAX in milliseconds and then seven days in
        // seconds. The second also keeps the value small enough for the cast to int.
        elapsedMs = std::min<int64_t>(elapsedMs, CHUDAN_TIME_MAX);
        const int s = static_cast<int>(std::min<int64_t>(elapsedMs / 1000, TIME_AWAY_MAX_SECONDS));

        // The tests match those in timeUpdate, but the step is s. A wait of 100 after 250 seconds
        // away ends at 0 and does not carry the spare 150 anywhere.
        for (int n = 1; n <= TEIKI_BONUS_MONEY_MAX; ++n)
            if (teikiBonusMoneyTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusMoneyInterval(n, -s);
        for (int n = 1; n <= TEIKI_BONUS_PEARL_MAX; ++n)
            if (teikiBonusPearlTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusPearlInterval(n, -s);
        for (int n = 1; n <= TAKARABAKO_NORMAL_MAX; ++n)
            if (takarabakoNormalTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoNormalInterval(n, -s);
        for (int n = 1; n <= TAKARABAKO_GOLD_MAX; ++n)
            if (takarabakoGoldTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoGoldInterval(n, -s);
        // The plain form of the mutator, so the dress-up wait marks nothing here either.
        if (kisekaeRewardInterval > 0) addKisekaeRewardInterval(-s);
        // For this group an absence longer than the wait leaves -1, the inactive value.
        if (esaInterval > 0) addEsaInterval(-s);
        if (loupeInterval > 0) addLoupeInterval(-s);
        if (powerUpMamoriInterval > 0) addPowerUpMamoriInterval(-s);
        if (powerUpTuriunInterval > 0) addPowerUpTuriunInterval(-s);
        if (powerUpTakarabakoInterval > 0) addPowerUpTakarabakoInterval(-s);
        if (powerUpSellInterval > 0) addPowerUpSellInterval(-s);
        if (gachaInterval > 0) addGachaInterval(-s);

        // Without pro_ the rate is 0, so the countdowns still move but no life returns.
        const double rate = pro_ ? pro_->lifeIntervalKaihuku : 0;
        // The division is done in double, so odd seconds count: 101 seconds at a rate of 0.1 is
        // 50.5 * 0.1, or 5.05, floored to 5.
        const double regained = std::floor(static_cast<double>(s) / 2 * rate);
        // The amount is limited before the cast, since a double too large for int has no defined
        // conversion. addPlayerDamage then stops at the life maximum.
        addPlayerDamage(static_cast<int>(std::min<double>(regained, INT_TOP)));
    }
    // The mark must move after the gap was used; otherwise the next call would credit the same
    // seconds again.
    chudanSyori();
    so_.flush();
}
