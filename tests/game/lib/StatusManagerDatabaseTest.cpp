// The game state over the real save database: what the first frame writes, what a restart reads
// back, and that an unchanged model costs no statement.
#include <memory>

#include "GameStateFixture.h"
#include "support/SaveStoreFixture.h"

namespace gamestate_test {
namespace {

class GameStateDatabaseTest : public save_test::SaveStoreTest {
  protected:
    rt::LogCapture logs;
    rt::Headless headless;
};

TEST_F(GameStateDatabaseTest, FirstFrameWritesEveryKeyAndARestartReadsTheSameModel) {
    SaveData saved;
    {
        auto store = open();
        Pro pro(*store, dataFiles());
        StatusManager& sm = pro.statusManager;
        sm.play_loop();
        sm.money = 321;
        sm.playerName = "ダイバー";
        sm.getMoriVec[107] = 1;
        sm.orderQuestVec[3] = {1, 43, 0, 0, 1, 1, 65, 0, 1, 1, 100};
        sm.onFlush();
        sm.play_loop();
        sm.dataSave();
        saved = store->data;
    }
    const auto rows = rowsOf(savePath());
    EXPECT_EQ(rows.at("loadOK"), (std::pair<std::string, std::string>{"P", "1"}));
    EXPECT_EQ(rows.at("eventStatusVec").first, "VI");
    EXPECT_EQ(rows.at("playerPosVec"),
              (std::pair<std::string, std::string>{"VN", "-631.6\n-150\n951.9\n668.5\n951.9\n680\n"}));
    EXPECT_EQ(rows.at("orderQuestVec").first, "AA");
    EXPECT_EQ(rows.at("orderQuestVec").second.substr(0, 1), "\n") << "row 0 is empty";

    auto store = open();
    Pro pro(*store, dataFiles());
    StatusManager& sm = pro.statusManager;
    EXPECT_EQ(sm.loadOK, 1);
    EXPECT_EQ(sm.playerName, "ダイバー");
    EXPECT_EQ(sm.orderQuestVec[3], (std::vector<int>{1, 43, 0, 0, 1, 1, 65, 0, 1, 1, 100}));
    sm.dataSave();
    EXPECT_EQ(store->data, saved);

    // Plain numbers read back as texts compare equal to the model's numbers. The quest list
    // comes back with text cells, and a list is compared by its exact form, so it alone is
    // written once more; after that an unchanged model costs no statement.
    sm.onFlush();
    sm.play_loop();
    EXPECT_EQ(store->lastFlushStats().statements(), 1);
    EXPECT_EQ(store->data.get("orderQuestVec"), saved.get("orderQuestVec"));
    sm.onFlush();
    sm.play_loop();
    EXPECT_EQ(store->lastFlushStats().statements(), 0);
    sm.playerLife = 55;
    sm.onFlush();
    sm.play_loop();
    EXPECT_EQ(store->lastFlushStats().updated, 1);
}

}  // namespace
}  // namespace gamestate_test
