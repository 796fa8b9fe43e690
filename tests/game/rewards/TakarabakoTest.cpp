// The treasure chest: kinds and grades over scripted draws, chest 6's fixed lists, the pages of
// 10 to 25 items with their arrows, the grant at opening and the labelled opening frames.
#include <memory>
#include <numeric>
#include <vector>

#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "engine/display/TextField.h"
#include "mc/SkipTicketCounterMC.h"
#include "mc/TakaraSyousaiContainerMC.h"
#include "mc/TakaraSyousaiContainersMC.h"
#include "mc/TakarabakoContainerMC.h"
#include "mc/TakarabakoContainersMC.h"
#include "support/RewardWorld.h"

namespace {

using SM = StatusManager;

// Returns the middle of slot r among the max - min + 1 equal slots of 0 to 1, so a draw scaled to
// min..max inclusive lands on r with no rounding risk at the slot edges. For example v(50, 1, 100)
// is 49.5 / 100 = 0.495, and 1 + floor(49.5) is 50 again.
double v(int r, int min, int max) {
    return (r - min + 0.5) / (max - min + 1);
}

TEST(TakarabakoDrawTest, KindByR) {
    struct Case {
        int gold, r, kind;
    };
    // The rows sit on both sides of the kind limits: with gold 0, r 10 is still kind 1 and 11 is
    // kind 2. Kind 7 starts at 181 for gold 0 but already at 151 for gold 1.
    const Case cases[] = {{0, 0, 1},   {0, 10, 1},  {0, 11, 2},  {0, 40, 4},  {0, 41, 5},
                          {0, 110, 5}, {0, 111, 6}, {0, 180, 6}, {0, 181, 7}, {0, 245, 7},
                          {1, 0, 1},   {1, 111, 6}, {1, 150, 6}, {1, 151, 7}, {1, 210, 7}};
    for (const Case& c : cases) {
        // The upper end of r is inclusive and depends on the chest, so the scripted value has to
        // be scaled by the same total or it would land on another r.
        const int total = c.gold ? 210 : 245;
        // Kind, then grade q (50), for each of the items; no story: grade 1 throughout.
        rt::ScriptedRandom random({v(c.r, 0, total), v(50, 1, 100)});
        const auto items = TakarabakoPop::chusen(random, c.gold, 1, 0, 0);
        // A grade 1 code is the bare kind, because higher grades add 100 per step. That is why the
        // item can be compared with the kind directly.
        EXPECT_EQ(items[1], c.kind) << "gold " << c.gold << " r " << c.r;
    }
}

TEST(TakarabakoDrawTest, GradeByStoryPowerUpAndChest) {
    struct Case {
        int gold, story, pow;
        // The two limits split q 1 to 100 into three bands, with grade 3 taking whatever lies
        // above both. In {0, 74, 1, 10, 85}, q 1 to 10 gives grade 1, 11 to 85 grade 2 and 86 to
        // 100 grade 3. A lastQ1 of 0 rules grade 1 out, and a lastQ1 of 100 leaves grade 1 alone.
        int lastQ1, lastQ2;  // the last q of grade 1 and of grade 2 (0: never)
    };
    const Case cases[] = {
        {0, 74, 1, 10, 85}, {0, 74, 0, 20, 95}, {0, 16, 1, 80, 100}, {0, 16, 0, 95, 100}, {1, 74, 1, 0, 20},
        {1, 74, 0, 0, 30},  {1, 16, 1, 15, 95}, {1, 16, 0, 30, 100}, {0, 0, 1, 100, 0},   {1, 0, 0, 100, 0},
    };
    for (const Case& c : cases) {
        for (int q = 1; q <= 100; ++q) {
            const int want = q <= c.lastQ1 ? 1 : q <= c.lastQ2 ? 2 : 3;
            ASSERT_EQ(TakarabakoPop::gradeOf(c.gold, c.story, c.pow, q), want)
                << "gold " << c.gold << " story " << c.story << " pow " << c.pow << " q " << q;
        }
    }
    EXPECT_EQ(TakarabakoPop::storyStageOf(true, true), 74) << "key 74 is tested first";
    EXPECT_EQ(TakarabakoPop::storyStageOf(true, false), 16);
    EXPECT_EQ(TakarabakoPop::storyStageOf(false, false), 0);
}

// Pins the order of draws, kind and then q for each item, even for kinds without grades. If kind 6
// skipped its q, item 3 would take 0.005 as its kind draw, which is r 1 and so kind 1, and every
// later draw would shift by one.
TEST(TakarabakoDrawTest, TheGradeCodeAndTheDrawOrder) {
    // Item 1: kind 1 (r 0), q 96 -> grade 3 with key 74 off the power-up; item 2: kind 6 (r 111),
    // q still drawn; item 3: kind 3 (r 25), q 50 -> grade 2.
    rt::ScriptedRandom random(
        {v(0, 0, 245), v(96, 1, 100), v(111, 0, 245), v(1, 1, 100), v(25, 0, 245), v(50, 1, 100)});
    const auto items = TakarabakoPop::chusen(random, 0, 2, 0, 74);
    // Items are counted from 1; index 0 stays empty.
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], SM::TAKARABAKO_ITEM_ESA_3);
    EXPECT_EQ(items[2], SM::TAKARABAKO_ITEM_UROKO);
    EXPECT_EQ(items[3], SM::TAKARABAKO_ITEM_UOBITA_2);
}

