#pragma once
// What carries the web client's requests: libcurl in the game, a scripted stand-in in
// tests. A transport is installed on one runtime through WebService and polled there in
// step 3 of every frame; completions are called from that poll only, never from inside
// start(), and never after cancel().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace rt {

// Why a request got no usable answer. The values are the errorID of the loader's error
// events.
enum class WebError {
    None = 0,
    Timeout = 1,           // the request's time-out ran out
    Refused = 2,           // nothing listens at the address
    BadCertificate = 3,    // the peer's certificate or host name did not verify
    Network = 4,           // any other failure to reach the server or read its answer
    TooLarge = 5,          // the answer exceeds the transport's size limit
    TooManyRedirects = 6,  // more redirects than the transport follows
    HttpStatus = 7,        // an answer arrived with a status of 400 or above
};

// A plain text for the kind ("connection refused").
const char* webErrorText(WebError e);

class WebTransport : public std::enable_shared_from_this<WebTransport> {
  public:
    using TransferId = uint64_t;

    struct Request {
        std::string method = "GET";  // "GET" or "POST"
        std::string url;             // complete, query included
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        int64_t timeoutMs = 0;  // 0: none
    };

    struct Response {
        int status = -1;  // -1 when no answer arrived
        std::string body;
        WebError error = WebError::None;
        std::string detail;  // extra words for the error text; never the address
    };

    using Completion = std::function<void(Response)>;

    virtual ~WebTransport() = default;

    virtual TransferId start(Request request, Completion done) = 0;
    // The completion of a cancelled transfer is never called. Unknown ids are ignored.
    virtual void cancel(TransferId id) = 0;
    // Transfers started and neither completed nor cancelled.
    virtual std::size_t activeTransfers() const = 0;

    // For a frame driver about to let the clock reach clockMs (a headless run moving its
    // virtual clock, a window waiting for the next frame): blocks, in real time, until every
    // transfer on the network has finished or has been in flight as long in real time as it
    // will have been on the clock, so its answer lands on the first frame after it came. A
    // transport that answers on the runtime's own clock (the scripted one) holds nothing.
    virtual void holdClock(int64_t clockMs) { (void)clockMs; }

    // Called by WebService. Detaching drops every transfer without completing it.
    void attach(Runtime& rt);
    void detach();
    Runtime* runtime() const { return runtime_; }

  protected:
    // Runs in step 3 of each frame while attached.
    virtual void poll() = 0;
    virtual void dropAll() = 0;

  private:
    Runtime* runtime_ = nullptr;
    Runtime::PollerId poller_ = 0;
};

}  // namespace rt
