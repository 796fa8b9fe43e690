// The small places entered from the layers, over small drawn layouts and the shipped tables: the
// houses, police boxes and ladders put the diver back where their tables say; ladders 3 and 4
// stop him at their warning line between two story events; a shrine built while its victory waits
// stages the victory at once; the caves, the long ladder and the secret areas count their first
// arrival; the gold harpoon stands until owned; the minded house shows who minds it; the chief's
// house lets its officers in and resumes play after the ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tables.h"
#include "field/FieldClasses.h"
#include "field/FieldHooks.h"
#include "field/FieldMoves.h"
#include "lib/SoundMaster.h"
#include "support/FieldWorld.h"
#include "support/LibraryWithoutFields.h"

namespace fieldtest {
namespace {

using SM = StatusManager;
using Pos = Pro::Position;

// The cases share one order. fresh() starts over; events, boss states, area and ownership are set
// next; place() then builds the field, which reads much of that state while it is built. After
// that play_loop() runs, if at all, and the scene's calls, the sound counts and the next position
// are read. State set after place() would come too late for what is decided during building.
class FieldSmallPlacesTest : public FieldPlaceWorld {
  protected:
    // Matches the whole recorded text, arguments included, so "toMainScene(1)" would not count as
    // "toMainScene(0)".
    int calls(const std::string& call) const {
        return static_cast<int>(std::count(scene.calls.begin(), scene.calls.end(), call));
    }
    // Names count from 1, in line with the field's own numbering, and the first figure already
    // stands one step of 150 to the right of x: 4 figures from x 600 stand at 750, 900, 1050 and
    // 1200.
    static std::vector<Placed> numbered(const std::string& head, const std::string& symbol, int n, double x,
                                        double y) {
        std::vector<Placed> v;
        for (int i = 1; i <= n; ++i) v.push_back({head + std::to_string(i), symbol, x + i * 150.0, y});
        return v;
    }
};

TEST_F(FieldSmallPlacesTest, HousesAndPoliceBoxesPutTheDiverBackInFrontOfTheirBuilding) {
    struct Case {
        int field;
        int target;
        Pos pos;
        bool doorSound;
    };
    // ROOM_01 reads its constant, not its building's row (-3953.3, -3156.8, ...); every other
    // house reads its building's row with the fractions kept; ROOM_14 leaves silently; the police
    // boxes give the player's spot as the default one.
    const std::vector<Case> cases{
        {3, 1, {-3942.95, -3192.25, 4257.2, 3722.2, 4257.2, 3722.2}, true},
        {9, 8, {-1888.55, -1751, 2208.55, 2281, 2208.55, 2281}, true},
        {10, 8, {-4061.6, -1706.85, 4381.6, 2236.85, 4381.6, 2236.85}, true},
        {17, 16, {-3488.25, -355.45, 3808.25, 885.45, 3808.25, 885.45}, true},
        {18, 16, {-6145.75, -355.45, 6465.75, 885.45, 6465.75, 885.45}, true},
        {19, 16, {-7994.65, -279.3, 8314.65, 809.3, 8314.65, 809.3}, true},
        {20, 16, {-9316.65, -1742, 9636.65, 2272, 9636.65, 2272}, true},
        {27, 26, {-7105.2, -1765.55, 7425.2, 2295.55, 7425.2, 2295.55}, true},
        {28, 26, {-4037.2, -356.9, 4357.2, 886.9, 4357.2, 886.9}, true},
        {29, 26, {-6490, -353.55, 6810, 883.55, 6810, 883.55}, true},
        {30, 26, {0, -348, 320, 878, 320, 878}, true},
        {36, 35, {40.4, -350, 279.6, 880, 279.6, 880}, true},
        {43, 1, {-9692.7, -3161.65, 10012.7, 3691.65, 10012.7, 3691.65}, true},
        {44, 16, {-18.65, 127, 338.65, 403, 338.65, 403}, false},
        {6, 1, {-2123.65, -3192, 2443.65, 3722, 2443.65, 3722}, true},
        {12, 8, {-2660.25, -1706.85, 2980.25, 2236.85, 2980.25, 2236.85}, true},
        {23, 16, {-6889.75, -356.8, 7209.75, 886.8, 7209.75, 886.8}, true},
        {32, 26, {-4347.4, -325.25, 4667.4, 855.25, 4667.4, 855.25}, true},
    };
    for (const auto& c : cases) {
        fresh();
        // Area 7 and the music name below are markers: a house exit must leave both as they were.
        pro().changeArea(7);
        pro().currentBGMName = "BGM_layer";
        scene.box = true;  // the door does not wait for an open conversation
        auto f = place(c.field, {{"outMC", "test_exit", 300, 1000}});
        ASSERT_NE(f, nullptr) << c.field;
        EXPECT_EQ(calls("hideMapDisp(0)"), 1) << c.field;
        f->playerMC->setX(300);
        f->playerMC->setY(1000);
        const int doors = w.soundsPlayed("SE_doashimeru");
        // The second frame shows that standing on in the doorway does not leave twice.
        f->play_loop();
        f->play_loop();
        EXPECT_EQ(calls("toMainScene(0)"), 1) << c.field;
        EXPECT_EQ(pro().getSelectFieldNo(), c.target) << c.field;
        // Six numbers: the field's x and y, the diver's x and y, his default x and y. For field 9,
        // -1888.55 + 2208.55 = 320 and -1751 + 2281 = 530, which puts the diver at the screen
        // point.
        EXPECT_EQ(pro().nextMovePosVec, c.pos) << c.field;
        EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + (c.doorSound ? 1 : 0)) << c.field;
        EXPECT_EQ(pro().getCurrentAreaNo(), 7) << c.field;
        EXPECT_EQ(pro().currentBGMName, "BGM_layer") << c.field;
    }
}

TEST_F(FieldSmallPlacesTest, ALadderFacesByTheAreaItWasEnteredFromAndTakesTheUpperOfTwoExits) {
    struct Facing {
        int field, area;
        const char* call;
    };
    const std::vector<Facing> facings{{14, 2, "changeVectorTaiki"},  {14, 11, "changeVectorUe"},
                                      {15, 11, "changeVectorTaiki"}, {15, 20, "changeVectorUe"},
                                      {25, 25, "changeVectorTaiki"}, {25, 29, "changeVectorUe"},
                                      {34, 37, "changeVectorTaiki"}, {34, 40, "changeVectorUe"}};
    for (const auto& c : facings) {
        fresh();
        // Set before place(), because the facing is chosen while the ladder is built; no frame
        // runs before it is checked. Field 14 entered from area 2 gives changeVectorTaiki, from
        // area 11 changeVectorUe.
        pro().changeArea(c.area);
        auto f = place(c.field, {});
        // Inside this loop the name stands for the diver's own call record and hides the fixture's
        // counter of the same name.
        auto& calls = dynamic_cast<TestDiver&>(*f->playerMC).calls;
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), c.call) << c.field << " from area " << c.area;
    }
    // On both exit boxes at once the upper one is taken.
    struct Both {
        int field, upper, area;
    };
    for (const Both& c : {Both{14, 1, 2}, Both{25, 16, 25}, Both{34, 26, 37}}) {
        fresh();
        // Opens the lower way of fields 25 and 34. While it is shut, taking the upper exit would
        // not show which of the two has precedence.
        setEvent(65, SM::EVENT_STAT_END);
        auto f = place(c.field, {{"outMC", "test_exit", 320, 1500}, {"out2MC", "test_exit", 320, 1500}});
        f->playerMC->setX(320);
        f->playerMC->setY(1500);
        f->play_loop();
        EXPECT_EQ(calls("toMainScene(0)"), 1) << c.field;
        EXPECT_EQ(pro().getSelectFieldNo(), c.upper) << c.field;
        EXPECT_EQ(pro().getCurrentAreaNo(), c.area) << c.field;
    }
}

