#include "engine/platform/headless/Headless.h"

#include <cmath>

#include "engine/assets/Library.h"
#include "engine/display/Stage.h"
#include "engine/input/PointerRouter.h"
#include "engine/net/WebService.h"

namespace rt {

Headless::Headless(uint64_t seed, std::string timeZone) {
    auto clock = std::make_unique<VirtualClock>();
    clock_ = clock.get();
    runtime_ = std::make_unique<Runtime>(std::move(clock), std::make_unique<SeededRandom>(seed),
                                         Calendar(std::move(timeZone)));
    PointerRouter::install(Stage::of(*runtime_));
    Library::wire(*runtime_);
}

void Headless::step(int n) {
    for (int i = 0; i < n; ++i) {
        if (runtime_->frameRate() > 0) lastRate_ = runtime_->frameRate();
        stepWithMs(1, static_cast<int64_t>(std::llround(1000.0 / lastRate_)));
    }
}

void Headless::stepWithMs(int n, int64_t ms) {
    for (int i = 0; i < n; ++i) {
        WebService::holdClock(*runtime_, clock_->monotonicMs() + ms);
        clock_->advance(ms);
        runtime_->step();
    }
}

void Headless::pointer(PointerInput::Kind kind, double x, double y, int touchId) {
    runtime_->queueInput(PointerInput{kind, touchId, x, y});
}

void Headless::tap(double x, double y, int touchId) {
    pointerDown(x, y, touchId);
    step();
    pointerUp(x, y, touchId);
    step();
}

void Headless::key(uint32_t keyCode, bool down) {
    runtime_->queueInput(KeyInput{down, keyCode, 0});
}

}  // namespace rt
