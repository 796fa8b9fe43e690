#pragma once
// Loads one web request at a time and reports it with events, delivered on the game
// thread in step 3 of the frame, never from inside load():
//   "httpStatus" (HTTPStatusEvent: the status, -1 when no answer arrived), always first;
//   then exactly one of
//   "complete" (Event): an answer with a status below 400; data() holds its body;
//   "ioError" (ErrorEvent): time-out, refusal, network failure, an over-long answer, or
//       a status of 400 or above (data() then holds that answer's body);
//   "securityError" (ErrorEvent): the peer's certificate or host name did not verify.
// The error events carry a text naming the failure and the address's path (never its
// query) and the WebError as errorID. After close(), after a new load(), or once the
// loader is gone, nothing more of the earlier request is delivered. A listener may close
// the loader, load again, or drop the last reference to it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPStatusEvent.h"
#include "engine/net/URLRequest.h"
#include "engine/net/WebService.h"
#include "engine/net/WebTransport.h"

namespace rt {

class URLLoader : public EventDispatcher, public std::enable_shared_from_this<URLLoader> {
    struct Private {
        explicit Private() = default;
    };

  public:
    // A loader on the given runtime (the current one by default).
    static std::shared_ptr<URLLoader> create();
    static std::shared_ptr<URLLoader> create(Runtime& rt);

    URLLoader(Private, std::weak_ptr<WebService> service) : service_(std::move(service)) {}
    ~URLLoader() override;

    // Closes a request still running, then sends this one. Throws std::invalid_argument
    // for a malformed request (URLRequest::prepare) without touching the running one.
    void load(const URLRequest& request);
    // Cancels the running request, if any; it delivers nothing afterwards.
    void close();

    // The body of the last answer (cleared by load()).
    const std::string& data() const { return data_; }
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    bool running() const { return transfer_ != 0; }

  private:
    void finish(uint64_t generation, WebTransport::Response response);

    std::weak_ptr<WebService> service_;
    std::weak_ptr<WebTransport> transport_;
    WebTransport::TransferId transfer_ = 0;
    uint64_t generation_ = 0;
    std::string method_;
    std::string path_;
    int64_t timeoutMs_ = 0;
    std::string data_;
    std::size_t bytesLoaded_ = 0;
};

}  // namespace rt
