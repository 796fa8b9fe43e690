// The shops: the lists of wares, the shop screen with the scale-shop tutorial, the purchase
// confirmation's limits and the harpoon result's level gain and bar.
#include <memory>
#include <string>
#include <vector>

#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"
#include "npc/NpcMCBase.h"
#include "support/CollectionWorld.h"

namespace {

// The two ways of paying. They go to the confirmation as its third argument and are compared with
// what the shop reports in howToBuy.
constexpr int MONEY = StatusManager::BUY_MONEY;
constexpr int UROKO = StatusManager::BUY_UROKO;

// The maximum is the smaller of two numbers: the whole units the money covers and the third
// argument, the room left in the stock. 1000 at 300 each gives 3, the rest being dropped, while
// 5000 at 100 would cover 50 but room for 1 wins. A price of 0 must not be divided by: the room of
// 30 is then the answer. 99 against a price of 100 gives 0.
TEST(ShopLimitTest, QuantityLimits) {
    struct Case {
        double money;
        int price, moteru, max;
    };
    const Case cases[] = {
        {100, 100, 99999, 1}, {5000, 100, 1, 1}, {0, 0, 30, 30}, {99, 100, 5, 0}, {1000, 300, 99999, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemShopKakuninPop::kosuMaxOf(c.money, c.price, c.moteru), c.max)
            << c.money << "/" << c.price;
    // The shown level stops at 200: 199 + 3 would be 202. Below the cap it is the plain sum.
    EXPECT_EQ(ItemShopKakuninPop::afterLvTextOf(199, 3), "200");
    EXPECT_EQ(ItemShopKakuninPop::afterLvTextOf(10, 3), "13");
}

class ShopWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start();
        // Harpoon counts are cleared after start(), so a count of 1 after a purchase comes from
        // that purchase alone.
        for (auto& m : sm().getMoriVec) m = 0;
    }
    // Places a popup in the world, starts it with the arguments its own startPop takes, and lets
    // it settle before handing it back. Money, stock and flags a test relies on have to be set
    // before this call, because the popup works out its limits and texts while it opens.
    template <class P, class... A>
    std::shared_ptr<P> open(A... args) {
        auto pop = place(std::make_shared<P>());
        pop->startPop(args...);
        settle(*pop);
        return pop;
    }
    // Flattens the list to pairs of category and item number in list order, so that one comparison
    // catches a missing, extra or misplaced entry.
    std::vector<std::pair<int, int>> entries(const ItemShopPop& shop) {
        std::vector<std::pair<int, int>> out;
        for (auto& e : shop.shopItemContainersMC->shopItemContainerVec)
            out.push_back({e->itemCategory, e->itemNo});
        return out;
    }
};

TEST_F(ShopWorldTest, EntriesComeInColumnOrderInTwoColumns) {
    auto shop = open<ItemShopPop>(&scene, 3);
    EXPECT_EQ(shop->shopStat, ItemShopPop::SHOP_SYUBETSU_HUNT);
    EXPECT_EQ(entries(*shop),
              (std::vector<std::pair<int, int>>{{5, 40}, {5, 38}, {1, 1}, {1, 2}, {1, 4}, {1, 5}}));
    auto& v = shop->shopItemContainersMC->shopItemContainerVec;
    // Entry 1 stands beside entry 0 in the right column, and entry 2 opens the next row, 260
    // further down at y 320. The list thus fills from left to right and then downwards.
    EXPECT_DOUBLE_EQ(v[1]->x(), 292);
    EXPECT_DOUBLE_EQ(v[2]->y(), 60 + 260);
    EXPECT_TRUE(v[0]->hunt->visible());
    EXPECT_FALSE(v[0]->drug->visible());
    EXPECT_TRUE(v[0]->lvUpDisp->visible());
    // The owned count is compared with the live stock, so the test does not depend on what a new
    // game starts with.
    EXPECT_EQ(v[2]->syojisuText->text(), "所持数：" + std::to_string(sm().getItem1Vec[1]));
    EXPECT_FALSE(scene.urokoHeader);
}

