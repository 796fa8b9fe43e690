/*
 * Gives game code static shortcuts to web pages, analytics, notifications, advert counts, saved
 * play data and sharing. Calls find their service through Main or MainShori at the moment of use,
 * and where it is absent they mostly do nothing or return false, 0 or an empty string. The
 * exceptions are openContact() and sendDebugData(), which throw when the game runs without a
 * server access manager.
 */
#include "system/Utils/SysUtil.h"

#include <stdexcept>

#include "Main.h"
#include "engine/core/Runtime.h"
#include "engine/net/URLVariables.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/SaveTransfer.h"
#include "system/ServerAccess/ServerAccessManager.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/MyNotifications.h"
#include "system/Utils/MyPushNotifications.h"
#include "system/Utils/MyShare.h"

// Failures are swallowed here, so callers cannot learn whether the page opened.
void SysUtil::openUrl(const std::string& url) {
    rt::Runtime* rt = rt::Runtime::currentOrNull();
    if (!rt) return;
    try {
        GameDevice::of(*rt).openUrl(url);
    } catch (...) {
        // Opening a page never stops the game.
    }
}

void SysUtil::openPrivacyPolicy() {
    if (Main::running()) openUrl("https://" + Main::root().web_domain + "/app_p/privacy.html");
}

void SysUtil::openLineFriend() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    openUrl("https://" + root.domain + "/qm-friend?" + std::to_string(root.appID) + "-banner");
}

void SysUtil::openContact() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    // Thrown outside openUrl(), so its catch does not hide this: a game that offers the contact
    // page must have the manager set up.
    if (!root.serverAccess) throw std::logic_error("問い合わせを使うには ServerAccessManager が必要。");
    // Before the maker's server has given an id, the page is told none.
    const std::string user = root.serverAccess->userId().value_or("");
    // The name, version and id are percent-encoded so that a space or "&" in them cannot break up
    // the query.
    openUrl("https://" + root.domain + "/api_v1/toiawase.php?app_name=" + rt::percentEncode(root.appName) +
            "&app_ver=" + rt::percentEncode(MainShori::vNo) + "&qm_user_id=" + rt::percentEncode(user));
}

void SysUtil::openReview() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    openUrl("https://" + root.domain + "/api_v1/review.php?app_id=" + std::to_string(root.appID));
}

void SysUtil::openOfficialTwitter() {
    if (Main::running()) openUrl(Main::root().official_twitter_url);
}

// An empty prefix means this game's own; "abc" gives a path of "/qm-abc". When the game is not
// running the result is empty, so check it before opening it.
std::string SysUtil::storeRedirectUrl(const std::string& appPrefix) {
    if (!Main::running()) return {};
    const Main& root = Main::root();
    return "https://" + root.domain + "/qm-" + (appPrefix.empty() ? root.appPrefix : appPrefix);
}

namespace {

// This and the next three helpers return a borrowed pointer, or null when the owner or the service
// is missing. Callers check it and use it at once, without keeping it.
MyAnalytics* analytics() {
    return MainShori::instance ? MainShori::instance->analytics.get() : nullptr;
}

MyPushNotifications* push() {
    return MainShori::instance ? MainShori::instance->pushNotification.get() : nullptr;
}

MyNotifications* notifications() {
    return MainShori::instance ? MainShori::instance->notification.get() : nullptr;
}

AdManager* adverts() {
    return Main::running() ? Main::root().adManager.get() : nullptr;
}

// -1 means "no number" and leaves the name as it is. Otherwise the padded number follows a hyphen:
// "stage", 7 and 3 digits give "stage-007".
std::string withNumber(const std::string& name, int number, int digit) {
    return number == -1 ? name : name + "-" + SysUtil::zeroPadding(number, digit);
}

}  // namespace

void SysUtil::sendEvent(const std::string& eventName, int eventNumber, int eventNumberDigit) {
    if (auto* a = analytics()) a->sendEvent(withNumber(eventName, eventNumber, eventNumberDigit));
}

void SysUtil::sendEventUnique(const std::string& eventName, int eventNumber, int eventNumberDigit) {
    if (auto* a = analytics()) a->sendEventUnique(withNumber(eventName, eventNumber, eventNumberDigit));
}

// Start and clear events share one analytics call: its second argument is false for a start and
// true for a clear. The third is isCleared turned round, so it is true for a stage not cleared
// yet.
void SysUtil::sendStageStartEvent(int stageNo, bool isCleared) {
    if (auto* a = analytics()) a->sendStageEvent(stageNo, false, !isCleared);
}

void SysUtil::sendStageClearEvent(int stageNo, bool isCleared) {
    if (auto* a = analytics()) a->sendStageEvent(stageNo, true, !isCleared);
}

void SysUtil::sendStageHintEvent(int stageNo, int hintNo) {
    // Stage and hint number are both part of the name, so uniqueness applies to the pair and not
    // to the stage alone.
    if (auto* a = analytics()) a->sendEventUnique("hint-" + zeroPadding(stageNo) + "-" + zeroPadding(hintNo));
}

