/*
 * Checks callbacks that outlive what they refer to: Liveness guards a callback by a lifetime
 * token, bindWeak by a weak reference to a shared object. Once the guard is gone, calling the
 * wrapper does nothing or returns a default value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Weak.h"

namespace {

TEST(LivenessTest, WrappedCallbackRunsOnlyWhileOwnerLives) {
    int calls = 0;
    std::function<void(int)> cb;
    {
        rt::Liveness life;
        cb = life.wrap([&](int n) { calls += n; });
        cb(2);
        EXPECT_EQ(calls, 2);
    }
    cb(5);
    EXPECT_EQ(calls, 2);
}

// end() is final: unlike after renew(), a callback wrapped later stays silent too.
TEST(LivenessTest, EndSilencesEarlierAndLaterWraps) {
    rt::Liveness life;
    int calls = 0;
    auto before = life.wrap([&] { ++calls; });
    life.end();
    auto after = life.wrap([&] { ++calls; });
    before();
    after();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(life.alive());
    EXPECT_TRUE(life.watch().expired());
}

TEST(LivenessTest, RenewSilencesOldCallbacksButNotNewOnes) {
    rt::Liveness life;
    int old = 0, fresh = 0;
    auto a = life.wrap([&] { ++old; });
    life.renew();
    auto b = life.wrap([&] { ++fresh; });
    a();
    b();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(fresh, 1);
}

TEST(LivenessTest, ValueReturningCallbackYieldsDefaultWhenGone) {
    std::function<std::optional<int>()> cb;
    {
        rt::Liveness life;
        // The explicit optional return type matters, since a plain int has no empty state to tell
        // a dead owner from a result.
        cb = life.wrap([]() -> std::optional<int> { return 7; });
        EXPECT_EQ(cb(), 7);
    }
    EXPECT_EQ(cb(), std::nullopt);
}

TEST(BindWeakTest, CallsThroughUntilObjectIsReleased) {
    auto obj = std::make_shared<int>(0);
    auto cb = rt::bindWeak(obj, [](int& v, int n) { v += n; });
    cb(3);
    EXPECT_EQ(*obj, 3);
    std::weak_ptr<int> watch = obj;
    // The wrapper holds no strong reference, so this frees the int and the watch expires.
    obj.reset();
    cb(4);  // must not touch freed memory
    EXPECT_TRUE(watch.expired());
}

}  // namespace
