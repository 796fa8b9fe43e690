// The libcurl transport against loopback HTTP and HTTPS servers started by the tests, with a
// headless runtime stepping frames until the answer arrives (within a real-time bound).
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/net/URLLoader.h"
#include "engine/net/URLVariables.h"
#include "engine/platform/headless/Headless.h"

namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A self-signed certificate and its key as PEM files; the certificate is its own CA file.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;

    TestCertificate(const fs::path& dir, const std::string& subjectAltName) {
        fs::create_directories(dir);
        certFile = (dir / "cert.pem").string();
        keyFile = (dir / "key.pem").string();

        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* x = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Valid from an hour ago until a day ahead; the margin behind keeps the certificate from
        // counting as not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Velmora test server"), -1, -1, 0);
        // Issuer and subject are the same name, and the certificate's own key signs it below: that
        // is what makes it self-signed.
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // The certificate is passed as both issuer and subject, matching its self-signed form.
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        // The alternative name is what a client compares with the host it called; CA:TRUE lets the
        // same certificate serve as the authority that a client is told to trust.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName.c_str()},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            // X509_add_ext stores a copy, so this one still belongs to the loop and is freed in
            // each round.
            X509_EXTENSION_free(ext);
        }
        // Signing has to come after every field and extension is set, because the signature covers
        // them all and a later change would make it invalid.
        X509_sign(x, key, EVP_sha256());

        FILE* f = std::fopen(certFile.c_str(), "w");
        PEM_write_X509(f, x);
        std::fclose(f);
        f = std::fopen(keyFile.c_str(), "w");
        // No cipher and no passphrase: the key is written in plain form, so the server can load it
        // without asking for anything.
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(x);
        EVP_PKEY_free(key);
    }
};

// What the loopback server last received.
struct Received {
    std::string method, target, body, contentType;
    httplib::Params params;
};

// An HTTP or HTTPS server on 127.0.0.1 with the routes the tests use.
class LoopbackServer {
  public:
    // Registers the routes, binds a free port, starts the listener thread and returns only once
    // the server is running, so a test can send at once. Handlers run on the server's threads
    // while the test reads from its own, hence the lock around the recorded state. The size and
    // redirect routes do not record, so count() leaves them out.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
        // The routes hold copies of this lambda, since they are called long after the
        // constructor's locals are gone.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard<std::mutex> lock(mutex_);
            last_ = {req.method, req.target, req.body, req.get_header_value("Content-Type"), req.params};
            ++count_;
        };
        server_->Get("/hello", [=](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("hello body", "text/plain");
        });
        auto echo = [=](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("echo", "text/plain");
        };
        server_->Get("/echo", echo);
        server_->Post("/echo", echo);
        // An error status with a body of its own, to show that the body survives the error.
        server_->Get("/down", [=](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 503;
            res.set_content("result=NG5", "text/plain");
        });
        // Records before it waits, so a test that sees count() rise knows its request is in flight
        // and unanswered. The wait gives up the mutex, which keeps count() usable meanwhile. It
        // ends when the destructor sets released_, or after ten seconds.
        server_->Get("/slow", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::unique_lock<std::mutex> lock(mutex_);
            releaseSlow_.wait_for(lock, 10s, [this] { return released_; });
            res.set_content("slow", "text/plain");
        });
        // Answers after the milliseconds of its query ("/late?ms=300"), noting when it sent.
        server_->Get("/late", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            {
                // Taken before the handler returns, so the answer cannot have left earlier than
                // this time. That makes it a sound lower bound for the moment of delivery.
                std::lock_guard<std::mutex> lock(mutex_);
                lateSentAt_ = std::chrono::steady_clock::now();
            }
            res.set_content("late", "text/plain");
        });
        server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // The whole body is known here, so its length of 5000 is announced in the headers; the
            // chunked route below sends the same amount without announcing it.
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server_->Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            // Called again and again with the number of bytes already written: ten chunks of 500
            // bring the offset to 5000, and the next call ends the body. A client can learn the
            // size only by counting what arrives.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                std::string chunk(500, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_->Get("/redirect",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_->Get("/goto", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("to"));
        });
        server_->Get("/loop",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });

        // One request per connection: a kept-alive connection would hold stop() for seconds.
        server_->set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns. The wait below tests the port too: after a failed bind the listener would never
        // report itself running, and the loop would not end.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop() before the listener runs is lost, and the listener would never end.
        while (port_ > 0 && !server_->is_running()) std::this_thread::sleep_for(1ms);
    }

    // The order matters. A /slow handler may still be waiting, so it is released first; otherwise
    // shutting the listener down could take the rest of its ten seconds. Only then is the server
    // stopped and its thread joined, before the members that handlers use are destroyed.
    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        releaseSlow_.notify_all();
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& scheme, const std::string& pathAndQuery) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }
    // Returns a copy, so the caller's values stay put while a handler records the next request.
    Received last() {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }
    int count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }
    std::chrono::steady_clock::time_point lateSentAt() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lateSentAt_;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    // Guards released_, last_, count_ and lateSentAt_, which handler threads and the test thread
    // share. The port needs no lock: it is set before the listener thread starts and only read
    // afterwards.
    std::mutex mutex_;
    std::condition_variable releaseSlow_;
    bool released_ = false;
    Received last_;
    int count_ = 0;
    std::chrono::steady_clock::time_point lateSentAt_;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
    // The zeroed address asks for port 0, which lets the system choose a free one; getsockname
    // then tells which. The socket never listens and is closed again, so a connection to that port
    // is refused instead of left waiting.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

