/*
 * Runs the ad SDK as a chain of events: the constructor requests the unit ids, and initSDK()
 * starts the SDK once the ids, the identifier and the permission are present, in whatever order
 * they came. From then on onEvent() receives the SDK's events and steers loading, retries and the
 * end of each video. Interstitial and rewarded videos share one set of methods, told apart by a
 * rewarded flag and each with its own Loading record. A play call marks the video as playing, and
 * answer() clears that mark, reports to the owner and asks for the next load. checkReady() guards
 * the use of the SDK and of a unit id, and dispose() undoes the timers, the listeners and the ad
 * views.
 */
#include "system/Ad/AppLovinMax.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/net/URLVariables.h"
#include "jp/quillmaren/max/Max.h"
#include "jp/quillmaren/max/MaxEvent.h"
#include "system/Ad/AdManager.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/ServerAccess/ApiHelper.h"

using quillmaren::max::Max;
using quillmaren::max::MaxAdViewPosition;
using quillmaren::max::MaxEvent;

namespace {

// subscribe() walks this list both to add and to remove listeners, so an event type has to be
// listed here before a branch for it in onEvent() can run.
constexpr std::string_view EVENTS[] = {
    MaxEvent::DID_INITIALIZE_SDK,  MaxEvent::DID_LOAD,        MaxEvent::DID_FAIL_TO_LOAD,
    MaxEvent::DID_DISPLAY,         MaxEvent::DID_CLICK,       MaxEvent::DID_HIDE,
    MaxEvent::DID_FAIL_TO_DISPLAY, MaxEvent::DID_REWARD_USER, MaxEvent::DID_AD_EXPANDED,
    MaxEvent::DID_AD_COLLAPSED,    MaxEvent::DID_PAY_REVENUE,
};

std::string orNone(const std::optional<std::string>& v) {
    return v ? *v : "null";
}

// An unset unit matches nothing, so events for a kind of advert the server gave no id for fall
// through.
bool is(const std::optional<std::string>& unit, const std::string& id) {
    return unit && *unit == id;
}

}  // namespace

// Reads the ids for one platform from a form-encoded body. With ios true,
// "max_re_ios=abc&max_in_ios=" gives rv = "abc", leaves is unset because its value is empty, and
// yields UNITS. The same body with ios false looks for "_and" keys, finds none and stays at
// NO_UNITS.
AppLovinMax::UnitIds AppLovinMax::parseUnitIds(const std::string& body, bool ios) {
    UnitIds ids;
    if (body.empty() || body == "&chd=0") return ids;
    rt::URLVariables vars;
    try {
        vars.decode(body);
    } catch (const std::exception&) {
        ids.outcome = UnitIds::Outcome::UNDECODABLE;
        return ids;
    }
    const std::string suffix = ios ? "_ios" : "_and";
    auto take = [&](const char* key) -> std::optional<std::string> {
        const std::string* v = vars.find(std::string(key) + suffix);
        if (!v || v->empty()) return std::nullopt;
        return *v;
    };
    ids.rv = take("max_re");
    ids.is = take("max_in");
    ids.bn = take("max_ban");
    ids.mr = take("max_rec");
    // One id is enough; the kinds without an id are skipped one by one when the SDK is ready.
    if (ids.rv || ids.is || ids.bn || ids.mr) ids.outcome = UnitIds::Outcome::UNITS;
    return ids;
}

