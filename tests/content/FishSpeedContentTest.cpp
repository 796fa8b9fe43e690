// The fish table's battle speeds: frames per unit of the swim path's parameter (larger is
// slower), so that a fish on the path of radius 225 moves at most 225 / speed a frame.
#include <gtest/gtest.h>

#include "Tables.h"
#include "TextManager.h"

namespace {

TEST(FishSpeedContent, EveryFishSwimsItsBattlePathSlowlyEnoughToBeAimedAtAndTheShallowOnesSlowest) {
    TextManager tm;
    tm.addFile("FishData.txt");
    Tables tables(
        tm, [] { return 1; }, [] { return 1; });
    // At 8 a fish crosses at most 28 a frame: on every pass it stays inside half the nice
    // circle (about 54 across its middle) for a few frames, which a tap can meet.
    constexpr int SLOWEST_PACE = 8;
    double shallow = 0, deep = 0;
    int shallowCount = 0, deepCount = 0;
    for (int no = 1; no < Tables::FISH_DATA_ROW; ++no) {
        const int speed = tables.getFishDataSpeed(no);
        EXPECT_GE(speed, SLOWEST_PACE) << "fish " << no;
        const int level = tables.getFishDataLevel(no);
        if (level <= 10) {
            shallow += speed;
            ++shallowCount;
        } else if (level >= 60) {
            deep += speed;
            ++deepCount;
        }
    }
    ASSERT_GT(shallowCount, 0);
    ASSERT_GT(deepCount, 0);
    EXPECT_GT(shallow / shallowCount, deep / deepCount) << "the first fish met swim faster than the deepest";
}

}  // namespace
