#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Calendar.h"

namespace {

TEST(Calendar, TokyoHasNoDaylightSavingAndNineHoursAhead) {
    rt::Calendar cal("Asia/Tokyo");
    int64_t t = cal.fromParts(2026, 0, 1, 9, 0, 0);
    EXPECT_EQ(t, 1767225600000);  // 2026-01-01T00:00:00Z
    EXPECT_EQ(cal.timezoneOffsetMinutes(t), -540);
    auto p = cal.toParts(t);
    EXPECT_EQ(p.year, 2026);
    EXPECT_EQ(p.month, 0);
    EXPECT_EQ(p.day, 1);
    EXPECT_EQ(p.hours, 9);
    EXPECT_EQ(p.weekday, 4);  // Thursday
}

TEST(Calendar, PartsRollOverLikeAScriptDate) {
    rt::Calendar cal("UTC");
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t expected;
    } cases[] = {
        {2026, 12, 1, 0, 0, 0, cal.fromParts(2027, 0, 1)},     // month 12 is next January
        {2026, -1, 1, 0, 0, 0, cal.fromParts(2025, 11, 1)},    // month -1 is last December
        {2026, 1, 29, 0, 0, 0, cal.fromParts(2026, 2, 1)},     // 29 Feb 2026 is 1 Mar
        {2026, 0, 0, 0, 0, 0, cal.fromParts(2025, 11, 31)},    // day 0 is the last of the month before
        {2026, 0, 1, 24, 0, 0, cal.fromParts(2026, 0, 2)},     // hour 24 is the next day
        {2026, 0, 1, 0, 0, 86400, cal.fromParts(2026, 0, 2)},  // seconds roll too
    };
    for (const auto& c : cases) EXPECT_EQ(cal.fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s), c.expected);
}

TEST(Calendar, DaylightSavingGapMovesForwardAndOverlapTakesFirst) {
    rt::Calendar ny("America/New_York");
    // 2026-03-08 02:30 does not exist in New York; it reads as 03:30 EDT.
    int64_t gap = ny.fromParts(2026, 2, 8, 2, 30);
    EXPECT_EQ(ny.toParts(gap).hours, 3);
    EXPECT_EQ(ny.toParts(gap).minutes, 30);
    // 2026-11-01 01:30 happens twice; the first is EDT (UTC-4).
    int64_t twice = ny.fromParts(2026, 10, 1, 1, 30);
    EXPECT_EQ(ny.timezoneOffsetMinutes(twice), 240);
    // A day across the spring change is 23 hours long.
    EXPECT_EQ(ny.fromParts(2026, 2, 9) - ny.fromParts(2026, 2, 8), 23 * 3600 * 1000);
}

TEST(Calendar, LargeAndNegativePartsRollOverWithoutOverflow) {
    rt::Calendar cal("UTC");
    struct Case {
        int y, mo, d, h, mi, s, ms;
        int64_t expected;
    } cases[] = {
        {2026, 0, 1, -1, 0, 0, 0, 1767222000000},                  // 2025-12-31 23:00
        {2026, 0, 1, 0, 0, 0, -1, 1767225599999},                  // a millisecond before the year
        {2000, -25, 1, 0, 0, 0, 0, 880934400000},                  // 1997-12-01
        {1970, 12000, 1, 0, 0, 0, 0, 31556995200000},              // 2970-01-01
        {1970, 0, 1, INT_MAX, 0, 0, 0, 7730941129200000},          // hours alone, still in range
        {1970, 0, 150000001, INT_MIN, 0, 0, 0, 5229058867200000},  // a far day brought back by the hours
        {275760, 8, 13, 0, 0, 0, 0, 8640000000000000},             // the last instant of a script Date
        {-271821, 3, 20, 0, 0, 0, 0, -8640000000000000},           // and the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(cal.fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.expected)
            << c.y << "-" << c.mo << "-" << c.d;
}

TEST(Calendar, DatesOutsideAScriptDateThrow) {
    rt::Calendar cal("UTC");
    struct Case {
        int y, mo, d, h, mi, s, ms;
    } cases[] = {
        {275760, 8, 13, 0, 0, 0, 1},
        {-271821, 3, 20, 0, 0, 0, -1},
        {1970, 0, 100000002, 0, 0, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_THROW(cal.fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), std::runtime_error)
            << c.y << "-" << c.d;
    EXPECT_THROW(cal.toParts(8640000000000001), std::runtime_error);
    EXPECT_THROW(cal.toParts(-8640000000000001), std::runtime_error);
    EXPECT_THROW(cal.toParts(INT64_MIN), std::runtime_error);
}

TEST(Calendar, PartsOfInstantsFloorTowardsThePast) {
    rt::Calendar cal("UTC");
    struct Case {
        int64_t t;
        rt::DateParts expected;
    } cases[] = {
        {-1, {1969, 11, 31, 23, 59, 59, 999, 3}},
        {-86400000, {1969, 11, 31, 0, 0, 0, 0, 3}},
        {-86400001, {1969, 11, 30, 23, 59, 59, 999, 2}},
        {951782400000, {2000, 1, 29, 0, 0, 0, 0, 2}},  // 2000 is a leap year
        {8640000000000000, {275760, 8, 13, 0, 0, 0, 0, 6}},
        {-8640000000000000, {-271821, 3, 20, 0, 0, 0, 0, 2}},
    };
    for (const auto& c : cases) {
        const rt::DateParts p = cal.toParts(c.t);
        const rt::DateParts& e = c.expected;
        EXPECT_EQ(
            (std::array{p.year, p.month, p.day, p.hours, p.minutes, p.seconds, p.milliseconds, p.weekday}),
            (std::array{e.year, e.month, e.day, e.hours, e.minutes, e.seconds, e.milliseconds, e.weekday}))
            << c.t;
    }
}

}  // namespace