// Turns a centre in stage units into the coordinates the wrapper takes. On iOS the margin is added
// before scaling: centerX 320, original width 800, stage width 640 and scale 2 give 320 + 80 =
// 400, then 800. Besides the Screen passed in, the other branch reads Main::stageWidth and
// Main::stageHeight, so its result depends on those too.
AppLovinMax::MRecPlacement AppLovinMax::mrecPlacement(bool ios, const Screen& s, double width, int centerX,
                                                      int centerY) {
    // Cuts toward zero after each step, so the order of steps shows in the result: a margin of
    // 80.5 becomes 80 and, at scale 2, 160 rather than 161.
    auto cut = [](double v) { return std::trunc(v); };
    MRecPlacement p;
    p.pctWidth = width / s.displayWidth;
    double x = centerX, y = centerY;
    if (ios) {
        x = cut(x + cut((s.originalDisplayWidth - s.stageWidthNow) / 2));
        y = cut(y + cut((s.originalDisplayHeight - s.stageHeightNow) / 2));
        x = cut(x * s.screenScale);
        y = cut(y * s.screenScale);
    } else {
        // Here scaling comes first and the margins follow in device pixels. With centerX 320,
        // scale 1.5, resolution 1080 and both stage widths 640, x goes 480, then 480 + 60 = 540,
        // then 540 - 220 = 320.
        x = cut(x * s.screenScale);
        y = cut(y * s.screenScale);
        x = cut(x + cut((s.screenResolutionX - Main::stageWidth * s.screenScale) / 2));
        y = cut(y + cut((s.screenResolutionY - Main::stageHeight * s.screenScale) / 2));
        x = cut(x - cut((s.screenResolutionX - s.STAGE_WIDTH) / 2));
        y = cut(y - cut((s.screenResolutionY - s.STAGE_HEIGHT) / 2));
    }
    p.centerX = static_cast<int>(x);
    p.centerY = static_cast<int>(y);
    return p;
}

AppLovinMax::AppLovinMax(rt::Runtime& rt, Owner& owner, Settings settings, bool debugLog,
                         corvane::IFLogger* logger)
    : SystemBaseClass("AppLovinMax", debugLog, logger),
      rt_(rt),
      owner_(owner),
      settings_(std::move(settings)) {
    logInfo(std::string("AppLovinMax version: ") + VERSION +
            " / extension version: " + Max::extensionVersion());
    supported_ = platform() != Platform::OTHER;
    isSupportedPlatform = supported_;
    // Leaves the retry timers and the API helper null. That holds because initSDK() turns back on
    // such a device, so checkReady() stays false and the load methods return before they reach a
    // timer.
    if (!supported_) {
        logWarning("この端末はサポートされていません。");
        return;
    }
    for (Loading* l : {&interstitialRetry_, &rewardRetry_})
        l->retryTimer = std::make_unique<rt::Timer>(rt_.timers(), 2000, 1);
    interstitialRetry_.retryTimer->onTimer([this] { retryFired(false); });
    rewardRetry_.retryTimer->onTimer([this] { retryFired(true); });

    apiHelper_ = ApiHelper::create(rt_, "AppLovinMax_API", debugLog, logger);
    apiHelper_->setUrl(
        "https://" + settings_.domain + "/api_v1/get_max.php?app_id=" + std::to_string(settings_.appID), true,
        10, 5);
    // Set before the request goes out, so the answer finds its handler.
    apiHelper_->successHandler = [this](const std::string& body) { apiSuccessHandler(body); };
    apiHelper_->sendRequest();
}

AppLovinMax::~AppLovinMax() {
    dispose();
}

// Only OTHER is unsupported. DESKTOP runs the whole flow and, not being IOS, uses the "_and" unit
// ids and the second placement branch.
AppLovinMax::Platform AppLovinMax::platform() const {
    rt::DeviceServices& d = GameDevice::of(rt_);
    if (d.manufacturer().find("iOS") != std::string::npos) return Platform::IOS;
    if (d.manufacturer().find("Android") != std::string::npos) return Platform::ANDROID;
    if (d.os().find("Windows") != std::string::npos || d.manufacturer().find("Windows") != std::string::npos)
        return Platform::DESKTOP;
    return Platform::OTHER;
}

// Sorts the server's answer three ways. An undecodable body is requested again with the same
// helper; a body without ids ends the request and leaves isCompletedApi_ false, so initSDK() keeps
// skipping; a body with ids is stored and may start the SDK at once.
void AppLovinMax::apiSuccessHandler(const std::string& body) {
    logDebug("apiSuccessHandler() @ 取得データ => " + body);
    const UnitIds ids = parseUnitIds(body, platform() == Platform::IOS);
    if (ids.outcome == UnitIds::Outcome::UNDECODABLE) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        apiHelper_->retryRequest();
        return;
    }
    if (ids.outcome == UnitIds::Outcome::NO_UNITS) {
        logWarning(body.empty() || body == "&chd=0"
                       ? "apiSuccessHandler() @ 取得データが空のため終了。"
                       : "apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
        apiHelper_->abortRequest();
        return;
    }
    adUnitIdRV = ids.rv;
    adUnitIdIS = ids.is;
    adUnitIdBN = ids.bn;
    adUnitIdMR = ids.mr;
    isCompletedApi_ = true;
    // The request is done with; it goes after this handler returns.
    auto done = std::move(apiHelper_);
    rt_.timers().setTimeout(0, [done] { done->dispose(); });
    initSDK();
}

