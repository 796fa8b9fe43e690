#include "Tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "TextLoader.h"
#include "TextManager.h"
#include "engine/core/Log.h"
#include "lib/Tutility.h"

namespace {

constexpr std::array<int, Tables::TABLE_COUNT> CAPACITIES = {
    Tables::FIELD_DATA_ROW,          Tables::FIELD_AREA_DATA_ROW,    Tables::FISH_DATA_ROW,
    Tables::FISH_DATA_ROW,           Tables::FISH_DATA_ROW,          Tables::KAIWA_MOBU_DATA_ROW,
    Tables::KAIWA_MOBU_DATA_ROW,     Tables::KAIWA_MOBU_DATA_ROW,    Tables::KAIWA_MOBU_DATA_ROW,
    Tables::KAIWA_MOBU_DATA_ROW,     Tables::KAIWA_MOBU_DATA_ROW,    Tables::KAIWA_MOBU_DATA_ROW,
    Tables::KAIWA_CHECK_DATA_ROW,    Tables::KAIWA_CHECK_DATA_ROW,   Tables::LOCK_DATA_ROW,
    Tables::RANK_DATA_ROW,           Tables::FIELD_CHARACTER_DATA,   Tables::FIELD_TATEMONO_DATA,
    Tables::FIELD_CHECK_OBJ_DATA,    Tables::ITEM1_DATA_ROW,         Tables::ITEM2_DATA_ROW,
    Tables::ITEM3_DATA_ROW,          Tables::ITEM4_DATA_ROW,         Tables::EVENT_DATA_ROW,
    Tables::ZISSEKI_DATA_ROW,        Tables::TIPS_DATA_ROW,          Tables::SHOP_DATA_ROW,
    Tables::MORI_DATA_ROW,           Tables::KISEKAE_ATAMA_DATA_ROW, Tables::KISEKAE_KARADA_DATA_ROW,
    Tables::KISEKAE_FRIEND_DATA_ROW, Tables::ENEMY_POINT_DATA_ROW,   Tables::ENEMY_SYUTUGEN_DATA_ROW,
    Tables::QUEST_DATA_ROW,          Tables::QUEST_HOSYU_DATA_ROW,   Tables::EVENT_POINT_DATA_ROW,
    Tables::BATTLE_EVENT_DATA_ROW,   Tables::KIYAKU_DATA_ROW,        Tables::KIYAKU_DATA2_ROW,
};

// The keyed walks of the gate and character tables stop one row short of the capacity: the last
// slot of either table is never searched.
constexpr int LOCK_SEARCH_LAST = Tables::LOCK_DATA_ROW - 1;
constexpr int CHARACTER_SEARCH_LAST = Tables::FIELD_CHARACTER_DATA - 1;
constexpr int KAIWA_SEARCH_LAST = 9999;

// Length of the white-space character (as a number read skips it) at the start of s, or 0.
std::size_t whiteAtFront(std::string_view s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    // Every other white space below starts with one of these lead bytes.
    if (c != 0xC2 && c != 0xE1 && c != 0xE2 && c != 0xE3 && c != 0xEF) return 0;
    auto is = [&](std::string_view seq) { return s.starts_with(seq) ? seq.size() : std::size_t{0}; };
    for (std::string_view seq : {"\xC2\xA0", "\xEF\xBB\xBF", "\xE1\x9A\x80", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                 "\xE3\x80\x80", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        if (std::size_t n = is(seq)) return n;
    }
    // U+2000 to U+200A
    if (s.size() >= 3 && c == 0xE2 && static_cast<unsigned char>(s[1]) == 0x80 &&
        static_cast<unsigned char>(s[2]) >= 0x80 && static_cast<unsigned char>(s[2]) <= 0x8A)
        return 3;
    return 0;
}

std::size_t whiteAtBack(std::string_view s) {
    if (s.empty()) return 0;
    unsigned char c = static_cast<unsigned char>(s.back());
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    for (std::size_t n : {std::size_t{2}, std::size_t{3}}) {
        if (s.size() >= n && whiteAtFront(s.substr(s.size() - n)) == n) return n;
    }
    return 0;
}

std::string_view trimWhite(std::string_view s) {
    while (std::size_t n = whiteAtFront(s)) s.remove_prefix(n);
    while (std::size_t n = whiteAtBack(s)) s.remove_suffix(n);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A whole cell read as a number: decimal with optional sign, fraction and exponent, or "0x" and hex
// digits. Empty or blank reads 0; anything else that is not a number in whole, NaN.
double readNumber(std::string_view cell) {
    std::string_view s = trimWhite(cell);
    if (s.empty()) return 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int d;
            if (isDigit(c))
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return nan;
            v = v * 16 + d;
        }
        return v;
    }
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    std::size_t i = 0;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return nan;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return nan;
    }
    if (i != s.size()) return nan;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        v = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || end != s.data() + s.size()) {
        return nan;
    }
    return negative ? -v : v;
}

int toInt32(double v) {
    if (!std::isfinite(v)) return 0;
    constexpr double TWO_32 = 4294967296.0;
    double m = std::fmod(std::trunc(v), TWO_32);
    if (m < 0) m += TWO_32;
    if (m >= TWO_32 / 2) m -= TWO_32;
    return static_cast<int>(m);
}

}  // namespace

std::string_view Tables::fileName(Table t) {
    return TextManager::DATA_FILES[static_cast<std::size_t>(t)];
}

int Tables::capacity(Table t) {
    return CAPACITIES[static_cast<std::size_t>(t)];
}

Tables::Tables(const TextManager& textManager, std::function<int()> getSelectFieldNo,
               std::function<int()> getGachaKaihouStat)
    : textManager_(textManager),
      getSelectFieldNo_(std::move(getSelectFieldNo)),
      getGachaKaihouStat_(std::move(getGachaKaihouStat)) {}

int Tables::cellToInt(std::string_view c) {
    return toInt32(readNumber(c));
}

double Tables::cellToReal(std::string_view c) {
    return readNumber(c);
}

const std::vector<Tables::Row>& Tables::rows(Table t) {
    load(t);
    return table(t).rows;
}

int Tables::loadFlg(Table t) const {
    return tables_[static_cast<std::size_t>(t)].loadFlg;
}

std::vector<Tables::Row> Tables::rowsOf(std::string_view fileText) {
    return Tutility::textToTwoDimensionalArray(TextLoader::normalize(fileText));
}

void Tables::load(Table t) {
    DataTable& dt = table(t);
    if (dt.loadFlg == 1) return;
    // Set first: a table is built once, even from a text that has not arrived.
    dt.loadFlg = 1;
    const std::string name(fileName(t));
    std::vector<Row> parsed = Tutility::textToTwoDimensionalArray(textManager_.getLoadText(name));
    const std::size_t slots = static_cast<std::size_t>(capacity(t)) + 1;
    if (parsed.size() > slots) {
        rt::Log::error("[Tables] <ERROR> load() @ 行数が上限を超えています: " + name + " " +
                       std::to_string(parsed.size() - 1) + " > " + std::to_string(capacity(t)));
        parsed.resize(slots);
    }
    dt.rows = std::move(parsed);
}

