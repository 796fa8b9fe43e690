// How every table is shaped: its data rows against the counts and capacities the code
// relies on, its cells against its header, and the rows whose column 0 is their own number.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "engine/text/Utf16.h"
#include "lib/Tutility.h"

namespace contentCheck {

namespace {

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

// The row (line from 0, the header's) of the first thing in a table's text that is not text: a
// byte that is no UTF-8, or a control character other than TAB and the line break; -1 when
// there is none. A binary file or one cut inside a character shows here.
int firstNonText(std::string_view text) {
    int row = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = rt::decodeUtf8(text, pos);
        if (cp == U'\n') {
            ++row;
            continue;
        }
        if (cp == rt::REPLACEMENT_CHARACTER || (cp < 0x20 && cp != U'\t') || cp == 0x7F) return row;
    }
    return -1;
}

}  // namespace

void checkShapes(Checker& c, const TextManager& tm) {
    for (std::size_t k = 0; k < Tables::TABLE_COUNT; ++k) {
        const Table tb = static_cast<Table>(k);
        const std::string name(Tables::fileName(tb));
        if (const int row = firstNonText(tm.getLoadText(name)); row >= 0)
            c.expect(false, tb, "row " + str(row) + " is not UTF-8 text");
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

}  // namespace contentCheck
