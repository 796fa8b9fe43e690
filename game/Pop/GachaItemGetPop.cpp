/*
 * Draws a free spin as the dialog opens and gives the one result to both the capsule show and the
 * result panel, so the two cannot differ.
 */
#include "Pop/GachaItemGetPop.h"

#include "Main.h"
#include "Pop/GachaParts.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/GachaGetAnimeMC.h"
#include "mc/GachaGetElementMC.h"

RT_BIND_CLASS(GachaItemGetPop, "GachaItemGetPop");

GachaItemGetPop::GachaItemGetPop() : GachaShowPop("GachaItemGetPop") {
    for (std::size_t i = 0; i < 3; ++i)
        getVec[i] = gachaparts::need<GachaGetElementMC>(*resultMC, "getElement" + std::to_string(i + 1));
}

void GachaItemGetPop::startPop(int miracleFlgTemp, const gacha::Random& random) {
    BasePop::startPop();
    miracleFlg = miracleFlgTemp;
    StatusManager& sm = Main::root().pro->statusManager;
    const gacha::NormalSpin spin = gacha::drawNormal(sm, miracleFlg, random);
    tousenNoVec = spin.tousenNoVec;
    itemNoVec = spin.itemNoVec;
    sm.addLogGachaNormal(1);
    sm.checkZissekiGachaMawasu();
    // Miracle spins use 3, plain ones 1; the dress-up dialog passes 2.
    prepareMachine(miracleFlg == 1 ? 3 : 1);
    // Takes the addresses of the member arrays, which outlive this call; the local spin would not.
    gachaEnsyutu2MC->setElements(GachaGetAnimeMC::SYUBETU_NORMAL, &tousenNoVec, &itemNoVec);
    for (std::size_t i = 0; i < 3; ++i) getVec[i]->setElement(tousenNoVec[i], itemNoVec[i]);
}

void GachaItemGetPop::setContent(int indexNo) {
    gachaEnsyutu2MC->setContentNormal(indexNo);
}
