#pragma once
// The game's one advert service. It owns the mediation driver (banner, rectangle, video
// interstitials, rewarded videos) and holds what all adverts share: review and no-ads
// mode and what they hold back, the wishes of the screens for the banner and the one
// rectangle (which the still interstitial frame may borrow, taking precedence), the
// interstitial clock, the maker's own adverts, and the video requests, each answered
// exactly once.
//
//   Index: modes, banner and rectangle, interstitial clock and own adverts here and in
//   AdManager.cpp; video requests in AdManagerVideo.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Timers.h"
#include "engine/geom/Geom.h"
#include "system/Ad/AppLovinMax.h"
#include "system/SystemBaseClass.h"

namespace rt {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Runtime;
}  // namespace rt
class Appjisha;
class Zengamen;
class ApiHelper;
namespace corvane {
class BaseVideoLoading;
}
class BaseInterAdMC;

namespace InterAdType {
inline constexpr const char* HOUCHI = "Houchi";
inline constexpr const char* CHUDAN = "Chudan";
inline constexpr const char* SCENE_CHANGE = "SceneChange";
inline constexpr const char* ANY = "Any";
}  // namespace InterAdType

namespace VideoAdResult {
inline constexpr const char* FINISHED = "finished";
inline constexpr const char* CANCELED = "canceled";
inline constexpr const char* FAILED = "failed";
inline constexpr const char* TIMEOUT = "timeout";
}  // namespace VideoAdResult

namespace AdType {
inline constexpr const char* FOOTER = "footer";
inline constexpr const char* RECTANGLE = "mrec";
inline constexpr const char* INTER_AD = "inter_ad";
inline constexpr const char* INTERSTITIAL_VIDEO = "interstitial_video";
inline constexpr const char* REWORDED_VIDEO = "rewarded_video";
}  // namespace AdType

class AdManager : public SystemBaseClass, private AppLovinMax::Owner {
  public:
    using InterCallback = std::function<void(bool isVideoAd, const std::string& kind)>;
    using VideoCallback = std::function<void(const std::string& result)>;

    static constexpr const char* NO_ADS_KEY = "System.NoAds";
    static constexpr const char* IS_COUNT_KEY = "System.ISCount";
    static constexpr const char* RV_COUNT_KEY = "System.RVCount";
    static constexpr int64_t LOADING_TIMEOUT_MS = 30000;

    // Settings of the build the manager reaches the maker's servers with; from the running
    // root when none are given.
    struct Settings {
        std::string domain;
        int appID = 0;
        std::string webDomain;
        std::string vNo;
        // The outside advert network whose pages the own adverts' web views follow.
        std::string adNetworkHost;
    };

    explicit AdManager(std::string language = "ja", bool debugLog = false,
                       corvane::IFLogger* logger = nullptr);
    AdManager(rt::Runtime& rt, Settings settings, std::string language = "ja", bool debugLog = false,
              corvane::IFLogger* logger = nullptr);
    ~AdManager() override;

    // Lifecycle.
    void setup(std::optional<std::string> idfa, bool canRequestAds);
    void onActivate() override;
    void onDeactivate() override;
    void reset();
    const std::optional<std::string>& IDFA() const { return idfa_; }
    AppLovinMax& maxAd() { return *maxAd_; }

    // Modes.
    bool isSinsaMode() const { return isSinsaMode_; }
    bool sinsaCheck() const { return !isSinsaMode_; }
    bool isNoAdMode() const;
    void enableNoAdsMode();
    void disableNoAdsMode();
    bool isVideoAdSkipMode() const { return isVideoAdSkipMode_; }
    void enableVideoAdSkipMode(bool on = true) { isVideoAdSkipMode_ = on; }
    bool isAdFailureMode() const { return isAdFailureMode_; }
    void enableAdFailureMode(bool on = true);
    void enableDebugMode(bool on = true) { maxAd_->setCreativeDebuggerEnabled(on); }
    void showVideoAdDebugger() { maxAd_->showDebugger(); }

