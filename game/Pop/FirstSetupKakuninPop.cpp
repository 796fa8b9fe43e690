/*
 * Shows the proposed name beside a still figure and keeps its own copy in nameStr; the buttons
 * only raise bits for nameKakunin to act on.
 */
#include "Pop/FirstSetupKakuninPop.h"

#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "mc/PlayerMC.h"

RT_BIND_CLASS(FirstSetupKakuninPop, "FirstSetupKakuninPop");

FirstSetupKakuninPop::FirstSetupKakuninPop() : BasePop("FirstSetupKakuninPop") {
    ketteiBtn = mcChild<rt::DisplayObjectContainer>("ketteiBtn");
    cancelBtn = mcChild<rt::DisplayObjectContainer>("cancelBtn");
    nameDisp = mcChild<rt::TextField>("nameDisp");
    player = mcChild<PlayerMC>("player");
    if (player) {
        // The waiting pose is chosen before stop, which then holds the figure still.
        player->changeVectorTaiki();
        player->stop();
    }
    registButton("ketteiBtn", 0.9, BTN_KETTEI);
    registButton("cancelBtn", 0.9, BTN_CANCEL);
}

void FirstSetupKakuninPop::startPop(const std::string& name) {
    BasePop::startPop();
    // The copy is kept even when the text field is absent.
    nameStr = name;
    if (nameDisp) nameDisp->setText(name);
}

void FirstSetupKakuninPop::_delete() {
    nameDisp.reset();
    player.reset();
    ketteiBtn.reset();
    cancelBtn.reset();
    BasePop::_delete();
}
