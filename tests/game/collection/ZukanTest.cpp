// The encyclopedia grid (pages, frames, the completion rate, the 10-frame turn) and the detail
// (hunted and locked pages, the steps between hunted fish).
#include <memory>
#include <string>

#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "engine/display/TextField.h"
#include "mc/ZukanContainerListMC.h"
#include "mc/ZukanContainerMC.h"
#include "support/CollectionWorld.h"
#include "support/ZukanOrder.h"

namespace {

// The rate is the count out of 330, with one decimal that is dropped when it is zero: 1 of 330 is
// 0.303, shown as 0.3, and 33 of 330 is shown as 10. The grid has 331 numbers, but fish 201 is
// left out of the rate.
TEST(ZukanRateTest, TextsOfTheCompletionRate) {
    struct Case {
        int count;
        const char* text;
    };
    const Case cases[] = {{0, "コンプ率 0%"},      {1, "コンプ率 0.3%"},   {33, "コンプ率 10%"},
                          {100, "コンプ率 30.3%"}, {330, "コンプ率 100%"}, {165, "コンプ率 50%"}};
    for (const Case& c : cases) EXPECT_EQ(ZukanPop::completeTextOf(c.count), c.text) << c.count;
}

// Frame 1 is for a fish never hunted and frame 2 for one below its first target. Each target
// reached adds one more, and reaching it exactly is enough: with targets 5, 20 and 50, a count of
// 4 gives 2, 5 gives 3 and 50 gives 5.
TEST(ZukanFlameTest, FramesByHuntCountAgainstTheTargets) {
    struct Case {
        int count, flame;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {4, 2}, {5, 3}, {19, 3}, {20, 4}, {49, 4}, {50, 5}, {99, 5}};
    for (const Case& c : cases) EXPECT_EQ(ZukanContainerMC::flameOf(c.count, 5, 20, 50), c.flame) << c.count;
}

TEST(ZukanDetailTextTest, DescriptionHabitatAndLayer) {
    // Only the first two @ become line breaks; a third stays in the text as it is.
    EXPECT_EQ(ZukanSyousaiPop::setumeiHtmlOf("a@b@c@d"), "a<br>b<br>c@d");
    // Likewise only the first "player" is replaced by the name.
    EXPECT_EQ(ZukanSyousaiPop::seisokuOf("player と player", "ミナト"), "ミナト と player");
    // The name stays plain text: the habitat field is not markup.
    EXPECT_EQ(ZukanSyousaiPop::seisokuOf("player", "<b>"), "<b>");
    struct Case {
        int fish, table, layer;
    };
    // Fish 190 to 194 and 200 have a fixed layer that overrides the table: 192 gives 2 although
    // its table value is 5. An ordinary fish such as 7 takes the table's value unchanged.
    const Case cases[] = {{190, 3, 1}, {191, 0, 1}, {192, 5, 2}, {193, 1, 3},
                          {194, 1, 4}, {200, 0, 5}, {7, 0, 0},   {7, 4, 4}};
    for (const Case& c : cases) EXPECT_EQ(ZukanSyousaiPop::layerOf(c.fish, c.table), c.layer) << c.fish;
    EXPECT_EQ(ZukanSyousaiPop::layerTextOf(1), "海底１層");
    EXPECT_EQ(ZukanSyousaiPop::layerTextOf(5), "海底５層");
    // Layer 0 has a name of its own, while a number past 5 gives an empty text.
    EXPECT_EQ(ZukanSyousaiPop::layerTextOf(0), "ウロコ研究所");
    EXPECT_EQ(ZukanSyousaiPop::layerTextOf(6), "");
}

class ZukanWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start();
        // Hunt counts are cleared so that the rates, frames and arrows depend only on what a test
        // hunts.
        for (auto& c : sm().watchFishVec) c = 0;
    }
    // The reverse of the sort table: from a fish number to its place in the encyclopedia, found by
    // trying all 331 places. It returns 0 when the fish has none.
    int zukanOf(int fish) {
        for (int n = 1; n <= 331; ++n)
            if (tables().getFishZukanSortDataFishNo(n) == fish) return n;
        return 0;
    }
    // Hunt counts are stored by fish number, while the tests speak of encyclopedia numbers, so the
    // number is translated first. The count is set, not added to.
    void hunt(int zukanNo, int count = 1) {
        sm().watchFishVec[static_cast<std::size_t>(tables().getFishZukanSortDataFishNo(zukanNo))] = count;
    }
    std::shared_ptr<ZukanPop> openGrid() {
        auto pop = place(std::make_shared<ZukanPop>());
        pop->startPop();
        settle(*pop);
        return pop;
    }
    // A locked value of 1 opens the page of a fish not yet unlocked; the default opens the
    // ordinary page.
    std::shared_ptr<ZukanSyousaiPop> openDetail(int zukanNo, int locked = 0) {
        auto pop = place(std::make_shared<ZukanSyousaiPop>());
        pop->startPop(zukanNo, locked);
        settle(*pop);
        return pop;
    }
};

