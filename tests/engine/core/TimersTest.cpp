/*
 * Tests the timer queue by passing times to runDue by hand, then the Timer class on top of it with
 * the headless platform moving the clock. The queue decides what is due and in which order; Timer
 * adds a repeat count, a completion callback and cancellation when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/platform/headless/Headless.h"

namespace {

TEST(TimerQueue, RunsDueTimersInDueOrderWithTiesInCreationOrder) {
    rt::TimerQueue q;
    std::vector<std::string> got;
    q.setTimeout(30, [&] { got.push_back("c30"); });
    q.setTimeout(10, [&] { got.push_back("a10"); });
    q.setTimeout(10, [&] { got.push_back("b10"); });
    q.setTimeout(31, [&] { got.push_back("late"); });
    // The limit is inclusive: the timer due at 30 runs and the one due at 31 stays pending.
    q.runDue(30);
    EXPECT_EQ(got, (std::vector<std::string>{"a10", "b10", "c30"}));
    EXPECT_EQ(q.pending(), 1u);
}

TEST(TimerQueue, TimerScheduledDuringARunWaitsForTheNextRun) {
    rt::TimerQueue q;
    int inner = 0;
    q.setTimeout(0, [&] { q.setTimeout(0, [&] { ++inner; }); });
    // The inner timer is due at 0 as well, but was added during the pass, so only a further run at
    // the same time reaches it.
    q.runDue(0);
    EXPECT_EQ(inner, 0);
    q.runDue(0);
    EXPECT_EQ(inner, 1);
}

TEST(TimerQueue, CancelledByAnEarlierTimerOfTheSamePassDoesNotRun) {
    rt::TimerQueue q;
    int ran = 0;
    rt::TimerId second = 0;
    // Reads second when it runs, by which time the line below has filled it in.
    q.setTimeout(5, [&] { q.cancel(second); });
    second = q.setTimeout(5, [&] { ++ran; });
    q.runDue(10);
    EXPECT_EQ(ran, 0);
}

TEST(TimerQueue, RepeatingTimerFiresOncePerRunAndSkipsMissedPeriods) {
    rt::TimerQueue q;
    int n = 0;
    q.setInterval(100, [&] { ++n; });
    q.runDue(99);
    EXPECT_EQ(n, 0);
    q.runDue(100);
    EXPECT_EQ(n, 1);
    q.runDue(1000);  // a long pause: one tick, then back on a 100 ms period from now
    EXPECT_EQ(n, 2);
    q.runDue(1099);
    EXPECT_EQ(n, 2);
    q.runDue(1100);
    EXPECT_EQ(n, 3);
}

TEST(TimerQueue, TimerOfADestroyedOwnerNeverRuns) {
    rt::TimerQueue q;
    int ran = 0;
    auto owner = std::make_shared<int>(0);
    q.setTimeout(1, owner, [&] { ++ran; });
    owner.reset();
    q.runDue(5);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(q.pending(), 0u);
}

TEST(Timer, CountsTicksAndCompletesAfterItsRepeatCount) {
    rt::Headless h;
    rt::Timer t(h.runtime().timers(), 100, 3);
    int ticks = 0, completes = 0;
    t.onTimer([&] { ++ticks; });
    t.onComplete([&] { ++completes; });
    t.start();
    // Ticks fall at 100, 200 and 300 ms; the third also completes the timer, and the remaining 200
    // ms add nothing. The count stays at 3 until reset().
    h.stepWithMs(10, 50);  // 500 ms
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
}

TEST(Timer, MayBeDestroyedFromItsOwnCallback) {
    rt::Headless h;
    auto t = std::make_unique<rt::Timer>(h.runtime().timers(), 10, 1);
    int completes = 0;
    // This resets the unique_ptr, not the timer, and so destroys the Timer inside its own tick.
    // With a repeat count of 1 that tick is also the last, yet completion must not follow.
    t->onTimer([&] { t.reset(); });
    t->onComplete([&] { ++completes; });
    t->start();
    h.stepWithMs(2, 10);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(completes, 0);
}

TEST(Timer, StoppedOnDestructionSoItsCallbackNeverRuns) {
    rt::Headless h;
    int ticks = 0;
    {
        rt::Timer t(h.runtime().timers(), 10);
        t.onTimer([&] { ++ticks; });
        t.start();
    }
    h.stepWithMs(5, 10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(h.runtime().timers().pending(), 0u);
}

}  // namespace
