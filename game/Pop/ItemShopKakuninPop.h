#pragma once
// The purchase confirmation of one shop entry: the item with its description and price, the
// quantity for items bought with money, the reason when the purchase is not possible, and for a
// harpoon the level before and after with the diver holding it. Buttons: close (1), buy (2),
// minus (4), plus (8). buyItem pays and grants; it runs only from the buy button, which shows
// only when the purchase is possible.
//
// A unit price of 0 never divides: the quantity is then bounded by what can still be held.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class CollectionScene;
class FriendMC;
class NpcPlayerIn_002;
namespace rt {
class TextField;
}

class ItemShopKakuninPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_BUY = 2;
    static constexpr int BTN_MINUS = 4;
    static constexpr int BTN_PLUS = 8;
    static constexpr double NORMAL_URO_BUTTON_Y = 741.75;
    static constexpr double NORMAL_URO_KINGAKU_Y = 499.4;
    static constexpr double MORI_URO_BUTTON_Y = 815.35;
    static constexpr double MORI_URO_MSG_Y = 722.9;
    static constexpr double MORI_URO_KINGAKU_Y = 576.65;

    // The largest quantity: money / price rounded down, at most what can still be held; with a
    // price of 0 what can still be held.
    static int kosuMaxOf(double money, int price, int kosuMaxMoterukazu);
    // The level a harpoon's gain leads to, as shown ("200" above 200).
    static std::string afterLvTextOf(int level, int gain);

    ItemShopKakuninPop();
    void startPop(int itemSyubetsuTemp, int itemNoTemp, int howToBuyTemp,
                  CollectionScene* mainScene = nullptr);
    void startPop() override { startPop(1, 1, 1); }
    void minusSyori();
    void plusSyori();
    void reloadBuyNum();
    void buyItem();
    void emojiVisible(bool money, bool uroko1, bool uroko2, bool uroko3);
    void _delete() override;

    // Whether the purchase can be made (the buy button shows).
    bool buyable() const;

    int itemSyubetsu = 0;
    int itemNo = 0;
    int howToBuy = 0;
    int price = 0;
    int buyNum = 1;
    int kosuMax = 0;
    int kosuMaxMoterukazu = 0;
    int uroko1Price = 0;
    int uroko2Price = 0;

    std::shared_ptr<rt::DisplayObjectContainer> buyBtn, buyBtnDisabled, closeBtn, normalMinusBtn,
        normalPlusBtn;
    std::shared_ptr<rt::MovieClip> detailNormalMC, detailNormalUroMC, detailMoriMC, detailMoriUroMC,
        detailKisekaeMC, priceEmojiMC, urokoKingakuMC;
    std::shared_ptr<rt::DisplayObject> priceHaikei;
    std::shared_ptr<rt::TextField> priceText, msgTarinaiText;
    // The diver of the harpoon panels (money, scales) and of the dress-up panel, and its turtle.
    std::shared_ptr<NpcPlayerIn_002> moriShMC, moriUroShMC, kisekaeShMC;
    std::shared_ptr<FriendMC> kisekaeFriendMC;

  private:
    void openNormal(int kind);
    void openNormalUro();
    void openMori(bool uro);
    void setUrokoCosts(int cost1, int cost2);
    void disableBuy(const std::string* message);
    std::shared_ptr<rt::TextField> text(const rt::DisplayObjectContainer& in, std::string_view name) const;
    CollectionScene* scene_ = nullptr;
};
