// The story's reload of what stands in a field: each character's and examinable object's
// conversation pattern and presence follow the waiting event's row, over a fixture character
// and object table and the shipped event table; and what the action button reads of them.
#include <gtest/gtest.h>

#include "check/CheckMCBase.h"
#include "npc/NpcCharacter.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

using SM = StatusManager;
// Both fixture tables write this number into their rows and SetUp selects the same field, so the
// rows and the field under test stay matched.
constexpr int ROOM = 3;  // a room of two tiles

// One fixture row, shared by both table builders. A zero in patterns, appear, vanish, through or
// noTurn leaves its cell empty instead of writing "0". objectTable does not read through or
// noTurn, so setting them on an object has no effect.
struct CharaRow {
    int no;
    std::vector<int> patterns;  // keys of patterns 2, 3, ... (0: none)
    int appear = 0, vanish = 0, through = 0, noTurn = 0;
    std::string name = {};
};

// Keeps the first row of the shipped table and puts the fixture rows under it in place of the
// shipped ones. Cell 0 is a running count from 1, while cell 4 carries the character number by
// which the tests look a figure up.
std::string characterTable(const std::vector<CharaRow>& rows) {
    auto table = testsupport::shippedRows("FieldCharacterData.txt");
    table.resize(1);
    int no = 0;
    for (const auto& r : rows) {
        std::vector<std::string> cells(34);
        cells[0] = std::to_string(++no);
        cells[1] = std::to_string(ROOM);
        cells[4] = std::to_string(r.no);
        cells[6] = r.name;
        cells[7] = "-1";
        cells[8] = "front";
        cells[9] = "none";
        // Pattern 1 has no cell, so entry k belongs to pattern k + 2. For character 5 the key 60
        // is entry 6 and goes to cell 20 as pattern 8, and 101 goes to cell 21 as pattern 9. Ten
        // entries fit before cell 24, which holds the appear value.
        for (std::size_t k = 0; k < r.patterns.size(); ++k)
            if (r.patterns[k]) cells[14 + k] = std::to_string(r.patterns[k]);
        if (r.appear) cells[24] = std::to_string(r.appear);
        if (r.vanish) cells[25] = std::to_string(r.vanish);
        if (r.through) cells[27] = "1";
        if (r.noTurn) cells[28] = "1";
        table.push_back(cells);
    }
    return testsupport::joinRows(table) + "\n";
}

// Works like characterTable, but with 19 cells to a row and other positions: the number is in cell
// 2, the name in cell 4, and appear and vanish in cells 13 and 14.
std::string objectTable(const std::vector<CharaRow>& rows) {
    auto table = testsupport::shippedRows("FieldCheckObjectData.txt");
    table.resize(1);
    int no = 0;
    for (const auto& r : rows) {
        std::vector<std::string> cells(19);
        cells[0] = std::to_string(++no);
        cells[1] = std::to_string(ROOM);
        cells[2] = std::to_string(r.no);
        cells[4] = r.name;
        // The list {5, 0, 102} fills cells 7 and 9 and leaves 8 empty, which gives patterns 2 and
        // 4 but no 3. Six entries fit before the appear value in cell 13.
        for (std::size_t k = 0; k < r.patterns.size(); ++k)
            if (r.patterns[k]) cells[7 + k] = std::to_string(r.patterns[k]);
        if (r.appear) cells[13] = std::to_string(r.appear);
        if (r.vanish) cells[14] = std::to_string(r.vanish);
        table.push_back(cells);
    }
    return testsupport::joinRows(table) + "\n";
}