// A loader with its events recorded as "httpStatus:200", "complete", "ioError:1" ...
struct WatchedLoader {
    std::shared_ptr<rt::URLLoader> loader;
    Lines lines;
    bool done = false;

    // The listeners capture this object's address, so it has to stay in place while the loader can
    // still deliver events. Only completion and the two error events set done; the status event
    // comes before them and does not end a request.
    explicit WatchedLoader(rt::Runtime& rt) : loader(rt::URLLoader::create(rt)) {
        loader->addEventListener(rt::EventType::HTTP_STATUS, [this](rt::Event& e) {
            lines.push_back("httpStatus:" + std::to_string(static_cast<rt::HTTPStatusEvent&>(e).status));
        });
        loader->addEventListener(rt::EventType::COMPLETE, [this](rt::Event&) {
            lines.push_back("complete");
            done = true;
        });
        // Both kinds of error share one listener, and the event's own type supplies the prefix,
        // giving "ioError:7" or "securityError:3".
        for (auto type : {rt::EventType::IO_ERROR, rt::EventType::SECURITY_ERROR}) {
            loader->addEventListener(type, [this](rt::Event& e) {
                lines.push_back(e.type() + ":" + std::to_string(static_cast<rt::ErrorEvent&>(e).errorID));
                done = true;
            });
        }
    }
};

class CurlTransportTest : public ::testing::Test {
  protected:
    // Declared before the transport, so the runtime is destroyed after the fixture's own pointer
    // to the transport.
    rt::Headless h;
    std::shared_ptr<rt::CurlTransport> transport;

    // SetUp installs a transport with default options, and a test may call this again to change
    // them: requests loaded afterwards go through the new one. The member follows, so
    // activeTransfers() asks the transport in use.
    void useCurl(rt::CurlOptions options = {}) {
        transport = rt::CurlTransport::install(h.runtime(), options);
    }
    void useCurlLimitedTo(int64_t maxResponseBytes) {
        rt::CurlOptions o;
        o.maxResponseBytes = maxResponseBytes;
        useCurl(o);
    }
    void useCurlTrusting(const std::string& caFile) {
        rt::CurlOptions o;
        o.caFile = caFile;
        useCurl(o);
    }
    void SetUp() override { useCurl(); }

