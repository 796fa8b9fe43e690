/*
 * Checks that the launcher starts a program with the address as its single argument, and that a
 * program which cannot be found is reported and logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/device/SpawnUrlLauncher.h"
#include "support/TempDir.h"

namespace {

// The opener runs as its own process, so its output may appear after open() has returned. This
// polls up to 500 times with 10 ms pauses, about five seconds, before giving up.
bool waitFor(const std::filesystem::path& p) {
    for (int i = 0; i < 500; ++i) {
        if (std::filesystem::exists(p)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(SpawnUrlLauncher, PassesTheAddressAsOneArgumentWithoutAShell) {
    storage_test::TempDir dir;
    auto script = dir / "opener.sh";
    auto out = dir / "out";
    // The script writes to out.tmp and then renames it, so waitFor() cannot see a half-written
    // file.
    storage_test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" +
                                        (dir / "out.tmp").string() + "\" && mv \"" +
                                        (dir / "out.tmp").string() + "\" \"" + out.string() + "\"\n");
    ::chmod(script.c_str(), 0755);
    auto pwned = dir / "pwned";
    // Everything a shell would act on: command substitution, separators, quotes, globbing.
    const std::string url =
        "https://example.com/a;b&c|d$(touch " + pwned.string() + ")`touch " + pwned.string() + "`'\"*?x=1 y";
    rt::SpawnUrlLauncher launcher(script.string());
    ASSERT_TRUE(launcher.open(url));
    ASSERT_TRUE(waitFor(out));
    // The first line is the script's argument count: 1 shows that the blank in the address did not
    // split it.
    EXPECT_EQ(storage_test::readFile(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(SpawnUrlLauncher, AMissingProgramIsReportedAndLogged) {
    rt::LogCapture log;
    rt::SpawnUrlLauncher launcher("velmora-no-such-opener");
    EXPECT_FALSE(launcher.open("https://example.com/"));
    EXPECT_TRUE(log.contains("velmora-no-such-opener"));
}

}  // namespace
