/*
 * Runs the game frame by frame: step() samples the clock, then works through input, pollers and
 * posted tasks, timers, timelines and deferred tasks, and draws last. Input, posted and deferred
 * work is swapped into a local batch before it runs, so a callback can queue more without
 * disturbing the loop. The posted queue is guarded by a mutex; the other state has no lock and
 * belongs to the thread that steps. Construction makes a runtime the current one of its thread,
 * and destruction gives that place back to its predecessor.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/QueuedRandom.h"

namespace rt {

namespace {
thread_local Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Random> random, Calendar calendar)
    : clock_(std::move(clock)),
      random_(std::make_unique<QueuedRandom>(std::move(random))),
      calendar_(std::move(calendar)) {
    if (!clock_) clock_ = std::make_unique<SystemClock>();
    now_ = clock_->monotonicMs();
    // Timers created before the first step() count from this reading, not from 0.
    timers_.setNow(now_);
    previous_ = currentRuntime;
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Services may still reach the runtime while they shut down.
    services_.clear();
    if (currentRuntime == this) currentRuntime = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("Runtime::current: no runtime is running");
    return *currentRuntime;
}

Runtime* Runtime::currentOrNull() {
    return currentRuntime;
}

void Runtime::missingService(const char* name) {
    throw std::logic_error(std::string("Runtime::service: no service of type ") + name);
}

void Runtime::queueInput(InputRecord r) {
    input_.push_back(std::move(r));
}

void Runtime::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(task));
}

void Runtime::queueLifecycle(std::string_view type) {
    // The task runs in a later delivery, when the caller's view may be gone, so it keeps its own
    // copy.
    std::string t(type);
    post([this, t] {
        Event e(t);
        application_.dispatchEvent(e);
    });
}

Runtime::PollerId Runtime::addPoller(std::function<void()> poll) {
    PollerId id = nextPoller_++;
    pollers_.emplace_back(id, std::move(poll));
    return id;
}

void Runtime::removePoller(PollerId id) {
    // Only empties the slot, because deliverAsync() may be iterating; it erases empty slots after
    // its loop.
    for (auto& p : pollers_)
        if (p.first == id) p.second = nullptr;
}

void Runtime::registerAdvancer(FrameAdvancer* a) {
    advancers_.push_back(a);
}

void Runtime::unregisterAdvancer(FrameAdvancer* a) {
    auto it = std::find(advancers_.begin(), advancers_.end(), a);
    if (it == advancers_.end()) return;
    // advanceTimelines() is walking the list by index, so the slot is nulled to keep the other
    // positions; the list is compacted after both passes.
    if (advancing_) {
        *it = nullptr;
        advancersDirty_ = true;
    } else {
        advancers_.erase(it);
    }
}

void Runtime::deferToEndOfFrame(std::function<void()> task) {
    endOfFrame_.push_back(std::move(task));
}

void Runtime::deliverInput() {
    // Handlers may queue more input (synthetic events); those wait for the next frame.
    std::vector<InputRecord> batch;
    batch.swap(input_);
    for (auto& r : batch) {
        if (auto* p = std::get_if<PointerInput>(&r)) {
            if (inputRouter_) inputRouter_->routePointer(*p);
        } else if (auto* k = std::get_if<KeyInput>(&r)) {
            KeyboardEvent e(k->down ? EventType::KEY_DOWN : EventType::KEY_UP, k->keyCode, k->charCode);
            application_.dispatchEvent(e);
            if (k->down && k->keyCode == Keyboard::BACK && !e.isDefaultPrevented() && backDefault_)
                backDefault_();
        } else if (auto* t = std::get_if<TextInput>(&r)) {
            if (inputRouter_) inputRouter_->routeText(*t);
        }
    }
}

void Runtime::deliverAsync() {
    for (std::size_t i = 0; i < pollers_.size(); ++i) {
        // Copied, because a poller may remove itself or add another, which clears or moves the
        // stored function while it runs.
        auto fn = pollers_[i].second;
        if (fn) fn();
    }
    std::erase_if(pollers_, [](const auto& p) { return !p.second; });

    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        batch.swap(posted_);
    }
    // Runs outside the lock, so a task can call post() without deadlock; what it posts waits for
    // the next frame.
    for (auto& task : batch) task();
}

void Runtime::advanceTimelines() {
    advancing_ = true;
    // Fixed once for both passes, so an advancer registered during the first does not run scripts
    // before it has advanced.
    const std::size_t end = advancers_.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (FrameAdvancer* a = advancers_[i]) a->advanceFrame();
    }
    for (std::size_t i = 0; i < end; ++i) {
        if (FrameAdvancer* a = advancers_[i]) a->runFrameScripts();
    }
    advancing_ = false;
    if (advancersDirty_) {
        std::erase(advancers_, nullptr);
        advancersDirty_ = false;
    }
}

void Runtime::step() {
    ++frameIndex_;
    inStep_ = true;
    // Clears the flag even when a callback throws.
    struct StepEnd {
        bool& flag;
        ~StepEnd() { flag = false; }
    } stepEnd{inStep_};
    now_ = clock_->monotonicMs();  // 1
    timers_.setNow(now_);
    deliverInput();        // 2
    deliverAsync();        // 3
    timers_.runDue(now_);  // 4
    if (frameRate_ > 0) {
        advanceTimelines();  // 5
        Event e(EventType::ENTER_FRAME);
        frameEvents_.dispatchEvent(e);  // 6
    }
    // Repeats until nothing is left, so work deferred by a deferred task still runs before
    // drawing.
    while (!endOfFrame_.empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(endOfFrame_);
        for (auto& task : batch) task();
    }
    if (renderer_) renderer_->renderFrame();  // 7
}

}  // namespace rt