int Tables::selectedField() const {
    return getSelectFieldNo_ ? getSelectFieldNo_() : 0;
}

std::string_view Tables::cell(Table t, int row, int col) {
    load(t);
    const DataTable& dt = table(t);
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= dt.rows.size()) return {};
    const Row& r = dt.rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= r.size()) return {};
    return r[static_cast<std::size_t>(col)];
}

int Tables::lastRow(Table t) {
    load(t);
    return static_cast<int>(table(t).rows.size()) - 1;
}

int Tables::fishRow(Table t, int _no, int stat) {
    if (stat != FISHDATA_MODE_KEY) return _no;
    const int r = findRow(t, 0, lastRow(t), 1, _no);
    return r >= 0 ? r : _no;
}

double Tables::eyePosition(int _no, int komasu, int stat, int frame1Col) {
    const int row = fishRow(Table::FISH_EYE, _no, stat);
    int col = (komasu >= 1 && komasu <= 8) ? frame1Col + 2 * (komasu - 1) : frame1Col;
    if (realAt(Table::FISH_EYE, row, col) == 0.0) col = frame1Col;
    return realAt(Table::FISH_EYE, row, col);
}

double Tables::getFishEyeDataEyeX(int _no, int komasu, int stat) {
    return eyePosition(_no, komasu, stat, 5);
}

double Tables::getFishEyeDataEyeY(int _no, int komasu, int stat) {
    return eyePosition(_no, komasu, stat, 6);
}

int Tables::lockRow(int gateNo, int fieldNo) {
    const int field = fieldNo > 0 ? fieldNo : selectedField();
    const int r = findRow(Table::LOCK, 1, LOCK_SEARCH_LAST, 3, field, 4, gateNo);
    if (r >= 0) return r;
    // A table that fills every searched row reads its first row for a gate it lacks.
    return lastRow(Table::LOCK) < LOCK_SEARCH_LAST ? -1 : 1;
}

int Tables::characterRow(int fieldNo, int characterNo) {
    const int r = findRow(Table::FIELD_CHARACTER, 1, CHARACTER_SEARCH_LAST, 1, fieldNo, 4, characterNo);
    if (r >= 0) return r;
    return lastRow(Table::FIELD_CHARACTER) < CHARACTER_SEARCH_LAST ? -1 : 1;
}

int Tables::keyedRow(Table t, int fieldCol, int noCol, int fieldNo, int no) {
    const int r = findRow(t, 1, lastRow(t), fieldCol, fieldNo, noCol, no);
    return r >= 0 ? r : 1;
}

int Tables::findRow(Table t, int first, int last, int colA, int keyA, int colB, int keyB) {
    load(t);
    DataTable& dt = table(t);
    last = std::min(last, static_cast<int>(dt.rows.size()) - 1);
    first = std::max(first, 0);
    auto key = [](int a, int b) {
        return (static_cast<unsigned long long>(static_cast<unsigned>(a)) << 32) | static_cast<unsigned>(b);
    };
    KeyIndex* index = nullptr;
    for (KeyIndex& k : dt.indexes)
        if (k.colA == colA && k.colB == colB && k.first == first && k.last == last) index = &k;
    if (!index) {
        KeyIndex& k = dt.indexes.emplace_back();
        k.colA = colA;
        k.colB = colB;
        k.first = first;
        k.last = last;
        for (int r = first; r <= last; ++r)
            k.firstRow.emplace(key(intAt(t, r, colA), colB < 0 ? 0 : intAt(t, r, colB)), r);
        index = &k;
    }
    const auto it = index->firstRow.find(key(keyA, colB < 0 ? 0 : keyB));
    return it == index->firstRow.end() ? -1 : it->second;
}

int Tables::tatemonoRow(int tatemonoNo, int fieldNo) {
    return keyedRow(Table::FIELD_TATEMONO, 1, 2, fieldNo > 0 ? fieldNo : selectedField(), tatemonoNo);
}

int Tables::checkObjectRow(int objectNo) {
    return keyedRow(Table::FIELD_CHECK_OBJECT, 1, 2, selectedField(), objectNo);
}

int Tables::indexSearch(Table t, int col, int key, int missing) {
    const int r = findRow(t, 0, lastRow(t), col, key);
    return r >= 0 ? r : missing;
}

int Tables::getFieldDataFieldMatchKey(int _no) {
    return indexSearch(Table::FIELD, 0, _no, 1);
}

int Tables::getFieldAreaDataWarpNoMatchIndex(int _no) {
    return indexSearch(Table::FIELD_AREA, 5, _no, 1);
}

int Tables::getFieldAreaDataAreaNoMatchIndex(int _no) {
    return indexSearch(Table::FIELD_AREA, 1, _no, 1);
}

int Tables::getFieldAreaDataFieldNoMatchIndex(int fieldNoTemp) {
    return indexSearch(Table::FIELD_AREA, 3, fieldNoTemp, BLANK_NO);
}

int Tables::getFieldAreaDataFieldNoAndAreaNoMatchIndex(int fieldNo, int areaNo) {
    const int r = findRow(Table::FIELD_AREA, 0, lastRow(Table::FIELD_AREA), 3, fieldNo, 1, areaNo);
    return r >= 0 ? r : BLANK_NO;
}

int Tables::getEnemySyutugenDataAreaNoMatchIndex(int areaNo) {
    return indexSearch(Table::ENEMY_SYUTUGEN, 1, areaNo, BLANK_NO);
}

int Tables::getEventDataMatchEventKeyIndex(int key) {
    const int r = findRow(Table::EVENT, 1, lastRow(Table::EVENT), 1, key);
    return r >= 0 ? r : 1;
}

void Tables::loadKaiwaStoryData() {
    const int chapter = getGachaKaihouStat_ ? getGachaKaihouStat_() : 0;
    if (chapter < 1 || chapter > 6) return;
    const Table t = static_cast<Table>(static_cast<int>(Table::KAIWA_STORY1) + chapter - 1);
    load(t);
    kaiwaStoryData_ = static_cast<int>(t);
}

const Tables::DataTable* Tables::kaiwaTable(Kaiwa kind) {
    if (scanTable_ && scanKind_ == kind) return scanTable_;
    Table t;
    switch (kind) {
        case Kaiwa::MOBU:
            t = Table::KAIWA_MOBU;
            break;
        case Kaiwa::CHECK:
            t = Table::KAIWA_CHECK;
            break;
        case Kaiwa::QUEST:
            t = Table::KAIWA_QUEST;
            break;
        case Kaiwa::STORY:
        default:
            loadKaiwaStoryData();
            if (kaiwaStoryData_ < 0) return nullptr;
            t = static_cast<Table>(kaiwaStoryData_);
            break;
    }
    load(t);
    return &table(t);
}

int Tables::kaiwaInt(Kaiwa kind, int row, int col) {
    const DataTable* dt = kaiwaTable(kind);
    if (!dt || row < 0 || static_cast<std::size_t>(row) >= dt->rows.size()) return 0;
    const Row& r = dt->rows[static_cast<std::size_t>(row)];
    std::string_view c = static_cast<std::size_t>(col) < r.size()
                             ? std::string_view(r[static_cast<std::size_t>(col)])
                             : std::string_view();
    // Field, id and pattern mark a continuation row by an empty cell.
    if (col >= 1 && col <= 3 && static_cast<std::size_t>(col) < r.size() && c.empty()) return TABLE_BLANK_NO;
    return cellToInt(c);
}

