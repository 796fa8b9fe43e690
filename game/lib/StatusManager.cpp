#include "lib/StatusManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "Tables.h"
#include "common/MyUtil.h"
#include "corvane/core/Log.h"
#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "system/BaseSharedObject.h"
#include "system/SaveValue.h"

namespace {

using SM = StatusManager;
constexpr int INT_TOP = std::numeric_limits<int>::max();
constexpr int NO_EXTRA = std::numeric_limits<int>::min();

void logInfo(std::string_view text) {
    corvane::Log::logInfo("StatusManager", text);
}
void logWarning(std::string_view text) {
    corvane::Log::logWarning("StatusManager", text);
}

// ---- The saved fields: key, member, new-game value and the values a load accepts ----

struct IntField {
    std::string_view key;
    int SM::*member;
    int newGame;
    int lo;
    int hi;
    int extra = NO_EXTRA;                     // one more accepted value outside lo..hi
    int rt::DateParts::*clockPart = nullptr;  // new-game value read from the local clock
};

struct RealField {
    std::string_view key;
    double SM::*member;
    double newGame;
    double lo;
    double hi;
};

struct TextField {
    std::string_view key;
    std::string SM::*member;
    std::string_view newGame;
};

struct IntVecField {
    std::string_view key;
    std::vector<int> SM::*member;
    int length;
    int (*newGameAt)(int index);
    int lo;
    int hi;
};

struct RealVecField {
    std::string_view key;
    std::vector<double> SM::*member;
    int length;
    double (*newGameAt)(int index);
};

int zero(int) {
    return 0;
}
int minusOne(int) {
    return -1;
}
double realZero(int) {
    return 0;
}

constexpr double NEW_GAME_POS[SM::PLAYER_POS_LENGTH] = {-631.6, -150, 951.9, 668.5, 951.9, 680};

// The achievement counts a new game starts with (seeded through addZissekiCntFirst).
int zissekiCntNewGame(int no) {
    if (no >= 26 && no <= 35) return 6;
    if ((no >= 36 && no <= 40) || no == 52) return 1;
    return 0;
}

// Levels above LEVEL_MAX come from older saves; the title scene repairs them with FixTheLevel.
const IntField INT_FIELDS[] = {
    {"loadOK", &SM::loadOK, 0, 0, 1},
    {"playTime", &SM::playTime, 0, 0, SM::PLAY_TIME_MAX},
    {"review", &SM::review, 0, 0, 1},
    {"soundBgmFlg", &SM::soundBgmFlg, 1, SM::SOUND_OFF, SM::SOUND_ON},
    {"bgmNo", &SM::bgmNo, 1, 1, 1},
    {"soundSeFlg", &SM::soundSeFlg, 1, SM::SOUND_OFF, SM::SOUND_ON},
    {"rank", &SM::rank, 1, 1, 1},
    {"guideDisp", &SM::guideDisp, 1, 0, 1},
    {"guideEnd", &SM::guideEnd, 0, 0, 1},
    {"playerSoubiHead", &SM::playerSoubiHead, 1, 1, SM::KISEKAE_ATAMA_DATA_ROW},
    {"playerSoubiBody", &SM::playerSoubiBody, 1, 1, SM::KISEKAE_KARADA_DATA_ROW},
    {"playerSoubiMori", &SM::playerSoubiMori, -1, 1, SM::MORI_DATA_ROW, -1},
    {"playerSoubiFriend", &SM::playerSoubiFriend, 1, 1, SM::KISEKAE_FRIEND_DATA_ROW},
    {"haveFriend", &SM::haveFriend, 0, 0, 1},
    {"taihoMaeSoubiHead", &SM::taihoMaeSoubiHead, 1, 1, SM::KISEKAE_ATAMA_DATA_ROW},
    {"taihoMaeSoubiBody", &SM::taihoMaeSoubiBody, 1, 1, SM::KISEKAE_KARADA_DATA_ROW},
    {"taihoMaeSoubiMori", &SM::taihoMaeSoubiMori, 1, 1, SM::MORI_DATA_ROW, -1},
    {"taihoMaeSoubiFriend", &SM::taihoMaeSoubiFriend, 1, 1, SM::KISEKAE_FRIEND_DATA_ROW},
    {"playerFieldNo", &SM::playerFieldNo, SM::FIELD_KAITEI, 1, SM::FIELD_DATA_ROW},
    {"playerAreaNo", &SM::playerAreaNo, 1, 0, SM::FIELD_AREA_DATA_ROW},
    {"playerLifeMax", &SM::playerLifeMax, 100, 1, INT_TOP},
    {"playerLife", &SM::playerLife, 100, 0, INT_TOP},
    {"playerLevel", &SM::playerLevel, 1, 1, INT_TOP},
    {"playerKeikenRui", &SM::playerKeikenRui, 0, 0, SM::KEIKEN_MAX},
    {"ikesuSize", &SM::ikesuSize, SM::IKESU_MAX, 1, SM::IKESU_MAX},
    {"usingEsaNo", &SM::usingEsaNo, 0, 0, SM::ITEM_BENRI_ESA_3},
    {"usingLoupeNo", &SM::usingLoupeNo, 0, SM::ITEM_BENRI_LOUPE_1, SM::ITEM_BENRI_LOUPE_3, 0},
    {"esaInterval", &SM::esaInterval, -1, -1, INT_TOP},
    {"loupeInterval", &SM::loupeInterval, -1, -1, INT_TOP},
    {"powerUpMamoriInterval", &SM::powerUpMamoriInterval, -1, -1, INT_TOP},
    {"powerUpSellInterval", &SM::powerUpSellInterval, -1, -1, INT_TOP},
    {"powerUpTuriunInterval", &SM::powerUpTuriunInterval, -1, -1, INT_TOP},
    {"powerUpTakarabakoInterval", &SM::powerUpTakarabakoInterval, -1, -1, INT_TOP},
    {"rouletteCountAll", &SM::rouletteCountAll, 0, 0, INT_TOP},
    {"rouletteHazureCnt", &SM::rouletteHazureCnt, 0, 0, INT_TOP},
    {"rouletteStumpStock", &SM::rouletteStumpStock, 0, 0, INT_TOP},
    {"gachaInterval", &SM::gachaInterval, -1, -1, INT_TOP},
    {"gachaNormalFirstFlg", &SM::gachaNormalFirstFlg, 0, 0, 1},
    {"gachaKaihouStat", &SM::gachaKaihouStat, 1, 1, 6},
    {"gachaTicket", &SM::gachaTicket, 0, 0, INT_TOP},
    {"startDayDateYear", &SM::startDayDateYear, 0, 0, 9999, NO_EXTRA, &rt::DateParts::year},
    {"startDayDateMonth", &SM::startDayDateMonth, 0, 0, 11, NO_EXTRA, &rt::DateParts::month},
    {"startDayDateDate", &SM::startDayDateDate, 0, 1, 31, NO_EXTRA, &rt::DateParts::day},
    {"startDayDateHour", &SM::startDayDateHour, 0, 0, 23, NO_EXTRA, &rt::DateParts::hours},
    {"startDayDateMin", &SM::startDayDateMin, 0, 0, 59, NO_EXTRA, &rt::DateParts::minutes},
    {"kameRidatsuFlg", &SM::kameRidatsuFlg, SM::KAME_NAKAMA, SM::KAME_NAKAMA, SM::KAME_RIDATSU},
    {"questTutorialFlg", &SM::questTutorialFlg, 0, SM::STAT_QUEST_TUT_HASSEIMAE,
     SM::STAT_QUEST_TUT_HASSEIOWARI},
    {"supportMoriGachaFlg", &SM::supportMoriGachaFlg, 0, 0, 2},
    {"eventManbouTuttaFlg", &SM::eventManbouTuttaFlg, 0, 0, 1},
    {"eventWinFishKakusaretaFlg", &SM::eventWinFishKakusaretaFlg, 0, 0, 1},
    {"subRusubanEndFlg", &SM::subRusubanEndFlg, 0, 0, 1},
    {"logHuntNum", &SM::logHuntNum, 0, 0, INT_TOP},
    {"logGetAllMoney", &SM::logGetAllMoney, 0, 0, INT_TOP},
    {"logUseAllMoney", &SM::logUseAllMoney, 0, 0, INT_TOP},
    {"logGetAllSinzyu", &SM::logGetAllSinzyu, 0, 0, INT_TOP},
    {"logUseAllSinzyu", &SM::logUseAllSinzyu, 0, 0, INT_TOP},
    {"logGetAllUroko", &SM::logGetAllUroko, 0, 0, INT_TOP},
    {"logUseAllUroko", &SM::logUseAllUroko, 0, 0, INT_TOP},
    {"logGetAllUrokoR", &SM::logGetAllUrokoR, 0, 0, INT_TOP},
    {"logUseAllUrokoR", &SM::logUseAllUrokoR, 0, 0, INT_TOP},
    {"logGachaNormal", &SM::logGachaNormal, 0, 0, INT_TOP},
    {"logGachaKisekae", &SM::logGachaKisekae, 0, 0, INT_TOP},
    {"logCntRetry", &SM::logCntRetry, 0, 0, INT_TOP},
    {"logCntReward", &SM::logCntReward, 0, 0, INT_TOP},
    {"logCntInsute", &SM::logCntInsute, 0, 0, INT_TOP},
    {"midBoss1Flg", &SM::midBoss1Flg, 0, 0, 1},
    {"midBoss2Flg", &SM::midBoss2Flg, 0, 0, 1},
    {"midBoss3Flg", &SM::midBoss3Flg, 0, 0, 1},
    {"midBoss4Flg", &SM::midBoss4Flg, 0, 0, 1},
    {"midBoss5Flg", &SM::midBoss5Flg, 0, 0, 1},
    {"kisekaeRewardInterval", &SM::kisekaeRewardInterval, -1, -1, INT_TOP},
    {"kisekaeRewardKaisu", &SM::kisekaeRewardKaisu, SM::KISEKAE_REWARD_MAX, 0, SM::KISEKAE_REWARD_MAX},
    {"adSkipTicketOtameshi", &SM::adSkipTicketOtameshi, 0, 0, INT_TOP},
    {"adSkipTicketStock", &SM::adSkipTicketStock, 0, 0, INT_TOP},
    {"adSkipTicketMax", &SM::adSkipTicketMax, 0, 0, INT_TOP},
    {"kiyakuDouiFlg", &SM::kiyakuDouiFlg, 0, 0, 1},
};

// Pearls have no lower bound: spending is not clamped at 0.
const RealField REAL_FIELDS[] = {
    {"money", &SM::money, 0, 0, SM::MONEY_MAX},
    {"pearl", &SM::pearl, 0, -std::numeric_limits<double>::max(), SM::PEARL_MAX},
};

const TextField TEXT_FIELDS[] = {
    {"playerName", &SM::playerName, ""},
    {"playerSyougou", &SM::playerSyougou, SM::PLAYER_SYOUGOU_VEC[0]},
};

const IntVecField INT_VEC_FIELDS[] = {
    {"areaKaihouVec", &SM::areaKaihouVec, 200, zero, SM::AREA_KAIHOU_MAE, SM::AREA_KAIHOU_ATO},
    {"watchFishVec", &SM::watchFishVec, 332, zero, 0, SM::WATCH_FISH_MAX},
    {"watchFishDateYearVec", &SM::watchFishDateYearVec, 332, zero, 0, 9999},
    {"watchFishDateMonthVec", &SM::watchFishDateMonthVec, 332, zero, 0, 12},
    {"watchFishDateDateVec", &SM::watchFishDateDateVec, 332, zero, 0, 31},
    {"ikesuVec", &SM::ikesuVec, SM::IKESU_MAX, zero, 0, SM::FISH_DATA_ROW},
    {"ikesuLockVec", &SM::ikesuLockVec, SM::IKESU_MAX, zero, 0, 1},
    {"eventStatusVec", &SM::eventStatusVec, SM::EVENT_DATA_ROW,
     [](int i) { return i == 1 ? SM::EVENT_STAT_HASSEI : SM::EVENT_STAT_HASSEIMAE; },
     SM::EVENT_STAT_HASSEIMAE, SM::EVENT_STAT_DELETE},
    {"bossStatVec", &SM::bossStatVec, 201, zero, SM::BOSS_STAT_TAIKI, SM::BOSS_STAT_END},
    {"bossLifeVec", &SM::bossLifeVec, 201, zero, SM::BOSS_LIFE_GEKIHA, INT_TOP},
    {"tobiraKagiVec", &SM::tobiraKagiVec, SM::TOBIRA_KAGI_MAX + 1, zero, 0, 1},
    {"zissekiStatusVec", &SM::zissekiStatusVec, SM::ZISSEKI_DATA_ROW + 1, zero, SM::ZISSEKI_STAT_NONE,
     SM::ZISSEKI_STAT_GET_2},
    {"zissekiCntVec", &SM::zissekiCntVec, SM::ZISSEKI_DATA_ROW + 1, zissekiCntNewGame, 0, INT_TOP},
    {"getItem1Vec", &SM::getItem1Vec, SM::ITEM1_DATA_ROW + 1, zero, 0, SM::ITEM_MAX},
    {"getItem2Vec", &SM::getItem2Vec, SM::ITEM2_DATA_ROW + 1, zero, 0, SM::ITEM_MAX},
    {"getItem3Vec", &SM::getItem3Vec, SM::ITEM3_DATA_ROW + 1, zero, 0, SM::ITEM_MAX},
    {"getItem4Vec", &SM::getItem4Vec, SM::ITEM4_DATA_ROW + 1, zero, 0, SM::ITEM_MAX},
    {"item4BuyFlgVec", &SM::item4BuyFlgVec, SM::ITEM4_DATA_ROW + 1, zero, 0, 1},
    {"getMoriVec", &SM::getMoriVec, SM::MORI_DATA_ROW + 1, zero, 0, 1},
    {"getKisekaeHeadVec", &SM::getKisekaeHeadVec, SM::KISEKAE_ATAMA_DATA_ROW + 1,
     [](int i) { return i <= 6 ? 1 : 0; }, 0, 1},
    {"getKisekaeBodyVec", &SM::getKisekaeBodyVec, SM::KISEKAE_KARADA_DATA_ROW + 1,
     [](int i) { return i <= 6 ? 1 : 0; }, 0, 1},
    {"getKisekaeFriendVec", &SM::getKisekaeFriendVec, SM::KISEKAE_FRIEND_DATA_ROW + 1,
     [](int i) { return i <= 1 ? 1 : 0; }, 0, 1},
    {"collectPopechiFlgVec", &SM::collectPopechiFlgVec, 4, zero, 0, 1},
    {"teikiBonusPearlTimeVec", &SM::teikiBonusPearlTimeVec, SM::TEIKI_BONUS_PEARL_MAX + 1, minusOne, -1,
     INT_TOP},
    {"teikiBonusMoneyTimeVec", &SM::teikiBonusMoneyTimeVec, SM::TEIKI_BONUS_MONEY_MAX + 1, minusOne, -1,
     INT_TOP},
    {"takarabakoNormalTimeVec", &SM::takarabakoNormalTimeVec, SM::TAKARABAKO_NORMAL_MAX + 1, minusOne, -1,
     INT_TOP},
    {"takarabakoGoldTimeVec", &SM::takarabakoGoldTimeVec, SM::TAKARABAKO_GOLD_MAX + 1, minusOne, -1, INT_TOP},
    {"areaToutatsuVec", &SM::areaToutatsuVec, SM::FIELD_AREA_DATA_ROW + 1,
     [](int i) { return i == 1 ? 1 : 0; }, 0, 1},
    {"fishEnabledVec", &SM::fishEnabledVec, SM::FISH_DATA_ROW + 1, zero, 0, 1},
    {"warpKaihouVec", &SM::warpKaihouVec, SM::FIELD_AREA_DATA_ROW + 1, zero, 0, 1},
    {"charaZahyouFlgVec", &SM::charaZahyouFlgVec, 6, zero, 0, 1},
    {"kisekaeNyukaMachiFlgVec", &SM::kisekaeNyukaMachiFlgVec, SM::NYUKAMACHI_MAX + 1, zero, 0, 2},
    {"eventGetWakameVec", &SM::eventGetWakameVec, SM::EVENT_ITEM_NUM_WAKAME, zero, 0, 1},
    {"eventWinFishVec", &SM::eventWinFishVec, SM::EVENT_ITEM_NUM_EMERARU_FISH, zero, 0, 1},
    {"eventGetGomiVec", &SM::eventGetGomiVec, SM::EVENT_ITEM_NUM_GOMI, zero, 0, 1},
    {"zissekiGuestTalkFlgVec", &SM::zissekiGuestTalkFlgVec, 6, zero, 0, 1},
    {"zissekiAreaTotatsuTanpatsuVec", &SM::zissekiAreaTotatsuTanpatsuVec, 7, zero, 0, 1},
    {"getKaihukuItemVec", &SM::getKaihukuItemVec, 5, zero, 0, 1},
};

const RealVecField REAL_VEC_FIELDS[] = {
    {"playerPosVec", &SM::playerPosVec, SM::PLAYER_POS_LENGTH, [](int i) { return NEW_GAME_POS[i]; }},
    {"charaZahyouXVec", &SM::charaZahyouXVec, SM::FIELD_CHARACTER_DATA + 1, realZero},
    {"charaZahyouYVec", &SM::charaZahyouYVec, SM::FIELD_CHARACTER_DATA + 1, realZero},
};

constexpr std::string_view ORDER_QUEST_KEY = "orderQuestVec";

// What a quest slot may hold, element by element (elements 3 and 7 are always 0).
struct Range {
    int lo;
    int hi;
};
const Range ORDER_QUEST_RANGES[SM::ORDER_QUEST_ELEMENT_NUM_MAX] = {
    {SM::QUEST_STAT_IRAIMAE, SM::QUEST_STAT_CHUSEN_END},
    {0, SM::QUEST_DATA_ROW},
    {0, SM::FISH_DATA_ROW},
    {0, 0},
    {0, INT_TOP},
    {0, SM::FIELD_DATA_ROW},
    {0, SM::FIELD_CHARACTER_DATA},
    {0, 0},
    {0, INT_TOP},
    {0, SM::QUE_HOSHU_POWUP_SELL},
    {0, INT_TOP},
};

// ---- Reading stored values ----

// A plain value as a number the way the readers convert it (a text by its number, the empty
// text as 0, a Boolean as 1 or 0); nothing for a list, null, undefined or a non-number.
std::optional<double> plainNumber(const SaveValue& v) {
    if (!(v.isNumber() || v.isText() || v.isBool())) return std::nullopt;
    const double d = v.toNumber();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// An integer, cut toward zero; nothing when it does not fit in 32 bits.
std::optional<int> plainInt(const SaveValue& v) {
    auto d = plainNumber(v);
    if (!d) return std::nullopt;
    const double t = std::trunc(*d);
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(t);
}

std::optional<int> elementInt(double d) {
    return plainInt(SaveValue(d));
}

// The elements of a flat list as integers (an element that is not one is nothing); nothing at
// all when the value is not a flat list.
std::optional<std::vector<std::optional<int>>> listInts(const SaveValue& v) {
    std::vector<std::optional<int>> out;
    auto each = [&](const auto& items, auto conv) {
        out.reserve(items.size());
        for (const auto& e : items) out.push_back(conv(e));
    };
    using K = SaveValue::Kind;
    switch (v.kind()) {
        case K::VI:
            each(v.as<SaveValue::VI>(), [](int e) { return std::optional<int>(e); });
            break;
        case K::VUI:
            each(v.as<SaveValue::VUI>(), [](std::uint32_t e) { return elementInt(static_cast<double>(e)); });
            break;
        case K::VN:
            each(v.as<SaveValue::VN>(), [](double e) { return elementInt(e); });
            break;
        case K::VB:
            out.reserve(v.as<SaveValue::VB>().size());
            for (bool b : v.as<SaveValue::VB>()) out.push_back(b ? 1 : 0);
            break;
        case K::VS:
            each(v.as<SaveValue::VS>(), [](const std::optional<std::string>& e) {
                return e ? plainInt(SaveValue(*e)) : std::nullopt;
            });
            break;
        case K::List:
            each(v.as<SaveValue::List>(), [](const SaveValue& e) { return plainInt(e); });
            break;
        default:
            return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::optional<double>>> listReals(const SaveValue& v) {
    std::vector<std::optional<double>> out;
    auto finite = [](double d) { return std::isfinite(d) ? std::optional<double>(d) : std::nullopt; };
    using K = SaveValue::Kind;
    switch (v.kind()) {
        case K::VN:
            for (double e : v.as<SaveValue::VN>()) out.push_back(finite(e));
            break;
        case K::VI:
            for (int e : v.as<SaveValue::VI>()) out.push_back(e);
            break;
        case K::VUI:
            for (std::uint32_t e : v.as<SaveValue::VUI>()) out.push_back(e);
            break;
        case K::VS:
            for (const auto& e : v.as<SaveValue::VS>())
                out.push_back(e ? plainNumber(SaveValue(*e)) : std::nullopt);
            break;
        case K::List:
            for (const auto& e : v.as<SaveValue::List>()) out.push_back(plainNumber(e));
            break;
        default:
            return std::nullopt;
    }
    return out;
}

// The rows of a list of lists as integer cells; nothing when the value is not such a list.
// A row that is not a list reads as no cells.
std::optional<std::vector<std::vector<std::optional<int>>>> listRows(const SaveValue& v) {
    std::vector<std::vector<std::optional<int>>> rows;
    auto nested = [&](const auto& outer) {
        for (const auto& inner : outer) {
            std::vector<std::optional<int>> cells;
            for (const auto& e : inner) cells.push_back(elementInt(static_cast<double>(e)));
            rows.push_back(std::move(cells));
        }
    };
    using K = SaveValue::Kind;
    switch (v.kind()) {
        case K::List:
            for (const auto& row : v.as<SaveValue::List>()) {
                auto cells = listInts(row);
                rows.push_back(cells ? std::move(*cells) : std::vector<std::optional<int>>{});
            }
            break;
        case K::VVI:
            nested(v.as<SaveValue::VVI>());
            break;
        case K::VVUI:
            nested(v.as<SaveValue::VVUI>());
            break;
        case K::VVN:
            nested(v.as<SaveValue::VVN>());
            break;
        case K::VVS:
            for (const auto& inner : v.as<SaveValue::VVS>()) {
                std::vector<std::optional<int>> cells;
                for (const auto& e : inner) cells.push_back(e ? plainInt(SaveValue(*e)) : std::nullopt);
                rows.push_back(std::move(cells));
            }
            break;
        default:
            return std::nullopt;
    }
    return rows;
}

bool accepts(const IntField& f, int v) {
    return (v >= f.lo && v <= f.hi) || v == f.extra;
}

// What a load could not take as stored: keys the save lacks (an older layout) are listed in one
// line, values that are there but not accepted get a line each.
class LoadReport {
  public:
    void notAccepted(std::string_view key, const SaveValue& stored, std::string_view what) {
        if (stored.isUndefined()) {
            missing_ += missing_.empty() ? "" : ", ";
            missing_ += key;
            return;
        }
        logWarning("dataLoadStart() @ " + std::string(key) + " holds " + stored.toText() + ", " +
                   std::string(what));
    }
    void fitted(std::string_view key, std::size_t stored, std::size_t length) {
        logWarning("dataLoadStart() @ " + std::string(key) + " has " + std::to_string(stored) +
                   " elements instead of " + std::to_string(length) + "; fitted with new-game values");
    }
    void elementsRejected(std::string_view key, int count) {
        if (count == 0) return;
        logWarning("dataLoadStart() @ " + std::string(key) + ": " + std::to_string(count) +
                   " elements not accepted; new-game values taken");
    }
    ~LoadReport() {
        if (!missing_.empty())
            logInfo("dataLoadStart() @ not in the save, new-game values taken: " + missing_);
    }

  private:
    std::string missing_;
};

// One reading of the device's local clock.
rt::DateParts localNow() {
    if (rt::Runtime* runtime = rt::Runtime::currentOrNull())
        return runtime->calendar().toParts(runtime->clock().unixMs());
    rt::SystemClock clock;
    return rt::Calendar().toParts(clock.unixMs());
}

int newGameValue(const IntField& f, const rt::DateParts& now) {
    return f.clockPart ? now.*(f.clockPart) : f.newGame;
}

std::vector<int> newGameVector(const IntVecField& f) {
    std::vector<int> v(static_cast<std::size_t>(f.length));
    for (int i = 0; i < f.length; ++i) v[static_cast<std::size_t>(i)] = f.newGameAt(i);
    return v;
}

std::vector<double> newGameVector(const RealVecField& f) {
    std::vector<double> v(static_cast<std::size_t>(f.length));
    for (int i = 0; i < f.length; ++i) v[static_cast<std::size_t>(i)] = f.newGameAt(i);
    return v;
}

std::vector<std::vector<int>> emptyOrderQuests() {
    std::vector<std::vector<int>> q(SM::ORDER_QUEST_SLOTS);
    for (int s = 1; s < SM::ORDER_QUEST_SLOTS; ++s)
        q[static_cast<std::size_t>(s)].assign(SM::ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    return q;
}

// ---- Rules ----

// The element of a fixed vector at index, or nothing (with a log line) when the index lies
// outside it: a number from a table or a caller that the vector does not hold.
template <class T>
T* elementAt(std::vector<T>& v, int index, std::string_view op) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) {
        logWarning(std::string(op) + "() @ index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(static_cast<long long>(v.size()) - 1) + "; ignored");
        return nullptr;
    }
    return &v[static_cast<std::size_t>(index)];
}

template <class T>
const T* elementAt(const std::vector<T>& v, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) return nullptr;
    return &v[static_cast<std::size_t>(index)];
}

int clampInt(long long v, long long lo, long long hi) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

// A clamped countdown rests at 0 when its wait is over.
void clampedCountdown(int& value, int seconds, int set) {
    const long long next = set == 1 ? seconds : static_cast<long long>(value) + seconds;
    value = clampInt(next, 0, INT_TOP);
}

// An inactivating countdown is -1 (inactive) whenever it would be 0 or less.
void inactivatingCountdown(int& value, int seconds, bool set) {
    const long long next = set ? seconds : static_cast<long long>(value) + seconds;
    value = next <= 0 ? -1 : clampInt(next, 1, INT_TOP);
}

// The repairs of the title's rollback, by the event key of the running row.
constexpr int ROLLBACK_KEY_MORI_FIRST = 3;
constexpr int ROLLBACK_KEY_TAIHO = 10;
constexpr int ROLLBACK_KEY_SYAKUHOU = 16;
constexpr int ROLLBACK_KEY_RYOURININ = 72;
constexpr int ROLLBACK_KEY_NOROI = 93;
constexpr int ROLLBACK_KEY_END_RYOURININ = 106;
constexpr int ROLLBACK_KEY_DENSETSU = 101;
constexpr int ROLLBACK_KEY_104 = 104;
constexpr int ROLLBACK_KEY_105 = 105;

// A comma list of a data cell as integers; an empty or non-numeric element reads 0.
std::vector<int> commaInts(std::string_view text) {
    std::vector<int> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(',', start);
        std::string part(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        char* stop = nullptr;
        const double d = std::strtod(part.c_str(), &stop);
        out.push_back(
            stop != part.c_str() && std::isfinite(d)
                ? clampInt(static_cast<long long>(std::trunc(d)), std::numeric_limits<int>::min(), INT_TOP)
                : 0);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Quest candidates are QuestData rows 1 to 41; the last two rows are the tutorial's.
constexpr int QUEST_CANDIDATE_ROWS = SM::QUEST_DATA_ROW - 2;
constexpr int QUEST_KEY_ITEM_GRADE = 74;
// Order quest elements.
constexpr std::size_t OQ_STAT = 0, OQ_QUEST = 1, OQ_FISH = 2, OQ_NUM = 4, OQ_FIELD = 5, OQ_CHARA = 6,
                      OQ_LEVEL = 8, OQ_KIND = 9, OQ_AMOUNT = 10;

constexpr std::string_view CHUDAN_TIME_KEY = "chudanTime";
constexpr int TIME_AWAY_MAX_SECONDS = 3600 * 168;

}  // namespace

StatusManager::StatusManager(BaseSharedObject& so, Pro* pro) : so_(so), pro_(pro) {
    if (so_.data.get("loadOK").toInt() == 1) {
        orderQuestVec = emptyOrderQuests();
        dataLoadStart();
    } else {
        initStart();
    }
    initCompleted = true;
    // A battle that was running when the game last stopped counts as lost.
    for (std::size_t no = 0; no < bossStatVec.size(); ++no) {
        if (bossStatVec[no] == BOSS_STAT_BATTLE) setBossStat(static_cast<int>(no), BOSS_STAT_REVENGE_STANBY);
    }
}

void StatusManager::initStart() {
    const rt::DateParts now = localNow();
    for (const auto& f : INT_FIELDS) this->*(f.member) = newGameValue(f, now);
    for (const auto& f : REAL_FIELDS) this->*(f.member) = f.newGame;
    for (const auto& f : TEXT_FIELDS) this->*(f.member) = std::string(f.newGame);
    for (const auto& f : REAL_VEC_FIELDS) this->*(f.member) = newGameVector(f);
    for (const auto& f : INT_VEC_FIELDS) this->*(f.member) = newGameVector(f);

    zissekiCntVec.assign(zissekiCntVec.size(), 0);
    for (int no = 26; no <= 35; ++no) addZissekiCntFirst(no, 6);
    for (int no = 36; no <= 40; ++no) addZissekiCntFirst(no, 1);
    addZissekiCntFirst(52, 1);

    so_.data.set(ORDER_QUEST_KEY, SaveValue::List(ORDER_QUEST_SLOTS, SaveValue::List{}));
    orderQuestVec = emptyOrderQuests();
    saveOrderQuestVec();

    onFlush("initStart");
}

void StatusManager::dataLoadStart() {
    const SaveData& data = so_.data;
    LoadReport report;
    std::optional<rt::DateParts> now;  // read once, only when a start-date part needs it

    for (const auto& f : INT_FIELDS) {
        const SaveValue& stored = data.get(f.key);
        std::optional<int> v = plainInt(stored);
        if (v && accepts(f, *v)) {
            this->*(f.member) = *v;
            continue;
        }
        if (f.clockPart && !now) now = localNow();
        this->*(f.member) = f.clockPart ? (*now).*(f.clockPart) : f.newGame;
        report.notAccepted(f.key, stored, "not accepted; new-game value taken");
    }

    for (const auto& f : REAL_FIELDS) {
        const SaveValue& stored = data.get(f.key);
        std::optional<double> v = plainNumber(stored);
        if (v && *v >= f.lo && *v <= f.hi) {
            this->*(f.member) = *v;
            continue;
        }
        this->*(f.member) = f.newGame;
        report.notAccepted(f.key, stored, "not accepted; new-game value taken");
    }

    for (const auto& f : TEXT_FIELDS) {
        const SaveValue& stored = data.get(f.key);
        // A stored "true" or "false" comes back from the database as a Boolean.
        if (stored.isText() || stored.isBool() || stored.isNumber()) {
            this->*(f.member) = stored.toText();
            continue;
        }
        this->*(f.member) = std::string(f.newGame);
        report.notAccepted(f.key, stored, "not a text; new-game value taken");
    }

    for (const auto& f : INT_VEC_FIELDS) {
        std::vector<int> out = newGameVector(f);
        const SaveValue& stored = data.get(f.key);
        auto elements = listInts(stored);
        if (!elements) {
            report.notAccepted(f.key, stored, "not a list; new-game values taken");
            this->*(f.member) = std::move(out);
            continue;
        }
        // The harpoon list of the older layout (107 elements) only lacks the last harpoon.
        const bool olderHarpoonList =
            f.member == &SM::getMoriVec && elements->size() == static_cast<std::size_t>(MORI_DATA_ROW);
        if (elements->size() != out.size() && !olderHarpoonList)
            report.fitted(f.key, elements->size(), out.size());
        int rejected = 0;
        const std::size_t n = std::min(out.size(), elements->size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& e = (*elements)[i];
            if (e && *e >= f.lo && *e <= f.hi)
                out[i] = *e;
            else
                ++rejected;
        }
        report.elementsRejected(f.key, rejected);
        this->*(f.member) = std::move(out);
    }

    for (const auto& f : REAL_VEC_FIELDS) {
        std::vector<double> out = newGameVector(f);
        const SaveValue& stored = data.get(f.key);
        auto elements = listReals(stored);
        if (!elements) {
            report.notAccepted(f.key, stored, "not a list; new-game values taken");
            this->*(f.member) = std::move(out);
            continue;
        }
        if (elements->size() != out.size()) report.fitted(f.key, elements->size(), out.size());
        int rejected = 0;
        const std::size_t n = std::min(out.size(), elements->size());
        for (std::size_t i = 0; i < n; ++i) {
            if ((*elements)[i])
                out[i] = *(*elements)[i];
            else
                ++rejected;
        }
        report.elementsRejected(f.key, rejected);
        this->*(f.member) = std::move(out);
    }

    // Life follows its maximum, which was read above.
    if (playerLife > playerLifeMax) {
        logWarning("dataLoadStart() @ playerLife " + std::to_string(playerLife) + " is above playerLifeMax " +
                   std::to_string(playerLifeMax) + "; full life taken");
        playerLife = playerLifeMax;
    }

    loadOrderQuestVec();
}

void StatusManager::dataSave() {
    SaveData& data = so_.data;
    for (const auto& f : INT_FIELDS) data.set(f.key, SaveValue(this->*(f.member)));
    data.set("loadOK", SaveValue(1));
    for (const auto& f : REAL_FIELDS) data.set(f.key, SaveValue(this->*(f.member)));
    for (const auto& f : TEXT_FIELDS) data.set(f.key, SaveValue(this->*(f.member)));
    for (const auto& f : INT_VEC_FIELDS) data.set(f.key, SaveValue(SaveValue::VI(this->*(f.member))));
    for (const auto& f : REAL_VEC_FIELDS) data.set(f.key, SaveValue(SaveValue::VN(this->*(f.member))));
    saveOrderQuestVec();
}

void StatusManager::play_loop() {
    if (soFlushFlg == 0) return;
    dataSave();
    const bool written = so_.flush();
    if (written || so_.torikomiSaikidou) {
        // After an imported save the store refuses every write until the restart, by design.
        soFlushFlg = 0;
        if (flushFailing_) logInfo("play_loop() @ the save is written again");
        flushFailing_ = false;
        return;
    }
    if (!flushFailing_) logWarning("play_loop() @ the save could not be written; trying again next frame");
    flushFailing_ = true;
}

void StatusManager::onFlush(const std::string& /*tag*/) {
    soFlushFlg = 1;
}

void StatusManager::saveOrderQuestVec() {
    // The stored form: row 0 empty, rows 1 to 3 the eleven integers of each slot.
    SaveValue::List rows(ORDER_QUEST_SLOTS, SaveValue::List{});
    for (int s = 1; s < ORDER_QUEST_SLOTS; ++s) {
        SaveValue::List cells;
        cells.reserve(ORDER_QUEST_ELEMENT_NUM_MAX);
        const auto& slot = orderQuestVec[static_cast<std::size_t>(s)];
        for (int j = 0; j < ORDER_QUEST_ELEMENT_NUM_MAX; ++j)
            cells.emplace_back(j < static_cast<int>(slot.size()) ? slot[static_cast<std::size_t>(j)] : 0);
        rows[static_cast<std::size_t>(s)] = SaveValue(std::move(cells));
    }
    so_.data.set(ORDER_QUEST_KEY, SaveValue(std::move(rows)));
}

void StatusManager::loadOrderQuestVec() {
    orderQuestVec = emptyOrderQuests();
    const SaveValue& stored = so_.data.get(ORDER_QUEST_KEY);
    auto rows = listRows(stored);
    if (!rows) {
        if (stored.isUndefined())
            logInfo("loadOrderQuestVec() @ orderQuestVec is not in the save; the quest slots start empty");
        else
            logWarning("loadOrderQuestVec() @ orderQuestVec holds " + stored.toText() +
                       ", not a list of rows; the quest slots start empty");
        return;
    }
    for (int s = 1; s < ORDER_QUEST_SLOTS; ++s) {
        auto& slot = orderQuestVec[static_cast<std::size_t>(s)];
        if (static_cast<std::size_t>(s) >= rows->size()) continue;  // a missing cell reads 0
        const auto& cells = (*rows)[static_cast<std::size_t>(s)];
        bool accepted = true;
        for (int j = 0; j < ORDER_QUEST_ELEMENT_NUM_MAX && accepted; ++j) {
            if (static_cast<std::size_t>(j) >= cells.size()) break;
            const auto& c = cells[static_cast<std::size_t>(j)];
            const Range r = ORDER_QUEST_RANGES[j];
            if (c && *c >= r.lo && *c <= r.hi)
                slot[static_cast<std::size_t>(j)] = *c;
            else
                accepted = false;
        }
        if (!accepted) {
            slot.assign(ORDER_QUEST_ELEMENT_NUM_MAX, 0);
            logWarning("loadOrderQuestVec() @ quest slot " + std::to_string(s) +
                       " holds a value out of range; the slot starts empty");
        }
    }
}

int StatusManager::getEventNoIndex(int eventKey) const {
    if (!pro_) return 1;
    return pro_->dataTables.getEventDataMatchEventKeyIndex(eventKey);
}

void StatusManager::setBossStat(int bossNo, int stat) {
    if (bossNo < 0 || bossNo >= static_cast<int>(bossStatVec.size())) {
        logWarning("setBossStat() @ no boss " + std::to_string(bossNo));
        return;
    }
    bossStatVec[static_cast<std::size_t>(bossNo)] = stat;
    onFlush("setBossStat");
}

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

void StatusManager::setSyougou(int index) {
    if (index < 0 || index >= static_cast<int>(PLAYER_SYOUGOU_VEC.size())) {
        logWarning("setSyougou() @ no title " + std::to_string(index));
        return;
    }
    playerSyougou = std::string(PLAYER_SYOUGOU_VEC[static_cast<std::size_t>(index)]);
    onFlush("setSyougou");
}

void StatusManager::FixTheLevel() {
    playerLevel = LEVEL_MAX;
    if (pro_) {
        playerLifeMax = pro_->dataTables.getRankDataBaseHP(LEVEL_MAX);
        pro_->setLifeInterval();
    }
    onFlush("FixTheLevel");
}

void StatusManager::setGuideRestart() {
    guideEnd = 0;
    onFlush("setGuideRestart");
}

void StatusManager::checkKiyakuDoui() {
    kiyakuDouiFlg = 1;
    onFlush("checkKiyakuDoui");
}

void StatusManager::changeSoundModeBGM(int mode, int flush) {
    soundBgmFlg = mode;
    if ((mode == SOUND_ON || mode == SOUND_OFF) && bgmVolumeSwitch) bgmVolumeSwitch(mode == SOUND_ON);
    if (flush == 1) onFlush("changeSoundModeBGM");
}

void StatusManager::changeSoundModeSE(int mode, int flush) {
    soundSeFlg = mode;
    if ((mode == SOUND_ON || mode == SOUND_OFF) && seVolumeSwitch) seVolumeSwitch(mode == SOUND_ON);
    if (flush == 1) onFlush("changeSoundModeSE");
}

// ==== Story events, bosses, key doors and the start place ====

int StatusManager::getCurrentEventHassei() const {
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i)
        if (eventStatusVec[i] == EVENT_STAT_HASSEI) return static_cast<int>(i);
    return BLANK_NO;
}

int StatusManager::getCurrentEventKaishi() const {
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i)
        if (eventStatusVec[i] == EVENT_STAT_KAISHI) return static_cast<int>(i);
    return BLANK_NO;
}

void StatusManager::setStoryEvent(int row, int stat, int force) {
    // The table numbers its rows in order, so the row's own number is its index; a row the
    // table lacks reads 0 there and is refused with the negative rows.
    const int index = (row >= 1 && pro_) ? pro_->dataTables.getEventDataNo(row) : 0;
    if (index < 1 || static_cast<std::size_t>(index) >= eventStatusVec.size()) {
        logWarning("setStoryEvent() @ no event row " + std::to_string(row) + " (state " +
                   std::to_string(stat) + " asked); ignored");
        return;
    }
    int& current = eventStatusVec[static_cast<std::size_t>(index)];
    if (force == 1) {
        current = stat;
    } else {
        const bool allowed = (current == EVENT_STAT_HASSEIMAE && stat == EVENT_STAT_HASSEI) ||
                             (current == EVENT_STAT_HASSEI && stat == EVENT_STAT_KAISHI) ||
                             (current == EVENT_STAT_KAISHI && stat == EVENT_STAT_HASSEI) ||
                             (current == EVENT_STAT_KAISHI && stat == EVENT_STAT_END);
        if (allowed) current = stat;
    }
    onFlush("setStoryEvent");
}

void StatusManager::rollbackEvent() {
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i) {
        if (eventStatusVec[i] != EVENT_STAT_KAISHI) continue;
        const int row = static_cast<int>(i);
        setStoryEvent(row, EVENT_STAT_HASSEI);
        // The row's own key, so that a key missing from the table (whose search gives row 1)
        // never repairs the outfit of another event.
        const int key = pro_ ? pro_->dataTables.getEventDataKey(row) : 0;
        switch (key) {
            case ROLLBACK_KEY_MORI_FIRST:
                setSoubi(BLANK_NO, BLANK_NO, -1, BLANK_NO);
                break;
            case ROLLBACK_KEY_TAIHO:
                setSoubi(taihoMaeSoubiHead, taihoMaeSoubiBody, BLANK_NO, taihoMaeSoubiFriend);
                setGetSoubiHead(7, 1);
                setGetSoubiBody(7, 1);
                setGetSoubiFriend(2, 1);
                break;
            case ROLLBACK_KEY_SYAKUHOU:
                setSoubi(7, 7, BLANK_NO, 2);
                break;
            case ROLLBACK_KEY_RYOURININ:
                setSoubi(taihoMaeSoubiHead, taihoMaeSoubiBody, BLANK_NO, taihoMaeSoubiFriend);
                setGetSoubiHead(8, 1);
                setGetSoubiBody(8, 1);
                setGetSoubiFriend(3, 1);
                break;
            case ROLLBACK_KEY_NOROI:
                setSoubi(BLANK_NO, BLANK_NO, 1, BLANK_NO);
                setGetSoubiMori(MORINO_NOROI, 1);
                break;
            case ROLLBACK_KEY_END_RYOURININ:
                setSoubi(8, 8, BLANK_NO, 3);
                break;
            case ROLLBACK_KEY_DENSETSU:
                setSoubi(BLANK_NO, BLANK_NO, 1, BLANK_NO);
                setGetSoubiMori(MORINO_DENSETSU, 1);
                break;
            case ROLLBACK_KEY_105:
                setStoryEvent(row, EVENT_STAT_HASSEIMAE, 1);
                setStoryEvent(row - 1, EVENT_STAT_HASSEI, 1);
                break;
            default:
                break;
        }
    }
    const int row105 = getEventNoIndex(ROLLBACK_KEY_105);
    const int* stat105 = elementAt(eventStatusVec, row105);
    if (stat105 && *stat105 == EVENT_STAT_HASSEI) {
        setStoryEvent(getEventNoIndex(ROLLBACK_KEY_104), EVENT_STAT_HASSEI, 1);
        setStoryEvent(row105, EVENT_STAT_HASSEIMAE, 1);
    }
}

void StatusManager::setBossLife(int bossNo, int life) {
    int* slot = elementAt(bossLifeVec, bossNo, "setBossLife");
    if (!slot) return;
    *slot = life;
    onFlush("setBossLife");
}

void StatusManager::setTobiraKagiKaizyo(int doorNo) {
    if (doorNo < 1 || doorNo > TOBIRA_KAGI_MAX) {
        logWarning("setTobiraKagiKaizyo() @ no door " + std::to_string(doorNo) + "; ignored");
        return;
    }
    tobiraKagiVec[static_cast<std::size_t>(doorNo)] = 1;
    onFlush("setTobiraKagiKaizyo");
}

int StatusManager::getAreaKaihou(int lockNo) const {
    if (lockNo < 1 || static_cast<std::size_t>(lockNo) >= areaKaihouVec.size()) {
        logWarning("getAreaKaihou() @ no lock " + std::to_string(lockNo) + "; read as not opened");
        return AREA_KAIHOU_MAE;
    }
    return areaKaihouVec[static_cast<std::size_t>(lockNo)];
}

int StatusManager::getTobiraKagi(int doorNo) const {
    if (doorNo < 1 || doorNo > TOBIRA_KAGI_MAX || static_cast<std::size_t>(doorNo) >= tobiraKagiVec.size()) {
        logWarning("getTobiraKagi() @ no door " + std::to_string(doorNo) + "; read as unused");
        return 0;
    }
    return tobiraKagiVec[static_cast<std::size_t>(doorNo)];
}

void StatusManager::nextStartPos(int fieldNo, int areaNo) {
    playerFieldNo = fieldNo;
    playerAreaNo = areaNo;
    onFlush("nextStartPos");
}

// ==== Clock, countdowns and time away ====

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
    if (set == 1) onFlush("addKisekaeRewardInterval");
}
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

