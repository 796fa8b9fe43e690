/*
 * Walks the player through three panels held in one dialog, of which show leaves one visible.
 * Button handlers only set bits in buttonFlg; act later turns them into a panel change, a close or
 * a call to the platform's review page. Both lukewarm answers go straight to the last panel, so
 * openReview can be reached only by way of the second.
 */
#include "Pop/ReviewPop.h"

#include <stdexcept>
#include <string>

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "system/Utils/SysUtil.h"

RT_BIND_CLASS(ReviewPop, "ReviewPop");

// Any nonzero flag blocks the request, whatever the other three values are.
bool ReviewPop::shouldAsk(int reviewFlag, bool fadeRunning, bool event17Ended, bool reviewPopOpen) {
    return reviewFlag == 0 && !fadeRunning && event17Ended && !reviewPopOpen;
}

ReviewPop::ReviewPop() : BasePop("ReviewPop") {
    review1 = mcChild<rt::DisplayObjectContainer>("review1");
    review2 = mcChild<rt::DisplayObjectContainer>("review2");
    review3 = mcChild<rt::DisplayObjectContainer>("review3");
    if (!review1 || !review2 || !review3) throw std::logic_error("ReviewPop: a panel is not drawn");
    bind(*review1, "omoBtn", BTN_OMO);
    bind(*review1, "maaBtn", BTN_MAA);
    bind(*review1, "tumaBtn", BTN_TUMA);
    bind(*review2, "iiyoBtn", BTN_IIYO);
    bind(*review2, "yametokuBtn", BTN_YAMETOKU);
    bind(*review3, "closeBtn", BTN_CLOSE);
    show(1);
}

// The button is looked up inside its own panel, and a missing one throws at construction. The
// manager gets a raw pointer, while buttons_ keeps a shared reference. The handler captures this,
// which is why it is wrapped in alive_.
void ReviewPop::bind(rt::DisplayObjectContainer& panel, const char* name, int bit) {
    auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.childByName(name));
    if (!button) throw std::logic_error(std::string("ReviewPop: no button ") + name);
    buttons_.push_back(button);
    Main::root().buttonManager->addEventListenerDownUp(
        button.get(), alive_.wrap([this, bit](rt::MouseEvent&) { buttonFlg |= bit; }), 0.9);
}

void ReviewPop::show(int panel) {
    review1->setVisible(panel == 1);
    review2->setVisible(panel == 2);
    review3->setVisible(panel == 3);
}

void ReviewPop::omoSyori() {
    show(2);
}
void ReviewPop::maaSyori() {
    show(3);
}
void ReviewPop::tumaSyori() {
    show(3);
}
void ReviewPop::iiyoSyori() {
    // The closing panel is set first, so it is already in place when the review page opens.
    show(3);
    SysUtil::openReview();
}
void ReviewPop::yametokuSyori() {
    show(3);
}

// One action per call: with bits 2 and 8 both set (10), only omoSyori runs. The bits are not
// cleared here.
void ReviewPop::act() {
    if (buttonFlg & BTN_CLOSE)
        closePop();
    else if (buttonFlg & BTN_OMO)
        omoSyori();
    else if (buttonFlg & BTN_MAA)
        maaSyori();
    else if (buttonFlg & BTN_TUMA)
        tumaSyori();
    else if (buttonFlg & BTN_IIYO)
        iiyoSyori();
    else if (buttonFlg & BTN_YAMETOKU)
        yametokuSyori();
}

// Ending alive_ comes first, before the panels the handlers belong to are let go.
void ReviewPop::_delete() {
    alive_.end();
    review1.reset();
    review2.reset();
    review3.reset();
    BasePop::_delete();
}
