#pragma once
// A program of ours (the game, headless) started as a child process on the dummy video and
// audio drivers, both its output streams written to a log file, and waited for.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalServer.h"

namespace testsupport {

// The game program, built beside the server's.
inline std::filesystem::path gameBinary() {
    return e2e::serverBinary().parent_path() / "velmora";
}

// Makes `base` afresh with the folders runs of the game on one save use (storage/ for the save,
// server/ for the local server's files) and starts the local server there.
inline std::unique_ptr<e2e::LocalServer> freshRunFolder(const std::filesystem::path& base) {
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "storage");
    std::filesystem::create_directories(base / "server");
    return std::make_unique<e2e::LocalServer>(base / "server");
}

// Gives the child's process id; the caller waits for it or kills it.
inline pid_t startProgram(std::vector<std::string> args, const std::string& logFile) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::FILE* out = std::freopen(logFile.c_str(), "w", stdout);
        if (out) ::dup2(::fileno(stdout), STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Waits (real time, looking every `poll`) for the child to end and gives its wait status; past
// `limit` kills it outright and gives none.
inline std::optional<int> waitForProgram(pid_t pid, std::chrono::milliseconds limit,
                                         std::chrono::milliseconds poll) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(poll);
    }
    return status;
}

}  // namespace testsupport
