// The collection dialogs played in the scene of play as a player plays them: the real root over
// a saved game, the scene reached through the scene switcher, the footer's and header's buttons
// and the dialogs answered by taps, the scene alone polling the dialogs, and the save written on
// the frame the state changed, read back from the store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerElementMC.h"
#include "mc/IkesuContainerMC.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemContainerMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/LevelGageMC.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"
#include "mc/UsingItemDispMC.h"
#include "mc/ZukanContainerListMC.h"
#include "mc/ZukanContainerMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneFieldScene.h"
#include "support/LateAds.h"
#include "support/ScenePlayWorld.h"
#include "support/ZukanOrder.h"
#include "system/Ad/AdManager.h"
#include "system/SaveValue.h"

namespace {

using SM = StatusManager;

class CollectionSceneTest : public testsupport::ScenePlayWorld {
  protected:
    MainScene& scenePlayed() {
        MainScene* s = play();
        if (!s) throw std::runtime_error("no scene of play");
        auto a = std::make_unique<testsupport::LateAds>();
        ads = a.get();
        w.root->adManager = std::move(a);
        return *s;
    }
    StatusManager& sm() { return w.sm(); }
    void frames(int n) { w.h.step(n); }
    // In the open shop: the first thing on its shelf tapped, and bought in its confirmation.
    void buyTheShopsFirstThing(MainScene& s) {
        tap(*s.itemShopPop->shopItemContainersMC->shopItemContainerVec[0]);
        frames(1);
        ASSERT_NE(s.itemShopKakuninPop, nullptr);
        frames(8);
        tap(*s.itemShopKakuninPop->buyBtn);
    }
    // Steps until the slot is empty (a dialog's close and teardown), at most `limit` frames.
    template <class P>
    void untilGone(const std::shared_ptr<P>& slot, int limit = 120) {
        for (int i = 0; i < limit && slot; ++i) w.h.step();
    }
    const SaveValue& saved(const char* key) { return w.save->disk.get(key); }
    int zukanNoOf(int fishNo) {
        Tables& t = w.pro().dataTables;
        for (int n = 1; n <= Tables::FISH_DATA_ROW; ++n)
            if (t.getFishZukanSortDataFishNo(n) == fishNo) return n;
        return 0;
    }
    // A weak fish hunted, won, and the result closed: the fish is in the preserve.
    void catchWeakFish(const std::function<void()>& beforeClose = {}) {
        huntFishInReach();
        BattlePop* battle = scene->battlePop.get();
        const auto& f = *battle->battleFieldMC;
        const double rc = f.criticalCircleR + f.gosaNum;
        throwWhen([rc](double d) { return d <= rc; });
        for (int i = 0; i < 120 && !scene->battleResultPop; ++i) w.h.step();
        ASSERT_NE(scene->battleResultPop, nullptr);
        // A level-up shown over the result is closed first.
        for (int i = 0; i < 400 && (!scene->battleResultPop->closeBtn->visible() || scene->levelUpPop); ++i) {
            if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
                tap(*scene->levelUpPop->closeBtn);
            w.h.step();
        }
        ASSERT_EQ(scene->levelUpPop, nullptr);
        if (beforeClose) beforeClose();
        tap(*scene->battleResultPop->closeBtn);
        for (int i = 0; i < 200 && (scene->battlePop || scene->battleResultPop); ++i) w.h.step();
        ASSERT_EQ(scene->battlePop, nullptr);
        w.h.step(30);  // past the cool-down
    }

    testsupport::LateAds* ads = nullptr;
};

// The whole road of a catch: hunted in the field, shown in the preserve opened from the footer,
// marked, sold for its price, and the money and the emptied slot in the save.
TEST_F(CollectionSceneTest, ACaughtFishShowsInThePreserveAndSellsForItsPrice) {
    setFish(fishNo, weakFish());
    MainScene& s = scenePlayed();
    std::fill(sm().ikesuVec.begin(), sm().ikesuVec.end(), 0);
    sm().money = 100;
    sm().powerUpSellInterval = -1;
    catchWeakFish();
    ASSERT_EQ(sm().cntIkesuFishNum(fishNo), 1);
    const int moneyAfterHunt = sm().money;

    tap(*s.ikesuBtn);
    ASSERT_NE(s.ikesuPop, nullptr);
    frames(8);
    auto rows = s.ikesuPop->ikesuContainerMC->shownOrder();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->enemyNo, fishNo);
    EXPECT_EQ(s.ikesuPop->fishNumText->text(), "1/" + std::to_string(sm().ikesuSize));
    const int price = w.pro().dataTables.getFishDataSellMax(fishNo);
    EXPECT_EQ(rows[0]->moneyValue, price);

