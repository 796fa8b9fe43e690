// The server client and the install ping against the local stand-in of the maker's server,
// over TLS with the stand-in's own certificate authority. The stand-in is started on an
// ephemeral loopback port; the tests are skipped when it has not been built.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "support/LocalServer.h"
#include "support/ServerAccessDoubles.h"
#include "system/ServerAccess/Api.h"
#include "system/ServerAccess/MyDB.h"
#include "system/ServerAccess/ServerAccessEvent.h"
#include "system/ServerAccess/ServerAccessManager.h"

namespace {

namespace fs = std::filesystem;

using e2e::serverBinary;

// A running stand-in with its own data folder, removed when it goes.
class StandIn {
  public:
    // The folder name carries the process id, so two test processes running at once don't share or
    // delete each other's data.
    explicit StandIn(const std::vector<std::string>& extra)
        : dir_(prepare(fs::path(VELMORA_TEST_TMP) / ("server-access-e2e-" + std::to_string(::getpid())))),
          server_(dir_, extra) {}
    ~StandIn() {
        // The server stops before its folder is removed, so nothing is still writing there. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        server_.stop();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void stop() { server_.stop(); }
    bool ready() const { return server_.ready(); }
    const std::string& host() const { return server_.host(); }
    const std::string& ca() const { return server_.ca(); }

  private:
    // Empties whatever an earlier process with the same id left behind, then returns the path so
    // that it can initialise dir_.
    static fs::path prepare(fs::path dir) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }
    // Must stay declared above server_: members are initialised in declaration order, and server_
    // is built from the prepared dir_.
    fs::path dir_;
    e2e::LocalServer server_;
};

using satest::FakePops;
using satest::MemorySave;

class ServerAccessE2E : public ::testing::Test {
  protected:
    rt::Headless h;
    MemorySave save;
    std::shared_ptr<FakePops> pops = std::make_shared<FakePops>();
    std::unique_ptr<StandIn> server;
    std::shared_ptr<ServerAccessManager> sam;
    // Success and failure callbacks both append here, so a non-empty list means the request was
    // answered, and comparing the whole list also catches a second callback.
    std::vector<std::string> outcomes;

    // The stand-in is part of the build of these tests: without it they fail.
    void SetUp() override { ASSERT_TRUE(fs::exists(serverBinary())) << serverBinary() << " is missing"; }

    // The web client's kept-alive connections go first, so the stand-in stops at once.
    void TearDown() override {
        sam.reset();
        rt::ScriptedTransport::install(h.runtime());
        // server is null when SetUp failed, because TearDown still runs then.
        if (server) server->stop();
    }

    void start(const std::vector<std::string>& extra = {}) {
        server = std::make_unique<StandIn>(extra);
        ASSERT_TRUE(server->ready());
        rt::CurlOptions o;
        o.caFile = server->ca();
        rt::CurlTransport::install(h.runtime(), o);
        makeClient(server->host());
    }

    void makeClient(const std::string& host) {
        ServerAccessSettings s;
        s.domain = host;
        s.vNo = "1.0.0";
        s.os = 3;
        sam = ServerAccessManager::create(
            h.runtime(), s, save.access(), [] {}, pops);
    }

    void launch() {
        sam->appLaunchApiRequest(
            [this](const std::string& r) { outcomes.push_back(r); },
            [this](const std::string& r, const ApiRequestInfo&) { outcomes.push_back(r); });
    }

