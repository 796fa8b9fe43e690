// The item bag (tabs, use buttons by context and the battle's flags), the item use display (the
// drop, the pause, the fade and the effects) and the hit-point recovery offer.
#include <memory>
#include <string>
#include <vector>

#include "Pop/HpKaihukuPop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemUsePop.h"
#include "engine/display/TextField.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemContainerMC.h"
#include "mc/ItemKinds.h"
#include "mc/SkipTicketCounterMC.h"
#include "support/CollectionWorld.h"
#include "support/LateAds.h"
#include "system/Ad/AdManager.h"

namespace {

// The three contexts in which the bag can open. They decide the tab it starts on, 2, 1 and 3 in
// this order, and which rows get a use button.
constexpr int MAIN = StatusManager::ITEM_USE_STAT_MAIN;
constexpr int BATTLE = StatusManager::ITEM_USE_STAT_BATTLE;
constexpr int KAIHUKU = StatusManager::ITEM_USE_STAT_KAIHUKU;

TEST(ItemUseButtonTest, ContextTimesKind) {
    struct Case {
        int kind, item, context;
        bool shown;
    };
    // Kind 1 can be used only in battle, kind 2 only in the field, and kind 3 in the field and
    // from the recovery offer. Kind 4 depends on the item as well: 25 and 28 have the button in
    // the field, item 1 has not.
    const Case cases[] = {
        {1, 1, MAIN, false},    {1, 1, BATTLE, true},    {1, 1, KAIHUKU, false}, {2, 1, MAIN, true},
        {2, 4, MAIN, true},     {2, 7, MAIN, true},      {2, 9, MAIN, true},     {2, 8, BATTLE, false},
        {2, 1, BATTLE, false},  {2, 1, KAIHUKU, false},  {3, 2, MAIN, true},     {3, 2, BATTLE, false},
        {3, 2, KAIHUKU, true},  {4, 1, MAIN, false},     {4, 25, MAIN, true},    {4, 28, MAIN, true},
        {4, 25, BATTLE, false}, {4, 25, KAIHUKU, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemContainerElementMC::useShownOf(c.kind, c.item, c.context), c.shown)
            << c.kind << "/" << c.item << " in " << c.context;
}

TEST(HpKaihukuRuleTest, RedAtATenthAndHalfARefillRoundedUp) {
    // The limit itself counts as red: 10 of 100 is red and 11 is not.
    EXPECT_TRUE(HpKaihukuPop::isRed(10, 100));
    EXPECT_FALSE(HpKaihukuPop::isRed(11, 100));
    // Half of 101 is rounded up to 51. From 90 that would give 141, so it is cut to the maximum of
    // 101; from 10 it gives 61.
    EXPECT_EQ(HpKaihukuPop::halfRefillOf(90, 101), 101);
    EXPECT_EQ(HpKaihukuPop::halfRefillOf(10, 101), 61);
    EXPECT_EQ(HpKaihukuPop::halfRefillOf(10, 100), 60);
}

// Every test starts with an empty bag and adds just the items it needs, so the rows it finds are
// exactly those it put in. Counts have to be set before openBag.
class ItemWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start();
        for (auto* v : {&sm().getItem1Vec, &sm().getItem2Vec, &sm().getItem3Vec, &sm().getItem4Vec})
            for (auto& n : *v) n = 0;
    }
    std::vector<std::pair<int, bool>> rows(const ItemPop& bag) {
        std::vector<std::pair<int, bool>> out;
        // Each row is reduced to its item number and whether its use button shows, in the order of
        // the list.
        for (auto& r : bag.itemContainerMC->itemElementVec) out.push_back({r->itemNo, r->useBtn->visible()});
        return out;
    }
    std::shared_ptr<ItemPop> openBag(int context, bool uo = false, bool heru = false, bool omamori = false) {
        auto bag = place(std::make_shared<ItemPop>());
        bag->startPop(context, uo, heru, omamori);
        settle(*bag);
        return bag;
    }
};

