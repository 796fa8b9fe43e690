// The story's staging inside the scene of play on the shipped first layer: a conversation's
// "start_fade" covers the screen with the scene's fade layer, places the field, the diver and the
// companion and turns them at full cover, and goes on once the screen has cleared; a second fade
// waits for a layer still up; the boss-win fade stages the boss's victory and starts its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "Main.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "common/TextWrite.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "mc/FadeMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "mc/PlayerMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// Each test gets its own GameWorld, and play() must run first: it starts the root, brings up the
// scene and keeps a pointer to it that the other helpers follow without a null check. After that a
// test starts a conversation or a fade and steps frames by hand, reading the state between steps,
// since nothing moves unless world.h.step is called.
class MainSceneStoryTest : public ::testing::Test {
  protected:
    // Given rows replace the first story table and must be in place before world.start. With no
    // rows the table is left as the world has it. The thirty frames at the end let the scene
    // settle, yet leave the arrival's place banner still showing, which the first banner test
    // relies on.
    MainScene& play(std::vector<KaiwaRow> rows = {}) {
        if (!rows.empty()) {
            // A last row under another id closes the table, so conversation 1001 is followed by a
            // row that is not its own.
            rows.push_back({{{K_FIELD, "1"}, {K_ID, "1999"}, {K_TEXT, "x"}}});
            world.tables["KaiwaStory1Data.txt"] = kaiwaTable(rows);
        }
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = world.start(settings);
        SM& sm = root.pro->statusManager;
        sm.checkKiyakuDoui();
        // These events are marked as ended before toScene, so the scene is built with them already
        // past.
        for (int key : {1, 2, 3, 4, 5, 6, 10, 15, 16})
            sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = SM::EVENT_STAT_END;
        root.pro->titleToMainSceneFlg = false;
        root.sceneController->toScene(root.mainSceneClass);
        scene = world.startedScene<MainScene>();
        if (!scene) throw std::logic_error("no scene of play came");
        world.h.step(30);
        return *scene;
    }
    // The shipped tables on the first layer, the story at `stage` and the diver named ナギ.
    MainScene& playAtStage(int stage) {
        // The stage and the name are set once the scene is up, and the conversation tables are
        // loaded again after that. Keep this order: a test must call kaiwaStartStory only after
        // the reload.
        MainScene& s = play();
        world.sm().playerName = "ナギ";
        world.sm().gachaKaihouStat = stage;
        world.pro().dataTables.loadKaiwaStoryData();
        return s;
    }
    // The cast is to a reference, so a field of another class throws std::bad_cast here and does
    // not hand back null.
    FIELD_BASE& field() { return dynamic_cast<FIELD_BASE&>(*scene->fieldMC); }
    // Steps until the writer has stopped, for at most 200 frames, and gives the text then in the
    // box. It does not wait for typing to begin: with an idle writer it returns at once, and with
    // no box it gives an empty string.
    std::string typed() {
        for (int i = 0; i < 200 && scene->kaiwaBoxPop && scene->kaiwaBoxPop->textWrite->isStart(); ++i)
            world.h.step();
        return scene->kaiwaBoxPop ? scene->kaiwaBoxPop->kaiwaBoxMC->honbunText->text() : "";
    }
    // The box must be open. The extra frame lets the tap take effect before the caller looks at
    // the box again.
    void tapBox() {
        tapOn(world.h, *scene->kaiwaBoxPop->kaiwaBoxMC);
        world.h.step();
    }
    // Frames until the fade layer covers the screen; the frames it took, or -1.
    int untilCovered(int limit = 100) {
        // A frame is stepped before each look, so a layer that is already black gives 1 and not 0.
        // That lets callers treat any result above 0 as covered, while -1 fails their check.
        for (int i = 1; i <= limit; ++i) {
            world.h.step();
            if (scene->fadeMC && scene->fadeMC->dark()->alpha() >= 1) return i;
        }
        return -1;
    }
    // Draws the present state at 640 by 1120 into a PNG for a person to look at. The test itself
    // checks just that the file could be saved, not what the picture shows.
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(world.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "story-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    GameWorld world;
    // Points into the scene that the world started and does not own it; null until play() has run.
    MainScene* scene = nullptr;
};

// One spoken line of field 1 with a fixed speaker. Rows that share an id form one conversation and
// run in table order.
KaiwaRow text(const std::string& id, const std::string& t) {
    return {{{K_FIELD, "1"}, {K_ID, id}, {K_TEXT, t}, {K_NAME, "おさかな博士"}}};
}
// Columns 19 and 20 carry how the diver and the companion face, 30 the places and 31 the camera's
// offset. They are passed as the table's own strings, so a test can leave any of them empty.
KaiwaRow fadeRow(const std::string& id, const std::string& pos, const std::string& camera,
                 const std::string& playerFacing, const std::string& friendFacing) {
    return {{{K_FIELD, "1"},
             {K_ID, id},
             {K_TAG, "start_fade"},
             {K_EVENT, "1"},
             {19, playerFacing},
             {20, friendFacing},
             {30, pos},
             {31, camera}}};
}

// A conversation box that opens while the place banner shows ends that banner outright, so the
// conversation's own banner holds its two seconds whole.
TEST_F(MainSceneStoryTest, TheConversationsBannerHoldsTwoSecondsWhenTheBoxOpenedOverThePlaceBanner) {
    // The 3 that ends "1,1,3" is the area whose name the last check expects on the banner.
    MainScene& s = play({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "location_disp"}, {K_EVENT, "1,1,3"}}},
                         text("1001", "ここはアクアタウン")});
    auto& banner = dynamic_cast<CurrentLocationMC&>(*s.currentLocationMC);
    // The case means something only while the arrival's banner is still up, so the test stops here
    // if it has already gone.
    ASSERT_NE(banner.stat, -1) << "the place banner of the arrival still shows";
    ASSERT_TRUE(banner.visible());
    s.kaiwaStartStory(1001);
    world.h.step();
    EXPECT_EQ(banner.stat, -1) << "ended, not only hidden";
    const int fps = world.root->fps;
    int held = 0;
    bool shown = false;
    // State 2 is the hold and 3 the fade after it. The limit of 400 frames ends the loop if the
    // banner never gets there, and the check after the loop then fails.
    for (int i = 0; i < 400 && banner.kaiwaChuStat != 3; ++i) {
        world.h.step();
        if (banner.kaiwaChuStat != 2) continue;
        EXPECT_TRUE(banner.visible());
        EXPECT_DOUBLE_EQ(banner.alpha(), 1);
        ++held;
        if (!shown) shot("conversation-banner-held.png");
        shown = true;
    }
    EXPECT_EQ(banner.kaiwaChuStat, 3) << "the banner fades at the end of its hold";
    // Frames outside the hold were skipped by the loop, so at 24 frames a second this has to be
    // exactly 48.
    EXPECT_EQ(held, fps * 2) << "two seconds at full strength";
    EXPECT_EQ(banner.locationText()->text(), world.pro().dataTables.getFieldAreaDataName(
                                                 world.pro().dataTables.getFieldAreaDataAreaNoMatchIndex(3)));
}