    // Steps frames (about a millisecond apart in real time) until done() or the bound.
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = 10s) {
        // Gives false when the bound passes. The condition is tested before the time, so one
        // fulfilled by the last step still counts. The short sleep leaves the server threads and
        // the network time to work between frames.
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            h.step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // For checking that nothing arrives: there is no condition to wait for, so it simply steps
    // through the whole span.
    void stepFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            h.step();
            std::this_thread::sleep_for(1ms);
        }
    }

    // A request that never ends fails the expectation here but still returns its lines, so the
    // caller's comparison shows how far it got.
    Lines fetch(WatchedLoader& w, const rt::URLRequest& r) {
        w.loader->load(r);
        EXPECT_TRUE(stepUntil([&] { return w.done; })) << r.url;
        return w.lines;
    }
    // Uses a fresh loader for one request. The body is read after errors as well, which is how the
    // tests see what a failed answer left behind.
    Lines fetch(const std::string& url, std::string* body = nullptr) {
        WatchedLoader w(h.runtime());
        Lines lines = fetch(w, rt::URLRequest(url));
        if (body) *body = w.loader->data();
        return lines;
    }

    fs::path tempDir(const std::string& name) {
        // The process id keeps test processes running side by side from overwriting each other's
        // certificates.
        return fs::path(VELMORA_TEST_TMP) / "net" / (name + "-" + std::to_string(::getpid()));
    }
};

TEST_F(CurlTransportTest, AnswerArrivesWithItsStatusAndBody) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    WatchedLoader w(h.runtime());
    w.loader->load(rt::URLRequest(server.url("http", "/hello")));
    // load() itself delivers nothing; events come only from a later step, so listeners never run
    // inside the call.
    EXPECT_TRUE(w.lines.empty());
    ASSERT_TRUE(stepUntil([&] { return w.done; }));
    EXPECT_EQ(w.lines, (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(w.loader->data(), "hello body");
    EXPECT_EQ(w.loader->bytesLoaded(), 10u);
    EXPECT_EQ(transport->activeTransfers(), 0u);
}

TEST_F(CurlTransportTest, QueryAndFormValuesArrivePercentEncoded) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    rt::URLVariables vars;
    vars.set("qm_user_id", "a&b c=d");
    vars.set("name", "ダイバー");
    // The plus sign is the trap in this value: left unencoded, it would be read as a space by a
    // server that decodes form data.
    vars.set("jsonStr", "QUJD+/w==");

    WatchedLoader get(h.runtime());
    rt::URLRequest g(server.url("http", "/echo?app_id=201"));
    g.data = vars;
    ASSERT_EQ(fetch(get, g), (Lines{"httpStatus:200", "complete"}));
    Received r = server.last();
    EXPECT_EQ(r.method, "GET");
    // The URL already has a query, so the variables are joined to it with "&" and not with a
    // second "?".
    EXPECT_EQ(r.target, "/echo?app_id=201&" + vars.toString());
    // In "a&b c=d" the separators must be escaped or the server would see two variables; the space
    // becomes %20, not a plus.
    EXPECT_NE(r.target.find("a%26b%20c%3Dd"), std::string::npos);
    for (const auto& [name, value] : vars.pairs()) {
        auto it = r.params.find(name);
        ASSERT_NE(it, r.params.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }

    WatchedLoader post(h.runtime());
    rt::URLRequest p(server.url("http", "/echo?xram=3"));
    p.method = rt::URLRequestMethod::POST;
    p.data = vars;
    ASSERT_EQ(fetch(post, p), (Lines{"httpStatus:200", "complete"}));
    r = server.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    // With POST the same variables move to the body, while the query in the URL stays where it
    // was.
    EXPECT_EQ(r.body, vars.toString());
    EXPECT_EQ(r.params.find("jsonStr")->second, "QUJD+/w==");
    // The server gathers query and form values in one map, so xram from the URL turns up beside
    // the posted ones.
    EXPECT_EQ(r.params.find("xram")->second, "3");

    WatchedLoader json(h.runtime());
    rt::URLRequest j(server.url("http", "/echo"));
    j.method = rt::URLRequestMethod::POST;
    // Plain text as data is sent unchanged and under the content type given here, in place of the
    // form type used for variables.
    j.data = std::string(R"({"event":"start","n":1})");
    j.contentType = "application/json";
    ASSERT_EQ(fetch(json, j), (Lines{"httpStatus:200", "complete"}));
    r = server.last();
    EXPECT_EQ(r.contentType, "application/json");
    EXPECT_EQ(r.body, R"({"event":"start","n":1})");
}

TEST_F(CurlTransportTest, ErrorStatusIsAnIoErrorKeepingStatusAndBody) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    std::string body;
    // The status is announced before the error, and the loader still holds the body the server
    // sent with its 503.
    EXPECT_EQ(fetch(server.url("http", "/down"), &body), (Lines{"httpStatus:503", "ioError:7"}));
    EXPECT_EQ(body, "result=NG5");
}

