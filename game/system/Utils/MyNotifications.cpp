/*
 * Puts checks in front of a native notification extension: the constructor finds out whether it is
 * supported, initialize() switches the feature on, and reserving or cancelling is refused until
 * both hold. Native calls go through callNative(), which gives an empty value when there is no
 * context, so callers fall back to their defaults. Reports come back as status events that
 * onStatus() splits into pairs and logs, and a start from a notification is also sent to
 * analytics.
 */
#include "system/Utils/MyNotifications.h"

#include <map>
#include <random>

#include "corvane/utility/Device.h"
#include "engine/core/Event.h"
#include "engine/native/ExtensionContext.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "system/Utils/SysUtil.h"

namespace {

// "state:active,startup:1" gives two entries. Only the first colon splits, so "a:b:c" maps "a" to
// "b:c"; pieces without a colon are dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> pairs(const std::string& level) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start < level.size()) {
        size_t comma = level.find(',', start);
        if (comma == std::string::npos) comma = level.size();
        const std::string item = level.substr(start, comma - start);
        const size_t colon = item.find(':');
        if (colon != std::string::npos) out[item.substr(0, colon)] = item.substr(colon + 1);
        start = comma + 1;
    }
    return out;
}

}  // namespace

// The return type is deduced from the body, so this definition has to stand ahead of its callers
// in the file. Both branches give an ExtensionValue, which lets callers chain boolOr() or
// stringOr() whether or not a context exists.
template <class... A>
auto MyNotifications::callNative(const char* function, A&&... args) const {
    std::string name(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS);
    name.append(".").append(function);
    return context_ ? context_->call(name, std::forward<A>(args)...) : rt::ExtensionValue();
}

MyNotifications::MyNotifications(bool enableDebugLog) : SystemBaseClass("MyNotifications", enableDebugLog) {
    try {
        context_ = rt::ExtensionContext::create(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS);
    } catch (const std::exception& e) {
        logError(std::string("MyNotifications() @ 拡張を開けない: ") + e.what());
    }
    // An extension that opens but is not installed is let go, so from here a null context_ covers
    // both that case and a failed opening.
    if (context_ && !context_->isInstalled()) {
        context_->dispose();
        context_.reset();
    }
    logInfo("MyNotifications() @ Version: " + callNative("GetVersion").stringOr("-"));
    supported_ = callNative("IsSupported").boolOr(false);
}

MyNotifications::~MyNotifications() {
    dispose();
}

void MyNotifications::initialize(bool whenActive) {
    if (!supported_) {
        logInfo("init() @ この端末はサポートされていません。");
        return;
    }
    logInfo(std::string("init() @ 機能を有効化します。notificationsWhenActive: ") +
            (whenActive ? "true" : "false"));
    useNotification_ = true;
    notificationsWhenActive_ = whenActive;
    // Attached before "Initialize" is called, so that a report raised during that call is heard.
    // The handler captures this directly, which is why dispose() removes the listeners before it
    // lets the context go.
    context_->addEventListener(rt::EventType::STATUS, [this](rt::Event& e) { onStatus(e); });
    callNative("Initialize", whenActive, CHANNEL_ID, CHANNEL_NAME);
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message,
                                          double delaySec, const std::string& channelId) {
    if (!useNotification_) {
        logWarning("reserveNotification() @ 通知機能が有効化されていません。");
        return;
    }
    if (!supported_) {
        logWarning("reserveNotification() @ この端末はサポートされていません。");
        return;
    }
    // Comes after the two checks above because hasAuthorisation() is also false when the feature
    // is off or unsupported, and the log would then give the wrong reason.
    if (!hasAuthorisation()) {
        logWarning("reserveNotification() @ 通知が許可されていません。");
        return;
    }
    logInfo("reserveNotification() @ 通知を予約。title: " + title + ", message: " + message +
            ", delaySec: " + std::to_string(delaySec));
    // Checked after the log line, so the refused values can be read there. A delay of zero is
    // refused as well.
    if (title.empty() || message.empty() || delaySec <= 0) {
        logWarning("reserveNotification() @ パラメータに不備があります。");
        return;
    }
    // Drawn from 1 to 2^32 - 1 and kept as a signed 32-bit id, as the platform stores it.
    static std::mt19937 engine{std::random_device{}()};
    const uint32_t drawn = std::uniform_int_distribution<uint32_t>(1, 4294967295u)(engine);
    // The upper half of the range wraps to negative ids: 3000000000 becomes -1294967296. Zero
    // cannot occur, as the draw starts at 1.
    const auto id = static_cast<int32_t>(drawn);
    callNative("Schedule", id, channelId, SMALL_ICON, title, title, message, delaySec);
}

void MyNotifications::cancelReservedNotifications() {
    if (!useNotification_) {
        logDebug("cancelReservedNotifications() @ 通知機能が有効化されていません。");
        return;
    }
    if (!supported_) {
        logDebug("cancelReservedNotifications() @ この端末はサポートされていません。");
        return;
    }
    logDebug("cancelReservedNotifications() @ 通知をすべてキャンセルします。");
    callNative("CancelAll");
    if (corvane::Device::isAndroid()) callNative("SetBadgeNumber", 0);
}

// False until initialize() has run, whatever permission the device has given.
bool MyNotifications::hasAuthorisation() const {
    if (!useNotification_ || !supported_) return false;
    return callNative("HasAuthorisation").boolOr(false);
}

// Does not ask for initialize(), so the device settings can be opened while notifications are
// still switched off.
bool MyNotifications::canOpenDeviceSettings() const {
    return supported_ && callNative("CanOpenDeviceSettings").boolOr(false);
}

void MyNotifications::openDeviceSettings() {
    if (!supported_) {
        logInfo("openDeviceSettings() @ この端末はサポートされていません。");
        return;
    }
    if (!canOpenDeviceSettings()) {
        logInfo("openDeviceSettings() @ サポートされていない機能です。");
        return;
    }
    callNative("OpenDeviceSettings");
}

void MyNotifications::onStatus(rt::Event& e) {
    const auto& status = static_cast<const rt::StatusEvent&>(e);
    // The map is not const because [] adds a missing key with empty text; a report lacking a field
    // is logged with a blank there.
    auto p = pairs(status.level);
    if (status.code == "authorisationChanged") {
        logInfo("authorisationChangedHandler() @ ステータス: " + p["status"]);
    } else if (status.code == "notification") {
        logInfo("notificationHandler() @ applicationState: " + p["state"] + ", startup: " + p["startup"] +
                ", id: " + p["id"]);
        // Both spellings of the flag count as a start from a notification; a missing field reads
        // as empty and does not.
        if (p["startup"] == "1" || p["startup"] == "true") {
            logInfo("notificationHandler() @ 通知からアプリを起動した。");
            SysUtil::sendEvent("SYS_StartupFromNotification");
        }
    } else if (status.code == "action") {
        logInfo("actionHandler() @ applicationState: " + p["state"] + ", startup: " + p["startup"] +
                ", id: " + p["id"] + ", action: " + p["action"]);
    } else if (status.code == "groupSelected") {
        logInfo("groupHandler() @ key: " + p["key"] + ", payloads: " + p["payloads"]);
    }
}

void MyNotifications::dispose() {
    // An owner may call this before the destructor does, and the flag lets only the first call do
    // the work. Listeners are removed only when the feature was switched on, as initialize() is
    // the one place that adds them.
    if (disposed_) return;
    disposed_ = true;
    if (context_) {
        if (useNotification_) context_->removeAllEventListeners();
        context_->dispose();
        context_.reset();
    }
    useNotification_ = false;
    SystemBaseClass::dispose();
}
