#include "lib/ContentValidator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tables.h"
#include "TextManager.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"

namespace {

using Table = Tables::Table;

constexpr int LAYERS[] = {1, 8, 16, 26, 35};

// The field tags of the game's 49 field classes, by field number.
constexpr std::array<std::string_view, 49> FIELD_TAGS = {
    "KAITEI",
    "UNIQUE_SONCHO",
    "ROOM_01",
    "UNIQUE_TAKARA",
    "HOKORA_01",
    "UNIQUE_POLICE_01",
    "DOUKUTSU",
    "KAITEI_02",
    "ROOM_02",
    "ROOM_03",
    "UNIQUE_YONNAN",
    "UNIQUE_POLICE_02",
    "HOKORA_02",
    "HASIGO_01",
    "HASIGO_02",
    "KAITEI_03",
    "ROOM_04",
    "ROOM_05",
    "ROOM_06",
    "ROOM_07",
    "UNIQUE_CAFE",
    "DOUKUTSU_02",
    "UNIQUE_POLICE_03",
    "HOKORA_03",
    "HASIGO_03",
    "KAITEI_04",
    "ROOM_08",
    "ROOM_09",
    "ROOM_10",
    "ROOM_11",
    "UNIQUE_ZIMU",
    "UNIQUE_POLICE_04",
    "HOKORA_04",
    "HASIGO_04",
    "KAITEI_05",
    "ROOM_12",
    "UNIQUE_UROKO",
    "UNIQUE_MIDBOSS_01",
    "UNIQUE_MIDBOSS_02",
    "UNIQUE_MIDBOSS_03",
    "UNIQUE_MIDBOSS_04",
    "UNIQUE_MIDBOSS_05",
    "ROOM_13",
    "ROOM_14",
    "HASIGO_05",
    "ROOM_15",
    "ROOM_16",
    "ROOM_17",
    "ROOM_18",
};

// Exact data-row counts the code relies on (tables that read every row, or whose rows are named).
const std::map<Table, int>& exactRows() {
    static const std::map<Table, int> counts = {
        {Table::FIELD, 49},
        {Table::FIELD_AREA, 67},
        {Table::FISH, 331},
        {Table::FISH_EYE, 331},
        {Table::FISH_ZUKAN_SORT, 331},
        {Table::LOCK, 79},
        {Table::RANK, 200},
        {Table::FIELD_CHARACTER, 363},
        {Table::FIELD_TATEMONO, 77},
        {Table::ITEM1, 9},
        {Table::ITEM2, 9},
        {Table::ITEM3, 5},
        {Table::ITEM4, 28},
        {Table::ZISSEKI, 56},
        {Table::TIPS, 13},
        {Table::SHOP, 12},
        {Table::MORI, 107},
        {Table::KISEKAE_ATAMA, 111},
        {Table::KISEKAE_KARADA, 111},
        {Table::KISEKAE_FRIEND, 17},
        {Table::ENEMY_POINT, 101},
        {Table::ENEMY_SYUTUGEN, 41},
        {Table::QUEST, 43},
        {Table::QUEST_HOSYU, 9},
        {Table::EVENT_POINT, 37},
        {Table::BATTLE_EVENT, 17},
        {Table::KIYAKU2, 22},
    };
    return counts;
}

// Tables whose column 0 holds the row's own number.
constexpr Table NUMBERED[] = {
    Table::FIELD,           Table::FISH,           Table::FISH_EYE,
    Table::FISH_ZUKAN_SORT, Table::LOCK,           Table::RANK,
    Table::FIELD_CHARACTER, Table::EVENT,          Table::QUEST,
    Table::ENEMY_POINT,     Table::ITEM1,          Table::ITEM2,
    Table::ITEM3,           Table::ITEM4,          Table::MORI,
    Table::KISEKAE_ATAMA,   Table::KISEKAE_KARADA, Table::KISEKAE_FRIEND,
    Table::ZISSEKI,         Table::BATTLE_EVENT,   Table::KIYAKU,
    Table::KIYAKU2,
};

constexpr Table KAIWA_TABLES[] = {Table::KAIWA_MOBU,   Table::KAIWA_STORY1, Table::KAIWA_STORY2,
                                  Table::KAIWA_STORY3, Table::KAIWA_STORY4, Table::KAIWA_STORY5,
                                  Table::KAIWA_STORY6, Table::KAIWA_CHECK,  Table::KAIWA_QUEST};

// A comma list of whole numbers; nothing when a piece is not one.
std::optional<std::vector<int>> numberList(std::string_view cell) {
    std::vector<int> out;
    if (cell.empty()) return out;
    std::size_t pos = 0;
    while (true) {
        std::size_t comma = cell.find(',', pos);
        std::string_view piece = cell.substr(pos, comma == std::string_view::npos ? cell.npos : comma - pos);
        std::string_view digits = piece.starts_with('-') ? piece.substr(1) : piece;
        if (digits.empty() ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        out.push_back(Tables::cellToInt(piece));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    return out;
}

class Checker {
  public:
    Checker(Tables& tables, std::ostream& report) : t_(tables), out_(report) {}

    void expect(bool ok, Table tb, const std::string& what) {
        ++facts_;
        if (!ok) {
            ++failed_;
            out_ << "NG " << Tables::fileName(tb) << ": " << what << "\n";
        }
    }

    int facts() const { return facts_; }
    int failed() const { return failed_; }

    const std::vector<Tables::Row>& rows(Table tb) { return t_.rows(tb); }
    int last(Table tb) { return static_cast<int>(rows(tb).size()) - 1; }
    std::string s(Table tb, int r, int c) {
        const auto& rs = rows(tb);
        if (r < 0 || r >= static_cast<int>(rs.size()) || c < 0 || c >= static_cast<int>(rs[r].size()))
            return {};
        return rs[r][c];
    }
    int i(Table tb, int r, int c) { return Tables::cellToInt(s(tb, r, c)); }
    double d(Table tb, int r, int c) { return Tables::cellToReal(s(tb, r, c)); }

    // The first data row whose two integer columns hold the values, or 0.
    int find(Table tb, int colA, int a, int colB, int b) {
        for (int r = 1; r <= last(tb); ++r)
            if (i(tb, r, colA) == a && i(tb, r, colB) == b) return r;
        return 0;
    }
    int find(Table tb, int col, int v) {
        for (int r = 1; r <= last(tb); ++r)
            if (i(tb, r, col) == v) return r;
        return 0;
    }

    Tables& t_;

  private:
    std::ostream& out_;
    int facts_ = 0;
    int failed_ = 0;
};

std::string str(int v) {
    return std::to_string(v);
}

void checkShapes(Checker& c, const TextManager& tm) {
    for (std::size_t k = 0; k < Tables::TABLE_COUNT; ++k) {
        const Table tb = static_cast<Table>(k);
        const std::string name(Tables::fileName(tb));
        // Parsed afresh to count rows the store would drop beyond its capacity.
        const auto parsed = Tutility::textToTwoDimensionalArray(tm.getLoadText(name));
        c.expect(!parsed.empty(), tb, "the file has no header row");
        if (parsed.empty()) continue;
        const int dataRows = static_cast<int>(parsed.size()) - 1;
        c.expect(dataRows <= Tables::capacity(tb), tb,
                 str(dataRows) + " data rows exceed the capacity " + str(Tables::capacity(tb)));
        const std::size_t width = parsed[0].size();
        for (std::size_t r = 1; r < parsed.size(); ++r) {
            if (parsed[r].size() != width) {
                c.expect(false, tb,
                         "row " + str(static_cast<int>(r)) + " has " +
                             str(static_cast<int>(parsed[r].size())) + " cells, the header " +
                             str(static_cast<int>(width)));
            }
        }
        auto it = exactRows().find(tb);
        if (it != exactRows().end())
            c.expect(dataRows == it->second, tb,
                     "holds " + str(dataRows) + " data rows, not " + str(it->second));
    }
    for (Table tb : NUMBERED) {
        for (int r = 1; r <= c.last(tb); ++r) {
            if (c.i(tb, r, 0) != r || c.s(tb, r, 0).empty()) {
                c.expect(false, tb, "column 0 of row " + str(r) + " reads " + c.s(tb, r, 0));
                break;
            }
        }
    }
    for (Table tb : KAIWA_TABLES)
        c.expect(c.rows(tb).empty() || c.rows(tb)[0].size() == 32, tb, "rows are not 32 cells");
}

void checkFields(Checker& c) {
    const Table F = Table::FIELD;
    std::set<int> enemy = {1, 8, 16, 26, 35, 38, 39, 40, 41, 42};
    for (int r = 1; r <= std::min(c.last(F), 49); ++r) {
        c.expect(c.s(F, r, 1) == FIELD_TAGS[r - 1], F, "field " + str(r) + " has tag " + c.s(F, r, 1));
        c.expect((c.i(F, r, 12) == 1) == (enemy.count(r) == 1), F,
                 "fish appear in field " + str(r) + " is wrong");
        c.expect(c.i(F, r, 4) > 0 && c.i(F, r, 5) > 0, F, "field " + str(r) + " has no size");
    }
    for (int k = 0; k < 5; ++k) {
        const int f = LAYERS[k];
        c.expect(c.s(F, f, 2).starts_with(std::to_string(k + 1)), F,
                 "layer field " + str(f) + " name lacks its digit");
        c.expect(c.i(F, f, 8) == k + 1 && c.i(F, f, 9) == k + 1, F,
                 "layer field " + str(f) + " chest numbers");
        c.expect(!c.s(F, f, 13).empty(), F, "layer field " + str(f) + " has no gold chest name");
        if (k < 4)
            c.expect(c.i(F, f, 6) == k + 1 && c.i(F, f, 7) == k + 1, F,
                     "layer field " + str(f) + " bonus numbers");
    }
    c.expect(c.i(F, 37, 8) == 6 && c.i(F, 37, 9) == 6 && c.s(F, 37, 13) == "金の宝箱" &&
                 c.s(F, 37, 2) == "ウロコ研究所",
             F, "the scale laboratory's row");
}

void checkAreas(Checker& c) {
    const Table A = Table::FIELD_AREA;
    c.expect(c.i(A, 1, 1) == 1 && c.s(A, 1, 2) == "博士の潜水艦" && c.i(A, 1, 17) == 1 && c.i(A, 1, 3) == 1,
             A, "row 1 is not area 1, 博士の潜水艦, map number 1, field 1");
    std::map<int, int> areaRow, warpRow;
    for (int r = 1; r <= c.last(A); ++r) {
        const int area = c.i(A, r, 1), field = c.i(A, r, 3), warp = c.i(A, r, 5);
        if (area > 0) {
            c.expect(area <= 46, A, "area number " + str(area) + " above 46");
            c.expect(!areaRow.count(area), A, "area " + str(area) + " has two rows");
            areaRow.emplace(area, r);
            c.expect(std::find(std::begin(LAYERS), std::end(LAYERS), field) != std::end(LAYERS), A,
                     "area " + str(area) + " lies on field " + str(field) + ", not a layer");
        }
        if (warp > 0) {
            c.expect(!warpRow.count(warp), A, "warp " + str(warp) + " has two rows");
            warpRow.emplace(warp, r);
        }
        c.expect(field >= 1 && field <= c.last(Table::FIELD), A, "row " + str(r) + " names no field");
        c.expect(c.s(A, r, 13).starts_with("BGM_"), A, "row " + str(r) + " has no music");
        auto spots = numberList(c.s(A, r, 6));
        c.expect(spots && spots->size() <= 3 &&
                     std::all_of(spots->begin(), spots->end(), [](int v) { return v >= 1 && v <= 4; }),
                 A, "row " + str(r) + " facilities");
    }
    for (int w = 1; w <= 23; ++w) c.expect(warpRow.count(w) == 1, A, "warp " + str(w) + " has no row");
    c.expect(warpRow.size() == 23, A, "warp numbers beyond 1..23");
    c.expect(areaRow.count(11) && areaRow[11] == 13, A, "area 11 is not row 13");
    for (int a = 1; a <= 10; ++a)
        c.expect(areaRow.count(a) && areaRow[a] == a, A, "area " + str(a) + " is not its row");
    if (warpRow.count(4)) c.expect(c.s(A, warpRow[4], 7).empty(), A, "warp 4 carries an arrival position");
    const std::pair<int, const char*> music[] = {
        {3, "BGM_town01"}, {12, "BGM_town02"}, {26, "BGM_main_3"}, {34, "BGM_town04"}};
    for (auto [area, bgm] : music)
        c.expect(areaRow.count(area) && c.s(A, areaRow[area], 13) == bgm, A, "area " + str(area) + " music");
    auto fieldRow = [&](int f) { return c.t_.getFieldAreaDataFieldNoMatchIndex(f); };
    for (int f : {14, 15, 25, 34}) {
        const int r = fieldRow(f);
        c.expect(r > 0 && c.i(A, r, 14) == 1 && c.s(A, r, 13) == "BGM_bukubuku", A,
                 "ladder " + str(f) + " row");
    }
    for (int f : {5, 13, 24, 33}) {
        const int r = fieldRow(f);
        c.expect(r > 0 && c.i(A, r, 1) == 0 && c.s(A, r, 13) == "BGM_hokora" &&
                     c.s(A, r, 2) == c.s(Table::FIELD, f, 3),
                 A, "shrine " + str(f) + " row");
    }
    {
        const int r = fieldRow(37);
        c.expect(
            r > 0 && c.s(A, r, 2) == "ウロコ研究所" && c.s(A, r, 13) == "BGM_hokora" && c.s(A, r, 7).empty(),
            A, "the laboratory's row");
    }
    for (int n = 1; n <= 5; ++n) {
        const int r = fieldRow(37 + n);
        c.expect(r > 0 && c.s(A, r, 2) == "研究所の部屋奥_" + str(n) &&
                     std::abs(c.d(A, r, 7) + 324.15) < 1e-6 && std::abs(c.d(A, r, 10) - 905.85) < 1e-6,
                 A, "experiment room " + str(n) + " row");
    }
    c.expect(fieldRow(45) > 0 && c.s(A, fieldRow(45), 13) == "BGM_uogami", A, "the long ladder's row");
    for (int f : {7, 11, 22, 46, 47, 48, 49}) c.expect(fieldRow(f) > 0, A, "field " + str(f) + " has no row");
}

// The layout of the gate table: field -> (first row, gate count).
const std::vector<std::tuple<int, int, int>>& gateLayout() {
    static const std::vector<std::tuple<int, int, int>> layout = {
        {1, 1, 18},  {2, 19, 1},   {7, 20, 1},  {45, 21, 1},  {46, 22, 1},
        {8, 23, 17}, {11, 40, 1},  {47, 41, 1}, {16, 42, 15}, {22, 57, 1},
        {48, 58, 1}, {26, 59, 13}, {49, 72, 1}, {35, 73, 6},  {37, 79, 1},
    };
    return layout;
}

void checkLocks(Checker& c) {
    const Table L = Table::LOCK;
    c.expect(c.last(L) < 199, L, "a gate search miss must end on an unloaded row");
    for (auto [field, first, count] : gateLayout())
        for (int g = 1; g <= count; ++g)
            c.expect(c.i(L, first + g - 1, 3) == field && c.i(L, first + g - 1, 4) == g, L,
                     "row " + str(first + g - 1) + " is not field " + str(field) + " gate " + str(g));
    struct Named {
        int field, gate, col, value;
    };
    const Named named[] = {
        {1, 1, 2, 50},      {1, 1, 5, -1303},   {1, 9, 2, 250},     {1, 9, 17, 6406},   {1, 9, 5, 0},
        {1, 9, 12, 0},      {1, 9, 14, 0},      {8, 14, 12, 999},   {1, 16, 12, 888},   {1, 16, 11, 111},
        {1, 16, 14, 37},    {2, 1, 11, 99},     {2, 1, 14, 7},      {37, 1, 12, 888},   {37, 1, 14, 999},
        {37, 1, 5, -131},   {37, 1, 6, -450},   {37, 1, 7, 451},    {37, 1, 8, 980},    {1, 18, 2, 1000},
        {8, 16, 2, 800},    {16, 15, 2, 30000}, {26, 13, 2, 4000},  {8, 8, 2, 5500},    {8, 8, 14, 11},
        {1, 17, 14, 45},    {1, 18, 14, 46},    {8, 16, 14, 47},    {16, 15, 14, 48},   {26, 13, 14, 49},
        {16, 11, 14, 22},   {8, 14, 5, -321},   {8, 14, 8, 480},    {16, 13, 5, -316},  {16, 13, 8, 449},
        {26, 11, 5, -8579}, {26, 11, 8, 446},   {35, 6, 5, -1613},  {35, 6, 8, 446},    {1, 16, 5, -320},
        {1, 16, 6, -2637},  {8, 15, 5, -8135},  {16, 14, 5, -9287}, {26, 12, 5, -3863}, {7, 1, 5, -1311},
        {7, 1, 8, 568},     {46, 1, 5, -48},    {47, 1, 5, -646},   {48, 1, 5, -1293},  {49, 1, 5, -950},
        {1, 18, 5, -9599},  {8, 16, 5, -2408},  {16, 15, 5, 12},    {26, 13, 5, -168},
    };
    for (const auto& n : named) {
        const int r = c.find(L, 3, n.field, 4, n.gate);
        c.expect(r > 0 && c.i(L, r, n.col) == n.value, L,
                 "field " + str(n.field) + " gate " + str(n.gate) + " column " + str(n.col) + " is not " +
                     str(n.value));
    }
    // The layers' area crossing reads these boundaries (whole numbers of the cells).
    const std::tuple<int, int, int> boundaries[] = {
        {1, 9, 6406},  {1, 12, 8955},  {1, 13, 8954}, {8, 3, 5112},  {8, 10, 8936},
        {8, 7, 5761},  {8, 9, 4458},   {16, 1, 2563}, {16, 6, 7662}, {16, 4, 1267},
        {16, 9, 7032}, {16, 10, 5109}, {26, 3, 8320}, {26, 4, 5103}, {26, 8, 3199},
        {26, 9, 1290}, {26, 10, 1277}, {35, 1, 3806}, {35, 5, 1287}, {35, 4, 2489},
    };
    for (auto [f, g, x] : boundaries) {
        const int r = c.find(L, 3, f, 4, g);
        c.expect(r > 0 && c.i(L, r, 17) == x && c.s(L, r, 5).empty() && c.i(L, r, 2) > 0, L,
                 "field " + str(f) + " gate " + str(g) + " is no barrier at " + str(x));
    }
    const int r11 = c.find(L, 3, 1, 4, 1);
    c.expect(c.s(L, r11, 5) == "-1303.65" && std::abs(c.d(L, r11, 22) + 87.55) < 1e-9, L,
             "field 1 gate 1 cells");
    c.expect(c.s(L, c.find(L, 3, 1, 4, 2), 1) == "--", L, "field 1 gate 2 is no plain passage");
    c.expect(c.s(L, c.find(L, 3, 1, 4, 9), 17) == "6406.5", L, "field 1 gate 9 boundary");
    c.expect(c.find(L, 3, 35, 4, 7) == 0, L, "field 35 must have no gate 7");
    for (auto [f, g, tf] : {std::tuple{8, 14, 1}, {16, 13, 15}, {26, 11, 25}, {35, 6, 34}}) {
        const int r = c.find(L, 3, f, 4, g);
        c.expect(c.i(L, r, 12) == 999 && c.i(L, r, 14) == tf, L, "ladder head of field " + str(f));
    }
    for (int r = 1; r <= c.last(L); ++r) {
        const int mf = c.i(L, r, 14), mg = c.i(L, r, 12), appear = c.i(L, r, 11);
        if (mf > 0 && mf != 999 && mg > 0 && mg < 888)
            c.expect(c.find(L, 3, mf, 4, mg) > 0, L, "row " + str(r) + " leads to a gate without a row");
        if (mf == 0 && mg > 0)
            c.expect(c.find(L, 3, c.i(L, r, 3), 4, mg) > 0, L, "row " + str(r) + " warps nowhere");
        if (appear > 0)
            c.expect(c.find(Table::EVENT, 1, appear) > 0, L, "row " + str(r) + " appears from a missing key");
    }
}

void checkRanks(Checker& c) {
    const Table R = Table::RANK;
    int exp = 0;
    for (int level = 1; level <= 200; ++level) {
        if (level == 1)
            exp = 16;
        else if (level == 2)
            exp = 46;
        else if (level < 200)
            exp += 10 * (level + 1) * (level + 1);
        const int want = level == 200 ? -1 : exp;
        if (c.i(R, level, 1) != want || c.i(R, level, 2) != 100 + 5 * (level - 1)) {
            c.expect(false, R, "level " + str(level) + " breaks the rank curve");
            return;
        }
    }
    c.expect(c.i(R, 199, 1) == 26866906, R, "level 199");
}

std::set<int> eventKeys(Checker& c) {
    std::set<int> keys;
    for (int r = 1; r <= c.last(Table::EVENT); ++r) keys.insert(c.i(Table::EVENT, r, 1));
    return keys;
}

void checkEventKey(Checker& c, Table tb, int key, const std::string& where) {
    if (key <= 0 || key >= 10000) return;
    c.expect(c.find(Table::EVENT, 1, key) > 0, tb,
             where + " names event key " + str(key) + ", which has no row");
}

void checkCharacters(Checker& c) {
    const Table C = Table::FIELD_CHARACTER;
    c.expect(c.last(C) <= 363, C, "more rows than the walks reach");
    std::map<int, std::set<int>> byField;
    for (int r = 1; r <= c.last(C); ++r) {
        const int field = c.i(C, r, 1), no = c.i(C, r, 4), area = c.i(C, r, 2);
        c.expect(!byField[field].count(no), C,
                 "field " + str(field) + " character " + str(no) + " has two rows");
        byField[field].insert(no);
        const std::string facing = c.s(C, r, 8), motion = c.s(C, r, 9);
        c.expect(facing == "front" || facing == "left" || facing == "back" || facing == "right", C,
                 "row " + str(r) + " facing " + facing);
        c.expect(motion == "none" || motion == "random" || motion == "sayu", C,
                 "row " + str(r) + " motion " + motion);
        const int mori = c.i(C, r, 7);
        c.expect(mori == -1 || (mori >= 1 && mori <= c.last(Table::MORI)), C, "row " + str(r) + " harpoon");
        if (area > 0)
            c.expect(c.t_.getFieldAreaDataAreaNoMatchIndex(area) != 1 || area == 1, C,
                     "row " + str(r) + " area");
        for (int col = 14; col <= 25; ++col) checkEventKey(c, C, c.i(C, r, col), "row " + str(r));
        for (int col : {26})
            c.expect(numberList(c.s(C, r, col)).has_value(), C, "row " + str(r) + " actor list");
    }
    for (auto& [field, nos] : byField)
        c.expect(!nos.empty() && *nos.begin() == 1 && *nos.rbegin() == static_cast<int>(nos.size()), C,
                 "field " + str(field) + " characters are not 1.." + str(static_cast<int>(nos.size())));
    const std::pair<int, int> layerCounts[] = {{1, 71}, {8, 73}, {16, 43}, {26, 36}, {35, 28}};
    for (auto [f, n] : layerCounts)
        c.expect(byField[f].size() == static_cast<std::size_t>(n), C, "layer " + str(f) + " count");
    for (int n = 1; n <= 71; ++n)
        c.expect(c.i(C, n, 1) == 1 && c.i(C, n, 4) == n, C, "row " + str(n) + " is not field 1's");
    c.expect(c.s(C, 1, 6) == "おさかな博士" && c.i(C, 1, 33) == -200, C, "field 1 character 1");
    c.expect(c.s(C, 2, 9) == "sayu" && c.i(C, 2, 10) == 120, C, "field 1 character 2");
    c.expect(c.s(C, 3, 8) == "right" && c.s(C, 2, 6).empty(), C, "field 1 character 3");
    c.expect(c.i(C, 6, 14) == 15 && c.i(C, 6, 15) == 16, C, "field 1 character 6 patterns");
    c.expect(c.i(C, 22, 13) == 99 && c.i(C, 28, 2) == 9, C, "field 1 characters 22 and 28");
    c.expect(byField[1].count(65) == 1, C, "the tutorial quest's requester (field 1, character 65)");
}

void checkBuildings(Checker& c) {
    const Table B = Table::FIELD_TATEMONO;
    c.expect(c.s(B, 1, 3) == "---", B, "row 1 is no placeholder");
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(B); ++r) {
        const int field = c.i(B, r, 1), no = c.i(B, r, 2);
        c.expect(seen.insert({field, no}).second, B,
                 "field " + str(field) + " building " + str(no) + " twice");
        const int lock = c.i(B, r, 11), unlock = c.i(B, r, 12), shop = c.i(B, r, 13);
        if (lock != 0) {
            c.expect(c.t_.getKaiwaCheckDataNo(lock) > 0, B,
                     "row " + str(r) + " locked text " + str(lock) + " is missing");
            if (unlock <= 9990) checkEventKey(c, B, unlock, "row " + str(r));
        }
        if (shop != 0)
            c.expect(shop >= 1 && shop <= c.last(Table::SHOP), B, "row " + str(r) + " shop " + str(shop));
    }
    struct Named {
        int field, no, lock, unlock, shop;
    };
    const Named named[] = {
        {1, 4, 90001, 20, 1},   {1, 5, 90002, 14, 2},  {1, 8, 90003, 18, 0}, {8, 11, 90004, 35, 0},
        {16, 11, 90004, 56, 0}, {26, 9, 90004, 79, 0}, {8, 4, 0, 0, 3},      {8, 3, 0, 0, 4},
        {16, 8, 0, 0, 5},       {16, 9, 0, 0, 6},      {26, 5, 0, 0, 7},     {26, 6, 0, 0, 8},
        {35, 2, 0, 0, 9},       {35, 3, 0, 0, 10},     {37, 6, 0, 0, 11},    {37, 7, 0, 0, 12},
    };
    for (const auto& n : named) {
        const int r = c.find(B, 1, n.field, 2, n.no);
        c.expect(r > 0 && c.i(B, r, 11) == n.lock && c.i(B, r, 12) == n.unlock && c.i(B, r, 13) == n.shop, B,
                 "field " + str(n.field) + " building " + str(n.no));
    }
    for (int n = 1; n <= 5; ++n) {
        const int r = c.find(B, 1, 37, 2, n);
        c.expect(r > 0 && c.i(B, r, 11) == 90004 + n && c.i(B, r, 12) == 9990 + n &&
                     std::abs(c.d(B, r, 5) - (-1662.6 - 100 * (n - 1))) < 1e-6,
                 B, "laboratory door " + str(n));
    }
    // The buildings that exits and story moves read a position from.
    const std::pair<int, int> doors[] = {
        {1, 9},   {1, 19},  {1, 21}, {1, 22}, {8, 6},  {8, 7},   {8, 8},   {8, 11},
        {8, 12},  {16, 1},  {16, 2}, {16, 5}, {16, 7}, {16, 11}, {16, 13}, {16, 15},
        {16, 17}, {16, 18}, {26, 2}, {26, 4}, {26, 8}, {26, 9},  {26, 10}, {26, 12},
        {26, 13}, {26, 14}, {35, 1}, {37, 1}, {37, 2}, {37, 3},  {37, 4},  {37, 5},
    };
    for (auto [f, n] : doors) {
        const int r = c.find(B, 1, f, 2, n);
        c.expect(r > 0 && !c.s(B, r, 7).empty() && std::isfinite(c.d(B, r, 7)), B,
                 "field " + str(f) + " building " + str(n) + " has no position to return to");
    }
    struct Pos {
        int field, no;
        double px, py;
    };
    const Pos pos[] = {{1, 19, 639.8, 3517.55}, {8, 12, 409.1, 2112.65},  {16, 17, 8947.2, 2068.05},
                       {26, 13, 1918.65, 2119}, {8, 11, 2237.65, 1505.1}, {16, 11, 5487.55, 2263.3},
                       {26, 9, 7659.8, 821.95}, {1, 21, 2443.65, 3722},   {8, 7, 2980.25, 2236.85},
                       {16, 5, 7209.75, 886.8}, {26, 12, 4667.4, 855.25}};
    for (const auto& p : pos) {
        const int r = c.find(B, 1, p.field, 2, p.no);
        c.expect(r > 0 && std::abs(c.d(B, r, 7) - p.px) < 1e-6 && std::abs(c.d(B, r, 8) - p.py) < 1e-6, B,
                 "field " + str(p.field) + " building " + str(p.no) + " position");
    }
}

void checkObjects(Checker& c) {
    const Table O = Table::FIELD_CHECK_OBJECT;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(O); ++r) {
        c.expect(seen.insert({c.i(O, r, 1), c.i(O, r, 2)}).second, O,
                 "row " + str(r) + " repeats its object");
        for (int col = 7; col <= 14; ++col) checkEventKey(c, O, c.i(O, r, col), "row " + str(r));
        c.expect(numberList(c.s(O, r, 15)).has_value(), O, "row " + str(r) + " actor list");
    }
    const int r34 = c.find(O, 1, 1, 2, 34), r35 = c.find(O, 1, 1, 2, 35);
    c.expect(r34 > 0 && r35 > 0 && c.i(O, r34, 13) == 99999 && c.i(O, r35, 13) == 99999, O,
             "layer 1 objects 34 and 35 must stay hidden");
    const int harpoon = c.find(O, 1, 7, 2, 1);
    c.expect(harpoon > 0 && c.i(O, harpoon, 7) == 100 && c.i(O, harpoon, 14) == 102, O,
             "the legendary harpoon");
    const int block = c.find(O, 1, 14, 2, 1);
    c.expect(block > 0 && c.i(O, block, 16) == 1 && c.i(O, block, 14) == 23, O, "ladder 1's road block");
    const int bed = c.find(O, 1, 2, 2, 1);
    c.expect(bed > 0 && c.i(O, bed, 16) == 1 && c.i(O, bed, 14) == 99, O, "the chief's bed");
}

void checkGoods(Checker& c) {
    const Table I4 = Table::ITEM4;
    const int scales[5][2] = {{100, 10}, {500, 100}, {1500, 180}, {2500, 500}, {5000, 1000}};
    for (int k = 0; k < 5; ++k)
        c.expect(c.d(I4, 9 + k, 5) == scales[k][0] && c.d(I4, 9 + k, 6) == scales[k][1], I4,
                 "key " + str(9 + k) + " scale prices");
    for (int k = 25; k <= 28; ++k) c.expect(c.s(I4, k, 1) == "おじぞうさんの写真", I4, "treasure " + str(k));
    for (Table tb : {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4})
        for (int r = 1; r <= c.last(tb); ++r)
            c.expect(!c.s(tb, r, 1).empty(), tb, "item " + str(r) + " has no name");
    const Table M = Table::MORI;
    int stage1Gain3 = 0, stage1Gain0 = 0;
    for (int r = 1; r <= c.last(M); ++r) {
        const int gain = c.i(M, r, 5);
        const double stage = c.d(M, r, 9);
        c.expect(gain == 0 || gain == 1 || gain == 3, M, "harpoon " + str(r) + " level-up " + str(gain));
        c.expect(stage == -1 || (stage >= 1 && stage <= 6), M, "harpoon " + str(r) + " gacha stage");
        if (stage >= 1)
            c.expect(gain == 0 || gain == 3, M, "gacha harpoon " + str(r) + " gains " + str(gain));
        if (stage == 1) (gain == 3 ? stage1Gain3 : stage1Gain0)++;
        c.expect(!c.s(M, r, 1).empty(), M, "harpoon " + str(r) + " has no name");
    }
    c.expect(stage1Gain3 > 0 && stage1Gain0 > 0, M, "both harpoon machines need stock at stage 1");
    for (int n : {1, 93, 103})
        c.expect(c.d(M, n, 9) == -1, M, "harpoon " + str(n) + " must stay out of the machines");
    c.expect(c.i(M, 10, 6) == 10 && c.i(M, 10, 7) == 1, M, "harpoon 10 costs 10 and 1 scales");
    // The shops, as the shop screens lay them out.
    const std::array<std::array<const char*, 7>, 12> shops = {{
        {"hunt", "1,4", "0", "0", "0", "2", "0"},
        {"drug", "0", "1,4", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "40,38", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,4", "0", "0", "0", "58", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "69,52", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "20,102", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"uroko", "0", "0", "0", "0", "10,41,59,82,83", "0"},
        {"uroko", "0", "0", "0", "9,10,11,12,13", "0", "0"},
    }};
    const Table S = Table::SHOP;
    const Table categories[] = {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4, Table::MORI};
    for (int r = 1; r <= std::min(12, c.last(S)); ++r) {
        for (int col = 1; col <= 7; ++col)
            c.expect(c.s(S, r, col) == shops[r - 1][col - 1], S, "shop " + str(r) + " column " + str(col));
        const bool money = c.s(S, r, 1) != "uroko";
        for (int col = 2; col <= 6; ++col) {
            if (c.s(S, r, col) == "0") continue;
            auto items = numberList(c.s(S, r, col));
            c.expect(items.has_value(), S, "shop " + str(r) + " list");
            for (int item : items.value_or(std::vector<int>{})) {
                const Table tb = categories[col - 2];
                c.expect(item >= 1 && item <= c.last(tb), S, "shop " + str(r) + " sells a missing item");
                if (money)
                    c.expect(c.i(tb, item, tb == Table::MORI ? 2 : 3) > 0, tb,
                             "item " + str(item) + " has no price");
            }
        }
    }
    for (Table tb : {Table::KISEKAE_ATAMA, Table::KISEKAE_KARADA, Table::KISEKAE_FRIEND}) {
        int stage1 = 0;
        for (int r = 1; r <= c.last(tb); ++r) {
            const int stage = c.i(tb, r, 7);
            c.expect(stage == -1 || (stage >= 1 && stage <= 6), tb, "part " + str(r) + " gacha stage");
            stage1 += stage == 1;
        }
        c.expect(stage1 > 0, tb, "no part in the machine at stage 1");
        const int owned = tb == Table::KISEKAE_FRIEND ? 3 : 8;
        for (int r = 1; r <= owned; ++r)
            c.expect(c.i(tb, r, 7) == -1, tb, "part " + str(r) + " is given, not drawn");
    }
    int companions = 0;
    for (int r = 4; r <= 14; ++r) companions += c.i(Table::KISEKAE_FRIEND, r, 7) == 1;
    c.expect(companions == 11, Table::KISEKAE_FRIEND, "companions 4 to 14 are the 11 of stage 1");
    const int targets[] = {20,   60,   180,   250, 330, 1,    1,    1,     1,  1,  1,   10,  100, 500,
                           1000, 1,    10,    100, 500, 1000, 10,   30,    50, 70, 104, 10,  30,  50,
                           70,   108,  10,    30,  50,  70,   108,  3,     6,  9,  12,  14,  10,  100,
                           1000, 5000, 10000, 10,  100, 1000, 5000, 10000, 1,  49, 1,   100, 1,   1};
    const Table Z = Table::ZISSEKI;
    for (int r = 1; r <= std::min(56, c.last(Z)); ++r) {
        c.expect(c.i(Z, r, 1) == targets[r - 1], Z, "achievement " + str(r) + " target");
        c.expect((c.s(Z, r, 3).find('@') != std::string::npos) == (r == 51), Z,
                 "achievement " + str(r) + " line break");
    }
    const Table H = Table::QUEST_HOSYU;
    const char* titles[] = {"真珠",
                            "ウオビタン\u3000×3",
                            "ぼろヘルメット\u3000×3",
                            "まきエサ\u3000×3",
                            "ウロコルーペ\u3000×3",
                            "防御力アップ",
                            "釣り運アップ",
                            "宝箱運アップ",
                            "売値アップ"};
    for (int r = 1; r <= std::min(9, c.last(H)); ++r)
        c.expect(c.s(H, r, 1) == titles[r - 1], H, "reward " + str(r));
    for (int r = 6; r <= 9; ++r) {
        const std::string text = c.s(H, r, 2);
        c.expect(text.starts_with("5分間") && text.find_first_of("0123456789") == 0, H,
                 "power-up " + str(r) + " duration");
    }
}

void checkFish(Checker& c) {
    const Table F = Table::FISH, E = Table::FISH_EYE, Z = Table::FISH_ZUKAN_SORT;
    std::set<int> keys;
    for (int r = 1; r <= c.last(F); ++r) {
        const std::string id = "fish " + str(r);
        c.expect(keys.insert(c.i(F, r, 1)).second, F, id + " repeats a picture key");
        c.expect(c.i(F, r, 4) >= 1 && c.i(F, r, 4) <= 7, F, id + " rank");
        c.expect(c.i(F, r, 7) >= 0 && c.i(F, r, 7) <= 10, F, id + " strength");
        c.expect(c.i(F, r, 8) >= 1 && c.i(F, r, 8) <= 3, F, id + " circle layout");
        c.expect(c.i(F, r, 9) >= 1, F, id + " speed");
        c.expect(c.i(F, r, 10) >= 1 && c.i(F, r, 10) <= 9, F, id + " swim path");
        c.expect(c.i(F, r, 19) >= 1 && c.i(F, r, 19) <= 3, F, id + " swim direction");
        c.expect(c.i(F, r, 27) >= 0 && c.i(F, r, 27) <= 5, F, id + " layer");
        const int g1 = c.i(F, r, 20), g2 = c.i(F, r, 21), g3 = c.i(F, r, 22);
        c.expect(g1 >= 1 && g1 <= g2 && g2 <= g3 && g3 <= 99, F, id + " hunt goals");
        const int area = c.i(F, r, 11);
        c.expect(area == 9999 || c.t_.getFieldAreaDataAreaNoMatchIndex(area) != 1 || area == 1, F,
                 id + " area " + str(area));
        c.expect(c.s(E, r, 1) == c.s(F, r, 1), E, id + " picture key differs from FishData");
        const int place = c.i(F, r, 28);
        c.expect(
            place >= 1 && place <= c.last(Z) && c.i(Z, place, 1) == r, Z,
            "place " + str(place) + " does not show " + id + " (the sort must invert FishData column 28)");
    }
    for (int place = 1; place <= c.last(Z); ++place) {
        const int fish = c.i(Z, place, 1);
        c.expect(fish >= 1 && fish <= c.last(F) && c.i(F, fish, 28) == place, Z,
                 "place " + str(place) + " inversion");
    }
    // The title screen draws a swimming fish of an area of each seabed layer.
    for (int layer : LAYERS) {
        bool found = false;
        for (int r = 1; r <= c.last(F) && !found; ++r) {
            const int area = c.i(F, r, 11);
            if (area == 9999 || c.i(F, r, 19) == 3) continue;
            const int row = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
            found = c.i(Table::FIELD_AREA, row, 1) == area && c.i(Table::FIELD_AREA, row, 3) == layer;
        }
        c.expect(found, F, "layer field " + str(layer) + " has no title-screen fish");
    }
    for (int key : {1, 167, 169, 118})
        c.expect(keys.count(key) == 1, F, "picture key " + str(key) + " is missing");
}

void checkEncounters(Checker& c) {
    const Table S = Table::ENEMY_SYUTUGEN, P = Table::ENEMY_POINT, F = Table::FISH;
    std::map<int, std::array<std::vector<int>, 2>> lists;
    for (int r = 1; r <= c.last(S); ++r) {
        const int area = c.i(S, r, 1);
        c.expect(!lists.count(area), S, "area " + str(area) + " has two rows");
        const int row = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
        c.expect(c.i(Table::FIELD_AREA, row, 1) == area, S,
                 "area " + str(area) + " is not in the area table");
        for (int k = 0; k < 2; ++k) {
            auto fish = numberList(c.s(S, r, 5 + 2 * k));
            auto weights = numberList(c.s(S, r, 6 + 2 * k));
            c.expect(fish && weights && fish->size() == weights->size(), S,
                     "area " + str(area) + " list " + str(k + 1));
            if (!fish || !weights) continue;
            for (std::size_t n = 0; n < fish->size(); ++n) {
                c.expect((*fish)[n] >= 1 && (*fish)[n] <= c.last(F), S,
                         "area " + str(area) + " lists a missing fish");
                c.expect((*weights)[n] >= 1, S, "area " + str(area) + " has a weight below 1");
            }
            lists[area][k] = *fish;
        }
        const bool second = !lists[area][1].empty();
        c.expect(second == (area == 3 || area == 21 || area == 34), S, "area " + str(area) + " second list");
    }
    for (auto& [area, l] : lists) {
        const auto& first = l[0];
        auto it134 = std::find(first.begin(), first.end(), 134);
        const bool has135 = std::find(first.begin(), first.end(), 135) != first.end() ||
                            std::find(l[1].begin(), l[1].end(), 135) != l[1].end();
        if (area == 32)
            c.expect(it134 != first.end() && it134 + 1 != first.end() && *(it134 + 1) == 135, S,
                     "area 32 must list fish 135 right after 134");
        else
            c.expect(!has135, S, "fish 135 listed outside area 32");
    }
    std::map<int, int> perArea;
    std::map<int, std::vector<int>> rowsOfArea;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(P); ++r) {
        const int field = c.i(P, r, 1), area = c.i(P, r, 3), kind = c.i(P, r, 8), second = c.i(P, r, 9);
        c.expect(seen.insert({field, c.i(P, r, 2)}).second, P, "row " + str(r) + " repeats its point");
        c.expect(std::find(std::begin(LAYERS), std::end(LAYERS), field) != std::end(LAYERS) ||
                     (field >= 38 && field <= 42),
                 P, "row " + str(r) + " field " + str(field));
        c.expect(kind == 1 || kind == 2, P, "row " + str(r) + " kind");
        c.expect(second == 0 || second == 1, P, "row " + str(r) + " list flag");
        c.expect(numberList(c.s(P, r, 11)).has_value(), P, "row " + str(r) + " event list");
        for (int key : numberList(c.s(P, r, 11)).value_or(std::vector<int>{}))
            checkEventKey(c, P, key, "row " + str(r));
        if (area == 0) continue;
        perArea[area] += c.i(P, r, 5);
        rowsOfArea[area].push_back(r);
        auto it = lists.find(area);
        c.expect(it != lists.end(), P, "row " + str(r) + " fills area " + str(area) + ", which has no fish");
        if (it == lists.end()) continue;
        bool drawable = false;
        for (int fish : it->second[second]) drawable |= (c.i(F, fish, 19) == 3) == (kind == 2);
        c.expect(drawable, P, "row " + str(r) + " has no fish of its kind in its list");
    }
    for (auto [area, n] : perArea)
        c.expect(n <= 30, P, "area " + str(area) + " asks more fish than a field holds");
    auto firstOf = [&](int area) { return rowsOfArea[area].empty() ? 0 : rowsOfArea[area].front(); };
    c.expect(firstOf(4) == 4 && c.i(P, 4, 5) == 3 && c.i(P, 5, 5) == 3 && c.i(P, 6, 5) == 3 &&
                 c.i(P, 6, 8) == 2 && c.i(P, 5, 3) == 4 && c.i(P, 6, 3) == 4,
             P, "rows 4 to 6 are area 4's 3, 3 and 3 fish, the third on the ground");
    c.expect(firstOf(8) == 7 && c.i(P, 7, 5) == 3 && c.i(P, 8, 3) == 8 && c.i(P, 8, 5) >= 2, P,
             "row 8 follows row 7 (3 fish) in area 8");
    c.expect(firstOf(14) == 28, P, "row 28 is area 14's first");
    c.expect(firstOf(36) == 77 && c.i(P, 77, 5) == 2 && c.i(P, 78, 3) == 36 && c.i(P, 78, 8) == 2, P,
             "row 78 (ground) follows row 77 (2 fish) in area 36");
    c.expect(rowsOfArea[26] == std::vector<int>{54, 55} && c.i(P, 54, 10) == 1 && c.s(P, 54, 11) == "51" &&
                 c.i(P, 55, 10) == 1 && c.s(P, 55, 11) == "51",
             P, "rows 54 and 55 are area 26's points, kept empty around key 51");
    c.expect(c.i(P, 72, 3) == 34 && c.i(P, 72, 9) == 1 && c.i(P, 73, 3) == 34 && c.i(P, 73, 9) == 1, P,
             "rows 72 and 73 draw area 34's second list");
    for (int k = 0; k < 5; ++k)
        c.expect(c.i(P, 97 + k, 1) == 38 + k && c.i(P, 97 + k, 2) == 1, P,
                 "experiment room " + str(k + 1) + " point");
}

void checkEvents(Checker& c) {
    const Table E = Table::EVENT;
    c.expect(c.last(E) <= 999, E, "more rows than the event states");
    const std::set<int> keys = eventKeys(c);
    c.expect(keys.size() == static_cast<std::size_t>(c.last(E)), E, "a key stands on two rows");
    for (int key = 1; key <= 118; ++key)
        if (key != 96 && key != 107) c.expect(keys.count(key) == 1, E, "key " + str(key) + " has no row");
    auto rowOf = [&](int key) { return c.find(E, 1, key); };
    for (int k = 1; k <= 13; ++k) c.expect(rowOf(k) == k, E, "key " + str(k) + " is not row " + str(k));
    const std::pair<int, int> placed[] = {{14, 60}, {17, 114}, {22, 19}, {24, 20}, {25, 59}};
    for (auto [row, key] : placed)
        c.expect(c.i(E, row, 1) == key, E, "row " + str(row) + " must carry key " + str(key));
    c.expect(rowOf(105) == rowOf(104) + 1, E, "key 104's row must directly precede key 105's");
    c.expect(rowOf(102) > 0 && rowOf(102) < c.last(E), E, "key 102 needs a row after it");
    c.expect(rowOf(112) > 0 && c.i(E, rowOf(112), 2) == 2026, E, "key 112 plays conversation 2026");
    for (int key : {1,  2,  3,  4,  5,  9,  10, 11, 12, 16, 17, 19, 22,  23,  27,  31,
                    36, 37, 40, 46, 57, 66, 74, 80, 81, 84, 89, 99, 100, 102, 105, 112})
        c.expect(rowOf(key) > 0 && rowOf(key) <= 199, E, "key " + str(key) + " beyond the first 199 rows");
    struct Trigger {
        int key;
        const char* kind;
        int field, no;
    };
    const Trigger triggers[] = {
        {10, "talk", 2, 1},    {16, "talk", 2, 1},     {21, "distance", 5, 1}, {22, "battle", 5, 1},
        {23, "field", 8, -1},  {37, "field", 16, -1},  {66, "field", 26, -1},  {84, "field", 35, -1},
        {109, "field", 4, -1}, {112, "field", 37, -1}, {44, "item", -1, -1},   {54, "item", -1, -1},
        {114, "other", 1, 65}, {12, "check", 1, 26},   {33, "talk", 11, 1},    {2, "distance", 1, 1},
        {5, "distance", 1, 2}, {110, "other", 4, -1},  {100, "other", -1, -1},
    };
    for (const auto& tr : triggers) {
        const int r = rowOf(tr.key);
        c.expect(r > 0 && c.s(E, r, 13) == tr.kind && (tr.field < 0 || c.i(E, r, 14) == tr.field) &&
                     (tr.no < 0 || c.i(E, r, 16) == tr.no),
                 E, "key " + str(tr.key) + " trigger");
    }
    std::set<std::string> tags;
    for (int r = 1; r <= c.last(Table::FIELD); ++r) tags.insert(c.s(Table::FIELD, r, 1));
    for (int r = 1; r <= c.last(E); ++r) {
        const std::string id = "row " + str(r) + " (key " + str(c.i(E, r, 1)) + ")";
        const std::string kind = c.s(E, r, 13);
        const int field = c.i(E, r, 14), no = c.i(E, r, 16);
        static const std::set<std::string> kinds = {"talk", "check",  "distance", "field",
                                                    "area", "battle", "item",     "other"};
        c.expect(kinds.count(kind) == 1, E, id + " trigger kind " + kind);
        c.expect(field >= 1 && field <= c.last(Table::FIELD), E, id + " trigger field");
        if (kind == "talk")
            c.expect(c.find(Table::FIELD_CHARACTER, 1, field, 4, no) > 0, E,
                     id + " talks to a missing character");
        if (kind == "check")
            c.expect(c.find(Table::FIELD_CHECK_OBJECT, 1, field, 2, no) > 0, E,
                     id + " checks a missing object");
        if (kind == "distance")
            c.expect(c.find(Table::EVENT_POINT, 1, field, 2, no) > 0, E, id + " missing event point");
        if (kind == "battle")
            c.expect(no >= 1 && no <= c.last(Table::BATTLE_EVENT), E, id + " missing boss battle");
        if (kind == "area") {
            const int ar = c.t_.getFieldAreaDataAreaNoMatchIndex(no);
            c.expect(c.i(Table::FIELD_AREA, ar, 1) == no && c.i(Table::FIELD_AREA, ar, 3) == field, E,
                     id + " area");
        }
        for (int col : {4, 7, 10}) {
            const std::string tag = c.s(E, r, col);
            c.expect(tag.empty() || tag == "BLANK" || tags.count(tag) == 1, E, id + " pin tag " + tag);
        }
        c.expect(numberList(c.s(E, r, 17)).has_value(), E, id + " actor list");
    }
    // The keys that end with the area music of their field need a field with an area row.
    for (int key : {33, 56, 58, 81, 82, 99}) {
        const int r = rowOf(key);
        c.expect(r > 0 && c.t_.getFieldAreaDataFieldNoMatchIndex(c.i(E, r, 14)) > 0, E,
                 "key " + str(key) + " ends in a field without an area row");
    }
}

void checkBattles(Checker& c) {
    const Table B = Table::BATTLE_EVENT;
    for (int r = 1; r <= c.last(B); ++r) {
        checkEventKey(c, B, c.i(B, r, 1), "boss " + str(r));
        c.expect(c.i(B, r, 1) > 0, B, "boss " + str(r) + " starts no event");
        c.expect(c.i(B, r, 8) >= 1 && c.i(B, r, 8) <= c.last(Table::FISH), B, "boss " + str(r) + " fish");
        c.expect(c.s(B, r, 18).starts_with("BGM_"), B, "boss " + str(r) + " music");
        // The battle plays the boss's music by name: it must be in the sound catalogue.
        const std::string bgm = c.s(B, r, 18);
        c.expect(std::any_of(SoundMaster::music().begin(), SoundMaster::music().end(),
                             [&](const SoundMaster::Entry& e) { return e.name == bgm; }),
                 B, "boss " + str(r) + " music " + bgm + " is not registered");
        for (int col : {12, 13}) {
            const std::string cell = c.s(B, r, col);
            c.expect(cell.empty() || cell == "0" || cell == "1", B,
                     "boss " + str(r) + " column " + str(col) + " is not 0 or 1");
        }
        c.expect(numberList(c.s(B, r, 27)).has_value(), B, "boss " + str(r) + " setanime");
    }
    struct Row {
        int boss, event, fish;
        const char* anime;
    };
    const Row shrines[] = {{1, 22, 191, "1"}, {3, 36, 192, "1"}, {8, 57, 193, "1,2,3"}, {11, 80, 194, "1"}};
    const int win[] = {-1127, -276, 1447, 806, 1347, 776, -50, 0};
    for (const auto& s : shrines) {
        bool ok = c.i(B, s.boss, 1) == s.event && c.i(B, s.boss, 8) == s.fish && c.i(B, s.boss, 9) == 1 &&
                  c.s(B, s.boss, 10).empty() && c.s(B, s.boss, 11).empty() && c.i(B, s.boss, 12) == 0 &&
                  c.i(B, s.boss, 13) == 1 && c.s(B, s.boss, 18) == "BGM_nusi01" &&
                  c.s(B, s.boss, 27) == s.anime && c.i(B, s.boss, 28) == 2 && c.i(B, s.boss, 29) == 2 &&
                  c.i(B, s.boss, 30) == 4;
        for (int k = 0; k < 8; ++k) ok = ok && c.i(B, s.boss, 19 + k) == win[k];
        c.expect(ok, B, "shrine boss " + str(s.boss));
    }
    const int convs[4][4] = {{1029, 1031, 1030, 1032},
                             {2018, 2020, 2019, 2021},
                             {3027, 3029, 3028, 3030},
                             {4027, 4029, 4028, 4030}};
    for (int k = 0; k < 4; ++k) {
        const int boss = shrines[k].boss;
        c.expect(c.i(B, boss, 3) == convs[k][0] && c.i(B, boss, 4) == convs[k][1] &&
                     c.i(B, boss, 5) == convs[k][2] && c.i(B, boss, 7) == convs[k][3],
                 B, "shrine boss " + str(boss) + " conversations");
    }
    struct Staged {
        int boss, event, fish, fx, fy, px, py, kx, ky, zx, zy;
    };
    const Staged staged[] = {{10, 68, 295, -9375, -213, 9695, 743, 9697, 604, -80, -40},
                             {17, 113, 135, -3763, -1360, 4083, 1890, 4223, 1851, 0, 0},
                             {12, 86, 167, -6462, -274, 6782, 804, 6784, 850, -100, -100},
                             {13, 88, 185, -7562, -1703, 7882, 2233, 7884, 2279, 150, -100},
                             {14, 91, 200, -1184, -1678, 1504, 2208, 1576, 2180, 150, 0},
                             {15, 92, 200, -1183, -1693, 1503, 2223, 1576, 2180, 0, -100}};
    for (const auto& s : staged) {
        const int got[] = {c.i(B, s.boss, 1),  c.i(B, s.boss, 8),  c.i(B, s.boss, 19), c.i(B, s.boss, 20),
                           c.i(B, s.boss, 21), c.i(B, s.boss, 22), c.i(B, s.boss, 23), c.i(B, s.boss, 24),
                           c.i(B, s.boss, 25), c.i(B, s.boss, 26)};
        const int want[] = {s.event, s.fish, s.fx, s.fy, s.px, s.py, s.kx, s.ky, s.zx, s.zy};
        c.expect(std::equal(std::begin(got), std::end(got), std::begin(want)), B,
                 "boss " + str(s.boss) + " staging");
    }
    c.expect(c.s(B, 14, 27) == "10,11,12,13,4" && c.s(B, 15, 27) == "10,11,12,13,4", B,
             "fish-god set-up lists");
    c.expect(c.i(B, 9, 1) == 64 && c.i(B, 9, 8) == 190 && c.i(B, 16, 1) == 103, B, "bosses 9 and 16");
}

void checkQuests(Checker& c) {
    const Table Q = Table::QUEST;
    for (int r = 1; r <= c.last(Q); ++r) {
        const std::string id = "quest " + str(r);
        const std::string kind = c.s(Q, r, 2);
        c.expect(kind == "さかな系" || kind == "おつかい系", Q, id + " kind " + kind);
        c.expect(!c.s(Q, r, 1).empty() && c.i(Q, r, 4) > 0, Q, id + " title and conversation");
        auto fields = numberList(c.s(Q, r, 11));
        auto chars = numberList(c.s(Q, r, 12));
        c.expect(fields && chars && fields->size() == chars->size() && !fields->empty(), Q,
                 id + " requesters");
        if (fields && chars && fields->size() == chars->size()) {
            for (std::size_t k = 0; k < fields->size(); ++k) {
                const int area = c.t_.getFieldCharacterDataFieldCharMatchaAreaNo((*fields)[k], (*chars)[k]);
                const bool placed = c.find(Table::FIELD_CHARACTER, 1, (*fields)[k], 4, (*chars)[k]) > 0;
                const int ar = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
                c.expect(placed && area > 0 && c.i(Table::FIELD_AREA, ar, 1) == area, Q,
                         id + " requester (" + str((*fields)[k]) + ", " + str((*chars)[k]) + ")");
            }
        }
        if (kind == "さかな系") {
            auto fish = numberList(c.s(Q, r, 9));
            c.expect(fish && !fish->empty(), Q, id + " target fish");
            for (int f : fish.value_or(std::vector<int>{}))
                c.expect(f >= 1 && f <= c.last(Table::FISH) && c.i(Table::FISH, f, 11) != 9999, Q,
                         id + " asks for fish " + str(f) + ", which no area lists");
        } else {
            auto goods = numberList(c.s(Q, r, 7));
            const bool ok = goods && goods->size() == 2 && (*goods)[0] >= 1 && (*goods)[0] <= 4;
            c.expect(ok, Q, id + " goods " + c.s(Q, r, 7));
            if (ok) {
                const Table items[] = {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4};
                const Table tb = items[(*goods)[0] - 1];
                c.expect((*goods)[1] >= 1 && (*goods)[1] <= c.last(tb) && c.i(tb, (*goods)[1], 3) > 0, Q,
                         id + " asks for goods without a price");
            }
        }
    }
    c.expect(c.s(Q, 43, 9) == "16" && c.s(Q, 43, 11) == "1" && c.s(Q, 43, 12) == "65", Q,
             "the tutorial quest's row");
    c.expect(c.rows(Q).empty() || (c.rows(Q)[0].size() > 7 && c.rows(Q)[0][7] == "おつかい：渡すものKey "), Q,
             "column 7's title keeps its trailing blank");
}

void checkConversations(Checker& c) {
    const Table K = Table::KAIWA_CHECK;
    c.expect(c.t_.getKaiwaCheckDataNo(9991) == 1 && c.t_.getKaiwaCheckDataNo(9995) == 5, K,
             "the shop greetings 9991 and 9995 stand on rows 1 and 5");
    for (int id : {9991, 9992, 9993, 9995, 9996}) {
        const int r = c.t_.getKaiwaCheckDataNo(id);
        c.expect(r > 0 && c.s(K, r, 1).empty(), K, "shop greeting " + str(id));
    }
    for (int id = 90001; id <= 90009; ++id)
        c.expect(c.t_.getKaiwaCheckDataNo(id) > 0, K, "conversation " + str(id));
    // In the mob and quest tables a row has a field exactly when it has an id, so a continuation row reads
    // the same whichever of the two cells marks it.
    for (Table tb : {Table::KAIWA_MOBU, Table::KAIWA_QUEST})
        for (int r = 1; r <= c.last(tb); ++r)
            c.expect(c.s(tb, r, 1).empty() == c.s(tb, r, 2).empty(), tb,
                     "row " + str(r) + " field and id disagree");
    const std::pair<Table, std::string> titles[] = {{Table::KAIWA_MOBU, "使用NO"},
                                                    {Table::KAIWA_QUEST, "使用NO"},
                                                    {Table::KAIWA_CHECK, "使用no"},
                                                    {Table::KAIWA_STORY1, "使用no"}};
    for (const auto& [tb, title] : titles) c.expect(c.s(tb, 0, 18) == title, tb, "column 18 title");
    c.expect(c.s(K, 0, 0) == "no", K, "column 0 title");
}

void checkPoints(Checker& c) {
    const Table P = Table::EVENT_POINT;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(P); ++r) {
        c.expect(seen.insert({c.i(P, r, 1), c.i(P, r, 2)}).second, P, "row " + str(r) + " repeats its point");
        c.expect(c.i(P, r, 3) > 0 && c.i(P, r, 4) > 0, P, "row " + str(r) + " has no reach");
    }
    for (int shrine : {5, 13, 24, 33}) {
        const int r = c.find(P, 1, shrine, 2, 1);
        c.expect(r > 0 && c.i(P, r, 3) == 200 && c.i(P, r, 4) == 200, P,
                 "shrine " + str(shrine) + " point 1");
    }
    c.expect(c.i(P, 1, 1) == 1 && c.i(P, 1, 3) == 200 && c.i(P, 1, 4) == 200 && c.i(P, 2, 3) == 150 &&
                 c.i(P, 2, 4) == 100,
             P, "layer 1 points 1 and 2");
}

