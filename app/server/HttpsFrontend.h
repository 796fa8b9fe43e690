#pragma once
// Serves a ServerCore over HTTPS on 127.0.0.1 only, and carries out the
// answers' delays and holds. Every connection has a thread of its own and
// deadlines for its handshake, for each request's head and body and for each
// answer, so slow or silent clients hold nothing but their own connection, and
// at the connection cap the slowest of them makes room. Heads are read against
// fixed caps, and bodies against their path's limit and a bound on all bodies
// in flight, before anything is kept. An answer leaves in one write on a
// no-delay socket. The log gets one line per request with the method, the path
// and the status; never the query or the body, which carry user ids, transfer
// codes and PINs.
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
    // A body must keep coming: no wait for more of it longer than bodyStall, the whole of
    // it within bodyGrace and the time its length takes at minBodyBytesPerSecond, and
    // within `body` in all. A small body thus has a few seconds.
    std::chrono::milliseconds bodyStall{10000};
    std::chrono::milliseconds bodyGrace{5000};
    std::size_t minBodyBytesPerSecond = 64 * 1024;
    std::chrono::milliseconds body{120000};
    // The whole answer must leave within this.
    std::chrono::milliseconds write{10000};
    std::size_t maxHeadBytes = 16 * 1024;
    std::size_t maxHeaderLines = 100;
    // At this many (kept under the process's descriptor limit), a new connection ends the
    // oldest one that only waits for its client, or else the one whose body is furthest
    // behind the least rate; when every one is at work on an answer, the new one is closed
    // at once. The same holds among the connections of one client address at its own cap.
    std::size_t maxConnections = 1024;
    std::size_t maxConnectionsPerAddress = 64;
    // The bodies of all requests being read or handled at once, by their announced
    // lengths; a request that would pass it is refused with 503. Never below the largest
    // body one request may carry.
    std::size_t maxBodyBytesInFlight = 96u << 20;
    std::size_t maxRequestsPerConnection = 1000;
    // When no descriptor is left for a new connection, the wait before the next try.
    std::chrono::milliseconds acceptBackoff{100};
};

// Raises the process's soft limit of open descriptors to its hard limit, and gives the
// soft limit then in force. The server calls it at start; the front end keeps its
// connection cap under whatever limit holds when it is made.
std::size_t raiseDescriptorLimit();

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

    // The connection cap in force (see FrontendLimits::maxConnections).
    std::size_t maxConnections() const { return limits_.maxConnections; }

  private:
    struct Connection;
    class Session;
    class BodyReservation;

    void serveConnection(Connection& connection);
    // Whether a new connection from `peer` may be served, ending another one to make room
    // when a cap is reached; false when none may be ended.
    bool admit(const std::string& peer);
    // The connection to end for room: the oldest that only waits, or else the body furthest
    // behind the least rate; among those of `peer` only, when it is given.
    Connection* roomMaker(const std::string* peer);
    // Connections ended to make room whose threads have not closed them yet.
    std::size_t endingConnections();
    // Waits up to `wait`; gives false when stopped meanwhile.
    bool pause(std::chrono::milliseconds wait);
    void reapFinished(bool all);
    void log(const std::string& line);

    ServerCore& core_;
    LogSink log_;
    FrontendLimits limits_;
    std::size_t bodyBudget_;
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
    // Guarded by connectionsMutex_.
    std::size_t bodyBytesInFlight_ = 0;
};

// The first line the program prints, which scripts read to find the server.
std::string listeningLine(int port, const TlsFiles& tls);

}  // namespace velmora::server
