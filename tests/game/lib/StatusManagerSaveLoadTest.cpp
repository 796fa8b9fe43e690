// Save, load and the once-per-frame save of the game state, including saves from other devices
// and older layouts.
#include <limits>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Log.h"

namespace gamestate_test {
namespace {

// The model as its next save would write it.
SaveData savedForm(StatusManager& sm, testsupport::MemorySaveStore& store) {
    // dataSave() only fills the store's data; writing that to disk is a separate flush. The
    // model's dirty mark therefore has no say here, and the copy returned stays as it is when a
    // later save rewrites the same store.
    sm.dataSave();
    return store.data;
}

// The load runs while makePro() builds the game, so a test has to seed the store first. Keys set
// after makePro() would not reach the model being checked.
class SaveLoadTest : public GameStateTest {
  protected:
    // A saved game: `loadOK` 1 and the given keys, as the database gives them back.
    void savedGame(std::vector<std::pair<std::string, SaveValue>> keys) {
        store->data.set("loadOK", SaveValue("1"));
        // The list is taken by value, so moving out of it empties only this function's copy. A
        // caller's table of cases keeps its values for the messages it prints later.
        for (auto& [key, value] : keys) store->data.set(key, std::move(value));
    }
};

// Most protection here comes from values that differ from a new game's, such as soundBgmFlg 0
// instead of 1 or esaInterval 42 instead of -1. A key that save or load forgot would come back
// with its new-game value and break the final comparison. Values must also be ones the load
// accepts, or it would replace them.
TEST_F(SaveLoadTest, ReloadInAFreshHubGivesBackTheWholeModel) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    sm.money = 1234567.5;
    sm.pearl = -3;           // spending pearls is not clamped
    sm.playerName = "true";  // a text the database hands back as a Boolean
    sm.playerSyougou = "ゴールドダイバー";
    sm.playTime = 360001;
    sm.soundBgmFlg = 0;
    sm.playerSoubiMori = 93;
    sm.playerLevel = 57;
    sm.playerLifeMax = 380;
    // Life has to stay at or below playerLifeMax, here 12 of 380. A higher value would be cut to
    // the maximum by the load and the two saved forms would differ.
    sm.playerLife = 12;
    sm.gachaKaihouStat = 4;
    sm.usingLoupeNo = 5;
    sm.esaInterval = 42;
    sm.logCntInsute = 9;
    // Field 8 with area 11 is a place the tables hold. An unknown field such as 999 is replaced by
    // 1 at load, which would spoil the round trip.
    sm.playerFieldNo = 8;
    sm.playerAreaNo = 11;
    sm.eventStatusVec[1] = 3;
    sm.eventStatusVec[2] = 1;
    // This must not be the in-battle state: the start turns that into revenge stand-by and marks
    // the model, which would fail both the check of soFlushFlg and the final comparison.
    sm.bossStatVec[5] = 6;
    sm.bossLifeVec[3] = -1;
    sm.bossLifeVec[4] = 777;
    sm.ikesuVec[0] = 195;
    sm.ikesuLockVec[0] = 1;
    sm.watchFishVec[195] = 99;
    sm.getMoriVec[107] = 1;
    sm.zissekiCntVec[53] = 1;
    sm.teikiBonusPearlTimeVec[2] = 0;
    sm.charaZahyouXVec[364] = -1234.25;
    sm.orderQuestVec[2] = {1, 12, 16, 0, 3, 8, 65, 0, 20, 3, 500};
    // Assigning fields directly marks nothing, so onFlush() has to set the mark before play_loop()
    // will write the frame.
    sm.onFlush();
    sm.play_loop();
    // The copy is taken before the restart, because the same store is filled again from the
    // reloaded model at the end of the test.
    const SaveData before = savedForm(sm, *store);