void checkNotices(Checker& c) {
    for (Table tb : {Table::KIYAKU, Table::KIYAKU2})
        for (int r = 1; r <= c.last(tb); ++r) {
            const int kind = c.i(tb, r, 1);
            c.expect(kind == 1 || kind == 2 || kind == 4, tb, "paragraph " + str(r) + " kind");
        }
}

}  // namespace

bool validateContent(std::ostream& report) {
    return validateContent(report, TextManager::installationDirectoryReader());
}

bool validateContent(std::ostream& report, const TextLoader::Reader& reader) {
    TextManager textManager(reader);
    int missing = 0;
    for (std::string_view name : TextManager::DATA_FILES) {
        try {
            textManager.addFile(std::string(name));
        } catch (const std::runtime_error& e) {
            report << "NG " << name << ": " << e.what() << "\n";
            ++missing;
        }
    }
    if (missing > 0) {
        report << "content check: " << missing << " data files missing\n";
        return false;
    }
    // Field and chapter only matter to keyed reads, which the checks make through their own searches.
    Tables tables(
        textManager, [] { return 1; }, [] { return 1; });
    Checker c(tables, report);
    checkShapes(c, textManager);
    checkFields(c);
    checkAreas(c);
    checkLocks(c);
    checkRanks(c);
    checkCharacters(c);
    checkBuildings(c);
    checkObjects(c);
    checkGoods(c);
    checkFish(c);
    checkEncounters(c);
    checkEvents(c);
    checkBattles(c);
    checkQuests(c);
    checkConversations(c);
    checkPoints(c);
    checkNotices(c);
    report << "content check: " << c.facts() << " facts, " << c.failed() << " broken\n";
    return c.failed() == 0;
}
