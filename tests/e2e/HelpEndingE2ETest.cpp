// Help and the ending played by touch from the title with a saved game: the help index opened
// from the scene, a category paged to its end by the arrows and closed; then the ending played
// through its 90 seconds of credits to its buttons and closed into the white.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/SlideShowMC.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;

// Members are destroyed in reverse order, so the root, the server and the renderer go before w,
// whose runtime they were built on. Both tests begin with fromTitle and then drive the scene it
// returns.
class HelpEnding : public ::testing::Test {
  protected:
    void SetUp() override {
        server = rt::ScriptedTransport::install(w.h.runtime());
        // The replies are set before the root exists, so a request made at any point of the start
        // already finds its answer.
        server->answer("/api_v1/app_launch.php",
                       Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        // Drawn before the root starts, so that the figures' pictures are made.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "help-ending-screens";
        std::filesystem::create_directories(shots);
    }
    // Draws the state as it stands and steps no frame, so taking a picture never shifts the frame
    // counts of a test.
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    // Returns the scene of play, or nullptr when the title or the scene is not reached within 400
    // frames each, so callers must check it. Consent is recorded before the tap on start, which
    // therefore leads on without the terms popup.
    MainScene* fromTitle() {
        StatusManager& sm = root->pro->statusManager;
        sm.checkKiyakuDoui();
        // eventStatusVec is indexed by table row and not by story key, so each key goes through
        // getEventNoIndex first.
        for (int key : {1, 6, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        for (int i = 0; i < 400 && !dynamic_cast<TitleScene*>(root->sceneController->getStartScene()); ++i)
            w.h.step();
        auto* title = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
        if (!title) return nullptr;
        w.h.step(10);
        testsupport::tapOn(w.h, *title->startButton);
        for (int i = 0; i < 400; ++i) {
            auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            // Being the start scene is not enough: the scene counts as reached only once the
            // loading screen is hidden as well.
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
        }
        return nullptr;
    }
    // A tap; the scene acts on the latched bit in the next frame.
    void tap(const rt::DisplayObject& node) {
        testsupport::tapOn(w.h, node);
        w.h.step();
    }

    testsupport::ShellWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    std::filesystem::path shots;
};

TEST_F(HelpEnding, HelpFromTheIndexPagedToItsEndAndClosed) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    w.h.step(30);
    s->helpIchiranStart();
    ASSERT_NE(s->helpIchiranPop, nullptr);
    w.h.step(8);
    shot("help-index.png");
    tap(*s->helpIchiranPop->_mc->getChildByName("huntBtn"));
    ASSERT_NE(s->helpPop, nullptr);
    // This reference holds only while the popup is open; after the close below, the test goes back
    // to the scene's pointer.
    HelpPop& help = *s->helpPop;
    w.h.step(8);
    EXPECT_EQ(help.pageNoText->text(), "1/7");
    shot("help-hunt-1.png");
    // Six taps lead from 1/7 to 7/7. The arrow must be visible before each one, and it is gone
    // only after the last.
    for (int page = 2; page <= 7; ++page) {
        ASSERT_TRUE(help.rightBtn->visible()) << page;
        tap(*help.rightBtn);
        w.h.step(2);
        EXPECT_EQ(help.pageNoText->text(), std::to_string(page) + "/7");
    }
    EXPECT_FALSE(help.rightBtn->visible());
    shot("help-hunt-7.png");
    tap(*help.closeBtn);
    // Closing may take several frames. The loop stops as soon as the pointer is cleared, and the
    // check after it reports a popup still open after 20.
    for (int i = 0; i < 20 && s->helpPop; ++i) w.h.step();
    EXPECT_EQ(s->helpPop, nullptr);
    ASSERT_NE(s->helpIchiranPop, nullptr);
    tap(*s->helpIchiranPop->_mc->getChildByName("closeBtn"));
    for (int i = 0; i < 20 && s->helpIchiranPop; ++i) w.h.step();
    EXPECT_EQ(s->helpIchiranPop, nullptr);
}

TEST_F(HelpEnding, TheEndingPlaysItsCreditsToTheButtonsAndClosesIntoTheWhite) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    root->pro->statusManager.playerName = "ソコ助";
    w.h.step(30);
    // The ending is started over an open conversation box, whose flag is checked once the ending
    // has closed.
    s->kaiwaStartStory(1001);
    ASSERT_NE(s->kaiwaBoxPop, nullptr);
    s->EndingStart();
    ASSERT_NE(s->endingPop, nullptr);
    EndingPop& ending = *s->endingPop;
    const int fps = root->fps;
    // Close does nothing before the buttons have shown.
    int frames = 0;
    while (ending.animStat != EndingPop::ANIM_STAT_END_START && frames < 400) {
        w.h.step();
        ++frames;
    }
    ASSERT_EQ(ending.animStat, EndingPop::ANIM_STAT_END_START);
    // Waits are counted in frames, so thirty seconds are 30 times the root's frame rate, measured
    // from the state reached above.
    w.h.step(30 * fps);
    shot("credits-30s.png");
    EXPECT_EQ(ending.slideShowMC->currentDispIdx, 2);
    tap(*ending.closeBtn);
    // An unchanged stat and no fade show that the early tap was ignored.
    EXPECT_EQ(ending.stat, 1);
    EXPECT_EQ(s->fadeMC, nullptr);
    frames = 0;
    // Thirty seconds have already run, so the limit of 70 more allows about 100 in all, some ten
    // beyond the length of the credits.
    while (ending.animStat != EndingPop::ANIM_STAT_TAIKI && frames < 70 * fps) {
        w.h.step();
        ++frames;
    }
    ASSERT_EQ(ending.animStat, EndingPop::ANIM_STAT_TAIKI);
    EXPECT_FALSE(ending.endRollMC->visible());
    // Position 0 means the closing words begin with the player's name set at the start; a missing
    // name would give npos and fail.
    EXPECT_EQ(ending.dateText->htmlText().find("ソコ助"), 0u);
    shot("ending-closing-words.png");
    tap(*ending.closeBtn);
    ASSERT_NE(s->fadeMC, nullptr);
    for (int i = 0; i < 80 && s->endingPop; ++i) w.h.step();
    EXPECT_EQ(s->endingPop, nullptr);
    // A box that is already gone passes by the default of 1; one still open must have been told
    // that the ending is over.
    EXPECT_EQ(s->kaiwaBoxPop ? s->kaiwaBoxPop->endEndingPopFlg : 1, 1);
    EXPECT_NE(s->fadeMC, nullptr);
    shot("ending-white.png");
}

}  // namespace
