// Story events move only by the allowed transitions, the title rolls running events back with
// their outfit repairs, and boss records, key doors and the start place are stored as given.
#include "RulesFixture.h"

namespace gamestate_test {
namespace {

class StoryEventTest : public RulesTest {
  protected:
    // Takes an event's key, not its row; the two are different numbers, and eventStatusVec is
    // indexed by row. The result is a reference, so a test can set the state through it without
    // the transition rules and without a mark.
    int& stateOfKey(int key) { return sm().eventStatusVec[static_cast<std::size_t>(rulesEventRow(key))]; }
};

// Read by rows, the table lets 0 go only to 1, 1 only to 2, and 2 on to 3 or back to 1. States 3
// and 4 are final. A refused request leaves the state alone: from 2, asking for 0 gives 2.
TEST_F(StoryEventTest, TransitionsWithoutForceFollowTheTable) {
    build();
    // expected[current][request]
    const int expected[5][5] = {
        {0, 1, 0, 0, 0}, {1, 1, 2, 1, 1}, {2, 1, 2, 3, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4},
    };
    const int row = 4;
    for (int current = 0; current < 5; ++current) {
        for (int request = 0; request < 5; ++request) {
            sm().eventStatusVec[row] = current;
            // Clears the mark left by the step before, so that dirty() speaks only for the call
            // that follows.
            save();
            sm().setStoryEvent(row, request);
            EXPECT_EQ(sm().eventStatusVec[row], expected[current][request]) << current << " -> " << request;
            EXPECT_TRUE(dirty()) << "a refused request still marks the save";
        }
    }
}

// With 1 as third argument the table is bypassed, including the ways out of 3 and 4 that are
// otherwise closed.
TEST_F(StoryEventTest, ForceSetsAnyStateFromAnyState) {
    build();
    for (int current = 0; current < 5; ++current) {
        for (int request = 0; request < 5; ++request) {
            sm().eventStatusVec[5] = current;
            sm().setStoryEvent(5, request, 1);
            EXPECT_EQ(sm().eventStatusVec[5], request);
        }
    }
}

// Ending one event is normally followed by a request to set the next row waiting. If that row has
// already ended, the request is refused and its event does not come round again.
TEST_F(StoryEventTest, EndingAnEventLeavesAnEndedNextRowEnded) {
    build();
    sm().eventStatusVec[2] = 2;
    sm().eventStatusVec[3] = 3;
    sm().setStoryEvent(2, 3);
    sm().setStoryEvent(3, 1);
    EXPECT_EQ(sm().eventStatusVec[2], 3);
    EXPECT_EQ(sm().eventStatusVec[3], 3);
}

TEST_F(StoryEventTest, RowsTheTableLacksAreIgnoredWithoutWriting) {
    build();
    const std::vector<int> before = sm().eventStatusVec;
    // Rows count from 1, so the number of keys is also the last row and one more is the first that
    // has no event. Force does not help such a row either: the loop tries both forms, and neither
    // writes nor marks.
    const int afterLast = static_cast<int>(rulesEventKeys().size()) + 1;
    for (int row : {afterLast, StatusManager::BLANK_NO, 0, 5000}) {
        sm().setStoryEvent(row, 1);
        sm().setStoryEvent(row, 1, 1);
    }
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_FALSE(dirty());
    EXPECT_TRUE(logs.contains("setStoryEvent() @ no event row"));
}

TEST_F(StoryEventTest, CurrentEventQueriesGiveTheLowestMatchingRowOrBlank) {
    build();
    // A new game waits at row 1.
    EXPECT_EQ(sm().getCurrentEventHassei(), 1);
    EXPECT_EQ(sm().getCurrentEventKaishi(), StatusManager::BLANK_NO);
    // Row 1 of a new game is waiting and, being the lowest, would hide every other row from the
    // query.
    sm().eventStatusVec.assign(sm().eventStatusVec.size(), 0);
    EXPECT_EQ(sm().getCurrentEventHassei(), StatusManager::BLANK_NO);
    // The higher row is set first in both pairs, so the answers 7 and 11 depend on the row number
    // and not on the order of setting. One query looks for state 1, the other for state 2.
    sm().eventStatusVec[9] = 1;
    sm().eventStatusVec[7] = 1;
    sm().eventStatusVec[12] = 2;
    sm().eventStatusVec[11] = 2;
    EXPECT_EQ(sm().getCurrentEventHassei(), 7);
    EXPECT_EQ(sm().getCurrentEventKaishi(), 11);
}

// The fallback is itself a valid row, so a caller cannot tell an unknown key from the event of row
// 1 by the result.
TEST_F(StoryEventTest, AKeyNoRowHoldsReadsRowOne) {
    build();
    EXPECT_EQ(sm().getEventNoIndex(9999), 1);
    EXPECT_EQ(sm().getEventNoIndex(72), rulesEventRow(72));
}

TEST_F(StoryEventTest, RollbackWithNothingRunningChangesNothing) {
    build();
    const std::vector<int> before = sm().eventStatusVec;
    sm().rollbackEvent();
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_FALSE(dirty());
}

// Only state 2 is taken back, to 1; the ended key 20 keeps its 3. After that nothing is running,
// so a second call finds nothing to do.
TEST_F(StoryEventTest, RollbackReturnsRunningRowsToWaitingOnce) {
    build();
    stateOfKey(2) = 2;
    stateOfKey(60) = 2;
    stateOfKey(20) = 3;
    sm().rollbackEvent();
    EXPECT_EQ(stateOfKey(2), 1);
    EXPECT_EQ(stateOfKey(60), 1);
    EXPECT_EQ(stateOfKey(20), 3);
    EXPECT_TRUE(dirty());
    const std::vector<int> once = sm().eventStatusVec;
    sm().rollbackEvent();
    EXPECT_EQ(sm().eventStatusVec, once) << "a second rollback changes nothing";
}

TEST_F(StoryEventTest, RollbackOfTheArrestPutsTheOldOutfitBackAndTakesTheUniformAway) {
    build();
    // Records the outfit that the rollback will restore: head 3, body 4, harpoon 12, companion 1.
    // It must differ from the uniform put on below, or the restoring could not be seen.
    sm().setTaihomaeNo(3, 4, 12, 1);
    sm().setGetSoubiHead(7);
    sm().setGetSoubiBody(7);
    sm().setGetSoubiFriend(2);
    sm().setSoubi(7, 7, 12, 2);
    // Read after the uniform's head was given, so the count includes it. Taking the head away must
    // lower the count by 1 again, or it would stay higher than what the player owns.
    const int head26 = sm().zissekiCntVec[26];
    stateOfKey(10) = 2;
    sm().rollbackEvent();
    EXPECT_EQ(stateOfKey(10), 1);
    EXPECT_EQ(sm().playerSoubiHead, 3);
    EXPECT_EQ(sm().playerSoubiBody, 4);
    EXPECT_EQ(sm().playerSoubiFriend, 1);
    EXPECT_EQ(sm().playerSoubiMori, 12) << "the harpoon stays";
    EXPECT_EQ(sm().getKisekaeHeadVec[7], 0);
    EXPECT_EQ(sm().getKisekaeBodyVec[7], 0);
    EXPECT_EQ(sm().getKisekaeFriendVec[2], 0);
    EXPECT_EQ(sm().zissekiCntVec[26], head26 - 1);
}

// Each row gives the outfit expected after one event's rollback, starting from 5, 5, 50, 4. Key 3
// only takes off the harpoon, keys 16 and 106 put on a whole costume but keep harpoon 50, and keys
// 93 and 101 take one special harpoon away and equip harpoon 1.
TEST_F(StoryEventTest, RollbackRepairsByEventKey) {
    struct Case {
        int key;
        int head, body, mori, friendNo;  // worn after the rollback
        int moriTaken;                   // harpoon no longer owned, or 0
    };
    const std::vector<Case> cases = {
        {3, 5, 5, -1, 4, 0},
        {16, 7, 7, 50, 2, 0},
        {106, 8, 8, 50, 3, 0},
        {93, 5, 5, 1, 4, StatusManager::MORINO_NOROI},
        {101, 5, 5, 1, 4, StatusManager::MORINO_DENSETSU},
    };
    for (const auto& c : cases) {
        fresh();
        // Both special harpoons are owned from the start, so the loop at the end can show that
        // exactly the expected one is lost, or neither.
        sm().setGetSoubiMori(StatusManager::MORINO_NOROI);
        sm().setGetSoubiMori(StatusManager::MORINO_DENSETSU);
        sm().setSoubi(5, 5, 50, 4);
        stateOfKey(c.key) = 2;
        sm().rollbackEvent();
        EXPECT_EQ(stateOfKey(c.key), 1) << c.key;
        EXPECT_EQ(sm().playerSoubiHead, c.head) << c.key;
        EXPECT_EQ(sm().playerSoubiBody, c.body) << c.key;
        EXPECT_EQ(sm().playerSoubiMori, c.mori) << c.key;
        EXPECT_EQ(sm().playerSoubiFriend, c.friendNo) << c.key;
        for (int mori : {StatusManager::MORINO_NOROI, StatusManager::MORINO_DENSETSU})
            EXPECT_EQ(sm().getMoriVec[static_cast<std::size_t>(mori)], mori == c.moriTaken ? 0 : 1) << c.key;
    }
}

// Key 106 puts the costume 8, 8, 3 on, whereas key 72 removes the same costume from the player and
// from the owned lists, and the recorded outfit 2, 2, 1 returns.
TEST_F(StoryEventTest, RollbackOfTheCooksDisguiseTakesItsOutfitAway) {
    build();
    sm().setTaihomaeNo(2, 2, 1, 1);
    sm().setGetSoubiHead(8);
    sm().setGetSoubiBody(8);
    sm().setGetSoubiFriend(3);
    sm().setSoubi(8, 8, StatusManager::BLANK_NO, 3);
    stateOfKey(72) = 2;
    sm().rollbackEvent();
    EXPECT_EQ(sm().playerSoubiHead, 2);
    EXPECT_EQ(sm().playerSoubiBody, 2);
    EXPECT_EQ(sm().playerSoubiFriend, 1);
    EXPECT_EQ(sm().getKisekaeHeadVec[8], 0);
    EXPECT_EQ(sm().getKisekaeBodyVec[8], 0);
    EXPECT_EQ(sm().getKisekaeFriendVec[3], 0);
}

// Key 105 is an exception to the rule that a running event goes back to waiting: it ends at 0, and
// key 104 goes from ended to waiting, so the player has to pass 104 again first.
TEST_F(StoryEventTest, RollbackOfRunningKey105EndsAtNotYetWithTheRowBeforeWaiting) {
    build();
    stateOfKey(104) = 3;
    stateOfKey(105) = 2;
    sm().rollbackEvent();
    EXPECT_EQ(stateOfKey(105), 0);
    EXPECT_EQ(stateOfKey(104), 1);
}

// The same pair is also reset when 105 is merely waiting. The rollback therefore has work to do
// here although no event is running.
TEST_F(StoryEventTest, RollbackWithKey105WaitingReArmsKey104) {
    build();
    stateOfKey(104) = 3;
    stateOfKey(105) = 1;
    sm().rollbackEvent();
    EXPECT_EQ(stateOfKey(104), 1);
    EXPECT_EQ(stateOfKey(105), 0);
    EXPECT_TRUE(dirty());
}

TEST_F(StoryEventTest, RollbackIsWrittenWithTheNextSaveOnly) {
    build();
    stateOfKey(60) = 2;
    // Counted before the rollback, to show that the call itself only marks the model. The write
    // comes with the next play_loop(), and the reload confirms that the repaired state reached the
    // save.
    const int writes = store->writes;
    sm().rollbackEvent();
    EXPECT_EQ(store->writes, writes);
    sm().play_loop();
    EXPECT_EQ(store->writes, writes + 1);
    EXPECT_EQ(restartRules().eventStatusVec[static_cast<std::size_t>(rulesEventRow(60))], 1);
}

// Boss states have no transition table: all 49 pairs from 0 to 6 are stored as given, and setting
// the same value again still marks. Only the boss number is checked, where 201 lies directly past
// the last element and -1 before the first.
TEST_F(StoryEventTest, BossSettersTakeAnyValueAndMarkDirty) {
    build();
    for (int from = 0; from <= 6; ++from) {
        for (int to = 0; to <= 6; ++to) {
            sm().bossStatVec[4] = from;
            save();
            sm().setBossStat(4, to);
            EXPECT_EQ(sm().bossStatVec[4], to);
            EXPECT_TRUE(dirty());
        }
    }
    for (int life : {StatusManager::BOSS_LIFE_STANDBY, StatusManager::BOSS_LIFE_GEKIHA, 1234}) {
        save();
        sm().setBossLife(17, life);
        EXPECT_EQ(sm().bossLifeVec[17], life);
        EXPECT_TRUE(dirty());
    }
    save();
    sm().setBossLife(201, 5);
    sm().setBossStat(-1, 5);
    EXPECT_FALSE(dirty());
}

TEST_F(StoryEventTest, DoorsOpenOnceAndStayOpen) {
    build();
    sm().setTobiraKagiKaizyo(3);
    sm().setTobiraKagiKaizyo(3);
    EXPECT_EQ(sm().tobiraKagiVec, (std::vector<int>{0, 0, 0, 1, 0, 0}));
    save();
    // Six flags have indexes 0 to 5, so 6 is outside. Index 0 does exist in the vector but is no
    // door and is refused as well.
    sm().setTobiraKagiKaizyo(6);
    sm().setTobiraKagiKaizyo(0);
    EXPECT_FALSE(dirty());
    EXPECT_EQ(sm().tobiraKagiVec, (std::vector<int>{0, 0, 0, 1, 0, 0}));
}

TEST_F(StoryEventTest, NextStartPosIsSaved) {
    build();
    sm().nextStartPos(8, 11);  // a place the tables hold, or the load would take another
    EXPECT_TRUE(dirty());
    // The place has to be saved before the restart, which reads the fields back through the load's
    // range checks.
    save();
    restartRules();
    EXPECT_EQ(sm().playerFieldNo, 8);
    EXPECT_EQ(sm().playerAreaNo, 11);
}

}  // namespace
}  // namespace gamestate_test
