/*
 * Maps a bag kind and item number to the matching table, count vector or picture, so that callers
 * need not know how the game state numbers its items. The table and vector numbers follow the
 * categories, not the kinds, which is why kinds 1 and 2 look crossed throughout. putIcon joins the
 * picture lookup with the centring in putBitmap.
 */
#include "mc/ItemKinds.h"

#include "Main.h"
#include "Tables.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

// Handy items go from category 1 to kind 2 and battle items from category 2 to kind 1. An unknown
// category gives 0, which is no kind.
int ItemKinds::kindOfCategory(int category) {
    switch (category) {
        case StatusManager::ITEM_CATEGORY_BENRI:
            return ITEM_SYUBETSU_2;
        case StatusManager::ITEM_CATEGORY_BATTLE:
            return ITEM_SYUBETSU_1;
        case StatusManager::ITEM_CATEGORY_KAIHUKU:
            return ITEM_SYUBETSU_3;
        case StatusManager::ITEM_CATEGORY_TAKARAMONO:
            return ITEM_SYUBETSU_4;
        default:
            return 0;
    }
}

// The exact inverse of kindOfCategory for the four kinds, so a new kind must be added to both.
int ItemKinds::categoryOfKind(int kind) {
    switch (kind) {
        case ITEM_SYUBETSU_1:
            return StatusManager::ITEM_CATEGORY_BATTLE;
        case ITEM_SYUBETSU_2:
            return StatusManager::ITEM_CATEGORY_BENRI;
        case ITEM_SYUBETSU_3:
            return StatusManager::ITEM_CATEGORY_KAIHUKU;
        case ITEM_SYUBETSU_4:
            return StatusManager::ITEM_CATEGORY_TAKARAMONO;
        default:
            return 0;
    }
}

std::string ItemKinds::nameOf(int kind, int itemNo) {
    Tables& t = Main::root().pro->dataTables;
    switch (kind) {
        case ITEM_SYUBETSU_1:
            // Kind 1 reads the Item2 table and kind 2 the Item1 table. Making the numbers match
            // would swap the names of battle and handy items.
            return t.getItem2DataItemName(itemNo);
        case ITEM_SYUBETSU_2:
            return t.getItem1DataItemName(itemNo);
        case ITEM_SYUBETSU_3:
            return t.getItem3DataItemName(itemNo);
        case ITEM_SYUBETSU_4:
            return t.getItem4DataItemName(itemNo);
        default:
            return {};
    }
}

std::string ItemKinds::setumeiOf(int kind, int itemNo) {
    Tables& t = Main::root().pro->dataTables;
    switch (kind) {
        case ITEM_SYUBETSU_1:
            return t.getItem2DataItemSetumei(itemNo);
        case ITEM_SYUBETSU_2:
            return t.getItem1DataItemSetumei(itemNo);
        case ITEM_SYUBETSU_3:
            return t.getItem3DataItemSetumei(itemNo);
        case ITEM_SYUBETSU_4:
            return t.getItem4DataItemSetumei(itemNo);
        default:
            return {};
    }
}

// Returns a reference to the live counts, not a copy, so later changes to the bag show through it.
// Any kind other than 1 to 3 yields the treasures, whereas nameOf and setumeiOf return an empty
// string for an unknown kind.
const std::vector<int>& ItemKinds::heldVecOf(int kind) {
    const StatusManager& sm = Main::root().pro->statusManager;
    switch (kind) {
        case ITEM_SYUBETSU_1:
            return sm.getItem2Vec;
        case ITEM_SYUBETSU_2:
            return sm.getItem1Vec;
        case ITEM_SYUBETSU_3:
            return sm.getItem3Vec;
        default:
            return sm.getItem4Vec;
    }
}

int ItemKinds::heldOf(int kind, int itemNo) {
    const auto& v = heldVecOf(kind);
    // A number outside the vector counts as none held: with ten entries, item 9 is read and item
    // 10 gives 0. The sign is tested before the cast, which would turn -1 into a huge index.
    return itemNo >= 0 && static_cast<std::size_t>(itemNo) < v.size() ? v[static_cast<std::size_t>(itemNo)]
                                                                      : 0;
}

std::shared_ptr<rt::BitmapData> ItemKinds::bitmapOf(int kind, int itemNo) {
    BitmapDataMaster& b = *Main::root().bitmapDataMaster;
    switch (kind) {
        case ITEM_SYUBETSU_1:
            return b.getItemBattleBmp(itemNo);
        case ITEM_SYUBETSU_2:
            return b.getItemBenriBmp(itemNo);
        case ITEM_SYUBETSU_3:
            return b.getItemKaihukuBmp(itemNo);
        default:
            return b.getItemTakaramonoBmp(itemNo);
    }
}

void ItemKinds::putBitmap(rt::DisplayObjectContainer& holder, const std::shared_ptr<rt::BitmapData>& bmp,
                          double scale) {
    // Clearing comes before the null test, so a missing picture leaves the holder empty instead of
    // showing the previous item.
    holder.removeChildren();
    if (!bmp) return;
    auto pic = std::make_shared<rt::Bitmap>(bmp, true);
    pic->setScale(scale);
    // The offset uses the scaled size: a picture 100 wide at scale 0.8 starts at -40 and ends at
    // 40.
    pic->setX(-bmp->width() * scale / 2);
    pic->setY(-bmp->height() * scale / 2);
    holder.addChild(pic);
}

void ItemKinds::putIcon(rt::DisplayObjectContainer& holder, int kind, int itemNo, double scale) {
    putBitmap(holder, bitmapOf(kind, itemNo), scale);
}