class FieldStoryReloadTest : public FieldWorld {
  protected:
    // The order matters to keep: the fixture tables are put in w.tables first, then the base
    // set-up runs, and the room is selected last.
    void SetUp() override {
        w.tables["FieldCharacterData.txt"] = characterTable({
            {1, {5, 101, 102}},                     // patterns 2, 3, 4 from keys 5, 101, 102
            {2, {}, 99999},                         // always hidden by the reload
            {3, {}, 8, 13},                         // appears at key 8, vanishes at key 13
            {4, {}, 0, 10000},                      // a vanish value of 10000 never counts
            {5, {0, 0, 0, 0, 0, 0, 60, 101}},       // pattern 8 from key 60, pattern 9 from key 101
            {6, {}, 10005, 0, 1, 1, "サンゴ売り"},  // an appear row above 10000 stands as a row
        });
        w.tables["FieldCheckObjectData.txt"] = objectTable({
            {1, {5, 0, 102}, 0, 0, 0, 0, "看板"},  // patterns 2 and 4
            {2, {}},                               // no patterns
            {3, {}, 13},                           // appears at key 13
        });
        FieldWorld::SetUp();
        select(ROOM);
    }
    // Every row before the key's ended, the key's own waiting, the rest not yet occurred.
    void waitFor(int key) {
        // Key 0 gives row 0, which the loop below never visits, so no row waits and every row from
        // 1 on is set to not yet occurred. For other keys the comparison is between table rows,
        // not key values: "before" means higher up in the event table.
        const int row = key == 0 ? 0 : sm().getEventNoIndex(key);
        auto& st = sm().eventStatusVec;
        for (std::size_t r = 1; r < st.size(); ++r)
            st[r] = static_cast<int>(r) < row    ? SM::EVENT_STAT_END
                    : static_cast<int>(r) == row ? SM::EVENT_STAT_HASSEI
                                                 : SM::EVENT_STAT_HASSEIMAE;
    }
    // The digits in the names are the numbers of the fixture rows, so a row added to a table needs
    // a thing placed here too. Each call replaces the field, so references taken from chara() or
    // object() must be fetched again afterwards.
    void buildRoom() {
        std::vector<Placed> things = figures();
        for (int i = 1; i <= 6; ++i)
            things.push_back({"character_" + std::to_string(i), "mobu_003", 100.0 * i, 900});
        for (int i = 1; i <= 3; ++i)
            things.push_back({"checkObject_" + std::to_string(i), "map_kanban_01", 100.0 * i, 1200});
        field = build("story_room", 2, 1, things);
    }
    // The index is the character's own number, counted from 1. at() throws beyond the end of the
    // vector, and the slot must hold an NpcCharacter because the result of the cast is
    // dereferenced directly.
    NpcCharacter& chara(int n) {
        return *dynamic_cast<NpcCharacter*>(field->characterVec.at(static_cast<std::size_t>(n)).get());
    }
    CheckMCBase& object(int n) {
        return *dynamic_cast<CheckMCBase*>(field->checkObjectVec.at(static_cast<std::size_t>(n)).get());
    }
};

