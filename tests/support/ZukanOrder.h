#pragma once
// The encyclopedia order (FishZukanSortData.txt) as shipped, but with one fish standing at another
// number: the fish that stood there takes its old place.
#include <stdexcept>
#include <string>

#include "support/GameWorld.h"
#include "support/TableText.h"

namespace testsupport {

inline std::string zukanOrderWith(int fishNo, int zukanNo) {
    Rows rows = shippedRows("FishZukanSortData.txt");
    std::size_t from = 0;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].size() > 1 && rows[r][1] == std::to_string(fishNo)) from = r;
    const auto to = static_cast<std::size_t>(zukanNo);
    if (from == 0 || to >= rows.size()) throw std::logic_error("zukanOrderWith: no such fish or number");
    std::swap(rows[from][1], rows[to][1]);
    return joinRows(rows);
}

}  // namespace testsupport