std::string Tables::kaiwaText(Kaiwa kind, int row, int col) {
    const DataTable* dt = kaiwaTable(kind);
    if (!dt || row < 0 || static_cast<std::size_t>(row) >= dt->rows.size()) return {};
    const Row& r = dt->rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < r.size() ? r[static_cast<std::size_t>(col)] : std::string();
}

int Tables::kaiwaSearch(Kaiwa kind, const std::function<bool(int row)>& match) {
    const DataTable* dt = kaiwaTable(kind);
    if (!dt) return 0;
    const int last = std::min(static_cast<int>(dt->rows.size()) - 1, KAIWA_SEARCH_LAST);
    // The scan resolves its table once rather than at every cell it reads.
    scanKind_ = kind;
    scanTable_ = dt;
    int found = 0;
    for (int r = 1; r <= last && found == 0; ++r) {
        if (match(r)) found = r;
    }
    scanTable_ = nullptr;
    return found;
}

int Tables::getKaiwaMobuDataNo(int id) {
    return kaiwaSearch(Kaiwa::MOBU, [&](int r) { return getKaiwaMobuDataKaiwaId(r) == id; });
}

int Tables::getKaiwaStoryDataNo(int id) {
    return kaiwaSearch(Kaiwa::STORY, [&](int r) { return getKaiwaStoryDataKaiwaId(r) == id; });
}

int Tables::getKaiwaCheckDataNo(int id) {
    return kaiwaSearch(Kaiwa::CHECK, [&](int r) { return getKaiwaCheckDataKaiwaId(r) == id; });
}

int Tables::getKaiwaQuestDataNo(int id) {
    return kaiwaSearch(Kaiwa::QUEST, [&](int r) { return getKaiwaQuestDataKaiwaId(r) == id; });
}

int Tables::getKaiwaMobuDataNoFromPattern(int id, int fieldNo, int patternNo) {
    return kaiwaSearch(Kaiwa::MOBU, [&](int r) {
        return getKaiwaMobuDataKaiwaId(r) == id && getKaiwaMobuDataFieldNo(r) == fieldNo &&
               getKaiwaMobuDataPatternNo(r) == patternNo;
    });
}

int Tables::getKaiwaCheckDataNoFromPattern(int id, int fieldNo, int patternNo) {
    return kaiwaSearch(Kaiwa::CHECK, [&](int r) {
        return getKaiwaCheckDataKaiwaId(r) == id && getKaiwaCheckDataFieldNo(r) == fieldNo &&
               getKaiwaCheckDataPatternNo(r) == patternNo;
    });
}

int Tables::getKaiwaMobuDataNoFromStoryNo(int id, int storyNo, int fieldNo, int patternNo) {
    return kaiwaSearch(Kaiwa::MOBU, [&](int r) {
        return getKaiwaMobuDataFieldNo(r) == fieldNo && getKaiwaMobuDataKaiwaId(r) == id &&
               getKaiwaMobuDataStoryNo(r) == storyNo &&
               (patternNo == -1 || getKaiwaMobuDataPatternNo(r) == patternNo);
    });
}

int Tables::getKaiwaCheckDataNoFromStoryNo(int id, int storyNo, int fieldNo, int patternNo) {
    return kaiwaSearch(Kaiwa::CHECK, [&](int r) {
        return getKaiwaCheckDataFieldNo(r) == fieldNo && getKaiwaCheckDataKaiwaId(r) == id &&
               getKaiwaCheckDataStoryNo(r) == storyNo &&
               (patternNo == -1 || getKaiwaCheckDataPatternNo(r) == patternNo);
    });
}

int Tables::getKaiwaStoryDataNoFromStoryNo(int id, int storyNo) {
    return kaiwaSearch(Kaiwa::STORY, [&](int r) {
        return getKaiwaStoryDataKaiwaId(r) == id && getKaiwaStoryDataStoryNo(r) == storyNo;
    });
}

int Tables::getKaiwaQuestDataNoFromStoryNo(int id, int storyNo) {
    return kaiwaSearch(Kaiwa::QUEST, [&](int r) {
        return getKaiwaQuestDataKaiwaId(r) == id && getKaiwaQuestDataStoryNo(r) == storyNo;
    });
}

int Tables::getFieldDataFieldNo(int _no) {
    return intAt(Table::FIELD, _no, 0);
}
std::string Tables::getFieldDataTag(int _no) {
    return textAt(Table::FIELD, _no, 1);
}
std::string Tables::getFieldDataName(int _no) {
    return textAt(Table::FIELD, _no, 2);
}
std::string Tables::getFieldDataNameDisp(int _no) {
    return textAt(Table::FIELD, _no, 3);
}
int Tables::getFieldDataMaxTileX(int _no) {
    return intAt(Table::FIELD, _no, 4);
}
int Tables::getFieldDataMaxTileY(int _no) {
    return intAt(Table::FIELD, _no, 5);
}
int Tables::getFieldDataTeikiMoneyNo(int _no) {
    return intAt(Table::FIELD, _no, 6);
}
int Tables::getFieldDataTeikiPearlNo(int _no) {
    return intAt(Table::FIELD, _no, 7);
}
int Tables::getFieldDataTakarabakoNormalNo(int _no) {
    return intAt(Table::FIELD, _no, 8);
}
int Tables::getFieldDataTakarabakoGoldNo(int _no) {
    return intAt(Table::FIELD, _no, 9);
}
int Tables::getFieldDataEffectHikari(int _no) {
    return intAt(Table::FIELD, _no, 10);
}
int Tables::getFieldDataEffectParticle(int _no) {
    return intAt(Table::FIELD, _no, 11);
}
int Tables::getfieldDataEnemyExist(int _no) {
    return intAt(Table::FIELD, _no, 12);
}
std::string Tables::getfieldDataTakarabakoName(int _no) {
    return textAt(Table::FIELD, _no, 13);
}

int Tables::getFieldAreaDataAreaNo(int _no) {
    return intAt(Table::FIELD_AREA, _no, 1);
}
std::string Tables::getFieldAreaDataName(int _no) {
    return textAt(Table::FIELD_AREA, _no, 2);
}
int Tables::getFieldAreaDataFieldNo(int _no) {
    return intAt(Table::FIELD_AREA, _no, 3);
}
int Tables::getFieldAreaDataWarpNo(int _no) {
    return intAt(Table::FIELD_AREA, _no, 5);
}
std::string Tables::getFieldAreaDataExistSpot(int _no) {
    return textAt(Table::FIELD_AREA, _no, 6);
}
double Tables::getFieldAreaDataFieldX(int _no) {
    return realAt(Table::FIELD_AREA, _no, 7);
}
double Tables::getFieldAreaDataFieldY(int _no) {
    return realAt(Table::FIELD_AREA, _no, 8);
}
double Tables::getFieldAreaDataPlayerX(int _no) {
    return realAt(Table::FIELD_AREA, _no, 9);
}
double Tables::getFieldAreaDataPlayerY(int _no) {
    return realAt(Table::FIELD_AREA, _no, 10);
}
double Tables::getFieldAreaDataDefX(int _no) {
    return realAt(Table::FIELD_AREA, _no, 11);
}
double Tables::getFieldAreaDataDefY(int _no) {
    return realAt(Table::FIELD_AREA, _no, 12);
}
std::string Tables::getFieldAreaDataBGM(int _no) {
    return textAt(Table::FIELD_AREA, _no, 13);
}
int Tables::getFieldAreaDataNonDispLocation(int _no) {
    return intAt(Table::FIELD_AREA, _no, 14);
}
int Tables::getFieldAreaDataMapFuzokuNo(int _no) {
    return intAt(Table::FIELD_AREA, _no, 17);
}

