// The maker's own adverts played from the real title: on the desktop (no web views) the title's
// full-screen advert fails unseen and the first back key asks to quit; with the device's web
// views scripted, the title shows the advert while its page loads and closes it at three
// seconds, and the menu's game button opens the app wall, whose failed page leaves the frame up
// until the back key closes it before the scene hears the key. Screens are written as PNGs
// under the test folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "Appjisha.h"
#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/MenuPop.h"
#include "TitleScene.h"
#include "Zengamen.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/NativeWebViewPackage.h"
#include "system/GameDevice.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using testsupport::tapOn;

// Fixture for both tests. start() builds the whole game over scripted network replies, with or
// without web views, and has to run first in a test because root, renderer and shots stay unset
// until then. The other helpers step frames, tap or read pixels of that one game.
class OwnAdvertsE2E : public ::testing::Test {
  protected:
    void start(bool webViews) {
        // The replies and the device services are in place before Main is created, so requests and
        // web views wanted during start-up already find them.
        server = rt::ScriptedTransport::install(w.h.runtime());
        server->answer("/api_v1/app_launch.php",
                       Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        rt::DeviceSettings device = GameDevice::desktopSettings(w.h.runtime());
        device.urlLauncher = pages;
        // Skipped for the desktop case, which keeps whatever web view setting desktopSettings
        // gave.
        if (webViews) device.webViews = views;
        rt::DeviceServices::install(w.h.runtime(), std::move(device));
        // The renderer first: declared bitmaps are drawn when first fetched.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        StatusManager& sm = root->pro->statusManager;
        // With the terms agreed to and these events ended, the start button leads straight into
        // play instead of stopping at the terms and the name entry. The keys are event numbers,
        // not positions, hence the lookup through getEventNoIndex.
        sm.checkKiyakuDoui();
        for (int key : {1, 6, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "own-advert-screens";
        std::filesystem::create_directories(shots);
    }
    // Steps frames until the current scene is a T and the loading screen is gone. The check comes
    // before each step, so a scene already up costs no frame. Returns null once the limit is used
    // up, which callers must assert on.
    template <class T>
    T* startedScene(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            auto* s = dynamic_cast<T*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
        }
        return nullptr;
    }
    // The renderer goes first, while the game and the runtime it draws from still exist.
    void TearDown() override { renderer.reset(); }
    // Writes the stage; the pixels stay for checks.
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    // Sum of the three colour bytes, 0 for black to 765 for white; the top byte is masked out. It
    // reads the frame last rendered, so shot() has to come before it.
    int brightness(int x, int y) const {
        const uint32_t p = renderer->pixel(x, y);
        return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    }
    // Over a grid of the stage, away from the middle.
    int meanBrightness() const {
        // Rows 40 to 1000 and columns 20 to 620 give 9 x 5 = 45 points; n counts them in the inner
        // loop.
        int sum = 0, n = 0;
        for (int y = 40; y < 1120; y += 120)
            for (int x = 20; x < 640; x += 150, ++n) sum += brightness(x, y);
        return sum / n;
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        // The scene acts on a tap a frame later, so callers can check the result at once.
        w.h.step();
    }
    MainScene* intoPlay(TitleScene& title) {
        tap(*title.startButton);
        return startedScene<MainScene>();
    }
    // Leaves the menu open beneath the wall, so the wall can be opened again from it. A failed
    // ASSERT here ends just this helper, so callers check the wall themselves.
    void openWallFromMenu(MainScene& s) {
        w.h.step(30);
        tap(*s.menuBtn);
        ASSERT_NE(s.menuPop, nullptr);
        w.h.step(8);
        auto* game = s.menuPop->_mc->getChildByName("gameSyokaiBtn");
        ASSERT_NE(game, nullptr);
        tap(*game);
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    // Shared with the device settings, so the test can still read what was opened after those are
    // moved away.
    std::shared_ptr<rt::RecordingUrlLauncher> pages = std::make_shared<rt::RecordingUrlLauncher>();
    std::shared_ptr<rt::ScriptedWebViewService> views = std::make_shared<rt::ScriptedWebViewService>();
    std::shared_ptr<Main> root;
    std::filesystem::path shots;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(OwnAdvertsE2E, OnTheDesktopTheTitlesAdvertFailsUnseenAndTheFirstBackKeyAsksToQuit) {
    start(false);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    AdManager& ad = *root->adManager;
    // The attempt is counted even though nothing appears.
    EXPECT_EQ(ad.zengamenCnt, 1);
    EXPECT_FALSE(ad.isShownJishaZengamen());
    w.h.backKey();
    w.h.step();
    EXPECT_NE(title->backKeyMsgPop, nullptr) << "the first back key reaches the title";

    w.h.step(10);
    title->backKeyMsgPop->closePop();  // the player stays
    // Closing takes some frames, and the dialog must be gone before the start button is tapped.
    for (int i = 0; i < 40 && title->backKeyMsgPop; ++i) w.h.step();
    ASSERT_EQ(title->backKeyMsgPop, nullptr);
    MainScene* s = intoPlay(*title);
    ASSERT_NE(s, nullptr);
    openWallFromMenu(*s);
    ASSERT_NE(ad.jishaWall(), nullptr);
    EXPECT_TRUE(ad.isShownJishaWall());
    EXPECT_EQ(ad.jishaWall()->stat, 9) << "no web view: the page fails at once";
    w.h.step(6);
    shot("wall-desktop-failed.png");
    w.h.backKey();
    w.h.step();
    EXPECT_FALSE(ad.isShownJishaWall());
    EXPECT_EQ(s->backKeyMsgPop, nullptr) << "the key closed the wall, not the scene's quit dialog";
    EXPECT_NE(s->menuPop, nullptr);
}

TEST_F(OwnAdvertsE2E, WithWebViewsTheTitleShowsItsAdvertLoadingAndTheMenuOpensTheWall) {
    start(true);
    AdManager& ad = *root->adManager;
    for (int i = 0; i < 400 && !ad.isShownJishaZengamen(); ++i) w.h.step();
    ASSERT_TRUE(ad.isShownJishaZengamen()) << "the title opens it";
    w.h.step(4);
    shot("zengamen-loading.png");
    // Taken now, from the frame shot() just drew; the next shot() replaces those pixels.
    const int dimmed = meanBrightness();
    EXPECT_FALSE(ad.jishaZengamen()->adFrame().visible());
    EXPECT_TRUE(ad.jishaZengamen()->loading().visible());
    for (int i = 0; i < 200 && ad.isShownJishaZengamen(); ++i) w.h.step();
    EXPECT_FALSE(ad.isShownJishaZengamen()) << "closed by the three-second limit";
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    w.h.step(2);
    shot("title-after-advert.png");
    // If the plain title averages 400, the dimmed one must be below 300.
    EXPECT_LT(dimmed, meanBrightness() * 3 / 4) << "the background dims the title while the page loads";

    MainScene* s = intoPlay(*title);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ad.jishaZengamen(), nullptr) << "the scene change dropped it";
    openWallFromMenu(*s);
    ASSERT_TRUE(ad.isShownJishaWall());
    w.h.step(6);
    shot("wall-loading.png");
    // The cast holds because start(true) installed the scripted service. The reference belongs to
    // this wall; the reopened wall below has its view fetched anew.
    auto& view = static_cast<rt::ScriptedWebView&>(*ad.jishaWall()->adAppJisha().webView().view());
    view.finish("ページが見つかりません");
    // The same state the desktop reaches with no web view.
    EXPECT_EQ(ad.jishaWall()->stat, 9);
    w.h.step(6);
    shot("wall-failed.png");
    w.h.backKey();
    w.h.step();
    EXPECT_EQ(ad.jishaWall(), nullptr);
    EXPECT_EQ(s->backKeyMsgPop, nullptr);
    // Both the title's advert and the closed wall have let go of their web views.
    EXPECT_EQ(views->holders(), 0);

    // A good page: the wall shows it, and a tap on one of its links leaves the game.
    tap(*s->menuPop->_mc->getChildByName("gameSyokaiBtn"));
    ASSERT_TRUE(ad.isShownJishaWall());
    auto& again = static_cast<rt::ScriptedWebView&>(*ad.jishaWall()->adAppJisha().webView().view());
    again.finish("おすすめアプリ");
    w.h.step(2);
    shot("wall-shown.png");
    // False means the view does not follow the link itself; the address goes to the launcher
    // instead, exactly once, and the wall stays up.
    EXPECT_FALSE(again.navigate("https://apps.apple.com/app/id42"));
    EXPECT_EQ(pages->opened, std::vector<std::string>{"https://apps.apple.com/app/id42"});
    EXPECT_TRUE(ad.isShownJishaWall());
}

}  // namespace
