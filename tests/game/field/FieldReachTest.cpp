// What the action button can reach, with precedence between the kinds and the check mark, and
// the story events fired by a place, an area or the complete encyclopedia.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "mc/GuideYajirushiMC.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// A character told apart from a plain test_chara by syubetu 2 alone. The field then puts it on
// stand-by through standByKoteiFishIdx instead of standByKaiwaIdx.
class TestFishChara : public TestChara {
  public:
    TestFishChara() : TestChara("test_FishChara") { syubetu = 2; }
};
RT_BIND_CLASS(TestFishChara, "test_FishChara");

class TestGuide : public FieldGuideArrow {
  public:
    bool guideFlg() const override { return on; }
    void toEnabledGuide(bool v) override { on = v; }
    // Stored as {px, py, dx, dy}: the pin first, then the diver. With the diver at his starting
    // place the last two read 320, 680.
    void updateGuidePos(double px, double py, double dx, double dy) override {
        updates.push_back({px, py, dx, dy});
    }
    int mokutekiIndex() const override { return row; }
    int mokutekiNo() const override { return pin; }
    void setMokuteki(int index, int no) override {
        row = index;
        pin = no;
    }
    bool on = true;
    // The row is the event data row in which the pin is looked up; pin 1 selects its PinX and
    // PinY, pin 2 its Pin2X.
    int row = 2, pin = 1;
    std::vector<std::array<double, 4>> updates;
};

class FieldReachTest : public FieldWorld {
  protected:
    // The fish's rectangle is centred on its origin. Placed at (330, 700) it covers x 270 to 390
    // and y 660 to 740, so the diver's start at (320, 680) lies inside it.
    void SetUp() override {
        FieldWorld::SetUp();
        rt::Library::of(w.h.runtime())
            .loadJson(
                R"({"symbols": [{"name": "test_FishChara", "draw": [{"fill": "#88CCEE"}, {"rect": [-60, -40, 120, 80]}]}]})",
                "fish-chara");
    }
    // Builds a field from the standard figures followed by the extra ones, and runs
    // dispControl(true) so that visibility is settled before the first frame. The result has to be
    // stored in the member field, because moveDiver() works on that.
    std::shared_ptr<TestField> room(std::vector<Placed> extra, int fieldNo = 3, int cols = 2, int rows = 1) {
        select(fieldNo);
        auto t = figures();
        t.insert(t.end(), extra.begin(), extra.end());
        auto f = build("test_reach", cols, rows, t);
        f->dispControl(true);
        return f;
    }
    // Keys are not indexes: getEventNoIndex turns the key into its row of eventStatusVec. The row
    // is used unchecked, so the key must exist.
    void endEvent(int key) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] =
            StatusManager::EVENT_STAT_END;
    }
    // Leaves the given key as the sole waiting event. Other waiting events become ended, while
    // events in another state keep it.
    void waitFor(int key) {
        // This pass comes first; run after the assignment below, it would end the chosen key as
        // well.
        for (auto& s : sm().eventStatusVec)
            if (s == StatusManager::EVENT_STAT_HASSEI) s = StatusManager::EVENT_STAT_END;
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] =
            StatusManager::EVENT_STAT_HASSEI;
    }
    void moveDiver(double x, double y) {
        field->playerMC->setX(x);
        field->playerMC->setY(y);
    }
};

// The handover takes two frames: in the first both stand-bys are set, in the second the building's
// is released because a character is held.
TEST_F(FieldReachTest, ACharacterInReachTakesOverFromABuildingInTheNextFrame) {
    field = room({{"tatemono_1", "test_tatemono", 400, 700}, {"character_1", "test_chara", 330, 700}});
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 1);
    EXPECT_EQ(field->standByKaiwaIdx, 1);
    EXPECT_EQ(field->checkDispMC->x(), 330);  // the mark went on to the character
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 0);
    EXPECT_EQ(field->standByKaiwaIdx, 1);
    EXPECT_TRUE(field->checkDispMC->visible());
}

TEST_F(FieldReachTest, TheLaterBuildingInReachWinsAndFacadesNeverDo) {
    field = room({{"tatemono_1", "test_tatemono", 380, 700},
                  {"tatemono_2", "test_tatemono", 300, 700},
                  {"tatemono_3", "test_tatemono", 320, 700}});
    // Vectors are indexed by the number in the name, so this is tatemono_3. It stands at the
    // diver's own x of 320 and comes last, so a result of 2 shows that the flag excludes it.
    field->tatemonoVec[3]->hariboteFlg = true;
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 2);
    // Buildings and gates share standByTatemonoId; a zero here says that the number means a
    // building.
    EXPECT_EQ(field->gateTaikiFlg, 0);
    moveDiver(1100, 680);  // out of reach: released
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 0);
    EXPECT_FALSE(field->checkDispMC->visible());
}

