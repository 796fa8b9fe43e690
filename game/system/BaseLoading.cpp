/*
 * Plays the curtain's fades and reports the end of the opening. startFadeOut adds the frame
 * listener that startFadeIn relies on: without it the stored callback is not called at frame 18.
 */
#include "system/BaseLoading.h"

BaseLoading::BaseLoading(std::string_view symbol) : rt::MovieClip(symbol) {}

BaseLoading::~BaseLoading() = default;

void BaseLoading::startFadeOut() {
    _startFadeOut();
    gotoAndPlay(2);
}

void BaseLoading::_startFadeOut() {
    if (!watching_) {
        addFrameListener(this, &BaseLoading::watch);
        watching_ = true;
    }
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
    _startFadeIn(std::move(callback));
    gotoAndPlay(11);
}

void BaseLoading::_startFadeIn(std::function<void()> callback) {
    fadeInCallback_ = std::move(callback);
}

void BaseLoading::watch(rt::Event&) {
    if (currentFrame() != 18) return;
    removeFrameListener(this, &BaseLoading::watch);
    watching_ = false;
    // The callback is taken out and watching_ cleared first, so it can start a new fade and store
    // another callback.
    if (auto cb = std::exchange(fadeInCallback_, nullptr)) cb();
}

void BaseLoading::changeToLoading() {
    if (inner_) inner_->gotoAndStop(1);
}

void BaseLoading::changeToPreInter() {
    if (inner_) inner_->gotoAndStop(2);
}

void BaseLoading::changeToShowInterNow() {
    if (inner_) inner_->gotoAndStop(2);
}