TEST(TakarabakoDrawTest, ItemCountsAndChestSixLists) {
    struct Case {
        int gold, pow, n, loupes, rare, scales;
    };
    // In each row the three chest 6 parts add up to n, for example 4 + 5 + 6 = 15, so one table
    // checks both the drawn chests and the fixed lists.
    const Case cases[] = {
        {0, 0, 10, 3, 3, 4}, {0, 1, 15, 4, 5, 6}, {1, 0, 20, 4, 6, 10}, {1, 1, 25, 5, 8, 12}};
    for (const Case& c : cases) {
        rt::SeededRandom random(9);
        const auto drawn = TakarabakoPop::chusen(random, c.gold, 1, c.pow, 16);
        // Unused places hold 0, so counting the non-zero codes after index 0 gives the number of
        // items drawn.
        const auto filled = std::count_if(drawn.begin() + 1, drawn.end(), [](int x) { return x != 0; });
        EXPECT_EQ(filled, c.n);
        EXPECT_EQ(TakarabakoPop::itemNumOf(c.gold, c.pow), c.n);
        rt::SeededRandom random6(9);
        const auto six = TakarabakoPop::chusen(random6, c.gold, 6, c.pow, 74);
        // Index 0 plus room for 30 items. The loop below indexes this vector by the size of the
        // returned one, so it must be at least as long.
        std::vector<int> expected(31, 0);
        int at = 1;
        // -1 marks a place where a loupe of any grade is right. The grade still comes from the
        // draw, while the order of loupes, rare scales and then scales is fixed.
        for (int i = 0; i < c.loupes; ++i) expected[static_cast<std::size_t>(at++)] = -1;
        for (int i = 0; i < c.rare; ++i)
            expected[static_cast<std::size_t>(at++)] = SM::TAKARABAKO_ITEM_UROKO2;
        for (int i = 0; i < c.scales; ++i)
            expected[static_cast<std::size_t>(at++)] = SM::TAKARABAKO_ITEM_UROKO;
        for (std::size_t i = 0; i < six.size(); ++i) {
            // The remainder by 100 strips the grade, so 2, 102 and 202 would all count as a loupe.
            // Places past the last item must be 0.
            if (expected[i] == -1)
                EXPECT_EQ(six[i] % 100, SM::TAKARABAKO_ITEM_LOUPE) << i;
            else
                EXPECT_EQ(six[i], expected[i]) << i;
        }
    }
}

// Fixture for the opened chest and its contents list. The reward state is started before each
// test, so a test can change sm() or the random script and only then open a chest that depends on
// them.
class TakarabakoWorldTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override { startRewards(); }
    std::shared_ptr<TakarabakoPop> chest(int gold, int no) {
        auto pop = open<TakarabakoPop>(gold, no);
        return pop;
    }
    // Reads the visibility of each cell in the grid, in order, so that a test can count how many
    // places the current page fills.
    std::vector<bool> shownCells(TakarabakoPop& pop) {
        std::vector<bool> out;
        for (auto& c : pop.takarabakoContainersMC->elementVec) out.push_back(c->visible());
        return out;
    }
};

