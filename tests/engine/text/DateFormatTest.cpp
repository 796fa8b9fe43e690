#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/text/DateFormat.h"
#include "support/ScopedEnv.h"

namespace {

constexpr int64_t NEW_YEAR_2026_UTC = 1767225600000;  // 2026-01-01T00:00:00Z, a Thursday
constexpr int64_t DAY = 86400000;
constexpr int64_t HOUR = 3600000;

TEST(DateFormat, PatternsInTokyo) {
    struct Case {
        const char* pattern;
        int64_t unixMs;
        const char* text;
    } cases[] = {
        {"yyyy/MM/dd HH:mm", NEW_YEAR_2026_UTC, "2026/01/01 09:00"},
        {"yyyy-MM-dd HH:mm:ss", NEW_YEAR_2026_UTC + 15 * HOUR + 61500, "2026-01-02 00:01:01"},
        {"yyyy年M月d日(E)", NEW_YEAR_2026_UTC, "2026年1月1日(木)"},
        {"EEEE", NEW_YEAR_2026_UTC, "木曜日"},
        {"ah:mm", NEW_YEAR_2026_UTC + 4 * HOUR, "午後1:00"},
        {"'at' HH 'o''clock'", NEW_YEAR_2026_UTC, "at 09 o'clock"},
        {"MM/dd HH:mm:ss.SSS", NEW_YEAR_2026_UTC - 1, "01/01 08:59:59.999"},
        {"yyyy-MM-dd HH:mm XXX", NEW_YEAR_2026_UTC, "2026-01-01 09:00 +09:00"},
    };
    for (const auto& c : cases) {
        rt::DateFormatter f(c.pattern, "ja-JP", "Asia/Tokyo");
        EXPECT_EQ(f.format(c.unixMs), c.text) << c.pattern;
    }
}

TEST(DateFormat, DaylightSavingChangesInNewYork) {
    rt::DateFormatter f("yyyy/MM/dd HH:mm XXX", "ja-JP", "America/New_York");
    const int64_t march8 = NEW_YEAR_2026_UTC + 66 * DAY;  // 2026-03-08T00:00Z
    const int64_t nov1 = NEW_YEAR_2026_UTC + 304 * DAY;   // 2026-11-01T00:00Z
    EXPECT_EQ(f.format(march8 + 7 * HOUR - 60000), "2026/03/08 01:59 -05:00");
    EXPECT_EQ(f.format(march8 + 7 * HOUR), "2026/03/08 03:00 -04:00");  // 02:00 is skipped
    // 01:30 happens twice on the autumn change.
    EXPECT_EQ(f.format(nov1 + 5 * HOUR + 30 * 60000), "2026/11/01 01:30 -04:00");
    EXPECT_EQ(f.format(nov1 + 6 * HOUR + 30 * 60000), "2026/11/01 01:30 -05:00");
}

TEST(DateFormat, LocaleDecidesNamesNotNumbers) {
    rt::DateFormatter en("EEE, MMM d, yyyy HH:mm", "en-US", "UTC");
    EXPECT_EQ(en.format(NEW_YEAR_2026_UTC), "Thu, Jan 1, 2026 00:00");
    rt::DateFormatter ja("EEE, MMM d, yyyy HH:mm", "ja-JP", "UTC");
    EXPECT_EQ(ja.format(NEW_YEAR_2026_UTC), "木, 1月 1, 2026 00:00");
}

TEST(DateFormat, OneFormatterServesChangingPatterns) {
    rt::DateFormatter f("yyyy-MM-dd HH:mm:ss", "ja-JP", "Asia/Tokyo");
    EXPECT_EQ(f.format(NEW_YEAR_2026_UTC), "2026-01-01 09:00:00");
    f.setPattern("HH:mm");
    EXPECT_EQ(f.pattern(), "HH:mm");
    EXPECT_EQ(f.format(NEW_YEAR_2026_UTC), "09:00");
    f.setPattern("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(f.format(NEW_YEAR_2026_UTC + DAY), "2026-01-02 09:00:00");

    rt::DateFormatter moved = std::move(f);
    EXPECT_EQ(moved.format(NEW_YEAR_2026_UTC), "2026-01-01 09:00:00");
}

// Sets the machine's zone (TZ) for one test and puts the old setting back; the C library
// rereads it each time.
class MachineZone {
  public:
    explicit MachineZone(const char* zone) : tz_("TZ", zone) { ::tzset(); }

  private:
    struct Reread {
        ~Reread() { ::tzset(); }
    } reread_;  // destroyed after tz_ has put the old setting back
    testsupport::ScopedEnv tz_;
};

TEST(DateFormat, EmptyZoneIsTheMachineZone) {
    for (const char* zone : {"America/New_York", "Asia/Tokyo"}) {
        MachineZone machine(zone);
        rt::DateFormatter f("yyyy-MM-dd HH:mm", "ja-JP");
        EXPECT_EQ(f.format(NEW_YEAR_2026_UTC),
                  std::string(zone) == "Asia/Tokyo" ? "2026-01-01 09:00" : "2025-12-31 19:00");
        // The same zone as the calendar's, in summer too.
        rt::Calendar local("");
        int64_t summer = NEW_YEAR_2026_UTC + 180 * DAY + 5 * HOUR;
        rt::DateParts p = local.toParts(summer);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02d %02d:%02d", p.year, p.month + 1, p.day,
                      p.hours, p.minutes);
        EXPECT_EQ(f.format(summer), expected);
    }
}

TEST(DateFormat, DatesBeforeTheGregorianReformStayGregorian) {
    rt::DateFormatter f("yyyy-MM-dd", "ja-JP", "UTC");
    const int64_t reform = -12219292800000;  // 1582-10-15T00:00Z
    EXPECT_EQ(f.format(reform), "1582-10-15");
    EXPECT_EQ(f.format(reform - DAY), "1582-10-14");
    EXPECT_EQ(f.format(-1), "1969-12-31");
}

TEST(DateFormat, UnknownZoneAndMalformedLocaleAreRefused) {
    EXPECT_THROW(rt::DateFormatter("yyyy", "ja-JP", "Mars/Olympus_Mons"), std::invalid_argument);
    EXPECT_THROW(rt::DateFormatter("yyyy", "not a tag!", "UTC"), std::invalid_argument);
    EXPECT_EQ(rt::DateFormatter("HH:mm", "ja-JP", "GMT+05:30").format(0), "05:30");
}

}  // namespace
