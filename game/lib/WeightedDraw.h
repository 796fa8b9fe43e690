#pragma once
// The weighted draw of the reward rules: r is drawn from 0 to the sum of the weights, both ends
// included, and the result is the first entry (counted from 1) whose running sum reaches r, so
// the first entry takes one value more than its weight.
#include <numeric>
#include <span>

namespace weightedDraw {

inline int total(std::span<const int> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

inline int pick(std::span<const int> weights, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(weights.size());
}

}  // namespace weightedDraw
