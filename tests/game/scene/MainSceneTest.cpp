// The scene of play built over the real root: what it builds from the story and the tables,
// its frame loop, the input word and the pad, and the starters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "mc/HpGageMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"
#include "system/Ad/AdManager.h"

namespace {

class MainSceneTest : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override { begin(); }
    // The root without a scene class of its own, the story where a new game has it.
    void begin() { restart({.sceneOfPlay = false, .endedKeys = {}}); }
    // Restarts the root with one cell of a shipped table changed.
    void editTable(const std::string& file, int row, int col, const std::string& value) {
        // The first edit of a file starts from its shipped rows and later ones from the edited
        // text, so several edits add up. A row that does not exist throws from at().
        if (!w.tables.count(file)) w.tables[file] = testsupport::joinRows(testsupport::shippedRows(file));
        auto rows = testsupport::splitRows(w.tables[file]);
        auto& r = rows.at(static_cast<std::size_t>(row));
        // Short rows are padded with empty cells: to write column 11 of a row with eight cells, it
        // first grows to twelve.
        if (r.size() <= static_cast<std::size_t>(col)) r.resize(static_cast<std::size_t>(col) + 1);
        r[static_cast<std::size_t>(col)] = value;
        w.tables[file] = testsupport::joinRows(rows);
        // The changed table is read by starting the root anew, so events set earlier have to be
        // set again. That is why callers repeat pastOpening() after an edit.
        begin();
    }
    // Story far enough that no opening runs and the header shows everything.
    void pastOpening() {
        // Event 1 is the opening; 10, 15 and 16 are the ones that the licence, quest and gacha
        // buttons wait for.
        for (int key : {1, 10, 15, 16}) setEvent(key, StatusManager::EVENT_STAT_END);
    }
    // The scene started (or only put on the root), no frame stepped.
    MainScene& build(bool start = true) { return start ? SeabedSceneWorld::build(0) : addScene(); }
    void frames(int n) { w.h.step(n); }
};

TEST_F(MainSceneTest, HeaderButtonsFollowTheStory) {
    struct Case {
        int k10, k15, k16;
    };
    // Each event is raised alone once, so a button tied to the wrong key would show, and then all
    // three together.
    for (const Case& c : {Case{3, 0, 0}, Case{0, 3, 0}, Case{0, 0, 3}, Case{3, 3, 3}}) {
        setEvent(1, StatusManager::EVENT_STAT_END);
        setEvent(10, c.k10);
        setEvent(15, c.k15);
        setEvent(16, c.k16);
        // The scene is only put on the root and not started, so the buttons must already be right
        // after construction.
        auto& s = build(false);
        EXPECT_EQ(s.licenseBtn->visible(), c.k10 == 3);
        EXPECT_EQ(s.questBtn->visible(), c.k15 == 3);
        EXPECT_DOUBLE_EQ(s.questBtn->alpha(), c.k15 == 3 ? 1 : 0);
        EXPECT_EQ(s.gachaBtn->visible(), c.k16 == 3);
        EXPECT_DOUBLE_EQ(s.gachaBtn->alpha(), c.k16 == 3 ? 1 : 0);
        // The old scene is taken off the root before the next case puts up its own.
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, ConstructionWiresTheBannerTheStoryTheHudAndTheField) {
    pastOpening();
    auto& s = build(false);
    // The area banner is the drawn one, told its scene.
    auto* banner = dynamic_cast<CurrentLocationMC*>(s.currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->mainScene, &s);
    // The story controller was made first and drives this scene.
    ASSERT_NE(s.eventController, nullptr);
    // The event controller talks to the story part of the scene and not to the scene itself.
    EXPECT_EQ(s.eventController->mainScene, s.story.get());
    // The HUD's own parts are set up by the scene itself.
    EXPECT_EQ(s.hpGageMC->hpDispMode, HpGageMC::MODE_PINCHI);
    EXPECT_EQ(s.ketteiBtn->btnStat, KetteiBtnMC::STAT_NONE);
    // The order counts: the field must know its scene before it is asked to show the place.
    EXPECT_EQ(field().calls.front(), "setMainScene");
    EXPECT_EQ(field().calls[1], "locationDispStartKoyu");
    // Its last step writes the minimap's area label: the layer, a break, the place.
    EXPECT_NE(s.mapDispMC->areaNameText().htmlText().find("層<br>"), std::string::npos);
    // The field lies directly beneath its marker.
    EXPECT_EQ(s.layout->getChildIndex(s.fieldMC.get()) + 1, s.layout->getChildIndex(s.fieldMCDummy.get()));
}

TEST_F(MainSceneTest, MoneyAndPearlsAreWrittenWithGroupCommas) {
    pastOpening();
    // One number with two group breaks and one too short for any.
    sm().money = 1234567;
    sm().pearl = 50;
    auto& s = build(false);
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.moneyText)->text(), "1,234,567");
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.daiyaText)->text(), "50");
}

