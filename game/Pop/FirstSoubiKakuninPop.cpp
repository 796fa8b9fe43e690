/*
 * Shows the figure wearing the chosen set and keeps the set's number for outfitKakunin, which
 * stores it on decide.
 */
#include "Pop/FirstSoubiKakuninPop.h"

#include "engine/assets/Library.h"
#include "mc/PlayerMC.h"
#include "mc/SetupDiver.h"

RT_BIND_CLASS(FirstSoubiKakuninPop, "FirstSoubiKakuninPop");

FirstSoubiKakuninPop::FirstSoubiKakuninPop() : BasePop("FirstSoubiKakuninPop") {
    ketteiBtn = mcChild<rt::DisplayObjectContainer>("ketteiBtn");
    cancelBtn = mcChild<rt::DisplayObjectContainer>("cancelBtn");
    player = mcChild<PlayerMC>("player");
    if (player) player->stop();
    registButton("ketteiBtn", 0.9, BTN_KETTEI);
    registButton("cancelBtn", 0.9, BTN_CANCEL);
}

void FirstSoubiKakuninPop::startPop(int no) {
    BasePop::startPop();
    setNo = no;
    if (player) {
        // The number is passed twice, just as outfitKakunin later writes setNo to both body and
        // head, and the pose and animation calls follow the dressing.
        SetupDiver::dress(*player, no, no);
        player->changeVectorUdeAge();
        player->animSyori();
    }
}

void FirstSoubiKakuninPop::_delete() {
    player.reset();
    ketteiBtn.reset();
    cancelBtn.reset();
    BasePop::_delete();
}
