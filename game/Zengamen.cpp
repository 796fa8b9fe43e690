#include "Zengamen.h"

#include "common/OwnAdPage.h"
#include "engine/core/Runtime.h"
#include "engine/display/MovieClip.h"

namespace {

constexpr int H = 1120;

}  // namespace

Zengamen::Zengamen(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdZengamen::Settings settings,
                   std::string lang)
    : OwnAdFrame(rt, mainIns, SYMBOL, std::move(lang)), timer_(rt.timers(), LOAD_LIMIT_MS, 1) {
    adDummy_ = part<rt::DisplayObject>(*node_, "mc_adDummy");
    adFrame_ = part<rt::MovieClip>(*node_, "mc_adFrame");
    haikei_ = part<rt::DisplayObject>(*node_, "mc_haikei");
    auto* closeButton = part<rt::DisplayObject>(*adFrame_, "button_close");

    // The visible area for the screen's shape, not cut in height.
    const ownad::DisplaySize display = ownad::displaySize(rt);
    displayWidth_ = static_cast<int>(display.width);
    displayHeight_ = static_cast<int>(display.height);

    // The advert frame to the stage's middle; the page's place and the animation keep theirs
    // relative to it.
    const double moved = H / 2.0 - adFrame_->y();
    adFrame_->setY(H / 2.0);
    adDummy_->setY(adDummy_->y() + moved);
    loading_->setY(loading_->y() + moved);
    haikei_->setY(H / 2.0);
    adFrame_->gotoAndStop(lang_ == "ja" ? 1 : 2);
    hookClose(*closeButton, [this] { call_zengamen_stop(0); });

    adFrame_->setVisible(false);
    moveTo(AWAY, AWAY);
    adZengamen_ =
        std::make_unique<AdZengamen>(*this, rt, std::move(settings), displayHeight_, displayWidth_, lang_);
    loading_->stop();
    timer_.onTimer([this] { onTimeout(); });
}

Zengamen::~Zengamen() {
    timer_.stop();
    unhookClose();
    adZengamen_.reset();
}

bool Zengamen::onRoot() const {
    return node_->parent() == &mainIns_;
}

void Zengamen::set_alpha(double value) {
    haikei_->setAlpha(value);
}

void Zengamen::_start() {
    adZengamen_->_set(static_cast<int>(adDummy_->x()), static_cast<int>(adDummy_->y()));
    node_->setVisible(true);
    adFrame_->setVisible(false);
    loading_->setVisible(true);
    loading_->play();
    if (!onRoot())
        mainIns_.addChild(node_);
    else
        mainIns_.setChildIndex(node_.get(), mainIns_.numChildren() - 1);
    // After a failed load the frame stays off screen and the page is not asked for again.
    if (stat == 9) return;
    moveTo(0, 0);
    adZengamen_->_start();
    timer_.reset();
    timer_.start();
    timerFlg = 1;
}

void Zengamen::call_zengamen_stop(int flg) {
    if (onRoot()) mainIns_.removeChild(node_.get());
    node_->setVisible(false);
    moveTo(AWAY, AWAY);
    loading_->stop();
    adZengamen_->_stop();
    // The load timer goes on: a close within the limit is found by it and the frame released.
    if (stopCallback_) stopCallback_(flg);
}

void Zengamen::_remove() {
    unhookClose();
    if (timerFlg == 1) timer_.stop();
    timerFlg = 0;
    if (onRoot()) mainIns_.removeChild(node_.get());
    adZengamen_->_stop();
    adZengamen_->releaseWebView();
    completeCallback_ = nullptr;
    failedCallback_ = nullptr;
    stopCallback_ = nullptr;
}

void Zengamen::onTimeout() {
    if (stat == 2 || stat == 9) return;
    timerFlg = 0;
    if (onRoot()) return call_zengamen_stop(0);
    stat = 9;
    _remove();
}

void Zengamen::_complete() {
    adFrame_->setVisible(true);
    if (timerFlg == 1) timer_.stop();
    timerFlg = 0;
    showPage();
}

void Zengamen::_error() {
    stat = 9;
    if (timerFlg == 1) timer_.stop();
    timerFlg = 0;
    moveTo(AWAY, AWAY);
    adZengamen_->_stop();
    if (failedCallback_) failedCallback_();
}
