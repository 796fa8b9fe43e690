#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "support/SaveStoreFixture.h"

namespace {

using save_test::SaveStoreTest;
using storage_test::readFile;
using storage_test::writeFile;
using V = SaveValue;
namespace fs = std::filesystem;

// The exact label expected on the restore button; the tests compare it for equality, so a change
// of wording in the store has to be made here too.
constexpr const char* USE_BACKUP = "バックアップデータを使う";

class SaveDatabaseTest : public SaveStoreTest {
  protected:
    // A save with progress in it and a backup taken at a scene change, then one more
    // flush that the backup does not have.
    void saveWithBackup() {
        // The store is a local and closes when the function returns, so a caller can overwrite the
        // files without this store still holding them.
        auto so = open();
        so->data.set("level", 7);
        so->data.set("ikesuVec", V::VI{1, 2, 3});
        ASSERT_TRUE(so->flush());
        ASSERT_TRUE(so->backupEXE());
        // Level 8 reaches the save alone. A store that later reads 7 must therefore have taken its
        // values from the backup.
        so->data.set("level", 8);
        ASSERT_TRUE(so->flush());
    }
    // The level was set as the number 7 but is expected as the text "7", while the integer vector
    // is expected back as a vector.
    void expectBackupState(const MySqlLite& so) {
        EXPECT_EQ(so.data.get("level"), V("7"));
        EXPECT_EQ(so.data.get("ikesuVec"), V(V::VI{1, 2, 3}));
    }
};

// Opening alone creates the backup, before any flush, and leaves nothing marked for copying. The
// first store has to be closed before the second open, which finds the files in place and so
// reports 0 for firstFLg().
TEST_F(SaveDatabaseTest, AFirstRunMakesTheBackupAtOnce) {
    ASSERT_FALSE(fs::exists(backupPath()));
    auto so = open();
    EXPECT_EQ(so->oneSQL().firstFLg(), 1);
    EXPECT_TRUE(fs::exists(backupPath()));
    EXPECT_EQ(so->oneSQL().backUpupdFlg(), 0);
    so.reset();
    EXPECT_EQ(open()->oneSQL().firstFLg(), 0);
}

TEST_F(SaveDatabaseTest, TheBackupFollowsWritesAtSceneChangesOnly) {
    auto so = open();
    so->data.set("level", 3);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(so->oneSQL().backUpupdFlg(), 1);
    // The backup file exists since open() but holds no rows yet; the flush has set the flag and
    // nothing more.
    EXPECT_TRUE(rowsOf(backupPath()).empty());

    ASSERT_TRUE(so->backupEXE());
    EXPECT_EQ(so->oneSQL().backUpupdFlg(), 0);
    EXPECT_EQ(rowsOf(backupPath())["level"].second, "3");

    // Nothing written since: both files stay as they are.
    const std::string saveBytes = readFile(savePath());
    const std::string backupBytes = readFile(backupPath());
    // Comparing bytes would not notice the same content being copied a second time, so the write
    // time is compared as well.
    const auto backupTime = fs::last_write_time(backupPath());
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->backupEXE());
    EXPECT_EQ(readFile(savePath()), saveBytes);
    EXPECT_EQ(readFile(backupPath()), backupBytes);
    EXPECT_EQ(fs::last_write_time(backupPath()), backupTime);
}

TEST_F(SaveDatabaseTest, TheBackupIsOneSelfContainedFile) {
    auto so = open();
    so->data.set("level", 3);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->backupEXE());
    // Rollback journal mode in the header (bytes 18 and 19 are 1, not the log's 2): the file
    // alone is the whole backup, for the transfer and for any tool.
    const std::string bytes = readFile(backupPath());
    // Guards the reads of bytes 18 and 19 below, which would run past the end of a shorter string.
    ASSERT_GT(bytes.size(), 20u);
    // The explicit length of 16 keeps the zero byte that ends SQLite's header text; without it the
    // expected string would stop at 15 characters.
    EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(bytes[18], 1);
    EXPECT_EQ(bytes[19], 1);
    // SQLite keeps changes that are not yet in the main file, or what it needs to undo them, in
    // files with these endings. One left beside the backup could mean that the file alone is not
    // complete.
    for (const char* sidecar : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(backupPath().string() + sidecar)) << sidecar;
    EXPECT_FALSE(fs::exists(storageDir() / "vemoDB_BACKUP.dbtmp"));
}

