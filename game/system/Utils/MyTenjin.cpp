/*
 * Sets up the attribution SDK once several independent answers are in. The constructor asks the
 * server whether the feature is on, and setOptInOut() brings the consent result. Each stores its
 * flag and calls initialize(), which stops at the first condition not yet met, so the two may
 * arrive in either order and the later one gets through. Events sent before that are dropped,
 * while one conversion value is held back.
 */
#include "system/Utils/MyTenjin.h"

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "engine/net/URLVariables.h"
#include "jp/quillmaren/tenjin/TenjinExtension.h"
#include "system/ServerAccess/ApiHelper.h"

#ifndef VELMORA_ATTRIBUTION_KEY
#define VELMORA_ATTRIBUTION_KEY ""
#endif

using quillmaren::tenjin::TenjinExtension;

MyTenjin::MyTenjin(std::optional<std::string> apiKey)
    : SystemBaseClass("MyTenjin"),
      apiKey_(apiKey ? std::move(*apiKey) : std::string(VELMORA_ATTRIBUTION_KEY)),
      isSupportedPlatform_(TenjinExtension::isSupported()) {
    rt::Runtime& rt = rt::Runtime::current();
    logInfo(std::string("MyTenjin Ver.") + VERSION + " / Extension Ver." +
            TenjinExtension::extensionVersion());
    const char* os = corvane::Device::isIos() ? "ios" : corvane::Device::isAndroid() ? "android" : "other";
    const std::string domain = main ? main->domain : std::string();
    const int appId = main ? main->appID : 201;
    apiHelper_ = ApiHelper::create(rt, "Tenjin_API");
    // The handler is wrapped by alive_, which the destructor ends before it disposes the helper,
    // so a late answer does not reach a destroyed object.
    apiHelper_->successHandler = alive_.wrap([this](const std::string& body) { onServerAnswer(body); });
    apiHelper_->setUrl("https://" + domain + PATH + "?app_id=" + std::to_string(appId) +
                       "&os=" + rt::percentEncode(os));
    apiHelper_->sendRequest();
}

MyTenjin::~MyTenjin() {
    alive_.end();
    if (apiHelper_) apiHelper_->dispose();
}

// Any body other than an empty one or "0" switches the feature on. The check counts as completed
// in all three cases, which lets initialize() log "disabled" apart from "not answered yet".
void MyTenjin::onServerAnswer(const std::string& body) {
    isCompletedServerCheck_ = true;
    if (body.empty()) {
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    if (body == "0") {
        logInfo("apiSuccessHandler() @ サーバー側で機能が無効化されています。");
        return;
    }
    isEnabled_ = true;
    initialize();
    if (apiHelper_) apiHelper_->dispose();
}

// A refusal is an answer too: false still lets initialize() go on, and the SDK is then set up and
// opted out.
void MyTenjin::setOptInOut(bool optIn) {
    isOptIn_ = optIn;
    isOptInOutChecked_ = true;
    initialize();
}

void MyTenjin::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (!isSupportedPlatform_) return logInfo("initialize() @ この端末はサポートされていません。");
    if (!isCompletedServerCheck_) return logInfo("initialize() @ スキップ: サーバーチェックが未完了。");
    if (!isEnabled_) return logInfo("initialize() @ スキップ: サーバー側で無効化されている。");
    if (!isOptInOutChecked_) return logInfo("initialize() @ スキップ: CMP 同意チェックが未完了。");
    if (apiKey_.empty()) return logWarning("initialize() @ スキップ: API キーがビルドに設定されていない。");
    TenjinExtension& ext = TenjinExtension::service(rt::Runtime::current());
    if (isEnabledDebugLog) ext.debugLogs();
    ext.setup(apiKey_);
    // The opt-out has to come before connect() below, so that the first connection is already made
    // under the player's choice.
    if (!isOptIn_) ext.optOut();
    // Must be set before connect(), which returns early while this flag is false.
    isInitialized_ = true;
    // The count made at start-up, before the SDK could take it.
    if (auto held = std::exchange(heldConversionValue_, std::nullopt))
        ext.updatePostbackConversionValue(*held);
    connect();
}

void MyTenjin::connect() {
    if (!isInitialized_) return logInfo("connect() @ スキップ: 初期化が未完了。");
    logInfo("connect() @ Tenjin 接続。");
    TenjinExtension::service(rt::Runtime::current()).connect();
}

void MyTenjin::onActivate() {
    SystemBaseClass::onActivate();
    if (corvane::Device::isAndroid()) connect();
}

// The stored count is passed on first and raised afterwards: the first call passes 0 and stores 1,
// the next passes 1 and stores 2. Once 63 is stored, nothing more is passed or stored. The count
// also rises when the value is only held, and a second held value replaces the first.
void MyTenjin::updatePostbackConversionValue() {
    if (!corvane::Device::isIos()) return;
    const int value = getFromDB(KEY_CONVERSION, 0).toInt();
    if (value >= CONVERSION_MAX) return;
    if (isInitialized_)
        TenjinExtension::service(rt::Runtime::current()).updatePostbackConversionValue(value);
    else
        heldConversionValue_ = value;
    setForDB(KEY_CONVERSION, value + 1);
}

void MyTenjin::sendEvent(const std::string& name) {
    if (!isInitialized_) return logInfo("sendEvent() @ スキップ: 初期化が未完了。");
    TenjinExtension::service(rt::Runtime::current()).eventWithName(name);
}

void MyTenjin::sendEventWithValue(const std::string& name, int value) {
    if (!isInitialized_) return logInfo("sendEventWithValue() @ スキップ: 初期化が未完了。");
    TenjinExtension::service(rt::Runtime::current()).eventWithNameAndValue(name, value);
}

void MyTenjin::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (apiHelper_) apiHelper_->dispose();
    // Shutdown may come when the runtime or the extension is already gone, so both are looked up
    // and checked for null.
    if (auto* rt = rt::Runtime::currentOrNull())
        if (auto* ext = rt->findService<TenjinExtension>()) ext->dispose();
    SystemBaseClass::dispose();
}