// Stores both values before the single initSDK() call. The two setters below do the same for one
// value each, so whichever condition is met last starts the SDK.
void AppLovinMax::setup(std::optional<std::string> idfa, bool canRequestAds) {
    idfa_ = std::move(idfa);
    canRequestAds_ = canRequestAds;
    initSDK();
}
void AppLovinMax::setIDFA(std::optional<std::string> idfa) {
    idfa_ = std::move(idfa);
    initSDK();
}
void AppLovinMax::setCanRequestAds(bool canRequestAds) {
    canRequestAds_ = canRequestAds;
    initSDK();
}

// May be called at any time and as often as wanted: it returns quietly until the conditions are
// met, and again once a start is under way or done. For the identifier only its presence is
// tested, not its content.
void AppLovinMax::initSDK() {
    if (isInitializingSDK_ || isInitializedSDK_) {
        logInfo(std::string("initSDK() @ スキップ: 初期化中または初期化済み (isInitializedSDK: ") +
                (isInitializedSDK_ ? "true" : "false") +
                ", isInitializingSDK: " + (isInitializingSDK_ ? "true" : "false") + ")");
        return;
    }
    if (!supported_) return logInfo("initSDK() @ スキップ: この端末はサポートされていません。");
    if (!idfa_) return logInfo("initSDK() @ スキップ: IDFA を取得できていない。");
    if (!isCompletedApi_) return logInfo("initSDK() @ スキップ: サーバーから AdUnitId を取得できていない。");
    if (!canRequestAds_) return logInfo("initSDK() @ スキップ: 広告リクエストが許可されていない。");
    // The advertising identifier stays out of the log: it identifies the player.
    logInfo("initSDK() @ SDK 初期化開始。IDFA: (" + std::to_string(idfa_->size()) +
            " 文字) IS: " + orNone(adUnitIdIS) + " RV: " + orNone(adUnitIdRV) + " BN: " + orNone(adUnitIdBN) +
            " MR: " + orNone(adUnitIdMR));
    // Raised before the SDK is touched, so a call that comes in during the start is skipped by the
    // first test.
    isInitializingSDK_ = true;
    try {
        Max& max = Max::service(rt_);
        max.setup(rt::Stage::of(rt_));
        extension_ = max.shared_from_this();
        // Listeners go on before initializeSdk(), so the event that reports the end of the start
        // cannot be missed.
        subscribe(true);
        max.setConsentFlowSettings(false, "https://" + settings_.privacyHost + "/app_p/privacy.html", "");
        max.setCreativeDebuggerEnabled(isEnabledDebugLog);
        max.initializeSdk(isEnabledDebugLog);
        logInfo("initSDK() @ SDK 初期化開始...");
    } catch (const std::exception& e) {
        // Must precede the reset of extension_, because subscribe() does nothing without it. With
        // the flag lowered as well, a later initSDK() call can try the start again.
        if (extension_) subscribe(false);
        isInitializingSDK_ = false;
        extension_ = nullptr;
        logError(std::string("initSDK() @ SDK 初期化失敗: ") + e.what());
    }
}

void AppLovinMax::subscribe(bool on) {
    if (!extension_) return;
    for (std::string_view name : EVENTS) {
        // Adding and removing build the same key from this object and the number 1. The key is
        // what finds the listener again, since a lambda cannot be compared with another.
        const rt::ListenerKey key = rt::ListenerKey::of(this, 1);
        if (on)
            extension_->addEventListener(
                name, [this](rt::Event& e) { onEvent(e); }, rt::ListenerOptions::keyed(key));
        else
            extension_->removeEventListener(name, key);
    }
}