    auto reloaded = restart();
    StatusManager& again = reloaded->statusManager;
    EXPECT_EQ(again.soFlushFlg, 0) << "loading marks nothing";
    EXPECT_EQ(again.loadOK, 1);
    EXPECT_EQ(again.playerName, "true");
    EXPECT_DOUBLE_EQ(again.money, 1234567.5);
    EXPECT_EQ(again.orderQuestVec[2], (std::vector<int>{1, 12, 16, 0, 3, 8, 65, 0, 20, 3, 500}));
    // Comparing the whole saved form also covers the fields that have no check of their own above.
    // It comes last since it overwrites the store's data.
    EXPECT_EQ(savedForm(again, *store), before);
}

// Row 0 is an empty list because quest slots count from 1. Every loaded row has 11 cells: the
// texts "2" and "7" become 2 and 7 followed by nine zeros, and row 3, which the stored list does
// not reach, is filled with zeros altogether.
TEST_F(SaveLoadTest, QuestCellsStoredAsTextsLoadAsIntegers) {
    savedGame(
        {{"orderQuestVec",
          SaveValue(SaveValue::List{
              SaveValue::List{}, SaveValue::List{"1", "43", "0", "0", "1", "1", "65", "0", "1", "1", "100"},
              SaveValue::List{"2", "7"},  // a short row: missing cells read 0
          })}});
    auto pro = makePro();
    const auto& q = pro->statusManager.orderQuestVec;
    EXPECT_EQ(q[1], (std::vector<int>{1, 43, 0, 0, 1, 1, 65, 0, 1, 1, 100}));
    EXPECT_EQ(q[2], (std::vector<int>{2, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(q[3], std::vector<int>(11, 0)) << "a missing row reads as zeros";
}

TEST_F(SaveLoadTest, StoredPlainValuesConvertToTheFieldsType) {
    struct Case {
        SaveValue stored;
        int expected;
    };
    const Case cases[] = {
        {SaveValue("12"), 12}, {SaveValue(""), 0},   {SaveValue("12.7"), 12},
        {SaveValue(12.0), 12}, {SaveValue(true), 1}, {SaveValue(" 8 "), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toText());
        // Each case gets a new store, so that no key or result of the case before can be loaded.
        // The replacement has to come before savedGame(), which writes into the current store.
        store = std::make_unique<testsupport::MemorySaveStore>();
        savedGame({{"playerKeikenRui", c.stored}});
        auto pro = makePro();
        EXPECT_EQ(pro->statusManager.playerKeikenRui, c.expected);
    }
}

// A list of 107 ends at index 106, so index 107 is the one added by the load. It must start as not
// owned, while the flags at 5 and 106 keep their places; padding at the front would shift them.
TEST_F(SaveLoadTest, OlderHarpoonListOf107GainsTheLastHarpoon) {
    SaveValue::VI older(107, 0);
    older[5] = 1;
    older[106] = 1;
    savedGame({{"getMoriVec", SaveValue(older)}});
    auto pro = makePro();
    const auto& mori = pro->statusManager.getMoriVec;
    ASSERT_EQ(mori.size(), 108u);
    EXPECT_EQ(mori[5], 1);
    EXPECT_EQ(mori[106], 1);
    EXPECT_EQ(mori[107], 0);

    // The opposite case: a list that already has 108 elements with the last harpoon owned must
    // come through unchanged, which shows that the padding does not clear index 107 in current
    // saves.
    SaveValue::VI current(108, 0);
    current[107] = 1;
    store = std::make_unique<testsupport::MemorySaveStore>();
    savedGame({{"getMoriVec", SaveValue(current)}});
    EXPECT_EQ(makePro()->statusManager.getMoriVec, std::vector<int>(current.begin(), current.end()));
}

TEST_F(SaveLoadTest, OlderLayoutWithMissingKeysAndOtherLengthsLoadsPlayable) {
    // The capture has to exist before makePro(), since the messages checked below are logged
    // during the load.
    rt::LogCapture log;
    SaveValue::VI shortEvents(500, 0);
    shortEvents[1] = 3;
    shortEvents[2] = 3;
    shortEvents[3] = 1;
    SaveValue::VI longPreserve(250, 0);
    longPreserve[0] = 16;
    longPreserve[249] = 16;  // beyond the model: dropped
    savedGame({
        {"money", SaveValue("500")},
        {"playerLevel", SaveValue("7")},
        {"playerLifeMax", SaveValue("130")},
        {"playerLife", SaveValue("90")},
        {"eventStatusVec", SaveValue(shortEvents)},
        {"ikesuVec", SaveValue(longPreserve)},
        // An untyped list of texts where the model keeps a vector of integers.
        {"getItem1Vec", SaveValue(SaveValue::List{"0", "4", "2"})},
    });
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;

    EXPECT_DOUBLE_EQ(sm.money, 500);
    EXPECT_EQ(sm.playerLevel, 7);
    EXPECT_EQ(sm.playerLife, 90);
    ASSERT_EQ(sm.eventStatusVec.size(), 1000u);
    EXPECT_EQ(sm.eventStatusVec[2], 3);
    EXPECT_EQ(sm.eventStatusVec[3], 1);
    EXPECT_EQ(sm.eventStatusVec[999], 0);
    // Vectors end up at the model's length in both directions: 250 stored elements are cut to 200,
    // 500 are extended to 1000, and the three texts of getItem1Vec become integers followed by
    // seven zeros.
    ASSERT_EQ(sm.ikesuVec.size(), 200u);
    EXPECT_EQ(sm.ikesuVec[0], 16);
    ASSERT_EQ(sm.getItem1Vec.size(), 10u);
    EXPECT_EQ(sm.getItem1Vec[1], 4);
    EXPECT_EQ(sm.getItem1Vec[2], 2);
    EXPECT_EQ(sm.getItem1Vec[9], 0);

    // Keys the older layout lacked take their new-game values, not 0.
    EXPECT_EQ(sm.soundBgmFlg, 1);
    EXPECT_EQ(sm.ikesuSize, 200);
    EXPECT_EQ(sm.kisekaeRewardKaisu, 3);
    EXPECT_EQ(sm.esaInterval, -1);
    EXPECT_EQ(sm.playerSyougou, "ヒヨッコダイバー");
    EXPECT_EQ(sm.getKisekaeHeadVec[6], 1);
    EXPECT_EQ(sm.zissekiCntVec[30], 6);
    EXPECT_EQ(sm.playerPosVec, (std::vector<double>{-631.6, -150, 951.9, 668.5, 951.9, 680}));
    EXPECT_EQ(sm.orderQuestVec[1], std::vector<int>(11, 0));
    EXPECT_TRUE(log.contains("eventStatusVec has 500 elements instead of 1000"));
    EXPECT_TRUE(log.contains("not in the save, new-game values taken: playTime, review, soundBgmFlg"));

    // Playable: the start works and the next save writes every vector at the model's length.
    pro->setFirstMove();
    EXPECT_EQ(pro->getSelectFieldNo(), 1);
    sm.onFlush();
    sm.play_loop();
    // These checks read the disk, not the model, and ask for a typed integer vector. The next load
    // will therefore find full lengths and no longer depend on the padding and cutting done this
    // time.
    EXPECT_EQ(store->disk.get("eventStatusVec").as<SaveValue::VI>().size(), 1000u);
    EXPECT_EQ(store->disk.get("ikesuVec").as<SaveValue::VI>().size(), 200u);
}

// A rejected value costs only its own key. The field goes to its new-game value, which is often
// not 0 (ikesuSize 200, kisekaeRewardKaisu 3, playerSoubiMori -1), and the keys beside it load as
// saved.
TEST_F(SaveLoadTest, ValueOutOfRangeTakesItsNewGameValueAndNothingElseIsLost) {
    struct Case {
        const char* key;
        SaveValue stored;
        int StatusManager::*field;
        int expected;
    };
    // Several rows sit directly beyond a limit: level 0 where 1 is the lowest, ikesuSize 201 where
    // 200 is the highest, month 12 where months run from 0 to 11. Others have the wrong form for
    // an integer: a text without a number, 1e12, which an int cannot hold, a list, and null.
    const Case cases[] = {
        {"playerLevel", SaveValue("-5"), &StatusManager::playerLevel, 1},
        {"playerLevel", SaveValue("0"), &StatusManager::playerLevel, 1},
        {"gachaKaihouStat", SaveValue("9"), &StatusManager::gachaKaihouStat, 1},
        {"gachaKaihouStat", SaveValue("0"), &StatusManager::gachaKaihouStat, 1},
        {"soundBgmFlg", SaveValue("abc"), &StatusManager::soundBgmFlg, 1},
        {"soundSeFlg", SaveValue("2"), &StatusManager::soundSeFlg, 1},
        {"playerSoubiMori", SaveValue("0"), &StatusManager::playerSoubiMori, -1},
        {"playerSoubiMori", SaveValue("500"), &StatusManager::playerSoubiMori, -1},
        {"playerSoubiHead", SaveValue("112"), &StatusManager::playerSoubiHead, 1},
        {"usingLoupeNo", SaveValue("2"), &StatusManager::usingLoupeNo, 0},
        {"playerFieldNo", SaveValue("999"), &StatusManager::playerFieldNo, 1},
        {"ikesuSize", SaveValue("0"), &StatusManager::ikesuSize, 200},
        {"ikesuSize", SaveValue("201"), &StatusManager::ikesuSize, 200},
        {"esaInterval", SaveValue("-7"), &StatusManager::esaInterval, -1},
        {"questTutorialFlg", SaveValue("3"), &StatusManager::questTutorialFlg, 0},
        {"kisekaeRewardKaisu", SaveValue("4"), &StatusManager::kisekaeRewardKaisu, 3},
        {"playTime", SaveValue("100000000"), &StatusManager::playTime, 0},
        {"logHuntNum", SaveValue("1e12"), &StatusManager::logHuntNum, 0},
        {"startDayDateMonth", SaveValue("12"), &StatusManager::startDayDateMonth,
         0},  // January, from the clock
        {"playerKeikenRui", SaveValue(SaveValue::VI{1, 2}), &StatusManager::playerKeikenRui, 0},
        {"playerKeikenRui", SaveValue(nullptr), &StatusManager::playerKeikenRui, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored.toText());
        rt::LogCapture log;
        store = std::make_unique<testsupport::MemorySaveStore>();
        savedGame({{"money", SaveValue("777")}, {"playerLevel", SaveValue("12")}});
        // Set after savedGame(), so that in the playerLevel cases the bad value replaces the good
        // "12". The check of level 12 further down is skipped for those cases for the same reason.
        store->data.set(c.key, c.stored);
        auto pro = makePro();
        EXPECT_EQ(pro->statusManager.*(c.field), c.expected);
        EXPECT_DOUBLE_EQ(pro->statusManager.money, 777) << "the other keys load as saved";
        if (std::string(c.key) != "playerLevel") {
            EXPECT_EQ(pro->statusManager.playerLevel, 12);
        }
        // The message has to name both key and stored value, for instance "playerLevel holds -5",
        // so that a player's log shows what was dropped.
        EXPECT_TRUE(log.contains(std::string(c.key) + " holds " + c.stored.toText()));
    }
}

// Too high a level is treated differently from too low a one: the load keeps 250, and
// FixTheLevel() then lowers it to 200. The 50 levels removed take 5 points of maximum life each,
// 1345 - 250 = 1095. The recovery interval follows the new maximum, 1095 / 300 = 3.65, and the
// model is marked so that the repair gets saved.
TEST_F(SaveLoadTest, LevelAboveTheCapIsKeptForTheTitlesRepair) {
    savedGame({{"playerLevel", SaveValue("250")}, {"playerLifeMax", SaveValue("1345")}});
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    EXPECT_EQ(sm.playerLevel, 250);
    sm.FixTheLevel();
    EXPECT_EQ(sm.playerLevel, 200);
    EXPECT_EQ(sm.playerLifeMax, 1095);
    EXPECT_DOUBLE_EQ(pro->lifeIntervalKaihuku, 1095 / 300.0);
    EXPECT_EQ(sm.soFlushFlg, 1);
}

// NaN and a too large pearl count fall back to 0, and a list or null where a text belongs gives
// the new-game text. In playerPosVec only the NaN at index 2 is replaced, by that element's own
// new-game value 951.9. A plain "3" in place of a vector gives no elements at all, so all 365 are
// new-game zeros.
TEST_F(SaveLoadTest, BadRealsAndTextsTakeTheirNewGameValues) {
    savedGame(
        {{"money", SaveValue("NaN")},
         {"pearl", SaveValue("2000000")},
         {"playerName", SaveValue(SaveValue::List{"a"})},
         {"playerSyougou", SaveValue(nullptr)},
         {"playerPosVec", SaveValue(SaveValue::VN{1, 2, std::numeric_limits<double>::quiet_NaN(), 4, 5, 6})},
         {"charaZahyouXVec", SaveValue("3")}});
    auto pro = makePro();
    const StatusManager& sm = pro->statusManager;
    EXPECT_DOUBLE_EQ(sm.money, 0);
    EXPECT_DOUBLE_EQ(sm.pearl, 0);
    EXPECT_EQ(sm.playerName, "");
    EXPECT_EQ(sm.playerSyougou, "ヒヨッコダイバー");
    EXPECT_EQ(sm.playerPosVec, (std::vector<double>{1, 2, 951.9, 4, 5, 6}));
    EXPECT_EQ(sm.charaZahyouXVec, std::vector<double>(365, 0));
}

// Elements are judged singly, by the rule of their own vector. Boss life accepts -1 but not -5, so
// index 3 is kept while index 2 becomes 0. The replacement is the new-game value of that index,
// not a general 0: row 1 of the events goes back to 1.
TEST_F(SaveLoadTest, BadVectorElementsTakeTheirNewGameValuesOneByOne) {
    SaveValue::VI events(1000, 0);
    events[1] = 7;  // no such state: row 1 takes its new-game 1
    events[2] = 3;
    SaveValue::VI preserve(200, 0);
    preserve[0] = 9999;  // no such fish
    preserve[1] = 16;
    SaveValue::VI bossLife(201, 0);
    bossLife[2] = -5;
    bossLife[3] = -1;
    savedGame({{"eventStatusVec", SaveValue(events)},
               {"ikesuVec", SaveValue(preserve)},
               {"bossLifeVec", SaveValue(bossLife)},
               {"getKisekaeHeadVec", SaveValue(SaveValue::List{"1", "x", "1"})}});
    auto pro = makePro();
    const StatusManager& sm = pro->statusManager;
    EXPECT_EQ(sm.eventStatusVec[1], 1);
    EXPECT_EQ(sm.eventStatusVec[2], 3);
    EXPECT_EQ(sm.ikesuVec[0], 0);
    EXPECT_EQ(sm.ikesuVec[1], 16);
    EXPECT_EQ(sm.bossLifeVec[2], 0);
    EXPECT_EQ(sm.bossLifeVec[3], -1);
    EXPECT_EQ(sm.getKisekaeHeadVec[1], 1) << "a bad element takes its new-game value (owned)";
    EXPECT_EQ(sm.getKisekaeHeadVec[6], 1) << "padding takes the new-game values too";
    EXPECT_EQ(sm.getKisekaeHeadVec[7], 0);
}

// Here an excessive value is cut to the limit instead of being replaced: 9000 of 150 gives 150,
// not the new-game life of 100. The limit is the maximum loaded from the same save.
TEST_F(SaveLoadTest, LifeAboveItsMaximumIsAFullBar) {
    savedGame({{"playerLifeMax", SaveValue("150")}, {"playerLife", SaveValue("9000")}});
    auto pro = makePro();
    EXPECT_EQ(pro->statusManager.playerLife, 150);
}

// A quest row is accepted or rejected as a whole. Where the plain vectors replace a single bad
// element, one bad cell here empties all 11, so that no quest is left half valid. Each case spoils
// one cell of a good row, for example 44 in cell 1, where 43 is still accepted.
TEST_F(SaveLoadTest, QuestSlotWithAValueOutOfRangeStartsEmptyAndTheOthersStay) {
    const SaveValue::List good{"1", "43", "0", "0", "1", "1", "65", "0", "1", "1", "100"};
    struct Case {
        int element;
        const char* value;
    };
    const Case cases[] = {{0, "9"}, {1, "44"}, {2, "332"}, {3, "5"},
                          {7, "1"}, {9, "16"}, {10, "-1"}, {4, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " = " + c.value);
        SaveValue::List bad = good;
        bad[static_cast<std::size_t>(c.element)] = SaveValue(c.value);
        store = std::make_unique<testsupport::MemorySaveStore>();
        // The spoiled row stands between two good ones, so a rejection that spread to a neighbour,
        // or shifted the rows, would show in row 1 or row 3.
        savedGame({{"orderQuestVec", SaveValue(SaveValue::List{SaveValue::List{}, good, bad, good})}});
        auto pro = makePro();
        const auto& q = pro->statusManager.orderQuestVec;
        EXPECT_EQ(q[1], (std::vector<int>{1, 43, 0, 0, 1, 1, 65, 0, 1, 1, 100}));
        EXPECT_EQ(q[2], std::vector<int>(11, 0));
        EXPECT_EQ(q[3], q[1]);
    }
}

// A text is not split at its commas, so this gives no rows and slots 1 to 3 all start with 11
// zeros.
TEST_F(SaveLoadTest, QuestListThatIsNotAListOfRowsStartsEmpty) {
    savedGame({{"orderQuestVec", SaveValue("1,2,3")}});
    auto pro = makePro();
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(pro->statusManager.orderQuestVec[static_cast<std::size_t>(s)], std::vector<int>(11, 0));
}

TEST_F(SaveLoadTest, BossInBattleAtTheLastSaveIsInRevengeStandByAfterTheStart) {
    SaveValue::VI bosses(201, 0);
    bosses[4] = StatusManager::BOSS_STAT_BATTLE;
    bosses[9] = StatusManager::BOSS_STAT_VICTORY_MAE;
    savedGame({{"bossStatVec", SaveValue(bosses)}});
    auto pro = makePro();
    const StatusManager& sm = pro->statusManager;
    EXPECT_EQ(sm.bossStatVec[4], StatusManager::BOSS_STAT_REVENGE_STANBY);
    EXPECT_EQ(sm.bossStatVec[9], StatusManager::BOSS_STAT_VICTORY_MAE);
    EXPECT_EQ(sm.soFlushFlg, 1) << "the start marks the model dirty";

    // The control case: a save without a boss in battle starts unmarked. The mark seen above
    // therefore comes from the boss repair and not from loading as such.
    store = std::make_unique<testsupport::MemorySaveStore>();
    savedGame({});
    EXPECT_EQ(makePro()->statusManager.soFlushFlg, 0);
}

// ---- The once-per-frame save ----

TEST_F(SaveLoadTest, ManyMarksInOneFrameWriteOnceAndNotAgainUntilTheNextChange) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    // A new game starts out marked, so this first frame writes it. The counts below start from
    // that one write.
    sm.play_loop();
    ASSERT_EQ(store->writes, 1);

    for (int i = 0; i < 100; ++i) {
        sm.money += 1;
        sm.onFlush("money");
    }
    sm.play_loop();
    // One flush for the new game and one for the hundred marks together. Money started at 0 and
    // gained 1 each time, so the disk holds 100, the state at the end of the frame.
    EXPECT_EQ(store->flushCalls, 2);
    EXPECT_EQ(store->disk.get("money"), SaveValue(100));
    EXPECT_EQ(sm.soFlushFlg, 0);

    for (int frame = 0; frame < 5; ++frame) sm.play_loop();
    EXPECT_EQ(store->flushCalls, 2) << "frames without a mark write nothing";

    sm.checkKiyakuDoui();
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 3);
    EXPECT_EQ(store->disk.get("kiyakuDouiFlg"), SaveValue(1));
}

TEST_F(SaveLoadTest, ChangeWithoutAMarkWaitsForTheNextMarkedFrame) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    // Uses up the mark of the new game. Without this frame the blow below would be saved at once
    // and the test would prove nothing.
    sm.play_loop();
    sm.playerLife = 40;  // as a blow in battle, which marks nothing
    sm.play_loop();
    EXPECT_EQ(store->disk.get("playerLife"), SaveValue(100));
    sm.addLogCntInsute(1);
    sm.play_loop();
    // A save writes the whole model, not only the field that caused the mark, so the life of 40
    // goes to disk together with the log count.
    EXPECT_EQ(store->disk.get("playerLife"), SaveValue(40));
    EXPECT_EQ(store->disk.get("logCntInsute"), SaveValue(1));
}

TEST_F(SaveLoadTest, FailedWriteKeepsTheMarkAndTheNextFrameTriesAgain) {
    rt::LogCapture log;
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    // The new game's mark is still pending, so the next frame does attempt a write. flushCalls
    // counts attempts and writes only those that succeed, which is why they part at 2 and 0.
    store->failing = true;
    sm.play_loop();
    EXPECT_EQ(sm.soFlushFlg, 1);
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 2);
    EXPECT_EQ(store->writes, 0);
    EXPECT_EQ(log.lines().size(), 1u) << "a run of failures is logged once";

