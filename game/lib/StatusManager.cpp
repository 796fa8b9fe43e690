// StatusManager: the saved fields, construction, new game, load and save.
#include "lib/StatusManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/StatusManagerShared.h"
#include "system/BaseSharedObject.h"
#include "system/SaveValue.h"

namespace {

using namespace statusShared;

using SM = StatusManager;
constexpr int NO_EXTRA = std::numeric_limits<int>::min();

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
    {"roulettePowUpPending", &SM::roulettePowUpPending, 0, 0, SM::QUE_ROULETTE_POWUP_SELL},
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

    fitStartPlace();
    loadOrderQuestVec();
}

void StatusManager::fitStartPlace() {
    if (!pro_) return;
    Tables& t = pro_->dataTables;
    const int lastField = static_cast<int>(t.rows(Tables::Table::FIELD).size()) - 1;
    auto fieldHeld = [&](int f) { return f >= 1 && f <= lastField && t.getFieldDataFieldNo(f) == f; };
    // The first row of an area number, or 0; an area of 0 is read as area 1 when play resumes.
    auto areaRow = [&](int a) {
        const int area = a == 0 ? 1 : a;
        const int row = t.getFieldAreaDataAreaNoMatchIndex(area);
        return row >= 1 && t.getFieldAreaDataAreaNo(row) == area ? row : 0;
    };
    const int savedField = playerFieldNo;
    const int savedArea = playerAreaNo;
    const int row = areaRow(savedArea);
    if (fieldHeld(savedField) && row) return;

    const int entry = fieldHeld(savedField) ? t.getFieldAreaDataFieldNoMatchIndex(savedField) : BLANK_NO;
    if (entry >= 1 && t.getFieldAreaDataAreaNo(entry) > 0) {
        playerAreaNo = t.getFieldAreaDataAreaNo(entry);
    } else if (!fieldHeld(savedField) && row && fieldHeld(t.getFieldAreaDataFieldNo(row))) {
        playerFieldNo = t.getFieldAreaDataFieldNo(row);
    } else {
        playerFieldNo = FIELD_KAITEI;
        playerAreaNo = 1;
    }
    logWarning("dataLoadStart() @ the start place, field " + std::to_string(savedField) + " area " +
               std::to_string(savedArea) + ", is not in the tables; field " + std::to_string(playerFieldNo) +
               " area " + std::to_string(playerAreaNo) + " taken");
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