TEST_F(ShopWorldTest, ScaleShopsShowScaleCostsAndTheHeaderCounters) {
    // Set before the shop opens, since the entries take their sold-out state from it; the checks
    // on v[1] below rest on this flag.
    sm().item4BuyFlgVec[10] = 1;
    auto shop = open<ItemShopPop>(&scene, 12);
    EXPECT_EQ(shop->howToBuy, UROKO);
    EXPECT_TRUE(scene.urokoHeader);
    auto& v = shop->shopItemContainersMC->shopItemContainerVec;
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(v[0]->uroko1NumText->visible());
    EXPECT_FALSE(v[0]->itemPriceText->visible());
    // rfind with position 0 can match only at the very start, so this is a prefix test: a
    // multiplication sign and a full-width space. The number after them is left open.
    EXPECT_EQ(v[0]->uroko1NumText->text().rfind("×\u3000", 0), 0u);
    EXPECT_TRUE(v[1]->soldOut());
    EXPECT_TRUE(v[1]->urikireFlameMC->visible());
}

// The shop leaves a tapped entry's category, number and way of paying in kakuninRequest. A tap
// that arrives while the list is being moved has to be dropped, or every scroll that ends on an
// entry would ask for a purchase.
TEST_F(ShopWorldTest, AnEntryTapAsksForTheConfirmationUnlessTheListMoved) {
    auto shop = open<ItemShopPop>(&scene, 1);
    auto& v = shop->shopItemContainersMC->shopItemContainerVec;
    shop->shopItemContainersMC->movingChuFlg = true;
    // The button is latched by hand to get a tap and a moving list into the same frame. That frame
    // discards the tap and clears the moving flag, so the real tap further down gets through.
    v[1]->buttonFlg = ShopItemContainerMC::BTN_BUY;
    frame(*shop);
    // A category of 0 means that nothing was requested.
    EXPECT_EQ(shop->kakuninRequest.itemSyubetsu, 0);
    EXPECT_FALSE(shop->shopItemContainersMC->movingChuFlg);
    testsupport::tapOn(w.h, *v[1]);
    frames(*shop, 2);
    EXPECT_EQ(shop->kakuninRequest.itemSyubetsu, StatusManager::ITEM_CATEGORY_BENRI);
    EXPECT_EQ(shop->kakuninRequest.itemNo, 1);
    EXPECT_EQ(shop->kakuninRequest.howToBuy, MONEY);
}

// Walks the tutorial through its steps: only the marked harpoon can be tapped, the purchase locks
// the entire list, the next frame gives the close button back with step 2, and step 3 closes the
// shop once the result dialog is gone.
TEST_F(ShopWorldTest, TheScaleShopTutorialClosesTheShopAfterTheResult) {
    // Exactly the price of harpoon 10: ten of scale 1 and one of scale 2. Both counts must
    // therefore be 0 after the purchase; ShortOfScalesOrMoney has one scale fewer and is refused.
    sm().getItem4Vec[1] = 10;
    sm().getItem4Vec[2] = 1;
    auto shop = open<ItemShopPop>(&scene, 11);
    shop->setUrokoShopTut();
    EXPECT_FALSE(shop->closeBtn->visible());
    auto& v = shop->shopItemContainersMC->shopItemContainerVec;
    EXPECT_EQ(v[0]->itemNo, ItemShopPop::TUT_MORI);
    EXPECT_TRUE(v[0]->tutYajirushiMC->visible());
    // Entry 0 is left out of the loop because it is the one the player is meant to tap.
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_FALSE(v[i]->mouseEnabled());
    auto kakunin = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_MORI, 10, UROKO, &scene);
    EXPECT_TRUE(kakunin->buyable());
    kakunin->buyItem();
    EXPECT_EQ(sm().getItem4Vec[1], 0);
    EXPECT_EQ(sm().getItem4Vec[2], 0);
    EXPECT_EQ(sm().getMoriVec[10], 1);
    // Tells the shop that the harpoon's result dialog is open. It is set before reloadDisp and the
    // frames that follow, because the shop may not close underneath that dialog.
    scene.moriKakuninOpen = true;
    shop->reloadDisp();
    for (auto& e : shop->shopItemContainersMC->shopItemContainerVec) EXPECT_FALSE(e->mouseEnabled());
    frame(*shop);
    EXPECT_TRUE(shop->closeBtn->visible());
    EXPECT_EQ(shop->urokoShopTutFlg, 2);
    // However many frames pass, the close bit stays off while the result is open. The bit is
    // masked out, so other bits in buttonFlg do not matter here.
    frames(*shop, 3);
    EXPECT_EQ(shop->buttonFlg & ItemShopPop::BTN_CLOSE, 0);
    scene.moriKakuninOpen = false;
    // One frame after the result has gone, the shop sets its own close bit without a tap.
    frame(*shop);
    EXPECT_EQ(shop->buttonFlg & ItemShopPop::BTN_CLOSE, ItemShopPop::BTN_CLOSE);
    EXPECT_EQ(shop->urokoShopTutFlg, 3);
}

