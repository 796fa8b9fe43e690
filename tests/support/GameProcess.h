#pragma once
// A program of ours (the game, headless) started as a child process on the dummy video and
// audio drivers, both its output streams written to a log file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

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

}  // namespace testsupport