int Tables::getFishDataFishKey(int _no, int) {
    return intAt(Table::FISH, _no, 1);
}
int Tables::getFishDataFishNo(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 0);
}
std::string Tables::getFishDataName(int _no, int stat) {
    return textAt(Table::FISH, fishRow(Table::FISH, _no, stat), 2);
}
int Tables::getFishDataLevel(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 3);
}
int Tables::getFishDataRank(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 4);
}
int Tables::getFishDataSellMax(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 5);
}
int Tables::getFishDataLife(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 6);
}
int Tables::getFishDataPower(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 7);
}
int Tables::getFishDataPower2(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 8);
}
int Tables::getFishDataSpeed(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 9);
}
int Tables::getFishDataPattern(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 10);
}
int Tables::getFishDataOsusumeAreaNo(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 11);
}
std::string Tables::getFishDataOsusumeAreaName(int _no, int stat) {
    return textAt(Table::FISH, fishRow(Table::FISH, _no, stat), 12);
}
int Tables::getFishDataGyoeiSize(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 13);
}
std::string Tables::getFishDataSetumei(int _no, int stat) {
    return textAt(Table::FISH, fishRow(Table::FISH, _no, stat), 14);
}
std::string Tables::getFishDataKameSetumei(int _no, int stat) {
    return textAt(Table::FISH, fishRow(Table::FISH, _no, stat), 15);
}
double Tables::getFishDataStatScale(int _no, int stat) {
    return realAt(Table::FISH, fishRow(Table::FISH, _no, stat), 16);
}
int Tables::getFishDataAnimMoveNum(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 17);
}
int Tables::getFishDataAnimMoveFrameNum(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 18);
}
int Tables::getFishDataAnimMoveHoukou(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 19);
}
int Tables::getFishDataHuntMokuhyou1(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 20);
}
int Tables::getFishDataHuntMokuhyou2(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 21);
}
int Tables::getFishDataHuntMokuhyou3(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 22);
}
int Tables::getFishDataAnimKomaFrameNum(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 23);
}
int Tables::getFishDataHikariSyurui(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 24);
}
double Tables::getFishDataZukanSyousaiScale(int _no, int stat) {
    return realAt(Table::FISH, fishRow(Table::FISH, _no, stat), 25);
}
std::string Tables::getFishDataKoyuSerifu(int _no, int stat) {
    return textAt(Table::FISH, fishRow(Table::FISH, _no, stat), 26);
}
int Tables::getFishDataFieldLayer(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 27);
}
int Tables::getFishDataZukanNo(int _no, int stat) {
    return intAt(Table::FISH, fishRow(Table::FISH, _no, stat), 28);
}

int Tables::getFishEyeDataFishKey(int _no, int) {
    return intAt(Table::FISH_EYE, _no, 1);
}
int Tables::getFishEyeDataBlankEye(int _no, int stat) {
    return intAt(Table::FISH_EYE, fishRow(Table::FISH_EYE, _no, stat), 3);
}
int Tables::getFishEyeDataSyurui(int _no, int stat) {
    return intAt(Table::FISH_EYE, fishRow(Table::FISH_EYE, _no, stat), 4);
}

int Tables::getFishZukanSortDataFishNo(int _no) {
    return intAt(Table::FISH_ZUKAN_SORT, _no, 1);
}

int Tables::getLockDataFieldNo(int _no) {
    return intAt(Table::LOCK, _no, 3);
}
int Tables::getLockDataFieldGateNo(int _no) {
    return intAt(Table::LOCK, _no, 4);
}
int Tables::getLockDataNo(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 0);
}
std::string Tables::getLockDataName(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? std::string("") : textAt(Table::LOCK, r, 1);
}
int Tables::getLockDataMoney(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 2);
}
int Tables::getLockDataMoveGateNo(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 12);
}
int Tables::getLockDataMoveAreaNo(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 13);
}
int Tables::getLockDataMoveFieldNo(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 14);
}
int Tables::getLockDataKYOUKAI_X(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 17);
}
double Tables::getLockDataCheckDispX(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? double(0) : realAt(Table::LOCK, r, 21);
}
double Tables::getLockDataCheckDispY(int gateNo) {
    int r = lockRow(gateNo, 0);
    return r < 0 ? double(0) : realAt(Table::LOCK, r, 22);
}
int Tables::getLockDataFIELD_X(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 5);
}
int Tables::getLockDataFIELD_Y(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 6);
}
int Tables::getLockDataPLAYER_X(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 7);
}
int Tables::getLockDataPLAYER_Y(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 8);
}
int Tables::getLockDataDEF_X(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 9);
}
int Tables::getLockDataDEF_Y(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 10);
}
int Tables::getLockDataSyutugenKaishi(int gateNo, int fieldNo) {
    int r = lockRow(gateNo, fieldNo);
    return r < 0 ? int(0) : intAt(Table::LOCK, r, 11);
}

int Tables::getRankDataNextLevelUpExp(int _no) {
    return intAt(Table::RANK, _no, 1);
}
int Tables::getRankDataBaseHP(int _no) {
    return intAt(Table::RANK, _no, 2);
}

