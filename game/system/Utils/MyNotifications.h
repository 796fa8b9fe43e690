#pragma once
// Local notifications on one channel: reserve one after a delay, cancel them all, and count a
// start from a notification as an analytics event. Off until initialise, which the game never
// calls, so in play a resume's cancel does nothing and a reservation is refused. The platform's
// notifications are an extension of our own; a device without it (the desktop) is unsupported.
//
// Events of the extension, as status codes with "key:value" pairs joined by "," as the level:
//   "authorisationChanged"  status:<text>
//   "notification"          state:<application state>,startup:<0|1>,id:<id>
//   "action"                state:…,startup:…,id:…,action:<identifier>
//   "groupSelected"         key:<group key>,payloads:<text>
#include <memory>
#include <string>

#include "system/SystemBaseClass.h"

namespace rt {
class Event;
class ExtensionContext;
}  // namespace rt

class MyNotifications : public SystemBaseClass {
  public:
    static constexpr const char* CHANNEL_ID = "app_channel";
    static constexpr const char* CHANNEL_NAME = "アプリからのお知らせ";
    static constexpr const char* SMALL_ICON = "ic_stat_qm_default";

    explicit MyNotifications(bool enableDebugLog = false);
    ~MyNotifications() override;
    MyNotifications(const MyNotifications&) = delete;
    MyNotifications& operator=(const MyNotifications&) = delete;

    void initialize(bool notificationsWhenActive = false);
    void reserveNotification(const std::string& title, const std::string& message, double delaySec,
                             const std::string& channelId = CHANNEL_ID);
    void cancelReservedNotifications();
    bool hasAuthorisation() const;
    bool canOpenDeviceSettings() const;
    void openDeviceSettings();
    void dispose() override;

    bool isSupported() const { return supported_; }
    bool useNotification() const { return useNotification_; }
    bool notificationsWhenActive() const { return notificationsWhenActive_; }
    // Kept for the lifecycle's checks: on once switched on.
    bool isActive() const { return useNotification_; }

  private:
    template <class... A>
    auto callNative(const char* function, A&&... args) const;
    void onStatus(rt::Event& e);

    std::shared_ptr<rt::ExtensionContext> context_;
    bool supported_ = false;
    bool useNotification_ = false;
    bool notificationsWhenActive_ = false;
    bool disposed_ = false;
};
