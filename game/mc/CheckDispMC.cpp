/*
 * Makes a sign hop over a target: the constructor finds the two signs and hides them, setDisp
 * shows one, and play_loop moves their common parent through rising, falling and resting. The hop
 * runs whether or not a sign is visible.
 */
#include "mc/CheckDispMC.h"

#include <stdexcept>

#include "engine/assets/Library.h"

RT_BIND_CLASS(CheckDispMC, "CheckDispMC");

namespace {
constexpr double HOP_STEP = 1.5;
constexpr double HOP_TOP = -12;
constexpr int REST_FRAMES = 24;
}  // namespace

CheckDispMC::CheckDispMC() : rt::MovieClip("CheckDispMC") {
    mc_ = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("_mc"));
    // Checking here lets setDisp use both signs without further tests.
    if (!mc_ || !mc_->getChildByName("normal") || !mc_->getChildByName("big"))
        throw std::logic_error("CheckDispMC: the drawing has no _mc with normal and big");
    mc_->getChildByName("normal")->setVisible(false);
    mc_->getChildByName("big")->setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void CheckDispMC::setDisp(int dispMode) {
    // Other modes, 0 included, leave the current sign as it is.
    if (dispMode != 1 && dispMode != 2) return;
    mc_->getChildByName("normal")->setVisible(dispMode == 1);
    mc_->getChildByName("big")->setVisible(dispMode == 2);
}

void CheckDispMC::play_loop() {
    if (!mc_) return;
    switch (animStat) {
        case STAT_UP:
            mc_->setY(mc_->y() - HOP_STEP);
            if (mc_->y() <= HOP_TOP) {
                // Clamped so that each hop starts and ends at exact heights and no drift builds
                // up.
                mc_->setY(HOP_TOP);
                animStat = STAT_DOWN;
                frameCnt = 0;
            }
            break;
        case STAT_DOWN:
            mc_->setY(mc_->y() + HOP_STEP);
            if (mc_->y() >= 0) {
                mc_->setY(0);
                animStat = STAT_TAIKI;
                frameCnt = 0;
            }
            break;
        default:
            if (++frameCnt >= REST_FRAMES) {
                animStat = STAT_UP;
                frameCnt = 0;
            }
            break;
    }
}

void CheckDispMC::_delete() {
    // mc_ does not own the child, so it is cleared before the children go; play_loop then does
    // nothing.
    mc_ = nullptr;
    removeChildren();
}