int Tables::getFieldCharacterDataFieldNo(int _no) {
    return intAt(Table::FIELD_CHARACTER, _no, 1);
}
int Tables::getFieldCharacterDataCharacterNo(int _no) {
    return intAt(Table::FIELD_CHARACTER, _no, 4);
}
std::string Tables::getFieldCharacterDataCharacterName(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? std::string("") : textAt(Table::FIELD_CHARACTER, r, 6);
}
int Tables::getFieldCharacterDataMori(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(-1) : intAt(Table::FIELD_CHARACTER, r, 7);
}
std::string Tables::getFieldCharacterDataDefHoukou(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? std::string("front") : textAt(Table::FIELD_CHARACTER, r, 8);
}
std::string Tables::getFieldCharacterDataDefAnimPattern(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? std::string("none") : textAt(Table::FIELD_CHARACTER, r, 9);
}
int Tables::getFieldCharacterDataDefAnimMaxRadius(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 10);
}
int Tables::getFieldCharacterDataDefAnimSpeed(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 11);
}
int Tables::getFieldCharacterDataTukaimawashi(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 13);
}
int Tables::getFieldCharacterDataKaiwaPatternNo2Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 14);
}
int Tables::getFieldCharacterDataKaiwaPatternNo3Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 15);
}
int Tables::getFieldCharacterDataKaiwaPatternNo4Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 16);
}
int Tables::getFieldCharacterDataKaiwaPatternNo5Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 17);
}
int Tables::getFieldCharacterDataKaiwaPatternNo6Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 18);
}
int Tables::getFieldCharacterDataKaiwaPatternNo7Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 19);
}
int Tables::getFieldCharacterDataKaiwaPatternNo8Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 20);
}
int Tables::getFieldCharacterDataKaiwaPatternNo9Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 21);
}
int Tables::getFieldCharacterDataKaiwaPatternNo10Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 22);
}
int Tables::getFieldCharacterDataKaiwaPatternNo11Flg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 23);
}
int Tables::getFieldCharacterDataSyutugenNoFlg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 24);
}
int Tables::getFieldCharacterDataKieruNoFlg(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 25);
}
std::string Tables::getFieldCharacterDataAnimationTaisyou(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? std::string("") : textAt(Table::FIELD_CHARACTER, r, 26);
}
int Tables::getFieldCharacterDataAtariNashi(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 27);
}
int Tables::getFieldCharacterDataFurimukiNashi(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 28);
}
int Tables::getFieldCharacterDataTaoreteiru(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 29);
}
int Tables::getFieldCharacterDataCharacterSyubetu(int characterNo) {
    int r = characterRow(selectedField(), characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 30);
}
int Tables::getFieldCharacterDataQuestCharaGuraNo(int characterNo, int fieldNo) {
    int r = characterRow(fieldNo == -1 ? selectedField() : fieldNo, characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 31);
}
int Tables::getFieldCharacterDataCheckDispY(int characterNo, int fieldNo) {
    int r = characterRow(fieldNo == -1 ? selectedField() : fieldNo, characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 33);
}
int Tables::getFieldCharacterDataFieldCharMatchaAreaNo(int fieldNo, int characterNo) {
    int r = characterRow(fieldNo, characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 2);
}
int Tables::getFieldCharacterDataFieldCharMatchaIndex(int fieldNo, int characterNo) {
    int r = characterRow(fieldNo, characterNo);
    return r < 0 ? int(0) : intAt(Table::FIELD_CHARACTER, r, 0);
}

int Tables::getFieldTatemonoDataFieldNo(int _no) {
    return intAt(Table::FIELD_TATEMONO, _no, 1);
}
int Tables::getFieldTatemonoDataTatemonoNo(int _no) {
    return intAt(Table::FIELD_TATEMONO, _no, 2);
}
std::string Tables::getFieldTatemonoDataName(int tatemonoNo, int fieldNo) {
    return textAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 3);
}
std::string Tables::getFieldTatemonoDataDousa(int tatemonoNo, int fieldNo) {
    return textAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 4);
}
double Tables::getFieldTatemonoDataFieldX(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 5);
}
double Tables::getFieldTatemonoDataFieldY(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 6);
}
double Tables::getFieldTatemonoDataPlayerX(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 7);
}
double Tables::getFieldTatemonoDataPlayerY(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 8);
}
double Tables::getFieldTatemonoDataPlayerDefX(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 9);
}
double Tables::getFieldTatemonoDataPlayerDefY(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 10);
}
int Tables::getFieldTatemonoDataLockChu(int tatemonoNo, int fieldNo) {
    return intAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 11);
}
int Tables::getFieldTatemonoDataUnLock(int tatemonoNo, int fieldNo) {
    return intAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 12);
}
int Tables::getFieldTatemonoDataShopId(int tatemonoNo, int fieldNo) {
    return intAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 13);
}
double Tables::getFieldTatemonoDataCheckDispX(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 14);
}
double Tables::getFieldTatemonoDataCheckDispY(int tatemonoNo, int fieldNo) {
    return realAt(Table::FIELD_TATEMONO, tatemonoRow(tatemonoNo, fieldNo), 15);
}

int Tables::getFieldCheckObjectDataFieldNo(int _no) {
    return intAt(Table::FIELD_CHECK_OBJECT, _no, 1);
}
int Tables::getCheckObjectDataObjectNo(int _no) {
    return intAt(Table::FIELD_CHECK_OBJECT, _no, 2);
}
std::string Tables::getFieldCheckObjectDataObjectName(int objectNo) {
    return textAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 4);
}
std::string Tables::getFieldCheckObjectDataDousaName(int objectNo) {
    return textAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 5);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo2Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 7);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo3Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 8);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo4Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 9);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo5Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 10);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo6Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 11);
}
int Tables::getFieldCheckObjectDataKaiwaPatternNo7Flg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 12);
}
int Tables::getFieldCheckObjectDataSyutugenNoFlg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 13);
}
int Tables::getFieldCheckObjectDataKieruNoFlg(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 14);
}
std::string Tables::getFieldCheckObjectDataAnimationTaisyou(int objectNo) {
    return textAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 15);
}
int Tables::getFieldCheckObjectDataNonCheck(int objectNo) {
    return intAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 16);
}
double Tables::getFieldCheckObjectDataCheckDispX(int objectNo) {
    return realAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 17);
}
double Tables::getFieldCheckObjectDataCheckDispY(int objectNo) {
    return realAt(Table::FIELD_CHECK_OBJECT, checkObjectRow(objectNo), 18);
}

std::string Tables::getItem1DataItemName(int _no) {
    return textAt(Table::ITEM1, _no, 1);
}
std::string Tables::getItem1DataItemSetumei(int _no) {
    return textAt(Table::ITEM1, _no, 2);
}
int Tables::getItem1DataPrice(int _no) {
    return intAt(Table::ITEM1, _no, 3);
}

std::string Tables::getItem2DataItemName(int _no) {
    return textAt(Table::ITEM2, _no, 1);
}
std::string Tables::getItem2DataItemSetumei(int _no) {
    return textAt(Table::ITEM2, _no, 2);
}
int Tables::getItem2DataPrice(int _no) {
    return intAt(Table::ITEM2, _no, 3);
}

std::string Tables::getItem3DataItemName(int _no) {
    return textAt(Table::ITEM3, _no, 1);
}
std::string Tables::getItem3DataItemSetumei(int _no) {
    return textAt(Table::ITEM3, _no, 2);
}
int Tables::getItem3DataPrice(int _no) {
    return intAt(Table::ITEM3, _no, 3);
}

std::string Tables::getItem4DataItemName(int _no) {
    return textAt(Table::ITEM4, _no, 1);
}
std::string Tables::getItem4DataItemSetumei(int _no) {
    return textAt(Table::ITEM4, _no, 2);
}
int Tables::getItem4DataPrice(int _no) {
    return intAt(Table::ITEM4, _no, 3);
}
double Tables::getItem4DataUroko1Maisu(int _no) {
    return realAt(Table::ITEM4, _no, 5);
}
double Tables::getItem4DataUroko2Maisu(int _no) {
    return realAt(Table::ITEM4, _no, 6);
}

std::string Tables::getMoriDataName(int _no) {
    return textAt(Table::MORI, _no, 1);
}
int Tables::getMoriDataPrice(int _no) {
    return intAt(Table::MORI, _no, 2);
}
std::string Tables::getMoriDataSetumei(int _no) {
    return textAt(Table::MORI, _no, 3);
}
int Tables::getMoriDataLevelUp(int _no) {
    return intAt(Table::MORI, _no, 5);
}
int Tables::getMoriDataUroko1Maisu(int _no) {
    return intAt(Table::MORI, _no, 6);
}
int Tables::getMoriDataUroko2Maisu(int _no) {
    return intAt(Table::MORI, _no, 7);
}
double Tables::getMoriDataGachaSyubetu(int _no) {
    return realAt(Table::MORI, _no, 9);
}

