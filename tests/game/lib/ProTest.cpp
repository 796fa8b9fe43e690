// The game-state hub: where the next scene of play arrives, the regeneration rate, the flags
// that scenes leave for each other, and the small operations on the model the title relies on.
#include <memory>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Log.h"
#include "engine/display/DisplayObjectContainer.h"

namespace gamestate_test {
namespace {

// Adds a way to seed the save. The hub reads the store while it is being built, so savedStart has
// to run before makePro. Numbers go in as text here, and tests that read the disk back find them
// as integers.
class ProTest : public GameStateTest {
  protected:
    void savedStart(const char* field, const char* area) {
        store->data.set("loadOK", SaveValue("1"));
        store->data.set("playerFieldNo", SaveValue(field));
        store->data.set("playerAreaNo", SaveValue(area));
        store->data.set("playerPosVec", SaveValue(SaveValue::VN{1, 2, 3, 4, 5, 6}));
    }
};

TEST_F(ProTest, HubStartsAtTheSavedFieldAreaAndPosition) {
    savedStart("8", "11");
    auto pro = makePro();
    EXPECT_EQ(pro->getSelectFieldNo(), 8);
    EXPECT_EQ(pro->getCurrentAreaNo(), 11);
    EXPECT_EQ(pro->nextMovePosVec, (Pro::Position{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(pro->titleToMainSceneFlg);
    EXPECT_FALSE(pro->interFlg);
    EXPECT_TRUE(pro->currentBGMName.empty());
    EXPECT_EQ(pro->shadowColorTransform.redOffset, 0x0A);
    EXPECT_EQ(pro->shadowColorTransform.greenOffset, 0x0E);
    EXPECT_EQ(pro->shadowColorTransform.blueOffset, 0x35);
    EXPECT_EQ(pro->shadowColorTransform.alphaMultiplier, 1);
}

TEST_F(ProTest, FirstMoveResumesAtTheArrivalPointOfTheSavedArea) {
    struct Case {
        const char* area;
        int currentArea;
        Pro::Position pos;
    };
    const Case cases[] = {
        {"2", 2, {-200.5, -201, 202, 203, 204, 205}},
        {"11", 11, {-300.5, -301, 302, 303, 304, 305}},  // area 11 is on row 3
        {"0", 1, {-100.5, -101, 102, 103, 104, 105}},    // area 0 reads as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        store = std::make_unique<testsupport::MemorySaveStore>();
        savedStart("16", c.area);
        auto pro = makePro();
        // Moves the hub away first, so the checks show that setFirstMove goes back to the saved
        // field 16 and takes the position from the area's row, neither the 9s nor the saved 1 to
        // 6.
        pro->moveSelectField(3, Pro::Position{9, 9, 9, 9, 9, 9});
        pro->setFirstMove();
        EXPECT_EQ(pro->getSelectFieldNo(), 16);
        EXPECT_EQ(pro->getCurrentAreaNo(), c.currentArea);
        EXPECT_EQ(pro->nextMovePosVec, c.pos);
    }
}

// A saved place the tables do not hold cannot be built: the load takes it to one they hold, the
// field's first area, else the area's own field, else the first field's area 1, and the game
// resumes at that area's arrival point.
TEST_F(ProTest, AStartPlaceTheTablesDoNotHoldResumesAtAPlaceTheyHold) {
    struct Case {
        const char* field;
        const char* area;
        int fieldNo;
        int areaNo;
        Pro::Position pos;
    };
    // The five area rows all name field 1, and the field table ends at 49. That is why field 16,
    // though it exists, falls back to field 1. The last pair stays as saved although area 11's row
    // names field 1: both numbers being in the tables is enough.
    const Case cases[] = {
        {"100", "11", 1, 11, {-300.5, -301, 302, 303, 304, 305}},  // no field 100: area 11's field
        {"50", "2", 1, 2, {-200.5, -201, 202, 203, 204, 205}},     // one past the last field
        {"100", "40", 1, 1, {-100.5, -101, 102, 103, 104, 105}},   // neither is held
        {"1", "40", 1, 1, {-100.5, -101, 102, 103, 104, 105}},     // no area 40: field 1's first
        {"16", "40", 1, 1, {-100.5, -101, 102, 103, 104, 105}},    // field 16 has no area at all
        {"8", "11", 8, 11, {-300.5, -301, 302, 303, 304, 305}},    // both held: as saved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "/" + c.area);
        // A fresh store for each case keeps the place written by the previous one out of this
        // load. The previous hub, built over the old store, is already gone because it lives
        // inside the loop body.
        store = std::make_unique<testsupport::MemorySaveStore>();
        savedStart(c.field, c.area);
        auto pro = makePro();
        pro->setFirstMove();
        EXPECT_EQ(pro->getSelectFieldNo(), c.fieldNo);
        EXPECT_EQ(pro->getCurrentAreaNo(), c.areaNo);
        EXPECT_EQ(pro->nextMovePosVec, c.pos);
        // The place held is what the next save writes.
        pro->statusManager.onFlush();
        // onFlush only asks for the save; the write to disk happens in the frame step.
        pro->statusManager.play_loop();
        EXPECT_EQ(store->disk.get("playerFieldNo"), SaveValue(c.fieldNo));
        EXPECT_EQ(store->disk.get("playerAreaNo"), SaveValue(c.areaNo));
    }
}

TEST_F(ProTest, AreaZeroBecomesOneInTheSaveWithTheNextSaveWithoutMarking) {
    savedStart("1", "0");
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    pro->setFirstMove();
    EXPECT_EQ(sm.playerAreaNo, 1);
    // The correction from 0 to 1 does not request a save by itself; it is written along with
    // whatever save comes next.
    EXPECT_EQ(sm.soFlushFlg, 0);
    sm.onFlush();
    sm.play_loop();
    EXPECT_EQ(store->disk.get("playerAreaNo"), SaveValue(1));
}

TEST_F(ProTest, RegenerationRateFollowsTheLifeMaximum) {
    auto pro = makePro();
    // The rate is the life maximum divided by 300. Level 1 has a base life of 100 in RankData,
    // which gives 1/3, and the rate changes only once setLifeInterval is called after the maximum
    // does.
    EXPECT_DOUBLE_EQ(pro->lifeIntervalKaihuku, 1.0 / 3.0);
    pro->lifeUpTank = 0.5;
    pro->statusManager.playerLifeMax = 160;
    pro->setLifeInterval();
    EXPECT_DOUBLE_EQ(pro->lifeIntervalKaihuku, 160.0 / 300.0);
    EXPECT_DOUBLE_EQ(pro->lifeUpTank, 0.5) << "the tank keeps its fraction";
}

TEST_F(ProTest, MoveToTheCurrentFieldChangesOnlySelectionAndPosition) {
    auto pro = makePro();
    const int area = pro->getCurrentAreaNo();
    pro->currentBGMName = "BGM_town01";
    // A hub over an empty store starts in field 1, so this is a move to the field it is already
    // in. Area and music have to survive it.
    pro->moveSelectField(1, Pro::Position{-1, -2, 3, 4, 5, 6});
    EXPECT_EQ(pro->getSelectFieldNo(), 1);
    EXPECT_EQ(pro->nextMovePosVec, (Pro::Position{-1, -2, 3, 4, 5, 6}));
    EXPECT_EQ(pro->getCurrentAreaNo(), area);
    EXPECT_EQ(pro->currentBGMName, "BGM_town01");
    pro->moveSelectField(26, Pro::Position{});
    EXPECT_EQ(pro->getSelectFieldNo(), 26);
}

TEST_F(ProTest, ChangeAreaClearsTheMusicOnlyWhenAskedToShowTheLocation) {
    auto pro = makePro();
    pro->currentBGMName = "BGM_town01";
    pro->changeArea(5);
    EXPECT_EQ(pro->getCurrentAreaNo(), 5);
    EXPECT_EQ(pro->currentBGMName, "BGM_town01");
    // The second argument is what clears the music name. Area 3 has no row in this table, since
    // row 3 holds area 11, yet changeArea takes the number as given.
    pro->changeArea(3, 1);
    EXPECT_EQ(pro->getCurrentAreaNo(), 3);
    EXPECT_TRUE(pro->currentBGMName.empty());
}

TEST_F(ProTest, AfterEventPositionKeepsItsSixNumbersInOrder) {
    auto pro = makePro();
    pro->setAfterEventPos(-718.15, -851.85, 1038.45, 1381.85, 1038.45, 1381.85);
    EXPECT_EQ(pro->afterEventPosVec, (Pro::Position{-718.15, -851.85, 1038.45, 1381.85, 1038.45, 1381.85}));
}

TEST_F(ProTest, TurtleIsAwayWhileKey102OrTheRowAfterItWaits) {
    auto pro = makePro();
    auto& events = pro->statusManager.eventStatusVec;
    const int row = pro->statusManager.getEventNoIndex(102);
    // The cases below write to rows 6 and 7 directly, so the test stops here if key 102 is on
    // another row.
    ASSERT_EQ(row, 6);
    struct Case {
        int at102;
        int after;
        bool away;
    };
    // A state of 1 on either row means away; 0, 2 and 3 do not. In {3, 1} the row of key 102 is
    // past waiting and the row after it, key 103, decides.
    const Case cases[] = {{1, 0, true}, {3, 1, true}, {2, 0, false}, {3, 3, false}, {0, 0, false}};
    for (const auto& c : cases) {
        events[6] = c.at102;
        events[7] = c.after;
        EXPECT_EQ(pro->checkKameFuzai(), c.away) << c.at102 << "," << c.after;
    }
}

TEST_F(ProTest, EventKeySearchGivesRowOneForAKeyNoRowHas) {
    auto pro = makePro();
    EXPECT_EQ(pro->statusManager.getEventNoIndex(60), 4);
    EXPECT_EQ(pro->statusManager.getEventNoIndex(10), 10);
    // Row 1 is also the real row of key 1, so a caller cannot tell a missing key from that one by
    // the result.
    EXPECT_EQ(pro->statusManager.getEventNoIndex(4242), 1);
}

TEST_F(ProTest, ShadowTintsAndTheSavedTransformComesBack) {
    auto pro = makePro();
    auto clip = std::make_shared<rt::Sprite>();
    rt::ColorTransform own;
    own.alphaMultiplier = 0.5;
    clip->setColorTransform(own);
    // The caller keeps the clip's own transform and hands it back to endShadow. changeShadow
    // replaces the transform rather than combining the two, so the clip's alpha of 0.5 gives way
    // to 1 while it is shaded.
    const rt::ColorTransform before = clip->colorTransform();
    pro->changeShadow(*clip);
    EXPECT_EQ(clip->colorTransform(), pro->shadowColorTransform);
    pro->endShadow(*clip, before);
    EXPECT_EQ(clip->colorTransform(), own);
}

TEST_F(ProTest, GlobalPointIsTheOriginOnTheStage) {
    auto pro = makePro();
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(100);
    parent->setY(50);
    parent->setScale(2);
    auto child = std::make_shared<rt::Sprite>();
    child->setX(10);
    child->setY(-5);
    parent->addChild(child);
    // The parent's scale applies to the child's offset before the parent's position is added: 100
    // + 2 * 10 = 120 and 50 + 2 * -5 = 40.
    EXPECT_EQ(pro->getGlobalPoint(*child), (rt::Point{120, 40}));
}

// ---- Small operations on the model that the title and the menus call ----

TEST_F(ProTest, SoundSwitchesStoreTheModeAndTurnTheVolume) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    std::vector<int> bgm;
    std::vector<int> se;
    // These stand in for the sound output and record each volume change as 1 or 0, in order. The
    // mode 7 further down is stored but adds no entry, so the list ends as 0, 1.
    sm.bgmVolumeSwitch = [&](bool on) { bgm.push_back(on); };
    sm.seVolumeSwitch = [&](bool on) { se.push_back(on); };
    sm.play_loop();

    sm.changeSoundModeBGM(StatusManager::SOUND_OFF, 0);
    EXPECT_EQ(sm.soundBgmFlg, 0);
    EXPECT_EQ(sm.soFlushFlg, 0) << "flush 0 mutes without marking";
    // Without the second argument the change also marks the save.
    sm.changeSoundModeBGM(StatusManager::SOUND_ON);
    EXPECT_EQ(sm.soFlushFlg, 1);
    sm.changeSoundModeBGM(7, 0);  // stored, but no volume change
    EXPECT_EQ(sm.soundBgmFlg, 7);
    EXPECT_EQ(bgm, (std::vector<int>{0, 1}));

    sm.changeSoundModeSE(StatusManager::SOUND_OFF);
    EXPECT_EQ(sm.soundSeFlg, 0);
    EXPECT_EQ(se, (std::vector<int>{0}));
}

TEST_F(ProTest, TitleAndTermsOperationsMarkTheSave) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    struct Case {
        const char* name;
        std::function<void()> run;
        std::function<bool()> done;
    };
    // Each case pairs an operation with a check of the one record it changes. The mark is cleared
    // before every run, so it can only come from that operation.
    const Case cases[] = {
        {"setSyougou", [&] { sm.setSyougou(4); }, [&] { return sm.playerSyougou == "ゴールドダイバー"; }},
        {"setGuideRestart", [&] { sm.guideEnd = 1, sm.setGuideRestart(); }, [&] { return sm.guideEnd == 0; }},
        {"checkKiyakuDoui", [&] { sm.checkKiyakuDoui(); }, [&] { return sm.kiyakuDouiFlg == 1; }},
        {"addLogCntInsute", [&] { sm.addLogCntInsute(2); }, [&] { return sm.logCntInsute == 2; }},
        {"setBossStat", [&] { sm.setBossStat(17, 6); }, [&] { return sm.bossStatVec[17] == 6; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sm.soFlushFlg = 0;
        c.run();
        EXPECT_TRUE(c.done());
        EXPECT_EQ(sm.soFlushFlg, 1);
    }
}

TEST_F(ProTest, OperationsIgnoreNumbersOutsideTheirRecords) {
    // Set up before the hub is built, so the count at the end covers construction too: five lines
    // means one for each refused call and none from building the hub.
    rt::LogCapture log;
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    sm.setSyougou(7);
    sm.setSyougou(-1);
    // The record has 201 entries, 0 to 200, so 201 is the first number outside it. The size check
    // below shows that a refused write does not make it grow.
    sm.setBossStat(201, 1);
    sm.setBossStat(StatusManager::BLANK_NO, 1);
    sm.addZissekiCntFirst(57, 1);
    EXPECT_EQ(sm.playerSyougou, "ヒヨッコダイバー");
    EXPECT_EQ(sm.bossStatVec.size(), 201u);
    EXPECT_EQ(log.lines().size(), 5u);
}

}  // namespace
}  // namespace gamestate_test
