#pragma once
// The least world a game state needs: a headless runtime (its clock starts on 2026-01-01 at
// 09:00 in Tokyo), a save store in memory, and the 39 data files of which only the field,
// area, event and level tables have rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TextManager.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/Headless.h"
#include "lib/Pro.h"
#include "support/MemorySaveStore.h"
#include "support/TableText.h"

namespace gamestate_test {

using testsupport::joinRows;

// FieldAreaData: row k is area k except that row 3 holds area 11; each row's arrival point is
// made of its row number so a test can tell rows apart.
inline std::string fieldAreaData() {
    std::vector<std::vector<std::string>> rows = {{"No", "エリアNo", "名前", "FIELDNo", "存在", "warpNo",
                                                   "BGM", "FIELD_X", "FIELD_Y", "PLAYER_X", "PLAYER_Y",
                                                   "DEF_X", "DEF_Y"}};
    for (int r = 1; r <= 5; ++r) {
        const int area = r == 3 ? 11 : r;
        const std::string k = std::to_string(r);
        rows.push_back({k, std::to_string(area), "area" + k, "1", "", "0", "", "-" + k + "00.5",
                        "-" + k + "01", k + "02", k + "03", k + "04", k + "05"});
    }
    return joinRows(rows);
}

// EventData: keys by row; key 102 is on row 6.
inline const std::vector<int>& eventKeys() {
    static const std::vector<int> keys = {1, 2, 3, 60, 59, 102, 103, 104, 105, 10};
    return keys;
}

inline std::string eventData() {
    std::vector<std::vector<std::string>> rows = {{"イベントNo", "イベントkey"}};
    for (std::size_t r = 0; r < eventKeys().size(); ++r)
        rows.push_back({std::to_string(r + 1), std::to_string(eventKeys()[r])});
    return joinRows(rows);
}

// RankData: the base life of level L is 100 + 5 (L - 1).
inline std::string rankData() {
    std::vector<std::vector<std::string>> rows = {{"Lv", "次経験値", "基本HP"}};
    for (int l = 1; l <= 200; ++l)
        rows.push_back({std::to_string(l), "0", std::to_string(100 + 5 * (l - 1))});
    return joinRows(rows);
}

inline std::string fieldData() {
    std::vector<std::vector<std::string>> rows = {{"No", "tag"}};
    for (int f = 1; f <= 49; ++f) rows.push_back({std::to_string(f), "TAG" + std::to_string(f)});
    return joinRows(rows);
}

inline TextLoader::Reader dataFiles() {
    auto files = std::make_shared<std::map<std::string, std::string>>();
    (*files)["FieldData.txt"] = fieldData();
    (*files)["FieldAreaData.txt"] = fieldAreaData();
    (*files)["EventData.txt"] = eventData();
    (*files)["RankData.txt"] = rankData();
    return [files](const std::string& path) -> std::optional<std::string> {
        const std::string name = path.substr(path.find('/') + 1);
        auto it = files->find(name);
        return it == files->end() ? std::string("No\tname") : it->second;
    };
}

class GameStateTest : public ::testing::Test {
  protected:
    rt::LogCapture logs;  // what the game state logged, kept out of the test output
    rt::Headless headless;
    std::unique_ptr<testsupport::MemorySaveStore> store = std::make_unique<testsupport::MemorySaveStore>();

    std::unique_ptr<Pro> makePro() { return std::make_unique<Pro>(*store, dataFiles()); }

    // The application starts again over what was last written. The earlier store is kept, so
    // a hub built over it may still be compared with the new one.
    std::unique_ptr<Pro> restart() {
        auto next = store->restart();
        earlierStores.push_back(std::move(store));
        store = std::move(next);
        return makePro();
    }

  private:
    std::vector<std::unique_ptr<testsupport::MemorySaveStore>> earlierStores;
};

}  // namespace gamestate_test
