// The real server: TLS on 127.0.0.1 with the generated certificate authority,
// spoken to by httplib's client as the game's client would.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "server/Base64.h"
#include "support/HttpsServerHarness.h"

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

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(HttpsServer, AClientTrustingTheGeneratedCaIsServedByNameAndAddress) {
    RunningServer server;
    for (const char* host : {"localhost", "127.0.0.1"}) {
        auto res = server.client(host)->Get("/api_v1/app_launch.php?app_id=201&app_ver=1.0&os=3&rnd=7");
        ASSERT_TRUE(res) << host << ": " << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(pairsOf(res->body)["result"], "OK1");
    }
    EXPECT_EQ(listeningLine(server.port(), server.tls()),
              "listening https://127.0.0.1:" + std::to_string(server.port()) +
                  " ca=" + server.tls().caFile.string());
}

TEST(HttpsServer, AClientWithoutTheCaIsRefused) {
    RunningServer server;
    httplib::SSLClient cli("localhost", server.port());
    cli.enable_server_certificate_verification(true);
    auto res = cli.Get("/api_v1/get_time.php");
    EXPECT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::SSLServerVerification);
}

TEST(HttpsServer, ASaveCrossesOverTlsAndNoSecretReachesTheLog) {
    RunningServer server;
    auto cli = server.client();
    const std::string sender = "AbCdEfGhIjKlMnOp";
    const std::string query = "?xram=17&xtime=1700000000000";
    auto issued = cli->Post(("/ikou_ver2/get_savekey.php" + query).c_str(),
                            encodeForm({{"app_id", "201"}, {"qm_user_id", sender}}),
                            "application/x-www-form-urlencoded");
    ASSERT_TRUE(issued);
    auto key = pairsOf(issued->body);
    ASSERT_EQ(key["res_stat"], "ok");
    Form keys{{"savekey", key["savekey"]}, {"rand_id", key["rand_id"]}, {"app_id", "201"}};

    auto save = test::fakeSave(3u << 20, 0xfb);  // Base64 full of "+" and "/"
    Form upload{{"jsonStr", base64Encode(save)}};
    upload.insert(upload.end(), keys.begin(), keys.end());
    auto sent = cli->Post(("/ikou_ver2/save_json.php" + query).c_str(), encodeForm(upload),
                          "application/x-www-form-urlencoded");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 200);
    EXPECT_EQ(pairsOf(sent->body)["res_stat"], "ok");

    auto fetched = cli->Post(("/ikou_ver2/save_get.php" + query).c_str(), encodeForm(keys),
                             "application/x-www-form-urlencoded");
    ASSERT_TRUE(fetched);
    auto answer = pairsOf(fetched->body);
    EXPECT_EQ(base64Decode(answer["jsonStr"], 8u << 20), save);

    auto checked = cli->Post(("/ikou_ver2/save_check.php" + query).c_str(), encodeForm(upload),
                             "application/x-www-form-urlencoded");
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->body, "res_stat=ok");

    auto log = server.log(4);
    EXPECT_EQ(log.size(), 4u);
    for (const auto& line : log) {
        EXPECT_EQ(line.find(key["savekey"]), std::string::npos) << line;
        EXPECT_EQ(line.find(key["rand_id"]), std::string::npos) << line;
        EXPECT_EQ(line.find(sender), std::string::npos) << line;
        EXPECT_EQ(line.find('?'), std::string::npos) << line;
    }
}

TEST(HttpsServer, ABodyBeyondTheLimitIsRefusedUnread) {
    ServerSettings settings;
    settings.maxSaveBytes = 1000;
    RunningServer server(settings);
    auto cli = server.client();
    std::string huge = "jsonStr=" + std::string(settings.maxRequestBytes() + 1, 'A');
    auto res = cli->Post("/ikou_ver2/save_json.php", huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    auto fine = server.client()->Get("/api_v1/get_time.php");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
}

TEST(HttpsServer, AHeldRequestGetsNoAnswerAndStopLetsItGo) {
    RunningServer server;
    auto cli = server.client();
    auto set = cli->Post("/_control/fault", "path=/api_v1/get_time.php&mode=hold&value=60000",
                         "application/x-www-form-urlencoded");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->body, "result=OK1");

    auto held = server.client();
    held->set_read_timeout(1);
    auto started = Clock::now();
    auto res = held->Get("/api_v1/get_time.php");
    EXPECT_FALSE(res);
    EXPECT_GE(Clock::now() - started, 900ms);

    // A second held request is still waiting inside the server when it stops.
    std::thread waiting([&] { server.client()->Get("/api_v1/get_time.php"); });
    std::this_thread::sleep_for(200ms);
    auto stopping = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - stopping, 3s);
    waiting.join();
}

