#include <gtest/gtest.h>

#include "support/SaveStoreFixture.h"

namespace {

using save_test::SaveStoreTest;
using storage_test::readFile;
using storage_test::writeFile;
using V = SaveValue;
namespace fs = std::filesystem;

constexpr const char* USE_BACKUP = "バックアップデータを使う";

// Runs one statement on a database file the way another program (the sqlite3 tool) would.
void runOn(const fs::path& file, const std::string& sql) {
    rt::SqlConnection c;
    ASSERT_TRUE(c.open(file, rt::SqlConnection::Mode::ReadWriteCreate).ok());
    auto r = c.execute(sql);
    ASSERT_TRUE(r.ok()) << r.error().text();
}

class LostSaveTest : public SaveStoreTest {
  protected:
    // Progress in the save and in its backup, then a marker row put into the backup alone:
    // only a store that took the backup can show the marker, and only one that never
    // copied anything over the backup leaves it there.
    void saveAndBackupWithMarker() {
        {
            auto so = open();
            so->data.set("level", 7);
            ASSERT_TRUE(so->flush());
            ASSERT_TRUE(so->backupEXE());
        }
        runOn(backupPath(), "INSERT INTO etc_data_vemo (key, value, type) VALUES ('marker', 'kept', 'P')");
    }
    bool backupHasMarker() { return rowsOf(backupPath()).count("marker") == 1; }

    // What a run does before its first scene change: the first-run defaults, a flush, and
    // the backup the scene switcher takes.
    static void playUntilTheFirstSceneChange(MySqlLite& so) {
        so.data.set("ini", 1);
        so.flush();
        so.backupEXE();
    }

