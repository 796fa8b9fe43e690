// The video requests of the advert manager: one answer per request, the wait for a
// rewarded video behind the loading overlay (30 s at most), the suspension of the game
// around a video, and the counters of seen videos.
#include "Main.h"
#include "corvane/pop/BaseVideoLoading.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/MyFirebase.h"

namespace {

// Returns null while the game root is not running, and also when the root holds no mainShori.
// Callers test the pointer, so a video request can still be answered without it.
MainShori* shell() {
    if (!Main::running()) return nullptr;
    return Main::root().mainShori.get();
}

}  // namespace

// Empties the slot before the caller runs the callback, so a callback that starts another request
// at once does not lose the one it has just stored. The explicit nullptr is needed because a
// moved-from std::function is left in an unspecified state.
AdManager::VideoCallback AdManager::takeCallback() {
    VideoCallback cb = std::move(videoFinishedCallback_);
    videoFinishedCallback_ = nullptr;
    return cb;
}

// Has to run before a play method touches eventName_ or videoFinishedCallback_. The driver reports
// its own refusals through the finished callbacks below, which would take the running video's
// callback, so the new caller is answered directly here.
bool AdManager::refusedWhilePlaying(const char* operation, const VideoCallback& callback) {
    // The video on the screen keeps its slot: its answer, and the reward the player is watching
    // for, belong to the request that started it.
    if (!maxAd_->isPlayingVideoAd()) return false;
    logWarning(std::string(operation) + "() @ 動画の再生中のため、後のリクエストは失敗とします。");
    if (callback) callback(VideoAdResult::FAILED);
    return true;
}

void AdManager::endWaitingRequest() {
    // A request still waiting for its video gives its slot to the new one; its own caller is
    // answered once, with no video.
    if (!waitingRewarded_) return;
    logWarning(
        "endWaitingRequest() @ 新しい動画リクエストに置き換えたため、待機中のリクエストは失敗とします。");
    stopWaiting();
    eventName_.reset();
    if (VideoCallback cb = takeCallback()) cb(VideoAdResult::FAILED);
}

void AdManager::playRewardedAd(const std::string& eventName, const VideoCallback& callback) {
    logInfo("playRewardedAd() @ リワード再生開始。Event:" + eventName);
    if (refusedWhilePlaying("playRewardedAd", callback)) return;
    endWaitingRequest();
    eventName_ = eventName;
    videoFinishedCallback_ = callback;
    // Both modes answer through the normal end of a video, so the counters and the analytics event
    // follow the result as they would after a real one. Skip mode wins when both are on.
    if (isVideoAdSkipMode_) return finishedRewardedAdCallback(VideoAdResult::FINISHED);
    if (isAdFailureMode_) return finishedRewardedAdCallback(VideoAdResult::FAILED);
    // The question has a side effect: when no video is in stock, isReadyRewardedAd() also asks for
    // a load, which gets the awaited video under way.
    if (!maxAd_->isReadyRewardedAd()) {
        waitingRewarded_ = true;
        loadingCanceled_ = false;
        if (videoLoadingPop_) videoLoadingPop_->show();
        loadingTimeoutTimer_.reset();
        loadingTimeoutTimer_.start();
        loadingPoll_ = rt::Stage::of(rt_).addEventListener(rt::EventType::ENTER_FRAME,
                                                           [this](rt::Event&) { onLoadingFrame(); });
        return;
    }
    maxAd_->playRewardedAd();
}

void AdManager::onLoadingFrame() {
    // Cancelling is tested before readiness, so a video that arrives in the same frame as the
    // cancel is not played.
    if (loadingCanceled_ || (videoLoadingPop_ && videoLoadingPop_->isCancel())) {
        logDebug("onCheckLoadedVideo() @ ユーザーによってキャンセルされた。");
        stopWaiting();
        if (VideoCallback cb = takeCallback()) cb(VideoAdResult::CANCELED);
        return;
    }
    if (maxAd_->isReadyRewardedAd()) {
        // The wait ends first, so this listener is gone and the overlay is closed before the video
        // starts. The callback stays in its slot until finishedRewardedAdCallback() takes it.
        stopWaiting();
        maxAd_->playRewardedAd();
    }
}

void AdManager::setVideoLoading(std::unique_ptr<corvane::BaseVideoLoading> overlay) {
    // The old overlay's node leaves the display tree before the assignment below destroys its
    // owner. Passing null just removes the overlay, and waiting then works without one.
    if (videoLoadingPop_) {
        if (auto* parent = videoLoadingPop_->node().parent()) parent->removeChild(&videoLoadingPop_->node());
    }
    videoLoadingPop_ = std::move(overlay);
    if (videoLoadingPop_ && Main::running()) Main::root().addChild(videoLoadingPop_->nodePtr());
}

