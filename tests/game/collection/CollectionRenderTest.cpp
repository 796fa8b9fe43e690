// The collection dialogs drawn headless, each in a state worth looking at, saved as pictures
// for review under the test folder (collection/*.png).
#include <memory>

#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/IkesuNarabikaePop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "mc/IkesuContainerElementMC.h"
#include "mc/IkesuContainerMC.h"
#include "support/CollectionWorld.h"

namespace {

// Each test sets the world's counters, places a dialog, opens it with startPop, lets it settle and
// then calls shot with the picture's name. Where one test draws several dialogs, the finished one
// is hidden first so that it stays out of the next picture. Only the preserve and encyclopedia
// tests also check a value.
class CollectionRenderTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start(true);
        sm().money = 12345;
        // Items 3, 6 and 9 get none and the rest 3 + i, so item 1 has 4 and item 8 has 11. Place 0
        // is left alone because item numbers start at 1.
        for (int i = 1; i <= 9; ++i) sm().getItem1Vec[static_cast<std::size_t>(i)] = i % 3 == 0 ? 0 : 3 + i;
        for (int i = 1; i <= 9; ++i) sm().getItem2Vec[static_cast<std::size_t>(i)] = 2 + i;
        for (int i = 1; i <= 5; ++i) sm().getItem3Vec[static_cast<std::size_t>(i)] = i;
        // Item 25 is among these because its row carries a use button in the field, while item 1's
        // does not.
        for (int i : {1, 2, 9, 25}) sm().getItem4Vec[static_cast<std::size_t>(i)] = 12;
        // Fish 1 gets 7, fish 9 gets 63 % 60 = 3 and fish 40 gets 40. No f up to 40 makes the
        // remainder 0, so all forty have a count.
        for (int f = 1; f <= 40; ++f) sm().watchFishVec[static_cast<std::size_t>(f)] = (f * 7) % 60;
    }
};

TEST_F(CollectionRenderTest, PreserveSortedByPriceWithMarks) {
    fillIkesu({1, 11, 17, 18, 20, 22, 26, 3, 12, 28});
    auto pop = place(std::make_shared<IkesuPop>());
    pop->startPop(&scene);
    settle(*pop);
    pop->ikesuContainerMC->changeSortMode(IkesuContainerMC::SORT_STAT_PRICE);
    // The sort goes straight to the list here, so the label on the dialog is set by hand to match
    // it.
    pop->setNarabikaeText("値段");
    auto rows = pop->ikesuContainerMC->shownOrder();
    // Marks come after the sort because changeSortMode clears them.
    rows[0]->checkSyori();
    rows[2]->checkSyori();
    frame(*pop);
    EXPECT_TRUE(pop->saleBtn->visible());
    shot("ikesu-price-marked");
}

TEST_F(CollectionRenderTest, SmallPreserveDialogs) {
    auto sale = place(std::make_shared<IkesuSalePop>());
    // The sale dialog takes the number of fish and the total as plain arguments, so no preserve
    // has to be filled for it.
    sale->startPop(3, 1234);
    settle(*sale);
    shot("ikesu-sale");
    sale->setVisible(false);
    auto sort = place(std::make_shared<IkesuNarabikaePop>());
    sort->startPop();
    settle(*sort);
    shot("ikesu-narabikae");
    sort->setVisible(false);
    auto full = place(std::make_shared<IkesuIppaiPop>());
    full->startPop();
    settle(*full);
    shot("ikesu-ippai");
}

TEST_F(CollectionRenderTest, BagInTheFieldAndInBattle) {
    auto bag = place(std::make_shared<ItemPop>());
    bag->startPop(StatusManager::ITEM_USE_STAT_MAIN);
    settle(*bag);
    shot("item-field");
    // Tab 4 lists the counts in getItem4Vec, here the four treasures that SetUp gave.
    bag->changeTab(4);
    frame(*bag);
    shot("item-field-treasures");
    bag->setVisible(false);
    auto battle = place(std::make_shared<ItemPop>());
    // The first of the three flags takes the use buttons from battle items 1 to 3; items 4 to 8
    // keep theirs.
    battle->startPop(StatusManager::ITEM_USE_STAT_BATTLE, true, false, false);
    settle(*battle);
    shot("item-battle");
}

TEST_F(CollectionRenderTest, DropMidWay) {
    auto use = place(std::make_shared<ItemUsePop>());
    use->startPop(2, 2);
    settle(*use);
    shot("item-use");
    // The callback is empty because the picture is taken long before the effect ends.
    use->startUseItem(&scene, [] {});
    // The fall lasts 36 frames on a sine curve from -195 to 530, so after 14 frames the item is at
    // about -195 + 725 * 0.574 = 221.
    frames(*use, 14);
    shot("item-use-drop");
}

TEST_F(CollectionRenderTest, RecoveryOfferRedAndWithATicket) {
    sm().playerLifeMax = 100;
    // 8 of 100 is under a tenth, which turns the gauge red; 30 pearls cover the price of 10.
    sm().playerLife = 8;
    sm().pearl = 30;
    auto red = place(std::make_shared<HpKaihukuPop>());
    red->startPop();
    settle(*red);
    shot("hp-red");
    red->setVisible(false);
    // 64 of 100 is well clear of the red tenth, and 3 pearls are too few for the pearl button. The
    // trial tickets must be there before startPop, which picks the advert or ticket button.
    sm().playerLife = 64;
    sm().pearl = 3;
    sm().adSkipTicketOtameshi = 2;
    auto ticket = place(std::make_shared<HpKaihukuPop>());
    ticket->startPop();
    settle(*ticket);
    shot("hp-ticket");
}

