// The field classes over small drawn layouts: the registry of the 49 classes, the exit rule and
// the exits table, the gates' set-up, the area crossing, the action button's building and gate
// cases, the boss challenge's life rule, the scale warp and the shrine returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tables.h"
#include "field/FieldClasses.h"
#include "field/FieldHooks.h"
#include "field/FieldMoves.h"
#include "field/FieldTags.h"
#include "lib/SoundMaster.h"
#include "support/FieldWorld.h"
#include "support/LibraryWithoutFields.h"

namespace fieldtest {
namespace {

using SM = StatusManager;
using Pos = Pro::Position;

// Fixture shared by the tests below. Its helpers build numbered clips, count scene changes from
// the recorded call strings, put the story in a known state and read expected positions from the
// tables. The tests press buttons or run frames on one field and then judge by the scene's
// records, the sounds played and the saved state.
class FieldPlaceTest : public FieldPlaceWorld {
  protected:
    // Numbers run from 1 to n, matching the way the tests index gateVec, tatemonoVec and
    // characterVec. Clip i lies 10 units right of clip i - 1 at one height: with x 3000 and y
    // 1200, clip 15 stands at (3150, 1200).
    static std::vector<Placed> numbered(const std::string& head, const std::string& symbol, int n,
                                        double x = 0, double y = 0) {
        std::vector<Placed> v;
        for (int i = 1; i <= n; ++i) v.push_back({head + std::to_string(i), symbol, x + i * 10.0, y});
        return v;
    }
    // Counts exact matches of the recorded string, so a scene change with another argument is not
    // counted. The tests that loop over cases call fresh() first and expect 1 or 0 for the case at
    // hand.
    int toScenes() const {
        return static_cast<int>(std::count(scene.calls.begin(), scene.calls.end(), "toMainScene(0)"));
    }
    // The story past every key: every row ended but the last, which waits for good.
    void storyPastEveryKey() {
        // Index 0 is left as it is: with five entries, 1 to 3 end and 4 waits. Writing the bound
        // as r + 1 < size keeps the unsigned arithmetic from wrapping on an empty vector, but
        // st.back() still needs at least one row.
        auto& st = sm().eventStatusVec;
        for (std::size_t r = 1; r + 1 < st.size(); ++r) st[r] = SM::EVENT_STAT_END;
        st.back() = SM::EVENT_STAT_HASSEI;
    }
    // Resolves a gate's row with the tables in use, so an expected position follows the data. The
    // literal numbers behind one such row are pinned in the position test below.
    Pos lock(int field, int gate) {
        return fieldmoves::resolve({fieldmoves::Source::Gate, field, gate, {}}, pro().dataTables);
    }
    // The same lookup for a building row. It differs from a gate's in keeping the fractions, so
    // the two helpers cannot be swapped even where the rows look alike.
    Pos building(int field, int n) {
        return fieldmoves::resolve({fieldmoves::Source::Building, field, n, {}}, pro().dataTables);
    }
};

// Ties three lists together: the tags in the field table, FIELD_TAGS and the class registry. A
// field added to or renamed in one of them has to change in the others, or its class can't be
// found by name.
TEST_F(FieldPlaceTest, EveryTagOfTheFieldTableHasItsClass) {
    Tables& t = pro().dataTables;
    for (int no = 1; no <= 49; ++no) {
        const std::string tag = t.getFieldDataTag(no);
        // Field numbers begin at 1 while FIELD_TAGS is indexed from 0, so field 1 is entry 0 and
        // field 49 is entry 48.
        EXPECT_EQ(tag, FIELD_TAGS[static_cast<std::size_t>(no - 1)]);
        EXPECT_NE(rt::ClassRegistry::instance().find("field.FIELD_" + tag), nullptr) << tag;
    }
    // The class of a tag builds over the layout of that tag.
    rt::Library::of(w.h.runtime()).loadJson(layoutJson("FIELD_ROOM_01", 2, 1, figures()), "FIELD_ROOM_01");
    // The field is selected before it is created, and the room is then expected to carry that
    // number. The cast proves that the concrete class was built, not just some FIELD_BASE.
    select(3);
    auto room = FIELD_BASE::create("ROOM_01");
    ASSERT_NE(std::dynamic_pointer_cast<FIELD_ROOM_01>(room), nullptr);
    EXPECT_EQ(room->fieldNo, 3);
    EXPECT_EQ(FIELD_BASE::className(*room), "FIELD_ROOM_01");
}

// Pins how the three sources of a position treat their numbers: gate rows lose their fractions,
// building rows keep them, and the named constants come back as stored.
TEST_F(FieldPlaceTest, PositionSourcesCutLockRowsAndKeepBuildingFractions) {
    // LockData (1, 1) holds -1303.65, -2720.35, 1623.65, 3250.35.
    const Pos l = lock(1, 1);
    // The cut goes toward zero, not down: -1303.65 becomes -1303, where rounding down would give
    // -1304. The third and fourth numbers appear again as the fifth and sixth.
    EXPECT_EQ(l, (Pos{-1303, -2720, 1623, 3250, 1623, 3250}));
    // FieldTatemonoData (8, 6) keeps its fractions.
    const Pos b = building(8, 6);
    EXPECT_DOUBLE_EQ(b[0], -1888.55);
    EXPECT_DOUBLE_EQ(b[2], 2208.55);
    // A row that does not exist reads six zeros.
    EXPECT_EQ(lock(1, 99), Pos{});
    // The stored constants of the classes.
    ASSERT_NE(fieldmoves::warpPos(1, "WARP_POS_BACK_HOKORA_01"), nullptr);
    // warpPos hands back a pointer that is null for an unknown name, so the assertion before this
    // line has to hold before it is dereferenced.
    EXPECT_EQ(*fieldmoves::warpPos(1, "WARP_POS_BACK_HOKORA_01"),
              (Pos{-5445.35, -2375.75, 5759.6, 2905.7, 5759.6, 2905.7}));
    EXPECT_EQ(fieldmoves::warpPos(1, "WARP_POS_NOWHERE"), nullptr);
}

// The exit stands at (1000, 1000) and the player is set at an offset from it. Both limits are
// strict: 99 across fires and 100 does not, 59 down fires and 60 does not. The negative offsets
// show that the distance is taken without its sign.
TEST_F(FieldPlaceTest, AnExitFiresStrictlyInsideItsBoxAndOnlyOnce) {
    struct Case {
        double dx, dy;
        bool fires;
    };
    // The box: distance below the clip's width (100) across, below half its height plus 10 (60) down.
    const std::vector<Case> cases{{0, 0, true},  {99, 0, true},  {100, 0, false},  {-99.9, 0, true},
                                  {0, 59, true}, {0, 60, false}, {0, -59.5, true}, {101, 70, false}};
    for (const auto& c : cases) {
        fresh();
        auto f = place(3, {{"outMC", "test_exit", 1000, 1000}});
        ASSERT_NE(f, nullptr);
        f->playerMC->setX(1000 + c.dx);
        f->playerMC->setY(1000 + c.dy);
        // Door sounds are compared with a count taken before the frames, so earlier plays do not
        // disturb the result.
        const int doors = w.soundsPlayed("SE_doashimeru");
        // The player stays inside the box for three frames, yet one scene change and one door
        // sound are expected. A field that is already leaving must not leave again on the next
        // frame.
        for (int i = 0; i < 3; ++i) f->play_loop();
        EXPECT_EQ(toScenes(), c.fires ? 1 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + (c.fires ? 1 : 0));
        if (c.fires) {
            EXPECT_EQ(pro().getSelectFieldNo(), 1);
            EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(1, "WARP_POS_BACK_ROOM_01"));
            // The leaving state outlasts the frame of the exit: it is still set after the two
            // further frames.
            EXPECT_TRUE(f->leaving());
        }
    }
}

// Follows an exit through all it changes: the selected field, the position to arrive at, the music
// name, the current area and the sound. The rows cover exits that land at a building, at a gate
// and at a named constant.
TEST_F(FieldPlaceTest, ExitsLeadWhereTheTableSaysWithTheirMusicAndArea) {
    struct Case {
        int field;
        const char* clip;
        int target;
        Pos pos;
        std::string bgm;  // the music name after the move
        int area;         // the current area after the move
        const char* sound;
    };
    Tables& t = pro().dataTables;
    const std::string keep = "BGM_keep";
    // Three outcomes for the music name appear here. Exits that keep it leave BGM_keep, the ladder
    // exits clear it to an empty name, and the exit of field 5 takes the name from area 3's row.
    // Area 5 likewise stays unless the exit names another.
    const std::vector<Case> cases{
        {9, "outMC", 8, building(8, 6), keep, 5, "SE_doashimeru"},
        {44, "outMC", 16, building(16, 18), keep, 5, ""},
        {5, "outMC", 1, *fieldmoves::warpPos(1, "WARP_POS_BACK_HOKORA_01"),
         t.getFieldAreaDataBGM(t.getFieldAreaDataAreaNoMatchIndex(3)), 5, "SE_moguru"},
        {14, "outMC", 1, building(1, 19), "", 2, "SE_moguru"},
        {14, "out2MC", 8, lock(8, 14), "", 11, "SE_moguru"},
        {34, "out2MC", 35, lock(35, 6), "", 40, "SE_moguru"},
        {38, "outMC", 37, building(37, 1), keep, 5, "SE_doashimeru"},
    };
    for (const auto& c : cases) {
        fresh();
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(65))] = SM::EVENT_STAT_END;
        // Area 5 and the name BGM_keep are markers set before the field is placed. Finding them
        // afterwards shows that the exit left them alone, which a default value could not show.
        pro().changeArea(5);
        pro().currentBGMName = keep;
        auto f = place(c.field, {{c.clip, "test_exit", 300, 1500}});
        ASSERT_NE(f, nullptr);
        f->playerMC->setX(300);
        f->playerMC->setY(1500);
        // For an empty name, c.sound[0] is the terminating zero, so the row of field 44 takes no
        // count and checks no sound.
        const int played = c.sound[0] ? w.soundsPlayed(c.sound) : 0;
        f->play_loop();
        EXPECT_EQ(toScenes(), 1) << c.field << " " << c.clip;
        EXPECT_EQ(pro().getSelectFieldNo(), c.target) << c.field;
        EXPECT_EQ(pro().nextMovePosVec, c.pos) << c.field;
        EXPECT_EQ(pro().currentBGMName, c.bgm) << c.field;
        EXPECT_EQ(pro().getCurrentAreaNo(), c.area) << c.field;
        if (c.sound[0]) {
            EXPECT_EQ(w.soundsPlayed(c.sound), played + 1) << c.field;
        }
    }
}

