// Collecting a field layout: numbered lists, tiles, bounds, figures, quest markers, key locks and
// the registry of field classes.
#include <gtest/gtest.h>

#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Gives the registry a field class it can build without arguments: the constructor fixes the
// layout symbol, so a layout of that name has to be loaded before an instance is made.
class TestRoomField : public TestField {
  public:
    TestRoomField() : TestField("test_registered_room") {}
};
// Binds the class under the full registry name that the tag TESTROOM leads to in
// FIELD_BASE::create.
RT_BIND_CLASS(TestRoomField, "field.FIELD_TESTROOM");

class FieldLayoutTest : public FieldWorld {};

// The shared layout for a room of two columns and one row, with cells of 640 x 1420. It has gaps
// on purpose: character 3 is missing before character 4, and the second backdrop layer has a tile
// in column 2 alone. Expected sizes, cells and marker positions in the tests come from these
// coordinates, so moving a thing here changes them.
std::vector<Placed> roomThings() {
    auto t = figures();
    t.insert(t.end(), {{"character_1", "test_chara", 400, 800},
                       {"character_2", "test_chara", 600, 800},
                       {"character_4", "test_chara", 800, 800},
                       {"rock", "test_map_rock", 900, 900},
                       {"takarabako_1", "test_map_takarabakoMC", 1000, 900},
                       {"checkObject_1", "test_check", 300, 1000},
                       {"checkObject_2", "test_check", 350, 1000},
                       {"under_1", "test_tile2", 700, 0},
                       {"_haikei2_1_2", "test_tile2", 640, 0},
                       {"tatemono_1", "test_tatemono", 500, 500},
                       {"gate_1", "test_gate", 1200, 700},
                       {"gate_2", "test_gate", 100, 700},
                       {"enemyPoint_1", "test_point", 300, 300},
                       {"eventPoint_1", "test_point", 400, 300},
                       {"eventPoint_2", "test_point", 500, 300}});
    return t;
}

// A list's size is its last unbroken number plus one, because slot 0 stays empty. Two gates
// therefore give 3, and characters 1, 2, 4 also give 3, since the search stops at the missing 3.
TEST_F(FieldLayoutTest, ListsAreOneBasedAndEndAtTheFirstMissingNumber) {
    select(3);  // a 2 x 1 room
    field = build("test_room", 2, 1, roomThings());
    ASSERT_EQ(field->characterVec.size(), 3u);  // slot 0 and characters 1, 2; the fourth is ignored
    EXPECT_EQ(field->characterVec[0], nullptr);
    EXPECT_EQ(field->characterVec[2]->name(), "character_2");
    EXPECT_NE(field->getChildByName("character_4"), nullptr);  // still drawn
    EXPECT_EQ(field->tatemonoVec.size(), 2u);
    EXPECT_EQ(field->gateVec.size(), 3u);
    EXPECT_EQ(field->checkObjectVec.size(), 3u);
    EXPECT_EQ(field->eventPointVec.size(), 3u);
    EXPECT_EQ(field->enemyPointVec.size(), 2u);
    EXPECT_EQ(field->takarabakoVec.size(), 2u);
    // A list with nothing in the layout still has its empty slot 0, so loops that start at 1
    // simply do not run.
    for (auto* empty : {&field->teikiBonusPearlVec, &field->teikiBonusMoneyVec, &field->takarabakoGoldVec})
        EXPECT_EQ(empty->size(), 1u);
    // The enemy list has 31 slots here although roomThings places no enemy; its size does not come
    // from counting placed things.
    EXPECT_EQ(field->enemyVec.size(), 31u);
}

