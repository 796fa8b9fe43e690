// The review request: when the scene asks, and the panels in turn with the store page opened
// once on yes.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Pop/ReviewPop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace {

// The first row is the one case that asks: flag 0, no fade, event ended, nothing open. Each other
// row changes just one of these, so each condition is shown to stop the request by itself.
TEST(ReviewPopTrigger, AsksOnceAfterEvent17WithoutAFade) {
    struct Case {
        int flag;
        bool fade, ended, open, asks;
    };
    const Case cases[] = {
        {0, false, true, false, true},  {0, true, true, false, false}, {0, false, false, false, false},
        {1, false, true, false, false}, {0, false, true, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReviewPop::shouldAsk(c.flag, c.fade, c.ended, c.open), c.asks)
            << c.flag << c.fade << c.ended << c.open;
}

class ReviewPopTest : public ::testing::Test {
  protected:
    void start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
        pop = std::make_shared<ReviewPop>();
        w.root->addChild(pop);
        pop->startPop();
        frames(8);
    }
    // A test that never called start() has no dialog to delete.
    void TearDown() override {
        if (pop) pop->_delete();
        renderer.reset();
    }
    // Plays the owner's part: after the dialog's loop, act() answers the latched button and the
    // flag is cleared, so one tap is acted on in one frame only and cannot open the store page
    // again in the next.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.h.step();
            pop->play_loop();
            pop->act();
            pop->buttonFlg = 0;
        }
    }
    void tap(const rt::DisplayObjectContainer& panel, const char* name) {
        testsupport::tapNamed(w.h, panel, name);
        frames(2);
    }
    // Gives the number of the first visible panel, or 0 when none is; if two were visible, the
    // lower number would win.
    int panel() const {
        return pop->review1->visible() ? 1 : pop->review2->visible() ? 2 : pop->review3->visible() ? 3 : 0;
    }
    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<ReviewPop> pop;
};

TEST_F(ReviewPopTest, FunThenYesOpensTheStoreOnceAndEndsOnTheClosingPanel) {
    start();
    EXPECT_EQ(panel(), 1);
    tap(*pop->review1, "omoBtn");
    EXPECT_EQ(panel(), 2);
    // Counted after the first answer, so the one new page must come from the yes button.
    const auto before = w.pages->opened.size();
    tap(*pop->review2, "iiyoBtn");
    EXPECT_EQ(panel(), 3);
    ASSERT_EQ(w.pages->opened.size(), before + 1);
    EXPECT_NE(w.pages->opened.back().find("review"), std::string::npos);
    EXPECT_EQ(pop->stat, 1);  // waits until closed
    tap(*pop->review3, "closeBtn");
    // Closing runs over several frames, and the page count is checked again after them.
    frames(10);
    EXPECT_EQ(pop->stat, 0);
    EXPECT_EQ(w.pages->opened.size(), before + 1);
}

TEST_F(ReviewPopTest, SoSoAndNotNowGoToTheClosingPanel) {
    start();
    tap(*pop->review1, "maaBtn");
    EXPECT_EQ(panel(), 3);
    // The first dialog has already reached its closing panel, so the other way there needs a new
    // one.
    pop->_delete();
    pop = std::make_shared<ReviewPop>();
    w.root->addChild(pop);
    pop->startPop();
    frames(8);
    tap(*pop->review1, "omoBtn");
    const auto before = w.pages->opened.size();
    tap(*pop->review2, "yametokuBtn");
    EXPECT_EQ(panel(), 3);
    EXPECT_EQ(w.pages->opened.size(), before);
}

TEST_F(ReviewPopTest, Drawn) {
    start(true);
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
    std::filesystem::create_directories(dir);
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "review-1.png").string()));
    // Called directly, without a tap or a frame, to bring up the second panel for the next
    // picture.
    pop->omoSyori();
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "review-2.png").string()));
}

}  // namespace
