#include <gtest/gtest.h>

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

}  // namespace