TEST_F(SaveDatabaseTest, AFlushStillWorksAfterABackupAndAfterReopening) {
    auto so = open();
    // From the second round on, the flush and the backup run on connections that _open() made anew
    // in the same store object. The rounds write 0, 1 and 2, so both files must end with 2.
    for (int round = 0; round < 3; ++round) {
        so->data.set("round", round);
        ASSERT_TRUE(so->flush());
        ASSERT_TRUE(so->backupEXE());
        so->_close();
        so->_open();
    }
    EXPECT_EQ(rowsOf(savePath())["round"].second, "2");
    EXPECT_EQ(rowsOf(backupPath())["round"].second, "2");
}

TEST_F(SaveDatabaseTest, AFailedBackupKeepsTheOldOneAndIsRetried) {
    auto so = open();
    so->data.set("level", 3);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->backupEXE());
    so->data.set("level", 4);
    ASSERT_TRUE(so->flush());

    // The fault makes work on the file of this name fail. The save already holds level 4 and the
    // backup must keep 3.
    storage->setFaults(rt::StorageFaults{{}, {"vemoDB_BACKUP.db"}, {}});
    EXPECT_FALSE(so->backupEXE());
    // The flag has to survive the failure: no flush follows, so it is what tells the next
    // backupEXE() that there is still something to copy.
    EXPECT_EQ(so->oneSQL().backUpupdFlg(), 1);
    EXPECT_EQ(rowsOf(backupPath())["level"].second, "3");
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());

    storage->setFaults({});
    EXPECT_TRUE(so->backupEXE());
    EXPECT_EQ(rowsOf(backupPath())["level"].second, "4");
}

TEST_F(SaveDatabaseTest, AGarbledSaveNewerThanItsBackupAsksBeforeTakingTheBackup) {
    saveWithBackup();
    // 4096 equal letters carry no SQLite header, so the file cannot be read as a database at all.
    writeFile(savePath(), std::string(4096, 'x'));
    // A save later than its backup may hold progress that the backup lacks, here level 8, so the
    // store must ask instead of replacing it.
    shiftTime(savePath(), 5000);
    {
        auto so = open();
        const auto& screen = so->oneSQL().errorScreen();
        ASSERT_TRUE(screen.shown());
        EXPECT_EQ(so->oneSQL().openErrFlg(), OneSQL::OPEN_ERR_SCREEN);
        EXPECT_EQ(screen.buttonLabel(), USE_BACKUP);
        // Both save connections failed; the read connection, tried last, gives the code.
        EXPECT_TRUE(screen.message().starts_with(
            "<br> エラーコード：1\u3000\tセーブデータの読み込みに失敗しました。"));
        EXPECT_NE(screen.message().find("バックアップは  【" +
                                        so->oneSQL().fileDateToString(so->oneSQL().backupFile()) +
                                        "】 までのデータになります。"),
                  std::string::npos);
        // While the screen is up the store holds no values and refuses to flush, so the empty
        // state cannot be written over the player's file.
        EXPECT_TRUE(so->data.empty());
        EXPECT_FALSE(so->flush());

        so->oneSQL().errorScreen().pressButton();
        EXPECT_EQ(screen.message(),
                  "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。");
        EXPECT_FALSE(screen.hasButton());
        // The button works once.
        so->oneSQL().errorScreen().pressButton();
        // The second press changes nothing: the flag still reads 1 and no further restore is
        // started.
        EXPECT_EQ(so->oneSQL().backFlg(), 1);
    }
    // The message asks for a restart, which a second store plays here. It must show level 7 from
    // the backup and also accept a new write.
    auto restarted = open();
    EXPECT_FALSE(restarted->oneSQL().errorScreen().shown());
    expectBackupState(*restarted);
    restarted->data.set("level", 9);
    EXPECT_TRUE(restarted->flush());
}

