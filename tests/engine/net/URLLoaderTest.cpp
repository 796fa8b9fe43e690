// The loader's events and lifetimes, over the scripted transport and the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/net/URLLoader.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using rt::WebError;

// Records a loader's events as "httpStatus:200", "complete", "ioError:1", "securityError:3".
struct EventLog {
    std::vector<std::string> lines;
    std::vector<std::string> texts;

    void watch(rt::URLLoader& l) {
        l.addEventListener(rt::EventType::HTTP_STATUS, [this](rt::Event& e) {
            lines.push_back("httpStatus:" + std::to_string(static_cast<rt::HTTPStatusEvent&>(e).status));
        });
        l.addEventListener(rt::EventType::COMPLETE, [this](rt::Event&) { lines.push_back("complete"); });
        for (auto type : {rt::EventType::IO_ERROR, rt::EventType::SECURITY_ERROR}) {
            l.addEventListener(type, [this](rt::Event& e) {
                auto& err = static_cast<rt::ErrorEvent&>(e);
                lines.push_back(err.type() + ":" + std::to_string(err.errorID));
                texts.push_back(err.text);
            });
        }
    }
};

class URLLoaderTest : public ::testing::Test {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    std::shared_ptr<rt::URLLoader> loader = rt::URLLoader::create(h.runtime());
    EventLog events;

    void SetUp() override { events.watch(*loader); }

    static rt::URLRequest get(std::string url, int64_t timeoutMs = 10000) {
        rt::URLRequest r(std::move(url));
        r.timeoutMs = timeoutMs;
        return r;
    }
};

using Lines = std::vector<std::string>;

TEST_F(URLLoaderTest, AnswerArrivesInStep3OfALaterFrameStatusFirst) {
    server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
    std::vector<std::string> order;
    loader->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { order.push_back("complete"); });
    h.runtime().timers().setTimeout(0, [&] { order.push_back("timer"); });
    h.runtime().frameEvents().addEventListener(rt::EventType::ENTER_FRAME,
                                               [&](rt::Event&) { order.push_back("frame"); });

    loader->load(get("https://example.jp/api_v1/get_time.php?rnd=5"));
    EXPECT_TRUE(events.lines.empty());  // never from inside load()
    EXPECT_TRUE(loader->running());
    h.step();
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(order, (Lines{"complete", "timer", "frame"}));
    EXPECT_EQ(loader->data(), "result=OK1&time=1767225600");
    EXPECT_EQ(loader->bytesLoaded(), loader->data().size());
    EXPECT_FALSE(loader->running());
    EXPECT_EQ(server->activeTransfers(), 0u);
}

TEST_F(URLLoaderTest, DelayedAnswerArrivesInTheFirstFrameThatReachesItsDelay) {
    server->answer("/slow", Answer::ok("late", 100));
    loader->load(get("http://h/slow"));
    h.stepWithMs(2, 50);  // 100 ms after the start: due now
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));

    events.lines.clear();
    loader->load(get("http://h/slow"));
    h.stepWithMs(1, 99);
    EXPECT_TRUE(events.lines.empty());
    h.stepWithMs(1, 1);
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));
}

TEST_F(URLLoaderTest, EachFailureGivesItsEventAfterAStatusOfMinusOne) {
    struct Case {
        Answer answer;
        Lines lines;
        std::string textStart;
        std::string data;
    };
    const std::vector<Case> cases = {
        {Answer::fail(WebError::Refused), {"httpStatus:-1", "ioError:2"}, "connection refused", ""},
        {Answer::fail(WebError::BadCertificate),
         {"httpStatus:-1", "securityError:3"},
         "certificate rejected",
         ""},
        {Answer::fail(WebError::Network), {"httpStatus:-1", "ioError:4"}, "network error", ""},
        {Answer::fail(WebError::TooLarge), {"httpStatus:-1", "ioError:5"}, "response too large", ""},
        // An error status is an I/O error that still carries the answer's status and body.
        {Answer::withStatus(503, "down"), {"httpStatus:503", "ioError:7"}, "HTTP status 503", "down"},
        {Answer::withStatus(404), {"httpStatus:404", "ioError:7"}, "HTTP status 404", ""},
        {Answer::withStatus(302, "moved"), {"httpStatus:302", "complete"}, "", "moved"},
    };
    for (const auto& c : cases) {
        events = EventLog();
        auto l = rt::URLLoader::create(h.runtime());
        events.watch(*l);
        server->answer("/api", c.answer);
        l->load(get("https://h/api?qm_user_id=U"));
        h.step();
        EXPECT_EQ(events.lines, c.lines) << c.textStart;
        if (!c.textStart.empty()) {
            ASSERT_EQ(events.texts.size(), 1u);
            EXPECT_EQ(events.texts[0], c.textStart + ": /api");
        }
        EXPECT_EQ(l->data(), c.data);
    }
}