// The warning needs key 58 ended and key 65 not yet ended, be it waiting or still in the state
// before that. The band reaches less than 500 to either side of eventPoint_1 and less than 50
// above or below it: (499, 49) warns, (500, 0) and (0, 50) do not.
TEST_F(FieldSmallPlacesTest, LaddersThreeAndFourWarnOnlyBetweenTheEndsOfKeys58And65) {
    struct Case {
        int field;
        int state58, state65;
        double dx, dy;  // the diver against eventPoint_1
        bool boxOpen;
        bool warns;
    };
    const int E = SM::EVENT_STAT_END, W = SM::EVENT_STAT_HASSEI, B = SM::EVENT_STAT_HASSEIMAE;
    const std::vector<Case> cases{
        {25, E, W, 0, 0, false, true},    {25, E, B, 0, 0, false, true},
        {34, E, W, 0, 0, false, true},    {25, W, B, 0, 0, false, false},
        {25, E, E, 0, 0, false, false},   {34, E, E, 0, 0, false, false},
        {25, E, W, 499, 49, false, true}, {25, E, W, 500, 0, false, false},
        {25, E, W, 0, 50, false, false},  {25, E, W, -499.9, -49.9, false, true},
        {25, E, W, 0, 0, true, false},    {14, E, W, 0, 0, false, false},
        {15, E, W, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        fresh();
        setEvent(58, c.state58);
        setEvent(65, c.state65);
        scene.box = c.boxOpen;
        auto f = place(c.field, {{"eventPoint_1", "test_point", 320, 1600}});
        f->playerMC->setX(320 + c.dx);
        f->playerMC->setY(1600 + c.dy);
        const int bisi = w.soundsPlayed("SE_bisi");
        f->play_loop();
        const std::string at =
            std::to_string(c.field) + " at " + std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_EQ(calls("kaiwaStartStoryEnd(4032,0)"), c.warns ? 1 : 0) << at;
        EXPECT_EQ(w.soundsPlayed("SE_bisi"), bisi + (c.warns ? 1 : 0)) << at;
        EXPECT_EQ(calls("latchTouchReleased(0)"), c.warns ? 1 : 0) << at;
        if (c.warns) {
            // The companion alone: nine empty places keep the box's own figures.
            std::vector<rt::DisplayObject*> companionAlone(10, nullptr);
            companionAlone[0] = f->friendMC;
            EXPECT_EQ(scene.npcs, companionAlone) << at;
        }
        EXPECT_FALSE(f->leaving()) << at;
    }
}

// Key 65 must have ended to open the way down; a started event still keeps it shut. Fields 14 and
// 15 are open in a state that keeps 25 and 34 shut.
TEST_F(FieldSmallPlacesTest, LaddersThreeAndFourStayShutBelowUntilKey65HasEnded) {
    struct Case {
        int field;
        int state65;
        bool open;
        int target, gate, area;  // the way down: the layer below, its ladder gate, its area
    };
    const int E = SM::EVENT_STAT_END, W = SM::EVENT_STAT_HASSEI, S = SM::EVENT_STAT_KAISHI,
              B = SM::EVENT_STAT_HASSEIMAE;
    const std::vector<Case> cases{
        {25, B, false, 26, 11, 29},
        {25, W, false, 26, 11, 29},
        {25, S, false, 26, 11, 29},
        {25, E, true, 26, 11, 29},
        {34, B, false, 35, 6, 40},
        {34, W, false, 35, 6, 40},
        {34, S, false, 35, 6, 40},
        {34, E, true, 35, 6, 40},
        // Ladders 1 and 2 are never shut.
        {14, B, true, 8, 14, 11},
        {15, B, true, 16, 13, 20},
    };
    for (const auto& c : cases) {
        fresh();
        setEvent(65, c.state65);
        // No case leads to area 7, so finding it afterwards means that the area was not touched.
        pro().changeArea(7);
        w.root->soundMaster->playBGM("BGM_bukubuku");
        auto f = place(c.field, {{"out2MC", "test_exit", 320, 2800}});
        f->playerMC->setX(320);
        f->playerMC->setY(2800);
        const int dives = w.soundsPlayed("SE_moguru");
        f->play_loop();
        f->play_loop();
        const std::string at =
            "ladder " + std::to_string(c.field) + " with key 65 in state " + std::to_string(c.state65);
        EXPECT_EQ(calls("toMainScene(0)"), c.open ? 1 : 0) << at;
        EXPECT_EQ(f->leaving(), c.open) << at;
        EXPECT_EQ(w.soundsPlayed("SE_moguru"), dives + (c.open ? 1 : 0)) << at;
        if (c.open) {
            EXPECT_EQ(pro().getSelectFieldNo(), c.target) << at;
            // The expected place is resolved from the tables by the lower field and its gate
            // number, so it follows the tables instead of repeating their numbers.
            EXPECT_EQ(pro().nextMovePosVec,
                      fieldmoves::resolve({fieldmoves::Source::Gate, c.target, c.gate, {}}, pro().dataTables))
                << at;
            // Unlike a house door, the way down also sets the area of the layer it leads to.
            EXPECT_EQ(pro().getCurrentAreaNo(), c.area) << at;
            EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), "") << at << ": the music stops at once";
        } else {
            EXPECT_EQ(pro().getCurrentAreaNo(), 7) << at;
            EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), "BGM_bukubuku") << at;
            EXPECT_DOUBLE_EQ(f->playerY(), 2800) << at << ": he stays at the shut way down";
        }
    }
}

