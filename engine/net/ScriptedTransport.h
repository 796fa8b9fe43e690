#pragma once
// A transport for tests: answers come from what the test registered, after delays in the
// runtime's (virtual) milliseconds, and every request is recorded.
//
// An answer is chosen when the request starts: the handler first (when it gives one), then
// the next one-time answer of the address, then the standing answer of the address, then
// the fallback (a refusal unless set). An address key with a scheme ("https://h/p")
// matches scheme, host and path; a key without ("/p") matches the path alone. The query
// never takes part in matching.
//
// Timing: an answer or failure is delivered in the first frame whose clock has reached
// start + delay, and never in the frame that sent the request. A request with a
// time-out fails with WebError::Timeout at start + time-out when its answer would come at
// or after that; a Timeout answer is a silent server (it fails at the request's time-out,
// or never without one).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/URLVariables.h"
#include "engine/net/WebTransport.h"

namespace rt {

class ScriptedTransport : public WebTransport {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        int64_t delayMs = 0;
        WebError failure = WebError::None;  // set: no answer arrives, this failure does

        static Answer ok(std::string body, int64_t delayMs = 0) { return {200, std::move(body), delayMs}; }
        static Answer withStatus(int status, std::string body = {}, int64_t delayMs = 0) {
            return {status, std::move(body), delayMs};
        }
        static Answer fail(WebError kind, int64_t delayMs = 0) { return {-1, {}, delayMs, kind}; }
    };

    struct Recorded : Request {
        int64_t sentAtMs = 0;  // the runtime's clock when the request started

        std::string path() const;
        std::string query() const;
        // The value of the first header of that name (any case), or the empty text.
        std::string header(std::string_view name) const;
        // The query and the body decoded as form variables (throw when not of that form).
        URLVariables queryVariables() const { return URLVariables(query()); }
        URLVariables formVariables() const { return URLVariables(body); }
    };

    using Handler = std::function<std::optional<Answer>(const Recorded&)>;

    // Installs a new scripted transport as the runtime's.
    static std::shared_ptr<ScriptedTransport> install(Runtime& rt);

    void answer(std::string key, Answer a);
    void answerOnce(std::string key, Answer a);
    void setHandler(Handler h) { handler_ = std::move(h); }
    void setFallback(Answer a) { fallback_ = std::move(a); }

    const std::vector<Recorded>& requests() const { return requests_; }
    std::vector<Recorded> requestsTo(std::string_view key) const;
    void clearRequests() { requests_.clear(); }

    TransferId start(Request request, Completion done) override;
    void cancel(TransferId id) override;
    std::size_t activeTransfers() const override { return pending_.size(); }

  protected:
    void poll() override;
    void dropAll() override { pending_.clear(); }

  private:
    struct Pending {
        TransferId id;
        uint64_t startFrame;  // answers come in a later frame than the one that sent them
        int64_t dueMs;        // INT64_MAX: never
        Response response;
        Completion done;
    };

    static bool matches(std::string_view key, const Recorded& r);
    Answer choose(const Recorded& r);

    Handler handler_;
    std::vector<std::pair<std::string, std::deque<Answer>>> once_;
    std::vector<std::pair<std::string, Answer>> standing_;
    Answer fallback_ = Answer::fail(WebError::Refused);
    std::vector<Recorded> requests_;
    std::vector<Pending> pending_;
    TransferId nextId_ = 1;
};

}  // namespace rt