    tap(*rows[0]->checkBoxTapAreaMC);
    frames(1);  // the mark shows the sell button in the preserve's next step
    ASSERT_TRUE(s.ikesuPop->saleBtn->visible());
    tap(*s.ikesuPop->saleBtn);
    frames(1);
    ASSERT_NE(s.ikesuSalePop, nullptr);
    EXPECT_EQ(s.ikesuSalePop->money, price);
    frames(8);
    tap(*s.ikesuSalePop->_mc->getChildByName("saleBtn"));
    EXPECT_EQ(sm().money, moneyAfterHunt + price);
    EXPECT_EQ(s.moneyText ? std::dynamic_pointer_cast<rt::TextField>(s.moneyText)->text() : "",
              MyUtil::numberFormat(moneyAfterHunt + price));
    untilGone(s.ikesuSalePop);
    EXPECT_EQ(sm().checkIkesuFishNum(), 0);
    EXPECT_EQ(saved("money"), SaveValue(moneyAfterHunt + price));
    EXPECT_EQ(saved("ikesuVec"), SaveValue(SaveValue::VI(sm().ikesuVec)));
    EXPECT_EQ(sm().ikesuVec[0], 0);

    tap(*s.ikesuPop->_mc->getChildByName("closeBtn"));
    untilGone(s.ikesuPop);
    EXPECT_EQ(s.ikesuPop, nullptr);
    EXPECT_TRUE(s.zukanBtn->visible());
    EXPECT_EQ(s.notEncountTimeFlg, 0);
}

// The preserve opened from the footer makes the running item timers transparent, and its close
// shows them again.
TEST_F(CollectionSceneTest, ThePreserveHidesTheRunningItemTimersUntilItCloses) {
    MainScene& s = scenePlayed();
    sm().getItem1Vec[2] = 2;
    s.useItemBenri(2);
    ASSERT_GT(sm().esaInterval, 0);
    frames(2);
    UsingItemDispMC& bait = *s.usingItemDisp[0];
    ASSERT_TRUE(bait.visible());
    ASSERT_EQ(bait.alpha(), 1);
    tap(*s.ikesuBtn);
    ASSERT_NE(s.ikesuPop, nullptr);
    frames(8);
    EXPECT_EQ(bait.alpha(), 0);
    tap(*s.ikesuPop->_mc->getChildByName("closeBtn"));
    untilGone(s.ikesuPop);
    ASSERT_EQ(s.ikesuPop, nullptr);
    EXPECT_EQ(bait.alpha(), 1);
}

// A bait or loupe used while another of its kind runs shows the new tool's picture in its timer
// at once, not the old one until it runs out.
TEST_F(CollectionSceneTest, ASecondBaitOrLoupeShowsItsOwnPictureInTheTimer) {
    struct Case {
        int first, second;
        std::size_t timer;
    };
    MainScene& s = scenePlayed();
    BitmapDataMaster& pictures = *w.root->bitmapDataMaster;
    for (const Case c : {Case{1, 2, 0}, Case{4, 5, 1}}) {
        sm().getItem1Vec[static_cast<std::size_t>(c.first)] = 1;
        sm().getItem1Vec[static_cast<std::size_t>(c.second)] = 1;
        ASSERT_NE(pictures.getItemBenriBmp(c.first), pictures.getItemBenriBmp(c.second));
        UsingItemDispMC& timer = *s.usingItemDisp[c.timer];
        s.useItemBenri(c.first);
        frames(2);
        ASSERT_NE(timer.picture(), nullptr) << c.first;
        EXPECT_EQ(timer.picture()->bitmapData(), pictures.getItemBenriBmp(c.first));
        s.useItemBenri(c.second);
        ASSERT_NE(timer.picture(), nullptr) << c.second;
        EXPECT_EQ(timer.picture()->bitmapData(), pictures.getItemBenriBmp(c.second)) << c.second;
        frames(2);
        EXPECT_EQ(timer.picture()->bitmapData(), pictures.getItemBenriBmp(c.second)) << c.second;
        EXPECT_EQ(timer.itemElement().numChildren(), 1) << c.second;
    }
}