TEST_F(FieldSmallPlacesTest, TheWarningStartsAgainOnceTheBoxHasClosedWhileTheDiverStillStandsThere) {
    setEvent(58, SM::EVENT_STAT_END);
    setEvent(65, SM::EVENT_STAT_HASSEI);
    // Point and exit are 20 apart, so at y 1620 the diver is on the shut way down and within the
    // warning band of less than 50 at once.
    auto f = place(25, {{"eventPoint_1", "test_point", 320, 1600}, {"out2MC", "test_exit", 320, 1620}});
    f->playerMC->setX(320);
    f->playerMC->setY(1620);
    f->play_loop();
    EXPECT_EQ(calls("kaiwaStartStoryEnd(4032,0)"), 1);
    scene.box = true;  // the warning is open
    // While the box is open no frame may repeat the call; the first frame after it closes does, as
    // he has not moved.
    for (int i = 0; i < 5; ++i) f->play_loop();
    EXPECT_EQ(calls("kaiwaStartStoryEnd(4032,0)"), 1);
    scene.box = false;
    f->play_loop();
    EXPECT_EQ(calls("kaiwaStartStoryEnd(4032,0)"), 2);
    // Standing on the shut way down all along, he never left.
    EXPECT_EQ(calls("toMainScene(0)"), 0);
    // Moved off the band, nothing more is said.
    f->playerMC->setY(1300);
    f->play_loop();
    EXPECT_EQ(calls("kaiwaStartStoryEnd(4032,0)"), 2);
}

