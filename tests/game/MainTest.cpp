/*
 * Boots the application root inside a ShellWorld and checks what start-up stores, which directory
 * the tables come from, when a scene change may show an interstitial, and who receives the back
 * key. Tests call w.start() first, then work on the managers hanging off the returned root, while
 * w.h drives frames, clock and key presses by hand. Where the first scene matters, a loop steps
 * until getStartClass() is set, capped at 30 frames so that a scene that never comes ends the wait
 * instead of hanging the run.
 */
#include <gtest/gtest.h>

#include "Main.h"
#include "engine/core/Log.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/ShellWorld.h"
#include "support/TempDir.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace {

using testsupport::ShellWorld;

TEST(Main, StartUpBuildsTheManagersWritesFirstRunKeysOnceAndAsksForTheTitle) {
    // The random suffix gives each run a directory of its own, so the first block really is a
    // first start and the second finds only what the first one left.
    auto dir =
        std::filesystem::temp_directory_path() / ("velmora-main-" + std::to_string(std::random_device{}()));
    {
        // The block ends this world before another is opened on the same directory, so the second
        // start has to read its values from storage and not from memory.
        ShellWorld w(dir);
        rt::LogCapture log;
        auto root = w.start();
        ASSERT_EQ(&Main::root(), root.get());
        EXPECT_TRUE(root->so && root->adManager && root->serverAccess && root->sceneController && root->pro &&
                    root->soundMaster && root->bitmapDataMaster && root->buttonManager &&
                    root->myClickManager);
        for (const char* k : {"op", "ed", "review", "soundNg"})
            EXPECT_EQ(root->so->data.get(k).toInt(), 0) << k;
        EXPECT_EQ(root->so->data.get("ini").toInt(), 1);
        // A value other than the first-run 0, flushed to storage, tells a kept key from a
        // rewritten one: if the second start wrote its 0 again, the last block would read 0
        // instead of 1.
        root->so->data.set("review", 1);
        root->so->flush();
        // The first scene comes up behind the curtain, with the root's start line.
        for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
        ASSERT_NE(root->sceneController->getStartClass(), nullptr);
        EXPECT_EQ(root->sceneController->getStartClass()->name, "TitleScene");
        EXPECT_TRUE(log.contains("[Main] appStartCallback() @ アプリ起動。"));
        EXPECT_EQ(Main::create(MainSettings{}).get(), root.get());  // a second root changes nothing
    }
    {
        ShellWorld w(dir);
        auto root = w.start();
        EXPECT_EQ(root->so->data.get("review").toInt(), 1);  // not rewritten on the second start
    }
    std::filesystem::remove_all(dir);
}

// The tables come from the application directory the runtime's storage names, as its master
// copy does: the installation's, or the copy given with --content.
TEST(Main, TheTablesAreReadFromTheApplicationDirectoryOfTheStorage) {
    namespace fs = std::filesystem;
    const auto base =
        fs::temp_directory_path() / ("velmora-main-content-" + std::to_string(std::random_device{}()));
    const fs::path app = base / "app";
    fs::create_directories(app);
    // The table is edited in a copy, so the content directory the other tests use stays as it is.
    fs::copy(fs::path(VELMORA_CONTENT_DIR) / "textfile", app / "textfile", fs::copy_options::recursive);
    {
        const fs::path fieldData = app / "textfile" / "FieldData.txt";
        std::string text = storage_test::readFile(fieldData);
        const std::string from = "1層：町長の家";
        // Guards the next line: std::string::replace throws when its position is npos.
        ASSERT_NE(text.find(from), std::string::npos);
        text.replace(text.find(from), from.size(), "1層：写しの家");
        storage_test::writeFile(fieldData, text);
    }
    {
        ShellWorld w(base / "storage", app);
        rt::LogCapture log;
        auto root = w.start();
        // This name exists only in the edited copy, so reading it back shows which directory was
        // used.
        EXPECT_EQ(root->pro->dataTables.getFieldDataName(StatusManager::FIELD_UNIQUE_SONCHO),
                  "1層：写しの家");
    }
    fs::remove_all(base);
}

TEST(Main, InterstitialCheckNeedsTwoMinutesEventTenAndTheOneShotFlag) {
    ShellWorld w;
    auto root = w.start();
    SceneClass title = root->titleSceneClass, play = root->mainSceneClass;
    auto& sm = root->pro->statusManager;
    // eventStatusVec is indexed by row and not by event number, so the number is looked up first;
    // a negative row would index outside the vector.
    const int row10 = sm.getEventNoIndex(10);
    ASSERT_GE(row10, 0);
    sm.eventStatusVec[row10] = StatusManager::EVENT_STAT_END;
    // The last three cases differ by one condition at a time: 119 seconds is one short, 120
    // without the flag is refused, and 120 with the flag passes, so the limit itself counts as
    // enough.
    struct Case {
        SceneClass before;
        int seconds;
        bool flag;
        bool expected;
    } cases[] = {
        {SceneClass{}, 200, true, false},  // the first change of the run
        {title, 200, true, false},         // from the title
        {play, 119, true, false},         {play, 120, false, false}, {play, 120, true, true},
    };
    for (const auto& c : cases) {
        // Restarts the interval before the clock moves. Without it the cases would add up, and the
        // 119-second one would run at 200 + 200 + 119 seconds.
        root->adManager->resetInterAdCondition();
        w.h.advanceTime(c.seconds * 1000);
        root->pro->interFlg = c.flag;
        // The counter runs on through the whole loop, so each case compares the difference and not
        // the total.
        const int before = sm.logCntInsute;
        EXPECT_EQ(root->interAdCheckCallback(c.before, play), c.expected) << c.seconds;
        EXPECT_FALSE(root->pro->interFlg);  // cleared whatever the answer
        EXPECT_EQ(sm.logCntInsute - before, c.expected ? 1 : 0);
    }
}

TEST(Main, BackKeyClosesTheStillInterstitialFirstThenReachesTheStartedScene) {
    ShellWorld w;
    auto root = w.start();
    // The count is static and outlives a single test, so it is zeroed before use.
    testsupport::StubScene::backKeys = 0;
    w.h.backKey();
    w.h.step();  // during the scene change: nothing
    EXPECT_EQ(testsupport::StubScene::backKeys, 0);
    for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
    ASSERT_TRUE(root->adManager->showInterAdMC(InterAdType::SCENE_CHANGE));
    // With the interstitial up, this press is used up by closing it and the scene's count stays 0;
    // only the next press gets through.
    w.h.backKey();
    w.h.step();
    EXPECT_FALSE(root->adManager->isShownInterAdMC());
    EXPECT_EQ(testsupport::StubScene::backKeys, 0);
    w.h.backKey();
    w.h.step();
    EXPECT_EQ(testsupport::StubScene::backKeys, 1);
    EXPECT_FALSE(w.h.runtime().exitRequested());  // the default action is cancelled
}

TEST(Main, OnTheDesktopTheOwnFullScreenAdvertFailsAtOnceAndSwallowsNoBackKey) {
    ShellWorld w;
    auto root = w.start();
    for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
    testsupport::StubScene::backKeys = 0;
    root->adManager->_start_jishaZengamen();
    // The attempt is counted although nothing is shown, so no layer is left to take the back key
    // that follows.
    EXPECT_EQ(root->adManager->zengamenCnt, 1);
    EXPECT_FALSE(root->adManager->isShownJishaZengamen());
    w.h.backKey();
    w.h.step();
    EXPECT_EQ(testsupport::StubScene::backKeys, 1) << "the first back key reaches the scene";
}

}  // namespace
