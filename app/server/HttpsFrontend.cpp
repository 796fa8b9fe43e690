#include "server/HttpsFrontend.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <stdexcept>

namespace velmora::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Deadline = SteadyClock::time_point;

// After a refusal, how long and how much of the rest of the request is read and dropped,
// so that a client still sending gets to read the answer rather than a reset.
constexpr std::chrono::milliseconds kLinger{2000};
constexpr std::size_t kLingerBytes = 16u << 20;

// Descriptors kept free beside the connections: the listening socket, the wake-up pipe,
// the database and its journal, the TLS files, the standard streams, and room to spare.
constexpr std::size_t kSpareDescriptors = 64;

const char* reasonOf(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Status";
    }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A path's %XX escapes decoded ("+" stays itself); nothing for a broken escape.
std::optional<std::string> decodePath(std::string_view path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out.push_back(path[i]);
            continue;
        }
        if (i + 2 >= path.size()) return std::nullopt;
        int high = hexValue(path[i + 1]);
        int low = hexValue(path[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

// What a request's head says, once read against the caps.
struct Head {
    std::string method;
    std::string target;
    std::string contentType;
    std::size_t contentLength = 0;
    bool keepAlive = true;
    bool expectContinue = false;
};

struct HeadVerdict {
    int status = 0;  // 0: the head is fine
    const char* why = "";
};

HeadVerdict parseHead(std::string_view text, std::size_t maxHeaderLines, Head& head) {
    auto lineEnd = text.find("\r\n");
    std::string_view requestLine = text.substr(0, lineEnd);
    text.remove_prefix(std::min(text.size(), lineEnd + 2));
    auto firstSpace = requestLine.find(' ');
    auto lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return {400, "bad request line"};
    head.method = std::string(requestLine.substr(0, firstSpace));
    head.target = std::string(requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1));
    std::string_view version = requestLine.substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return {505, "unknown HTTP version"};
    if (head.method.empty() || head.target.empty() || head.target.front() != '/')
        return {400, "bad request line"};
    head.keepAlive = version == "HTTP/1.1";

    std::size_t lines = 0;
    bool haveLength = false;
    while (!text.empty()) {
        lineEnd = text.find("\r\n");
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(std::min(text.size(), lineEnd + 2));
        if (line.empty()) break;
        if (++lines > maxHeaderLines) return {431, "too many header lines"};
        auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return {400, "bad header line"};
        std::string_view name = line.substr(0, colon);
        std::string_view value = trimmed(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            if (haveLength || value.empty() || value.size() > 12 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return {400, "bad body length"};
            haveLength = true;
            head.contentLength = std::stoull(std::string(value));
        } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
            // Every body comes with its length, so that it is refused before it is read.
            return {411, "body without a length"};
        } else if (equalsIgnoringCase(name, "Content-Type")) {
            head.contentType = std::string(value);
        } else if (equalsIgnoringCase(name, "Connection")) {
            if (equalsIgnoringCase(value, "close")) head.keepAlive = false;
            if (equalsIgnoringCase(value, "keep-alive")) head.keepAlive = true;
        } else if (equalsIgnoringCase(name, "Expect")) {
            head.expectContinue = equalsIgnoringCase(value, "100-continue");
        }
    }
    return {};
}

std::string peerAddress(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    return text;
}

std::string answerText(int status, std::string_view contentType, std::string_view body, bool keepAlive) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reasonOf(status) + "\r\n";
    if (!contentType.empty()) out += "Content-Type: " + std::string(contentType) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    out += body;
    return out;
}

}  // namespace

struct HttpsFrontend::Connection {
    enum class Phase {
        Waiting,  // for its client: the handshake, a head, the next request, or a refusal's end
        Body,     // reading a request's body
        Working,  // handling a request and answering it
    };

    int fd = -1;
    std::string peer;
    SteadyClock::time_point accepted;
    std::thread thread;
    std::atomic<bool> finished{false};
    std::atomic<Phase> phase{Phase::Waiting};
    // Set once the connection has been ended to make room; it no longer counts.
    std::atomic<bool> ending{false};
    // While in Body: when the body began and how much of it has come.
    std::atomic<SteadyClock::rep> bodyStarted{0};
    std::atomic<std::size_t> bodyReceived{0};
    // Guards fd against its closing while another thread ends the connection.
    std::mutex fdMutex;

