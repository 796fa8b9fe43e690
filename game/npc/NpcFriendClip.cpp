/*
 * Turns requests to face or walk into a moveFlg state and has the subclass's animSyori draw it.
 * Walking stops the clip's own timeline at frame 1, and moveStop starts it again.
 */
#include "npc/NpcFriendClip.h"

void NpcFriendClip::placedInField() {
    placeOnTile();
}

void NpcFriendClip::face(int state) {
    moveFlg = state;
    frameCnt = 0;
    animSyori();
}

void NpcFriendClip::changeVectorTaiki() {
    face(STEP_TAIKI);
}
void NpcFriendClip::changeVectorUe() {
    face(STEP_UE_TAIKI);
}
void NpcFriendClip::changeVectorRight() {
    setScaleX(-1);
    face(STEP_YOKO_TAIKI);
}
void NpcFriendClip::changeVectorLeft() {
    setScaleX(1);
    face(STEP_YOKO_TAIKI);
}

void NpcFriendClip::moveStartFirst() {
    gotoAndPlay(1);
}

void NpcFriendClip::moveStartYoko() {
    gotoAndStop(1);
    face(STEP_YOKO);
}
void NpcFriendClip::moveStartUe() {
    gotoAndStop(1);
    face(STEP_UE);
}
void NpcFriendClip::moveStartShita() {
    gotoAndStop(1);
    face(STEP_SHITA);
}

void NpcFriendClip::moveStop() {
    if (moveFlg == STEP_UE) {
        // The back view changes state without touching frameCnt, so its cycle runs on; the others
        // set their count anew.
        moveFlg = STEP_UE_TAIKI;
    } else {
        moveFlg = moveFlg == STEP_YOKO ? STEP_YOKO_TAIKI : STEP_TAIKI;
        frameCnt = 1;
        animSyori();
    }
    if (!isPlaying()) gotoAndPlay(1);
}
