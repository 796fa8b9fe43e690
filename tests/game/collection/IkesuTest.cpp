// The fish preserve: the list's sorts, marks, totals and sale with the sell-price power-up fixed
// at opening, and the screens around it.
#include <memory>
#include <string>
#include <vector>

#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "engine/display/TextField.h"
#include "mc/IkesuContainerElementMC.h"
#include "mc/IkesuContainerMC.h"
#include "support/CollectionWorld.h"
#include "system/MyScroll.h"

namespace {

using Key = IkesuContainerMC::Key;

// Rows in slot order (oldest first) named by their letters.
std::string shown(const std::vector<Key>& rows, int sort, int hanten) {
    // sortOrder returns places in rows, not the rows themselves. Joining the names in that order
    // gives a short string such as ACB that can be compared at once.
    std::string out;
    for (std::size_t i : IkesuContainerMC::sortOrder(rows, sort, hanten)) out += rows[i].name;
    return out;
}

TEST(IkesuSortTest, OrdersOfEveryModeBothWays) {
    // A and C tie on price and on rarity while B is both the cheapest and the rarest, so every
    // mode shows how it treats a tie as well as its main order.
    const std::vector<Key> abc = {{23, "A", 3}, {11, "B", 5}, {23, "C", 3}};
    struct Case {
        int sort;
        int hanten;
        const char* expect;
    };
    // Reversing gives the exact mirror of the normal order, ties included: ACB becomes BCA, not
    // BAC. A sort that only flipped its comparison and stayed stable would fail here.
    const Case cases[] = {
        {IkesuContainerMC::SORT_STAT_PRICE, 0, "ACB"},  // highest first, equal prices oldest first
        {IkesuContainerMC::SORT_STAT_PRICE, 1, "BCA"},  // lowest first, equal prices newest first
        {IkesuContainerMC::SORT_STAT_NYUSYU, 0, "CBA"}, {IkesuContainerMC::SORT_STAT_NYUSYU, 1, "ABC"},
        {IkesuContainerMC::SORT_STAT_RARE, 0, "BAC"},   {IkesuContainerMC::SORT_STAT_RARE, 1, "CAB"},
        {IkesuContainerMC::SORT_STAT_KANA, 0, "ABC"},   {IkesuContainerMC::SORT_STAT_KANA, 1, "CBA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(abc, c.sort, c.hanten), c.expect) << "sort " << c.sort << " hanten " << c.hanten;
}

// Ties between equal names go the other way from ties in price: the newer fish leads in the normal
// order and the older one in the reversed order.
TEST(IkesuSortTest, EqualNamesShowTheNewerFirstAndKanaFollowTheirCodes) {
    // Two fish of one name caught first and second: the second shows first.
    const std::vector<Key> same = {{10, "イワシ", 1}, {10, "イワシ", 1}};
    EXPECT_EQ(IkesuContainerMC::sortOrder(same, IkesuContainerMC::SORT_STAT_KANA, 0),
              (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(IkesuContainerMC::sortOrder(same, IkesuContainerMC::SORT_STAT_KANA, 1),
              (std::vector<std::size_t>{0, 1}));
    // Price and rarity are equal, so only the names can decide. Their first letters have rising
    // character codes in the order ア, カ, タ, which puts places 1, 2 and 0 in that order.
    const std::vector<Key> kana = {{1, "タイ", 1}, {1, "アジ", 1}, {1, "カサゴ", 1}};
    EXPECT_EQ(IkesuContainerMC::sortOrder(kana, IkesuContainerMC::SORT_STAT_KANA, 0),
              (std::vector<std::size_t>{1, 2, 0}));
}

TEST(IkesuPriceTest, PowerUpPricesAreTruncatedTimesOnePointTwo) {
    struct Case {
        int price, flg, shown;
    };
    // 23 * 1.2 = 27.6 shows as 27, so the fraction is dropped and not rounded. 530 and 5 come out
    // at exactly 636 and 6, where a product a hair too low would lose a whole unit. With the flag
    // at 0 the price passes through unchanged.
    const Case cases[] = {{11, 1, 13}, {23, 1, 27}, {530, 1, 636}, {11, 0, 11}, {0, 1, 0}, {5, 1, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(IkesuContainerElementMC::shownPrice(c.price, c.flg), c.shown) << c.price;
}

// Tests fill the preserve, locks, events and power-up first and call open afterwards, because the
// dialog reads them as it opens. After that they work on the list through the pop's
// ikesuContainerMC.
class IkesuWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override { start(); }
    // A fish number of the shipped table with that sell price.
    int fishOfPrice(int price) {
        // The search runs over fish 1 to 331 and returns the first match, so a test can ask for a
        // price without fixing a fish number.
        for (int f = 1; f <= 331; ++f)
            if (tables().getFishDataSellMax(f) == price) return f;
        // ADD_FAILURE records the failure and carries on, as a function that returns a value
        // cannot use the fatal assertions. A valid fish number still has to be returned.
        ADD_FAILURE() << "no fish of price " << price;
        return 1;
    }
    std::shared_ptr<IkesuPop> open() {
        auto pop = place(std::make_shared<IkesuPop>());
        pop->startPop(&scene);
        settle(*pop);
        return pop;
    }
};

TEST_F(IkesuWorldTest, OpensInAcquisitionOrderNewestFirstWithTheCount) {
    fillIkesu({1, 2, 3});
    auto pop = open();
    EXPECT_EQ(pop->fishNumText->text(), "3/200");
    EXPECT_EQ(pop->narabikaeText->text(), "入手順");
    auto rows = pop->ikesuContainerMC->shownOrder();
    ASSERT_EQ(rows.size(), 3u);
    // vecIndex is the fish's slot in the preserve. Slots fill from 0 in order of catching, so the
    // newest of three is in slot 2 and stands on top.
    EXPECT_EQ(rows[0]->vecIndex, 2);
    EXPECT_EQ(rows[2]->vecIndex, 0);
    EXPECT_DOUBLE_EQ(rows[0]->y(), IkesuContainerMC::ELEMENT_FIRST_Y);
    EXPECT_DOUBLE_EQ(rows[1]->y(), IkesuContainerMC::ELEMENT_FIRST_Y + IkesuContainerMC::MARGIN_Y);
    // The sell button and its grey twin are shown in turn: with no mark the grey one stands in.
    EXPECT_FALSE(pop->saleBtn->visible());
    EXPECT_TRUE(pop->saleGrayBtn->visible());
    EXPECT_EQ(scene.helpCategory, 0);
}

TEST_F(IkesuWorldTest, ThePreserveTutorialOpensItsHelpInReadAllMode) {
    // The event has to be set before open, since opening is the moment the help is called up.
    setEvent(IkesuPop::EVENT_KEY_TUT_IKESU, StatusManager::EVENT_STAT_KAISHI);
    fillIkesu({1});
    // The returned dialog is dropped at once; what is checked is what opening left in the scene.
    open();
    EXPECT_EQ(scene.helpCategory, IkesuPop::HELP_CATEGORY_IKESU);
    EXPECT_TRUE(scene.helpReadAll);
}

TEST_F(IkesuWorldTest, TappingACheckBoxMarksTheRowAndShowsTheSellButton) {
    fillIkesu({1, 2});
    auto pop = open();
    auto* row = pop->ikesuContainerMC->shownOrder()[0];
    // The sound count is taken just before the tap so that only the sound of this tap is measured.
    const int before = w.soundsPlayed("SE_BUTTON");
    testsupport::tapOn(w.h, *row->checkBoxTapAreaMC);
    // The tap takes effect as frames run, so the row, the buttons and the select-all state are
    // read only afterwards.
    frames(*pop, 2);
    EXPECT_TRUE(row->checkFlg);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), before + 1);
    EXPECT_TRUE(pop->saleBtn->visible());
    EXPECT_FALSE(pop->saleGrayBtn->visible());
    EXPECT_FALSE(pop->ikesuContainerMC->allSelectFlg);
    testsupport::tapOn(w.h, *pop->ikesuContainerMC->shownOrder()[1]->checkBoxTapAreaMC);
    frames(*pop, 2);
    // Marking the last open row by hand turns select-all on as well, with no press of its own
    // button.
    EXPECT_TRUE(pop->ikesuContainerMC->allSelectFlg);
    EXPECT_TRUE(pop->checkMark->getChildByName("check")->visible());
}

TEST_F(IkesuWorldTest, ReversingKeepsTheMarksAndChangingTheSortClearsThem) {
    fillIkesu({1, 2, 3});
    auto pop = open();
    // This marks slot 2, the top row. Reversing brings slot 0 to the top and the count of 1 shows
    // that the mark was kept.
    pop->ikesuContainerMC->shownOrder()[0]->checkSyori();
    pop->startChangeHanten();
    EXPECT_EQ(pop->getFishNum(), 1);
    EXPECT_EQ(pop->ikesuContainerMC->shownOrder()[0]->vecIndex, 0);
    // The list already stands in acquisition order, yet choosing that order again still clears the
    // marks.
    pop->ikesuContainerMC->changeSortMode(IkesuContainerMC::SORT_STAT_NYUSYU);
    EXPECT_EQ(pop->getFishNum(), 0);
    // The reverse switch outlives a change of mode.
    EXPECT_EQ(pop->ikesuContainerMC->shownOrder()[0]->vecIndex, 0);
}

TEST_F(IkesuWorldTest, SellingShiftsTheSlotsAndPaysTheShownPrices) {
    const int f11 = fishOfPrice(20);
    fillIkesu({f11, 2, 3, 4, 5});
    sm().money = 100;
    auto pop = open();
    // Rows are picked by slot, not by position on screen, because the list shows the newest first.
    // Slots 1 and 3 hold fish 2 and 4.
    for (auto* row : pop->ikesuContainerMC->shownOrder())
        if (row->vecIndex == 1 || row->vecIndex == 3) row->checkSyori();
    // The total is read before the sale, which leaves nothing marked.
    const int total = pop->getMoneyNum();
    EXPECT_EQ(total, tables().getFishDataSellMax(2) + tables().getFishDataSellMax(4));
    pop->startSale();
    EXPECT_EQ(sm().money, 100 + total);
    // The remaining fish close up towards slot 0 in their old order, and the two slots freed at
    // the end become 0.
    EXPECT_EQ(std::vector<int>(sm().ikesuVec.begin(), sm().ikesuVec.begin() + 5),
              (std::vector<int>{f11, 3, 5, 0, 0}));
    EXPECT_EQ(pop->fishNumText->text(), "3/200");
    EXPECT_EQ(pop->getFishNum(), 0);
}

TEST_F(IkesuWorldTest, ThePowerUpRunningAtOpeningHoldsForTheListsLife) {
    const int f = fishOfPrice(20);
    fillIkesu({f, f});
    // The power-up is running when the list opens, so each fish priced 20 shows 20 * 1.2 = 24 and
    // the pair 48. The row, the total, the sale dialog and the payment must all agree on that
    // after the power-up ends.
    sm().powerUpSellInterval = 60;
    sm().money = 0;
    auto pop = open();
    sm().powerUpSellInterval = -1;  // ends while the screen is open
    pop->pushAllSelect();
    EXPECT_EQ(pop->ikesuContainerMC->shownOrder()[0]->moneyText->text(), "24");
    EXPECT_EQ(pop->getMoneyNum(), 48);
    auto sale = place(std::make_shared<IkesuSalePop>());
    sale->startPop(pop->getFishNum(), pop->getMoneyNum());
    EXPECT_EQ(sale->fishNumText->text(), "2 匹");
    EXPECT_EQ(sale->moneyText->text(), "48");
    pop->startSale();
    EXPECT_EQ(sm().money, 48);
}

TEST_F(IkesuWorldTest, WithoutThePowerUpAtOpeningPricesStayPlain) {
    const int f = fishOfPrice(20);
    fillIkesu({f});
    sm().money = 0;
    auto pop = open();
    sm().powerUpSellInterval = 300;  // starts while the screen is open
    pop->pushAllSelect();
    pop->startSale();
    // The mirror of the case above: a power-up that starts too late leaves the payment at 20, not
    // 24.
    EXPECT_EQ(sm().money, 20);
}

TEST_F(IkesuWorldTest, SellingNearTheCapStopsTheMoneyThere) {
    fillIkesu({1, 2});
    // Only 5 more fit in the purse. The money stops at MONEY_MAX and both fish are gone all the
    // same.
    sm().money = StatusManager::MONEY_MAX - 5;
    auto pop = open();
    pop->pushAllSelect();
    pop->startSale();
    EXPECT_EQ(sm().money, StatusManager::MONEY_MAX);
    EXPECT_EQ(sm().checkIkesuFishNum(), 0);
}

TEST_F(IkesuWorldTest, LockedFishCannotBeMarkedAndAnAllLockedListIsNotAllSelected) {
    fillIkesu({1, 2});
    // Locks are kept by slot, side by side with ikesuVec, and are set before opening.
    sm().ikesuLockVec[0] = 1;
    sm().ikesuLockVec[1] = 1;
    auto pop = open();
    pop->pushAllSelect();
    frame(*pop);
    EXPECT_EQ(pop->getFishNum(), 0);
    EXPECT_FALSE(pop->ikesuContainerMC->allSelectFlg);
    // This sets the flag of a check box press on each row directly, going round select-all, to
    // show that the row's own path refuses a locked fish too.
    for (auto* row : pop->ikesuContainerMC->shownOrder()) row->buttonFlg = IkesuContainerElementMC::BTN_CHECK;
    frame(*pop);
    EXPECT_EQ(pop->getFishNum(), 0);
}

TEST_F(IkesuWorldTest, AnEmptyPreserveHasOnlyItsBase) {
    fillIkesu({});
    auto pop = open();
    EXPECT_TRUE(pop->ikesuContainerMC->getFishVec.empty());
    EXPECT_TRUE(pop->ikesuContainerMC->shownOrder().empty());
    // A test for all rows marked would be true of a list with no rows, so the empty list needs its
    // own answer.
    EXPECT_FALSE(pop->ikesuContainerMC->allSelectFlg);
    EXPECT_EQ(pop->fishNumText->text(), "0/200");
}

// A full preserve: the list keeps a row for every fish but row clips only for its window.
class IkesuFullListTest : public IkesuWorldTest {
  protected:
    void fillFull(std::size_t count) {
        std::vector<int> fish;
        // 37 and 300 share no factor, so the first 300 numbers are all different and lie between 1
        // and 300: 1, 38, 75, and 34 at i = 9. With no fish repeated, comparing fish numbers also
        // proves the places.
        for (std::size_t i = 0; i < count; ++i) fish.push_back(static_cast<int>(1 + (i * 37) % 300));
        fillIkesu(fish);
    }
    // The fish numbers the placed clips show, top to bottom.
    static std::vector<int> placedFish(const IkesuContainerMC& list) {
        std::vector<int> out;
        for (auto* row : list.shownOrder()) out.push_back(row->enemyNo);
        return out;
    }
    // The fish numbers the shown order puts at places [from, from + n).
    std::vector<int> orderedFish(const IkesuContainerMC& list, std::size_t from, std::size_t n) {
        // The lookup has two steps: shownFish gives, for a place on screen, the index of its entry
        // in getFishVec, and that entry holds the fish. A range that runs past the end is cut
        // short.
        std::vector<int> out;
        for (std::size_t p = from; p < from + n && p < list.shownFish().size(); ++p)
            out.push_back(list.getFishVec[list.shownFish()[p]].enemyNo);
        return out;
    }
    // Scrolls the list to the fraction (1 top, 0 bottom) and lets it settle a frame.
    void scrollTo(IkesuPop& pop, double fraction) {
        pop.ikesuContainerMC->myScroll->OrderDepth(fraction);
        frame(pop);
    }
};

// getFishVec and shownFish cover all 200 fish, while shownOrder returns only the clips now placed.
// The test compares the two at the top, at the end and after coming back.
TEST_F(IkesuFullListTest, OnlyTheWindowHasRowClipsAndTheyFollowTheScroll) {
    fillFull(200);
    auto pop = open();
    IkesuContainerMC& list = *pop->ikesuContainerMC;
    ASSERT_EQ(list.getFishVec.size(), 200u);
    ASSERT_EQ(list.shownFish().size(), 200u);
    const std::size_t window = list.shownOrder().size();
    // The window is held to a range and not to one exact number; what matters is that it stays
    // near 10 clips for 200 fish.
    EXPECT_GE(window, 6u);
    EXPECT_LE(window, 10u);
    EXPECT_EQ(placedFish(list), orderedFish(list, 0, window));
    // Every clip stands at the place of the fish it shows.
    for (std::size_t i = 0; i < window; ++i)
        EXPECT_DOUBLE_EQ(list.shownOrder()[i]->y(), IkesuContainerMC::ELEMENT_FIRST_Y +
                                                        IkesuContainerMC::MARGIN_Y * static_cast<double>(i));

    scrollTo(*pop, 0);  // the end of the list
    auto rows = list.shownOrder();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->enemyNo, list.getFishVec[list.shownFish().back()].enemyNo);
    // The 200th row stands 199 margins below the first, so a clip is placed by its fish's position
    // in the whole list, not in the window.
    EXPECT_DOUBLE_EQ(rows.back()->y(), IkesuContainerMC::ELEMENT_FIRST_Y + IkesuContainerMC::MARGIN_Y * 199);
    // The stop halfway makes the clips change fish once more before the list returns to the top.
    scrollTo(*pop, 0.5);
    scrollTo(*pop, 1);
    EXPECT_EQ(placedFish(list), orderedFish(list, 0, list.shownOrder().size()));
    // Clips are handed on, not made again, however far the list goes.
    EXPECT_LE(list.rowClipCount(), window + 2);
}

TEST_F(IkesuFullListTest, TheScrollMeasuresEveryRowNotOnlyThoseWithClips) {
    // Each further fish lengthens the scroll by one row's margin (one kind of fish throughout, so
    // that every row has the same figure).
    double distance[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The round brackets matter: they make 199 or 200 copies of fish 1, where braces would
        // make a list of just two fish.
        fillIkesu(std::vector<int>(199 + static_cast<std::size_t>(i), 1));
        auto pop = open();
        distance[i] = pop->ikesuContainerMC->myScroll->DISTANCE;
        pop->_delete();
    }
    // 150 margins is far more than the window of at most 10 rows could account for.
    EXPECT_GT(distance[0], IkesuContainerMC::MARGIN_Y * 150);
    EXPECT_DOUBLE_EQ(distance[1] - distance[0], IkesuContainerMC::MARGIN_Y);
}

TEST_F(IkesuFullListTest, MarksFollowTheFishWhenClipsAreHandedOn) {
    fillFull(200);
    auto pop = open();
    IkesuContainerMC& list = *pop->ikesuContainerMC;
    auto* top = list.shownOrder()[0];
    // The slot is remembered because the clip itself may show another fish after the scroll; from
    // there on, fish are recognised by vecIndex.
    const int topSlot = top->vecIndex;
    top->checkSyori();
    scrollTo(*pop, 0);
    // The clips now at the end show no mark: the marked fish is far above.
    for (auto* row : list.shownOrder()) EXPECT_FALSE(row->checkFlg) << row->vecIndex;
    // A tap on a clip at the end marks the fish it shows now.
    auto* last = list.shownOrder().back();
    const int lastSlot = last->vecIndex;
    testsupport::tapOn(w.h, *last->checkBoxTapAreaMC);
    frames(*pop, 2);
    EXPECT_EQ(pop->getFishNum(), 2);
    scrollTo(*pop, 1);
    EXPECT_EQ(list.shownOrder()[0]->vecIndex, topSlot);
    EXPECT_TRUE(list.shownOrder()[0]->checkFlg);
    EXPECT_TRUE(list.shownOrder()[0]->checkMC->getChildByName("check")->visible());
    int marked = 0;
    // The marks are counted in getFishVec, which holds an entry for every fish, since the clips
    // know only the few in the window.
    for (const auto& row : list.getFishVec)
        if (row.checkFlg) {
            ++marked;
            EXPECT_TRUE(row.vecIndex == topSlot || row.vecIndex == lastSlot) << row.vecIndex;
        }
    EXPECT_EQ(marked, 2);
    // Selling pays exactly those two and leaves 198.
    const int total = pop->getMoneyNum();
    sm().money = 0;
    pop->startSale();
    EXPECT_EQ(sm().money, total);
    EXPECT_EQ(pop->fishNumText->text(), "198/200");
}

TEST_F(IkesuFullListTest, SelectAllMarksRowsOutsideTheWindowToo) {
    fillFull(200);
    auto pop = open();
    pop->pushAllSelect();
    frame(*pop);
    EXPECT_EQ(pop->getFishNum(), 200);
    EXPECT_TRUE(pop->ikesuContainerMC->allSelectFlg);
    scrollTo(*pop, 0);
    // These clips had no place at the end of the list when select-all was pressed, so their marks
    // must come from the stored rows.
    for (auto* row : pop->ikesuContainerMC->shownOrder()) EXPECT_TRUE(row->checkFlg) << row->vecIndex;
    // A second press with everything marked takes all the marks off again.
    pop->pushAllSelect();
    frame(*pop);
    EXPECT_EQ(pop->getFishNum(), 0);
    for (auto* row : pop->ikesuContainerMC->shownOrder())
        EXPECT_TRUE(row->checkMC->getChildByName("none")->visible()) << row->vecIndex;
}

}  // namespace
