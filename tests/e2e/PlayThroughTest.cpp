// The game played through as a player plays it: the game program itself, headless, against the
// local stand-in of the maker's server over TLS, from an empty storage folder, driven only by
// the route in playthrough.route (what to wait for on screen, what to tap, where to drag). At
// checkpoints on the way the process is killed outright and started again on the same folder;
// each time the save must read cleanly with the sqlite3 tool and keep what was saved before the
// kill, and the restarted game goes on from there through its title.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;

fs::path routeFile() {
    return fs::path(VELMORA_E2E_DIR) / "playthrough.route";
}

std::string readAll(const fs::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the sqlite3 tool prints for a statement on the database file (read-only).
std::string sqlite3Tool(const fs::path& db, const std::string& sql) {
    const std::string command = "sqlite3 -readonly '" + db.string() + "' \"" + sql + "\" 2>&1";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string savedValue(const fs::path& db, const std::string& key) {
    return sqlite3Tool(db, "SELECT value FROM etc_data_vemo WHERE key = '" + key + "'");
}

class PlayThrough : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(e2e::serverBinary())) << "velmora-server is not built";
        ASSERT_TRUE(fs::exists(testsupport::gameBinary())) << testsupport::gameBinary();
        ASSERT_TRUE(fs::exists(routeFile())) << routeFile();
        base = fs::path(VELMORA_TEST_TMP) / ("playthrough-" + std::to_string(::getpid()));
        server = testsupport::freshRunFolder(base);
        ASSERT_TRUE(server->ready());
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (server) server->stop();
        if (!HasFailure()) fs::remove_all(base);
    }

    // Starts the game on the route (after a checkpoint when one is named).
    void launch(const std::string& from) {
        ++runs;
        std::vector<std::string> args = {testsupport::gameBinary().string(),
                                         "--headless",
                                         "--seed",  // the same chests, fish and encounters each run
                                         "2",
                                         "--frames",
                                         "5000000",
                                         "--server",
                                         server->host(),
                                         "--ca",
                                         server->ca(),
                                         "--storage",
                                         (base / "storage").string(),
                                         "--route",
                                         routeFile().string(),
                                         "--route-progress",
                                         (base / "progress.txt").string(),
                                         "--route-shot",
                                         (base / ("failed-run" + std::to_string(runs) + ".png")).string()};
        if (!from.empty()) {
            args.push_back("--route-from");
            args.push_back(from);
        }
        pid = testsupport::startProgram(std::move(args),
                                        (base / ("run" + std::to_string(runs) + ".log")).string());
    }
    // The checkpoints reached so far, in order.
    std::vector<std::string> reached() const {
        std::vector<std::string> out;
        std::istringstream in(readAll(base / "progress.txt"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(line);
        return out;
    }
    bool hasReached(const std::string& checkpoint) const {
        for (const auto& c : reached())
            if (c == checkpoint) return true;
        return false;
    }
    // Waits (real time) for the checkpoint, then kills the game outright.
    void killAt(const std::string& checkpoint) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        int status = 0;
        while (!hasReached(checkpoint)) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "no checkpoint " << checkpoint << "\n"
                                                               << lastLog();
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                FAIL() << "the game ended before checkpoint " << checkpoint << "\n" << lastLog();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // Waits for the game to end by itself and returns its exit code.
    int finish() {
        const auto status =
            testsupport::waitForProgram(pid, std::chrono::minutes(8), std::chrono::milliseconds(20));
        pid = -1;
        if (!status) {
            ADD_FAILURE() << "the route did not end in time\n" << lastLog();
            return -1;
        }
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    }
    // How far and how long the route ran, for the test's output.
    void ranFor(std::chrono::steady_clock::time_point began) const {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began)
                .count();
        std::printf("[ route    ] %d runs, checkpoints %zu, %lld s real\n", runs, reached().size(),
                    static_cast<long long>(seconds));
    }
    std::string lastLog() const {
        const std::string all = readAll(base / ("run" + std::to_string(runs) + ".log"));
        return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
    }
    fs::path db() const { return base / "storage" / "vemoDB.db"; }
    // The save after a kill: whole, and holding what was saved before it.
    void expectCleanSave(const std::map<std::string, std::string>& values) {
        EXPECT_EQ(sqlite3Tool(db(), "PRAGMA integrity_check"), "ok");
        for (const auto& [key, value] : values) EXPECT_EQ(savedValue(db(), key), value) << key;
    }

    fs::path base;
    std::unique_ptr<e2e::LocalServer> server;
    pid_t pid = -1;
    int runs = 0;
};

// The state of the story event with the key (its row in the event table), as the save holds it:
// one value a line, the row's line.
int savedEventState(const fs::path& db, int row) {
    std::istringstream in(savedValue(db, "eventStatusVec"));
    std::string line;
    for (int i = 0; i <= row; ++i)
        if (!std::getline(in, line)) return -1;
    return line.empty() ? -1 : std::stoi(line);
}

constexpr int EVENT_OCCURRED = 1, EVENT_ENDED = 3;

// Line n (from 0) of a saved list, as the save holds it.
std::string savedLine(const fs::path& db, const std::string& key, int n) {
    std::istringstream in(savedValue(db, key));
    std::string line;
    for (int i = 0; i <= n; ++i)
        if (!std::getline(in, line)) return "";
    return line;
}

// The fish from `first` to `last` that the encyclopedia does not hold yet (the save's
// watchFishVec, a line a fish, not 0 once caught), comma-separated.
std::string uncaught(const fs::path& db, int first, int last) {
    std::istringstream in(savedValue(db, "watchFishVec"));
    std::string line, out;
    for (int i = 0; i <= last; ++i) {
        const bool read = static_cast<bool>(std::getline(in, line));
        if (i >= first && (!read || line.empty() || line == "0"))
            out += (out.empty() ? "" : ",") + std::to_string(i);
    }
    return out;
}

// The entries of a saved list that are set (not 0), by index, comma-separated.
std::string openedEntries(const fs::path& db, const std::string& key) {
    std::istringstream in(savedValue(db, key));
    std::string line, out;
    for (int i = 0; std::getline(in, line); ++i)
        if (!line.empty() && line != "0") out += (out.empty() ? "" : ",") + std::to_string(i);
    return out;
}

