// The content check over the symbol library and the sound catalogue: the shipped content holds
// every symbol, child, label and frame count the scene of play relies on, and a missing child
// or an area music without its sound is reported by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TextManager.h"
#include "content/ContentValidator.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string check(const fs::path& root) {
    std::ostringstream report;
    validateContent(report, TextManager::installationDirectoryReader(), root.string());
    return report.str();
}

TEST(SceneContent, ShippedLibraryAndSoundsHoldWhatTheSceneOfPlayNeeds) {
    const std::string report = check(rt::Storage::defaultApplicationDirectory());
    EXPECT_EQ(report.find("NG "), std::string::npos) << report;
}

TEST(SceneContent, AMissingChildAndAMissingMusicAreNamed) {
    storage_test::TempDir dir;
    const fs::path shipped = rt::Storage::defaultApplicationDirectory();
    fs::copy(shipped / "library", dir.path() / "library", fs::copy_options::recursive);
    fs::create_directories(dir.path() / "sounds");
    fs::copy(shipped / "sounds" / "effects.json", dir.path() / "sounds" / "effects.json");
    // The pad loses its knob.
    const fs::path scene = dir.path() / "library" / "mainscene.json";
    std::ifstream in(scene);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const auto at = text.find("\"yubipad\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "\"knob\"");
    std::ofstream(scene) << text;

    const std::string report = check(dir.path());
    EXPECT_NE(report.find("YubiPadMC has no child yubipad"), std::string::npos) << report;
    EXPECT_NE(report.find("no music BGM_MAIN"), std::string::npos) << report;
    EXPECT_NE(report.find("music BGM_town01 is no registered music"), std::string::npos) << report;
}

// The level gauge of the action button loses a mask; the fade loses its white layer.
TEST(SceneContent, AMissingHudChildIsNamed) {
    storage_test::TempDir dir;
    const fs::path shipped = rt::Storage::defaultApplicationDirectory();
    fs::copy(shipped / "library", dir.path() / "library", fs::copy_options::recursive);
    const fs::path hud = dir.path() / "library" / "hud.json";
    std::ifstream in(hud);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    for (const std::string name : {"\"migiMask\"", "\"white\""}) {
        const auto at = text.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        text.replace(at, name.size(), "\"gone\"");
    }
    std::ofstream(hud) << text;
    const std::string report = check(dir.path());
    EXPECT_NE(report.find("LevelGageMC has no child gage.migiMask"), std::string::npos) << report;
    EXPECT_NE(report.find("FadeMC has no child white"), std::string::npos) << report;
}

}  // namespace
