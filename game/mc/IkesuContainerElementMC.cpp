/*
 * Shows one IkesuFishRow in a reusable clip. rowOf reads a slot into a row, setElement binds the
 * clip to it by pointer, and showMark writes each change of the mark to the clip and the bound row
 * alike, so the mark outlasts the clip's move to another fish. Taps are only latched in buttonFlg.
 */
#include "mc/IkesuContainerElementMC.h"

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/RareDispMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(IkesuContainerElementMC, "IkesuContainerElementMC");

int IkesuContainerElementMC::shownPrice(int sellPrice, int powerUpSellFlgTemp) {
    if (powerUpSellFlgTemp != 1) return sellPrice;
    return static_cast<int>(static_cast<double>(sellPrice) * 1.2);
}

IkesuContainerElementMC::IkesuContainerElementMC() : rt::MovieClip("IkesuContainerElementMC") {
    checkMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("checkMC"));
    flameMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("flameMC"));
    fishMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("fishMC"));
    lockMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("lockMC"));
    checkBoxTapAreaMC = childByName("checkBoxTapAreaMC");
    lockDispMC = childByName("lockDispMC");
    nameText = std::dynamic_pointer_cast<rt::TextField>(childByName("nameText"));
    moneyText = std::dynamic_pointer_cast<rt::TextField>(childByName("moneyText"));
    fishInMC = std::dynamic_pointer_cast<FishElementMC>(fishMC->childByName("fishInMC"));
    rareMC = std::dynamic_pointer_cast<RareDispMC>(childByName("rareMC"));
    // Nothing sets a lock, so the lock marks never show.
    lockMC->setVisible(false);
    lockDispMC->setVisible(false);
    Main::root().myClickManager->addEventListener(
        checkBoxTapAreaMC.get(), alive_.wrap([this](rt::MouseEvent&) { buttonFlg |= BTN_CHECK; }));
}

// vecIndexTemp must be a valid slot, as the vector is read without a range check. The price stored
// in the row already includes the power-up.
IkesuFishRow IkesuContainerElementMC::rowOf(int vecIndexTemp, int powerUpSellFlgTemp) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    IkesuFishRow row;
    row.vecIndex = vecIndexTemp;
    row.enemyNo = root.pro->statusManager.ikesuVec[static_cast<std::size_t>(vecIndexTemp)];
    row.nameValue = tables.getFishDataName(row.enemyNo);
    row.moneyValue = shownPrice(tables.getFishDataSellMax(row.enemyNo), powerUpSellFlgTemp);
    row.rareValue = tables.getFishDataRank(row.enemyNo);
    return row;
}

void IkesuContainerElementMC::setElement(IkesuFishRow& row, int powerUpSellFlgTemp) {
    Tables& tables = Main::root().pro->dataTables;
    row_ = &row;
    vecIndex = row.vecIndex;
    powerUpSellFlg = powerUpSellFlgTemp;
    // Drops a tap latched for the fish shown before, which would otherwise mark the new one.
    buttonFlg = 0;
    // The picture is rebuilt only for another kind of fish or when there is none yet, so two slots
    // with the same enemyNo can follow each other without that work.
    if (enemyNo != row.enemyNo || !fishInMC->fishMC) {
        enemyNo = row.enemyNo;
        fishInMC->setElement(enemyNo);
        const double s = tables.getFishDataStatScale(enemyNo);
        // The negative x scale mirrors the fish.
        fishMC->setScaleX(-s);
        fishMC->setScaleY(s);
    }
    // row_ is already the new row here, so showMark writes the row's own mark back to it and
    // leaves the previous row alone.
    showMark(row.checkFlg);
    nameValue = row.nameValue;
    nameText->setText(nameValue);
    moneyValue = row.moneyValue;
    moneyText->setText(MyUtil::numberFormat(moneyValue));
    rareValue = row.rareValue;
    rareMC->setRare(rareValue);
}

// Reads the mark from the row, since the list changes rows directly; an unbound clip does nothing.
void IkesuContainerElementMC::syncMark() {
    if (row_) showMark(row_->checkFlg);
}

void IkesuContainerElementMC::showMark(bool marked) {
    checkFlg = marked;
    if (row_) row_->checkFlg = marked;
    checkMC->getChildByName("check")->setVisible(marked);
    checkMC->getChildByName("none")->setVisible(!marked);
    flameMC->getChildByName("select")->setVisible(marked);
    flameMC->getChildByName("normal")->setVisible(!marked);
}

void IkesuContainerElementMC::checkSyori() {
    showMark(true);
}

void IkesuContainerElementMC::checkNoneSyori() {
    showMark(false);
}

// Unbinds the row and removes the tap listener before the children go. The clip cannot be filled
// again afterwards, as fishInMC and rareMC are released.
void IkesuContainerElementMC::_delete() {
    row_ = nullptr;
    Main::root().myClickManager->removeEventListener(checkBoxTapAreaMC.get());
    if (fishInMC) fishInMC->_delete();
    if (rareMC) rareMC->_delete();
    removeChildren();
    fishInMC.reset();
    rareMC.reset();
}
