#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/SoundMixer.h"
#include "engine/platform/App.h"
#include "engine/platform/DisplayCheck.h"
#include "support/TempDir.h"

namespace {

rt::EnvironmentLookup env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(DisplayCheck, TheEnvironmentsServersDecideTheDriversOrThatThereIsNoDisplay) {
    struct Case {
        std::map<std::string, std::string> vars;
        const char* drivers;
        bool missing;
    } cases[] = {
        {{}, "", true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "", true},
        {{{"DISPLAY", ":0"}}, "x11", false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, "wayland", false},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "x11,wayland", false},
        // A driver the user chose is left to SDL, even one that shows nothing.
        {{{"SDL_VIDEODRIVER", "offscreen"}}, "", false},
        {{{"SDL_VIDEODRIVER", "kmsdrm"}, {"DISPLAY", ":0"}}, "", false},
    };
    for (const auto& c : cases) {
        auto choice = rt::chooseDisplay(env(c.vars));
        EXPECT_EQ(choice.drivers, c.drivers);
        EXPECT_EQ(choice.missing.has_value(), c.missing) << c.drivers;
    }
}

TEST(DisplayCheck, TheLineSaysWhyAndHowToRunHeadlessOnOneLine) {
    rt::AppIdentity id;
    id.programName = "tidepool";
    const std::string line = rt::noDisplayMessage(id, *rt::chooseDisplay(env({})).missing);
    EXPECT_EQ(line,
              "tidepool: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "to run without a window: tidepool --headless [--frames N] [--screenshot FILE.png]");
    EXPECT_EQ(rt::unreachableDisplayReason(env({{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "w-1"}}),
                                           "x11 not available"),
              "no server answered at DISPLAY=:99, WAYLAND_DISPLAY=w-1");
    const std::string chosen = rt::noDisplayMessage(
        id,
        rt::unreachableDisplayReason(env({{"SDL_VIDEODRIVER", "x11"}}), "No available video device\nreally"));
    EXPECT_NE(chosen.find("SDL_VIDEODRIVER=x11: No available video device"), std::string::npos) << chosen;
    EXPECT_EQ(chosen.find('\n'), std::string::npos);
}

TEST(DisplayCheck, AWindowedStartWithoutADisplayOpensNothingSaysOneLineAndFails) {
    storage_test::TempDir dir;
    rt::AppOptions options;
    options.identity.programName = "tidepool";
    options.storageDir = dir.path().string();
    rt::LogCapture log;
    rt::App app(options, env({{"HOME", "/home/u"}}));
    EXPECT_EQ(rt::SoundMixer::current().kind(), rt::SoundBackendKind::Virtual) << "no audio device is opened";
    bool started = false;
    EXPECT_EQ(app.run([&](rt::Runtime&) { started = true; }), 1);
    EXPECT_FALSE(started);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("tidepool: no display found", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("--headless"), std::string::npos);
}

}  // namespace
