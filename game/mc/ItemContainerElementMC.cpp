/*
 * Fills one bag row from the ItemKinds lookups and turns a click on its use button into a bit for
 * the list to poll. The constructor binds the placed children and registers the click, then
 * setElement writes the texts, icon and button state. ItemContainerMC::play_loop reads buttonFlg
 * and zeroes it each frame, so the click handler itself runs no item logic. A row ends with
 * _delete, which unhooks the click.
 */
#include "mc/ItemContainerElementMC.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ItemContainerElementMC, "ItemContainerElementMC");

bool ItemContainerElementMC::useShownOf(int kind, int itemNo, int context) {
    switch (kind) {
        case ItemKinds::ITEM_SYUBETSU_1:
            return context == StatusManager::ITEM_USE_STAT_BATTLE;
        case ItemKinds::ITEM_SYUBETSU_2:
            return context == StatusManager::ITEM_USE_STAT_MAIN;
        case ItemKinds::ITEM_SYUBETSU_3:
            return context == StatusManager::ITEM_USE_STAT_MAIN ||
                   context == StatusManager::ITEM_USE_STAT_KAIHUKU;
        case ItemKinds::ITEM_SYUBETSU_4:
            // Both tests must hold: item 26 shows the button on the field, but not in battle, and
            // item 24 never does.
            return context == StatusManager::ITEM_USE_STAT_MAIN && ItemKinds::isZizouPic(itemNo);
        default:
            return false;
    }
}

ItemContainerElementMC::ItemContainerElementMC() : rt::MovieClip("ItemContainerElementMC") {
    itemElement = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("itemElement"));
    useBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("useBtn"));
    itemNameText = std::dynamic_pointer_cast<rt::TextField>(childByName("itemNameText"));
    itemNumText = std::dynamic_pointer_cast<rt::TextField>(childByName("itemNumText"));
    itemSetumeiText = std::dynamic_pointer_cast<rt::TextField>(childByName("itemSetumeiText"));
    inText = std::dynamic_pointer_cast<rt::TextField>(useBtn->childByName("inText"));
    // The handler captures this, so it is wrapped by alive_, which _delete ends before the row
    // goes.
    Main::root().myClickManager->addEventListener(
        useBtn.get(), alive_.wrap([this](rt::MouseEvent&) { buttonFlg |= BTN_USE; }));
}

void ItemContainerElementMC::setElement(int itemNoTemp, int itemStatTemp, int itemUseStatTemp) {
    itemNo = itemNoTemp;
    itemStat = itemStatTemp;
    itemUseStat = itemUseStatTemp;
    itemNameText->setText(ItemKinds::nameOf(itemStat, itemNo));
    std::string setumei = ItemKinds::setumeiOf(itemStat, itemNo);
    // Only the first '@' becomes a line break: "a@b@c" shows as "a", then "b@c".
    if (auto at = setumei.find('@'); at != std::string::npos) setumei.replace(at, 1, "\n");
    itemSetumeiText->setText(setumei);
    itemNumText->setText("×" + std::to_string(ItemKinds::heldOf(itemStat, itemNo)));
    ItemKinds::putIcon(*itemElement, itemStat, itemNo, 0.8);
    // This sets the visibility afresh, so a caller that hides the button for its own reasons must
    // do so after setElement.
    useBtnEnabled(useShownOf(itemStat, itemNo, itemUseStat));
    if (itemStat == ItemKinds::ITEM_SYUBETSU_4 && ItemKinds::isZizouPic(itemNo)) inText->setText("見る");
}

void ItemContainerElementMC::useBtnEnabled(bool shown) {
    useBtn->setVisible(shown);
}

void ItemContainerElementMC::_delete() {
    alive_.end();
    Main::root().myClickManager->removeEventListener(useBtn.get());
    itemElement->removeChildren();
    removeChildren();
}