// Runs on the SDK's own event, not when initializeSdk() returns. The initialized flag has to be
// set before the load calls below, as checkReady() requires it.
void AppLovinMax::onInitialized() {
    logInfo("didInitializeSdk() @ SDK 初期化完了");
    isInitializingSDK_ = false;
    isInitializedSDK_ = true;
    Max& max = *extension_;
    if (adUnitIdIS) {
        max.initInterstitialAd(*adUnitIdIS);
        loadInterstitial();
    }
    if (adUnitIdRV) {
        max.initRewardedAd(*adUnitIdRV);
        loadRewardedAd();
    }
    if (adUnitIdBN && owner_.shouldLoadFooter()) {
        max.createBanner(*adUnitIdBN, MaxAdViewPosition::BOTTOM_CENTER);
        // Created hidden; onEvent() shows the banner once it has loaded, if the owner wants the
        // footer visible at that moment. The rectangle below follows the same pattern.
        max.hideBanner(*adUnitIdBN);
    }
    if (adUnitIdMR && owner_.shouldLoadRectan()) {
        max.createMRec(*adUnitIdMR);
        max.hideMRec(*adUnitIdMR);
    }
}

// When this is true, extension_ is not null and the optional holds a value, so callers may
// dereference both without further tests.
bool AppLovinMax::checkReady(const std::optional<std::string>& adUnitId) const {
    return extension_ && extension_->isConnected() && isInitializedSDK_ && adUnitId.has_value();
}

// Requests at most one load at a time. It can be called freely, even each frame: a video in stock,
// a load in flight, a running retry timer or an interstitial on the screen makes it return, so
// polling does not cut the retry delay short.
void AppLovinMax::loadInterstitial() {
    if (!owner_.shouldLoadInterstitial())
        return logDebug("loadInterstitial() @ 広告表示が不要なのでスキップ");
    if (!checkReady(adUnitIdIS)) return logWarning("loadInterstitial() @ 利用不可");
    if (extension_->isReadyInterstitialAd() || interstitialRetry_.loading ||
        interstitialRetry_.retryTimer->running() || playing_ == Playing::INTERSTITIAL)
        return;
    interstitialRetry_.loading = true;
    extension_->loadInterstitialAd();
}

void AppLovinMax::loadRewardedAd() {
    if (!owner_.shouldLoadRewardedAd()) return logDebug("loadRewardedAd() @ 広告表示が不要なのでスキップ");
    if (!checkReady(adUnitIdRV)) return logWarning("loadRewardedAd() @ 利用不可");
    if (extension_->isReadyRewardedAd() || rewardRetry_.loading || rewardRetry_.retryTimer->running() ||
        playing_ == Playing::REWARDED)
        return;
    rewardRetry_.loading = true;
    extension_->loadRewardedAd();
}

// The loading flag falls first, or the next load request would be turned away. The callback runs
// last and so sees the state already settled, with the retry scheduled or the attempt count back
// at 0.
void AppLovinMax::loadResult(bool rewarded, bool success) {
    Loading& l = rewarded ? rewardRetry_ : interstitialRetry_;
    l.loading = false;
    if (success) {
        l.attempt = 0;
        l.retryTimer->stop();
    } else {
        scheduleRetry(rewarded);
    }
    callLoadedCallback(rewarded, success);
}

void AppLovinMax::scheduleRetry(bool rewarded) {
    Loading& l = rewarded ? rewardRetry_ : interstitialRetry_;
    const char* fn = rewarded ? "retryLoadRewardedAd() @ " : "retryLoadInterstitial() @ ";
    // While the game is suspended only a mark is left, and the attempt is not counted;
    // onActivate() picks the mark up.
    if (owner_.isSuspended()) {
        l.suspended = true;
        logDebug(std::string(fn) + "中断中なのでリトライ中止");
        return;
    }
    ++l.attempt;
    // Doubles with each failure and stays at the fourth step: attempt 1 waits 2000 ms, 2 waits
    // 4000, 3 waits 8000, and 4 and later wait 16000. The attempt is raised before this line, so
    // the shift is at least 1.
    const int64_t delayMs = (int64_t{1} << std::min(4, l.attempt)) * 1000;
    l.retryTimer->reset();
    l.retryTimer->setDelay(delayMs);
    l.retryTimer->start();
    logInfo(std::string(fn) +
            (rewarded ? "リワードの読み込み再試行. (試行回数:"
                      : "インタースティシャルの読み込み再試行. (試行回数:") +
            std::to_string(l.attempt) + ", 遅延:" + std::to_string(delayMs) + "ミリ秒)");
}

