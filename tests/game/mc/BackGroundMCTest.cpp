#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/DisplayObjectContainer.h"
#include "mc/BackGroundMC.h"
#include "support/FishWorld.h"

namespace {

// A field of two rows and three columns:
//   row 1: haikei_014 haikei_014 haikei_003
//   row 2: haikei_005 haikei_003 haikei_003
class BackGroundMCTest : public fishtest::FishWorld {
  protected:
    void SetUp() override {
        FishWorld::SetUp();
        bg = rt::Library::current().createAs<BackGroundMC>("BackGroundMC");
        root->addChild(bg);
        const std::vector<std::vector<const char*>> names = {{"haikei_014", "haikei_014", "haikei_003"},
                                                             {"haikei_005", "haikei_003", "haikei_003"}};
        grid.resize(3);
        for (std::size_t r = 0; r < names.size(); ++r) {
            grid[r + 1].resize(4);
            for (std::size_t c = 0; c < names[r].size(); ++c)
                grid[r + 1][c + 1] = rt::Library::current().create(names[r][c]);
        }
        bg->setBackGroundVec(grid);
        frames(1);  // a clip shows its first frame on the frame it came on stage
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.h.step();
    }
    const rt::DisplayObject* front() {
        return bg->frontIn()->numChildren() ? bg->frontIn()->getChildAt(0) : nullptr;
    }
    const rt::DisplayObject* back() {
        return bg->backIn()->numChildren() ? bg->backIn()->getChildAt(0) : nullptr;
    }
    rt::DisplayObject* frontLayer() { return bg->getChildByName("frontHaikei"); }

    std::shared_ptr<BackGroundMC> bg;
    BackGroundMC::Grid grid;
};

TEST_F(BackGroundMCTest, StartsEmptyOnItsLastFrameWithoutTapsOrAName) {
    EXPECT_EQ(bg->currentFrame(), 25);
    EXPECT_EQ(bg->totalFrames(), 25);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(back(), nullptr);
    EXPECT_FALSE(bg->mouseEnabled());
    EXPECT_FALSE(bg->mouseChildren());
    EXPECT_EQ(bg->checkBackGroundHaikeiName(), "");
    EXPECT_EQ(bg->currentYIndex, -1);
}

TEST_F(BackGroundMCTest, TheFirstPictureShowsWithoutAFade) {
    bg->changeBackGround(1, 1);
    EXPECT_EQ(back(), grid[1][1].get());
    EXPECT_EQ(front(), nullptr);
    EXPECT_EQ(bg->currentFrame(), 25);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_EQ(bg->checkBackGroundHaikeiName(), "haikei_014");
    EXPECT_EQ(bg->currentYIndex, 1);
    EXPECT_EQ(bg->currentXIndex, 1);
}

TEST_F(BackGroundMCTest, ACellWithTheSamePictureChangesNothingAndKeepsTheCellChangedTo) {
    bg->checkChangeHaikei(1, 1);
    EXPECT_EQ(back(), grid[1][1].get());
    bg->checkChangeHaikei(1, 2);
    EXPECT_EQ(back(), grid[1][1].get());
    EXPECT_EQ(bg->currentXIndex, 1);
    EXPECT_FALSE(bg->isPlaying());
    // A battle started here draws the same backdrop.
    EXPECT_EQ(bg->checkBackGroundHaikeiName(), "haikei_014");
}

TEST_F(BackGroundMCTest, AnotherPictureFadesOverTwentyFiveFramesFromTheFirstCellsPicture) {
    bg->checkChangeHaikei(1, 1);
    bg->checkChangeHaikei(1, 2);
    bg->checkChangeHaikei(1, 3);
    EXPECT_EQ(front(), grid[1][1].get());  // the picture of the cell last changed to
    EXPECT_EQ(back(), grid[1][3].get());
    EXPECT_EQ(bg->currentFrame(), 1);
    EXPECT_EQ(frontLayer()->alpha(), 1);
    EXPECT_EQ(bg->checkBackGroundHaikeiName(), "haikei_003");
    double last = 1;
    for (int f = 2; f <= 25; ++f) {
        frames(1);
        EXPECT_EQ(bg->currentFrame(), f);
        EXPECT_LT(frontLayer()->alpha(), last) << f;
        last = frontLayer()->alpha();
    }
    EXPECT_EQ(frontLayer()->alpha(), 0);
    EXPECT_FALSE(bg->isPlaying());
    frames(10);
    EXPECT_EQ(bg->currentFrame(), 25);
}

TEST_F(BackGroundMCTest, AChangeDuringAFadeRestartsItWithThePictureFadingInInFront) {
    bg->checkChangeHaikei(1, 1);
    bg->checkChangeHaikei(1, 3);
    frames(10);
    ASSERT_EQ(bg->currentFrame(), 11);
    bg->checkChangeHaikei(2, 1);
    EXPECT_EQ(front(), grid[1][3].get());
    EXPECT_EQ(back(), grid[2][1].get());
    EXPECT_EQ(grid[1][1]->parent(), nullptr);
    EXPECT_EQ(bg->currentFrame(), 1);
    EXPECT_EQ(frontLayer()->alpha(), 1);
    EXPECT_EQ(bg->checkBackGroundHaikeiName(), "haikei_005");
    // Back again before it ends: the fade restarts once more.
    frames(3);
    bg->checkChangeHaikei(1, 1);
    EXPECT_EQ(front(), grid[2][1].get());
    EXPECT_EQ(back(), grid[1][1].get());
    EXPECT_EQ(bg->currentFrame(), 1);
}

TEST_F(BackGroundMCTest, ACellOutsideTheGridHasNoNameAndChangesNothing) {
    bg->checkChangeHaikei(1, 1);
    for (auto [r, c] : {std::pair{0, 1}, {1, 0}, {3, 1}, {1, 4}, {-1, -1}}) {
        EXPECT_EQ(bg->checkBackGroundHaikeiNameShitei(r, c), "") << r << "," << c;
        bg->checkChangeHaikei(r, c);
        bg->changeBackGround(r, c);
        EXPECT_EQ(bg->currentYIndex, 1);
        EXPECT_EQ(bg->currentXIndex, 1);
        EXPECT_EQ(back(), grid[1][1].get());
        EXPECT_FALSE(bg->isPlaying());
    }
}

TEST_F(BackGroundMCTest, TheDiversStoredPositionGivesTheCell) {
    rt::Sprite diver;
    struct Case {
        double x, y;
        int row, column;
    };
    for (const Case& c : {Case{640, 1420, 1, 1}, Case{640.5, 1420.05, 2, 2}, Case{0.05, 0.05, 1, 1},
                          Case{1280, 2840, 2, 2}, Case{1280.05, 100, 1, 3}}) {
        diver.setX(c.x);
        diver.setY(c.y);
        EXPECT_EQ(BackGroundMC::haikeiRow(diver.y()), c.row) << c.y;
        EXPECT_EQ(BackGroundMC::haikeiColumn(diver.x()), c.column) << c.x;
    }
}

}  // namespace
