/*
 * Drives whole frames through the headless platform and checks what the runtime calls, in which
 * order, and what it leaves out. Most tests queue work or input first and then call step(), which
 * is when it gets delivered. Routers, advancers and renderers are handed over as raw pointers, so
 * tests detach them before they go out of scope. The last test needs no platform and builds a
 * Runtime directly from a virtual clock and a scripted random source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/QueuedRandom.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/Headless.h"

namespace {

// One object plays all three frame roles and writes to the same log as the lambdas, so the
// relative order of the phases shows up in a single vector.
struct Recorder : rt::InputRouter, rt::FrameAdvancer, rt::FrameRenderer {
    std::vector<std::string>& log;
    explicit Recorder(std::vector<std::string>& l) : log(l) {}
    void routePointer(const rt::PointerInput&) override { log.push_back("input"); }
    void advanceFrame() override { log.push_back("timeline"); }
    void renderFrame() override { log.push_back("render"); }
};

TEST(Runtime, StepRunsTheFrameInItsFixedOrder) {
    rt::Headless h;
    // The variable hides the namespace of the same name, yet rt::EventType below still compiles: a
    // name before :: is looked up only among namespaces, types and templates.
    auto& rt = h.runtime();
    std::vector<std::string> log;
    Recorder rec(log);
    rt.setInputRouter(&rec);
    rt.registerAdvancer(&rec);
    rt.setRenderer(&rec);
    rt.frameEvents().addEventListener(rt::EventType::ENTER_FRAME,
                                      [&](rt::Event&) { log.push_back("frame"); });
    rt.deferToEndOfFrame([&] { log.push_back("endOfFrame"); });
    rt.application().addEventListener(rt::EventType::ACTIVATE,
                                      [&](rt::Event&) { log.push_back("lifecycle"); });
    // A zero delay is already due in the coming step, so it fires there and not one frame later.
    rt.timers().setTimeout(0, [&] { log.push_back("timer"); });
    rt.post([&] { log.push_back("async"); });
    // Work is queued in an order unlike the expected one: the lifecycle event goes in before the
    // pointer press but is delivered after it. The log therefore shows the runtime's phases and
    // not the order of arrival.
    h.lifecycle(rt::EventType::ACTIVATE);
    h.pointerDown(1, 1);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "async", "lifecycle", "timer", "timeline", "frame",
                                             "endOfFrame", "render"}));
    // rec was declared after h and is destroyed before it, so the runtime must let go of its
    // pointers here.
    rt.unregisterAdvancer(&rec);
    rt.setInputRouter(nullptr);
    rt.setRenderer(nullptr);
}

TEST(Runtime, FrameRateZeroStopsTimelinesAndFrameEventsButNotTimersOrInput) {
    rt::Headless h;
    auto& rt = h.runtime();
    std::vector<std::string> log;
    Recorder rec(log);
    rt.setInputRouter(&rec);
    rt.registerAdvancer(&rec);
    rt.frameEvents().addEventListener(rt::EventType::ENTER_FRAME,
                                      [&](rt::Event&) { log.push_back("frame"); });
    rt.timers().setInterval(10, [&] { log.push_back("timer"); });
    rt.setFrameRate(0);
    h.pointerDown(1, 1);
    h.step(2);
    // Both steps move the clock far enough for the 10 ms interval even at frame rate 0, so the
    // timer fires once in each, while the single press is routed once.
    EXPECT_EQ(log, (std::vector<std::string>{"input", "timer", "timer"}));
    log.clear();
    rt.setFrameRate(24);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "timeline", "frame"}));
    rt.unregisterAdvancer(&rec);
    rt.setInputRouter(nullptr);
}

// The advancers change during the walk itself: b is removed before its turn and must be skipped,
// while c is added and must wait for the next frame.
TEST(Runtime, AdvancerRemovedDuringTheAdvanceIsNotCalledAndAddedOneWaitsAFrame) {
    rt::Headless h;
    auto& rt = h.runtime();
    struct Self : rt::FrameAdvancer {
        std::function<void()> onAdvance;
        int n = 0;
        void advanceFrame() override {
            ++n;
            if (onAdvance) onAdvance();
        }
    };
    Self a, b, c;
    rt.registerAdvancer(&a);
    rt.registerAdvancer(&b);
    a.onAdvance = [&] {
        rt.unregisterAdvancer(&b);
        rt.registerAdvancer(&c);
        // Makes the change happen once; otherwise the second frame would register c again.
        a.onAdvance = nullptr;
    };
    h.step();
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(b.n, 0);
    EXPECT_EQ(c.n, 0);
    h.step();
    EXPECT_EQ(a.n, 2);
    EXPECT_EQ(b.n, 0);
    EXPECT_EQ(c.n, 1);
    rt.unregisterAdvancer(&a);
    rt.unregisterAdvancer(&c);
}

TEST(Runtime, BackKeyDefaultRunsUnlessPrevented) {
    rt::Headless h;
    auto& rt = h.runtime();
    int defaults = 0;
    rt.setBackKeyDefault([&] { ++defaults; });
    h.backKey();
    h.step();
    EXPECT_EQ(defaults, 1);
    auto id = rt.application().addEventListener(rt::EventType::KEY_DOWN, [](rt::Event& e) {
        // The cast relies on KEY_DOWN being dispatched with a KeyboardEvent. Preventing the
        // default keeps the count at 1 after the second press.
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == rt::Keyboard::BACK) e.preventDefault();
    });
    h.backKey();
    h.step();
    EXPECT_EQ(defaults, 1);
    rt.application().removeEventListener(id);
}

TEST(Runtime, PostedWorkFromAnotherThreadIsDeliveredInArrivalOrderOnTheFrame) {
    rt::Headless h;
    std::vector<int> got;
    std::thread t([&] {
        // i is copied because the loop variable is gone by the time the posted work runs.
        for (int i = 0; i < 5; ++i) h.runtime().post([&got, i] { got.push_back(i); });
    });
    // After the join only this thread touches the vector. It is still empty, which shows that
    // post() queues the work and does not run it on the calling thread.
    t.join();
    EXPECT_TRUE(got.empty());
    h.step();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Runtime, MissingServiceNamesItsType) {
    rt::Headless h;
    struct Widget {};
    // findService answers a missing service with null, while service throws; both look it up by
    // type alone.
    EXPECT_EQ(h.runtime().findService<Widget>(), nullptr);
    EXPECT_THROW(h.runtime().service<Widget>(), std::logic_error);
    h.runtime().provide(std::make_shared<Widget>());
    EXPECT_NE(h.runtime().findService<Widget>(), nullptr);
}

}  // namespace

TEST(Runtime, QueuedDrawsComeFirstEvenToCodeHoldingTheSourceThenItsOwnDrawsGoOn) {
    rt::Runtime alone(std::make_unique<rt::VirtualClock>(),
                      std::make_unique<rt::ScriptedRandom>(std::vector<double>{0.1, 0.2}));
    rt::Random& held = alone.random();
    // The reference in held was taken before the queue was asked for, and still has to see the
    // queued values. Draws go 0.1 (own), 0.75 and 0.5 (queued), then 0.2 (own): queued values use
    // up none of the scripted ones.
    rt::QueuedRandom& queue = rt::queuedRandom(alone);
    EXPECT_DOUBLE_EQ(held.next(), 0.1);
    queue.queue({0.75, 0.5});
    EXPECT_EQ(queue.queued(), 2u);
    EXPECT_DOUBLE_EQ(held.next(), 0.75);
    EXPECT_DOUBLE_EQ(alone.random().next(), 0.5);
    EXPECT_EQ(queue.queued(), 0u);
    EXPECT_DOUBLE_EQ(held.next(), 0.2) << "the own source goes on where it stood";
    // A draw must stay below 1, so 1.0 is refused and nothing is left in the queue.
    EXPECT_THROW(queue.queue({1.0}), std::invalid_argument);
    EXPECT_EQ(queue.queued(), 0u);
}