TEST_F(ZukanWorldTest, OpensOnPageOneWithoutTheBackArrows) {
    // Five catches of one fish count as one fish in the rate, hence 0.3%.
    hunt(3, 5);
    auto pop = openGrid();
    // 331 numbers at 12 to a page fill 27 pages and part of a 28th.
    EXPECT_EQ(pop->pageNoText->text(), "1/28");
    EXPECT_FALSE(pop->leftBtn->visible());
    EXPECT_FALSE(pop->left5Btn->visible());
    EXPECT_TRUE(pop->rightBtn->visible());
    EXPECT_EQ(pop->completePerText->text(), "コンプ率 0.3%");
    auto* page = pop->shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->visible());
    EXPECT_EQ(page->zukanContainerVec[0]->zukanNoText->text(), "No.001");
    // The flag is 1 for a fish not hunted yet. Cells count from 0, so cell 2 is No.003, the one
    // hunted above.
    EXPECT_EQ(page->zukanContainerVec[0]->mihakkenFlg, 1);
    EXPECT_TRUE(page->zukanContainerVec[0]->getChildByName("flame1")->visible());
    EXPECT_EQ(page->zukanContainerVec[2]->mihakkenFlg, 0);
    // The targets come from this fish's own table row, so the check holds whatever fish the sort
    // table puts at No.003.
    EXPECT_EQ(
        page->zukanContainerVec[2]->flameNo,
        ZukanContainerMC::flameOf(5, tables().getFishDataHuntMokuhyou1(page->zukanContainerVec[2]->fishNo),
                                  tables().getFishDataHuntMokuhyou2(page->zukanContainerVec[2]->fishNo),
                                  tables().getFishDataHuntMokuhyou3(page->zukanContainerVec[2]->fishNo)));
}

// A turn has two halves. The old page stays visible up to the fifth frame, where the new one takes
// its place, and the tenth frame brings the popup back to rest. The right arrow must not take taps
// in between, or a second turn could start inside the first.
TEST_F(ZukanWorldTest, ATurnLastsTenFramesAndTheArrowsWaitForIt) {
    auto pop = openGrid();
    pop->moveRight();  // as the scene acts on the tap after the dialog's frame
    // The list of pages is indexed by page number, so page 1 is at index 1.
    auto* page2 = pop->zukanContainerListVec[2].get();
    auto* page1 = pop->zukanContainerListVec[1].get();
    int n = 0;
    // The bound of 30 keeps a turn that never ends from hanging the test; the count of 10 below
    // would then fail.
    while (pop->animStat != ZukanPop::STEP_TAIKI && n < 30) {
        // Either switch being off is enough to block the arrow, so only both on together counts as
        // an error.
        EXPECT_FALSE(pop->rightBtn->mouseEnabled() && pop->rightBtn->mouseChildren()) << n;
        frame(*pop);
        ++n;
        if (n < 5) {
            EXPECT_TRUE(page1->visible()) << n;
        }
        if (n == 5) {
            EXPECT_FALSE(page1->visible());
            // The old page gets its full opacity back as it is hidden, so that it is not faded
            // when it is shown again.
            EXPECT_DOUBLE_EQ(page1->alpha(), 1);
            EXPECT_TRUE(page2->visible());
        }
    }
    EXPECT_EQ(n, 10);
    EXPECT_TRUE(pop->rightBtn->mouseEnabled());
    EXPECT_EQ(pop->pageNoText->text(), "2/28");
    EXPECT_TRUE(pop->leftBtn->visible());
    for (auto& cell : page2->zukanContainerVec) {
        EXPECT_DOUBLE_EQ(cell->alpha(), 1);
        EXPECT_DOUBLE_EQ(cell->y(), cell->homeY);
    }
}