// Backdrop lists are indexed by row, then column, both from 1. One row of two columns gives outer
// size 2 and inner size 3, with row 0 and column 0 left null.
TEST_F(FieldLayoutTest, SetUpHidesCheckObjectsAndPointsAndTakesTheBackdropOutOfTheField) {
    select(3);
    field = build("test_room", 2, 1, roomThings());
    for (std::size_t i = 1; i < field->checkObjectVec.size(); ++i) {
        EXPECT_FALSE(field->checkObjectVec[i]->visible());
        EXPECT_FALSE(field->checkObjectVec[i]->mouseEnabled());
    }
    EXPECT_FALSE(field->eventPointVec[1]->visible());
    EXPECT_FALSE(field->enemyPointVec[1]->visible());
    ASSERT_EQ(field->haikeiVec.size(), 2u);
    ASSERT_EQ(field->haikeiVec[1].size(), 3u);
    EXPECT_EQ(field->haikeiVec[0][1], nullptr);
    EXPECT_EQ(field->haikeiVec[1][0], nullptr);
    // The tile of column 2 is held by the list but has no parent, and its x is 0 instead of the
    // column's offset.
    auto tile = field->haikeiVec[1][2];
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->parent(), nullptr);
    EXPECT_EQ(tile->x(), 0);
    // The second layer may have holes: the layout places a tile for column 2 alone, so column 1
    // stays null instead of ending the row.
    EXPECT_NE(field->haikei2Vec[1][2], nullptr);
    EXPECT_EQ(field->haikei2Vec[1][1], nullptr);
    EXPECT_FALSE(field->mouseEnabled());
    EXPECT_FALSE(field->mouseChildren());
    ASSERT_NE(field->checkDispMC, nullptr);
    EXPECT_FALSE(field->checkDispMC->visible());
    // Above the layout's children; the three quest markers came after it.
    EXPECT_EQ(field->getChildIndex(field->checkDispMC), field->numChildren() - 4);
}

TEST_F(FieldLayoutTest, MapObjectsAreCollectedByClassNameWithTheirCells) {
    select(3);
    field = build("test_room", 2, 1, roomThings());
    // Two objects plus the empty slot 0. The rock has no number in its name, so it can't come from
    // a numbered search; the order follows the layout.
    ASSERT_EQ(field->otherObjectVec.size(), 3u);  // the rock and the chest
    EXPECT_EQ(field->otherObjectVec[1]->name(), "rock");
    EXPECT_EQ(field->otherObjectVec[2], field->takarabakoVec[1]);  // a chest is in both lists
    EXPECT_EQ(field->otherObjectIndexXVec[1], 2);                  // ceil((900 + 1) / 640)
    EXPECT_EQ(field->otherObjectIndexYVec[1], 1);
    ASSERT_EQ(field->haikeiUnderVec.size(), 2u);
    // The under layer uses another formula than the objects. With the objects' ceil((700 + 1) /
    // 640) this tile would land in column 2; here it is 3, one beyond the room's last column.
    EXPECT_EQ(field->haikeiUnderIndexXVec[1], 3);  // ceil(700 / 640) + 1
    EXPECT_EQ(field->haikeiUnderIndexYVec[1], 1);  // ceil(0 / 1420) + 1
}

// The expected minimums fit 639 per column and 1419 per row plus 150. For 16 x 3 that is 16 * 639
// = 10224 and 3 * 1419 + 150 = 4407. The diver's limits there are 10240 - 30 = 10210 and 4260 - 60
// - 250 = 3950.
TEST_F(FieldLayoutTest, BoundsFollowTheGridAndTheDiver) {
    struct Case {
        int fieldNo, cols, rows;
        double minX, minY, maxX, maxY;
    };
    // 2 x 1 with a 60 x 120 diver: 1280 - 30 and 1420 - 60 - 250.
    for (const Case& c :
         {Case{3, 2, 1, -1278, -1569, 1250, 1110}, Case{1, 16, 3, -10224, -4407, 10210, 3950}}) {
        SCOPED_TRACE(c.fieldNo);
        select(c.fieldNo);
        auto f = build("test_bounds_" + std::to_string(c.fieldNo), c.cols, c.rows, figures());
        EXPECT_EQ(f->maxTileX, c.cols);
        EXPECT_EQ(f->maxTileY, c.rows);
        EXPECT_EQ(f->FIELD_MIN_X, c.minX);
        EXPECT_EQ(f->FIELD_MIN_Y, c.minY);
        EXPECT_EQ(f->playerMC->x(), 320);
        EXPECT_EQ(f->playerMC->y(), 680);
        EXPECT_EQ(f->fieldNo, c.fieldNo);
        // Off the root, the field is still kept alive by the local pointer, so its limits can be
        // read afterwards.
        w.root->removeChild(f.get());
        struct Peek : FIELD_BASE {
            static double maxX(const FIELD_BASE& b) { return static_cast<const Peek&>(b).PLAYER_MAX_X; }
            static double maxY(const FIELD_BASE& b) { return static_cast<const Peek&>(b).PLAYER_MAX_Y; }
        };
        EXPECT_EQ(Peek::maxX(*f), c.maxX);
        EXPECT_EQ(Peek::maxY(*f), c.maxY);
    }
}

