/*
 * Parses comma-separated integer cells and checks event keys against the event table, for the
 * table families that share one Checker.
 */
#include "contentcheck/ContentChecker.h"

#include <algorithm>

namespace contentCheck {

// An empty cell is a valid empty list, but an empty piece rejects the whole cell: "3,-4" gives 3
// and -4, while "3,", "-" and "3, 4" give no value.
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

void checkEventKey(Checker& c, Table tb, int key, const std::string& where) {
    if (key <= 0 || key >= 10000) return;
    // find starts at row 1, so its 0 can stand for no match.
    c.expect(c.find(Table::EVENT, 1, key) > 0, tb,
             where + " names event key " + str(key) + ", which has no row");
}

}  // namespace contentCheck
