/*
 * Shows and hides a full-screen advert frame and counts the idle frames that bring it up by
 * itself. setup has to come first, as it supplies the close button, the dummy for the rectangle
 * advert and the frame limit. setHouchi attaches the root listeners through listen; each entered
 * frame then runs houchiStep, which calls show at the limit. _isShown ties the parts together: it
 * holds the count while the frame is up and lets close act once per showing.
 */
#include "system/Ad/BaseInterAdMC.h"

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/input/MouseEvent.h"
#include "lib/SoundMaster.h"
#include "system/Ad/AdManager.h"

namespace {

void log(std::string_view line) {
    rt::Log::info(std::string("[BaseInterAdMC] ").append(line));
}

// Gives null while Main is not running or has no sound master, so callers test the pointer before
// they mute.
MySoundManager* sound() {
    if (!Main::running() || !Main::root().soundMaster) return nullptr;
    return &Main::root().soundMaster->sm;
}

}  // namespace

BaseInterAdMC::BaseInterAdMC(AdManager& manager, std::shared_ptr<rt::MovieClip> node)
    : manager_(manager), node_(std::move(node)) {
    node_->setVisible(false);
    node_->gotoAndStop(1);
}

BaseInterAdMC::~BaseInterAdMC() {
    listen(false);
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    if (auto* parent = node_->parent()) parent->removeChild(node_.get());
}

void BaseInterAdMC::setup(rt::DisplayObject* adDummy, rt::DisplayObject* closeButton, int defaultHouchiSec) {
    // The limit is kept in frames: 60 seconds at 24 frames per second give 1440. A later change of
    // the frame rate does not alter it.
    houchiFrameLimit = defaultHouchiSec * (Main::running() ? Main::root().fps : 24);
    adDummy_ = adDummy;
    closeButton_ = closeButton;
    // The listener goes with this frame (destructor), so `this` stays valid in it.
    closeListener_ =
        closeButton_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { close(); });
    toBottom();
}

// Also attaches the node when it is not yet a child of the root, so setup needs no separate
// addChild.
void BaseInterAdMC::toBottom() {
    if (!Main::running()) return;
    Main& root = Main::root();
    if (node_->parent() == &root)
        root.setChildIndex(node_.get(), 0);
    else
        root.addChildAt(node_, 0);
}

void BaseInterAdMC::keepTop() {
    if (!Main::running()) return;
    Main& root = Main::root();
    if (node_->parent() == &root) root.setChildIndex(node_.get(), root.numChildren() - 1);
}

void BaseInterAdMC::show(const std::string& interAdType) {
    if (_isShown) {
        // A second show only mutes again; the start callback and the hiding of the other adverts
        // are not repeated.
        if (MySoundManager* s = sound()) s->mute(true);
        return;
    }
    // Set before the calls below, so a nested show from one of them ends in the branch above.
    _isShown = true;
    manager_.callInterAdStartCallback(false, interAdType);
    changeDispType(interAdType);
    manager_.closeJishaWall();
    manager_.closeJishaZengamen();
    if (MySoundManager* s = sound()) s->mute(true);
    manager_.hideAllAds();
    manager_.showInterAdRectan(adDummy_);
    node_->setVisible(true);
    // Covers a setup that ran before Main did, when toBottom could not attach the node.
    if (!node_->parent() && Main::running()) Main::root().addChild(node_);
    keepTop();
}

void BaseInterAdMC::close() {
    if (!_isShown) return;
    _isShown = false;
    node_->setVisible(false);
    toBottom();
    if (MySoundManager* s = sound()) s->unMute(true);
    manager_.closeInterAdRectan();
    manager_.unHideAllAds();
    manager_.callInterAdEndCallback();
    manager_.resetInterAdCondition();
}

// _isEnabledHouchi records the request even where a mode below keeps the listeners off. A sec of
// -1 keeps the present limit.
void BaseInterAdMC::setHouchi(bool on, int sec) {
    _isEnabledHouchi = on;
    houchiFrameCount = 0;
    if (sec != -1) {
        log("放置判定時間を変更します。新しい秒数は " + std::to_string(sec) + " 秒です。");
        houchiFrameLimit = sec * (Main::running() ? Main::root().fps : 24);
    }
    const bool run = on && !manager_.isSinsaMode() && !manager_.isNoAdMode();
    log(run ? "放置時チェックを ON にしました。" : "放置時チェックを OFF にしました。");
    listen(run);
}

void BaseInterAdMC::listen(bool on) {
    if (!Main::running()) return;
    Main& root = Main::root();
    // listening_ keeps a repeated call from adding a second set, which would count each frame
    // twice and lose the first ids.
    if (on && !listening_) {
        listening_ = true;
        frameListener_ =
            root.addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { houchiStep(); });
        clickListener_ =
            root.addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { houchiFrameCount = 0; });
        moveListener_ =
            root.addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) { houchiFrameCount = 0; });
    } else if (!on && listening_) {
        listening_ = false;
        root.removeEventListener(frameListener_);
        root.removeEventListener(clickListener_);
        root.removeEventListener(moveListener_);
    }
}

void BaseInterAdMC::houchiStep() {
    // This and the returns below leave the count as it stands, so the idle time pauses instead of
    // starting again.
    if (_isShown) return;
    if (Main::root().chudanFlg == 1) return;
    // A purchase of no adverts, or review mode, mid-scene stops the idle advert at once.
    if (manager_.isSinsaMode() || manager_.isNoAdMode()) return;
    if (!manager_.isReadyInterAdRectan()) return;
    if (manager_.isShownJishaZengamen()) return;
    // With a limit of 1440 the 1440th counted frame shows the advert; a limit of 0 does so on the
    // first.
    if (++houchiFrameCount >= houchiFrameLimit) {
        houchiFrameCount = 0;
        show(InterAdType::HOUCHI);
    }
}
