#pragma once
// Remote notifications: the platform's push service set up, permission asked, the device
// registered, and its token uploaded to the maker's push-token server when it changes and at least
// every 7 days after the last successful upload; on iOS the device registers with the maker's push
// registration instead (QpPushIOS), and the mark of that registration ("System.QpPushFlg", set
// once the server has taken the token) stands for the permission. Notifications that arrive are
// only logged. The push service is an extension of our
// own; a device without it (the desktop) answers as unsupported and calls back at once.
//
// The extension: "IsSupported", "GetVersion", "Initialize"(service, sandbox, whileActive,
// categories, channels), "GetAuthorisationStatus" (a status text), "RequestAuthorisation",
// "Register", "CanOpenDeviceSettings", "OpenDeviceSettings"; status reports "authorisationChanged"
// (level: status), "registrationChanged" and "registerSuccess" (level: token), "registerFailed",
// "error", "unregistered" (level: "code:…,data:…"), "notification" (level: details).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "system/SystemBaseClass.h"

class ApiHelper;
class QpPushIOS;
namespace rt {
class Event;
class ExtensionContext;
}  // namespace rt

class MyPushNotifications : public SystemBaseClass {
  public:
    static constexpr int TOKEN_RESEND_DAYS = 7;
    static constexpr const char* PATH = "/api/v1/firebase_token";
    static constexpr const char* KEY_TOKEN = "System.FCMToken";
    static constexpr const char* KEY_SENT_AT = "System.FCMTokenSentAt";
    static constexpr const char* KEY_QP_PUSH = "System.QpPushFlg";
    static constexpr const char* NOT_DETERMINED = "not_determined";
    static constexpr const char* AUTHORISED = "authorised";

    explicit MyPushNotifications(bool enableDebugLog = false);
    ~MyPushNotifications() override;
    MyPushNotifications(const MyPushNotifications&) = delete;
    MyPushNotifications& operator=(const MyPushNotifications&) = delete;

    virtual void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);
    virtual bool isSupported() const { return supported_; }
    std::string authorisationStatus() const;
    virtual bool isAuthorisationRequired() const;
    virtual bool hasAuthorisation() const;
    std::optional<std::string> fcmToken() const;
    // Calls back once, when the question has ended (at once when there is nothing to ask). A
    // second request while the question is open takes its place; the first is answered at once.
    virtual void requestAuthorisation(std::function<void()> callback);
    // Calls back once, when the registration has ended (at once when it is skipped).
    virtual void registerPush(std::function<void()> callback);
    virtual void checkAuthStatusUpdate();
    bool canOpenDeviceSettings() const;
    void openDeviceSettings();
    void dispose() override;

    bool isInitialized() const { return initialized_; }
    bool isRegistering() const { return registering_; }
    bool isRegistered() const { return registered_; }
    const std::string& env() const { return env_; }

    // The date text of the save ("Sun Dec 27 21:58:00 GMT+0900 2026"), and back; none when unreadable.
    static std::string dateText(int64_t unixMs, int offsetMinutes);
    static std::optional<int64_t> parseDateText(const std::string& text);

  private:
    template <class... A>
    auto callNative(const char* function, A&&... args) const;
    void onStatus(rt::Event& e);
    void tokenCheck(const std::string& token);
    void upload(const std::string& token, const std::optional<std::string>& oldToken);
    void registrationEnded(bool success);
    void iosRegister();

    std::shared_ptr<rt::ExtensionContext> context_;
    std::shared_ptr<ApiHelper> api_;
    // The iOS registration under way; kept until the next one or the end of the service.
    std::unique_ptr<QpPushIOS> ios_;
    int uploadTries_ = 0;
    bool supported_ = false;
    bool initialized_ = false;
    bool registering_ = false;
    bool registered_ = false;
    bool useIosRegistration_ = false;
    bool awaitingAuthorisation_ = false;
    bool disposed_ = false;
    std::string os_;
    std::string env_;
    std::string uploadingToken_;
    std::function<void()> authorisationCallback_;
    std::function<void()> registrationCallback_;
    rt::Liveness alive_;
};