// The companion shows when both values agree: he has joined and he has not left. One of them alone
// hides him.
TEST_F(FieldLayoutTest, SetComponentRestartsTheFiguresAndHidesAnAbsentCompanion) {
    struct Case {
        int haveFriend, ridatsu;
        bool shown;
    };
    for (const Case& c :
         {Case{0, StatusManager::KAME_NAKAMA, false}, Case{1, StatusManager::KAME_NAKAMA, true},
          Case{1, StatusManager::KAME_RIDATSU, false}}) {
        // Both values are set before the build, because the field's set-up decides the visibility.
        sm().haveFriend = c.haveFriend;
        sm().kameRidatsuFlg = c.ridatsu;
        select(3);
        auto f =
            build("test_friend_" + std::to_string(c.haveFriend) + std::to_string(c.ridatsu), 2, 1, figures());
        EXPECT_EQ(f->friendMC->visible(), c.shown);
        EXPECT_EQ(f->diver().calls, std::vector<std::string>{"moveStartFirst"});
        // A hidden companion is started as well, and exactly once, so his figure is in the same
        // state as the diver's whenever he is shown.
        EXPECT_EQ(f->buddy().calls, std::vector<std::string>{"moveStartFirst"});
        w.root->removeChild(f.get());
    }
}

// In a quest slot this test relies on three entries: 0 is the state, 5 matches the selected field
// number, and 6 is the number of the requesting character.
TEST_F(FieldLayoutTest, QuestMarkersStandAboveTheirRequesters) {
    select(3);
    auto& q = sm().orderQuestVec;
    q[2][0] = StatusManager::QUEST_STAT_SINKOU;
    q[2][5] = 3;
    q[2][6] = 2;
    q[3][0] = StatusManager::QUEST_STAT_SINKOU;
    q[3][5] = 3;
    q[3][6] = 9;  // no such character here: skipped
    field = build("test_room", 2, 1, roomThings());
    for (int k = 0; k < 3; ++k) {
        // The list of markers counts from 0 while quest slots count from 1, so index k holds the
        // marker of slot k + 1. All three are made, also for slots without a quest.
        auto* m = dynamic_cast<TestMarker*>(field->mokutekitiQuestVec[static_cast<std::size_t>(k)].get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->slot, k + 1);
    }
    EXPECT_EQ(field->mokutekitiQuestVec[1]->x(), 600);
    // Character 2 stands at (600, 800), so the marker is 100 above its position.
    EXPECT_EQ(field->mokutekitiQuestVec[1]->y(), 700);
    EXPECT_EQ(field->orderQuest1Flg, 0);
    // The flag holds the requester's character number, here 2, and not just a yes. It stays 0 for
    // slot 1 without a quest and for slot 3 with an unknown requester.
    EXPECT_EQ(field->orderQuest2Flg, 2);
    EXPECT_EQ(field->orderQuest3Flg, 0);
}

TEST_F(FieldLayoutTest, NoQuestMarkerDuringTheQuestTutorialUntilSetUpAgain) {
    select(3);
    sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEICHU;
    // The tutorial flag has to be set before the build, since the build runs the quest set-up.
    field = build("test_room", 2, 1, roomThings());
    for (const auto& m : field->mokutekitiQuestVec) EXPECT_EQ(m, nullptr);
    sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEIOWARI;
    // Ending the tutorial creates nothing by itself; the markers appear through this second set-up
    // on the finished field.
    field->setUpQuest();
    for (const auto& m : field->mokutekitiQuestVec) EXPECT_NE(m, nullptr);
}

