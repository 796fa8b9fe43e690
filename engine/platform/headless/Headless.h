#pragma once
// A runtime for tests and headless runs: a virtual clock that moves one frame's time per
// step, a seeded random source, the stage with its pointer router and the asset library
// wired in, and helpers to inject input and lifecycle events. A step runs at once unless a
// real web transfer is in flight; then it waits for the network until real time has caught
// up with the clock (WebService::holdClock).
#include <memory>

#include "engine/core/Runtime.h"

namespace rt {

class Headless {
  public:
    explicit Headless(uint64_t seed = 1, std::string timeZone = "Asia/Tokyo");

    Runtime& runtime() { return *runtime_; }
    VirtualClock& clock() { return *clock_; }

    // Advances the clock by one frame's time (at the current frame rate; at rate 0, by the
    // last non-zero rate) and steps the runtime; n times.
    void step(int n = 1);
    // Steps with a given time per frame (slow or fast frames).
    void stepWithMs(int n, int64_t ms);
    // Moves the clock without a frame; the next step holds a real transfer in flight for
    // that time too.
    void advanceTime(int64_t ms) { clock_->advance(ms); }

    void pointer(PointerInput::Kind kind, double x, double y, int touchId = 0);
    void pointerDown(double x, double y, int touchId = 0) {
        pointer(PointerInput::Kind::Down, x, y, touchId);
    }
    void pointerMove(double x, double y, int touchId = 0) {
        pointer(PointerInput::Kind::Move, x, y, touchId);
    }
    void pointerUp(double x, double y, int touchId = 0) { pointer(PointerInput::Kind::Up, x, y, touchId); }
    // Press and release at a point, stepping one frame after each.
    void tap(double x, double y, int touchId = 0);
    void key(uint32_t keyCode, bool down = true);
    void backKey() { key(Keyboard::BACK); }
    void lifecycle(std::string_view type) { runtime_->queueLifecycle(type); }

  private:
    VirtualClock* clock_;
    std::unique_ptr<Runtime> runtime_;
    double lastRate_ = 24;
};

}  // namespace rt
