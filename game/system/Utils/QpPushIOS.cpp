/*
 * Turns a push subscription into a server registration. The constructor reads the APNs environment
 * from the application descriptor and opens the notifier; _regist() subscribes, and the token
 * arrives later in onStatus(), which sends it to the server. The completion callback fires when
 * that request has been sent, while the server's verdict comes separately through onServerAnswer.
 */
#include "system/Utils/QpPushIOS.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/native/ExtensionContext.h"
#include "engine/net/URLVariables.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "system/GameDevice.h"
#include "system/ServerAccess/ApiHelper.h"

namespace {

void log(std::string_view line) {
    rt::Log::info(std::string("[QpPushIOS] ").append(line));
}

// Keeps the full device token out of the log: "abcdef123456" becomes "…123456". Texts of six
// characters or fewer are returned whole.
std::string tail6(const std::string& token) {
    return token.size() <= 6 ? token : "…" + token.substr(token.size() - 6);
}

std::string fn(const char* name) {
    return std::string(quillmaren::ExtensionIds::REMOTE_NOTIFIER) + "." + name;
}

void eraseFirst(std::string& text, std::string_view what) {
    if (auto at = text.find(what); at != std::string::npos) text.erase(at, what.size());
}

}  // namespace

// White space is dropped first so that a spaced-out comment still matches the exact texts below.
// For example, "<!-- <string>development</string> --> <string>production</string>" loses its
// commented entry and gives "production". If both entries are active, production wins.
std::optional<std::string> QpPushIOS::environmentOf(std::string text) {
    std::string squeezed;
    squeezed.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') continue;
        if (text.compare(i, 3, "\xE3\x80\x80") == 0) {  // the ideographic space
            // The character takes three bytes in UTF-8: two are skipped here and the third by the
            // loop's own step.
            i += 2;
            continue;
        }
        squeezed += c;
    }
    // A commented-out entry contains the same text as an active one, so it has to go before the
    // searches. Only the first match of each is erased.
    eraseFirst(squeezed, "<!--<string>development</string>-->");
    eraseFirst(squeezed, "<!--<string>production</string>-->");
    if (squeezed.find("<string>production</string>") != std::string::npos) return "production";
    if (squeezed.find("<string>development</string>") != std::string::npos) return "development";
    return std::nullopt;
}

QpPushIOS::QpPushIOS(std::string appId, std::string clientId, std::string host)
    : appId_(std::move(appId)), clientId_(std::move(clientId)), host_(std::move(host)) {
    log("QpPushIOS()");
    rt::Runtime& rt = rt::Runtime::current();
    env_ = environmentOf(GameDevice::of(rt).descriptor().text());
    if (!env_) {
        log("<ERROR> ERROR:app.xml");
        // No notifier is created without an environment, so _regist() later finds none and does
        // not subscribe.
        return;
    }
    try {
        notifier_ = rt::ExtensionContext::create(rt, quillmaren::ExtensionIds::REMOTE_NOTIFIER);
        notifier_->addEventListener(rt::EventType::STATUS,
                                    alive_.wrap([this](rt::Event& e) { onStatus(e); }));
    } catch (const std::exception& e) {
        log(std::string("<ERROR> QpPushIOS() @ ") + e.what());
    }
}

QpPushIOS::~QpPushIOS() {
    alive_.end();
    if (notifier_) notifier_->dispose();
    if (api_) api_->dispose();
}

void QpPushIOS::_regist(Completion completionCallback) {
    log("_regist() @ サービス登録開始...");
    // Stored before the time check, so a call that is turned away still replaces the callback
    // waiting for the token.
    completion_ = std::move(completionCallback);
    const int64_t now = rt::Runtime::current().clock().unixMs() / 1000;
    // Times are in whole seconds. After an attempt at 1000, a call at 1059 returns here and one at
    // 1060 goes on. An attempt that finds no notification style counts too.
    if (now - lastSubscription_ < 60) return;
    lastSubscription_ = now;
    const bool styles = notifier_ && notifier_->call(fn("SupportedNotificationStyles")).intOr(0) > 0;
    if (!styles) return log("_regist() @ 通知スタイルがないため購読しない。");
    notifier_->call(fn("Subscribe"));
}

void QpPushIOS::finish(bool success) {
    if (auto cb = std::exchange(completion_, nullptr)) cb(success);
}

void QpPushIOS::onStatus(rt::Event& e) {
    const auto& s = static_cast<const rt::StatusEvent&>(e);
    if (s.code == "status") {
        log("statusHandler() @ status code: " + s.level);
        return;
    }
    if (s.code != "token") return;
    const std::string token = s.level;
    log("tokenHandler() @ token: " + tail6(token));
    rt::Runtime& rt = rt::Runtime::current();
    api_ = ApiHelper::create(rt, "QpPushIOS_API");
    api_->successHandler = alive_.wrap([this](const std::string&) {
        const int status = api_->httpStatusCode();
        log("httpHandler() @ サーバー登録 Http Status => " + std::to_string(status));
        log("compHandler() @ サーバー登録完了");
        // Besides 200 to 299, a status of -1 is accepted: 204 gives true, 404 gives false.
        serverRegistered_ = status == -1 || (status >= 200 && status <= 299);
        if (onServerAnswer) onServerAnswer(serverRegistered_);
    });
    api_->errorHandler = alive_.wrap([this](const std::string&, int, int) {
        log("<ERROR> iohandler() @ サーバー登録エラー");
        if (onServerAnswer) onServerAnswer(false);
    });
    api_->setUrl("https://" + host_ + PATH + "?registration_id=" + rt::percentEncode(token) +
                     "&app_id=" + rt::percentEncode(appId_) + "&client_id=" + rt::percentEncode(clientId_) +
                     "&apn_div=" + rt::percentEncode(env_.value_or("")),
                 false, 10, 10, false);
    api_->sendRequest();
    log("tokenHandler() @ サーバー登録開始...");
    // Reports that the token was sent, without waiting for the server. finish() empties the slot,
    // so a second token registers again but does not repeat the call.
    finish(true);
}
