/*
 * Checks the three fish-school clips, which are created by library symbol and handled through one
 * base type. Each test builds a new school in the fixture's world: one reads it as built, one
 * steps it, one deletes it. A school keeps two lists of equal order, the figures on show and the
 * hidden markers they took their places from. The frame counts in the stepping test hold only when
 * counted from a newly created school.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "mc/FishElementMC.h"
#include "mc/FishMure1MC.h"
#include "mc/FishMure2MC.h"
#include "mc/FishMure3MC.h"
#include "support/FishWorld.h"

namespace {

class FishMureMCTest : public fishtest::FishWorld {};

TEST_F(FishMureMCTest, EachSchoolShowsSevenFishOfItsKeyAtItsHiddenMarkers) {
    struct Case {
        const char* symbol;
        int key, fishNo;
    };
    for (const Case& c :
         {Case{"FishMure1MC", FishMure1MC::FISH_KEY, 1}, Case{"FishMure2MC", FishMure2MC::FISH_KEY, 4},
          Case{"FishMure3MC", FishMure3MC::FISH_KEY, 3}}) {
        auto school = rt::Library::current().createAs<FishMureMC>(c.symbol);
        EXPECT_EQ(school->fishKey, c.key) << c.symbol;
        EXPECT_EQ(school->fishNo, c.fishNo) << c.symbol;
        EXPECT_EQ(tables().getFishDataFishKey(school->fishNo), c.key);
        // The markers left the clip; the seven figures are all it holds, figure 7 on top.
        ASSERT_EQ(school->numChildren(), FishMureMC::FISH_NUM) << c.symbol;
        for (int i = 0; i < FishMureMC::FISH_NUM; ++i) {
            const auto& fish = school->fishMCVec[static_cast<std::size_t>(i)];
            const auto& marker = school->fishMCMezirusiVec[static_cast<std::size_t>(i)];
            // Stops the test here on a null entry, since the lines below read through both
            // pointers.
            ASSERT_TRUE(fish && marker) << c.symbol << " fish" << i + 1;
            // The lists count from 0 and the marker names from 1: entry 0 goes with "fish1", entry
            // 6 with "fish7".
            EXPECT_EQ(marker->name(), "fish" + std::to_string(i + 1));
            EXPECT_FALSE(marker->visible());
            EXPECT_EQ(fish->x(), marker->x());
            EXPECT_EQ(fish->y(), marker->y());
            EXPECT_EQ(fish->fishNo, c.fishNo);
            EXPECT_EQ(fish->loadOk, 1);
            EXPECT_NE(fish->fishBmp->bitmapData(), nullptr);
            EXPECT_EQ(school->getChildIndex(fish.get()), i);
        }
        // The markers stand apart: a school, not a pile.
        EXPECT_NE(school->fishMCVec[0]->x(), school->fishMCVec[6]->x());
    }
}

TEST_F(FishMureMCTest, SteppingTheSchoolAnimatesEveryFish) {
    auto school = rt::Library::current().createAs<FishMureMC>("FishMure3MC");
    // The first figure's period serves for all seven, because the fish of a school share one
    // fishNo.
    const int period = school->fishMCVec[0]->komaFrameNum;
    ASSERT_GT(period, 0);
    // Picture 1 stays two periods: the first change puts it up again.
    for (int f = 0; f < period; ++f) school->play_loop();
    for (const auto& fish : school->fishMCVec) {
        EXPECT_EQ(fish->currentkomaNum, 0);
        EXPECT_EQ(fish->komaCnt, 1);
    }
    // The second period makes the first visible change: the index goes from 0 to 1.
    for (int f = 0; f < period; ++f) school->play_loop();
    for (const auto& fish : school->fishMCVec) {
        EXPECT_EQ(fish->currentkomaNum, 1);
        EXPECT_EQ(fish->fishBmp->bitmapData(), fish->fishBmdVec[1]);
    }
}

TEST_F(FishMureMCTest, DeleteEmptiesTheSchool) {
    auto school = rt::Library::current().createAs<FishMureMC>("FishMure1MC");
    // This copy of the pointer keeps the figure alive after the school lets go of it, so its own
    // cleanup can be read below.
    auto first = school->fishMCVec[0];
    school->_delete();
    EXPECT_EQ(school->numChildren(), 0);
    for (int i = 0; i < FishMureMC::FISH_NUM; ++i) {
        EXPECT_EQ(school->fishMCVec[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(school->fishMCMezirusiVec[static_cast<std::size_t>(i)], nullptr);
    }
    EXPECT_TRUE(first->fishBmdVec.empty());
    EXPECT_EQ(first->numChildren(), 0);
}

}  // namespace
