#pragma once
// The runtime's web service: which transport the loaders of that runtime send through.
// The libcurl transport is made on first use unless another was installed, so a test
// installs the scripted one (ScriptedTransport::install) before anything loads.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/net/WebTransport.h"

namespace rt {

class WebService : public std::enable_shared_from_this<WebService> {
  public:
    explicit WebService(Runtime& rt) : runtime_(rt) {}
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // The runtime's service, created on first use.
    static WebService& of(Runtime& rt);

    std::shared_ptr<WebTransport> transport();
    // Requests in flight on the transport replaced are dropped: they deliver nothing.
    void setTransport(std::shared_ptr<WebTransport> transport);

    Runtime& runtime() { return runtime_; }

    // Called by a frame driver before the clock reaches clockMs: waits for the runtime's
    // real transfers in flight (see WebTransport::holdClock). Returns at once when the
    // runtime has no web service or nothing real is in flight.
    static void holdClock(Runtime& rt, int64_t clockMs);

  private:
    Runtime& runtime_;
    std::shared_ptr<WebTransport> transport_;
};

}  // namespace rt
