/*
 * Fades through numbered pictures, one at a time. nextDisp picks the picture and sets dispFlg, and
 * play_loop, called each frame, moves the alpha values until the fade is done and sets dispFlg
 * back to 0. The value 2 is the fade-in of the first picture alone, and 1 is a crossfade between
 * two. The clip starts hidden and does not show itself, so its owner has to make it visible.
 */
#include "mc/SlideShowMC.h"

#include <string>

#include "engine/assets/Library.h"
#include "lib/FrameFade.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"

RT_BIND_CLASS(SlideShowMC, "SlideShowMC");

SlideShowMC::SlideShowMC() : rt::MovieClip("SlideShowMC") {
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
    for (int n = 1; n <= PICTURE_NUM; ++n) {
        auto pic = childByName("picture" + std::to_string(n));
        if (pic) pic->setVisible(false);
        // Stored under its own number, with entry 0 unused; a missing picture stays as null and
        // nextDisp later ignores it.
        picturesMCVec[static_cast<std::size_t>(n)] = pic;
    }
    // The two figures are placed inside the last picture only. They are stopped and posed once
    // here, before that picture is ever shown.
    if (auto* last = dynamic_cast<rt::DisplayObjectContainer*>(picturesMCVec[PICTURE_NUM].get())) {
        playerMC = std::dynamic_pointer_cast<PlayerMC>(last->childByName("playerMC"));
        kameMC = std::dynamic_pointer_cast<FriendMC>(last->childByName("kameMC"));
    }
    if (playerMC) {
        playerMC->stop();
        playerMC->changeVectorUdeAge();
    }
    if (kameMC) {
        kameMC->stop();
        kameMC->changeVectorUdeAge();
    }
}

void SlideShowMC::nextDisp(int n) {
    if (n < 1 || n > PICTURE_NUM) return;
    auto next = picturesMCVec[static_cast<std::size_t>(n)];
    if (!next) return;
    // Picture 1 has nothing to replace, so it fades in alone and takes the role of currentDispMC.
    if (n == 1) {
        next->setVisible(true);
        next->setAlpha(0);
        currentDispMC = next;
        nextDispMC.reset();
        dispFlg = 2;
    } else {
        currentDispMC =
            currentDispIdx >= 1 ? picturesMCVec[static_cast<std::size_t>(currentDispIdx)] : nullptr;
        // The outgoing picture starts from full alpha, even if its own fade-in had not finished.
        if (currentDispMC) currentDispMC->setAlpha(1);
        next->setVisible(true);
        next->setAlpha(0);
        nextDispMC = next;
        dispFlg = 1;
    }
    currentDispIdx = n;
}

void SlideShowMC::play_loop() {
    if (dispFlg == 1) {
        if (currentDispMC)
            currentDispMC->setAlpha(FrameFade::next(currentDispMC->alpha(), 1, 0, ALPHA_FLAME_NUM));
        if (nextDispMC) nextDispMC->setAlpha(FrameFade::next(nextDispMC->alpha(), 0, 1, ALPHA_FLAME_NUM));
        // A missing picture counts as finished, so that a crossfade with only one side can still
        // end.
        const bool out = !currentDispMC || currentDispMC->alpha() <= 0;
        const bool in = !nextDispMC || nextDispMC->alpha() >= 1;
        if (out && in) {
            if (currentDispMC) {
                // The alpha goes back to full only together with hiding the picture, so the faded
                // one does not flash up again.
                currentDispMC->setAlpha(1);
                currentDispMC->setVisible(false);
            }
            if (nextDispMC) nextDispMC->setAlpha(1);
            currentDispMC.reset();
            nextDispMC.reset();
            dispFlg = 0;
        }
    } else if (dispFlg == 2) {
        if (currentDispMC)
            currentDispMC->setAlpha(FrameFade::next(currentDispMC->alpha(), 0, 1, ALPHA_FLAME_NUM));
        if (!currentDispMC || currentDispMC->alpha() >= 1) {
            if (currentDispMC) currentDispMC->setAlpha(1);
            currentDispMC.reset();
            dispFlg = 0;
        }
    }
}

void SlideShowMC::_delete() {
    stop();
    currentDispMC.reset();
    nextDispMC.reset();
    playerMC.reset();
    kameMC.reset();
    // Drops the remaining references to the pictures; nextDisp then finds null and returns without
    // effect.
    picturesMCVec.fill(nullptr);
    removeChildren();
}