void StatusManager::timeUpdate() {
    playTime = playTime >= PLAY_TIME_MAX ? PLAY_TIME_MAX : playTime + 1;
    if (zissekiCntVec[53] == 0 && playTime >= 360000) addZissekiCnt(53, 1);

    for (int n = 1; n <= TEIKI_BONUS_MONEY_MAX; ++n)
        if (teikiBonusMoneyTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusMoneyInterval(n, -1);
    for (int n = 1; n <= TEIKI_BONUS_PEARL_MAX; ++n)
        if (teikiBonusPearlTimeVec[static_cast<std::size_t>(n)] > 0) addTeikiBonusPearlInterval(n, -1);
    for (int n = 1; n <= TAKARABAKO_NORMAL_MAX; ++n)
        if (takarabakoNormalTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoNormalInterval(n, -1);
    for (int n = 1; n <= TAKARABAKO_GOLD_MAX; ++n)
        if (takarabakoGoldTimeVec[static_cast<std::size_t>(n)] > 0) addTakarabakoGoldInterval(n, -1);

    if (kisekaeRewardInterval > 0) addKisekaeRewardInterval(-1);
    if (esaInterval > 0) addEsaInterval(-1);
    if (loupeInterval > 0) addLoupeInterval(-1);
    if (powerUpMamoriInterval > 0) addPowerUpMamoriInterval(-1);
    if (powerUpTuriunInterval > 0) addPowerUpTuriunInterval(-1);
    if (powerUpTakarabakoInterval > 0) addPowerUpTakarabakoInterval(-1);
    if (powerUpSellInterval > 0) addPowerUpSellInterval(-1);
    if (gachaInterval > 0) addGachaInterval(-1);
}

void StatusManager::chudanSyori() {
    const int64_t now = rt::Runtime::current().clock().unixMs();
    so_.data.set(CHUDAN_TIME_KEY, SaveValue(static_cast<double>(now)));
    so_.flush();
}

void StatusManager::houchiSyori() {
    const SaveValue& stored = so_.data.get(CHUDAN_TIME_KEY);
    const std::optional<double> chudanTime = stored.isText() && stored.toText().empty()
                                                 ? std::nullopt  // an empty text is no time, not the epoch
                                                 : plainNumber(stored);
    if (chudanTime) {
        const auto prev = static_cast<int64_t>(*chudanTime);
        int64_t elapsedMs = MyUtil::getElapsedTime(rt::Runtime::current().clock(), prev);
        elapsedMs = std::min<int64_t>(elapsedMs, CHUDAN_TIME_MAX);
        const int s = static_cast<int>(std::min<int64_t>(elapsedMs / 1000, TIME_AWAY_MAX_SECONDS));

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
        if (esaInterval > 0) addEsaInterval(-s);
        if (loupeInterval > 0) addLoupeInterval(-s);
        if (powerUpMamoriInterval > 0) addPowerUpMamoriInterval(-s);
        if (powerUpTuriunInterval > 0) addPowerUpTuriunInterval(-s);
        if (powerUpTakarabakoInterval > 0) addPowerUpTakarabakoInterval(-s);
        if (powerUpSellInterval > 0) addPowerUpSellInterval(-s);
        if (gachaInterval > 0) addGachaInterval(-s);

        const double rate = pro_ ? pro_->lifeIntervalKaihuku : 0;
        const double regained = std::floor(static_cast<double>(s) / 2 * rate);
        addPlayerDamage(static_cast<int>(std::min<double>(regained, INT_TOP)));
    }
    chudanSyori();
    so_.flush();
}

// ==== Equipment and life ====

void StatusManager::setSoubi(int head, int body, int mori, int friendNo) {
    if (head != BLANK_NO) playerSoubiHead = head;
    if (body != BLANK_NO) playerSoubiBody = body;
    if (mori != BLANK_NO) playerSoubiMori = mori;
    if (friendNo != BLANK_NO) playerSoubiFriend = friendNo;
    onFlush("setSoubi");
}

void StatusManager::setTaihomaeNo(int head, int body, int mori, int friendNo) {
    taihoMaeSoubiHead = head;
    taihoMaeSoubiBody = body;
    taihoMaeSoubiMori = mori;
    taihoMaeSoubiFriend = friendNo;
    onFlush("setTaihomaeNo");
}

void StatusManager::setGetSoubiHead(int itemNo, int remove) {
    ownSoubi(getKisekaeHeadVec, itemNo, remove, &StatusManager::checkZissekiSoubiAtama, "setGetSoubiHead");
}
void StatusManager::setGetSoubiBody(int itemNo, int remove) {
    ownSoubi(getKisekaeBodyVec, itemNo, remove, &StatusManager::checkZissekiSoubiBody, "setGetSoubiBody");
}
void StatusManager::setGetSoubiFriend(int itemNo, int remove) {
    ownSoubi(getKisekaeFriendVec, itemNo, remove, &StatusManager::checkZissekiSoubiFriend,
             "setGetSoubiFriend");
}
void StatusManager::setGetSoubiMori(int itemNo, int remove) {
    ownSoubi(getMoriVec, itemNo, remove, &StatusManager::checkZissekiSoubiMori, "setGetSoubiMori");
}

void StatusManager::ownSoubi(std::vector<int>& owned, int itemNo, int remove,
                             void (StatusManager::*family)(int), std::string_view op) {
    if (int* flag = elementAt(owned, itemNo, op)) {
        if (remove == 0 && *flag == 0) {
            *flag = 1;
            (this->*family)(0);
        } else if (remove == 1 && *flag == 1) {
            *flag = 0;
            (this->*family)(1);
        }
    }
    onFlush(std::string(op));
}

void StatusManager::addPlayerDamage(int delta) {
    const long long next = static_cast<long long>(playerLife) + delta;
    playerLife = clampInt(next, 0, std::max(playerLifeMax, 0));
}

// ==== Achievements ====

void StatusManager::addZissekiCnt(int no, int n) {
    int* stat = elementAt(zissekiStatusVec, no, "addZissekiCnt");
    if (!stat || *stat != ZISSEKI_STAT_NONE) return;
    int& cnt = zissekiCntVec[static_cast<std::size_t>(no)];
    cnt = clampInt(static_cast<long long>(cnt) + n, std::numeric_limits<int>::min(), INT_TOP);
    const int target = pro_ ? pro_->dataTables.getZissekiDataMokuhyou(no) : 0;
    if (cnt >= target) setZissekiStats(no, ZISSEKI_STAT_GET_1);
    onFlush("addZissekiCnt");
}

void StatusManager::minusZissekiCnt(int no, int n) {
    int* cnt = elementAt(zissekiCntVec, no, "minusZissekiCnt");
    if (!cnt) return;
    *cnt = clampInt(static_cast<long long>(*cnt) - n, std::numeric_limits<int>::min(), INT_TOP);
    onFlush("minusZissekiCnt");
}

void StatusManager::setZissekiStats(int no, int stat) {
    int* slot = elementAt(zissekiStatusVec, no, "setZissekiStats");
    if (!slot) return;
    *slot = stat;
    onFlush("setZissekiStats");
}

void StatusManager::zissekiFamily(int first, int step) {
    for (int no = first; no < first + 5; ++no) {
        if (step >= 0)
            addZissekiCnt(no, step);
        else
            minusZissekiCnt(no, -step);
    }
}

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

// ==== Currencies, items, gacha state and level ====

void StatusManager::addMoney(int n) {
    if (n > 0)
        addLogGetAllMoney(n);
    else if (n < 0)
        addLogUseAllMoney(-n);
    money = std::clamp(money + n, 0.0, static_cast<double>(MONEY_MAX));
    onFlush("addMoney");
}

void StatusManager::addPearl(int n) {
    if (n > 0)
        addLogGetAllSinzyu(n);
    else if (n < 0)
        addLogUseAllSinzyu(-n);
    pearl = std::min(pearl + n, static_cast<double>(PEARL_MAX));
    onFlush("addPearl");
}

void StatusManager::addAdSkipTicketOtameshi(int n) {
    adSkipTicketOtameshi = clampInt(static_cast<long long>(adSkipTicketOtameshi) + n, 0, INT_TOP);
    onFlush("addAdSkipTicketOtameshi");
}

void StatusManager::addAdSkipTicketStock(int n, int set) {
    const long long next = set == 1 ? n : static_cast<long long>(adSkipTicketStock) + n;
    adSkipTicketStock = clampInt(next, 0, INT_TOP);
    onFlush("addAdSkipTicketStock");
}

void StatusManager::addGachaTicket(int n) {
    gachaTicket = clampInt(static_cast<long long>(gachaTicket) + n, std::numeric_limits<int>::min(), INT_TOP);
    onFlush("addGachaTicket");
}

void StatusManager::addHeld(std::vector<int>& held, int itemNo, int n, int max, std::string_view op) {
    if (int* count = elementAt(held, itemNo, op))
        *count = clampInt(static_cast<long long>(*count) + n, 0, max);
    onFlush(std::string(op));
}

void StatusManager::addItem1(int itemNo, int n) {
    addHeld(getItem1Vec, itemNo, n, ITEM_MAX, "addItem1");
}
void StatusManager::addItem2(int itemNo, int n) {
    addHeld(getItem2Vec, itemNo, n, ITEM_MAX, "addItem2");
}
void StatusManager::addItem3(int itemNo, int n) {
    addHeld(getItem3Vec, itemNo, n, ITEM_MAX, "addItem3");
}

void StatusManager::addItem4(int itemNo, int n) {
    const bool scale = itemNo == ITEM_TAKARAMONO_UROKO_1 || itemNo == ITEM_TAKARAMONO_UROKO_2;
    if (scale && n > 0) {
        if (itemNo == ITEM_TAKARAMONO_UROKO_1)
            addLogGetAllUroko(n);
        else
            addLogGetAllUrokoR(n);
        addZissekiGetUroko(n);
    } else if (scale && n < 0) {
        if (itemNo == ITEM_TAKARAMONO_UROKO_1)
            addLogUseAllUroko(-n);
        else
            addLogUseAllUrokoR(-n);
    }
    addHeld(getItem4Vec, itemNo, n, scale ? UROKO_MAX : ITEM_MAX, "addItem4");
}

void StatusManager::minusItem(int category, int itemNo, int n) {
    switch (category) {
        case ITEM_CATEGORY_BENRI:
            addItem1(itemNo, -n);
            break;
        case ITEM_CATEGORY_BATTLE:
            addItem2(itemNo, -n);
            break;
        case ITEM_CATEGORY_KAIHUKU:
            addItem3(itemNo, -n);
            break;
        case ITEM_CATEGORY_TAKARAMONO:
            addItem4(itemNo, -n);
            break;
        default:
            break;
    }
}

void StatusManager::setItem4BuyFlg(int itemNo) {
    if (int* flag = elementAt(item4BuyFlgVec, itemNo, "setItem4BuyFlg")) *flag = 1;
    onFlush("setItem4BuyFlg");
}

void StatusManager::setGgachaKaihouStat(int stage) {
    gachaKaihouStat = stage;
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_MORI, 0);
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_MORI2, 0);
    setKisekaeNyukaMachiFlg(GACHA_SYUBETU_KISEKAE, 0);
    onFlush("setGgachaKaihouStat");
}