// Another area announced while the conversation's banner shows (as the field does for a border
// crossed, or the story inside a conversation) changes the area and leaves that banner on screen, whole:
// its words, its two seconds at full strength, and the talk going on once it has faded to half.
TEST_F(MainSceneStoryTest, AnAreaAnnouncedInsideAConversationLeavesTheConversationsBannerWhole) {
    MainScene& s = play({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "location_disp"}, {K_EVENT, "1,1,3"}}},
                         text("1001", "ここはアクアタウン")});
    auto& banner = dynamic_cast<CurrentLocationMC&>(*s.currentLocationMC);
    Tables& t = world.pro().dataTables;
    const std::string town = t.getFieldAreaDataName(t.getFieldAreaDataAreaNoMatchIndex(3));
    s.kaiwaStartStory(1001);
    world.h.step();
    ASSERT_NE(banner.kaiwaChuStat, -1) << "the conversation's banner started";
    const int fps = world.root->fps;
    // Zero stands for "not yet" in the last three, so an event on frame 0 would be missed. The
    // check that announcedAt is above 0 guards the one that the test builds on.
    int held = 0, frame = 0, announcedAt = 0, halfAt = 0, typedAt = 0;
    for (; frame < 400 && banner.kaiwaChuStat != -1; ++frame) {
        world.h.step();
        // The other area is announced once, on the first frame of the hold, where a restarted
        // banner would lose the most of its time.
        if (banner.kaiwaChuStat == 2 && !announcedAt) {
            announcedAt = frame;
            banner.setDispStart(1, 1, 5, 0, 0);
        }
        // This runs in the same frame as the announcement, after it, so a banner hidden or dimmed
        // by setDispStart itself is caught as well.
        if (banner.kaiwaChuStat == 2) {
            EXPECT_TRUE(banner.visible()) << frame;
            EXPECT_DOUBLE_EQ(banner.alpha(), 1) << frame;
            ++held;
            if (frame == announcedAt + 10) shot("conversation-banner-after-an-area-change.png");
        }
        // Checked on each frame of the loop, the fades included, so even a brief flash of the
        // other area's name fails.
        EXPECT_EQ(banner.locationText()->text(), town) << frame;
        if (!halfAt && banner.kaiwaChuStat == 4) halfAt = frame;
        if (!typedAt && s.kaiwaBoxPop && s.kaiwaBoxPop->kaiwaBoxMC->honbunText->text() != "") typedAt = frame;
    }
    ASSERT_GT(announcedAt, 0) << "the conversation's banner came to its hold";
    EXPECT_EQ(held, fps * 2) << "two seconds at full strength";
    EXPECT_GT(halfAt, 0);
    EXPECT_GE(typedAt, halfAt) << "the talk waits for the banner to fade to half";
    // One frame of slack: the first letters may come in the frame where the banner reaches half or
    // in the one after it.
    EXPECT_LE(typedAt, halfAt + 1);
    EXPECT_EQ(world.pro().currentAreaNo, 5) << "the area change stands";
    EXPECT_EQ(banner.stat, -1) << "no place banner shows over the conversation";
    // Sixty more frames, so that a place banner that was merely put off until the conversation's
    // had gone would show up here.
    world.h.step(60);
    EXPECT_FALSE(banner.visible());
}

