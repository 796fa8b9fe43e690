// The content check over the symbol library and the sound catalogue: the shipped content holds
// every symbol, child, label and frame count the scene of play relies on, and a missing child
// or an area music without its sound is reported by name.
#include <gtest/gtest.h>

#include <string>

#include "support/LibraryCopy.h"

namespace {

TEST(SceneContent, ShippedLibraryAndSoundsHoldWhatTheSceneOfPlayNeeds) {
    const std::string report = testsupport::contentReport(testsupport::LibraryCopy::shipped());
    EXPECT_EQ(report.find("NG "), std::string::npos) << report;
}

TEST(SceneContent, AMissingChildAndAMissingMusicAreNamed) {
    testsupport::LibraryCopy copy;
    copy.copySounds("effects.json");
    // The pad loses its knob.
    ASSERT_TRUE(copy.replace("mainscene.json", "\"yubipad\"", "\"knob\""));

    const std::string report = copy.report();
    EXPECT_NE(report.find("YubiPadMC has no child yubipad"), std::string::npos) << report;
    EXPECT_NE(report.find("no music BGM_MAIN"), std::string::npos) << report;
    EXPECT_NE(report.find("music BGM_town01 is no registered music"), std::string::npos) << report;
}

// The level gauge of the action button loses a mask; the fade loses its white layer.
TEST(SceneContent, AMissingHudChildIsNamed) {
    testsupport::LibraryCopy copy;
    for (const std::string name : {"\"migiMask\"", "\"white\""})
        ASSERT_TRUE(copy.replace("hud.json", name, "\"gone\"")) << name;
    const std::string report = copy.report();
    EXPECT_NE(report.find("LevelGageMC has no child gage.migiMask"), std::string::npos) << report;
    EXPECT_NE(report.find("FadeMC has no child white"), std::string::npos) << report;
}

}  // namespace
