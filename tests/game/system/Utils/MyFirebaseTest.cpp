// Ad-impression revenue through the platform's analytics facility, scripted as its extension.
#include <gtest/gtest.h>

#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "system/Utils/MyFirebase.h"

namespace {

const std::string FB(quillmaren::ExtensionIds::FIREBASE);

class MyFirebaseTest : public ::testing::Test {
  protected:
    rt::Headless h;
    rt::LogCapture log;
    std::shared_ptr<rt::ScriptedExtension> ext = rt::ScriptedExtension::install(h.runtime(), FB);

    void SetUp() override {
        // Default answers for a working extension; a test may replace them before it initialises.
        ext->answer("InitializeApp", true);
        ext->answer("GetVersion", "11.0.0");
    }
    // The device source is static, so it is set back for whatever test runs next.
    void TearDown() override { desktop(); }
    static void phone() {
        corvane::Device::setSource([] { return std::string("Android 14"); },
                                   [] { return std::string("Android"); });
    }
    static void desktop() {
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }
};

TEST_F(MyFirebaseTest, InitialisesOnceAndReportsOneImpressionPerRevenueAsPassed) {
    phone();
    MyFirebase fb;
    // Dropped for good and not kept for later: after initialisation only the next impression
    // reaches LogEvent, which the count of 1 below shows.
    fb.logAdImpression("rv1", "REWARDED", "Net", 0.5);  // before initialisation: dropped
    fb.initialize();
    fb.initialize();
    EXPECT_TRUE(fb.initialized());
    // Once it has succeeded, a second initialize() does not call the extension again.
    EXPECT_EQ(ext->callCount("InitializeApp"), 1);
    fb.logAdImpression("rv1", "REWARDED", "Net", 0.0125);
    ASSERT_EQ(ext->callCount("LogEvent"), 1);
    const auto& call = ext->calls().back();
    // The event name comes first, then one object with all the parameters.
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[0].stringOr(""), "ad_impression");
    const rt::ExtensionValue& p = call.args[1];
    // Compared exactly because the revenue is passed on unscaled and unrounded: 0.0125 stays
    // 0.0125.
    EXPECT_EQ(p.member("value")->numberOr(0), 0.0125);
    EXPECT_EQ(p.member("currency")->stringOr(""), "USD");
    EXPECT_EQ(p.member("ad_platform")->stringOr(""), "AppLovin");
    EXPECT_EQ(p.member("ad_source")->stringOr(""), "Net");
    EXPECT_EQ(p.member("ad_unit_name")->stringOr(""), "rv1");
    EXPECT_EQ(p.member("ad_format")->stringOr(""), "REWARDED");
    EXPECT_TRUE(log.contains("MyFirebase() @ Version: 11.0.0"));
}

TEST_F(MyFirebaseTest, AFailedInitialisationIsLoggedAndTriedAgainLater) {
    phone();
    // Replaces the answer from SetUp, and must do so before initialize() asks.
    ext->answer("InitializeApp", false);
    MyFirebase fb;
    fb.initialize();
    EXPECT_FALSE(fb.initialized());
    EXPECT_TRUE(log.contains("initialize @ 初期化エラー"));
    fb.logAdImpression("rv1", "REWARDED", "Net", 1);
    EXPECT_EQ(ext->callCount("LogEvent"), 0);
    ext->answer("InitializeApp", true);
    // A failure is not remembered as final, so the same object can still be initialised once the
    // extension answers true.
    fb.initialize();
    EXPECT_TRUE(fb.initialized());
}

TEST_F(MyFirebaseTest, TheDesktopIsUnsupportedAndDropsEveryRevenue) {
    desktop();
    MyFirebase fb;
    fb.initialize();
    fb.logAdImpression("rv1", "REWARDED", "Net", 1);
    EXPECT_FALSE(fb.initialized());
    EXPECT_TRUE(log.contains("initialize() @ この端末はサポートされていません。"));
    // Not even the version is asked for: the platform check comes before any use of the extension.
    EXPECT_EQ(ext->calls().size(), 0u);
}

}  // namespace