void AppLovinMax::callLoadedCallback(bool rewarded, bool success) {
    // A copy: the callback may set another in its place while it runs.
    const LoadCallback callback = (rewarded ? rewardRetry_ : interstitialRetry_).loaded;
    if (!callback) return;
    const std::string fn = rewarded ? "onRewardedAdLoaded() @ " : "onInterstitialLoaded() @ ";
    // An exception from the callback is logged and dropped here, so it does not travel back into
    // the SDK event that led to it.
    try {
        callback(success);
    } catch (const std::exception& e) {
        logError(fn + "コールバック実行時に例外発生");
        logError(e.what());
    } catch (...) {
        logError(fn + "コールバック実行時に例外発生");
    }
}

void AppLovinMax::retryFired(bool rewarded) {
    Loading& l = rewarded ? rewardRetry_ : interstitialRetry_;
    // The load methods return while this timer is running, so it is stopped before one of them is
    // called.
    l.retryTimer->stop();
    if (!extension_) return;
    if (rewarded ? extension_->isReadyRewardedAd() : extension_->isReadyInterstitialAd()) return;
    // The game may have been suspended during the delay; the retry is then parked in the same way
    // as in scheduleRetry().
    if (owner_.isSuspended()) {
        l.suspended = true;
        return;
    }
    rewarded ? loadRewardedAd() : loadInterstitial();
}

void AppLovinMax::onActivate() {
    SystemBaseClass::onActivate();
    // The helper exists only until the unit ids have arrived, hence the test.
    if (apiHelper_) apiHelper_->onActivate();
    if (interstitialRetry_.suspended) {
        // Lowered before the load, so a failure that comes later can raise it again. The load
        // starts without a delay, while the attempt count is kept and the next failure continues
        // the series of delays.
        interstitialRetry_.suspended = false;
        logDebug("onActivate() @ インタースティシャルの読み込み再開");
        loadInterstitial();
    }
    if (rewardRetry_.suspended) {
        rewardRetry_.suspended = false;
        logDebug("onActivate() @ リワードの読み込み再開");
        loadRewardedAd();
    }
}

void AppLovinMax::onDeactivate() {
    SystemBaseClass::onDeactivate();
    if (apiHelper_) apiHelper_->onDeactivate();
}

// More than a query: with the SDK usable but no video in stock, it requests a load and returns
// false, so a later call may succeed.
bool AppLovinMax::isReadyInterstitial() {
    if (!checkReady(adUnitIdIS)) {
        logWarning("isReadyInterstitial() @ 利用不可");
        return false;
    }
    if (!extension_->isReadyInterstitialAd()) {
        logWarning("isReadyInterstitial() @ インステ在庫なし");
        loadInterstitial();
        return false;
    }
    return true;
}

bool AppLovinMax::isReadyRewardedAd() {
    if (!checkReady(adUnitIdRV)) {
        logWarning("isReadyRewardedAd() @ 利用不可");
        return false;
    }
    if (!extension_->isReadyRewardedAd()) {
        logDebug("isReadyRewardedAd() @ リワード在庫なし");
        loadRewardedAd();
        return false;
    }
    return true;
}

void AppLovinMax::playInterstitial() {
    const char* refusal = nullptr;
    if (isPlayingVideoAd_)
        refusal = "playInterstitial() @ 既に再生中のため再生不可";
    else if (!checkReady(adUnitIdIS))
        refusal = "playInterstitial() @ 利用不可";
    else if (!extension_->isReadyInterstitialAd())
        refusal = "playInterstitial() @ インステ在庫なし";
    // A refusal is still an answer: the owner receives FAILED before this method returns, so it
    // must be prepared for its finished callback inside the call to play.
    if (refusal) {
        logWarning(refusal);
        owner_.finishedInterstitialCallback(VideoAdResult::FAILED);
        return;
    }
    // Set before the owner is told, so an interstitial load requested from within that call is
    // turned away.
    playing_ = Playing::INTERSTITIAL;
    owner_.willPlayInterstitialCallback();
    isGiveReward = false;
    isPlayingVideoAd_ = true;
    isFinishedVideoAd_ = false;
    extension_->showInterstitialAd();
}