    void end() {
        std::lock_guard lock(fdMutex);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
    void closeFd() {
        std::lock_guard lock(fdMutex);
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// The share of the bound on bodies in flight that one request holds while it is read and handled.
class HttpsFrontend::BodyReservation {
  public:
    explicit BodyReservation(HttpsFrontend& frontend) : frontend_(frontend) {}
    ~BodyReservation() { release(); }
    BodyReservation(const BodyReservation&) = delete;
    BodyReservation& operator=(const BodyReservation&) = delete;

    bool take(std::size_t bytes) {
        std::lock_guard lock(frontend_.connectionsMutex_);
        if (frontend_.bodyBytesInFlight_ + bytes > frontend_.bodyBudget_) return false;
        frontend_.bodyBytesInFlight_ += bytes;
        bytes_ = bytes;
        return true;
    }
    void release() {
        if (bytes_ == 0) return;
        std::lock_guard lock(frontend_.connectionsMutex_);
        frontend_.bodyBytesInFlight_ -= bytes_;
        bytes_ = 0;
    }

  private:
    HttpsFrontend& frontend_;
    std::size_t bytes_ = 0;
};

// One TLS connection with its deadlines: every wait also ends when the server stops.
class HttpsFrontend::Session {
  public:
    enum class Wait { Ready, TimedOut, Stopped, Failed };

    Session(int fd, int wakeFd, SSL_CTX* ctx) : fd_(fd), wakeFd_(wakeFd), ssl_(SSL_new(ctx)) {
        if (ssl_) SSL_set_fd(ssl_, fd_);
    }
    ~Session() {
        if (ssl_) SSL_free(ssl_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Wait handshake(Deadline deadline) {
        if (!ssl_) return Wait::Failed;
        for (;;) {
            int rc = SSL_accept(ssl_);
            if (rc == 1) return Wait::Ready;
            Wait w = waitFor(SSL_get_error(ssl_, rc), deadline);
            if (w != Wait::Ready) return w;
        }
    }

    // Adds what arrives to `buffer`, at most `maxBytes` of it, waiting until `deadline`.
    Wait readSome(std::string& buffer, Deadline deadline, std::size_t maxBytes = kChunkBytes) {
        char chunk[kChunkBytes];
        const int want = static_cast<int>(std::clamp<std::size_t>(maxBytes, 1, kChunkBytes));
        for (;;) {
            int n = SSL_read(ssl_, chunk, want);
            if (n > 0) {
                buffer.append(chunk, static_cast<std::size_t>(n));
                return Wait::Ready;
            }
            Wait w = waitFor(SSL_get_error(ssl_, n), deadline);
            if (w != Wait::Ready) return w;
        }
    }

    Wait writeAll(std::string_view bytes, Deadline deadline) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            int n = SSL_write(ssl_, bytes.data() + done, static_cast<int>(bytes.size() - done));
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            Wait w = waitFor(SSL_get_error(ssl_, n), deadline);
            if (w != Wait::Ready) return w;
        }
        return Wait::Ready;
    }

    // Reads and drops what the peer still sends, up to a time and a byte count.
    void discardUntilClosed(Deadline deadline, std::size_t maxBytes) {
        std::string sink;
        std::size_t dropped = 0;
        while (dropped < maxBytes && readSome(sink, deadline) == Wait::Ready) {
            dropped += sink.size();
            sink.clear();
        }
    }

    void close() {
        if (ssl_) SSL_shutdown(ssl_);
    }

  private:
    static constexpr std::size_t kChunkBytes = 16 * 1024;

    Wait waitFor(int sslError, Deadline deadline) {
        short events = 0;
        if (sslError == SSL_ERROR_WANT_READ) {
            events = POLLIN;
        } else if (sslError == SSL_ERROR_WANT_WRITE) {
            events = POLLOUT;
        } else {
            ERR_clear_error();
            return Wait::Failed;
        }
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
            if (left.count() <= 0) return Wait::TimedOut;
            pollfd fds[2] = {{fd_, events, 0}, {wakeFd_, POLLIN, 0}};
            int rc = ::poll(fds, 2, static_cast<int>(std::min<long long>(left.count() + 1, 60000)));
            if (rc < 0) {
                if (errno == EINTR) continue;
                return Wait::Failed;
            }
            if (fds[1].revents != 0) return Wait::Stopped;
            if (fds[0].revents != 0) return Wait::Ready;
        }
    }

    int fd_;
    int wakeFd_;
    SSL* ssl_;
};

std::string listeningLine(int port, const TlsFiles& tls) {
    return "listening https://127.0.0.1:" + std::to_string(port) + " ca=" + tls.caFile.string();
}

std::size_t raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<std::size_t>(limit.rlim_cur);
}

HttpsFrontend::HttpsFrontend(ServerCore& core, const TlsFiles& tls, LogSink log, FrontendLimits limits)
    : core_(core),
      log_(std::move(log)),
      limits_(limits),
      bodyBudget_(std::max(limits.maxBodyBytesInFlight, core.largestBodyLimit())) {
    // Each connection holds one descriptor: past the limit, accepting fails and nobody is served.
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY) {
        auto soft = static_cast<std::size_t>(descriptors.rlim_cur);
        std::size_t room = soft > 2 * kSpareDescriptors ? soft - kSpareDescriptors : soft / 2;
        limits_.maxConnections = std::min(limits_.maxConnections, std::max<std::size_t>(room, 1));
    }
    // A peer that goes away mid-answer must cost a failed write, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = SSL_CTX_new(TLS_server_method());
    bool valid = ctx_ && SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION) == 1 &&
                 SSL_CTX_use_certificate_chain_file(ctx_, tls.certFile.c_str()) == 1 &&
                 SSL_CTX_use_PrivateKey_file(ctx_, tls.keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
                 SSL_CTX_check_private_key(ctx_) == 1;
    if (!valid) {
        ERR_clear_error();
        if (ctx_) SSL_CTX_free(ctx_);
        throw std::runtime_error("the TLS certificate or key cannot be used");
    }
    SSL_CTX_set_mode(ctx_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        SSL_CTX_free(ctx_);
        throw std::runtime_error("cannot make the wake-up pipe");
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
}

HttpsFrontend::~HttpsFrontend() {
    stop();
    reapFinished(true);
    if (listenFd_ >= 0) ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    SSL_CTX_free(ctx_);
}

int HttpsFrontend::bind(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) throw std::runtime_error("cannot make a socket");
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 512) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = fd;
    return ntohs(address.sin_port);
}

