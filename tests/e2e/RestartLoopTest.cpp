// The game program killed outright at random frames while a player buys and sells, and started
// again on the same save each time, as a phone's system kills a game and the player comes back:
// the headless game against the local server over TLS plays buy-and-sell.route (a fish drink
// bought in the drugstore, a fish sold from the preserve, three rounds) and kills itself at the
// frame the test draws (seeded, so every run draws the same frames). After every kill the save
// reads cleanly with the sqlite3 tool and is consistent: no money spent without the drink in
// the bag, no drink without the money, no fish gone without its price, no price without the fish.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqlConnection.h"
#include "support/GameProcess.h"
#include "support/GameWorld.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr int KILLS = 10;  // each start costs several times as much under the sanitizers
#else
constexpr int KILLS = 30;
#endif
// The route's three rounds end near frame 700 of a run; kills fall anywhere before that.
constexpr int LAST_KILL_FRAME = 750;

// What the save holds of the trade, as another program reads it.
struct Trade {
    double money = 0;
    int drinks = 0;   // fish drinks (battle item 1) in the bag
    int fish = 0;     // fish in the preserve
    long gained = 0;  // logGetAllMoney
    long spent = 0;   // logUseAllMoney
};

class RestartLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(e2e::serverBinary())) << "velmora-server is not built";
        ASSERT_TRUE(fs::exists(testsupport::gameBinary())) << testsupport::gameBinary();
        base = fs::path(VELMORA_TEST_TMP) / ("restart-loop-" + std::to_string(::getpid()));
        server = testsupport::freshRunFolder(base);
        ASSERT_TRUE(server->ready());
    }
    void TearDown() override {
        if (server) server->stop();
        if (!HasFailure()) fs::remove_all(base);
    }

    // Runs the game to its end (or its kill); gives the exit code, or -SIGNAL when killed.
    int runGame(std::vector<std::string> extra) {
        ++runs;
        std::vector<std::string> args = {testsupport::gameBinary().string(),
                                         "--headless",
                                         "--seed",
                                         "2",
                                         "--server",
                                         server->host(),
                                         "--ca",
                                         server->ca(),
                                         "--storage",
                                         (base / "storage").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const pid_t pid = testsupport::startProgram(
            std::move(args), (base / ("run" + std::to_string(runs) + ".log")).string());
        const auto status =
            testsupport::waitForProgram(pid, std::chrono::minutes(2), std::chrono::milliseconds(5));
        if (!status) {
            ADD_FAILURE() << "run " << runs << " did not end in time";
            return -1;
        }
        if (WIFSIGNALED(*status)) return -WTERMSIG(*status);
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }
    int playRoute(long killAtFrame) {
        std::vector<std::string> extra = {
            "--frames",     "100000",
            "--route",      (fs::path(VELMORA_E2E_DIR) / "buy-and-sell.route").string(),
            "--route-shot", (base / ("failed-run" + std::to_string(runs + 1) + ".png")).string()};
        if (killAtFrame > 0) {
            extra.push_back("--route-kill-at");
            extra.push_back(std::to_string(killAtFrame));
        }
        return runGame(extra);
    }

    fs::path db() const { return base / "storage" / "vemoDB.db"; }
    static std::vector<int> cells(const std::string& list) {
        std::vector<int> out;
        std::istringstream in(list);
        for (std::string line; std::getline(in, line);) out.push_back(std::atoi(line.c_str()));
        return out;
    }
    std::string value(rt::SqlConnection& c, const std::string& key) {
        auto r = c.execute("SELECT value FROM etc_data_vemo WHERE key = ?", rt::SqlPositionalParams{key});
        EXPECT_TRUE(r.ok() && r->size() == 1) << key;
        return r.ok() && r->size() == 1 ? r->begin()->text(std::size_t{0}) : std::string();
    }
    Trade trade() {
        rt::SqlConnection c;
        EXPECT_TRUE(c.open(db(), rt::SqlConnection::Mode::ReadOnly).ok());
        auto check = c.integrityCheck();
        EXPECT_TRUE(check.ok() && check->empty()) << "the save reads cleanly";
        Trade t;
        t.money = std::stod("0" + value(c, "money"));
        const auto bag = cells(value(c, "getItem2Vec"));
        t.drinks = bag.size() > 1 ? bag[1] : -1;
        for (int slot : cells(value(c, "ikesuVec"))) t.fish += slot != 0;
        t.gained = std::atol(value(c, "logGetAllMoney").c_str());
        t.spent = std::atol(value(c, "logUseAllMoney").c_str());
        return t;
    }
    // Sets a saved vector's elements (stored one a line).
    void setCells(rt::SqlConnection& c, const std::string& key, int first, int last, int to) {
        std::vector<int> v = cells(value(c, key));
        ASSERT_LT(static_cast<std::size_t>(last), v.size()) << key;
        for (int i = first; i <= last; ++i) v[static_cast<std::size_t>(i)] = to;
        std::string text;
        for (int e : v) text += std::to_string(e) + "\n";
        ASSERT_TRUE(
            c.execute("UPDATE etc_data_vemo SET value = ? WHERE key = ?", rt::SqlPositionalParams{text, key})
                .ok());
    }
    // A game on the first layer past its first chapters, in the town by the drugstore: a save made
    // by the game itself on that field, then taken on in the story (the first 25 events over, the
    // turtle along, the first harpoon carried, the review asked) with coins and a full preserve.
    void savedGameInTheTown() {
        ASSERT_EQ(runGame({"--field", "1", "--area", "3", "--frames", "60"}), 0);
        rt::SqlConnection c;
        ASSERT_TRUE(c.open(db(), rt::SqlConnection::Mode::ReadWriteCreate).ok());
        setCells(c, "eventStatusVec", 1, 25, 3);
        setCells(c, "eventStatusVec", 26, 26, 1);
        setCells(c, "getMoriVec", 1, 2, 1);
        setCells(c, "ikesuVec", 0, 149, 1);
        for (const auto& [key, v] : std::vector<std::pair<std::string, std::string>>{
                 {"money", "10000"},
                 {"haveFriend", "1"},
                 {"questTutorialFlg", "2"},
                 {"guideEnd", "1"},
                 {"playerSoubiMori", "2"},
                 {"review", "1"},
             })
            ASSERT_TRUE(
                c.execute("UPDATE etc_data_vemo SET value = ? WHERE key = ?", rt::SqlPositionalParams{v, key})
                    .ok());
    }

    fs::path base;
    std::unique_ptr<e2e::LocalServer> server;
    int runs = 0;
};