// A scale toast held on screen when the battle's result is closed slides back and hides.
TEST_F(CollectionSceneTest, ClosingTheResultSendsAHeldItemToastBack) {
    setFish(fishNo, weakFish());
    MainScene& s = scenePlayed();
    ItemGetTutiMC& toast = *s.itemGetTutiMC;
    catchWeakFish([&] {
        s.itemGetTutiStart(2, 1, 1);
        for (int i = 0; i < 60 && toast.getAnimStat != 2; ++i) w.h.step();
        ASSERT_EQ(toast.getAnimStat, 2);
        w.h.step(30);
        ASSERT_TRUE(toast.visible()) << "held until sent back";
    });
    EXPECT_EQ(toast.getAnimStat, 0);
    EXPECT_FALSE(toast.visible());
    EXPECT_DOUBLE_EQ(toast.x(), ItemGetTutiMC::START_POINT.x);
}

// The catch in the encyclopedia: its cell from the header's button, its detail as a hunted fish.
TEST_F(CollectionSceneTest, TheEncyclopediaShowsTheDetailOfACaughtFish) {
    setFish(fishNo, weakFish());
    MainScene& s = scenePlayed();
    for (auto& c : sm().watchFishVec) c = 0;
    catchWeakFish();
    const int zukanNo = zukanNoOf(fishNo);
    ASSERT_GT(zukanNo, 0);

    tap(*s.zukanBtn);
    ASSERT_NE(s.zukanPop, nullptr);
    frames(8);
    // Pages of twelve: turn to the fish's page.
    const int page = (zukanNo - 1) / ZukanPop::CONTAINER_NUM + 1;
    for (int p = 1; p < page; ++p) {
        tap(*s.zukanPop->rightBtn);
        frames(12);
    }
    ASSERT_EQ(s.zukanPop->pageNo, page);
    frames(30);
    auto& cell = s.zukanPop->shownPage()->zukanContainerVec[static_cast<std::size_t>((zukanNo - 1) % 12)];
    EXPECT_EQ(cell->zukanNo, zukanNo);
    EXPECT_EQ(cell->mihakkenFlg, 0);
    tap(*cell);
    ASSERT_NE(s.zukanSyousaiPop, nullptr);
    EXPECT_EQ(s.zukanSyousaiPop->zukanNo, zukanNo);
    EXPECT_EQ(s.zukanSyousaiPop->fishNo, fishNo);
    EXPECT_EQ(s.zukanSyousaiPop->mihakkenFlg, 0);
    EXPECT_EQ(s.zukanSyousaiPop->fishNameText->text(), w.pro().dataTables.getFishDataName(fishNo));
    EXPECT_EQ(s.zukanSyousaiPop->huntNumText->text(), "1");
    EXPECT_FALSE(s.zukanPop->rightBtn->visible());  // the grid's arrows hide under the detail
    frames(8);
    tap(*s.zukanSyousaiPop->closeBtn);
    untilGone(s.zukanSyousaiPop);
    EXPECT_TRUE(s.zukanPop->leftBtn->visible() || page == 1);
    tap(*s.zukanPop->_mc->getChildByName("closeBtn"));
    untilGone(s.zukanPop);
    EXPECT_EQ(s.notEncountTimeFlg, 0);
}

TEST_F(CollectionSceneTest, SellingTwoFishWithAndWithoutThePowerUp) {
    MainScene& s = scenePlayed();
    for (const bool power : {false, true}) {
        SCOPED_TRACE(power ? "power-up" : "plain");
        for (auto& v : sm().ikesuVec) v = 0;
        sm().ikesuVec[0] = 1;  // price 20
        sm().ikesuVec[1] = 2;  // price 20
        sm().ikesuVec[2] = 3;
        sm().money = 0;
        sm().powerUpSellInterval = power ? 120 : -1;
        tap(*s.ikesuBtn);
        ASSERT_NE(s.ikesuPop, nullptr);
        frames(8);
        auto rows = s.ikesuPop->ikesuContainerMC->shownOrder();
        tap(*rows[1]->checkBoxTapAreaMC);  // slot 1
        tap(*rows[2]->checkBoxTapAreaMC);  // slot 0
        frames(1);
        tap(*s.ikesuPop->saleBtn);
        frames(1);
        ASSERT_NE(s.ikesuSalePop, nullptr);
        frames(8);
        tap(*s.ikesuSalePop->_mc->getChildByName("saleBtn"));
        untilGone(s.ikesuSalePop);
        const int paid = power ? 48 : 40;
        EXPECT_EQ(sm().money, paid);
        EXPECT_EQ(s.ikesuPop->fishNumText->text(), "1/200");
        EXPECT_EQ(saved("money"), SaveValue(paid));
        EXPECT_EQ(sm().ikesuVec[0], 3);
        EXPECT_EQ(sm().ikesuVec[1], 0);
        tap(*s.ikesuPop->_mc->getChildByName("closeBtn"));
        untilGone(s.ikesuPop);
        EXPECT_EQ(s.ikesuPop, nullptr);
    }
}