TEST_F(TakarabakoWorldTest, PagesAndArrowsForTenToTwentyFiveItems) {
    struct Case {
        int gold, pow, pages, lastPageCells;
    };
    // Ten cells make a page: 15 items need two pages with 5 on the last, 20 fill two exactly, and
    // 25 need three with 5 on the last.
    const Case cases[] = {{0, 0, 1, 10}, {0, 1, 2, 5}, {1, 0, 2, 10}, {1, 1, 3, 5}};
    for (const Case& c : cases) {
        // A positive interval means the power-up is running and -1 means it is off. It has to be
        // set before the chest opens, since the item count and powUpFlg follow from it.
        sm().powerUpTakarabakoInterval = c.pow ? 60 : -1;
        auto pop = chest(c.gold, 1);
        auto& grid = *pop->takarabakoContainersMC;
        EXPECT_EQ(pop->powUpFlg, c.pow);
        EXPECT_EQ(pop->pageMax(), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            EXPECT_EQ(pop->pageNum, p);
            EXPECT_EQ(grid.leftBtn->visible(), p > 1);
            EXPECT_EQ(grid.takarabakoLKireMC->visible(), p > 1);
            EXPECT_EQ(grid.rightBtn->visible(), p < c.pages);
            EXPECT_EQ(grid.takarabakoRKireMC->visible(), p < c.pages);
            const auto cells = shownCells(*pop);
            EXPECT_EQ(std::count(cells.begin(), cells.end(), true), p == c.pages ? c.lastPageCells : 10);
            // This also runs on the last page, where it must do nothing; the check after the loop
            // relies on that extra call.
            pop->movePageRight();
        }
        EXPECT_EQ(pop->pageNum, c.pages) << "no page past the last";
        for (int p = c.pages; p > 1; --p) pop->movePageLeft();
        // One step more than needed: the loop is already back on page 1, and the page number must
        // not fall below it.
        pop->movePageLeft();
        EXPECT_EQ(pop->pageNum, 1);
        pop->setVisible(false);
    }
}

// Compares what the player's counters gained with the number of items. It reads them straight
// after opening, with no button pressed, so the grant cannot depend on how the dialog is closed.
TEST_F(TakarabakoWorldTest, EveryDrawnItemIsGrantedAtOpening) {
    // The counters start from zero so that their sum is this chest's grant alone.
    for (auto& n : sm().getItem1Vec) n = 0;
    for (auto& n : sm().getItem2Vec) n = 0;
    for (auto& n : sm().getItem4Vec) n = 0;
    sm().pearl = 0;
    sm().powerUpTakarabakoInterval = 30;
    // The script has to be in place before the chest opens, because the items are drawn then.
    random.set({0.37, 0.91, 0.05, 0.62, 0.44, 0.18, 0.77, 0.29});
    auto pop = chest(1, 3);
    int granted = sm().pearl;
    for (int i = 1; i <= 9; ++i) granted += sm().getItem1Vec[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 9; ++i) granted += sm().getItem2Vec[static_cast<std::size_t>(i)];
    granted += sm().getItem4Vec[1] + sm().getItem4Vec[2];
    // A gold chest with the power-up holds 25 items and each adds exactly one to some counter, so
    // a lost or doubled grant changes the sum.
    EXPECT_EQ(granted, 25);
    // Code 5 is the pearl, which goes to its own counter and not to an item list. Checking it
    // separately catches a pearl booked as another item, which the sum would hide.
    const int pearls = static_cast<int>(std::count(pop->getItemsVec.begin(), pop->getItemsVec.end(), 5));
    EXPECT_EQ(sm().pearl, pearls);
}

TEST_F(TakarabakoWorldTest, TheOpeningSoundsAndWakesTheButtonsOnItsLabels) {
    auto pop = chest(0, 1);
    EXPECT_FALSE(pop->closeBtn->mouseEnabled());
    int frameNo = 0;
    // Runs frames until the close button wakes. The limit of 60 turns a timeline that never
    // reaches its label into a failed check instead of an endless loop.
    while (!pop->closeBtn->mouseEnabled() && frameNo < 60) {
        frame(*pop);
        ++frameNo;
    }
    EXPECT_EQ(pop->_mc->currentLabel(), "enabled");
    // Exactly one play each: a label handled again on a later frame would raise the count.
    EXPECT_EQ(w.soundsPlayed("SE_boyon"), 1);
    EXPECT_EQ(w.soundsPlayed("SE_jan"), 1);
    EXPECT_TRUE(pop->takarabakoContainersMC->syousaiBtn->mouseEnabled());
}

TEST_F(TakarabakoWorldTest, AGoldChestShowsOnlyItsOwnLook) {
    auto pop = chest(1, 4);
    EXPECT_FALSE(pop->normalClose->visible());
    EXPECT_TRUE(pop->goldOpen->visible());
    // The six looks are children named _1 to _6, and only the one matching the chest number may
    // show.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(pop->goldOpen->childByName("_" + std::to_string(n))->visible(), n == 4) << n;
}