TEST_F(SaveDatabaseTest, ADamagedSaveThatIsNotNewerIsReplacedByTheBackupSilently) {
    // One way to damage a save: apply gets the bytes of the sound file and returns those to write
    // in its place.
    struct Damage {
        const char* name;
        std::string (*apply)(const std::string& whole);
    };
    const Damage damages[] = {
        {"cut short", [](const std::string& w) { return w.substr(0, w.size() / 2); }},
        // The first pages stay sound, so the file opens; only reading it all finds the damage.
        {"a page overwritten",
         [](const std::string& w) {
             std::string d = w;
             // Overwrites 4096 bytes and leaves the length as it was. In a file of 49152 bytes
             // these are bytes 40960 to 45055, with the last 4096 left sound.
             d.replace(d.size() - 8192, 4096, std::string(4096, '\xff'));
             return d;
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each kind of damage starts again from an empty directory, so a backup from the case
        // before cannot help the recovery.
        fs::remove_all(storageDir());
        {
            auto so = open();
            // 200 values of 200 characters give at least 40000 bytes of content, which spreads the
            // table over many pages.
            for (int i = 0; i < 200; ++i)
                so->data.set("key" + std::to_string(i), std::string(200, 'a' + i % 26));
            ASSERT_TRUE(so->flush());
            ASSERT_TRUE(so->backupEXE());
        }
        const std::string whole = readFile(savePath());
        // With more than 16384 bytes, the overwritten range starts beyond byte 8192, clear of the
        // pages at the front that opening the file needs.
        ASSERT_GT(whole.size(), 16384u);
        writeFile(savePath(), damage.apply(whole));
        shiftTime(savePath(), -60000);

        auto so = open();
        EXPECT_FALSE(so->oneSQL().errorScreen().shown());
        EXPECT_EQ(so->oneSQL().autoRekabari(), 1);
        EXPECT_EQ(so->data.size(), 200u);
        // 199 % 26 is 17, so the last key must hold 200 times the letter r. Together with the
        // count of 200 this shows that the whole backup came back, not just the part of the save
        // that was still readable.
        EXPECT_EQ(so->data.get("key199"), V(std::string(200, 'a' + 199 % 26)));
    }
}

TEST_F(SaveDatabaseTest, RecoveryIsTriedOnceAndThenTheScreenShows) {
    saveWithBackup();
    // With both files garbled, the save's earlier time lets the store try the backup by itself.
    // That one try is counted and fails, and the screen then offers the button, whose press ends
    // in a message instead of another offer.
    writeFile(backupPath(), std::string(4096, 'y'));
    writeFile(savePath(), std::string(4096, 'x'));
    shiftTime(savePath(), -60000);
    auto so = open();
    EXPECT_EQ(so->oneSQL().autoRekabari(), 1);
    ASSERT_TRUE(so->oneSQL().errorScreen().shown());
    EXPECT_EQ(so->oneSQL().errorScreen().buttonLabel(), USE_BACKUP);
    so->oneSQL().errorScreen().pressButton();
    EXPECT_EQ(so->oneSQL().errorScreen().message(), "バックアップデータから復旧できませんでした。");
}

TEST_F(SaveDatabaseTest, TooLittleFreeSpaceStopsBeforeAnyFileIsTouched) {
    // One byte under the limit of 50,000,000. The second half of the test uses exactly the limit,
    // which must be enough.
    storage->setFaults(rt::StorageFaults{49999999, {}, {}});
    {
        auto so = open();
        ASSERT_TRUE(so->oneSQL().errorScreen().shown());
        EXPECT_EQ(so->oneSQL().errorScreen().message(),
                  "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
        EXPECT_FALSE(so->oneSQL().errorScreen().hasButton());
        so->data.set("k", 1);
        EXPECT_FALSE(so->flush());
        EXPECT_FALSE(so->backupEXE());
    }
    // Checked after the store is gone, so that closing it may not create the files either.
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_FALSE(fs::exists(backupPath()));

    storage->setFaults(rt::StorageFaults{50000000, {}, {}});
    auto so = open();
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());
    EXPECT_TRUE(fs::exists(savePath()));
}

// A required master copy is looked for before the save is created, so a phone is left without a
// save file. With masterRequired off the same gap is accepted and the save works, and no master
// copy is made to fill it.
TEST_F(SaveDatabaseTest, AMissingMasterCopyStopsAPhoneButNotTheDesktopBuild) {
    fs::remove(appDir() / "vemoDB_Master.db");
    {
        auto so = open();
        EXPECT_EQ(so->oneSQL().errorScreen().message(), "マスターデータが存在しません");
        EXPECT_FALSE(so->flush());
    }
    EXPECT_FALSE(fs::exists(savePath()));

    auto env = environment();
    env.masterRequired = false;
    MySqlLite desktop("vemo", env);
    EXPECT_FALSE(desktop.oneSQL().errorScreen().shown());
    desktop.data.set("k", 1);
    EXPECT_TRUE(desktop.flush());
    // The application directory stays untouched.
    EXPECT_FALSE(fs::exists(appDir() / "vemoDB_Master.db"));
}

TEST_F(SaveDatabaseTest, AMasterCopyThatWillNotOpenShowsItsOwnText) {
    writeFile(appDir() / "vemoDB_Master.db", std::string(4096, 'z'));
    auto so = open();
    EXPECT_EQ(
        so->oneSQL().errorScreen().message(),
        "<br> "
        "エラーコード：3\u3000マスターデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
        "<br> 【手順その１】<br>アプリを再起動してください。<br>"
        "<br> "
        "【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
        "端末の電源を再起動し、アプリを起動してください。<br>");
    EXPECT_FALSE(so->oneSQL().errorScreen().hasButton());
    // The fault lies in the master copy, not in the save, so the backup is not tried and no
    // restore button is offered.
    EXPECT_EQ(so->oneSQL().autoRekabari(), 0);
}

TEST_F(SaveDatabaseTest, AFullDiskFailsTheFlushAndLosesNothing) {
    auto so = open();
    so->data.set("level", 7);
    ASSERT_TRUE(so->flush());
    // Room for no further page: the next flush cannot write.
    ASSERT_TRUE(so->execute("PRAGMA max_page_count = 2"));
    // These values need new pages, while the changed level would fit in its old one. That level
    // still reads 7 afterwards shows that the flush is written as a whole or not at all.
    for (int i = 0; i < 100; ++i) so->data.set("big" + std::to_string(i), std::string(1000, 'b'));
    so->data.set("level", 8);

    rt::LogCapture log;
    EXPECT_FALSE(so->flush());
    EXPECT_EQ(so->lastFlushStats().statements(), 0);
    EXPECT_EQ(rowsOf(savePath()).size(), 1u);
    EXPECT_EQ(rowsOf(savePath())["level"].second, "7");
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());
    EXPECT_EQ(so->oneSQL().flushFlg(), 0);
    // Every frame tries again, but the log says it once.
    EXPECT_FALSE(so->flush());
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.find("flush()") != std::string::npos; }),
              1);

    ASSERT_TRUE(so->execute("PRAGMA max_page_count = 1000000"));
    ASSERT_TRUE(so->flush());
    // 100 new keys and the changed level: what failed twice is still waiting and goes out in one
    // flush.
    EXPECT_EQ(so->lastFlushStats().statements(), 101);
    so.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->data.get("level"), V("8"));
    EXPECT_EQ(reopened->data.size(), 101u);
}