TEST_F(FieldReachTest, GatesAreOutOfReachUntilEventKeySixHasEnded) {
    field = room({{"gate_1", "test_gate", 380, 700}});
    field->gateVec[1]->setUnLock();
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 0);
    endEvent(6);
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 1);
    EXPECT_EQ(field->gateTaikiFlg, 1);
    EXPECT_TRUE(field->checkDispMC->visible());
}

// The request is not repeated while the diver stays near, and leaving rearms it. Leaving also
// clears cancelFlg, so an earlier refusal does not silence the next approach.
TEST_F(FieldReachTest, ALockedGateAsksToUnlockOncePerApproach) {
    field = room({{"gate_1", "test_gate", 380, 700}});
    endEvent(6);
    auto& g = *field->gateVec[1];
    g.kaihouIndex = 17;
    g.setLock(16000);
    for (int i = 0; i < 3; ++i) field->play_loop();
    EXPECT_EQ(scene.asks, (std::vector<std::pair<int, int>>{{1, 17}}));
    scene.cancelFlg = 1;  // the player declined
    moveDiver(1100, 680);
    field->play_loop();
    EXPECT_EQ(field->standByTatemonoId, 0);
    EXPECT_EQ(scene.cancelFlg, 0);
    moveDiver(320, 680);
    field->play_loop();
    EXPECT_EQ(scene.asks.size(), 2u);
}

TEST_F(FieldReachTest, AnOpenedObstacleGateOffersNothing) {
    field = room({{"gate_1", "test_gate", 380, 700}});
    endEvent(6);
    auto& g = *field->gateVec[1];
    // With key 6 ended and the gate made visible, the obstacle flag together with the open state
    // is what is left to keep it from being offered.
    g.gateIwaFlg = true;
    g.setUnLock();
    g.setVisible(true);  // even where it were shown
    scene.cancelFlg = 1;
    field->checkProximity();
    EXPECT_EQ(field->standByTatemonoId, 0);
    EXPECT_EQ(scene.cancelFlg, 0);
}

// The second character stands only 20 units to the side of the diver, so a zero standByKaiwaIdx
// shows that the search stopped at the fish.
TEST_F(FieldReachTest, AFixedFishOverTheDiverEndsTheCharacterSearchAndTakesTheMark) {
    field = room({{"character_1", "test_FishChara", 330, 700}, {"character_2", "test_chara", 340, 700}});
    auto* fish = dynamic_cast<TestChara*>(field->characterVec[1].get());
    field->play_loop();
    EXPECT_EQ(field->standByKaiwaIdx, 0);
    EXPECT_EQ(field->standByKoteiFishIdx, 1);
    EXPECT_EQ(fish->calls.back(), "setTarget");
    EXPECT_EQ(field->checkDispMC->x(), 330);
    fish->hideTarget = true;
    field->play_loop();
    EXPECT_EQ(field->standByKoteiFishIdx, 0);
    EXPECT_EQ(fish->calls.back(), "endTarget");
}

TEST_F(FieldReachTest, WhileABoxIsOpenAStandByIsSetButTheMarkStays) {
    field = room({{"character_1", "test_chara", 330, 700}});
    scene.box = true;
    field->play_loop();
    EXPECT_EQ(field->standByKaiwaIdx, 1);
    EXPECT_FALSE(field->checkDispMC->visible());
}

// Unlike buildings, the first object in order wins: number 2 at 325 is nearer to 320 than number 1
// at 330, and number 1 is still taken.
TEST_F(FieldReachTest, ExaminableObjectsYieldToCharacters) {
    field = room({{"checkObject_1", "test_check", 330, 690},
                  {"checkObject_2", "test_check", 325, 690},
                  {"character_1", "test_chara", 900, 700}});
    for (std::size_t i = 1; i < field->checkObjectVec.size(); ++i) field->checkObjectVec[i]->setVisible(true);
    field->play_loop();
    EXPECT_EQ(field->standByCheckObjectIdx, 1);  // the first that qualifies
    field->characterVec[1]->setX(330);           // a character comes into reach
    field->checkProximity();
    EXPECT_EQ(field->standByKaiwaIdx, 1);
    field->checkProximity();
    EXPECT_EQ(field->standByCheckObjectIdx, 0);
}

