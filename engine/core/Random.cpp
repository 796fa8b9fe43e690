/*
 * Draws uniform doubles from a seeded 64-bit engine, or replays a fixed list in a loop.
 */
#include "engine/core/Random.h"

#include <stdexcept>

namespace rt {

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) on the uniform grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

ScriptedRandom::ScriptedRandom(std::vector<double> values) {
    set(std::move(values));
}

void ScriptedRandom::set(std::vector<double> values) {
    for (double v : values)
        if (!(v >= 0.0 && v < 1.0)) throw std::invalid_argument("ScriptedRandom: value outside [0, 1)");
    // next() takes a remainder by the list's size, so it must not be empty; throwing before the
    // assignment keeps the old values.
    if (values.empty()) throw std::invalid_argument("ScriptedRandom: no values");
    values_ = std::move(values);
    index_ = 0;
}

double ScriptedRandom::next() {
    double v = values_[index_];
    index_ = (index_ + 1) % values_.size();
    return v;
}

}  // namespace rt
