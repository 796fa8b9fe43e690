#pragma once
// The iOS push registration: subscribes to remote notifications through the device's remote
// notifier (an extension of our own) and registers the device token it receives with the maker's
// push registration server, with the game's push id and the APNs environment of the application
// descriptor. One object serves one registration and calls back once: when the token has been
// sent, or as a failure when the device has no notification style or no token comes within 60 s.
// The server's 2xx answer is what marks the device as registered ("System.QpPushFlg").
//
// The notifier: "SupportedNotificationStyles" (a count), "Subscribe"; status reports "token"
// (level: the device token), "notification", "status" (level: a code).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Timers.h"
#include "engine/core/Weak.h"

class ApiHelper;
namespace rt {
class Event;
class ExtensionContext;
}  // namespace rt

class QpPushIOS {
  public:
    static constexpr const char* PATH = "/APN/regist.php";
    static constexpr int64_t TOKEN_WAIT_MS = 60000;
    using Completion = std::function<void(bool success)>;

    QpPushIOS(std::string appId, std::string clientId, std::string host);
    ~QpPushIOS();
    QpPushIOS(const QpPushIOS&) = delete;
    QpPushIOS& operator=(const QpPushIOS&) = delete;

    // "production", "development", or none when the descriptor names neither.
    static std::optional<std::string> environmentOf(std::string descriptorText);

    void _regist(Completion completionCallback);
    const std::optional<std::string>& apnsEnvironment() const { return env_; }
    bool serverRegistered() const { return serverRegistered_; }
    // Called with the server's verdict when it answers (true for 2xx).
    std::function<void(bool)> onServerAnswer;

  private:
    void onStatus(rt::Event& e);
    void finish(bool success);

    std::string appId_, clientId_, host_;
    std::optional<std::string> env_;
    int64_t lastSubscription_ = 0;
    Completion completion_;
    std::optional<rt::TimerId> tokenTimer_;
    std::shared_ptr<rt::ExtensionContext> notifier_;
    std::shared_ptr<ApiHelper> api_;
    bool serverRegistered_ = false;
    rt::Liveness alive_;
};
