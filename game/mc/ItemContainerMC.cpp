/*
 * Builds the visible bag list from the held counts and passes on at most one use request at a
 * time. reLoadScroll tears down the old scroll and rows, places a fresh row per held item and
 * starts a new MyScroll over the container. play_loop then gathers the rows' button bits into
 * selectItemNo and steps the scroll.
 */
#include "mc/ItemContainerMC.h"

#include "engine/assets/Library.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemKinds.h"
#include "system/MyScroll.h"

RT_BIND_CLASS(ItemContainerMC, "ItemContainerMC");

ItemContainerMC::ItemContainerMC() : rt::MovieClip("ItemContainerMC") {
    container = std::dynamic_pointer_cast<rt::MovieClip>(childByName("container"));
    scrollMask = childByName("scrollMask");
    scrollCurrentPosition = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollCurrentPosition"));
    scrollBar = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollBar"));
    containerFirst_ = {container->x(), container->y()};
}

ItemContainerMC::~ItemContainerMC() = default;

void ItemContainerMC::releaseRows() {
    // Each row needs its own _delete before it is dropped, because its button is still registered
    // with the click manager.
    for (auto& row : itemElementVec) row->_delete();
    itemElementVec.clear();
    container->removeChildren();
}

void ItemContainerMC::reLoadScroll(int itemStatTemp, int itemUseStatTemp, bool useUobitanFlgTemp,
                                   bool useHeruFlgTemp, bool useOmamoriFlgTemp) {
    itemStat = itemStatTemp;
    itemUseStat = itemUseStatTemp;
    useUobitanFlg = useUobitanFlgTemp;
    useHeruFlg = useHeruFlgTemp;
    useOmamoriFlg = useOmamoriFlgTemp;
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    releaseRows();
    const auto& held = ItemKinds::heldVecOf(itemStat);
    double y = 0;
    // Counting starts at 1, which keeps 0 free to mean no selection in selectItemNo.
    for (std::size_t n = 1; n < held.size(); ++n) {
        if (held[n] <= 0) continue;
        const int itemNo = static_cast<int>(n);
        auto row = std::make_shared<ItemContainerElementMC>();
        row->setElement(itemNo, itemStat, itemUseStat);
        if (itemStat == ItemKinds::ITEM_SYUBETSU_1) {
            // A used-item flag hides its whole group: with useHeruFlg set, items 4, 5 and 6 lose
            // the button. Item 9 loses it with no flag at all.
            if ((useUobitanFlg && itemNo <= 3) || (useHeruFlg && itemNo >= 4 && itemNo <= 6) ||
                (useOmamoriFlg && (itemNo == 7 || itemNo == 8)) || itemNo == 9)
                row->useBtnEnabled(false);
        }
        row->setY(y);
        // y grows only for placed rows, so skipped items leave no gap: counts {0, 2, 0, 1} put
        // item 1 at 0 and item 3 at 130.
        y += MARGIN_Y;
        container->addChild(row);
        itemElementVec.push_back(std::move(row));
    }
    container->setX(containerFirst_.x);
    container->setY(containerFirst_.y);
    container->setMask(scrollMask);
    myScroll = std::make_unique<MyScroll>(container);
    myScroll->toUseDepthMeter(scrollCurrentPosition, scrollBar);
    myScroll->_start();
    container->setVisible(true);
}

void ItemContainerMC::play_loop() {
    for (auto& row : itemElementVec) {
        if ((row->buttonFlg & ItemContainerElementMC::BTN_USE) != 0 && selectItemNo == 0) {
            selectItemNo = row->itemNo;
            selectItemStat = row->itemStat;
        }
        // The bit is cleared even when the tap was not taken, so a tap made while a report is
        // still unread is dropped, not queued.
        row->buttonFlg = 0;
    }
    if (myScroll) myScroll->play_loop();
}

void ItemContainerMC::_delete() {
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    releaseRows();
    removeChildren();
}
