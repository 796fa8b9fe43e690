// The calendar read from the system's zone files agrees with ICU's calendar, on zones whose rules
// have not changed in years (so ICU's own copy of the zone data and the system's say the same).
#include <gtest/gtest.h>
#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"

namespace {

// Reads the same moments through rt::Calendar and through ICU and reports where the two disagree.
// A Comparison holds one calendar of each kind for a zone: instant goes from UTC milliseconds to
// wall parts and offset, wallTime goes back from wall parts to milliseconds. ICU also lists the
// zone's offset changes, so the tests can sample closely around them. Differences are only counted
// on the way and become a test failure when the Comparison is destroyed at the end of the test.
constexpr int64_t HOUR_MS = 3600 * 1000;
constexpr int64_t DAY_MS = 24 * HOUR_MS;
constexpr int64_t YEAR_1970 = 0;
constexpr int64_t YEAR_2038 = 2145916800000;  // 2038-01-01T00:00:00Z
constexpr int64_t YEAR_2040 = 2208988800000;
constexpr int64_t YEAR_2100 = 4102444800000;

// A proleptic Gregorian ICU calendar set up as a script Date reads wall times.
class IcuCalendar {
  public:
    explicit IcuCalendar(const std::string& zone) {
        UErrorCode status = U_ZERO_ERROR;
        tz_ = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone));
        icu::UnicodeString id;
        known_ = tz_->getID(id) != icu::UnicodeString("Etc/Unknown");
        // The calendar adopts the clone and deletes it itself; tz_ stays owned by this class,
        // which is why copying is disabled.
        cal_ = std::make_unique<icu::GregorianCalendar>(tz_->clone(), icu::Locale::getRoot(), status);
        // Moves the Julian to Gregorian switch back to the earliest time a script Date can hold,
        // so no date is read by Julian rules.
        cal_->setGregorianChange(-8.64e15, status);
        cal_->setLenient(true);
        // A skipped wall time is read with the offset from before the change: 02:30 on a night
        // that jumps from 02:00 to 03:00 becomes 03:30.
        cal_->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
        // A wall time that occurs twice means its first occurrence, still on the old offset.
        cal_->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }
    ~IcuCalendar() { delete tz_; }
    IcuCalendar(const IcuCalendar&) = delete;
    IcuCalendar& operator=(const IcuCalendar&) = delete;

    bool known() const { return known_; }

    rt::DateParts toParts(int64_t ms) {
        UErrorCode status = U_ZERO_ERROR;
        cal_->setTime(static_cast<UDate>(ms), status);
        rt::DateParts p;
        // The extended year has no era: 1 BC is 0, and earlier years are negative.
        p.year = cal_->get(UCAL_EXTENDED_YEAR, status);
        p.month = cal_->get(UCAL_MONTH, status);
        p.day = cal_->get(UCAL_DATE, status);
        p.hours = cal_->get(UCAL_HOUR_OF_DAY, status);
        p.minutes = cal_->get(UCAL_MINUTE, status);
        p.seconds = cal_->get(UCAL_SECOND, status);
        p.milliseconds = cal_->get(UCAL_MILLISECOND, status);
        // ICU numbers the days from Sunday = 1, DateParts from Sunday = 0.
        p.weekday = cal_->get(UCAL_DAY_OF_WEEK, status) - 1;
        return p;
    }

    int offsetMinutes(int64_t ms) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t raw = 0, dst = 0;
        tz_->getOffset(static_cast<UDate>(ms), false, raw, dst, status);
        // ICU gives milliseconds east of UTC, while a script Date counts minutes west, hence the
        // sign: Tokyo's 32400000 becomes -540.
        return -(raw + dst) / 60000;
    }

    int64_t fromParts(const rt::DateParts& p) {
        UErrorCode status = U_ZERO_ERROR;
        // set() below leaves the milliseconds alone, so without clear() those of an earlier
        // toParts would leak into the result.
        cal_->clear();
        cal_->set(p.year, p.month, p.day, p.hours, p.minutes, p.seconds);
        return static_cast<int64_t>(cal_->getTime(status));
    }

    // The instants the zone's offset changes at in [from, to).
    std::vector<int64_t> transitions(int64_t from, int64_t to) {
        std::vector<int64_t> out;
        auto* basic = dynamic_cast<icu::BasicTimeZone*>(tz_);
        if (!basic) return out;
        icu::TimeZoneTransition tr;
        UDate t = static_cast<UDate>(from);
        // The search excludes t itself, so passing each transition's time back in moves the loop
        // forward.
        while (basic->getNextTransition(t, false, tr) && tr.getTime() < static_cast<UDate>(to)) {
            t = tr.getTime();
            // Some transitions only shift the balance between standard and daylight time, such as
            // 0 + 60 minutes becoming 60 + 0. The total offset stays the same, so they are left
            // out.
            if (offsetMinutes(static_cast<int64_t>(t) - 1) != offsetMinutes(static_cast<int64_t>(t)))
                out.push_back(static_cast<int64_t>(t));
        }
        return out;
    }

  private:
    icu::TimeZone* tz_ = nullptr;
    bool known_ = false;
    std::unique_ptr<icu::GregorianCalendar> cal_;
};

std::string show(const rt::DateParts& p) {
    std::ostringstream s;
    s << p.year << "-" << p.month + 1 << "-" << p.day << " " << p.hours << ":" << p.minutes << ":"
      << p.seconds << "." << p.milliseconds << " (weekday " << p.weekday << ")";
    return s.str();
}