TEST_F(CollectionSceneTest, TheFullNoticeInsteadOfAHuntAtTwoHundredFish) {
    MainScene& s = scenePlayed();
    for (auto& v : sm().ikesuVec) v = 1;
    sm().playerLife = sm().playerLifeMax;
    field().enemyNos = {0, fishNo};
    field().enemyStanbyFlg = 1;
    frames(1);
    tap(*s.ketteiBtn->getChildByName("tapArea"));
    field().enemyStanbyFlg = 0;
    EXPECT_EQ(s.battleStartFlg, 0);
    ASSERT_NE(s.ikesuIppaiPop, nullptr);
    frames(8);
    tap(*s.ikesuIppaiPop->_mc->getChildByName("closeBtn"));
    untilGone(s.ikesuIppaiPop);
    EXPECT_EQ(s.ikesuIppaiPop, nullptr);
    EXPECT_EQ(s.battlePop, nullptr);
    // One free slot: the hunt goes ahead.
    sm().ikesuVec[199] = 0;
    s.battleStart(1);
    EXPECT_EQ(s.battleStartFlg, 1);
}

// The hunt shop opened as a shop keeper's field opens it: two bait, then harpoon 2 bought and
// equipped, the level raised by the harpoon, all in the save.
TEST_F(CollectionSceneTest, BuyTwoBaitThenHarpoonTwoAndEquipIt) {
    MainScene& s = scenePlayed();
    sm().money = 10000;
    sm().getItem1Vec[1] = 0;
    sm().getMoriVec[2] = 0;
    sm().playerLevel = 1;
    sm().playerKeikenRui = 0;
    const int baitPrice = w.pro().dataTables.getItem1DataPrice(1);
    const int moriPrice = w.pro().dataTables.getMoriDataPrice(2);
    MainSceneFieldScene(s).shopStart(1);
    ASSERT_NE(s.itemShopPop, nullptr);
    EXPECT_FALSE(s.headerMC->mouseChildren());
    EXPECT_FALSE(s.zukanBtn->visible());
    frames(8);
    shot("shop-hunt.png");
    auto& entries = s.itemShopPop->shopItemContainersMC->shopItemContainerVec;
    tap(*entries[1]);  // bait 1 (the harpoon comes first)
    frames(1);
    ASSERT_NE(s.itemShopKakuninPop, nullptr);
    frames(8);
    tap(*s.itemShopKakuninPop->normalPlusBtn);
    tap(*s.itemShopKakuninPop->buyBtn);
    EXPECT_EQ(sm().getItem1Vec[1], 2);
    EXPECT_EQ(sm().money, 10000 - 2 * baitPrice);
    untilGone(s.itemShopKakuninPop);
    EXPECT_EQ(s.itemShopMoriKakuninPop, nullptr);

    buyTheShopsFirstThing(s);
    ASSERT_NE(s.itemShopMoriKakuninPop, nullptr);
    const int gain = w.pro().dataTables.getMoriDataLevelUp(2);
    EXPECT_EQ(sm().playerLevel, 1 + gain);
    EXPECT_TRUE(s.itemShopPop->shopItemContainersMC->shopItemContainerVec[0]->soldOut());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.moneyText)->text(),
              MyUtil::numberFormat(10000 - 2 * baitPrice - moriPrice));
    frames(8);
    tap(*s.itemShopMoriKakuninPop->_mc->getChildByName("soubiBtn"));
    untilGone(s.itemShopMoriKakuninPop);
    EXPECT_EQ(sm().getMoriVec[2], 1);
    EXPECT_EQ(sm().playerSoubiMori, 2);
    EXPECT_EQ(sm().money, 10000 - 2 * baitPrice - moriPrice);
    EXPECT_EQ(saved("playerSoubiMori"), SaveValue(2));
    EXPECT_EQ(saved("playerLevel"), SaveValue(1 + gain));
    EXPECT_EQ(saved("playerKeikenRui"), SaveValue(sm().playerKeikenRui));

    tap(*s.itemShopPop->closeBtn);
    untilGone(s.itemShopPop);
    EXPECT_TRUE(s.headerMC->mouseChildren());
    EXPECT_TRUE(s.zukanBtn->visible());
}