TEST(HttpsServer, ADelayedAnswerArrivesLateButWhole) {
    RunningServer server;
    auto cli = server.client();
    ASSERT_TRUE(cli->Post("/_control/fault", "path=/api_v1/get_time.php&mode=delay&value=400&times=1",
                          "application/x-www-form-urlencoded"));
    auto started = Clock::now();
    auto late = cli->Get("/api_v1/get_time.php?rnd=1");
    ASSERT_TRUE(late);
    EXPECT_GE(Clock::now() - started, 400ms);
    EXPECT_EQ(pairsOf(late->body)["result"], "OK1");
    ASSERT_TRUE(cli->Get("/api_v1/get_time.php?rnd=2"));
    auto log = server.log(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[1].find("(fault delay)"), std::string::npos) << log[1];
    EXPECT_EQ(log[2].find("fault"), std::string::npos) << "the rule was for one request: " << log[2];
}

std::string headerLines(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += "X-Line-" + std::to_string(i) + ": v\r\n";
    return out;
}

TEST(HttpsServerLimits, HeadsAndBodiesBeyondTheCapsAreRefusedBeforeTheyAreRead) {
    RunningServer server;
    const std::size_t limit = ServerSettings{}.maxRequestBytes();
    const std::size_t debug = ServerSettings{}.maxDebugBytes;
    const std::string time = "GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\n";
    const std::string upload = "POST /ikou_ver2/save_json.php HTTP/1.1\r\nHost: localhost\r\n";
    // Each path has a body limit of its own, whatever the method.
    auto withBody = [](const std::string& line, std::size_t length, std::string body = {}) {
        return line + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + std::to_string(length) +
               "\r\n\r\n" + body;
    };
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    const std::vector<Case> cases = {
        {"a GET with a 1 GB body", time + "Content-Length: 1000000000\r\n\r\n", 413},
        {"a GET with a body one byte over the limit",
         time + "Content-Length: " + std::to_string(limit + 1) + "\r\n\r\n", 413},
        {"a POST with a body one byte over the limit",
         upload + "Content-Length: " + std::to_string(limit + 1) + "\r\n\r\n", 413},
        {"a GET with a small body", time + "Content-Length: 5\r\n\r\nhello", 200},
        {"a GET with a body of unknown length", time + "Transfer-Encoding: chunked\r\n\r\n", 411},
        {"a POST with a body of unknown length", upload + "Transfer-Encoding: chunked\r\n\r\n", 411},
        {"two lengths", time + "Content-Length: 1\r\nContent-Length: 1\r\n\r\nx", 400},
        {"a length that is no number", time + "Content-Length: -1\r\n\r\n", 400},
        {"100 header lines", time + headerLines(99) + "\r\n", 200},
        {"101 header lines", time + headerLines(100) + "\r\n", 431},
        {"100,000 header lines", time + headerLines(100000) + "\r\n", 431},
        {"a header of 20 KB", time + "X-Big: " + std::string(20000, 'a') + "\r\n\r\n", 431},
        {"a request line of 20 KB", "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n", 431},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", 505},
        {"a broken escape in the path", "GET /api_v1/get_time.ph%p HTTP/1.1\r\n\r\n", 400},
        {"get_time with a body of 1 MiB", withBody("GET /api_v1/get_time.php", 1u << 20), 413},
        {"get_time with a body one byte over a few KiB",
         withBody("GET /api_v1/get_time.php", kSmallBodyBytes + 1), 413},
        {"get_time with a body of a few KiB",
         withBody("GET /api_v1/get_time.php", kSmallBodyBytes, std::string(kSmallBodyBytes, 'x')), 200},
        {"a code asked for with 1 MiB", withBody("POST /ikou_ver2/get_savekey.php", 1u << 20), 413},
        {"a transfer ended with 1 MiB", withBody("POST /ikou_ver2/save_comp.php", 1u << 20), 413},
        {"debug data one byte over its limit",
         withBody("POST /api_v1/send_debug_data.php?app_id=201&app_ver=1&os=3&event=e", debug + 1), 413},
        {"a path that does not exist with 1 MiB", withBody("POST /api_v1/nothing.php", 1u << 20), 413},
        {"the control endpoint with 1 MiB", withBody("POST /_control/fault", 1u << 20), 413},
        {"a check one byte over the save's limit", withBody("POST /ikou_ver2/save_check.php", limit + 1),
         413},
        {"an upload of 1 MiB",
         withBody("POST /ikou_ver2/save_json.php", 1u << 20, std::string(1u << 20, 'x')), 200},
    };
    for (const auto& c : cases) {
        RawClient client(server.port(), server.tls().caFile);
        ASSERT_TRUE(client.connected()) << c.what;
        auto started = Clock::now();
        client.send(c.request);
        EXPECT_EQ(client.answerStatus(), c.status) << c.what;
        EXPECT_LT(Clock::now() - started, 1s) << c.what;
    }
    EXPECT_LT(timedGetTime(server), 1s);
}