TEST_F(PlayThrough, FromTheFirstLaunchThroughEveryKillAndRestartToTheRoutesEnd) {
    const auto began = std::chrono::steady_clock::now();
    launch("");
    killAt("agreed-and-playing");
    expectCleanSave({{"kiyakuDouiFlg", "1"}, {"install", "1"}});
    const std::string userId = savedValue(db(), "System.QMUserId");
    EXPECT_EQ(userId.size(), 16u) << userId;

    // Named with the offered name, dressed in the third suit, the opening's event over, the
    // help on walking read.
    launch("agreed-and-playing");
    killAt("named-and-dressed");
    const std::map<std::string, std::string> named = {{"kiyakuDouiFlg", "1"},
                                                      {"System.QMUserId", userId},
                                                      {"playerName", "ソコ助"},
                                                      {"playerSoubiHead", "3"},
                                                      {"playerSoubiBody", "3"}};
    expectCleanSave(named);
    EXPECT_EQ(savedEventState(db(), 1), EVENT_ENDED);
    EXPECT_EQ(savedEventState(db(), 2), EVENT_OCCURRED);
    const int playedWhenNamed = std::stoi(savedValue(db(), "playTime"));

    // The swim to the doctor ended the second event and set the third; the music is off.
    launch("named-and-dressed");
    killAt("swam-and-music-off");
    auto swum = named;
    swum["soundBgmFlg"] = "0";
    expectCleanSave(swum);
    EXPECT_EQ(savedEventState(db(), 1), EVENT_ENDED);
    EXPECT_EQ(savedEventState(db(), 2), EVENT_ENDED);
    EXPECT_EQ(savedEventState(db(), 3), EVENT_OCCURRED);
    const int playedWhenSwum = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedWhenSwum, playedWhenNamed);

    // Past the harpoon, the turtle's rescue and the preserve's sale to the doctor's call on the
    // way to the town: the harpoon owned and held, the chest opened on the sand counting down to
    // its next opening (of its ten things the pearls and scales counted in), the turtle's bully
    // hunted and sold for its price, 20, the only money earned; the turtle along; the fifth
    // event over and the sixth set.
    launch("swam-and-music-off");
    killAt("way-to-the-town");
    expectCleanSave(swum);
    for (int key = 1; key <= 5; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 6), EVENT_OCCURRED);
    EXPECT_EQ(savedLine(db(), "getMoriVec", 1), "1");
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "1");
    EXPECT_GT(std::stoi(savedLine(db(), "takarabakoNormalTimeVec", 1)), 0) << "no countdown on chest 1";
    EXPECT_GT(std::stoi(savedValue(db(), "pearl")) + std::stoi(savedValue(db(), "logGetAllUroko")), 0);
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "1");
    EXPECT_EQ(savedValue(db(), "money"), "20");
    EXPECT_EQ(savedLine(db(), "ikesuVec", 0), "0") << "the preserve keeps the sold fish";
    const int scalesOnTheWay = std::stoi(savedLine(db(), "getItem4Vec", 1));
    const int playedOnTheWay = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedOnTheWay, playedWhenSwum);

    // The pipe fish hunted (two hunts counted) and kept in the preserve, the scale the doctor
    // gives for it, the diver a level up, the money still the 20 of the sale; the sixth event
    // over and the seventh set, nothing past it begun; play time counted on.
    launch("way-to-the-town");
    killAt("pipe-fish-hunted");
    expectCleanSave(swum);
    for (int key = 1; key <= 6; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 7), EVENT_OCCURRED);
    for (int key = 8; key <= 12; ++key) EXPECT_EQ(savedEventState(db(), key), 0) << "key " << key;
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "2");
    EXPECT_EQ(savedValue(db(), "money"), "20");
    EXPECT_EQ(savedLine(db(), "ikesuVec", 0), "2") << "the pipe fish, fish 2, in the preserve";
    EXPECT_EQ(std::stoi(savedLine(db(), "getItem4Vec", 1)), scalesOnTheWay + 1) << "one scale given";
    EXPECT_EQ(savedValue(db(), "playerLevel"), "2");
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "1");
    const int playedAtThePipe = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtThePipe, playedOnTheWay);

    // The girl at the town's entrance greeted the diver and her event showed the preserve, where
    // the pipe fish was sold: 40; the seventh event over and the eighth set.
    launch("pipe-fish-hunted");
    killAt("girl-greeted");
    expectCleanSave(swum);
    for (int key = 1; key <= 7; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 8), EVENT_OCCURRED);
    EXPECT_EQ(savedValue(db(), "money"), "40");
    EXPECT_EQ(savedLine(db(), "ikesuVec", 0), "0") << "the pipe fish sold";
    EXPECT_EQ(savedLine(db(), "areaKaihouVec", 1), "0");

    // A fish of the submarine's sea hunted (three hunts) and sold (60 earned in all); the broken
    // pipe, gate 1, opened for its 50; the eighth event over and the ninth set.
    launch("girl-greeted");
    killAt("pipe-mended");
    expectCleanSave(swum);
    for (int key = 1; key <= 8; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 9), EVENT_OCCURRED);
    EXPECT_EQ(savedEventState(db(), 10), 0);
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "3");
    EXPECT_EQ(savedValue(db(), "logGetAllMoney"), "60");
    EXPECT_EQ(savedValue(db(), "logUseAllMoney"), "50");
    EXPECT_EQ(savedValue(db(), "money"), "10");
    EXPECT_EQ(savedLine(db(), "areaKaihouVec", 1), "1") << "gate 1 opened";
    EXPECT_EQ(savedLine(db(), "areaKaihouVec", 3), "0") << "gate 3 left shut";
    EXPECT_EQ(savedLine(db(), "ikesuVec", 0), "0");
    const int playedAtTheGate = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheGate, playedAtThePipe);

    // The old woman told of the chief; in his house the chief heard the diver out and the police
    // came for help: the ninth and tenth events over and the eleventh set.
    launch("pipe-mended");
    killAt("chief-met");
    expectCleanSave(swum);
    for (int key = 1; key <= 10; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 11), EVENT_OCCURRED);
    EXPECT_EQ(savedValue(db(), "money"), "10");
    const int playedAtTheChief = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheChief, playedAtTheGate);

    // The officer in the police box talked to, the clerk lying in the street examined (two skip
    // tickets given to try), the young man who tells of the horse mackerel talked to: the
    // eleventh to thirteenth events over and the mackerel's (row 14) set; the money still the
    // 10 left at the gate.
    launch("chief-met");
    killAt("sent-for-mackerel");
    expectCleanSave(swum);
    for (int key = 1; key <= 13; ++key) EXPECT_EQ(savedEventState(db(), key), EVENT_ENDED) << "key " << key;
    EXPECT_EQ(savedEventState(db(), 14), EVENT_OCCURRED);
    EXPECT_EQ(savedValue(db(), "adSkipTicketOtameshi"), "2");
    EXPECT_EQ(savedValue(db(), "money"), "10");
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "3");
    const int playedAtTheYoungMan = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheYoungMan, playedAtTheChief);

    // Three fish of the submarine's sea hunted (six hunts in all), the third a horse mackerel
    // that went to the clerk while the other two stay in the preserve; the diver a level up
    // again; the mackerel's event over and the next, the drugstore clerk's (row 15), set,
    // nothing past it begun; the money still 10.
    launch("sent-for-mackerel");
    killAt("mackerel-delivered");
    expectCleanSave(swum);
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 15), EVENT_OCCURRED);
    for (int row = 16; row <= 22; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "6");
    EXPECT_NE(savedLine(db(), "ikesuVec", 0), "0");
    EXPECT_NE(savedLine(db(), "ikesuVec", 1), "0");
    EXPECT_EQ(savedLine(db(), "ikesuVec", 2), "0") << "the horse mackerel went to the clerk";
    for (int i = 0; i < 2; ++i) EXPECT_NE(savedLine(db(), "ikesuVec", i), "15") << "a horse mackerel kept";
    EXPECT_EQ(savedValue(db(), "playerLevel"), "3");
    EXPECT_EQ(savedValue(db(), "money"), "10");
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    EXPECT_EQ(savedLine(db(), "areaKaihouVec", 1), "1");
    const int playedAtTheMackerel = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheMackerel, playedAtTheYoungMan);

    // The drugstore clerk and the market's man talked to (the goods passed on, the market's
    // sweet given), the first quest taken from the board; every row up to the market's (16)
    // over and the quest's delivery (row 17) set; the money still 10, six hunts.
    launch("mackerel-delivered");
    killAt("quest-taken");
    expectCleanSave(swum);
    for (int row = 1; row <= 16; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 17), EVENT_OCCURRED);
    for (int row = 18; row <= 24; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "getItem2Vec", 1), "1") << "the market's sweet";
    EXPECT_EQ(savedValue(db(), "questTutorialFlg"), "1");
    EXPECT_EQ(savedValue(db(), "adSkipTicketOtameshi"), "2") << "both trial tickets kept for the lane";
    EXPECT_EQ(savedLine(db(), "orderQuestVec", 1).substr(0, 2), "1\t") << "the first quest taken";
    EXPECT_EQ(savedValue(db(), "money"), "10");
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "6");
    EXPECT_EQ(savedValue(db(), "playerLevel"), "3");
    const int playedAtTheBoard = std::stoi(savedValue(db(), "playTime"));
    const int pearlsAtTheBoard = std::stoi(savedValue(db(), "pearl"));
    EXPECT_GE(playedAtTheBoard, playedAtTheMackerel);

    // The coral lane's first battle lost on purpose and the diver revived with one of the two
    // trial tickets, then the battle won: killed right after it, the save keeps the ticket spent,
    // the hunt counted and its fish in the preserve beside the two of the submarine's sea; the
    // quest still in progress, the money still 10.
    launch("quest-taken");
    killAt("lane-battle-revived");
    expectCleanSave(swum);
    EXPECT_EQ(savedValue(db(), "adSkipTicketOtameshi"), "1") << "one trial ticket spent on the revival";
    EXPECT_EQ(savedValue(db(), "adSkipTicketStock"), "0");
    EXPECT_EQ(savedValue(db(), "logHuntNum"), "7") << "the revived battle won";
    EXPECT_NE(savedLine(db(), "ikesuVec", 2), "0") << "the revived battle's fish kept";
    EXPECT_EQ(savedLine(db(), "ikesuVec", 3), "0");
    EXPECT_EQ(savedLine(db(), "orderQuestVec", 1).substr(0, 2), "1\t") << "the first quest still in progress";
    EXPECT_EQ(savedEventState(db(), 17), EVENT_OCCURRED);
    EXPECT_EQ(savedValue(db(), "money"), "10");
    const int playedAtTheRevival = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheRevival, playedAtTheBoard);

    launch("lane-battle-revived");
    killAt("takara-met");
    // At Takara's house the save holds what the route did and nothing it did not: the coral lane's
    // fish hunted until a sea bass came (its first battle lost and revived on purpose), the sea bass handed
    // over for the first quest, whose reward waits on the board with one stamp towards the roulette, the
    // quest tutorial over; the chief told of it (his pearls: 10 more), Takara met outside the chief's house
    // and in his own; every row up to Takara's house (21) over and the shrine's offerings (row 22) set,
    // nothing past it begun; the money still 10; play time counted on.
    expectCleanSave(swum);
    for (int row = 1; row <= 21; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 22), EVENT_OCCURRED);
    for (int row = 23; row <= 30; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_GT(std::stoi(savedValue(db(), "logHuntNum")), 6) << "the lane hunted until a sea bass came";
    // The loop stops at its first sea bass; the lost battle before it may have caught one too,
    // which stays: one handed over leaves at most that one in the preserve.
    int seaBassKept = 0;
    for (int i = 0; i < 20; ++i) seaBassKept += savedLine(db(), "ikesuVec", i) == "16";
    EXPECT_LE(seaBassKept, 1) << "the sea bass not handed over";
    EXPECT_EQ(savedLine(db(), "orderQuestVec", 1).substr(0, 2), "3\t") << "the first quest's reward waits";
    EXPECT_EQ(savedValue(db(), "rouletteStumpStock"), "1");
    EXPECT_EQ(savedValue(db(), "questTutorialFlg"), "2");
    // The lane's first battle was lost on purpose and revived with one of the two trial tickets;
    // its other battles are lost or won as its fish swim, a loss revived with a ticket while one
    // is left, else by a video watched to its end.
    const int tickets = std::stoi(savedValue(db(), "adSkipTicketOtameshi"));
    EXPECT_TRUE(tickets >= 0 && tickets <= 1) << tickets << ": no ticket spent on the lost battle";
    EXPECT_EQ(savedValue(db(), "adSkipTicketStock"), "0");
    EXPECT_EQ(std::stoi(savedValue(db(), "pearl")), pearlsAtTheBoard + 10) << "the chief's pearls";
    EXPECT_EQ(savedValue(db(), "money"), "10");
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    EXPECT_EQ(savedLine(db(), "areaKaihouVec", 1), "1");
    const int playedAtTakaras = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTakaras, playedAtTheRevival);
    const int levelAtTakaras = std::stoi(savedValue(db(), "playerLevel"));
    const int huntsAtTakaras = std::stoi(savedValue(db(), "logHuntNum"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(savedLine(db(), "collectPopechiFlgVec", n), "0") << "offering " << n;
    EXPECT_EQ(savedLine(db(), "getMoriVec", 2), "0") << "the iron harpoon not yet bought";

    // The three offerings gathered (the boy's in the town, the snack on the sand of the
    // submarine's sea, the bait's in the open sea) and handed to the shrine keeper's boy for the
    // master's 500; the iron harpoon bought for 300 in the hunting shop and worn, a level up with
    // it: every row up to the purchase (24) over, the test row after it (25) skipped over, the
    // way to the shrine (26) set; nothing hunted on the way.
    launch("takara-met");
    killAt("harpoon-bought");
    expectCleanSave(swum);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 26), EVENT_OCCURRED);
    for (int row = 27; row <= 30; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(savedLine(db(), "collectPopechiFlgVec", n), "1") << "offering " << n;
    for (int item = 6; item <= 8; ++item)
        EXPECT_EQ(savedLine(db(), "getItem4Vec", item), "0") << "offering " << item - 5 << " not handed over";
    EXPECT_EQ(savedValue(db(), "money"), "210");
    EXPECT_EQ(savedValue(db(), "logGetAllMoney"), "560");
    EXPECT_EQ(savedValue(db(), "logUseAllMoney"), "350");
    EXPECT_EQ(savedLine(db(), "getMoriVec", 2), "1") << "the iron harpoon owned";
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "2") << "the iron harpoon worn";
    EXPECT_EQ(std::stoi(savedValue(db(), "playerLevel")), levelAtTakaras + 1) << "the iron harpoon's level";
    const int levelAtTheShop = std::stoi(savedValue(db(), "playerLevel"));
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTakaras);
    const int playedAtTheShop = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheShop, playedAtTakaras);

    // Into the Aqua shrine, the swordfish master challenged and beaten (a diver worn out on the
    // way revived with the trial ticket left, else by a video watched to its end), the victory's
    // words and the way back out: the master's state final, the first title given, a level up;
    // every row up to the victory (27) over and the capsule machines' (28) set; the money as
    // the purchase left it.
    launch("harpoon-bought");
    killAt("boss-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 27; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 28), EVENT_OCCURRED);
    for (int row = 29; row <= 31; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 1), "6") << "the master of the Aqua shrine beaten for good";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 3), "0") << "the next shrine's master untouched";
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "カケダシダイバー");
    const int levelAtTheShrine = std::stoi(savedValue(db(), "playerLevel"));
    EXPECT_GT(levelAtTheShrine, levelAtTheShop) << "the master's hunt brought no level";
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTakaras + 1) << "the master's hunt counted";
    EXPECT_EQ(savedValue(db(), "adSkipTicketOtameshi"), "0");
    EXPECT_EQ(savedValue(db(), "money"), "210");
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "2");
    const int playedAtTheShrine = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheShrine, playedAtTheShop);

    int harpoonsAtTheShrine = 0;
    for (int n = 1; n < 40; ++n) harpoonsAtTheShrine += savedLine(db(), "getMoriVec", n) == "1";
    EXPECT_EQ(harpoonsAtTheShrine, 2) << "the harpoon from the sand and the iron one";
    EXPECT_EQ(savedValue(db(), "gachaTicket"), "0");

    launch("boss-won");
    killAt("layer2-arrived");
    // Arrived in the second layer: the chief's 15 gacha tickets, 5 of them spent on
    // the guided turn of the dress-up machine, whose first draw is the harpoon that raises the
    // level by 3 and whose other draws add one more harpoon; the ladder taken down and the
    // companion's words at its foot: every row up to the ladder (29) over and the way to the
    // coral town (30) set, nothing past it begun; the money, the hunts and the shrine as the
    // victory left them.
    expectCleanSave(swum);
    for (int row = 1; row <= 29; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 30), EVENT_OCCURRED);
    for (int row = 31; row <= 40; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedValue(db(), "gachaTicket"), "10");
    EXPECT_EQ(savedValue(db(), "logGachaKisekae"), "1");
    EXPECT_EQ(savedValue(db(), "logGachaNormal"), "0");
    EXPECT_EQ(savedValue(db(), "supportMoriGachaFlg"), "2") << "the level-raising harpoon given";
    EXPECT_EQ(std::stoi(savedValue(db(), "playerLevel")), levelAtTheShrine + 3) << "three levels up";
    int harpoons = 0;
    for (int n = 1; n < 40; ++n) harpoons += savedLine(db(), "getMoriVec", n) == "1";
    EXPECT_EQ(harpoons, harpoonsAtTheShrine + 2);
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "8") << "the game goes on in the second layer";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 1), "6");
    EXPECT_EQ(savedValue(db(), "money"), "210");
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTakaras + 1);
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    const int playedInTheSecondLayer = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedInTheSecondLayer, playedAtTheShrine);

    EXPECT_EQ(savedValue(db(), "gachaKaihouStat"), "2")
        << "the first shrine's return opens the second chapter";
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1") << "only the broken pipe of the town's sea opened";
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7") << "the ladder's foot is a warp point";
    const int huntsInTheSecondLayer = std::stoi(savedValue(db(), "logHuntNum"));
    const int pearlsInTheSecondLayer = std::stoi(savedValue(db(), "pearl"));
    const int earnedBeforeTheSecondLayer = std::stoi(savedValue(db(), "logGetAllMoney"));
    const int spentBeforeTheSecondLayer = std::stoi(savedValue(db(), "logUseAllMoney"));

    // Started again there, the game comes back in the second layer with its objective. In Coral
    // Town the young man tells of the pirates; in their hideout the gang's lookout is fought and
    // beaten (a diver worn out revived by a video watched to its end), the police thank the
    // diver: the pirates' rows (30, 31) over and the town's people's (32) set; the gang's boss
    // beaten and its kept life gone; the gang's fish the only hunt, nothing sold or paid.
    launch("layer2-arrived");
    killAt("pirates-beaten");
    expectCleanSave(swum);
    for (int row = 1; row <= 31; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 32), EVENT_OCCURRED);
    for (int row = 33; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 1), "6");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 2), "5") << "the pirates' boss beaten";
    EXPECT_EQ(savedLine(db(), "bossLifeVec", 2), "-1") << "the pirates' boss keeps no life after its defeat";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 3), "0");
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsInTheSecondLayer + 1);
    EXPECT_EQ(savedValue(db(), "money"), "210");
    EXPECT_EQ(savedValue(db(), "logUseAllMoney"), std::to_string(spentBeforeTheSecondLayer));
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1");
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7");
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "8");
    const int levelAtThePirates = std::stoi(savedValue(db(), "playerLevel"));
    EXPECT_GE(levelAtThePirates, levelAtTheShrine + 3);
    const int playedAtThePirates = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtThePirates, playedInTheSecondLayer);

    // Twenty-four fish of the ladder's foot hunted and sold, each as it came; the rock (300) and
    // the broken pipe (600) east of the shops opened and the woman of the Manbou lane met in the
    // lane, which is a warp point: the rows up to the lane's (33) over and the starfish square's
    // (34) set. What the fish brought depends on the kinds that came; the money is what they
    // brought less the two prices, and enough for the big pipe's 1200 still ahead.
    launch("pirates-beaten");
    killAt("in-the-lane");
    expectCleanSave(swum);
    for (int row = 1; row <= 33; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 34), EVENT_OCCURRED);
    for (int row = 35; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsInTheSecondLayer + 1 + 24);
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentBeforeTheSecondLayer + 300 + 600);
    const auto moneyFromTheHunts = [&] {
        return std::stoi(savedValue(db(), "logGetAllMoney")) - earnedBeforeTheSecondLayer;
    };
    EXPECT_GT(moneyFromTheHunts(), 0);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), 210 + moneyFromTheHunts() - 900);
    EXPECT_GE(std::stoi(savedValue(db(), "money")), 1200);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26") << "the rock and the pipe east of the shops";
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7,9");
    EXPECT_EQ(openedEntries(db(), "ikesuVec"), "") << "every fish sold";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 2), "5");
    const int moneyInTheLane = std::stoi(savedValue(db(), "money"));
    const int playedInTheLane = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedInTheLane, playedAtThePirates);

    // The big pipe in the reef opened for its 1200, the man of the starfish square, the memo in
    // the seaweed lane and the monument below the shops read, the square and the town's east end
    // warp points now: the rows up to the monument's (36) over and the elder's (37) set; nothing
    // hunted.
    launch("in-the-lane");
    killAt("monument-read");
    expectCleanSave(swum);
    for (int row = 1; row <= 36; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 37), EVENT_OCCURRED);
    for (int row = 38; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyInTheLane - 1200);
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentBeforeTheSecondLayer + 2100);
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsInTheSecondLayer + 25);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29") << "the big pipe opened";
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7,8,9,10");
    const int playedAtTheMonument = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheMonument, playedInTheLane);

    // The elder met in the starfish square, the odd spot by the hidden door examined (its price
    // once declined), forty-eight fish of the ladder's foot hunted and sold, the hidden door
    // opened for its 5500 and the secret room's owner's riddle heard: the rows up to the
    // owner's (39) over and the riddle fish's (40) set.
    launch("monument-read");
    killAt("riddle-told");
    expectCleanSave(swum);
    for (int row = 1; row <= 39; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 40), EVENT_OCCURRED);
    for (int row = 41; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsInTheSecondLayer + 25 + 48);
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentBeforeTheSecondLayer + 2100 + 5500);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), 210 + moneyFromTheHunts() - 2100 - 5500);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30") << "the hidden door opened";
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7,8,9,10");
    EXPECT_EQ(openedEntries(db(), "ikesuVec"), "");
    const int huntsAtTheRiddle = std::stoi(savedValue(db(), "logHuntNum"));
    const int playedAtTheRiddle = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheRiddle, playedAtTheMonument);

    // The fish of the ladder's foot hunted until a sunfish (fish 55), the riddle's answer, came,
    // the others sold as they came: the sunfish alone in the preserve; the riddle fish's row
    // (40) over and Takara's house (41) set; nothing paid.
    launch("riddle-told");
    killAt("riddle-fish-hunted");
    expectCleanSave(swum);
    for (int row = 1; row <= 40; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 41), EVENT_OCCURRED);
    for (int row = 42; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    const int huntsForTheSunfish = std::stoi(savedValue(db(), "logHuntNum")) - huntsAtTheRiddle;
    EXPECT_TRUE(huntsForTheSunfish >= 1 && huntsForTheSunfish <= 80) << huntsForTheSunfish;
    EXPECT_EQ(openedEntries(db(), "ikesuVec"), "0") << "one fish kept";
    EXPECT_EQ(savedLine(db(), "ikesuVec", 0), "55") << "the sunfish kept";
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentBeforeTheSecondLayer + 7600);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), 210 + moneyFromTheHunts() - 7600);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30");
    const int moneyAtTheSunfish = std::stoi(savedValue(db(), "money"));
    const int playedAtTheSunfish = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheSunfish, playedAtTheRiddle);

    const int levelAtTheSunfish = std::stoi(savedValue(db(), "playerLevel"));
    const int scalesAtTheSunfish = std::stoi(savedLine(db(), "getItem4Vec", 1));
    const int rareScalesAtTheSunfish = std::stoi(savedLine(db(), "getItem4Vec", 2));
    EXPECT_EQ(savedLine(db(), "getMoriVec", 10), "0") << "the scale harpoon not yet owned";

    // Started again there, the world map's warp takes the diver up to layer 1's town and into
    // Takara's house; Takara takes him to the scale laboratory, where the guided exchange gives
    // the scale harpoon (harpoon 10, three levels) for ten scales and a rare one, worn at once,
    // and the researcher the scale loupe: the rows of Takara's house (41), his word on the
    // laboratory (42) and its visit (43) over and the coral shrine's (44) set; the save's place
    // layer 1's town, the laboratory being none; no money paid.
    launch("riddle-fish-hunted");
    killAt("scale-harpoon-exchanged");
    expectCleanSave(swum);
    for (int row = 1; row <= 43; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 44), EVENT_OCCURRED);
    for (int row = 45; row <= 50; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "getMoriVec", 10), "1") << "the scale harpoon owned";
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "10") << "the scale harpoon worn";
    EXPECT_EQ(std::stoi(savedLine(db(), "getItem4Vec", 1)), scalesAtTheSunfish - 10);
    EXPECT_EQ(std::stoi(savedLine(db(), "getItem4Vec", 2)), rareScalesAtTheSunfish - 1);
    EXPECT_EQ(savedValue(db(), "logUseAllUroko"), "10");
    EXPECT_EQ(savedValue(db(), "logUseAllUrokoR"), "1");
    EXPECT_EQ(savedLine(db(), "getItem1Vec", 4), "1") << "the scale loupe given";
    EXPECT_EQ(std::stoi(savedValue(db(), "playerLevel")), levelAtTheSunfish + 3)
        << "the scale harpoon's levels";
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "1") << "the save's place is layer 1";
    EXPECT_EQ(savedValue(db(), "playerAreaNo"), "3") << "layer 1's town";
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheSunfish);
    const int playedAtTheLaboratory = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheLaboratory, playedAtTheSunfish);

    const int huntsAtTheLaboratory = std::stoi(savedValue(db(), "logHuntNum"));
    const int levelAtTheLaboratory = std::stoi(savedValue(db(), "playerLevel"));
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "カケダシダイバー");

    // Started again in layer 1's town, the world map takes the diver down to Coral Town, the
    // coral shrine above it is open and its master, the moray, beaten; its words, the licence's
    // stamp, the return before the shrine's door and the elder's thanks: the shrine's rows (44,
    // 45) over and the third layer's first (46) set; the moray's state final and its kept life
    // gone, the second title given, the third chapter begun; the master's hunt counted; no money
    // paid nor earned.
    launch("scale-harpoon-exchanged");
    killAt("utsubo-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 45; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 46), EVENT_OCCURRED);
    for (int row = 47; row <= 55; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 1), "6");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 2), "5");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 3), "6") << "the master of the coral shrine beaten for good";
    EXPECT_EQ(savedLine(db(), "bossLifeVec", 3), "-1");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 4), "0") << "the next master untouched";
    EXPECT_EQ(savedValue(db(), "gachaKaihouStat"), "3")
        << "the coral shrine's return opens the third chapter";
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "ブロンズダイバー");
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheLaboratory + 1);
    EXPECT_GE(std::stoi(savedValue(db(), "playerLevel")), levelAtTheLaboratory);
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "8") << "before the shrine's door in layer 2";
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheSunfish);
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "10");
    const int playedAtTheCoralShrine = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheCoralShrine, playedAtTheLaboratory);

    const int huntsAtTheCoralShrine = std::stoi(savedValue(db(), "logHuntNum"));
    const int levelAtTheCoralShrine = std::stoi(savedValue(db(), "playerLevel"));
    const int revivalsAtTheCoralShrine = std::stoi(savedValue(db(), "logCntRetry"));

    // Started again there, the game comes back in Coral Town; the ladder at the town's west end
    // takes the diver down to the third layer, whose introduction sets the pirates' row (47). Its
    // gang's shark beaten below the ladder (a diver worn out revived by a video watched to its
    // end): the rows up to the pirates' (47) over and the village chief's (48) set, the gang's
    // boss final with no kept life, the shark the only hunt; no money paid nor earned; the
    // layer's ladder foot a warp point.
    launch("utsubo-won");
    killAt("layer3-pirates-beaten");
    expectCleanSave(swum);
    for (int row = 1; row <= 47; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 48), EVENT_OCCURRED);
    for (int row = 49; row <= 56; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 3), "6");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 4), "6") << "the third layer's pirates beaten for good";
    EXPECT_EQ(savedLine(db(), "bossLifeVec", 4), "-1");
    for (int b = 5; b <= 7; ++b) EXPECT_EQ(savedLine(db(), "bossStatVec", b), "0") << "fixed fish " << b;
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheCoralShrine + 1);
    EXPECT_GT(std::stoi(savedValue(db(), "logCntRetry")), revivalsAtTheCoralShrine) << "no revival";
    EXPECT_GE(std::stoi(savedValue(db(), "playerLevel")), levelAtTheCoralShrine);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheSunfish);
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16") << "the third layer";
    EXPECT_EQ(savedValue(db(), "playerAreaNo"), "20") << "below the ladder";
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30");
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), "1,3,4,7,8,9,10,12");
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "10");
    const int playedAtTheThirdPirates = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheThirdPirates, playedAtTheCoralShrine);

    const int earnedAtTheThirdPirates = std::stoi(savedValue(db(), "logGetAllMoney"));

    // Started again there, east to the emerald village through the seaweed cleared for its 500;
    // the chief heard, in the cafe Tubu, Mil and the cafe's master, and the old woman of the
    // village on the emerald seaweed; six fish of the ladder's foot hunted and sold for the gates'
    // prices, the seaweed there picked, the broken pipe to the jellyfish cave opened (700) for
    // its three, the seaweed east of the village (1500) and the broken pipe down from the east
    // cliff (1500) for the last two: the rows up to the seaweeds' (53) over and the fish quest's
    // (54) set, the six seaweeds' flags set and the seaweeds given up, the three fixed fish ready.
    launch("layer3-pirates-beaten");
    killAt("seaweeds-gathered");
    expectCleanSave(swum);
    for (int row = 1; row <= 53; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 54), EVENT_OCCURRED);
    for (int row = 55; row <= 56; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(openedEntries(db(), "eventGetWakameVec"), "0,1,2,3,4,5") << "every seaweed picked";
    EXPECT_EQ(savedLine(db(), "getItem4Vec", 15), "0") << "the seaweeds handed over";
    for (int b = 5; b <= 7; ++b) EXPECT_EQ(savedLine(db(), "bossStatVec", b), "1") << "fixed fish " << b;
    EXPECT_EQ(openedEntries(db(), "eventWinFishVec"), "");
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheCoralShrine + 1 + 6);
    const int earnedOnTheThirdLayer = std::stoi(savedValue(db(), "logGetAllMoney")) - earnedAtTheThirdPirates;
    EXPECT_GT(earnedOnTheThirdLayer, 0);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheSunfish + earnedOnTheThirdLayer - 500 - 3700);
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentBeforeTheSecondLayer + 7600 + 500 + 3700);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30,42,43,47,48")
        << "the village's seaweed, the cave's pipe, the east seaweed and the cliff's pipe";
    EXPECT_EQ(openedEntries(db(), "ikesuVec"), "") << "every fish sold";
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16");
    const int playedAtTheSeaweeds = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheSeaweeds, playedAtTheThirdPirates);
    const std::string warpsAtTheSeaweeds = openedEntries(db(), "warpKaihouVec");
    EXPECT_EQ(warpsAtTheSeaweeds.rfind("1,3,4,7,8,9,10,12,13", 0), 0u) << warpsAtTheSeaweeds;

    const int huntsAtTheSeaweeds = std::stoi(savedValue(db(), "logHuntNum"));
    const int levelAtTheSeaweeds = std::stoi(savedValue(db(), "playerLevel"));
    const int revivalsAtTheSeaweeds = std::stoi(savedValue(db(), "logCntRetry"));
    const int moneyAtTheSeaweeds = std::stoi(savedValue(db(), "money"));
    const int earnedAtTheSeaweeds = std::stoi(savedValue(db(), "logGetAllMoney"));
    const int spentAtTheSeaweeds = std::stoi(savedValue(db(), "logUseAllMoney"));

    // Started again there, the game comes back on the third layer with the fish quest as its
    // objective: ten fish of the east cliff hunted and sold, the two heaps of rubbish on the way to
    // the dunes cleared (900, 1200), the three emerald fish beaten there (the diver worn out and
    // revived on the way) and kept: the rows up to the fish quest's (54) over and the report to the
    // cafe's boy (55) set, the three fish's bosses final with no kept life and each fish's win
    // flag set, two seaweeds from each fish held, the shrine entrance's warp point open.
    launch("seaweeds-gathered");
    killAt("fish-quest-done");
    expectCleanSave(swum);
    for (int row = 1; row <= 54; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 55), EVENT_OCCURRED);
    for (int row = 56; row <= 60; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    for (int b = 1; b <= 7; ++b)
        EXPECT_EQ(savedLine(db(), "bossStatVec", b), b == 2 ? "5" : "6") << "boss " << b;
    for (int b = 5; b <= 7; ++b) EXPECT_EQ(savedLine(db(), "bossLifeVec", b), "-1") << "fixed fish " << b;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 8), "0") << "the emerald shrine's master untouched";
    EXPECT_EQ(openedEntries(db(), "eventWinFishVec"), "0,1,2") << "every emerald fish won";
    EXPECT_EQ(savedLine(db(), "getItem4Vec", 15), "6") << "two seaweeds from each fish";
    EXPECT_EQ(openedEntries(db(), "eventGetWakameVec"), "0,1,2,3,4,5");
    EXPECT_EQ(openedEntries(db(), "ikesuVec"), "0,1,2") << "the three fish kept, the hunted ones sold";
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheSeaweeds + 10 + 3);
    EXPECT_GT(std::stoi(savedValue(db(), "logCntRetry")), revivalsAtTheSeaweeds) << "no revival";
    EXPECT_GT(std::stoi(savedValue(db(), "playerLevel")), levelAtTheSeaweeds);
    const int earnedForTheFish = std::stoi(savedValue(db(), "logGetAllMoney")) - earnedAtTheSeaweeds;
    EXPECT_GE(earnedForTheFish, 900 + 1200) << "the heaps paid by the hunts";
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheSeaweeds + earnedForTheFish - 900 - 1200);
    EXPECT_EQ(std::stoi(savedValue(db(), "logUseAllMoney")), spentAtTheSeaweeds + 900 + 1200);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30,42,43,47,48,50,51")
        << "the two heaps of rubbish cleared";
    EXPECT_EQ(openedEntries(db(), "warpKaihouVec"), warpsAtTheSeaweeds + ",15");
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16");
    const int playedAtTheFish = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheFish, playedAtTheSeaweeds);
    const int moneyAtTheFish = std::stoi(savedValue(db(), "money"));

    const int huntsAtTheFish = std::stoi(savedValue(db(), "logHuntNum"));
    const int revivalsAtTheFish = std::stoi(savedValue(db(), "logCntRetry"));
    const int levelAtTheFish = std::stoi(savedValue(db(), "playerLevel"));

    // Started again there, the world map takes the diver back to the village; the seaweeds
    // reported to the cafe's boy, the figure on the dunes followed, the rucksack found and given
    // back to its owner, the eleven pieces of rubbish on the beach taken with friends and handed
    // over for a gold cylinder: the rows up to the rubbish's (64) over and the emerald shrine's
    // (65) set, the seaweeds given up, the shrine's master not met yet, no coin paid nor earned.
    launch("fish-quest-done");
    killAt("rubbish-handed-over");
    expectCleanSave(swum);
    for (int row = 1; row <= 64; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 65), EVENT_OCCURRED);
    for (int row = 66; row <= 70; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    EXPECT_EQ(openedEntries(db(), "eventGetGomiVec"), "0,1,2,3,4,5,6,7,8,9,10")
        << "every piece of rubbish taken";
    EXPECT_EQ(savedLine(db(), "getItem3Vec", 5), "1") << "the gold cylinder held";
    EXPECT_EQ(savedLine(db(), "getItem4Vec", 15), "0") << "the seaweeds given to the cafe's boy";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 8), "0") << "the emerald shrine's master not met yet";
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheFish);
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheFish);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30,42,43,47,48,50,51");
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16");
    const int playedAtTheRubbish = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheRubbish, playedAtTheFish);

    // Started again there, in the emerald shrine its master the white shark beaten (the diver
    // worn out and revived on the way), the silver title given and the cafe told: the rows up
    // to the shrine's (66) over and the ladder's (67) set, the shrine's master final with no kept
    // life, the shark the only hunt.
    launch("rubbish-handed-over");
    killAt("hoojirozame-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 66; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 67), EVENT_OCCURRED);
    for (int row = 68; row <= 70; ++row) EXPECT_EQ(savedEventState(db(), row), 0) << "row " << row;
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(savedLine(db(), "bossStatVec", b), b == 2 ? "5" : "6") << "boss " << b;
    EXPECT_EQ(savedLine(db(), "bossLifeVec", 8), "-1");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 9), "0") << "the next master untouched";
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "シルバーダイバー");
    EXPECT_EQ(std::stoi(savedValue(db(), "logHuntNum")), huntsAtTheFish + 1);
    EXPECT_GT(std::stoi(savedValue(db(), "logCntRetry")), revivalsAtTheFish) << "no revival";
    EXPECT_GE(std::stoi(savedValue(db(), "playerLevel")), levelAtTheFish);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheFish);
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16");
    const int playedAtTheShark = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheShark, playedAtTheRubbish);

    // Started again there, out of the cafe, the world map to the east cliff and down the pipe to
    // the ladder, down it to the girl waiting by the way to the fourth layer. The save there holds
    // what the second layer gave and the third's steps: eight bosses beaten, the fourth chapter
    // begun, no pearl nor capsule ticket spent, play time counted on.
    launch("hoojirozame-won");
    killAt("ladder-three-reached");
    expectCleanSave(swum);
    for (int row = 1; row <= 67; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 68), EVENT_OCCURRED);
    for (int b = 1; b <= 8; ++b)
        EXPECT_EQ(savedLine(db(), "bossStatVec", b), b == 2 ? "5" : "6") << "boss " << b;
    EXPECT_EQ(savedValue(db(), "gachaKaihouStat"), "4");
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheFish);
    EXPECT_EQ(std::stoi(savedValue(db(), "money")),
              moneyAtTheSunfish + earnedOnTheThirdLayer + earnedForTheFish - 4200 - 2100);
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,25,26,29,30,42,43,47,48,50,51");
    EXPECT_EQ(openedEntries(db(), "eventWinFishVec"), "0,1,2");
    EXPECT_EQ(openedEntries(db(), "eventGetWakameVec"), "0,1,2,3,4,5");
    EXPECT_EQ(openedEntries(db(), "eventGetGomiVec"), "0,1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(std::stoi(savedValue(db(), "pearl")), pearlsInTheSecondLayer);
    EXPECT_EQ(savedValue(db(), "gachaTicket"), "10");
    EXPECT_EQ(savedValue(db(), "haveFriend"), "1");
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "16");
    const int playedAtTheLadder = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheLadder, playedAtTheShark);

    // Started again at the east cliff: down to Meito, the secret valley of layer 1 and its master,
    // Mabo's photo shown, down to layer 4; the ice town, the gang of layer 4 beaten, the corridor's
    // fish sold for the icicles west to the frozen Meito, the gym, the heart rock delivered.
    launch("ladder-three-reached");
    killAt("heart-rock-delivered");
    expectCleanSave(swum);
    for (int row = 1; row <= 79; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 80), EVENT_OCCURRED);
    EXPECT_EQ(savedLine(db(), "bossStatVec", 9), "6") << "the valley's master";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 10), "6") << "the gang of layer 4";
    // The big pipe of layer 1 on the way to the secret valley (lock 9), the icicles of the pass, the
    // corridor and the glacier's end (61, 62, 68) paid; the broken pipe of the tuna grounds declined.
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,9,25,26,29,30,42,43,47,48,50,51,61,62,68");
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "26");
    const int playedAtTheHeartRock = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheHeartRock, playedAtTheLadder);

    // Started again in the ice town: the icicles and the ice before the starfish beach paid, the
    // eldest son, the tuna sushi and the big tuna, the church, the starfish, the ice shrine and
    // its master, the jellyfish.
    launch("heart-rock-delivered");
    killAt("jellyfish-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 90; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 91), EVENT_OCCURRED);
    EXPECT_EQ(savedLine(db(), "bossStatVec", 11), "6") << "the ice shrine's master";
    EXPECT_EQ(savedLine(db(), "bossStatVec", 17), "6") << "the big tuna";
    // The icicles before polar-bear rock and the ice before the starfish beach (66, 67) paid.
    EXPECT_EQ(openedEntries(db(), "areaKaihouVec"), "1,9,25,26,29,30,42,43,47,48,50,51,61,62,66,67,68");
    const int playedAtTheJellyfish = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheJellyfish, playedAtTheHeartRock);

    // Started again by the ice shrine: Meito's word of the ladder's far end, the corridor's fish
    // sold for layer 5's prices, the great door, layer 5, its masters, the jizo's cloths, the fish
    // god tried, lost to, beaten twice, and the way home.
    launch("jellyfish-won");
    killAt("fish-god-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 104; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 105), EVENT_OCCURRED);
    for (int b = 12; b <= 15; ++b) EXPECT_EQ(savedLine(db(), "bossStatVec", b), "6") << "boss " << b;
    EXPECT_EQ(savedLine(db(), "bossStatVec", 16), "0") << "the last battle begun early";
    EXPECT_EQ(savedValue(db(), "playerFieldNo"), "1");
    const int playedAtTheFishGod = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheFishGod, playedAtTheJellyfish);

    // Started again in Aqua Town: the chief's report, the town's cheers, the professor, and the
    // cellar under the chief's house, where the legendary harpoon waits for a full encyclopedia.
    launch("fish-god-won");
    killAt("cellar-seen");
    expectCleanSave(swum);
    for (int row = 1; row <= 109; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 110), EVENT_OCCURRED);
    const int playedAtTheCellar = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheCellar, playedAtTheFishGod);

    // Started again in Aqua Town: the encyclopedia filled by hunts, a layer at a time, each begun
    // with a warp. First the shallow sea's areas, the rare fish brought by bait, the inlet's and
    // the east sands' on foot and through the rock paid for.
    launch("cellar-seen");
    killAt("collection-layer1");
    expectCleanSave(swum);
    EXPECT_EQ(uncaught(db(), 1, 45), "") << "the shallow sea's fish";
    EXPECT_EQ(uncaught(db(), 202, 230), "") << "the shallow sea's fish";
    EXPECT_NE(savedLine(db(), "warpKaihouVec", 6), "0") << "the east sands' warp";
    const int playedInTheShallows = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedInTheShallows, playedAtTheCellar);
