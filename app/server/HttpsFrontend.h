#pragma once
// Serves a ServerCore over HTTPS on 127.0.0.1 only, and carries out the
// answers' delays and holds. Every connection has a thread of its own and
// deadlines for its handshake, for each request's head and body and for each
// answer, so slow or silent clients hold nothing but their own connection.
// Heads and bodies are read against fixed caps before anything is kept, for
// every method alike. An answer leaves in one write on a no-delay socket.
// The log gets one line per request with the method, the path and the status;
// never the query or the body, which carry user ids, transfer codes and PINs.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "server/Certificates.h"
#include "server/ServerCore.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace velmora::server {

struct FrontendLimits {
    // From the connection to the end of the TLS handshake.
    std::chrono::milliseconds handshake{5000};
    // A kept-alive connection waits this long for its next request.
    std::chrono::milliseconds idle{5000};
    // From the first byte of a request to the end of its head.
    std::chrono::milliseconds head{10000};
    // The longest wait for any further bytes of a body, and for the whole body.
    std::chrono::milliseconds bodyStall{10000};
    std::chrono::milliseconds body{120000};
    // The whole answer must leave within this.
    std::chrono::milliseconds write{10000};
    std::size_t maxHeadBytes = 16 * 1024;
    std::size_t maxHeaderLines = 100;
    // At this many, a new connection ends the oldest one that only waits for its
    // client; when every one is busy, the new one is closed at once.
    std::size_t maxConnections = 1024;
    std::size_t maxRequestsPerConnection = 1000;
};

class HttpsFrontend {
  public:
    using LogSink = std::function<void(std::string_view)>;

    HttpsFrontend(ServerCore& core, const TlsFiles& tls, LogSink log, FrontendLimits limits = {});
    ~HttpsFrontend();
    HttpsFrontend(const HttpsFrontend&) = delete;
    HttpsFrontend& operator=(const HttpsFrontend&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and gives the port; throws on failure.
    int bind(int port);
    // Serves until stop(); call after bind(). Returns once every connection has ended.
    void run();
    // Ends serving; held and delayed requests are let go at once. Safe from any thread.
    void stop();

    // Connections being served now.
    std::size_t openConnections();

  private:
    struct Connection;
    class Session;

    void serveConnection(Connection& connection);
    // Ends the oldest waiting connection; false when there is none.
    bool makeRoom();
    // Waits up to `wait`; gives false when stopped meanwhile.
    bool pause(std::chrono::milliseconds wait);
    void reapFinished(bool all);
    void log(const std::string& line);

    ServerCore& core_;
    LogSink log_;
    FrontendLimits limits_;
    std::size_t maxRequestBytes_;
    SSL_CTX* ctx_ = nullptr;
    int listenFd_ = -1;
    // Written once by stop(): every wait of the server also waits on its read end.
    int wakeRead_ = -1;
    int wakeWrite_ = -1;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> stopping_{false};

    std::mutex connectionsMutex_;
    std::list<std::unique_ptr<Connection>> connections_;
};

// The first line the program prints, which scripts read to find the server.
std::string listeningLine(int port, const TlsFiles& tls);

}  // namespace velmora::server