// The player stands right on the exit in each case, so distance is ruled out and what decides is
// the field's own condition: an event, an open conversation, or an exit that is not used for
// leaving.
TEST_F(FieldPlaceTest, SomeExitsWaitAndSomeNeverFire) {
    struct Case {
        int field;
        const char* clip;
        bool talk;
        bool event65;
        bool fires;
    };
    const std::vector<Case> cases{
        {25, "out2MC", false, false, false},  // ladder 3 down: closed until event 65 has ended
        {25, "out2MC", false, true, true},
        {2, "outMC", true, false, false},  // the chief's house waits for the conversation's end
        {2, "outMC", false, false, true},
        {3, "outMC", true, false, true},   // other fields leave even while one is open
        {7, "outMC", false, true, false},  // the cave leaves by its gate only
        {46, "outMC", false, true, false},
    };
    for (const auto& c : cases) {
        fresh();
        // The event's state is written in both directions, so a case does not depend on what
        // fresh() leaves there. getEventNoIndex turns the event key into its row, because the
        // status vector is indexed by row and not by key.
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(65))] =
            c.event65 ? SM::EVENT_STAT_END : SM::EVENT_STAT_HASSEIMAE;
        scene.box = c.talk;
        auto f = place(c.field, {{c.clip, "test_exit", 300, 1000}});
        f->playerMC->setX(300);
        f->playerMC->setY(1000);
        f->play_loop();
        EXPECT_EQ(toScenes(), c.fires ? 1 : 0) << c.field << " " << c.clip;
    }
}

// Checks two separate rules of a gate's set-up: whether it starts locked, from its price and the
// save's flag, and whether it is shown, from the place of the waiting event in the table.
TEST_F(FieldPlaceTest, GatesOpenFromTheirPriceAndTheSave) {
    // Layer 1: gate 1 costs 50, gate 2 is free; gate 16 shows from event key 111 in table order.
    struct Case {
        int flag1, flag2;  // the save's opening flags of rows 1 and 2
        int stat1, stat2;
    };
    // The last row keeps flag 1 at 0 and sets flag 2, so gate 1 must stay locked: a gate reads the
    // flag of its own row. Gate 2 is unlocked with its flag at 0 or 1, since it costs nothing.
    const std::vector<Case> cases{{0, 0, BuildingMCBase::STAT_LOCK, BuildingMCBase::STAT_UNLOCK},
                                  {1, 0, BuildingMCBase::STAT_UNLOCK, BuildingMCBase::STAT_UNLOCK},
                                  {0, 1, BuildingMCBase::STAT_LOCK, BuildingMCBase::STAT_UNLOCK}};
    for (const auto& c : cases) {
        fresh();
        sm().areaKaihouVec[1] = c.flag1;
        sm().areaKaihouVec[2] = c.flag2;
        auto f = place(1, numbered("gate_", "test_gate", 2));
        EXPECT_EQ(f->gateVec[1]->stat, c.stat1);
        EXPECT_EQ(f->gateVec[1]->kaihouIndex, 1);
        EXPECT_EQ(f->gateVec[2]->stat, c.stat2);
        // Two gates were placed, yet the vector has 19 entries, so its length does not come from
        // the clips on the layout. It is read by gate number, with gate 1 at index 1.
        ASSERT_EQ(f->warpPosGateVec.size(), 19u);
        EXPECT_EQ(f->warpPosGateVec[1], lock(1, 1));
    }
    // The rule compares rows, not key numbers. The cases therefore step one row before and one row
    // after the row of key 111 rather than using keys 110 and 112.
    const int row111 = sm().getEventNoIndex(111);
    struct Shown {
        int waitingRow;  // 0: none waiting
        bool shown;
    };
    for (const Shown& s :
         {Shown{row111 - 1, false}, Shown{row111, true}, Shown{row111 + 1, true}, Shown{0, false}}) {
        fresh();
        // Ends all rows first, so at most one row waits afterwards. With waitingRow 0 none waits
        // and the gate is expected hidden, although event 111 has ended. storyPastEveryKey gives a
        // different state, because its last row still waits.
        for (auto& st : sm().eventStatusVec) st = SM::EVENT_STAT_END;
        if (s.waitingRow > 0)
            sm().eventStatusVec[static_cast<std::size_t>(s.waitingRow)] = SM::EVENT_STAT_HASSEI;
        auto f = place(1, numbered("gate_", "test_gate", 16));
        EXPECT_EQ(!f->gateVec[16]->nonDispFlg, s.shown) << s.waitingRow;
    }
}

// Gate 1 of these four fields ignores the player while its event has not ended: key 25 for fields
// 8 and 16, key 38 for fields 26 and 35. Gate 2 is checked as well, so the flag must not spread to
// the other gates.
TEST_F(FieldPlaceTest, TheFirstGateOfTheDeeperLayersWaitsForItsEvent) {
    struct Case {
        int field, key;
        bool ended;
    };
    for (const Case& c : {Case{8, 25, false}, Case{8, 25, true}, Case{16, 25, false}, Case{16, 25, true},
                          Case{26, 38, false}, Case{26, 38, true}, Case{35, 38, false}, Case{35, 38, true}}) {
        fresh();
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(c.key))] =
            c.ended ? SM::EVENT_STAT_END : SM::EVENT_STAT_HASSEI;
        auto f = place(c.field, numbered("gate_", "test_gate", 2));
        EXPECT_EQ(f->gateVec[1]->noCheckFlg, !c.ended) << c.field;
        EXPECT_FALSE(f->gateVec[2]->noCheckFlg);
    }
}

// Calls the crossing check once by hand for a given area and x, then compares the announced areas
// in order with the area left current. Order matters, because one check may cross two lines.
TEST_F(FieldPlaceTest, AreaLinesAreStrictAndChainsFollowTheirRows) {
    struct Case {
        int field, area;
        double x;
        std::vector<int> banners;  // the areas announced, in order
        int after;
    };
    // Each row gives the field, the starting area, the player's x, the banners expected and the
    // final area. In field 26 from area 30 at x 5000, the first chain moves to 31 and the second,
    // reading 31, moves on to 32, so both are announced and 32 remains.
    const std::vector<Case> cases{
        {1, 3, 6406, {}, 3},  // the line itself (KYOUKAI_X 6406.5 read as 6406) changes nothing
        {1, 3, 6406.5, {4}, 4},       {1, 4, 6405, {3}, 3},
        {1, 4, 9000, {10}, 10},  // "also": tested on the area the frame began with
        {1, 8, 8956, {9}, 9},    // the second chain
        {8, 14, 9000, {18}, 18},      {8, 14, 7000, {15}, 15},  // "else" after a row that did not hold
        {8, 14, 8000, {}, 14},        {8, 15, 7700, {14}, 14},
        {26, 30, 5000, {31, 32}, 32},  // layer 4: the second chain sees the first chain's change
        {26, 32, 2000, {37}, 37},     {26, 37, 3000, {32}, 32},
        {35, 41, 7400, {42}, 42},     {35, 40, 1000, {46}, 46},
    };
    for (const auto& c : cases) {
        fresh();
        pro().changeArea(c.area);
        auto f = place<FieldLayer>(c.field, {});
        ASSERT_NE(f, nullptr);
        f->playerMC->setX(c.x);
        // Cleared after the field is placed and before the check, so the list holds just the
        // banners of checkAreaIdou.
        scene.banners.clear();
        f->checkAreaIdou();
        std::vector<int> got;
        for (const auto& b : scene.banners) {
            // A banner record starts with the layer, the field and the area, in that order. The
            // area is what the cases compare.
            EXPECT_EQ(b[0], FieldPlace::layerOf(c.field));
            EXPECT_EQ(b[1], c.field);
            got.push_back(b[2]);
        }
        EXPECT_EQ(got, c.banners) << c.field << " area " << c.area << " x " << c.x;
        EXPECT_EQ(pro().getCurrentAreaNo(), c.after);
    }
}

