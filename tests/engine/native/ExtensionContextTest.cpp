#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/native/ExtensionContext.h"
#include "engine/native/ExtensionRegistry.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"

namespace {

using rt::ExtensionValue;

// An advert extension the tests install, and an attribution one they never do.
const std::string ADS = "com.example.Ads";
const std::string ATTRIBUTION = "com.example.Attribution";
const std::string LOAD = ADS + ".LoadRewardedAd";

struct Heard {
    uint64_t frame;
    std::string code;
    std::string level;
    bool operator==(const Heard&) const = default;
};

[[maybe_unused]] void PrintTo(const Heard& h, std::ostream* os) {
    *os << "{frame " << h.frame << ", " << h.code << ", " << h.level << "}";
}

// A headless runtime, a scripted Max and a log of what the context hears, with a marker
// for the frame's timer step so tests can see status events come in step 3.
class ExtensionContextTest : public ::testing::Test {
  protected:
    void SetUp() override { max = rt::ScriptedExtension::install(rt(), ADS); }

    rt::Runtime& rt() { return h.runtime(); }

    std::shared_ptr<rt::ExtensionContext> listenedContext(std::string_view id = ADS) {
        auto ctx = rt::ExtensionContext::create(id);
        ctx->addEventListener(rt::EventType::STATUS, [this](rt::Event& e) {
            auto& s = static_cast<rt::StatusEvent&>(e);
            EXPECT_FALSE(insideCall) << "status event dispatched inside call()";
            heard.push_back({rt().frameIndex(), s.code, s.level});
            order.push_back("status:" + s.code);
        });
        return ctx;
    }

    void markTimersEachFrame() {
        rt().timers().setInterval(1, [this] { order.push_back("timers"); });
    }

    rt::Headless h;
    std::shared_ptr<rt::ScriptedExtension> max;
    std::vector<Heard> heard;
    std::vector<std::string> order;
    bool insideCall = false;
};

TEST_F(ExtensionContextTest, StatusEventsArriveInStepThreeOfTheFrameAfterTheCallInOrder) {
    max->emitOnCall(LOAD, "didLoad", "AdUnitID:rv");
    max->emitOnCall(LOAD, "didPayRevenue", "AdUnitID:rv,Revenue:0.5");
    auto ctx = listenedContext();
    h.step();
    markTimersEachFrame();
    // The call is made from a timer of frame 2 (step 4).
    rt().timers().setTimeout(0, [&] {
        insideCall = true;
        ctx->call(LOAD);
        insideCall = false;
    });
    h.step();
    ASSERT_EQ(max->callCount(LOAD), 1);
    EXPECT_EQ(max->calls()[0].frame, 2u);
    EXPECT_TRUE(heard.empty()) << "nothing may arrive in the frame of the call";
    h.step();
    EXPECT_EQ(heard, (std::vector<Heard>{{3, "didLoad", "AdUnitID:rv"},
                                         {3, "didPayRevenue", "AdUnitID:rv,Revenue:0.5"}}));
    // Frame 3: the two status events come before that frame's timers.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
              (std::vector<std::string>{"status:didLoad", "status:didPayRevenue", "timers"}));
    h.step(3);
    EXPECT_EQ(heard.size(), 2u) << "each report is delivered once";
}

TEST_F(ExtensionContextTest, ACallBetweenFramesIsAnsweredInTheNextFrame) {
    max->emitOnCall(LOAD, "didLoad");
    auto ctx = listenedContext();
    h.step(2);
    insideCall = true;
    ctx->call(LOAD);
    insideCall = false;
    EXPECT_TRUE(heard.empty());
    h.step();
    EXPECT_EQ(heard, (std::vector<Heard>{{3, "didLoad", ""}}));
}

TEST_F(ExtensionContextTest, ACallFromAStatusHandlerIsAnsweredInTheFollowingFrame) {
    max->emitOnCall(LOAD, "didLoad");
    auto ctx = listenedContext();
    int loads = 0;
    ctx->addEventListener(rt::EventType::STATUS, [&](rt::Event&) {
        if (++loads < 3) ctx->call(LOAD);
    });
    ctx->call(LOAD);
    h.step(5);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].frame, 1u);
    EXPECT_EQ(heard[1].frame, 2u);
    EXPECT_EQ(heard[2].frame, 3u);
}

TEST_F(ExtensionContextTest, StatusEventsStillArriveWhileTheFrameRateIsZero) {
    // Videos and the share sheet suspend the game at frame rate 0; their end comes as a
    // status event, which must still get through.
    max->emitOnCall(LOAD, "didHide");
    auto ctx = listenedContext();
    rt().setFrameRate(0);
    ctx->call(LOAD);
    max->emitAtFrame(3, "didRewardUser");
    h.step(3);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, "didHide", ""}, {3, "didRewardUser", ""}}));
}

