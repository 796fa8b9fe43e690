// A returning player in outfit 3 with the turtle: the title draws the real diver and turtle in
// the saved outfits, and start leads into play on the first layer. The title screen is written
// as figure-title.png under the test folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "MainScene.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;

class FigureTitleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Declared pictures are drawn when first fetched, through the renderer: it comes first.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        server = rt::ScriptedTransport::install(w.h.runtime());
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        server->answer("/api_v1/app_launch.php",
                       Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        StatusManager& sm = root->pro->statusManager;
        sm.playerSoubiHead = 3;
        sm.playerSoubiBody = 3;
        sm.playerSoubiMori = 2;
        sm.playerSoubiFriend = 2;
        sm.haveFriend = 1;
        sm.kiyakuDouiFlg = 1;
        sm.eventStatusVec[sm.getEventNoIndex(1)] = StatusManager::EVENT_STAT_END;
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
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(FigureTitleTest, TheTitleShowsTheSavedOutfitsAndStartLeadsIntoPlayOnLayerOne) {
    auto* title = started<TitleScene>();
    ASSERT_NE(title, nullptr);
    w.h.step(40);
    auto diver = std::dynamic_pointer_cast<PlayerMC>(title->playerMC);
    auto turtle = std::dynamic_pointer_cast<FriendMC>(title->kameMC);
    ASSERT_NE(diver, nullptr);
    ASSERT_NE(turtle, nullptr);
    BitmapDataMaster& store = *root->bitmapDataMaster;
    // The drawn pose and the step of its standing cycle vary; the pictures are the outfit's.
    auto among = [](const auto& shown, int count, auto picture) {
        for (int k = 1; k <= count; ++k)
            if (shown == picture(k)) return true;
        return false;
    };
    EXPECT_TRUE(among(diver->headShown(), 3, [&](int k) { return store.getSoubiHeadSh(3, k); }));
    EXPECT_TRUE(among(diver->bodyShown(), 16, [&](int k) { return store.getSoubiBodySh(3, k); }));
    EXPECT_FALSE(among(diver->bodyShown(), 16, [&](int k) { return store.getSoubiBodySh(1, k); }));
    EXPECT_EQ(diver->moriShown(), store.getSoubiMori(2));
    EXPECT_TRUE(among(turtle->shown(), 13, [&](int k) { return store.getSoubiFriendSh(2, k); }));
    EXPECT_TRUE(diver->visible());
    EXPECT_TRUE(turtle->visible());
    renderer->renderFrame();
    const std::filesystem::path dir = VELMORA_TEST_TMP;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->savePng((dir / "figure-title.png").string()));

    testsupport::tapOn(w.h, *title->startButton);
    auto* play = started<MainScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(root->pro->statusManager.playerFieldNo, StatusManager::FIELD_KAITEI);
    EXPECT_EQ(root->pro->statusManager.playerSoubiBody, 3);
}

}  // namespace
