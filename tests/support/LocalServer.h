#pragma once
// A running velmora-server on a free loopback port, for end-to-end tests: the program the
// build made for them (a build dependency of the suite), read for its address and CA file,
// stopped with SIGTERM.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace e2e {

inline std::filesystem::path serverBinary() {
    return VELMORA_SERVER_BINARY;
}

class LocalServer {
  public:
    // With `descriptorLimit`, the program may hold no more descriptors than that (its soft
    // and hard limits both).
    LocalServer(const std::filesystem::path& dataDir, const std::vector<std::string>& extra = {},
                rlim_t descriptorLimit = 0) {
        std::vector<std::string> args = {serverBinary().string(), "--port", "0", "--data", dataDir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            if (descriptorLimit > 0) {
                rlimit limit{descriptorLimit, descriptorLimit};
                if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(126);
            }
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* f = ::fdopen(out[0], "r");
        char line[4096] = {};
        if (f && std::fgets(line, sizeof line, f)) {
            std::smatch m;
            std::string s(line);
            if (std::regex_search(s, m, std::regex(R"(listening https://(127\.0\.0\.1:[0-9]+) ca=(\S+))"))) {
                host_ = m[1];
                ca_ = m[2];
            }
        }
        if (f) std::fclose(f);
    }
    ~LocalServer() { stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    bool ready() const { return !host_.empty(); }
    pid_t pid() const { return pid_; }
    int port() const { return host_.empty() ? 0 : std::stoi(host_.substr(host_.rfind(':') + 1)); }
    const std::string& host() const { return host_; }
    const std::string& ca() const { return ca_; }

  private:
    pid_t pid_ = -1;
    std::string host_;
    std::string ca_;
};

}  // namespace e2e
