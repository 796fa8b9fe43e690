/*
 * Checks how the language is derived from locale names and environment variables, and which facts
 * the desktop reports when there is no display. The variables come from a callable built by env(),
 * so no test depends on the environment of the machine it runs on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/device/DeviceFacts.h"

namespace {

// The callable owns the map, so the pointers it returns stay valid while it lives. An unset name
// gives nullptr, as getenv does, which keeps it distinct from a variable set to "".
rt::DeviceFacts::Environment env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(DeviceFacts, LanguageIsThePrimaryCodeOfTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The code is the part before "_", "-", "." or "@", in lower case. "C", "POSIX", an empty
    // name, a code with a digit and one as long as "toolong" fall back to "en".
    const Case cases[] = {{"ja_JP.UTF-8", "ja"}, {"en_US", "en"},     {"fr", "fr"},       {"DE_de", "de"},
                          {"zh-TW", "zh"},       {"ja.UTF-8", "ja"},  {"sr@latin", "sr"}, {"C", "en"},
                          {"POSIX", "en"},       {"C.UTF-8", "en"},   {"", "en"},         {"j1_JP", "en"},
                          {"fil_PH", "fil"},     {"toolong_XX", "en"}};
    for (const auto& c : cases) EXPECT_EQ(rt::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceFacts, LcAllThenLcMessagesThenLangDecideTheLanguage) {
    EXPECT_EQ(rt::languageFromEnvironment(env({{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}})), "ja");
    // An empty LC_ALL counts as not set, so the search moves on to LC_MESSAGES and finds "fr"
    // before LANG is looked at.
    EXPECT_EQ(rt::languageFromEnvironment(env({{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}})),
              "fr");
    EXPECT_EQ(rt::languageFromEnvironment(env({{"LANG", "ja_JP.UTF-8"}})), "ja");
    EXPECT_EQ(rt::languageFromEnvironment(env({})), "en");
}

TEST(DeviceFacts, TheDesktopReportsTheGivenIdentityAndItsWindowWithoutADisplay) {
    auto f = rt::DeviceFacts::desktop({"Plan9 Desktop", "Tidepool Desktop"}, env({{"LANG", "ja_JP.UTF-8"}}));
    EXPECT_EQ(f.os, "Plan9 Desktop");
    EXPECT_EQ(f.manufacturer, "Tidepool Desktop");
    EXPECT_EQ(f.language, "ja");
    // No video subsystem in this test: the screen is taken to be the window.
    EXPECT_EQ(f.screenResolutionX, 640);
    EXPECT_EQ(f.screenResolutionY, 1120);
    EXPECT_EQ(f.screenDPI, 72);
}

}  // namespace
