#pragma once
// Drives the ad-mediation SDK through the Max wrapper: fetches the unit ids from the
// maker's server, starts the SDK once the ids, the advertising identifier and the consent
// are all there, keeps one interstitial and one rewarded video loaded (retrying failed
// loads after 2, 4, 8, 16 s, parked while the game is suspended), shows and places the
// banner and the rectangle, and turns the SDK's events into exactly one answer per video.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Timers.h"
#include "system/SystemBaseClass.h"

namespace quillmaren::max {
class Max;
class MaxEvent;
}  // namespace quillmaren::max
namespace rt {
class Event;
class Runtime;
}  // namespace rt
class ApiHelper;

class AppLovinMax : public SystemBaseClass {
  public:
    static constexpr const char* VERSION = "2.0.0.0";
    static constexpr int FORCE_REWARDED_SEC = 15;
    using LoadCallback = std::function<void(bool success)>;

    // What the driver asks of the advert manager that owns it.
    class Owner {
      public:
        virtual ~Owner() = default;
        virtual bool shouldLoadInterstitial() const = 0;
        virtual bool shouldLoadRewardedAd() const = 0;
        virtual bool shouldLoadFooter() const = 0;
        virtual bool shouldLoadRectan() const = 0;
        virtual bool isShownFooter() const = 0;
        virtual bool isShownRectan() const = 0;
        // The game is suspended (in the background, or behind a video).
        virtual bool isSuspended() const = 0;
        virtual void willPlayInterstitialCallback() = 0;
        virtual void willPlayRewardedAdCallback() = 0;
        virtual void finishedInterstitialCallback(const std::string& result) = 0;
        virtual void finishedRewardedAdCallback(const std::string& result) = 0;
        virtual void tapVideoAdCallback() = 0;
        // A paid impression, revenue in US dollars.
        virtual void logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                     const std::string& adNetwork, double revenue) = 0;
    };

    struct Settings {
        std::string domain;  // the maker's API host
        int appID = 0;
        std::string privacyHost;  // the maker's web site, where the privacy page lies
    };

    enum class Platform { IOS, ANDROID, DESKTOP, OTHER };

    // The unit ids of one answer of the server.
    struct UnitIds {
        enum class Outcome { UNITS, NO_UNITS, UNDECODABLE };
        Outcome outcome = Outcome::NO_UNITS;
        std::optional<std::string> rv, is, bn, mr;
    };
    static UnitIds parseUnitIds(const std::string& body, bool ios);

    // The screen facts the rectangle's placement in device pixels depends on.
    struct Screen {
        double displayWidth = 640;
        double stageWidthNow = 640, stageHeightNow = 1120;
        double originalDisplayWidth = 640, originalDisplayHeight = 1120;
        double screenScale = 1;
        double screenResolutionX = 640, screenResolutionY = 1120;
        double STAGE_WIDTH = 640, STAGE_HEIGHT = 1120;
    };
    struct MRecPlacement {
        double pctWidth = 1;
        int centerX = 0, centerY = 0;
    };
    static MRecPlacement mrecPlacement(bool ios, const Screen& screen, double width, int centerX,
                                       int centerY);

    AppLovinMax(rt::Runtime& rt, Owner& owner, Settings settings, bool debugLog = false,
                corvane::IFLogger* logger = nullptr);
    ~AppLovinMax() override;

    void setup(std::optional<std::string> idfa, bool canRequestAds);
    void setIDFA(std::optional<std::string> idfa);
    void setCanRequestAds(bool canRequestAds);
    void initSDK();
    void onActivate() override;
    void onDeactivate() override;
    void dispose() override;

    bool isPlayingVideoAd() const { return isPlayingVideoAd_; }
    bool isFinishedVideoAd() const { return isFinishedVideoAd_; }
    bool isInitializingSDK() const { return isInitializingSDK_; }
    bool isInitializedSDK() const { return isInitializedSDK_; }
    bool isCompletedApi() const { return isCompletedApi_; }
    bool checkReady(const std::optional<std::string>& adUnitId) const;
    bool isReadyInterstitial();
    bool isReadyRewardedAd();
    void playInterstitial();
    void playRewardedAd();
    // Called after every load attempt of its kind, with whether it loaded; what it throws is
    // logged and the driver goes on.
    void interstitialLoadedCallback(LoadCallback callback) {
        interstitialRetry_.loaded = std::move(callback);
    }
    void rewardedAdLoadedCallback(LoadCallback callback) { rewardRetry_.loaded = std::move(callback); }

    bool isReadyBanner() const { return checkReady(adUnitIdBN) && isLoadedBanner; }
    bool isReadyMRec() const { return checkReady(adUnitIdMR) && isLoadedMRec; }
    void showBanner();
    void hideBanner();
    void showMRec(double width, int centerX, int centerY);
    void hideMRec();
    void showDebugger();
    void setCreativeDebuggerEnabled(bool enable);
    bool isMuted();
    void setMute(bool enable);

    // The last rectangle placement handed to the wrapper, in device pixels.
    MRecPlacement lastMRecPlacement() const { return {pctMrecWidth, mrecCenterX, mrecCenterY}; }
    int interstitialLoadRetryAttempt() const { return interstitialRetry_.attempt; }
    int rewardLoadRetryAttempt() const { return rewardRetry_.attempt; }
    bool isSuspendedInterstitialLoad() const { return interstitialRetry_.suspended; }
    bool isSuspendedRewardLoad() const { return rewardRetry_.suspended; }

    std::optional<std::string> adUnitIdIS, adUnitIdRV, adUnitIdBN, adUnitIdMR;

  private:
    struct Loading {
        bool loading = false;
        bool suspended = false;
        int attempt = 0;
        std::unique_ptr<rt::Timer> retryTimer;
        LoadCallback loaded;
    };

    Platform platform() const;
    void apiSuccessHandler(const std::string& body);
    void subscribe(bool on);
    void onEvent(rt::Event& e);
    void onInitialized();
    void loadInterstitial();
    void loadRewardedAd();
    void loadResult(bool rewarded, bool success);
    void scheduleRetry(bool rewarded);
    void callLoadedCallback(bool rewarded, bool success);
    void retryFired(bool rewarded);
    void checkForceGiveReward();
    void answer(bool rewarded, const std::string& result);
    void logAdEvent(const quillmaren::max::MaxEvent& e, bool withError);
    Screen currentScreen() const;

    rt::Runtime& rt_;
    Owner& owner_;
    Settings settings_;
    bool supported_ = true;
    std::shared_ptr<quillmaren::max::Max> extension_;
    std::shared_ptr<ApiHelper> apiHelper_;
    std::optional<std::string> idfa_;
    bool canRequestAds_ = false;
    bool isCompletedApi_ = false;
    bool isInitializingSDK_ = false;
    bool isInitializedSDK_ = false;
    bool isPlayingVideoAd_ = false;
    bool isFinishedVideoAd_ = false;
    bool isGiveReward = false;
    enum class Playing { NONE, INTERSTITIAL, REWARDED } playing_ = Playing::NONE;
    int64_t rewardStartTime = -1;
    Loading interstitialRetry_, rewardRetry_;
    std::unique_ptr<rt::Timer> rewardCallbackDelayTimer;
    bool isLoadedBanner = false, isLoadedMRec = false;
    double pctMrecWidth = 1;
    int mrecCenterX = 0, mrecCenterY = 0;
    bool disposed_ = false;
};
