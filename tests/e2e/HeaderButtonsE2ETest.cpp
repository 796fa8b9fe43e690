// The header's story buttons on the shipped field: the gacha button that the chief's report
// brings and the quest button that the market man's talk brings are drawn whole as soon as they
// appear, so that a badge never stands beside an invisible button.
#include <gtest/gtest.h>

#include "Main.h"
#include "Pop/QuestPop.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/StoryPlayWorld.h"

namespace {

using SM = StatusManager;

class HeaderButtonsE2E : public testsupport::StoryPlayWorld {};

TEST_F(HeaderButtonsE2E, TheGachaButtonShowsOpaqueWhenTheReportEnds) {
    savedGameAt(16, 3);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(scene->gachaBtn->visible());

    scene->eventController->startStorySyori(row(16));
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    talkThrough();
    ASSERT_EQ(stat(16), SM::EVENT_STAT_END);
    steps(2);
    EXPECT_TRUE(scene->gachaBtn->visible());
    // The header's refresh shows the badge beside a shown button: the button must be drawn.
    EXPECT_DOUBLE_EQ(scene->gachaBtn->alpha(), 1) << "the badge would stand over an invisible button";
}

TEST_F(HeaderButtonsE2E, TheQuestButtonShowsOpaqueWhenTheTutorialBoardOpens) {
    savedGameAt(15, 3);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(scene->questBtn->visible());
    scene->eventController->startStorySyori(row(15));
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    talkThrough(4000, [&] { return scene->questPop != nullptr; });
    ASSERT_NE(scene->questPop, nullptr) << "the talk's end opens the tutorial board";
    EXPECT_TRUE(scene->questBtn->visible());
    EXPECT_DOUBLE_EQ(scene->questBtn->alpha(), 1);
}

}  // namespace
