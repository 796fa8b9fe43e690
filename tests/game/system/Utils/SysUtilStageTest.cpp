// The analytics stage events that the story sends as it advances.
#include <gtest/gtest.h>

#include <string>

#include "Main.h"
#include "support/GameWorld.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/SysUtil.h"

namespace {

using namespace testsupport;

TEST(SysUtilStage, TheStageIsWrittenInThreeDigitsAndAnUnclearedOneCountsTowardsTheTotalToo) {
    GameWorld world;
    world.start();
    MyAnalytics& analytics = *world.root->mainShori->analytics;
    analytics.onDeactivate();  // hold the queue to read it
    auto queued = [&] { return world.root->so->data.get(MyAnalytics::KEY_WAITING).toText(); };
    SysUtil::sendStageStartEvent(5, true);
    SysUtil::sendStageClearEvent(18, true);
    EXPECT_EQ(queued(), "#F005B,#F018C");
    SysUtil::sendStageStartEvent(123, false);
    SysUtil::sendStageClearEvent(7, false);
    EXPECT_EQ(queued(), "#F005B,#F018C,#F123B,#T123B,#F007C,#T007C");
    // Read back, the stored forms are the full names.
    EXPECT_EQ(MyAnalyticsEvent::createFrom("#T123B").eventName, "Stage-Total-123-Begin");
}

}  // namespace
