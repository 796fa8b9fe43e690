#pragma once
// The item bag: one tab per kind (1 battle items, 2 handy items, 3 recovery items, 4 treasures),
// opened on the first tab of its context (field: handy items, battle: battle items, recovery
// offer: recovery items). Buttons: close (1), tabs 1 to 4 (2, 4, 8, 16). The list reports a
// tapped use button in itemContainerMC->selectItemNo / selectItemStat.
#include <memory>

#include "Pop/BasePop.h"

class ItemContainerMC;

class ItemPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_TAB1 = 2;
    static constexpr int BTN_TAB2 = 4;
    static constexpr int BTN_TAB3 = 8;
    static constexpr int BTN_TAB4 = 16;
    static constexpr double TAB_X[] = {-7, 140, 294, 442.6};

    ItemPop();
    void startPop(int itemUseStatTemp, bool useUobitanFlgTemp = false, bool useHeruFlgTemp = false,
                  bool useOmamoriFlgTemp = false);
    void startPop() override { startPop(1); }
    void changeTab(int tab, int seNoFlg = 0);
    void play_loop() override;
    void _delete() override;

    int tabNo = 1;
    int itemUseStat = 1;
    bool useUobitanFlg = false;
    bool useHeruFlg = false;
    bool useOmamoriFlg = false;
    std::shared_ptr<ItemContainerMC> itemContainerMC;
    std::shared_ptr<rt::DisplayObject> tabSelect, nonItemMC;
};
