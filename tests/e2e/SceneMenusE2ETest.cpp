// The scene of play's menus and rewards played by touch from the title with a saved game on
// disk: the menu, its others page and the held tickets opened and closed in turn; the pearl bonus
// paid after a finished video (read back from the save file), refused with the notice after a
// failed one, and paid by a stock ticket without counting a video; the back key's quit question,
// whose yes stores the break time and ends the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/TeikiBonusPop.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/SqlConnection.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/ScriptedAds.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using testsupport::tapOn;

class SceneMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        root = w.startTheGame();
        server = w.server;
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "scene-dialog-screens";
        std::filesystem::create_directories(shots);
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        EXPECT_TRUE(renderer.savePng((shots / name).string()));
    }
    MainScene* fromTitle() {
        StatusManager& sm = root->pro->statusManager;
        sm.checkKiyakuDoui();
        for (int key : {1, 6, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        for (int i = 0; i < 400 && !dynamic_cast<TitleScene*>(root->sceneController->getStartScene()); ++i)
            w.h.step();
        auto* title = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
        if (!title) return nullptr;
        w.h.step(10);
        tapOn(w.h, *title->startButton);
        for (int i = 0; i < 400; ++i) {
            auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
        }
        return nullptr;
    }
    // A tap; the touch handlers run from a timer, so the scene acts on it a frame later.
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    // A button of a dialog's inner clip, by its name.
    void tapButton(BasePop& pop, const char* name) {
        auto* b = pop._mc ? pop._mc->getChildByName(name) : nullptr;
        ASSERT_NE(b, nullptr) << name;
        tap(*b);
    }
    std::string saved(const std::string& key) {
        rt::SqlConnection db;
        if (!db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return "";
        auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = '" + key + "'");
        if (!rows || rows.value().empty()) return "";
        return rows.value()[0].text(std::size_t{0});
    }
    testsupport::ScriptedAds& scriptAds() {
        auto a = std::make_unique<testsupport::ScriptedAds>();
        auto& ref = *a;
        root->adManager = std::move(a);
        return ref;
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    std::filesystem::path shots;
};

TEST_F(SceneMenus, MenuOthersPageAndHeldTicketsOpenAndCloseInTurn) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    StatusManager& sm = root->pro->statusManager;
    sm.adSkipTicketOtameshi = 2;
    sm.adSkipTicketStock = 1;
    sm.adSkipTicketMax = 5;
    w.h.step(30);
    tap(*s->menuBtn);
    ASSERT_NE(s->menuPop, nullptr);
    EXPECT_EQ(s->notEncountTimeFlg, 1);
    w.h.step(8);
    shot("menu.png");
    tapButton(*s->menuPop, "sonotaBtn");
    ASSERT_NE(s->menuSonotaPop, nullptr);
    EXPECT_EQ(s->menuSonotaPop->polls, 1);  // polled in its opening frame
    w.h.step(8);
    shot("menu-others.png");
    tapButton(*s->menuSonotaPop, "haveTicketBtn");
    ASSERT_NE(s->menuHaveTiketPop, nullptr);
    EXPECT_EQ(s->menuHaveTiketPop->polls, 1);
    w.h.step(8);
    EXPECT_EQ(s->menuHaveTiketPop->otameshiNumText->text(), "2枚");
    EXPECT_EQ(s->menuHaveTiketPop->skipTicketNumText->text(), "1/5枚");
    shot("menu-held-tickets.png");
    // Closed in turn, the last opened first.
    tapButton(*s->menuHaveTiketPop, "closeBtn");
    for (int i = 0; i < 20 && s->menuHaveTiketPop; ++i) w.h.step();
    EXPECT_EQ(s->menuHaveTiketPop, nullptr);
    tapButton(*s->menuSonotaPop, "closeBtn");
    for (int i = 0; i < 20 && s->menuSonotaPop; ++i) w.h.step();
    EXPECT_EQ(s->menuSonotaPop, nullptr);
    tapButton(*s->menuPop, "closeBtn");
    for (int i = 0; i < 20 && s->menuPop; ++i) w.h.step();
    ASSERT_EQ(s->menuPop, nullptr);
    // Encounters come back 24 frames after the menu's teardown.
    EXPECT_EQ(s->notEncountTimeFlg, 0);
    int frames = 0;
    while (s->encountCoolTimeCnt > 0 && frames < 40) {
        w.h.step();
        ++frames;
    }
    EXPECT_EQ(frames, MainScene::ENCOUNT_COOL_TIME);
}

TEST_F(SceneMenus, TheBackKeyAsksToQuitAndYesStoresTheBreakTimeAndEndsWithZero) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    w.h.step(30);
    const std::string before = saved("chudanTime");
    w.h.backKey();
    w.h.step(2);
    ASSERT_NE(s->backKeyMsgPop, nullptr);
    w.h.step(8);
    shot("quit-dialog.png");
    EXPECT_FALSE(w.h.runtime().exitRequested());
    tapButton(*s->backKeyMsgPop, "yesBtn");
    w.h.step(2);
    EXPECT_TRUE(w.h.runtime().exitRequested());
    EXPECT_EQ(w.h.runtime().exitCode(), 0);
    const std::string stored = saved("chudanTime");
    ASSERT_FALSE(stored.empty()) << "the break time is in the save file";
    EXPECT_NE(stored, before);
    EXPECT_GT(std::atof(stored.c_str()), 0);
}

TEST_F(SceneMenus, ThePearlBonusPaysThirtyAfterAFinishedVideoAndNothingAfterAFailedOne) {
    MainScene* s = fromTitle();
    ASSERT_NE(s, nullptr);
    StatusManager& sm = root->pro->statusManager;
    testsupport::ScriptedAds& ads = scriptAds();
    sm.pearl = 5;
    w.h.step(5);

    s->openTeikiBonusPearlPop(1);
    w.h.step(8);
    shot("pearl-bonus.png");
    ads.answer = "failed";
    tap(*s->teikiBonusPearlPop->watchAdBtn);
    EXPECT_EQ(sm.pearl, 5);
    ASSERT_NE(s->noAdPop, nullptr);
    w.h.step(8);
    shot("no-video-notice.png");
    tapButton(*s->noAdPop, "closeBtn");
    for (int i = 0; i < 20 && s->noAdPop; ++i) w.h.step();
    ASSERT_EQ(s->noAdPop, nullptr);

    ads.answer = "finished";
    tap(*s->teikiBonusPearlPop->watchAdBtn);
    EXPECT_EQ(sm.pearl, 35);
    EXPECT_EQ(sm.logCntReward, 1);
    w.h.step(2);
    EXPECT_EQ(saved("pearl"), "35");  // the frame's deferred save wrote it

    // A stock ticket pays the same and counts no video.
    s->closeTeikiBonusPearlPop(1);
    for (int i = 0; i < 20 && s->teikiBonusPearlPop; ++i) w.h.step();
    sm.adSkipTicketMax = 5;
    sm.adSkipTicketStock = 1;
    sm.adSkipTicketOtameshi = 0;
    s->openTeikiBonusPearlPop(2);
    w.h.step(8);
    EXPECT_EQ(s->teikiBonusPearlPop->adBtnStatus, 1);
    tap(*s->teikiBonusPearlPop->ticketBtn);
    EXPECT_EQ(sm.pearl, 65);
    EXPECT_EQ(sm.adSkipTicketStock, 0);
    EXPECT_EQ(sm.logCntReward, 1);
    EXPECT_EQ(ads.asked.size(), 2u);
}

}  // namespace