// Staging is done while the shrine is built: no frame runs between place() and the checks. It sets
// both the diver's place and PLAYER_DEF_X, puts the companion 100 left of and 30 above him (1447 -
// 100 = 1347, 806 - 30 = 776), and turns the two of them right and the boss, character 1, left.
TEST_F(FieldSmallPlacesTest, AShrineBuiltWhileItsVictoryWaitsStagesItAndStartsTheVictoryEvent) {
    struct Case {
        int field, boss, key;
        std::vector<int> rightTurned;  // characters turned right besides the boss turned left
    };
    const std::vector<Case> cases{{5, 1, 22, {}}, {13, 3, 36, {}}, {24, 8, 57, {2, 3}}, {33, 11, 80, {}}};
    for (const auto& c : cases) {
        fresh();
        waitFor(c.key);
        sm().bossStatVec[static_cast<std::size_t>(c.boss)] = SM::BOSS_STAT_VICTORY_MAE;
        auto f = place(c.field, numbered("character_", "test_chara", 4, 600, 800));
        const std::string at = "shrine " + std::to_string(c.field);
        EXPECT_DOUBLE_EQ(f->x(), -1177) << at;
        EXPECT_DOUBLE_EQ(f->y(), -276) << at;
        EXPECT_DOUBLE_EQ(f->playerX(), 1447) << at;
        EXPECT_DOUBLE_EQ(f->playerY(), 806) << at;
        EXPECT_DOUBLE_EQ(f->PLAYER_DEF_X, 1447) << at;
        EXPECT_DOUBLE_EQ(f->friendMC->x(), 1347) << at;
        EXPECT_DOUBLE_EQ(f->friendMC->y(), 776) << at;
        EXPECT_EQ(dynamic_cast<TestDiver&>(*f->playerMC).calls.back(), "changeVectorRight") << at;
        EXPECT_EQ(dynamic_cast<TestFriend&>(*f->friendMC).calls.back(), "changeVectorRight") << at;
        // Gives the last call a character received, or an empty text when it got none, so that
        // characters left alone can be compared without calling back() on an empty list.
        auto turned = [&f](int n) {
            const auto& v = dynamic_cast<TestChara&>(*f->characterVec.at(static_cast<std::size_t>(n))).calls;
            return v.empty() ? std::string() : v.back();
        };
        EXPECT_EQ(turned(1), "changeVectorLeft") << at;
        // Shrine 24 turns characters 2 and 3 right; character 4 there, and 2 to 4 in the other
        // shrines, must not be turned right.
        for (int n = 2; n <= 4; ++n) {
            const bool right =
                std::find(c.rightTurned.begin(), c.rightTurned.end(), n) != c.rightTurned.end();
            EXPECT_EQ(turned(n) == "changeVectorRight", right) << at << " character " << n;
        }
        EXPECT_EQ(f->friendStopFlg, 1) << at;
        // The scene is given the event's row, so the key goes through getEventNoIndex first.
        EXPECT_EQ(calls("startStorySyori(" + std::to_string(sm().getEventNoIndex(c.key)) + ")"), 1) << at;
    }
    // In any other state of the boss the shrine is entered at its door and nothing starts.
    for (int state : {SM::BOSS_STAT_STANDBY, SM::BOSS_STAT_REVENGE_STANBY, SM::BOSS_STAT_VICTORY}) {
        fresh();
        // The event waits here as well, so it is the boss's state that keeps the victory from
        // starting.
        waitFor(36);
        sm().bossStatVec[3] = state;
        auto f = place(13, numbered("character_", "test_chara", 2, 600, 800),
                       {52.55, -417.15, 266.9, 947.15, 266.9, 947.15});
        EXPECT_DOUBLE_EQ(f->playerX(), 266.9) << state;
        EXPECT_EQ(f->friendStopFlg, 0) << state;
        for (const auto& call : scene.calls)
            EXPECT_EQ(call.rfind("startStorySyori", 0), std::string::npos) << state;
    }
}

