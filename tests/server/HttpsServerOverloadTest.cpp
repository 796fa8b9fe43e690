// The server under hostile load: slow bodies in every slot, one address taking every
// connection, bodies that crawl, many maximal uploads at once, and no descriptor left.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "server/Base64.h"
#include "support/HttpsServerHarness.h"
#include "support/LocalServer.h"

namespace velmora::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::closedWithin;
using test::pairsOf;
using test::RawClient;
using test::RunningServer;
using test::tcpConnect;
using test::timedGetTime;

// A loopback address of its own for every `perAddress` clients, none of them 127.0.0.1.
std::string clientAddress(std::size_t index, std::size_t perAddress) {
    return "127.0.1." + std::to_string(1 + index / perAddress);
}

// A figure of /proc/PID/status, in bytes ("VmRSS", "VmHWM").
std::size_t statusBytes(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) return std::stoull(line.substr(name.size() + 1)) * 1024;
    }
    return 0;
}

TEST(HttpsServerOverload, SlowBodiesInEverySlotLockNobodyOut) {
    constexpr std::size_t kSlow = 1040;
    // Both ends live in this process: over a thousand descriptors each.
    if (raiseDescriptorLimit() < 2 * kSlow + 256) GTEST_SKIP() << "too few descriptors for this test";
    FrontendLimits limits;
    // The bodies stay open for the whole test however slowly the machine opens them: this is
    // about the slots they fill, not about how long each may take.
    limits.bodyGrace = 120s;
    limits.bodyStall = 120s;
    RunningServer server({}, limits);
    ASSERT_EQ(server.frontend().maxConnections(), 1024u);

    // Forms of a few KiB of which a few bytes come, 40 clients to an address. (Bodies announcing
    // megabytes would meet the bound on bodies in flight first.)
    const std::string head =
        "POST /ikou_ver2/get_savekey.php HTTP/1.1\r\nHost: localhost\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 4000\r\n\r\napp_id=201";
    std::vector<std::unique_ptr<RawClient>> slow(kSlow);
    std::vector<std::thread> openers;
    for (std::size_t t = 0; t < 8; ++t) {
        openers.emplace_back([&, t] {
            for (std::size_t i = t; i < kSlow; i += 8) {
                slow[i] = std::make_unique<RawClient>(server.port(), server.tls().caFile,
                                                      clientAddress(i, 40).c_str());
                if (slow[i]->connected()) slow[i]->send(head);
            }
        });
    }
    for (auto& t : openers) t.join();
    std::this_thread::sleep_for(300ms);
    ASSERT_GE(server.frontend().openConnections(), 1000u) << "the slots are full of slow bodies";

    for (int i = 0; i < 3; ++i) EXPECT_LT(timedGetTime(server), 1s) << "request " << i;

    // The room was made by ending slow bodies, one for each connection past the cap (the
    // answered clients leave, so the later ones find a free slot); the others are still read.
    std::size_t ended = 0;
    for (auto& c : slow) {
        if (c->answerWaiting()) ++ended;
    }
    EXPECT_GE(ended, kSlow + 1 - 1024);
    EXPECT_LE(ended, kSlow - 900);
}

TEST(HttpsServerOverload, OneAddressMayNotTakeEveryConnection) {
    FrontendLimits limits;
    limits.maxConnectionsPerAddress = 4;
    RunningServer server({}, limits);
    std::vector<int> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back(tcpConnect(server.port(), "127.0.0.2"));
        ASSERT_GE(crowd.back(), 0);
        std::this_thread::sleep_for(50ms);
    }
    // Its two oldest made room for its newest; the rest of it and other addresses are kept.
    EXPECT_TRUE(closedWithin(crowd[0], 1s));
    EXPECT_TRUE(closedWithin(crowd[1], 1s));
    int other = tcpConnect(server.port(), "127.0.0.3");
    for (std::size_t i = 2; i < crowd.size(); ++i) EXPECT_FALSE(closedWithin(crowd[i], 100ms)) << i;
    EXPECT_FALSE(closedWithin(other, 100ms));
    EXPECT_LT(timedGetTime(server), 1s);

    // With all of an address's connections at work on answers, its next one is closed at
    // once, and another address is served.
    auto busy = test::heldRequests(server, 4, "/api_v1/get_shinsei.php", "127.0.0.4");
    int over = tcpConnect(server.port(), "127.0.0.4");
    EXPECT_TRUE(closedWithin(over, 1s));
    EXPECT_LT(timedGetTime(server), 1s);
    for (int fd : crowd) ::close(fd);
    ::close(other);
    ::close(over);
    server.stop();
}

