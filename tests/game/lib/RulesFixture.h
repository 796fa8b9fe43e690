#pragma once
// The game state with the small tables its rules read: achievements with their targets, a
// story whose keys are the ones the title's rollback repairs, fish with levels, prices and hunt
// goals, items with prices, characters placed in areas, quests, and the fish lists of areas.
// Tests may replace any file before the hub is built.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Random.h"

namespace gamestate_test {

// EventData: row r holds key rulesEventKeys()[r - 1].
inline const std::vector<int>& rulesEventKeys() {
    static const std::vector<int> keys = {1, 2, 3, 10, 16, 72, 93, 106, 101, 104, 105, 74, 60, 20};
    return keys;
}

inline int rulesEventRow(int key) {
    const auto& keys = rulesEventKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i) + 1;
    return -1;
}

inline std::string rulesEventData() {
    std::vector<std::vector<std::string>> rows = {{"イベントNo", "イベントkey"}};
    for (std::size_t r = 0; r < rulesEventKeys().size(); ++r)
        rows.push_back({std::to_string(r + 1), std::to_string(rulesEventKeys()[r])});
    return joinRows(rows);
}

// ZissekiData: targets by achievement; 41 takes 10 scales and 42 takes 100.
inline int zissekiTarget(int no) {
    switch (no) {
        case 21:
            return 8;
        case 41:
            return 10;
        case 42:
            return 100;
        case 43:
            return 1000;
        case 44:
            return 5000;
        case 45:
            return 10000;
        case 51:
            return 1;
        case 53:
            return 1;
        case 56:
            return 1;
        default:
            return no >= 26 && no <= 40 ? 50 : 3;
    }
}

inline std::string zissekiData() {
    std::vector<std::vector<std::string>> rows = {{"No", "目標数", "名前", "実績条件"}};
    for (int no = 1; no <= 56; ++no)
        rows.push_back({std::to_string(no), std::to_string(zissekiTarget(no)), "z" + std::to_string(no), ""});
    return joinRows(rows);
}

// FishData: fish n has level n, price 10 n (fish 15: 15, as a quest example needs), hunt goal 3
// of 2. All 331 rows exist so the encyclopedia rules can be complete.
inline std::string fishData() {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header(23, "c");
    header[0] = "No";
    header[3] = "レベル";
    header[5] = "売値";
    header[22] = "ハント目標数3";
    rows.push_back(header);
    for (int n = 1; n <= 331; ++n) {
        std::vector<std::string> row(23, "0");
        row[0] = std::to_string(n);
        row[1] = std::to_string(n);
        row[3] = std::to_string(n);
        row[5] = std::to_string(n == 15 ? 15 : 10 * n);
        row[22] = "2";
        rows.push_back(row);
    }
    return joinRows(rows);
}

// ItemkData: item i costs 100 i + k.
inline std::string itemData(int category) {
    std::vector<std::vector<std::string>> rows = {{"No", "名前", "説明", "売地"}};
    for (int i = 1; i <= 28; ++i)
        rows.push_back(
            {std::to_string(i), "item" + std::to_string(i), "", std::to_string(100 * i + category)});
    return joinRows(rows);
}

// RankData: base life 100 + 5 (L - 1); level L is passed at 100 L cumulative experience, level
// 200 has no next (-1).
inline std::string rulesRankData() {
    std::vector<std::vector<std::string>> rows = {{"Lv", "次LVUP経験値_累積", "ベースライフ"}};
    for (int l = 1; l <= 200; ++l)
        rows.push_back({std::to_string(l), l == 200 ? "-1" : std::to_string(100 * l),
                        std::to_string(100 + 5 * (l - 1))});
    return joinRows(rows);
}

struct Character {
    int fieldNo;
    int characterNo;
    int areaNo;
};

// FieldCharacterData: No, FIELDNo, areaNo, -, characterNo.
inline std::string fieldCharacterData(const std::vector<Character>& chars) {
    std::vector<std::vector<std::string>> rows = {{"No", "FIELDNo", "エリアNo", "x", "キャラNo"}};
    int r = 1;
    for (const auto& c : chars)
        rows.push_back({std::to_string(r++), std::to_string(c.fieldNo), std::to_string(c.areaNo), "0",
                        std::to_string(c.characterNo)});
    return joinRows(rows);
}

struct Quest {
    std::string kind;   // "さかな系" or "おつかい系"
    std::string goods;  // "category,item" for an errand
    std::string fish;   // comma list
    std::string fields;
    std::string characters;
};

// QuestData: columns 0 No, 2 kind, 7 goods, 9 fish, 11 requester fields, 12 requester characters.
inline std::string questData(const std::vector<Quest>& quests) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"クエストNo", "タイトル", "やること", "c3", "c4", "c5", "c6", "おつかい：渡すものKey",
                    "c8", "対象の魚", "c10", "依頼人モブ_FIELD", "依頼人モブ_No"});
    int r = 1;
    for (const auto& q : quests)
        rows.push_back({std::to_string(r++), "q", q.kind, "", "", "", "", q.goods, "", q.fish, "", q.fields,
                        q.characters});
    return joinRows(rows);
}

// EnemySyutugenData: No, エリアNo, ..., 出現魚 in column 5.
inline std::string enemySyutugenData(const std::vector<std::pair<int, std::string>>& areas) {
    std::vector<std::vector<std::string>> rows = {{"No", "エリアNo", "c2", "c3", "c4", "出現魚"}};
    int r = 1;
    for (const auto& [area, fish] : areas)
        rows.push_back({std::to_string(r++), std::to_string(area), "", "", "", fish});
    return joinRows(rows);
}

class RulesTest : public GameStateTest {
  protected:
    std::map<std::string, std::string> files = {
        {"EventData.txt", rulesEventData()}, {"ZissekiData.txt", zissekiData()},
        {"FishData.txt", fishData()},        {"Item1Data.txt", itemData(1)},
        {"Item2Data.txt", itemData(2)},      {"Item3Data.txt", itemData(3)},
        {"Item4Data.txt", itemData(4)},      {"RankData.txt", rulesRankData()},
    };
    std::unique_ptr<Pro> pro;

    // Builds the hub over the files (a new game on an empty store) and writes its first save,
    // so that a test starts clean.
    StatusManager& build() {
        auto base = dataFiles();
        auto own = std::make_shared<std::map<std::string, std::string>>(files);
        TextLoader::Reader reader = [base, own](const std::string& path) -> std::optional<std::string> {
            const std::string name = path.substr(path.find('/') + 1);
            auto it = own->find(name);
            return it == own->end() ? base(path) : std::optional<std::string>(it->second);
        };
        pro = std::make_unique<Pro>(*store, reader);
        StatusManager& sm = pro->statusManager;
        sm.play_loop();
        return sm;
    }

    // A new installation: an empty store and a new game.
    StatusManager& fresh() {
        pro.reset();
        store = std::make_unique<testsupport::MemorySaveStore>();
        return build();
    }

    // The application starts again over what was last written.
    StatusManager& restartRules() {
        pro.reset();
        store = store->restart();
        return build();
    }

    StatusManager& sm() { return pro->statusManager; }
    rt::VirtualClock& clock() { return headless.clock(); }

    // Whether the model is marked dirty now.
    bool dirty() { return sm().soFlushFlg == 1; }
    // Clears the mark by writing the frame's save.
    void save() { sm().play_loop(); }
};

}  // namespace gamestate_test