TEST_F(RestartLoop, KillsAtRandomFramesOfBuyingAndSellingLeaveTheSaveConsistent) {
    savedGameInTheTown();
    if (HasFatalFailure()) return;
    const auto drinkPrice = std::atol(testsupport::shippedRows("Item2Data.txt").at(1).at(3).c_str());
    const auto fishPrice = std::atol(testsupport::shippedRows("FishData.txt").at(1).at(5).c_str());
    ASSERT_GT(drinkPrice, 0);
    ASSERT_GT(fishPrice, 0);
    const Trade start = trade();
    ASSERT_EQ(start.fish, 150);

    auto expectConsistent = [&](const Trade& t, const std::string& when) {
        const long bought = t.drinks - start.drinks;
        const long sold = start.fish - t.fish;
        EXPECT_EQ(t.spent - start.spent, bought * drinkPrice) << when << ": money spent for the drinks held";
        EXPECT_EQ(t.gained - start.gained, sold * fishPrice) << when << ": money gained for the fish gone";
        EXPECT_EQ(t.money, start.money - bought * drinkPrice + sold * fishPrice)
            << when << ": the coins held";
    };
    std::mt19937 draw(20260101);
    std::uniform_int_distribution<long> frame(1, LAST_KILL_FRAME);
    int killed = 0;
    for (int k = 0; k < KILLS; ++k) {
        const long at = frame(draw);
        const int code = playRoute(at);
        // A route played to its end before the drawn frame ends the run by itself.
        EXPECT_TRUE(code == -SIGKILL || code == 0) << "run " << runs << " ended with " << code;
        killed += code == -SIGKILL;
        expectConsistent(trade(), "after the kill at frame " + std::to_string(at));
        if (HasFailure()) return;
    }
    EXPECT_GE(killed, KILLS * 2 / 3);
    // Then the player plays on undisturbed: the three rounds go through on the save the kills
    // left, and it is as consistent.
    const Trade beforeLast = trade();
    EXPECT_EQ(playRoute(0), 0);
    const Trade last = trade();
    expectConsistent(last, "after the last run");
    EXPECT_EQ(last.drinks - beforeLast.drinks, 3);
    EXPECT_EQ(beforeLast.fish - last.fish, 3);
    EXPECT_GT(beforeLast.drinks, start.drinks) << "some of the killed runs bought";
    EXPECT_LT(beforeLast.fish, start.fish) << "some of the killed runs sold";
    std::printf("[ restarts ] %d runs, %d killed, %d drinks bought, %d fish sold\n", runs, killed,
                last.drinks - start.drinks, start.fish - last.fish);
}

}  // namespace