TEST_F(CurlTransportTest, SilentServerTimesOutAfterTheRequestsTimeOut) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    WatchedLoader w(h.runtime());
    rt::URLRequest r(server.url("http", "/slow"));
    r.timeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    // No status line ever came back, which is reported as status -1 ahead of the error.
    EXPECT_EQ(fetch(w, r), (Lines{"httpStatus:-1", "ioError:1"}));
    const auto took = std::chrono::steady_clock::now() - start;
    // The route stays silent for up to ten seconds, so ending in under five shows that the
    // request's own 300 ms stopped it, and the lower bound shows it did not give up early.
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 5s);
    EXPECT_EQ(transport->activeTransfers(), 0u);
}

TEST_F(CurlTransportTest, ClosedPortIsRefused) {
    // A refused connection has its own error number, 2, apart from the 1 of a time-out, so callers
    // can tell the two apart.
    EXPECT_EQ(fetch("http://127.0.0.1:" + std::to_string(closedPort()) + "/api_v1/app_launch.php"),
              (Lines{"httpStatus:-1", "ioError:2"}));
}

TEST_F(CurlTransportTest, OnlyHttpAndHttpsAreSpoken) {
    // libcurl can read local files through this scheme, so the transport itself has to turn it
    // down.
    EXPECT_EQ(fetch("file:///etc/hostname"), (Lines{"httpStatus:-1", "ioError:4"}));
}