void StatusManager::setKisekaeNyukaMachiFlg(int kind, int state) {
    if (int* flag = elementAt(kisekaeNyukaMachiFlgVec, kind, "setKisekaeNyukaMachiFlg")) *flag = state;
    onFlush("setKisekaeNyukaMachiFlg");
}

void StatusManager::setGachaNormalFirstFlg() {
    gachaNormalFirstFlg = 1;
    onFlush("setGachaNormalFirstFlg");
}

void StatusManager::setSupportMoriGachaFlg(int value) {
    supportMoriGachaFlg = value;
    onFlush("setSupportMoriGachaFlg");
}

void StatusManager::addKeikenVal(int n) {
    playerKeikenRui = clampInt(static_cast<long long>(playerKeikenRui) + n, 0, KEIKEN_MAX);
    onFlush("addKeikenVal");
}

void StatusManager::levelUp(int n) {
    playerLevel = clampInt(static_cast<long long>(playerLevel) + n, 1, LEVEL_MAX);
    if (pro_) {
        playerLifeMax = pro_->dataTables.getRankDataBaseHP(playerLevel);
        pro_->setLifeInterval();
    }
    onFlush("levelUp");
}

void StatusManager::setLevelUpMaxStoper() {
    if (pro_) playerKeikenRui = pro_->dataTables.getRankDataNextLevelUpExp(playerLevel - 1);
    onFlush("setLevelUpMaxStoper");
}