TEST_F(TakarabakoWorldTest, TheContentsListHasOneRowPerItemInDrawOrder) {
    struct Case {
        int gold, pow, rows;
    };
    for (const Case& c : {Case{0, 0, 10}, Case{1, 1, 25}}) {
        sm().powerUpTakarabakoInterval = c.pow ? 60 : -1;
        auto chestPop = chest(c.gold, 1);
        auto list = open<TakarabakoSyousaiPop>(chestPop->getItemsVec, c.gold, 1);
        auto& rows = list->takaraSyousaiContainersMC->elementVec;
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
        // Rows are 130 apart from y 20, so the tenth is at 1190 and the 25th at 3140. The
        // marginDummy sits one step below the last row, at 1320 or 3270.
        EXPECT_EQ(rows.back()->y(), 20 + 130 * (c.rows - 1));
        EXPECT_EQ(list->takaraSyousaiContainersMC->marginDummy->y(), 20 + 130 * c.rows);
        EXPECT_EQ(list->takarabakoGoldMC->visible(), c.gold == 1);
        EXPECT_EQ(list->takaraSyousaiContainersMC->container->mask(),
                  list->takaraSyousaiContainersMC->scrollMask);
        list->setVisible(false);
        chestPop->setVisible(false);
    }
}

TEST_F(TakarabakoWorldTest, ContentRowsByCode) {
    const std::pair<int, const char*> cases[] = {
        {5, "真珠 ×1"},           {101, "新鮮まきエサ ×1"}, {202, "虹のウロコルーペ ×1"},
        {203, "ウオビタンDX ×1"}, {4, "ぼろヘルメット ×1"}, {7, "レアウロコ ×1"}};
    for (auto [code, name] : cases) {
        // A hand-made list with one code at index 1 and zeros elsewhere. Item 1 becomes row 0, as
        // rows are counted from 0.
        std::vector<int> items(31, 0);
        items[1] = code;
        auto list = open<TakarabakoSyousaiPop>(items, 0, 1);
        auto& row = *list->takaraSyousaiContainersMC->elementVec.at(0);
        EXPECT_EQ(row.itemNameText->text(), name) << code;
        EXPECT_EQ(row.pearlElement->visible(), code == 5) << code;
        if (code == 5) {
            EXPECT_EQ(row.itemSetumeiText->text(), "きれいな真珠");
        }
        list->setVisible(false);
    }
}

// Fixture for the dialog shown before a chest opens. All three ticket counts start at 0, so a test
// gets the video button unless it sets tickets itself before calling kakunin(), which also lets
// the dialog settle.
class KakuninWorldTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override {
        startRewards();
        sm().adSkipTicketMax = 0;
        sm().adSkipTicketStock = 0;
        sm().adSkipTicketOtameshi = 0;
    }
    std::shared_ptr<TakarabakoKakuninPop> kakunin(int no) {
        auto pop = open<TakarabakoKakuninPop>(no);
        settle(*pop);
        return pop;
    }
};

TEST_F(KakuninWorldTest, TheChestsLookAndNameByNumber) {
    const std::pair<int, const char*> cases[] = {{1, "金の宝箱"}, {2, "おしゃれな宝箱"}, {3, "玉手箱"},
                                                 {4, "氷の宝箱"}, {5, "金の宝箱"},       {6, "金の宝箱"}};
    for (auto [no, name] : cases) {
        auto pop = kakunin(no);
        EXPECT_EQ(pop->nameText->text(), name) << no;
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(pop->takarabakoGoldMC->childByName("_" + std::to_string(n))->visible(), n == no);
        EXPECT_FALSE(pop->_haikei->visible());
        pop->setVisible(false);
    }
}

TEST_F(KakuninWorldTest, TicketStatesByTheCounts) {
    struct Case {
        int max, stock, trial, state;
        bool counter;
        std::string num;
    };
    // Stock counts only while max is above 0, so {0, 3, 0} still offers the video. Stock goes
    // before trial tickets: {3, 1, 2} gives state 1 and shows ×1. The counter follows max alone,
    // so it stays visible in {3, 0, 0} with nothing left to spend.
    const Case cases[] = {{0, 0, 0, 0, false, ""},  {0, 3, 0, 0, false, ""},  {0, 3, 2, 2, false, "×2"},
                          {3, 1, 2, 1, true, "×1"}, {3, 0, 2, 2, true, "×2"}, {3, 0, 0, 0, true, ""}};
    for (const Case& c : cases) {
        sm().adSkipTicketMax = c.max;
        sm().adSkipTicketStock = c.stock;
        sm().adSkipTicketOtameshi = c.trial;
        auto pop = kakunin(1);
        EXPECT_EQ(pop->adBtnStatus, c.state);
        EXPECT_EQ(pop->skipTicketCounterMC->visible(), c.counter);
        EXPECT_EQ(pop->watchAdBtn->visible(), c.state == 0);
        EXPECT_EQ(pop->ticketBtn->visible(), c.state != 0);
        if (c.state != 0) {
            EXPECT_EQ(pop->ticketNumText->text(), c.num);
            EXPECT_EQ(pop->otamesi->visible(), c.state == 2);
        }
        pop->setVisible(false);
    }
}

