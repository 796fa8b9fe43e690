/*
 * Covers the screen with a white or a dark layer and uncovers it again. The set functions arm a
 * fade by writing fadeStat and the callbacks, and play_loop moves the layer's alpha one step per
 * call. The middle callback runs when the cover is complete and the end callback when it has
 * cleared, each at most once per arming. setFadeOut stops at the full cover, which a later
 * setFadeIn of the same kind takes away.
 */
#include "mc/FadeMC.h"

#include <stdexcept>

#include "Main.h"
#include "engine/assets/Library.h"

RT_BIND_CLASS(FadeMC, "FadeMC");

namespace {
// About 20 frames from clear to full.
constexpr double STEP = 0.05;
constexpr double STEP_WHITE_FALL = 0.5;  // the white cover of a full fade clears in two frames
constexpr double STEP_SHUTTER = 0.25;
}  // namespace

FadeMC::FadeMC() : rt::MovieClip("FadeMC") {
    white_ = childByName("white");
    dark_ = childByName("dark");
    if (!white_ || !dark_) throw std::logic_error("FadeMC: the drawing has no white or dark layer");
    for (auto* layer : {white_.get(), dark_.get()}) {
        layer->setVisible(false);
        layer->setAlpha(0);
    }
    // The layers lie over other content, so the clip must let mouse input pass.
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The member is emptied before the call, so a callback may arm a new fade and store its own
// callback there without losing it afterwards.
void FadeMC::run(Callback& cb) {
    if (!cb) return;
    Callback taken = std::move(cb);
    cb = nullptr;
    taken();
}

void FadeMC::cover(rt::DisplayObject& layer, double alpha) {
    layer.setVisible(true);
    layer.setAlpha(alpha);
}

bool FadeMC::rise(rt::DisplayObject& layer, double step) {
    layer.setAlpha(layer.alpha() + step);
    return layer.alpha() >= 1;
}

// Stepping can go below zero, so the end state is set to exactly 0 and hidden.
bool FadeMC::fall(rt::DisplayObject& layer, double step) {
    layer.setAlpha(layer.alpha() - step);
    if (layer.alpha() > 0) return false;
    layer.setVisible(false);
    layer.setAlpha(0);
    return true;
}

void FadeMC::setFade(int fadeType, int chukanTimeTemp, Callback chukanCallBackTemp,
                     Callback endCallBackTemp) {
    // An unknown kind is ignored and leaves a running fade as it was.
    if (!knownKind(fadeType)) return;
    chukanTime = chukanTimeTemp;
    chukanCallBack = std::move(chukanCallBackTemp);
    endCallBack = std::move(endCallBackTemp);
    fadeStat = fadeType == FADE_BLACK ? STEP_FADE_DARK : STEP_FADE_WHITE;
    cover(fadeType == FADE_BLACK ? *dark_ : *white_, 0);
}

void FadeMC::setFadeOut(int fadeType, Callback chukanCallBackTemp) {
    if (!knownKind(fadeType)) return;
    chukanCallBack = std::move(chukanCallBackTemp);
    fadeStat = fadeType == FADE_BLACK ? STEP_FADE_OUT_BLACK : STEP_FADE_OUT_WHITE;
    cover(fadeType == FADE_BLACK ? *dark_ : *white_, 0);
}

// Covers at once without touching fadeStat or the callbacks, ready for a setFadeIn.
void FadeMC::setFadeOutFirst(int fadeType) {
    if (!knownKind(fadeType)) return;
    cover(fadeType == FADE_BLACK ? *dark_ : *white_, 1);
}

// Keeps the layer's present alpha, so the fade starts from whatever cover there is. On a clear
// layer it finishes, callback included, at the first step.
void FadeMC::setFadeIn(int fadeType, Callback endCallBackTemp) {
    if (!knownKind(fadeType)) return;
    endCallBack = std::move(endCallBackTemp);
    fadeStat = fadeType == FADE_BLACK ? STEP_FADE_IN_BLACK : STEP_FADE_IN_WHITE;
    (fadeType == FADE_BLACK ? dark_ : white_)->setVisible(true);
}

void FadeMC::setFadeShutter(Callback endCallBackTemp) {
    chukanTime = 0;
    endCallBack = std::move(endCallBackTemp);
    // Dropped so that a middle callback left from an earlier fade does not run at this cover.
    chukanCallBack = nullptr;
    fadeStat = STEP_FADE_WHITE_SHUTTER;
    cover(*white_, 0);
    dark_->setVisible(false);
    dark_->setAlpha(0);
}

void FadeMC::play_loop() {
    if (!white_ || !dark_) return;
    // chukanTime is in seconds: 2 at an fps of 24 makes 48, and the layer starts to fall on the
    // 48th count. With 0 it falls on the frame after full cover.
    const double holdFrames = Main::root().fps * chukanTime;
    // State and counter are set before the callback runs, so a fade armed inside it is not
    // overwritten.
    auto covered = [this](int next) {
        fadeStat = next;
        delayCnt = 0;
        run(chukanCallBack);
    };
    switch (fadeStat) {
        case STEP_FADE_DARK:
            if (rise(*dark_, STEP)) covered(STEP_FADE_DARK_2);
            break;
        case STEP_FADE_WHITE:
            if (rise(*white_, STEP)) covered(STEP_FADE_WHITE_2);
            break;
        case STEP_FADE_WHITE_SHUTTER:
            if (rise(*white_, STEP_SHUTTER)) covered(STEP_FADE_WHITE_2);
            break;
        case STEP_FADE_OUT_WHITE:
            if (rise(*white_, STEP)) covered(STEP_TAIKI);
            break;
        case STEP_FADE_OUT_BLACK:
            if (rise(*dark_, STEP)) covered(STEP_TAIKI);
            break;
        case STEP_FADE_DARK_2:
        case STEP_FADE_WHITE_2: {
            // The count goes on during the fall, so the hold does not come back between steps.
            ++delayCnt;
            if (holdFrames > delayCnt) break;
            const bool black = fadeStat == STEP_FADE_DARK_2;
            if (fall(black ? *dark_ : *white_, black ? STEP : STEP_WHITE_FALL)) {
                fadeStat = STEP_TAIKI;
                run(endCallBack);
            }
            break;
        }
        case STEP_FADE_IN_WHITE:
        case STEP_FADE_IN_BLACK:
            if (fall(fadeStat == STEP_FADE_IN_BLACK ? *dark_ : *white_, STEP)) {
                fadeStat = STEP_TAIKI;
                run(endCallBack);
            }
            break;
        default:
            break;
    }
}

// Dropping the callbacks also releases what they captured, and with the layers gone play_loop
// returns at once.
void FadeMC::_delete() {
    removeChildren();
    white_.reset();
    dark_.reset();
    chukanCallBack = nullptr;
    endCallBack = nullptr;
    fadeStat = 0;
}