bool same(const rt::DateParts& a, const rt::DateParts& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hours == b.hours &&
           a.minutes == b.minutes && a.seconds == b.seconds && a.milliseconds == b.milliseconds &&
           a.weekday == b.weekday;
}

// Compares instants one by one and reports the first few that differ.
class Comparison {
  public:
    Comparison(const std::string& zone) : ours_(zone), icu_(zone) {}

    void instant(int64_t t) {
        const rt::DateParts mine = ours_.toParts(t), theirs = icu_.toParts(t);
        const int myOffset = ours_.timezoneOffsetMinutes(t), theirOffset = icu_.offsetMinutes(t);
        if (!same(mine, theirs) || myOffset != theirOffset)
            fail() << "at " << t << " ms: " << show(mine) << " offset " << myOffset << ", ICU "
                   << show(theirs) << " offset " << theirOffset;
    }

    void wallTime(const rt::DateParts& p) {
        const int64_t mine = ours_.fromParts(p.year, p.month, p.day, p.hours, p.minutes, p.seconds);
        const int64_t theirs = icu_.fromParts(p);
        if (mine != theirs)
            fail() << "wall time " << show(p) << ": " << mine << " ms, ICU " << theirs << " ms";
    }

    IcuCalendar& icu() { return icu_; }
    // Reports here so that one run shows the total number of differences along with the first
    // examples. With eight differences, five are described and the count says 8.
    ~Comparison() { EXPECT_EQ(failures_, 0) << report_.str(); }

  private:
    std::ostream& fail() {
        // Later differences go to a stream nobody reads, which keeps the report short while the
        // count goes on.
        if (++failures_ > 5) return ignored_;
        return report_ << "\n  ";
    }
    rt::Calendar ours_;
    IcuCalendar icu_;
    int failures_ = 0;
    std::ostringstream report_, ignored_;
};

class CalendarAgreesWithIcu : public ::testing::TestWithParam<const char*> {};

TEST_P(CalendarAgreesWithIcu, WallPartsAndOffsetsEveryFewHoursAndAroundEachChange) {
    Comparison cmp(GetParam());
    ASSERT_TRUE(cmp.icu().known()) << GetParam();
    // Seven hours apart, so that the instants fall on every hour of the day in turn.
    for (int64_t t = YEAR_1970; t < YEAR_2038; t += 7 * HOUR_MS + 13 * 60000) cmp.instant(t);
    // Beyond the zone files' tables only their closing rule answers.
    for (int64_t t = YEAR_2040; t < YEAR_2100; t += 3 * DAY_MS + 5 * HOUR_MS) cmp.instant(t);
    // These also cover 2038 and 2039, which the two loops above leave out.
    for (int64_t change : cmp.icu().transitions(YEAR_1970, YEAR_2100))
        for (int64_t t : {change - 1000, change - 1, change, change + 1000}) cmp.instant(t);
}

TEST_P(CalendarAgreesWithIcu, WallTimesInEveryGapAndOverlapOfSomeYears) {
    Comparison cmp(GetParam());
    ASSERT_TRUE(cmp.icu().known()) << GetParam();
    // Used only to split milliseconds into date parts without any offset, so a wall time can be
    // handled as a plain number.
    IcuCalendar utc("UTC");
    const int64_t years[][2] = {{157766400000, 220924800000},     // 1975-1976
                                {1704067200000, 1798761600000},   // 2024-2026
                                {2366841600000, 2398377600000}};  // 2045
    int changes = 0;
    for (const auto& span : years) {
        for (int64_t change : cmp.icu().transitions(span[0], span[1])) {
            ++changes;
            // Turned back into milliseconds east of UTC, so that adding it to an instant gives the
            // wall time.
            const int64_t before = -cmp.icu().offsetMinutes(change - 1) * 60000LL;
            const int64_t after = -cmp.icu().offsetMinutes(change) * 60000LL;
            // Every quarter hour of the wall times either side of the change, and the skipped or
            // repeated ones.
            const int64_t first = change + std::min(before, after) - HOUR_MS;
            // When Berlin goes from +1 to +2 hours at 01:00 UTC, the wall times run from 01:00 to
            // 04:00, thirteen quarter hours including the skipped 02:00 to 02:45.
            const int64_t last = change + std::max(before, after) + HOUR_MS;
            for (int64_t wall = first; wall <= last; wall += 15 * 60000) cmp.wallTime(utc.toParts(wall));
        }
    }
    const std::string zone = GetParam();
    const bool changesClocks = zone != "Asia/Tokyo" && zone != "UTC" && zone != "Asia/Kolkata";
    // Guards against an empty run: if ICU listed no changes for a zone that has them, the loops
    // above would pass without comparing anything.
    EXPECT_EQ(changes > 0, changesClocks);
}

// Europe/Dublin's winter time is a negative daylight saving in the system's data; Lord Howe moves
// its clocks by half an hour and the Chatham Islands are 12:45 ahead.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarAgreesWithIcu,
                         ::testing::Values("Asia/Tokyo", "Europe/Berlin", "Europe/London", "Europe/Dublin",
                                           "America/New_York", "America/St_Johns", "Australia/Sydney",
                                           "Australia/Lord_Howe", "Pacific/Chatham", "Asia/Kolkata", "UTC"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may contain only letters, digits and underscores, so
                             // America/New_York becomes America_New_York.
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

}  // namespace
