// The server API client over the scripted transport and the virtual clock: retry limits and
// their timing, result mapping, the error dialog's two roads, the user id and the server time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/URLVariables.h"
#include "support/ServerAccessDoubles.h"
#include "system/ServerAccess/Api.h"
#include "system/ServerAccess/ApiResult.h"
#include "system/ServerAccess/ServerAccessEvent.h"
#include "system/ServerAccess/ServerAccessManager.h"

namespace {

using satest::Answer;
using satest::runFor;

constexpr const char* LAUNCH = "https://api.example.test/api_v1/app_launch.php";
constexpr const char* TIME = "https://api.example.test/api_v1/get_time.php";
constexpr const char* DEBUG = "https://api.example.test/api_v1/send_debug_data.php";
constexpr const char* USER = "AbCdEfGh12345678";

struct Outcome {
    std::vector<std::string> successes;
    std::vector<std::string> failures;
    std::vector<ApiRequestInfo> infos;
    std::vector<int64_t> failedAtMs;
};

class ServerAccessManagerTest : public ::testing::Test {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    satest::MemorySave save;
    std::shared_ptr<satest::FakePops> pops = std::make_shared<satest::FakePops>();
    int titles = 0;
    std::shared_ptr<ServerAccessManager> sam;
    Outcome out;
    std::vector<std::string> timeEvents;

    void SetUp() override { make(); }

    void make() {
        ServerAccessSettings s;
        s.domain = "api.example.test";
        s.appId = 201;
        s.vNo = "1.0.4";
        s.os = 3;
        sam = ServerAccessManager::create(
            h.runtime(), s, save.access(), [this] { ++titles; }, pops);
        sam->addEventListener(ServerAccessEvent::ServerTimeUpdated, [this](rt::Event& e) {
            timeEvents.push_back(static_cast<ServerAccessEvent&>(e).data);
        });
    }

    void launch(bool connecting = true, bool errorPop = true) {
        sam->appLaunchApiRequest([this](const std::string& r) { out.successes.push_back(r); },
                                 [this](const std::string& r, const ApiRequestInfo& i) {
                                     out.failures.push_back(r);
                                     out.infos.push_back(i);
                                     out.failedAtMs.push_back(h.runtime().clock().monotonicMs());
                                 },
                                 connecting, errorPop);
    }
};

TEST_F(ServerAccessManagerTest, LaunchCheckSendsItsQueryAndStoresWhatTheServerAssigns) {
    server->answer(
        LAUNCH, Answer::ok(std::string("result=OK1&time=1767225600&qm_user_id=") + USER + "&send_debug=0"));
    launch();
    runFor(h, 200);
    ASSERT_EQ(server->requests().size(), 1u);
    auto q = server->requests()[0].queryVariables();
    EXPECT_EQ(q.get("app_id"), "201");
    EXPECT_EQ(q.get("app_ver"), "1.0.4");
    EXPECT_EQ(q.get("os"), "3");
    EXPECT_FALSE(q.has("qm_user_id"));
    EXPECT_TRUE(q.has("rnd"));
    EXPECT_EQ(out.successes, std::vector<std::string>{"success"});
    EXPECT_TRUE(out.failures.empty());
    EXPECT_EQ(sam->userId(), USER);
    EXPECT_EQ(save.flushed["System.QMUserId"], USER);
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
    // 2026-01-01 00:00:00 UTC in Tokyo.
    EXPECT_EQ(timeEvents, std::vector<std::string>{"2026-01-01 09:00:00"});

    server->clearRequests();
    launch();
    runFor(h, 200);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].queryVariables().get("qm_user_id"), USER);
}

TEST_F(ServerAccessManagerTest, ResultsMapToCodesAndRoads) {
    struct Case {
        std::string body;
        std::string result;
        bool success;
        std::string dialog;  // empty: none
    };
    const std::vector<Case> cases = {
        {"result=OK1&time=1767225600", "success", true, ""},
        {"result=NG0", "invalid_params", false, ""},
        {"result=NG5", "maintenance", false, ""},
        {"result=NG1", "other_error", false, ""},
        {"result=WHAT", "other_error", false, ""},
        {"time=1767225600&x=1", "invalid_response", false, ""},  // read, but without result
        {"", "invalid_response", false, "go_title"},
        {"<html>oops</html>", "invalid_response", false, "go_title"},
        {"result=%ZZ", "invalid_response", false, "go_title"},
    };
    for (const Case& c : cases) {
        out = {};
        pops->calls.clear();
        pops->dialogKind.reset();
        server->answerOnce(LAUNCH, Answer::ok(c.body));
        launch();
        runFor(h, 200);
        SCOPED_TRACE(c.body);
        if (c.success) {
            EXPECT_EQ(out.successes, std::vector<std::string>{c.result});
            EXPECT_TRUE(out.failures.empty());
        } else {
            EXPECT_TRUE(out.successes.empty());
            EXPECT_EQ(out.failures, std::vector<std::string>{c.result});
            ASSERT_EQ(out.infos.size(), 1u);
            EXPECT_EQ(out.infos[0].responseCode, 200);
        }
        EXPECT_EQ(pops->dialogKind.value_or(""), c.dialog);
        EXPECT_FALSE(pops->connectingShown);
        EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
        if (pops->dialogKind) pops->press("btn:title");
    }
}

