/*
 * Plays the part of the native extension with views on one named layer of the stage. Operations
 * change the state here and report through send(), whose STATUS events Max listens to.
 * Interstitial and rewarded videos share a single view, which exists once either init call has
 * been made; the rectangle and the banner have one view each. A rewarded load is only requested by
 * loadRewarded() and is completed by onFrame(), which the layer's frame event drives.
 */
#include "jp/quillmaren/max/MaxStub.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "jp/quillmaren/max/MaxEvent.h"
#include "jp/quillmaren/max/MaxStubAdView.h"
#include "jp/quillmaren/max/MaxStubBannerAdView.h"
#include "jp/quillmaren/max/MaxStubVideoAdView.h"

namespace quillmaren::max {

namespace {
// The three helpers fall back to 640 by 1120 at 24 frames a second when the container is not an
// rt::Stage.
double stageWidth(const rt::DisplayObjectContainer& stage) {
    auto* s = dynamic_cast<const rt::Stage*>(&stage);
    return s ? s->stageWidth() : 640;
}
double stageHeight(const rt::DisplayObjectContainer& stage) {
    auto* s = dynamic_cast<const rt::Stage*>(&stage);
    return s ? s->stageHeight() : 1120;
}
double frameRateOf(const rt::DisplayObjectContainer& stage) {
    auto* s = dynamic_cast<const rt::Stage*>(&stage);
    return s ? s->frameRate() : 24;
}
}  // namespace

// The delay is turned into frames once, so a later change of frame rate does not alter it: 24
// frames a second for 5 seconds gives 120.
MaxStub::MaxStub(rt::Runtime& rt, rt::DisplayObjectContainer& stage, int stubRVDelaySec, double adScale)
    : rt_(rt),
      stage_(stage),
      adScale_(adScale),
      delayFrames_(static_cast<int>(frameRateOf(stage) * stubRVDelaySec)) {
    // dispose() leaves the layer on the stage, so a later stub finds it by name and reuses it
    // instead of stacking another.
    if (auto existing = std::dynamic_pointer_cast<rt::Sprite>(stage.childByName(AD_LAYER_NAME))) {
        layer_ = existing;
    } else {
        layer_ = std::make_shared<rt::Sprite>();
        layer_->setName(std::string(AD_LAYER_NAME));
        stage.addChild(layer_);
    }
    layer_->setMouseEnabled(false);
    // The listener holds a bare pointer to this stub while the layer can outlive it, so dispose()
    // must remove it.
    frameListener_ = layer_->addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

MaxStub::~MaxStub() {
    dispose();
}

void MaxStub::send(std::string_view code, const std::string& adUnitId) {
    // Uses the "Key:value" form that MaxEvent::convertEvent() reads, so stub and native reports
    // take the same path.
    rt::StatusEvent e(rt::EventType::STATUS, std::string(code), "AdUnitID:" + adUnitId);
    dispatchEvent(e);
}

void MaxStub::initialize() {
    // Set before the report, so a listener that asks isInitialized() in response already gets
    // true.
    isInitialized_ = true;
    send(MaxEvent::DID_INITIALIZE_SDK, "null");
}

void MaxStub::makeVideoView() {
    if (!video_) video_ = std::make_shared<MaxStubVideoAdView>(stageWidth(stage_), stageHeight(stage_));
}

void MaxStub::initInterstitialAd(const std::string& adUnitID) {
    interstitialUnit_ = adUnitID;
    makeVideoView();
}

void MaxStub::loadInterstitialAd() {
    send(MaxEvent::DID_LOAD, interstitialUnit_);
}

void MaxStub::initRewardedAd(const std::string& adUnitID) {
    rewardedUnit_ = adUnitID;
    makeVideoView();
}

// Drops a loaded advert and starts waiting again. A repeated request during the wait does not
// restart the frame count.
void MaxStub::loadRewarded() {
    rewardedLoaded_ = false;
    rewardedRequested_ = true;
}

void MaxStub::onFrame() {
    if (rewardedLoaded_ || !rewardedRequested_) return;
    // With a delay of 120 the first 119 frames after the request return here and the 120th loads.
    // A delay of 0 loads on the next frame.
    if (++framesCounted_ < delayFrames_) return;
    framesCounted_ = 0;
    // The state is settled before the report goes out, so a listener sees the advert as ready and
    // may itself request another load without that being overwritten.
    rewardedRequested_ = false;
    rewardedLoaded_ = true;
    send(MaxEvent::DID_LOAD, rewardedUnit_);
}

// A view already on the layer is moved to the last index, which is drawn topmost; any other is
// added at the end.
void MaxStub::putOnTop(const std::shared_ptr<rt::Sprite>& view) {
    if (view->parent() == layer_.get())
        layer_->setChildIndex(view.get(), layer_->numChildren() - 1);
    else
        layer_->addChild(view);
}

bool MaxStub::showVideo(bool rewarded) {
    // The view is missing until initInterstitialAd() or initRewardedAd() has been called.
    if (!layer_ || !video_) return false;
    if (rewarded) {
        video_->setTitle("ダミー動画リワード");
        video_->setAdUnitId(rewardedUnit_);
        video_->setUseRewardAndCancelButton();
    } else {
        video_->setTitle("ダミー動画インタースティシャル");
        video_->setAdUnitId(interstitialUnit_);
        video_->setUseCloseButton();
    }
    // Set anew for every showing, because the shared view must tell closeVideo() which kind of
    // video it is ending.
    video_->setCloseEventCallback(
        [this, rewarded](bool gotReward, bool failed) { closeVideo(rewarded, gotReward, failed); });
    putOnTop(video_);
    send(MaxEvent::DID_DISPLAY, rewarded ? rewardedUnit_ : interstitialUnit_);
    rt::Event deactivate(rt::EventType::DEACTIVATE);
    rt_.application().dispatchEvent(deactivate);
    return true;
}

bool MaxStub::showInterstitialAd() {
    return showVideo(false);
}
bool MaxStub::showRewardedAd() {
    return showVideo(true);
}

// Ends a showing in a fixed order: the view goes, the application is activated, then the outcome
// is reported. A failure sends only didFailToDisplay; otherwise didHide comes first and
// didRewardUser follows only for a rewarded video that earned it, so a didHide listener cannot
// know the reward yet.
void MaxStub::closeVideo(bool rewardedVideo, bool rewarded, bool failed) {
    if (video_ && video_->parent() == layer_.get()) layer_->removeChild(video_.get());
    if (rewardedVideo) rewardedLoaded_ = false;
    const std::string& unit = rewardedVideo ? rewardedUnit_ : interstitialUnit_;
    rt::Event activate(rt::EventType::ACTIVATE);
    rt_.application().dispatchEvent(activate);
    if (failed) {
        send(MaxEvent::DID_FAIL_TO_DISPLAY, unit);
        return;
    }
    send(MaxEvent::DID_HIDE, unit);
    if (rewardedVideo && rewarded) send(MaxEvent::DID_REWARD_USER, unit);
}

void MaxStub::createMRec(const std::string& adUnitId) {
    mrecUnit_ = adUnitId;
    // At the default scale of 2 the box measures 600 by 500.
    if (!mrec_) mrec_ = std::make_shared<MaxStubAdView>("ダミーレクタン広告", adUnitId, 300, 250, adScale_);
    send(MaxEvent::DID_LOAD, mrecUnit_);
}

void MaxStub::updateMRecPosition(const std::string&, double pctWidth, int centerX, int centerY) {
    if (!mrec_) return;
    // pctWidth is a fraction of the stage width, where 1 means full width. With a stage of 640,
    // 0.5 and a box of 600 by 500, the factor is 320/600, giving about 320 by 267; a centerX of
    // 320 then puts the left edge at 160. adWidth() does not change with the view's scale, so
    // repeated calls do not add up.
    const double factor = stageWidth(stage_) * pctWidth / mrec_->adWidth();
    const double w = mrec_->adWidth() * factor;
    const double h = mrec_->adHeight() * factor;
    mrec_->setScaleX(w / mrec_->adWidth());
    mrec_->setScaleY(h / mrec_->adHeight());
    mrec_->setX(centerX - w / 2);
    mrec_->setY(centerY - h / 2);
}

void MaxStub::showMRec(const std::string&) {
    if (!layer_ || !mrec_) return;
    putOnTop(mrec_);
    send(MaxEvent::DID_AD_EXPANDED, mrecUnit_);
}

void MaxStub::hideMRec(const std::string&) {
    if (!layer_ || !mrec_) return;
    if (mrec_->parent() == layer_.get()) layer_->removeChild(mrec_.get());
    // Sent even if the rectangle was not on the layer, provided it has been created.
    send(MaxEvent::DID_AD_COLLAPSED, mrecUnit_);
}

void MaxStub::destroyMRec(const std::string&) {
    if (mrec_ && mrec_->parent()) mrec_->parent()->removeChild(mrec_.get());
    mrec_.reset();
}

void MaxStub::createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition) {
    const bool known = adPosition == MaxAdViewPosition::TOP_CENTER ||
                       adPosition == MaxAdViewPosition::CENTERED ||
                       adPosition == MaxAdViewPosition::BOTTOM_CENTER;
    // Checked before anything is stored, so a refused position leaves an existing banner and its
    // unit id as they were.
    if (!known)
        throw std::invalid_argument("Not supported ad position. adPosition: " +
                                    std::string(adPosition.getPosition()));
    bannerUnit_ = adUnitId;
    if (!banner_) banner_ = std::make_shared<MaxStubBannerAdView>("ダミーバナー広告", adUnitId, adScale_);
    banner_->setX(0);
    // On a stage 1120 high, a banner 100 high would get y 0 at the top, 510 in the centre and 1020
    // at the bottom.
    if (adPosition == MaxAdViewPosition::TOP_CENTER)
        banner_->setY(0);
    else if (adPosition == MaxAdViewPosition::CENTERED)
        banner_->setY(stageHeight(stage_) / 2 - banner_->adHeight() / 2);
    else
        banner_->setY(stageHeight(stage_) - banner_->adHeight());
    send(MaxEvent::DID_LOAD, bannerUnit_);
}

void MaxStub::showBanner(const std::string&) {
    if (!layer_ || !banner_) return;
    putOnTop(banner_);
    banner_->startRefresh();
    send(MaxEvent::DID_AD_EXPANDED, bannerUnit_);
}

void MaxStub::hideBanner(const std::string&) {
    if (!layer_ || !banner_) return;
    if (banner_->parent() == layer_.get()) {
        layer_->removeChild(banner_.get());
        banner_->stopRefresh();
    }
    send(MaxEvent::DID_AD_COLLAPSED, bannerUnit_);
}

void MaxStub::destroyBanner(const std::string&) {
    if (!banner_) return;
    // Refreshing is stopped before the reference is dropped, since another holder could keep the
    // view alive.
    banner_->stopRefresh();
    if (banner_->parent()) banner_->parent()->removeChild(banner_.get());
    banner_.reset();
}

// Can run twice, as it does when Max disposes the stub and the destructor follows: the listener id
// is zeroed and the views are reset, so the second pass finds nothing to do.
void MaxStub::dispose() {
    if (frameListener_ && layer_) layer_->removeEventListener(frameListener_);
    frameListener_ = 0;
    destroyMRec(mrecUnit_);
    destroyBanner(bannerUnit_);
    if (video_) {
        // The callback captures this stub, so it is cleared in case someone else still holds the
        // view.
        video_->setCloseEventCallback(nullptr);
        if (video_->parent()) video_->parent()->removeChild(video_.get());
        video_.reset();
    }
}

}  // namespace quillmaren::max