TEST_F(ExtensionContextTest, CallsReachTheImplementationWithTheirArgumentsInOrderAndGetItsAnswer) {
    max->answer("com.example.Ads.IsReadyRewardedAd", true);
    max->answer("com.example.Ads.GetConsentStatus", [](const rt::ExtensionArgs& args) {
        return ExtensionValue(static_cast<double>(args.size()));
    });
    auto ctx = rt::ExtensionContext::create(ADS);
    EXPECT_TRUE(ctx->isInstalled());
    EXPECT_EQ(ctx->call("com.example.Ads.IsReadyRewardedAd"), ExtensionValue(true));
    EXPECT_EQ(ctx->call("com.example.Ads.GetConsentStatus", 1, 2), ExtensionValue(2));
    EXPECT_TRUE(ctx->call("com.example.Ads.ShowMRec", "mrec").isNull())
        << "an unanswered function gives null";
    ctx->call("com.example.Ads.UpdateMRecPosition", "mrec", 0.46875, 320, -12);
    ctx->call("com.example.Ads.SetConsentFlowSettings", false, "https://example.com/app_p/privacy.html", "");
    ctx->call("Firebase.LogEvent", ExtensionValue::Object{{"value", 0.5}, {"currency", "USD"}},
              ExtensionValue::Array{"a", nullptr});

    const auto& calls = max->calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[3].name, "com.example.Ads.UpdateMRecPosition");
    EXPECT_EQ(calls[3].args, (rt::ExtensionArgs{"mrec", 0.46875, 320, -12}));
    EXPECT_EQ(calls[4].args, (rt::ExtensionArgs{false, "https://example.com/app_p/privacy.html", ""}));
    EXPECT_TRUE(calls[4].args[0].isBool()) << "a flag must not arrive as a number";
    EXPECT_EQ(calls[5].args[0].member("currency")->stringOr(""), "USD");
    EXPECT_TRUE(calls[5].args[1].array()[1].isNull());
}

TEST_F(ExtensionContextTest, AnUninstalledIdAnswersNullAndLogsOneLine) {
    rt::LogCapture log;
    auto ctx = listenedContext(ATTRIBUTION);
    EXPECT_FALSE(ctx->isInstalled());
    EXPECT_TRUE(ctx->call("QMNTenjinSetup", "KEY").isNull());
    EXPECT_TRUE(ctx->call("QMNTenjinOptInOutUsingCMP").isNull());
    EXPECT_TRUE(ctx->call("QMNTenjinUpdatePostbackConversionValue", 3, "medium", false).isNull());
    h.step(3);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("com.example.Attribution"), std::string::npos);
    EXPECT_EQ(log.lines()[0].find("KEY"), std::string::npos) << "arguments are never logged";
    EXPECT_TRUE(max->calls().empty());
}

TEST_F(ExtensionContextTest, ADisposedContextDeliversNothing) {
    max->emitOnCall(LOAD, "didLoad");
    auto ctx = listenedContext();
    ctx->call(LOAD);
    max->emitAtFrame(2, "didHide");
    ctx->dispose();
    max->emit("didClick");
    h.step(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(max->contextsDisposed(), 1);
    EXPECT_EQ(max->liveContexts(), 0);
    EXPECT_FALSE(ctx->isInstalled());

    rt::LogCapture log;
    EXPECT_TRUE(ctx->call(LOAD).isNull());
    EXPECT_TRUE(ctx->call(LOAD).isNull());
    EXPECT_EQ(max->callCount(LOAD), 1) << "calls after dispose never reach the extension";
    EXPECT_EQ(log.lines().size(), 1u);
    ctx->dispose();
    EXPECT_EQ(max->contextsDisposed(), 1) << "disposing twice tells the extension once";
}

TEST_F(ExtensionContextTest, DisposingFromAStatusHandlerDropsTheReportsStillQueued) {
    auto ctx = listenedContext();
    ctx->addEventListener(rt::EventType::STATUS, [&](rt::Event&) { ctx->dispose(); });
    max->emit("first");
    max->emit("second");
    h.step(2);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, "first", ""}}));
}

