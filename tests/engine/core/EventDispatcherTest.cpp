/*
 * Exercises the dispatcher through its two kinds of registration: member functions tied to a
 * shared owner, and free callbacks known by their ListenerId. Listeners append to a local log or
 * counter, so each test reads back who ran and in what order. The dispatcher works with a listener
 * list that callbacks may change while it is being walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace {

// Tests make the owner through make_shared and then point log at a local vector; onEvent
// dereferences it unchecked, so it must be set before the first dispatch.
struct Owner {
    std::vector<std::string>* log = nullptr;
    void onEvent(rt::Event& e) { log->push_back("owner:" + e.type()); }
};

// Event type, owner and method together form the key. The second listen returns the id of the
// first and adds nothing, so one unlisten is enough to empty the list.
TEST(EventDispatcher, SameKeyAddedTwiceCountsOnce) {
    rt::EventDispatcher d;
    std::vector<std::string> log;
    auto owner = std::make_shared<Owner>();
    owner->log = &log;
    auto a = d.listen("ping", owner, &Owner::onEvent);
    auto b = d.listen("ping", owner, &Owner::onEvent);
    EXPECT_EQ(a, b);
    EXPECT_EQ(d.listenerCount("ping"), 1u);
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(d.unlisten("ping", owner.get(), &Owner::onEvent));
    EXPECT_FALSE(d.hasEventListener("ping"));
}

TEST(EventDispatcher, ListenerOfADestroyedOwnerIsNeverCalled) {
    rt::EventDispatcher d;
    std::vector<std::string> log;
    auto owner = std::make_shared<Owner>();
    owner->log = &log;
    d.listen("ping", owner, &Owner::onEvent);
    // Drops the only strong reference; the dispatcher must not have kept the owner alive.
    owner.reset();
    rt::Event e("ping");
    d.dispatchEvent(e);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(d.listenerCount("ping"), 0u);
}

TEST(EventDispatcher, ChangesDuringDispatchAffectOnlyLaterDispatches) {
    rt::EventDispatcher d;
    std::vector<std::string> log;
    // Captured by reference, because the id is known only after the first listener has been made.
    rt::ListenerId second = 0;
    d.addEventListener("e", [&](rt::Event&) {
        log.push_back("first");
        d.removeEventListener(second);
        // Runs on every dispatch of "e", so the second dispatch registers a further "added"
        // listener that does not run in that pass.
        d.addEventListener("e", [&](rt::Event&) { log.push_back("added"); });
    });
    second = d.addEventListener("e", [&](rt::Event&) { log.push_back("second"); });
    rt::Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    rt::Event e2("e");
    d.dispatchEvent(e2);
    EXPECT_EQ(log[0], "first");
    EXPECT_EQ(log[1], "added");
}

TEST(EventDispatcher, ListenerMayRemoveItselfWhileRunning) {
    rt::EventDispatcher d;
    int calls = 0;
    rt::ListenerId self = 0;
    self = d.addEventListener("e", [&](rt::Event&) {
        ++calls;
        d.removeEventListener(self);
    });
    rt::Event e("e");
    d.dispatchEvent(e);
    d.dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, HigherPriorityRunsFirstAndImmediateStopEndsTheDispatch) {
    rt::EventDispatcher d;
    std::vector<int> order;
    rt::ListenerOptions low;
    low.priority = -1;
    rt::ListenerOptions high;
    high.priority = 5;
    d.addEventListener("e", [&](rt::Event&) { order.push_back(0); });
    d.addEventListener(
        "e", [&](rt::Event&) { order.push_back(-1); }, low);
    d.addEventListener(
        "e",
        [&](rt::Event& ev) {
            order.push_back(5);
            ev.stopImmediatePropagation();
        },
        high);
    rt::Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(order, (std::vector<int>{5}));
}

TEST(EventDispatcher, PreventDefaultOnlyForCancelableEvents) {
    rt::EventDispatcher d;
    d.addEventListener("e", [](rt::Event& ev) { ev.preventDefault(); });
    rt::Event plain("e");
    // The third argument makes the event cancelable; dispatchEvent returns false once its default
    // has been prevented.
    rt::Event cancelable("e", false, true);
    EXPECT_TRUE(d.dispatchEvent(plain));
    EXPECT_FALSE(d.dispatchEvent(cancelable));
}

}  // namespace