    // A run over a damaged save that the store either takes back from the backup at once or
    // asks about with the restore button, pressed after the run's first scene change; then a
    // restart. Either way the backup keeps its marker and the restarted store reads it.
    void runOverTheDamagedSave(bool asks) {
        {
            auto so = open();
            const auto& screen = so->oneSQL().errorScreen();
            EXPECT_EQ(screen.shown(), asks);
            if (asks) {
                EXPECT_EQ(screen.buttonLabel(), USE_BACKUP);
                EXPECT_TRUE(so->data.empty());
                playUntilTheFirstSceneChange(*so);
                EXPECT_TRUE(backupHasMarker());
                so->oneSQL().errorScreen().pressButton();
                EXPECT_EQ(screen.message(),
                          "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。");
            } else {
                EXPECT_EQ(so->data.get("marker"), V("kept"));
                playUntilTheFirstSceneChange(*so);
            }
        }
        EXPECT_TRUE(backupHasMarker());
        restarted = open();
        EXPECT_FALSE(restarted->oneSQL().errorScreen().shown());
        EXPECT_EQ(restarted->data.get("marker"), V("kept"));
    }
    std::unique_ptr<MySqlLite> restarted;
};

TEST_F(LostSaveTest, ASaveThatHoldsNothingWhileABackupExistsIsRestoredFromTheBackup) {
    struct Case {
        const char* name;
        void (*lose)(const fs::path& save);
    };
    const Case cases[] = {
        {"deleted", [](const fs::path& save) { fs::remove(save); }},
        {"cut to 0 bytes", [](const fs::path& save) { writeFile(save, ""); }},
        {"every table dropped", [](const fs::path& save) { runOn(save, "DROP TABLE etc_data_vemo"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir());
        saveAndBackupWithMarker();
        c.lose(savePath());
        // Even a file written after the backup holds nothing that taking the backup loses.
        if (fs::exists(savePath())) shiftTime(savePath(), 60000);

        auto so = open();
        EXPECT_FALSE(so->oneSQL().errorScreen().shown());
        EXPECT_EQ(so->oneSQL().autoRekabari(), 1);
        EXPECT_EQ(so->data.get("level"), V("7"));
        EXPECT_EQ(so->data.get("marker"), V("kept"));
        playUntilTheFirstSceneChange(*so);
        so.reset();
        EXPECT_TRUE(backupHasMarker());
        EXPECT_EQ(rowsOf(savePath())["marker"].second, "kept");
    }
}

TEST_F(LostSaveTest, ASaveWithoutItsTableIsTheDamagedSaveCase) {
    struct Case {
        const char* name;
        int shiftMs;  // of the save's time against its backup's
        bool asks;
    };
    const Case cases[] = {
        {"written after the backup: the player is asked", 60000, true},
        {"not written after the backup: taken silently", -60000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir());
        saveAndBackupWithMarker();
        runOn(savePath(), "ALTER TABLE etc_data_vemo RENAME TO etc_data_other");
        shiftTime(savePath(), c.shiftMs);
        runOverTheDamagedSave(c.asks);
    }
}

TEST_F(LostSaveTest, WithoutABackupThatHoldsASaveALostSaveIsANewGame) {
    struct Case {
        const char* name;
        void (*backup)(const fs::path& backup);
    };
    const Case cases[] = {
        {"no backup", [](const fs::path& backup) { fs::remove(backup); }},
        {"an empty backup file", [](const fs::path& backup) { writeFile(backup, ""); }},
        // A first run's backup, taken before the table was made.
        {"a backup without the table",
         [](const fs::path& backup) { runOn(backup, "DROP TABLE etc_data_vemo"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir());
        saveAndBackupWithMarker();
        fs::remove(savePath());
        c.backup(backupPath());

        auto so = open();
        EXPECT_FALSE(so->oneSQL().errorScreen().shown());
        EXPECT_TRUE(so->data.empty());
        so->data.set("level", 1);
        ASSERT_TRUE(so->flush());
        ASSERT_TRUE(so->backupEXE());
        EXPECT_EQ(rowsOf(backupPath())["level"].second, "1");
    }
}

TEST_F(LostSaveTest, ALostSaveWithADamagedBackupAsksAndNeverTouchesTheBackup) {
    saveAndBackupWithMarker();
    fs::remove(savePath());
    const std::string garbled(4096, 'y');
    writeFile(backupPath(), garbled);
    {
        auto so = open();
        ASSERT_TRUE(so->oneSQL().errorScreen().shown());
        EXPECT_EQ(so->oneSQL().errorScreen().buttonLabel(), USE_BACKUP);
        playUntilTheFirstSceneChange(*so);
        so->oneSQL().errorScreen().pressButton();
        EXPECT_EQ(so->oneSQL().errorScreen().message(), "バックアップデータから復旧できませんでした。");
    }
    EXPECT_EQ(readFile(backupPath()), garbled);
}

// A game in the save and in its backup (loadOK 1 beside the progress), then a marker in the
// backup alone.
class LostGameTest : public LostSaveTest {
  protected:
    void gameAndBackupWithMarker() {
        {
            auto so = open();
            so->data.set("loadOK", 1);
            so->data.set("level", 7);
            ASSERT_TRUE(so->flush());
            ASSERT_TRUE(so->backupEXE());
        }
        runOn(backupPath(), "INSERT INTO etc_data_vemo (key, value, type) VALUES ('marker', 'kept', 'P')");
    }
};

// A save that held a game and now reads as none would start a new game, and the backup at
// the next scene change would copy it over the player's. While the backup holds a game, such a
// save is damaged: one without rows holds nothing to lose and is restored at once; one with
// rows but no game asks with the restore button. Either way the backup keeps its marker and the
// game comes back from it.
TEST_F(LostGameTest, ASaveThatNoLongerHoldsItsGameIsTakenBackFromTheBackup) {
    struct Case {
        const char* name;
        const char* sql;
        bool asks;
    };
    const Case cases[] = {
        {"every row deleted", "DELETE FROM etc_data_vemo", false},
        {"loadOK deleted", "DELETE FROM etc_data_vemo WHERE key = 'loadOK'", true},
        {"loadOK 0", "UPDATE etc_data_vemo SET value = '0' WHERE key = 'loadOK'", true},
        {"loadOK unreadable", "UPDATE etc_data_vemo SET type = 'ZZ' WHERE key = 'loadOK'", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storageDir());
        gameAndBackupWithMarker();
        runOn(savePath(), c.sql);
        shiftTime(savePath(), 60000);  // written after the backup, as an edit is
        runOverTheDamagedSave(c.asks);
        EXPECT_EQ(restarted->data.get("loadOK"), V("1"));
        EXPECT_EQ(restarted->data.get("level"), V("7"));
    }
}

TEST_F(LostGameTest, ASaveWithoutAGameIsAnOrdinarySaveWhileTheBackupHoldsNone) {
    // Before the first scene of play a save holds the services' keys but no game yet.
    {
        auto so = open();
        so->data.set("ini", 1);
        ASSERT_TRUE(so->flush());
        ASSERT_TRUE(so->backupEXE());
    }
    shiftTime(savePath(), 60000);
    auto so = open();
    EXPECT_FALSE(so->oneSQL().errorScreen().shown());
    EXPECT_EQ(so->data.get("ini"), V("1"));
    so->data.set("loadOK", 1);
    ASSERT_TRUE(so->flush());
    ASSERT_TRUE(so->backupEXE());
    EXPECT_EQ(rowsOf(backupPath())["loadOK"].second, "1");
}

TEST_F(LostGameTest, ASaveThatLosesItsGameWhileOpenNeverReplacesTheBackup) {
    gameAndBackupWithMarker();
    auto so = open();
    runOn(savePath(), "DELETE FROM etc_data_vemo WHERE key = 'loadOK'");
    so->data.set("level", 8);
    ASSERT_TRUE(so->flush());
    EXPECT_FALSE(so->backupEXE());
    EXPECT_TRUE(backupHasMarker());
    EXPECT_EQ(rowsOf(backupPath())["level"].second, "7");
}

}  // namespace