TEST_F(ExtensionContextTest, ADroppedContextDeliversNothingAndItsExtensionIsTold) {
    max->emitOnCall(LOAD, "didLoad");
    auto ctx = listenedContext();
    ctx->call(LOAD);
    ctx.reset();
    h.step(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(max->contextsDisposed(), 1);
}

TEST_F(ExtensionContextTest, ScheduledReportsArriveInStepThreeOfTheirFrame) {
    auto ctx = listenedContext();
    markTimersEachFrame();
    max->emitAtFrame(3, "didHide", "AdUnitID:rv");
    max->emitAtFrame(1, "didDisplay", "AdUnitID:rv");
    max->emitAtFrame(3, "didRewardUser");
    h.step(4);
    EXPECT_EQ(heard, (std::vector<Heard>{{1, "didDisplay", "AdUnitID:rv"},
                                         {3, "didHide", "AdUnitID:rv"},
                                         {3, "didRewardUser", ""}}));
    // A frame already stepped means the next one.
    max->emitAtFrame(2, "late");
    h.step();
    EXPECT_EQ(heard.back(), (Heard{5, "late", ""}));
    EXPECT_EQ(order.back(), "timers");
    EXPECT_EQ(order[order.size() - 2], "status:late");
}

TEST_F(ExtensionContextTest, EachContextHearsItsOwnCallsAndBothHearTheExtension) {
    max->emitOnCall(LOAD, "didLoad");
    auto first = listenedContext();
    auto second = rt::ExtensionContext::create(rt(), ADS, "secondary");
    int secondHeard = 0;
    second->addEventListener(rt::EventType::STATUS, [&](rt::Event&) { ++secondHeard; });
    second->call(LOAD);
    h.step();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(max->calls().back().contextType, "secondary");
    max->emit("didInitializeSdk");
    h.step();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(secondHeard, 2);
    EXPECT_EQ(max->contextsCreated(), 2);
}

TEST_F(ExtensionContextTest, AnImplementationThatThrowsAnswersNullAndIsLogged) {
    max->answer("com.example.Ads.ShowRewardedAd",
                [](const rt::ExtensionArgs&) -> ExtensionValue { throw std::runtime_error("no activity"); });
    auto ctx = rt::ExtensionContext::create(ADS);
    rt::LogCapture log;
    EXPECT_TRUE(ctx->call("com.example.Ads.ShowRewardedAd").isNull());
    EXPECT_TRUE(log.contains("ShowRewardedAd failed: no activity"));
}

TEST_F(ExtensionContextTest, AnExtensionThatCannotStartFailsTheCreation) {
    max->failCreation("SDK missing");
    EXPECT_THROW(rt::ExtensionContext::create(ADS), std::runtime_error);
    max->failCreation(std::nullopt);
    EXPECT_TRUE(rt::ExtensionContext::create(ADS)->isInstalled());
}

TEST_F(ExtensionContextTest, ReinstallingAnIdLeavesContextsWithTheImplementationTheyWereMadeWith) {
    auto old = rt::ExtensionContext::create(ADS);
    auto replacement = rt::ScriptedExtension::install(rt(), ADS);
    auto fresh = rt::ExtensionContext::create(ADS);
    old->call("A");
    fresh->call("B");
    EXPECT_EQ(max->callNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(replacement->callNames(), std::vector<std::string>{"B"});
    EXPECT_TRUE(rt::ExtensionRegistry::of(rt()).uninstall(ADS));
    EXPECT_FALSE(rt::ExtensionRegistry::of(rt()).isInstalled(ADS));
    EXPECT_FALSE(rt::ExtensionContext::create(ADS)->isInstalled());
    EXPECT_TRUE(old->isInstalled());
}

// A native side that works on a thread of its own, as the phone SDKs do.
class ThreadedExtension : public rt::NativeExtension {
  public:
    explicit ThreadedExtension(const rt::ExtensionSetup& setup) : status_(setup.status) {}
    ~ThreadedExtension() override { join(); }
    rt::ExtensionValue call(std::string_view, const rt::ExtensionArgs&) override {
        worker_ = std::thread([status = status_] {
            for (int i = 0; i < 3; ++i) status.status("tick" + std::to_string(i));
        });
        return {};
    }
    void dispose() override { join(); }
    void join() {
        if (worker_.joinable()) worker_.join();
    }

  private:
    rt::StatusChannel status_;
    std::thread worker_;
};

TEST_F(ExtensionContextTest, ReportsFromAnotherThreadAreDispatchedOnTheGameThreadInOrder) {
    std::shared_ptr<ThreadedExtension> impl;
    rt::ExtensionRegistry::of(rt()).install("test.Threaded", [&](const rt::ExtensionSetup& setup) {
        impl = std::make_shared<ThreadedExtension>(setup);
        return impl;
    });
    auto ctx = listenedContext("test.Threaded");
    std::vector<std::thread::id> threads;
    ctx->addEventListener(rt::EventType::STATUS,
                          [&](rt::Event&) { threads.push_back(std::this_thread::get_id()); });
    ctx->call("Start");
    impl->join();
    EXPECT_TRUE(heard.empty());
    h.step();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].code, "tick0");
    EXPECT_EQ(heard[2].code, "tick2");
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
