#pragma once
// The iOS push registration: subscribes to remote notifications through the device's remote
// notifier (an extension of our own) and registers the device token it receives with the maker's
// push registration server, with the game's push id and the APNs environment of the application
// descriptor. One object serves one registration and calls back once, as soon as the token has
// been sent; without a notification style, or without a token, nothing is sent and the callback
// stays pending. The server's answer is reported to onServerAnswer (true for 2xx), which the push
// service takes as the mark of the registration ("System.QpPushFlg").
//
// The notifier: "SupportedNotificationStyles" (a count), "Subscribe"; status reports "token"
// (level: the device token), "notification", "status" (level: a code).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"

class ApiHelper;
namespace rt {
class Event;
class ExtensionContext;
}  // namespace rt

class QpPushIOS {
  public:
    static constexpr const char* PATH = "/APN/regist.php";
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
    std::shared_ptr<rt::ExtensionContext> notifier_;
    std::shared_ptr<ApiHelper> api_;
    bool serverRegistered_ = false;
    rt::Liveness alive_;
};
