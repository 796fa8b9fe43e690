/*
 * Wraps the fish list in a popup and mirrors the list's state on its buttons. The list owns the
 * marks, the order and the sale. The popup forwards requests to it and, in each play_loop, reads
 * back saleEnabledFlg and allSelectFlg to choose what to show. The count comes from StatusManager
 * instead, so it is rewritten only at construction and after a sale.
 */
#include "Pop/IkesuPop.h"

#include "Main.h"
#include "Pop/CollectionScene.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerMC.h"

RT_BIND_CLASS(IkesuPop, "IkesuPop");

IkesuPop::IkesuPop() : BasePop("IkesuPop") {
    ikesuContainerMC = mcChild<IkesuContainerMC>("ikesuContainerMC");
    saleBtn = mcChild<rt::DisplayObjectContainer>("saleBtn");
    saleGrayBtn = mcChild<rt::DisplayObjectContainer>("saleGrayBtn");
    allSelectBtn = mcChild<rt::DisplayObjectContainer>("allSelectBtn");
    narabikaeBtn = mcChild<rt::DisplayObjectContainer>("narabikaeBtn");
    checkMark = std::dynamic_pointer_cast<rt::MovieClip>(allSelectBtn->childByName("checkMark"));
    fishNumText = mcChild<rt::TextField>("fishNumText");
    narabikaeText = std::dynamic_pointer_cast<rt::TextField>(narabikaeBtn->childByName("narabikaeText"));
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("hantenBtn", 0.9, BTN_HANTEN);
    registButton("allSelectBtn", 0.9, BTN_ALL_SELECT);
    registButton("saleBtn", 0.9, BTN_SALE);
    registButton("narabikaeBtn", 0.9, BTN_NARABIKAE);
    // Only saleBtn is registered as a button; its gray twin just takes its place on screen while
    // nothing can be sold.
    Tutility::toEnabled(*saleGrayBtn, false);
    saleGrayBtn->setVisible(true);
    saleBtn->setVisible(false);
    checkMark->getChildByName("none")->setVisible(true);
    checkMark->getChildByName("check")->setVisible(false);
    ikesuContainerMC->reLoadScroll();
    setFishNumText();
}

void IkesuPop::setFishNumText() {
    const StatusManager& sm = Main::root().pro->statusManager;
    fishNumText->setText(std::to_string(sm.checkIkesuFishNum()) + "/" + std::to_string(sm.ikesuSize));
}

// Without a scene the help is skipped, which is how the startPop() without arguments opens. The
// caption is reset at each opening, but the list is not sorted here.
void IkesuPop::startPop(CollectionScene* mainScene) {
    BasePop::startPop();
    setNarabikaeText("入手順");
    if (mainScene &&
        Main::root().pro->statusManager.getEventStat(EVENT_KEY_TUT_IKESU) == StatusManager::EVENT_STAT_KAISHI)
        mainScene->helpStart(HELP_CATEGORY_IKESU, true);
}

void IkesuPop::setNarabikaeText(const std::string& caption) {
    narabikaeText->setText(caption);
}

// The list steps first, so the buttons show the flags as they stand after this frame's step.
void IkesuPop::play_loop() {
    BasePop::play_loop();
    ikesuContainerMC->play_loop();
    const bool sale = ikesuContainerMC->saleEnabledFlg;
    saleBtn->setVisible(sale);
    saleGrayBtn->setVisible(!sale);
    const bool all = ikesuContainerMC->allSelectFlg;
    checkMark->getChildByName("check")->setVisible(all);
    checkMark->getChildByName("none")->setVisible(!all);
}

// The list has to be rebuilt after the flag changes, since the flag alone moves nothing here.
void IkesuPop::startChangeHanten() {
    ikesuContainerMC->hantenFlg = ikesuContainerMC->hantenFlg == 0 ? 1 : 0;
    ikesuContainerMC->reLoadScroll();
}

// The check mark is not touched here; the next play_loop redraws it from allSelectFlg.
void IkesuPop::pushAllSelect() {
    if (ikesuContainerMC->allSelectFlg) {
        ikesuContainerMC->allSelectFlg = false;
        ikesuContainerMC->allCheckNone();
    } else {
        ikesuContainerMC->allSelectFlg = true;
        ikesuContainerMC->allCheck();
    }
}

int IkesuPop::getFishNum() const {
    return ikesuContainerMC->getFishGoukei();
}

int IkesuPop::getMoneyNum() const {
    return ikesuContainerMC->getMoneyGoukei();
}

// The sale comes before the count, which would otherwise still include the fish just sold.
void IkesuPop::startSale() {
    ikesuContainerMC->saleSyori();
    setFishNumText();
}

// The list is released before the base class cleans up. The other methods use the list without a
// check, so they must not be called after this.
void IkesuPop::_delete() {
    if (ikesuContainerMC) ikesuContainerMC->_remove();
    ikesuContainerMC.reset();
    BasePop::_delete();
}
