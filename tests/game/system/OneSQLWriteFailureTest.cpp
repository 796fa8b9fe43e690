#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "support/SaveStoreFixture.h"
#include "support/Unprivileged.h"

namespace {

using save_test::SaveStoreTest;
using V = SaveValue;
namespace fs = std::filesystem;

constexpr std::int64_t NOTICE_MS = OneSQL::WRITE_FAILURE_NOTICE_MS;
// Expected when SQLite reports a full database. The kind of failure picks this text, not the byte
// count, which is well above 50MB here.
const std::string FREE_SPACE_SCREEN =
    "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：123,456,789 byte";
const std::string WRITE_FAILED_SCREEN =
    "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>"
    "残容量：123,456,789 byte";

class WriteFailureTest : public SaveStoreTest {
  protected:
    // A fixed figure for the free space makes the screen texts exact, and it is high enough to
    // pass the 50,000,000 byte check at opening.
    WriteFailureTest() { storage->setFaults(rt::StorageFaults{123456789, {}, {}}); }

    // The store gets a pointer to the fixture's clock, so it has to be gone before the fixture is.
    std::unique_ptr<MySqlLite> openWithClock() {
        auto env = environment();
        env.clock = &clock;
        return std::make_unique<MySqlLite>("vemo", env);
    }
    static int linesWith(const rt::LogCapture& log, const std::string& part) {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    // Moves on only when a test advances it, which lets the tests stop one millisecond short of
    // the notice time.
    rt::VirtualClock clock;
};

// While the save cannot be written, every flush fails and keeps what it could not write;
// once that has lasted the notice time the player sees the screen, which goes once a flush
// goes through. Nothing is blocked meanwhile.
TEST_F(WriteFailureTest, AWriteThatKeepsFailingIsShownUntilItGoesThroughAndNothingIsLost) {
    struct Case {
        const char* name;
        std::function<void(MySqlLite&, rt::SqlConnection& other)> fail;
        std::function<void(MySqlLite&, rt::SqlConnection& other)> heal;
        std::string screen;
    };
    const Case cases[] = {
        {"a lock held by another program",
         [this](MySqlLite&, rt::SqlConnection& other) {
             ASSERT_TRUE(other.open(savePath(), rt::SqlConnection::Mode::ReadWriteCreate).ok());
             // The transaction stays open and holds the write lock until close() ends it, so the
             // store gets SQLite's busy code, the 5 on the screen. Reading must still work
             // meanwhile, as the row check further down depends on it.
             ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE").ok());
         },
         [](MySqlLite&, rt::SqlConnection& other) { other.close(); },
         "SQLエラー<br>-------------------<br><br>5"},
        {"a full disk",
         [](MySqlLite& so, rt::SqlConnection&) { ASSERT_TRUE(so.execute("PRAGMA max_page_count = 2")); },
         [](MySqlLite& so, rt::SqlConnection&) {
             ASSERT_TRUE(so.execute("PRAGMA max_page_count = 1000000"));
         },
         FREE_SPACE_SCREEN},
        {"a database that refuses writes",
         [](MySqlLite& so, rt::SqlConnection&) { ASSERT_TRUE(so.execute("PRAGMA query_only = ON")); },
         [](MySqlLite& so, rt::SqlConnection&) { ASSERT_TRUE(so.execute("PRAGMA query_only = OFF")); },
         WRITE_FAILED_SCREEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir());
        rt::LogCapture log;
        {
            auto so = openWithClock();
            const auto& screen = so->oneSQL().errorScreen();
            so->data.set("level", 7);
            ASSERT_TRUE(so->flush());
            rt::SqlConnection other;
            // Comes after a successful flush, so the table and level 7 are already in the file
            // when writing stops working.
            c.fail(*so, other);

            so->data.set("level", 8);
            for (int i = 0; i < 100; ++i) so->data.set("big" + std::to_string(i), std::string(1000, 'b'));
            EXPECT_FALSE(so->flush());
            // The time runs from the first failed flush: at NOTICE_MS - 1 nothing is shown, and
            // one millisecond later the next failure brings up the notice.
            clock.advance(NOTICE_MS - 1);
            EXPECT_FALSE(so->flush());
            EXPECT_FALSE(screen.shown());
            clock.advance(1);
            EXPECT_FALSE(so->flush());
            ASSERT_TRUE(screen.showsNotice());
            EXPECT_EQ(screen.message(), c.screen);
            EXPECT_FALSE(screen.hasButton());
            // The notice does not count as an opening error, which is why later flushes are still
            // tried.
            EXPECT_EQ(so->oneSQL().openErrFlg(), OneSQL::OPEN_OK);

            // The game goes on changing what it holds; each flush tries again.
            so->data.set("gold", 300);
            clock.advance(60000);
            EXPECT_FALSE(so->flush());
            EXPECT_TRUE(screen.showsNotice());
            EXPECT_EQ(rowsOf(savePath())["level"].second, "7");

            c.heal(*so, other);
            ASSERT_TRUE(so->flush());
            EXPECT_FALSE(screen.shown());
            // The changed level, the 100 big values and the gold set during the failure make 102
            // statements.
            EXPECT_EQ(so->lastFlushStats().statements(), 102);
            EXPECT_TRUE(so->backupEXE());
        }
        // Four flushes failed in this case, but the log has one line for the start of the trouble
        // and one for its end.
        EXPECT_EQ(linesWith(log, "flush() @ nothing written"), 1);
        EXPECT_EQ(linesWith(log, "flush() @ writing again"), 1);
        auto reopened = open();
        EXPECT_EQ(reopened->data.get("level"), V("8"));
        EXPECT_EQ(reopened->data.get("gold"), V("300"));
        EXPECT_EQ(reopened->data.size(), 102u);
        EXPECT_EQ(rowsOf(backupPath())["gold"].second, "300");
    }
}

// The game may write nothing more for a long while (a player resting on the title screen):
// the store itself tries again until the write goes through.
TEST_F(WriteFailureTest, TheStoreRetriesAFailedWriteOnItsOwnUntilItGoesThrough) {
    rt::TimerQueue timers;
    auto env = environment();
    env.clock = &clock;
    env.timers = &timers;
    {
        auto so = std::make_unique<MySqlLite>("vemo", env);
        ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
        so->data.set("ini", 1);
        EXPECT_FALSE(so->flush());
        // The failed flush has set one timer. From here to the successful write the test calls no
        // flush itself.
        EXPECT_EQ(timers.pending(), 1u);
        for (int second = 1; second <= 4; ++second) {
            // The clock has to move before runDue(), which compares the timers with the time it is
            // given. Four failing retries are enough to reach the notice time.
            clock.advance(OneSQL::WRITE_RETRY_MS);
            timers.runDue(clock.monotonicMs());
        }
        EXPECT_TRUE(so->oneSQL().errorScreen().showsNotice());
        ASSERT_TRUE(so->execute("PRAGMA query_only = OFF"));
        clock.advance(OneSQL::WRITE_RETRY_MS);
        timers.runDue(clock.monotonicMs());
        EXPECT_FALSE(so->oneSQL().errorScreen().shown());
        EXPECT_EQ(rowsOf(savePath())["ini"].second, "1");
        // After a successful write no further retry is set; otherwise the queue would never run
        // empty.
        EXPECT_EQ(timers.pending(), 0u);

        // A store that goes while it retries leaves a timer that does nothing.
        ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
        so->data.set("ini", 2);
        EXPECT_FALSE(so->flush());
        EXPECT_EQ(timers.pending(), 1u);
    }
    // The store is already destroyed but its timer is still queued. When it runs, it must not
    // touch the store or set another timer.
    clock.advance(OneSQL::WRITE_RETRY_MS);
    timers.runDue(clock.monotonicMs());
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(WriteFailureTest, AFailureThatPassesSoonIsNeverShown) {
    auto so = openWithClock();
    so->data.set("level", 7);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
    so->data.set("level", 8);
    EXPECT_FALSE(so->flush());
    clock.advance(NOTICE_MS - 1);
    EXPECT_FALSE(so->flush());
    ASSERT_TRUE(so->execute("PRAGMA query_only = OFF"));
    EXPECT_TRUE(so->flush());
    // A new failure counts from its own start.
    ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
    so->data.set("level", 9);
    // The wait comes before the first failed flush of the new trouble, so that flush starts the
    // count at 0. Had the earlier start been kept, 2 * NOTICE_MS - 1 would have passed and the
    // notice would show.
    clock.advance(NOTICE_MS);
    EXPECT_FALSE(so->flush());
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());
}

TEST_F(WriteFailureTest, AScreenThatBlocksTheDatabaseReplacesTheNoticeForGood) {
    auto so = openWithClock();
    so->data.set("level", 7);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->execute("PRAGMA query_only = ON"));
    so->data.set("level", 8);
    EXPECT_FALSE(so->flush());
    clock.advance(NOTICE_MS);
    EXPECT_FALSE(so->flush());
    ASSERT_TRUE(so->oneSQL().errorScreen().showsNotice());
    rt::LogCapture quiet;
    // A statement error takes over the screen from the notice. Unlike the notice, it stays up and
    // makes later flushes fail.
    EXPECT_FALSE(so->selectAction("SELECT x FROM no_such_table"));
    EXPECT_EQ(so->oneSQL().errorScreen().message(), "SQLエラー<br>-------------------<br><br>1");
    EXPECT_FALSE(so->oneSQL().errorScreen().showsNotice());
    EXPECT_FALSE(so->flush());
    EXPECT_TRUE(so->oneSQL().errorScreen().shown());
}

// A save file the player's system made read-only opens for reading: the game starts with
// its progress, every flush tries to open it for writing again, and the failure is shown.
TEST_F(WriteFailureTest, AReadOnlySaveFileIsReadWrittenOnceWritableAndTheFailureShown) {
    {
        auto so = open();
        so->data.set("level", 7);
        ASSERT_TRUE(so->flush());
        ASSERT_TRUE(so->backupEXE());
    }
    storage.reset();
    // Permission bits do not hold back a privileged user, so the check needs a process without
    // such rights.
    EXPECT_TRUE(storage_test::inUnprivilegedChild(dir.path(), [&] {
        constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        fs::permissions(savePath(), readOnly);
        storage = std::make_unique<rt::Storage>(rt::StorageSettings{appDir(), storageDir()},
                                                [](std::function<void()> f) { f(); });
        // The storage is built anew in here, so the free space figure set by the constructor has
        // to be given again.
        storage->setFaults(rt::StorageFaults{123456789, {}, {}});
        rt::LogCapture log;
        auto so = openWithClock();
        const auto& screen = so->oneSQL().errorScreen();
        EXPECT_EQ(so->oneSQL().openErrFlg(), OneSQL::OPEN_OK);
        // A file that can be read but not written is not a damaged one: its progress is used and
        // the backup is left alone.
        EXPECT_EQ(so->oneSQL().autoRekabari(), 0);
        EXPECT_EQ(so->data.get("level"), V("7"));
        EXPECT_FALSE(screen.shown());
        EXPECT_TRUE(log.contains("can only be read"));

        so->data.set("level", 8);
        EXPECT_FALSE(so->flush());
        clock.advance(NOTICE_MS);
        EXPECT_FALSE(so->flush());
        ASSERT_TRUE(screen.showsNotice());
        EXPECT_EQ(screen.message(), WRITE_FAILED_SCREEN);

        // The add option keeps the read bits; by default the call would replace them and leave the
        // file writable but unreadable.
        fs::permissions(savePath(), fs::perms::owner_write, fs::perm_options::add);
        // The same store gets its write access back without a restart, and level 8, held since the
        // first failure, reaches the file.
        EXPECT_TRUE(so->flush());
        EXPECT_FALSE(screen.shown());
        so.reset();
        EXPECT_EQ(open()->data.get("level"), V("8"));
    }));
}

}  // namespace