std::string Tables::getShopDataSyubetsu(int _no) {
    return textAt(Table::SHOP, _no, 1);
}
std::string Tables::getShopDataBenri(int _no) {
    return textAt(Table::SHOP, _no, 2);
}
std::string Tables::getShopDataBattle(int _no) {
    return textAt(Table::SHOP, _no, 3);
}
std::string Tables::getShopDataKaihuku(int _no) {
    return textAt(Table::SHOP, _no, 4);
}
std::string Tables::getShopDataTaisetsu(int _no) {
    return textAt(Table::SHOP, _no, 5);
}
std::string Tables::getShopDataMori(int _no) {
    return textAt(Table::SHOP, _no, 6);
}
std::string Tables::getShopDataKisekaeSet(int _no) {
    return textAt(Table::SHOP, _no, 7);
}

int Tables::getEventDataNo(int _no) {
    return intAt(Table::EVENT, _no, 0);
}
int Tables::getEventDataKey(int _no) {
    return intAt(Table::EVENT, _no, 1);
}
int Tables::getEventDataEventId(int _no) {
    return intAt(Table::EVENT, _no, 2);
}
std::string Tables::getEventDataMapHonbun(int _no) {
    return textAt(Table::EVENT, _no, 3);
}
std::string Tables::getEventDataMapTag(int _no) {
    return textAt(Table::EVENT, _no, 4);
}
int Tables::getEventDataPinX(int _no) {
    return intAt(Table::EVENT, _no, 5);
}
int Tables::getEventDataPinY(int _no) {
    return intAt(Table::EVENT, _no, 6);
}
std::string Tables::getEventDataMapTag2(int _no) {
    return textAt(Table::EVENT, _no, 7);
}
int Tables::getEventDataPin2X(int _no) {
    return intAt(Table::EVENT, _no, 8);
}
int Tables::getEventDataPin2Y(int _no) {
    return intAt(Table::EVENT, _no, 9);
}
std::string Tables::getEventDataMapTag3(int _no) {
    return textAt(Table::EVENT, _no, 10);
}
int Tables::getEventDataPin3X(int _no) {
    return intAt(Table::EVENT, _no, 11);
}
int Tables::getEventDataPin3Y(int _no) {
    return intAt(Table::EVENT, _no, 12);
}
std::string Tables::getEventDataNextEventKidouStatus(int _no) {
    return textAt(Table::EVENT, _no, 13);
}
int Tables::getEventDataNextEventKidouStatusFieldNo(int _no) {
    return intAt(Table::EVENT, _no, 14);
}
int Tables::getEventDataNextEventKidouNo(int _no) {
    return intAt(Table::EVENT, _no, 16);
}
std::string Tables::getEventDataNextEventAnimationShitei(int _no) {
    return textAt(Table::EVENT, _no, 17);
}

int Tables::getZissekiDataMokuhyou(int _no) {
    return intAt(Table::ZISSEKI, _no, 1);
}
std::string Tables::getZissekiDataName(int _no) {
    return textAt(Table::ZISSEKI, _no, 2);
}
std::string Tables::getZissekiDataZyouken(int _no) {
    return textAt(Table::ZISSEKI, _no, 3);
}

std::string Tables::getTipsDataNaiyou(int _no) {
    return textAt(Table::TIPS, _no, 1);
}

std::string Tables::getKisekaeAtamaDataName(int _no) {
    return textAt(Table::KISEKAE_ATAMA, _no, 1);
}
int Tables::getKisekaeAtamaDataGachaSyubetu(int _no) {
    return intAt(Table::KISEKAE_ATAMA, _no, 7);
}

std::string Tables::getKisekaeKaradaDataName(int _no) {
    return textAt(Table::KISEKAE_KARADA, _no, 1);
}
int Tables::getKisekaeKaradaDataGachaSyubetu(int _no) {
    return intAt(Table::KISEKAE_KARADA, _no, 7);
}

std::string Tables::getKisekaeFriendDataName(int _no) {
    return textAt(Table::KISEKAE_FRIEND, _no, 1);
}
int Tables::getKisekaeFriendDataGachaSyubetu(int _no) {
    return intAt(Table::KISEKAE_FRIEND, _no, 7);
}

int Tables::getEnemyPointDataNo(int _no) {
    return intAt(Table::ENEMY_POINT, _no, 0);
}
int Tables::getEnemyPointDataFieldNo(int _no) {
    return intAt(Table::ENEMY_POINT, _no, 1);
}
int Tables::getEnemyPointDataPointNo(int _no) {
    return intAt(Table::ENEMY_POINT, _no, 2);
}
int Tables::getEnemyPointDataAreaNo(int _no) {
    return intAt(Table::ENEMY_POINT, _no, 3);
}
int Tables::getEnemyPointDataSyutugensu(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 5);
}
int Tables::getEnemyPointDataXsabun(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 6);
}
int Tables::getEnemyPointDataYsabun(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 7);
}
int Tables::getEnemyPointDataSyutugenSyubetu(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 8);
}
int Tables::getEnemyPointDataSecondSyutugenFlg(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 9);
}
int Tables::getEnemyPointDataSyutugenSeigen(int pointNo) {
    return intAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 10);
}
std::string Tables::getEnemyPointDataEventNo(int pointNo) {
    return textAt(Table::ENEMY_POINT, keyedRow(Table::ENEMY_POINT, 1, 2, selectedField(), pointNo), 11);
}

int Tables::getEnemySyutugenDataAreaNo(int _no) {
    return intAt(Table::ENEMY_SYUTUGEN, _no, 1);
}
std::string Tables::getEnemySyutugenDataSyutugenFish(int _no) {
    return textAt(Table::ENEMY_SYUTUGEN, _no, 5);
}
std::string Tables::getEnemySyutugenDataSyutugenRitsu(int _no) {
    return textAt(Table::ENEMY_SYUTUGEN, _no, 6);
}
std::string Tables::getEnemySyutugenDataSyutugenFish2(int _no) {
    return textAt(Table::ENEMY_SYUTUGEN, _no, 7);
}
std::string Tables::getEnemySyutugenDataSyutugenRitsu2(int _no) {
    return textAt(Table::ENEMY_SYUTUGEN, _no, 8);
}

int Tables::getQuestDataNo(int _no) {
    return intAt(Table::QUEST, _no, 0);
}
std::string Tables::getQuestDataTitle(int _no) {
    return textAt(Table::QUEST, _no, 1);
}
std::string Tables::getQuestDataQuestSyubetu(int _no) {
    return textAt(Table::QUEST, _no, 2);
}
int Tables::getQuestDataUkewatashiSinarioNo(int _no) {
    return intAt(Table::QUEST, _no, 4);
}
std::string Tables::getQuestDataWatasumono(int _no) {
    return textAt(Table::QUEST, _no, 7);
}
std::string Tables::getQuestDataTaisyouSakana(int _no) {
    return textAt(Table::QUEST, _no, 9);
}
std::string Tables::getQuestDataHonbun(int _no) {
    return textAt(Table::QUEST, _no, 10);
}
std::string Tables::getQuestDataIraiMobuField(int _no) {
    return textAt(Table::QUEST, _no, 11);
}
std::string Tables::getQuestDataIraiMobuNo(int _no) {
    return textAt(Table::QUEST, _no, 12);
}
std::string Tables::getQuestDataOsusumeArea(int _no) {
    return textAt(Table::QUEST, _no, 13);
}