#if defined(__SANITIZE_ADDRESS__)
    // The instrumented build stops here: the later layers' hunts walk the same code as the
    // shallows' (hunts, battles, bait, shops, paid rocks), five times slower.
    ranFor(began);
    return;
#endif

    // Started again each time where the save left the diver, the next layer hunted through: the
    // coral sea, from the ladder's foot to the wreck's entrance, which opens its warp once walked
    // into; the ice of layer 4, its pass, tuna grounds and glacier, then the village, the
    // polar-bear rock and the starfish beach; the emerald sea of layer 3, from the ladder's foot
    // through the village, the jellyfish cave and the west rocks, then the east cliff, the
    // ladder's head, the shrine's entrance and the south dunes, their rare fish brought by bait,
    // two rocks paid for; the deep of layer 5, from the ladder's foot east to the Kuroshio valley
    // and the glowing trench, then the silent forest, the altar and the far west, paid open; fresh
    // chum for its rarest, a fish drink before every battle from the valley on.
    struct LayerHunt {
        const char* from;
        const char* to;
        const char* sea;
        int first, last;  // the layer's fish, in two runs of the encyclopedia
        int moreFirst, moreLast;
        int warp;  // the warp its walk opens, 0: none
    };
    int playedBefore = playedInTheShallows;
    for (const LayerHunt& l :
         {LayerHunt{"collection-layer1", "collection-layer2", "the coral sea's fish", 46, 100, 231, 256, 11},
          LayerHunt{"collection-layer2", "collection-layer4", "the ice layer's fish", 131, 166, 283, 308, 0},
          LayerHunt{"collection-layer4", "collection-layer3", "the emerald sea's fish", 101, 130, 257, 282,
                    0},
          LayerHunt{"collection-layer3", "collection-layer5", "the deep's fish", 167, 189, 309, 331, 0}}) {
        SCOPED_TRACE(l.to);
        launch(l.from);
        killAt(l.to);
        expectCleanSave(swum);
        EXPECT_EQ(uncaught(db(), l.first, l.last), "") << l.sea;
        EXPECT_EQ(uncaught(db(), l.moreFirst, l.moreLast), "") << l.sea;
        if (l.warp != 0) {
            EXPECT_NE(savedLine(db(), "warpKaihouVec", l.warp), "0") << "the warp the walk opens";
        }
        const int played = std::stoi(savedValue(db(), "playTime"));
        EXPECT_GT(played, playedBefore);
        playedBefore = played;
    }
    const int playedInTheDeep = playedBefore;

    // Started again: the scale laboratory, its keys bought with the scales of hunts under the
    // golden loupe, each door opened and its mid-boss beaten: the last fish of the encyclopedia.
    launch("collection-layer5");
    killAt("collection-lab");
    expectCleanSave(swum);
    EXPECT_EQ(uncaught(db(), 195, 199), "") << "the laboratory's mid-bosses";
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(savedValue(db(), "midBoss" + std::to_string(n) + "Flg"), "1") << "mid-boss " << n;
        EXPECT_EQ(savedLine(db(), "tobiraKagiVec", n), "1") << "door " << n;
    }
    for (int row = 1; row <= 109; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(uncaught(db(), 1, 200), "") << "every fish but the hidden one";
    EXPECT_EQ(uncaught(db(), 202, 331), "") << "every fish but the hidden one";
    const int playedAtTheLaboratoryEnd = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GT(playedAtTheLaboratoryEnd, playedInTheDeep);
    EXPECT_EQ(std::stoi(savedValue(db(), "pearl")), pearlsInTheSecondLayer) << "a pearl spent";

    // Started again in layer 1's town: the completed encyclopedia's story, the legendary harpoon,
    // the submarine, the professor; the turtle's match won.
    launch("collection-lab");
    killAt("turtle-won");
    expectCleanSave(swum);
    for (int row = 1; row <= 113; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 114), EVENT_OCCURRED);
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "103") << "the legendary harpoon worn";
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "レジェンドダイバー");
    EXPECT_EQ(savedLine(db(), "bossStatVec", 16), "6") << "the turtle's match over";
    const int moneyAtTheTurtle = std::stoi(savedValue(db(), "money"));
    const int playedAtTheTurtle = std::stoi(savedValue(db(), "playTime"));
    EXPECT_GE(playedAtTheTurtle, playedAtTheLaboratoryEnd);

    // Started again by the submarine: the professor's words open the ending, its credits watched
    // to their end; the surface, Aqua Town, the chief's feast and thanks.
    launch("turtle-won");
    EXPECT_EQ(finish(), 0) << lastLog();
    expectCleanSave(swum);
    EXPECT_EQ(reached().back(), "story-done");
    for (int row = 1; row <= 117; ++row) EXPECT_EQ(savedEventState(db(), row), EVENT_ENDED) << "row " << row;
    EXPECT_EQ(savedEventState(db(), 118), EVENT_OCCURRED) << "海の世界をもっとたんけんしよう";
    for (int b = 1; b <= 16; ++b) {
        const std::string state = savedLine(db(), "bossStatVec", b);
        EXPECT_EQ(state, b == 2 ? "5" : "6") << "boss " << b;
    }
    EXPECT_NE(savedLine(db(), "zissekiStatusVec", 55), "0") << "the ending's achievement";
    EXPECT_EQ(savedLine(db(), "getItem4Vec", 19), "0") << "the feast's sushi all eaten";
    EXPECT_EQ(savedValue(db(), "playerSoubiMori"), "103");
    EXPECT_EQ(savedValue(db(), "playerSyougou"), "レジェンドダイバー");
    EXPECT_EQ(std::stoi(savedValue(db(), "money")), moneyAtTheTurtle) << "the ending pays and costs nothing";
    EXPECT_GE(std::stoi(savedValue(db(), "playTime")), playedAtTheTurtle);
    EXPECT_EQ(std::stoi(savedValue(db(), "pearl")), pearlsInTheSecondLayer) << "a pearl spent";
    ranFor(began);
}

}  // namespace