TEST_F(URLLoaderTest, TimeOutFailsAtTheRequestsTimeOutAndTheLateAnswerIsDropped) {
    server->answer("/api", Answer::ok("too late", 15000));
    loader->load(get("https://h/api", 10000));
    h.stepWithMs(9, 1000);
    EXPECT_TRUE(events.lines.empty());
    h.stepWithMs(1, 1000);
    EXPECT_EQ(events.lines, (Lines{"httpStatus:-1", "ioError:1"}));
    EXPECT_EQ(events.texts, (Lines{"time-out after 10000 ms: /api"}));
    h.stepWithMs(10, 1000);
    EXPECT_EQ(events.lines.size(), 2u);
    EXPECT_EQ(loader->data(), "");
}

TEST_F(URLLoaderTest, SilentServerFailsOnlyAtTheTimeOutAndNeverWithoutOne) {
    server->answer("/install/vemo_install.php", Answer::fail(WebError::Timeout));
    loader->load(get("https://h/install/vemo_install.php?ram=1", 30000));
    h.stepWithMs(1, 29999);
    EXPECT_TRUE(events.lines.empty());
    h.stepWithMs(1, 1);
    EXPECT_EQ(events.lines, (Lines{"httpStatus:-1", "ioError:1"}));

    events.lines.clear();
    loader->load(get("https://h/install/vemo_install.php", 0));
    h.stepWithMs(5, 3600000);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(server->activeTransfers(), 1u);
    loader->close();
    EXPECT_EQ(server->activeTransfers(), 0u);
}

TEST_F(URLLoaderTest, ClosedRequestDeliversNothing) {
    server->answer("/api", Answer::ok("x", 100));
    loader->load(get("https://h/api"));
    h.step();
    loader->close();
    EXPECT_FALSE(loader->running());
    EXPECT_EQ(server->activeTransfers(), 0u);
    h.stepWithMs(5, 100);
    EXPECT_TRUE(events.lines.empty());
    loader->close();  // closing an idle loader does nothing
}

TEST_F(URLLoaderTest, CloseFromTheStatusListenerSuppressesTheOutcome) {
    server->answer("/api", Answer::ok("x"));
    loader->addEventListener(rt::EventType::HTTP_STATUS, [&](rt::Event&) { loader->close(); });
    loader->load(get("https://h/api"));
    h.step(3);
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200"}));
}

TEST_F(URLLoaderTest, LoadingAgainReplacesTheRunningRequest) {
    server->answer("/first", Answer::ok("first", 100));
    server->answer("/second", Answer::ok("second", 200));
    loader->load(get("https://h/first"));
    h.step();
    loader->load(get("https://h/second"));
    EXPECT_EQ(server->activeTransfers(), 1u);
    h.stepWithMs(10, 100);
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(loader->data(), "second");
    EXPECT_EQ(server->requests().size(), 2u);
}

TEST_F(URLLoaderTest, MalformedRequestThrowsAndLeavesTheRunningOneAlone) {
    server->answer("/api", Answer::ok("x"));
    loader->load(get("https://h/api"));
    rt::URLRequest bad("https://h/api");
    bad.method = "DELETE";
    EXPECT_THROW(loader->load(bad), std::invalid_argument);
    h.step();
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));
}

TEST_F(URLLoaderTest, LoaderDestroyedMidRequestDeliversNothingAndLeavesNoTransfer) {
    server->answer("/api", Answer::ok("x", 100));
    bool called = false;
    {
        auto l = rt::URLLoader::create(h.runtime());
        l->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { called = true; });
        l->addEventListener(rt::EventType::HTTP_STATUS, [&](rt::Event&) { called = true; });
        l->load(get("https://h/api"));
        EXPECT_EQ(server->activeTransfers(), 1u);
    }
    EXPECT_EQ(server->activeTransfers(), 0u);
    h.stepWithMs(5, 100);
    EXPECT_FALSE(called);
}

TEST_F(URLLoaderTest, ListenerMayDropTheLastReferenceToItsLoader) {
    server->answer("/api", Answer::ok("x"));
    auto held = rt::URLLoader::create(h.runtime());
    std::weak_ptr<rt::URLLoader> weak = held;
    int outcomes = 0;
    held->addEventListener(rt::EventType::HTTP_STATUS, [&](rt::Event&) { ++outcomes; });
    held->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) {
        ++outcomes;
        held.reset();  // the owner disposes of its web client from the completion
    });
    held->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { ++outcomes; });
    held->load(get("https://h/api"));
    h.step();
    EXPECT_EQ(outcomes, 3);
    EXPECT_TRUE(weak.expired());
}

