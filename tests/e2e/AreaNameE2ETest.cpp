// The minimap's area label on the shipped first layer: a saved game started where the story
// places the diver in the town names the town, not the area the save was written in.
#include <gtest/gtest.h>

#include <string>

#include "Main.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "support/StoryPlayWorld.h"

namespace {

class AreaNameE2E : public testsupport::StoryPlayWorld {};

TEST_F(AreaNameE2E, ARestartedGameThatPlacesTheDiverInTheTownNamesTheTown) {
    // Key 17 starts on arrival at the first layer: its talk is held in the town.
    savedGameAt(17, 1);
    if (HasFatalFailure()) return;
    EXPECT_GT(field().playerX(), 2500) << "the story placed the diver in the town";
    EXPECT_EQ(root->pro->getCurrentAreaNo(), 3);
    const std::string label = scene->mapDispMC->areaNameText().text();
    EXPECT_NE(label.find("アクアタウン"), std::string::npos) << label;
    EXPECT_EQ(label.find("博士の潜水艦"), std::string::npos) << label;
}

}  // namespace