    // Frames of 20 virtual ms, paced by a little real time, until done or a real deadline.
    template <class F>
    bool runUntil(F done, int realSeconds = 20) {
        // The deadline is real time because the server answers in real time, while the runtime's
        // clock moves only by the frames stepped below.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(realSeconds);
        while (!done()) {
            // done() is tested before the deadline, so a condition that already holds returns true
            // without stepping a frame.
            if (std::chrono::steady_clock::now() > end) return false;
            h.stepWithMs(1, 20);
            // With at least 1 real ms per 20 virtual ms, virtual time runs at most about 20 times
            // faster than real time: 60 virtual seconds are 3000 frames and take 3 real seconds or
            // more. Without the pause, virtual time could race far ahead of the server's answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(ServerAccessE2E, LaunchCheckServerTimeAndInstallPingOverTls) {
    start();
    launch();
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    auto id = sam->userId();
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(std::regex_match(*id, std::regex("[A-Za-z0-9]{16}")));
    EXPECT_EQ(save.data["System.QMUserId"], *id);
    int64_t wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    ASSERT_TRUE(sam->serverTime().has_value());
    // Both values are in milliseconds, so the clocks may differ by just under two minutes in
    // either direction.
    EXPECT_LT(std::llabs(*sam->serverTime() - wall), 120000);

    // The id the server gave is carried back and answered unchanged.
    outcomes.clear();
    // The list was emptied first; otherwise the first launch's answer would end the wait below at
    // once.
    launch();
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(sam->userId(), id);

    std::vector<std::string> times;
    // The listener is added before the request so that its event cannot be missed.
    sam->addEventListener(ServerAccessEvent::ServerTimeUpdated,
                          [&](rt::Event& e) { times.push_back(static_cast<ServerAccessEvent&>(e).data); });
    sam->getTimeApiRequest();
    ASSERT_TRUE(runUntil([&] { return !times.empty(); }));
    EXPECT_TRUE(std::regex_match(times[0], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << times[0];

    MyDB::Settings ds;
    ds.domain = server->host();
    auto db = MyDB::create(h.runtime(), ds);
    db->_install(save.access());
    // Zero only says that the ping is over: the server-down test reaches it too. The saved
    // "install" value tells whether it succeeded.
    ASSERT_TRUE(runUntil([&] { return db->install_chu == 0; }));
    EXPECT_EQ(save.data["install"], "1");
    EXPECT_TRUE(std::regex_match(save.data["install_date_label"], std::regex(R"(\d{4}-\d\d-\d\d)")));
    EXPECT_EQ(save.data["active_label"], save.data["install_date_label"]);
}

TEST_F(ServerAccessE2E, MaintenanceAnswerReachesTheFailureCallbackWithoutDialog) {
    start({"--fault", "path=/api_v1/app_launch.php&mode=ng&value=NG5"});
    launch();
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{"maintenance"});
    EXPECT_FALSE(pops->dialogKind.has_value());
    // Unlike after a network error, the request is finished, with no retry pending.
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
}

TEST_F(ServerAccessE2E, ServerDownFailsAfterThreeTriesWithTheRetryDialog) {
    start();
    // Starting first gives the client a real host and port, at which nothing answers any more.
    server->stop();
    launch();
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }, 60));
    EXPECT_EQ(outcomes, std::vector<std::string>{"network_error"});
    EXPECT_EQ(pops->dialogKind, "retry_or_title");
    // The request stays alive behind the retry dialog, which nobody answers here.
    EXPECT_TRUE(sam->isRequestAlive(Api::APP_LAUNCH));

    // Nothing reported while the server was down.
    MyDB::Settings ds;
    ds.domain = server->host();
    auto db = MyDB::create(h.runtime(), ds);
    db->_install(save.access());
    ASSERT_TRUE(runUntil([&] { return db->install_chu == 0; }, 60));
    // count() looks without inserting, whereas operator[] would create the missing entry.
    EXPECT_EQ(save.data.count("install"), 0u);
}

TEST_F(ServerAccessE2E, ServerNotSignedByATrustedAuthorityIsRefused) {
    start();
    // The system's authorities do not know the stand-in's own.
    rt::CurlTransport::install(h.runtime(), rt::CurlOptions{});
    // Replaces the client that start() made; the host is the same, so only the trusted authorities
    // differ.
    makeClient(server->host());
    // The success callback is empty, so an accepted launch would add no outcome and the wait would
    // run out.
    sam->appLaunchApiRequest(
        {}, [this](const std::string& r, const ApiRequestInfo&) { outcomes.push_back(r); }, true, false);
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }, 60));
    EXPECT_EQ(outcomes, std::vector<std::string>{"network_error"});
    EXPECT_FALSE(sam->userId().has_value());
}

}  // namespace