TEST_F(FieldLayoutTest, TheQuestMarkerRebuildFollowsDeliveriesAndStopsDuringTheTutorial) {
    select(3);
    auto& q = sm().orderQuestVec;
    q[2][0] = StatusManager::QUEST_STAT_SINKOU;
    q[2][5] = 3;
    q[2][6] = 2;
    field = build("test_room", 2, 1, roomThings());
    // A copy of the shared pointers. Comparing it later compares identities, so equal lists mean
    // that the same markers were used again and none was rebuilt.
    const auto before = field->mokutekitiQuestVec;
    ASSERT_EQ(field->orderQuest2Flg, 2);
    // Takes a slot number from 1 and turns it into the list index from 0.
    auto onField = [&](int k) {
        return field->mokutekitiQuestVec[static_cast<std::size_t>(k - 1)]->parent() == field.get();
    };
    // Slot 2 delivered, slot 1 accepted for the same client: the same markers, placed again.
    q[2][0] = StatusManager::QUEST_STAT_HOUSYU;
    q[1][0] = StatusManager::QUEST_STAT_SINKOU;
    q[1][5] = 3;
    q[1][6] = 2;
    // Taken before the rebuild, so that a marker added twice, or an old one left behind, would
    // show as a changed count.
    const int children = field->numChildren();
    field->questMokutekitiSyori();
    EXPECT_EQ(field->mokutekitiQuestVec, before);
    EXPECT_EQ(field->numChildren(), children) << "each marker is on the field once";
    EXPECT_EQ(field->orderQuest1Flg, 2);
    EXPECT_EQ(field->orderQuest2Flg, 0);
    EXPECT_EQ(field->orderQuest3Flg, 0);
    EXPECT_EQ(field->mokutekitiQuestVec[0]->x(), 600);
    EXPECT_EQ(field->mokutekitiQuestVec[0]->y(), 700);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(onField(k)) << k;
    // During the quest tutorial the rebuild takes marker 1 off and leaves the others.
    q[2][0] = StatusManager::QUEST_STAT_SINKOU;
    // Run once outside the tutorial, so that slots 1 and 2 both have a placed marker and a flag of
    // 2 before the tutorial begins.
    field->questMokutekitiSyori();
    ASSERT_EQ(field->orderQuest2Flg, 2);
    sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEICHU;
    field->questMokutekitiSyori();
    EXPECT_FALSE(onField(1));
    // Flag 1 goes back to 0 together with its marker although quest 1 is still accepted, while
    // flag 2 keeps its value: the tutorial rebuild touches slot 1 and nothing else.
    EXPECT_EQ(field->orderQuest1Flg, 0);
    EXPECT_TRUE(onField(2));
    EXPECT_EQ(field->orderQuest2Flg, 2);
    EXPECT_TRUE(onField(3));
}

TEST_F(FieldLayoutTest, AFieldBuiltDuringTheQuestTutorialGetsItsMarkersAtTheFirstRebuildAfterIt) {
    select(3);
    auto& q = sm().orderQuestVec;
    q[3][0] = StatusManager::QUEST_STAT_SINKOU;
    q[3][5] = 3;
    q[3][6] = 2;
    sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEICHU;
    field = build("test_room", 2, 1, roomThings());
    // The markers do not exist yet, so this rebuild also has to cope with null entries when it
    // wants to take marker 1 off.
    field->questMokutekitiSyori();
    for (const auto& m : field->mokutekitiQuestVec) EXPECT_EQ(m, nullptr);
    sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEIOWARI;
    // The first rebuild after the tutorial makes up for the skipped set-up: it creates the
    // markers, gives them their slot numbers, puts them on the field and places them.
    field->questMokutekitiSyori();
    for (int k = 0; k < 3; ++k) {
        auto* m = dynamic_cast<TestMarker*>(field->mokutekitiQuestVec[static_cast<std::size_t>(k)].get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->slot, k + 1);
        EXPECT_EQ(m->parent(), field.get());
    }
    EXPECT_EQ(field->orderQuest3Flg, 2);
    EXPECT_EQ(field->mokutekitiQuestVec[2]->y(), 700);
}