// Walks the button through the kinds of answer a layer 1 building can give: refuse with a text,
// greet and open a shop, talk, do nothing, or lead to another field.
TEST_F(FieldPlaceTest, LayerOneBuildingsEnterShopTalkOrStayLocked) {
    auto setUpLayer = [this] {
        fresh();
        storyPastEveryKey();
        auto f = place(1, numbered("tatemono_", "test_tatemono", 22));
        // standByTatemonoId carries a building number here and a gate number in the gate tests.
        // gateTaikiFlg tells the two apart: 0 for a building, 1 for a gate. Setting the number
        // without the flag would leave the choice to its earlier value.
        f->gateTaikiFlg = 0;
        return f;
    };
    {  // a locked shop answers with its key text and opens nothing
        auto f = setUpLayer();
        // The story is past its keys after setUpLayer, so the lock and its text number are set by
        // hand. The recorded call has no +end, unlike the greetings whose ending is run through
        // scene.lastEnd().
        f->tatemonoVec[4]->kagiKakaruFlg = true;
        f->tatemonoVec[4]->kagiTextId = 90001;
        f->standByTatemonoId = 4;
        f->ketteiStart();
        ASSERT_FALSE(scene.calls.empty());
        EXPECT_EQ(scene.calls.back(), "kaiwaStartCheck(90001,1)");
    }
    {  // an open shop greets and opens its shop when the greeting ends
        auto f = setUpLayer();
        f->standByTatemonoId = 4;
        f->ketteiStart();
        EXPECT_EQ(scene.calls.back(), "kaiwaStartCheck(9991,1)+end");
        // The shop number is held in shopNo while the greeting is open. It is used when the
        // greeting ends and then goes back to 0, so the shop opens after the talk and not together
        // with it.
        EXPECT_EQ(f->shopNo, 1);
        scene.lastEnd();
        EXPECT_EQ(scene.calls.back(), "shopStart(1)");
        EXPECT_EQ(f->shopNo, 0);
    }
    {  // a talk building talks and opens no shop
        auto f = setUpLayer();
        f->standByTatemonoId = 10;
        f->ketteiStart();
        EXPECT_EQ(scene.calls.back(), "kaiwaStart(20,0)+end");
        // The call count is taken before the conversation's end is run. An unchanged count proves
        // that the ending of a plain talk starts nothing further.
        const auto n = scene.calls.size();
        scene.lastEnd();
        EXPECT_EQ(scene.calls.size(), n);
    }
    {  // a building without a case does nothing
        auto f = setUpLayer();
        f->standByTatemonoId = 3;
        f->ketteiStart();
        EXPECT_TRUE(scene.calls.empty());
        EXPECT_FALSE(f->leaving());
    }
    {  // the chief's house
        auto f = setUpLayer();
        f->standByTatemonoId = 2;
        const int doors = w.soundsPlayed("SE_doashimeru");
        f->ketteiStart();
        EXPECT_EQ(pro().getSelectFieldNo(), 2);
        EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(2, "WARP_POS_IRIGUCHI"));
        EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + 1);
        EXPECT_EQ(toScenes(), 1);
    }
    {  // the shrine while event 20 waits, then after
        auto f = setUpLayer();
        // The story is changed after the field was built, and the same field object is pressed in
        // both states. The shrine's lock must therefore follow the story at the press and not a
        // value fixed when the field was set up.
        waitFor(20);
        f->standByTatemonoId = 9;
        f->ketteiStart();
        EXPECT_EQ(scene.calls.back(), "kaiwaStart(90001,1)");
        EXPECT_FALSE(f->leaving());
        storyPastEveryKey();
        pro().currentBGMName = "BGM_town01";
        f->ketteiStart();
        EXPECT_EQ(pro().getSelectFieldNo(), 5);
        EXPECT_EQ(pro().currentBGMName, "BGM_hokora");
    }
    {  // the ladder down keeps the music name
        auto f = setUpLayer();
        pro().currentBGMName = "BGM_town01";
        f->standByTatemonoId = 19;
        f->ketteiStart();
        EXPECT_EQ(pro().getSelectFieldNo(), 14);
        EXPECT_EQ(pro().currentBGMName, "BGM_town01");
        EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(14, "WARP_POS_IRIGUCHI"));
    }
}

TEST_F(FieldPlaceTest, DeeperLayersShopsShrinesAndLadders) {
    struct Case {
        int field, building;
        int target;       // 0: a shop
        std::string bgm;  // the music name after the press
        int shop, greeting;
    };
    // Two ladders leading down set BGM_MAIN, while the shrine, the other place and the shops leave
    // BGM_layer as it was. A target of 0 sends a row to the shop check, where shop and greeting
    // are compared instead of a field.
    const std::vector<Case> cases{
        {8, 12, 15, "BGM_MAIN", 0, 0},  {8, 11, 13, "BGM_layer", 0, 0},   {16, 17, 25, "BGM_MAIN", 0, 0},
        {26, 4, 31, "BGM_layer", 0, 0}, {35, 2, 0, "BGM_layer", 9, 9995}, {8, 3, 0, "BGM_layer", 4, 9992},
    };
    for (const auto& c : cases) {
        fresh();
        storyPastEveryKey();
        pro().currentBGMName = "BGM_layer";
        // Eighteen buildings cover the highest number used in the cases, which is 17, so each
        // pressed number has a clip behind it.
        auto f = place(c.field, numbered("tatemono_", "test_tatemono", 18));
        f->gateTaikiFlg = 0;
        f->standByTatemonoId = c.building;
        f->ketteiStart();
        if (c.target > 0) {
            EXPECT_EQ(pro().getSelectFieldNo(), c.target) << c.field << "/" << c.building;
            EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(c.target, "WARP_POS_IRIGUCHI"));
        } else {
            EXPECT_EQ(f->shopNo, c.shop);
            EXPECT_EQ(scene.calls.back(), "kaiwaStartCheck(" + std::to_string(c.greeting) + ",1)+end");
        }
        EXPECT_EQ(pro().currentBGMName, c.bgm) << c.field << "/" << c.building;
    }
}

// A press on a gate can end in three ways: a move to another field, a request for the scale warp
// that the frames carry out later, or a warp to another gate of the same field.
TEST_F(FieldPlaceTest, GateCasesMoveWarpOrAskForTheScaleWarp) {
    {  // layer 2's ladder head (target gate 999) climbs to the foot of ladder 1
        fresh();
        auto f = place(8, numbered("gate_", "test_gate", 15));
        f->gateTaikiFlg = 1;
        f->standByTatemonoId = 14;
        f->ketteiStart();
        EXPECT_EQ(pro().getSelectFieldNo(), 14);
        EXPECT_EQ(pro().nextMovePosVec, *fieldmoves::warpPos(14, "WARP_POS_NEXT"));
    }
    {  // its magic circle asks for the warp
        fresh();
        auto f = place(8, numbered("gate_", "test_gate", 15));
        f->gateTaikiFlg = 1;
        f->standByTatemonoId = 15;
        const int buttons = w.soundsPlayed("SE_BUTTON");
        f->ketteiStart();
        // The press just raises the request flag and clicks. No scene change is recorded yet,
        // because the move belongs to the frame loop, which is not run here.
        EXPECT_EQ(scene.warpFlg, 1);
        EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), buttons + 1);
        EXPECT_EQ(toScenes(), 0);
    }
    {  // a free pipe without target field warps inside the layer and names the target area
        fresh();
        auto f = place(8, numbered("gate_", "test_gate", 15));
        Tables& t = pro().dataTables;
        const int target = t.getLockDataMoveGateNo(1), area = t.getLockDataMoveAreaNo(1);
        // Guards the case against its data. If gate 1 of field 8 had a target field in the table,
        // the press would take another path and the checks below would say nothing about a warp
        // inside the layer.
        ASSERT_EQ(t.getLockDataMoveFieldNo(1), 0);
        f->gateTaikiFlg = 1;
        f->standByTatemonoId = 1;
        f->ketteiStart();
        // The target position is put in nextMovePosVec as for a change of field, but warpMoveFlg
        // is set and no scene change is recorded. The banner names the area at the far gate.
        EXPECT_EQ(f->warpMoveFlg, 1);
        EXPECT_EQ(pro().nextMovePosVec, lock(8, target));
        ASSERT_EQ(scene.banners.size(), 1u);
        EXPECT_EQ(scene.banners[0], (std::array<int, 5>{2, 8, area, 0, 0}));
        EXPECT_EQ(toScenes(), 0);
    }
}

