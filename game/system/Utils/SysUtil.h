#pragma once
// The service facade's page openers: an address in the system browser (or the app of its
// scheme). Failures are ignored; only https and the store schemes are ever opened.
#include <memory>
#include <string>

namespace rt {
class BitmapData;
}

class SysUtil {
  public:
    static void openUrl(const std::string& url);
    static void openPrivacyPolicy();
    static void openLineFriend();
    // The maker's contact page, told the game, its version and the player's id.
    static void openContact();
    static void openReview();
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

    // Seconds played, from the save; 0 when absent.
    static int getPlayTimeSec();
    // A local id of 16 ASCII letters, made and stored on first use.
    static std::string getUserId();
    // The decimal text left-filled with "0" to digit characters; a longer text stays whole.
    static std::string zeroPadding(int number, int digit = 3);
};