void StatusManager::kaihukuSyori(int kind, int n) {
    if (kind == KAIHUKU_SYUBETU_PER) {
        addPlayerDamage(static_cast<int>(static_cast<long long>(playerLifeMax) * n / 100));
    } else if (kind == KAIHUKU_SYUBETU_NUM) {
        addPlayerDamage(n);
    }
}

// ==== Achievement feeders and logs ====

void StatusManager::checkZissekiBattleResultShinki(int /*fishNo*/) {
    zissekiFamily(1, 1);
}
void StatusManager::checkZissekiQuestClear() {
    zissekiFamily(11, 1);
}
void StatusManager::checkZissekiGachaMawasu() {
    zissekiFamily(16, 1);
}
void StatusManager::addZissekiGetUroko(int n) {
    zissekiFamily(41, n);
}

void StatusManager::checkZissekiBattleResultAll(int /*fishNo*/) {
    zissekiFamily(46, 1);
    if (!pro_) return;
    int reached = 0;
    for (int fish = 1; fish <= FISH_DATA_ROW; ++fish) {
        if (watchFishVec[static_cast<std::size_t>(fish)] >= pro_->dataTables.getFishDataHuntMokuhyou3(fish))
            ++reached;
    }
    if (reached == FISH_DATA_ROW) addZissekiCnt(56, 1);
}