// Three round trips, because revealing moves the cells: an offset left behind by one visit would
// add up over the next ones and show in the final y.
TEST_F(ZukanWorldTest, RevealedCellsEndOnTheirPlacesAtEveryVisit) {
    auto pop = openGrid();
    for (int i = 0; i < 3; ++i) {
        pop->moveRight();
        frames(*pop, 10);
        pop->moveLeft();
        frames(*pop, 10);
    }
    for (auto& cell : pop->zukanContainerListVec[1]->zukanContainerVec)
        EXPECT_DOUBLE_EQ(cell->y(), cell->homeY);
}

TEST_F(ZukanWorldTest, FiveAtATimeStopsAtTheEnds) {
    auto pop = openGrid();
    // The page number is set directly to reach the edge quickly. 24 + 5 would be 29 and is held at
    // 28; further down 3 - 5 would be -2 and is held at 1. Both numbers change at once, before the
    // turn's frames run.
    pop->pageNo = 24;
    pop->moveRight5();
    EXPECT_EQ(pop->pageNo, 28);
    EXPECT_FALSE(pop->rightBtn->visible());
    EXPECT_FALSE(pop->right5Btn->visible());
    frames(*pop, 10);
    auto* last = pop->shownPage();
    // 27 full pages hold 324 numbers, so the last page starts at 325. Number 331 sits in cell 6,
    // and the five cells after it are blank and hidden.
    EXPECT_EQ(last->zukanContainerVec[0]->zukanNoText->text(), "No.325");
    EXPECT_EQ(last->zukanContainerVec[6]->zukanNo, 331);
    for (int i = 7; i < 12; ++i) {
        EXPECT_EQ(last->zukanContainerVec[static_cast<std::size_t>(i)]->blankFlg, 1);
        EXPECT_FALSE(last->zukanContainerVec[static_cast<std::size_t>(i)]->visible());
    }
    pop->pageNo = 3;
    pop->moveLeft5();
    EXPECT_EQ(pop->pageNo, 1);
}

// Until its event has ended the hidden fish leaves a blank cell even when it has been hunted.
// Afterwards the cell is shown, but the completion rate still ignores the fish.
TEST_F(ZukanWorldTest, FishTwoHundredOneIsAGapUntilItsEventAndNeverCounts) {
    const int kame = zukanOf(ZukanContainerMC::FISH_NO_KAME);
    ASSERT_GT(kame, 0);
    hunt(kame, 3);
    auto pop = openGrid();
    EXPECT_EQ(pop->completePerText->text(), "コンプ率 0%");
    // The division gives the page just before the fish's own, since pages count from 1, and
    // moveRight then turns to the right one. For No.30 that is 29 / 12 = 2, so page 3, and the
    // remainder 5 is the cell.
    pop->pageNo = (kame - 1) / 12;
    pop->moveRight();
    frames(*pop, 10);
    auto& cell = pop->shownPage()->zukanContainerVec[static_cast<std::size_t>((kame - 1) % 12)];
    EXPECT_EQ(cell->blankFlg, 1);
    EXPECT_FALSE(cell->visible());
    setEvent(ZukanContainerMC::EVENT_KEY_KAME, StatusManager::EVENT_STAT_END);
    // A second grid is opened so that its cells are built with the event already over.
    auto after = openGrid();
    after->pageNo = (kame - 1) / 12;
    after->moveRight();
    frames(*after, 10);
    auto& shown = after->shownPage()->zukanContainerVec[static_cast<std::size_t>((kame - 1) % 12)];
    EXPECT_EQ(shown->blankFlg, 0);
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(after->completePerText->text(), "コンプ率 0%");
}

