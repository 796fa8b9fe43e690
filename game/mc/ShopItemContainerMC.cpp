/*
 * Fills one shop entry from the data tables and the player's state. The constructor hides the
 * optional parts, setElement then shows what the shop kind and item category call for, and a tap
 * sets a bit in buttonFlg for the owner to poll. setElement does not undo an earlier call, so a
 * different item needs a new entry. The order is construct, listen, setElement, and _delete at the
 * end.
 */
#include "mc/ShopItemContainerMC.h"

#include "Main.h"
#include "Pop/ItemShopPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/ItemKinds.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ShopItemContainerMC, "ShopItemContainerMC");

namespace {
// Finds a placed child and casts it; the result is null when the name is absent or the child has
// another type.
template <class T>
std::shared_ptr<T> child(const rt::DisplayObjectContainer& in, std::string_view name) {
    return std::dynamic_pointer_cast<T>(in.childByName(name));
}
}  // namespace

ShopItemContainerMC::ShopItemContainerMC() : rt::MovieClip("ShopItemContainerMC") {
    itemElement = child<rt::DisplayObjectContainer>(*this, "itemElement");
    priceIconMC = child<rt::MovieClip>(*this, "priceIconMC");
    tutYajirushiMC = child<rt::MovieClip>(*this, "tutYajirushiMC");
    hunt = childByName("hunt");
    drug = childByName("drug");
    uroko = childByName("uroko");
    syojisuHaikei = childByName("syojisuHaikei");
    uroko1IconMC = childByName("uroko1IconMC");
    uroko2IconMC = childByName("uroko2IconMC");
    urikireFlameMC = childByName("urikireFlameMC");
    lvUpDisp = childByName("lvUpDisp");
    itemNameText = child<rt::TextField>(*this, "itemNameText");
    itemNameLongText = child<rt::TextField>(*this, "itemNameLongText");
    itemPriceText = child<rt::TextField>(*this, "itemPriceText");
    syojisuText = child<rt::TextField>(*this, "syojisuText");
    uroko1NumText = child<rt::TextField>(*this, "uroko1NumText");
    uroko2NumText = child<rt::TextField>(*this, "uroko2NumText");
    itemNameLongText->setVisible(false);
    // The price icon holds one picture per currency. They start hidden so that money() has just
    // one to switch on.
    for (const char* n : {"money", "uroko1", "uroko2", "uroko3"})
        priceIconMC->getChildByName(n)->setVisible(false);
    for (auto* d : {uroko1NumText.get(), uroko2NumText.get()}) d->setVisible(false);
    for (auto* d : {uroko1IconMC.get(), uroko2IconMC.get(), urikireFlameMC.get(), lvUpDisp.get()})
        d->setVisible(false);
    tutYajirushiMC->setVisible(false);
    Tutility::_stopAllMovieClips(*tutYajirushiMC);
    // The arrow lies on the entry and must not take the tap meant for it.
    Tutility::toEnabled(*tutYajirushiMC, false);
    itemElement->removeChildren();
    // The entry takes taps as a whole, so its texts and icons never become the target of a click
    // themselves.
    setMouseChildren(false);
}

// The callback is wrapped in alive_, so it does nothing once _delete has ended it. The bit is
// OR-ed in and stays set until the owner clears it; several taps before that count as one.
void ShopItemContainerMC::listen() {
    Main::root().myClickManager->addEventListener(
        this, alive_.wrap([this](rt::MouseEvent&) { buttonFlg |= BTN_BUY; }));
}

ShopItemContainerMC::~ShopItemContainerMC() = default;

// This does not look at soldOut_, so a caller that turns taps back on has to check soldOut()
// first, or a sold-out entry becomes tappable again.
void ShopItemContainerMC::setTappable(bool enabled) {
    setMouseEnabled(enabled);
}

void ShopItemContainerMC::markSoldOut() {
    soldOut_ = true;
    setTappable(false);
    urikireFlameMC->setVisible(true);
}

// Switches on the two scale prices, which the constructor hid. Both are shown even when a cost is
// 0, which then reads as a plain 0 behind the sign.
void ShopItemContainerMC::showUroko(int cost1, int cost2) {
    uroko1IconMC->setVisible(true);
    uroko2IconMC->setVisible(true);
    uroko1NumText->setVisible(true);
    uroko2NumText->setVisible(true);
    uroko1NumText->setText("×\u3000" + MyUtil::numberFormat(cost1));
    uroko2NumText->setText("×\u3000" + MyUtil::numberFormat(cost2));
}