TEST(HttpsServerLimits, ARefusedHugeBodyLeavesResidentMemoryAsItWas) {
    RunningServer server;
    EXPECT_LT(timedGetTime(server), 1s);
    const std::size_t before = residentBytes();
    RawClient client(server.port(), server.tls().caFile);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(
        "GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: 1000000000\r\n\r\n"));
    // The client goes on sending its body regardless, until the server closes.
    const std::string chunk(1 << 20, 'x');
    std::size_t sent = 0;
    while (sent < (64u << 20) && client.send(chunk)) sent += chunk.size();
    EXPECT_LT(sent, 64u << 20) << "the server never closed the connection";
    EXPECT_LT(residentBytes(), before + (24u << 20));
    EXPECT_LT(timedGetTime(server), 1s);
}

TEST(HttpsServerLimits, SilentAndSlowClientsHoldUpNobodyAndAreCutOff) {
    FrontendLimits limits;
    limits.handshake = 1500ms;
    limits.head = 1500ms;
    RunningServer server({}, limits);

    std::vector<int> silent;
    for (int i = 0; i < 200; ++i) {
        int fd = tcpConnect(server.port());
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
    }
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 14; ++i) {
        slow.push_back(std::make_unique<RawClient>(server.port(), server.tls().caFile));
        ASSERT_TRUE(slow.back()->connected());
    }
    std::atomic<bool> done{false};
    std::thread dripping([&] {
        const std::string head = "GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\n\r\n";
        for (std::size_t i = 0; i < head.size() && !done; ++i) {
            for (auto& c : slow) c->send(head.substr(i, 1));
            std::this_thread::sleep_for(300ms);
        }
    });
    std::this_thread::sleep_for(200ms);
    for (int i = 0; i < 5; ++i) EXPECT_LT(timedGetTime(server), 1s) << "request " << i;

    // Past their deadlines both kinds are let go.
    for (int fd : {silent.front(), silent.back()}) EXPECT_TRUE(closedWithin(fd, 3s));
    EXPECT_TRUE(closedWithin(slow.front()->fd(), 3s));
    done = true;
    dripping.join();
    for (int fd : silent) ::close(fd);
}

TEST(HttpsServerLimits, AtTheCapTheOldestWaitingConnectionMakesRoom) {
    FrontendLimits limits;
    limits.maxConnections = 3;
    RunningServer server({}, limits);
    std::vector<int> silent;
    for (int i = 0; i < 3; ++i) {
        silent.push_back(tcpConnect(server.port()));
        std::this_thread::sleep_for(50ms);
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(timedGetTime(server), 1s);
    EXPECT_TRUE(closedWithin(silent[0], 1s)) << "the oldest silent connection made room";
    // The served client has left; one more silent connection fills the cap again.
    std::this_thread::sleep_for(200ms);
    silent.push_back(tcpConnect(server.port()));
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(timedGetTime(server), 1s);
    EXPECT_TRUE(closedWithin(silent[1], 1s));
    EXPECT_FALSE(closedWithin(silent[2], 200ms)) << "only the oldest makes room";
    EXPECT_FALSE(closedWithin(silent[3], 200ms));
    for (int fd : silent) ::close(fd);
}

TEST(HttpsServerLimits, AtTheCapWithEveryConnectionBusyANewOneIsClosedAtOnce) {
    FrontendLimits limits;
    limits.maxConnections = 3;
    RunningServer server({}, limits);
    auto busy = test::heldRequests(server, 3, "/api_v1/get_time.php");
    int over = tcpConnect(server.port());
    auto started = Clock::now();
    EXPECT_TRUE(closedWithin(over, 2s));
    EXPECT_LT(Clock::now() - started, 500ms);
    ::close(over);
    server.stop();
}

TEST(HttpsServerLimits, AKeptAliveConnectionIsClosedAfterItsIdleTime) {
    FrontendLimits limits;
    limits.idle = 800ms;
    RunningServer server({}, limits);
    RawClient client(server.port(), server.tls().caFile);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send("GET /api_v1/get_time.php HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    EXPECT_EQ(client.answerStatus(), 200);
    ASSERT_TRUE(client.send("GET /api_v1/get_time.php?rnd=2 HTTP/1.1\r\nHost: localhost\r\n\r\n"));
    EXPECT_EQ(client.answerStatus(), 200) << "the connection is kept alive";
    auto started = Clock::now();
    EXPECT_EQ(client.answerStatus(), 0);
    EXPECT_GE(Clock::now() - started, 600ms);
    EXPECT_LT(Clock::now() - started, 3s);
}

TEST(HttpsServer, AnswersLeaveAtOnceOnAKeptAliveConnection) {
    RunningServer server;
    auto cli = server.client();
    cli->set_keep_alive(true);
    std::vector<std::chrono::microseconds> took;
    for (int i = 0; i < 40; ++i) {
        auto started = Clock::now();
        auto res = cli->Get("/api_v1/get_time.php?rnd=" + std::to_string(i));
        took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started));
        ASSERT_TRUE(res);
        EXPECT_EQ(pairsOf(res->body)["result"], "OK1");
    }
    std::sort(took.begin(), took.end());
    // An answer held back for the client's delayed acknowledgement takes 40 ms.
    EXPECT_LT(took[took.size() / 2], 15ms);
}

}  // namespace
}  // namespace velmora::server