// Every building of the five layers as the action button finds it: the place it leads into (at
// the entrance of that place, with its sound and the music name it leaves), the shop it greets
// for, the talk it opens, or nothing.
TEST_F(FieldPlaceTest, EveryBuildingCaseOfTheFiveLayers) {
    // The entrances are written out as numbers here instead of being read through warpPos, so a
    // change in a stored constant shows up as a failure. Fields of the same kind share one
    // entrance, such as the ladders at (320, 202).
    const Pos room{2.55, -417.15, 316.9, 947.15, 316.9, 947.15};
    const Pos tent{2, -349, 318, 879, 318, 879};
    const Pos shrine{52.55, -417.15, 266.9, 947.15, 266.9, 947.15};
    const Pos ladder{0, 328, 320, 202, 320, 202};
    const Pos cafe{-96.25, -421.5, 416.25, 951.5, 416.25, 951.5};
    const Pos house{-461.8, -428.9, 781.8, 958.9, 781.8, 958.9};
    // Decides how a row is read and checked: target is a field for ENTER, a shop for SHOP, a
    // conversation for TALK, and unused for NOTHING.
    enum What { ENTER, SHOP, TALK, NOTHING };
    struct Case {
        int field, building;
        What what;
        int target = 0;  // the field entered, the shop, or the talk's conversation
        Pos at{};
        const char* sound = "";
        const char* bgm = "BGM_layer";  // the music name after the press
        int greeting = 0;
    };
    const char* door = "SE_doashimeru";
    const char* dive = "SE_moguru";
    std::vector<Case> cases{
        {1, 2, ENTER, 2, house, door},
        {1, 6, ENTER, 3, room, door},
        {1, 8, ENTER, 4, house, door},
        {1, 9, ENTER, 5, shrine, dive, "BGM_hokora"},
        {1, 19, ENTER, 14, ladder, dive},
        {1, 21, ENTER, 6, room, door},
        {1, 22, ENTER, 43, tent, door},
        {1, 4, SHOP, 1, {}, "", "BGM_layer", 9991},
        {1, 5, SHOP, 2, {}, "", "BGM_layer", 9992},
        {8, 3, SHOP, 4, {}, "", "BGM_layer", 9992},
        {8, 4, SHOP, 3, {}, "", "BGM_layer", 9991},
        {8, 6, ENTER, 9, room, door},
        {8, 7, ENTER, 12, room, door},
        {8, 8, ENTER, 10, room, door},
        {8, 11, ENTER, 13, shrine, dive},
        {8, 12, ENTER, 15, ladder, dive, "BGM_MAIN"},
        {16, 1, ENTER, 21, cafe, door},
        {16, 2, ENTER, 17, room, door},
        {16, 5, ENTER, 23, room, door},
        {16, 7, ENTER, 18, room, door},
        {16, 8, SHOP, 5, {}, "", "BGM_layer", 9991},
        {16, 9, SHOP, 6, {}, "", "BGM_layer", 9992},
        {16, 11, ENTER, 24, shrine, dive},
        {16, 13, ENTER, 19, tent, door},
        {16, 15, ENTER, 20, tent, door},
        {16, 17, ENTER, 25, ladder, dive, "BGM_MAIN"},
        {16, 18, ENTER, 44, tent, door},
        {26, 2, ENTER, 27, room, door},
        {26, 4, ENTER, 31, cafe, door},
        {26, 5, SHOP, 7, {}, "", "BGM_layer", 9991},
        {26, 6, SHOP, 8, {}, "", "BGM_layer", 9992},
        {26, 8, ENTER, 29, room, door},
        {26, 9, ENTER, 33, shrine, dive},
        {26, 10, ENTER, 30, tent, door},
        {26, 12, ENTER, 32, room, door},
        {26, 13, ENTER, 34, ladder, dive, "BGM_MAIN"},
        {26, 14, ENTER, 28, room, door},
        {35, 1, ENTER, 36, tent, door},
        {35, 2, SHOP, 9, {}, "", "BGM_layer", 9995},
        {35, 3, SHOP, 10, {}, "", "BGM_layer", 9996},
    };
    // Layer 1's talk buildings and their conversations.
    const int talks[][2] = {{10, 20}, {11, 22}, {13, 26}, {14, 29}, {15, 30}, {16, 31}, {17, 37}, {18, 38}};
    // The talk rows and the empty rows are appended to the same list, so they run through the same
    // set-up and the same switch. A new building case needs a row here, and a number that gains a
    // case has to leave the empty list.
    for (const auto& t : talks) cases.push_back({1, t[0], TALK, t[1]});
    // The buildings without a case: scale shops, stalls and the rest.
    for (const auto& [field, list] :
         std::vector<std::pair<int, std::vector<int>>>{{1, {1, 3, 7, 12, 20}},
                                                       {8, {1, 2, 5, 9, 10, 13}},
                                                       {16, {3, 4, 6, 10, 12, 14, 16}},
                                                       {26, {1, 3, 7, 11}}})
        for (int n : list) cases.push_back({field, n, NOTHING});
    for (const auto& c : cases) {
        const std::string at = "field " + std::to_string(c.field) + " building " + std::to_string(c.building);
        fresh();
        storyPastEveryKey();
        pro().currentBGMName = "BGM_layer";
        // All fields get 22 buildings, the highest number in the rows. A building expected to do
        // nothing is thus present as a clip, and silence means it has no case rather than that it
        // was not found.
        auto f = place(c.field, numbered("tatemono_", "test_tatemono", 22));
        ASSERT_NE(f, nullptr) << at;
        f->gateTaikiFlg = 0;
        f->standByTatemonoId = c.building;
        const int doors = w.soundsPlayed(door), dives = w.soundsPlayed(dive);
        f->ketteiStart();
        EXPECT_EQ(pro().currentBGMName, c.bgm) << at;
        switch (c.what) {
            case ENTER:
                EXPECT_EQ(toScenes(), 1) << at;
                EXPECT_EQ(pro().getSelectFieldNo(), c.target) << at;
                EXPECT_EQ(pro().nextMovePosVec, c.at) << at;
                // The names are compared as text, since comparing two const char pointers would
                // compare addresses. Both sounds are checked for each entry, so a door that also
                // plays the diving sound fails.
                EXPECT_EQ(w.soundsPlayed(door) - doors, std::string_view(c.sound) == door ? 1 : 0) << at;
                EXPECT_EQ(w.soundsPlayed(dive) - dives, std::string_view(c.sound) == dive ? 1 : 0) << at;
                break;
            case SHOP:
                EXPECT_EQ(toScenes(), 0) << at;
                EXPECT_EQ(f->shopNo, c.target) << at;
                ASSERT_FALSE(scene.calls.empty()) << at;
                EXPECT_EQ(scene.calls.back(), "kaiwaStartCheck(" + std::to_string(c.greeting) + ",1)+end")
                    << at;
                break;
            case TALK:
                EXPECT_EQ(toScenes(), 0) << at;
                ASSERT_FALSE(scene.calls.empty()) << at;
                EXPECT_EQ(scene.calls.back(), "kaiwaStart(" + std::to_string(c.target) + ",0)+end") << at;
                // BLANK_NO shows that a talk leaves no shop pending, which its ending could
                // otherwise open.
                EXPECT_EQ(f->shopNo, SM::BLANK_NO) << at;
                break;
            case NOTHING:
                EXPECT_EQ(toScenes(), 0) << at;
                EXPECT_TRUE(scene.calls.empty()) << at;
                // The selected field must still be the one the player stands in, so a building
                // without a case has not prepared a move either.
                EXPECT_EQ(pro().getSelectFieldNo(), c.field) << at;
                break;
        }
    }
}

// Every gate case of the five layers with its gate open: the move it makes (where, with which
// sound), or the scale warp it asks for.
TEST_F(FieldPlaceTest, EveryGateCaseOfTheFiveLayers) {
    const Pos ladderFoot{0, -2185, 320, 2715, 320, 2715};
    const Pos fourthSon{10, -20.85, 310, 550.85, 310, 550.85};
    struct Case {
        int field, gate;
        int target;  // 0: the scale warp is asked for
        Pos at{};
        bool dives = true;  // "SE_moguru", else no sound
    };
    // The four ladder rows lead from a deeper layer up to the foot of the ladder above it: 8 to
    // 14, 16 to 15, 26 to 25 and 35 to 34. Gate 8 of field 8 is the one move without the diving
    // sound.
    const std::vector<Case> cases{
        {1, 16, 0},
        {1, 17, 45, lock(45, 1)},
        {1, 18, 46, lock(46, 1)},
        {8, 14, 14, ladderFoot},
        {8, 15, 0},
        {8, 8, 11, fourthSon, false},
        {8, 16, 47, lock(47, 1)},
        {16, 13, 15, ladderFoot},
        {16, 11, 22, lock(22, 1)},
        {16, 15, 48, lock(48, 1)},
        {16, 14, 0},
        {26, 11, 25, ladderFoot},
        {26, 13, 49, lock(49, 1)},
        {26, 12, 0},
        {35, 6, 34, ladderFoot},
    };
    for (const auto& c : cases) {
        const std::string at = "field " + std::to_string(c.field) + " gate " + std::to_string(c.gate);
        fresh();
        waitFor(111);  // layer 1's circle is shown
        // Marks all gates as paid for before the field is placed, because the gates take their
        // state from the save at set-up. Otherwise a priced gate would be locked and the press
        // would not reach its move.
        for (auto& paid : sm().areaKaihouVec) paid = SM::AREA_KAIHOU_ATO;
        auto f = place(c.field, numbered("gate_", "test_gate", 18));
        ASSERT_NE(f, nullptr) << at;
        f->gateTaikiFlg = 1;
        f->standByTatemonoId = c.gate;
        const int dives = w.soundsPlayed("SE_moguru"), buttons = w.soundsPlayed("SE_BUTTON");
        f->ketteiStart();
        if (c.target == 0) {
            EXPECT_EQ(scene.warpFlg, 1) << at;
            EXPECT_EQ(toScenes(), 0) << at;
            EXPECT_EQ(w.soundsPlayed("SE_BUTTON") - buttons, 1) << at;
        } else {
            EXPECT_EQ(toScenes(), 1) << at;
            EXPECT_EQ(pro().getSelectFieldNo(), c.target) << at;
            EXPECT_EQ(pro().nextMovePosVec, c.at) << at;
            EXPECT_EQ(w.soundsPlayed("SE_moguru") - dives, c.dives ? 1 : 0) << at;
        }
    }
}