TEST_F(ItemWorldTest, EachContextOpensOnItsTab) {
    // Tab numbers and vector numbers do not match for the first two: getItem1Vec fills tab 2 and
    // getItem2Vec fills tab 1, while getItem3Vec fills tab 3. Each vector gets a different item
    // number so that a mix-up would show.
    sm().getItem1Vec[1] = 2;
    sm().getItem2Vec[3] = 1;
    sm().getItem3Vec[2] = 4;
    struct Case {
        int context, tab, item;
    };
    for (const Case c : {Case{MAIN, 2, 1}, Case{BATTLE, 1, 3}, Case{KAIHUKU, 3, 2}}) {
        auto bag = openBag(c.context);
        EXPECT_EQ(bag->itemContainerMC->itemStat, c.tab);
        // This one is fatal because the lines below read row 0.
        ASSERT_EQ(bag->itemContainerMC->itemElementVec.size(), 1u);
        EXPECT_EQ(bag->itemContainerMC->itemElementVec[0]->itemNo, c.item);
        EXPECT_TRUE(bag->itemContainerMC->itemElementVec[0]->useBtn->visible());
        bag->setVisible(false);
    }
}

TEST_F(ItemWorldTest, BattleFlagsHideTheirFamiliesAndTheRevivalCharmNeverShows) {
    for (int i = 1; i <= 9; ++i) sm().getItem2Vec[static_cast<std::size_t>(i)] = 1;
    struct Case {
        bool uo, heru, omamori;
        std::vector<int> usable;
    };
    // With no flag, items 1 to 8 are usable. The first flag takes away 1 to 3, the second 4 to 6
    // and the third 7 and 8. Item 9 is in the bag each time and never has the button.
    const Case cases[] = {{false, false, false, {1, 2, 3, 4, 5, 6, 7, 8}},
                          {true, false, false, {4, 5, 6, 7, 8}},
                          {false, true, false, {1, 2, 3, 7, 8}},
                          {false, false, true, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        auto bag = openBag(BATTLE, c.uo, c.heru, c.omamori);
        std::vector<int> usable;
        for (auto [item, shown] : rows(*bag))
            if (shown) usable.push_back(item);
        EXPECT_EQ(usable, c.usable);
        // Going to another tab and back must give the same buttons, so the flags have to last
        // beyond the opening.
        bag->changeTab(2);
        bag->changeTab(1);
        usable.clear();
        for (auto [item, shown] : rows(*bag))
            if (shown) usable.push_back(item);
        EXPECT_EQ(usable, c.usable) << "after a tab change";
        bag->setVisible(false);
    }
}

TEST_F(ItemWorldTest, TreasuresShowLookOnlyOnThePhotosAndEmptyTabsTheNotice) {
    sm().getItem4Vec[1] = 10;
    sm().getItem4Vec[26] = 1;
    auto bag = openBag(MAIN);
    // The field context opens on tab 2, which has nothing in it here.
    EXPECT_TRUE(bag->nonItemMC->visible());
    const int before = w.soundsPlayed("SE_BUTTON");
    bag->changeTab(4);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), before + 1);
    EXPECT_FALSE(bag->nonItemMC->visible());
    EXPECT_EQ(rows(*bag), (std::vector<std::pair<int, bool>>{{1, false}, {26, true}}));
    EXPECT_EQ(bag->itemContainerMC->itemElementVec[1]->inText->text(), "見る");
    EXPECT_EQ(bag->itemContainerMC->itemElementVec[0]->itemNumText->text(), "×10");
    // Pressing the tab that is already open does nothing, so no second sound is played.
    bag->changeTab(4);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), before + 1);
}

TEST_F(ItemWorldTest, AUseTapIsReportedAndTheFirstRowWins) {
    sm().getItem1Vec[1] = 1;
    sm().getItem1Vec[4] = 1;
    auto bag = openBag(MAIN);
    // The second row holds item 4, since items with a count of 0 get no row. The list reports the
    // item number and the tab, and not the position of the row.
    testsupport::tapOn(w.h, *bag->itemContainerMC->itemElementVec[1]->useBtn);
    frames(*bag, 2);
    EXPECT_EQ(bag->itemContainerMC->selectItemNo, 4);
    EXPECT_EQ(bag->itemContainerMC->selectItemStat, 2);
}

