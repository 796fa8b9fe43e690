/*
 * Shows the item list for one tab at a time and keeps the tab marker and the empty notice in step
 * with it. startPop stores the use context, which every reload passes on to the list, then picks
 * the first tab.
 */
#include "Pop/ItemPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ItemContainerMC.h"

RT_BIND_CLASS(ItemPop, "ItemPop");

ItemPop::ItemPop() : BasePop("ItemPop") {
    itemContainerMC = mcChild<ItemContainerMC>("itemContainerMC");
    tabSelect = _mc->getChild<rt::MovieClip>("itemTabMC")->childByName("select");
    nonItemMC = _mc->childByName("nonItemMC");
    nonItemMC->setVisible(false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    ButtonManager& bm = *Main::root().buttonManager;
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "tab" + std::to_string(i) + "HitAreaMC";
        // The shift gives each tab its bit: for i = 3, 2 << 2 is 8, which is BTN_TAB3.
        registButton(name, 1, BTN_TAB1 << (i - 1));
        bm.changeSoundEfect(_mc->getChildByName(name), "");
    }
}

void ItemPop::startPop(int itemUseStatTemp, bool useUobitanFlgTemp, bool useHeruFlgTemp,
                       bool useOmamoriFlgTemp) {
    itemUseStat = itemUseStatTemp;
    useUobitanFlg = useUobitanFlgTemp;
    useHeruFlg = useHeruFlgTemp;
    useOmamoriFlg = useOmamoriFlgTemp;
    BasePop::startPop();
    if (itemUseStat == StatusManager::ITEM_USE_STAT_KAIHUKU) {
        changeTab(3, 1);
    } else if (itemUseStat == StatusManager::ITEM_USE_STAT_MAIN) {
        changeTab(2, 1);
    } else {
        // changeTab(1) would return at once because tabNo starts at 1, so the first tab is loaded
        // directly.
        itemContainerMC->reLoadScroll(1, itemUseStat, useUobitanFlg, useHeruFlg, useOmamoriFlg);
        // The notice shows at this opening too when no battle item is held.
        nonItemMC->setVisible(itemContainerMC->itemElementVec.empty());
    }
}

// Choosing the current tab does nothing, not even a sound. A seNoFlg of 1 keeps the opening
// silent. The tab must be 1 to 4, as it indexes TAB_X.
void ItemPop::changeTab(int tab, int seNoFlg) {
    if (tab == tabNo) return;
    if (seNoFlg != 1) Main::root().soundMaster->playSE("SE_BUTTON");
    tabNo = tab;
    tabSelect->setX(TAB_X[tab - 1]);
    itemContainerMC->reLoadScroll(tab, itemUseStat, useUobitanFlg, useHeruFlg, useOmamoriFlg);
    nonItemMC->setVisible(itemContainerMC->itemElementVec.empty());
}

void ItemPop::play_loop() {
    BasePop::play_loop();
    itemContainerMC->play_loop();
}

void ItemPop::_delete() {
    if (itemContainerMC) itemContainerMC->_delete();
    itemContainerMC.reset();
    BasePop::_delete();
}
