#include <gtest/gtest.h>

#include <memory>

#include "corvane/utility/FrameSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/Headless.h"

namespace {

using corvane::FrameSubscription;

std::size_t frameListeners(rt::Headless& h) {
    return h.runtime().frameEvents().listenerCount(rt::EventType::ENTER_FRAME);
}

TEST(FrameSubscription, CallsOncePerFrameFromStartUntilEndAndCanStartAgain) {
    rt::Headless h;
    FrameSubscription sub;
    EXPECT_FALSE(sub.active());
    int first = 0, second = 0;
    sub.start([&] { ++first; });
    sub.start([&] { ++second; });  // already subscribed: changes nothing
    EXPECT_TRUE(sub.active());
    h.step(3);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 0);
    sub.end();
    EXPECT_FALSE(sub.active());
    EXPECT_EQ(frameListeners(h), 0u);
    h.step(2);
    EXPECT_EQ(first, 3);
    sub.start([&] { ++second; });
    h.step(2);
    EXPECT_EQ(second, 2);
}

// The runner owning the subscription may be destroyed by its own frame call; the runtime is still
// dispatching the frame then, and the listener it holds must not reach the gone subscription.
TEST(FrameSubscription, DestroyedFromItsOwnFrameCallIsNeverCalledAgain) {
    rt::Headless h;
    auto sub = std::make_unique<FrameSubscription>();
    int calls = 0;
    sub->start([&] {
        ++calls;
        sub.reset();
    });
    h.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameListeners(h), 0u);
}

TEST(FrameSubscription, MayOutliveTheRuntimeItSubscribedOn) {
    FrameSubscription sub;
    {
        rt::Headless h;
        sub.start([] {});
        EXPECT_TRUE(sub.active());
    }
    sub.end();  // the runtime's list went with it; nothing to remove
    EXPECT_FALSE(sub.active());
}

}  // namespace