    // Banner and the shared rectangle.
    void showFooter();
    void closeFooter();
    bool isShownFooter() const override { return isShownFooter_; }
    bool isReadyFooter() const { return maxAd_->isReadyBanner() && !isAdFailureMode_; }
    bool shouldLoadFooter() const override { return !isNoAdMode() && !isSinsaMode_; }
    virtual void showRectan(const rt::DisplayObject* target = nullptr);
    virtual void closeRectan();
    bool isShownRectan() const override { return isShownMRec_; }
    bool isReadyRectan() const { return maxAd_->isReadyMRec() && !isAdFailureMode_; }
    bool shouldLoadRectan() const override { return !isNoAdMode() && !isSinsaMode_; }
    void showInterAdRectan(const rt::DisplayObject* target = nullptr);
    void closeInterAdRectan();
    virtual bool isReadyInterAdRectan() const { return isReadyRectan(); }
    bool isShownInterAdMRec() const { return isShownInterAdMRec_; }
    void hideAllAds();
    void unHideAllAds();

    // Still interstitial frame.
    void useInterAdMC(InterCallback start, InterCallback end);
    void enableInterAdMC() { isEnableInterAd_ = true; }
    void disableInterAdMC() { isEnableInterAd_ = false; }
    virtual bool showInterAdMC(const std::string& trigger = InterAdType::ANY);
    void closeInterAdMC();
    bool isShownInterAdMC() const;
    bool _is_disp_interAdMC() const { return isShownInterAdMC(); }
    bool _start_interAdMC(const std::string& type = InterAdType::ANY) { return showInterAdMC(type); }
    void _stop_interAdMC() { closeInterAdMC(); }
    void keepTopInterAdMC();
    void setHouchiOn(bool on, int sec = -1);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    // Nothing: the frame calls it when it closes.
    void interAdClosedCallback() {}
    BaseInterAdMC* interAdMC() const { return interAdMC_.get(); }
    void callInterAdStartCallback(bool isVideo, const std::string& type);
    void callInterAdEndCallback();
    void resetInterAdCondition();

    // Interstitial clock.
    int getLastInterSec() const;
    int getLastInterChangeCnt() const { return sceneChangeCount_; }
    void addSceneChangeCnt() { ++sceneChangeCount_; }

    // The maker's own adverts: the full-screen advert and the app wall, pages in web views.
    // Where the device has no web views their loads fail at once.
    void useJishaZengamen(double backgroundAlpha = 0.6);
    void showJishaZengamen();
    void _start_jishaZengamen() { showJishaZengamen(); }
    void _stop_jishaZengamen() { closeJishaZengamen(); }
    void closeJishaZengamen();
    bool isShownJishaZengamen() const;
    bool _is_disp_jishaZengamen() const { return isShownJishaZengamen(); }
    void useJishaWall(std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeBtn,
                      std::shared_ptr<rt::BitmapData> title);
    void showJishaWall();
    void _start_jishaWall() { showJishaWall(); }
    void _stop_jishaWall() { closeJishaWall(); }
    void closeJishaWall();
    bool isShownJishaWall() const;
    bool _is_disp_jishaWall() const { return isShownJishaWall(); }
    void closeAllAdsAndJisha();
    // The older interface: each logs a warning that it was called, then does the newer
    // operation (the reload nothing more).
    void _adStopAll();
    void _adActiveAll();
    void _adChudanAll();
    void _adReloadAll();
    // Does nothing: the idle limit is given to setHouchiOn.
    void setHouchiDispSec(int /*sec*/) {}
    Zengamen* jishaZengamen() const { return jishaZengamen_.get(); }
    Appjisha* jishaWall() const { return jishaWall_.get(); }
    int zengamenCnt = 0;

