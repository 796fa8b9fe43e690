#pragma once
// The item bag's kinds (1 battle items, 2 handy items, 3 recovery items, 4 treasures; not the
// game state's item categories, where handy items are 1 and battle items 2) and what the bag,
// the item use display and the shops read of an item of a kind: name, description, held count
// and picture.
#include <memory>
#include <string>
#include <vector>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}  // namespace rt

struct ItemKinds {
    static constexpr int ITEM_SYUBETSU_1 = 1;
    static constexpr int ITEM_SYUBETSU_2 = 2;
    static constexpr int ITEM_SYUBETSU_3 = 3;
    static constexpr int ITEM_SYUBETSU_4 = 4;

    static bool isZizouPic(int itemNo) { return itemNo >= 25 && itemNo <= 28; }
    // The bag kind of a game-state item category (1 to 4), and back.
    static int kindOfCategory(int category);
    static int categoryOfKind(int kind);

    static std::string nameOf(int kind, int itemNo);
    static std::string setumeiOf(int kind, int itemNo);
    static int heldOf(int kind, int itemNo);
    // The held counts of a kind, indexed by item number.
    static const std::vector<int>& heldVecOf(int kind);
    static std::shared_ptr<rt::BitmapData> bitmapOf(int kind, int itemNo);
    // Empties the holder and puts the item's picture centred on it at the scale.
    static void putIcon(rt::DisplayObjectContainer& holder, int kind, int itemNo, double scale = 1);
    static void putBitmap(rt::DisplayObjectContainer& holder, const std::shared_ptr<rt::BitmapData>& bmp,
                          double scale = 1);
};
