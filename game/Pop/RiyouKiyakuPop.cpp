/*
 * Keeps the selected kind, the two tabs and the text container in step. A kind enters through
 * startPop or reloadPop and is stored in kiyakuStat; reloadPop then hands it to the text container
 * and sets the tabs to match. The per-frame step and the teardown are passed on to the text
 * container as well.
 */
#include "Pop/RiyouKiyakuPop.h"

#include <stdexcept>

#include "Pop/RiyouKiyakuTextContainerMC.h"
#include "lib/Tutility.h"

RiyouKiyakuPop::RiyouKiyakuPop() : BasePop("RiyouKiyakuPop") {
    registButton("tojiruBtn", 0.9, BTN_TOJIRU);
    registClick("kiyakuBtn", BTN_KIYAKU);
    registClick("tokusyouBtn", BTN_TOKUSYOU);
    kiyakuBtn = mcChild<rt::DisplayObjectContainer>("kiyakuBtn");
    tokusyouBtn = mcChild<rt::DisplayObjectContainer>("tokusyouBtn");
    kiyakuTabMC = mcChild<rt::DisplayObject>("kiyakuTabMC");
    tokusyouTabMC = mcChild<rt::DisplayObject>("tokusyouTabMC");
    riyouKiyakuTextContainerMC = mcChild<RiyouKiyakuTextContainerMC>("riyouKiyakuTextContainerMC");
    if (!riyouKiyakuTextContainerMC || !kiyakuTabMC || !tokusyouTabMC)
        throw std::logic_error("RiyouKiyakuPop: the drawn viewer lacks its tabs or its text");
}

RiyouKiyakuPop::~RiyouKiyakuPop() = default;

// The kind is stored before reloadPop runs, because its default argument of -1 means "keep the
// stored one".
void RiyouKiyakuPop::startPop(int kind) {
    kiyakuStat = kind;
    BasePop::startPop();
    reloadPop();
}

void RiyouKiyakuPop::reloadPop(int kind) {
    if (kind > 0) kiyakuStat = kind;
    riyouKiyakuTextContainerMC->reLoadScroll(kiyakuStat);
    bool kiyakuShown = kiyakuStat == KIYAKU_KIYAKU;
    // For kind 1 the terms button is disabled, the notice button enabled and the terms tab drawn;
    // kind 2 is the reverse. Any other kind leaves buttons and tabs untouched.
    if (kiyakuStat == KIYAKU_KIYAKU || kiyakuStat == KIYAKU_KOSU) {
        Tutility::toEnabled(*kiyakuBtn, !kiyakuShown);
        Tutility::toEnabled(*tokusyouBtn, kiyakuShown);
        kiyakuTabMC->setVisible(kiyakuShown);
        tokusyouTabMC->setVisible(!kiyakuShown);
    }
}

void RiyouKiyakuPop::play_loop() {
    BasePop::play_loop();
    if (riyouKiyakuTextContainerMC) riyouKiyakuTextContainerMC->play_loop();
}

void RiyouKiyakuPop::_delete() {
    // The text container tears itself down while this reference still holds it; the base class
    // goes last.
    if (riyouKiyakuTextContainerMC) riyouKiyakuTextContainerMC->_delete();
    riyouKiyakuTextContainerMC.reset();
    kiyakuBtn.reset();
    tokusyouBtn.reset();
    kiyakuTabMC.reset();
    tokusyouTabMC.reset();
    BasePop::_delete();
}
