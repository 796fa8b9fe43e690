/*
 * Runs a dress-up spin from draw to result panel, and can run another in the same dialog. Both
 * startPop() and reStart() end in drawAndShow(), which draws, logs, prepares the show and fills
 * the result panel in one go. The buttons for a further spin are set from the holdings left after
 * the draw, then overruled by checkCompNyukaMachi() when there is nothing left to win.
 */
#include "Pop/GachaKisekaeGetPop.h"

#include "Main.h"
#include "Pop/GachaParts.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/GachaGetAnimeMC.h"
#include "mc/GachaGetElementMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(GachaKisekaeGetPop, "GachaKisekaeGetPop");

using gachaparts::need;

GachaKisekaeGetPop::GachaKisekaeGetPop() : GachaShowPop("GachaKisekaeGetPop") {
    for (std::size_t i = 0; i < 3; ++i)
        getVec[i] = need<GachaGetKisekaeElementMC>(*resultMC, "getElement" + std::to_string(i + 1));
    kisekaeMawasuBtn = need(*resultMC, "kisekaeMawasuBtn");
    kisekaeMawasuTicketBtn = need(*resultMC, "kisekaeMawasuTicketBtn");
    kisekaeMawasuAdBtn = need(*resultMC, "kisekaeMawasuAdBtn");
    kisekaeMawasenaiBtn = need(*resultMC, "kisekaeMawasenaiBtn");
    syojiDispMC = need(*resultMC, "syojiDispMC");
    bindIn(*resultMC, "kisekaeMawasuBtn", BTN_PEARL);
    bindIn(*resultMC, "kisekaeMawasuTicketBtn", BTN_TICKET);
    bindIn(*resultMC, "kisekaeMawasuAdBtn", BTN_AD);
}

void GachaKisekaeGetPop::startPop(int useTiketFlgTemp, const gacha::Random& random) {
    BasePop::startPop();
    useTiketFlg = useTiketFlgTemp;
    drawAndShow(random);
}

// Puts the clips back to the opening look by hand, since BasePop::startPop() is not run again, and
// empties the last results before the new draw.
void GachaKisekaeGetPop::reStart(int useTiketFlgTemp, const gacha::Random& random) {
    resultMC->setVisible(false);
    gachaEnsyutu1MC->setVisible(true);
    tapHint->setVisible(true);
    gachaEnsyutu2MC->setVisible(false);
    tousenNoVec = {};
    itemNoVec = {};
    checkNewVec = {};
    itemSyubetuVec = {};
    useTiketFlg = useTiketFlgTemp;
    drawAndShow(random);
}

void GachaKisekaeGetPop::drawAndShow(const gacha::Random& random) {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    spin = gacha::drawKisekae(sm, root.pro->dataTables, useTiketFlg, random);
    tousenNoVec = spin.tousenNoVec;
    itemNoVec = spin.itemNoVec;
    checkNewVec = spin.checkNewVec;
    itemSyubetuVec = spin.itemSyubetuVec;
    sm.addLogGachaKisekae(1);
    sm.checkZissekiGachaMawasu();
    prepareMachine(2);
    // It gets pointers to the members, so the copies above must be made first.
    gachaEnsyutu2MC->setElements(GachaGetAnimeMC::SYUBETU_KISEKAE, &tousenNoVec, &itemNoVec, &checkNewVec,
                                 &itemSyubetuVec);
    for (std::size_t i = 0; i < 3; ++i)
        getVec[i]->setElement(tousenNoVec[i], itemNoVec[i], itemSyubetuVec[i], checkNewVec[i]);
    // Counted per new top harpoon: two of them give twice LEVELS_PER_TOP_HARPOON. With none the
    // text is set empty, which also wipes the line left by the spin before a reStart().
    const int levels = gacha::LEVELS_PER_TOP_HARPOON * spin.newTopHarpoons;
    gachaparts::setTextIn(*resultMC, "levelUpText",
                          levels > 0 ? "レベルが+" + std::to_string(levels) + "上がった！" : "");
    // The spin-again button and the holdings, which already count this spin's tickets.
    const bool byTicket = sm.gachaTicket >= gacha::TICKET_PRICE;
    // Tickets go before pearls, and the advert is left for when neither is enough, so just one of
    // the three buttons shows.
    const bool byPearl = !byTicket && sm.pearl >= gacha::PEARL_PRICE;
    kisekaeMawasuTicketBtn->setVisible(byTicket);
    kisekaeMawasuBtn->setVisible(byPearl);
    kisekaeMawasuAdBtn->setVisible(!byTicket && !byPearl);
    kisekaeMawasenaiBtn->setVisible(false);
    // Must follow the lines above, as it hides the buttons they have just shown.
    checkCompNyukaMachi();
    gachaparts::setTextIn(*syojiDispMC, "getPearlText", gachaparts::holding(sm.pearl));
    gachaparts::setTextIn(*syojiDispMC, "getTicketText", gachaparts::holding(sm.gachaTicket));
}

void GachaKisekaeGetPop::checkCompNyukaMachi() {
    Main& root = Main::root();
    const gacha::Stock stock = gacha::stockOf(root.pro->statusManager, root.pro->dataTables);
    // Some means there is still an item to win, so the price buttons stay as chosen.
    if (stock == gacha::Stock::Some) return;
    kisekaeMawasuBtn->setVisible(false);
    kisekaeMawasuTicketBtn->setVisible(false);
    kisekaeMawasuAdBtn->setVisible(false);
    kisekaeMawasenaiBtn->setVisible(true);
    gachaparts::setTextIn(*kisekaeMawasenaiBtn, "_in",
                          stock == gacha::Stock::Complete ? "コンプ" : "入荷待ち");
}

void GachaKisekaeGetPop::setContent(int indexNo) {
    gachaEnsyutu2MC->setContentKisekae(indexNo);
}

void GachaKisekaeGetPop::play_loop() {
    GachaShowPop::play_loop();
    // The cells are stepped only on the result panel; during the show they stand still.
    if (stat > 0 && gachaStep == GACHA_STEP_CHUSEN_END)
        for (auto& cell : getVec) cell->play_loop();
}

void GachaKisekaeGetPop::adHiddenCallBack() {
    AdManager& ads = *Main::root().adManager;
    ads.showFooter();
    ads.closeRectan();
}

void GachaKisekaeGetPop::adDispCallBack() {
    AdManager& ads = *Main::root().adManager;
    ads.closeFooter();
    ads.showRectan(adDummy.get());
}