TEST_F(FieldSmallPlacesTest, ThePlacesThatCountTheirFirstArrivalCountItOnce) {
    struct Case {
        int field, place;
    };
    const std::vector<Case> cases{{22, SM::ZISSEKI_TOTATSU_DOKUTSU_02}, {45, SM::ZISSEKI_TOTATSU_HASHIGO_05},
                                  {46, SM::ZISSEKI_TOTATSU_AKAME},      {47, SM::ZISSEKI_TOTATSU_TAMARIBA},
                                  {48, SM::ZISSEKI_TOTATSU_HIMITSU},    {49, SM::ZISSEKI_TOTATSU_TENAGE}};
    // Reads the shared total anew on each call. The total and the record of each place are kept
    // across fresh(), which is why a second visit adds nothing and expected runs on from place to
    // place.
    auto counter = [this] { return sm().zissekiCntVec.at(52); };
    int expected = counter();
    for (const auto& c : cases) {
        for (int visit = 1; visit <= 2; ++visit) {
            fresh();
            place(c.field, {});
            if (visit == 1) ++expected;
            EXPECT_EQ(counter(), expected) << "field " << c.field << " visit " << visit;
            // The record is still 1 after the second visit: it marks the arrival and does not
            // count visits.
            EXPECT_EQ(sm().zissekiAreaTotatsuTanpatsuVec.at(static_cast<std::size_t>(c.place)), 1) << c.field;
        }
    }
    // Places without a record count nothing.
    for (int field : {7, 3, 14, 37}) {
        fresh();
        place(field, {});
        EXPECT_EQ(counter(), expected) << field;
    }
}