TEST_F(CurlTransportTest, RedirectsAreFollowedUpToTheLimit) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    std::string body;
    EXPECT_EQ(fetch(server.url("http", "/redirect"), &body), (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(body, "hello body");
    // The route redirects to itself without end, so the limit must stop it; the status reported is
    // that of the last redirect received.
    EXPECT_EQ(fetch(server.url("http", "/loop")), (Lines{"httpStatus:302", "ioError:6"}));
}

TEST_F(CurlTransportTest, AnswerOverTheSizeLimitIsRefusedWithOrWithoutItsLength) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    // Both routes send 5000 bytes against a limit of 1000. One announces its length, while the
    // other shows it only as data arrives, so the limit has to work both ways.
    useCurlLimitedTo(1000);
    for (const char* path : {"/big", "/bigchunked"}) {
        // Starts with a marker, so the empty text expected below proves that the body was fetched
        // and that no partial data was kept.
        std::string body = "unset";
        Lines lines = fetch(server.url("http", path), &body);
        ASSERT_EQ(lines.size(), 2u) << path;
        EXPECT_EQ(lines[1], "ioError:5") << path;
        EXPECT_EQ(body, "") << path;
    }
    // The limit is inclusive: exactly 5000 bytes pass a limit of 5000.
    useCurlLimitedTo(5000);
    std::string body;
    EXPECT_EQ(fetch(server.url("http", "/bigchunked"), &body), (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(body.size(), 5000u);
}

TEST_F(CurlTransportTest, UntrustedCertificateIsRejectedAndAcceptedWithItsCaFile) {
    // Issued for the address that url() uses, so the host matches and trust alone decides the
    // outcome.
    TestCertificate cert(tempDir("self-signed"), "IP:127.0.0.1");
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str()));
    const std::string url = server.url("https", "/hello");

    EXPECT_EQ(fetch(url), (Lines{"httpStatus:-1", "securityError:3"}));
    // The handshake fails before any HTTP is sent, so the server has recorded no request.
    EXPECT_EQ(server.count(), 0);

    useCurlTrusting(cert.certFile);
    std::string body;
    EXPECT_EQ(fetch(url, &body), (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(body, "hello body");
}

TEST_F(CurlTransportTest, TrustedCertificateForAnotherHostIsRejected) {
    TestCertificate cert(tempDir("other-host"), "DNS:other.example");
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str()));
    // The certificate is trusted here, which leaves only one reason to reject it: it names
    // other.example, while the request goes to 127.0.0.1.
    useCurlTrusting(cert.certFile);
    EXPECT_EQ(fetch(server.url("https", "/hello")), (Lines{"httpStatus:-1", "securityError:3"}));
    EXPECT_EQ(server.count(), 0);
}

TEST_F(CurlTransportTest, ARedirectNeverLeavesHttps) {
    TestCertificate cert(tempDir("redirects"), "IP:127.0.0.1");
    LoopbackServer secure(std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str()));
    LoopbackServer plain(std::make_unique<httplib::Server>());
    useCurlTrusting(cert.certFile);
    struct Case {
        std::string from;
        std::string to;
        Lines expected;
        // Requests the plain server records in this case. Its /goto route does not record, so the
        // last case counts 1, for /hello alone.
        int plainHits;
    };
    // A redirect from HTTPS to HTTP stops at the 302 with error 4, the number a scheme that is not
    // spoken gets, and the plain server is never contacted. Redirects that keep their scheme go
    // through.
    const std::vector<Case> cases = {
        {secure.url("https", "/goto"), secure.url("https", "/hello"), {"httpStatus:200", "complete"}, 0},
        {secure.url("https", "/goto"), plain.url("http", "/hello"), {"httpStatus:302", "ioError:4"}, 0},
        {plain.url("http", "/goto"), plain.url("http", "/hello"), {"httpStatus:200", "complete"}, 1},
    };
    for (const auto& c : cases) {
        // The plain server is shared by all cases, so each compares the growth of the count and
        // not its total.
        int before = plain.count();
        // The target is a whole URL inside a query value, so it is encoded here and decoded again
        // by the server.
        EXPECT_EQ(fetch(c.from + "?to=" + rt::percentEncode(c.to)), c.expected) << c.from << " -> " << c.to;
        EXPECT_EQ(plain.count() - before, c.plainHits) << c.from << " -> " << c.to;
    }
}

TEST_F(CurlTransportTest, CancelledRequestDeliversNothing) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    WatchedLoader w(h.runtime());
    w.loader->load(rt::URLRequest(server.url("http", "/slow")));
    // Waiting for the server's record makes sure that close() meets a request truly in flight, not
    // one still to be sent.
    ASSERT_TRUE(stepUntil([&] { return server.count() == 1; }));
    w.loader->close();
    // The transfer is gone as soon as close() returns, with no step needed.
    EXPECT_EQ(transport->activeTransfers(), 0u);
    stepFor(300ms);
    EXPECT_TRUE(w.lines.empty());

    // Closed before anything went out.
    w.loader->load(rt::URLRequest(server.url("http", "/hello")));
    w.loader->close();
    stepFor(300ms);
    EXPECT_TRUE(w.lines.empty());
    // Still 1, from the first request: the second was closed before any step and never reached the
    // server.
    EXPECT_EQ(server.count(), 1);
}