// The hunt button's level ring follows the save's level: after a won battle that levels up, once
// its result is closed, and after a bought harpoon that raises the level, the ring's text and its
// fill are redrawn from the level and experience held.
TEST_F(CollectionSceneTest, TheHuntRingShowsTheLevelAfterAWinAndAfterAHarpoon) {
    setFish(fishNo, weakFish());
    MainScene& s = scenePlayed();
    Tables& t = w.pro().dataTables;
    LevelGageMC& ring = *s.levelGageMC;
    sm().playerLevel = 8;
    sm().playerKeikenRui = t.getRankDataNextLevelUpExp(8) - 1;
    ring.setLevelData();
    ASSERT_EQ(ring.levelText().text(), "8");
    auto expectRingShowsTheSave = [&] {
        const int level = sm().playerLevel;
        EXPECT_EQ(ring.levelText().text(), std::to_string(level));
        const int before = t.getRankDataNextLevelUpExp(level - 1);
        const double fill =
            LevelGageMC::share(before, t.getRankDataNextLevelUpExp(level), sm().playerKeikenRui);
        EXPECT_NEAR(ring.migiMask().rotation() + ring.hidariMask().rotation(), 360 * fill, 1e-6);
    };

    catchWeakFish();
    ASSERT_GT(sm().playerLevel, 8);
    expectRingShowsTheSave();

    sm().money = 100000;
    sm().getMoriVec[2] = 0;
    const int levelBefore = sm().playerLevel;
    MainSceneFieldScene(s).shopStart(1);
    ASSERT_NE(s.itemShopPop, nullptr);
    frames(8);
    buyTheShopsFirstThing(s);
    ASSERT_NE(s.itemShopMoriKakuninPop, nullptr);
    ASSERT_EQ(sm().playerLevel, levelBefore + t.getMoriDataLevelUp(2));
    ASSERT_GT(sm().playerLevel, levelBefore);
    expectRingShowsTheSave();
}

// The scale-shop tutorial: only harpoon 10 takes a tap, the shop's close appears once it is owned
// and the shop closes itself after the harpoon result, the scale counters hidden with it.
TEST_F(CollectionSceneTest, TheScaleShopTutorialEndsWithTheShopClosingItself) {
    MainScene& s = scenePlayed();
    sm().getItem4Vec[1] = 10;
    sm().getItem4Vec[2] = 1;
    sm().getMoriVec[10] = 0;
    s.shopStart(11);
    ASSERT_NE(s.itemShopPop, nullptr);
    s.urokoShopTut();
    EXPECT_TRUE(s.headerMC->visible());
    EXPECT_TRUE(s.urokoHeaderMC->visible());
    frames(8);
    shot("shop-scale-tutorial.png");
    EXPECT_FALSE(s.itemShopPop->closeBtn->visible());
    tap(*s.itemShopPop->shopItemContainersMC->shopItemContainerVec[1]);  // not tappable
    frames(4);
    EXPECT_EQ(s.itemShopKakuninPop, nullptr);
    tap(*s.itemShopPop->shopItemContainersMC->shopItemContainerVec[0]);
    frames(8);
    ASSERT_NE(s.itemShopKakuninPop, nullptr);
    tap(*s.itemShopKakuninPop->buyBtn);
    frames(8);
    ASSERT_NE(s.itemShopMoriKakuninPop, nullptr);
    EXPECT_TRUE(s.itemShopPop->closeBtn->visible());
    shot("shop-scale-harpoon-result.png");
    tap(*s.itemShopMoriKakuninPop->_mc->getChildByName("closeBtn"));
    untilGone(s.itemShopMoriKakuninPop);
    untilGone(s.itemShopPop, 30);
    EXPECT_EQ(s.itemShopPop, nullptr);
    EXPECT_FALSE(s.urokoHeaderMC->visible());
    EXPECT_EQ(sm().getMoriVec[10], 1);
    EXPECT_EQ(saved("getMoriVec"), SaveValue(SaveValue::VI(sm().getMoriVec)));
}

