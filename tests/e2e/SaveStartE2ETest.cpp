// A saved game started again as a player starts it, through the title, after its save on disk was
// damaged between two runs: a start place the tables do not hold, a save table emptied. The game
// starts at a place that exists, or comes back from its backup, and the backup keeps what it held.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "TitleScene.h"
#include "engine/core/Log.h"
#include "engine/storage/SqlConnection.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;
using SM = StatusManager;

class SaveStartE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velmora-save-start-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        endRun();
        fs::remove_all(dir);
    }

    // The game program started on the storage folder: its root with the title and the scene of
    // play, against a scripted server.
    void startRun() {
        w = std::make_unique<testsupport::ShellWorld>(dir);
        root = w->startTheGame();
    }
    void endRun() {
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        w.reset();
    }
    TitleScene* title() {
        for (int i = 0; i < 600; ++i) {
            auto* t = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
            if (t && !root->sceneController->loading().isShown()) return t;
            w->h.step(1);
        }
        return nullptr;
    }
    // The title's start pressed (the terms agreed earlier), up to the scene of play.
    MainScene* startFromTheTitle(TitleScene& t) {
        w->h.step(10);
        testsupport::tapOn(w->h, *t.startButton);
        w->h.step(1);
        MainScene* scene = w->nextPlayScene(*root, nullptr);
        if (scene) w->h.step(30);
        return scene;
    }
    // A first run that plays into the game: the terms agreed, the opening behind the diver, some
    // money earned, the scene of play reached and saved, and the backup the scene switcher takes.
    void firstRunIntoTheGame() {
        startRun();
        TitleScene* t = title();
        ASSERT_NE(t, nullptr);
        StatusManager& s = root->pro->statusManager;
        s.checkKiyakuDoui();
        s.playerName = "ナギ";
        for (int key = 1; key <= 16; ++key)
            s.eventStatusVec[static_cast<std::size_t>(s.getEventNoIndex(key))] = SM::EVENT_STAT_END;
        s.addMoney(1234);
        ASSERT_NE(startFromTheTitle(*t), nullptr);
        root->so->backupEXE();
        endRun();
    }

    fs::path savePath() const { return dir / "vemoDB.db"; }
    fs::path backupPath() const { return dir / "vemoDB_BACKUP.db"; }
    static void runOn(const fs::path& file, const std::string& sql) {
        rt::SqlConnection c;
        ASSERT_TRUE(c.open(file, rt::SqlConnection::Mode::ReadWriteCreate).ok());
        auto r = c.execute(sql);
        ASSERT_TRUE(r.ok()) << r.error().text();
    }
    // What another program reads under the key, "" when there is no such row.
    static std::string savedValue(const fs::path& file, const std::string& key) {
        rt::SqlConnection c;
        if (!c.open(file, rt::SqlConnection::Mode::ReadOnly)) return "(no database)";
        auto r = c.execute("SELECT value FROM etc_data_vemo WHERE key = ?", rt::SqlPositionalParams{key});
        if (!r || r->size() != 1) return "";
        return r->begin()->text(std::size_t{0});
    }

    rt::LogCapture logs;
    fs::path dir;
    std::unique_ptr<testsupport::ShellWorld> w;
    std::shared_ptr<Main> root;
};

// No field 100 exists (there are 49): the game starts on the first layer at the saved area's
// arrival point instead of failing at every start, and the next save holds that place.
TEST_F(SaveStartE2E, ASaveNamingAFieldThatDoesNotExistStartsAtAPlaceThatDoes) {
    firstRunIntoTheGame();
    ASSERT_EQ(savedValue(savePath(), "playerAreaNo"), "1");
    runOn(savePath(), "UPDATE etc_data_vemo SET value = '100' WHERE key = 'playerFieldNo'");

    startRun();
    TitleScene* t = title();
    ASSERT_NE(t, nullptr);
    MainScene* scene = startFromTheTitle(*t);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->currentFieldNo, SM::FIELD_KAITEI);
    ASSERT_NE(scene->fieldMC, nullptr);
    EXPECT_TRUE(scene->fieldMC->visible());
    EXPECT_EQ(root->pro->getCurrentAreaNo(), 1);
    Tables& tables = root->pro->dataTables;
    EXPECT_EQ(root->pro->nextMovePosVec[2], tables.getFieldAreaDataPlayerX(1));
    EXPECT_EQ(root->pro->nextMovePosVec[3], tables.getFieldAreaDataPlayerY(1));
    EXPECT_EQ(root->pro->statusManager.money, 1234) << "the rest of the game is the saved one";
    root->pro->statusManager.onFlush();
    w->h.step(2);
    EXPECT_EQ(savedValue(savePath(), "playerFieldNo"), "1");
}

// The save's table emptied between two runs would read as no game and start a new one, which
// the next scene change would back up over the player's game. It is taken back from the
// backup: the game goes on with its money, and the backup keeps the marker only it held.
TEST_F(SaveStartE2E, AnEmptiedSaveTableIsTakenBackFromTheBackupWhichKeepsItsMarker) {
    firstRunIntoTheGame();
    ASSERT_EQ(savedValue(backupPath(), "money"), "1234");
    runOn(backupPath(), "INSERT INTO etc_data_vemo (key, value, type) VALUES ('marker', 'kept', 'P')");
    runOn(savePath(), "DELETE FROM etc_data_vemo");

    startRun();
    TitleScene* t = title();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(root->so->data.get("marker").isNullish()) << "the save came back from the backup";
    MainScene* scene = startFromTheTitle(*t);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(root->pro->statusManager.money, 1234);
    EXPECT_EQ(root->pro->statusManager.playerName, "ナギ");
    // A scene change after the game has written backs the save up; the backup is the game's.
    root->pro->statusManager.onFlush();
    w->h.step(2);
    root->sceneController->toScene(root->mainSceneClass);
    ASSERT_NE(w->nextPlayScene(*root, scene), nullptr);
    endRun();
    EXPECT_EQ(savedValue(backupPath(), "marker"), "kept");
    EXPECT_EQ(savedValue(backupPath(), "money"), "1234");
    EXPECT_EQ(savedValue(savePath(), "marker"), "kept");
}

}  // namespace