TEST_F(SaveDatabaseTest, AReadOnlyDatabaseFailsTheFlushUntilItCanWriteAgain) {
    auto so = open();
    so->data.set("level", 7);
    ASSERT_TRUE(so->flush());
    // SQLite then refuses changes on this connection but still answers reads.
    ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
    so->data.set("level", 8);
    // This key was never stored, yet setting it to null leads to one delete, which the count after
    // the successful flush includes.
    so->data.set("gone", nullptr);
    EXPECT_FALSE(so->flush());
    EXPECT_EQ(rowsOf(savePath())["level"].second, "7");
    ASSERT_TRUE(so->execute("PRAGMA query_only = OFF"));
    EXPECT_TRUE(so->flush());
    EXPECT_EQ(so->lastFlushStats().updated, 1);
    EXPECT_EQ(so->lastFlushStats().deleted, 1);
    EXPECT_EQ(rowsOf(savePath())["level"].second, "8");
}

TEST_F(SaveDatabaseTest, AStatementErrorShowsAPlainMessageAndStopsAllWork) {
    auto so = open();
    so->data.set("level", 7);
    ASSERT_TRUE(so->flush());
    const std::string before = readFile(savePath());

    rt::LogCapture log;
    EXPECT_FALSE(so->selectAction("SELECT missing FROM no_such_table"));
    const auto& screen = so->oneSQL().errorScreen();
    ASSERT_TRUE(screen.shown());
    // 1 is SQLite's general error code. The player sees the number alone, while the text that
    // names the table goes to the log.
    EXPECT_EQ(screen.message(), "SQLエラー<br>-------------------<br><br>1");
    EXPECT_EQ(screen.message().find("no_such_table"), std::string::npos);
    EXPECT_TRUE(log.contains("no such table: no_such_table"));

    // From here on the store refuses flush, backup and statements alike, and closing it must not
    // write level 8 either.
    so->data.set("level", 8);
    EXPECT_FALSE(so->flush());
    EXPECT_FALSE(so->backupEXE());
    EXPECT_FALSE(so->execute("DELETE FROM etc_data_vemo"));
    EXPECT_EQ(so->getResultLength(), 0);
    EXPECT_FALSE(so->fetchRow());
    so->_close();
    EXPECT_EQ(rowsOf(savePath())["level"].second, "7");
}