// Four dialogs are opened one after another, each with its own money and stock. The quantity runs
// from 1 to kosuMax and wraps at both ends.
TEST_F(ShopWorldTest, ConfirmationLimitsAndWraps) {
    const int price = tables().getItem1DataPrice(1);
    sm().getItem1Vec[1] = 0;
    sm().money = price;
    auto exact = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    EXPECT_TRUE(exact->buyable());
    EXPECT_EQ(exact->kosuMax, 1);
    // With a maximum of 1 both buttons wrap back onto 1, so the quantity never reaches 0 or 2.
    exact->minusSyori();
    EXPECT_EQ(exact->buyNum, 1);
    exact->plusSyori();
    EXPECT_EQ(exact->buyNum, 1);
    exact->setVisible(false);

    // The money covers five, but the stock is one short of its limit, so the stock decides and the
    // maximum is 1.
    sm().money = price * 5;
    sm().getItem1Vec[1] = StatusManager::ITEM_MAX - 1;
    auto nearFull = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    EXPECT_EQ(nearFull->kosuMax, 1);
    nearFull->setVisible(false);

    sm().getItem1Vec[1] = 0;
    auto wrap = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    EXPECT_EQ(wrap->kosuMax, 5);
    // From 1 down wraps to 5, from 5 up wraps to 1, and one more step gives 2, which the price
    // line must follow with twice the unit price.
    wrap->minusSyori();
    EXPECT_EQ(wrap->buyNum, 5);
    wrap->plusSyori();
    EXPECT_EQ(wrap->buyNum, 1);
    wrap->plusSyori();
    EXPECT_EQ(wrap->priceText->text(), std::to_string(price * 2));
    wrap->setVisible(false);

    // The money still covers five, so the refusal and its message can only come from the full
    // stock.
    sm().getItem1Vec[1] = StatusManager::ITEM_MAX;
    auto full = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    EXPECT_FALSE(full->buyable());
    EXPECT_TRUE(full->msgTarinaiText->visible());
    EXPECT_EQ(full->msgTarinaiText->text(), "これ以上持てません");
    EXPECT_FALSE(full->normalPlusBtn->visible());
}

TEST_F(ShopWorldTest, BuyingTwoBaitPaysAndGrants) {
    const int price = tables().getItem1DataPrice(1);
    sm().money = price * 3;
    sm().getItem1Vec[1] = 1;
    auto k = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    // The quantity starts at 1, so a single plus makes it 2. Of three prices one is left, and the
    // stock goes from 1 to 3.
    k->plusSyori();
    k->buyItem();
    EXPECT_EQ(sm().money, price);
    EXPECT_EQ(sm().getItem1Vec[1], 3);
}

TEST_F(ShopWorldTest, ShortOfScalesOrMoney) {
    // One scale short of the ten that harpoon 10 costs; the second kind is sufficient, so a single
    // lacking kind is enough to refuse.
    sm().getItem4Vec[1] = 9;
    sm().getItem4Vec[2] = 1;
    auto uro = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_MORI, 10, UROKO);
    EXPECT_FALSE(uro->buyable());
    EXPECT_EQ(uro->msgTarinaiText->text(), "ウロコが足りません");
    EXPECT_DOUBLE_EQ(uro->buyBtn->y(), ItemShopKakuninPop::MORI_URO_BUTTON_Y);
    uro->setVisible(false);
    sm().money = 0;
    auto mori = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_MORI, 2, MONEY);
    EXPECT_FALSE(mori->buyable());
}

