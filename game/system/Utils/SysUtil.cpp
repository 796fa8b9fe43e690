#include "system/Utils/SysUtil.h"

#include "Main.h"
#include "engine/core/Runtime.h"
#include "engine/net/URLVariables.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/SaveTransfer.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/MyShare.h"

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
    const SaveValue& saved = root.so->data.get("System.QMUserId");
    const std::string user = saved.isNullish() ? std::string() : saved.toText();
    openUrl("https://" + root.domain + "/api_v1/toiawase.php?app_name=" + rt::percentEncode(root.appName) +
            "&app_ver=" + rt::percentEncode(MainShori::vNo) + "&qm_user_id=" + rt::percentEncode(user));
}

void SysUtil::openReview() {
    if (!Main::running()) return;
    const Main& root = Main::root();
    openUrl("https://" + root.domain + "/api_v1/review.php?app_id=" + std::to_string(root.appID));
}

std::string SysUtil::storeRedirectUrl(const std::string& appPrefix) {
    if (!Main::running()) return {};
    const Main& root = Main::root();
    return "https://" + root.domain + "/qm-" + (appPrefix.empty() ? root.appPrefix : appPrefix);
}

namespace {

MyAnalytics* analytics() {
    return MainShori::instance ? MainShori::instance->analytics.get() : nullptr;
}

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

void SysUtil::sendStageStartEvent(int stageNo, bool isCleared) {
    if (auto* a = analytics()) a->sendStageEvent(stageNo, false, !isCleared);
}

void SysUtil::sendStageClearEvent(int stageNo, bool isCleared) {
    if (auto* a = analytics()) a->sendStageEvent(stageNo, true, !isCleared);
}

void SysUtil::sendStageHintEvent(int stageNo, int hintNo) {
    if (auto* a = analytics()) a->sendEventUnique("hint-" + zeroPadding(stageNo) + "-" + zeroPadding(hintNo));
}

void SysUtil::sendAfterEvent(int stageNo) {
    if (auto* a = analytics()) a->sendEvent("AfterPart-" + zeroPadding(stageNo));
}

int SysUtil::getPlayTimeSec() {
    if (!Main::running() || !Main::root().so) return 0;
    const SaveValue& v = Main::root().so->data.get("System.PlayTimeSec");
    return v.isNullish() ? 0 : v.toInt();
}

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
    if (static_cast<int>(text.size()) < digit) text.insert(0, static_cast<size_t>(digit) - text.size(), '0');
    return text;
}

void SysUtil::openShare(const std::string& message, std::shared_ptr<rt::BitmapData> image,
                        const std::string& url) {
    if (MainShori::instance && MainShori::instance->share)
        MainShori::instance->share->shareStrImage(message, std::move(image), url);
}
