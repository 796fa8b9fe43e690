#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "support/SaveStoreFixture.h"

namespace {

using V = SaveValue;

constexpr int KEYS = 40;
constexpr int VECTOR_LENGTH = 200;

constexpr std::size_t TEXT_LENGTH = 16000;

std::string textOf(std::int32_t generation) {
    return std::string(TEXT_LENGTH, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
}

// One whole state of the save: every key holds the same generation. The long texts cost
// little to make but many pages to write, so kills land inside a flush's writes as well as
// between flushes.
void writeState(SaveData& data, std::int32_t generation) {
    data.set("gen", generation);
    for (int k = 0; k < KEYS; ++k) {
        data.set("k" + std::to_string(k), generation);
        data.set("v" + std::to_string(k), V::VI(VECTOR_LENGTH, generation));
        data.set("t" + std::to_string(k), textOf(generation));
    }
}

// The generation the state holds, or -1 when its keys disagree.
std::int32_t generationOf(const SaveData& data) {
    if (!data.has("gen")) return data.empty() ? 0 : -1;
    const std::int32_t g = data.get("gen").toInt();
    const SaveValue vector = V::VI(VECTOR_LENGTH, g);
    const SaveValue text = textOf(g);
    for (int k = 0; k < KEYS; ++k) {
        const std::string n = std::to_string(k);
        if (data.get("k" + n).toInt() != g || data.get("v" + n) != vector || data.get("t" + n) != text)
            return -1;
    }
    return g;
}

class SaveKillTest : public save_test::SaveStoreTest {
  protected:
    // The child: reopen the save, then write ever newer states, reporting each committed one
    // on the pipe and backing up every backupEvery-th (never when 0), until it is killed.
    [[noreturn]] void writeUntilKilled(int reportFd, int backupEvery) {
        int code = 0;
        try {
            rt::Storage childStorage(rt::StorageSettings{appDir(), storageDir()},
                                     [](std::function<void()> f) { f(); });
            OneSQL::Environment env;
            env.storage = &childStorage;
            MySqlLite so("vemo", env);
            std::int32_t g = generationOf(so.data);
            if (so.oneSQL().errorScreen().shown() || g < 0) _exit(3);
            for (;;) {
                writeState(so.data, ++g);
                if (!so.flush()) _exit(4);
                if (::write(reportFd, &g, sizeof g) != sizeof g) _exit(5);
                if (backupEvery && g % backupEvery == 0 && !so.backupEXE()) _exit(6);
            }
        } catch (...) {
            code = 7;
        }
        _exit(code);
    }

    // The last generation the child reported as committed.
    static std::int32_t lastReported(int fd, std::int32_t previous) {
        std::int32_t g = previous, next = 0;
        while (::read(fd, &next, sizeof next) == sizeof next) g = next;
        return g;
    }

    static bool waitForFirstReport(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 10000) == 1;
    }
};

TEST_F(SaveKillTest, AKilledWriterLeavesAWholeStateAndEveryCommittedFlush) {
    std::mt19937 random(20260101);
    std::int32_t committed = 0;
    std::int32_t opened = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // A backup syncs much longer than a flush: rounds without backups put the kills
            // among the flushes' writes, the others into backups.
            writeUntilKilled(fds[1], round % 4 == 3 ? 2 : 0);
        }
        ::close(fds[1]);
        // Every other round the kill may land while the child opens or recovers the save.
        if (round % 2 == 0) {
            ASSERT_TRUE(waitForFirstReport(fds[0]));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        committed = lastReported(fds[0], committed);
        ::close(fds[0]);

        auto so = open();
        ASSERT_FALSE(so->oneSQL().errorScreen().shown()) << so->oneSQL().errorScreen().message();
        const std::int32_t g = generationOf(so->data);
        ASSERT_GE(g, 0) << "a mix of two states";
        // A flush reported as committed is never lost; at most the one in flight is added.
        EXPECT_GE(g, committed);
        EXPECT_LE(g, committed + 1);
        EXPECT_GE(g, opened);
        opened = committed = g;
        so.reset();

        if (std::filesystem::exists(backupPath())) {
            auto rows = rowsOf(backupPath());
            if (!rows.empty()) {
                const std::string gen = rows["gen"].second;
                for (int k = 0; k < KEYS; ++k) ASSERT_EQ(rows["k" + std::to_string(k)].second, gen);
            }
        }
    }
    // Every round that waited for a report added at least one generation.
    EXPECT_GE(opened, 25);
}

}  // namespace