TEST_F(SaveDatabaseTest, AWriteFailureOfAStatementNamesTheFreeSpace) {
    auto so = open();
    // The table has to be made before query_only is switched on, since creating it is a write too.
    ASSERT_TRUE(so->execute("CREATE TABLE log_vemo (at TEXT, what TEXT)"));
    ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
    // Lowered only now: with so little space reported at the start, the store would have stopped
    // at the free space check with a different screen.
    storage->setFaults(rt::StorageFaults{1234567, {}, {}});
    EXPECT_FALSE(so->insertAction("log_vemo", {{"what", std::string("x")}}));
    EXPECT_EQ(so->oneSQL().errorScreen().message(),
              "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>"
              "残容量：1,234,567 byte");
}

TEST_F(SaveDatabaseTest, StatementsRunOnTheirOwnConnectionsAndHandOutRows) {
    auto so = open();
    so->data.set("a", 1);
    so->data.set("b", 2);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->selectAction("SELECT key, value FROM etc_data_vemo WHERE key > ? ORDER BY key",
                                 {std::string("")}));
    EXPECT_EQ(so->getResultLength(), 2);
    auto first = so->fetchRow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text("key"), "a");
    EXPECT_EQ(so->fetchRow()->text("value"), "2");
    EXPECT_FALSE(so->fetchRow());
    // The read connection cannot write; the master copy answers but holds nothing.
    EXPECT_TRUE(so->selectActionMaster("SELECT count(*) AS n FROM sqlite_master"));
    // The new query replaces the rows of the earlier one, so this fetch gets the count from the
    // master copy.
    EXPECT_EQ(so->fetchRow()->integer("n"), 0);
}

TEST_F(SaveDatabaseTest, FileFactsAreReadFromTheStorageDirectory) {
    auto so = open();
    EXPECT_EQ(so->getUserDB_PATH(), savePath().string());
    EXPECT_EQ(so->getbackupDB_PATH(), backupPath().string());
    EXPECT_EQ(so->getMsterDB_PATH(), (appDir() / "vemoDB_Master.db").string());
    EXPECT_EQ(so->oneSQL().tmpFile().name(), "vemoDB.dbtmp");
    EXPECT_EQ(so->getDBSize(), fs::file_size(savePath()));
    storage->setFaults(rt::StorageFaults{123456789, {}, {}});
    EXPECT_EQ(so->getSpaceSIze(), 123456789.0);

    // 2026-01-02 03:04:05 in Tokyo.
    fs::path f = storageDir() / "dated";
    writeFile(f, "x");
    // This is 18:04:05 UTC on the day before; Tokyo is nine hours ahead. The expected text has no
    // leading zeros, so 03:04:05 is shown as 3, 4 and 5.
    const auto unixMs = std::chrono::milliseconds(1767290645000);
    fs::last_write_time(
        f, fs::file_time_type::clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(unixMs)));
    auto ref = storage->file(rt::FileRoot::Storage, "dated").value();
    EXPECT_EQ(so->oneSQL().fileDateToString(ref), "2026年1月2日 3時4分5秒");
}

}  // namespace

namespace {

// Looks at the master copy in the default application directory instead of one the fixture
// prepares. It is opened read-only, so the test can neither change it nor create it.
TEST(SaveMasterCopy, TheShippedMasterCopyOpensAsAnEmptyDatabase) {
    const auto master = rt::Storage::defaultApplicationDirectory() / "vemoDB_Master.db";
    ASSERT_TRUE(std::filesystem::exists(master));
    rt::SqlConnection c;
    ASSERT_TRUE(c.open(master, rt::SqlConnection::Mode::ReadOnly).ok());
    auto tables = c.execute("SELECT count(*) FROM sqlite_master");
    ASSERT_TRUE(tables.ok());
    // The typed zero picks the column by position, as the count has no name here.
    EXPECT_EQ((*tables)[0].integer(std::size_t{0}), 0);
}

}  // namespace
