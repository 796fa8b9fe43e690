/*
 * Checks the statement builders insertAction, updateAction and deleteAction on a table of their
 * own. Values travel as bound parameters, while table names, column names and where clauses become
 * SQL text and are checked first. A malformed call throws before anything runs, whereas a
 * statement that the database rejects returns false and raises the error screen.
 */
#include <gtest/gtest.h>

#include "support/SaveStoreFixture.h"

namespace {

class StatementBuilderTest : public save_test::SaveStoreTest {
  protected:
    void SetUp() override {
        // The store has to be open before the extra table can be created through it. The id column
        // is an INTEGER PRIMARY KEY, so SQLite numbers rows inserted without an id.
        so = open();
        ASSERT_TRUE(
            so->execute("CREATE TABLE log_vemo (id INTEGER PRIMARY KEY, what TEXT, at TEXT, stamp TEXT)"));
    }
    rt::SqlRows rows() {
        // Reads through a second connection, which sees only committed changes, and orders by id
        // so that rows come back in the order of insertion.
        rt::SqlConnection c;
        EXPECT_TRUE(c.open(savePath(), rt::SqlConnection::Mode::ReadOnly).ok());
        return c.execute("SELECT id, what, at, stamp FROM log_vemo ORDER BY id").value();
    }
    std::unique_ptr<MySqlLite> so;
};

TEST_F(StatementBuilderTest, ValuesAreBoundWhateverTheirTextAndOnlyTheTwoMarkersAreSql) {
    // The first two are wrapped in number signs and the third closes a value list, so any of them
    // would do damage if it were pasted into the statement.
    const std::string hostile[] = {
        "#datetime('now')#",
        "#1); DROP TABLE etc_data_vemo; --#",
        "x'); DELETE FROM log_vemo; --",
    };
    for (const auto& text : hostile)
        ASSERT_TRUE(
            so->insertAction("log_vemo", {{"what", text}, {"at", *so->getNow()}, {"stamp", *so->getTime()}}));
    auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].text("what"), hostile[i]);
        EXPECT_EQ(r[i].text("at").size(), 19u);  // YYYY-MM-DD HH:MM:SS
        // The stamp is in whole seconds; a value in milliseconds would pass too, but a formatted
        // date would not.
        EXPECT_GT(r[i].integer("stamp"), 1700000000);
    }
    EXPECT_EQ(so->oneSQL().backUpupdFlg(), 1);
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());
}

TEST_F(StatementBuilderTest, UpdateAndDeleteBindTheirWhereValuesAfterTheSetValues) {
    ASSERT_TRUE(so->insertAction("log_vemo", {{"what", std::string("a")}}));
    ASSERT_TRUE(so->insertAction("log_vemo", {{"what", std::string("b")}}));
    // The bound values run in the order c, a, 99. With the where values first, the clause would
    // look for the wrong text and the first row would stay as it was.
    ASSERT_TRUE(so->updateAction("log_vemo", {{"what", std::string("c")}, {"at", *so->getNow()}},
                                 "what = ? OR id = ?", {std::string("a"), std::int64_t{99}}));
    auto r = rows();
    EXPECT_EQ(r[0].text("what"), "c");
    EXPECT_FALSE(r[0].isNull("at"));
    EXPECT_EQ(r[1].text("what"), "b");
    ASSERT_TRUE(so->deleteAction("log_vemo", "what = ?", {std::string("b")}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(StatementBuilderTest, OnlyPlainIdentifiersAndBoundWhereClausesAreAccepted) {
    EXPECT_THROW(so->insertAction("log_vemo; DROP TABLE etc_data_vemo", {{"what", std::string("x")}}),
                 std::invalid_argument);
    EXPECT_THROW(so->insertAction("log_vemo", {{"what) VALUES (1); --", std::string("x")}}),
                 std::invalid_argument);
    EXPECT_THROW(so->insertAction("log_vemo", {}), std::invalid_argument);
    // The refused clauses contain a literal, a condition without a placeholder, a second
    // statement, an operator other than a plain comparison, nothing at all, or a trailing comment.
    for (const char* where : {"what = 'a'", "1 = 1", "what = ? OR 1", "what = ?; DROP TABLE log_vemo",
                              "what LIKE ?", "", "what = ? --"})
        EXPECT_THROW(so->deleteAction("log_vemo", where, {std::string("a")}), std::invalid_argument) << where;
    // The number of placeholders must match the number of values: here two against one, in the
    // next call one against none.
    EXPECT_THROW(so->deleteAction("log_vemo", "what = ? AND id = ?", {std::string("a")}),
                 std::invalid_argument);
    EXPECT_THROW(so->updateAction("log_vemo", {{"what", std::string("x")}}, "id = ?", {}),
                 std::invalid_argument);
    // No refused call left a row behind, and the query itself shows that the table still exists.
    EXPECT_EQ(rows().size(), 0u);
}

TEST_F(StatementBuilderTest, ABuilderStatementThatFailsLeavesNothingBehind) {
    ASSERT_TRUE(so->insertAction("log_vemo", {{"id", std::string("1")}, {"what", std::string("a")}}));
    // The id is already taken, so the primary key rejects the row. This is a failure at run time
    // and is reported by the return value, not by an exception.
    EXPECT_FALSE(so->insertAction("log_vemo", {{"id", std::string("1")}, {"what", std::string("b")}}));
    EXPECT_TRUE(so->oneSQL().errorScreen().shown());
    EXPECT_EQ(so->oneSQL().openErrFlg(), OneSQL::OPEN_ERR_SCREEN);
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].text("what"), "a");
}

}  // namespace