// Follows one fade row from the tap that reaches it to the line after it. The order under test is
// cover, placing, hold, clearing, and only then the next text.
TEST_F(MainSceneStoryTest, AConversationFadePlacesAndTurnsTheFiguresAtFullCoverAndGoesOnWhenClear) {
    MainScene& s = play({text("1001", "ついてきなさい"),
                         fadeRow("1001", "-1000,-500,1300,1200,1300,1210,1250,1180", "10,20", "2", "4"),
                         text("1001", "ここじゃ")});
    s.kaiwaStartStory(1001);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    world.h.step();  // the first row runs on the box's first frame
    EXPECT_EQ(typed(), "ついてきなさい");
    tapBox();
    KaiwaBoxPop& box = *s.kaiwaBoxPop;
    EXPECT_EQ(box.storyStat, KaiwaBoxPop::STAT_START_FADE);
    EXPECT_EQ(box.alpha(), 0) << "the box goes clear while the screen is covered";
    ASSERT_NE(s.fadeMC, nullptr) << "the scene's own fade layer";
    ASSERT_GT(untilCovered(), 0);
    // The figures are looked at one frame after full cover, not in the frame that untilCovered
    // stopped on.
    world.h.step();
    // The field's place is the row's first pair plus the camera's offset: -1000 + 10 = -990 and
    // -500 + 20 = -480. The diver takes the second pair, 1300 and 1200, and the companion the last
    // one, 1250 and 1180.
    EXPECT_NEAR(field().x(), -990, 0.05);
    EXPECT_NEAR(field().y(), -480, 0.05);
    EXPECT_NEAR(field().playerX(), 1300, 0.05);
    EXPECT_NEAR(field().playerY(), 1200, 0.05);
    EXPECT_NEAR(field().friendMC->x(), 1250, 0.05);
    EXPECT_NEAR(field().friendMC->y(), 1180, 0.05);
    auto* diver = dynamic_cast<PlayerMC*>(field().playerMC);
    ASSERT_NE(diver, nullptr);
    // The row's facing "2" comes out as a mirrored clip, so right is a scaleX of -1.
    EXPECT_EQ(diver->scaleX(), -1) << "the diver faces right";
    EXPECT_EQ(diver->moveFlg, PlayerMC::STEP_YOKO_TAIKI);
    EXPECT_EQ(box.otherStep, 2);
    EXPECT_EQ(field().friendStopFlg, 1) << "the companion is held where it was placed";
    shot("start-fade-covered.png");

    // The hold of one second, the clearing, the layer released and the next row typed.
    for (int i = 0; i < 200 && s.fadeMC && s.fadeMC->dark()->alpha() > 0.5; ++i) world.h.step();
    ASSERT_NE(s.fadeMC, nullptr);
    EXPECT_EQ(box.otherStep, 2) << "the conversation waits until the screen is clear";
    shot("start-fade-clearing.png");
    for (int i = 0; i < 200 && s.fadeMC; ++i) world.h.step();
    EXPECT_EQ(s.fadeMC, nullptr);
    EXPECT_EQ(typed(), "ここじゃ");
    shot("start-fade-after.png");
    // The next row has the id 1999, so this tap ends the conversation and the box has to close
    // within 40 frames.
    tapBox();
    for (int i = 0; i < 40 && s.kaiwaBoxPop; ++i) world.h.step();
    EXPECT_EQ(s.kaiwaBoxPop, nullptr);
}