// Walks the story forward through the keys that matter to the fixture, then checks the state in
// which nothing waits. Each case sets every event row anew and builds a new room, so no case
// depends on the one before it.
TEST_F(FieldStoryReloadTest, PatternsAndPresenceFollowTheWaitingRow) {
    struct Case {
        const char* what;
        int waitingKey;  // 0: nothing waits
        int pattern1, pattern5, objectPattern1;
        bool shown3, shown6, object3;
    };
    // A pattern holds from its key's row until a later pattern's row is reached. Character 1 has
    // keys 5, 101 and 102: it is still at pattern 2 when key 60 waits, then goes to 3 and 4.
    // Object 1 has no pattern 3, so it stays at 2 for key 101 and jumps to 4 at key 102.
    const Case cases[] = {
        {"before key 5", 4, 1, 1, 1, false, false, false},
        {"key 5 waits", 5, 2, 1, 2, false, false, false},
        {"key 8 waits: character 3 appears", 8, 2, 1, 2, true, false, false},
        {"key 13 waits: character 3 is gone, object 3 appears", 13, 2, 1, 2, false, false, true},
        {"key 60 waits: pattern 8 while pattern 9 is ahead", 60, 2, 8, 2, false, false, true},
        {"key 101 waits", 101, 3, 9, 2, false, false, true},
        {"key 102 waits", 102, 4, 9, 4, false, false, true},
        {"nothing waits: patterns fall back, appearing things hide", 0, 1, 1, 1, false, false, false},
    };
    for (const auto& c : cases) {
        waitFor(c.waitingKey);
        buildRoom();  // the set-up reloads
        EXPECT_EQ(chara(1).currentKaiwaPatternNo, c.pattern1) << c.what;
        EXPECT_EQ(chara(5).currentKaiwaPatternNo, c.pattern5) << c.what;
        EXPECT_EQ(object(1).currentKaiwaPatternNo, c.objectPattern1) << c.what;
        // Object 2 and character 4 have no pattern keys, so they stay at pattern 1 wherever the
        // story stands.
        EXPECT_EQ(object(2).currentKaiwaPatternNo, 1) << c.what;
        EXPECT_EQ(chara(4).currentKaiwaPatternNo, 1) << c.what;
        EXPECT_TRUE(chara(2).nonDispFlg) << c.what;
        EXPECT_EQ(!chara(3).nonDispFlg, c.shown3) << c.what;
        // Character 4 has no appear value, so it is shown even when nothing waits, unlike
        // characters 3 and 6.
        EXPECT_FALSE(chara(4).nonDispFlg) << c.what;
        EXPECT_EQ(!chara(6).nonDispFlg, c.shown6) << c.what;
        EXPECT_EQ(!object(3).nonDispFlg, c.object3) << c.what;
        // The field's own lookup by number has to agree with the value read straight from the
        // figure.
        EXPECT_EQ(field->characterPatternNo(1), c.pattern1) << c.what;
        EXPECT_EQ(field->checkObjectPatternNo(1), c.objectPattern1) << c.what;
    }
}

// Moves the story on under a standing field and calls the reload directly, without building the
// room again. This shows that the reload can bring back a character it had hidden earlier.
TEST_F(FieldStoryReloadTest, TheReloadOfTheNextEventChangesAFieldInPlace) {
    waitFor(4);
    buildRoom();
    // These two pin the state at key 4; without them the checks after the reload could pass
    // although nothing had changed.
    ASSERT_TRUE(chara(3).nonDispFlg);
    ASSERT_EQ(chara(1).currentKaiwaPatternNo, 1);
    waitFor(8);
    field->reloadCharacterAndCheckObj();
    EXPECT_FALSE(chara(3).nonDispFlg);
    EXPECT_TRUE(chara(3).figure().visible());
    // Key 8 is not one of character 1's keys; pattern 2 comes from key 5, whose row has been
    // passed by now.
    EXPECT_EQ(chara(1).currentKaiwaPatternNo, 2);
    // The no-turn and walk-through settings are only ever set.
    EXPECT_TRUE(chara(6).nonHurimukiFlg);
    EXPECT_EQ(chara(6).notHitCheckFlg, 1);
    // Character 1 has no no-turn cell, which shows that the setting on character 6 comes from its
    // row and is not given to everyone.
    EXPECT_FALSE(chara(1).nonHurimukiFlg);
}

// Reads what the button would act on, by number. Character 6 is hidden while key 60 waits, as the
// first test shows, so the lookup does not depend on the character being on view.
TEST_F(FieldStoryReloadTest, TheActionButtonReadsTheFigureAndTheNames) {
    waitFor(60);
    buildRoom();
    const KetteiTarget person = field->kaiwaTarget(6);
    EXPECT_EQ(person.npcStatus, NpcCharacter::NPC_MOBU);
    // Both numbers match the placed figure, mobu_003.
    EXPECT_EQ(person.headNo, 3);
    EXPECT_EQ(person.bodyNo, 3);
    EXPECT_EQ(person.moriNo, -1);
    const KetteiTarget sign = field->checkObjectTarget(1);
    EXPECT_EQ(sign.checkStr, "調べる");
    // Numbers outside the room, 7 with six characters and 0 with objects counted from 1, give a
    // blank target instead of failing.
    EXPECT_EQ(field->kaiwaTarget(7).npcStatus, 0);
    EXPECT_EQ(field->checkObjectTarget(0).nameStr, "");
}

}  // namespace
}  // namespace fieldtest