TEST_F(ZukanWorldTest, ATappedCellLatchesOnItsPage) {
    auto pop = openGrid();
    auto* page = pop->shownPage();
    testsupport::tapOn(w.h, *page->zukanContainerVec[5]);
    frames(*pop, 2);
    // The page keeps the tap as bit 1, with the cell's index beside it, until someone reads them.
    EXPECT_EQ(page->buttonFlg & 1, 1);
    EXPECT_EQ(page->selectContainerFlg, 5);
}

TEST_F(ZukanWorldTest, DetailArrowsFollowTheHuntedFish) {
    hunt(10, 3);
    // With a single hunted fish there is nowhere to step, so both arrows are hidden.
    auto only = openDetail(10);
    EXPECT_FALSE(only->leftBtn->visible());
    EXPECT_FALSE(only->rightBtn->visible());
    only->setVisible(false);
    hunt(4, 1);
    hunt(20, 7);
    auto pop = openDetail(10);
    EXPECT_TRUE(pop->leftBtn->visible());
    EXPECT_TRUE(pop->rightBtn->visible());
    // Steps skip numbers that were not hunted: with 4, 10 and 20 hunted, right from 10 goes
    // straight to 20. An arrow disappears when no hunted fish is left on its side.
    pop->moveRight();
    EXPECT_EQ(pop->zukanNo, 20);
    EXPECT_FALSE(pop->rightBtn->visible());
    EXPECT_TRUE(pop->leftBtn->visible());
    EXPECT_EQ(pop->fishNoText->text(), "- No.020 -");
    pop->moveLeft();
    EXPECT_EQ(pop->zukanNo, 10);
    pop->moveLeft();
    EXPECT_EQ(pop->zukanNo, 4);
    EXPECT_FALSE(pop->leftBtn->visible());
}

// The encyclopedia with the hidden fish 201 standing at No.010, between hunted fish.
class ZukanHiddenFishTest : public ZukanWorldTest {
  protected:
    // The order matters on both sides: the sort table must be replaced before the base SetUp
    // starts the world, and the hunts must follow it, because it clears all counts.
    void SetUp() override {
        w.tables["FishZukanSortData.txt"] = testsupport::zukanOrderWith(ZukanContainerMC::FISH_NO_KAME, 10);
        ZukanWorldTest::SetUp();
        for (int n : {9, 10, 11}) hunt(n);
    }
};

