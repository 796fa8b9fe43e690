// The share dialog: the message per occasion, the background by the fish's seabed layer, the
// diver and turtle by story state, and no opening without an occasion; the title's tests
// share through the sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Main.h"
#include "Pop/SharePop.h"
#include "Tables.h"
#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "support/GameWorld.h"

namespace {

// The message is four parts joined by line breaks: the title, a link line made from host and path,
// the occasion's line, and the title again as a tag. A field without a share picture, such as 5,
// gives an empty background name.
TEST(ShareMessage, FourLines) {
    EXPECT_EQ(SharePop::messageOf("Velmora", "example.jp", "qm-velmora", "現在プレイ中！"),
              "Velmora\nアプリ→https://example.jp/qm-velmora\n現在プレイ中！\n#Velmora");
    EXPECT_EQ(SharePop::backgroundOfField(1), "share_001_a");
    EXPECT_EQ(SharePop::backgroundOfField(35), "share_001_e");
    EXPECT_EQ(SharePop::backgroundOfField(5), "");
}

class SharePopTest : public ::testing::Test {
  protected:
    // The renderer is built before the world starts, and the share sheet is installed along with
    // it. Tests that only read state leave both out.
    void start(bool pictures = false) {
        if (pictures) {
            renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
            w.installShareSheet();
        }
        w.start();
    }
    // The dialog is deleted while the renderer and the world still stand, and the renderer goes
    // before w, whose runtime it was built on.
    void TearDown() override {
        if (pop) pop->_delete();
        renderer.reset();
    }
    // Deletes the dialog left by an earlier call, so one test can open several occasions in turn.
    // The eight rounds pair a world step with play_loop, since the test has to poll the dialog
    // itself.
    SharePop& open(int tag, int no = 0) {
        if (pop) pop->_delete();
        pop = std::make_shared<SharePop>();
        w.root->addChild(pop);
        pop->startPop(tag, false, no);
        for (int i = 0; i < 8; ++i) {
            w.h.step();
            pop->play_loop();
        }
        return *pop;
    }
    // The first fish row whose seabed field is the given one.
    int fishOf(int field) {
        // Rows without a fish key are skipped before their field is looked up. The result is 0
        // when rows 1 to 299 hold no match, and 0 is not a row.
        for (int r = 1; r < 300; ++r)
            if (w.pro().dataTables.getFishDataFishKey(r) > 0 && SharePop::fieldOfFish(r) == field) return r;
        return 0;
    }
    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<SharePop> pop;
};

TEST_F(SharePopTest, EachOccasionHasItsLineAndPicture) {
    start();
    Tables& t = w.pro().dataTables;
    const int fish = fishOf(1);
    ASSERT_GT(fish, 0);
    // The number is a fish row for the hunt and zukan occasions, a figure number for zisseki, and
    // 0 where the occasion needs none. The three flags say which figure stands in the picture, and
    // each case sets exactly one.
    struct Case {
        int tag, no;
        std::string line, background;
        bool diver, fish, zisseki;
    };
    const Case cases[] = {
        {SharePop::SHARE_TAG_HUNT, fish, "「" + t.getFishDataName(fish) + "」をハントした！", "share_001_a",
         false, true, false},
        {SharePop::SHARE_TAG_ZUKAN, fish, "「" + t.getFishDataName(fish) + "」", "share_001_a", false, true,
         false},
        {SharePop::SHARE_TAG_TITLE, 0, "現在プレイ中！", "share_002", true, false, false},
        {SharePop::SHARE_TAG_MENU, 0, "現在プレイ中！", "share_002", true, false, false},
        {SharePop::SHARE_TAG_ZISSEKI, 1, "実績フィギュア「" + t.getZissekiDataName(1) + "」をGET！",
         "share_003", false, false, true},
        {SharePop::SHARE_TAG_ENDING, 0, "最後までクリアしたよ", "share_004", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        open(c.tag, c.no);
        EXPECT_EQ(pop->shareString, c.line);
        EXPECT_EQ(pop->backgroundName, c.background);
        // Exactly one child means the background was added once, not left out or stacked.
        EXPECT_EQ(pop->pictureHaikeiMC->numChildren(), 1);
        EXPECT_EQ(pop->shMC->visible(), c.diver);
        EXPECT_EQ(pop->fishMC->visible(), c.fish);
        EXPECT_EQ(pop->zissekiMC->visible(), c.zisseki);
        EXPECT_TRUE(pop->titleLogoMC->visible());
        // The field keeps line breaks as carriage returns.
        std::string shown = pop->shareMessage;
        for (auto& ch : shown)
            if (ch == '\n') ch = '\r';
        EXPECT_EQ(pop->shareText->text(), shown);
        // The occasion's line must stand alone between two breaks, with the tag line right after
        // it.
        EXPECT_NE(pop->shareMessage.find("\n" + c.line + "\n#"), std::string::npos);
    }
    // The dialog of the last case is still open after the loop, so these two checks are about the
    // ending. They depend on the ending staying last in the table.
    EXPECT_DOUBLE_EQ(pop->shMC->x(), SharePop::ENDING_SH_X);
    EXPECT_EQ(pop->shMC->moveFlg, PlayerMC::STEP_UDE_AGE);
}

TEST_F(SharePopTest, OpenedWithoutItsOccasionItRefusesAndStaysClosed) {
    start();
    pop = std::make_shared<SharePop>();
    w.root->addChild(pop);
    // Going through the base type reaches the startPop that takes no arguments, the one a caller
    // knowing just BasePop would use.
    BasePop& dialog = *pop;
    EXPECT_THROW(dialog.startPop(), std::logic_error);
    // The refusal must come before any state is written, so the step, the mode and the message all
    // keep their starting values.
    EXPECT_EQ(pop->stat, 0);
    EXPECT_EQ(pop->shareMode, 0);
    EXPECT_TRUE(pop->shareMessage.empty());
}

TEST_F(SharePopTest, BeforeTheTurtleJoinsTheDiverIsAlone) {
    start();
    // The friend flag is set before each opening, and the dialog is opened again to see the
    // changed value.
    w.sm().haveFriend = 0;
    open(SharePop::SHARE_TAG_MENU);
    EXPECT_TRUE(pop->shMC->visible());
    EXPECT_FALSE(pop->kameMC->visible());
    w.sm().haveFriend = 1;
    open(SharePop::SHARE_TAG_MENU);
    // Having the friend is not enough, as the turtle can be away at this point of the story. The
    // expectation is therefore worked out from the same check and not fixed to true.
    EXPECT_EQ(pop->kameMC->visible(), !w.pro().checkKameFuzai());
}

TEST_F(SharePopTest, EachOccasionSharesItsPictureAtTheBackgroundsSize) {
    start(true);
    w.sm().haveFriend = 1;
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
    std::filesystem::create_directories(dir);
    const int fish = fishOf(16);
    const std::pair<int, int> shots[] = {{SharePop::SHARE_TAG_HUNT, fish},
                                         {SharePop::SHARE_TAG_MENU, 0},
                                         {SharePop::SHARE_TAG_ZISSEKI, 1},
                                         {SharePop::SHARE_TAG_ENDING, 0}};
    for (auto [tag, no] : shots) {
        SCOPED_TRACE(tag);
        open(tag, no);
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / ("share-" + std::to_string(tag) + ".png")).string()));
        // What goes to the sheet is the picture at the background's size, with no empty strip.
        pop->shareStart();
        // The shared list grows by one entry per occasion, so the last entry belongs to the dialog
        // just opened.
        ASSERT_FALSE(w.shareSheet->shared.empty());
        const auto& picture = w.shareSheet->shared.back().image;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 480);
        EXPECT_EQ(picture->height(), 360);
        // The pixel is read with alpha in its top eight bits, so the shift by 24 leaves alpha
        // alone. Column 479 and row 359 are the last of a 480 by 360 picture.
        EXPECT_EQ(picture->getPixel32(479, 359) >> 24, 0xFFu);  // its bottom corner is drawn
        // The sheet is answered before the next round, so no share is still pending when the
        // following open deletes this dialog.
        w.shareSheet->finish(rt::ShareSheet::Outcome::Completed);
    }
    EXPECT_EQ(w.shareSheet->shared.size(), std::size(shots));
}

}  // namespace