TEST_F(CurlTransportTest, LoaderDestroyedMidRequestLeavesNoTransfer) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    {
        WatchedLoader w(h.runtime());
        w.loader->load(rt::URLRequest(server.url("http", "/slow")));
        ASSERT_TRUE(stepUntil([&] { return server.count() == 1; }));
        // The transfer is counted while the request waits; leaving the block drops the only owner
        // of the loader, and the count must fall to zero without a step.
        EXPECT_EQ(transport->activeTransfers(), 1u);
    }
    EXPECT_EQ(transport->activeTransfers(), 0u);
    // The listeners pointed into the destroyed object, so an answer still delivered during these
    // frames would write to memory that is gone.
    stepFor(100ms);
}

// Where on the clock of a headless run an answer landed, against real time.
struct Landing {
    Lines lines;
    int64_t clockMs = 0;                           // from the request to the frame it landed on
    std::chrono::steady_clock::duration real{};    // from just before the request to its delivery
    std::chrono::steady_clock::time_point sentAt;  // just after the request went to the transport
    bool clockTimedOut = false;  // the time-out kept on the clock, as the game keeps its own, came first
};

class HeadlessHoldTest : public CurlTransportTest {
  protected:
    static constexpr int64_t FRAME_MS = 42;  // one frame at 24 per second
    // Counted on the headless clock. At 42 ms a frame it is passed after 48 frames (2016 ms),
    // which take next to no real time when nothing holds the clock, so an unheld run would time
    // out long before a 300 ms answer.
    static constexpr int64_t CLOCK_TIMEOUT_MS = 2000;

    // Loads and steps frames back to back, with no pause of their own, until the loader is
    // done.
    Landing land(const rt::URLRequest& r) {
        WatchedLoader w(h.runtime());
        Landing got;
        const int64_t clockStart = h.clock().monotonicMs();
        // Runs on the runtime's clock and captures locals by reference, so it must be cancelled
        // before this method returns.
        auto timer = h.runtime().timers().setTimeout(CLOCK_TIMEOUT_MS, [&] {
            if (!w.done) got.clockTimedOut = true;
        });
        const auto realStart = std::chrono::steady_clock::now();
        w.loader->load(r);
        // Taken after load(), whereas realStart is taken before it. The time spent inside load()
        // therefore makes the real span longer and the span since sending shorter, and both checks
        // in expectPacedFrame stay valid.
        got.sentAt = std::chrono::steady_clock::now();
        // There is no sleep here on purpose: any real-time pacing has to come from step() itself
        // while a request is in flight. The cap of 1000 frames ends the loop if no answer comes.
        for (int i = 0; i < 1000 && !w.done; ++i) h.step();
        got.real = std::chrono::steady_clock::now() - realStart;
        got.clockMs = h.clock().monotonicMs() - clockStart;
        got.lines = w.lines;
        h.runtime().timers().cancel(timer);
        return got;
    }

    // The frame a paced run delivers on: the first whose clock has reached the answer. So it
    // is no earlier than the answer was sent, and the frame before it came before the answer
    // was delivered.
    static void expectPacedFrame(const Landing& l, std::chrono::steady_clock::time_point answeredAt) {
        using std::chrono::milliseconds;
        // The clock counts whole milliseconds: compare at that grain.
        EXPECT_GE(milliseconds(l.clockMs), std::chrono::duration_cast<milliseconds>(answeredAt - l.sentAt));
        // For an answer sent 300 ms after the request, the paced frame is the eighth, at 336 ms:
        // 336 is not below 300, and the frame before it, at 294, came before the delivery.
        EXPECT_LT(milliseconds(l.clockMs - FRAME_MS), l.real);
        EXPECT_FALSE(l.clockTimedOut);
        EXPECT_LT(l.clockMs, CLOCK_TIMEOUT_MS);
    }
};