TEST_F(FieldLayoutTest, BuildingKeyLocksFollowTheStory) {
    select(1);  // the first seabed layer locks its building 4 until event key 20
    auto t = figures();
    // Buildings 1 to 3 are needed although the lock is on 4: the numbered list ends at the first
    // gap, so building 4 alone would not be collected.
    for (int n = 1; n <= 4; ++n)
        t.push_back({"tatemono_" + std::to_string(n), "test_tatemono", 300.0 * n, 900});
    field = build("test_locks", 16, 3, t);
    // The reference is used again after the reload, which updates the building in place and does
    // not replace it.
    auto& b4 = *field->tatemonoVec[4];
    EXPECT_TRUE(b4.kagiFlg);
    EXPECT_EQ(b4.kagiTextId, 90001);
    // The lock stores the row index of its event, so the story call further down can pass it on
    // without converting the key again.
    EXPECT_EQ(b4.kagiEventNo, sm().getEventNoIndex(20));
    EXPECT_TRUE(b4.kagiKakaruFlg);
    EXPECT_TRUE(b4._kagi->visible());
    EXPECT_FALSE(field->tatemonoVec[1]->kagiFlg);

    sm().setStoryEvent(1, 3, 1);
    sm().setStoryEvent(b4.kagiEventNo, 1, 1);
    // Reads the story again: once the lock's event is set, the lock is released and the key sign
    // disappears.
    field->reloadTatemonoKagi();
    EXPECT_FALSE(b4.kagiKakaruFlg);
    EXPECT_FALSE(b4._kagi->visible());
}

TEST_F(FieldLayoutTest, FieldClassesComeFromTheRegistryByTag) {
    select(3);
    // Loaded ahead of create, because the constructor of the registered class asks for this symbol
    // at once.
    rt::Library::of(w.h.runtime()).loadJson(layoutJson("test_registered_room", 2, 1, figures()), "room");
    auto f = FIELD_BASE::create("TESTROOM");
    ASSERT_NE(dynamic_cast<TestRoomField*>(f.get()), nullptr);
    // The tag is only the last part of the name; the registry key puts a fixed prefix before it.
    EXPECT_EQ(FIELD_BASE::registryName("KAITEI"), "field.FIELD_KAITEI");
    try {
        FIELD_BASE::create("NO_SUCH_PLACE");
        FAIL() << "an unregistered tag builds nothing";
    } catch (const std::out_of_range& e) {
        // The message has to carry the full registry name, so a misspelt tag can be traced to the
        // binding it lacks.
        EXPECT_NE(std::string(e.what()).find("field.FIELD_NO_SUCH_PLACE"), std::string::npos);
    }
}

TEST_F(FieldLayoutTest, AMissingBackdropTileIsLoggedAndLeftEmpty) {
    select(3);
    // The layout is declared one column wide while field 3 has two, so the tile haikei_1_2 is the
    // one that can't be found.
    rt::Library::of(w.h.runtime()).loadJson(layoutJson("test_holey", 1, 1, figures()), "holey");
    auto f = std::make_shared<TestField>("test_holey");
    EXPECT_EQ(f->haikeiVec[1][2], nullptr);
    bool logged = false;
    // One line naming the tile is enough; other lines in the log do not matter.
    for (const auto& l : w.logs.lines()) logged |= l.find("haikei_1_2") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FieldLayoutTest, ThePauseFollowsTheBattleDialogAndTheWorldMap) {
    select(3);
    field = build("test_room", 2, 1, roomThings());
    EXPECT_FALSE(field->checkFieldEnterFrameStop());
    scene.battle = true;
    EXPECT_TRUE(field->checkFieldEnterFrameStop());
    // Cleared first, so the second pause rests on the world map alone.
    scene.battle = false;
    scene.worldMap = true;
    EXPECT_TRUE(field->checkFieldEnterFrameStop());
}

}  // namespace
}  // namespace fieldtest
