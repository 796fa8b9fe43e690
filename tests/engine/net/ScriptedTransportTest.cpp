// The scripted transport on its own: what it records and which answer it picks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/net/ScriptedTransport.h"
#include "engine/net/URLLoader.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using rt::WebError;

class ScriptedTransportTest : public ::testing::Test {
  protected:
    rt::Headless h;
    // Initialised after h because it needs the runtime; the order of these two members must stay.
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());

    // Loads and steps one frame; gives the status and the body or the error kind.
    std::string fetch(const rt::URLRequest& r) {
        auto l = rt::URLLoader::create(h.runtime());
        // Stays "nothing" when the single step below brings no event, as with an answer that has a
        // delay longer than one frame.
        std::string got = "nothing";
        // Captures the loader by reference: a copy of the shared pointer inside its own listener
        // would keep the loader alive for good.
        l->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { got = "complete:" + l->data(); });
        for (auto type : {rt::EventType::IO_ERROR, rt::EventType::SECURITY_ERROR}) {
            l->addEventListener(type, [&](rt::Event& e) {
                got = e.type() + ":" + std::to_string(static_cast<rt::ErrorEvent&>(e).errorID);
            });
        }
        l->load(r);
        // One frame is enough for an answer without delay, since it arrives in the first step
        // after load().
        h.step();
        return got;
    }
    std::string fetch(const std::string& url) { return fetch(rt::URLRequest(url)); }
};

TEST_F(ScriptedTransportTest, RecordsEveryRequestAsSent) {
    server->answer("/ikou_ver2/save_can.php", Answer::ok("res_stat=ok"));
    // Moves the clock on by three frames, so the sending time checked below is not simply zero.
    h.step(3);
    rt::URLVariables form;
    form.set("savekey", "ABCD EFG");
    form.set("rand_id", "12&4");
    rt::URLRequest r("http://maker.example/ikou_ver2/save_can.php?xram=77&xtime=1767225600125");
    r.method = rt::URLRequestMethod::POST;
    r.data = form;
    r.timeoutMs = 5000;
    r.requestHeaders.push_back({"X-App", "vemo"});
    EXPECT_EQ(fetch(r), "complete:res_stat=ok");

    ASSERT_EQ(server->requests().size(), 1u);
    const auto& got = server->requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.url, "http://maker.example/ikou_ver2/save_can.php?xram=77&xtime=1767225600125");
    EXPECT_EQ(got.path(), "/ikou_ver2/save_can.php");
    EXPECT_EQ(got.queryVariables().get("xram"), "77");
    // The space becomes %20 and the ampersand %26; unescaped, "12&4" would fall apart into two
    // variables when read back.
    EXPECT_EQ(got.body, "savekey=ABCD%20EFG&rand_id=12%264");
    EXPECT_EQ(got.formVariables(), form);
    // Header names are found whatever their case. The test never sets this one: it comes with the
    // form data.
    EXPECT_EQ(got.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.header("X-APP"), "vemo");
    EXPECT_EQ(got.header("absent"), "");
    EXPECT_EQ(got.timeoutMs, 5000);
    EXPECT_EQ(got.sentAtMs, h.runtime().now() - 42);  // sent before the last step

    fetch("http://maker.example/other");
    // A request can be looked up by its path alone, which leaves out the query, or by a URL with
    // scheme and host. The second address has no answer registered, and its request is recorded
    // all the same.
    EXPECT_EQ(server->requestsTo("/ikou_ver2/save_can.php").size(), 1u);
    EXPECT_EQ(server->requestsTo("http://maker.example/other").size(), 1u);
    server->clearRequests();
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(ScriptedTransportTest, HandlerComesFirstThenOneTimeAnswersThenTheStandingOneThenTheFallback) {
    // Registered first, yet used only after both one-time answers are spent. Those go out in the
    // order they were added: the refusal as error 2, then the 503 as error 7.
    server->answer("/api", Answer::ok("standing"));
    server->answerOnce("/api", Answer::fail(WebError::Refused));
    server->answerOnce("/api", Answer::withStatus(503));
    EXPECT_EQ(fetch("https://h/api"), "ioError:2");
    EXPECT_EQ(fetch("https://h/api"), "ioError:7");
    EXPECT_EQ(fetch("https://h/api"), "complete:standing");
    EXPECT_EQ(fetch("https://h/api"), "complete:standing");

    EXPECT_EQ(fetch("https://h/unknown"), "ioError:2");  // nothing registered: refused
    server->setFallback(Answer::withStatus(200, "fallback"));
    EXPECT_EQ(fetch("https://h/unknown"), "complete:fallback");

    // A handler that returns nothing passes the request on to the registered answers, so mode=act
    // is handled here and mode=ini gets the standing one.
    server->setHandler([](const rt::ScriptedTransport::Recorded& r) -> std::optional<Answer> {
        if (r.queryVariables().get("mode") == "act") return Answer::ok("handled");
        return std::nullopt;
    });
    EXPECT_EQ(fetch("https://h/api?mode=act"), "complete:handled");
    EXPECT_EQ(fetch("https://h/api?mode=ini"), "complete:standing");
}