    store->failing = false;
    // The third attempt succeeds and only then clears the mark. The frame after it makes no fourth
    // attempt.
    sm.play_loop();
    EXPECT_EQ(store->writes, 1);
    EXPECT_EQ(sm.soFlushFlg, 0);
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 3);
}

// Unlike a failed write, a write refused in this state clears the mark. Keeping it would repeat
// the refused attempt in every following frame.
TEST_F(SaveLoadTest, AfterAnImportedSaveTheRefusedWriteIsNotRetried) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    store->torikomiSaikidou = true;
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 1);
    EXPECT_EQ(store->writes, 0);
    EXPECT_EQ(sm.soFlushFlg, 0);
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 1);
}

// Saving directly bypasses the mark, which only play_loop() clears. The new game's mark thus
// survives, and the next frame writes the same state once more: flush 1 is the direct one, flush 2
// that of the frame.
TEST_F(SaveLoadTest, DirectSaveLeavesTheMarkForOneMoreSaveNextFrame) {
    auto pro = makePro();
    StatusManager& sm = pro->statusManager;
    // What the scene of play does on suspension.
    sm.dataSave();
    store->flush();
    EXPECT_EQ(sm.soFlushFlg, 1);
    sm.play_loop();
    EXPECT_EQ(store->flushCalls, 2);
    EXPECT_EQ(sm.soFlushFlg, 0);
}

// The first save holds a different key, so it loads as a game in which only the pending power-up
// is missing, and that reads 0. The second stores it as the real 8.0, which must convert to the
// integer constant.
TEST_F(SaveLoadTest, ASaveWithoutThePendingRoulettePowerUpReadsNoneAndAStoredOneComesBack) {
    savedGame({{"rouletteStumpStock", SaveValue(2.0)}});
    EXPECT_EQ(makePro()->statusManager.roulettePowUpPending, 0);
    store = std::make_unique<testsupport::MemorySaveStore>();
    savedGame({{"roulettePowUpPending", SaveValue(8.0)}});
    EXPECT_EQ(makePro()->statusManager.roulettePowUpPending, StatusManager::QUE_ROULETTE_POWUP_TAKARABAKO);
}

}  // namespace
}  // namespace gamestate_test
