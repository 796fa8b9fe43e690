#pragma once
// The server tests' side of the wire: the real front end serving a core in this process,
// httplib's client as the game's client would speak, and raw TCP and TLS clients that send
// whatever bytes a test gives them, as hostile clients would, from any loopback address.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/Certificates.h"
#include "server/HttpsFrontend.h"
#include "server/ServerTestSupport.h"

namespace velmora::server::test {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

class RunningServer {
  public:
    // `dbPath` ":memory:" keeps the state in memory; a file keeps it as the program does.
    explicit RunningServer(ServerSettings settings = {}, FrontendLimits limits = {},
                           const std::string& dbPath = ":memory:")
        : tls_(ensureTlsFiles(testDir() / "data")),
          store_(dbPath),
          core_(store_, clock_, random_, std::move(settings)),
          frontend_(
              core_, tls_,
              [this](std::string_view line) {
                  std::lock_guard lock(logMutex_);
                  log_.emplace_back(line);
              },
              limits) {
        port_ = frontend_.bind(0);
        serving_ = std::thread([this] { frontend_.run(); });
    }
    ~RunningServer() { stop(); }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    void stop() {
        if (!serving_.joinable()) return;
        frontend_.stop();
        serving_.join();
    }

    // A client that trusts the generated authority and checks the host name.
    std::unique_ptr<httplib::SSLClient> client(const std::string& host = "localhost") {
        auto cli = std::make_unique<httplib::SSLClient>(host, port_);
        cli->set_ca_cert_path(tls_.caFile.c_str());
        cli->enable_server_certificate_verification(true);
        cli->set_url_encode(false);
        cli->set_read_timeout(5);
        return cli;
    }

    // The access lines so far. The server writes a request's line once its answer has left, so a
    // client holding the answer may be ahead of it: wait (up to two seconds) for `atLeast` lines.
    std::vector<std::string> log(size_t atLeast = 0) {
        auto until = SteadyClock::now() + 2s;
        for (;;) {
            {
                std::lock_guard lock(logMutex_);
                if (log_.size() >= atLeast || SteadyClock::now() >= until) return log_;
            }
            std::this_thread::sleep_for(5ms);
        }
    }
    int port() const { return port_; }
    const TlsFiles& tls() const { return tls_; }
    HttpsFrontend& frontend() { return frontend_; }
    ServerStore& store() { return store_; }
    // The thread that accepts connections.
    std::thread& acceptingThread() { return serving_; }

