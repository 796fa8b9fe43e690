#pragma once
// A table store over in-memory data files, with the selected field and story chapter set by the test.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Tables.h"
#include "TextManager.h"
#include "support/TableText.h"

namespace tables_test {

// Rows of cells joined by TAB and LF (no line break after the last row).
inline std::string tsv(std::initializer_list<std::vector<std::string>> rows) {
    return testsupport::joinRows(testsupport::Rows(rows));
}

// A row of `width` empty cells with some cells set.
inline std::vector<std::string> row(std::size_t width,
                                    std::initializer_list<std::pair<std::size_t, std::string>> cells) {
    std::vector<std::string> r(width);
    for (const auto& [col, text] : cells) r.at(col) = text;
    return r;
}

using testsupport::joinRows;

struct StoreFixture {
    std::map<std::string, std::string> files;
    std::vector<std::string> readPaths;
    int selectedField = 1;
    int chapter = 1;
    TextManager textManager{[this](const std::string& path) -> std::optional<std::string> {
        readPaths.push_back(path);
        auto it = files.find(path.substr(std::string("textfile/").size()));
        if (it == files.end()) return std::nullopt;
        return it->second;
    }};
    Tables tables{textManager, [this] { return selectedField; }, [this] { return chapter; }};

    // Registers one file with the given text.
    void put(const std::string& name, const std::string& text) {
        files[name] = text;
        textManager.addFile(name);
    }
};

}  // namespace tables_test