// Before its story event the hidden fish ends the right arrow's road: the arrow hides when it is
// the next hunted fish, even with a hunted fish beyond it. The left arrow counts it whatever the
// event, and the step leads to it; a step left shows the right arrow again. Once the event has
// ended the right arrow leads to it from the first.
TEST_F(ZukanHiddenFishTest, TheHiddenFishHidesTheRightArrowBeforeItsEventAndCountsToTheLeft) {
    // Without the fish at No.010 the arrow checks below would test an ordinary neighbour.
    ASSERT_EQ(tables().getFishZukanSortDataFishNo(10), ZukanContainerMC::FISH_NO_KAME);
    auto before = openDetail(9);
    EXPECT_FALSE(before->rightBtn->visible()) << "the next hunted fish is the hidden one";
    EXPECT_FALSE(before->leftBtn->visible());
    before->setVisible(false);

    // Starting beyond the hidden fish, the left arrow steps onto it and then past it to No.009,
    // although the event is not over.
    auto pop = openDetail(11);
    EXPECT_TRUE(pop->leftBtn->visible());
    EXPECT_FALSE(pop->rightBtn->visible());
    pop->moveLeft();
    EXPECT_EQ(pop->zukanNo, 10);
    EXPECT_EQ(pop->fishNo, ZukanContainerMC::FISH_NO_KAME);
    EXPECT_EQ(pop->fishNoText->text(), "- No.010 -");
    EXPECT_TRUE(pop->leftBtn->visible());
    EXPECT_TRUE(pop->rightBtn->visible());
    pop->moveLeft();
    EXPECT_EQ(pop->zukanNo, 9);
    EXPECT_FALSE(pop->leftBtn->visible());
    EXPECT_TRUE(pop->rightBtn->visible()) << "a step left always shows the way back";
    pop->setVisible(false);

    setEvent(ZukanContainerMC::EVENT_KEY_KAME, StatusManager::EVENT_STAT_END);
    auto after = openDetail(9);
    EXPECT_TRUE(after->rightBtn->visible());
    after->moveRight();
    EXPECT_EQ(after->zukanNo, 10);
    EXPECT_TRUE(after->rightBtn->visible());
    after->moveRight();
    EXPECT_EQ(after->zukanNo, 11);
    EXPECT_FALSE(after->rightBtn->visible());
}

TEST_F(ZukanWorldTest, CrownsAndDescriptionByTheHuntCount) {
    const int n = zukanOf(1);
    const int t1 = tables().getFishDataHuntMokuhyou1(1);
    // One catch short of the first target: the page names that target in place of the description,
    // and the first crown is not won.
    hunt(n, t1 - 1);
    // The date lists are indexed by fish number, here 1. Month and day are shown without leading
    // zeros.
    sm().watchFishDateYearVec[1] = 2024;
    sm().watchFishDateMonthVec[1] = 3;
    sm().watchFishDateDateVec[1] = 7;
    auto pop = openDetail(n);
    EXPECT_EQ(pop->noneDataText->text(), std::to_string(t1) + "匹ハント");
    EXPECT_TRUE(pop->noneDataText->visible());
    EXPECT_FALSE(pop->fishSetumeiText->visible());
    EXPECT_FALSE(pop->oukanKakutoku[0]->visible());
    EXPECT_EQ(pop->firstHuntDateText->text(), "2024/3/7");
    EXPECT_EQ(pop->mokuhyouText[0]->text(), std::to_string(t1) + "匹");
    hunt(n, t1);
    // The count was changed behind the open page, so the page has to be set again to show it.
    // Reaching the target exactly wins the first crown only; the second still shows its unwon
    // picture.
    pop->setPage(n);
    EXPECT_TRUE(pop->fishSetumeiText->visible());
    EXPECT_TRUE(pop->oukanKakutoku[0]->visible());
    EXPECT_FALSE(pop->oukanKakutoku[1]->visible());
    EXPECT_TRUE(pop->oukanDef[1]->visible());
}

// For a fish not yet unlocked the name and price turn into question marks and the first-hunt date
// stays empty. Sharing and both arrows are hidden, while the map button remains. Fish 190 has its
// layer fixed at 1, so the layer text does not depend on the table.
TEST_F(ZukanWorldTest, TheLockedPageShowsOnlyTheLayerAndTheMap) {
    const int n = zukanOf(190);
    ASSERT_GT(n, 0);
    auto pop = openDetail(n, 1);
    EXPECT_EQ(pop->fishNameText->text(), "???");
    EXPECT_EQ(pop->saleValueText->text(), "???");
    EXPECT_EQ(pop->infoSeisokuText->text(), "海底１層");
    EXPECT_TRUE(pop->mihakkenInfoMC->visible());
    EXPECT_FALSE(pop->shareBtn->visible());
    EXPECT_FALSE(pop->leftBtn->visible());
    EXPECT_FALSE(pop->rightBtn->visible());
    EXPECT_TRUE(pop->mapBtn->visible());
    EXPECT_EQ(pop->firstHuntDateText->text(), "");
}

}  // namespace