// The scene has a single fade layer. A conversation that wants it while it is in use must wait,
// keeping its fade row pending, and start its own fade when the layer is let go.
TEST_F(MainSceneStoryTest, AStagedFadeWaitsForALayerStillUpAndThenRuns) {
    MainScene& s = play({fadeRow("1001", "", "", "", ""), text("1001", "まっくらだね")});
    bool otherDone = false;
    // The callback releases the layer itself, and that release is what the waiting conversation
    // needs in order to go on.
    s.fadeStart(2, 1, {}, [&] {
        otherDone = true;
        s.releaseFade();
    });
    // Kept to compare addresses only. The layer is gone after the release, so this pointer must
    // not be followed later.
    FadeMC* other = s.fadeMC.get();
    s.kaiwaStartStory(1001);
    world.h.step(2);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_START_FADE);
    EXPECT_EQ(s.fadeMC.get(), other) << "the white fade under way is not replaced";
    for (int i = 0; i < 200 && !otherDone; ++i) world.h.step();
    ASSERT_TRUE(otherDone);
    for (int i = 0; i < 5 && !s.fadeMC; ++i) world.h.step();
    ASSERT_NE(s.fadeMC, nullptr) << "the conversation's fade starts once the layer is free";
    // untilCovered reads the dark part of the layer, so a second white fade would run into the
    // limit and give -1.
    EXPECT_GT(untilCovered(), 0) << "and it is the black one";
    for (int i = 0; i < 200 && s.fadeMC; ++i) world.h.step();
    EXPECT_EQ(typed(), "まっくらだね");
}

