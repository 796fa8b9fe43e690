// Plays the title headless as a first-time player would: the title behind the curtain, start,
// the consent dialog, the terms viewer and its tabs, agreeing, a failed launch check, retry,
// and into the scene of play; back to the title after a failure; the quit dialog of the back
// key. Screens are written as PNGs under the test folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "ButtonManager.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/PopInputBinding.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/RiyouKiyakuTextContainerMC.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "TitleScene.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "game/system/ServerAccess/ServerAccessTestSupport.h"
#include "game/title/FakeTitleGame.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"
#include "system/ServerAccess/ServerAccessManager.h"

namespace {

struct PlayScene : IFScene {
    void _start() override { started = true; }
    void play_loop(rt::Event&) override {}
    void _remove() override {}
    void _delete() override {}
    void _taiki() override {}
    void _fukki() override {}
    void _chudan() override {}
    void _active() override {}
    bool started = false;
};

class TitleFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::Stage::of(h.runtime()).addChild(root);
        game.random = &random;
        game.ad = &ad;
        game.firstEvent = 3;
        game.field = 16;  // the third layer, with its particles
        for (int i = 1; i <= 12; ++i) game.fish[i * 7] = {1601, i % 3 == 0 ? 2 : 1};
        ad.useJishaZengamen();
        SceneController::Hooks hooks;
        hooks.titleSceneClass = titleClass;
        sc = std::make_unique<SceneController>(*root, &ad, nullptr, hooks);
        sc->set_fps_ok_sec(0.2);
        sc->registScence(titleClass);
        sc->registScence(playClass);
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "title-screens";
        std::filesystem::create_directories(shots);
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1120);
    }
    void TearDown() override {
        renderer.reset();
        sc.reset();
    }
    TitleSceneServices services() {
        auto s = game.services();
        s.input = bindPopInput(clicks, buttons);
        if (serviceHook) serviceHook(s);
        s.adjY = [] { return 0.0; };  // the screenshots show the stage alone
        s.toMainScene = [this] { sc->toScene(playClass); };
        s.toTitleScene = [this] { sc->toScene(titleClass); };
        return s;
    }
    template <class T>
    T* startedScene(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            // the player taps once the curtain has gone
            auto* s = dynamic_cast<T*>(sc->getStartScene());
            if (s && !sc->loading().isShown()) return s;
            h.step();
        }
        return nullptr;
    }
    void shot(const char* name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    void tapChild(BasePop& pop, const char* name) {
        auto* b = pop._mc->getChildByName(name);
        ASSERT_NE(b, nullptr) << name;
        tapOn(h, *b);
        h.step();
    }

    rt::Headless h{7};
    rt::ScriptedRandom random{{0.1, 0.3, 0.7, 0.2, 0.9, 0.5, 0.4, 0.8, 0.6}};
    AdManager ad;
    FakeTitleGame game;
    MyClickManager clicks;
    ButtonManager buttons{clicks, [this](const std::string& se) { game.se.push_back(se); }};
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    SceneClass titleClass = TitleScene::sceneClass([this] { return services(); });
    SceneClass playClass = SceneClass::of<PlayScene>("MainScene");
    std::unique_ptr<SceneController> sc;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::function<void(TitleSceneServices&)> serviceHook;
    std::filesystem::path shots;
};

TEST_F(TitleFlowTest, FirstStartReadsAndAcceptsTheTermsSurvivesAFailedCheckAndPlays) {
    sc->toScene(titleClass);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(game.bgm.front(), "BGM_title");
    EXPECT_EQ(title->taisyouFishNoVec.size(), 12u);
    EXPECT_TRUE(title->effectParticle3MC->visible());
    h.step(5);
    shot("title.png");

    tapOn(h, *title->startButton);
    h.step();
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(game.launchCount, 0);
    h.step(6);
    shot("consent.png");

    // agree and close shrink while pressed; read does not
    for (auto [name, scale] : {std::pair{"douiBtn", 0.9}, {"closeBtn", 0.9}, {"kiyakuBtn", 1.0}}) {
        auto* b = title->riyouKiyakuKakuninPop->_mc->getChildByName(name);
        auto at = b->getBounds(&rt::Stage::of(h.runtime()));
        h.pointerDown(at.x + at.width / 2, at.y + at.height / 2);
        h.step(2);  // the press handler runs from the registry's 1 ms timer
        EXPECT_NEAR(b->scaleX(), scale, 1e-9) << name;
        h.pointerMove(5, 5);  // off the button: released outside, nothing latched
        h.step();
        h.pointerUp(5, 5);
        h.step(2);
    }
    EXPECT_EQ(title->riyouKiyakuKakuninPop->stat, 1);
    EXPECT_EQ(game.launchCount, 0);

    game.se.clear();
    tapChild(*title->riyouKiyakuKakuninPop, "kiyakuBtn");
    ASSERT_NE(title->riyouKiyakuPop, nullptr);
    EXPECT_EQ(game.se, std::vector<std::string>{"SE_BUTTON"});
    h.step(6);
    shot("terms.png");
    auto viewer = title->riyouKiyakuPop;
    auto& text = *viewer->riyouKiyakuTextContainerMC;
    double top = text.containerRiyouKiyakuMC->y();
    h.pointerDown(320, 700);
    for (int y = 690; y >= 400; y -= 10) {
        h.pointerMove(320, y);
        h.step();
    }
    h.pointerUp(320, 400);
    h.step(30);
    EXPECT_LT(text.containerRiyouKiyakuMC->y(), top - 100);  // the terms scrolled up under the finger
    shot("terms-scrolled.png");
    tapOn(h, *viewer->tokusyouBtn);
    h.step();
    EXPECT_EQ(viewer->kiyakuStat, RiyouKiyakuPop::KIYAKU_KOSU);
    EXPECT_TRUE(text.containerTokusyouMC->visible());
    EXPECT_DOUBLE_EQ(text.containerTokusyouMC->y(), text.CONTAINER_DEF_Y);
    shot("notice.png");
    tapChild(*viewer, "tojiruBtn");
    h.step(8);
    EXPECT_EQ(title->riyouKiyakuPop, nullptr);
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);

    tapChild(*title->riyouKiyakuKakuninPop, "douiBtn");
    EXPECT_EQ(game.doui, 1);
    ASSERT_EQ(game.launchCount, 1);
    h.step(10);  // the server takes its time
    game.fail(503);
    ASSERT_NE(title->titleMsgErrorRetryPop, nullptr);
    h.step(6);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 503");
    shot("error.png");

    tapChild(*title->titleMsgErrorRetryPop, "retryBtn");
    ASSERT_EQ(game.launchCount, 2);
    h.step(10);
    game.succeed();
    auto* play = startedScene<PlayScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->started);
    EXPECT_EQ(game.firstMoves, 1);
}

