#pragma once
// Runs a piece of a test in a child process that file permissions bind: when the tests run
// as root (who may write a read-only file), the child becomes the user nobody. The child's
// expectations are reported in its output; the parent learns only whether all held.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace storage_test {

// dir (and everything below it) is handed to the child first.
inline ::testing::AssertionResult inUnprivilegedChild(const std::filesystem::path& dir,
                                                      const std::function<void()>& body) {
    constexpr uid_t NOBODY = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        // The child owns the files, so it may change their permissions as a player could.
        bool owned = ::lchown(dir.c_str(), NOBODY, NOBODY) == 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            owned = owned && ::lchown(entry.path().c_str(), NOBODY, NOBODY) == 0;
        if (!owned) return ::testing::AssertionFailure() << "cannot hand " << dir << " to the child";
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        int code = 0;
        if (root && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            code = 3;
        } else {
            try {
                body();
                code = ::testing::Test::HasFailure() ? 1 : 0;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "child threw: %s\n", e.what());
                code = 2;
            }
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the child failed (status " << status << "); see its output above";
}

}  // namespace storage_test