// Runs the same fade twice on one scene, first with the opening's event under way and then with it
// already past. The staging is the same both times; what differs is whether the following event is
// moved on.
TEST_F(MainSceneStoryTest, TheOpeningsLastFadeEndsItsEventThreeSecondsOnOnlyWhileItIsStarted) {
    for (bool started : {true, false}) {
        SCOPED_TRACE(started);
        if (!scene) play();
        SM& sm = world.sm();
        const int row1 = sm.getEventNoIndex(1), row2 = sm.getEventNoIndex(2);
        // While started, row 1 is running and row 2 is still before its turn. Otherwise row 1 has
        // ended and row 2 is the one running.
        sm.setStoryEvent(row1, started ? SM::EVENT_STAT_KAISHI : SM::EVENT_STAT_END, 1);
        sm.setStoryEvent(row2, started ? SM::EVENT_STAT_HASSEIMAE : SM::EVENT_STAT_KAISHI, 1);
        scene->story->kaiwaOpeningEndFade();
        ASSERT_GT(untilCovered(), 0);
        world.h.step();
        EXPECT_FALSE(scene->headerMC->visible()) << "the opening's clip goes at full cover";
        world.h.step(3 * 24);
        EXPECT_EQ(sm.eventStatusVec[static_cast<std::size_t>(row1)], SM::EVENT_STAT_END);
        // Row 1 reads as ended in both passes, so row 2 tells them apart: it moves on to HASSEI in
        // the first and has to keep KAISHI in the second. Ending event 1 again would set a running
        // event back.
        EXPECT_EQ(sm.eventStatusVec[static_cast<std::size_t>(row2)],
                  started ? SM::EVENT_STAT_HASSEI : SM::EVENT_STAT_KAISHI)
            << "an event already past is not ended again";
        EXPECT_TRUE(scene->headerMC->visible());
        EXPECT_EQ(scene->tapEnabledFlg, 0);
        for (int i = 0; i < 200 && scene->fadeMC; ++i) world.h.step();
        ASSERT_NE(scene->helpPop, nullptr) << "the walking help";
        // The help is closed and given twelve frames to go, because the second pass uses this same
        // scene and must find its own help.
        scene->helpPop->closePop();
        world.h.step(12);
    }
}

TEST_F(MainSceneStoryTest, TheBossWinFadeStagesTheFirstBossAndStartsItsVictoryRow) {
    MainScene& s = play();
    Tables& t = world.pro().dataTables;
    SM& sm = world.sm();
    const int key = t.getBattleEventDataHasseiEventNo(1);
    const int row = sm.getEventNoIndex(key);
    // Reads the key back from the row, so that a lookup landing on another event stops the test
    // before any state is written.
    ASSERT_EQ(t.getEventDataKey(row), key);
    // The event raised and the boss marked as just before its victory are the state in which
    // checkWinBossBattle(1) is expected to answer yes.
    sm.eventStatusVec[static_cast<std::size_t>(row)] = SM::EVENT_STAT_HASSEI;
    sm.bossStatVec[1] = SM::BOSS_STAT_VICTORY_MAE;
    ASSERT_TRUE(s.fieldMC->checkWinBossBattle(1));
    EXPECT_FALSE(s.fieldMC->checkWinBossBattle(0)) << "an ordinary hunt";
    s.fieldMC->winBossStart(1);
    ASSERT_GT(untilCovered(), 0);
    world.h.step();
    EXPECT_EQ(s.eventController->winBossFlg, 1);
    // These places come from the shipped staging. They put the diver at 1447 - 1177 = 270 and 806
    // - 276 = 530 on the stage, with the companion 100 to the left.
    EXPECT_NEAR(field().x(), -1177, 0.05);
    EXPECT_NEAR(field().y(), -276, 0.05);
    EXPECT_NEAR(field().playerX(), 1447, 0.05);
    EXPECT_NEAR(field().playerY(), 806, 0.05);
    EXPECT_NEAR(field().friendMC->x(), 1347, 0.05);
    EXPECT_EQ(s.tapEnabledFlg, 1);
    EXPECT_FALSE(s.headerMC->visible());
    for (int i = 0; i < 200 && s.fadeMC; ++i) world.h.step();
    EXPECT_EQ(s.fadeMC, nullptr);
    // The event goes from HASSEI to KAISHI, and the box must be on that same row's conversation.
    EXPECT_EQ(sm.eventStatusVec[static_cast<std::size_t>(row)], SM::EVENT_STAT_KAISHI);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row));
}

