// The whole game started from its root, headless, as a new player meets it: the title
// behind the curtain, start, the terms consent, agreeing, the launch check against the
// (scripted) server, and the scene of play; then the save holds the consent.
#include <gtest/gtest.h>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/SqlConnection.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace {

using testsupport::tapOn;

class GameStart : public ::testing::Test {
  protected:
    void SetUp() override {
        server = rt::ScriptedTransport::install(w.h.runtime());
        server->answer("/api_v1/app_launch.php",
                       rt::ScriptedTransport::Answer::ok(
                           "result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        server->answer("/api_v1/get_time.php",
                       rt::ScriptedTransport::Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", rt::ScriptedTransport::Answer::ok("result=OK1"));
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
    }
    template <class T>
    T* started(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (auto* s = dynamic_cast<T*>(root->sceneController->getStartScene())) return s;
            w.h.step();
        }
        return nullptr;
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
};

TEST_F(GameStart, NewPlayerAgreesToTheTermsAndReachesTheSceneOfPlay) {
    auto* title = started<TitleScene>();
    ASSERT_NE(title, nullptr);
    w.h.step(10);
    tapOn(w.h, *title->startButton);
    w.h.step(8);
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);  // consent is asked first
    EXPECT_TRUE(server->requestsTo("/api_v1/app_launch.php").empty());
    auto* agree = title->riyouKiyakuKakuninPop->_mc->getChildByName("douiBtn");
    ASSERT_NE(agree, nullptr);
    tapOn(w.h, *agree);
    auto* play = started<MainScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(server->requestsTo("/api_v1/app_launch.php").size(), 1u);
    w.h.step(3);  // the scene of play writes the changed game state in its frame
    EXPECT_EQ(root->so->data.get("kiyakuDouiFlg").toInt(), 1);
    EXPECT_EQ(root->so->data.get("System.QMUserId").toText(), "AbCdEfGh12345678");

    // The save is an ordinary SQLite file another program can read.
    rt::SqlConnection db;
    ASSERT_TRUE(db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly));
    auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = 'kiyakuDouiFlg'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows.value().size(), 1u);
}

}  // namespace

namespace {

TEST_F(GameStart, ALockHeldByAnotherProgramDuringPlayIsShownAndThePlayIsSavedOnceItGoes) {
    auto* title = started<TitleScene>();
    ASSERT_NE(title, nullptr);
    root->pro->statusManager.checkKiyakuDoui();
    w.h.step(10);
    tapOn(w.h, *title->startButton);
    auto* play = started<MainScene>();
    ASSERT_NE(play, nullptr);
    w.h.step(5);
    auto errorScreen = [&] { return root->getChildByName("dbErrorScreen"); };

    // Another program takes the save's write lock and keeps it.
    rt::SqlConnection other;
    ASSERT_TRUE(other.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadWriteCreate));
    ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
    root->pro->statusManager.playerLevel = 7;
    root->pro->statusManager.onFlush();
    w.h.step(24);  // a second: not yet shown
    EXPECT_TRUE(!errorScreen() || !errorScreen()->visible());
    w.h.step(72);  // three more
    ASSERT_NE(errorScreen(), nullptr);
    EXPECT_TRUE(errorScreen()->visible());
    EXPECT_EQ(root->getChildIndex(errorScreen()), root->numChildren() - 1);

    other.close();
    w.h.step(2);
    EXPECT_FALSE(errorScreen()->visible());
    rt::SqlConnection db;
    ASSERT_TRUE(db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly));
    auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = 'playerLevel'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0].text(std::size_t{0}), "7");
}

TEST_F(GameStart, BackKeyInPlayAsksAndQuittingSavesFirst) {
    auto* title = started<TitleScene>();
    ASSERT_NE(title, nullptr);
    StatusManager& sm = root->pro->statusManager;
    sm.checkKiyakuDoui();  // consent given earlier
    // Past the opening: the name entry of a new game takes the back key away.
    sm.eventStatusVec[sm.getEventNoIndex(1)] = StatusManager::EVENT_STAT_END;
    w.h.step(10);
    tapOn(w.h, *title->startButton);
    auto* play = started<MainScene>();
    ASSERT_NE(play, nullptr);
    w.h.step(5);
    w.h.backKey();
    w.h.step(8);
    ASSERT_NE(play->backKeyMsgPop, nullptr);
    root->pro->statusManager.playerLevel = 7;  // unsaved progress
    root->pro->statusManager.onFlush();
    auto* yes = play->backKeyMsgPop->_mc->getChildByName("yesBtn");
    ASSERT_NE(yes, nullptr);
    tapOn(w.h, *yes);
    for (int i = 0; i < 5 && !w.h.runtime().exitRequested(); ++i) w.h.step();
    EXPECT_TRUE(w.h.runtime().exitRequested());
    EXPECT_EQ(root->so->data.get("playerLevel").toInt(), 7);
}

}  // namespace
