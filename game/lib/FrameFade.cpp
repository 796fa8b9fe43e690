#include "lib/FrameFade.h"

#include <algorithm>
#include <cmath>

namespace FrameFade {

double next(double shown, double from, double to, int frames) {
    if (frames <= 0 || from == to) return to;
    const double span = to - from;
    // The frame the shown opacity stands on: the display's rounding is far finer than one step.
    const double done = std::round((shown - from) / span * frames);
    const double k = std::clamp(done + 1, 1.0, static_cast<double>(frames));
    return k >= frames ? to : from + span * k / frames;
}

}  // namespace FrameFade