TEST_F(ServerAccessManagerTest, SilentServerFailsAfterThreeTriesAtFiftySecondsThenHoldsTheRequest) {
    server->answer(LAUNCH, Answer::fail(rt::WebError::Timeout));
    launch();
    EXPECT_TRUE(pops->connectingShown);
    runFor(h, 49900);
    EXPECT_TRUE(out.failures.empty());
    runFor(h, 200);
    ASSERT_EQ(out.failures, std::vector<std::string>{"network_error"});
    EXPECT_EQ(out.failedAtMs[0], 50000);
    EXPECT_EQ(server->requests().size(), 3u);
    EXPECT_EQ(out.infos[0].responseCode, -1);
    EXPECT_FALSE(out.infos[0].date.has_value());
    EXPECT_FALSE(pops->connectingShown);
    EXPECT_EQ(pops->dialogKind, "retry_or_title");
    // The failure callback runs first, the dialog lies on top of what it opened.
    EXPECT_EQ(pops->calls.back(), "showError:retry_or_title");
    EXPECT_TRUE(sam->isRequestAlive(Api::APP_LAUNCH));

    rt::LogCapture log;
    launch();
    EXPECT_TRUE(log.contains("既に同じ API が実行中です。API: app_launch"));
    runFor(h, 60000);
    EXPECT_EQ(server->requests().size(), 3u);
}

TEST_F(ServerAccessManagerTest, RefusedNetworkFailsAfterAboutTwentySeconds) {
    launch();
    runFor(h, 25000);
    ASSERT_EQ(out.failures, std::vector<std::string>{"network_error"});
    EXPECT_GE(out.failedAtMs[0], 20000);
    EXPECT_LE(out.failedAtMs[0], 20200);
    EXPECT_EQ(server->requests().size(), 3u);
}

TEST_F(ServerAccessManagerTest, RetryButtonWaitsTenSecondsAndRunsANewSeriesOfThree) {
    launch();
    runFor(h, 25000);
    ASSERT_EQ(pops->dialogKind, "retry_or_title");
    server->clearRequests();
    pops->press("btn:retry");
    EXPECT_TRUE(pops->connectingShown);
    runFor(h, 9900);
    EXPECT_TRUE(server->requests().empty());
    server->answerOnce(LAUNCH, Answer::fail(rt::WebError::Refused));
    server->answerOnce(LAUNCH, Answer::fail(rt::WebError::Refused));
    server->answer(LAUNCH, Answer::ok("result=OK1&time=1767225600"));
    runFor(h, 30000);
    EXPECT_EQ(server->requests().size(), 3u);
    EXPECT_EQ(out.successes, std::vector<std::string>{"success"});
    EXPECT_EQ(out.failures.size(), 1u);
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
    EXPECT_FALSE(pops->connectingShown);
}