std::string Tables::getQuestHosyuDataTitle(int _no) {
    return textAt(Table::QUEST_HOSYU, _no, 1);
}
std::string Tables::getQuestHosyuDataNaiyou(int _no) {
    return textAt(Table::QUEST_HOSYU, _no, 2);
}

int Tables::getEventPointDataFieldNo(int _no) {
    return intAt(Table::EVENT_POINT, _no, 1);
}
int Tables::getEventPointDataPointNo(int _no) {
    return intAt(Table::EVENT_POINT, _no, 2);
}
int Tables::getEventPointDataDisX(int pointNo) {
    return intAt(Table::EVENT_POINT, keyedRow(Table::EVENT_POINT, 1, 2, selectedField(), pointNo), 3);
}
int Tables::getEventPointDataDisY(int pointNo) {
    return intAt(Table::EVENT_POINT, keyedRow(Table::EVENT_POINT, 1, 2, selectedField(), pointNo), 4);
}

int Tables::getBattleEventDataHasseiEventNo(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 1);
}
int Tables::getBattleEventDataSaisyo(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 3);
}
int Tables::getBattleEventDataMouitido(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 4);
}
int Tables::getBattleEventDataMake(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 5);
}
int Tables::getBattleEventDataHPNashi(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 7);
}
int Tables::getBattleEventDataBattleFish(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 8);
}
int Tables::getBattleEventDataCharaNo1(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 9);
}
int Tables::getBattleEventDataCharaNo2(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 10);
}
int Tables::getBattleEventDataCharaNo3(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 11);
}
int Tables::getBattleEventDataIkesu(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 12);
}
int Tables::getBattleEventDataDamageKeizoku(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 13);
}
std::string Tables::getBattleEventDataBGM(int _no) {
    return textAt(Table::BATTLE_EVENT, _no, 18);
}
int Tables::getBattleEventDataWinFieldX(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 19);
}
int Tables::getBattleEventDataWinFieldY(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 20);
}
int Tables::getBattleEventDataWinPlayerX(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 21);
}
int Tables::getBattleEventDataWinPlayerY(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 22);
}
int Tables::getBattleEventDataWinKameX(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 23);
}
int Tables::getBattleEventDataWinKameY(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 24);
}
int Tables::getBattleEventDataWinZurashiX(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 25);
}
int Tables::getBattleEventDataWinZurashiY(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 26);
}
std::string Tables::getBattleEventDataWinSetAnime(int _no) {
    return textAt(Table::BATTLE_EVENT, _no, 27);
}
int Tables::getBattleEventDataWinHoukou(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 28);
}
int Tables::getBattleEventDataWinMoveNpc1(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 29);
}
int Tables::getBattleEventDataWinMoveNpc2(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 30);
}
int Tables::getBattleEventDataWinMoveNpc3(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 31);
}
int Tables::getBattleEventDataWinMoveNpc4(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 32);
}
int Tables::getBattleEventDataWinMoveNpc5(int _no) {
    return intAt(Table::BATTLE_EVENT, _no, 33);
}

// Conversation rows.

int Tables::getKaiwaMobuDataFieldNo(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 1);
}
// In the crowd and quest tables a row with an empty field continues whatever conversation reaches
// it, whatever its id cell holds.
int Tables::getKaiwaMobuDataKaiwaId(int _no) {
    if (kaiwaInt(Kaiwa::MOBU, _no, 1) == TABLE_BLANK_NO) return TABLE_BLANK_NO;
    return kaiwaInt(Kaiwa::MOBU, _no, 2);
}
int Tables::getKaiwaMobuDataPatternNo(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 3);
}
std::string Tables::getKaiwaMobuDataEventName(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 4);
}
int Tables::getKaiwaMobuDataIconNo(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 5);
}
std::string Tables::getKaiwaMobuDataNpcName(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 6);
}
std::string Tables::getKaiwaMobuDataNpcNameDisp(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 7);
}
std::string Tables::getKaiwaMobuDataHonbun(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 8);
}
std::string Tables::getKaiwaMobuDataActionTag(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 9);
}
std::string Tables::getKaiwaMobuDataBGM(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 10);
}
std::string Tables::getKaiwaMobuDataSE(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 11);
}
int Tables::getKaiwaMobuDataTextSize(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 12);
}
std::string Tables::getKaiwaMobuDataChoicesText1(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 13);
}
std::string Tables::getKaiwaMobuDataChoicesText2(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 14);
}
int Tables::getKaiwaMobuDataChoicesJump1(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 15);
}
int Tables::getKaiwaMobuDataChoicesJump2(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 16);
}
int Tables::getKaiwaMobuDataStoryNo(int _no) {
    return kaiwaInt(Kaiwa::MOBU, _no, 17);
}
std::string Tables::getKaiwaMobuDataEvent(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 18);
}
std::string Tables::getKaiwaMobuDataMoveInfo0(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 19);
}
std::string Tables::getKaiwaMobuDataMoveInfo1(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 20);
}
std::string Tables::getKaiwaMobuDataMoveInfo2(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 21);
}
std::string Tables::getKaiwaMobuDataMoveInfo3(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 22);
}
std::string Tables::getKaiwaMobuDataMoveInfo4(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 23);
}
std::string Tables::getKaiwaMobuDataMoveInfo5(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 24);
}
std::string Tables::getKaiwaMobuDataMoveInfo6(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 25);
}
std::string Tables::getKaiwaMobuDataMoveInfo7(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 26);
}
std::string Tables::getKaiwaMobuDataMoveInfo8(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 27);
}
std::string Tables::getKaiwaMobuDataMoveInfo9(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 28);
}
std::string Tables::getKaiwaMobuDataMoveInfo10(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 29);
}
std::string Tables::getKaiwaMobuDataFadeStartPos(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 30);
}
std::string Tables::getKaiwaMobuDataFadeCameraZurashi(int _no) {
    return kaiwaText(Kaiwa::MOBU, _no, 31);
}