TEST_F(MainSceneTest, ATagWithoutAFieldClassFailsNamingIt) {
    w.makeField = nullptr;  // the game's own field classes
    pastOpening();
    editTable("FieldData.txt", 1, 1, "NOWHERE");
    pastOpening();
    try {
        build(false);
        FAIL() << "built a field with no class";
    } catch (const std::logic_error& e) {
        // The message must hold the full name made from the tag: "NOWHERE" gives
        // "field.FIELD_NOWHERE".
        EXPECT_NE(std::string(e.what()).find("field.FIELD_NOWHERE"), std::string::npos);
    }
}

TEST_F(MainSceneTest, SurfaceMusicRuleAt1045) {
    pastOpening();
    // The limit belongs to the surface: 1045 still counts as above water, and half a unit deeper
    // no longer does.
    for (double y : {1045.0, 1045.5}) {
        // Emptied so that a name found after the build must have been set by that build and not
        // left from the case before.
        w.pro().currentBGMName = "";
        // The fourth entry is the diver's y, the value that the rule looks at.
        w.pro().afterEventPosVec = {0, 0, 320, y, 0, 0};
        auto& s = build(false);
        EXPECT_EQ(s.fieldMC->kaizyouBGMFlg, y <= 1045 ? 1 : 0) << y;
        EXPECT_FALSE(w.pro().currentBGMName.empty());
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, AFieldWithoutAreaRowsPlaysTheMainMusicAndShowsNoBanner) {
    pastOpening();
    w.pro().currentBGMName = "";
    // Field 2 with its area rows moved to another field.
    for (int i = 1; i <= Tables::FIELD_AREA_DATA_ROW; ++i)
        if (w.pro().dataTables.getFieldAreaDataFieldNo(i) == 2) editTable("FieldAreaData.txt", i, 3, "99");
    // The edits in the loop restarted the root, so the events and the empty music name are set
    // once more before the build.
    pastOpening();
    w.pro().currentBGMName = "";
    // Goes to field 2, the one that has just lost its area rows.
    w.pro().moveSelectField(2, {0, 0, 320, 600, 0, 0});
    auto& s = build(false);
    EXPECT_EQ(w.pro().currentBGMName, "BGM_MAIN");
    auto* banner = dynamic_cast<CurrentLocationMC*>(s.currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(banner->stat, -1);
}

TEST_F(MainSceneTest, AFieldWithAnAreaShowsItsBannerAtOnceAndTheSceneStepsItOut) {
    pastOpening();
    auto& s = build();
    auto* banner = dynamic_cast<CurrentLocationMC*>(s.currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    Tables& t = w.pro().dataTables;
    // The row is looked up from the field and the area, so the expected name follows the table. It
    // must be above 0, or the name check would compare against no real row.
    const int row =
        t.getFieldAreaDataFieldNoAndAreaNoMatchIndex(s.currentFieldNo, w.pro().getCurrentAreaNo());
    ASSERT_GT(row, 0);
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(banner->stat, 1);  // shown at once, no fade-in
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底1層 -");
    EXPECT_EQ(banner->locationText()->text(), t.getFieldAreaDataName(row));
    // Held, then faded out by the scene's own frames.
    frames(w.root->fps * 5);
    EXPECT_FALSE(banner->visible());
}

TEST_F(MainSceneTest, LightAndParticlesFollowTheFieldTable) {
    pastOpening();
    struct Case {
        const char* hikari;
        const char* particle;
        int lights;
        int particles;
    };
    // The light cell gives one light for "1" and "3" and none for "2" or an empty cell. The
    // particle cell gives six for "3" and none for "2" or an empty cell. The pairs are mixed so
    // that neither cell can stand in for the other.
    for (const Case& c :
         {Case{"1", "3", 1, 6}, Case{"3", "", 1, 0}, Case{"2", "2", 0, 0}, Case{"", "3", 0, 6}}) {
        editTable("FieldData.txt", 1, 10, c.hikari);
        editTable("FieldData.txt", 1, 11, c.particle);
        pastOpening();
        auto& s = build(false);
        EXPECT_EQ(s.effectHikariMC->numChildren(), c.lights);
        EXPECT_EQ(s.particleFlg, c.particles ? 1 : 0);
        // Counts the filled slots and not the vector's size, since slots may exist without a
        // particle in them.
        EXPECT_EQ(static_cast<int>(std::count_if(s.effectParticleVec.begin(), s.effectParticleVec.end(),
                                                 [](auto& p) { return p != nullptr; })),
                  c.particles);
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, ANewGameShowsTheOpeningAndNameEntryWithoutTheBanner) {
    // The event is raised but not begun. Starting the scene is what moves it on to KAISHI, as the
    // next check shows.
    setEvent(1, StatusManager::EVENT_STAT_HASSEI);
    auto& s = build();
    EXPECT_EQ(sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(1))],
              StatusManager::EVENT_STAT_KAISHI);
    ASSERT_NE(s.opMC, nullptr);
    // The descent stands 500 up of itself and 150 more by the scene.
    EXPECT_DOUBLE_EQ(s.opMC->y(), -650);
    ASSERT_NE(s.firstSetupPop, nullptr);
    EXPECT_EQ(s.firstSetupPop->stat, 1);
    // The name entry lies above the opening clip.
    EXPECT_GT(s.layout->getChildIndex(s.firstSetupPop.get()), s.layout->getChildIndex(s.opMC.get()));
    // Taps on the field are off, and header and footer take none either, so the name entry has the
    // input to itself.
    EXPECT_EQ(s.tapEnabledFlg, 1);
    EXPECT_FALSE(s.headerMC->mouseChildren());
    EXPECT_FALSE(s.footerMC->mouseChildren());
    EXPECT_FALSE(w.root->adManager->isShownFooter());
}

TEST_F(MainSceneTest, AStartedSceneAfterTheOpeningShowsTheBanner) {
    pastOpening();
    build();
    EXPECT_TRUE(w.root->adManager->isShownFooter());
    // Sending the scene to rest has to take the footer banner down again.
    scene->_taiki();
    EXPECT_FALSE(w.root->adManager->isShownFooter());
}

TEST_F(MainSceneTest, TicksEveryFpsPlusOneFramesAndStampsOnThe61stTick) {
    pastOpening();
    build();
    const int t0 = sm().playTime;
    // A tick needs fps + 1 frames, which is 25 here, so nothing may change after 24.
    frames(24);
    EXPECT_EQ(sm().playTime, t0);
    frames(1);
    EXPECT_EQ(sm().playTime, t0 + 1);  // frame 25
    frames(25);
    EXPECT_EQ(sm().playTime, t0 + 2);  // frame 50
    // Any stamp already there is erased, so finding the key again proves that a new one was
    // written.
    w.root->so->data.erase("chudanTime");
    // The 61st tick falls on frame 61 * 25 = 1525. Fifty frames have passed, so this stops at
    // 1524, one frame short.
    frames(1524 - 50);
    EXPECT_FALSE(w.root->so->data.has("chudanTime"));
    frames(1);  // frame 1525
    EXPECT_TRUE(w.root->so->data.has("chudanTime"));
}

TEST_F(MainSceneTest, RegenerationByMaximum) {
    struct Case {
        int max;
        std::vector<int> gains;  // hit points after ticks 1..8
    };
    pastOpening();
    // The numbers fit max / 300 points on every second tick, with the fraction carried over. For
    // 450 that is 1.5 each time: 1.5, 3, 4.5 and 6 show as 1, 3, 4 and 6. For 150 it is 0.5, so a
    // first point appears at tick 4.
    for (const Case& c : {Case{300, {0, 1, 1, 2, 2, 3, 3, 4}}, Case{450, {0, 1, 1, 3, 3, 4, 4, 6}},
                          Case{150, {0, 0, 0, 1, 1, 1, 1, 2}}}) {
        sm().playerLifeMax = c.max;
        sm().playerLife = 0;
        // Play time and the carried fraction go back to 0 for each case; otherwise the ticks could
        // fall differently and a leftover half point could show up early. The interval is set
        // after the maximum.
        sm().playTime = 0;
        w.pro().setLifeInterval();
        w.pro().lifeUpTank = 0;
        build();
        for (std::size_t i = 0; i < c.gains.size(); ++i) {
            frames(25);
            EXPECT_EQ(sm().playerLife, c.gains[i]) << "max " << c.max << " tick " << i + 1;
        }
        // The scene is shut down before it is taken off the root, so it does not go on ticking
        // beside the next one.
        scene->_remove();
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, NoRegenerationWhileABattleIsOpen) {
    pastOpening();
    sm().playerLifeMax = 300;
    sm().playerLife = 10;
    sm().playTime = 0;
    w.pro().setLifeInterval();
    // A half point already carried shows whether time in battle is saved up: it must be neither
    // paid out nor added to.
    w.pro().lifeUpTank = 0.5;
    auto& s = build();
    s.battlePop = std::make_shared<BattlePop>("haikei_005");
    s.layout->addChild(s.battlePop);
    s.battlePop->startPop(3);
    // Four ticks, which would bring two points at this maximum if no battle were open.
    frames(100);
    EXPECT_EQ(sm().playerLife, 10);
    EXPECT_DOUBLE_EQ(w.pro().lifeUpTank, 0.5);
}

TEST_F(MainSceneTest, AchievementsAreAnnouncedLowestFirstOnePerTick) {
    pastOpening();
    auto& s = build();
    // Raised out of order, so that announcing the lowest first cannot come from the order of
    // setting.
    for (int i : {7, 3, 12})
        sm().zissekiStatusVec[static_cast<std::size_t>(i)] = StatusManager::ZISSEKI_STAT_GET_1;
    frames(25);  // the first tick announces one
    ASSERT_TRUE(s.zissekiTutiMC->visible());
    EXPECT_EQ(s.zissekiTutiMC->getZissekiNo, 3);
    // Number 7 keeps its unannounced status while the toast for 3 is up; one tick handles one
    // achievement.
    EXPECT_EQ(sm().zissekiStatusVec[7], StatusManager::ZISSEKI_STAT_GET_1);
    // The next waits until the toast is free again.
    std::vector<int> told{3};
    for (int f = 0; f < 600 && told.size() < 3; ++f) {
        frames(1);
        // A toast stays up for many frames, so a number is noted only when it differs from the
        // last one. The limit of 600 frames ends the wait if one never comes.
        if (s.zissekiTutiMC->visible() && s.zissekiTutiMC->getZissekiNo != told.back())
            told.push_back(s.zissekiTutiMC->getZissekiNo);
    }
    EXPECT_EQ(told, (std::vector<int>{3, 7, 12}));
    for (int i : {3, 7, 12})
        EXPECT_EQ(sm().zissekiStatusVec[static_cast<std::size_t>(i)], StatusManager::ZISSEKI_STAT_GET_2);
}

TEST_F(MainSceneTest, BubblesRestartAt72And144ParticlesAt48And120) {
    editTable("FieldData.txt", 1, 11, "3");
    pastOpening();
    auto& s = build();
    // Checked one frame early and then on the frame, both for 72 and for 72 + 72 = 144, so a shift
    // by a single frame is noticed.
    frames(71);
    EXPECT_FALSE(s.effectAwaCenter2MC->visible());
    frames(1);
    EXPECT_TRUE(s.effectAwaCenter2MC->visible());
    EXPECT_EQ(s.awaFadeFlg[0], 1);
    frames(71);
    EXPECT_EQ(s.awaFadeFlg[0], 1);
    frames(1);
    EXPECT_EQ(s.awaFadeFlg[0], 0);
    EXPECT_EQ(s.awaFadeCnt[0], 0);

    EXPECT_TRUE(s.effectParticleVec[0]->visible());  // since frame 48
    EXPECT_TRUE(s.effectParticleVec[1]->visible());  // since frame 120
    // The first particle's count starts over at frame 120, so at frame 144 it stands at 24.
    EXPECT_EQ(s.particleCntVec[0], 144 - 120);
}

// Follows a hunt through its stages by frame count: the mark over the enemy, the wipe, the battle
// set up behind the wipe, and the wipe removed.
TEST_F(MainSceneTest, AHuntRunsMarkWipeAndBattle) {
    pastOpening();
    auto& s = build();
    frames(2);
    s.battleStart(1);
    EXPECT_EQ(s.battleStartFlg, 1);
    EXPECT_EQ(s.encountEnemyNo, field().enemyNos[1]);
    rt::MovieClip* mark = field().encountMark();
    ASSERT_NE(mark, nullptr);
    int f = 0;
    // Waits for the mark to play out. The limit of 100 keeps a mark that never ends from hanging
    // the test.
    while (s.battleStartFlg == 1 && f < 100) {
        frames(1);
        ++f;
    }
    // One frame of play is allowed, as the mark may or may not already advance in the frame where
    // it appears.
    EXPECT_GE(f, mark->totalFrames() - 1);  // the field stood still until the mark's last frame
    EXPECT_LE(f, mark->totalFrames());
    EXPECT_EQ(mark->currentFrame(), mark->totalFrames());
    ASSERT_NE(s.encountAntenMC, nullptr);
    // The battle is made on the wipe's 11th frame, so after ten there must be none yet.
    frames(10);
    EXPECT_EQ(s.battlePop, nullptr);
    frames(1);  // the wipe's 11th frame
    ASSERT_NE(s.battlePop, nullptr);
    EXPECT_EQ(s.battlePop->enemyNo, field().enemyNos[1]);
    EXPECT_EQ(s.battlePop->bossFlg, 0);
    EXPECT_EQ(s.battlePop->loseEventFlg, 0);
    EXPECT_FALSE(s.headerMC->visible());
    EXPECT_NE(s.battlePop->backGroundMC, nullptr);  // the backdrop of the diver's cell
    EXPECT_NE(std::find(field().calls.begin(), field().calls.end(), "reCreateEnemy 1"), field().calls.end());
    // 11 + 12 = 23 frames of the wipe have run and it still stands; the 24th takes it away.
    frames(12);
    EXPECT_NE(s.encountAntenMC, nullptr);
    frames(1);  // the 24th
    EXPECT_EQ(s.encountAntenMC, nullptr);
    EXPECT_EQ(s.battleStartFlg, 3);
}

TEST_F(MainSceneTest, HuntingAtTenPercentOffersRecovery) {
    pastOpening();
    struct Case {
        int life;
        bool battle;
    };
    // Of 100 points, 10 is exactly a tenth and still brings the offer, while 11 lets the hunt
    // start.
    for (const Case& c : {Case{10, false}, Case{11, true}}) {
        sm().playerLifeMax = 100;
        sm().playerLife = c.life;
        auto& s = build();
        s.battleStart(1);
        EXPECT_EQ(s.battleStartFlg == 1, c.battle) << c.life;
        EXPECT_EQ(s.hpKaihukuPop != nullptr, !c.battle) << c.life;
        // The release bit is set in both cases, whether the hunt went ahead or not.
        EXPECT_EQ(s.buttonFlg & MainScene::BIT_UP, MainScene::BIT_UP);
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, DuringTheCoolDownLowLifeDoesNothingButAFullPreserveIsTold) {
    pastOpening();
    sm().playerLifeMax = 100;
    sm().playerLife = 5;
    auto& s = build();
    s.restartEncount();
    EXPECT_EQ(s.encountCoolTimeCnt, 24);
    // With 5 of 100 points this would offer recovery, but the cool-down of 24 comes first and
    // nothing opens.
    s.battleStart(1);
    EXPECT_EQ(s.hpKaihukuPop, nullptr);
    EXPECT_EQ(s.battleStartFlg, 0);
    // A size of 0 makes the preserve full whatever it holds. That notice is given even though the
    // cool-down is still running.
    sm().ikesuSize = 0;
    s.battleStart(1);
    EXPECT_NE(s.ikesuIppaiPop, nullptr);
}

TEST_F(MainSceneTest, StoppedEncountersRefuseHunts) {
    pastOpening();
    auto& s = build();
    s.tapEnabled(false);
    s.battleStart(1);
    EXPECT_EQ(s.battleStartFlg, 0);
    // Restarting encounters does not turn the pad back on; the two are undone separately.
    s.restartEncount();
    EXPECT_EQ(s.tapEnabledFlg, 1);  // the pad stays off until tapEnabled(true)
    s.tapEnabled(true);
    EXPECT_EQ(s.encountCoolTimeCnt, 24);
    // The cool-down is cleared by hand, so the hunt can be tried without stepping 24 frames.
    s.encountCoolTimeCnt = 0;
    s.battleStart(1);
    EXPECT_EQ(s.battleStartFlg, 1);
}

// The pad: a press on the field, then the finger at an offset from it.
TEST_F(MainSceneTest, PadArithmetic) {
    pastOpening();
    struct Case {
        double dx, dy;
        double knobDistance;
        double step;  // diver's move per frame
    };
    // Up to and including 5 the diver stands still. Beyond that the step is the distance / 8, so
    // 5.01 gives about 0.63. At 300 it would be 37.5 but is held to 10.5, while the knob stops 110
    // from the centre.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 0, 5, 0}, Case{5.01, 0, 5.01, 5.01 / 8},
                          Case{300, 0, 110, 10.5}, Case{0, -300, 110, 10.5}}) {
        auto& s = build();
        w.h.pointerDown(320, 600);
        frames(2);  // the registry hands a press on a frame later
        ASSERT_EQ(s.moveFlg, 1);
        EXPECT_DOUBLE_EQ(s.yubiPadMC->x(), 320);
        w.h.pointerMove(320 + c.dx, 600 + c.dy);
        // The new finger position is given two frames to arrive, so the single frame measured next
        // holds one full step.
        frames(2);
        const double x0 = field().playerX(), y0 = field().playerY();
        frames(1);
        auto knob = s.yubiPadMC->childByName("yubipad");
        EXPECT_NEAR(std::hypot(knob->x(), knob->y()), c.knobDistance, 0.05) << c.dx << "," << c.dy;
        const double moved = std::hypot(field().playerX() - x0, field().playerY() - y0);
        EXPECT_NEAR(moved, c.step, 0.01) << c.dx << "," << c.dy;
        if (c.step > 0) {
            // The field stays so that the diver stands at (320, 530) of the stage.
            EXPECT_NEAR(s.fieldMC->x() + field().playerX(), 320, 0.05);
            EXPECT_NEAR(s.fieldMC->y() + field().playerY(), 530, 0.05);
        }
        w.h.pointerUp(320 + c.dx, 600 + c.dy);
        frames(2);
        EXPECT_EQ(s.moveFlg, 0);
        EXPECT_FALSE(s.yubiPadMC->visible());
        // After the release the pad is off the display list as well, not just hidden.
        EXPECT_EQ(s.yubiPadMC->parent(), nullptr);
        s._remove();
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, CentreGivesAngle180) {
    pastOpening();
    auto& s = build();
    w.h.pointerDown(200, 600);
    frames(2);
    // A finger 50 px left of the centre, held still, walks the diver left every frame.
    w.h.pointerMove(150, 600);
    frames(2);
    const double x0 = field().playerX();
    frames(3);
    // Three frames of 50 / 8 = 6.25 each, 18.75 to the left in all. The finger does not move in
    // that time, so the walk must go on without new pointer events.
    EXPECT_NEAR(field().playerX(), x0 - 3 * 50.0 / 8, 0.01);
    (void)s;
}

TEST_F(MainSceneTest, DownAndUpInOneFrameStartAndEndTheWalk) {
    pastOpening();
    auto& s = build();
    // Both events are in before a frame runs. The start must not be dropped, and the stop has to
    // be the last call, or the diver would walk on with no finger down.
    w.h.pointerDown(320, 600);
    w.h.pointerUp(320, 600);
    frames(2);
    EXPECT_EQ(s.moveFlg, 0);
    EXPECT_EQ(field().calls.back(), "moveStopPlayer");
    EXPECT_NE(std::find(field().calls.begin(), field().calls.end(), "moveStartPlayerFirst"),
              field().calls.end());
}

TEST_F(MainSceneTest, TheStandInSeabedKeepsOnlyItsRecentCalls) {
    pastOpening();
    build();
    testsupport::SmallSeabed& f = field();
    // Ten thousand walking frames: the log stays within its 4096 calls, the latest last.
    for (int i = 0; i < 10000; ++i) f.moveField(10, 0);
    f.moveStopPlayer();
    // The lower limit makes sure that trimming the log keeps a good part of it, so tests that look
    // back at recent calls still find them.
    EXPECT_LE(f.calls.size(), 4096u);
    EXPECT_GE(f.calls.size(), 2048u);
    EXPECT_EQ(f.calls.back(), "moveStopPlayer");
    EXPECT_EQ(f.calls[f.calls.size() - 2], "moveField");
}

TEST_F(MainSceneTest, OnlyTheFirstBitOfTheChainActs) {
    pastOpening();
    auto& s = build();
    frames(1);
    // Both bits are put in the word at once, and the picture book comes before the menu. The
    // menu's bit must not open a second window in that frame.
    s.buttonFlg = MainScene::BIT_ZUKAN | MainScene::BIT_MENU;
    frames(1);
    EXPECT_NE(s.zukanPop, nullptr);
    EXPECT_EQ(s.menuPop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 1);
}

TEST_F(MainSceneTest, PreserveTapEndsTheWalkAndHidesTheHeaderButtons) {
    pastOpening();
    auto& s = build();
    w.h.pointerDown(320, 600);
    frames(2);
    ASSERT_EQ(s.moveFlg, 1);
    // Added to the word and not assigned, with the release bit as a real tap would bring it.
    s.buttonFlg |= MainScene::BIT_IKESU | MainScene::BIT_UP;
    frames(1);
    ASSERT_NE(s.ikesuPop, nullptr);
    // The window goes directly beneath its marker, which keeps it under the header.
    EXPECT_EQ(s.layout->getChildIndex(s.ikesuPop.get()) + 1,
              s.layout->getChildIndex(s.popDummyUnderHeader.get()));
    EXPECT_FALSE(s.zukanBtn->visible());
    EXPECT_FALSE(s.questBtn->visible());
    EXPECT_DOUBLE_EQ(s.questTuchi->alpha(), 0);
    // The finger was never lifted, so it is the opening window that ended the walk.
    EXPECT_EQ(s.moveFlg, 0);
}

TEST_F(MainSceneTest, ActionTapWhileWalkingKeepsTheWalk) {
    pastOpening();
    auto& s = build();
    w.h.pointerDown(320, 600);
    frames(2);
    ASSERT_EQ(s.moveFlg, 1);
    // The same kind of tap as on the preserve, but the action button must leave the walk under
    // way.
    s.buttonFlg |= MainScene::BIT_KETTEI | MainScene::BIT_UP;
    frames(1);
    EXPECT_EQ(s.moveFlg, 1);
    EXPECT_EQ(field().calls.back(), "ketteiStart");
}

TEST_F(MainSceneTest, ActionPriorityWithTheKey6Gate) {
    pastOpening();
    struct Case {
        int kaiwa, tatemono, gate, key6, cancel, check, enemy;
        const char* expect;
    };
    // What the action button shows: its mode and the target it remembers.
    auto shown = [](const KetteiBtnMC& b) -> std::string {
        if (b.kaiwaId) return "talk " + std::to_string(b.kaiwaId);
        if (b.tatemonoId) return "in " + std::to_string(b.tatemonoId);
        if (b.checkObjectId) return "check " + std::to_string(b.checkObjectId);
        if (b.btnStat == KetteiBtnMC::STAT_HUNT) return "hunt";
        if (b.btnStat == KetteiBtnMC::STAT_NONE) return "none";
        return "mode " + std::to_string(b.btnStat);
    };
    // Talk wins over a building. A gate before event 6 has ended gives nothing, even with an enemy
    // near. Once it has ended the gate can be entered, and after a cancel the choice falls to the
    // object to check and then to the hunt.
    for (const Case& c : {Case{2, 5, 0, 0, 0, 0, 0, "talk 2"}, Case{0, 5, 1, 1, 0, 0, 1, "none"},
                          Case{0, 5, 1, 3, 0, 0, 1, "in 5"}, Case{0, 5, 1, 3, 1, 4, 1, "check 4"},
                          Case{0, 5, 1, 3, 1, 0, 1, "hunt"}, Case{0, 0, 0, 0, 0, 0, 0, "none"}}) {
        setEvent(6, c.key6);
        auto& s = build();
        field().standByKaiwaIdx = c.kaiwa;
        field().standByTatemonoId = c.tatemono;
        field().gateTaikiFlg = c.gate;
        s.ketteiBtn->kaihouKakuninCancelFlg = c.cancel;
        field().standByCheckObjectIdx = c.check;
        field().enemyStanbyFlg = c.enemy;
        frames(1);
        EXPECT_EQ(shown(*s.ketteiBtn), c.expect);
        // The scene keeps its own copy of the button's mode, and the two must agree after the
        // frame.
        EXPECT_EQ(s.ketteiBtnStat, s.ketteiBtn->btnStat);
        s._remove();
        w.root->removeChild(scene.get());
    }
}

TEST_F(MainSceneTest, TapEnabledOffMidWalkStillEndsItOnRelease) {
    pastOpening();
    auto& s = build();
    w.h.pointerDown(320, 600);
    frames(2);
    ASSERT_EQ(s.moveFlg, 1);
    s.tapEnabled(false);
    // The finger moves while the pad is off. The pad stays on screen, but the diver must not
    // follow.
    w.h.pointerMove(400, 600);
    const double x0 = field().playerX();
    frames(2);
    EXPECT_DOUBLE_EQ(field().playerX(), x0);  // no move while off
    EXPECT_TRUE(s.yubiPadMC->visible());
    // The release has to be handled even with taps off; otherwise the walk would still be on when
    // they come back.
    w.h.pointerUp(400, 600);
    frames(2);
    EXPECT_EQ(s.moveFlg, 0);
    EXPECT_FALSE(s.yubiPadMC->visible());
}

TEST_F(MainSceneTest, QuestConversationIds) {
    pastOpening();
    auto& s = build();
    auto& t = w.pro().dataTables;
    // Find one fish quest and one errand quest in the shipped table.
    int fishQ = 0, itemQ = 0;
    // Takes the first quest of each kind, so the test does not depend on fixed quest numbers in
    // the table.
    for (int q = 1; q < 200 && (!fishQ || !itemQ); ++q) {
        if (!fishQ && t.getQuestDataQuestSyubetu(q) == StatusManager::QUEST_TAG_SAKANA) fishQ = q;
        if (!itemQ && t.getQuestDataQuestSyubetu(q) == StatusManager::QUEST_TAG_ITEM) itemQ = q;
    }
    ASSERT_TRUE(fishQ && itemQ);
    sm().orderQuestVec.assign(4, std::vector<int>(6, 0));
    sm().orderQuestVec[1] = {0, fishQ, 999, 0, 1, 0};
    EXPECT_EQ(s.questKaiwaId(1), t.getQuestDataUkewatashiSinarioNo(fishQ));  // none held: the reminder
    const std::string item = t.getQuestDataWatasumono(itemQ);
    // The item is written as category, comma, number: "2,15" would give category 2 and number 15.
    const int cat = std::stoi(item.substr(0, item.find(',')));
    const int no = std::stoi(item.substr(item.find(',') + 1));
    sm().orderQuestVec[2] = {0, itemQ, 0, 0, 1, 0};
    // Picks the list that belongs to the category; whatever is not 1, 2 or 3 lands in the fourth.
    auto* held = cat == 1   ? &sm().getItem1Vec
                 : cat == 2 ? &sm().getItem2Vec
                 : cat == 3 ? &sm().getItem3Vec
                            : &sm().getItem4Vec;
    (*held)[static_cast<std::size_t>(no)] = 0;
    EXPECT_EQ(s.questKaiwaId(2), t.getQuestDataUkewatashiSinarioNo(itemQ));
    (*held)[static_cast<std::size_t>(no)] = 1;
    // With the item in hand the conversation is the one numbered directly after the reminder.
    EXPECT_EQ(s.questKaiwaId(2), t.getQuestDataUkewatashiSinarioNo(itemQ) + 1);
    // An unknown kind opens nothing.
    (*held)[static_cast<std::size_t>(no)] = 0;
    sm().orderQuestVec[3] = {0, 0, 0, 0, 1, 0};  // quest 0: no kind
    EXPECT_EQ(s.questKaiwaId(3), 0);
    // An id of 0 has to stop here without opening an empty box.
    s.kaiwaStartQuest(3);
    EXPECT_EQ(s.kaiwaBoxPop, nullptr);
}

TEST_F(MainSceneTest, GateBeforeKey4ShowsConversation8AndKeepsEncounters) {
    pastOpening();
    // Event 4 has not ended, so the gate answers with a conversation and not with its own confirm
    // window.
    setEvent(4, 1);
    auto& s = build();
    s.kaihouKakuninStart(1, 2);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, 8);
    EXPECT_EQ(s.kaiwaBoxPop->syutokusakiNo, KaiwaBoxPop::KAIWA_STORY);
    EXPECT_EQ(s.notEncountTimeFlg, 0);
    EXPECT_EQ(s.kaihouKakuninPop, nullptr);
}

}  // namespace

namespace {

// Puts the show straight into its holding state, so the frame counts do not depend on how the item
// came up.
TEST_F(MainSceneTest, PowerUpShowHoldsTwelveFramesThenFadesInTwentyAndGrantsOnce) {
    pastOpening();
    auto& s = build();
    int granted = 0;
    s.itemTojoEnsyutuMC->setVisible(true);
    s.itemTojoEnsyutuMC->setY(530);
    s.itemEnsyutucallBackFunction = [&] { ++granted; };
    s.itemTojoEnsyutuChuStat = 2;
    s.delayCnt = 0;
    // Only the difference is checked, since the sound may have played before.
    const int se = w.soundsPlayed("SE_item_use_2");
    frames(11);
    EXPECT_EQ(s.itemTojoEnsyutuChuStat, 2);
    frames(1);
    EXPECT_EQ(s.itemTojoEnsyutuChuStat, 3);
    EXPECT_EQ(w.soundsPlayed("SE_item_use_2"), se + 1);
    // Nineteen of the twenty fading frames; the callback must not come while the picture can still
    // be seen.
    frames(19);
    EXPECT_EQ(granted, 0);
    frames(1);  // alpha reaches 0 on the 20th fading frame
    EXPECT_EQ(granted, 1);
    // State, visibility, strength and height all go back to their starting values, so the next
    // item can use the same clip.
    EXPECT_EQ(s.itemTojoEnsyutuChuStat, 0);
    EXPECT_FALSE(s.itemTojoEnsyutuMC->visible());
    EXPECT_DOUBLE_EQ(s.itemTojoEnsyutuMC->alpha(), 1);
    EXPECT_DOUBLE_EQ(s.itemTojoEnsyutuMC->y(), StatusManager::ITEM_ENSYUTU_START_Y);
    // Thirty more frames show that the callback is not run a second time.
    frames(30);
    EXPECT_EQ(granted, 1);
}

TEST_F(MainSceneTest, ThePreserveWiggleTakesSixteenFrames) {
    pastOpening();
    auto& s = build();
    // The three phases take 4, 8 and 4 frames, 16 in all. Each is checked at its end, and the last
    // one also a frame early.
    s.ieksuAnimFlg = 1;
    // Taps on the button are turned off here by hand, so the final check proves that the end of
    // the wiggle turns them on again.
    s.ikesuBtn->setMouseEnabled(false);
    frames(4);
    EXPECT_EQ(s.ieksuAnimFlg, 2);
    frames(8);
    EXPECT_EQ(s.ieksuAnimFlg, 3);
    frames(3);
    EXPECT_EQ(s.ieksuAnimFlg, 3);
    frames(1);
    EXPECT_EQ(s.ieksuAnimFlg, 0);
    EXPECT_DOUBLE_EQ(s.ikesuBtn->rotation(), 0);
    EXPECT_TRUE(s.ikesuBtn->mouseEnabled());
}

}  // namespace
