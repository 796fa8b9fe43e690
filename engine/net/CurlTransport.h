#pragma once
// The game's transport: libcurl's multi interface, one multi handle per transport (so one
// per runtime), driven without blocking in each frame's poll, and between frames while the
// frame driver holds the clock (holdClock): a headless run waits for the network in real
// time while anything is in flight and runs free otherwise; a window moves the transfers
// on while it waits for its next frame. An answer is delivered on the first frame whose clock
// has reached its start on the clock plus the real time it took, so a run that steps slower
// than real time still sees it on the frame a paced run would. Certificates and host names are always
// verified; only http and https are spoken, also on redirects.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/WebTransport.h"

namespace rt {

struct CurlOptions {
    // A PEM file of the certificate authorities to trust instead of the system's (the local
    // stand-in of the maker's server signs with its own). Empty: the system's.
    std::string caFile;
    long maxRedirects = 5;
    int64_t maxResponseBytes = 64 * 1024 * 1024;  // 0: no limit
};

class CurlTransport : public WebTransport {
  public:
    using Options = CurlOptions;

    static std::shared_ptr<CurlTransport> create(Options options = {});
    // Creates one and installs it as the runtime's transport.
    static std::shared_ptr<CurlTransport> install(Runtime& rt, Options options = {});

    explicit CurlTransport(Options options);
    ~CurlTransport() override;

    const Options& options() const { return options_; }

    TransferId start(Request request, Completion done) override;
    void cancel(TransferId id) override;
    std::size_t activeTransfers() const override;
    // Waits on the transfers' sockets (curl_multi_poll) until each has finished or reached
    // its real deadline: its real start plus the clock time from its start to clockMs. A
    // transfer with a time-out is ended by libcurl at it, so no hold outlasts it.
    void holdClock(int64_t clockMs) override;

  protected:
    void poll() override;
    void dropAll() override;

  private:
    struct Impl;
    Options options_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
