#pragma once
// The service facade: the one way for screens and story code to the platform's services. Pages
// open in the system browser (or the app of their scheme; failures are ignored, only https and the
// store schemes are ever opened); sharing, analytics events, debug data, the push and local
// notification settings and the advert counts go to the services of the lifecycle service and the
// root; play data and a local user id are read from the save.
#include <memory>
#include <string>

namespace rt {
class BitmapData;
}
class JsonValue;

class SysUtil {
  public:
    static void openUrl(const std::string& url);
    static void openPrivacyPolicy();
    static void openLineFriend();
    // The maker's contact page, told the game, its version and the player's id.
    static void openContact();
    static void openReview();
    static void openOfficialTwitter();
    // The device's share sheet with the text, a picture and an address; the game waits while it is open.
    static void openShare(const std::string& message, std::shared_ptr<rt::BitmapData> image = nullptr,
                          const std::string& url = {});
    // The store page of an app of the maker ("qm-" + prefix), not opened.
    static std::string storeRedirectUrl(const std::string& appPrefix = {});

    // Analytics: a number other than -1 adds "-" and the number zero-filled to the digits.
    static void sendEvent(const std::string& eventName, int eventNumber = -1, int eventNumberDigit = 3);
    static void sendEventUnique(const std::string& eventName, int eventNumber = -1, int eventNumberDigit = 3);
    // "Stage-First-" begin (and clear) events; "Stage-Total-" too for a stage not cleared before.
    static void sendStageStartEvent(int stageNo, bool isCleared);
    static void sendStageClearEvent(int stageNo, bool isCleared);
    static void sendStageHintEvent(int stageNo, int hintNo);
    static void sendAfterEvent(int stageNo);

    // Hands className + "-" + eventName and the data to the server access, which sends them only
    // when the server switched debug sending on at launch.
    static void sendDebugData(const std::string& className, const std::string& eventName,
                              const JsonValue& data);

    // The push and local notification settings, forwarded to their services.
    static bool isSupportedPushNotification();
    static bool hasPushNotificationAuth();
    static bool canOpenPushNotificationDeviceSettings();
    static void openPushNotificationDeviceSettings();
    static bool isSupportedLocalNotification();
    static bool hasLocalNotificationAuth();
    static bool canOpenLocalNotificationDeviceSettings();
    static void openLocalNotificationDeviceSettings();
    static void initLocalNotification(bool enableNotificationsWhenActive = false);
    static void reserveLocalNotification(const std::string& title, const std::string& message,
                                         double delaySec, const std::string& channelId = "app_channel");
    static void cancelReservedLocalNotifications();

    // Seconds played, from the save; 0 when absent.
    static int getPlayTimeSec();
    // The video interstitials and the rewarded videos seen, as the advert manager counts them.
    static int getISViewsCount();
    static int getRVViewsCount();
    // The play time and both advert counts back to 0, written to the save at once.
    static void resetPlayData();
    // A local id of 16 ASCII letters, made and stored on first use.
    static std::string getUserId();
    // The decimal text left-filled with "0" to digit characters; a longer text stays whole.
    static std::string zeroPadding(int number, int digit = 3);
};
