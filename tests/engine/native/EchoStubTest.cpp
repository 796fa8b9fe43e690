#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/native/EchoStub.h"
#include "engine/native/ExtensionContext.h"
#include "engine/native/ExtensionRegistry.h"
#include "engine/platform/headless/Headless.h"

namespace {

const std::string ECHO = std::string(rt::EchoStub::ID) + ".Echo";
const std::string PING = std::string(rt::EchoStub::ID) + ".Ping";

TEST(EchoStub, InstallsItselfAndAnswersFromItsTable) {
    rt::Headless h;
    rt::EchoStub::install(rt::ExtensionRegistry::of(h.runtime()));
    auto ctx = rt::ExtensionContext::create(rt::EchoStub::ID);
    ASSERT_TRUE(ctx->isInstalled());
    rt::ExtensionValue payload(
        rt::ExtensionValue::Object{{"n", 3}, {"list", rt::ExtensionValue::Array{"a"}}});
    EXPECT_EQ(ctx->call(ECHO, payload), payload);
    EXPECT_TRUE(ctx->call(ECHO).isNull());
}

TEST(EchoStub, PingReportsPongInTheNextFrame) {
    rt::Headless h;
    rt::EchoStub::install(rt::ExtensionRegistry::of(h.runtime()));
    auto ctx = rt::ExtensionContext::create(rt::EchoStub::ID);
    std::vector<std::string> heard;
    ctx->addEventListener(rt::EventType::STATUS, [&](rt::Event& e) {
        auto& s = static_cast<rt::StatusEvent&>(e);
        heard.push_back(s.code + "/" + s.level);
    });
    EXPECT_EQ(ctx->call(PING, "hello"), rt::ExtensionValue(true));
    EXPECT_TRUE(heard.empty());
    h.step();
    EXPECT_EQ(heard, std::vector<std::string>{"pong/hello"});
}

TEST(EchoStub, AFunctionOutsideTheTableAnswersNullAndIsLoggedOncePerName) {
    rt::Headless h;
    rt::EchoStub::install(rt::ExtensionRegistry::of(h.runtime()));
    auto ctx = rt::ExtensionContext::create(rt::EchoStub::ID);
    rt::LogCapture log;
    EXPECT_TRUE(ctx->call("rt.desktop.Echo.Shout", "x").isNull());
    EXPECT_TRUE(ctx->call("rt.desktop.Echo.Shout", "y").isNull());
    EXPECT_TRUE(ctx->call("rt.desktop.Echo.Whisper").isNull());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("Shout"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("Whisper"), std::string::npos);
}

}  // namespace
