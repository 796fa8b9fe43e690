/*
 * Decides when the driver may show the banner and the rectangle, and keeps them out of the way of
 * the full-screen advert and the app wall. The show calls for the banner and the rectangle check
 * the modes and record a wish in a flag before they reach the driver; hiding leaves these flags
 * alone, so unHideAllAds() can rebuild the screen from them, while closing clears them. The
 * full-screen advert and the wall close each other and the still frame, hide the driver's adverts,
 * and bring them back through their stop callbacks. Review mode is settled by a server answer that
 * arrives after construction, so it counts as off until then.
 */
#include "system/Ad/AdManager.h"

#include "Appjisha.h"
#include "Main.h"
#include "Zengamen.h"
#include "corvane/pop/DefaultVideoLoading.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "system/Ad/InterAdMC.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/ServerAccess/ApiHelper.h"

namespace {

// Without a running root only vNo is filled; the strings stay empty and appID stays 0.
AdManager::Settings settingsOfRoot() {
    AdManager::Settings s;
    if (Main::running()) {
        Main& root = Main::root();
        s.domain = root.domain;
        s.appID = root.appID;
        s.webDomain = root.web_domain;
        s.adNetworkHost = root.ad_network_domain;
    }
    s.vNo = MainShori::vNo;
    return s;
}

AppLovinMax::Settings driverSettings(const AdManager::Settings& s) {
    return {s.domain, s.appID, s.webDomain};
}

}  // namespace

AdManager::AdManager(std::string language, bool debugLog, corvane::IFLogger* logger)
    : AdManager(rt::Runtime::current(), settingsOfRoot(), std::move(language), debugLog, logger) {}

AdManager::AdManager(rt::Runtime& rt, Settings settings, std::string language, bool debugLog,
                     corvane::IFLogger* logger)
    : SystemBaseClass("AdManager", debugLog, logger),
      rt_(rt),
      settings_(std::move(settings)),
      lang_(std::move(language)),
      loadingTimeoutTimer_(rt.timers(), LOADING_TIMEOUT_MS, 1) {
    // Kept in whole seconds, while the two video times below are in milliseconds:
    // 1,700,000,123,456 ms is stored here as 1,700,000,123.
    lastCMTime_ = nowUnixMs() / 1000;
    // The driver keeps calling back into this object as its Owner. maxAd_ is the last member
    // declared and so the first destroyed, while the members those calls read still exist.
    maxAd_ = std::make_unique<AppLovinMax>(rt_, static_cast<AppLovinMax::Owner&>(*this),
                                           driverSettings(settings_), debugLog, logger);
    checkSinsaMode();
    lastInterVideoAdTime_ = nowUnixMs();
    lastRewardedVideoAdTime_ = lastInterVideoAdTime_;
    if (rt::Library::current().hasSymbol(corvane::DefaultVideoLoading::SYMBOL))
        setVideoLoading(std::make_unique<corvane::DefaultVideoLoading>(lang_));
    // The wait is ended before the callback runs, so a callback that asks for another video at
    // once does not have its new wait stopped by this handler.
    loadingTimeoutTimer_.onTimer([this] {
        stopWaiting();
        if (VideoCallback cb = takeCallback()) cb(VideoAdResult::TIMEOUT);
    });
}

// A request still open has a handler that captures this, so it is disposed of here. Once answered,
// sinsaApi_ is null and there is nothing left to do.
AdManager::~AdManager() {
    stopWaiting();
    if (sinsaApi_) sinsaApi_->dispose();
}

int64_t AdManager::nowUnixMs() const {
    return rt_.clock().unixMs();
}

// ---- lifecycle

void AdManager::setup(std::optional<std::string> idfa, bool canRequestAds) {
    // Copied before the next line moves the argument away; IDFA() returns this copy.
    idfa_ = idfa;
    maxAd_->setup(std::move(idfa), canRequestAds);
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    maxAd_->onActivate();
}

void AdManager::onDeactivate() {
    SystemBaseClass::onDeactivate();
}

// Clears counters and clocks only; adverts on screen and the wishes behind them stay as they are.
void AdManager::reset() {
    zengamenCnt = 0;
    resetInterAdCondition();
}

// ---- modes

void AdManager::checkSinsaMode() {
    // Anywhere but on iOS no request is sent, and isSinsaMode_ keeps its initial false.
    if (GameDevice::of(rt_).manufacturer().find("iOS") == std::string::npos) {
        logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
        return;
    }
    sinsaApi_ = ApiHelper::create(rt_, "SinsaCheckApi", true);
    sinsaApi_->setUrl(
        "https://" + settings_.domain + "/api_v1/get_shinsei.php?app_id=" + std::to_string(settings_.appID),
        true, 30, 30);
    sinsaApi_->successHandler = [this](const std::string& body) { sinsaAnswer(body); };
    sinsaApi_->sendRequest();
}