void AppLovinMax::playRewardedAd() {
    const char* refusal = nullptr;
    if (isPlayingVideoAd_)
        refusal = "playRewardedAd() @ 既に再生中のため再生不可";
    else if (!checkReady(adUnitIdRV))
        refusal = "playRewardedAd() @ 利用不可";
    else if (!extension_->isReadyRewardedAd())
        refusal = "playRewardedAd() @ リワード在庫なし";
    if (refusal) {
        logWarning(refusal);
        owner_.finishedRewardedAdCallback(VideoAdResult::FAILED);
        return;
    }
    playing_ = Playing::REWARDED;
    owner_.willPlayRewardedAdCallback();
    isGiveReward = false;
    isPlayingVideoAd_ = true;
    isFinishedVideoAd_ = false;
    // Taken from the monotonic clock, so changing the device's time does not alter the measured
    // viewing time. Only rewarded videos set it.
    rewardStartTime = rt_.clock().monotonicMs();
    extension_->showRewardedAd();
}

// Grants the reward on viewing time even if the SDK sent no reward event. A video started at 1000
// ms and hidden at 16000 ms has run 15000 ms and earns it; hidden at 15999 ms it does not. It only
// ever raises isGiveReward, so a reward already granted stays.
void AppLovinMax::checkForceGiveReward() {
    if (rewardStartTime >= 0 &&
        rt_.clock().monotonicMs() - rewardStartTime >= int64_t{FORCE_REWARDED_SEC} * 1000) {
        logInfo("checkForceGiveReward() @ 再生開始から" + std::to_string(FORCE_REWARDED_SEC) +
                "秒経過していたのでリワード報酬を付与した。");
        isGiveReward = true;
    }
    // A value of -1 means that nothing is being timed, so one start is judged once.
    rewardStartTime = -1;
}

// The playing marks are cleared before the owner is called, so the caller's callback may start
// another video straight away. The load afterwards is for the next video, and is turned away if
// the callback has already put one of the same kind on the screen.
void AppLovinMax::answer(bool rewarded, const std::string& result) {
    isFinishedVideoAd_ = true;
    isPlayingVideoAd_ = false;
    playing_ = Playing::NONE;
    if (rewarded) {
        owner_.finishedRewardedAdCallback(result);
        loadRewardedAd();
    } else {
        owner_.finishedInterstitialCallback(result);
        loadInterstitial();
    }
}

void AppLovinMax::logAdEvent(const MaxEvent& e, bool withError) {
    std::string line = e.type() + "() @ AdUnitID: " + e.adUnitID() + ", AdNetworkName: " + e.adNetworkName() +
                       ", DspName: " + e.dspName() + ", CreativeId: " + e.creativeId() +
                       ", Placement: " + e.placement();
    if (withError) line += ", ErrorCode: " + e.errorCode() + ", ErrorMessage: " + e.errorMessage();
    logDebug(line);
}