TEST(HttpsServerOverload, ABodyBehindTheLeastRateIsCutOffAndOneAtAFairRateIsKept) {
    FrontendLimits limits;
    limits.bodyGrace = 1s;
    RunningServer server({}, limits);

    // A small form a byte at a time: its few seconds pass while it trickles.
    RawClient crawling(server.port(), server.tls().caFile);
    ASSERT_TRUE(crawling.connected());
    ASSERT_TRUE(
        crawling.send("POST /ikou_ver2/get_savekey.php HTTP/1.1\r\nHost: localhost\r\n"
                      "Content-Length: 200\r\n\r\napp_id=201"));
    auto started = Clock::now();
    while (!crawling.answerWaiting() && Clock::now() - started < 6s) {
        crawling.send("&");
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_LT(Clock::now() - started, 4s) << "a byte every 200 ms kept the body open";
    EXPECT_EQ(crawling.answerStatus(), 408);

    // 256 KiB at 128 KiB/s outlasts the grace, and stays within the time its length allows.
    RawClient steady(server.port(), server.tls().caFile);
    ASSERT_TRUE(steady.connected());
    const std::size_t length = 256u << 10;
    ASSERT_TRUE(steady.send("POST /ikou_ver2/save_json.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                            std::to_string(length) + "\r\n\r\n"));
    const std::string piece(16u << 10, 'x');
    auto began = Clock::now();
    for (std::size_t sent = 0; sent < length; sent += piece.size()) {
        ASSERT_FALSE(steady.answerWaiting()) << "cut off after " << sent << " bytes";
        ASSERT_TRUE(steady.send(piece));
        std::this_thread::sleep_until(began + (sent + piece.size()) * 1s / (128u << 10));
    }
    std::string body;
    EXPECT_EQ(steady.answerStatus(&body), 200);
    EXPECT_EQ(body, "res_stat=ng") << "the body reached the handler";
}

TEST(HttpsServerOverload, FortyMaximalUploadsAtOnceStayWithinTheMemoryBound) {
    // The program itself, so that its own memory is measured. The bound: at most 96 MiB of
    // bodies in flight (two of these), each with its decoded save and the sealed copy beside
    // it, and the program's own tens of MiB. (Measured: about 130 MiB; 190 MiB under the
    // address sanitizer.)
    constexpr std::size_t kBound = 320u << 20;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's quarantine would keep up to 256 MiB of freed memory resident besides.
    const char* options = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":quarantine_size_mb=16").c_str(), 1);
#endif
    constexpr int kUploads = 40;
    auto dir = test::testDir();
    e2e::LocalServer server(dir / "server");
    ASSERT_TRUE(server.ready());
    const std::filesystem::path ca = server.ca();
    httplib::SSLClient cli("localhost", server.port());
    cli.set_ca_cert_path(ca.c_str());
    cli.enable_server_certificate_verification(true);
    cli.set_url_encode(false);

    std::vector<std::string> keys;
    for (int i = 0; i < kUploads; ++i) {
        const std::string device = "MaxUploader" + std::string(1, static_cast<char>('A' + i % 26)) +
                                   std::string(1, static_cast<char>('a' + i / 26)) + "xyz";
        auto issued =
            cli.Post("/ikou_ver2/get_savekey.php", encodeForm({{"app_id", "201"}, {"qm_user_id", device}}),
                     "application/x-www-form-urlencoded");
        ASSERT_TRUE(issued);
        auto answer = pairsOf(issued->body);
        ASSERT_EQ(answer["res_stat"], "ok") << device;
        keys.push_back("&savekey=" + answer["savekey"] + "&rand_id=" + answer["rand_id"] + "&app_id=201");
    }
    // The largest save, all of whose Base64 is escaped: the largest body an upload may have.
    const std::string save =
        "jsonStr=" + percentEncode(base64Encode(test::fakeSave(ServerSettings{}.maxSaveBytes, 0xff)));
    ASSERT_GT(save.size() + keys[0].size(), ServerSettings{}.maxRequestBytes() - (64u << 10));
    ASSERT_LE(save.size() + keys[0].size(), ServerSettings{}.maxRequestBytes());

    std::atomic<int> stored{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> uploads;
    for (int i = 0; i < kUploads; ++i) {
        uploads.emplace_back([&, i] {
            RawClient client(server.port(), ca);
            if (!client.connected()) return;
            const std::string& tail = keys[static_cast<std::size_t>(i)];
            client.send(
                "POST /ikou_ver2/save_json.php HTTP/1.1\r\nHost: localhost\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                std::to_string(save.size() + tail.size()) + "\r\n\r\n");
            // A refusal comes at once; a client that sees it stops sending.
            std::string_view rest(save);
            while (!rest.empty() && !client.answerWaiting()) {
                auto piece = rest.substr(0, 256u << 10);
                if (!client.send(piece)) break;
                rest.remove_prefix(piece.size());
            }
            if (rest.empty()) client.send(tail);
            std::string body;
            int status = client.answerStatus(&body);
            if (status == 200 && body.rfind("res_stat=ok", 0) == 0) ++stored;
            if (status == 503) ++refused;
        });
    }
    for (auto& t : uploads) t.join();
    const std::size_t peak = statusBytes(server.pid(), "VmHWM");
    EXPECT_GE(stored, 1);
    EXPECT_EQ(stored + refused, kUploads) << "every upload is stored or refused as unavailable";
    EXPECT_GT(peak, 0u);
    EXPECT_LT(peak, kBound) << "peak resident memory " << (peak >> 20) << " MiB";
}

TEST(HttpsServerOverload, WithNoDescriptorLeftTheAcceptLoopWaitsInsteadOfSpinning) {
    RunningServer server;
    EXPECT_LT(timedGetTime(server), 1s);
    // Sockets made now, connected once no descriptor is left for the server to accept them.
    std::vector<int> waiting;
    for (int i = 0; i < 3; ++i) waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(highest) + 2;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;) fillers.push_back(fd);
    ASSERT_EQ(errno, EMFILE);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    for (int fd : waiting) ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::this_thread::sleep_for(100ms);
    clockid_t cpu{};
    ASSERT_EQ(::pthread_getcpuclockid(server.acceptingThread().native_handle(), &cpu), 0);
    auto cpuTime = [&] {
        timespec t{};
        ::clock_gettime(cpu, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    auto before = cpuTime();
    std::this_thread::sleep_for(1s);
    auto used = std::chrono::duration_cast<std::chrono::milliseconds>(cpuTime() - before);

    for (int fd : fillers) ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    // A spinning loop takes most of a core; one that waits, a few calls a second.
    EXPECT_LT(used, 100ms) << "the accept loop used " << used.count() << " ms of CPU in one second";

    // Once descriptors are free again, the connections that waited are served.
    for (int fd : waiting) {
        RawClient client(RawClient::Connected{fd}, server.tls().caFile);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send("GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\n\r\n"));
        EXPECT_EQ(client.answerStatus(), 200);
    }
}

TEST(HttpsServerOverload, TheConnectionCapStaysUnderTheDescriptorLimit) {
    // The program may hold 200 descriptors; 300 silent connections would take more.
    auto dir = test::testDir();
    e2e::LocalServer server(dir / "server", {}, 200);
    ASSERT_TRUE(server.ready());
    std::vector<int> silent;
    for (std::size_t i = 0; i < 300; ++i) {
        silent.push_back(tcpConnect(server.port(), clientAddress(i, 50).c_str()));
        ASSERT_GE(silent.back(), 0);
    }
    std::this_thread::sleep_for(300ms);
    httplib::SSLClient cli("localhost", server.port());
    cli.set_ca_cert_path(server.ca().c_str());
    cli.enable_server_certificate_verification(true);
    cli.set_read_timeout(5);
    auto started = Clock::now();
    auto res = cli.Get("/api_v1/get_time.php");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(pairsOf(res->body)["result"], "OK1");
    EXPECT_LT(Clock::now() - started, 1s);
    // The oldest silent connections made room; the newest are still held.
    EXPECT_TRUE(closedWithin(silent.front(), 1s));
    EXPECT_FALSE(closedWithin(silent.back(), 100ms));
    for (int fd : silent) ::close(fd);
}

}  // namespace
}  // namespace velmora::server