void StatusManager::checkZissekiGetGuestTalk(int talkNo) {
    if (zissekiCntVec[51] != 0) return;
    int* flag = elementAt(zissekiGuestTalkFlgVec, talkNo, "checkZissekiGetGuestTalk");
    if (!flag) return;
    *flag = 1;
    onFlush("checkZissekiGetGuestTalk");
    for (int n = ZISSEKI_TALK_PIGS; n <= ZISSEKI_TALK_HUGU; ++n)
        if (zissekiGuestTalkFlgVec[static_cast<std::size_t>(n)] != 1) return;
    addZissekiCnt(51, 1);
}

void StatusManager::checkZissekiTotatsuAreaTanpatsu(int totatsuNo) {
    int* flag = elementAt(zissekiAreaTotatsuTanpatsuVec, totatsuNo, "checkZissekiTotatsuAreaTanpatsu");
    if (!flag || *flag != 0) return;
    *flag = 1;
    addZissekiCnt(52, 1);
    onFlush("checkZissekiTotatsuAreaTanpatsu");
}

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

// ==== Preserve, encyclopedia and collections ====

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

void StatusManager::removeIkesuFish(int index) {
    if (!elementAt(ikesuVec, index, "removeIkesuFish")) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    ikesuVec.erase(ikesuVec.begin() + at);
    ikesuVec.push_back(0);
    if (at < static_cast<std::ptrdiff_t>(ikesuLockVec.size())) {
        ikesuLockVec.erase(ikesuLockVec.begin() + at);
        ikesuLockVec.push_back(0);
    }
}