TEST_F(ServerAccessManagerTest, TitleButtonDropsTheHeldRequestAndGoesToTheTitle) {
    launch();
    runFor(h, 25000);
    pops->press("btn:title");
    EXPECT_EQ(titles, 1);
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
    server->clearRequests();
    runFor(h, 60000);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(ServerAccessManagerTest, WithoutTheDialogAFinalFailureEndsTheRequest) {
    launch(false, false);
    runFor(h, 25000);
    EXPECT_EQ(out.failures, std::vector<std::string>{"network_error"});
    EXPECT_FALSE(pops->dialogKind.has_value());
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
    EXPECT_TRUE(pops->calls.empty());
}

TEST_F(ServerAccessManagerTest, ServerTimeIsOneTryWithTheTimePairAlone) {
    EXPECT_FALSE(sam->serverTime().has_value());
    server->answer(TIME, Answer::fail(rt::WebError::Refused));
    sam->getTimeApiRequest();
    runFor(h, 60000);
    EXPECT_EQ(server->requestsTo(TIME).size(), 1u);
    EXPECT_FALSE(sam->isRequestAlive(Api::GET_TIME));
    EXPECT_TRUE(pops->calls.empty());

    server->answer(TIME, Answer::ok("time=1767225600"));
    sam->getTimeApiRequest();
    runFor(h, 100);
    ASSERT_TRUE(sam->serverTime().has_value());
    EXPECT_EQ(timeEvents.size(), 1u);
}

TEST_F(ServerAccessManagerTest, ServerTimeFollowsTheMonotonicClockNotTheDeviceClock) {
    // 2100-01-01: beyond 32-bit seconds and far beyond 32-bit milliseconds.
    server->answer(TIME, Answer::ok("result=OK1&time=4102444800"));
    sam->getTimeApiRequest();
    while (!sam->serverTime()) h.stepWithMs(1, 40);
    int64_t t0 = *sam->serverTime();
    // Read in the frame of its receipt: no time has passed since.
    EXPECT_EQ(t0, int64_t{4102444800} * 1000);
    h.clock().setUnixMs(0);
    runFor(h, 5000);
    EXPECT_EQ(*sam->serverTime(), t0 + 5000);
}

TEST_F(ServerAccessManagerTest, LaunchWithoutTimeKeepsTheTimeAndAnUnreadableTimeStoresNothingNew) {
    server->answerOnce(LAUNCH, Answer::ok("result=OK1&time=1767225600"));
    launch();
    runFor(h, 100);
    int64_t t0 = *sam->serverTime();
    server->answerOnce(LAUNCH, Answer::ok("result=OK1"));
    launch();
    runFor(h, 100);
    EXPECT_EQ(*sam->serverTime(), t0 + 100);
    rt::LogCapture log;
    server->answerOnce(LAUNCH, Answer::ok("result=OK1&time=12abc"));
    launch();
    runFor(h, 100);
    EXPECT_TRUE(log.contains("appLaunchApiProcess() @ 何らかの問題発生。"));
    EXPECT_EQ(*sam->serverTime(), t0 + 200);
    EXPECT_EQ(timeEvents.size(), 2u);
}

TEST_F(ServerAccessManagerTest, AnyPrintableUserIdUpTo64IsKeptSentEncodedAndNeverLogged) {
    struct Case {
        std::string answered;  // as it stands in the reply, form-encoded
        std::string id;        // as the game keeps it
    };
    const std::vector<Case> cases = {
        {"short", "short"},
        {"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
         "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},
        {"user%2D42.x_y~", "user-42.x_y~"},
        {"AbCdEfGh1234567%26os%3D1", "AbCdEfGh1234567&os=1"},
        {"id%20with%20spaces%2B%23%25", "id with spaces+#%"},
    };
    for (const auto& c : cases) {
        save.data.clear();
        save.flushed.clear();
        make();
        rt::LogCapture log;
        server->answer(LAUNCH, Answer::ok("result=OK1&qm_user_id=" + c.answered));
        launch();
        runFor(h, 100);
        EXPECT_EQ(sam->userId(), c.id) << c.answered;
        EXPECT_EQ(save.flushed["System.QMUserId"], c.id) << c.answered;

        server->clearRequests();
        launch();
        runFor(h, 100);
        ASSERT_EQ(server->requests().size(), 1u);
        const auto& url = server->requests()[0].url;
        EXPECT_NE(url.find("qm_user_id=" + rt::percentEncode(c.id) + "&"), std::string::npos) << url;
        EXPECT_EQ(server->requests()[0].queryVariables().get("qm_user_id"), c.id);
        EXPECT_EQ(server->requests()[0].queryVariables().get("os"), "3") << url;
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(c.id), std::string::npos) << line;
    }
}

TEST_F(ServerAccessManagerTest, UserIdOutsideTheRuleIsNeitherKeptNorSaved) {
    const std::vector<std::string> refused = {
        "",                                                                   // empty
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdefX",  // 65 characters
        "tab%09inside",                                                       // a control character
        "line%0Abreak",                                                       //
        "del%7F",                                                             // DEL
        "caf%C3%A9",                                                          // not ASCII
        "nul%00byte",                                                         //
    };
    for (const auto& bad : refused) {
        server->answerOnce(LAUNCH, Answer::ok("result=OK1&qm_user_id=" + bad));
        launch();
        runFor(h, 100);
        EXPECT_FALSE(sam->userId().has_value()) << bad;
        EXPECT_EQ(save.data.count("System.QMUserId"), 0u) << bad;
    }
}

TEST_F(ServerAccessManagerTest, QueryValuesArePercentEncodedAndIdsStayOutOfTheLog) {
    rt::LogCapture log;
    save.data["System.QMUserId"] = "a b&os=1#x";
    make();
    server->answer(LAUNCH, Answer::ok(std::string("result=OK1&qm_user_id=") + USER));
    launch();
    runFor(h, 100);
    ASSERT_EQ(server->requests().size(), 1u);
    const auto& url = server->requests()[0].url;
    EXPECT_NE(url.find("qm_user_id=a%20b%26os%3D1%23x&"), std::string::npos) << url;
    EXPECT_EQ(server->requests()[0].queryVariables().get("os"), "3");
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(USER), std::string::npos) << line;
        EXPECT_EQ(line.find("a b&os"), std::string::npos) << line;
    }
}