void ShopItemContainerMC::setElement(int itemNoTemp, int shopStatTemp, int itemCategoryTemp) {
    itemNo = itemNoTemp;
    shopStat = shopStatTemp;
    itemCategory = itemCategoryTemp;
    // Item number 0 stands for no item: the fields are recorded, but the entry keeps the look the
    // constructor gave it.
    if (itemNo == 0) return;
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    const bool urokoShop = shopStat == ItemShopPop::SHOP_SYUBETSU_UROKO;
    hunt->setVisible(shopStat == ItemShopPop::SHOP_SYUBETSU_HUNT);
    drug->setVisible(shopStat == ItemShopPop::SHOP_SYUBETSU_DRUG);
    uroko->setVisible(urokoShop);
    // In the scale shop the money price and the held count give way to the scale prices. Hiding
    // the parent priceIconMC is enough: even if money() later shows the coin inside it, nothing
    // appears.
    if (urokoShop) {
        priceIconMC->setVisible(false);
        itemPriceText->setVisible(false);
        syojisuText->setVisible(false);
        syojisuHaikei->setVisible(false);
    }
    // Used by the categories sold for money. It shows the money picture and writes the price with
    // numberFormat.
    const auto money = [&](int price) {
        priceIconMC->getChildByName("money")->setVisible(true);
        itemPriceText->setText(MyUtil::numberFormat(price));
    };
    switch (itemCategory) {
        case StatusManager::ITEM_CATEGORY_BENRI:
        case StatusManager::ITEM_CATEGORY_BATTLE:
        case StatusManager::ITEM_CATEGORY_KAIHUKU: {
            // The three consumable categories differ only in their kind and price table; name,
            // held count and icon all follow from kind.
            const int kind = ItemKinds::kindOfCategory(itemCategory);
            itemNameText->setText(ItemKinds::nameOf(kind, itemNo));
            syojisuText->setText("所持数：" + std::to_string(ItemKinds::heldOf(kind, itemNo)));
            const int price =
                itemCategory == StatusManager::ITEM_CATEGORY_BENRI    ? tables.getItem1DataPrice(itemNo)
                : itemCategory == StatusManager::ITEM_CATEGORY_BATTLE ? tables.getItem2DataPrice(itemNo)
                                                                      : tables.getItem3DataPrice(itemNo);
            money(price);
            ItemKinds::putIcon(*itemElement, kind, itemNo);
            break;
        }
        // A treasure has its price either in scales or in money, depending on the shop, not on the
        // item.
        case StatusManager::ITEM_CATEGORY_TAKARAMONO:
            itemNameText->setText(tables.getItem4DataItemName(itemNo));
            if (urokoShop) {
                showUroko(static_cast<int>(tables.getItem4DataUroko1Maisu(itemNo)),
                          static_cast<int>(tables.getItem4DataUroko2Maisu(itemNo)));
            } else {
                syojisuText->setText("所持数：" +
                                     std::to_string(ItemKinds::heldOf(ItemKinds::ITEM_SYUBETSU_4, itemNo)));
                money(tables.getItem4DataPrice(itemNo));
            }
            ItemKinds::putIcon(*itemElement, ItemKinds::ITEM_SYUBETSU_4, itemNo);
            // The flag vector is indexed by item number, so itemNo must lie within it. Only the
            // value 1 marks the treasure as bought.
            if (sm.item4BuyFlgVec[static_cast<std::size_t>(itemNo)] == 1) markSoldOut();
            break;
        case StatusManager::ITEM_CATEGORY_MORI:
            lvUpDisp->setVisible(true);
            // This one harpoon's name goes into the separate long-name field outside the scale
            // shop. The normal field is hidden at the same time, or the two would show together.
            if (!urokoShop && itemNo == MORI_LONG_NAME) {
                itemNameLongText->setVisible(true);
                itemNameLongText->setText(tables.getMoriDataName(itemNo));
                itemNameText->setVisible(false);
            } else {
                itemNameText->setText(tables.getMoriDataName(itemNo));
            }
            if (urokoShop) {
                showUroko(tables.getMoriDataUroko1Maisu(itemNo), tables.getMoriDataUroko2Maisu(itemNo));
            } else {
                // Harpoons show no held count. Ownership appears through the sold-out mark below
                // instead, so the text and its background are both removed.
                syojisuText->setText("");
                syojisuHaikei->setVisible(false);
                money(tables.getMoriDataPrice(itemNo));
            }
            ItemKinds::putBitmap(*itemElement, root.bitmapDataMaster->getSoubiMori(itemNo), 0.95);
            // An owned harpoon cannot be bought twice: the mark also turns off the entry's taps.
            if (sm.getMoriVec[static_cast<std::size_t>(itemNo)] == 1) markSoldOut();
            break;
        default:
            break;
    }
}

void ShopItemContainerMC::tutStart() {
    // The constructor stopped the arrow's clips as well as hiding it, so showing it alone would
    // leave it standing still.
    tutYajirushiMC->setVisible(true);
    Tutility::_playAllMovieClips(*tutYajirushiMC);
}

void ShopItemContainerMC::_delete() {
    // Ended first, so that a tap still under way during the teardown can no longer reach
    // buttonFlg.
    alive_.end();
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListener(this);
    itemElement->removeChildren();
}