// With a maximum life of 100, a life of 10 is exactly a tenth and is refused, while 11 is enough.
// The two outcomes also differ in what stays behind: bossBattleFlg holds the boss number only
// while an offer is open.
TEST_F(FieldPlaceTest, ABossIsRefusedAtATenthOfLifeAndOfferedAtOneMore) {
    Tables& t = pro().dataTables;
    struct Case {
        int life;
        int kaiwaId;
        bool offered;
    };
    const int boss = 1;
    for (const Case& c : {Case{10, t.getBattleEventDataHPNashi(boss), false},
                          Case{11, t.getBattleEventDataSaisyo(boss), true}}) {
        fresh();
        sm().playerLifeMax = 100;
        sm().playerLife = c.life;
        sm().bossStatVec[boss] = SM::BOSS_STAT_STANDBY;
        auto f = place(5, numbered("character_", "test_chara", 2));
        f->bossChallenge(1, boss, false);
        EXPECT_EQ(scene.calls.back(),
                  "kaiwaStartStoryEnd(" + std::to_string(c.kaiwaId) + ",0)" + (c.offered ? "+end" : ""));
        EXPECT_EQ(f->bossBattleFlg, c.offered ? boss : 0);
        if (c.offered) {  // the accept row starts the battle
            // The chosen row has to be in place before the ending runs, since the ending reads it
            // to tell acceptance from refusal.
            scene.boxRowId = 9999;
            scene.lastEnd();
            // Needed before the next line: with fewer than two calls, size() - 2 would wrap round
            // to a huge index.
            ASSERT_GE(scene.calls.size(), 2u);
            EXPECT_EQ(scene.calls[scene.calls.size() - 2], "battleStartBoss(1)");
            // The encounter follows the box: it keeps the header and footer hidden.
            EXPECT_EQ(scene.calls.back(), "setKaiwaBoxHeaderFooterDispFlg(0)");
            EXPECT_EQ(sm().bossStatVec[boss], SM::BOSS_STAT_BATTLE);
            EXPECT_EQ(f->bossBattleFlg, 0);
        }
    }
}

// The first shrine's boss (battle event 1, key 22 on field 5) is person 1; person 2 is not his.
TEST_F(FieldPlaceTest, ThePressOnAPersonWhileABattleEventWaits) {
    Tables& t = pro().dataTables;
    struct Case {
        const char* what;
        int person, state, life;
        std::string call;  // the conversation opened
        // One click is expected when the press is taken by the challenge, including the refusal
        // for low life, and two when it goes on to a usual talk.
        int bossFlg, clicks;
    };
    const int boss = 1;
    const Case cases[] = {
        {"state 1: the first challenge", 1, SM::BOSS_STAT_STANDBY, 100,
         "kaiwaStartStoryEnd(" + std::to_string(t.getBattleEventDataSaisyo(boss)) + ",0)+end", boss, 1},
        {"state 3: the rematch", 1, SM::BOSS_STAT_REVENGE_STANBY, 100,
         "kaiwaStartStoryEnd(" + std::to_string(t.getBattleEventDataMouitido(boss)) + ",0)+end", boss, 1},
        {"a tenth of life: too weak", 1, SM::BOSS_STAT_STANDBY, 10,
         "kaiwaStartStoryEnd(" + std::to_string(t.getBattleEventDataHPNashi(boss)) + ",0)", 0, 1},
        {"a boss not on stand-by talks as usual", 1, SM::BOSS_STAT_TAIKI, 100, "kaiwaStart(1,0)+end", 0, 2},
        {"won already: talks as usual", 1, SM::BOSS_STAT_END, 100, "kaiwaStart(1,0)+end", 0, 2},
        {"another person talks, with two clicks", 2, SM::BOSS_STAT_STANDBY, 100, "kaiwaStart(2,0)+end", 0, 2},
    };
    for (const auto& c : cases) {
        fresh();
        waitFor(22);
        sm().playerLifeMax = 100;
        sm().playerLife = c.life;
        sm().bossStatVec[boss] = c.state;
        auto f = place(5, numbered("character_", "test_chara", 2));
        const int clicks = w.soundsPlayed("SE_BUTTON");
        f->standByKaiwaIdx = c.person;
        f->ketteiStart();
        ASSERT_FALSE(scene.calls.empty()) << c.what;
        EXPECT_EQ(scene.calls.back(), c.call) << c.what;
        EXPECT_EQ(f->bossBattleFlg, c.bossFlg) << c.what;
        EXPECT_EQ(w.soundsPlayed("SE_BUTTON") - clicks, c.clicks) << c.what;
    }
    {  // a declined challenge plays the field's area music and changes no state
        fresh();
        waitFor(22);
        // Full life rules out the refusal for weakness, so the conversation offered is the
        // challenge itself and its ending can be declined.
        sm().playerLife = sm().playerLifeMax;
        sm().bossStatVec[boss] = SM::BOSS_STAT_STANDBY;
        auto f = place(5, numbered("character_", "test_chara", 2));
        f->standByKaiwaIdx = 1;
        f->ketteiStart();
        scene.boxRowId = 1029;
        scene.lastEnd();
        // The boss stays on stand-by, the state in which the table above offers the first
        // challenge, so the player can press again. The pending boss number is dropped.
        EXPECT_EQ(sm().bossStatVec[boss], SM::BOSS_STAT_STANDBY);
        EXPECT_EQ(f->bossBattleFlg, 0);
    }
}

// Two contests for the same person: a story event against a quest, where the story wins, and two
// quest slots against each other, where the lower one wins.
TEST_F(FieldPlaceTest, TheStoryEventBeatsTheQuestAndTheFirstOfTwoSlotsHandsOver) {
    auto has = [this](const std::string& call) {
        return std::find(scene.calls.begin(), scene.calls.end(), call) != scene.calls.end();
    };
    {
        waitFor(7);  // talk, field 1, person 3
        auto f = place(1, numbered("character_", "test_chara", 5));
        // The quest points at person 3, whom event 7 also waits for. The press must start the
        // story and must not open the quest's conversation as well.
        f->orderQuest1Flg = 3;
        f->standByKaiwaIdx = 3;
        f->ketteiStart();
        EXPECT_TRUE(has("startStorySyori(" + std::to_string(sm().getEventNoIndex(7)) + ")"));
        EXPECT_FALSE(has("kaiwaStartQuest(1,0)+end"));
    }
    {
        fresh();
        storyPastEveryKey();
        auto f = place(5, numbered("character_", "test_chara", 4));
        // Slots 2 and 3 both name person 4, and the expected call carries 2. One press therefore
        // hands over a single quest.
        f->orderQuest2Flg = 4;
        f->orderQuest3Flg = 4;
        f->standByKaiwaIdx = 4;
        f->ketteiStart();
        EXPECT_EQ(scene.calls.back(), "kaiwaStartQuest(2,0)+end");
        // The companion and the client are the box's first two figures.
        ASSERT_GE(scene.npcs.size(), 2u);
        EXPECT_EQ(scene.npcs[0], f->friendMC);
        EXPECT_EQ(scene.npcs[1], f->characterVec[4].get());
    }
}

// The list has ten places whatever is asked for: the companion first, the person talked to second,
// then the listed people in their order, with null for the rest.
TEST_F(FieldPlaceTest, TheConversationsFiguresFillTenPlacesInOrder) {
    auto f = place(1, numbered("character_", "test_chara", 40));
    rt::DisplayObject* who = f->characterVec[7].get();
    auto slots = f->figuresFor(who, "22,33,39");
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(slots[0], f->friendMC);
    EXPECT_EQ(slots[1], who);
    EXPECT_EQ(slots[2], f->characterVec[22].get());
    EXPECT_EQ(slots[3], f->characterVec[33].get());
    EXPECT_EQ(slots[4], f->characterVec[39].get());
    for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(slots[i], nullptr) << i;
    // Without a person and with an empty list, the companion alone is left. The second place stays
    // null rather than being filled by something else.
    slots = f->figuresFor(nullptr, "");
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(slots[0], f->friendMC);
    for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(slots[i], nullptr) << i;
    // Nine listed with a figure: the ninth does not fit and is told of.
    slots = f->figuresFor(who, "1,2,3,4,5,6,7,8,9");
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(slots[9], f->characterVec[8].get());
    EXPECT_TRUE(w.logs.contains("do not fit"));
}