// The screen fades of conversation rows in two halves, on the scene's own layer: the cover
// rises to black, the conversation goes on under it, and the clearing lets it go on again.
TEST_F(MainSceneStoryTest, AFadeOutRowCoversTheScreenAndAFadeInRowClearsItAndLetsTheLayerGo) {
    MainScene& s = play({text("1001", "めをとじて"),
                         {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "fadeout_b"}}},
                         text("1001", "まっくらだ"),
                         {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "fadein_b"}}},
                         text("1001", "あかるい")});
    s.kaiwaStartStory(1001);
    world.h.step();
    EXPECT_EQ(typed(), "めをとじて");
    tapBox();
    KaiwaBoxPop& box = *s.kaiwaBoxPop;
    EXPECT_EQ(box.storyStat, KaiwaBoxPop::STAT_START_FADE_OUT);
    ASSERT_NE(s.fadeMC, nullptr);
    ASSERT_GT(untilCovered(), 0);
    EXPECT_DOUBLE_EQ(s.fadeMC->dark()->alpha(), 1) << "black";
    // typed() steps frames while the line is written, so the cover has to last through all of
    // them; the next checks add another 24.
    EXPECT_EQ(typed(), "まっくらだ") << "the line comes while the screen stays covered";
    world.h.step(24);
    ASSERT_NE(s.fadeMC, nullptr) << "a cover alone does not clear";
    EXPECT_DOUBLE_EQ(s.fadeMC->dark()->alpha(), 1);
    shot("fadeout-covered.png");
    // The tap moves on to the fade-in row, which clears the layer that the fade-out row left up
    // and does not make a new one.
    tapBox();
    EXPECT_EQ(box.storyStat, KaiwaBoxPop::STAT_START_FADE_IN);
    for (int i = 0; i < 200 && s.fadeMC; ++i) world.h.step();
    EXPECT_EQ(s.fadeMC, nullptr) << "the layer is let go once clear";
    EXPECT_EQ(typed(), "あかるい");
    shot("fadein-cleared.png");
}

// The camera row in the scene: the field itself is the camera.
TEST_F(MainSceneStoryTest, ACameraRowGlidesTheFieldAndTheConversationGoesOnOnceItHasArrived) {
    // "1000@800:24" names a point of the field and a time of 24 frames. The field is moved until
    // that point lies at 320, 530 on the stage, which gives x = 320 - 1000 = -680 and y = 530 -
    // 800 = -270.
    MainScene& s = play({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "move_camera"}, {K_EVENT, "1000@800:24"}}},
                         text("1001", "みえたかな")});
    s.kaiwaStartStory(1001);
    world.h.step();  // the row runs
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA);
    world.h.step(24);
    EXPECT_NEAR(field().x(), 320 - 1000, 0.05);
    EXPECT_NEAR(field().y(), 530 - 800, 0.05);
    // On the frame of arrival nothing is being typed yet; the next row begins one frame later.
    EXPECT_FALSE(s.kaiwaBoxPop->textWrite->isStart());
    world.h.step();
    EXPECT_TRUE(s.kaiwaBoxPop->textWrite->isStart()) << "the next row, the frame after the field arrived";
    EXPECT_EQ(typed(), "みえたかな");
}

// After the ending the scene is built under a closed black cover (fadeOutStartFirst with black,
// at the dialog layer); the after-ending conversation's first row lifts it.
TEST_F(MainSceneStoryTest, TheAfterEndingConversationLiftsTheClosedBlackCover) {
    MainScene& s = playAtStage(6);
    SM& sm = world.sm();
    Tables& t = world.pro().dataTables;
    const int row = sm.getEventNoIndex(105);
    ASSERT_EQ(t.getEventDataKey(row), 105);
    // The cover has to be closed before the conversation starts, because its first row is a
    // fade-in that lifts a layer already there.
    s.fadeOutStartFirst(1, 1);
    ASSERT_NE(s.fadeMC, nullptr);
    EXPECT_DOUBLE_EQ(s.fadeMC->dark()->alpha(), 1) << "closed from its first frame";
    s.kaiwaStartStory(t.getEventDataEventId(row));
    world.h.step();
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_START_FADE_IN);
    for (int i = 0; i < 200 && s.fadeMC; ++i) world.h.step();
    EXPECT_EQ(s.fadeMC, nullptr) << "lifted and let go";
    // The line opens with the name that playAtStage gave the diver, and the break inside it is a
    // carriage return.
    EXPECT_EQ(typed(), "ナギ、\rおかえり！");
    shot("after-ending-lifted.png");
}