void HttpsFrontend::run() {
    if (listenFd_ < 0) throw std::logic_error("run() before bind()");
    bool outOfDescriptors = false;
    while (!stopping_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        int rc = ::poll(fds, 2, 1000);
        reapFinished(false);
        if (rc < 0 && errno != EINTR) break;
        if (rc <= 0 || fds[1].revents != 0) continue;
        // Connections ended to make room still hold their descriptors until their threads
        // close them: a burst of new ones waits for those, so that the count stays in bounds.
        if (endingConnections() >= kSpareDescriptors / 2) {
            pause(std::chrono::milliseconds(1));
            continue;
        }
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        int fd =
            ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            // The waiting connection stays queued, so the socket stays readable: without a
            // pause this loop would spin until a descriptor comes free.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                if (!outOfDescriptors)
                    log("cannot accept: no descriptor or memory left; trying again shortly");
                outOfDescriptors = true;
                pause(limits_.acceptBackoff);
            }
            continue;
        }
        outOfDescriptors = false;
        std::string address = peerAddress(peer);
        if (!admit(address)) {
            ::close(fd);
            continue;
        }
        // Answers are whole when written; nothing is gained by holding back their last segment.
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->peer = std::move(address);
        connection->accepted = SteadyClock::now();
        Connection* c = connection.get();
        std::lock_guard lock(connectionsMutex_);
        connections_.push_back(std::move(connection));
        c->thread = std::thread([this, c] {
            serveConnection(*c);
            c->finished = true;
        });
    }
    reapFinished(true);
}

void HttpsFrontend::stop() {
    bool was = stopping_.exchange(true);
    {
        std::lock_guard lock(mutex_);
        wake_.notify_all();
    }
    if (!was) {
        char byte = 1;
        [[maybe_unused]] auto written = ::write(wakeWrite_, &byte, 1);
    }
}

std::size_t HttpsFrontend::openConnections() {
    std::lock_guard lock(connectionsMutex_);
    return static_cast<std::size_t>(
        std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return !c->finished; }));
}

std::size_t HttpsFrontend::endingConnections() {
    std::lock_guard lock(connectionsMutex_);
    return static_cast<std::size_t>(std::count_if(connections_.begin(), connections_.end(),
                                                  [](const auto& c) { return c->ending && !c->finished; }));
}

