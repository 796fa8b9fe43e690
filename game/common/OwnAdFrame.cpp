/*
 * Runs the shared life of an advert frame: it builds the clip, listens on one close button, and
 * brings the clip to (0, 0) once its page shows.
 */
#include "common/OwnAdFrame.h"

#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/input/MouseEvent.h"

OwnAdFrame::OwnAdFrame(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, const char* symbol,
                       std::string lang)
    : mainIns_(mainIns),
      node_(rt::Library::of(rt).createAs<rt::MovieClip>(symbol)),
      lang_(std::move(lang)),
      symbol_(symbol) {
    node_->stop();
    loading_ = part<rt::MovieClip>(*node_, "anim_loading");
}

OwnAdFrame::~OwnAdFrame() {
    unhookClose();
    if (node_->parent()) node_->parent()->removeChild(node_.get());
}

// Holds one button at a time: hooking again without unhookClose would lose the earlier listener's
// id.
void OwnAdFrame::hookClose(rt::DisplayObject& button, std::function<void()> close) {
    closeButton_ = &button;
    closeListener_ = button.addEventListener(rt::MouseEvent::MOUSE_DOWN,
                                             [close = std::move(close)](rt::Event&) { close(); });
}

// Id 0 means nothing is hooked, so this may run repeatedly or without an earlier hookClose.
void OwnAdFrame::unhookClose() {
    if (closeListener_) closeButton_->removeEventListener(closeListener_);
    closeListener_ = 0;
}

void OwnAdFrame::moveTo(double x, double y) {
    node_->setX(x);
    node_->setY(y);
}

void OwnAdFrame::showPage() {
    loading_->setVisible(false);
    loading_->stop();
    // State and position are settled before the callback, so the owner's code sees the frame as
    // shown.
    stat = 2;
    moveTo(0, 0);
    if (completeCallback_) completeCallback_();
}
