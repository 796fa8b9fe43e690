#include <gtest/gtest.h>

#include "engine/platform/AppOptions.h"

namespace {

rt::AppOptions parse(std::vector<const char*> args, std::span<const rt::AppSwitch> extra = {}) {
    args.insert(args.begin(), "tidepool");
    rt::AppIdentity id;
    id.programName = "tidepool";
    return rt::parseAppOptions(static_cast<int>(args.size()), args.data(), id, extra);
}

TEST(AppOptions, HeadlessScreenshotRunsDefaultToFortyEightFrames) {
    auto o = parse({"--headless", "--screenshot", "out.png"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 48);
    EXPECT_EQ(o.screenshot, "out.png");
    auto w = parse({});
    EXPECT_FALSE(w.headless);
    EXPECT_EQ(w.frames, -1);
}

TEST(AppOptions, FrameListAndDirectories) {
    auto o = parse({"--headless", "--frames", "100", "--screenshot-at", "1,24,96", "--screenshot-dir",
                    "shots", "--storage", "/tmp/s", "--ca", "ca.pem", "--window", "720x1280"});
    EXPECT_EQ(o.frames, 100);
    EXPECT_EQ(o.screenshotAt, (std::vector<int>{1, 24, 96}));
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.storageDir, "/tmp/s");
    EXPECT_EQ(o.caFile, "ca.pem");
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
}

TEST(AppOptions, BadInputIsRefusedWithAReadableMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* expect;
    } cases[] = {
        {{"--frames"}, "missing value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "0"}, "whole number"},
        {{"--screenshot-at", "1,,2"}, "whole number"},
        {{"--window", "big"}, "WIDTHxHEIGHT"},
        {{"--fly"}, "unknown option"},
        {{"--fly"}, "usage: tidepool [--headless]"},
        {{"--server", "h:1"}, "unknown option"},
    };
    for (const auto& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << c.expect;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(AppOptions, TheProgramsOwnSwitchesAreParsedAmongTheShellsAndListedInTheUsage) {
    std::string server;
    int checks = 0;
    const rt::AppSwitch extra[] = {
        {"--server", "HOST:PORT", [&](std::string_view v) { server = v; }},
        {"--check", "", [&](std::string_view v) { checks += v.empty() ? 1 : 100; }},
    };
    auto o = parse({"--headless", "--server", "127.0.0.1:4433", "--check", "--frames", "3"}, extra);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(server, "127.0.0.1:4433");
    EXPECT_EQ(checks, 1) << "a switch without a value gets none and takes no argument";
    EXPECT_EQ(o.identity.programName, "tidepool");

    EXPECT_THROW(parse({"--server"}, extra), std::invalid_argument);
    rt::AppIdentity id;
    id.programName = "tidepool";
    const std::string usage = rt::appUsage(id, extra);
    EXPECT_NE(usage.find("usage: tidepool "), std::string::npos) << usage;
    EXPECT_NE(usage.find("[--server HOST:PORT] [--check]"), std::string::npos) << usage;
}

}  // namespace