// takarabakoFlg holds the number of the chest in reach. Stepping away sets it back to 0 and sends
// the close call with the number it held.
TEST_F(FieldReachTest, ChestsOfferTheButtonOrOpenTheGoldConfirmationAndStepOffRemovesIt) {
    field = room({{"takarabako_1", "test_map_takarabakoMC", 330, 690}});
    field->play_loop();
    EXPECT_EQ(field->takarabakoFlg, 1);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"openTakarabako(1)"});
    moveDiver(1100, 680);
    field->play_loop();
    EXPECT_EQ(field->takarabakoFlg, 0);
    EXPECT_EQ(scene.calls.back(), "closetakarabako(1)");
    EXPECT_FALSE(field->checkDispMC->visible());
}

// The limit itself is outside: with a distance of 200, an offset of 199.9 fires on either axis,
// while 200 on x and -200 on y do not.
TEST_F(FieldReachTest, ADistanceTriggerFiresInsideItsBoxCutToWholeNumbers) {
    struct Case {
        double dx, dy;
        bool fires;
    };
    for (const Case& c :
         {Case{199.9, 0, true}, Case{200, 0, false}, Case{0, 199.9, true}, Case{0, -200, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        waitFor(2);
        ASSERT_EQ(pro().dataTables.getEventPointDataDisX(1), 200);
        field = room({{"eventPoint_1", "test_point", 1000, 1000}}, 1, 16, 3);
        moveDiver(1000 + c.dx, 1000 + c.dy);
        scene.calls.clear();
        field->play_loop();
        const int row = sm().getEventNoIndex(2);
        EXPECT_EQ(sm().eventStatusVec[static_cast<std::size_t>(row)],
                  c.fires ? StatusManager::EVENT_STAT_KAISHI : StatusManager::EVENT_STAT_HASSEI);
        if (c.fires) {
            // The order counts: the story opens, then the held touch is released, then the
            // objective pins are hidden. The story is named by the event id from the row, not by
            // the key.
            EXPECT_EQ(scene.calls, (std::vector<std::string>{
                                       "kaiwaStartStory(" +
                                           std::to_string(pro().dataTables.getEventDataEventId(row)) + ")",
                                       "latchTouchReleased(0)", "hideMokutekiPins(0)"}));
        }
        // The next pass builds another field; without this the old one would remain under the
        // root.
        w.root->removeChild(field.get());
    }
}

TEST_F(FieldReachTest, TheGuideArrowFollowsItsPinAndGoesOffWhenAPlaceEventStarts) {
    waitFor(2);
    field = room({{"eventPoint_1", "test_point", 2000, 2000}}, 1, 16, 3);
    TestGuide guide;
    // The field keeps a bare pointer to this local object, so it is cleared at the end of the
    // test, before the guide is destroyed and while the field still lives.
    field->guideYajirushiMC = &guide;
    field->play_loop();
    auto& tables = pro().dataTables;
    ASSERT_EQ(guide.updates.size(), 1u);
    EXPECT_EQ(guide.updates[0],
              (std::array<double, 4>{static_cast<double>(tables.getEventDataPinX(2)),
                                     static_cast<double>(tables.getEventDataPinY(2)), 320, 680}));
    moveDiver(2000, 2000);
    field->play_loop();
    EXPECT_FALSE(guide.on);
    guide.pin = 2;
    guide.on = true;
    field->play_loop();
    EXPECT_EQ(guide.updates.back()[0], tables.getEventDataPin2X(2));
    field->guideYajirushiMC = nullptr;
}

TEST_F(FieldReachTest, TheGuideRebuildPointsAtTheObjectivesPinOnThisField) {
    waitFor(2);
    endEvent(1);
    sm().guideDisp = 1;
    field = room({}, 1, 16, 3);
    field->reloadGuide();
    auto* arrow = dynamic_cast<GuideYajirushiMC*>(field->guideYajirushiMC);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), field.get());
    EXPECT_EQ(arrow->mokutekiIndex(), sm().getEventNoIndex(2));
    EXPECT_EQ(arrow->mokutekiNo(), 1);
    EXPECT_TRUE(arrow->visible());
    EXPECT_TRUE(arrow->guideFlg());
    EXPECT_FALSE(arrow->mouseEnabled());
    // The toggle off hides it; on again, a new arrow takes its place.
    sm().guideDisp = 0;
    field->reloadGuide();
    EXPECT_FALSE(arrow->visible());
    EXPECT_EQ(field->guideYajirushiMC, arrow);
    sm().guideDisp = 1;
    // This may replace the arrow object, so the old pointer is not used from here on and the
    // field's member is read afresh.
    field->reloadGuide();
    ASSERT_NE(field->guideYajirushiMC, nullptr);
    EXPECT_TRUE(dynamic_cast<GuideYajirushiMC*>(field->guideYajirushiMC)->visible());
    // Toggling does not pile arrows up.
    int arrows = 0;
    for (const auto& child : field->children())
        arrows += dynamic_cast<GuideYajirushiMC*>(child.get()) ? 1 : 0;
    EXPECT_EQ(arrows, 1);
    // An objective with no pin on this field gets none and switches the arrow off.
    waitFor(45);
    auto* last = field->guideYajirushiMC;
    field->reloadGuide();
    EXPECT_EQ(field->guideYajirushiMC, last);
    EXPECT_FALSE(last->guideFlg());
}

