#pragma once
// The shipped fish table with some fish made weak and easy to aim at: no power, the first layout,
// a slow path that stops in the middle, level 1 and 10 life, so that a battle against one of them
// is won with the first critical throw.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/CurveAnimHelper.h"
#include "support/GameWorld.h"
#include "support/TableText.h"

namespace testsupport {

inline std::string weakFishData(const std::vector<int>& fishNos) {
    auto rows = shippedRows("FishData.txt");
    for (auto& row : rows) {
        if (row.size() < 11 || row[0].empty()) continue;
        const int no = std::atoi(row[0].c_str());
        if (std::find(fishNos.begin(), fishNos.end(), no) == fishNos.end()) continue;
        row[7] = "0";   // power
        row[8] = "1";   // layout
        row[9] = "18";  // speed
        row[10] = std::to_string(CurveAnimHelper::ANIM_CENTER_STOP_8);
        row[3] = "1";   // level
        row[6] = "10";  // life
    }
    return joinRows(rows);
}

}  // namespace testsupport
