#pragma once
// The stand-in of the game maker's server without its sockets: every endpoint
// the game calls, the control endpoint for fault injection, and the state
// behind them. `handle` is safe to call from several threads at once; the save
// transfer's PIN hashing runs beside other requests, everything else one at a time.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/FaultTable.h"
#include "server/FormCodec.h"
#include "server/HttpTypes.h"
#include "server/RandomBytes.h"
#include "server/SaveTransfer.h"
#include "server/ServerStore.h"

namespace velmora::server {

struct ServerSettings {
    int64_t appId = 201;
    std::string appPrefix = "vemo";
    // The launch check asks the game for debug data.
    bool sendDebug = false;
    // The version the review-mode switch names; empty names none, so review mode stays off.
    std::string reviewVersion;
    int64_t transferLifetimeSeconds = 24 * 60 * 60;
    int64_t transfersPerDevicePerDay = 20;
    // Saves one client address may upload in 24 hours, whatever device ids it sends.
    int64_t uploadsPerAddressPerDay = 60;
    // The key of the stored code hashes (see TransferPolicy). Empty draws one for
    // this run only, so transfers do not outlive it; the program reads it from a file.
    std::string codeKey;
    std::size_t maxSaveBytes = 8u << 20;
    std::size_t maxDebugBytes = 64u << 10;

    // The largest request body worth reading: a save of the largest size in
    // Base64, percent-escaped at worst, with room for the other fields. Only the two
    // requests that carry a save may send that much (see ServerCore::bodyLimit).
    std::size_t maxRequestBytes() const { return (maxSaveBytes + 2) / 3 * 4 * 3 + (64u << 10); }
};

// The body limit of every request that carries no save, nor debug data, nor a fault rule.
inline constexpr std::size_t kSmallBodyBytes = 4u << 10;

class ServerCore {
  public:
    ServerCore(ServerStore& store, Clock& clock, RandomBytes& random, ServerSettings settings);

    HttpResponse handle(const HttpRequest& request);

    // The largest body a request for this path may carry, whatever its method: the save's
    // size for the two requests that carry a save, the debug data's and a fault rule's for
    // theirs, and kSmallBodyBytes for the rest and for unknown paths. Safe from any thread.
    std::size_t bodyLimit(std::string_view path) const;
    // The largest of those limits.
    std::size_t largestBodyLimit() const;

    // Rules given on the command line, before serving starts.
    void addFault(FaultRule rule);
    ServerSettings settings();

  private:
    enum class Kind { Api, Transfer, Page, Text };
    using Handler = HttpResponse (ServerCore::*)(const HttpRequest&);
    struct Route {
        const char* method;
        std::string path;
        Kind kind;
        Handler handler;
        std::size_t maxBody = kSmallBodyBytes;
    };

    const Route* findRoute(const HttpRequest& request) const;
    HttpResponse applyFault(const FaultRule& rule, const HttpRequest& request);
    static HttpResponse invalidAnswer(Kind kind, int status);

    HttpResponse appLaunch(const HttpRequest& request);
    HttpResponse getTime(const HttpRequest& request);
    HttpResponse sendDebugData(const HttpRequest& request);
    HttpResponse installPing(const HttpRequest& request);

    HttpResponse getSavekey(const HttpRequest& request);
    HttpResponse saveJson(const HttpRequest& request);
    HttpResponse saveCan(const HttpRequest& request);
    HttpResponse saveGet(const HttpRequest& request);
    HttpResponse saveCheck(const HttpRequest& request);
    HttpResponse saveComp(const HttpRequest& request);

    HttpResponse getShinsei(const HttpRequest& request);
    HttpResponse getMax(const HttpRequest& request);
    HttpResponse sendEvent(const HttpRequest& request);
    HttpResponse tenjinStat(const HttpRequest& request);

    HttpResponse appWallPage(const HttpRequest& request);
    HttpResponse fullScreenAdPage(const HttpRequest& request);
    HttpResponse contactPage(const HttpRequest& request);
    HttpResponse reviewPage(const HttpRequest& request);
    HttpResponse linePage(const HttpRequest& request);
    HttpResponse lineFriendPage(const HttpRequest& request);
    HttpResponse storeRedirectPage(const HttpRequest& request);

    HttpResponse control(const HttpRequest& request);

    std::string newUserId();
    bool isOurApp(std::string_view text) const;

    std::mutex mutex_;
    ServerStore& store_;
    Clock& clock_;
    RandomBytes& random_;
    ServerSettings settings_;
    SaveTransfer transfer_;
    FaultTable faults_;
    std::vector<Route> routes_;
    std::size_t controlBodyLimit_;
};

// Paths under this prefix are the control endpoint; they answer loopback peers only.
inline constexpr std::string_view kControlPrefix = "/_control/";

bool isLoopbackPeer(std::string_view address);

}  // namespace velmora::server
