// The scene of play reached from the title with a saved game past the opening, played with
// scripted touches: a drag walks the diver under the pad, the preserve button opens its dialog,
// a hunt runs mark, wipe and battle, and quitting on the back key writes the suspension time.
// Screens are written as PNGs under the test folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/IkesuPop.h"
#include "TitleScene.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/SqlConnection.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KetteiBtnMC.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainScene.h"
#include "support/LibraryWithoutFields.h"
#include "support/ShellWorld.h"
#include "support/SmallSeabed.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using testsupport::tapOn;

class ScenePlay : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        root = w.startTheGame(testsupport::SmallSeabed::make);
        server = w.server;
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "scene-screens";
        std::filesystem::create_directories(shots);
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
    }
    void TearDown() override { renderer.reset(); }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    MainScene* play() {
        for (int i = 0; i < 400; ++i) {
            auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
        }
        return nullptr;
    }
    MainScene* fromTitle() {
        StatusManager& sm = root->pro->statusManager;
        sm.checkKiyakuDoui();
        for (int key : {1, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        for (int i = 0; i < 400 && !dynamic_cast<TitleScene*>(root->sceneController->getStartScene()); ++i)
            w.h.step();
        auto* title = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
        if (!title) return nullptr;
        w.h.step(10);
        tapOn(w.h, *title->startButton);
        return play();
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    std::filesystem::path shots;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(ScenePlay, ASavedGameGoesFromTheTitleIntoPlayAndIsPlayedByTouch) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    auto& field = dynamic_cast<testsupport::SmallSeabed&>(*s->fieldMC);
    EXPECT_TRUE(s->licenseBtn->visible());
    EXPECT_TRUE(s->questBtn->visible());
    EXPECT_EQ(s->opMC, nullptr);
    w.h.step(5);
    shot("hud.png");

    // A drag walks the diver: distance / 8 a frame toward the finger.
    w.h.pointerDown(320, 700);
    w.h.step(2);
    ASSERT_EQ(s->moveFlg, 1);
    w.h.pointerMove(400, 700);
    w.h.step(2);
    const double x0 = field.playerX();
    w.h.step(4);
    EXPECT_NEAR(field.playerX() - x0, 4 * 80.0 / 8, 0.05);
    shot("pad-mid-walk.png");
    w.h.pointerUp(400, 700);
    w.h.step(2);
    EXPECT_EQ(s->moveFlg, 0);
    EXPECT_FALSE(s->yubiPadMC->visible());
    const double x1 = field.playerX();
    w.h.step(3);
    EXPECT_DOUBLE_EQ(field.playerX(), x1);

    // The preserve button opens its dialog under the header and hides the header buttons.
    tapOn(w.h, *s->ikesuBtn);
    w.h.step(3);
    ASSERT_NE(s->ikesuPop, nullptr);
    EXPECT_FALSE(s->zukanBtn->visible());
    EXPECT_FALSE(s->questBtn->visible());
    tapOn(w.h, *s->ikesuPop->_mc->getChildByName("closeBtn"));
    w.h.step(12);
    EXPECT_EQ(s->ikesuPop, nullptr);
    EXPECT_TRUE(s->zukanBtn->visible());

    // A hunt: a fish in reach, the action button offers it and a tap on it starts the hunt: mark,
    // wipe, the battle on the wipe's 11th frame, the wipe gone after its 24th.
    w.h.step(30);  // past the cool-down of the closed preserve
    field.enemyStanbyFlg = 1;
    w.h.step();
    ASSERT_EQ(s->ketteiBtn->btnStat, KetteiBtnMC::STAT_HUNT);
    tapOn(w.h, s->ketteiBtn->tapArea());
    for (int i = 0; i < 5 && s->battleStartFlg == 0; ++i) w.h.step();
    ASSERT_EQ(s->battleStartFlg, 1);
    EXPECT_EQ(s->encountEnemyIndex, 1);
    for (int i = 0; i < 40 && s->battleStartFlg == 1; ++i) w.h.step();
    ASSERT_EQ(s->battleStartFlg, 2);
    for (int f = 1; f <= 24; ++f) {
        w.h.step();  // the wipe's frame f
        if (f == 5 || f == 20) shot("wipe-frame-" + std::to_string(f) + ".png");
        EXPECT_EQ(s->battlePop != nullptr, f >= 11) << f;
        EXPECT_EQ(s->encountAntenMC != nullptr, f < 24) << f;
    }
    EXPECT_EQ(s->battleStartFlg, 3);

    // The back key, yes: the suspension time is in the save file.
    w.h.backKey();
    w.h.step(8);
    ASSERT_NE(s->backKeyMsgPop, nullptr);
    tapOn(w.h, *s->backKeyMsgPop->_mc->getChildByName("yesBtn"));
    for (int i = 0; i < 5 && !w.h.runtime().exitRequested(); ++i) w.h.step();
    EXPECT_TRUE(w.h.runtime().exitRequested());
    rt::SqlConnection db;
    ASSERT_TRUE(db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly));
    auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = 'chudanTime'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows.value().size(), 1u);
}