void SysUtil::sendAfterEvent(int stageNo) {
    if (auto* a = analytics()) a->sendEvent("AfterPart-" + zeroPadding(stageNo));
}

void SysUtil::sendDebugData(const std::string& className, const std::string& eventName,
                            const JsonValue& data) {
    if (!Main::running()) return;
    const Main& root = Main::root();
    // Without a running game the call is quietly ignored, but a running game without the manager
    // is treated as a programming error.
    if (!root.serverAccess)
        throw std::logic_error("デバッグデータ送信を使うには ServerAccessManager が必要。");
    root.serverAccess->sendDebugData(className + "-" + eventName, data);
}

// False can also mean that the push service does not exist, so this and the queries below can be
// asked at any time, even before start-up has finished.
bool SysUtil::isSupportedPushNotification() {
    return push() && push()->isSupported();
}

bool SysUtil::hasPushNotificationAuth() {
    return push() && push()->hasAuthorisation();
}

bool SysUtil::canOpenPushNotificationDeviceSettings() {
    return push() && push()->canOpenDeviceSettings();
}

void SysUtil::openPushNotificationDeviceSettings() {
    if (auto* p = push()) p->openDeviceSettings();
}

bool SysUtil::isSupportedLocalNotification() {
    return notifications() && notifications()->isSupported();
}

bool SysUtil::hasLocalNotificationAuth() {
    return notifications() && notifications()->hasAuthorisation();
}

bool SysUtil::canOpenLocalNotificationDeviceSettings() {
    return notifications() && notifications()->canOpenDeviceSettings();
}

void SysUtil::openLocalNotificationDeviceSettings() {
    if (auto* n = notifications()) n->openDeviceSettings();
}

void SysUtil::initLocalNotification(bool enableNotificationsWhenActive) {
    if (auto* n = notifications()) n->initialize(enableNotificationsWhenActive);
}

// Without a notification service the reservation is dropped and not kept for later, and the caller
// is not told.
void SysUtil::reserveLocalNotification(const std::string& title, const std::string& message, double delaySec,
                                       const std::string& channelId) {
    if (auto* n = notifications()) n->reserveNotification(title, message, delaySec, channelId);
}

void SysUtil::cancelReservedLocalNotifications() {
    if (auto* n = notifications()) n->cancelReservedNotifications();
}

int SysUtil::getISViewsCount() {
    return adverts() ? adverts()->getInterstitialViewsCount() : 0;
}

int SysUtil::getRVViewsCount() {
    return adverts() ? adverts()->getRewardedAdViewsCount() : 0;
}

// Clears the play time and the two advert view counts only; other saved values, such as the user
// id, stay. Without save data nothing is reset, not even the advert counts.
void SysUtil::resetPlayData() {
    if (!Main::running() || !Main::root().so) return;
    BaseSharedObject& so = *Main::root().so;
    so.data.set("System.PlayTimeSec", 0);
    if (AdManager* ad = adverts()) {
        ad->resetInterstitialViewsCount();
        ad->resetRewardedAdViewsCount();
    }
    so.flush();
}

int SysUtil::getPlayTimeSec() {
    if (!Main::running() || !Main::root().so) return 0;
    const SaveValue& v = Main::root().so->data.get("System.PlayTimeSec");
    // A save that has never recorded play time reads as 0.
    return v.isNullish() ? 0 : v.toInt();
}

// Returns the saved id, and makes one only when it is missing or empty. A new id is flushed at
// once, so the next start finds the same one. Without save data the result is empty and nothing is
// created. openContact() does not use this id but the one held by the server access manager.
std::string SysUtil::getUserId() {
    if (!Main::running() || !Main::root().so) return {};
    auto& so = *Main::root().so;
    const SaveValue& saved = so.data.get("qm_user_id");
    if (!saved.isNullish() && !saved.toText().empty()) return saved.toText();
    const std::string id = SaveTransfer::newUserId();
    so.data.set("qm_user_id", id);
    so.flush();
    return id;
}

std::string SysUtil::zeroPadding(int number, int digit) {
    std::string text = std::to_string(number);
    // Pads on the left and never shortens: 7 with 3 digits gives "007", 1234 stays "1234". The
    // size is compared as a signed number, so a zero or negative digit count leaves the text
    // alone.
    if (static_cast<int>(text.size()) < digit) text.insert(0, static_cast<size_t>(digit) - text.size(), '0');
    return text;
}

void SysUtil::openShare(const std::string& message, std::shared_ptr<rt::BitmapData> image,
                        const std::string& url) {
    // The image is moved on to the share service, which is reached only when both the main object
    // and the service exist; otherwise nothing is shared.
    if (MainShori::instance && MainShori::instance->share)
        MainShori::instance->share->shareStrImage(message, std::move(image), url);
}
