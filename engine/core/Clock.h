#pragma once
// Time sources of the runtime. The game reads time only through a Clock, so tests
// drive a VirtualClock and every millisecond rule is deterministic.
#include <cstdint>

namespace rt {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the runtime started (monotonic).
    virtual int64_t monotonicMs() const = 0;
    // Milliseconds since the Unix epoch (wall clock; may jump when the user sets it).
    virtual int64_t unixMs() const = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    int64_t monotonicMs() const override;
    int64_t unixMs() const override;

  private:
    int64_t startNs_;
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(int64_t unixStartMs = 1767225600000 /* 2026-01-01T00:00:00Z */)
        : unix_(unixStartMs) {}
    int64_t monotonicMs() const override { return mono_; }
    int64_t unixMs() const override { return unix_; }

    // Moves both clocks forward.
    void advance(int64_t ms) {
        mono_ += ms;
        unix_ += ms;
    }
    // Sets the wall clock only (a user changing the device time).
    void setUnixMs(int64_t ms) { unix_ = ms; }

  private:
    int64_t mono_ = 0;
    int64_t unix_;
};

}  // namespace rt