bool HttpsFrontend::admit(const std::string& peer) {
    std::lock_guard lock(connectionsMutex_);
    std::size_t open = 0;
    std::size_t fromPeer = 0;
    for (const auto& c : connections_) {
        if (c->finished || c->ending) continue;
        ++open;
        if (c->peer == peer) ++fromPeer;
    }
    const bool peerFull = fromPeer >= limits_.maxConnectionsPerAddress;
    if (!peerFull && open < limits_.maxConnections) return true;
    Connection* victim = roomMaker(peerFull ? &peer : nullptr);
    if (!victim) {
        log(peerFull ? "connection refused: too many from one address, all at work"
                     : "connection refused: too many open, all at work");
        return false;
    }
    // Its thread sees the end at once and leaves; the new connection takes its place.
    victim->ending = true;
    victim->end();
    log(victim->phase == Connection::Phase::Waiting ? "connection ended to make room: it was only waiting"
                                                    : "connection ended to make room: its body came slowest");
    return true;
}

HttpsFrontend::Connection* HttpsFrontend::roomMaker(const std::string* peer) {
    Connection* oldestWaiting = nullptr;
    Connection* slowestBody = nullptr;
    double slowestDeficit = 0;
    const auto now = SteadyClock::now().time_since_epoch().count();
    for (const auto& c : connections_) {
        if (c->finished || c->ending || (peer && c->peer != *peer)) continue;
        auto phase = c->phase.load();
        if (phase == Connection::Phase::Waiting) {
            if (!oldestWaiting || c->accepted < oldestWaiting->accepted) oldestWaiting = c.get();
        } else if (phase == Connection::Phase::Body) {
            // How far the body is behind what the least rate would have brought by now.
            double seconds =
                std::chrono::duration<double>(SteadyClock::duration(now - c->bodyStarted)).count();
            double deficit = seconds * static_cast<double>(limits_.minBodyBytesPerSecond) -
                             static_cast<double>(c->bodyReceived.load());
            if (!slowestBody || deficit > slowestDeficit) {
                slowestBody = c.get();
                slowestDeficit = deficit;
            }
        }
    }
    return oldestWaiting ? oldestWaiting : slowestBody;
}

