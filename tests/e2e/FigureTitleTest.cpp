// A returning player in outfit 3 with the turtle: the title draws the real diver and turtle in
// the saved outfits, and start leads into play on the first layer; there a drag over an area
// line shows the area banner, records the arrival on disk, switches the music and cross-fades
// the backdrop. Screens are written under the test folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Tables.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BackGroundMC.h"
#include "mc/CurrentLocationMC.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/Loading.h"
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

TEST_F(FigureTitleTest, CrossingAnAreaLineShowsTheBannerRecordsTheArrivalAndChangesMusicAndBackdrop) {
    // On layer 1 in area 3, west of the big pipe (open) on the line to area 4 at x 6406.
    StatusManager& sm = root->pro->statusManager;
    Tables& t = root->pro->dataTables;
    const int lockNo = t.getLockDataNo(9);
    ASSERT_GT(lockNo, 0);
    sm.areaKaihouSyori(lockNo, 0);
    const int area4 = t.getFieldAreaDataAreaNoMatchIndex(4);
    ASSERT_GT(area4, 0);
    ASSERT_EQ(sm.areaToutatsuVec.at(static_cast<std::size_t>(area4)), 0);
    const int warp4 = t.getFieldAreaDataWarpNo(area4);
    const double gapY = t.getLockDataPLAYER_Y(9, 1) > 0 ? t.getLockDataPLAYER_Y(9, 1) : 2800;
    auto* title = started<TitleScene>();
    ASSERT_NE(title, nullptr);
    w.h.step(10);
    testsupport::tapOn(w.h, *title->startButton);
    auto* entered = started<MainScene>();
    ASSERT_NE(entered, nullptr);
    const std::weak_ptr<rt::DisplayObject> first = entered->weak_from_this();
    // A warp within the layer brings the diver near the line, as the world map would.
    root->pro->moveSelectField(1, {320 - 6250, 530 - gapY, 6250, gapY, 6250, gapY});
    root->pro->changeArea(3);
    root->sceneController->toScene(root->mainSceneClass);
    MainScene* play = nullptr;
    for (int i = 0; i < 400 && !play; ++i) {
        w.h.step();
        auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
        if (s && first.expired() && !root->sceneController->loading().isShown()) play = s;
    }
    ASSERT_NE(play, nullptr);
    auto* field = dynamic_cast<FIELD_BASE*>(play->fieldMC.get());
    ASSERT_NE(field, nullptr);
    auto* banner = dynamic_cast<CurrentLocationMC*>(play->currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    auto* backdrop = dynamic_cast<BackGroundMC*>(play->backGroundMC.get());
    ASSERT_NE(backdrop, nullptr);
    w.h.step(24 * 5);  // the arrival banner of area 3 has gone
    ASSERT_FALSE(banner->visible());
    const int column = backdrop->currentXIndex;
    const std::string areaMusic = t.getFieldAreaDataBGM(area4);

    // Drag east until the diver is past the line.
    w.h.pointerDown(320, 700);
    w.h.step(2);
    w.h.pointerMove(600, 700);
    int crossed = -1;
    for (int i = 0; i < 120 && crossed < 0; ++i) {
        w.h.step();
        if (root->pro->getCurrentAreaNo() == 4) crossed = i;
    }
    ASSERT_GE(crossed, 0) << "the diver stayed at x " << field->playerX();
    w.h.pointerUp(600, 700);
    // The banner waits a second (24 frames) on the new area, then fades in.
    int shownAfter = -1;
    for (int i = 1; i <= 30 && shownAfter < 0; ++i) {
        w.h.step();
        if (banner->visible() && banner->alpha() > 0) shownAfter = i;
    }
    EXPECT_GE(shownAfter, 24);
    EXPECT_LE(shownAfter, 26);
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底1層 -");
    EXPECT_EQ(banner->locationText()->text(), t.getFieldAreaDataName(area4));
    EXPECT_EQ(root->soundMaster->sm.currentBGM(), areaMusic);
    renderer->renderFrame();
    const std::filesystem::path dir = VELMORA_TEST_TMP;
    EXPECT_TRUE(renderer->savePng((dir / "area-banner.png").string()));

    // Past x 6400 the diver is in the next backdrop cell: where its picture differs, the
    // backdrop takes it and cross-fades to the clip's last frame.
    const int row = BackGroundMC::haikeiRow(field->playerY());
    if (backdrop->checkBackGroundHaikeiNameShitei(row, column + 1) !=
        backdrop->checkBackGroundHaikeiNameShitei(row, column)) {
        EXPECT_EQ(backdrop->currentXIndex, column + 1);
        for (int i = 0; i < 30; ++i) w.h.step();
        EXPECT_EQ(backdrop->currentFrame(), backdrop->totalFrames());
    } else {
        EXPECT_EQ(backdrop->currentXIndex, column);  // the same picture: nothing to fade
    }

    // The arrival went into the save the deferred save wrote: the area reached, its warp open.
    auto saved = [&](const char* key, int index) {
        const auto* v = root->so->data.get(key).getIf<SaveValue::VI>();
        return v && index >= 0 && static_cast<std::size_t>(index) < v->size()
                   ? (*v)[static_cast<std::size_t>(index)]
                   : -1;
    };
    EXPECT_EQ(saved("areaToutatsuVec", area4), 1);
    if (warp4 > 0) {
        EXPECT_EQ(saved("warpKaihouVec", warp4), 1);
    }
}

}  // namespace