// The effect is followed frame by frame: tojoEnsyutuChuStat moves to 2 for the pause and to 3 for
// the fade, and the callback ends the loop.
TEST_F(ItemWorldTest, TheDropFallsPausesAndFadesToTheCallback) {
    sm().getItem1Vec[1] = 2;
    auto use = place(std::make_shared<ItemUsePop>());
    use->startPop(1, ItemKinds::ITEM_SYUBETSU_2);
    settle(*use);
    int called = 0;
    int callbackFrame = 0;
    use->startUseItem(&scene, [&] { ++called; });
    // Taps are off from the start of the effect, and the dialog itself turns invisible through its
    // alpha while the item falls.
    EXPECT_FALSE(scene.tapOn);
    EXPECT_DOUBLE_EQ(use->alpha(), 0);
    std::vector<double> ys;
    int n = 0;
    int pauseStart = 0, fadeStart = 0;
    // The limit of 200 frames ends the loop if the callback never comes; callbackFrame then stays
    // 0 and the check below fails.
    while (n < 200 && called == 0) {
        frame(*use);
        ++n;
        // The height is read after the frame has run, so ys[0] belongs to frame 1 and ys[35] to
        // frame 36.
        ys.push_back(scene.effect->y());
        if (use->tojoEnsyutuChuStat == 2 && pauseStart == 0) pauseStart = n;
        if (use->tojoEnsyutuChuStat == 3 && fadeStart == 0) fadeStart = n;
        if (called) callbackFrame = n;
    }
    ASSERT_GE(ys.size(), 36u);
    // The fall follows a quarter sine wave from -195 to 530, fast at first and slowing down.
    // Halfway, at frame 18, it has already covered 0.707 of the 725, which puts it at about 318.
    EXPECT_NEAR(ys[0], -195 + 725 * std::sin(1.0 / 36 * M_PI / 2), 0.06);
    EXPECT_NEAR(ys[17], -195 + 725 * std::sin(18.0 / 36 * M_PI / 2), 0.06);
    EXPECT_DOUBLE_EQ(ys[35], 530);
    // The fall takes 36 frames, the pause 12 more up to frame 48, and the fade 20, so the callback
    // comes in frame 68.
    EXPECT_EQ(pauseStart, 36);
    EXPECT_EQ(fadeStart, 48);
    EXPECT_EQ(callbackFrame, 48 + 20);
    // The clip belongs to the scene and is used again, so it is hidden and put back to its
    // starting height and full alpha.
    EXPECT_FALSE(scene.effect->visible());
    EXPECT_DOUBLE_EQ(scene.effect->y(), -195);
    EXPECT_DOUBLE_EQ(scene.effect->alpha(), 1);
}

TEST_F(ItemWorldTest, BaitBecomesTheItemInUseForThreeMinutes) {
    sm().getItem1Vec[2] = 2;
    // The 40 left from earlier bait is replaced, not added to: the result is 180 and not 220.
    sm().esaInterval = 40;
    const auto e = ItemUsePop::applyItemEffect(ItemKinds::ITEM_SYUBETSU_2, 2);
    EXPECT_EQ(sm().usingEsaNo, 2);
    EXPECT_EQ(sm().esaInterval, 180);
    EXPECT_EQ(sm().getItem1Vec[2], 1);
    EXPECT_TRUE(e.inputOn);
    EXPECT_TRUE(e.placeFish);
    EXPECT_TRUE(e.esaDisp);
    // Item 7 is of the same kind as the bait but does not ask for fish to be placed, so the flags
    // depend on the item as well as on the kind.
    const auto fin = ItemUsePop::applyItemEffect(ItemKinds::ITEM_SYUBETSU_2, 7);
    EXPECT_TRUE(fin.inputOn);
    EXPECT_FALSE(fin.placeFish);
    sm().getItem3Vec[1] = 1;
    sm().playerLifeMax = 101;
    sm().playerLife = 101;
    const auto heal = ItemUsePop::applyItemEffect(ItemKinds::ITEM_SYUBETSU_3, 1);
    EXPECT_EQ(sm().getItem3Vec[1], 0);  // consumed at full life too
    EXPECT_TRUE(heal.hpGauge);
}

using testsupport::LateAds;

// The advert manager is replaced by one that holds its answer until the test calls answer, so a
// test can let frames pass or remove the dialog in between. Life starts at 10 of 100, right on the
// red limit.
class HpKaihukuWorldTest : public ItemWorldTest {
  protected:
    void SetUp() override {
        ItemWorldTest::SetUp();
        auto ads = std::make_unique<LateAds>();
        // The plain pointer has to be taken before the move below empties the local one. The local
        // hides the member of the same name, hence this->.
        this->ads = ads.get();
        w.root->adManager = std::move(ads);
        sm().playerLifeMax = 100;
        sm().playerLife = 10;
    }
    std::shared_ptr<HpKaihukuPop> open() {
        auto pop = place(std::make_shared<HpKaihukuPop>());
        pop->startPop();
        settle(*pop);
        return pop;
    }
    // Not owned: the object belongs to adManager of the root and is valid as long as that holds
    // it.
    LateAds* ads = nullptr;
};