TEST_F(KakuninWorldTest, OnlyAFinishedVideoPaysAndOnlyWhileOpen) {
    auto pop = kakunin(3);
    // Taken before the first request, so the final log + 1 also proves that the canceled and
    // timed-out videos were not counted.
    const int log = sm().logCntReward;
    pop->requestAd();
    EXPECT_FALSE(pop->watchAdBtn->mouseEnabled());
    ads->answer("canceled");
    EXPECT_TRUE(pop->watchAdBtn->mouseEnabled());
    EXPECT_FALSE(pop->paidFlg);
    pop->requestAd();
    ads->answer("timeout");
    // A timeout raises the request for the no-ad notice, and like a cancel it leaves the dialog
    // usable for another try.
    EXPECT_TRUE(pop->noAdRequest);
    EXPECT_FALSE(pop->paidFlg);
    pop->requestAd();
    ads->answer("finished");
    EXPECT_TRUE(pop->paidFlg);
    EXPECT_EQ(pop->paidNo, 3);
    EXPECT_EQ(sm().logCntReward, log + 1);

    auto late = kakunin(2);
    late->requestAd();
    late->closePop();  // walked off while the video ran
    ads->answer("finished");
    EXPECT_FALSE(late->paidFlg) << "a payment after closing opens nothing";
    // Presses left over from before the close: the loop must clear both bits without acting on
    // them.
    late->buttonFlg = TakarabakoKakuninPop::BTN_WATCH | TakarabakoKakuninPop::BTN_TICKET;
    late->play_loop();
    EXPECT_EQ(late->buttonFlg, 0);
}

TEST_F(KakuninWorldTest, ATicketIsSpentOnRecountAndGivenBackWhenNoChestOpens) {
    sm().adSkipTicketMax = 3;
    sm().adSkipTicketStock = 1;
    auto pop = kakunin(1);
    // The ticket disappears after the dialog has drawn its ticket button. useTicket() has to count
    // again and refuse, or a stale button would pay for a chest.
    sm().adSkipTicketStock = 0;
    EXPECT_FALSE(pop->useTicket());
    EXPECT_FALSE(pop->paidFlg);
    EXPECT_TRUE(pop->watchAdBtn->visible()) << "buttons drawn again";
    pop->setVisible(false);
    sm().adSkipTicketStock = 2;
    auto again = kakunin(1);
    const int log = sm().logCntReward;
    EXPECT_TRUE(again->useTicket());
    EXPECT_EQ(sm().adSkipTicketStock, 1);
    // Spending a ticket leaves the video counter alone.
    EXPECT_EQ(sm().logCntReward, log);
    again->giveTicketBack();
    EXPECT_EQ(sm().adSkipTicketStock, 2);
    // A second call must change nothing, otherwise one spent ticket could be returned twice and
    // the stock would grow to 3.
    again->giveTicketBack();
    EXPECT_EQ(sm().adSkipTicketStock, 2) << "given back once";
}

TEST(TakarabakoCellTest, ItemOfEachCode) {
    using K = TakarabakoContainerMC::ItemRef;
    struct Case {
        int code, kind, itemNo;
    };
    // The remainder by 100 picks the family and the hundreds step through its grades: 202 is
    // family 2, whose first number is 4, plus 2, giving item 6. The pearl (5), an empty place (0)
    // and a grade that does not exist (106) all give kind 0 and item 0.
    const Case cases[] = {{1, 2, 1}, {101, 2, 2}, {201, 2, 3}, {2, 2, 4},   {202, 2, 6},
                          {3, 1, 1}, {203, 1, 3}, {4, 1, 4},   {104, 1, 5}, {6, 4, 1},
                          {7, 4, 2}, {5, 0, 0},   {0, 0, 0},   {106, 0, 0}};
    for (const Case& c : cases) {
        const K k = TakarabakoContainerMC::itemOf(c.code);
        EXPECT_EQ(k.kind, c.kind) << c.code;
        EXPECT_EQ(k.itemNo, c.itemNo) << c.code;
    }
}

}  // namespace
