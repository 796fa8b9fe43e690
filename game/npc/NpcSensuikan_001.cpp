/*
 * Draws the inherited human figure inside the submarine's `hakase` layer, so that the base class's
 * pose step animates the doctor. The facing methods go through turnDoctor, which mirrors that
 * layer instead of the whole clip, and play_loop adds the easing helper to the inherited frame
 * step.
 */
#include "npc/NpcSensuikan_001.h"

#include "engine/assets/Library.h"
#include "npc/NpcPlayerIn_002.h"

RT_BIND_CLASS(NpcSensuikan_001, "NpcSensuikan_001");

NpcSensuikan_001::NpcSensuikan_001() : NpcMCBase("NpcSensuikan_001") {
    auto* doctor = getChildByName("hakase");
    hakase = doctor ? doctor->asContainer() : nullptr;
    futa = getChildByName("futa");
    sh = dynamic_cast<NpcPlayerIn_002*>(getChildByName("sh"));
    // hakase must be found before this call, which looks for the head and body layers inside it.
    setUpElement();
    notHitCheckFlg = 1;
    if (sh) sh->nonDisp(true);
    nameStr = "おさかな博士";
}

void NpcSensuikan_001::setUpElement() {
    auto sub = [this](const char* n) -> rt::DisplayObjectContainer* {
        auto* node = hakase ? hakase->getChildByName(n) : nullptr;
        return node ? node->asContainer() : nullptr;
    };
    setElement(headNo, bodyNo, sub("head"), sub("body"), moriNo, layer("mori"));
}

void NpcSensuikan_001::turnDoctor(int step, double scale) {
    moveFlg = step;
    if (hakase) hakase->setScaleX(scale);
    // Restarts the cycle and steps it at once instead of waiting for the next frame.
    frameCnt = 0;
    animSyori();
}

void NpcSensuikan_001::changeVectorTaiki() {
    turnDoctor(STEP_TAIKI, 1);
}
void NpcSensuikan_001::changeVectorUe() {
    turnDoctor(STEP_UE_TAIKI, 1);
}
void NpcSensuikan_001::changeVectorRight() {
    turnDoctor(STEP_YOKO_TAIKI, -1);
}
void NpcSensuikan_001::changeVectorLeft() {
    turnDoctor(STEP_YOKO_TAIKI, 1);
}
void NpcSensuikan_001::changeVectorUdeAge() {
    turnDoctor(STEP_UDE_AGE, 1);
}
void NpcSensuikan_001::changeKaiten() {
    // Cleared first because turnDoctor already steps the turn: the count becomes 1 and the front
    // pose is drawn.
    kaitenCnt = 0;
    turnDoctor(STEP_KAITEN_CHANGE, 1);
}

void NpcSensuikan_001::play_loop() {
    NpcMCBase::play_loop();
    easingAnimHelper.play_loop();
}

void NpcSensuikan_001::setEnding() {
    changeVectorLeft();
    if (sh) {
        sh->changeVectorTaiki();
        sh->nonDisp(false);
        // Both figures get the same y, so they stand on one line.
        sh->setX(11.95);
        sh->setY(-54.65);
    }
    if (hakase) {
        hakase->setX(-50.25);
        hakase->setY(-54.65);
    }
}
