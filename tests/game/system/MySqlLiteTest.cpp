/*
 * Exercises the save store from memory to file and back. Tests put values into the store's data,
 * call flush() and then check the flush statistics, the rows read from the file by path, or what a
 * newly opened store loads. The store compares its data with what it last loaded or wrote, so many
 * checks count statements as well as values. Where a restart matters, an inner scope destroys the
 * first store before open() runs again, so that the second one can take its data only from the
 * file.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/SaveStoreFixture.h"

namespace {

using save_test::SaveStoreTest;
using V = SaveValue;

// One key of every kind the save object holds.
SaveData everyKind() {
    SaveData d;
    d.set("int", 42);
    d.set("real", 0.1);
    d.set("negative", -7);
    // Too large for 32 bits, so it has to travel as a real and still be written with all its
    // digits and no exponent.
    d.set("time", 1767225600123.0);
    d.set("text", "ダイバー");
    d.set("empty", "");
    d.set("yes", true);
    d.set("no", false);
    d.set("list", V::List{"a", true, 5});
    d.set("rows", V::List{V::List{"a", 1}, V::List{}});
    d.set("vi", V::VI{3, 0, 12});
    // A null element and an empty text must stay apart: the first is written as the line null, the
    // second as an empty line.
    d.set("vs", V::VS{"x", std::nullopt, ""});
    d.set("vb", V::VB{true, false});
    d.set("vn", V::VN{0.5, -1.25});
    d.set("vui", V::VUI{4294967295u, 0});
    d.set("vvi", V::VVI{{1, 2}, {}, {3}});
    d.set("vvs", V::VVS{{"a"}, {std::nullopt}});
    d.set("vvb", V::VVB{{true}, {false}});
    d.set("vvn", V::VVN{{1.5}});
    d.set("vvui", V::VVUI{{7, 8}});
    d.set("emptyList", V::List{});
    d.set("emptyVector", V::VN{});
    return d;
}

TEST_F(SaveStoreTest, EveryKindSurvivesARestartAsItsLayoutSays) {
    {
        auto so = open();
        so->data = everyKind();
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(so->lastFlushStats().inserted, static_cast<int>(everyKind().size()));
    }
    auto so = open();
    // Only the kinds that change on loading are replaced below. Booleans need no entry, because
    // the plain texts true and false load as Booleans again, and typed vectors keep their numbers
    // through their type code.
    SaveData expected = everyKind();
    // Plain numbers come back as their texts, lists of the untyped kind with texts inside.
    expected.set("int", "42");
    expected.set("real", "0.1");
    expected.set("negative", "-7");
    expected.set("time", "1767225600123");
    expected.set("list", V::List{"a", true, "5"});
    expected.set("rows", V::List{V::List{"a", "1"}, V::List{}});
    EXPECT_EQ(so->data, expected);
    EXPECT_EQ(so->data.get("time").toNumber(), 1767225600123.0);
    // Reading back wrote nothing.
    EXPECT_TRUE(so->flush());
    // The loaded texts are the baseline for the next comparison. If loading converted values
    // without updating that baseline, each start would rewrite rows that nobody changed.
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
}

TEST_F(SaveStoreTest, TheSaveIsAPlainTableAnyoneCanRead) {
    {
        auto so = open();
        so->data.set("System.LastLaunch", 1767225600);
        so->data.set("soubiVec", V::VI{1, 0, 3});
        ASSERT_TRUE(so->flush());
    }
    auto rows = rowsOf(savePath());
    ASSERT_EQ(rows.size(), 2u);
    // Each pair holds the type code first and the value text second. P marks a plain value, VI a
    // vector of integers with a line feed after each element, the last included.
    EXPECT_EQ(rows["System.LastLaunch"], (std::pair<std::string, std::string>{"P", "1767225600"}));
    EXPECT_EQ(rows["soubiVec"], (std::pair<std::string, std::string>{"VI", "1\n0\n3\n"}));

    rt::SqlConnection c;
    ASSERT_TRUE(c.open(savePath(), rt::SqlConnection::Mode::ReadOnly).ok());
    auto schema = c.execute("SELECT sql FROM sqlite_master WHERE name = 'etc_data_vemo'");
    ASSERT_TRUE(schema.ok());
    // SQLite keeps the column part of the CREATE statement as it was typed, so even the double
    // spaces count in this comparison.
    EXPECT_EQ(
        (*schema)[0].text(std::size_t{0}),
        "CREATE TABLE etc_data_vemo (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
}

TEST_F(SaveStoreTest, AFlushWritesOnlyWhatChanged) {
    auto so = open();
    for (int i = 0; i < 50; ++i) so->data.set("k" + std::to_string(i), i);
    so->data.set("vec", V::VI(201, 0));
    ASSERT_TRUE(so->flush());
    // The 50 plain keys and the one vector make 51 new rows.
    EXPECT_EQ(so->lastFlushStats().inserted, 51);

    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);

    // This edit goes through a pointer and never calls set(), so the flush can find it only by
    // comparing contents. A scheme that marks keys as changed in set() would miss it.
    so->data.find("vec")->as<V::VI>()[17] = 5;  // in place
    so->data.set("k3", 300);
    so->data.set("k4", 4);  // the same value again
    ASSERT_TRUE(so->flush());
    // The two are vec and k3. k4 was set to the number it already held and costs no statement.
    EXPECT_EQ(so->lastFlushStats().updated, 2);
    EXPECT_EQ(so->lastFlushStats().statements(), 2);
    // Elements 0 to 16 take 17 lines of two characters, 34 in all, and element 17 adds "5\n",
    // which gives the 36 compared here.
    EXPECT_EQ(rowsOf(savePath())["vec"].second.substr(0, 36),
              "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n5\n");

    // Builds a new vector with the contents already saved. Equal contents must count as unchanged
    // even though the object is another one.
    so->data.set("vec", V::VI(201, 0));
    so->data.find("vec")->as<V::VI>()[17] = 5;
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
}

TEST_F(SaveStoreTest, NumbersReadBackAsTextsAreNotRewrittenForTheSameNumber) {
    {
        auto so = open();
        so->data.set("level", 12);
        so->data.set("name", "");
        so->data.set("flag", 1);
        ASSERT_TRUE(so->flush());
    }
    auto so = open();
    ASSERT_EQ(so->data.get("level"), V("12"));
    // After the restart the baselines are the texts "12", "" and "1". Each new value equals its
    // text under loose comparison: 12 matches "12", 0 matches the empty text, and true counts as
    // 1.
    so->data.set("level", 12);
    so->data.set("name", 0);
    so->data.set("flag", true);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
    // A changed text is a change, even when both read as the same number.
    so->data.set("level", "12.0");
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().updated, 1);
}

TEST_F(SaveStoreTest, AKeyTurningFromPlainToListIsRewrittenWithItsNewCode) {
    auto so = open();
    so->data.set("k", 5);
    ASSERT_TRUE(so->flush());
    so->data.set("k", V::VI{5});
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().updated, 1);
    EXPECT_EQ(rowsOf(savePath())["k"], (std::pair<std::string, std::string>{"VI", "5\n"}));
    // VI{5} and List{5} have the same text, "5\n", and differ only in their code. Comparing texts
    // alone would leave VI in the row, and the list would load as a vector.
    so->data.set("k", V::List{5});
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(rowsOf(savePath())["k"], (std::pair<std::string, std::string>{"A", "5\n"}));
    so->data.set("k", "5");
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(rowsOf(savePath())["k"], (std::pair<std::string, std::string>{"P", "5"}));
}

// Deleting a saved value takes an explicit null. A key that is merely missing from the data says
// nothing about its row, so the row stays and loads again at the next start.
TEST_F(SaveStoreTest, NullDeletesTheRowWhileRemovingTheKeyKeepsIt) {
    {
        auto so = open();
        so->data.set("gone", 1);
        so->data.set("kept", 2);
        ASSERT_TRUE(so->flush());
        so->data.set("gone", nullptr);
        so->data.erase("kept");
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(so->lastFlushStats().deleted, 1);
        EXPECT_EQ(so->lastFlushStats().statements(), 1);
        ASSERT_TRUE(so->backupEXE());
        // A key that stays null is deleted again on every flush and marks a backup due.
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(so->lastFlushStats().deleted, 1);
        EXPECT_EQ(so->oneSQL().backUpupdFlg(), 1);
    }
    auto so = open();
    EXPECT_FALSE(so->data.has("gone"));
    EXPECT_EQ(so->data.get("kept"), V("2"));
}

TEST_F(SaveStoreTest, NaNInAVectorOfRealsIsWrittenAsZeroAndBecomesZero) {
    auto so = open();
    so->data.set("vn", V::VN{std::numeric_limits<double>::quiet_NaN()});
    ASSERT_TRUE(so->flush());
    // Encoding replaces the NaN in the live data too, so memory and row agree and the second flush
    // finds nothing to do.
    EXPECT_EQ(so->data.get("vn"), V(V::VN{0}));
    EXPECT_EQ(rowsOf(savePath())["vn"].second, "0\n");
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
}

TEST_F(SaveStoreTest, NothingIsWrittenOnceAnImportedSaveAwaitsTheRestart) {
    auto so = open();
    so->data.set("k", 1);
    ASSERT_TRUE(so->flush());
    // From here on a flush must refuse, or the old state in memory would overwrite the imported
    // save. Both an update and a new key are tried, and the file keeps its single row.
    so->torikomiSaikidou = true;
    so->data.set("k", 2);
    so->data.set("new", 3);
    EXPECT_FALSE(so->flush());
    auto rows = rowsOf(savePath());
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows["k"].second, "1");
}

TEST_F(SaveStoreTest, AClosedDatabaseWritesNothingAndSaysSo) {
    auto so = open();
    so->data.set("k", 1);
    so->_close();
    // The failed flush must not record k as saved. It stays pending, and the flush after _open()
    // writes it.
    EXPECT_FALSE(so->flush());
    so->_open();
    EXPECT_TRUE(so->flush());
    EXPECT_EQ(rowsOf(savePath())["k"].second, "1");
}

TEST_F(SaveStoreTest, RowsThisGameNeverWritesAreLeftOutAndTheirKeysTakeTheirDefaults) {
    {
        auto so = open();
        so->data.set("good", 1);
        ASSERT_TRUE(so->flush());
    }
    {
        // A save from another device or version.
        rt::SqlConnection c;
        ASSERT_TRUE(c.open(savePath(), rt::SqlConnection::Mode::ReadWriteCreate).ok());
        // Each row breaks one rule: an unknown code, a list without its last line feed, bytes in
        // place of text, a null type, too many elements, and too many bytes.
        const rt::SqlPositionalParams rows[] = {
            {std::string("future"), std::string("1\n"), std::string("VX")},
            {std::string("cut"), std::string("1\n2"), std::string("VI")},
            {std::string("bytes"), rt::SqlBlob{{0, 1}}, std::string("P")},
            {std::string("untyped"), std::string("1"), rt::SqlValue()},
            // Larger than any save of this game: refused before it is decoded.
            {std::string("outsizedList"), std::string(OneSQL::MAX_VALUE_ELEMENTS + 1, '\n'),
             std::string("A")},
            {std::string("outsizedText"), std::string(OneSQL::MAX_VALUE_BYTES + 1, 'x'), std::string("P")},
        };
        for (const auto& r : rows)
            ASSERT_TRUE(c.execute("INSERT INTO etc_data_vemo (key, value, type) VALUES (?, ?, ?)", r).ok());
    }
    // The capture has to start before open(), because refused rows are logged while the save
    // loads.
    rt::LogCapture log;
    auto so = open();
    EXPECT_EQ(so->data.size(), 1u);
    EXPECT_EQ(so->data.get("good"), V("1"));
    for (const char* key : {"future", "cut", "bytes", "untyped", "outsizedList", "outsizedText"}) {
        EXPECT_FALSE(so->data.has(key)) << key;
        EXPECT_EQ(so->data.get(key).toInt(), 0) << key;
        EXPECT_TRUE(log.contains(std::string("key=") + key)) << key;
    }
    EXPECT_TRUE(log.contains("key=outsizedText type=P bytes=" + std::to_string(OneSQL::MAX_VALUE_BYTES + 1)));
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());

    // The game writes its own value over such a row; nothing else is touched.
    so->data.set("cut", V::VI{9});
    ASSERT_TRUE(so->flush());
    // The refused row still occupies its key in the table, so the new value counts as an update
    // and not as an insert.
    EXPECT_EQ(so->lastFlushStats().updated, 1);
    auto rows = rowsOf(savePath());
    EXPECT_EQ(rows["cut"], (std::pair<std::string, std::string>{"VI", "9\n"}));
    EXPECT_EQ(rows["future"], (std::pair<std::string, std::string>{"VX", "1\n"}));
}

TEST_F(SaveStoreTest, ARowWrittenBehindTheStoresBackIsTakenOverNotRefused) {
    auto so = open();
    // This insert goes straight to the table and leaves the store's data unaware of the row. The
    // flush then treats k as new and must cope with the primary key that is already there.
    ASSERT_TRUE(so->insertAction(
        "etc_data_vemo",
        {{"key", std::string("k")}, {"value", std::string("old")}, {"type", std::string("P")}}));
    so->data.set("k", "new");
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(rowsOf(savePath())["k"].second, "new");
}

TEST_F(SaveStoreTest, TheStoreOfAPrefixIsOpenedOnceAndTheFirstIsTheInstance) {
    auto a = MySqlLite::getLocal("vemo", environment());
    auto b = MySqlLite::getLocal("vemo", environment());
    EXPECT_EQ(a, b);
    EXPECT_EQ(MySqlLite::getInstance(), a);
    // A weak pointer shows that the lookup by prefix does not itself keep the store alive: once a
    // and b let go, it is destroyed and getInstance() returns null.
    std::weak_ptr<MySqlLite> weak = a;
    a.reset();
    b.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(MySqlLite::getInstance(), nullptr);
}

TEST_F(SaveStoreTest, APrefixThatIsNoPlainNameIsRefused) {
    // The prefix becomes part of a table name, as in etc_data_vemo, and SQL cannot bind names as
    // parameters. It therefore has to be checked before it is used.
    for (const char* bad : {"", "ve mo", "../x", "vemo;", "v'"})
        EXPECT_THROW(MySqlLite(bad, environment()), std::invalid_argument) << bad;
}

}  // namespace
