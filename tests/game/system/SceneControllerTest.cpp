#include <gtest/gtest.h>

#include "engine/assets/Library.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

std::vector<std::string>* journal = nullptr;

template <int N>
struct Scene : IFScene {
    std::string who = "S" + std::to_string(N);
    void _start() override { journal->push_back(who + "._start"); }
    void _remove() override { journal->push_back(who + "._remove"); }
    void _delete() override { journal->push_back(who + "._delete"); }
    void _chudan() override { journal->push_back(who + "._chudan"); }
    void _active() override { journal->push_back(who + "._active"); }
};

class SceneControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal = &log;
        root = std::make_shared<rt::Sprite>();
        rt::Stage::of(h.runtime()).addChild(root);
        hooks.backupSave = [this] { log.push_back("backup"); };
        hooks.startOptIn = [this] { log.push_back("optIn"); };
        hooks.appStartCallback = [this] { log.push_back("appStart"); };
        hooks.chudanFlg = [this] { return chudan; };
        hooks.titleSceneClass = title;
        sc = std::make_unique<SceneController>(*root, &ad, nullptr, hooks);
        sc->set_fps_ok_per(80);
        sc->set_fps_ok_sec(1);
        sc->registScence(title);
        sc->registScence(play);
    }
    void TearDown() override {
        sc.reset();
        journal = nullptr;
    }
    // Steps until the new scene starts; returns the frames it took.
    int framesUntilStarted(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            h.step();
            if (sc->getStartClass()) return i;
        }
        return -1;
    }

    rt::Headless h;
    std::vector<std::string> log;
    std::shared_ptr<rt::Sprite> root;
    AdManager ad;
    SceneController::Hooks hooks;
    int chudan = 0;
    SceneClass title = SceneClass::of<Scene<1>>("TitleScene");
    SceneClass play = SceneClass::of<Scene<2>>("MainScene");
    std::unique_ptr<SceneController> sc;
};

TEST_F(SceneControllerTest, FirstChangeOpensTwoFramesAfterTheBuildFrameUnderTheOneTimeGate) {
    sc->onetime_set_fps_ok_per(60);
    sc->onetime_set_fps_ok_sec(0.1);
    sc->toScene(title);
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_TRUE(sc->loading().isShown());
    int built = -1;
    for (int i = 1; i <= 20 && !sc->getStartClass(); ++i) {
        h.step();
        if (built < 0 && !log.empty() && log.back() == "backup") built = i;
    }
    EXPECT_EQ(built, 9);  // the curtain reaches frame 10 on the ninth frame
    EXPECT_EQ(log, (std::vector<std::string>{"appStart", "backup", "S1._start"}));
    EXPECT_EQ(sc->getStartClass()->name, "TitleScene");
    // The gate passed on the 2nd frame after the build frame; the curtain opened on the next.
    EXPECT_EQ(h.runtime().frameIndex(), 12u);
    h.step(10);
    EXPECT_FALSE(sc->loading().isShown());  // it removes itself once opened
}

TEST_F(SceneControllerTest, LaterChangesUseTheDefaultGateAndLeavingTheTitleStartsTheOptIn) {
    sc->onetime_set_fps_ok_per(60);
    sc->onetime_set_fps_ok_sec(0.1);
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    sc->toScene(play);
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove"}));
    int frames = framesUntilStarted();
    // 9 closing frames; the count reaches 20 (19.2) in the 20th frame, within 1000 ms at 42 ms.
    EXPECT_EQ(frames, 21);
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove", "S1._delete", "backup", "optIn", "S2._start"}));
    EXPECT_EQ(root->numChildren(), 2);  // the new scene and the curtain, still opening
}

TEST_F(SceneControllerTest, ASlowWindowStartsTheCountAgain) {
    sc->toScene(play);
    h.stepWithMs(15, 60);  // a slow start: the first 20 frames take 1110 ms
    int frames = 15;
    for (; frames < 200 && !sc->getStartClass(); ++frames) h.stepWithMs(1, 42);
    // The window fails on the 20th frame and counts 20 more from there; the curtain
    // opens in the frame after the 40th.
    EXPECT_EQ(frames, 41);
}

TEST_F(SceneControllerTest, AFrameRateThatStaysLowKeepsTheCurtainClosed) {
    sc->toScene(play);
    h.stepWithMs(200, 60);  // 16.7 frames a second never reach 80 % of 24
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_TRUE(sc->loading().isShown());
}

TEST_F(SceneControllerTest, SuspensionFreezesTheCount) {
    sc->toScene(play);
    h.step(5);
    chudan = 1;
    h.step(50);
    EXPECT_EQ(sc->getStartClass(), nullptr);
    EXPECT_EQ(log.size(), 0u);  // nothing was built while suspended
    chudan = 0;
    EXPECT_GT(framesUntilStarted(), 0);
}

TEST_F(SceneControllerTest, AnUnregisteredClassFailsAtTheBuildWithItsName) {
    sc->toScene(SceneClass::of<Scene<3>>("GhostScene"));
    try {
        h.step(20);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "★ERROR:GhostSceneはシーンコントローラーに登録されていません！！");
    }
}

TEST_F(SceneControllerTest, SuspendAndResumeReachOnlyTheStartedSceneThatWasSuspended) {
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    sc->_chudan();
    sc->_active();
    EXPECT_EQ(log, (std::vector<std::string>{"S1._chudan", "S1._active"}));
    log.clear();
    sc->toScene(play);
    sc->_chudan();  // during a change: no scene is told
    EXPECT_EQ(log, (std::vector<std::string>{"S1._remove"}));
    ASSERT_GT(framesUntilStarted(), 0);
    log.clear();
    sc->_active();  // the new scene was built after the suspension
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneControllerTest, TheSaveTransferDialogShowsAtTheOpeningWhileATransferIsPending) {
    int shown = 0, closed = 0, dataikou = 1;
    hooks.dataikou = [&] { return dataikou; };
    hooks.showDataIkou = [&] { ++shown; };
    hooks.closeDataIkou = [&] { ++closed; };
    sc = std::make_unique<SceneController>(*root, &ad, nullptr, hooks);
    sc->registScence(title);
    sc->registScence(play);
    sc->toScene(title);
    ASSERT_GT(framesUntilStarted(), 0);
    EXPECT_EQ(shown, 1);
    dataikou = 0;
    sc->toScene(play);
    ASSERT_GT(framesUntilStarted(), 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(SceneControllerTest, NoInterstitialToOrFromTheTitleAndNoneWhenNoAdvertIsReady) {
    int checks = 0;
    sc = std::make_unique<SceneController>(
        *root, &ad,
        [&](const SceneClass&, const SceneClass&) {
            ++checks;
            return true;  // the check allows; the desktop advert manager has nothing ready
        },
        hooks);
    sc->registScence(title);
    sc->registScence(play);
    sc->toScene(play);
    ASSERT_GT(framesUntilStarted(), 0);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(ad.isShownInterAdMC());
    auto* page = dynamic_cast<rt::MovieClip*>(sc->loading().getChildByName("_in"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentFrame(), 1);  // the loading page, not the advert page
}

}  // namespace
