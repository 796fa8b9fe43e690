// The help viewer and its index over the real root: the pages of each category, paging with the
// arrows, read-all hiding close until the last page, the end callback run once at the close,
// and the index cards' bits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "PopWorld.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

using poptest::PopWorldTest;
using testsupport::tapOn;

// The fixture opens a HelpPop in the shared popup world and reads its state back in short forms,
// so one test line can check a whole screen. The tests drive the popup by hand: they tap, read
// buttonFlg, clear it and call the matching move or close.
class HelpPopTest : public PopWorldTest {
  protected:
    // The popup is placed before startPop runs, and eight steps pass before a test sees it. No
    // play_loop call is made here, so a test that needs one, like the close test, makes it itself.
    std::shared_ptr<HelpPop> open(int category, bool readAll = false, std::function<void()> end = {}) {
        auto pop = std::make_shared<HelpPop>();
        place(pop);
        pop->startPop(category, readAll, std::move(end));
        h().step(8);
        return pop;
    }
    // Which of left, right and close show.
    static std::string buttons(const HelpPop& p) {
        return std::string(p.leftBtn->visible() ? "L" : "-") + (p.rightBtn->visible() ? "R" : "-") +
               (p.closeBtn->visible() ? "C" : "-");
    }
    // The number of the page clip shown, 0 when none or more than one shows.
    static int shownPage(const HelpPop& p) {
        int shown = 0, count = 0;
        // helpPagesVec and pagesOf run in parallel, so an index is a position and pages[i] is the
        // page number. In category 2, index 4 is page 7 but index 5 is page 9.
        const std::span<const int> pages = HelpPop::pagesOf(p.categoryNo);
        for (std::size_t i = 0; i < p.helpPagesVec.size(); ++i)
            if (p.helpPagesVec[i]->visible()) {
                shown = pages[i];
                ++count;
            }
        // No category in the table below lists page 0, so comparing with a real page number also
        // fails when two pages are visible together.
        return count == 1 ? shown : 0;
    }
    // The picture is written for a person to look at. The only thing checked is that the PNG could
    // be saved, not what it shows.
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(h().runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "help";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }
};

TEST(HelpPages, EachCategoryShowsItsPagesInOrderAndEveryPageIsDrawn) {
    // Categories 5 to 9 reuse pages that 1 and 2 already hold, so a page can belong to two lists.
    // Page 8 is in none of them. The numbers just outside the range, 0 and 10, give an empty list.
    const std::vector<std::pair<int, std::vector<int>>> cases{{1, {1, 2}},   {2, {3, 4, 5, 6, 7, 9, 10}},
                                                              {3, {11, 12}}, {4, {13, 14, 15}},
                                                              {5, {1}},      {6, {3, 4, 5, 6}},
                                                              {7, {7}},      {8, {2}},
                                                              {9, {9, 10}},  {0, {}},
                                                              {10, {}}};
    for (const auto& [category, pages] : cases) {
        const std::span<const int> got = HelpPop::pagesOf(category);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), pages) << category;
    }
    // The page number is padded to two digits, so 3 becomes "03" while 15 stays as it is.
    EXPECT_EQ(HelpPop::pageSymbol(3), "help_page_03");
    EXPECT_EQ(HelpPop::pageSymbol(15), "help_page_15");
}

TEST_F(HelpPopTest, PagesStandBelowThePlaceholderAndOnlyTheCurrentOneShows) {
    auto p = open(HelpPop::HELP_CATEGORY_HUNT);
    ASSERT_EQ(p->pageNum, 7);
    ASSERT_EQ(p->helpPagesVec.size(), 7u);
    EXPECT_EQ(p->pageNoText->text(), "1/7");
    EXPECT_EQ(shownPage(*p), 3);
    EXPECT_EQ(buttons(*p), "-RC");
    // A lower child index is drawn further back, so each page must come before the placeholder
    // while sharing its position.
    const int dummyAt = p->_mc->getChildIndex(p->helpMCDummy.get());
    for (const auto& page : p->helpPagesVec) {
        EXPECT_LT(p->_mc->getChildIndex(page.get()), dummyAt);
        EXPECT_EQ(page->x(), p->helpMCDummy->x());
        EXPECT_EQ(page->y(), p->helpMCDummy->y());
    }
    shot("help-hunt-1of7.png");
    // Right to the end, by the arrow as a player taps it.
    const std::vector<int> order{4, 5, 6, 7, 9, 10};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The tap only latches the bit; the page turns when moveRight is called. The bit is
        // cleared each round, or the next assertion could pass on an old tap.
        tapOn(h(), *p->rightBtn);
        h().step();
        ASSERT_EQ(p->buttonFlg, HelpPop::BTN_RIGHT);
        p->buttonFlg = 0;
        p->moveRight();
        EXPECT_EQ(shownPage(*p), order[i]);
        // The text counts positions, not page numbers: at i = 4 page 9 is showing and the text
        // reads "6/7".
        EXPECT_EQ(p->pageNoText->text(), std::to_string(i + 2) + "/7");
    }
    EXPECT_EQ(buttons(*p), "L-C");
    p->moveRight();  // at the end: nothing moves
    EXPECT_EQ(p->currentPageNo, 7);
    p->moveLeft();
    EXPECT_EQ(shownPage(*p), 9);
    EXPECT_EQ(buttons(*p), "LRC");
}