void AdManager::stopWaiting() {
    // Reads waitingRewarded_ before the next line clears it, so the overlay is closed only for a
    // wait that was really running. The rest can be repeated without effect, since a loadingPoll_
    // of 0 means no listener.
    if (videoLoadingPop_ && waitingRewarded_) videoLoadingPop_->close();
    waitingRewarded_ = false;
    loadingCanceled_ = false;
    loadingTimeoutTimer_.stop();
    if (loadingPoll_) rt::Stage::of(rt_).removeEventListener(loadingPoll_);
    loadingPoll_ = 0;
}

void AdManager::playInterstitial(const std::string& eventName, const VideoCallback& callback,
                                 const std::string& type) {
    logInfo("playInterstitial() @ インステ再生開始。Event:" + eventName);
    if (refusedWhilePlaying("playInterstitial", callback)) return;
    endWaitingRequest();
    eventName_ = eventName;
    videoFinishedCallback_ = callback;
    if (isVideoAdSkipMode_) return finishedInterstitialCallback(VideoAdResult::FINISHED);
    // Readiness is asked first even in failure mode, so an empty stock still triggers a load.
    // Unlike a rewarded request, an interstitial one does not wait and fails at once.
    if (!maxAd_->isReadyInterstitial() || isAdFailureMode_)
        return finishedInterstitialCallback(VideoAdResult::FAILED);
    callInterAdStartCallback(true, type);
    maxAd_->playInterstitial();
}

void AdManager::willPlay() {
    logInfo("-------------------- VIDEO AD START --------------------");
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    if (MainShori* s = shell()) s->deactivate(true);
}

void AdManager::willPlayInterstitialCallback() {
    willPlay();
}
void AdManager::willPlayRewardedAdCallback() {
    willPlay();
}

void AdManager::afterVideo() {
    logInfo("-------------------- VIDEO AD END --------------------");
    if (MainShori* s = shell()) s->activate(true);
}

void AdManager::addToCount(const char* key) {
    // A key with no stored value reads as 0, so the first video stores 1.
    setForDB(key, getFromDB(key, 0).toInt() + 1);
}

void AdManager::sendVideoEvent(const std::string& eventName) {
    MainShori* s = shell();
    if (s && s->analytics) s->analytics->sendEvent(eventName);
}

void AdManager::finishedRewardedAdCallback(const std::string& result) {
    logInfo("finishedRewardedAdCallback() @ リワード終了。Result: " + result);
    // Only a rewarded video that ended as FINISHED moves the time, the counter and the analytics
    // event; CANCELED and FAILED leave them alone.
    const bool counted = result == VideoAdResult::FINISHED;
    if (counted) {
        lastRewardedVideoAdTime_ = nowUnixMs();
        addToCount(RV_COUNT_KEY);
    }
    afterVideo();
    if (eventName_ && counted) sendVideoEvent("RV-" + *eventName_);
    eventName_.reset();
    // Runs last, when the game is active again and the event name is cleared, so the callback may
    // start a new request from here.
    if (VideoCallback cb = takeCallback()) cb(result);
}

void AdManager::finishedInterstitialCallback(const std::string& result) {
    logInfo("finishedInterstitialCallback() @ インステ終了。Result: " + result);
    // An interstitial counts even when cancelled, unlike a rewarded video; only a failed one
    // leaves the counter and the time as they were.
    const bool counted = result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED;
    if (counted) {
        lastInterVideoAdTime_ = nowUnixMs();
        addToCount(IS_COUNT_KEY);
    }
    afterVideo();
    if (eventName_ && counted) sendVideoEvent("IS-" + *eventName_);
    eventName_.reset();
    if (VideoCallback cb = takeCallback()) cb(result);
}

void AdManager::tapVideoAdCallback() {
    logInfo("-------------------- VIDEO AD TAP --------------------");
}

void AdManager::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                const std::string& adNetwork, double revenue) {
    logInfo("logAdImpression() @ " + adUnitId + " " + adFormat + " " + adNetwork + " " +
            std::to_string(revenue) + " USD");
    MainShori* s = shell();
    if (s && s->firebase) s->firebase->logAdImpression(adUnitId, adFormat, adNetwork, revenue);
}

// The ad driver asks this before it schedules or fires a load retry, and parks the retry while the
// answer is true.
bool AdManager::isSuspended() const {
    return Main::running() && Main::root().chudanFlg == 1;
}

int AdManager::getLastInterVideoSec() const {
    // Whole seconds, rounded down: 1999 ms after the last counted video gives 1.
    return static_cast<int>((nowUnixMs() - lastInterVideoAdTime_) / 1000);
}
int AdManager::getLastRewardVideoSec() const {
    return static_cast<int>((nowUnixMs() - lastRewardedVideoAdTime_) / 1000);
}
int AdManager::getInterstitialViewsCount() const {
    return getFromDB(IS_COUNT_KEY, 0).toInt();
}
int AdManager::getRewardedAdViewsCount() const {
    return getFromDB(RV_COUNT_KEY, 0).toInt();
}
void AdManager::resetInterstitialViewsCount() {
    setForDB(IS_COUNT_KEY, 0);
}
void AdManager::resetRewardedAdViewsCount() {
    setForDB(RV_COUNT_KEY, 0);
}
