/*
 * Swaps two drawn texts behind a shared mask and gives the visible one a fresh scroller.
 * reLoadScroll does the whole change: it removes the old scroller, hides both texts, then places,
 * masks and shows the chosen one. play_loop advances that scroller and does nothing until a reload
 * has created it.
 */
#include "Pop/RiyouKiyakuTextContainerMC.h"

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(RiyouKiyakuTextContainerMC, "RiyouKiyakuTextContainerMC");

RiyouKiyakuTextContainerMC::RiyouKiyakuTextContainerMC() : rt::MovieClip("RiyouKiyakuTextContainerMC") {
    containerRiyouKiyakuMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("containerRiyouKiyakuMC"));
    containerTokusyouMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("containerTokusyouMC"));
    scrollMask = std::dynamic_pointer_cast<rt::MovieClip>(childByName("scrollMask"));
    // The resting position is taken from the notice container and used for both texts; without
    // that container it stays 0.
    if (containerTokusyouMC) {
        CONTAINER_DEF_X = containerTokusyouMC->x();
        CONTAINER_DEF_Y = containerTokusyouMC->y();
    }
}

// Covers destruction without a prior _delete, which leaves myScroll empty.
RiyouKiyakuTextContainerMC::~RiyouKiyakuTextContainerMC() {
    if (myScroll) myScroll->_remove();
}

void RiyouKiyakuTextContainerMC::reLoadScroll(int kind) {
    kiyakuStat = kind;
    if (myScroll) {
        myScroll->_remove();
        myScroll.reset();
    }
    for (auto* c : {containerRiyouKiyakuMC.get(), containerTokusyouMC.get()}) {
        if (!c) continue;
        c->setVisible(false);
        c->setMask(nullptr);
    }
    // Any kind other than the notice shows the terms. If the chosen container was not found, the
    // method returns with no scroller.
    container = kind == StatusManager::KIYAKU_KOSU ? containerTokusyouMC : containerRiyouKiyakuMC;
    if (!container) return;
    container->setVisible(true);
    // The position is put back before the scroller is built, so it starts from the top and not
    // from where the last reading ended.
    container->setY(CONTAINER_DEF_Y);
    container->setMask(scrollMask);
    // Measured against the container's mask.
    myScroll = std::make_unique<MyScroll>(container);
    myScroll->_start();
    container->setVisible(true);
}

void RiyouKiyakuTextContainerMC::play_loop() {
    if (myScroll) myScroll->play_loop();
}

void RiyouKiyakuTextContainerMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().buttonManager->removeEventListenerAll(this);
    if (containerRiyouKiyakuMC) containerRiyouKiyakuMC->removeChildren();
    if (containerTokusyouMC) containerTokusyouMC->removeChildren();
    if (scrollMask) scrollMask->removeChildren();
    if (myScroll) {
        myScroll->_remove();
        myScroll.reset();
    }
    containerRiyouKiyakuMC.reset();
    containerTokusyouMC.reset();
    // container shares ownership with one of the two texts, so it must be released too.
    container.reset();
    scrollMask.reset();
    removeChildren();
}
