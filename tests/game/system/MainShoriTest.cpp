#include <gtest/gtest.h>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "support/ShellWorld.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/SceneController.h"

namespace {

using testsupport::ShellWorld;

TEST(MainShori, DisplayGeometryOfScreens) {
    struct Case {
        double w, h;
        bool island;
        int dw, dh, adjY;
        double origH;
    } cases[] = {
        {1080, 2400, false, 640, 1270, 75, 1422}, {1080, 2400, true, 640, 1270, 50, 1422},
        {768, 1024, false, 840, 1120, 0, 1120},   {1080, 1920, false, 640, 1137, 8, 1137},
        {640, 1120, false, 640, 1120, 0, 1120},
    };
    for (const auto& c : cases) {
        auto g = MainShori::computeGeometry(c.w, c.h, false, c.island);
        EXPECT_EQ(g.displayWidth, c.dw) << c.w << "x" << c.h;
        EXPECT_EQ(g.displayHeight, c.dh) << c.w << "x" << c.h;
        EXPECT_EQ(g.adjY, c.adjY) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.originalDisplayHeight, c.origH);
        EXPECT_FALSE(g.kuroobiFlg);
    }
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        root = w.start();
        for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
    }
    void suspend() {
        w.h.lifecycle(rt::EventType::DEACTIVATE);
        w.h.step();
    }
    void resume() {
        w.h.lifecycle(rt::EventType::ACTIVATE);
        w.h.step();
    }
    ShellWorld w;
    std::shared_ptr<Main> root;
};

TEST_F(Lifecycle, SuspendStopsTheFramesAndRecordsPlayTimeAndLastLaunch) {
    w.h.advanceTime(100 * 1000);
    suspend();
    EXPECT_EQ(root->chudanFlg, 1);
    EXPECT_EQ(rt::Stage::of(w.h.runtime()).frameRate(), 0);
    EXPECT_GE(root->so->data.get("System.PlayTimeSec").toInt(), 100);
    EXPECT_EQ(root->so->data.get("System.LastLaunch").toInt(), w.h.runtime().clock().unixMs() / 1000);
    resume();
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_EQ(rt::Stage::of(w.h.runtime()).frameRate(), 24);
}

TEST_F(Lifecycle, ResumeAfterFifteenMinutesRebootsToTheTitleAndNotBefore) {
    for (int seconds : {899, 900}) {
        suspend();
        w.h.advanceTime(seconds * 1000LL);
        rt::LogCapture log;
        resume();
        EXPECT_EQ(log.contains("rebootCallback()"), seconds >= 900) << seconds;
        for (int i = 0; i < 40 && !root->sceneController->getStartClass(); ++i) w.h.step();
    }
}

TEST_F(Lifecycle, StageEventsAreIgnoredDuringASystemSuspension) {
    root->mainShori->deactivate();  // a video advert marks a system suspension
    EXPECT_EQ(root->chudanFlg, 1);
    const auto last = root->so->data.get("System.LastLaunch").toInt();
    w.h.advanceTime(20 * 60 * 1000);
    resume();  // the stage's activate: ignored
    EXPECT_EQ(root->chudanFlg, 1);
    suspend();
    EXPECT_EQ(root->so->data.get("System.LastLaunch").toInt(), last);
    rt::LogCapture log;
    root->mainShori->activate();  // the video ends
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(log.contains("rebootCallback()"));
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

TEST_F(Lifecycle, TheStageActivateAtStartUpChangesNothing) {
    rt::LogCapture log;
    resume();
    EXPECT_FALSE(log.contains("activateCallback()"));
}

}  // namespace