TEST_F(URLLoaderTest, RequestChainedFromACompletionGoesOutAndArrivesInTheNextFrame) {
    server->answer("/ikou_ver2/get_savekey.php", Answer::ok("res_stat=ok&savekey=ABCDEFGH&rand_id=1234"));
    server->answer("/ikou_ver2/save_json.php", Answer::ok("res_stat=ok"));
    int completes = 0;
    loader->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) {
        if (++completes == 1) loader->load(get("http://h/ikou_ver2/save_json.php"));
    });
    loader->load(get("http://h/ikou_ver2/get_savekey.php"));
    h.step();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(loader->running());
    h.step();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(loader->data(), "res_stat=ok");
}

TEST_F(URLLoaderTest, AnswersDueInOneFrameArriveInDueOrderAndAnEarlierOneMayCancelALaterOne) {
    server->answer("/a", Answer::ok("a", 30));
    server->answer("/b", Answer::ok("b", 10));
    server->answer("/c", Answer::ok("c", 20));
    auto a = rt::URLLoader::create(h.runtime());
    auto b = rt::URLLoader::create(h.runtime());
    auto c = rt::URLLoader::create(h.runtime());
    std::vector<std::string> order;
    for (auto* l : {a.get(), b.get(), c.get()})
        l->addEventListener(rt::EventType::COMPLETE, [&order, l](rt::Event&) { order.push_back(l->data()); });
    b->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { c->close(); });
    a->load(get("https://h/a"));
    b->load(get("https://h/b"));
    c->load(get("https://h/c"));
    h.stepWithMs(1, 50);
    EXPECT_EQ(order, (Lines{"b", "a"}));
}

TEST_F(URLLoaderTest, FailuresAreLoggedWithThePathButNeverTheQuery) {
    rt::LogCapture log;
    server->answer("/api_v1/app_launch.php", Answer::fail(WebError::Refused));
    loader->load(get("https://example.jp/api_v1/app_launch.php?app_id=201&qm_user_id=SeCrEtUsErId"));
    h.step();
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.contains("GET /api_v1/app_launch.php: connection refused"));
    EXPECT_FALSE(log.contains("SeCrEtUsErId"));
    EXPECT_FALSE(log.contains("example.jp"));
    for (const auto& t : events.texts) EXPECT_EQ(t.find("SeCrEtUsErId"), std::string::npos);
}

TEST(WebService, TheRuntimesTransportIsLibcurlUntilAnotherIsInstalled) {
    rt::Headless h;
    auto& web = rt::WebService::of(h.runtime());
    EXPECT_EQ(&web, &rt::WebService::of(h.runtime()));
    EXPECT_NE(std::dynamic_pointer_cast<rt::CurlTransport>(web.transport()), nullptr);
    auto scripted = rt::ScriptedTransport::install(h.runtime());
    EXPECT_EQ(web.transport(), scripted);
}

TEST(WebService, ReplacingTheTransportDropsItsRequestsInFlight) {
    rt::Headless h;
    auto first = rt::ScriptedTransport::install(h.runtime());
    first->answer("/api", Answer::ok("x"));
    auto loader = rt::URLLoader::create(h.runtime());
    EventLog events;
    events.watch(*loader);
    loader->load(rt::URLRequest("https://h/api"));
    auto second = rt::ScriptedTransport::install(h.runtime());
    EXPECT_EQ(first->activeTransfers(), 0u);
    h.step(3);
    EXPECT_TRUE(events.lines.empty());
    second->answer("/api", Answer::ok("y"));
    loader->load(rt::URLRequest("https://h/api"));
    h.step();
    EXPECT_EQ(events.lines, (Lines{"httpStatus:200", "complete"}));
    EXPECT_EQ(loader->data(), "y");
}

TEST(WebService, LoaderOutlivingItsRuntimeIsSafeToDestroyAndRefusesToLoad) {
    std::shared_ptr<rt::URLLoader> loader;
    std::shared_ptr<rt::ScriptedTransport> transport;
    {
        rt::Headless h;
        transport = rt::ScriptedTransport::install(h.runtime());
        transport->answer("/api", Answer::ok("x", 1000));
        loader = rt::URLLoader::create(h.runtime());
        loader->load(rt::URLRequest("https://h/api"));
    }
    EXPECT_EQ(transport->activeTransfers(), 0u);
    EXPECT_THROW(loader->load(rt::URLRequest("https://h/api")), std::logic_error);
    loader.reset();
}

}  // namespace
