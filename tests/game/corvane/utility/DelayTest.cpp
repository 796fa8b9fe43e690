#include <gtest/gtest.h>

#include <stdexcept>

#include "corvane/utility/Delay.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/headless/Headless.h"

namespace {

using corvane::Delay;
using corvane::DelayProcess;

// Steps a runner and records in which tick each named call ran.
class DelayTest : public ::testing::Test {
  protected:
    rt::ScriptedRandom random{{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}};
    Delay delay{random, false};
    int tick = 0;
    std::vector<std::pair<std::string, int>> ran;

    std::function<void()> record(std::string name) {
        return [this, name] { ran.emplace_back(name, tick); };
    }
    void step(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            ++tick;
            delay.playLoop();
        }
    }
    using Runs = std::vector<std::pair<std::string, int>>;
};

TEST_F(DelayTest, ZeroWaitCallsBackAtOnceAndQueuesNothing) {
    EXPECT_EQ(delay.newProcess(0, record("now")), 0u);
    EXPECT_EQ(ran, (Runs{{"now", 0}}));
    step(3);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DelayTest, AWaitOfNRunsInTheNthTick) {
    const uint32_t a = delay.newProcess(1, record("a"));
    const uint32_t b = delay.newProcess(3, record("b"));
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    step(5);
    EXPECT_EQ(ran, (Runs{{"a", 1}, {"b", 3}}));
}

TEST_F(DelayTest, IdsAreDrawnFromTheWhole32BitRange) {
    rt::ScriptedRandom low({0.0});
    Delay d(low, false);
    EXPECT_EQ(d.newProcess(5, [] {}), 1u);
}

TEST_F(DelayTest, AProcessAddedByACallbackCountsDownInTheSameTick) {
    delay.newProcess(2, [this] {
        record("outer")();
        delay.newProcess(1, record("same tick"));
        delay.newProcess(3, record("two later"));
    });
    step(6);
    EXPECT_EQ(ran, (Runs{{"outer", 2}, {"same tick", 2}, {"two later", 4}}));
}

TEST_F(DelayTest, ChainStepsStartCountingWhenTheStepBeforeHasRun) {
    auto head = std::make_shared<DelayProcess>(random, 2, record("first"));
    auto last = head->chain(0, record("second"))->chain(3, record("third"));
    const auto ids = delay.pushProcess(last);
    ASSERT_EQ(ids.size(), 3u);
    step(8);
    EXPECT_EQ(ran, (Runs{{"first", 2}, {"second", 3}, {"third", 6}}));
}

TEST_F(DelayTest, PushingTheHeadOfAChainQueuesItAlone) {
    auto head = std::make_shared<DelayProcess>(random, 1, record("head"));
    head->chain(1, record("never"));
    EXPECT_EQ(delay.pushProcess(head).size(), 1u);
    step(5);
    EXPECT_EQ(ran, (Runs{{"head", 1}}));
}

TEST_F(DelayTest, RemovingTheMiddleStepReleasesItsSuccessorNextTick) {
    auto head = std::make_shared<DelayProcess>(random, 3, record("first"));
    auto last = head->chain(2, record("middle"))->chain(1, record("last"));
    const auto ids = delay.pushProcess(last);  // last, middle, first
    step(1);
    delay.removeProcesses({ids[1]});
    step(5);
    EXPECT_EQ(ran, (Runs{{"last", 2}, {"first", 3}}));
}

TEST_F(DelayTest, RemoveProcessesRemovesExactlyTheListedPendingOnes) {
    const uint32_t a = delay.newProcess(2, record("a"));
    const uint32_t b = delay.newProcess(2, record("b"));
    const uint32_t c = delay.newProcess(2, record("c"));
    const uint32_t d = delay.newProcess(4, record("d"));
    const uint32_t early = delay.newProcess(1, record("early"));
    step(1);
    // early has run, 12345 was never issued, c is listed twice.
    delay.removeProcesses({c, early, 12345, a, c});
    step(4);
    EXPECT_EQ(ran, (Runs{{"early", 1}, {"b", 2}, {"d", 4}}));
    (void)b;
    (void)d;
}

TEST_F(DelayTest, DisposedRunnerRefusesNewWorkAndIgnoresTheRest) {
    delay.newProcess(1, record("dropped"));
    delay.dispose();
    delay.playLoop();
    delay.removeProcesses({1});
    EXPECT_TRUE(ran.empty());
    try {
        delay.newProcess(1, [] {});
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "newProcess() @ おそらく DelayProvider はすでに dispose されている。");
    }
    try {
        delay.pushProcess(std::make_shared<DelayProcess>(random, 1, [] {}));
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "pushProcess() @ おそらく DelayProvider はすでに dispose されている。");
    }
}

TEST(DelayStandAlone, TicksOncePerDisplayedFrameUntilDisposed) {
    rt::Headless h;
    rt::ScriptedRandom r({0.5});
    Delay d(r);
    std::vector<std::pair<std::string, uint64_t>> ran;
    auto at = [&](std::string name) {
        return [&ran, &h, name] { ran.emplace_back(name, h.runtime().frameIndex()); };
    };
    d.newProcess(3, at("three"));
    d.newProcess(6, at("six"));
    h.step(3);
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, uint64_t>>{{"three", 3}}));
    // Suspended frames dispatch no frame event, so they do not count.
    h.runtime().setFrameRate(0);
    h.step(5);
    EXPECT_EQ(ran.size(), 1u);
    h.runtime().setFrameRate(24);
    h.step(2);
    d.newProcess(2, at("late"));
    d.dispose();
    EXPECT_EQ(h.runtime().frameEvents().listenerCount(rt::EventType::ENTER_FRAME), 0u);
    h.step(10);
    EXPECT_EQ(ran.size(), 1u);
}

TEST(DelayStandAlone, ARunnerThatIsGoneIsNeverTicked) {
    rt::Headless h;
    rt::ScriptedRandom r({0.5});
    int calls = 0;
    {
        Delay d(r);
        d.newProcess(1, [&] { ++calls; });
    }
    EXPECT_EQ(h.runtime().frameEvents().listenerCount(rt::EventType::ENTER_FRAME), 0u);
    h.step(3);
    EXPECT_EQ(calls, 0);
}

TEST(DelayStandAlone, SteppedRunnersStayOffTheFrameEvent) {
    rt::Headless h;
    rt::ScriptedRandom r({0.5});
    Delay d(r, false);
    int calls = 0;
    d.newProcess(1, [&] { ++calls; });
    h.step(3);
    EXPECT_EQ(calls, 0);
    d.playLoop();
    EXPECT_EQ(calls, 1);
}

TEST(Delay, DebugLinesOnlyWhenSwitchedOn) {
    rt::ScriptedRandom r({0.0});
    {
        rt::LogCapture log;
        Delay quiet(r, false);
        quiet.newProcess(1, [] {});
        quiet.playLoop();
        quiet.dispose();
        EXPECT_TRUE(log.lines().empty());
    }
    rt::LogCapture log;
    Delay loud(r, false, true);
    auto head = std::make_shared<DelayProcess>(r, 1, [] {});
    loud.pushProcess(head->chain(2, [] {}));
    loud.playLoop();
    loud.playLoop();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Delay] [1] 生成 pushProcess()",
                               "[Delay] [1] 生成 pushProcess()",
                               "[Delay] [1] 処理実行",
                               "[Delay] [1] 次の処理 => 1",
                               "[Delay] [1] 待機中: @1",
                           }));
}

}  // namespace
