/*
 * Drives the push extension and the token upload through a few flags and the extension's status
 * reports. initialize() must come first: until then the permission queries answer false and
 * requests call back at once. registerPush() goes through QpPushIOS on iOS and the extension's own
 * registration elsewhere, and onStatus() turns reports into callbacks and token checks. A token
 * passes from onStatus() to tokenCheck(), which compares it with the save, and on to upload(),
 * whose handlers retry or record the time of success. dispose() cuts the handlers off and drops
 * open callbacks.
 */
#include "system/Utils/MyPushNotifications.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/device/ApplicationDescriptor.h"
#include "engine/native/ExtensionContext.h"
#include "engine/net/URLVariables.h"
#include "engine/storage/Storage.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/ServerAccess/ApiHelper.h"
#include "system/Utils/QpPushIOS.h"

namespace {

constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;
// Indexed by tm_wday and tm_mon, so Sunday and January must stay first. parseDateText() compares
// with the same month names; changing one would make saved dates unreadable.
constexpr const char* WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Keeps whole tokens out of the log: "abcdefghij" becomes "…efghij". A token of six bytes or fewer
// is shown as it is.
std::string tail6(const std::string& token) {
    return token.size() <= 6 ? token : "…" + token.substr(token.size() - 6);
}

std::string fn(const char* name) {
    return std::string(quillmaren::ExtensionIds::PUSH) + "." + name;
}

// The offset belongs to the given instant, so daylight saving is counted. tm_gmtoff is in seconds
// east of UTC: Japan's 32400 gives 540.
int localOffsetMinutes(int64_t unixMs) {
    const std::time_t t = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

// Without a context the result is an empty value, and callers name their own fallback through
// stringOr() or boolOr(). The return type is deduced, so this body must stand above its first use.
template <class... A>
auto MyPushNotifications::callNative(const char* function, A&&... args) const {
    return context_ ? context_->call(fn(function), std::forward<A>(args)...) : rt::ExtensionValue();
}

std::string MyPushNotifications::dateText(int64_t unixMs, int offsetMinutes) {
    // The offset is added first and the sum read as UTC, which gives the wall clock of that offset
    // whatever the device's zone. 1798376280000 with 540 gives "Sun Dec 27 21:58:00 GMT+0900
    // 2026".
    const std::time_t t = static_cast<std::time_t>(unixMs / 1000 + offsetMinutes * 60);
    std::tm d{};
    gmtime_r(&t, &d);
    // The sign is written apart, so hours and minutes come from the absolute value: -210 gives
    // "-0330".
    const int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s %d %02d:%02d:%02d GMT%c%02d%02d %d", WEEKDAYS[d.tm_wday],
                  MONTHS[d.tm_mon], d.tm_mday, d.tm_hour, d.tm_min, d.tm_sec, offsetMinutes < 0 ? '-' : '+',
                  off / 60, off % 60, d.tm_year + 1900);
    return buf;
}

std::optional<int64_t> MyPushNotifications::parseDateText(const std::string& text) {
    char wday[4] = {}, mon[4] = {};
    int day = 0, h = 0, m = 0, sec = 0, year = 0, offH = 0, offM = 0;
    char sign = '+';
    // All ten fields must be read or the text counts as unreadable. The weekday is read only to
    // get past it; the date rests on the other fields.
    if (std::sscanf(text.c_str(), "%3s %3s %d %d:%d:%d GMT%c%2d%2d %d", wday, mon, &day, &h, &m, &sec, &sign,
                    &offH, &offM, &year) != 10)
        return std::nullopt;
    int month = -1;
    for (int i = 0; i < 12; ++i)
        if (std::string_view(mon) == MONTHS[i]) month = i;
    if (month < 0 || (sign != '+' && sign != '-')) return std::nullopt;
    std::tm d{};
    d.tm_year = year - 1900;
    d.tm_mon = month;
    d.tm_mday = day;
    d.tm_hour = h;
    d.tm_min = m;
    d.tm_sec = sec;
    const int64_t asUtc = static_cast<int64_t>(timegm(&d));
    const int offset = (offH * 60 + offM) * (sign == '-' ? -1 : 1);
    // The wall clock was read as if it were UTC, so the offset comes off again: 21:58 at +0900 is
    // 12:58 UTC.
    return (asUtc - offset * 60) * 1000;
}

MyPushNotifications::MyPushNotifications(bool enableDebugLog)
    : SystemBaseClass("MyPushNotifications", enableDebugLog),
      useIosRegistration_(corvane::Device::isIos()),
      os_(corvane::Device::isIos()       ? "ios"
          : corvane::Device::isAndroid() ? "android"
                                         : "other") {
    rt::Runtime* rt = rt::Runtime::currentOrNull();
    env_ = "production";
    if (rt) {
        const auto dir = rt::Storage::defaultApplicationDirectory();
        if (std::filesystem::exists(dir / "dev.env")) env_ = "development";
        if (corvane::Device::isIos() || corvane::Device::isAndroid()) {
            try {
                context_ = rt::ExtensionContext::create(*rt, quillmaren::ExtensionIds::PUSH);
                // An extension that is not installed is dropped, so that a null context_ alone
                // tells callNative() to use the fallbacks.
                if (!context_->isInstalled()) {
                    context_->dispose();
                    context_.reset();
                }
            } catch (const std::exception& e) {
                logError(std::string("MyPushNotifications() @ 拡張を開けない: ") + e.what());
            }
        }
    }
    logInfo("MyPushNotifications() @ Version: " + callNative("GetVersion").stringOr("-"));
    supported_ = callNative("IsSupported").boolOr(false);
}

MyPushNotifications::~MyPushNotifications() {
    dispose();
}

void MyPushNotifications::initialize(bool whileActive, bool sandbox) {
    if (!supported_) {
        logInfo("init() @ この端末はサポートされていません。");
        return;
    }
    if (initialized_) return;
    api_ = ApiHelper::create(rt::Runtime::current(), "MyPushNotifications_API");
    api_->successHandler = alive_.wrap([this](const std::string& body) {
        const int status = api_->httpStatusCode();
        // Only a 2xx answer is a success; a status the transport could not tell counts as one.
        if (status != -1 && (status < 200 || status > 299)) {
            // upload() sets the count to 0 and both handlers share it: the first two bad statuses
            // are retried, the third gives up. Clearing uploadingToken_ lets tokenCheck() consider
            // the same token again.
            if (++uploadTries_ >= 3) {
                logWarning("apiSuccessHandler() @ HTTP " + std::to_string(status) + " のため送信を諦める。");
                api_->abortRequest();
                uploadingToken_.clear();
            } else {
                api_->retryRequest();
            }
            return;
        }
        logDebug("apiSuccessHandler() @ " + body);
        const int64_t now = rt::Runtime::current().clock().unixMs();
        // Written only after a successful answer, since tokenCheck() measures the resend interval
        // from it.
        setForDB(KEY_SENT_AT, dateText(now, localOffsetMinutes(now)), true);
        uploadingToken_.clear();
    });
    api_->errorHandler = alive_.wrap([this](const std::string&, int, int) {
        if (++uploadTries_ >= 3) {
            api_->abortRequest();
            uploadingToken_.clear();
        }
    });
    // The listener is in place before the native Initialize, so a report sent during that call is
    // not missed.
    context_->addEventListener(rt::EventType::STATUS, alive_.wrap([this](rt::Event& e) { onStatus(e); }));
    callNative("Initialize", useIosRegistration_ ? "APNS" : "FCM", sandbox, whileActive,
               R"([{"id":"NEWS","actions":[{"id":"OPEN","title":"開く"}]}])",
               R"([{"id":"news_channel","name":"新作のお知らせ"},{"id":"default_channel","name":"その他"}])");
    initialized_ = true;
}

// "unsupported" matches neither constant, so it reads as nothing to ask and nothing granted. An
// extension that gives no text counts as not yet asked.
std::string MyPushNotifications::authorisationStatus() const {
    if (!initialized_) return "unsupported";
    return callNative("GetAuthorisationStatus").stringOr(NOT_DETERMINED);
}

// On iOS this is the exact opposite of hasAuthorisation() once initialised. Elsewhere both are
// false after a refusal, so MyOptIn neither asks nor registers.
bool MyPushNotifications::isAuthorisationRequired() const {
    if (!initialized_) return false;
    // On iOS the registration's mark stands for the permission.
    if (useIosRegistration_) return !getFromDB(KEY_QP_PUSH, false).toBool();
    return authorisationStatus() == NOT_DETERMINED;
}

bool MyPushNotifications::hasAuthorisation() const {
    if (!initialized_) return false;
    if (useIosRegistration_) return getFromDB(KEY_QP_PUSH, false).toBool();
    return authorisationStatus() == AUTHORISED;
}

std::optional<std::string> MyPushNotifications::fcmToken() const {
    const SaveValue v = getFromDB(KEY_TOKEN, nullptr);
    if (v.isNullish()) return std::nullopt;
    return v.toText();
}

void MyPushNotifications::requestAuthorisation(std::function<void()> callback) {
    logDebug("requestAuthorisation() @ プッシュ通知の承認リクエスト開始...");
    if (!initialized_) {
        logDebug("requestAuthorisation() @ スキップ: 初期化が未完了");
        if (callback) callback();
        return;
    }
    const std::string status = authorisationStatus();
    // On iOS the need to ask comes from the saved mark, so a device whose permission is already
    // decided can still get here. It is called back at once, and MyOptIn goes on to register it.
    if (status != NOT_DETERMINED) {
        logDebug("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + status);
        if (callback) callback();
        return;
    }
    // One question's callback is kept: a new request takes the place of an open one, whose caller
    // is answered at once as for a question that has ended.
    std::function<void()> displaced = std::exchange(authorisationCallback_, std::move(callback));
    // Must be set before the native request, because onStatus() drops an authorisationChanged
    // report while it is false.
    awaitingAuthorisation_ = true;
    if (displaced) displaced();
    callNative("RequestAuthorisation");
}

void MyPushNotifications::registerPush(std::function<void()> callback) {
    if (!initialized_) {
        logWarning("register() @ スキップ: 初期化されていない");
        if (callback) callback();
        return;
    }
    // A caller that comes while a registration is running is called back now, not when that
    // registration ends. After a failure both flags are false and a new attempt is let through.
    if (registering_ || registered_) {
        logDebug("register() @ スキップ: 既にサービス登録済み");
        if (callback) callback();
        return;
    }
    registering_ = true;
    registrationCallback_ = std::move(callback);
    if (useIosRegistration_) return iosRegister();
    callNative("Register");
}

void MyPushNotifications::iosRegister() {
    // A device already marked needs no new registration: it ends as a success without creating a
    // QpPushIOS.
    if (getFromDB(KEY_QP_PUSH, false).toBool()) return registrationEnded(true);
    const Main* root = main;
    ios_ = std::make_unique<QpPushIOS>(root ? root->push_app_id : std::string(),
                                       root ? root->push_client_id : std::string("1"),
                                       root ? root->push_domain : std::string());
    // The device counts as registered once the registration server has taken its token.
    ios_->onServerAnswer = alive_.wrap([this](bool ok) {
        if (ok) setForDB(KEY_QP_PUSH, true, true);
    });
    // This result sets registered_, which lasts for the run; the saved mark depends on the
    // server's answer above. Without that mark, isAuthorisationRequired() stays true.
    ios_->_regist(alive_.wrap([this](bool success) { registrationEnded(success); }));
}

void MyPushNotifications::registrationEnded(bool success) {
    registering_ = false;
    registered_ = success;
    // The flags are final and the slot is empty before the callback runs, so it may ask for
    // another registration without being called twice.
    if (auto cb = std::exchange(registrationCallback_, nullptr)) cb();
}

void MyPushNotifications::checkAuthStatusUpdate() {
    if (!initialized_) return logDebug("checkAuthStatusUpdate() @ スキップ: 初期化されていない");
    if (registered_) return logDebug("checkAuthStatusUpdate() @ スキップ: 既にサービス登録済み");
    // Catches a permission that was granted outside requestAuthorisation(), for example in the
    // device settings.
    if (authorisationStatus() == AUTHORISED) registerPush(nullptr);
}

bool MyPushNotifications::canOpenDeviceSettings() const {
    return supported_ && callNative("CanOpenDeviceSettings").boolOr(false);
}

void MyPushNotifications::openDeviceSettings() {
    if (!supported_) return logInfo("openDeviceSettings() @ この端末はサポートされていません。");
    if (!canOpenDeviceSettings()) return logInfo("openDeviceSettings() @ サポートされていない機能です。");
    callNative("OpenDeviceSettings");
}

void MyPushNotifications::onStatus(rt::Event& e) {
    // The cast holds because this handler is added for STATUS events only.
    const auto& s = static_cast<const rt::StatusEvent&>(e);
    if (s.code == "authorisationChanged") {
        if (!awaitingAuthorisation_) return;
        awaitingAuthorisation_ = false;
        logInfo("requestAuthorisation() @ 承認情報更新。 authStatus: " + s.level);
        if (auto cb = std::exchange(authorisationCallback_, nullptr)) cb();
    } else if (s.code == "registrationChanged") {
        if (!registering_) return;
        logInfo("registrationChangedHandler() @ トークン更新。token: " + tail6(s.level));
        // Checks the token without ending the registration; registerSuccess or registerFailed does
        // that.
        tokenCheck(s.level);
    } else if (s.code == "registerSuccess") {
        if (!registering_) return;
        logInfo("registerSuccessHandler() @ サービス登録成功。token: " + tail6(s.level));
        registering_ = false;
        registered_ = true;
        // The token is saved and any upload started before the caller hears of the success, which
        // is why registrationEnded() is not used here.
        tokenCheck(s.level);
        if (auto cb = std::exchange(registrationCallback_, nullptr)) cb();
    } else if (s.code == "registerFailed") {
        if (!registering_) return;
        logError("registerFailedHandler() @ サービス登録失敗。" + s.level);
        registrationEnded(false);
    } else if (s.code == "error") {
        logError("errorHandler() @ エラー発生。" + s.level);
    } else if (s.code == "unregistered") {
        logError("unregisteredHandler() @ 登録解除。" + s.level);
    } else if (s.code == "notification") {
        logInfo("notificationHandler() @ " + s.level);
    }
}

void MyPushNotifications::tokenCheck(const std::string& token) {
    const std::optional<std::string> old = fcmToken();
    // With no saved token, old is empty and differs from any token, so the first one is uploaded
    // without an old_token. Saving comes before the upload, so a repeated report of the same token
    // takes the path below.
    if (old != token) {
        setForDB(KEY_TOKEN, token, true);
        return upload(token, old);
    }
    // The same token already on its way is not sent again: a second request would cut short
    // the first, and with it the old token that the first names.
    if (!uploadingToken_.empty() && uploadingToken_ == token) return;
    const auto sentAt = parseDateText(getFromDB(KEY_SENT_AT, std::string()).toText());
    std::tm feb2000{};
    feb2000.tm_year = 100;
    feb2000.tm_mon = 1;
    feb2000.tm_mday = 1;
    feb2000.tm_isdst = -1;
    // A missing or unreadable time becomes 1 February 2000 (tm_mon counts from 0), long enough ago
    // to force an upload.
    const int64_t last = sentAt ? *sentAt : static_cast<int64_t>(std::mktime(&feb2000)) * 1000;
    const int64_t elapsed = rt::Runtime::current().clock().unixMs() - last;
    // Seven days are 604800000 ms: a token sent 6 days and 23 hours ago, 601200000 ms, is not sent
    // again yet.
    if (elapsed >= TOKEN_RESEND_DAYS * DAY_MS) upload(token, std::nullopt);
}

void MyPushNotifications::upload(const std::string& token, const std::optional<std::string>& oldToken) {
    if (!api_) return;
    const Main* root = main;
    // The values travel in the query although the method is POST, so texts are percent-encoded; a
    // raw "&" or "+" in a token would change what the server reads.
    std::string url = "https://" + (root ? root->push_token_domain : std::string()) + PATH +
                      "?app_id=" + std::to_string(root ? root->appID : 0) + "&os=" + rt::percentEncode(os_) +
                      "&env=" + rt::percentEncode(env_) + "&token=" + rt::percentEncode(token);
    if (oldToken && *oldToken != token) url += "&old_token=" + rt::percentEncode(*oldToken);
    // Both are set before sending, since the answer handlers and tokenCheck() read them.
    uploadingToken_ = token;
    uploadTries_ = 0;
    api_->setUrl(url, true, 10, 10, true);
    api_->setMethod("POST");
    api_->sendRequest();
}

void MyPushNotifications::dispose() {
    // The destructor calls this too, so a second pass must do nothing.
    if (disposed_) return;
    disposed_ = true;
    // Ended before anything is torn down, so that the wrapped handlers do not reach members
    // already released.
    alive_.end();
    ios_.reset();
    if (context_) {
        context_->removeAllEventListeners();
        context_->dispose();
        context_.reset();
    }
    if (api_) api_->dispose();
    // Open callbacks are dropped without being run.
    authorisationCallback_ = nullptr;
    registrationCallback_ = nullptr;
    SystemBaseClass::dispose();
}