int StatusManager::checkIkesuFishNum() const {
    return static_cast<int>(std::count_if(ikesuVec.begin(), ikesuVec.end(), [](int f) { return f != 0; }));
}

int StatusManager::cntIkesuFishNum(int fishNo) const {
    return static_cast<int>(std::count(ikesuVec.begin(), ikesuVec.end(), fishNo));
}

void StatusManager::minusFish(int fishNo, int n) {
    for (int pass = 0; pass < n; ++pass) {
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

void StatusManager::addFirstHuntFishDate(int fishNo) {
    if (fishNo < 0 || fishNo >= static_cast<int>(watchFishDateYearVec.size())) {
        logWarning("addFirstHuntFishDate() @ no fish " + std::to_string(fishNo) + "; ignored");
        return;
    }
    rt::Runtime& runtime = rt::Runtime::current();
    const rt::DateParts today = runtime.calendar().toParts(runtime.clock().unixMs());
    const auto i = static_cast<std::size_t>(fishNo);
    watchFishDateYearVec[i] = today.year;
    watchFishDateMonthVec[i] = today.month + 1;
    watchFishDateDateVec[i] = today.day;
    onFlush("addFirstHuntFishDate");
}

bool StatusManager::checkCompZukan() const {
    constexpr int HIDDEN_FISH = 201;
    for (int fish = 1; fish <= FISH_DATA_ROW; ++fish) {
        if (fish == HIDDEN_FISH) continue;
        if (watchFishVec[static_cast<std::size_t>(fish)] <= 0) return false;
    }
    return true;
}

void StatusManager::getWakame(int objectNo) {
    if (int* flag = elementAt(eventGetWakameVec, objectNo - 18, "getWakame")) *flag = 1;
    onFlush("getWakame");
}

bool StatusManager::checkCompWakame() const {
    return std::find(eventGetWakameVec.begin(), eventGetWakameVec.end(), 0) == eventGetWakameVec.end();
}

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

void StatusManager::winFishKakusareta() {
    eventWinFishKakusaretaFlg = 1;
    onFlush("winFishKakusareta");
}

bool StatusManager::checkWinFishKakusareta() const {
    return eventWinFishKakusaretaFlg == 1;
}

void StatusManager::getPopechi(int index) {
    int* flag = elementAt(collectPopechiFlgVec, index, "getPopechi");
    if (!flag) return;
    *flag = 1;
    addItem4(index + 5, 1);
    onFlush("getPopechi");
}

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

// ==== Order quests ====

rt::Random& StatusManager::random() {
    return randomSource ? *randomSource : rt::Runtime::current().random();
}

int StatusManager::draw(int min, int max) {
    return Tutility::getRandom(random(), min, max);
}

bool StatusManager::orderResetFlg(int slot) const {
    switch (slot) {
        case 1:
            return orderReset1Flg != 0;
        case 2:
            return orderReset2Flg != 0;
        case 3:
            return orderReset3Flg != 0;
        default:
            return false;
    }
}

void StatusManager::setOrderResetFlg(int slot, int value) {
    if (slot == 1) orderReset1Flg = value;
    if (slot == 2) orderReset2Flg = value;
    if (slot == 3) orderReset3Flg = value;
}

std::vector<std::pair<int, int>> StatusManager::questRequesters(int quest, int index) {
    std::vector<std::pair<int, int>> pairs;
    if (!pro_) return pairs;
    Tables& t = pro_->dataTables;
    const std::vector<int> fields = commaInts(t.getQuestDataIraiMobuField(quest));
    const std::vector<int> chars = commaInts(t.getQuestDataIraiMobuNo(quest));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int field = fields[i];
        const int chara = i < chars.size() ? chars[i] : 0;
        const int areaRow =
            t.getFieldAreaDataAreaNoMatchIndex(t.getFieldCharacterDataFieldCharMatchaAreaNo(field, chara));
        const int* reached = elementAt(areaToutatsuVec, areaRow);
        if (!reached || *reached != 1) continue;
        bool taken = false;
        for (int other = 1; other <= ORDER_QUEST_NUM_MAX; ++other) {
            if (other == index || orderResetFlg(other)) continue;
            const auto& slot = orderQuestVec[static_cast<std::size_t>(other)];
            if (slot[OQ_FIELD] == field && slot[OQ_CHARA] == chara) taken = true;
        }
        if (!taken) pairs.emplace_back(field, chara);
    }
    return pairs;
}

std::vector<int> StatusManager::questFish(int quest) {
    std::vector<int> fish;
    if (!pro_) return fish;
    Tables& t = pro_->dataTables;
    for (int f : commaInts(t.getQuestDataTaisyouSakana(quest))) {
        const int* enabled = elementAt(fishEnabledVec, f);
        if (enabled && *enabled == 1 && t.getFishDataLevel(f) < playerLevel + 10) fish.push_back(f);
    }
    return fish;
}

void StatusManager::reloadQuest(int index, int /*zyuhukuCheckMode*/, int firstReloadMode) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX || !pro_) {
        logWarning("reloadQuest() @ no quest slot " + std::to_string(index) + "; ignored");
        return;
    }
    Tables& t = pro_->dataTables;
    auto& slot = orderQuestVec[static_cast<std::size_t>(index)];
    slot.assign(ORDER_QUEST_ELEMENT_NUM_MAX, 0);

    std::vector<int> candidates;
    for (int r = 1; r <= QUEST_CANDIDATE_ROWS; ++r) candidates.push_back(t.getQuestDataNo(r));
    bool firstPick = true;
    while (!candidates.empty()) {
        const int count = static_cast<int>(candidates.size());
        const int p = (firstPick && firstReloadMode == 1) ? draw(1, std::min(6, count)) : draw(1, count);
        firstPick = false;
        const auto at = candidates.begin() + (p - 1);
        const int quest = *at;

        const auto pairs = questRequesters(quest, index);
        const bool fishQuest = t.getQuestDataQuestSyubetu(quest) == QUEST_SYUBETU_SAKANA;
        const std::vector<int> fish = fishQuest ? questFish(quest) : std::vector<int>{};
        if (pairs.empty() || (fishQuest && fish.empty())) {
            candidates.erase(at);
            continue;
        }

        slot[OQ_QUEST] = quest;
        const auto& requester = pairs[static_cast<std::size_t>(draw(0, static_cast<int>(pairs.size()) - 1))];
        slot[OQ_FIELD] = requester.first;
        slot[OQ_CHARA] = requester.second;
        if (fishQuest) {
            slot[OQ_FISH] = fish[static_cast<std::size_t>(draw(0, static_cast<int>(fish.size()) - 1))];
            slot[OQ_NUM] = draw(1, 3);
            slot[OQ_LEVEL] = t.getFishDataLevel(slot[OQ_FISH]);
            chusenQuestHosyu(index, firstReloadMode);
        } else {
            int grade = 1;
            if (playerLevel >= 60)
                grade = std::array<int, 3>{20, 40, 60}[static_cast<std::size_t>(draw(1, 3) - 1)];
            else if (playerLevel >= 40)
                grade = draw(1, 2) == 1 ? 20 : 40;
            else if (playerLevel >= 20)
                grade = draw(1, 2) == 1 ? 1 : 20;
            slot[OQ_LEVEL] = grade;
            switch (grade) {
                case 1:
                    slot[OQ_NUM] = draw(1, 2);
                    break;
                case 20:
                    slot[OQ_NUM] = draw(3, 9);
                    break;
                case 40:
                    slot[OQ_NUM] = draw(10, 19);
                    break;
                default:
                    slot[OQ_NUM] = draw(20, 35);
                    break;
            }
            chusenQuestHosyu(index, 0);
        }
        onFlush("reloadQuest");
        return;
    }
    logWarning("reloadQuest() @ no quest can be offered in slot " + std::to_string(index) +
               "; the slot stays empty");
    onFlush("reloadQuest");
}

