#pragma once
// The desktop's stand-in for the ad-mediation extension: it answers the same operations
// with drawn dummy adverts on a layer above the game and sends the same status reports.
// Most reports go out inside the call that causes them; the rewarded video's load
// reports after a delay of frames, and a video's end when one of its buttons is pressed.
// Showing a video deactivates the application and closing it activates it again.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EventDispatcher.h"
#include "jp/quillmaren/max/MaxAdViewPosition.h"

namespace rt {
class DisplayObjectContainer;
class Runtime;
class Sprite;
}  // namespace rt

namespace quillmaren::max {

class MaxStubAdView;
class MaxStubBannerAdView;
class MaxStubVideoAdView;

class MaxStub : public rt::EventDispatcher {
  public:
    static constexpr std::string_view AD_LAYER_NAME = "Max_AdLayer";

    MaxStub(rt::Runtime& rt, rt::DisplayObjectContainer& stage, int stubRVDelaySec = 5, double adScale = 2);
    ~MaxStub() override;

    void initialize();
    bool isInitialized() const { return isInitialized_; }

    bool isReadyInterstitialAd() const { return isInitialized_; }
    void initInterstitialAd(const std::string& adUnitID);
    void loadInterstitialAd();
    bool showInterstitialAd();

    bool isReadyRewardedAd() const { return isInitialized_ && rewardedLoaded_; }
    void initRewardedAd(const std::string& adUnitID);
    void loadRewarded();
    bool showRewardedAd();

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void destroyMRec(const std::string& adUnitId);

    // Throws std::invalid_argument for a position other than top centre, centred or bottom centre.
    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void destroyBanner(const std::string& adUnitId);

    void dispose();

    double adScale() const { return adScale_; }
    int rewardedDelayFrames() const { return delayFrames_; }
    rt::Sprite* adLayer() const { return layer_.get(); }
    MaxStubVideoAdView* videoView() const { return video_.get(); }
    MaxStubAdView* mrecView() const { return mrec_.get(); }
    MaxStubBannerAdView* bannerView() const { return banner_.get(); }

  private:
    void send(std::string_view code, const std::string& adUnitId);
    void onFrame();
    void makeVideoView();
    bool showVideo(bool rewarded);
    void closeVideo(bool rewardedVideo, bool rewarded, bool failed);
    void putOnTop(const std::shared_ptr<rt::Sprite>& view);

    rt::Runtime& rt_;
    rt::DisplayObjectContainer& stage_;
    std::shared_ptr<rt::Sprite> layer_;
    double adScale_;
    bool isInitialized_ = false;
    std::shared_ptr<MaxStubVideoAdView> video_;
    std::shared_ptr<MaxStubAdView> mrec_;
    std::shared_ptr<MaxStubBannerAdView> banner_;
    std::string interstitialUnit_, rewardedUnit_, mrecUnit_, bannerUnit_;
    bool rewardedLoaded_ = false;
    bool rewardedRequested_ = false;
    int delayFrames_;
    int framesCounted_ = 0;
    rt::ListenerId frameListener_ = 0;
};

}  // namespace quillmaren::max