// Review mode is on when the body, with the marker cut out, equals vNo exactly. With vNo "1.2.0",
// the body "sinsei_v_no=1.2.0" leaves "1.2.0" and turns it on; "sinsei_v_no=1.1.0" turns it off.
// Text before or after the marker's value stays in the comparison. A body without the marker turns
// the mode on, which holds adverts back.
void AdManager::sinsaAnswer(const std::string& body) {
    static constexpr std::string_view MARKER = "sinsei_v_no=";
    const std::size_t at = body.find(MARKER);
    if (at == std::string::npos) {
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        isSinsaMode_ = true;
    } else {
        std::string rest = body;
        rest.erase(at, MARKER.size());
        isSinsaMode_ = rest == settings_.vNo;
    }
    logInfo(std::string("sinsaApiSuccessHandler() @ 審査モードは ") + (isSinsaMode_ ? "ON" : "OFF") +
            " です。");
    if ((isSinsaMode_ || isNoAdMode()) && interAdMC_) interAdMC_->setHouchi(false);
    // The request goes once its handler has returned.
    auto done = std::move(sinsaApi_);
    // The lambda's copy of done keeps the request alive until the timer fires. The move left
    // sinsaApi_ null, so the destructor will not dispose of it a second time.
    rt_.timers().setTimeout(0, [done] { done->dispose(); });
}

// No copy is held in a member, so a change by enableNoAdsMode() or disableNoAdsMode() counts from
// the next check.
bool AdManager::isNoAdMode() const {
    return getFromDB(NO_ADS_KEY, false).toBool();
}

void AdManager::enableNoAdsMode() {
    logInfo("enableNoAdsMode() @ 広告非表示モード ON");
    // Stored first, so that show calls are refused from here on. closeRectan() may move the
    // rectangle to the interstitial's placement; closeInterAdRectan() then finds neither wish set
    // and hides it.
    setForDB(NO_ADS_KEY, true, true);
    closeFooter();
    closeRectan();
    closeInterAdRectan();
}

void AdManager::disableNoAdsMode() {
    logInfo("disableNoAdsMode() @ 広告非表示モード OFF");
    setForDB(NO_ADS_KEY, false, true);
    unHideAllAds();
}

// Closing and showing again runs the mode checks with the new flag. With on true, the show call
// returns before recording a wish, so the advert stays closed.
void AdManager::enableAdFailureMode(bool on) {
    isAdFailureMode_ = on;
    if (isShownFooter_) {
        closeFooter();
        showFooter();
    }
    if (isShownMRec_) {
        closeRectan();
        showRectan();
    }
}

// ---- banner and the shared rectangle

void AdManager::showFooter() {
    if (isSinsaMode_ || isNoAdMode() || isAdFailureMode_) return;
    // Recorded before the frame check, so the wish survives the skip and unHideAllAds() can show
    // the banner later.
    isShownFooter_ = true;
    if (isShownInterAdMC()) {
        logInfo("showFooter() @ 静止インステ表示中なので表示スキップ。");
        return;
    }
    maxAd_->showBanner();
}

void AdManager::closeFooter() {
    isShownFooter_ = false;
    maxAd_->hideBanner();
}

// Takes the target's local (0,0) as its top-left corner. An origin at (100,200) with size 300 x
// 250 gives centre (250,325) and width 300. The result is a snapshot: a target that moves later is
// not followed.
AdManager::Placement AdManager::placementOf(const rt::DisplayObject& target) {
    const rt::Point origin = target.localToGlobal({0, 0});
    return {{origin.x + target.width() / 2, origin.y + target.height() / 2}, target.width()};
}

void AdManager::showMRecAt(const Placement& p) {
    maxAd_->showMRec(p.width, static_cast<int>(p.center.x), static_cast<int>(p.center.y));
}

void AdManager::showRectan(const rt::DisplayObject* target) {
    if (isSinsaMode_ || isNoAdMode() || isAdFailureMode_) return;
    // Without a target the placement from the last call is used again.
    if (target) mrec_ = placementOf(*target);
    isShownMRec_ = true;
    showMRecAt(mrec_);
}

void AdManager::closeRectan() {
    isShownMRec_ = false;
    // Two wishes share one rectangle, so closing one hands it to the other if that still stands;
    // it is hidden only when neither does. closeInterAdRectan() mirrors this.
    if (isShownInterAdMRec_)
        showMRecAt(interAdMRec_);
    else
        maxAd_->hideMRec();
}

