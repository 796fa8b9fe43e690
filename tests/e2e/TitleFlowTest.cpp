// Plays the title headless as a first-time player would, from the real root: the title behind
// the curtain, start, the consent dialog, the terms viewer and its tabs, agreeing, a refused
// launch check, retry, and into the scene of play; back to the title after a failure; an
// unreachable server; and the messenger and share buttons, whose dialogs reach the pages opened
// outside the game and the phone's share sheet. Screens are written as PNGs under the test folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/LineAtPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/RiyouKiyakuTextContainerMC.h"
#include "Pop/SharePop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "TitleScene.h"
#include "corvane/pop/ErrorPop.h"
#include "engine/core/Log.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlLauncher.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "scene/MainScene.h"
#include "support/DesktopDevice.h"
#include "support/ShellWorld.h"
#include "support/ShownTexts.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/Loading.h"
#include "system/MyClickManager.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using testsupport::shownTexts;
using testsupport::tapOn;
using testsupport::tapText;

constexpr const char* LAUNCH = "/api_v1/app_launch.php";
const std::string LAUNCH_OK = "result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0";

class TitleFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = rt::ScriptedTransport::install(w.h.runtime());
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        server->answer(LAUNCH, Answer::ok(LAUNCH_OK, 400));
        // A phone's share sheet; the pages the game opens are kept.
        testsupport::installDesktopDevice(w.h.runtime(), pages, sheet);
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        root->soundMaster->sm.traceEnable();
        // A player who has met the first story event, last seen on the third layer.
        StatusManager& sm = root->pro->statusManager;
        sm.eventStatusVec[sm.getEventNoIndex(1)] = StatusManager::EVENT_STAT_END;
        root->pro->moveSelectField(16, Pro::Position{});
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "title-screens";
        std::filesystem::create_directories(shots);
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
    }
    void TearDown() override { renderer.reset(); }

    template <class T>
    T* startedScene(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            // the player taps once the curtain has gone
            auto* s = dynamic_cast<T*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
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
        tapOn(w.h, *b);
        w.h.step();
    }
    TitleMsgErrorRetryPop* errorPop(TitleScene& t, int limit) {
        for (int i = 0; i < limit && !t.titleMsgErrorRetryPop; ++i) w.h.step();
        return t.titleMsgErrorRetryPop.get();
    }
    int launches() const { return static_cast<int>(server->requestsTo(LAUNCH).size()); }
    int sounds(const std::string& name) const {
        const std::string line = "MySound: play " + name + " at ";
        return static_cast<int>(
            std::count_if(logs.lines().begin(), logs.lines().end(),
                          [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
    StatusManager& sm() { return root->pro->statusManager; }
    // The server access's own error dialog, above the game, while it is shown.
    corvane::ErrorPop* serverErrorPop() {
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto* p = dynamic_cast<corvane::ErrorPop*>(root->getChildAt(i)); p && p->isShown()) return p;
        return nullptr;
    }

    rt::LogCapture logs;  // the game's lines, kept out of the test output
    testsupport::ShellWorld w;
    std::shared_ptr<rt::RecordingUrlLauncher> pages = std::make_shared<rt::RecordingUrlLauncher>();
    std::shared_ptr<rt::ScriptedShareSheet> sheet = std::make_shared<rt::ScriptedShareSheet>();
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::filesystem::path shots;
};

TEST_F(TitleFlowTest, FirstStartReadsAndAcceptsTheTermsSurvivesARefusedCheckAndPlays) {
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    if (root->adManager->isShownJishaZengamen()) root->adManager->closeJishaZengamen();
    EXPECT_EQ(root->soundMaster->sm.currentBGM(), "BGM_title");
    EXPECT_FALSE(title->taisyouFishNoVec.empty());
    EXPECT_TRUE(title->effectParticle3MC->visible());
    w.h.step(5);
    shot("title.png");

    tapOn(w.h, *title->startButton);
    w.h.step();
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(launches(), 0);
    w.h.step(6);
    shot("consent.png");

    // agree and close shrink while pressed; read does not
    for (auto [name, scale] : {std::pair{"douiBtn", 0.9}, {"closeBtn", 0.9}, {"kiyakuBtn", 1.0}}) {
        auto* b = title->riyouKiyakuKakuninPop->_mc->getChildByName(name);
        auto at = testsupport::centreOf(*b);
        w.h.pointerDown(at.x, at.y);
        w.h.step(2);  // the press handler runs from the registry's 1 ms timer
        EXPECT_NEAR(b->scaleX(), scale, 1e-9) << name;
        w.h.pointerMove(5, 5);  // off the button: released outside, nothing latched
        w.h.step();
        w.h.pointerUp(5, 5);
        w.h.step(2);
    }
    EXPECT_EQ(title->riyouKiyakuKakuninPop->stat, 1);
    EXPECT_EQ(launches(), 0);

    const int buttonSounds = sounds("SE_BUTTON");
    tapChild(*title->riyouKiyakuKakuninPop, "kiyakuBtn");
    ASSERT_NE(title->riyouKiyakuPop, nullptr);
    EXPECT_EQ(sounds("SE_BUTTON"), buttonSounds + 1);
    w.h.step(6);
    shot("terms.png");
    auto viewer = title->riyouKiyakuPop;
    auto& text = *viewer->riyouKiyakuTextContainerMC;
    double top = text.containerRiyouKiyakuMC->y();
    w.h.pointerDown(320, 700);
    for (int y = 690; y >= 400; y -= 10) {
        w.h.pointerMove(320, y);
        w.h.step();
    }
    w.h.pointerUp(320, 400);
    w.h.step(30);
    EXPECT_LT(text.containerRiyouKiyakuMC->y(), top - 100);  // the terms scrolled up under the finger
    shot("terms-scrolled.png");
    tapOn(w.h, *viewer->tokusyouBtn);
    w.h.step();
    EXPECT_EQ(viewer->kiyakuStat, RiyouKiyakuPop::KIYAKU_KOSU);
    EXPECT_TRUE(text.containerTokusyouMC->visible());
    EXPECT_DOUBLE_EQ(text.containerTokusyouMC->y(), text.CONTAINER_DEF_Y);
    shot("notice.png");
    tapChild(*viewer, "tojiruBtn");
    w.h.step(8);
    EXPECT_EQ(title->riyouKiyakuPop, nullptr);
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);

    // The server refuses the first check.
    server->answer(LAUNCH, Answer::ok("result=NG1", 400));
    tapChild(*title->riyouKiyakuKakuninPop, "douiBtn");
    EXPECT_EQ(sm().kiyakuDouiFlg, 1);
    ASSERT_EQ(launches(), 1);
    ASSERT_NE(errorPop(*title, 200), nullptr);
    w.h.step(6);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 200");
    shot("error.png");

    server->answer(LAUNCH, Answer::ok(LAUNCH_OK, 400));
    tapChild(*title->titleMsgErrorRetryPop, "retryBtn");
    ASSERT_EQ(launches(), 2);
    auto* play = startedScene<MainScene>();
    ASSERT_NE(play, nullptr);
    w.h.step(2);
    EXPECT_GT(play->frameCount(), 0);
    EXPECT_EQ(root->so->data.get("System.QMUserId").toText(), "AbCdEfGh12345678");
}

TEST_F(TitleFlowTest, BackToTheTitleAfterAFailureBuildsANewTitleThatNoLongerAsksForConsent) {
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    if (root->adManager->isShownJishaZengamen()) root->adManager->closeJishaZengamen();
    // The back key asks before quitting; no closes the question.
    w.h.backKey();
    w.h.step(8);
    ASSERT_NE(title->backKeyMsgPop, nullptr);
    shot("quit.png");
    tapChild(*title->backKeyMsgPop, "closeBtn");
    w.h.step(9);
    EXPECT_EQ(title->backKeyMsgPop, nullptr);
    EXPECT_FALSE(w.h.runtime().exitRequested());

    tapOn(w.h, *title->startButton);
    w.h.step(7);
    server->answer(LAUNCH, Answer::ok("result=NG5", 400));
    tapChild(*title->riyouKiyakuKakuninPop, "douiBtn");
    ASSERT_NE(errorPop(*title, 200), nullptr);
    w.h.step(6);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 200");
    // A story event left running: the new title rolls it back.
    sm().eventStatusVec[sm().getEventNoIndex(16)] = StatusManager::EVENT_STAT_KAISHI;
    tapChild(*title->titleMsgErrorRetryPop, "closeBtn");

    TitleScene* again = nullptr;
    for (int i = 0; i < 300 && !again; ++i) {
        w.h.step();
        auto* s = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
        if (s && s != title && !root->sceneController->loading().isShown()) again = s;
    }
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(sm().eventStatusVec[sm().getEventNoIndex(16)], StatusManager::EVENT_STAT_HASSEI);
    EXPECT_EQ(root->adManager->zengamenCnt, 1);  // the full-screen advert opened on the first title only
    const int buttonSounds = sounds("SE_BUTTON");
    server->answer(LAUNCH, Answer::ok(LAUNCH_OK, 400));
    tapOn(w.h, *again->startButton);
    w.h.step();
    EXPECT_EQ(again->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(launches(), 2);
    EXPECT_EQ(sounds("SE_BUTTON"), buttonSounds);
    EXPECT_NE(startedScene<MainScene>(), nullptr);
}

TEST_F(TitleFlowTest, UnreachableServerShowsTheLastStatusAndTheServerAccessRetryStillPlays) {
    sm().kiyakuDouiFlg = 1;
    server->answer(LAUNCH, Answer::withStatus(503));
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    if (root->adManager->isShownJishaZengamen()) root->adManager->closeJishaZengamen();
    tapOn(w.h, *title->startButton);
    ASSERT_NE(errorPop(*title, 3000), nullptr);
    EXPECT_EQ(title->titleMsgErrorRetryPop->errorCodeText->text(), "エラーコード: 503");
    EXPECT_EQ(launches(), 3);  // the server access tried again twice on its own
    corvane::ErrorPop* above = serverErrorPop();
    ASSERT_NE(above, nullptr);  // the server access's own dialog, above the game

    server->answer(LAUNCH, Answer::ok(LAUNCH_OK, 400));
    w.h.step(6);
    ASSERT_NE(above->retryBtn(), nullptr);
    tapOn(w.h, *above->retryBtn());
    EXPECT_NE(startedScene<MainScene>(), nullptr);
}

TEST_F(TitleFlowTest, MessengerAndShareOpenTheirDialogsWhichReachTheAccountPageAndTheShareSheet) {
    auto* title = startedScene<TitleScene>();
    ASSERT_NE(title, nullptr);
    if (root->adManager->isShownJishaZengamen()) root->adManager->closeJishaZengamen();
    w.h.step(5);
    auto has = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };

    tapText(w.h, *title, "友だち追加");
    w.h.step(8);
    ASSERT_NE(title->lineAtPop, nullptr);
    auto invitation = shownTexts(*title->lineAtPop);
    EXPECT_TRUE(has(invitation, "LINE公式アカウント"));
    EXPECT_TRUE(has(invitation, "友だち追加すると、イベントや\nアップデートのお知らせが届きます。"));
    EXPECT_TRUE(has(invitation, "友だち追加する"));
    shot("title-lineat.png");
    tapText(w.h, *title->lineAtPop, "友だち追加する");
    w.h.step();
    EXPECT_EQ(pages->opened, std::vector<std::string>{"https://" + root->domain + "/qm-friend?201-banner"});
    ASSERT_NE(title->lineAtPop, nullptr);  // it stays for another visit
    tapText(w.h, *title->lineAtPop, "とじる");
    w.h.step(9);
    EXPECT_EQ(title->lineAtPop, nullptr);

    // A player whose turtle has not joined yet: the diver stands alone in the picture.
    ASSERT_EQ(sm().haveFriend, 0);
    tapText(w.h, *title, "シェア");
    w.h.step(8);
    ASSERT_NE(title->sharePop, nullptr);
    SharePop& share = *title->sharePop;
    const std::string message =
        "Velmora\nアプリ→https://" + root->domain + "/qm-vemo\n現在プレイ中！\n#Velmora";
    EXPECT_TRUE(has(shownTexts(share), message));
    EXPECT_TRUE(share.shMC->visible());
    EXPECT_FALSE(share.kameMC->visible());
    EXPECT_TRUE(share.titleLogoMC->visible());
    shot("title-share.png");
    tapText(w.h, share, "シェアする");
    w.h.step();
    ASSERT_EQ(sheet->shared.size(), 1u);
    EXPECT_EQ(sheet->shared[0].text, message);
    ASSERT_NE(sheet->shared[0].image, nullptr);
    EXPECT_EQ(sheet->shared[0].image->width(), 480);
    EXPECT_EQ(sheet->shared[0].image->height(), 360);
    // The game waits while the sheet is open; closing it resumes the same title.
    EXPECT_EQ(root->chudanFlg, 1);
    sheet->finish(rt::ShareSheet::Outcome::Completed, "com.example.mail");
    w.h.step(3);
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_EQ(root->sceneController->getStartScene(), title);
    ASSERT_NE(title->sharePop, nullptr);
    tapText(w.h, *title->sharePop, "とじる");
    w.h.step(9);
    EXPECT_EQ(title->sharePop, nullptr);
    EXPECT_EQ(sheet->shared.size(), 1u);
}

}  // namespace