int Tables::getKaiwaStoryDataFieldNo(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 1);
}
int Tables::getKaiwaStoryDataKaiwaId(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 2);
}
int Tables::getKaiwaStoryDataPatternNo(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 3);
}
std::string Tables::getKaiwaStoryDataEventName(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 4);
}
int Tables::getKaiwaStoryDataIconNo(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 5);
}
std::string Tables::getKaiwaStoryDataNpcName(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 6);
}
std::string Tables::getKaiwaStoryDataNpcNameDisp(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 7);
}
std::string Tables::getKaiwaStoryDataHonbun(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 8);
}
std::string Tables::getKaiwaStoryDataActionTag(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 9);
}
std::string Tables::getKaiwaStoryDataBGM(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 10);
}
std::string Tables::getKaiwaStoryDataSE(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 11);
}
int Tables::getKaiwaStoryDataTextSize(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 12);
}
std::string Tables::getKaiwaStoryDataChoicesText1(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 13);
}
std::string Tables::getKaiwaStoryDataChoicesText2(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 14);
}
int Tables::getKaiwaStoryDataChoicesJump1(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 15);
}
int Tables::getKaiwaStoryDataChoicesJump2(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 16);
}
int Tables::getKaiwaStoryDataStoryNo(int _no) {
    return kaiwaInt(Kaiwa::STORY, _no, 17);
}
std::string Tables::getKaiwaStoryDataEvent(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 18);
}
std::string Tables::getKaiwaStoryDataMoveInfo0(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 19);
}
std::string Tables::getKaiwaStoryDataMoveInfo1(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 20);
}
std::string Tables::getKaiwaStoryDataMoveInfo2(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 21);
}
std::string Tables::getKaiwaStoryDataMoveInfo3(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 22);
}
std::string Tables::getKaiwaStoryDataMoveInfo4(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 23);
}
std::string Tables::getKaiwaStoryDataMoveInfo5(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 24);
}
std::string Tables::getKaiwaStoryDataMoveInfo6(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 25);
}
std::string Tables::getKaiwaStoryDataMoveInfo7(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 26);
}
std::string Tables::getKaiwaStoryDataMoveInfo8(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 27);
}
std::string Tables::getKaiwaStoryDataMoveInfo9(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 28);
}
std::string Tables::getKaiwaStoryDataMoveInfo10(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 29);
}
std::string Tables::getKaiwaStoryDataFadeStartPos(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 30);
}
std::string Tables::getKaiwaStoryDataFadeCameraZurashi(int _no) {
    return kaiwaText(Kaiwa::STORY, _no, 31);
}

int Tables::getKaiwaCheckDataFieldNo(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 1);
}
int Tables::getKaiwaCheckDataKaiwaId(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 2);
}
int Tables::getKaiwaCheckDataPatternNo(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 3);
}
std::string Tables::getKaiwaCheckDataEventName(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 4);
}
int Tables::getKaiwaCheckDataIconNo(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 5);
}
std::string Tables::getKaiwaCheckDataNpcName(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 6);
}
std::string Tables::getKaiwaCheckDataNpcNameDisp(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 7);
}
std::string Tables::getKaiwaCheckDataHonbun(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 8);
}
std::string Tables::getKaiwaCheckDataActionTag(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 9);
}
std::string Tables::getKaiwaCheckDataBGM(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 10);
}
std::string Tables::getKaiwaCheckDataSE(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 11);
}
int Tables::getKaiwaCheckDataTextSize(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 12);
}
std::string Tables::getKaiwaCheckDataChoicesText1(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 13);
}
std::string Tables::getKaiwaCheckDataChoicesText2(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 14);
}
int Tables::getKaiwaCheckDataChoicesJump1(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 15);
}
int Tables::getKaiwaCheckDataChoicesJump2(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 16);
}
int Tables::getKaiwaCheckDataStoryNo(int _no) {
    return kaiwaInt(Kaiwa::CHECK, _no, 17);
}
std::string Tables::getKaiwaCheckDataEvent(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 18);
}
std::string Tables::getKaiwaCheckDataMoveInfo0(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 19);
}
std::string Tables::getKaiwaCheckDataMoveInfo1(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 20);
}
std::string Tables::getKaiwaCheckDataMoveInfo2(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 21);
}
std::string Tables::getKaiwaCheckDataMoveInfo3(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 22);
}
std::string Tables::getKaiwaCheckDataMoveInfo4(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 23);
}
std::string Tables::getKaiwaCheckDataMoveInfo5(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 24);
}
std::string Tables::getKaiwaCheckDataMoveInfo6(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 25);
}
std::string Tables::getKaiwaCheckDataMoveInfo7(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 26);
}
std::string Tables::getKaiwaCheckDataMoveInfo8(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 27);
}
std::string Tables::getKaiwaCheckDataMoveInfo9(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 28);
}
std::string Tables::getKaiwaCheckDataMoveInfo10(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 29);
}
std::string Tables::getKaiwaCheckDataFadeStartPos(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 30);
}
std::string Tables::getKaiwaCheckDataFadeCameraZurashi(int _no) {
    return kaiwaText(Kaiwa::CHECK, _no, 31);
}

int Tables::getKaiwaQuestDataFieldNo(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 1);
}
int Tables::getKaiwaQuestDataKaiwaId(int _no) {
    if (kaiwaInt(Kaiwa::QUEST, _no, 1) == TABLE_BLANK_NO) return TABLE_BLANK_NO;
    return kaiwaInt(Kaiwa::QUEST, _no, 2);
}
int Tables::getKaiwaQuestDataPatternNo(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 3);
}
std::string Tables::getKaiwaQuestDataEventName(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 4);
}
int Tables::getKaiwaQuestDataIconNo(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 5);
}
std::string Tables::getKaiwaQuestDataNpcName(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 6);
}
std::string Tables::getKaiwaQuestDataNpcNameDisp(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 7);
}
std::string Tables::getKaiwaQuestDataHonbun(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 8);
}
std::string Tables::getKaiwaQuestDataActionTag(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 9);
}
std::string Tables::getKaiwaQuestDataBGM(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 10);
}
std::string Tables::getKaiwaQuestDataSE(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 11);
}
int Tables::getKaiwaQuestDataTextSize(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 12);
}
std::string Tables::getKaiwaQuestDataChoicesText1(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 13);
}
std::string Tables::getKaiwaQuestDataChoicesText2(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 14);
}
int Tables::getKaiwaQuestDataChoicesJump1(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 15);
}
int Tables::getKaiwaQuestDataChoicesJump2(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 16);
}
int Tables::getKaiwaQuestDataStoryNo(int _no) {
    return kaiwaInt(Kaiwa::QUEST, _no, 17);
}
std::string Tables::getKaiwaQuestDataEvent(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 18);
}
std::string Tables::getKaiwaQuestDataMoveInfo0(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 19);
}
std::string Tables::getKaiwaQuestDataMoveInfo1(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 20);
}
std::string Tables::getKaiwaQuestDataMoveInfo2(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 21);
}
std::string Tables::getKaiwaQuestDataMoveInfo3(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 22);
}
std::string Tables::getKaiwaQuestDataMoveInfo4(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 23);
}
std::string Tables::getKaiwaQuestDataMoveInfo5(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 24);
}
std::string Tables::getKaiwaQuestDataMoveInfo6(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 25);
}
std::string Tables::getKaiwaQuestDataMoveInfo7(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 26);
}
std::string Tables::getKaiwaQuestDataMoveInfo8(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 27);
}
std::string Tables::getKaiwaQuestDataMoveInfo9(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 28);
}
std::string Tables::getKaiwaQuestDataMoveInfo10(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 29);
}
std::string Tables::getKaiwaQuestDataFadeStartPos(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 30);
}
std::string Tables::getKaiwaQuestDataFadeCameraZurashi(int _no) {
    return kaiwaText(Kaiwa::QUEST, _no, 31);
}
