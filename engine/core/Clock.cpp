/*
 * Reads the standard clocks: elapsed time is the steady clock less its reading at construction, so
 * setting the device time does not move it, while unixMs() follows the system clock.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace rt {

namespace {
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNs_(steadyNs()) {}

int64_t SystemClock::monotonicMs() const {
    return (steadyNs() - startNs_) / 1000000;
}

int64_t SystemClock::unixMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace rt