void AppLovinMax::onEvent(rt::Event& event) {
    // Valid because subscribe() registers this handler for MaxEvent types only.
    const auto& e = static_cast<const MaxEvent&>(event);
    const std::string& type = e.type();
    const std::string& unit = e.adUnitID();
    const std::string network = " (AdNetwork: " + e.adNetworkName() + ")";
    const bool failure = type == MaxEvent::DID_FAIL_TO_LOAD || type == MaxEvent::DID_FAIL_TO_DISPLAY;
    if (type != MaxEvent::DID_INITIALIZE_SDK && type != MaxEvent::DID_PAY_REVENUE) logAdEvent(e, failure);

    if (type == MaxEvent::DID_INITIALIZE_SDK) {
        if (extension_) onInitialized();
    } else if (type == MaxEvent::DID_LOAD || type == MaxEvent::DID_FAIL_TO_LOAD) {
        const bool ok = type == MaxEvent::DID_LOAD;
        if (is(adUnitIdIS, unit)) {
            // Both video kinds end in loadResult(), which handles retries. The banner and the
            // rectangle below only record whether they are loaded; no retry is scheduled for them
            // here.
            ok ? logInfo("didLoad() @ インステ動画のロードが完了した。" + network)
               : logError("didFailToLoad() @ インステ動画のロードに失敗した。" + network);
            loadResult(false, ok);
        } else if (is(adUnitIdRV, unit)) {
            ok ? logInfo("didLoad() @ リワード動画のロードが完了した。" + network)
               : logError("didFailToLoad() @ リワード動画のロードに失敗した。" + network);
            loadResult(true, ok);
        } else if (is(adUnitIdBN, unit)) {
            ok ? logDebug("didLoad() @ バナーのロードが完了した。")
               : logError("didFailToLoad() @ バナーの読み込みに失敗した。" + network);
            isLoadedBanner = ok;
            if (ok && owner_.isShownFooter()) extension_->showBanner(*adUnitIdBN);
        } else if (is(adUnitIdMR, unit)) {
            ok ? logDebug("didLoad() @ MRec のロードが完了した。")
               : logError("didFailToLoad() @ MRec の読み込みに失敗した。" + network);
            isLoadedMRec = ok;
            if (ok && owner_.isShownRectan()) {
                // The position comes from the last accepted showMRec() call, and is applied before
                // the rectangle becomes visible.
                extension_->updateMRecPosition(*adUnitIdMR, pctMrecWidth, mrecCenterX, mrecCenterY);
                extension_->showMRec(*adUnitIdMR);
            }
        }
    } else if (type == MaxEvent::DID_DISPLAY) {
        if (is(adUnitIdIS, unit))
            logInfo("didDisplay() @ インステ動画が表示された。" + network);
        else if (is(adUnitIdRV, unit))
            logInfo("didDisplay() @ リワード動画が表示された。" + network);
    } else if (type == MaxEvent::DID_CLICK) {
        if (is(adUnitIdIS, unit) || is(adUnitIdRV, unit)) {
            logInfo("didClick() @ 広告がクリックされた。" + network);
            // A tap on a rewarded video counts as earning the reward, even if the video is closed
            // before the 15 seconds are over.
            isGiveReward = is(adUnitIdRV, unit);
            owner_.tapVideoAdCallback();
        }
    } else if (type == MaxEvent::DID_HIDE) {
        // Has to come before the answer is chosen, since it may raise isGiveReward.
        checkForceGiveReward();
        if (is(adUnitIdIS, unit)) {
            logInfo("didHide() @ インステ動画が閉じられた。" + network);
            answer(false, VideoAdResult::FINISHED);
        } else if (is(adUnitIdRV, unit)) {
            logInfo("didHide() @ リワード動画が閉じられた。" + network);
            // Waits one second because the reward event may arrive after the hide event; the
            // handler reads isGiveReward when it fires, not now. Until then the video still counts
            // as playing, so new requests are refused.
            rewardCallbackDelayTimer = std::make_unique<rt::Timer>(rt_.timers(), 1000, 1);
            rewardCallbackDelayTimer->onTimer(
                [this] { answer(true, isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::CANCELED); });
            rewardCallbackDelayTimer->start();
        }
    } else if (type == MaxEvent::DID_FAIL_TO_DISPLAY) {
        checkForceGiveReward();
        if (is(adUnitIdIS, unit) || is(adUnitIdRV, unit)) {
            logError("didFailToDisplay() @ 動画の表示に失敗した。" + network);
            // Answers without the delay. A reward already earned is honoured even though the
            // display failed; otherwise the result is FAILED.
            answer(is(adUnitIdRV, unit), isGiveReward ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
        }
    } else if (type == MaxEvent::DID_REWARD_USER) {
        logInfo("didRewardUser() @ リワード報酬が付与された。");
        isGiveReward = true;
    } else if (type == MaxEvent::DID_AD_EXPANDED) {
        logDebug("didAdExpanded() @ 広告が表示された。");
    } else if (type == MaxEvent::DID_AD_COLLAPSED) {
        logDebug("didAdCollapsed() @ 広告が非表示になった。");
    } else if (type == MaxEvent::DID_PAY_REVENUE) {
        const double revenue = e.revenue();
        // A revenue that is not a number is logged as raw text and not reported, so it cannot
        // reach the owner's impression log.
        if (std::isnan(revenue)) {
            logWarning("didPayRevenue() @ 収益額が数値ではないため報告しない: " + e.revenueText());
            return;
        }
        owner_.logAdImpression(unit, e.adFormat(), e.adNetworkName(), revenue);
    }
}

void AppLovinMax::showBanner() {
    if (!checkReady(adUnitIdBN)) return logWarning("showBanner() @ 利用不可");
    extension_->showBanner(*adUnitIdBN);
}

void AppLovinMax::hideBanner() {
    if (!checkReady(adUnitIdBN)) return logWarning("hideBanner() @ 利用不可");
    extension_->hideBanner(*adUnitIdBN);
}

AppLovinMax::Screen AppLovinMax::currentScreen() const {
    Screen s;
    // Without a running root the default width of 640 stays, so mrecPlacement() still has a width
    // to divide by.
    if (Main::running()) s.displayWidth = Main::root().displayWidth;
    const rt::Stage& stage = rt::Stage::of(rt_);
    s.stageWidthNow = stage.stageWidth();
    s.stageHeightNow = stage.stageHeight();
    s.originalDisplayWidth = MainShori::originalDisplayWidth;
    s.originalDisplayHeight = MainShori::originalDisplayHeight;
    s.screenScale = MainShori::screenScale;
    s.screenResolutionX = MainShori::screenResolutionX;
    s.screenResolutionY = MainShori::screenResolutionY;
    s.STAGE_WIDTH = MainShori::STAGE_WIDTH;
    s.STAGE_HEIGHT = MainShori::STAGE_HEIGHT;
    return s;
}

void AppLovinMax::showMRec(double width, int centerX, int centerY) {
    if (!checkReady(adUnitIdMR)) return logWarning("showMRec() @ 利用不可");
    const MRecPlacement p =
        mrecPlacement(platform() == Platform::IOS, currentScreen(), width, centerX, centerY);
    // Kept so that onEvent() can apply the same placement when a rectangle finishes loading after
    // this call.
    pctMrecWidth = p.pctWidth;
    mrecCenterX = p.centerX;
    mrecCenterY = p.centerY;
    extension_->updateMRecPosition(*adUnitIdMR, pctMrecWidth, mrecCenterX, mrecCenterY);
    extension_->showMRec(*adUnitIdMR);
}

void AppLovinMax::hideMRec() {
    if (!checkReady(adUnitIdMR)) return logWarning("hideMRec() @ 利用不可");
    extension_->hideMRec(*adUnitIdMR);
}

void AppLovinMax::showDebugger() {
    if (extension_) extension_->showMediationDebugger();
}
void AppLovinMax::setCreativeDebuggerEnabled(bool enable) {
    if (extension_) extension_->setCreativeDebuggerEnabled(enable);
}
bool AppLovinMax::isMuted() {
    return extension_ && extension_->isMuted();
}
void AppLovinMax::setMute(bool enable) {
    if (extension_) extension_->setMute(enable);
}

// Also called by the destructor, so disposed_ makes a second call return at once.
void AppLovinMax::dispose() {
    if (disposed_) return;
    disposed_ = true;
    isInitializingSDK_ = false;
    isInitializedSDK_ = false;
    // The timers go first because their handlers hold a bare pointer to this object. The load
    // methods do not reach the missing retry timers, as checkReady() is false from here on.
    interstitialRetry_.retryTimer.reset();
    rewardRetry_.retryTimer.reset();
    rewardCallbackDelayTimer.reset();
    if (apiHelper_) {
        apiHelper_->dispose();
        apiHelper_.reset();
    }
    if (extension_) {
        // The views are destroyed and the listeners removed while extension_ is still set; both
        // steps need it.
        if (adUnitIdBN) extension_->destroyBanner(*adUnitIdBN);
        if (adUnitIdMR) extension_->destroyMRec(*adUnitIdMR);
        subscribe(false);
        extension_->dispose();
        extension_ = nullptr;
    }
    SystemBaseClass::dispose();
}