TEST_F(ScriptedTransportTest, KeysWithASchemeMatchTheHostAndKeysWithoutMatchThePathAlone) {
    // The first fetch fits both keys and gets the answer of the fuller one. The scheme counts as
    // part of such a key, so http on the same host falls to the path key. The query is ignored,
    // and a path must match whole: /p does not cover /p/q.
    server->answer("https://a.example/p", Answer::ok("a"));
    server->answer("/p", Answer::ok("any host"));
    EXPECT_EQ(fetch("https://a.example/p?x=1"), "complete:a");
    EXPECT_EQ(fetch("https://b.example/p?x=1"), "complete:any host");
    EXPECT_EQ(fetch("http://a.example/p"), "complete:any host");
    EXPECT_EQ(fetch("https://a.example/p/q"), "ioError:2");
}

TEST_F(ScriptedTransportTest, VirtualTimeDecidesBetweenAnswerAndTimeOut) {
    struct Case {
        int64_t delayMs, timeoutMs;
        std::string outcome;
        int64_t arrivesAtMs;
    };
    // An answer due 1 ms before the time-out wins, while a tie at 5000 goes to the time-out.
    const std::vector<Case> cases = {
        {4999, 5000, "complete", 4999},
        {5000, 5000, "timeout", 5000},
        {90000, 0, "complete", 90000},  // no time-out of its own: waits as long as it takes
        {0, 5000, "complete", 0},
    };
    for (const auto& c : cases) {
        // Registering the same key again replaces the standing answer of the case before.
        server->answer("/t", Answer::ok("x", c.delayMs));
        auto l = rt::URLLoader::create(h.runtime());
        std::string outcome;
        int64_t at = -1;
        const int64_t start = h.runtime().now();
        l->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) {
            outcome = "complete";
            at = h.runtime().now() - start;
        });
        l->addEventListener(rt::EventType::IO_ERROR, [&](rt::Event& e) {
            outcome = static_cast<rt::ErrorEvent&>(e).errorID == static_cast<int>(WebError::Timeout)
                          ? "timeout"
                          : "other";
            at = h.runtime().now() - start;
        });
        rt::URLRequest r("https://h/t");
        r.timeoutMs = c.timeoutMs;
        l->load(r);
        // Frames of one millisecond make the arrival time exact; the cap of 200000 leaves ample
        // room for the longest wait of 90000.
        for (int i = 0; i < 200000 && outcome.empty(); ++i) h.stepWithMs(1, 1);
        EXPECT_EQ(outcome, c.outcome) << c.delayMs << "/" << c.timeoutMs;
        // Delivered in the first frame at or after the due time, never the frame that sent it.
        EXPECT_EQ(at, std::max<int64_t>(c.arrivesAtMs, 1)) << c.delayMs << "/" << c.timeoutMs;
    }
}

TEST_F(ScriptedTransportTest, ScriptedAnswersKeepTheInstantClock) {
    // Half a minute on the clock: the scripted answer holds nothing in real time.
    server->answer("/late", Answer::ok("x", 30000));
    auto l = rt::URLLoader::create(h.runtime());
    bool done = false;
    l->addEventListener(rt::EventType::COMPLETE, [&](rt::Event&) { done = true; });
    const int64_t start = h.runtime().now();
    const auto realStart = std::chrono::steady_clock::now();
    rt::URLRequest r("https://h/late");
    r.timeoutMs = 0;
    l->load(r);
    int frames = 0;
    for (; frames < 5000 && !done; ++frames) h.step();
    EXPECT_TRUE(done);
    // 714 frames make 29988 ms, just short of the due time, and 715 make 30030. The count includes
    // the step that delivers, since the increment runs before the loop tests done.
    EXPECT_EQ(frames, 715);  // the first 42 ms frame at or after 30 s
    EXPECT_GE(h.runtime().now() - start, 30000);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));
}

TEST_F(ScriptedTransportTest, RequestSentFromInputInStep2IsAnsweredInTheNextFrame) {
    server->answer("/api", Answer::ok("x"));
    auto l = rt::URLLoader::create(h.runtime());
    // Zero stands for not yet completed, which the check after the first step relies on.
    uint64_t completedInFrame = 0;
    l->addEventListener(rt::EventType::COMPLETE,
                        [&](rt::Event&) { completedInFrame = h.runtime().frameIndex(); });
    struct Router : rt::InputRouter {
        std::function<void()> onPointer;
        void routePointer(const rt::PointerInput&) override { onPointer(); }
    } router;
    // The request is sent from inside a step, while input is being routed, and not between two
    // frames as in the other tests.
    router.onPointer = [&] { l->load(rt::URLRequest("https://h/api")); };
    h.runtime().setInputRouter(&router);
    h.pointerDown(1, 1);
    h.step();
    const uint64_t sentInFrame = h.runtime().frameIndex();
    EXPECT_EQ(completedInFrame, 0u);
    h.step();
    // The answer has no delay, but the frame that sent the request must not deliver it as well;
    // the next one does.
    EXPECT_EQ(completedInFrame, sentInFrame + 1);
    // The router is a local object and the runtime outlives this test body, so the pointer is
    // taken back before the router goes away.
    h.runtime().setInputRouter(nullptr);
}

TEST_F(ScriptedTransportTest, StartingOutsideARuntimeIsAProgrammerError) {
    // Created directly and not through install(), so it belongs to no runtime; start() reports
    // that by throwing at once.
    rt::ScriptedTransport loose;
    EXPECT_THROW(loose.start({}, [](rt::WebTransport::Response) {}), std::logic_error);
}

}  // namespace
