// The preserve's own help on the shipped scene: opened by the preserve during its tutorial, the
// help stands over the preserve and hides it where its panel lies.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "Main.h"
#include "Pop/HelpPop.h"
#include "Pop/IkesuPop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/StoryPlayWorld.h"

namespace {

using SM = StatusManager;

class PreserveHelpE2E : public testsupport::StoryPlayWorld {};

TEST_F(PreserveHelpE2E, TheHelpOverThePreserveCoversItWithItsPanel) {
    savedGameAt(7, 3);
    if (HasFatalFailure()) return;
    sm().eventStatusVec[static_cast<std::size_t>(row(7))] = SM::EVENT_STAT_KAISHI;
    scene->ikesuPopStart();
    steps(20);
    ASSERT_NE(scene->ikesuPop, nullptr);
    ASSERT_NE(scene->helpPop, nullptr) << "the preserve opens its help during the tutorial";
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "preserve-help";
    std::filesystem::create_directories(dir);
    rt::SdlRenderer renderer(w->h.runtime(), 640, 1120);
    renderer.renderFrame();
    EXPECT_TRUE(renderer.savePng((dir / "help-over-preserve.png").string()));
    // The panel's own navy, unmixed with the preserve beneath, at points of the panel's margin.
    for (auto [x, y] : {std::pair{40, 1000}, std::pair{320, 900}, std::pair{600, 400}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const std::uint32_t p = renderer.pixel(x, y);
        for (int shift : {16, 8, 0}) {
            const int got = static_cast<int>((p >> shift) & 0xFF);
            const int want = static_cast<int>((0x0C2A47u >> shift) & 0xFF);
            EXPECT_NEAR(got, want, 2) << std::hex << p;
        }
    }
}

}  // namespace
