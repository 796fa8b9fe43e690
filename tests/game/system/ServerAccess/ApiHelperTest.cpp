// One request with its time-out and retry timer, over the scripted transport and the
// virtual clock.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/ServerAccessDoubles.h"
#include "system/ServerAccess/ApiHelper.h"

namespace {

using satest::Answer;
using satest::runFor;

class ApiHelperTest : public ::testing::Test {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    std::shared_ptr<ApiHelper> api = ApiHelper::create(h.runtime());
    std::vector<std::string> bodies;
    struct Failure {
        std::string description;
        int status;
        int count;
        int64_t atMs;
    };
    std::vector<Failure> failures;

    void SetUp() override {
        api->successHandler = [this](const std::string& b) { bodies.push_back(b); };
        api->errorHandler = [this](const std::string& d, int s, int n) {
            failures.push_back({d, s, n, h.runtime().clock().monotonicMs()});
        };
    }

    std::vector<int64_t> sentTimes() const {
        std::vector<int64_t> t;
        for (const auto& r : server->requests()) t.push_back(r.sentAtMs);
        return t;
    }
};

TEST_F(ApiHelperTest, SilentServerIsTriedEveryTwentySecondsEachFailingAfterTen) {
    server->answer("/api_v1/get_time.php", Answer::fail(rt::WebError::Timeout));
    api->setUrl("https://example.test/api_v1/get_time.php");
    api->sendRequest();
    runFor(h, 45000);
    EXPECT_EQ(sentTimes(), (std::vector<int64_t>{0, 20000, 40000}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].description, "Timeout.");
    EXPECT_EQ(failures[0].atMs, 10000);
    EXPECT_EQ(failures[1].atMs, 30000);
    EXPECT_EQ(failures[0].count, 0);
    EXPECT_EQ(failures[1].count, 1);
    EXPECT_EQ(failures[0].status, -1);
    EXPECT_TRUE(bodies.empty());
}

TEST_F(ApiHelperTest, RefusedTriesRepeatAfterTheRetryDelay) {
    api->setUrl("https://example.test/x", true, 10, 2.5);
    api->sendRequest();
    runFor(h, 6000);
    // A refusal arrives in the frame after the send (50 ms here); the delay runs from there.
    EXPECT_EQ(sentTimes(), (std::vector<int64_t>{0, 2550, 5100}));
    ASSERT_GE(failures.size(), 2u);
    EXPECT_EQ(failures[0].description.rfind("IOError: ", 0), 0u);
}

TEST_F(ApiHelperTest, AbortFromTheErrorHandlerEndsTheSeries) {
    api->errorHandler = [this](const std::string&, int, int n) {
        failures.push_back({"", 0, n, 0});
        if (n == 1) api->abortRequest();
    };
    api->setUrl("https://example.test/x");
    api->sendRequest();
    runFor(h, 60000);
    EXPECT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(api->retryCount(), 0);
    EXPECT_TRUE(api->isFinished());
    EXPECT_FALSE(api->lastRequestTime().has_value());
}

TEST_F(ApiHelperTest, RetryOffReportsOneFailureAndStops) {
    api->setUrl("https://example.test/x", false);
    api->sendRequest();
    runFor(h, 60000);
    EXPECT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ApiHelperTest, CacheBusterIsAppendedOncePerTryAndDrawnAnew) {
    struct Case {
        std::string base;
        std::string separator;
    };
    for (const Case& c : {Case{"https://example.test/p", "?"}, Case{"https://example.test/p?a=1", "&"}}) {
        server->clearRequests();
        api->setUrl(c.base, true, 10, 1);
        api->sendRequest();
        runFor(h, 2500);
        ASSERT_EQ(server->requests().size(), 3u) << c.base;
        std::regex shape(std::regex_replace(c.base, std::regex(R"([?.])"), R"(\$&)") + "\\" + c.separator +
                         "rnd=([0-9]{1,3})");
        for (const auto& r : server->requests()) EXPECT_TRUE(std::regex_match(r.url, shape)) << r.url;
        EXPECT_EQ(api->url(), c.base);
        api->abortRequest();
    }
}

TEST_F(ApiHelperTest, NoCacheBusterWhenSwitchedOff) {
    api->setUrl("https://example.test/p?a=1", false, 10, 10, false);
    api->sendRequest();
    h.step();
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].url, "https://example.test/p?a=1");
}

TEST_F(ApiHelperTest, CompletionHandsTheBodyAndResetsTheCount) {
    server->answerOnce("/x", Answer::fail(rt::WebError::Refused));
    server->answer("/x", Answer::ok("result=OK1", 300));
    api->setUrl("https://example.test/x", true, 10, 1);
    api->sendRequest();
    runFor(h, 3000);
    EXPECT_EQ(bodies, std::vector<std::string>{"result=OK1"});
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(api->retryCount(), 0);
    EXPECT_EQ(api->httpStatusCode(), 200);
    EXPECT_TRUE(api->isFinished());
    EXPECT_FALSE(api->isRequestProcessing());
}

TEST_F(ApiHelperTest, ErrorStatusIsRecordedNotJudged) {
    server->answer("/x", Answer::withStatus(503, "result=NG1"));
    api->setUrl("https://example.test/x", false);
    api->sendRequest();
    runFor(h, 500);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].status, 503);
    ApiRequestInfo info = api->getLastRequestInfo();
    EXPECT_EQ(info.responseCode, 503);
    EXPECT_EQ(info.method, "GET");
    ASSERT_TRUE(info.url);
    EXPECT_EQ(info.url->rfind("https://example.test/x?rnd=", 0), 0u);
}

TEST_F(ApiHelperTest, SendWithoutAddressLogsAndCallsNoHandler) {
    rt::LogCapture log;
    api->sendRequest();
    runFor(h, 30000);
    EXPECT_TRUE(log.contains("sendRequest() @ URL が指定されていません。"));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(bodies.empty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(ApiHelperTest, RetryRequestWaitsOneDelayThenStartsTheSeriesAgain) {
    api->setUrl("https://example.test/x", false, 10, 10);
    api->sendRequest();
    runFor(h, 1000);
    server->clearRequests();
    api->retryRequest();
    runFor(h, 9900);
    EXPECT_TRUE(server->requests().empty());
    runFor(h, 200);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(ApiHelperTest, DisposedHelperCallsNoHandler) {
    server->answer("/x", Answer::ok("late", 5000));
    api->setUrl("https://example.test/x");
    api->sendRequest();
    h.step();
    api->dispose();
    runFor(h, 30000);
    EXPECT_TRUE(bodies.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(api->getLastRequestInfo().responseCode, -1);
    EXPECT_FALSE(api->getLastRequestInfo().url.has_value());
}

}  // namespace