TEST_F(ScenePlay, TheQuestButtonShowsInTheFirstSceneAfterStoryKey15HasEnded) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    StatusManager& sm = root->pro->statusManager;
    sm.eventStatusVec[sm.getEventNoIndex(15)] = StatusManager::EVENT_STAT_HASSEI;
    // The old scene is marked by name: a new one may be built where the old one lay in memory.
    auto next = [&](MainScene* old) -> MainScene* {
        old->setName("leaving");
        root->sceneController->toScene(root->mainSceneClass);
        for (int i = 0; i < 400; ++i) {
            w.h.step();
            auto* now = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (now && now->name() == "MainScene" && !root->sceneController->loading().isShown()) return now;
        }
        return nullptr;
    };
    MainScene* before = next(s);
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->questBtn->visible());
    w.h.step(3);
    shot("hud-before-key15.png");

    sm.eventStatusVec[sm.getEventNoIndex(15)] = StatusManager::EVENT_STAT_END;
    MainScene* after = next(before);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->questBtn->visible());
    EXPECT_DOUBLE_EQ(after->questBtn->alpha(), 1);
    w.h.step(3);
    shot("hud-after-key15.png");
}

TEST_F(ScenePlay, ANewGameShowsTheOpeningAndTheNameEntry) {
    StatusManager& sm = root->pro->statusManager;
    sm.checkKiyakuDoui();
    for (int i = 0; i < 400 && !dynamic_cast<TitleScene*>(root->sceneController->getStartScene()); ++i)
        w.h.step();
    auto* title = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
    ASSERT_NE(title, nullptr);
    w.h.step(10);
    tapOn(w.h, *title->startButton);
    MainScene* s = play();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->firstSetupPop, nullptr);
    EXPECT_NE(s->opMC, nullptr);
    EXPECT_EQ(s->tapEnabledFlg, 1);
    w.h.step(8);
    shot("opening.png");
}

// The HUD of a saved game on the first layer past the passport: the action button follows what
// the field reports in reach, the guide toggle is written to the save file, and an achievement
// earned before is announced on the scene's 25th frame.
TEST_F(ScenePlay, TheHudFollowsReachTheGuideToggleAndAnEarnedAchievement) {
    rt::LogCapture log;
    root->soundMaster->sm.traceEnable();  // the sound log
    StatusManager& sm = root->pro->statusManager;
    sm.zissekiStatusVec[2] = StatusManager::ZISSEKI_STAT_GET_1;
    sm.guideDisp = 1;
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    ASSERT_LT(s->frameCount(), 24);
    auto& field = dynamic_cast<testsupport::SmallSeabed&>(*s->fieldMC);
    KetteiBtnMC& button = *s->ketteiBtn;

    // Nothing in reach: the dimmed hunt button with the gauges.
    w.h.step(1);
    EXPECT_EQ(button.ketteiText().text(), "ハント");
    EXPECT_DOUBLE_EQ(button.alpha(), 0.5);
    EXPECT_TRUE(button.huntStatus().visible());

    // A walk; the field then reports the first character of the layer in reach.
    w.h.pointerDown(320, 700);
    w.h.step(2);
    w.h.pointerMove(400, 700);
    w.h.step(4);
    field.standByKaiwaIdx = 1;
    w.h.step(1);
    EXPECT_EQ(button.ketteiText().text(), "話す");
    EXPECT_EQ(button.targetName().text(), root->pro->dataTables.getFieldCharacterDataCharacterName(1));
    EXPECT_DOUBLE_EQ(button.alpha(), 1);
    EXPECT_FALSE(button.huntStatus().visible());
    shot("hud-talk.png");
    // Walking off: dimmed again.
    field.standByKaiwaIdx = 0;
    w.h.pointerUp(400, 700);
    w.h.step(2);
    EXPECT_EQ(button.btnStat, KetteiBtnMC::STAT_NONE);
    EXPECT_DOUBLE_EQ(button.alpha(), 0.5);

    // The achievement on the scene's 25th frame, with its sound.
    while (s->frameCount() < 24) w.h.step();
    EXPECT_FALSE(s->zissekiTutiMC->visible());
    w.h.step();
    ASSERT_EQ(s->frameCount(), 25);
    EXPECT_TRUE(s->zissekiTutiMC->visible());
    EXPECT_EQ(s->zissekiTutiMC->getZissekiNo, 2);
    EXPECT_TRUE(log.contains("MySound: play SE_tuuti"));
    w.h.step(10);
    shot("hud-achievement.png");

    // The guide toggle, written to the save file.
    tapOn(w.h, *s->guideDispBtn);
    w.h.step(2);
    EXPECT_EQ(sm.guideDisp, 0);
    EXPECT_FALSE(s->guideDispBtn->getChildByName("hidden")->visible());
    rt::SqlConnection db;
    ASSERT_TRUE(db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly));
    auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = 'guideDisp'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0].text(std::size_t{0}), "0");
    tapOn(w.h, *s->guideDispBtn);
    w.h.step(2);
    EXPECT_EQ(sm.guideDisp, 1);
}

}  // namespace