TEST_F(ServerAccessManagerTest, DebugDataGoesOutOnlyAfterTheServerAskedForIt) {
    sam->sendDebugData("Title-start", JsonValue::Object{{"k", 1}});
    runFor(h, 100);
    EXPECT_TRUE(server->requestsTo(DEBUG).empty());

    server->answer(LAUNCH, Answer::ok(std::string("result=OK1&send_debug=1&qm_user_id=") + USER));
    launch();
    runFor(h, 100);
    server->answer(LAUNCH, Answer::ok("result=OK1&send_debug=0"));
    launch();
    runFor(h, 100);
    EXPECT_TRUE(sam->enableSendDebug());

    sam->sendDebugData("Title-start", JsonValue::Object{{"k", 1}});
    runFor(h, 200000);
    auto sent = server->requestsTo(DEBUG);
    ASSERT_EQ(sent.size(), 11u);  // refused every time: limit 10
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"k":1})");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    auto q = sent[0].queryVariables();
    EXPECT_EQ(q.get("event"), "Title-start");
    EXPECT_EQ(q.get("qm_user_id"), USER);
    EXPECT_EQ(q.get("app_id"), "201");
    EXPECT_TRUE(pops->calls.empty() || pops->calls.back() != "showError:retry_or_title");
}

TEST_F(ServerAccessManagerTest, SecondCallOfAnOpenApiIsRefusedWithoutCallback) {
    server->answer(TIME, Answer::ok("time=1767225600", 3000));
    rt::LogCapture log;
    sam->getTimeApiRequest();
    h.step();
    sam->getTimeApiRequest();
    EXPECT_TRUE(log.contains("既に同じ API が実行中です。API: get_time"));
    runFor(h, 4000);
    EXPECT_EQ(server->requestsTo(TIME).size(), 1u);
    EXPECT_EQ(timeEvents.size(), 1u);
}

TEST_F(ServerAccessManagerTest, ACallersFailingSuccessStepIsReportedOnce) {
    server->answer(LAUNCH, Answer::ok("result=OK1"));
    int failures = 0;
    sam->appLaunchApiRequest([](const std::string&) { throw std::runtime_error("scene failed"); },
                             [&](const std::string&, const ApiRequestInfo&) { ++failures; });
    runFor(h, 100);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(pops->dialogKind.has_value());
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
}

TEST_F(ServerAccessManagerTest, AnApiWithoutSuccessStepFailsAsInvalidResponse) {
    server->answer("https://api.example.test/other.php", Answer::ok("result=OK1"));
    std::vector<std::string> failures;
    sam->simpleRequest("other", "GET", "https://api.example.test/other.php", std::nullopt, {},
                       [&](const std::string& r, const ApiRequestInfo&) { failures.push_back(r); });
    runFor(h, 100);
    EXPECT_EQ(failures, std::vector<std::string>{"invalid_response"});
    EXPECT_EQ(pops->dialogKind, "go_title");
}

TEST_F(ServerAccessManagerTest, OverlayIsShownForTheCallAndTheDialogsAreTickedEachFrame) {
    server->answer(LAUNCH, Answer::ok("result=OK1", 500));
    launch();
    EXPECT_EQ(pops->calls, std::vector<std::string>{"showConnecting"});
    runFor(h, 1000);
    EXPECT_EQ(pops->calls, (std::vector<std::string>{"showConnecting", "closeConnecting"}));
    EXPECT_EQ(pops->ticks, 20);
}

}  // namespace