// The diver starts on the point, so the box is the one thing that changes between the two frames.
// The battle flag stays set in both, so it is not what holds the trigger back.
TEST_F(FieldReachTest, APlaceTriggerWaitsForTheConversationBoxToClose) {
    waitFor(2);
    field = room({{"eventPoint_1", "test_point", 320, 680}}, 1, 16, 3);
    scene.box = true;
    scene.battle = true;  // triggers run while paused too
    field->play_loop();
    const auto row = static_cast<std::size_t>(sm().getEventNoIndex(2));
    EXPECT_EQ(sm().eventStatusVec[row], StatusManager::EVENT_STAT_HASSEI);
    scene.box = false;
    field->play_loop();
    EXPECT_EQ(sm().eventStatusVec[row], StatusManager::EVENT_STAT_KAISHI);
}

// A gate's passage names the new area as it starts; the area's event waits until the passage
// has landed the diver on the far side, so that he is where the conversation shows.
TEST_F(FieldReachTest, AnAreaTriggerWaitsForAGatePassageToLandTheDiver) {
    waitFor(62);
    const auto row = static_cast<std::size_t>(sm().getEventNoIndex(62));
    auto& tables = pro().dataTables;
    ASSERT_EQ(tables.getEventDataNextEventKidouStatus(static_cast<int>(row)), "area");
    const int area = tables.getEventDataNextEventKidouNo(static_cast<int>(row));
    field = room({}, 1, 16, 3);
    scene.calls.clear();
    field->setWarpMoveSyori({-1000, -1500, 1400, 2100, 1400, 2100});
    pro().changeArea(area);
    int frames = 0;
    // The cap of 100 frames turns a passage that does not end into a failed assertion instead of
    // an endless loop.
    while (field->warpMoveFlg != 0 && frames < 100) {
        field->play_loop();
        ++frames;
        // Asked again after the frame, because the frame that lands the diver may already start
        // the event.
        if (field->warpMoveFlg != 0) {
            ASSERT_EQ(sm().eventStatusVec[row], StatusManager::EVENT_STAT_HASSEI) << "frame " << frames;
        }
    }
    ASSERT_EQ(field->warpMoveFlg, 0);
    EXPECT_EQ(field->playerMC->x(), 1400);
    EXPECT_EQ(field->playerMC->y(), 2100);
    EXPECT_EQ(field->x(), -1000);
    if (sm().eventStatusVec[row] != StatusManager::EVENT_STAT_KAISHI) field->play_loop();
    EXPECT_EQ(sm().eventStatusVec[row], StatusManager::EVENT_STAT_KAISHI);
    const std::string opened =
        "kaiwaStartStory(" + std::to_string(tables.getEventDataEventId(static_cast<int>(row))) + ")";
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), opened), 1);
}

// Key 2 waits for a point that this layout does not contain. Both frames look for it, but the
// second must not report it again.
TEST_F(FieldReachTest, AMissingTriggerPointIsLoggedOnce) {
    waitFor(2);
    field = room({}, 1, 16, 3);
    field->play_loop();
    field->play_loop();
    int logged = 0;
    for (const auto& l : w.logs.lines()) logged += l.find("trigger point 1") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace fieldtest

namespace fieldtest {
namespace {

// The numbers 5, 2 and 3 match nothing placed here; they must be reset to 0 rather than used as
// indexes.
TEST_F(FieldReachTest, AStandByThatNamesNothingIsLetGo) {
    field = room({});
    field->standByKaiwaIdx = 5;
    field->standByKoteiFishIdx = 2;
    field->takarabakoFlg = 3;
    field->checkProximity();
    EXPECT_EQ(field->standByKaiwaIdx, 0);
    EXPECT_EQ(field->standByKoteiFishIdx, 0);
    EXPECT_EQ(field->takarabakoFlg, 0);
}

}  // namespace
}  // namespace fieldtest