TEST_F(HelpPopTest, ReadAllShowsCloseOnlyOnceTheLastPageHasShownAndKeepsIt) {
    auto p = open(HelpPop::HELP_CATEGORY_BATTLE, true);
    EXPECT_EQ(p->pageNoText->text(), "1/4");
    EXPECT_EQ(buttons(*p), "-R-");
    // The hidden close takes no tap.
    tapOn(h(), *p->closeBtn);
    h().step();
    EXPECT_EQ(p->buttonFlg, 0);
    p->moveRight();
    EXPECT_EQ(buttons(*p), "LR-");
    p->moveRight();
    EXPECT_EQ(buttons(*p), "LR-");
    p->moveRight();
    EXPECT_EQ(buttons(*p), "L-C");
    // The flag reads false once the last page has shown, and close then stays through three pages
    // back to page 1.
    EXPECT_FALSE(p->allReadFlg);
    for (int i = 0; i < 3; ++i) p->moveLeft();
    EXPECT_EQ(p->currentPageNo, 1);
    EXPECT_EQ(buttons(*p), "-RC");
}

TEST_F(HelpPopTest, AOnePageCategoryShowsCloseAtOnceEvenInReadAll) {
    // The first page is also the last here, so the read-all condition is already met when the
    // popup opens.
    for (int category :
         {HelpPop::HELP_CATEGORY_UROKO, HelpPop::HELP_CATEGORY_AREA, HelpPop::HELP_CATEGORY_ARUKIKATA}) {
        SCOPED_TRACE(category);
        auto p = open(category, true);
        EXPECT_EQ(p->pageNoText->text(), "1/1");
        EXPECT_EQ(buttons(*p), "--C");
        p->_delete();
    }
}

TEST_F(HelpPopTest, CloseRunsTheEndCallbackOnceAtTheCloseAndTakesNoMoreTaps) {
    int ends = 0;
    auto p = open(HelpPop::HELP_CATEGORY_ITEM, false, [&] { ++ends; });
    tapOn(h(), *p->closeBtn);
    h().step();
    ASSERT_EQ(p->buttonFlg, HelpPop::BTN_CLOSE);
    p->buttonFlg = 0;
    p->closePop();
    EXPECT_EQ(ends, 1);  // at once, while the closing plays
    EXPECT_EQ(p->stat, 1);
    // stat is still 1 at this point, so this second call comes in the middle of the closing and
    // must not run the callback again.
    p->closePop();
    EXPECT_EQ(ends, 1);
    tapOn(h(), *p->rightBtn);
    h().step();
    EXPECT_EQ(p->buttonFlg, 0);
    // The closing advances through play_loop, and ten frames are enough to bring stat from 1 to 0.
    for (int i = 0; i < 10; ++i) {
        h().step();
        p->play_loop();
    }
    EXPECT_EQ(p->stat, 0);
    // Deletion after a finished close must not run the callback a second time either.
    p->_delete();
    EXPECT_EQ(ends, 1);
}

TEST_F(HelpPopTest, TheIndexCardsLatchTheirBitsWithoutSoundAndNameTheirCategories) {
    auto p = std::make_shared<HelpIchiranPop>();
    place(p);
    p->startPop();
    h().step(8);
    shot("help-index.png");
    struct Case {
        const char* card;
        int bit;
        int category;
    };
    const Case cases[] = {{"kihonSousaBtn", HelpIchiranPop::BTN_KIHONSOUSA, 1},
                          {"huntBtn", HelpIchiranPop::BTN_HUNT, 2},
                          {"ikimonoBtn", HelpIchiranPop::BTN_IKIMONO, 3},
                          {"questBtn", HelpIchiranPop::BTN_QUEST, 4}};
    // The count is taken after the popup has opened, so the comparison below covers only the four
    // card taps.
    const int sounds = world.soundsPlayed("SE_BUTTON");
    for (const Case& c : cases) {
        testsupport::tapNamed(h(), *p->_mc, c.card);
        h().step();
        EXPECT_EQ(p->buttonFlg, c.bit) << c.card;
        EXPECT_EQ(HelpIchiranPop::categoryOf(p->buttonFlg), c.category);
        // The bit is cleared so that the next card is compared with its own bit alone.
        p->buttonFlg = 0;
    }
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), sounds);
    // Close maps to 0, a category for which pagesOf gives no pages.
    EXPECT_EQ(HelpIchiranPop::categoryOf(HelpIchiranPop::BTN_CLOSE), 0);
    testsupport::tapNamed(h(), *p->_mc, "closeBtn");
    h().step();
    EXPECT_EQ(p->buttonFlg, HelpIchiranPop::BTN_CLOSE);
}

}  // namespace