void StatusManager::chusenQuestHosyu(int index, int firstReloadMode) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX || !pro_) return;
    Tables& t = pro_->dataTables;
    auto& slot = orderQuestVec[static_cast<std::size_t>(index)];
    const int quest = slot[OQ_QUEST];
    const double n = slot[OQ_NUM];
    const int r = draw(1, 100);

    const bool fishQuest = t.getQuestDataQuestSyubetu(quest) == QUEST_SYUBETU_SAKANA;
    int category = 0;
    double money1 = 0;
    double money2 = 0;
    if (fishQuest) {
        const double price = t.getFishDataSellMax(slot[OQ_FISH]);
        money1 = r <= 50 ? price + price * 1.2 * n : price + price * 1.5 * n;
        money2 = price + price * 2 * n;
    } else {
        const std::vector<int> goods = commaInts(t.getQuestDataWatasumono(quest));
        category = goods.empty() ? 0 : goods[0];
        const int item = goods.size() > 1 ? goods[1] : 0;
        double price = 0;
        switch (category) {
            case ITEM_CATEGORY_BENRI:
                price = t.getItem1DataPrice(item);
                break;
            case ITEM_CATEGORY_BATTLE:
                price = t.getItem2DataPrice(item);
                break;
            case ITEM_CATEGORY_KAIHUKU:
                price = t.getItem3DataPrice(item);
                break;
            case ITEM_CATEGORY_TAKARAMONO:
                price = t.getItem4DataPrice(item);
                break;
            default:
                break;
        }
        struct Rates {
            double low, high, second;
        };
        Rates rates{0.8, 1, 1.2};
        switch (slot[OQ_LEVEL]) {
            case 20:
                rates = {1, 1.1, 1.25};
                break;
            case 40:
                rates = {1.1, 1.25, 1.4};
                break;
            case 60:
                rates = {1.2, 1.5, 2};
                break;
            default:
                break;
        }
        money1 = price * n * (r <= 50 ? rates.low : rates.high);
        money2 = price * n * rates.second;
    }

    const int tDraw = draw(0, 214);
    int kind = static_cast<int>(questHousyuKakurituVec.size());
    int sum = 0;
    for (std::size_t k = 0; k < questHousyuKakurituVec.size(); ++k) {
        sum += questHousyuKakurituVec[k];
        if (sum >= tDraw) {
            kind = static_cast<int>(k) + 1;
            break;
        }
    }
    if (firstReloadMode == 1) kind = QUE_HOSHU_MONEY_2;
    const bool toolErrand = !fishQuest && category == ITEM_CATEGORY_BENRI;
    if (toolErrand && (kind == QUE_HOSHU_MONEY || kind == QUE_HOSHU_MONEY_2)) kind = QUE_HOSHU_SINZYU;
    const int* keyState = elementAt(eventStatusVec, getEventNoIndex(QUEST_KEY_ITEM_GRADE));
    if (!keyState || *keyState != EVENT_STAT_END) {
        if (kind == QUE_HOSHU_UOBITAN_3 || kind == QUE_HOSHU_HERU_3 || kind == QUE_HOSHU_ESA_3 ||
            kind == QUE_HOSHU_LOUPE_3)
            --kind;
    }

    auto whole = [](double v) {
        return clampInt(static_cast<long long>(std::trunc(std::clamp(v, -2e9, 2e9))),
                        std::numeric_limits<int>::min(), INT_TOP);
    };
    int amount = 1;
    if (kind == QUE_HOSHU_MONEY) {
        amount = whole(money1);
    } else if (kind == QUE_HOSHU_MONEY_2) {
        amount = whole(money2);
    } else if (kind == QUE_HOSHU_SINZYU) {
        if (toolErrand && slot[OQ_LEVEL] == 40)
            amount = draw(5, 10);
        else if (toolErrand && slot[OQ_LEVEL] == 60)
            amount = draw(10, 15);
        else
            amount = draw(1, 5);
    }
    slot[OQ_KIND] = kind;
    slot[OQ_AMOUNT] = amount;
}

