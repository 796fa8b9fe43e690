// The warp confirmation: the facilities read from the area table, the question, the warp
// animation with and without the turtle, and its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Pop/WorldMapKakuninPop.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/PlayerMC.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace {

// The column is cut at plain commas, and pieces that are empty, not a number or not a known code
// are dropped while the rest keep their order. For ",4," the empty pieces around the 4 vanish and
// the result is {4}.
TEST(WorldMapKakuninSpots, PiecesOfTheExistSpotColumn) {
    struct Case {
        std::string column;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"1,2,4", {1, 2, 4}}, {"", {}},     {"1，2", {}},  // another separator: one piece, no number
        {"1,9,3", {1, 3}},                                 // a bad code between good ones leaves no gap
        {"3", {3}},           {"x,2", {2}}, {",4,", {4}}, {"1,2,3,4", {1, 2, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(WorldMapKakuninPop::spotsOf(c.column), c.codes) << c.column;
    // Code 2 has a name, while 5 lies past the last code and gives an empty string, not an error.
    EXPECT_EQ(WorldMapKakuninPop::spotName(2), "ハントショップ");
    EXPECT_EQ(WorldMapKakuninPop::spotName(5), "");
}

class WorldMapKakuninPopTest : public ::testing::Test {
  protected:
    void start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
    }
    // The dialog is deleted and released before the renderer, and the renderer before the world it
    // draws.
    void TearDown() override {
        if (pop) pop->_delete();
        pop.reset();
        renderer.reset();
    }
    // Only the warp number and the name vary between tests; the remaining arguments are fixed.
    // Call it once per test, since it does not delete an earlier dialog.
    WorldMapKakuninPop& open(int warp, const std::string& name) {
        pop = std::make_shared<WorldMapKakuninPop>();
        w.root->addChild(pop);
        pop->startPop(warp, 1, name, {1, 2, 3, 4, 5, 6}, 3);
        frames(8);
        return *pop;
    }
    // Each round steps the world and then polls the dialog, because the world does not call
    // play_loop for it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.h.step();
            pop->play_loop();
        }
    }
    // A hidden line reads as empty whatever its field still holds, so leftover text in it cannot
    // pass for a listed facility.
    std::string spot(std::size_t i) { return pop->spotName_[i]->visible() ? pop->spotName_[i]->text() : ""; }
    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<WorldMapKakuninPop> pop;
};

TEST_F(WorldMapKakuninPopTest, ATownWarpListsItsFacilitiesAndAsks) {
    start();
    open(3, "アコヤタウン");  // exist_spot "1,2,4"
    EXPECT_EQ(spot(0), "ドラッグストア");
    EXPECT_EQ(spot(1), "ハントショップ");
    EXPECT_EQ(spot(2), "ホコラ");
    // The slot is the position in the list, while the icon's frame is the facility code: the third
    // entry of "1,2,4" stands in slot 2 and shows frame 4.
    EXPECT_EQ(pop->spotIcon[2]->currentFrame(), 4);
    EXPECT_EQ(pop->areaNameText->text(), "アコヤタウン");
    // The question is looked up in the markup text because the break in front of it is a tag
    // there.
    EXPECT_NE(pop->idouText->htmlText().find("まで<br>移動しますか？"), std::string::npos);
    EXPECT_FALSE(pop->warpAnimMC->visible());
    EXPECT_EQ(pop->fieldNo, 1);
    EXPECT_EQ(pop->areaNo, 3);
}

TEST_F(WorldMapKakuninPopTest, AWarpWithoutFacilitiesShowsNone) {
    start();
    open(1, "博士の潜水艦");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(pop->spotName_[i]->visible());
        EXPECT_FALSE(pop->spotIcon[i]->visible());
    }
}

TEST_F(WorldMapKakuninPopTest, TheButtonsLatchTheirBits) {
    start();
    open(3, "アコヤタウン");
    testsupport::tapNamed(w.h, *pop->_mc, "idouBtn");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, WorldMapKakuninPop::BTN_IDOU);
    // Cleared by hand between the taps, so that the next comparison sees the close bit alone.
    pop->buttonFlg = 0;
    testsupport::tapNamed(w.h, *pop->_mc, "closeBtn");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, WorldMapKakuninPop::BTN_CLOSE);
    pop->closePop();
    frames(10);
    EXPECT_EQ(pop->stat, 0);
}

TEST_F(WorldMapKakuninPopTest, TheWarpAnimationReachesItsHandOverFrame) {
    start();
    open(3, "アコヤタウン");
    EXPECT_GE(pop->warpAnimMC->totalFrames(), WorldMapKakuninPop::HANDOVER_FRAME);
    // The diver is already in the warp pose while the animation is still hidden, so showing the
    // animation needs no further set-up of the figure.
    EXPECT_EQ(pop->playerMC->moveFlg, PlayerMC::STEP_WARP_MODE);
    pop->warpAnimMC->setVisible(true);
    pop->warpAnimMC->gotoAndPlay(2);
    int n = 0;
    // The limit of 60 stops the loop if the frame is never reached. Starting on frame 2 and moving
    // one frame per world step, the animation needs HANDOVER_FRAME - 2 steps, so a skipped or
    // repeated frame changes the count.
    while (pop->warpAnimMC->currentFrame() != WorldMapKakuninPop::HANDOVER_FRAME && n < 60) {
        w.h.step();
        ++n;
    }
    EXPECT_EQ(n, WorldMapKakuninPop::HANDOVER_FRAME - 2);
}

TEST_F(WorldMapKakuninPopTest, WithTheTurtleAwayOnlyTheDiverWarps) {
    start();
    // Event 102 in this state is what makes the turtle count as away. It is set before opening,
    // and the assertion after it proves that the set-up took effect before the dialog is judged.
    w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(102))] =
        StatusManager::EVENT_STAT_HASSEI;
    ASSERT_TRUE(w.pro().checkKameFuzai());
    open(3, "アコヤタウン");
    EXPECT_FALSE(pop->kame->visible());
}

TEST_F(WorldMapKakuninPopTest, Drawn) {
    start(true);
    open(3, "アコヤタウン");
    renderer->renderFrame();
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->savePng((dir / "warp-kakunin.png").string()));
    pop->warpAnimMC->setVisible(true);
    pop->warpAnimMC->gotoAndPlay(2);
    // Twenty world steps carry the animation into its middle for the picture; the dialog itself is
    // not polled meanwhile.
    for (int i = 0; i < 20; ++i) w.h.step();
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "warp-anim.png").string()));
}

}  // namespace