// The harpoon panels, bought with money or with scales, show the diver figure in the outfit worn
// holding this harpoon up: the raised-arm picture of the worn body, the worn head and the
// harpoon; and he keeps holding it while the dialog stays open.
TEST_F(ShopWorldTest, TheHarpoonPanelsShowTheDiverHoldingTheHarpoonUp) {
    sm().playerSoubiHead = 2;
    sm().playerSoubiBody = 3;
    BitmapDataMaster& bitmaps = *w.root->bitmapDataMaster;
    for (const int way : {MONEY, UROKO}) {
        SCOPED_TRACE(way == MONEY ? "money" : "scales");
        auto pop = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_MORI, 10, way);
        rt::DisplayObjectContainer& panel = way == MONEY ? *pop->detailMoriMC : *pop->detailMoriUroMC;
        ASSERT_TRUE(panel.visible());
        // The cast gives null both when no child has this name and when the child is of another
        // type, and the assertion then stops the test before the pointer is used.
        auto* diver =
            dynamic_cast<NpcMCBase*>(panel.getChildByName(way == MONEY ? "moriShMC" : "moriUroShMC"));
        ASSERT_NE(diver, nullptr) << "the panel's diver is the diver figure";
        // Checked once after opening and again 30 frames later, so an animation that lowers the
        // arm or swaps a picture would be noticed.
        for (int step = 0; step < 2; ++step) {
            ASSERT_TRUE(diver->headBmp && diver->bodyBmp && diver->moriBmp);
            EXPECT_EQ(diver->headBmp->bitmapData(), bitmaps.getSoubiHeadSh(2, 1));
            EXPECT_EQ(diver->bodyBmp->bitmapData(), bitmaps.getSoubiBodySh(3, 16)) << "the arm is raised";
            EXPECT_EQ(diver->moriBmp->bitmapData(), bitmaps.getSoubiMori(10));
            // The right picture alone is not enough: it must hang in the diver's harpoon holder,
            // and that holder must be visible and fully opaque, or the player would see empty
            // hands.
            EXPECT_EQ(diver->moriBmp->parent(), diver->mori);
            EXPECT_TRUE(diver->mori->visible());
            EXPECT_DOUBLE_EQ(diver->mori->alpha(), 1);
            frames(*pop, 30);
        }
        pop->setVisible(false);
    }
}

TEST_F(ShopWorldTest, HarpoonResultGrants) {
    EXPECT_EQ(ItemShopMoriKakuninPop::splitOf(206), 6);
    struct Case {
        int level, exp, gain;
        int level2, total;
        const char* endText;
    };
    // The gain of 3 levels takes 1 to 4 and 2 to 5. The figures of the two rows fit together: 206
    // + 250 = 456, and 636 lies 180 above that with 180 as its end text.
    const Case cases[] = {{1, 0, 3, 4, 206, "250"}, {2, 31, 3, 5, 636, "180"}};
    for (const Case& c : cases) {
        sm().playerLevel = c.level;
        sm().playerKeikenRui = c.exp;
        // grantOf returns the new level but only the experience to add, not the new total, which
        // is why c.exp is added before comparing.
        const auto g = ItemShopMoriKakuninPop::grantOf(c.level, c.exp, c.gain);
        EXPECT_EQ(g.level, c.level2);
        EXPECT_EQ(c.exp + g.exp, c.total);
        int mori = 0;
        // Looks up the first harpoon that gives the wanted gain instead of naming one. While mori
        // is 0 nothing has been found, and the first hit ends the loop; the assertion below covers
        // a table without such a harpoon.
        for (int m = 1; m <= 107 && mori == 0; ++m)
            if (tables().getMoriDataLevelUp(m) == c.gain) mori = m;
        ASSERT_GT(mori, 0);
        auto pop = open<ItemShopMoriKakuninPop>(mori);
        // Level and experience are already granted once the dialog has opened. The 40 frames after
        // this only bring the texts and the bar to their end.
        EXPECT_EQ(sm().playerLevel, c.level2);
        EXPECT_EQ(sm().playerKeikenRui, c.total);
        frames(*pop, 40);
        EXPECT_EQ(pop->tugiLvExpText->text(), c.endText);
        EXPECT_EQ(pop->currentLvText->text(), std::to_string(c.level2));
        EXPECT_EQ(pop->lvUpStat, 2);
        pop->setVisible(false);
    }
}

