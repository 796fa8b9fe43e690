#pragma once
// Data files as rows of cells: TAB between cells, LF between rows, no line break after the last.
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

using Rows = std::vector<std::vector<std::string>>;

inline std::string joinRows(const Rows& rows) {
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r) out += '\n';
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c) out += '\t';
            out += rows[r][c];
        }
    }
    return out;
}

// The rows up to the first empty line, as the game's parser reads them (a CR before the LF goes).
inline Rows splitRows(std::string_view text) {
    Rows rows;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) break;
        std::vector<std::string> cells;
        std::size_t c = 0;
        for (std::size_t tab; (tab = line.find('\t', c)) != std::string_view::npos; c = tab + 1)
            cells.emplace_back(line.substr(c, tab - c));
        cells.emplace_back(line.substr(c));
        rows.push_back(std::move(cells));
        at = end + 1;
    }
    return rows;
}

}  // namespace testsupport