void AdManager::showInterAdRectan(const rt::DisplayObject* target) {
    if (isSinsaMode_ || isNoAdMode() || isAdFailureMode_) return;
    if (target) interAdMRec_ = placementOf(*target);
    isShownInterAdMRec_ = true;
    showMRecAt(interAdMRec_);
}

void AdManager::closeInterAdRectan() {
    isShownInterAdMRec_ = false;
    if (isShownMRec_)
        showMRecAt(mrec_);
    else
        maxAd_->hideMRec();
}

// Leaves the wish flags untouched, unlike the close calls, so unHideAllAds() can undo it.
void AdManager::hideAllAds() {
    maxAd_->hideBanner();
    maxAd_->hideMRec();
}

void AdManager::unHideAllAds() {
    // The interstitial's claim wins: while it stands, neither the banner nor the screen's own
    // placement is restored.
    if (isShownInterAdMRec_) {
        showMRecAt(interAdMRec_);
        return;
    }
    if (isShownFooter_) maxAd_->showBanner();
    if (isShownMRec_) showMRecAt(mrec_);
}

// ---- still interstitial frame

void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
    // Built once; later calls only replace the callbacks. Until the first call showInterAdMC()
    // returns false, and the setters below drop their values rather than remember them.
    if (!interAdMC_) interAdMC_ = std::make_unique<InterAdMC>(*this);
    interAdStartCallback_ = std::move(start);
    interAdEndCallback_ = std::move(end);
}

bool AdManager::showInterAdMC(const std::string& type) {
    if (!isEnableInterAd_ || !interAdMC_ || isSinsaMode_ || isNoAdMode()) return false;
    interAdMC_->show(type);
    return true;
}

void AdManager::closeInterAdMC() {
    if (interAdMC_ && interAdMC_->isShown()) interAdMC_->close();
}

bool AdManager::isShownInterAdMC() const {
    return interAdMC_ && interAdMC_->isShown();
}
void AdManager::keepTopInterAdMC() {
    if (interAdMC_) interAdMC_->keepTop();
}
void AdManager::setHouchiOn(bool on, int sec) {
    if (interAdMC_) interAdMC_->setHouchi(on, sec);
}
bool AdManager::getHouchiOn() const {
    return interAdMC_ && interAdMC_->isEnabledHouchi();
}
void AdManager::setChudanFukkiOn(bool on) {
    if (interAdMC_) interAdMC_->setChudanFukki(on);
}
bool AdManager::getChudanFukkiOn() const {
    return interAdMC_ && interAdMC_->isEnabledChudanFukki();
}

// The pair is saved so that the end callback can report the same values as the start.
void AdManager::callInterAdStartCallback(bool isVideo, const std::string& type) {
    interAdIsVideo_ = isVideo;
    interAdType_ = type;
    if (interAdStartCallback_) interAdStartCallback_(isVideo, type);
}

void AdManager::callInterAdEndCallback() {
    // An end without a new start passes an empty type and the last isVideo value.
    if (interAdEndCallback_) interAdEndCallback_(interAdIsVideo_, interAdType_.value_or(""));
    interAdType_.reset();
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    sceneChangeCount_ = 0;
    lastCMTime_ = nowUnixMs() / 1000;
    if (interAdMC_) interAdMC_->resetHouchiTime();
}

// Subtracts whole seconds, so the result can be off by almost one: from 10,900 ms to 12,100 ms it
// gives 12 - 10 = 2.
int AdManager::getLastInterSec() const {
    return static_cast<int>(nowUnixMs() / 1000 - lastCMTime_);
}

// ---- own adverts

rt::DisplayObjectContainer& AdManager::advertRoot() const {
    if (Main::running()) return Main::root();
    return rt::Stage::of(rt_);
}

void AdManager::makeJishaZengamen() {
    // Returning here leaves jishaZengamen_ null, so callers must test it before use.
    if (!rt::Library::of(rt_).hasSymbol(Zengamen::SYMBOL))
        return logWarning("useJishaZengamen() @ 自社全画面の絵がないので作成しない。");
    jishaZengamen_ = std::make_unique<Zengamen>(
        rt_, advertRoot(),
        AdZengamen::Settings{settings_.domain, settings_.appID, settings_.vNo, settings_.adNetworkHost},
        lang_);
    // Taken from the member because closing destroys the frame, and a rebuilt one needs the same
    // alpha.
    jishaZengamen_->set_alpha(jishaZengamenHaikeiAlpha_);
    jishaZengamen_->setStopCallback([this](int flg) { jishaZengamenClosedCallback(flg); });
}

