/*
 * Turns the button bits of the four set-up dialogs into calls on the scene, the status manager and
 * the dialogs. An entry dialog only opens its confirmation; the confirmation is what stores the
 * choice. Deciding on a name leaves both dialogs open until nameFadeMiddle, while deciding on an
 * outfit closes them at once.
 */
#include "Pop/FirstSetupActs.h"

#include "Main.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/SetupScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "system/Utils/SysUtil.h"

namespace FirstSetupActs {

void nameEntry(FirstSetupPop& pop, SetupScene& scene) {
    if (!(pop.buttonFlg & FirstSetupPop::BTN_KETTEI)) return;
    // A bit that arrives while the confirmation is open is ignored, so the proposed name cannot
    // change beneath it.
    if (scene.hasFirstSetupKakuninPop()) return;
    if (pop.ketteiSyori()) scene.openFirstSetupKakuninPop(pop.text());
}

void nameKakunin(FirstSetupKakuninPop& pop, SetupScene& scene) {
    if (pop.buttonFlg & FirstSetupKakuninPop::BTN_KETTEI) {
        // Taps stop here: the fade about to cover the dialogs must start once.
        if (pop._mc) Tutility::toEnabled(*pop._mc, false);
        Main::root().pro->statusManager.setPlayerName(pop.nameStr);
        scene.fadeStart(FADE_BLACK, FADE_HOLD_SECONDS);
        SysUtil::sendStageStartEvent(STAGE_SETUP, true);
        SysUtil::sendStageClearEvent(STAGE_SETUP, true);
        SysUtil::sendStageStartEvent(STAGE_FIRST, true);
    } else if (pop.buttonFlg & FirstSetupKakuninPop::BTN_CANCEL) {
        pop.closePop();
    }
}

void nameFadeMiddle(FirstSetupPop* entry, FirstSetupKakuninPop* kakunin) {
    // Only a dialog with stat 1 is closed, so closePop is not repeated on one that has already
    // left that state.
    if (kakunin && kakunin->stat == 1) kakunin->closePop();
    if (entry && entry->stat == 1) entry->closePop();
}

void outfit(FirstSoubiPop& pop, SetupScene& scene) {
    if (pop.buttonFlg & FirstSoubiPop::BTN_KETTEI) {
        if (!scene.hasFirstSoubiKakuninPop()) scene.openFirstSoubiKakuninPop(pop.selectNo);
        // selectContainer does not run on this path, so a cell number left from the same frame is
        // dropped.
        pop.containerNo = 0;
    } else if (pop.buttonFlg & FirstSoubiPop::BTN_CONTAINER) {
        pop.selectContainer();
    }
}

void outfitKakunin(FirstSoubiKakuninPop& pop, FirstSoubiPop* choice, SetupScene& scene) {
    if (pop.buttonFlg & FirstSoubiKakuninPop::BTN_KETTEI) {
        StatusManager& sm = Main::root().pro->statusManager;
        // One set number dresses both parts: setNo 2 gives body 2 and head 2.
        sm.playerSoubiBody = pop.setNo;
        sm.playerSoubiHead = pop.setNo;
        scene.soubiPopEnd();
        if (choice && choice->stat == 1) choice->closePop();
        pop.closePop();
    } else if (pop.buttonFlg & FirstSoubiKakuninPop::BTN_CANCEL) {
        pop.closePop();
    }
}

}  // namespace FirstSetupActs