// Runs the whole warp frame by frame from the request flag and records when the sound and the move
// first happen, so the pauses are pinned as well as the result.
TEST_F(FieldPlaceTest, TheScaleWarpPausesSoundsFadesAndMovesOnce) {
    sm().haveFriend = 1;
    // Gate 15 ends up at x 3150 and y 1200, because each number adds 10. In the first frame the
    // player is therefore expected at x 3189.25 and the companion at y 1197.55.
    auto f = place(8, numbered("gate_", "test_gate", 15, 3000, 1200));
    scene.warpFlg = 1;
    const int warps = w.soundsPlayed("SE_warp");
    int soundFrame = 0, moveFrame = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        f->play_loop();
        if (frame == 1) {
            EXPECT_EQ(scene.warpFlg, 2);
            EXPECT_DOUBLE_EQ(f->playerMC->x(), f->gateVec[15]->x() + 39.25);
            EXPECT_DOUBLE_EQ(f->friendMC->y(), f->gateVec[15]->y() - 2.45);
            EXPECT_EQ(f->friendStopFlg, 1);
        }
        // Stores just the first frame in which the sound count has risen, since 0 means not yet
        // seen. The move below is recorded in the same way.
        if (!soundFrame && w.soundsPlayed("SE_warp") > warps) soundFrame = frame;
        if (!moveFrame && toScenes() > 0) moveFrame = frame;
    }
    EXPECT_EQ(soundFrame, 14);  // the 13th frame after the figures stand on the circle
    // That makes frame 34. The loop runs on to frame 60, so the single scene change expected next
    // also shows that the warp does not repeat in the 26 frames after it.
    EXPECT_EQ(moveFrame, soundFrame + 20);
    EXPECT_EQ(toScenes(), 1);
    EXPECT_EQ(pro().getSelectFieldNo(), 37);
    EXPECT_EQ(pro().nextMovePosVec, lock(37, 1));
    // The layer left behind is remembered here, and the laboratory's circle uses it to find the
    // way back.
    EXPECT_EQ(pro().urokenMaeFieldNo, 8);
}

TEST_F(FieldPlaceTest, TheLaboratoryWarpsBackToTheLayerItWasEnteredFrom) {
    struct Case {
        int from;  // urokenMaeFieldNo
        int back;
        int circle;
    };
    // The layers 16, 1 and 26 lead back to their own circles. Field 5 is not a layer with a
    // circle, so the way back falls to layer 1 and its gate 16.
    for (const Case& c : {Case{16, 16, 14}, Case{1, 1, 16}, Case{26, 26, 12}, Case{5, 1, 16}}) {
        fresh();
        pro().urokenMaeFieldNo = c.from;
        auto f = place(37, {{"gate_1", "test_gate", 800, 900}});
        scene.warpFlg = 1;
        // Forty frames are enough, as the warp tested above makes its move in frame 34.
        for (int i = 0; i < 40; ++i) f->play_loop();
        EXPECT_EQ(toScenes(), 1);
        EXPECT_EQ(pro().getSelectFieldNo(), c.back);
        EXPECT_EQ(pro().nextMovePosVec, lock(c.back, c.circle));
    }
    // The story form of layer 1 ends without a move.
    fresh();
    storyPastEveryKey();
    auto f = place<FieldLayer>(1, numbered("gate_", "test_gate", 16));
    // With this flag at 1, the same frames end by setting it to 2 and clearing the request,
    // without a scene change. The caller can tell from the 2 that the story's warp has run.
    f->eventUrokoWarpFlg = 1;
    scene.warpFlg = 1;
    for (int i = 0; i < 40; ++i) f->play_loop();
    EXPECT_EQ(f->eventUrokoWarpFlg, 2);
    EXPECT_EQ(scene.warpFlg, 0);
    EXPECT_EQ(toScenes(), 0);
}

// What counts at a door is its opened slot and not the key in the bag. Building 3 has the key but
// stays shut, while building 2 is open without one and leads to its room. Buildings 6 and 7 are
// shops and take no part in this.
TEST_F(FieldPlaceTest, TheLaboratorysDoorsTalkWhileShutAndLeadIntoTheirRoomsAndItsShopsOpen) {
    struct Case {
        int building;
        int doorOpen;  // the door's key slot
        int keyInBag;  // the door's key in the bag
        int room;      // 0: no move
        std::string call;
        int shop;
    };
    const std::vector<Case> cases{
        {1, 0, 0, 0, "kaiwaStartCheck(90005,1)", 0},
        {3, 0, 1, 0, "kaiwaStartCheck(90007,1)", 0},
        {5, 0, 0, 0, "kaiwaStartCheck(90009,1)", 0},
        {2, 1, 0, 39, "", 0},
        {5, 1, 1, 42, "", 0},
        {6, 0, 0, 0, "kaiwaStartCheck(9993,1)+end", 11},
        {7, 0, 0, 0, "kaiwaStartCheck(9993,1)+end", 12},
    };
    for (const auto& c : cases) {
        fresh();
        storyPastEveryKey();
        for (int n = 1; n <= 5; ++n) sm().tobiraKagiVec.at(static_cast<std::size_t>(n)) = 0;
        // There are five doors but seven buildings, so the shops 6 and 7 are held to slot 5 to
        // keep the index in range. The bag entry of door n is 8 + n: door 3 uses entry 11.
        sm().tobiraKagiVec.at(static_cast<std::size_t>(std::min(c.building, 5))) = c.doorOpen;
        sm().getItem4Vec.at(static_cast<std::size_t>(8 + std::min(c.building, 5))) = c.keyInBag;
        auto f = place<FieldLaboratory>(37, numbered("tatemono_", "test_tatemono", 7));
        f->gateTaikiFlg = 0;
        f->standByTatemonoId = c.building;
        const int doors = w.soundsPlayed("SE_doashimeru");
        f->ketteiStart();
        const std::string what = "building " + std::to_string(c.building);
        if (c.room > 0) {
            EXPECT_EQ(toScenes(), 1) << what;
            EXPECT_EQ(pro().getSelectFieldNo(), c.room) << what;
            EXPECT_EQ(pro().nextMovePosVec, (Pos{-324.15, -375.85, 644.15, 905.85, 644.15, 905.85})) << what;
            EXPECT_EQ(w.soundsPlayed("SE_doashimeru"), doors + 1) << what;
        } else {
            EXPECT_EQ(toScenes(), 0) << what;
            ASSERT_FALSE(scene.calls.empty()) << what;
            EXPECT_EQ(scene.calls.back(), c.call) << what;
            EXPECT_EQ(f->shopNo, c.shop) << what;
        }
        // Pressing a shut door with the key in the bag leaves the slot as it was. Opening it is
        // not part of the button's work.
        EXPECT_EQ(sm().getTobiraKagi(std::min(c.building, 5)), c.doorOpen)
            << what << ": the press opens no door";
    }
}

TEST_F(FieldPlaceTest, TheLaboratoryPlaysEventOneHundredTwelveOnArrivalAndNothingElse) {
    struct Case {
        int waiting;  // the waiting key, 0: none
        bool played;
    };
    // Key 112 waiting starts the event. Key 111 waiting, and a story with nothing of interest
    // waiting, must not, so a check for any waiting event would fail here.
    for (const Case& c : {Case{112, true}, Case{111, false}, Case{0, false}}) {
        fresh();
        if (c.waiting > 0)
            waitFor(c.waiting);
        else
            storyPastEveryKey();
        auto f = place<FieldLaboratory>(37, {}, lock(37, 1));
        const std::string start = "startStorySyori(" + std::to_string(sm().getEventNoIndex(112)) + ")";
        const bool started = std::find(scene.calls.begin(), scene.calls.end(), start) != scene.calls.end();
        EXPECT_EQ(started, c.played) << "waiting key " << c.waiting;
        EXPECT_EQ(f->friendStopFlg, c.played ? 1 : 0);
        if (c.played) {
            // The event puts the player at its own fractional place and stops the companion, which
            // is compared within a small tolerance. Without the event the player stands at whole
            // coordinates and the companion is free.
            EXPECT_NEAR(f->playerX(), 578.8, 1e-9);
            EXPECT_NEAR(f->playerY(), 901.85, 1e-9);
        } else {
            EXPECT_EQ(f->playerX(), 451);
            EXPECT_EQ(f->playerY(), 980);
        }
    }
}

// The hook called on return from a shrine does the chapter's closing work at once: it ends the
// boss, raises gachaKaihouStat, adds one to an achievement and gives the controls back.
TEST_F(FieldPlaceTest, ShrineReturnsCloseTheChapter) {
    struct Case {
        int field, boss, gacha, achievement;
    };
    for (const Case& c : {Case{1, 1, 2, 6}, Case{8, 3, 3, 7}, Case{26, 11, 5, 9}, Case{21, 8, 4, 8}}) {
        fresh();
        storyPastEveryKey();
        sm().bossStatVec[static_cast<std::size_t>(c.boss)] = SM::BOSS_STAT_VICTORY;
        std::shared_ptr<FieldPlace> f;
        if (FieldPlace::isLayer(c.field))
            f = place<FieldLayer>(c.field, {});
        else
            f = place(c.field, {});
        // The tap flag and the companion's stop are set first, so finding both at 0 later proves
        // that the hook released them.
        scene.tapFlg = 1;
        f->friendStop(true);
        const int before = sm().zissekiCntVec[static_cast<std::size_t>(c.achievement)];
        const int items = w.soundsPlayed("SE_itemget");
        EXPECT_TRUE(fieldhooks::call(f.get(), "nextFieldFunction"));
        EXPECT_EQ(w.soundsPlayed("SE_itemget"), items + 1);
        EXPECT_EQ(sm().bossStatVec[static_cast<std::size_t>(c.boss)], SM::BOSS_STAT_END);
        EXPECT_EQ(sm().gachaKaihouStat, c.gacha);
        EXPECT_EQ(sm().zissekiCntVec[static_cast<std::size_t>(c.achievement)], before + 1);
        EXPECT_EQ(scene.tapFlg, 0);
        EXPECT_EQ(f->friendStopFlg, 0);
    }
}

