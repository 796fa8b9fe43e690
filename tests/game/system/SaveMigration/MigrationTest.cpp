/*
 * Checks that old save keys are moved once to their new names. Most tests build a SaveData in
 * memory, run migrate on it and compare the whole result, so a key too many or too few also fails.
 * The last test runs the same step on a real store: an old save is flushed, reopened, migrated and
 * flushed again, and then a further start must write nothing, because System.MigrationNo marks the
 * batch as done.
 */
#include <gtest/gtest.h>

#include "support/SaveStoreFixture.h"
#include "system/SaveMigration/Migration.h"

namespace {

using V = SaveValue;

SaveData with(std::initializer_list<std::pair<const char*, SaveValue>> keys) {
    SaveData d;
    for (const auto& [k, v] : keys) d.set(k, v);
    return d;
}

TEST(Migration, ANewGameGetsEveryNewKeyWithItsDefault) {
    SaveData data;
    Migration().migrate(data);
    EXPECT_EQ(data, with({{"System.LastLaunch", 0},
                          {"System.EventUserKubun", 0},
                          {"System.QpPushFlg", false},
                          {"System.NoAds", false},
                          {"System.QMUserId", ""},
                          {"System.MigrationNo", 1}}));
}

// A null in the result marks an old key whose value was moved: the key stays in memory so that the
// next flush deletes its row.
TEST(Migration, OldKeysMoveAndBecomeNull) {
    struct Case {
        const char* name;
        SaveData before;
        SaveData after;
    };
    const Case cases[] = {
        {"launch time from the older key", with({{"lastAppData", "1700000000"}}),
         with({{"lastAppData", nullptr}, {"System.LastLaunch", "1700000000"}})},
        {"the newer old key wins and both go",
         with({{"System.LastAppData", "1700000100"}, {"lastAppData", "1700000000"}}),
         with({{"System.LastAppData", nullptr},
               {"lastAppData", nullptr},
               {"System.LastLaunch", "1700000100"}})},
        {"a key present with null counts as present", with({{"event_user_kubun", nullptr}}),
         with({{"event_user_kubun", nullptr}, {"System.EventUserKubun", nullptr}})},
        {"switches stored as the text 1", with({{"pushFlg", "1"}, {"noad", "0"}}),
         with(
             {{"pushFlg", nullptr}, {"noad", nullptr}, {"System.QpPushFlg", true}, {"System.NoAds", false}})},
        {"switches stored as a number and a Boolean", with({{"pushFlg", 1}, {"noad", true}}),
         with({{"pushFlg", nullptr}, {"noad", nullptr}, {"System.QpPushFlg", true}, {"System.NoAds", true}})},
        {"user id", with({{"system_qm_user_id", "u123"}}),
         with({{"system_qm_user_id", nullptr}, {"System.QMUserId", "u123"}})},
    };
    const SaveData defaults = with({{"System.LastLaunch", 0},
                                    {"System.EventUserKubun", 0},
                                    {"System.QpPushFlg", false},
                                    {"System.NoAds", false},
                                    {"System.QMUserId", ""},
                                    {"System.MigrationNo", 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData data = c.before;
        SaveData& result = Migration().migrate(data);
        EXPECT_EQ(&result, &data);
        // Starts from the defaults and lays the case's keys over them, so a case lists only what
        // differs. For "user id" the expected data still has System.LastLaunch 0 and
        // System.MigrationNo 1.
        SaveData expected = defaults;
        for (const auto& [k, v] : c.after) expected.set(k, v);
        EXPECT_EQ(data, expected);
    }
}

TEST(Migration, ASaveThatHadTheBatchIsLeftAlone) {
    // The mark counts as set whether it is the number 1, the text "1" or the higher number 2. The
    // old keys beside it then stay as they are and are not turned into null.
    for (SaveValue done : {SaveValue(1), SaveValue("1"), SaveValue(2)}) {
        SaveData data = with({{"System.MigrationNo", done}, {"lastAppData", "5"}, {"pushFlg", 1}});
        const SaveData before = data;
        Migration().migrate(data);
        EXPECT_EQ(data, before);
    }
}

class MigrationOnTheStore : public save_test::SaveStoreTest {};

TEST_F(MigrationOnTheStore, OneFlushWritesTheNewKeysAndDeletesTheOldRows) {
    {
        auto so = open();
        so->data.set("lastAppData", 1700000000);
        so->data.set("pushFlg", 1);
        ASSERT_TRUE(so->flush());
    }
    {
        auto so = open();
        Migration().migrate(so->data);
        ASSERT_TRUE(so->flush());
        // The two old keys hold null and lose their rows; the six inserts are the five moved or
        // defaulted keys plus System.MigrationNo.
        EXPECT_EQ(so->lastFlushStats().deleted, 2);
        EXPECT_EQ(so->lastFlushStats().inserted, 6);
    }
    auto rows = rowsOf(savePath());
    EXPECT_EQ(rows.count("lastAppData"), 0u);
    EXPECT_EQ(rows.count("pushFlg"), 0u);
    EXPECT_EQ(rows["System.LastLaunch"].second, "1700000000");
    EXPECT_EQ(rows["System.QpPushFlg"].second, "true");
    EXPECT_EQ(rows["System.MigrationNo"].second, "1");

    // The next start has had the batch: nothing is written for it.
    auto so = open();
    Migration().migrate(so->data);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
}

}  // namespace