TEST_F(FieldSmallPlacesTest, TheGoldHarpoonStandsUntilItIsOwned) {
    for (int owned : {0, 1}) {
        fresh();
        sm().getMoriVec.at(FieldPlace::MORI_GOLD) = owned;
        auto f = place(
            45, {{"checkObject_1", "test_check", 320, 1400}, {"checkObject_2", "test_check", 200, 1400}});
        // Object 1 is the harpoon and is hidden exactly when owned; object 2 is shown both times.
        EXPECT_EQ(dynamic_cast<TestCheckObject&>(*f->checkObjectVec.at(1)).hidden, owned == 1) << owned;
        EXPECT_FALSE(dynamic_cast<TestCheckObject&>(*f->checkObjectVec.at(2)).hidden) << "the sign";
    }
}

TEST_F(FieldSmallPlacesTest, TheMindedHouseShowsItsBoyOrItsGrandfatherByTheSideStorysFlag) {
    struct Case {
        int flag;
        bool boyHidden, grandfatherHidden;
    };
    // Just the value 1 swaps the two; 2 shows the same as 0. In each case one of them is hidden
    // and the other shown.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, true}}) {
        fresh();
        sm().subRusubanEndFlg = c.flag;
        auto f = place(43, numbered("character_", "test_chara", 2, 200, 800));
        EXPECT_EQ(dynamic_cast<TestChara&>(*f->characterVec.at(1)).hidden, c.boyHidden) << c.flag;
        EXPECT_EQ(dynamic_cast<TestChara&>(*f->characterVec.at(2)).hidden, c.grandfatherHidden) << c.flag;
    }
}

TEST_F(FieldSmallPlacesTest, TheChiefsSecondOfficerComesInWhenTheStoryCallsHim) {
    auto f = place(2, numbered("character_", "test_chara", 3, 200, 800));
    auto hidden = [&f](int n) {
        return dynamic_cast<TestChara&>(*f->characterVec.at(static_cast<std::size_t>(n))).hidden;
    };
    // Both are hidden by hand first, so the later checks show that the call brings in character 2
    // and leaves character 3 alone.
    dynamic_cast<TestChara&>(*f->characterVec[2]).nonDisp(true);
    dynamic_cast<TestChara&>(*f->characterVec[3]).nonDisp(true);
    // The hook is found by name on the given field; true means that the field answered it. Field 3
    // has none, so the same call returns false there.
    EXPECT_TRUE(fieldhooks::call(f.get(), "policeTojo"));
    EXPECT_FALSE(hidden(2));
    EXPECT_TRUE(f->characterVec[2]->visible());
    EXPECT_TRUE(hidden(3));
    // Another field has no officers to call in.
    auto room = place(3, {});
    EXPECT_FALSE(fieldhooks::call(room.get(), "policeTojo"));
}

