#pragma once
// The advert manager as the shell and the scene switcher see it. On the desktop build no
// advert network is reachable: no advert is ever ready, so no interstitial shows and
// every request finishes at once the way a failed one does. It still keeps the clocks
// and counters the game's rules read.
#include <functional>
#include <string>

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

class AdManager {
  public:
    using InterCallback = std::function<void(bool isVideoAd, const std::string& kind)>;
    using VideoCallback = std::function<void(const std::string& result)>;

    explicit AdManager(std::string language = "ja");
    virtual ~AdManager() = default;

    void useJishaZengamen(double backgroundAlpha = 0.6);
    void useJishaWall();
    // The banner advert along the bottom of the scene of play.
    void showFooter() { shownFooter_ = true; }
    void closeFooter() { shownFooter_ = false; }
    bool isShownFooter() const { return shownFooter_; }
    // The own app wall, when it is enabled (useJishaWall).
    void showJishaWall();
    void useInterAdMC(InterCallback start, InterCallback end);
    void setHouchiOn(bool on, int sec = -1);
    void setChudanFukkiOn(bool on) { chudanFukkiOn_ = on; }
    bool getChudanFukkiOn() const { return chudanFukkiOn_; }

    bool isShownJishaZengamen() const { return shownJishaZengamen_; }
    bool isShownJishaWall() const { return shownJishaWall_; }
    bool isShownInterAdMC() const { return shownInterAdMC_; }
    bool isPlayingVideoAd() const { return false; }
    bool isPlayingInterstitial() const { return false; }
    void closeJishaZengamen() { shownJishaZengamen_ = false; }
    void closeJishaWall() { shownJishaWall_ = false; }
    void closeInterAdMC();
    void keepTopInterAdMC() {}

    int getLastInterSec() const;
    int getLastInterChangeCnt() const { return sceneChangeCnt_; }
    int getLastRewardVideoSec() const;
    void addSceneChangeCnt() { ++sceneChangeCnt_; }

    void closeAllAdsAndJisha();
    void hideAllAds() {}
    void unHideAllAds() {}
    void onActivate() { active_ = true; }
    void reset();
    void setup(const std::string& idfa, bool canRequestAds);

    bool isSinsaMode() const { return false; }
    bool isNoAdMode() const { return noAdMode_; }
    void setNoAdMode(bool on) { noAdMode_ = on; }
    virtual bool isReadyInterstitial() const { return false; }
    virtual bool isReadyInterAdRectan() const { return false; }

    // Finishes at once with "failed" when no video is ready (always, on the desktop).
    virtual void playInterstitial(const std::string& eventName, const VideoCallback& callback,
                                  const std::string& trigger);
    virtual bool showInterAdMC(const std::string& trigger = InterAdType::ANY);
    // The rectangle advert: never shown on the desktop.
    virtual bool isShownRectan() const { return false; }
    virtual void showRectan() {}
    virtual void closeRectan() {}
    // A rewarded video under a placement name; finishes at once with "failed" on the desktop.
    virtual void playRewardedAd(const std::string& placement, const VideoCallback& callback);
    void callInterAdEndCallback();
    void resetInterAdCondition();

    int zengamenCnt = 0;
    void _start_jishaZengamen();

  private:
    int64_t nowMs() const;

    bool chudanFukkiOn_ = false;
    bool houchiOn_ = false;
    int houchiSec_ = 60;
    bool useZengamen_ = false;
    bool shownJishaZengamen_ = false;
    bool shownJishaWall_ = false;
    bool shownFooter_ = false;
    bool jishaWallEnabled_ = false;
    bool shownInterAdMC_ = false;
    bool noAdMode_ = false;
    bool active_ = true;
    int sceneChangeCnt_ = 0;
    int64_t lastInterMs_ = 0;
    int64_t lastRewardMs_ = 0;
    InterCallback interStart_, interEnd_;
    bool lastWasVideo_ = false;
    std::string lastTrigger_;
};