// What layer 3's arrival leaves to the scene's music: nothing on its introduction, area 20's
// music and banner (the music name cleared) on the pirates' resumed victory, the music asked for
// on any other arrival.
TEST_F(FieldPlaceTest, LayerThreesArrivalDecidesTheMusicOfTheScene) {
    struct Case {
        const char* what;
        int key;
        bool piratesBeaten;
        int nashi;         // firstBGMNashiFlg after the arrival
        int area;          // the current area after the arrival
        const char* name;  // the music name after the arrival
    };
    const Case cases[] = {{"the introduction", 37, false, 1, 20, "BGM_MAIN"},
                          {"the pirates beaten", 38, true, 0, 20, ""},
                          {"a later arrival", 39, false, 0, 24, "BGM_MAIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        waitFor(c.key);
        sm().bossStatVec[SM::BOSS_KAIZOKU_3] =
            c.piratesBeaten ? SM::BOSS_STAT_VICTORY_MAE : SM::BOSS_STAT_END;
        // The introduction begins in area 20 and the other two cases in area 24. For the beaten
        // pirates the expected area 20 is thus a real change made by the arrival, and the cleared
        // music name goes with it.
        pro().changeArea(c.key == 37 ? 20 : 24);
        pro().currentBGMName = "BGM_MAIN";
        auto f = place<FieldLayer>(16, {});
        EXPECT_EQ(f->firstBGMNashiFlg, c.nashi);
        EXPECT_EQ(pro().getCurrentAreaNo(), c.area);
        EXPECT_EQ(pro().currentBGMName, c.name);
    }
}

// Collected things are hidden by position in two saved lists, counted from a fixed first object.
// The second half shows that the fish are no longer hidden once event 45 has ended.
TEST_F(FieldPlaceTest, LayerThreeHidesWhatWasCollectedUntilItsEventEnds) {
    auto objects = numbered("checkObject_", "test_check", 42);
    auto people = numbered("character_", "test_chara", 34);
    objects.insert(objects.end(), people.begin(), people.end());
    waitFor(44);
    // Entry i stands for object 18 + i, so entries 0 and 3 hide objects 18 and 21 and leave 19,
    // 20, 22 and 23. In the list below it, entry 1 hides object 41 and person 33.
    sm().eventGetWakameVec = {1, 0, 0, 1, 0, 0};
    sm().eventWinFishVec = {0, 1, 0};
    auto f = place<FieldLayer>(16, objects);
    auto hidden = [&f](int n) {
        // Casting to a reference throws if the object is not the expected type, so a wrong clip
        // fails loudly instead of reading a null pointer.
        return dynamic_cast<TestCheckObject&>(*f->checkObjectVec[static_cast<std::size_t>(n)]).hidden;
    };
    EXPECT_TRUE(hidden(18));
    EXPECT_TRUE(hidden(21));
    for (int n : {19, 20, 22, 23}) EXPECT_FALSE(hidden(n)) << n;
    EXPECT_TRUE(hidden(41));  // the second fish's object, and its person
    EXPECT_TRUE(dynamic_cast<TestChara&>(*f->characterVec[33]).hidden);
    // After event 45 has ended no fish is hidden.
    fresh();
    objects = numbered("checkObject_", "test_check", 42);
    objects.insert(objects.end(), people.begin(), people.end());
    sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(45))] = SM::EVENT_STAT_END;
    sm().eventWinFishVec = {1, 1, 1};
    auto g = place<FieldLayer>(16, objects);
    for (int n : {32, 33, 34})
        EXPECT_FALSE(dynamic_cast<TestChara&>(*g->characterVec[static_cast<std::size_t>(n)]).hidden);
}

TEST_F(FieldPlaceTest, TheSixteenPlaceBannersAndTheFirstFacing) {
    struct Banner {
        int field, layer;
    };
    const std::vector<Banner> banners{{7, 1},  {14, 1}, {5, 1},  {46, 1}, {15, 2}, {13, 2},
                                      {11, 2}, {47, 2}, {22, 3}, {25, 3}, {24, 3}, {48, 3},
                                      {34, 4}, {33, 4}, {49, 4}, {37, -1}};
    // Counting over the whole table complements the list above: the list proves that the sixteen
    // have a banner, and the count proves that no other field has gained one.
    int count = 0;
    for (int no = 1; no <= 49; ++no) {
        const auto* e = FieldPlace::entry(no);
        ASSERT_NE(e, nullptr);
        if (e->banner) ++count;
    }
    EXPECT_EQ(count, 16);
    for (const auto& b : banners) {
        fresh();
        auto f = place(b.field, {});
        f->locationDispStartKoyu();
        ASSERT_EQ(scene.banners.size(), 1u) << b.field;
        // The area is 0 for a place banner and the last two values are 1, unlike the area banners
        // of a warp inside a layer, which end in two zeros. Field 37 belongs to no layer and
        // passes -1.
        EXPECT_EQ(scene.banners[0], (std::array<int, 5>{b.layer, b.field, 0, 1, 1}));
    }
    fresh();
    place(3, {})->locationDispStartKoyu();
    EXPECT_TRUE(scene.banners.empty());
    struct Facing {
        int field, area, facing;
    };
    // Fields 14 and 25 face by the current area, which tells from which end the ladder was
    // entered: field 14 faces front in area 2 and up in area 1. The area must therefore be set
    // before the field is asked.
    for (const Facing& c : {Facing{14, 2, FieldPlace::FACE_FRONT}, Facing{14, 1, FieldPlace::FACE_UP},
                            Facing{25, 29, FieldPlace::FACE_UP}, Facing{25, 25, FieldPlace::FACE_FRONT},
                            Facing{46, 1, FieldPlace::FACE_RIGHT}, Facing{48, 1, FieldPlace::FACE_LEFT},
                            Facing{1, 1, FieldPlace::FACE_KEEP}, Facing{3, 1, FieldPlace::FACE_UP}}) {
        fresh();
        pro().changeArea(c.area);
        EXPECT_EQ(place(c.field, {})->firstFacing(), c.facing) << c.field;
    }
}

TEST_F(FieldPlaceTest, PeopleFollowTheWaitingEvent) {
    auto has = [this](const std::string& call) {
        return std::find(scene.calls.begin(), scene.calls.end(), call) != scene.calls.end();
    };
    {                // a "talk" trigger of the person starts its event; another person talks
        waitFor(7);  // talk, field 1, person 3
        auto f = place(1, numbered("character_", "test_chara", 5));
        f->standByKaiwaIdx = 3;
        f->ketteiStart();
        EXPECT_TRUE(has("startStorySyori(" + std::to_string(sm().getEventNoIndex(7)) + ")"));
        fresh();
        // The field outlives the fresh() before it, so it is given the scene again before the next
        // press.
        f->setMainScene(&scene);
        f->standByKaiwaIdx = 4;
        f->ketteiStart();
        EXPECT_TRUE(has("kaiwaStart(4,0)+end"));
        EXPECT_EQ(f->currentKaiwaChu, 4);
        f->standByKaiwaIdx = 0;  // stepped away before the end: the person talked to turns back
        scene.lastEnd();
        EXPECT_EQ(f->currentKaiwaChu, 0);
        // The field remembers the person in currentKaiwaChu, so the right one turns back even
        // though standByKaiwaIdx is already 0 when the conversation ends.
        EXPECT_EQ(dynamic_cast<TestChara&>(*f->characterVec[4]).calls.back(), "changeDefHoukou");
    }
    struct Starfish {
        int fish;
        bool starts;
    };
    for (const Starfish& c :
         {Starfish{0, false}, Starfish{143, true}, Starfish{148, true}, Starfish{16, false}}) {
        fresh();
        waitFor(113);  // other, field 26, person 32
        // Empties the whole tank first, so the one fish put into slot 0 decides the case. Fish 143
        // and 148 start the event, while an empty tank and fish 16 lead to the ordinary talk.
        std::fill(sm().ikesuVec.begin(), sm().ikesuVec.end(), 0);
        sm().ikesuVec[0] = c.fish;
        auto f = place(26, numbered("character_", "test_chara", 32));
        f->standByKaiwaIdx = 32;
        f->ketteiStart();
        EXPECT_EQ(has("startStorySyori(" + std::to_string(sm().getEventNoIndex(113)) + ")"), c.starts)
            << c.fish;
        // The two checks are opposites, so exactly one of the event and the talk must happen for a
        // given fish.
        EXPECT_EQ(has("kaiwaStart(32,0)+end"), !c.starts) << c.fish;
    }
    {  // layer 1's clerk asks for the order first
        fresh();
        waitFor(114);  // other, field 1, person 65
        sm().orderQuestVec[1][0] = SM::QUEST_STAT_IRAIMAE;
        auto f = place(1, numbered("character_", "test_chara", 65));
        f->standByKaiwaIdx = 65;
        f->ketteiStart();
        EXPECT_TRUE(has("kaiwaStartStoryEnd(1041,0)+end"));
        scene.lastEnd();  // the story controller's end that moves no event
        EXPECT_EQ(scene.calls.back(), "endEventStoryNotChangeCallBack(0)");
    }
}

