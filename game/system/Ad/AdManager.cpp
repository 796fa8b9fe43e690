#include "system/Ad/AdManager.h"

#include "Main.h"
#include "corvane/pop/DefaultVideoLoading.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "system/Ad/InterAdMC.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/ServerAccess/ApiHelper.h"

namespace {

AdManager::Settings settingsOfRoot() {
    AdManager::Settings s;
    if (Main::running()) {
        Main& root = Main::root();
        s.domain = root.domain;
        s.appID = root.appID;
        s.webDomain = root.web_domain;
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
    lastCMTime_ = nowUnixMs() / 1000;
    maxAd_ = std::make_unique<AppLovinMax>(rt_, static_cast<AppLovinMax::Owner&>(*this),
                                           driverSettings(settings_), debugLog, logger);
    checkSinsaMode();
    lastInterVideoAdTime_ = nowUnixMs();
    lastRewardedVideoAdTime_ = lastInterVideoAdTime_;
    if (rt::Library::current().hasSymbol(corvane::DefaultVideoLoading::SYMBOL))
        setVideoLoading(std::make_unique<corvane::DefaultVideoLoading>(lang_));
    loadingTimeoutTimer_.onTimer([this] {
        stopWaiting();
        if (VideoCallback cb = takeCallback()) cb(VideoAdResult::TIMEOUT);
    });
}

AdManager::~AdManager() {
    stopWaiting();
    if (sinsaApi_) sinsaApi_->dispose();
}

int64_t AdManager::nowUnixMs() const {
    return rt_.clock().unixMs();
}

// ---- lifecycle

void AdManager::setup(std::optional<std::string> idfa, bool canRequestAds) {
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

void AdManager::reset() {
    zengamenCnt = 0;
    resetInterAdCondition();
}

// ---- modes

void AdManager::checkSinsaMode() {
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
    rt_.timers().setTimeout(0, [done] { done->dispose(); });
}

bool AdManager::isNoAdMode() const {
    return getFromDB(NO_ADS_KEY, false).toBool();
}

void AdManager::enableNoAdsMode() {
    logInfo("enableNoAdsMode() @ 広告非表示モード ON");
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

AdManager::Placement AdManager::placementOf(const rt::DisplayObject& target) {
    const rt::Point origin = target.localToGlobal({0, 0});
    return {{origin.x + target.width() / 2, origin.y + target.height() / 2}, target.width()};
}

void AdManager::showMRecAt(const Placement& p) {
    maxAd_->showMRec(p.width, static_cast<int>(p.center.x), static_cast<int>(p.center.y));
}

void AdManager::showRectan(const rt::DisplayObject* target) {
    if (isSinsaMode_ || isNoAdMode() || isAdFailureMode_) return;
    if (target) mrec_ = placementOf(*target);
    isShownMRec_ = true;
    showMRecAt(mrec_);
}

void AdManager::closeRectan() {
    isShownMRec_ = false;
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

void AdManager::hideAllAds() {
    maxAd_->hideBanner();
    maxAd_->hideMRec();
}

void AdManager::unHideAllAds() {
    if (isShownInterAdMRec_) {
        showMRecAt(interAdMRec_);
        return;
    }
    if (isShownFooter_) maxAd_->showBanner();
    if (isShownMRec_) showMRecAt(mrec_);
}

// ---- still interstitial frame

void AdManager::useInterAdMC(InterCallback start, InterCallback end) {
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

void AdManager::callInterAdStartCallback(bool isVideo, const std::string& type) {
    interAdIsVideo_ = isVideo;
    interAdType_ = type;
    if (interAdStartCallback_) interAdStartCallback_(isVideo, type);
}

void AdManager::callInterAdEndCallback() {
    if (interAdEndCallback_) interAdEndCallback_(interAdIsVideo_, interAdType_.value_or(""));
    interAdType_.reset();
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    sceneChangeCount_ = 0;
    lastCMTime_ = nowUnixMs() / 1000;
    if (interAdMC_) interAdMC_->resetHouchiTime();
}

int AdManager::getLastInterSec() const {
    return static_cast<int>(nowUnixMs() / 1000 - lastCMTime_);
}

// ---- own adverts

void AdManager::useJishaZengamen(double backgroundAlpha) {
    logDebug("useJishaZengamen() @ alpha: " + std::to_string(backgroundAlpha));
    isUseJishaZengamen_ = true;
    jishaZengamenHaikeiAlpha_ = backgroundAlpha;
}

void AdManager::showJishaZengamen() {
    if (!isUseJishaZengamen_) return logDebug("showJishaZengamen() @ 自社全画面は有効化されていません。");
    closeInterAdMC();
    closeJishaWall();
    hideAllAds();
    ++zengamenCnt;
    // The page needs a web view, which this build does not have: the opening fails at once
    // and the advert stops the way a page that never loads does, leaving nothing on screen.
    logInfo("showJishaZengamen() @ Web ビューがないため自社全画面のページを読み込めない。");
    jishaZengamenClosedCallback(0);
}

void AdManager::jishaZengamenClosedCallback(int flg) {
    logDebug("jishaZengamenClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

void AdManager::closeJishaZengamen() {
    if (!shownJishaZengamen_) return logDebug("closeJishaZengamen() @ 自社全画面は作成されていません。");
    shownJishaZengamen_ = false;
    unHideAllAds();
}

void AdManager::useJishaWall(std::string haikei, std::string closeButton, std::string title) {
    isUseJishaWall_ = true;
    jishaWallHaikei_ = std::move(haikei);
    jishaWallCloseButton_ = std::move(closeButton);
    jishaWallTitle_ = std::move(title);
}

void AdManager::showJishaWall() {
    if (!isUseJishaWall_) return logDebug("showJishaWall() @ 自社ウォールは作成されていません。");
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    logInfo("showJishaWall() @ Web ビューがないため自社ウォールのページを読み込めない。");
    jishaWallClosedCallback(0);
}

void AdManager::jishaWallClosedCallback(int flg) {
    logDebug("jishaWallClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

void AdManager::closeJishaWall() {
    if (!shownJishaWall_) return logDebug("closeJishaWall() @ 自社ウォールは作成されていません。");
    shownJishaWall_ = false;
    unHideAllAds();
}

void AdManager::closeAllAdsAndJisha() {
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeRectan();
}
