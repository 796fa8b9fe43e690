/*
 * Runs the advert flow through the game's real root, once on the desktop against the drawn stub
 * and once as a phone with a scripted extension. Both tests script the server's answer first,
 * start the world, wait for a start class, call setup() and then drive everything by stepping
 * frames. The link between game and adverts is root->chudanFlg: the desktop test watches the flow
 * set and clear it around a video, while the phone test sets it by hand to see how a failed load
 * behaves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "corvane/pop/BaseVideoLoading.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "jp/quillmaren/max/Max.h"
#include "jp/quillmaren/max/MaxStub.h"
#include "jp/quillmaren/max/MaxStubVideoAdView.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using quillmaren::max::Max;

// The real root on the desktop: the advert flow runs against the drawn stub.
TEST(AdDesktopFlow, ARewardedVideoOnTheStubPaysAfterTheResumeAndIsCounted) {
    testsupport::ShellWorld w;
    auto web = rt::ScriptedTransport::install(w.h.runtime());
    // Scripted before start(), so the unit ids are there whenever the manager asks for them.
    web->answer("/api_v1/get_max.php",
                rt::ScriptedTransport::Answer::ok(
                    "max_re_and=rv-desk&max_in_and=is-desk&max_ban_and=bn-desk&max_rec_and=mr-desk"));
    rt::LogCapture quiet;
    auto root = w.start();
    // The loop ends as soon as there is a start class; the limit of 30 frames keeps a start that
    // never completes from hanging the test.
    for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
    // The video is asked for from the title, once the scene change's curtain (with its own
    // waiting dots) has lifted, as a player can first ask for one.
    const Loading& curtain = root->sceneController->loading();
    for (int i = 0; i < 120 && curtain.parent() && curtain.visible(); ++i) w.h.step();
    ASSERT_FALSE(curtain.parent() && curtain.visible());
    AdManager& ad = *root->adManager;
    ad.setup(std::string("desktop-id"), true);
    w.h.step(3);
    ASSERT_TRUE(ad.maxAd().isInitializedSDK());
    Max& max = Max::service(w.h.runtime());
    ASSERT_TRUE(max.isUseStub());

    std::vector<std::string> answers;
    std::vector<int> chudanAtAnswer;
    ad.playRewardedAd("hpKaihukuPop", [&](const std::string& r) {
        // The flag is read inside the callback because its value at the moment of the answer
        // matters; after the test's own steps it could be 0 either way.
        answers.push_back(r);
        chudanAtAnswer.push_back(root->chudanFlg);
    });
    ASSERT_TRUE(ad.isWaitingRewardedAd()) << "the stub's rewarded video needs its load time";
    // Index 0 puts the root beneath whatever the stage already holds, so an advert view placed
    // there is drawn over the game.
    rt::Stage::of(w.h.runtime()).addChildAt(root, 0);
    // The renderer lives to the end of the test: the frames after it still measure text with it.
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
    {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "ad-flow";
        std::filesystem::create_directories(dir);
        w.h.step();
        renderer.renderFrame();
        ASSERT_TRUE(renderer.savePng((dir / "loading.png").string()));
        ASSERT_NE(ad.videoLoadingPop(), nullptr);
        EXPECT_TRUE(ad.videoLoadingPop()->node().visible());
        // Later children are drawn over earlier ones, so the waiting dialog has to be the last
        // child to cover the game.
        EXPECT_EQ(root->getChildIndex(&ad.videoLoadingPop()->node()), root->numChildren() - 1);
        // With the frame stepped before the first picture this makes 120 frames, within which the
        // stub's load has to end and the video has to start.
        w.h.step(119);
        EXPECT_TRUE(ad.isPlayingVideoAd());
        renderer.renderFrame();
        ASSERT_TRUE(renderer.savePng((dir / "video.png").string()));
        EXPECT_EQ(renderer.pixel(5, 5), 0xffddddddu) << "the dummy video covers the stage";
    }
    ASSERT_FALSE(ad.isWaitingRewardedAd());
    EXPECT_FALSE(ad.videoLoadingPop()->node().visible());
    ASSERT_TRUE(ad.isPlayingVideoAd());
    EXPECT_EQ(root->chudanFlg, 1) << "the game is suspended behind the video";
    auto& view = *max.stub()->videoView();
    ASSERT_NE(view.parent(), nullptr);
    const rt::Point p = testsupport::centreOf(view.rewardButton());
    // The press alone works the button; no release is sent.
    w.h.pointerDown(p.x, p.y);
    w.h.step();
    EXPECT_TRUE(answers.empty()) << "the answer waits a second after the close";
    // 11 frames of 100 ms make 1100 ms, just past the one-second delay.
    w.h.stepWithMs(11, 100);
    EXPECT_EQ(answers, std::vector<std::string>{"finished"});
    EXPECT_EQ(chudanAtAnswer, std::vector<int>{0}) << "resumed before the answer";
    EXPECT_EQ(root->so->data.get("System.RVCount").toInt(), 1);
    EXPECT_EQ(ad.getRewardedAdViewsCount(), 1);
    EXPECT_EQ(ad.getLastRewardVideoSec(), 0);
    // The finished video is counted as an analytics event, sent (on the desktop: at once) next frame.
    EXPECT_TRUE(quiet.contains("sendEvent() @ Event: RV-hpKaihukuPop"));
    w.h.step(2);
    EXPECT_TRUE(quiet.contains("イベント送信完了 @ Event: RV-hpKaihukuPop"));
}

}  // namespace

namespace {

// On a phone, with the real root: a failed load while the game is suspended waits for the resume.
TEST(AdPhoneFlow, AFailedLoadWhileSuspendedIsRetriedAtOnceOnTheResume) {
    testsupport::ShellWorld w;
    // The device facts have to be installed before start(), so that the root's manager is built
    // for a phone and talks to the extension.
    rt::DeviceSettings phone;
    phone.facts.os = "Android 14";
    phone.facts.manufacturer = "Android Linux";
    rt::DeviceServices::install(w.h.runtime(), std::move(phone));
    auto ext = rt::ScriptedExtension::install(w.h.runtime(), "jp.quillmaren.Max");
    ext->emitOnCall("jp.quillmaren.Max.InitializeSdk", "didInitializeSdk");
    auto web = rt::ScriptedTransport::install(w.h.runtime());
    web->answer("/api_v1/get_max.php", rt::ScriptedTransport::Answer::ok("max_re_and=rv-p"));
    rt::LogCapture quiet;
    auto root = w.start();
    for (int i = 0; i < 30 && !root->sceneController->getStartClass(); ++i) w.h.step();
    AdManager& ad = *root->adManager;
    ad.setup(std::string("phone-id"), true);
    w.h.step(3);
    ASSERT_TRUE(ad.maxAd().isInitializedSDK());
    const std::string LOAD = "jp.quillmaren.Max.LoadRewardedAd";
    ASSERT_EQ(ext->callCount(LOAD), 1);

    root->chudanFlg = 1;
    ext->emit("didFailToLoad", "AdUnitID:rv-p,ErrorCode:-1009");
    w.h.step();
    // 40 s is well beyond the longest retry delay of 16 s, so a missing second load means it is
    // parked and not merely late.
    w.h.stepWithMs(40, 1000);
    EXPECT_EQ(ext->callCount(LOAD), 1) << "no retry while suspended";
    EXPECT_TRUE(ad.maxAd().isSuspendedRewardLoad());
    root->chudanFlg = 0;
    // The flag is cleared first, and no frame runs before the count below: the load has to go out
    // inside this call.
    ad.onActivate();
    EXPECT_EQ(ext->callCount(LOAD), 2) << "the parked load starts on the resume";
    EXPECT_FALSE(ad.maxAd().isSuspendedRewardLoad());
    if (auto* m = w.h.runtime().findService<quillmaren::max::Max>()) m->dispose();
}

}  // namespace
