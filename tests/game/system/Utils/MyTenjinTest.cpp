// Attribution over a scripted extension: the server switch, the consent result and the key, in
// whatever order they come; the conversion value held until the SDK is set up.
#include <gtest/gtest.h>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/device/DeviceServices.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/net/ScriptedTransport.h"
#include "support/GameWorld.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/Utils/MyTenjin.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
// A pattern no log line would contain by chance, so finding it in the log would mean that the key
// itself was written.
const std::string KEY = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// Holds a started game and a scripted Tenjin extension. A test calls phone() and usually
// serverSays() before it creates MyTenjin, then steps the world for the server's answer and calls
// setOptInOut for the consent result, in either order; the extension's call list shows what
// reached the SDK.
class MyTenjinTest : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    std::shared_ptr<rt::ScriptedExtension> ext;

    void SetUp() override { world.start(); }
    void TearDown() override {
        rt::DeviceServices::install(world.h.runtime(), GameDevice::desktopSettings(world.h.runtime()));
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }
    // The lambdas keep the pointers only, so both texts must last until TearDown puts the desktop
    // back.
    void phone(const char* os, const char* maker) {
        rt::DeviceSettings d = GameDevice::desktopSettings(world.h.runtime());
        d.facts.os = os;
        d.facts.manufacturer = maker;
        rt::DeviceServices::install(world.h.runtime(), std::move(d));
        corvane::Device::setSource([os] { return std::string(os); }, [maker] { return std::string(maker); });
        ext = rt::ScriptedExtension::install(world.h.runtime(), "jp.quillmaren.Tenjin");
    }
    void serverSays(const char* body) { world.server->answer(MyTenjin::PATH, Answer::ok(body)); }
};

TEST_F(MyTenjinTest, TheSdkIsSetUpOnceWhenServerAndConsentAreBothKnown) {
    phone("Android 14", "Android");
    serverSays("1");
    MyTenjin tenjin(KEY);
    // Lets the request for the server switch go out and its answer arrive.
    world.h.step(3);
    auto sent = world.server->requestsTo(MyTenjin::PATH);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().queryVariables().get("os"), "android");
    EXPECT_TRUE(tenjin.isEnabled());
    EXPECT_FALSE(tenjin.isInitialized()) << "the consent result is still to come";
    tenjin.setOptInOut(false);
    tenjin.setOptInOut(false);  // the chain's completion may run twice
    // Set-up happens once, while each refusal sends opt-out and then connect again. The opt-out
    // comes before the connect, so the SDK knows of the refusal by the time it connects.
    EXPECT_EQ(ext->callNames(),
              (std::vector<std::string>{"QMNTenjinSetup", "QMNTenjinOptOut", "QMNTenjinConnect",
                                        "QMNTenjinOptOut", "QMNTenjinConnect"}));
    EXPECT_EQ(ext->calls()[0].args.at(0).stringOr(""), KEY);
    EXPECT_FALSE(world.logs.contains(KEY)) << "the key is never logged";
    ext->clearCalls();
    tenjin.onActivate();  // Android connects again on every resume
    EXPECT_EQ(ext->callNames(), std::vector<std::string>{"QMNTenjinConnect"});
}

TEST_F(MyTenjinTest, ConsentGivenSendsNoOptOutAndNoOptInEither) {
    phone("Android 14", "Android");
    serverSays("1");
    MyTenjin tenjin(KEY);
    tenjin.setOptInOut(true);  // before the server answered
    // Consent alone must not reach the SDK; it is remembered until the server has answered, and
    // the steps below then run the set-up.
    EXPECT_EQ(ext->calls().size(), 0u);
    world.h.step(3);
    EXPECT_EQ(ext->callNames(), (std::vector<std::string>{"QMNTenjinSetup", "QMNTenjinConnect"}));
}

TEST_F(MyTenjinTest, TheServerOrAMissingKeyKeepsTheSdkOff) {
    struct Case {
        const char* body;
        std::string key;
        const char* line;
    };
    const Case cases[] = {{"0", KEY, "サーバー側で機能が無効化されています。"},
                          {"", KEY, "取得データが空のため終了。"},
                          {"1", "", "API キーがビルドに設定されていない。"}};
    // Each round lets the server answer first and gives consent afterwards, so only the switch or
    // the key can be what keeps the SDK off. The log is not emptied between rounds, which works
    // because each case expects a different line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        phone("Android 14", "Android");
        serverSays(c.body);
        MyTenjin tenjin(c.key);
        world.h.step(3);
        tenjin.setOptInOut(true);
        EXPECT_FALSE(tenjin.isInitialized());
        EXPECT_EQ(ext->calls().size(), 0u);
        EXPECT_TRUE(world.logs.contains(c.line));
    }
}

TEST_F(MyTenjinTest, IosCountsStartsUpTo63AndHandsTheHeldValueOverAtSetUp) {
    phone("iPhone OS 17.1", "Adobe iOS");
    serverSays("1");
    MyTenjin tenjin(KEY);
    // Called before the set-up: the count is saved at once, but the SDK receives it only after
    // server and consent are known.
    tenjin.updatePostbackConversionValue();
    EXPECT_EQ(world.root->so->data.get("conversionValue").toInt(), 1);
    world.h.step(3);
    tenjin.setOptInOut(true);
    ASSERT_EQ(ext->callCount("QMNTenjinUpdatePostbackConversionValue"), 1);
    for (const auto& call : ext->calls())
        if (call.name == "QMNTenjinUpdatePostbackConversionValue") {
            // The save already holds 1 while the SDK is handed 0 for this first start. The
            // fallbacks -1 and true differ from the expected values, so a missing argument fails.
            EXPECT_EQ(call.args.at(0).numberOr(-1), 0);
            EXPECT_EQ(call.args.at(1).stringOr(""), "medium");
            EXPECT_EQ(call.args.at(2).boolOr(true), false);
        }
    // 63 is the ceiling: the next start neither raises the saved count to 64 nor sends another
    // update, so the call count stays at the one from the set-up.
    world.root->so->data.set("conversionValue", 63);
    tenjin.updatePostbackConversionValue();
    EXPECT_EQ(world.root->so->data.get("conversionValue").toInt(), 63);
    EXPECT_EQ(ext->callCount("QMNTenjinUpdatePostbackConversionValue"), 1);
    ext->clearCalls();
    tenjin.onActivate();  // iOS resumes send nothing
    EXPECT_EQ(ext->calls().size(), 0u);
}

TEST_F(MyTenjinTest, AndroidNeverTouchesTheConversionValue) {
    phone("Android 14", "Android");
    MyTenjin tenjin(KEY);
    tenjin.updatePostbackConversionValue();
    // The key must not exist at all; a saved 0 would fail here.
    EXPECT_TRUE(world.root->so->data.get("conversionValue").isNullish());
}

}  // namespace