TEST_F(HeadlessHoldTest, AnswerInFlightHoldsTheClockAndLandsOnThePacedFrame) {
    TestCertificate cert(tempDir("hold"), "IP:127.0.0.1");
    struct Case {
        const char* scheme;
        int delayMs;
        int64_t timeoutMs;  // the transport's; 0: none, the clock's timer alone
    };
    // The cases cover a delayed answer over both schemes, with and without a time-out in the
    // transport, and an answer given at once.
    for (auto c : {Case{"http", 300, 0}, Case{"https", 300, CLOCK_TIMEOUT_MS}, Case{"http", 0, 0}}) {
        SCOPED_TRACE(std::string(c.scheme) + " " + std::to_string(c.delayMs) + " ms");
        std::unique_ptr<httplib::Server> listener;
        if (std::string(c.scheme) == "https") {
            listener = std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str());
            useCurlTrusting(cert.certFile);
        } else {
            listener = std::make_unique<httplib::Server>();
            // Installed anew so that the options of an earlier case do not carry over.
            useCurl();
        }
        LoopbackServer server(std::move(listener));
        rt::URLRequest r(server.url(c.scheme, "/late?ms=" + std::to_string(c.delayMs)));
        r.timeoutMs = c.timeoutMs;
        Landing l = land(r);
        EXPECT_EQ(l.lines, (Lines{"httpStatus:200", "complete"}));
        expectPacedFrame(l, server.lateSentAt());
        // The server's delay passes in real time, so a smaller clock reading would mean that the
        // clock had not been running alongside it.
        EXPECT_GE(l.clockMs, c.delayMs);
    }
}

TEST_F(HeadlessHoldTest, SilentServerHoldsTheClockUntilTheRequestsOwnTimeOut) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    rt::URLRequest r(server.url("http", "/slow"));
    r.timeoutMs = 500;
    Landing l = land(r);
    EXPECT_EQ(l.lines, (Lines{"httpStatus:-1", "ioError:1"}));
    // Nothing is ever sent back, so the time-out takes the place of the answer: 500 ms after
    // sending, which falls on the twelfth frame, at 504 ms.
    expectPacedFrame(l, l.sentAt + std::chrono::milliseconds(r.timeoutMs));
    EXPECT_EQ(transport->activeTransfers(), 0u);
}

TEST_F(HeadlessHoldTest, ClockRunsFreeWithNothingInFlight) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    // A real request goes first, so that the frames below show the hold being lifted once the
    // answer has landed.
    Landing l = land(rt::URLRequest(server.url("http", "/late?ms=100")));
    ASSERT_EQ(l.lines, (Lines{"httpStatus:200", "complete"}));
    // 2,000 frames are 84 s on the clock; held, they would take as long.
    const auto start = std::chrono::steady_clock::now();
    h.step(2000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(CurlTransport, RuntimeEndingWithRequestsInFlightReleasesThem) {
    LoopbackServer server(std::make_unique<httplib::Server>());
    // Both pointers are declared outside the block, so they outlive the runtime. This test does
    // not use the fixture, whose runtime would last until after the test body.
    std::shared_ptr<rt::CurlTransport> transport;
    std::shared_ptr<rt::URLLoader> loader;
    {
        rt::Headless h;
        transport = rt::CurlTransport::install(h.runtime());
        loader = rt::URLLoader::create(h.runtime());
        loader->load(rt::URLRequest(server.url("http", "/slow")));
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (server.count() == 0 && std::chrono::steady_clock::now() < end) {
            h.step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(server.count(), 1);
    }
    // Destroying the runtime must drop the transfer even though the transport and the loader are
    // still held here.
    EXPECT_EQ(transport->activeTransfers(), 0u);
    // Releases the loader after its runtime is gone, so its destruction must not depend on the
    // runtime.
    loader.reset();
}

}  // namespace
