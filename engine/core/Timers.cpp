/*
 * Schedules callbacks by due time and runs those that have fallen due. TimerQueue keeps two maps
 * in step: one sorted by due time and sequence number, the other from id to the entry and its
 * current key, so cancelling finds the queue slot directly. runDue() collects ids first and looks
 * each up again before running it, which lets callbacks add and cancel timers. Timer builds a
 * counted, restartable timer on top, holding an id that is 0 while stopped.
 */
#include "engine/core/Timers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace rt {

TimerId TimerQueue::setTimeout(int64_t delayMs, std::function<void()> fn) {
    return add(delayMs, 0, std::move(fn), {}, false);
}

TimerId TimerQueue::setInterval(int64_t intervalMs, std::function<void()> fn) {
    return add(intervalMs, intervalMs, std::move(fn), {}, false);
}

TimerId TimerQueue::add(int64_t delayMs, int64_t interval, std::function<void()> fn,
                        std::weak_ptr<const void> life, bool hasLife) {
    TimerId id = nextId_++;
    Key key{now_ + std::max<int64_t>(0, delayMs), seq_++};
    queue_.emplace(key, id);
    byId_.emplace(id, std::make_pair(Entry{std::move(fn), std::max<int64_t>(interval, interval > 0 ? 1 : 0),
                                           std::move(life), hasLife, key.first},
                                     key));
    return id;
}

bool TimerQueue::cancel(TimerId id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return false;
    queue_.erase(it->second.second);
    byId_.erase(it);
    return true;
}

bool TimerQueue::isActive(TimerId id) const {
    return byId_.count(id) != 0;
}

void TimerQueue::runDue(int64_t nowMs) {
    now_ = nowMs;
    const uint64_t seqLimit = seq_;
    std::vector<TimerId> due;
    for (const auto& [key, id] : queue_) {
        if (key.first > nowMs) break;
        if (key.second < seqLimit) due.push_back(id);
    }
    for (TimerId id : due) {
        auto it = byId_.find(id);
        if (it == byId_.end()) continue;  // cancelled by an earlier timer of this pass
        Entry& e = it->second.first;
        if (e.hasLife && e.life.expired()) {
            cancel(id);
            continue;
        }
        // Copied because a one-shot's entry is erased before the call and a repeating callback may
        // cancel itself; either would destroy the function being run.
        std::function<void()> fn = e.fn;
        if (e.interval > 0) {
            queue_.erase(it->second.second);
            // Stays on the original grid while on time: due 100, interval 50 and now 120 give 150.
            // At now 230, 150 has passed, so the next is 280.
            int64_t next = e.due + e.interval;
            if (next <= nowMs) next = nowMs + e.interval;
            e.due = next;
            Key key{next, seq_++};
            it->second.second = key;
            queue_.emplace(key, id);
        } else {
            queue_.erase(it->second.second);
            byId_.erase(it);
        }
        fn();
    }
}

Timer::Timer(TimerQueue& queue, int64_t delayMs, int repeatCount)
    : queue_(queue), delay_(delayMs), repeat_(repeatCount) {}

Timer::Timer(int64_t delayMs, int repeatCount) : Timer(Runtime::current().timers(), delayMs, repeatCount) {}

Timer::~Timer() {
    alive_.end();
    stop();
}

void Timer::start() {
    if (id_ != 0) return;
    // A timer that has used up its repeats will not start until reset() clears the count or the
    // repeat count is raised.
    if (repeat_ > 0 && count_ >= repeat_) return;
    id_ = queue_.setInterval(delay_, alive_.wrap([this] { fire(); }));
}

void Timer::stop() {
    if (id_ != 0) queue_.cancel(id_);
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(int64_t ms) {
    delay_ = ms;
    if (running()) {
        // Restarting counts the new delay from the queue's current time; the tick count is kept.
        stop();
        start();
    }
}

void Timer::fire() {
    ++count_;
    const std::weak_ptr<const void> alive = alive_.watch();  // the callbacks may destroy this timer
    bool last = repeat_ > 0 && count_ >= repeat_;
    // Stopped before the callbacks, so on the last tick they see running() as false and can
    // reset() and start() again.
    if (last) stop();
    if (onTimer_) {
        // A copy, since the callback may replace the handler or destroy the timer.
        auto fn = onTimer_;
        fn();
    }
    if (alive.expired()) return;
    if (last && onComplete_) {
        auto fn = onComplete_;
        fn();
    }
}

}  // namespace rt
