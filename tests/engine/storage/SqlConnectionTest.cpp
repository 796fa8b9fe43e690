/*
 * Drives rt::SqlConnection, the rt::SqlTransaction guard and rt::SqlRow against real SQLite files
 * in a temporary directory. A fixture test starts with one connection open for writing on a file
 * of its own and makes the table itself if it needs one. Further connections on that file give a
 * second view: what was committed, what a reader may do, who holds the lock. Failures are checked
 * through the returned status, by SQLite's result code and often by the message too. The last test
 * builds rows by hand and needs no database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/storage/SqlConnection.h"
#include "engine/storage/SqlTransaction.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace {

using storage_test::readFile;
using storage_test::TempDir;
using storage_test::writeFile;

// Two properties matter to the tests: key is the primary key, so a repeated key is a constraint
// error, and value has TEXT affinity, so a bound number is stored as text.
const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS etc_data_vemo (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key "
    "ASC))";
// A plain INSERT, without OR REPLACE, so that a second row with the same key fails. Its three
// parameters must all be given.
const char* INSERT_ROW = "INSERT INTO etc_data_vemo (key,value,type) VALUES (:key,:value,:type)";

class SqlConnectionTest : public ::testing::Test {
  protected:
    // EXPECT and not ASSERT, because ASSERT returns from the enclosing function with a value,
    // which a constructor does not allow.
    SqlConnectionTest() {
        auto s = db.open(file, rt::SqlConnection::Mode::ReadWriteCreate);
        EXPECT_TRUE(s.ok()) << (s ? "" : s.error().text());
    }
    // A failed statement marks the test failed but lets it go on with no rows, so a caller that
    // indexes row 0 straight away counts on the statement returning one.
    rt::SqlRows query(rt::SqlConnection& c, const std::string& sql) {
        auto r = c.execute(sql);
        EXPECT_TRUE(r.ok()) << (r ? "" : r.error().text());
        return r ? *r : rt::SqlRows();
    }
    // The table name is spliced into the text because SQL parameters stand for values, not
    // identifiers.
    std::int64_t count(rt::SqlConnection& c, const std::string& table) {
        auto rows = query(c, "SELECT count(*) FROM " + table);
        // count(*) gives one row even for an empty table, so no row means the query failed, and -1
        // keeps that apart from a count of 0. The index is spelled std::size_t{0} because a bare 0
        // is also a null pointer constant and could be taken for a column name.
        return rows.empty() ? -1 : rows[0].integer(std::size_t{0});
    }

    // The order of these members matters: file is built from dir, and since destruction runs
    // backwards, db closes its file before dir goes.
    TempDir dir;
    std::filesystem::path file = dir / "vemoDB.db";
    rt::SqlConnection db;
};

TEST_F(SqlConnectionTest, NamedParametersRoundTripEveryType) {
    // In a STRICT table an ANY column keeps a value exactly as bound. Without STRICT it would have
    // numeric affinity, and text that looks like a number could come back as one.
    ASSERT_TRUE(db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, v ANY, note TEXT) STRICT").ok());
    const std::string japanese = "ダイビング、魚を探す　深海のイケス🐟";
    // The length is given because a string built from the literal alone would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    // The cases cover both ends of the 64-bit range and the empty values easily confused with
    // NULL. The lowest integer is written as a subtraction because 9223372036854775808 does not
    // fit a long long, and the minus sign is applied after the literal is read.
    struct Case {
        rt::SqlValue value;
    } cases[] = {
        {rt::SqlNull{}},
        {std::int64_t{0}},
        {std::int64_t{-9223372036854775807LL - 1}},
        {std::int64_t{9223372036854775807LL}},
        {3.25},
        {-0.1},
        {std::string()},
        {japanese},
        {withNul},
        {rt::SqlBlob{}},
        {rt::SqlBlob{{0, 1, 2, 255, 0}}},
    };
    for (const auto& c : cases) {
        // Emptying the table first leaves one row per pass. SQLite then numbers it from 1 again,
        // so the id read back is 1 in each pass.
        ASSERT_TRUE(db.execute("DELETE FROM t").ok());
        // Mixes the : and @ prefixes in one statement; both names are given here with their
        // prefix.
        auto ins = db.execute("INSERT INTO t (v, note) VALUES (:v, @note)",
                              rt::SqlNamedParams{{":v", c.value}, {"@note", japanese}});
        ASSERT_TRUE(ins.ok()) << ins.error().text();
        const auto id = db.lastInsertRowId();
        auto rows = db.execute("SELECT id, v, typeof(v) AS kind, note FROM t WHERE id = :id",
                               rt::SqlNamedParams{{"id", id}});  // a bare name finds ":id"
        ASSERT_TRUE(rows.ok()) << rows.error().text();
        ASSERT_EQ(rows->size(), 1u);
        const auto& row = (*rows)[0];
        // Comparing whole SqlValues checks the type as well as the content, so the integer 0 would
        // not pass for an empty string.
        EXPECT_EQ(row.value("v"), c.value) << row.text("kind");
        EXPECT_EQ(row.value(1), c.value);
        EXPECT_EQ(row.text("note"), japanese);
        EXPECT_EQ(row.integer("id"), id);
    }
    // An empty blob stays a blob, not NULL.
    ASSERT_TRUE(db.execute("DELETE FROM t").ok());
    // sqlite3_bind_blob binds NULL when handed a null pointer, and the data() of an empty vector
    // may be null, so a zero-length blob needs care when it is bound.
    ASSERT_TRUE(db.execute("INSERT INTO t (v) VALUES (?)", rt::SqlPositionalParams{rt::SqlBlob{}}).ok());
    EXPECT_EQ(query(db, "SELECT typeof(v) FROM t")[0].text(std::size_t{0}), "blob");
}

TEST_F(SqlConnectionTest, PositionalParametersBindInOrder) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    auto ins = db.execute("INSERT INTO etc_data_vemo (key, value, type) VALUES (?, ?, ?)",
                          rt::SqlPositionalParams{"savekey", "AB12CD34", "P"});
    ASSERT_TRUE(ins.ok()) << ins.error().text();
    // The count is of rows touched by the latest INSERT, UPDATE or DELETE, so it must be read
    // before another such statement runs.
    EXPECT_EQ(db.changes(), 1);
    auto rows = db.execute("SELECT * FROM etc_data_vemo WHERE key = ?", rt::SqlPositionalParams{"savekey"});
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].text("value"), "AB12CD34");
    EXPECT_EQ((*rows)[0].text("VALUE"), "AB12CD34");  // names ignore ASCII case as SQL does
    EXPECT_EQ(rows->columnNames(), (std::vector<std::string>{"key", "value", "type"}));
}

TEST_F(SqlConnectionTest, TextAffinityStoresIntegersAsTheirDecimalText) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    for (auto [key, value] : {std::pair<std::string, rt::SqlValue>{"i", std::int64_t{100}}, {"r", 100.0}}) {
        ASSERT_TRUE(
            db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", key}, {":value", value}, {":type", "P"}})
                .ok());
    }
    // Ordering by key puts "i", the integer, in rows[0] and "r", the real, in rows[1].
    auto rows = query(db, "SELECT key, value, typeof(value) FROM etc_data_vemo ORDER BY key");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value("value"), rt::SqlValue(std::string("100")));
    // A real keeps its fraction: callers bind whole numbers as integers.
    EXPECT_EQ(rows[1].value("value"), rt::SqlValue(std::string("100.0")));
}

// SQLite itself runs a statement with an unbound parameter as though it were NULL, so the first
// case would quietly store a row without a type. The connection has to compare the names itself
// and refuse before the statement runs.
TEST_F(SqlConnectionTest, ParameterMistakesAreErrorsAndLeaveNoStaleValues) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    struct Case {
        rt::SqlNamedParams params;
        std::string fragment;
    } cases[] = {
        {{{":key", "a"}, {":value", "1"}}, "no value for parameter :type"},
        {{{":key", "a"}, {":value", "1"}, {":type", "P"}, {":extra", "x"}}, "no parameter :extra"},
        {{{"nokey", "a"}}, "no parameter nokey"},
    };
    // All three cases use the same statement text, so each also meets whatever the one before it
    // left bound.
    for (const auto& c : cases) {
        auto r = db.execute(INSERT_ROW, c.params);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().message.find(c.fragment), std::string::npos) << r.error().message;
        EXPECT_EQ(r.error().code, SQLITE_MISUSE);
    }
    auto few = db.execute("SELECT ?, ?", rt::SqlPositionalParams{std::int64_t{1}});
    ASSERT_FALSE(few.ok());
    EXPECT_NE(few.error().message.find("takes 2 values, 1 given"), std::string::npos);
    // The statement bound partly above runs cleanly with a full set.
    ASSERT_TRUE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "b"}, {":value", "2"}, {":type", "P"}}).ok());
    // One row, key "b": none of the three refused inserts got as far as storing "a".
    EXPECT_EQ(count(db, "etc_data_vemo"), 1);
}

TEST_F(SqlConnectionTest, StatementsArePreparedOncePerTextAndSurviveReopening) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    for (int i = 0; i < 3; ++i) {
        auto r = db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "k" + std::to_string(i)},
                                                           {":value", std::to_string(i)},
                                                           {":type", "P"}});
        ASSERT_TRUE(r.ok()) << r.error().text();
    }
    // Two texts have run, the CREATE TABLE and the INSERT; three runs of the INSERT with different
    // values count once.
    EXPECT_EQ(db.cachedStatements(), 2u);
    // SQLite's prepared statements belong to the connection that made them, so those from before
    // the close cannot serve the reopened one. The same INSERT text has to be prepared afresh
    // below.
    db.close();
    EXPECT_FALSE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "x"}, {":value", "x"}, {":type", "P"}}).ok());
    ASSERT_TRUE(db.open(file, rt::SqlConnection::Mode::ReadWriteCreate).ok());
    ASSERT_TRUE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "k9"}, {":value", "9"}, {":type", "P"}}).ok());
    // k0, k1, k2 and k9; the "x" tried while the connection was closed is not among them.
    EXPECT_EQ(count(db, "etc_data_vemo"), 4);
}

TEST_F(SqlConnectionTest, OnlyOneStatementPerCall) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    // SQLite's prepare compiles the first statement and hands back the rest of the text, so
    // without a check on that rest the DELETE would run and the DROP be silently ignored.
    auto r = db.execute("DELETE FROM etc_data_vemo; DROP TABLE etc_data_vemo");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("more than one statement"), std::string::npos);
    EXPECT_EQ(count(db, "etc_data_vemo"), 0);  // the table is still there
    // A semicolon followed by blanks or a comment is not a second statement and must be let
    // through.
    EXPECT_TRUE(db.execute("SELECT 1; -- a trailing comment\n").ok());
}

TEST_F(SqlConnectionTest, FailedStatementInsideATransactionRollsBackEverything) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    ASSERT_TRUE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "kept"}, {":value", "1"}, {":type", "P"}}).ok());
    // Declared outside the block so that the error can be examined after the guard has gone and
    // the rollback has run.
    rt::SqlError failure;
    {
        auto tx = rt::SqlTransaction::begin(db);
        ASSERT_TRUE(tx.ok()) << tx.error().text();
        ASSERT_TRUE(
            db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "new"}, {":value", "2"}, {":type", "P"}})
                .ok());
        ASSERT_TRUE(db.execute("UPDATE etc_data_vemo SET value = :value WHERE key = :key",
                               rt::SqlNamedParams{{":key", "kept"}, {":value", "changed"}})
                        .ok());
        // The key "kept" is already there, so this insert breaks the primary key while the two
        // writes before it have succeeded.
        auto dup =
            db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "kept"}, {":value", "3"}, {":type", "P"}});
        ASSERT_FALSE(dup.ok());
        failure = dup.error();
        EXPECT_TRUE(db.inTransaction());  // SQLite undoes only the failed statement
    }
    // Nothing committed, so the guard's destructor at the closing brace rolled the transaction
    // back.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(failure.isConstraint());
    // The primary code says just that a constraint failed; the extended code says which kind.
    // SQLite words the message as a UNIQUE failure even for a primary key.
    EXPECT_EQ(failure.extendedCode, SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_NE(failure.text().find("UNIQUE constraint failed"), std::string::npos) << failure.text();
    auto rows = query(db, "SELECT key, value FROM etc_data_vemo");
    ASSERT_EQ(rows.size(), 1u);
    // Back to "1": the successful UPDATE to "changed" was undone along with the insert of "new".
    EXPECT_EQ(rows[0].text("value"), "1");
}

TEST_F(SqlConnectionTest, CommittedTransactionIsKeptAndTheGuardThenDoesNothing) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    {
        auto tx = rt::SqlTransaction::begin(db);
        ASSERT_TRUE(tx.ok());
        ASSERT_TRUE(
            db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "a"}, {":value", "1"}, {":type", "P"}}).ok());
        ASSERT_TRUE(tx->commit().ok());
        EXPECT_FALSE(tx->active());
        // A later transaction on the same connection is not the guard's to end.
        ASSERT_TRUE(db.begin().ok());
    }
    // The transaction begun after the commit is still open, so the guard's destructor did not roll
    // back what it no longer owned.
    EXPECT_TRUE(db.inTransaction());
    ASSERT_TRUE(db.rollback().ok());
    // A separate connection sees committed data alone, so the row it counts has really left the
    // first connection's transaction.
    rt::SqlConnection other;
    ASSERT_TRUE(other.open(file, rt::SqlConnection::Mode::ReadOnly).ok());
    EXPECT_EQ(count(other, "etc_data_vemo"), 1);
}

TEST_F(SqlConnectionTest, FullDiskIsReportedAsAWriteFailure) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    auto pages = query(db, "PRAGMA page_count")[0].integer(std::size_t{0});
    ASSERT_TRUE(db.execute("PRAGMA max_page_count = " + std::to_string(pages)).ok());
    auto tx = rt::SqlTransaction::begin(db);
    ASSERT_TRUE(tx.ok());
    rt::SqlStatus last;
    // 200 rows of 500 bytes come to about 100,000 bytes, far beyond the free room in the few pages
    // of a new table, so the loop stops at a failure well before its end.
    for (int i = 0; i < 200 && last.ok(); ++i) {
        auto r = db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "k" + std::to_string(i)},
                                                           {":value", std::string(500, 'v')},
                                                           {":type", "P"}});
        if (!r) last = rt::fail(r.error());
    }
    ASSERT_FALSE(last.ok());
    EXPECT_TRUE(last.error().isWriteFailure()) << last.error().text();
    EXPECT_EQ(last.error().code, SQLITE_FULL);
}

TEST_F(SqlConnectionTest, TextThatIsNotADatabaseIsRefusedAtOpen) {
    auto junk = dir / "vemoDB.dbtmp";
    std::string text;
    while (text.size() < 4096) text += "This is a downloaded text, not a database. ";
    writeFile(junk, text);
    // sqlite3_open_v2 does not read the file's header; that waits for the first access. For the
    // error to come from open, the connection must read from the file before it reports success.
    for (auto mode : {rt::SqlConnection::Mode::ReadOnly, rt::SqlConnection::Mode::ReadWriteCreate}) {
        rt::SqlConnection c;
        auto s = c.open(junk, mode);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error().isNotADatabase());
        EXPECT_EQ(s.error().code, SQLITE_NOTADB);
        EXPECT_NE(s.error().text().find("vemoDB.dbtmp"), std::string::npos) << s.error().text();
        EXPECT_NE(s.error().text().find("not a database"), std::string::npos) << s.error().text();
        EXPECT_FALSE(c.isOpen());
    }
    // Not a byte has changed, though one of the attempts was allowed to write and create.
    EXPECT_EQ(readFile(junk), text);
}

TEST_F(SqlConnectionTest, EmptyFileOpensAsAnEmptyDatabase) {
    auto empty = dir / "vemoDB_Master.db";
    writeFile(empty, "");
    rt::SqlConnection master;
    // SQLite takes a file of zero length for a database with no tables, so this opens even where
    // nothing may be written.
    ASSERT_TRUE(master.open(empty, rt::SqlConnection::Mode::ReadOnly).ok());
    // 0 and not -1: the schema table can be queried and has no rows.
    EXPECT_EQ(count(master, "sqlite_schema"), 0);
}

TEST_F(SqlConnectionTest, ReadOnlyConnectionRefusesWritesAndSeesCommittedRows) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    ASSERT_TRUE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "a"}, {":value", "1"}, {":type", "P"}}).ok());
    rt::SqlConnection reader;
    ASSERT_TRUE(reader.open(file, rt::SqlConnection::Mode::ReadOnly).ok());
    EXPECT_TRUE(reader.isReadOnly());
    for (std::string sql :
         {std::string(INSERT_ROW), std::string("DELETE FROM etc_data_vemo WHERE key = :key"),
          std::string("CREATE TABLE x (a)")}) {
        rt::SqlNamedParams params;
        // Each statement gets exactly the parameters it names: three for the INSERT, :key for the
        // DELETE, none for the CREATE. A wrong set would fail with SQLITE_MISUSE and never reach
        // the read-only refusal.
        if (sql == INSERT_ROW) params = {{":key", "b"}, {":value", "2"}, {":type", "P"}};
        if (sql.find(":key") != std::string::npos && params.empty()) params = {{":key", "a"}};
        auto r = reader.execute(sql, params);
        ASSERT_FALSE(r.ok()) << sql;
        EXPECT_EQ(r.error().code, SQLITE_READONLY) << r.error().text();
    }
    EXPECT_EQ(count(reader, "etc_data_vemo"), 1);
    EXPECT_EQ(query(reader, "PRAGMA query_only")[0].integer(std::size_t{0}), 1);

    rt::SqlConnection missing;
    auto s = missing.open(dir / "absent.db", rt::SqlConnection::Mode::ReadOnly);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.error().code, SQLITE_CANTOPEN);
    // A read-only open must not leave an empty file behind, which a later open would take for an
    // empty database.
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.db"));
}

TEST_F(SqlConnectionTest, AFileThatMayOnlyBeReadDoesNotOpenForWritingUntilItMayBeWritten) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    // WAL mode is recorded in the database file, so the connections opened below use it too
    // without asking.
    ASSERT_TRUE(db.execute("PRAGMA journal_mode = WAL").ok());
    db.close();
    // Permission bits do not hold back root, so the checks need a process without its privileges.
    // An ASSERT that fails inside the lambda returns from the lambda, not from the test.
    EXPECT_TRUE(storage_test::inUnprivilegedChild(dir.path(), [&] {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
        rt::SqlConnection writer;
        // Asked for read-write on a write-protected file, SQLite falls back to opening it
        // read-only and reports success. The connection has to notice that and turn it into an
        // error.
        auto s = writer.open(file, rt::SqlConnection::Mode::ReadWriteCreate);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error().isReadOnly()) << s.error().text();
        EXPECT_FALSE(writer.isOpen());
        // Reading it is fine; SQLite makes its log files as read-only as the file.
        rt::SqlConnection reader;
        ASSERT_TRUE(reader.open(file, rt::SqlConnection::Mode::ReadOnly).ok());
        EXPECT_EQ(count(reader, "etc_data_vemo"), 0);
        reader.close();
        // The reader's log file is still there after it closed. The writable part below depends on
        // that: it shows that a leftover log does not stop a writer.
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));

        // Writable again, it is written, log files and all.
        std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        ASSERT_TRUE(writer.open(file, rt::SqlConnection::Mode::ReadWriteCreate).ok());
        auto r =
            writer.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "a"}, {":value", "1"}, {":type", "P"}});
        EXPECT_TRUE(r.ok()) << r.error().text();
        EXPECT_EQ(count(writer, "etc_data_vemo"), 1);
    }));
}

TEST_F(SqlConnectionTest, ForeignSchemasCannotBeRewrittenOrTrusted) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    EXPECT_EQ(query(db, "PRAGMA trusted_schema")[0].integer(std::size_t{0}), 0);
    ASSERT_TRUE(db.execute("PRAGMA writable_schema = ON").ok());
    auto r = db.execute(
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE etc_data_vemo (x)' WHERE name = 'etc_data_vemo'");
    EXPECT_FALSE(r.ok());
}

TEST_F(SqlConnectionTest, IntegrityCheckFindsDamage) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    // One transaction around the 300 inserts means one commit to disk instead of 300.
    ASSERT_TRUE(db.begin().ok());
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "k" + std::to_string(i)},
                                                              {":value", std::string(40, 'v')},
                                                              {":type", "P"}})
                        .ok());
    ASSERT_TRUE(db.commit().ok());
    for (bool quick : {false, true}) {
        auto sound = db.integrityCheck(quick);
        ASSERT_TRUE(sound.ok());
        EXPECT_TRUE(sound->empty());
    }
    // Closed before the file is altered, so that the check below reads the damaged pages from disk
    // and not from this connection's page cache.
    db.close();
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 8);  // into the table's pages, past the header of page 2
        // With pages of 4096 bytes, 3000 bytes from offset 4104 end at 7103, inside page 2. Page
        // 1, with the file header and the schema, stays whole, which lets the file open again.
        std::string garbage(3000, '\x5a');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    ASSERT_TRUE(db.open(file, rt::SqlConnection::Mode::ReadOnly).ok());
    auto damaged = db.integrityCheck(true);
    // Damage may show as a failure of the check itself or as a list of problems; either will do.
    EXPECT_TRUE(!damaged.ok() || !damaged->empty());
}

TEST_F(SqlConnectionTest, BackupCopiesIntoAFileOthersHaveOpen) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    auto backupFile = dir / "vemoDB_BACKUP.db";
    ASSERT_TRUE(db.backupTo(backupFile).ok());
    // This reader stays open across the second backup, which therefore has to write into a file in
    // use.
    rt::SqlConnection reader;
    ASSERT_TRUE(reader.open(backupFile, rt::SqlConnection::Mode::ReadOnly).ok());
    EXPECT_EQ(count(reader, "etc_data_vemo"), 0);

    ASSERT_TRUE(
        db.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "日本語"}, {":value", "値"}, {":type", "P"}})
            .ok());
    auto s = db.backupTo(backupFile);
    ASSERT_TRUE(s.ok()) << s.error().text();
    // The reader sees the new row without reopening, so the backup wrote into the same file. Had
    // it put a new file in that place, the reader would still hold the old one.
    auto rows = query(reader, "SELECT * FROM etc_data_vemo");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("key"), "日本語");
    EXPECT_EQ(rows[0].text("value"), "値");
}

TEST_F(SqlConnectionTest, BackupOntoAFileThatIsNotADatabaseFailsAndLeavesIt) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    auto junk = dir / "junk.db";
    writeFile(junk, std::string(4096, 'j'));
    auto s = db.backupTo(junk);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().isNotADatabase()) << s.error().text();
    // The refusal comes before anything is written: the destination keeps its 4096 bytes as they
    // were.
    EXPECT_EQ(readFile(junk), std::string(4096, 'j'));
}

TEST_F(SqlConnectionTest, LockedDatabaseReportsBusyAfterTheTimeout) {
    ASSERT_TRUE(db.execute(CREATE_TABLE).ok());
    rt::SqlConnection other;
    ASSERT_TRUE(other.open(file, rt::SqlConnection::Mode::ReadWriteCreate).ok());
    // A wait of 20 milliseconds keeps the test short, as the lock is not released while the insert
    // waits.
    ASSERT_TRUE(other.setBusyTimeout(20).ok());
    ASSERT_TRUE(db.execute("BEGIN EXCLUSIVE").ok());
    auto r = other.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "a"}, {":value", "1"}, {":type", "P"}});
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().isBusy()) << r.error().text();
    // The transaction was begun by plain SQL, and rollback() ends it just the same. Once the lock
    // is gone the identical insert succeeds, so the busy attempt left neither a row nor a spoiled
    // statement.
    ASSERT_TRUE(db.rollback().ok());
    EXPECT_TRUE(
        other.execute(INSERT_ROW, rt::SqlNamedParams{{":key", "a"}, {":value", "1"}, {":type", "P"}}).ok());
}

TEST_F(SqlConnectionTest, ClosedConnectionRefusesWork) {
    // Never opened, unlike a connection that was closed; calls on it must return errors, and the
    // backup must not create its destination.
    rt::SqlConnection never;
    auto r = never.execute("SELECT 1");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().code, SQLITE_MISUSE);
    EXPECT_FALSE(never.backupTo(dir / "x.db").ok());
    EXPECT_FALSE(rt::SqlTransaction::begin(never).ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "x.db"));
}

TEST(SqlRow, TypedAccessConvertsAsSqliteDoes) {
    // Text is read as a number from its front: blanks are skipped and reading stops at the first
    // character that does not fit, so "65.2abc" gives 65.2, or 65 as an integer, and "0x1A" gives
    // 0. Reals are cut towards zero, -2.95 to -2, and twenty nines stop at the largest 64-bit
    // integer but are 1e20 as a real. A blob is read as if its bytes were text.
    struct Case {
        rt::SqlValue value;
        std::int64_t integer;
        double real;
        std::string text;
    } cases[] = {
        {rt::SqlNull{}, 0, 0.0, ""},
        {std::int64_t{12}, 12, 12.0, "12"},
        {-2.95, -2, -2.95, "-2.95"},
        {100.0, 100, 100.0, "100.0"},
        {std::string("12"), 12, 12.0, "12"},
        {std::string(" 7 "), 7, 7.0, " 7 "},
        {std::string("65.2abc"), 65, 65.2, "65.2abc"},
        {std::string("1e3"), 1000, 1000.0, "1e3"},
        {std::string("0x1A"), 0, 0.0, "0x1A"},
        {std::string("inf"), 0, 0.0, "inf"},
        {std::string("+-5"), 0, 0.0, "+-5"},
        {std::string("99999999999999999999"), 9223372036854775807LL, 1e20, "99999999999999999999"},
        {std::string("true"), 0, 0.0, "true"},
        {rt::SqlBlob{{'4', '2'}}, 42, 42.0, "42"},
    };
    // The column names sit in one shared, constant list, so every row built here points to the
    // same names instead of holding its own.
    auto columns = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"value"});
    for (const auto& c : cases) {
        rt::SqlRow row(columns, {c.value});
        EXPECT_EQ(row.integer("value"), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(row.real(std::size_t{0}), c.real) << c.text;
        EXPECT_EQ(row.text("value"), c.text);
    }
    rt::SqlRow row(columns, {rt::SqlNull{}});
    EXPECT_TRUE(row.isNull("value"));
    // The two lookups differ on an unknown name: find returns null, for callers that expect a
    // column may be absent, while value throws. Index 1 is just past the single column and throws
    // too.
    EXPECT_EQ(row.find("type"), nullptr);
    EXPECT_THROW((void)row.value("type"), std::out_of_range);
    EXPECT_THROW((void)row.value(std::size_t{1}), std::out_of_range);
}

}  // namespace