void HttpsFrontend::reapFinished(bool all) {
    std::list<std::unique_ptr<Connection>> done;
    {
        std::lock_guard lock(connectionsMutex_);
        for (auto it = connections_.begin(); it != connections_.end();) {
            if (all || (*it)->finished) {
                done.push_back(std::move(*it));
                it = connections_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& c : done) {
        if (c->thread.joinable()) c->thread.join();
    }
}

void HttpsFrontend::log(const std::string& line) {
    if (log_) log_(line);
}

bool HttpsFrontend::pause(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, wait, [this] { return stopping_.load(); });
}

void HttpsFrontend::serveConnection(Connection& connection) {
    using Phase = Connection::Phase;
    const int fd = connection.fd;
    {
        Session session(fd, wakeRead_, ctx_);
        auto accepted = SteadyClock::now();
        if (session.handshake(accepted + limits_.handshake) != Session::Wait::Ready) {
            connection.closeFd();
            return;
        }
        std::string buffer;
        for (std::size_t served = 0; served < limits_.maxRequestsPerConnection && !stopping_; ++served) {
            connection.phase = Phase::Waiting;
            // The head: the first byte within the idle time, the whole head within its own.
            Deadline idleEnd = SteadyClock::now() + limits_.idle;
            std::optional<Deadline> headEnd;
            if (!buffer.empty()) headEnd = SteadyClock::now() + limits_.head;
            std::size_t headLength = std::string::npos;
            int refusal = 0;
            const char* why = "";
            for (;;) {
                auto end = buffer.find("\r\n\r\n");
                if (end != std::string::npos && end + 4 <= limits_.maxHeadBytes) {
                    headLength = end + 4;
                    break;
                }
                if (buffer.size() >= limits_.maxHeadBytes) {
                    refusal = 431;
                    why = "head too large";
                    break;
                }
                auto w = session.readSome(buffer, headEnd ? *headEnd : idleEnd);
                if (w == Session::Wait::TimedOut && headEnd) {
                    refusal = 408;
                    why = "head too slow";
                    break;
                }
                if (w != Session::Wait::Ready) break;
                if (!headEnd) headEnd = SteadyClock::now() + limits_.head;
            }
            auto started = SteadyClock::now();
            Head head;
            std::optional<std::string> path;
            BodyReservation reservation(*this);
            if (headLength != std::string::npos) {
                auto verdict =
                    parseHead(std::string_view(buffer).substr(0, headLength), limits_.maxHeaderLines, head);
                refusal = verdict.status;
                why = verdict.why;
                if (refusal == 0) {
                    path = decodePath(std::string_view(head.target).substr(0, head.target.find('?')));
                    if (!path) {
                        refusal = 400;
                        why = "bad path";
                    } else if (head.contentLength > core_.bodyLimit(*path)) {
                        // Each path has its own limit, checked before any of the body is read.
                        refusal = 413;
                        why = "body too large";
                    } else if (head.contentLength > 0 && !reservation.take(head.contentLength)) {
                        refusal = 503;
                        why = "too many bodies in flight";
                    }
                }
            } else if (refusal == 0) {
                break;  // the peer left, went quiet between requests, or the server stops
            }
            if (refusal != 0) {
                // The rest of the request is never kept: answer, let the client see the
                // answer while it may still be sending, and close.
                session.writeAll(answerText(refusal, "text/plain; charset=utf-8", "", false),
                                 SteadyClock::now() + limits_.write);
                session.discardUntilClosed(SteadyClock::now() + kLinger, kLingerBytes);
                log((head.method.empty() ? std::string("-") : head.method) + " - " + std::to_string(refusal) +
                    " (" + why + ")");
                break;
            }
            buffer.erase(0, headLength);

            if (head.expectContinue && head.contentLength > 0 && buffer.size() < head.contentLength) {
                if (session.writeAll("HTTP/1.1 100 Continue\r\n\r\n", SteadyClock::now() + limits_.write) !=
                    Session::Wait::Ready)
                    break;
            }
            // The body is read into its final place: room for all of it at once, and no read past it.
            if (buffer.size() < head.contentLength) buffer.reserve(head.contentLength);
            const auto bodyStarted = SteadyClock::now();
            connection.bodyStarted = bodyStarted.time_since_epoch().count();
            connection.bodyReceived = std::min(buffer.size(), head.contentLength);
            connection.phase = head.contentLength > buffer.size() ? Phase::Body : Phase::Working;
            const auto allowance =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(
                    static_cast<double>(head.contentLength) /
                    static_cast<double>(std::max<std::size_t>(limits_.minBodyBytesPerSecond, 1))));
            const Deadline bodyEnd = bodyStarted + std::min(limits_.body, limits_.bodyGrace + allowance);
            auto w = Session::Wait::Ready;
            while (buffer.size() < head.contentLength) {
                w = session.readSome(buffer, std::min(bodyEnd, SteadyClock::now() + limits_.bodyStall),
                                     head.contentLength - buffer.size());
                if (w != Session::Wait::Ready) break;
                connection.bodyReceived = buffer.size();
            }
            if (buffer.size() < head.contentLength) {
                if (w == Session::Wait::TimedOut)
                    session.writeAll(answerText(408, "text/plain; charset=utf-8", "", false),
                                     SteadyClock::now() + limits_.write);
                log(head.method + " " + *path + " 408 (body cut short or too slow)");
                break;
            }
            connection.phase = Phase::Working;
            // The body moves into the request; only bytes of a next request, read with the
            // head, stay behind.
            std::string next;
            if (buffer.size() > head.contentLength) {
                next.assign(buffer, head.contentLength);
                buffer.resize(head.contentLength);
            }
            auto mark = head.target.find('?');
            HttpRequest request{head.method,
                                std::move(*path),
                                mark == std::string::npos ? std::string() : head.target.substr(mark + 1),
                                head.contentType,
                                std::move(buffer),
                                connection.peer};
            buffer = std::move(next);

            HttpResponse answer = core_.handle(request);
            std::string line = request.method + " " + request.path;
            std::string().swap(request.body);
            reservation.release();
            if (answer.delay.count() > 0) pause(answer.delay);
            bool keepAlive = head.keepAlive && !stopping_;
            if (answer.hold) {
                line += " held, no answer";
                keepAlive = false;
            } else {
                line += " " + std::to_string(answer.status);
                if (session.writeAll(answerText(answer.status, answer.contentType, answer.body, keepAlive),
                                     SteadyClock::now() + limits_.write) != Session::Wait::Ready) {
                    line += " (answer not delivered)";
                    keepAlive = false;
                }
            }
            if (!answer.note.empty()) line += " (" + answer.note + ")";
            auto took = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started);
            line += " " + std::to_string(took.count()) + "ms";
            log(line);
            if (!keepAlive) {
                if (answer.hold) ::shutdown(fd, SHUT_RDWR);
                break;
            }
        }
        if (!stopping_) session.close();
    }
    connection.closeFd();
}

}  // namespace velmora::server