// Bait from the footer's bag: the drop with walking off, then the bait in use for 180 s.
TEST_F(CollectionSceneTest, UsingBaitFromTheBag) {
    MainScene& s = scenePlayed();
    sm().getItem1Vec[1] = 2;
    sm().usingEsaNo = 0;
    sm().esaInterval = 25;
    tap(*s.itemBtn);
    ASSERT_NE(s.itemPop, nullptr);
    EXPECT_EQ(s.itemPop->tabNo, 2);  // the field opens the bag on its tools
    frames(8);
    tap(*s.itemPop->itemContainerMC->itemElementVec[0]->useBtn);
    ASSERT_NE(s.itemUsePop, nullptr);
    frames(8);
    tap(*s.itemUsePop->useBtn);
    EXPECT_EQ(s.tapEnabledFlg, 1);
    EXPECT_TRUE(s.itemTojoEnsyutuMC->visible());
    // Applied at the drop's end.
    EXPECT_EQ(sm().usingEsaNo, 0);
    EXPECT_EQ(sm().getItem1Vec[1], 2);
    untilGone(s.itemUsePop);
    EXPECT_EQ(s.itemUsePop, nullptr);
    EXPECT_EQ(s.itemPop, nullptr);
    EXPECT_EQ(s.tapEnabledFlg, 0);
    EXPECT_EQ(sm().usingEsaNo, 1);
    EXPECT_EQ(sm().esaInterval, 180);
    EXPECT_EQ(sm().getItem1Vec[1], 1);
    EXPECT_EQ(saved("usingEsaNo"), SaveValue(1));
}

// A recovery item used in the field: half the maximum back, one fewer, the save holding both.
TEST_F(CollectionSceneTest, AHealingItemUsedInTheField) {
    MainScene& s = scenePlayed();
    sm().playerLifeMax = 105;
    sm().playerLife = 20;
    for (auto& v : sm().getItem3Vec) v = 0;
    sm().getItem3Vec[1] = 2;
    tap(*s.itemBtn);
    ASSERT_NE(s.itemPop, nullptr);
    frames(8);
    tap(*s.itemPop->_mc->getChildByName("tab3HitAreaMC"));
    EXPECT_EQ(s.itemPop->tabNo, 3);
    ASSERT_FALSE(s.itemPop->itemContainerMC->itemElementVec.empty());
    tap(*s.itemPop->itemContainerMC->itemElementVec[0]->useBtn);
    ASSERT_NE(s.itemUsePop, nullptr);
    EXPECT_EQ(s.itemUsePop->itemStat, 3);
    frames(8);
    tap(*s.itemUsePop->useBtn);
    untilGone(s.itemUsePop);
    EXPECT_EQ(sm().playerLife, 20 + 52);  // the integer part of 105 × 50 / 100
    EXPECT_EQ(sm().getItem3Vec[1], 1);
    EXPECT_EQ(saved("playerLife"), SaveValue(72));
    EXPECT_EQ(saved("getItem3Vec"), SaveValue(SaveValue::VI(sm().getItem3Vec)));
}

// The recovery offer in place of a hunt at a tenth of life: pearls, a ticket, and the video's
// answers given frames after the press.
TEST_F(CollectionSceneTest, RecoveryByPearlsTicketAndAdvertAnswers) {
    MainScene& s = scenePlayed();
    sm().playerLifeMax = 100;
    sm().playerLife = 10;
    sm().pearl = 15;
    sm().adSkipTicketMax = 0;
    sm().adSkipTicketOtameshi = 0;
    s.battleStart(1);
    ASSERT_NE(s.hpKaihukuPop, nullptr);
    EXPECT_EQ(s.battleStartFlg, 0);
    frames(8);
    tap(*s.hpKaihukuPop->daiyaUseBtn);
    EXPECT_EQ(sm().playerLife, 60);
    EXPECT_EQ(sm().pearl, 5);
    untilGone(s.hpKaihukuPop);
    EXPECT_EQ(saved("pearl"), SaveValue(5));
    EXPECT_EQ(saved("playerLife"), SaveValue(60));

    struct Case {
        const char* answer;
        int life;
        bool notice;
    };
    for (const Case c :
         {Case{"canceled", 10, false}, Case{"failed", 10, true}, Case{"finished", 100, false}}) {
        SCOPED_TRACE(c.answer);
        sm().playerLife = 10;
        const int rewards = sm().logCntReward;
        s.hpKaihukuPopStart();
        ASSERT_NE(s.hpKaihukuPop, nullptr);
        frames(8);
        tap(*s.hpKaihukuPop->watchBtn);
        EXPECT_EQ(ads->placement, "hpKaihukuPop");
        frames(5);
        ads->answer(c.answer);
        frames(2);
        EXPECT_EQ(sm().playerLife, c.life);
        EXPECT_EQ(s.noAdPop != nullptr, c.notice);
        EXPECT_EQ(sm().logCntReward - rewards, c.life == 100 ? 1 : 0);
        if (s.noAdPop) {
            frames(8);
            s.noAdPop->buttonFlg |= 1;
            untilGone(s.noAdPop);
        }
        if (s.hpKaihukuPop && s.hpKaihukuPop->stat == 1) {
            frames(4);
            tap(*s.hpKaihukuPop->_mc->getChildByName("closeBtn"));
        }
        untilGone(s.hpKaihukuPop);
        EXPECT_EQ(s.hpKaihukuPop, nullptr);
        if (c.life == 100) {
            EXPECT_EQ(saved("playerLife"), SaveValue(100));
        }
    }

    // A stocked ticket pays at once and counts no video.
    sm().playerLife = 10;
    sm().adSkipTicketMax = 5;
    sm().adSkipTicketStock = 1;
    const int rewards = sm().logCntReward;
    s.hpKaihukuPopStart();
    frames(8);
    ASSERT_TRUE(s.hpKaihukuPop->ticketBtn->visible());
    tap(*s.hpKaihukuPop->ticketBtn);
    EXPECT_EQ(sm().playerLife, 100);
    EXPECT_EQ(sm().adSkipTicketStock, 0);
    EXPECT_EQ(sm().logCntReward, rewards);
    untilGone(s.hpKaihukuPop);
    EXPECT_EQ(saved("adSkipTicketStock"), SaveValue(0));
}

