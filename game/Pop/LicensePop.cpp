/*
 * Shows one of two panels, profile or achievements, according to popMode, and latches the buttons
 * of both into buttonFlg for the owner. changeMode and dispSetUp keep the panels and the look of
 * the tabs in step. startPop turns the key handling off and closePop turns it on again, so each
 * opening needs its close. A changed name is stored only by closePop, not by _delete.
 */
#include "Pop/LicensePop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/ProfileMC.h"
#include "mc/ProfileName.h"
#include "mc/ZissekiMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(LicensePop, "LicensePop");

LicensePop::LicensePop() : BasePop("LicensePop") {
    Main& root = Main::root();
    profileMC = mcChild<ProfileMC>("profileMC");
    zissekiMC = mcChild<ZissekiMC>("zissekiMC");
    profileBtn = mcChild<rt::DisplayObjectContainer>("profileBtn");
    zissekiBtn = mcChild<rt::DisplayObjectContainer>("zissekiBtn");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registIn(*profileMC, "kigaeruBtn", BTN_KIGAERU);
    root.myClickManager->addEventListenerDown(profileBtn.get(), latch(BTN_PROFILE));
    root.myClickManager->addEventListenerDown(zissekiBtn.get(), latch(BTN_ZISSEKI));
    registIn(*zissekiMC, "leftBtn", BTN_LEFT);
    registIn(*zissekiMC, "rightBtn", BTN_RIGHT);
    registIn(*zissekiMC, "shareBtn", BTN_SHARE);
    // Cells count from 1, so the index is also the number kept in selectZissekiNo, and 0 is left
    // to mean no cell.
    for (int i = 1; i <= ZissekiMC::CONTAINER_NUM; ++i) {
        auto* cell = zissekiMC->zissekiContainerVec[static_cast<std::size_t>(i)].get();
        auto mark = latch(BTN_CELL);
        root.myClickManager->addEventListener(cell, cellAlive_.wrap([this, i, mark](rt::MouseEvent& e) {
            mark(e);
            // The number is taken only when the bit is set. If two cells are tapped before the
            // owner's visit, the later one wins.
            if ((buttonFlg & BTN_CELL) != 0) selectZissekiNo = i;
        }));
    }
    popMode = MODE_PROFILE;
    // Called directly because changeMode would return at once for the mode already set, and would
    // otherwise play a sound.
    dispSetUp();
}

void LicensePop::registIn(rt::DisplayObjectContainer& panel, const char* name, int bit) {
    auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.childByName(name));
    // A button that is absent, or is not a container, stops the construction here instead of
    // leaving a dead control on the card.
    if (!button) throw std::logic_error(std::string("LicensePop: no button ") + name);
    buttons_.push_back(button);
    Main::root().buttonManager->addEventListenerDownUp(button.get(), latch(bit), 0.9);
}

void LicensePop::startPop(int stampEnsyutuFlgTemp) {
    BasePop::startPop();
    Main::root().KeyDownEventDisable();
    stampEnsyutuFlg = stampEnsyutuFlgTemp;
    // The stamp award hides the tabs and the close button, so the card stays on the profile panel
    // the constructor chose.
    if (stampEnsyutuFlg != 0) {
        closeBtn->setVisible(false);
        profileBtn->setVisible(false);
        zissekiBtn->setVisible(false);
        profileMC->stampEnsyutuMode(stampEnsyutuFlg);
    }
}

void LicensePop::closePop() {
    BasePop::closePop();
    Main& root = Main::root();
    root.KeyDownEventEnable();
    // The keyboard is ended before the shown name is read. toStore may give nothing, and then the
    // stored name is left as it is.
    profileMC->keyboardClosed();
    StatusManager& sm = root.pro->statusManager;
    if (auto name = profileName::toStore(profileMC->nameShown(), sm.playerName)) sm.setPlayerName(*name);
}

void LicensePop::play_loop() {
    BasePop::play_loop();
    if (profileMC) profileMC->play_loop();
}

void LicensePop::changeMode(int mode) {
    if (mode == popMode) return;
    Main::root().soundMaster->playSE("SE_BUTTON");
    popMode = mode;
    dispSetUp();
}

void LicensePop::tabLook(rt::DisplayObjectContainer& tab, bool selected) {
    // Parts a tab does not have are skipped, so one list of names serves both tabs.
    for (const char* n : {"btn_select", "emoji_select", "btn_text_select", "btn_text_select2"})
        if (auto c = tab.childByName(n)) c->setVisible(selected);
    for (const char* n : {"btn_none", "emoji_none", "btn_text_none"})
        if (auto c = tab.childByName(n)) c->setVisible(!selected);
}

void LicensePop::dispSetUp() {
    const bool profile = popMode == MODE_PROFILE;
    profileMC->setVisible(profile);
    zissekiMC->setVisible(!profile);
    tabLook(*profileBtn, profile);
    tabLook(*zissekiBtn, !profile);
}

void LicensePop::selectContainerSyori() {
    zissekiMC->selectContainerSyori(selectZissekiNo);
    // Cleared once used, so an old choice is not applied again.
    selectZissekiNo = 0;
}

void LicensePop::_delete() {
    if (profileMC) profileMC->_delete();
    if (zissekiMC) zissekiMC->_delete();
    // Teardown can also come when Main is no longer running, and then there is no click manager to
    // ask.
    if (Main::running()) Main::root().myClickManager->removeEventListenerAll(this);
    profileMC.reset();
    zissekiMC.reset();
    BasePop::_delete();
}
