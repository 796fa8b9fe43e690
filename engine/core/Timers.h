#pragma once
// Timers in milliseconds of the runtime's monotonic clock, run in step 4 of the frame
// in due order (equal due times in creation order). A timer with a lifetime is never
// run once its owner is gone.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Weak.h"

namespace rt {

using TimerId = uint64_t;

class TimerQueue {
  public:
    TimerId setTimeout(int64_t delayMs, std::function<void()> fn);
    TimerId setInterval(int64_t intervalMs, std::function<void()> fn);
    template <class T>
    TimerId setTimeout(int64_t delayMs, const std::shared_ptr<T>& owner, std::function<void()> fn) {
        return add(delayMs, 0, std::move(fn), std::weak_ptr<const void>(std::shared_ptr<const T>(owner)),
                   true);
    }
    template <class T>
    TimerId setInterval(int64_t intervalMs, const std::shared_ptr<T>& owner, std::function<void()> fn) {
        return add(intervalMs, intervalMs, std::move(fn),
                   std::weak_ptr<const void>(std::shared_ptr<const T>(owner)), true);
    }

    bool cancel(TimerId id);
    bool isActive(TimerId id) const;
    std::size_t pending() const { return byId_.size(); }

    // Runs the timers due at or before nowMs that were scheduled before this call.
    // A repeating timer fires at most once per call; missed periods are skipped.
    void runDue(int64_t nowMs);

    // The time base for new timers (set by the runtime each frame).
    void setNow(int64_t nowMs) { now_ = nowMs; }
    int64_t now() const { return now_; }

  private:
    struct Entry {
        std::function<void()> fn;
        int64_t interval;
        std::weak_ptr<const void> life;
        bool hasLife;
        int64_t due;
    };
    using Key = std::pair<int64_t, uint64_t>;  // due, sequence

    TimerId add(int64_t delayMs, int64_t interval, std::function<void()> fn, std::weak_ptr<const void> life,
                bool hasLife);

    std::map<Key, TimerId> queue_;
    std::map<TimerId, std::pair<Entry, Key>> byId_;
    uint64_t seq_ = 0;
    TimerId nextId_ = 1;
    int64_t now_ = 0;
};

class Runtime;

// A timer object in the manner of a script Timer: a delay, a repeat count (0 = forever),
// start, stop, reset and a tick count. It cancels itself when destroyed, and it may be
// destroyed from inside its own callbacks.
class Timer {
  public:
    Timer(TimerQueue& queue, int64_t delayMs, int repeatCount = 0);
    explicit Timer(int64_t delayMs, int repeatCount = 0);  // on the current runtime
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void onTimer(std::function<void()> fn) { onTimer_ = std::move(fn); }
    void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

    void start();
    void stop();
    void reset();  // stops and sets the count to 0

    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    int repeatCount() const { return repeat_; }
    int64_t delay() const { return delay_; }
    void setDelay(int64_t ms);
    void setRepeatCount(int n) { repeat_ = n; }

  private:
    void fire();

    TimerQueue& queue_;
    int64_t delay_;
    int repeat_;
    int count_ = 0;
    TimerId id_ = 0;
    std::function<void()> onTimer_;
    std::function<void()> onComplete_;
    Liveness alive_;
};

}  // namespace rt