  private:
    TlsFiles tls_;
    FixedClock clock_;
    OpenSslRandomBytes random_;
    ServerStore store_;
    ServerCore core_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    HttpsFrontend frontend_;
    int port_ = 0;
    std::thread serving_;
};

// A TCP connection to the server that says nothing at all; `from` is the loopback address it
// comes from (127.0.0.1 when not given). -1 when it cannot be made.
inline int tcpConnect(int port, const char* from = nullptr) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the peer ends the connection within `wait` (a read gives end of file or an error).
inline bool closedWithin(int fd, std::chrono::milliseconds wait) {
    timeval tv{static_cast<time_t>(wait.count() / 1000),
               static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char byte;
    for (;;) {
        ssize_t n = ::recv(fd, &byte, 1, 0);
        if (n == 0) return true;
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// A TLS client that sends whatever bytes a test gives it, as a hostile client would.
class RawClient {
  public:
    // A TCP connection made already; the client owns it from then on.
    struct Connected {
        int fd;
    };

    RawClient(int port, const std::filesystem::path& caFile, const char* from = nullptr)
        : RawClient(Connected{tcpConnect(port, from)}, caFile) {}
    RawClient(Connected connection, const std::filesystem::path& caFile) : fd_(connection.fd) {
        ctx_ = SSL_CTX_new(TLS_client_method());
        SSL_CTX_load_verify_locations(ctx_, caFile.c_str(), nullptr);
        SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
        ssl_ = SSL_new(ctx_);
        SSL_set_fd(ssl_, fd_);
        SSL_set_tlsext_host_name(ssl_, "localhost");
        SSL_set1_host(ssl_, "localhost");
        timeval tv{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        connected_ = fd_ >= 0 && SSL_connect(ssl_) == 1;
    }
    ~RawClient() {
        SSL_free(ssl_);
        SSL_CTX_free(ctx_);
        if (fd_ >= 0) ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    int fd() const { return fd_; }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            int n =
                SSL_write(ssl_, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)));
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // True when an answer has come that is not read yet, or the server has ended the
    // connection; never waits. (The session tickets a server sends after the handshake are
    // no answer: they are taken in passing.)
    bool answerWaiting() {
        if (!connected_) return true;
        const int flags = ::fcntl(fd_, F_GETFL);
        ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        char byte;
        int n = SSL_peek(ssl_, &byte, 1);
        int error = SSL_get_error(ssl_, n);
        ::fcntl(fd_, F_SETFL, flags);
        ERR_clear_error();
        return n > 0 || (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE);
    }

    // The status of the next answer (its head and Content-Length body read), or 0 when the
    // connection ends without one.
    int answerStatus(std::string* body = nullptr) {
        std::string in;
        char chunk[4096];
        std::size_t headEnd;
        while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
            int n = SSL_read(ssl_, chunk, sizeof chunk);
            if (n <= 0) return 0;
            in.append(chunk, static_cast<std::size_t>(n));
        }
        std::size_t length = 0;
        std::string head = in.substr(0, headEnd);
        std::transform(head.begin(), head.end(), head.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (auto at = head.find("content-length:"); at != std::string::npos)
            length = std::stoul(head.substr(at + 15));
        while (in.size() < headEnd + 4 + length) {
            int n = SSL_read(ssl_, chunk, sizeof chunk);
            if (n <= 0) return 0;
            in.append(chunk, static_cast<std::size_t>(n));
        }
        if (body) *body = in.substr(headEnd + 4, length);
        return in.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(in.substr(9, 3)) : 0;
    }

  private:
    int fd_;
    SSL_CTX* ctx_ = nullptr;
    SSL* ssl_ = nullptr;
    bool connected_ = false;
};

// `count` connections from `from` (127.0.0.1 when not given) whose GETs of `path` the server holds
// unanswered for 20 s: connections at work on an answer. Fails the test when one is not taken.
inline std::vector<std::unique_ptr<RawClient>> heldRequests(RunningServer& server, int count,
                                                            const std::string& path,
                                                            const char* from = nullptr) {
    std::vector<std::unique_ptr<RawClient>> held;
    auto set = server.client()->Post("/_control/fault", "path=" + path + "&mode=hold&value=20000",
                                     "application/x-www-form-urlencoded");
    EXPECT_TRUE(set && set->body == "result=OK1");
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<RawClient>(server.port(), server.tls().caFile, from));
        EXPECT_TRUE(held.back()->connected());
        EXPECT_TRUE(held.back()->send("GET " + path + "?app_id=201 HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    }
    std::this_thread::sleep_for(200ms);
    return held;
}

inline std::map<std::string, std::string> pairsOf(const std::string& body) {
    std::map<std::string, std::string> out;
    auto form = parseForm(body);
    EXPECT_TRUE(form) << body;
    if (form) {
        for (auto& f : *form) out[f.name] = f.value;
    }
    return out;
}

// How long a fresh client waits for get_time's answer; fails the test when it is not OK1.
inline std::chrono::milliseconds timedGetTime(RunningServer& server) {
    auto started = SteadyClock::now();
    auto res = server.client()->Get("/api_v1/get_time.php");
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started);
    EXPECT_TRUE(res) << httplib::to_string(res.error());
    if (res) {
        EXPECT_EQ(pairsOf(res->body)["result"], "OK1");
    }
    return took;
}

}  // namespace velmora::server::test