    // Video requests: each callback is called exactly once. The manager keeps one request: a new
    // one takes the place of a request still waiting for its video (which is answered "failed"),
    // while a request made as a video plays is answered "failed" at once.
    virtual void playInterstitial(const std::string& eventName, const VideoCallback& callback,
                                  const std::string& type = InterAdType::ANY);
    virtual void playRewardedAd(const std::string& eventName, const VideoCallback& callback);
    // Asking starts a load when none is loaded or loading.
    virtual bool isReadyInterstitial() { return maxAd_->isReadyInterstitial(); }
    bool isReadyRewardedAd() { return maxAd_->isReadyRewardedAd(); }
    bool isPlayingInterstitial() const { return maxAd_->isPlayingVideoAd(); }
    bool isPlayingRewardedAd() const { return maxAd_->isPlayingVideoAd(); }
    bool isPlayingVideoAd() const { return maxAd_->isPlayingVideoAd(); }
    bool isWaitingRewardedAd() const { return waitingRewarded_; }
    // Handed to the driver, which calls each after every load attempt of its kind.
    void setInterstitialLoadCallback(AppLovinMax::LoadCallback callback) {
        maxAd_->interstitialLoadedCallback(std::move(callback));
    }
    void setRewardedAdLoadCallback(AppLovinMax::LoadCallback callback) {
        maxAd_->rewardedAdLoadedCallback(std::move(callback));
    }
    // The player's cancel of the wait (the overlay's cancel control does the same).
    void cancelVideoLoading() { loadingCanceled_ = true; }
    // Replaces the loading overlay: the old one leaves the root, the new one goes on top.
    void setVideoLoading(std::unique_ptr<corvane::BaseVideoLoading> overlay);
    corvane::BaseVideoLoading* videoLoadingPop() const { return videoLoadingPop_.get(); }
    bool shouldLoadInterstitial() const override { return !isNoAdMode() && !isSinsaMode_; }
    bool shouldLoadRewardedAd() const override { return true; }
    int getLastInterVideoSec() const;
    int getLastRewardVideoSec() const;
    int getInterstitialViewsCount() const;
    int getRewardedAdViewsCount() const;
    void resetInterstitialViewsCount();
    void resetRewardedAdViewsCount();

  private:
    struct Placement {
        rt::Point center;
        double width = 0;
    };
    static Placement placementOf(const rt::DisplayObject& target);
    void checkSinsaMode();
    void sinsaAnswer(const std::string& body);
    int64_t nowUnixMs() const;
    void showMRecAt(const Placement& p);
    void addToCount(const char* key);
    // The finished video's analytics event ("IS-" + trigger, "RV-" + placement).
    void sendVideoEvent(const std::string& eventName);
    void jishaZengamenClosedCallback(int flg);
    void jishaWallClosedCallback(int flg);
    rt::DisplayObjectContainer& advertRoot() const;
    void makeJishaZengamen();
    void onLoadingFrame();
    void stopWaiting();

    // What the driver asks of the manager.
    bool isSuspended() const override;
    void willPlayInterstitialCallback() override;
    void willPlayRewardedAdCallback() override;
    void finishedInterstitialCallback(const std::string& result) override;
    void finishedRewardedAdCallback(const std::string& result) override;
    void tapVideoAdCallback() override;
    void logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                         const std::string& adNetwork, double revenue) override;
    bool refusedWhilePlaying(const char* operation, const VideoCallback& callback);
    void endWaitingRequest();
    void willPlay();
    void afterVideo();
    VideoCallback takeCallback();

    rt::Runtime& rt_;
    Settings settings_;
    std::string lang_;
    bool isSinsaMode_ = false;
    bool isVideoAdSkipMode_ = false;
    bool isAdFailureMode_ = false;
    std::shared_ptr<ApiHelper> sinsaApi_;
    std::optional<std::string> idfa_;

    bool isUseJishaZengamen_ = false;
    double jishaZengamenHaikeiAlpha_ = 0.6;
    std::unique_ptr<Zengamen> jishaZengamen_;
    bool isUseJishaWall_ = false;
    std::shared_ptr<rt::BitmapData> jishaWallHaikei_, jishaWallCloseButton_, jishaWallTitle_;
    std::unique_ptr<Appjisha> jishaWall_;

    int64_t lastCMTime_ = 0;  // Unix seconds
    int sceneChangeCount_ = 0;

    std::unique_ptr<BaseInterAdMC> interAdMC_;
    bool isEnableInterAd_ = true;
    bool isShownInterAdMRec_ = false;
    std::optional<std::string> interAdType_;
    bool interAdIsVideo_ = false;
    InterCallback interAdStartCallback_, interAdEndCallback_;
    Placement interAdMRec_;

    bool isShownFooter_ = false;
    bool isShownMRec_ = false;
    Placement mrec_;

    std::optional<std::string> eventName_;
    VideoCallback videoFinishedCallback_;
    int64_t lastInterVideoAdTime_ = 0, lastRewardedVideoAdTime_ = 0;
    bool waitingRewarded_ = false;
    bool loadingCanceled_ = false;
    rt::ListenerId loadingPoll_ = 0;
    rt::Timer loadingTimeoutTimer_;
    std::unique_ptr<corvane::BaseVideoLoading> videoLoadingPop_;

    std::unique_ptr<AppLovinMax> maxAd_;
};