TEST_F(CollectionRenderTest, Shops) {
    for (int shopNo : {1, 11, 12}) {
        // Both counts are set anew on every pass, so each shop is drawn with the same stock.
        sm().getItem4Vec[1] = 40;
        sm().getItem4Vec[2] = 3;
        // The flag is set before the shop opens and is not cleared again; 12 comes last in the
        // list, so shops 1 and 11 are drawn without it.
        if (shopNo == 12) sm().item4BuyFlgVec[10] = 1;
        auto shop = place(std::make_shared<ItemShopPop>());
        shop->startPop(&scene, shopNo);
        if (shopNo == 11) shop->setUrokoShopTut();
        settle(*shop);
        shot("shop-" + std::to_string(shopNo));
        shop->setVisible(false);
    }
}

TEST_F(CollectionRenderTest, ConfirmationBuyableShortAndAtTheLimit) {
    // Money and stock are set before each startPop below, and each dialog is a new one, so nothing
    // carries over from the one before except the world's counters.
    sm().money = 5000;
    auto ok = place(std::make_shared<ItemShopKakuninPop>());
    ok->startPop(StatusManager::ITEM_CATEGORY_BENRI, 1, StatusManager::BUY_MONEY);
    ok->plusSyori();
    settle(*ok);
    shot("kakunin-buyable");
    ok->setVisible(false);
    sm().money = 50;
    auto shortOf = place(std::make_shared<ItemShopKakuninPop>());
    shortOf->startPop(StatusManager::ITEM_CATEGORY_MORI, 2, StatusManager::BUY_MONEY);
    settle(*shortOf);
    shot("kakunin-short");
    shortOf->setVisible(false);
    // The money goes back up so that the full stock of item 4, not an empty purse, is what holds
    // this purchase back.
    sm().money = 5000;
    sm().getItem1Vec[4] = StatusManager::ITEM_MAX;
    auto limit = place(std::make_shared<ItemShopKakuninPop>());
    limit->startPop(StatusManager::ITEM_CATEGORY_BENRI, 4, StatusManager::BUY_MONEY);
    settle(*limit);
    shot("kakunin-limit");
    limit->setVisible(false);
    // These replace the 12 of each that SetUp gave, for a purchase paid in BUY_UROKO instead of
    // money.
    sm().getItem4Vec[1] = 10;
    sm().getItem4Vec[2] = 1;
    auto uro = place(std::make_shared<ItemShopKakuninPop>());
    uro->startPop(StatusManager::ITEM_CATEGORY_MORI, 10, StatusManager::BUY_UROKO);
    settle(*uro);
    shot("kakunin-uroko-mori");
}

TEST_F(CollectionRenderTest, HarpoonResult) {
    sm().playerLevel = 1;
    sm().playerKeikenRui = 0;
    auto pop = place(std::make_shared<ItemShopMoriKakuninPop>());
    pop->startPop(10);
    // Counted frames are used in place of settle so that the first picture catches the result
    // while it is still moving.
    frames(*pop, 20);
    shot("mori-result-midway");
    frames(*pop, 20);
    shot("mori-result");
}

TEST_F(CollectionRenderTest, EncyclopediaPagesAndTurn) {
    auto pop = place(std::make_shared<ZukanPop>());
    pop->startPop();
    settle(*pop);
    shot("zukan-1");
    pop->moveRight();
    // A turn is given 12 frames. The picture is taken after 7 of them, and the 5 below finish the
    // turn before the next move is asked for.
    frames(*pop, 7);
    shot("zukan-turn");
    frames(*pop, 5);
    pop->moveRight5();
    frames(*pop, 12);
    // With the jump above, this makes six jumps of five from page 2: 7, 12, 17, 22, 27, and then
    // 28, because the last one stops at the final page instead of going on to 32.
    for (int i = 0; i < 5; ++i) {
        pop->moveRight5();
        frames(*pop, 12);
    }
    EXPECT_EQ(pop->pageNo, 28);
    shot("zukan-28");
}

TEST_F(CollectionRenderTest, DetailHuntedAndLocked) {
    sm().watchFishVec[1] = 23;
    sm().watchFishDateYearVec[1] = 2026;
    sm().watchFishDateMonthVec[1] = 3;
    sm().watchFishDateDateVec[1] = 7;
    sm().playerName = "ミナト";
    // The detail dialog is opened by place in the encyclopedia, not by fish number, so the table
    // is searched backwards for the place that holds fish 1, whose records were filled in above.
    const int zukan1 = [&] {
        for (int n = 1; n <= 331; ++n)
            if (tables().getFishZukanSortDataFishNo(n) == 1) return n;
        return 1;
    }();
    auto pop = place(std::make_shared<ZukanSyousaiPop>());
    pop->startPop(zukan1, 0);
    settle(*pop);
    shot("zukan-detail-hunted");
    pop->setVisible(false);
    auto locked = place(std::make_shared<ZukanSyousaiPop>());
    locked->startPop(100, 1);
    settle(*locked);
    shot("zukan-detail-locked");
}

}  // namespace