void AdManager::useJishaZengamen(double backgroundAlpha) {
    logDebug("useJishaZengamen() @ alpha: " + std::to_string(backgroundAlpha));
    isUseJishaZengamen_ = true;
    jishaZengamenHaikeiAlpha_ = backgroundAlpha;
    if (jishaZengamen_)
        jishaZengamen_->set_alpha(backgroundAlpha);
    else
        makeJishaZengamen();
}

void AdManager::showJishaZengamen() {
    if (!isUseJishaZengamen_) return logDebug("showJishaZengamen() @ 自社全画面は有効化されていません。");
    // closeJishaZengamen() destroys the frame, so a reopening has to build it again.
    if (!jishaZengamen_) makeJishaZengamen();
    closeInterAdMC();
    closeJishaWall();
    // Must follow the closing calls: if stopping the wall runs its stop callback, that calls
    // unHideAllAds() and would bring the adverts back under the new frame. showJishaWall() keeps
    // the same order.
    hideAllAds();
    ++zengamenCnt;
    if (jishaZengamen_) jishaZengamen_->_start();
}

void AdManager::jishaZengamenClosedCallback(int flg) {
    logDebug("jishaZengamenClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

bool AdManager::isShownJishaZengamen() const {
    return jishaZengamen_ && jishaZengamen_->isStart();
}

void AdManager::closeJishaZengamen() {
    if (!jishaZengamen_) return logDebug("closeJishaZengamen() @ 自社全画面は作成されていません。");
    if (jishaZengamen_->isStart()) jishaZengamen_->call_zengamen_stop(0);
    // Dropping the frame releases its web view, so a reopening holds one view again.
    std::unique_ptr<Zengamen> dropped = std::move(jishaZengamen_);
    // Detached while the frame still exists; dropped destroys it on return, and the parent must
    // not keep a pointer to its node.
    if (auto* parent = dropped->node().parent()) parent->removeChild(&dropped->node());
}

void AdManager::useJishaWall(std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeBtn,
                             std::shared_ptr<rt::BitmapData> title) {
    // Only stores the pictures. showJishaWall() builds the wall from them, again after each close,
    // so a wall already built is not changed by this call.
    isUseJishaWall_ = true;
    jishaWallHaikei_ = std::move(haikei);
    jishaWallCloseButton_ = std::move(closeBtn);
    jishaWallTitle_ = std::move(title);
}

void AdManager::showJishaWall() {
    if (!isUseJishaWall_) return logDebug("showJishaWall() @ 自社ウォールは作成されていません。");
    if (!jishaWall_) {
        // Checked before anything is closed or hidden, so missing artwork leaves the screen as it
        // was.
        if (!rt::Library::of(rt_).hasSymbol(Appjisha::SYMBOL))
            return logWarning("showJishaWall() @ 自社ウォールの絵がないので開かない。");
        jishaWall_ = std::make_unique<Appjisha>(
            rt_, advertRoot(),
            AdAppJisha::Settings{settings_.domain, settings_.appID, settings_.vNo, settings_.adNetworkHost},
            1, Appjisha::Bitmaps{jishaWallHaikei_, jishaWallCloseButton_, jishaWallTitle_}, lang_);
        jishaWall_->setStopCallback([this](int flg) { jishaWallClosedCallback(flg); });
    }
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    jishaWall_->_start();
}

void AdManager::jishaWallClosedCallback(int flg) {
    logDebug("jishaWallClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

bool AdManager::isShownJishaWall() const {
    return jishaWall_ && jishaWall_->isStart();
}

void AdManager::closeJishaWall() {
    if (!jishaWall_) return logDebug("closeJishaWall() @ 自社ウォールは作成されていません。");
    if (jishaWall_->isStart()) jishaWall_->call_stop(0);
    std::unique_ptr<Appjisha> dropped = std::move(jishaWall_);
    if (auto* parent = dropped->node().parent()) parent->removeChild(&dropped->node());
}

void AdManager::closeAllAdsAndJisha() {
    // The maker's adverts go first, since their stop callbacks can show the banner and rectangle
    // again; closing those two afterwards has the last word.
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeRectan();
}

void AdManager::_adStopAll() {
    logWarning("_adStopAll() @ 古い広告ストップオールが呼ばれた。");
    closeAllAdsAndJisha();
}

void AdManager::_adActiveAll() {
    logWarning("_adActiveAll() @ 古い広告復帰オールが呼ばれた。");
    unHideAllAds();
}

// Pairs with _adActiveAll(), because hiding keeps the wishes. After _adStopAll() the banner and
// the screen's rectangle have none left to restore.
void AdManager::_adChudanAll() {
    logWarning("_adChudanAll() @ 古い広告中断オールが呼ばれた。");
    hideAllAds();
}

void AdManager::_adReloadAll() {
    logWarning("_adReloadAll() @ 古い広告リロードオールが呼ばれた。");
}