TEST_F(CollectionSceneTest, GridToDetailAndItsSteps) {
    MainScene& s = scenePlayed();
    for (auto& c : sm().watchFishVec) c = 0;
    Tables& t = w.pro().dataTables;
    for (int n : {2, 5, 9}) sm().watchFishVec[static_cast<std::size_t>(t.getFishZukanSortDataFishNo(n))] = 4;
    tap(*s.zukanBtn);
    ASSERT_NE(s.zukanPop, nullptr);
    frames(40);
    tap(*s.zukanPop->shownPage()->zukanContainerVec[4]);  // No.005
    ASSERT_NE(s.zukanSyousaiPop, nullptr);
    EXPECT_EQ(s.zukanSyousaiPop->zukanNo, 5);
    EXPECT_FALSE(s.zukanPop->rightBtn->visible());
    frames(8);
    tap(*s.zukanSyousaiPop->rightBtn);
    EXPECT_EQ(s.zukanSyousaiPop->zukanNo, 9);
    EXPECT_FALSE(s.zukanSyousaiPop->rightBtn->visible());
    tap(*s.zukanSyousaiPop->leftBtn);
    tap(*s.zukanSyousaiPop->leftBtn);
    EXPECT_EQ(s.zukanSyousaiPop->zukanNo, 2);
    EXPECT_FALSE(s.zukanSyousaiPop->leftBtn->visible());
    tap(*s.zukanSyousaiPop->closeBtn);
    untilGone(s.zukanSyousaiPop);
    EXPECT_EQ(s.zukanSyousaiPop, nullptr);
    EXPECT_TRUE(s.zukanPop->rightBtn->visible());
}

// The hidden fish 201, standing at No.010 between hunted fish, before its story event: from the
// page of No.009 no arrow leads right although No.011 is hunted; from No.011 the left arrow leads
// to it, and on from it to No.009.
TEST_F(CollectionSceneTest, TheDetailsArrowsAroundTheHiddenFishBeforeItsEvent) {
    w.tables["FishZukanSortData.txt"] = testsupport::zukanOrderWith(ZukanContainerMC::FISH_NO_KAME, 10);
    MainScene& s = scenePlayed();
    for (auto& c : sm().watchFishVec) c = 0;
    Tables& t = w.pro().dataTables;
    for (int n : {9, 10, 11})
        sm().watchFishVec[static_cast<std::size_t>(t.getFishZukanSortDataFishNo(n))] = 2;
    tap(*s.zukanBtn);
    ASSERT_NE(s.zukanPop, nullptr);
    frames(40);
    tap(*s.zukanPop->shownPage()->zukanContainerVec[8]);  // No.009
    ASSERT_NE(s.zukanSyousaiPop, nullptr);
    frames(8);
    EXPECT_EQ(s.zukanSyousaiPop->fishNoText->text(), "- No.009 -");
    EXPECT_FALSE(s.zukanSyousaiPop->rightBtn->visible());
    EXPECT_FALSE(s.zukanSyousaiPop->leftBtn->visible());
    tap(*s.zukanSyousaiPop->closeBtn);
    untilGone(s.zukanSyousaiPop);

    tap(*s.zukanPop->shownPage()->zukanContainerVec[10]);  // No.011
    ASSERT_NE(s.zukanSyousaiPop, nullptr);
    frames(8);
    ZukanSyousaiPop& page = *s.zukanSyousaiPop;
    EXPECT_EQ(page.fishNoText->text(), "- No.011 -");
    ASSERT_TRUE(page.leftBtn->visible());
    tap(*page.leftBtn);
    EXPECT_EQ(page.fishNoText->text(), "- No.010 -");
    EXPECT_EQ(page.fishNameText->text(), t.getFishDataName(ZukanContainerMC::FISH_NO_KAME));
    EXPECT_TRUE(page.rightBtn->visible());
    ASSERT_TRUE(page.leftBtn->visible());
    tap(*page.leftBtn);
    EXPECT_EQ(page.fishNoText->text(), "- No.009 -");
    EXPECT_FALSE(page.leftBtn->visible());
    EXPECT_TRUE(page.rightBtn->visible()) << "a step left shows the way back";
}

