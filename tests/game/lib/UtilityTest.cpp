#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <type_traits>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "lib/Utility.h"

namespace {

struct RefreshCase {
    const char* zone;
    int y, mo, d, h, mi, s, ms;
    int64_t next;   // getNextRefreshTime
    int64_t next2;  // getNextRefreshTime2
};

TEST(Utility, NextRefreshTimesFollowTheLocalClock) {
    const RefreshCase cases[] = {
        {"Asia/Tokyo", 2026, 4, 10, 11, 59, 59, 500, 0, 43200},
        {"Asia/Tokyo", 2026, 4, 10, 12, 0, 0, 0, 43200, 43200},
        {"Asia/Tokyo", 2026, 4, 10, 0, 0, 0, 0, 43200, 86400},
        {"Asia/Tokyo", 2026, 4, 10, 23, 0, 0, 0, 3600, 3600},
        {"Asia/Tokyo", 2026, 4, 10, 23, 59, 59, 999, 0, 0},
        {"Asia/Tokyo", 2026, 4, 10, 6, 30, 0, 1, 19799, 62999},
        // Spring forward on 8 March 2026 at 02:00: that day has 23 hours.
        {"America/New_York", 2026, 2, 7, 23, 30, 0, 0, 1800, 1800},
        {"America/New_York", 2026, 2, 8, 0, 0, 0, 0, 10 * 3600 + 1800 + 1800, 23 * 3600},
        {"America/New_York", 2026, 2, 8, 0, 30, 0, 0, 10 * 3600 + 1800, 22 * 3600 + 1800},
        {"America/New_York", 2026, 2, 8, 12, 0, 0, 0, 43200, 43200},
        // Fall back on 1 November 2026 at 02:00: that day has 25 hours.
        {"America/New_York", 2026, 10, 1, 0, 0, 0, 0, 13 * 3600, 25 * 3600},
        {"America/New_York", 2026, 10, 1, 11, 59, 59, 0, 1, 43201},
        {"America/New_York", 2026, 9, 31, 23, 0, 0, 0, 3600, 3600},
        {"America/New_York", 2026, 10, 1, 1, 30, 0, 0, 11 * 3600 + 1800, 23 * 3600 + 1800},
    };
    for (const auto& c : cases) {
        rt::Calendar cal(c.zone);
        rt::VirtualClock clock(cal.fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms));
        EXPECT_EQ(Utility::getNextRefreshTime(clock, cal), c.next)
            << c.zone << " " << c.mo + 1 << "/" << c.d << " " << c.h << ":" << c.mi;
        EXPECT_EQ(Utility::getNextRefreshTime2(clock, cal), c.next2)
            << c.zone << " " << c.mo + 1 << "/" << c.d << " " << c.h << ":" << c.mi;
    }
}

TEST(Utility, RefreshTimeMovesWithTheClock) {
    rt::Calendar cal("Asia/Tokyo");
    rt::VirtualClock clock(cal.fromParts(2026, 0, 1, 11, 0, 0));
    EXPECT_EQ(Utility::getNextRefreshTime(clock, cal), 3600);
    clock.advance(3600 * 1000);
    EXPECT_EQ(Utility::getNextRefreshTime(clock, cal), 43200);
}

TEST(Utility, ElapsedDaysCountWhole24HourPeriods) {
    constexpr int64_t H = 3600 * 1000, M = 60 * 1000;
    EXPECT_EQ(Utility::getElapsedDay(0, 23 * H + 59 * M), 0);
    EXPECT_EQ(Utility::getElapsedDay(1000, 1000 + 48 * H), 2);
    EXPECT_EQ(Utility::getElapsedDay(5000, 5000), 0);
    EXPECT_EQ(Utility::getElapsedDay(5000, 4999), -1);
}

TEST(Utility, TimeBetweenDropsMillisecondsAndKeepsLongHours) {
    constexpr int64_t H = 3600 * 1000, M = 60 * 1000;
    EXPECT_EQ(Utility::getTimeBetween(0, 25 * H + M + 1900), (std::array<int64_t, 3>{25, 1, 1}));
    EXPECT_EQ(Utility::getTimeBetween(10, 9), (std::array<int64_t, 3>{0, 0, 0}));
}

TEST(Utility, SmallNumberHelpers) {
    EXPECT_EQ(Utility::_abs2pt(3, 10.5), 7.5);
    EXPECT_EQ(Utility::_abs2pt(-3, -10.5), 7.5);
    EXPECT_EQ(Utility::getDigit(0), 1);
    EXPECT_EQ(Utility::getDigit(999), 3);
    EXPECT_EQ(Utility::getDigit(1000), 4);
    EXPECT_EQ(Utility::getDigit(-12), 2);
    EXPECT_EQ(Utility::numberFormat_precise(1234567.25), "1,234,567.25");
    EXPECT_EQ(Utility::numberFormat_precise(0.5), "0.5");
    EXPECT_EQ(Utility::numberFormat_precise(1000), "1,000");
}

TEST(Utility, ShuffleTakesOutDrawnElementsAndLeavesTheSource) {
    rt::ScriptedRandom r({0.5, 0.0, 0.0});
    const std::vector<char> data{'a', 'b', 'c'};
    EXPECT_EQ(Utility::shuffle(r, data), (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(data, (std::vector<char>{'a', 'b', 'c'}));
}

TEST(Utility, QuarterTurnsOfAGrid) {
    const std::vector<std::vector<double>> grid{{1, 2, 3.9}, {4, 5, 6}};
    EXPECT_EQ(Utility::around2dArray(grid), (std::vector<std::vector<int>>{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(Utility::around2dArrayReverse(grid), (std::vector<std::vector<int>>{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_TRUE(Utility::around2dArray({}).empty());
}

TEST(Utility, ToArrayCopiesEveryIndexedElementIntoANewList) {
    const std::array<int, 4> fixed{3, 1, 4, 1};
    EXPECT_EQ(Utility::toArray(fixed), (std::vector<int>{3, 1, 4, 1}));
    std::deque<std::string> names{"アジ", "", "タイ"};
    auto copy = Utility::toArray(names);
    static_assert(std::is_same_v<decltype(copy), std::vector<std::string>>);
    EXPECT_EQ(copy, (std::vector<std::string>{"アジ", "", "タイ"})) << "empty elements are kept";
    copy[0] = "changed";
    EXPECT_EQ(names[0], "アジ") << "a new list, not a view";
    EXPECT_TRUE(Utility::toArray(std::vector<double>{}).empty());
}

}  // namespace
