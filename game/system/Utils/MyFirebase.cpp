/*
 * Opens a native extension on phones and forwards ad revenue to it as one event, once initialize()
 * has succeeded. Every path to the extension passes supported() or isInitialized first, so a
 * device without it only produces log lines.
 */
#include "system/Utils/MyFirebase.h"

#include "corvane/utility/Device.h"
#include "engine/native/ExtensionContext.h"
#include "jp/quillmaren/ExtensionIds.h"

MyFirebase::MyFirebase() : SystemBaseClass("MyFirebase") {
    if (corvane::Device::isIos() || corvane::Device::isAndroid()) {
        try {
            // Opening may throw. The exception ends here and context_ stays null, which
            // supported() reports as false.
            context_ = rt::ExtensionContext::create(quillmaren::ExtensionIds::FIREBASE);
        } catch (const std::exception& e) {
            logError(std::string("MyFirebase() @ 拡張を開けない: ") + e.what());
        }
    }
    if (supported()) logInfo("MyFirebase() @ Version: " + context_->call(FN_VERSION).stringOr("unknown"));
}

MyFirebase::~MyFirebase() {
    if (context_) context_->dispose();
}

bool MyFirebase::supported() const {
    return context_ && context_->isInstalled();
}

void MyFirebase::initialize() {
    logInfo("initialize() @ 初期化開始...");
    if (isInitialized) {
        logDebug("initialize() @ スキップ: 既に初期化済み。");
        return;
    }
    if (!supported()) {
        logInfo("initialize() @ この端末はサポートされていません。");
        return;
    }
    // A missing or non-true answer counts as failure and leaves isInitialized false, so a later
    // call tries again; after a success, further calls return early.
    if (!context_->call(FN_INITIALIZE).boolOr(false)) {
        logError("initialize @ 初期化エラー");
        return;
    }
    logDebug("initialize() @ options: " + context_->call(FN_OPTIONS).describe());
    isInitialized = true;
}

void MyFirebase::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& adNetworkName, double revenue,
                                 const std::string& adPlatform, const std::string& currency) {
    if (!isInitialized) {
        logDebug("logAdImpression() @ 初期化未完了のためスキップ");
        return;
    }
    // The revenue is passed as a number, while the other parameters are text.
    rt::ExtensionValue::Object params{{"ad_platform", adPlatform}, {"ad_source", adNetworkName},
                                      {"ad_format", adFormat},     {"ad_unit_name", adUnitId},
                                      {"value", revenue},          {"currency", currency}};
    context_->call(FN_LOG_EVENT, EVENT_AD_IMPRESSION, std::move(params));
}
