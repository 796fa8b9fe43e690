#pragma once
// One shop: the hunt shop, the drug store or a scale shop, by the kind text of its line in the
// shop table, over its list of wares. A tapped entry becomes a purchase request
// (kakuninRequest: category, item number, way of payment) that the scene reads and clears; a
// tap that ends a scroll is dropped. Button: close (1). The dialog also runs the scale-shop
// tutorial: only harpoon 10 can be tapped, the close button is hidden until it is owned, and
// the shop closes itself in the first frame after the harpoon result has gone.
#include <memory>

#include "Pop/BasePop.h"

class CollectionScene;
class ShopItemContainersMC;

class ItemShopPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int SHOP_SYUBETSU_HUNT = 1;
    static constexpr int SHOP_SYUBETSU_DRUG = 2;
    static constexpr int SHOP_SYUBETSU_UROKO = 3;
    static constexpr int TUT_MORI = 10;

    struct KakuninRequest {
        int itemSyubetsu = 0;  // 0: none
        int itemNo = 0;
        int howToBuy = 0;
    };

    ItemShopPop();
    void startPop(CollectionScene* mainScene, int shopNoTemp);
    void startPop() override { startPop(nullptr, 1); }
    void play_loop() override;
    void reloadDisp();
    void setUrokoShopTut();
    void _delete() override;

    int shopNo = 0;
    int shopStat = 0;
    int howToBuy = 0;
    int urokoShopTutFlg = 0;
    KakuninRequest kakuninRequest;
    std::shared_ptr<ShopItemContainersMC> shopItemContainersMC;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn;
    std::shared_ptr<rt::MovieClip> shopHaikeiMC;

  private:
    void tutLock();
    CollectionScene* scene_ = nullptr;
};
