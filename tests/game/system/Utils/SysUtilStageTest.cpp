// The analytics stage events that the story sends as it advances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main.h"
#include "support/GameWorld.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/SysUtil.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

TEST(SysUtilStage, TheStageIsWrittenInThreeDigitsAndAnUnclearedOneCountsTowardsTheTotalToo) {
    GameWorld world;
    world.start();
    auto& queued = world.root->mainShori->analytics->queued;
    queued.clear();
    SysUtil::sendStageStartEvent(5, true);
    SysUtil::sendStageClearEvent(18, true);
    EXPECT_EQ(queued, (Strings{"Stage-First-005-Begin", "Stage-First-018-Clear"}));
    queued.clear();
    SysUtil::sendStageStartEvent(123, false);
    SysUtil::sendStageClearEvent(7, false);
    EXPECT_EQ(queued, (Strings{"Stage-First-123-Begin", "Stage-Total-123-Begin", "Stage-First-007-Clear",
                               "Stage-Total-007-Clear"}));
}

}  // namespace