TEST_F(FieldSmallPlacesTest, TheChiefsCaveGateShowsFromKey99AndLeadsOnlyToTheCave) {
    struct Case {
        int waiting;  // the waiting key, 0 for none
        bool shown;
    };
    // The gate depends on which key waits: 99 and 105 show it, while 25, 98 and no waiting key
    // hide it. The last case ends whatever waits, since 0 is not a key to look up.
    for (const Case& c :
         {Case{98, false}, Case{25, false}, Case{99, true}, Case{105, true}, Case{0, false}}) {
        fresh();
        if (c.waiting > 0)
            waitFor(c.waiting);
        else
            for (auto& st : sm().eventStatusVec) st = st == SM::EVENT_STAT_HASSEI ? SM::EVENT_STAT_END : st;
        auto f = place(2, {{"gate_1", "test_gate", 1000, 800}});
        // Two entries for one gate, because numbering starts at 1 and gate_1 sits at index 1.
        ASSERT_EQ(f->gateVec.size(), 2u);
        EXPECT_EQ(f->gateVec[1]->nonDispFlg, !c.shown) << "waiting key " << c.waiting;
    }
    // At the open gate the button goes down to the cave's own arrival.
    fresh();
    waitFor(99);
    auto f = place(2, {{"gate_1", "test_gate", 1000, 800}});
    // These two values are what the proximity check leaves at a gate: number 1, flagged as a gate
    // and not a building. Set by hand, they let ketteiStart() be tested without running a frame.
    f->gateTaikiFlg = 1;
    f->standByTatemonoId = 1;
    const int dives = w.soundsPlayed("SE_moguru");
    f->ketteiStart();
    EXPECT_EQ(calls("toMainScene(0)"), 1);
    EXPECT_EQ(pro().getSelectFieldNo(), SM::FIELD_DOUKUTSU);
    EXPECT_EQ(pro().nextMovePosVec, (Pos{-1311, -38, 1631, 568, 1631, 568}));
    EXPECT_EQ(w.soundsPlayed("SE_moguru"), dives + 1);
}

// The house exits in the first test ignore an open box; this door does not. The diver need not
// step off and on again: he stays in the doorway, and the first frame after the box closes takes
// him out.
TEST_F(FieldSmallPlacesTest, TheChiefsDoorWaitsForTheOpenConversationAndIsTakenInTheFrameAfterItCloses) {
    auto f = place(2, {{"outMC", "test_exit", 300, 1000}});
    f->playerMC->setX(300);
    f->playerMC->setY(1000);
    scene.box = true;
    for (int i = 0; i < 10; ++i) f->play_loop();
    EXPECT_EQ(calls("toMainScene(0)"), 0) << "standing in the door while someone talks";
    EXPECT_FALSE(f->leaving());
    scene.box = false;
    const int doors = w.soundsPlayed("SE_doashimeru");
    f->play_loop();
    EXPECT_EQ(calls("toMainScene(0)"), 1);
    EXPECT_EQ(pro().getSelectFieldNo(), SM::FIELD_KAITEI);
    EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(1, "WARP_POS_BACK_CHOCHO"));
    EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + 1);
    f->play_loop();
    EXPECT_EQ(calls("toMainScene(0)"), 1) << "the door is taken once";
}

// The event of key 105 starts while the house is built, if it is waiting; no frame runs here. With
// key 99 waiting, any call that begins with startStorySyori fails the test.
TEST_F(FieldSmallPlacesTest, TheChiefsHouseResumesPlayAfterTheEndingAndOtherwiseStartsNothing) {
    for (bool waiting : {true, false}) {
        fresh();
        if (waiting)
            waitFor(105);
        else
            waitFor(99);
        place(2, {});
        const std::string start = "startStorySyori(" + std::to_string(sm().getEventNoIndex(105)) + ")";
        EXPECT_EQ(calls(start), waiting ? 1 : 0) << waiting;
        if (!waiting) {
            for (const auto& call : scene.calls)
                EXPECT_EQ(call.rfind("startStorySyori", 0), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace fieldtest
