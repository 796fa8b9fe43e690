// The whole game started from its root against the real local stand-in of the maker's
// server, over TLS, headless with frames stepped back to back as a headless run steps them:
// the clock waits for the answers in flight, so the install ping and the title's launch
// check are answered in time, also when the stand-in answers late, and a new player
// reaches the scene of play; and the game program itself, run headless against the
// stand-in, records its install before its last frame.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>

#include "Main.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/SqlConnection.h"
#include "scene/MainScene.h"
#include "support/LocalServer.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;
using testsupport::tapOn;

fs::path freshDir(const std::string& name) {
    fs::path dir = fs::path(VELMORA_TEST_TMP) / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The value of a key in a save database, read with its own connection.
std::string savedValue(const fs::path& db, const std::string& key) {
    rt::SqlConnection c;
    if (!c.open(db, rt::SqlConnection::Mode::ReadOnly)) return "(no save)";
    auto rows = c.execute("SELECT key, value FROM etc_data_vemo");
    if (!rows) return "(no table)";
    for (const auto& row : *rows)
        if (row.text("key") == key) return row.text("value");
    return "(absent)";
}

class RealServerStart : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(e2e::serverBinary())) << "velmora-server is not built"; }
    void TearDown() override {
        if (root) {
            if (root->parent()) root->parent()->removeChild(root.get());
            root.reset();
        }
        // The web client's kept-alive connections go first, so the stand-in stops at once.
        rt::ScriptedTransport::install(w.h.runtime());
        if (server) server->stop();
        std::error_code ec;
        fs::remove_all(serverDir, ec);
    }

    // The stand-in answers the path only after the milliseconds given (0: at once).
    void startServer(const std::string& latePath, int lateMs) {
        std::vector<std::string> extra;
        if (lateMs > 0)
            extra = {"--fault", "path=" + latePath + "&mode=delay&value=" + std::to_string(lateMs)};
        server = std::make_unique<e2e::LocalServer>(serverDir, extra);
        ASSERT_TRUE(server->ready());
    }
    void startGame() {
        rt::CurlOptions web;
        web.caFile = server->ca();
        rt::CurlTransport::install(w.h.runtime(), web);
        MainSettings s;
        s.domain = server->host();
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
    }
    template <class T>
    T* started(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (auto* s = dynamic_cast<T*>(root->sceneController->getStartScene())) return s;
            w.h.step();
        }
        return nullptr;
    }

    fs::path serverDir = freshDir("real-server-start");
    testsupport::ShellWorld w;
    std::unique_ptr<e2e::LocalServer> server;
    std::shared_ptr<Main> root;
};

// How late the stand-in answers the launch check, in milliseconds.
class RealLaunchCheck : public RealServerStart, public ::testing::WithParamInterface<int> {};

TEST_P(RealLaunchCheck, NewPlayerPassesTheRealLaunchCheckAndReachesTheSceneOfPlay) {
    const int lateMs = GetParam();
    startServer("/api_v1/app_launch.php", lateMs);
    const auto realStart = std::chrono::steady_clock::now();
    const uint64_t frameStart = w.h.runtime().frameIndex();
    const int64_t clockStart = w.h.clock().monotonicMs();
    startGame();
    auto* title = started<TitleScene>(400);
    ASSERT_NE(title, nullptr);
    w.h.step(10);
    tapOn(w.h, *title->startButton);
    w.h.step(8);
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
    auto* agree = title->riyouKiyakuKakuninPop->_mc->getChildByName("douiBtn");
    ASSERT_NE(agree, nullptr);
    tapOn(w.h, *agree);

    // The game's own time-out is 10 s on the clock: without the clock waiting for the
    // answer, the error dialog would come some 240 frames on, a few milliseconds later.
    const int64_t clockAtCheck = w.h.clock().monotonicMs();
    MainScene* play = nullptr;
    for (int i = 0; i < 24 * 60 && !play; ++i) {
        ASSERT_EQ(title->titleMsgErrorRetryPop, nullptr) << "the launch check failed on frame " << i;
        w.h.step();
        play = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
    }
    ASSERT_NE(play, nullptr);
    const int64_t checkMs = w.h.clock().monotonicMs() - clockAtCheck;
    EXPECT_GE(checkMs, lateMs);
    EXPECT_LT(checkMs, lateMs + 5000);
    w.h.step(3);  // the scene of play writes the changed game state in its frame
    const auto real =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realStart);
    std::cout << "[ headless ] launch check answered after " << lateMs
              << " ms: " << w.h.runtime().frameIndex() - frameStart << " frames, "
              << w.h.clock().monotonicMs() - clockStart << " ms on the clock (" << checkMs
              << " from agreeing to play), " << real.count() << " ms real\n";

    EXPECT_EQ(root->so->data.get("kiyakuDouiFlg").toInt(), 1);
    // The id the stand-in gave at the launch check, and the install it answered.
    const std::string id = root->so->data.get("System.QMUserId").toText();
    EXPECT_TRUE(std::regex_match(id, std::regex("[A-Za-z0-9]{16}"))) << id;
    EXPECT_EQ(root->so->data.get("install").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndLate, RealLaunchCheck, ::testing::Values(0, 1500),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "ms"; });

// The game program itself, headless for two seconds on the clock (48 frames): the install
// ping at start, answered a second late, lands before the run ends and the save records it.
TEST_F(RealServerStart, HeadlessProgramWaitsForTheInstallAnswerBeforeItsLastFrame) {
    startServer("/install/vemo_install.php", 1000);
    const fs::path game = e2e::serverBinary().parent_path() / "velmora";
    ASSERT_TRUE(fs::exists(game)) << game;
    const fs::path storage = freshDir("real-server-headless");
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game.string() +
                                "' --headless --frames 48 --server " + server->host() + " --ca '" +
                                server->ca() + "' --storage '" + storage.string() + "' > '" +
                                (storage / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(savedValue(storage / "vemoDB.db", "install"), "1");
    std::error_code ec;
    fs::remove_all(storage, ec);
}

}  // namespace