// A fish in reach takes the press before a person does. If its boss is already won, or it has
// none, the press ends there and the person standing near is not talked to.
TEST_F(FieldPlaceTest, FixedFishStartTheirBossOnlyWhileNotWon) {
    struct Case {
        int field, key, fish;
        std::vector<int> won;
        int boss;  // 0: none starts
    };
    // The won list is read per fish: entry 1 belongs to fish 33 and entry 2 to fish 34. So {0, 1,
    // 0} stops fish 33, but {1, 1, 0} still lets fish 34 start boss 7.
    const std::vector<Case> cases{
        {16, 45, 33, {0, 0, 0}, 6}, {16, 45, 33, {0, 1, 0}, 0}, {16, 45, 34, {1, 1, 0}, 7},
        {26, 113, 32, {}, 17},      {26, 113, 31, {}, 0},       {35, 88, 2, {}, 13},
    };
    for (const auto& c : cases) {
        fresh();
        waitFor(c.key);
        // An empty list means that the case does not depend on it, and the saved vector is left as
        // fresh() made it.
        if (!c.won.empty()) sm().eventWinFishVec = c.won;
        auto f = place(c.field, numbered("character_", "test_chara", 35));
        f->standByKoteiFishIdx = c.fish;
        f->standByKaiwaIdx = 1;  // a person near as well: the fish ends the dispatch
        f->ketteiStart();
        if (c.boss > 0) {
            ASSERT_FALSE(scene.calls.empty());
            EXPECT_EQ(scene.calls.back(), "battleStartBoss(" + std::to_string(c.boss) + ")");
            EXPECT_EQ(sm().bossStatVec[static_cast<std::size_t>(c.boss)], SM::BOSS_STAT_BATTLE);
        } else {
            EXPECT_TRUE(scene.calls.empty()) << c.field << " fish " << c.fish;
        }
    }
}

// An object the waiting event names starts the story, another one is examined with a click. Where
// a harpoon and an object are both in reach, the harpoon takes the press.
TEST_F(FieldPlaceTest, ObjectsAreExaminedOrStartTheirEventAndTheHarpoonComesFirst) {
    waitFor(29);  // check, field 8, object 9
    auto f = place(8, numbered("checkObject_", "test_check", 10));
    f->standByCheckObjectIdx = 9;
    f->ketteiStart();
    EXPECT_EQ(scene.calls.back(), "startStorySyori(" + std::to_string(sm().getEventNoIndex(29)) + ")");
    f->standByCheckObjectIdx = 10;
    const int buttons = w.soundsPlayed("SE_BUTTON");
    f->ketteiStart();
    EXPECT_EQ(scene.calls.back(), "kaiwaStartCheck(10,0)");
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), buttons + 1);

    fresh();
    storyPastEveryKey();
    auto layer = place(1, numbered("checkObject_", "test_check", 5));
    layer->standByCheckExIdx = 1;
    layer->standByCheckObjectIdx = 5;
    const int shines = w.soundsPlayed("SE_kiraan");
    layer->ketteiStart();
    EXPECT_EQ(scene.calls.front(), "kaiwaStartStory(1006)");
    // Searches the whole record, not just its last entry, so an examination made before or after
    // the harpoon's text would be caught.
    for (const auto& call : scene.calls) EXPECT_EQ(call.find("kaiwaStartCheck"), std::string::npos);
    EXPECT_EQ(sm().getMoriVec[1], 1);
    EXPECT_EQ(w.soundsPlayed("SE_kiraan"), shines + 1);
    // The index is cleared with the pick-up, so a further press does not find the same harpoon
    // still in reach.
    EXPECT_EQ(layer->standByCheckExIdx, 0);
}

TEST_F(FieldPlaceTest, LaddersAndShrinesPlayTheirOwnMusicAfterABattle) {
    Tables& t = pro().dataTables;
    const std::string ladder = t.getFieldAreaDataBGM(t.getFieldAreaDataFieldNoMatchIndex(14));
    // Guards the lookup: with an empty name the sound counts below would say nothing about the
    // ladder's music.
    ASSERT_FALSE(ladder.empty());
    pro().currentBGMName = "BGM_MAIN";
    auto f = place(14, {});
    const int before = w.soundsPlayed(ladder);
    f->endBattleMode();
    EXPECT_GT(w.soundsPlayed(ladder), before);
    fresh();
    auto shrine = place(13, {});
    // The music is stopped before the count is taken, so the count can rise only if endBattleMode
    // starts it again.
    w.root->soundMaster->stopBGM();
    const int hokora = w.soundsPlayed("BGM_hokora");
    shrine->endBattleMode();
    EXPECT_GT(w.soundsPlayed("BGM_hokora"), hokora);
}

// Chests and gold chests carry the number of the layer they lie in, 1 for field 1 and 5 for field
// 35. The laboratory uses 6 for its chests but gives its bonus spots no number.
TEST_F(FieldPlaceTest, ChestsAndBonusesTakeTheirNumbers) {
    struct Case {
        int field, chest, gold, bonus;
    };
    for (const Case& c : {Case{1, 1, 1, 1}, Case{8, 2, 2, 2}, Case{35, 5, 5, 5}, Case{37, 6, 6, 0}}) {
        fresh();
        auto f = place(c.field, {{"takarabako_1", "test_map_takarabakoMC", 100, 500},
                                 {"takarabakoGold_1", "test_map_takarabakoMC", 200, 500},
                                 {"teikiBonusPearl_1", "test_map_BonusPearlMC", 300, 500},
                                 {"teikiBonusMoney_1", "test_map_BonusPearlMC", 400, 500}});
        auto no = [](const FIELD_BASE::Node& n) { return dynamic_cast<FieldChest&>(*n).takarabakoNo(); };
        auto bonus = [](const FIELD_BASE::Node& n) { return dynamic_cast<FieldBonusSpot&>(*n).bonusNo(); };
        EXPECT_EQ(no(f->takarabakoVec[1]), c.chest) << c.field;
        EXPECT_EQ(no(f->takarabakoGoldVec[1]), c.gold) << c.field;
        // 0: not numbered by the field (the double starts at 1).
        EXPECT_EQ(bonus(f->teikiBonusPearlVec[1]), c.bonus == 0 ? 1 : c.bonus) << c.field;
        EXPECT_EQ(bonus(f->teikiBonusMoneyVec[1]), c.bonus == 0 ? 1 : c.bonus) << c.field;
        EXPECT_EQ(f->takarabakoNo.at(1), c.chest);
    }
}

// Hooks are called by name on whatever field is current. The result tells whether that field has
// such a hook, so a field without it, or no field at all, gives false instead of failing.
TEST_F(FieldPlaceTest, HooksOnTheCurrentFieldAreChecked) {
    storyPastEveryKey();
    sm().bossStatVec[3] = SM::BOSS_STAT_VICTORY;
    auto layer2 = place<FieldLayer>(8, {});
    EXPECT_TRUE(fieldhooks::call(layer2.get(), "nextFieldFunction"));
    EXPECT_EQ(sm().bossStatVec[3], SM::BOSS_STAT_END);
    EXPECT_FALSE(fieldhooks::call(layer2.get(), "openHokora"));  // layer 2 has no shrine to open
    EXPECT_FALSE(fieldhooks::call(layer2.get(), "eventUrokoWarp"));
    auto room = place(3, {});
    EXPECT_FALSE(fieldhooks::call(room.get(), "nextFieldFunction"));
    EXPECT_FALSE(fieldhooks::call(nullptr, "openHokora"));
    fresh();
    auto layer3 = place<FieldLayer>(16, numbered("tatemono_", "test_tatemono", 11));
    layer3->tatemonoVec[11]->kagiKakaruFlg = true;
    // Opening the shrine has to clear the lock on building 11, which is set by hand just before,
    // so the effect is checked and not just the returned value.
    EXPECT_TRUE(fieldhooks::call(layer3.get(), "openHokora"));
    EXPECT_FALSE(layer3->tatemonoVec[11]->kagiKakaruFlg);
    auto layer1 = place<FieldLayer>(1, {});
    EXPECT_TRUE(fieldhooks::call(layer1.get(), "eventUrokoWarp"));
    EXPECT_EQ(fieldhooks::eventUrokoWarpFlg(layer1.get()), 1);
}

// The greeting's ending is kept by the scene and can outlive the field that passed it. It has to
// notice that the field is gone before touching it.
TEST_F(FieldPlaceTest, AConversationEndingAfterItsFieldIsGoneDoesNothing) {
    storyPastEveryKey();
    auto f = place(1, numbered("tatemono_", "test_tatemono", 4));
    f->gateTaikiFlg = 0;
    f->standByTatemonoId = 4;
    f->ketteiStart();
    ASSERT_TRUE(scene.lastEnd);
    // Taking the field out of the tree and dropping the local pointer are both needed, because
    // either one would keep it alive and the ending would still find its field.
    w.root->removeChild(f.get());
    f.reset();
    const auto calls = scene.calls.size();
    scene.lastEnd();  // the shop greeting's end would open the shop of a field no longer there
    EXPECT_EQ(scene.calls.size(), calls);
}

}  // namespace
}  // namespace fieldtest