// A shipped conversation of four speakers in the box: each line names its speaker and shows that
// speaker's own face, a different picture for each of them.
TEST_F(MainSceneStoryTest, FourSpeakersOfTheFishGodsDefeatEachSpeakWithTheirOwnFace) {
    MainScene& s = playAtStage(5);
    s.kaiwaStartStory(5020);
    world.h.step();
    // Five lines for four speakers: the first speaker has two in a row, which is what puts the
    // check for an unchanged face to use.
    const char* speakers[] = {"魚神さま", "魚神さま", "カメきち", "タカラ", "アコヤ町長"};
    std::map<std::string, const rt::BitmapData*> faces;
    for (std::size_t k = 0; k < std::size(speakers); ++k) {
        SCOPED_TRACE(speakers[k]);
        ASSERT_NE(s.kaiwaBoxPop, nullptr);
        // The text is not needed here; the call lets the line finish before the screenshot and the
        // tap.
        typed();
        KaiwaBoxMC& mc = *s.kaiwaBoxPop->kaiwaBoxMC;
        EXPECT_EQ(mc.nameText->text(), speakers[k]);
        ASSERT_NE(mc.iconBitmapData, nullptr) << "a face shows";
        EXPECT_EQ(mc.iconBitMap->bitmapData(), mc.iconBitmapData);
        // emplace leaves an existing entry alone, so for a name already met the next check
        // compares this face with the first one seen. For a new name it holds by itself.
        auto [at, fresh] = faces.emplace(speakers[k], mc.iconBitmapData.get());
        EXPECT_EQ(at->second, mc.iconBitmapData.get()) << "a speaker keeps the face it had";
        shot("four-speakers-" + std::to_string(k + 1) + ".png");
        tapBox();
    }
    // A set of addresses folds equal pictures into one, so two speakers sharing a face would make
    // the count 3.
    std::set<const rt::BitmapData*> distinct;
    for (const auto& [name, face] : faces) distinct.insert(face);
    EXPECT_EQ(distinct.size(), 4u) << "four speakers, four faces";
}

// The statues' photograph that the treasure hunter shows: a drawn picture, not an empty one.
TEST_F(MainSceneStoryTest, TheStatuesPhotographComesUpWhenTheTreasureHunterShowsIt) {
    MainScene& s = playAtStage(5);
    rt::SdlRenderer renderer(world.h.runtime(), 640, 1120);  // pictures are painted as the game shows them
    s.kaiwaStartStory(5008);
    world.h.step();
    KaiwaPictureMC* picture = nullptr;
    // Taps through the lines until one brings the picture up, for at most 40 lines. If the
    // conversation closes first, the checks after the loop decide the result.
    for (int i = 0; i < 40 && s.kaiwaBoxPop; ++i) {
        typed();
        picture = s.kaiwaBoxPop->kaiwaPictureMC.get();
        if (picture->visible()) break;
        tapBox();
    }
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->visible()) << "the photograph comes up";
    // Twelve frames for the picture to reach full strength.
    for (int i = 0; i < 12; ++i) world.h.step();
    EXPECT_DOUBLE_EQ(picture->alpha(), 1);
    ASSERT_NE(picture->pictureBmd, nullptr);
    EXPECT_EQ(picture->pictureBmd, rt::Library::current().bitmapData("episode_picture_064"));
    // Drawn all over: the water at a corner, the statue at the middle.
    EXPECT_EQ(picture->pictureBmd->getPixel32(4, 4) >> 24, 0xFFu);
    // A bitmap filled with one opaque colour would pass the corner check, so the two points must
    // differ as well.
    EXPECT_NE(picture->pictureBmd->getPixel32(60, 60), picture->pictureBmd->getPixel32(4, 4));
    shot("picture-064.png");
}

}  // namespace