void StatusManager::reloadQuestFirst() {
    setQuestTutorialStep(STAT_QUEST_TUT_HASSEICHU);
    auto& slot = orderQuestVec[1];
    slot.assign(ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    slot[OQ_QUEST] = QUEST_TUT_DATA_1;
    if (pro_) {
        Tables& t = pro_->dataTables;
        const std::vector<int> fish = commaInts(t.getQuestDataTaisyouSakana(QUEST_TUT_DATA_1));
        const std::vector<int> fields = commaInts(t.getQuestDataIraiMobuField(QUEST_TUT_DATA_1));
        slot[OQ_FISH] = fish.empty() ? 0 : fish[0];
        slot[OQ_FIELD] = fields.empty() ? 0 : fields[0];
        slot[OQ_LEVEL] = t.getFishDataLevel(slot[OQ_FISH]);
    }
    slot[OQ_NUM] = QUEST_TUT_DATA_4;
    slot[OQ_CHARA] = QUEST_TUT_DATA_6;
    slot[OQ_KIND] = QUE_HOSHU_HERU_2;
    slot[OQ_AMOUNT] = 1;
    onFlush("reloadQuestFirst");
}

void StatusManager::reloadQuestAll() {
    for (int s = 1; s <= ORDER_QUEST_NUM_MAX; ++s) setOrderResetFlg(s, 1);
    for (int s = 1; s <= ORDER_QUEST_NUM_MAX; ++s) {
        reloadQuest(s, QUEST_ZYUHUKU_CHK_ALL);
        setOrderResetFlg(s, 0);
    }
}

void StatusManager::reloadQuestOne(int index, int firstReloadMode) {
    setOrderResetFlg(index, 1);
    reloadQuest(index, QUEST_ZYUHUKU_CHK_UP, firstReloadMode);
    setOrderResetFlg(index, 0);
}

void StatusManager::changeQuestStat(int index, int stat) {
    if (index < 1 || index > ORDER_QUEST_NUM_MAX) {
        logWarning("changeQuestStat() @ no quest slot " + std::to_string(index) + "; ignored");
        return;
    }
    orderQuestVec[static_cast<std::size_t>(index)][OQ_STAT] = stat;
    onFlush("changeQuestStat");
}

void StatusManager::questClearSyori(int orderIndex) {
    if (orderIndex < 1 || orderIndex > ORDER_QUEST_NUM_MAX) {
        logWarning("questClearSyori() @ no quest slot " + std::to_string(orderIndex) + "; ignored");
        return;
    }
    changeQuestStat(orderIndex, QUEST_STAT_TASSEIMAE);
    const auto& slot = orderQuestVec[static_cast<std::size_t>(orderIndex)];
    if (!pro_) return;
    Tables& t = pro_->dataTables;
    if (t.getQuestDataQuestSyubetu(slot[OQ_QUEST]) == QUEST_SYUBETU_SAKANA) {
        minusFish(slot[OQ_FISH], slot[OQ_NUM]);
    } else {
        const std::vector<int> goods = commaInts(t.getQuestDataWatasumono(slot[OQ_QUEST]));
        if (goods.size() >= 2) minusItem(goods[0], goods[1], slot[OQ_NUM]);
    }
}

void StatusManager::setQuestTutorialStep(int step) {
    questTutorialFlg = step;
    onFlush("setQuestTutorialStep");
}

void StatusManager::addRouletteStumpStock(int n) {
    if (n == -1) {
        ++rouletteStumpStock;
        return;
    }
    rouletteStumpStock = n;
    onFlush("addRouletteStumpStock");
}

void StatusManager::addRouletteCntAll() {
    ++rouletteCountAll;
}

void StatusManager::addRouletteHazureCnt(int clear) {
    rouletteHazureCnt = clear == 1 ? 0 : rouletteHazureCnt + 1;
}

void StatusManager::setFishEnabled(int areaNo) {
    if (!pro_) return;
    Tables& t = pro_->dataTables;
    const int row = t.getEnemySyutugenDataAreaNoMatchIndex(areaNo);
    if (row == BLANK_NO) return;
    for (int fish : commaInts(t.getEnemySyutugenDataSyutugenFish(row))) {
        // An empty list element reads 0, which is no fish.
        const int* flag = elementAt(fishEnabledVec, fish);
        if (fish >= 1 && flag && *flag == 0) setFishEnabledVec(fish);
    }
}

void StatusManager::setFishEnabledVec(int fishNo) {
    int* flag = elementAt(fishEnabledVec, fishNo, "setFishEnabledVec");
    if (!flag) return;
    *flag = 1;
    onFlush("setFishEnabledVec");
}

// ==== World progress, settings and story flags ====

void StatusManager::setAreaToutatsuVec(int index) {
    if (int* flag = elementAt(areaToutatsuVec, index, "setAreaToutatsuVec")) *flag = 1;
    onFlush("setAreaToutatsuVec");
}

void StatusManager::setWarpKaihouVec(int index) {
    int* flag = elementAt(warpKaihouVec, index, "setWarpKaihouVec");
    if (!flag || *flag != 0) return;
    *flag = 1;
    onFlush("setWarpKaihouVec");
}

void StatusManager::areaKaihouSyori(int index, int price) {
    int* gate = elementAt(areaKaihouVec, index, "areaKaihouSyori");
    if (!gate) return;  // no gate: nothing is paid either
    addMoney(-price);
    *gate = AREA_KAIHOU_ATO;
    onFlush("areaKaihouSyori");
}

void StatusManager::setCharacterZahyouFlg(int layer) {
    if (int* flag = elementAt(charaZahyouFlgVec, layer, "setCharacterZahyouFlg")) *flag = 1;
}

void StatusManager::setCharacterZahyou(int row, double x, double y) {
    double* px = elementAt(charaZahyouXVec, row, "setCharacterZahyou");
    double* py = elementAt(charaZahyouYVec, row, "setCharacterZahyou");
    if (!px || !py) return;
    *px = x;
    *py = y;
}

void StatusManager::setGuideDisp(bool show) {
    guideDisp = show ? 1 : 0;
    onFlush("setGuideDisp");
}

void StatusManager::setGuideEnd() {
    guideEnd = 1;
    onFlush("setGuideEnd");
}

void StatusManager::setDispReview() {
    review = 1;
    onFlush("setDispReview");
}

void StatusManager::setPlayerName(const std::string& nameTemp) {
    playerName = nameTemp;
}

void StatusManager::setEventManbouTuttaFlg() {
    eventManbouTuttaFlg = 1;
    onFlush("setEventManbouTuttaFlg");
}

void StatusManager::setSubRusubanEndFlg() {
    subRusubanEndFlg = 1;
    onFlush("setSubRusubanEndFlg");
}

void StatusManager::changekameRidatsuFlg(int value) {
    kameRidatsuFlg = value;
    onFlush("changekameRidatsuFlg");
}

void StatusManager::setgetKaihukuItem(int index) {
    if (int* flag = elementAt(getKaihukuItemVec, index, "setgetKaihukuItem")) *flag = 1;
    onFlush("setgetKaihukuItem");
}
