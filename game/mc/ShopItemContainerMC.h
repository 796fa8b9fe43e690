#pragma once
// One entry of a shop's list: the item's picture, name, price in money or in normal and rare
// scales, held count and sold-out state, with the decoration of the shop kind. A tap on the
// entry only latches bit 1 of buttonFlg; the shop screen decides what comes of it.
#include <memory>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class ShopItemContainerMC : public rt::MovieClip {
  public:
    static constexpr int BTN_BUY = 1;
    static constexpr int MORI_LONG_NAME = 52;

    ShopItemContainerMC();
    ~ShopItemContainerMC() override;
    // Registers the entry's tap; the entry must be owned by then.
    void listen();
    void setElement(int itemNoTemp, int shopStatTemp, int itemCategoryTemp);
    void tutStart();
    void play_loop() {}
    void _delete();
    // Whether the entry takes taps (a sold-out entry and, in the tutorial, all but the first
    // take none).
    void setTappable(bool enabled);
    bool soldOut() const { return soldOut_; }

    int itemNo = 0;
    int shopStat = 0;
    int itemCategory = 0;
    int buttonFlg = 0;

    std::shared_ptr<rt::DisplayObjectContainer> itemElement;
    std::shared_ptr<rt::MovieClip> priceIconMC, tutYajirushiMC;
    std::shared_ptr<rt::DisplayObject> hunt, drug, uroko, syojisuHaikei, uroko1IconMC, uroko2IconMC,
        urikireFlameMC, lvUpDisp;
    std::shared_ptr<rt::TextField> itemNameText, itemNameLongText, itemPriceText, syojisuText, uroko1NumText,
        uroko2NumText;

  private:
    void showUroko(int cost1, int cost2);
    void markSoldOut();
    bool soldOut_ = false;
    rt::Liveness alive_;
};