// The preserve and the shops open under the header: nothing of theirs, the titles first, lies
// under the header's money panel or, in the scale shop, under the scale counter, which itself
// lies clear of the money panel and the header's buttons.
TEST_F(CollectionSceneTest, TheHeaderCoversNothingOfThePreserveOrTheShops) {
    MainScene& s = scenePlayed();
    for (std::size_t i = 0; i < 12; ++i) sm().ikesuVec[i] = static_cast<int>(1 + i);
    const auto money = s.headerMC->getChildByName("moneyDaiya");
    ASSERT_NE(money, nullptr);
    // Every visible control of the dialog but its full-screen backdrop.
    auto clearOfTheHeader = [&](const rt::DisplayObjectContainer& mc, const char* what) {
        int checked = 0;
        for (const auto& child : mc.children()) {
            if (!child->visible() || child->name() == "shopHaikeiMC") continue;
            const rt::Rectangle b = testsupport::stageBounds(*child);
            if (b.width <= 0 || b.height <= 0) continue;
            ++checked;
            EXPECT_FALSE(b.intersects(testsupport::stageBounds(*money))) << what << ": " << child->name();
            if (s.urokoHeaderMC->visible()) {
                EXPECT_FALSE(b.intersects(testsupport::stageBounds(*s.urokoHeaderMC)))
                    << what << ": " << child->name();
            }
        }
        EXPECT_GE(checked, 3) << what;
    };

    tap(*s.ikesuBtn);
    ASSERT_NE(s.ikesuPop, nullptr);
    frames(8);
    ASSERT_TRUE(money->visible());
    clearOfTheHeader(*s.ikesuPop->_mc, "preserve");
    tap(*s.ikesuPop->_mc->getChildByName("closeBtn"));
    untilGone(s.ikesuPop);

    struct Case {
        int shopNo;
        bool scales;
    };
    for (const Case c : {Case{1, false}, Case{11, true}}) {
        SCOPED_TRACE(c.shopNo);
        s.shopStart(c.shopNo);
        ASSERT_NE(s.itemShopPop, nullptr);
        frames(8);
        EXPECT_EQ(s.urokoHeaderMC->visible(), c.scales);
        if (c.scales) {
            // The counters themselves are read in full: clear of the money panel and of the
            // header's buttons still shown.
            const rt::Rectangle counters = testsupport::stageBounds(*s.urokoHeaderMC);
            EXPECT_FALSE(counters.intersects(testsupport::stageBounds(*money)))
                << "the scales under the money";
            for (const char* button : {"menuBtn", "gameBtn"}) {
                const auto b = s.headerMC->getChildByName(button);
                ASSERT_NE(b, nullptr) << button;
                EXPECT_TRUE(b->visible()) << button;
                EXPECT_FALSE(counters.intersects(testsupport::stageBounds(*b))) << button;
            }
        }
        clearOfTheHeader(*s.itemShopPop->_mc, c.scales ? "scale shop" : "hunt shop");
        ASSERT_NE(s.itemShopPop->_mc->getChildByName("titleText"), nullptr);
        tap(*s.itemShopPop->closeBtn);
        untilGone(s.itemShopPop);
        ASSERT_EQ(s.itemShopPop, nullptr);
    }
}

}  // namespace