TEST_F(TitleFlowTest, BackToTheTitleAfterAFailureBuildsANewTitleThatNoLongerAsksForConsent) {
    sc->toScene(titleClass);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    tapOn(h, *title->startButton);
    h.step(7);
    tapChild(*title->riyouKiyakuKakuninPop, "douiBtn");
    game.fail(-1);
    h.step(6);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: -1");
    int rollbacks = static_cast<int>(std::count(game.log.begin(), game.log.end(), "rollbackEvent"));
    tapChild(*title->titleMsgErrorRetryPop, "closeBtn");

    TitleScene* again = nullptr;
    for (int i = 0; i < 300 && !again; ++i) {
        h.step();
        auto* s = dynamic_cast<TitleScene*>(sc->getStartScene());
        if (s && s != title && !sc->loading().isShown()) again = s;
    }
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "rollbackEvent"), rollbacks + 1);
    EXPECT_EQ(ad.zengamenCnt, 1);  // the full-screen advert opened on the first title only
    game.se.clear();
    tapOn(h, *again->startButton);
    h.step();
    EXPECT_EQ(again->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(game.launchCount, 2);
    EXPECT_TRUE(game.se.empty());
}

TEST_F(TitleFlowTest, BackKeyOnTheTitleAsksWhetherToQuitAndYesEnds) {
    sc->toScene(titleClass);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    title->onBackKey();
    ASSERT_NE(title->backKeyMsgPop, nullptr);
    h.step(6);
    shot("quit.png");
    tapChild(*title->backKeyMsgPop, "yesBtn");
    EXPECT_EQ(game.exits, 1);
}

// The launch check through the real server access over a scripted server.
class TitleServerFlowTest : public TitleFlowTest {
  protected:
    void SetUp() override {
        TitleFlowTest::SetUp();
        ServerAccessSettings st;
        st.domain = "api.example.test";
        st.appId = 201;
        st.vNo = "1.0.0";
        st.os = 3;
        sam = ServerAccessManager::create(
            h.runtime(), st, save.access(), [] {}, pops);
        game.doui = 1;
        serviceHook = [this](TitleSceneServices& s) { bindTitleServerAccess(s, *sam); };
    }
    void TearDown() override {
        TitleFlowTest::TearDown();
        sam.reset();
    }
    static constexpr const char* LAUNCH = "https://api.example.test/api_v1/app_launch.php";
    rt::LogCapture logs;  // the server access's lines, kept out of the test output
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    satest::MemorySave save;
    std::shared_ptr<satest::FakePops> pops = std::make_shared<satest::FakePops>();
    std::shared_ptr<ServerAccessManager> sam;
};

TEST_F(TitleServerFlowTest, MaintenanceFailsAtOnceAndTheTitlesRetryPlays) {
    server->answer(LAUNCH, satest::Answer::ok("result=NG1"));
    sc->toScene(titleClass);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    tapOn(h, *title->startButton);
    for (int i = 0; i < 200 && !title->titleMsgErrorRetryPop; ++i) h.step();
    ASSERT_NE(title->titleMsgErrorRetryPop, nullptr);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 200");
    EXPECT_EQ(server->requests().size(), 1u);  // no automatic retry for a reply the server gave
    EXPECT_EQ(game.firstMoves, 1);

    server->answer(LAUNCH,
                   satest::Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
    h.step(6);
    tapChild(*title->titleMsgErrorRetryPop, "retryBtn");
    auto* play = startedScene<PlayScene>(400);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(game.firstMoves, 1);  // a retry does not move again
}

TEST_F(TitleServerFlowTest, UnreachableServerShowsTheLastStatusAndTheServerAccessRetryStillPlays) {
    server->answer(LAUNCH, satest::Answer::withStatus(503));
    sc->toScene(titleClass);
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    tapOn(h, *title->startButton);
    for (int i = 0; i < 3000 && !title->titleMsgErrorRetryPop; ++i) h.step();
    ASSERT_NE(title->titleMsgErrorRetryPop, nullptr);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 503");
    EXPECT_EQ(server->requests().size(), 3u);
    ASSERT_TRUE(pops->dialogKind.has_value());  // the server access's own dialog, above the game

    server->answer(LAUNCH,
                   satest::Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
    pops->press(std::string(ErrorPopKind::BTN_RETRY));
    auto* play = startedScene<PlayScene>(400);
    ASSERT_NE(play, nullptr);
}

}  // namespace