TEST_F(HpKaihukuWorldTest, TheGaugeAndTheButtonsAtOpening) {
    // One pearl short of the price of 10.
    sm().pearl = 9;
    auto pop = open();
    EXPECT_EQ(pop->hpText->text(), "10/100");
    EXPECT_TRUE(pop->bar->getChildByName("_red")->visible());
    EXPECT_DOUBLE_EQ(pop->bar->scaleX(), 0.1);
    EXPECT_TRUE(pop->nonDaiyaUseBtn->visible());
    EXPECT_FALSE(pop->daiyaUseBtn->visible());
    // Calling the purchase directly, without its button, is refused as well and leaves the life as
    // it was.
    EXPECT_FALSE(pop->useDaiya());
    EXPECT_EQ(sm().playerLife, 10);
    EXPECT_TRUE(pop->watchBtn->visible());
    EXPECT_FALSE(pop->ticketBtn->visible());
    EXPECT_FALSE(pop->skipTicketCounterMC->visible());
}

TEST_F(HpKaihukuWorldTest, AdvertAnswersAsTheyComeFramesLater) {
    struct Case {
        const char* result;
        int life;
        bool noAd;
        int rewardLog;
    };
    // Only a finished advert refills the life and adds to the reward log. A cancelled one changes
    // nothing and brings no notice, and any other word, even an unknown one, counts as no advert.
    const Case cases[] = {{"finished", 100, false, 1},
                          {"canceled", 10, false, 0},
                          {"failed", 10, true, 0},
                          {"timeout", 10, true, 0},
                          {"weird", 10, true, 0}};
    for (const Case& c : cases) {
        // The finished case leaves the life at 100, so every case starts again from 10.
        sm().playerLife = 10;
        const int logBefore = sm().logCntReward;
        auto pop = open();
        pop->requestAd();
        EXPECT_EQ(ads->placement, "hpKaihukuPop");
        frames(*pop, 5);
        ads->answer(c.result);
        EXPECT_EQ(sm().playerLife, c.life) << c.result;
        EXPECT_EQ(pop->noAdRequest, c.noAd) << c.result;
        EXPECT_EQ(sm().logCntReward - logBefore, c.rewardLog) << c.result;
        pop->setVisible(false);
    }
}

TEST_F(HpKaihukuWorldTest, ALateAnswerReachesNoDeletedOffer) {
    auto pop = open();
    pop->requestAd();
    pop->closePop();
    frames(*pop, 8);
    pop->_delete();
    // This drops the test's own hold on the dialog, so the answer below arrives after the dialog
    // is gone and must neither reach it nor heal the player.
    pop.reset();
    ads->answer("finished");
    EXPECT_EQ(sm().playerLife, 10);
}

TEST_F(HpKaihukuWorldTest, PearlsHealHalfAndATrialTicketRefills) {
    sm().pearl = 30;
    sm().playerLifeMax = 101;
    sm().playerLife = 90;
    auto pop = open();
    EXPECT_TRUE(pop->useDaiya());
    // Half of 101 rounded up is 51, and 90 + 51 is cut to 101.
    EXPECT_EQ(sm().playerLife, 101);
    EXPECT_EQ(sm().pearl, 20);
    sm().playerLife = 5;
    sm().adSkipTicketOtameshi = 2;
    // A new offer is opened because the kind of button is chosen at opening, when the tickets must
    // already be there.
    auto ticket = open();
    EXPECT_EQ(ticket->adBtnStatus, StatusManager::ADWATCH_STAT_TICKET_OTAMESHI);
    EXPECT_TRUE(ticket->otamesi->visible());
    EXPECT_EQ(ticket->ticketNumText->text(), "×2");
    EXPECT_TRUE(ticket->useTicket());
    EXPECT_EQ(sm().adSkipTicketOtameshi, 1);
    // A ticket refills completely: from 5, the half refill would have stopped at 56.
    EXPECT_EQ(sm().playerLife, 101);
}

TEST_F(HpKaihukuWorldTest, ATicketGoneMeanwhileRefillsNothing) {
    sm().adSkipTicketMax = 3;
    sm().adSkipTicketStock = 1;
    auto pop = open();
    EXPECT_EQ(pop->adBtnStatus, StatusManager::ADWATCH_STAT_TICKET_STOCK);
    sm().adSkipTicketStock = 0;  // spent by another offer
    // The ticket is checked again when it is used, not only at opening. With none left the offer
    // heals nothing and goes back to the advert button.
    EXPECT_FALSE(pop->useTicket());
    EXPECT_EQ(sm().playerLife, 10);
    EXPECT_EQ(pop->adBtnStatus, StatusManager::ADWATCH_STAT_NORMAL);
    EXPECT_TRUE(pop->watchBtn->visible());
}

}  // namespace
