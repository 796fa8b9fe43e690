#pragma once
// The real application root over an in-memory save and the shipped tables, with chosen fish
// rows rewritten for a battle: strength 1 (power), strength 2 (circle layout), speed and swim
// path. Battle parts are built over it as the battle builds them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SmallSeabed.h"
#include "support/TableText.h"

namespace battletest {

struct FishRow {
    int power = 0;
    int layout = 1;
    int speed = 18;
    int pattern = 1;
    int level = -1;  // kept from the shipped row when negative
    int life = -1;
};

class BattleWorld : public ::testing::Test {
  protected:
    static constexpr int COL_LEVEL = 3;
    static constexpr int COL_LIFE = 6;
    static constexpr int COL_POWER = 7;
    static constexpr int COL_POWER2 = 8;
    static constexpr int COL_SPEED = 9;
    static constexpr int COL_PATTERN = 10;

    // Rewrites fish `no` (its row No) for the next start.
    void setFish(int no, FishRow f) { fish_[no] = f; }

    Main& start(MainSettings settings = {}) {
        testsupport::Rows rows = testsupport::shippedRows("FishData.txt");
        for (auto& row : rows) {
            if (row.empty()) continue;
            auto it = fish_.find(std::atoi(row[0].c_str()));
            if (it == fish_.end() || row[0].empty()) continue;
            const FishRow& f = it->second;
            row[COL_POWER] = std::to_string(f.power);
            row[COL_POWER2] = std::to_string(f.layout);
            row[COL_SPEED] = std::to_string(f.speed);
            row[COL_PATTERN] = std::to_string(f.pattern);
            if (f.level >= 0) row[COL_LEVEL] = std::to_string(f.level);
            if (f.life >= 0) row[COL_LIFE] = std::to_string(f.life);
        }
        w.tables["FishData.txt"] = testsupport::joinRows(rows);
        // The scene plays on the small seabed: these worlds are about the battle.
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        w.makeField = testsupport::SmallSeabed::make;
        return w.start(std::move(settings));
    }

    testsupport::GameWorld w;

  private:
    std::map<int, FishRow> fish_;
};

}  // namespace battletest