TEST_F(ShopWorldTest, TheLastLevelsShowMax) {
    int mori = 0;
    for (int m = 1; m <= 107 && mori == 0; ++m)
        if (tables().getMoriDataLevelUp(m) == 3) mori = m;
    sm().playerLevel = 199;
    // Puts the player at the total where level 199 begins. A gain of 3 is cut to the one level
    // left, so the total must end at the next row's value and not beyond.
    sm().playerKeikenRui = tables().getRankDataNextLevelUpExp(198);
    auto pop = open<ItemShopMoriKakuninPop>(mori);
    EXPECT_EQ(sm().playerLevel, 200);
    EXPECT_EQ(sm().playerKeikenRui, tables().getRankDataNextLevelUpExp(199));
    frames(*pop, 40);
    EXPECT_EQ(pop->tugiLvExpText->text(), "MAX");
    EXPECT_DOUBLE_EQ(pop->keikenBar->scaleX(), 1);
    pop->setVisible(false);
    // Opened at level 200 nothing can be gained, so without any further frames the bar is full and
    // lvUpStat is 3, where a run that gained levels ended on 2. The gain text still shows the
    // harpoon's own 3.
    auto top = open<ItemShopMoriKakuninPop>(mori);
    EXPECT_EQ(top->tugiLvExpText->text(), "MAX");
    EXPECT_EQ(top->lvUpNumText->text(), "3");
    EXPECT_EQ(top->lvUpStat, 3);
    EXPECT_DOUBLE_EQ(top->keikenBar->scaleX(), 1);
}

// Bait priced 30000: the list shows the unit price with its comma, the confirmation's price line
// the quantity's price in plain digits.
class ShopPriceLineTest : public ShopWorldTest {
  protected:
    // The table is changed before the base SetUp, because that one starts the world with it.
    // Column 0 holds the item number and column 3 the price.
    void SetUp() override {
        auto rows = testsupport::shippedRows("Item1Data.txt");
        for (auto& row : rows)
            if (!row.empty() && row[0] == "1") row[3] = "30000";
        w.tables["Item1Data.txt"] = testsupport::joinRows(rows);
        ShopWorldTest::SetUp();
    }
};

TEST_F(ShopPriceLineTest, TheListHasCommasAndThePriceLinePlainDigits) {
    // Proves that the replaced row is the one in use; without it the amounts below would mean
    // nothing.
    ASSERT_EQ(tables().getItem1DataPrice(1), 30000);
    sm().money = 100000;
    sm().getItem1Vec[1] = 0;
    auto shop = open<ItemShopPop>(&scene, 1);
    // Found by category and number, not by position, so the order of the wares does not matter.
    // The pointer is borrowed from the shop's list and is good only while shop lives.
    const ShopItemContainerMC* bait = nullptr;
    for (auto& e : shop->shopItemContainersMC->shopItemContainerVec)
        if (e->itemCategory == StatusManager::ITEM_CATEGORY_BENRI && e->itemNo == 1) bait = e.get();
    ASSERT_NE(bait, nullptr);
    EXPECT_EQ(bait->itemPriceText->text(), "30,000");
    auto k = open<ItemShopKakuninPop>(StatusManager::ITEM_CATEGORY_BENRI, 1, MONEY);
    // 100000 covers three at 30000. Two are bought for 60000, which leaves 40000.
    EXPECT_EQ(k->kosuMax, 3);
    EXPECT_EQ(k->priceText->text(), "30000");
    k->plusSyori();
    EXPECT_EQ(k->priceText->text(), "60000");
    k->buyItem();
    EXPECT_EQ(sm().money, 40000);
    EXPECT_EQ(sm().getItem1Vec[1], 2);
}

}  // namespace
