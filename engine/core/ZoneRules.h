#pragma once
// A time zone's offsets from UT, read from the system's zone database (TZif files, RFC 8536)
// or from a POSIX TZ rule string ("JST-9", "EST5EDT,M3.2.0,M11.1.0").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Division rounding towards minus infinity.
int64_t floorDiv(int64_t a, int64_t b);
// The weekday (0 = Sunday) of a day counted from 1970-01-01.
int weekdayOf(int64_t days);
// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (month 1..12), and back.
int64_t daysFromCivil(int64_t year, int month, int day);
struct CivilDate {
    int64_t year;
    int month;  // 1..12
    int day;
};
CivilDate civilFromDays(int64_t days);

// A POSIX TZ rule: a standard offset, and optionally a daylight one with the yearly dates it
// starts and ends on.
struct PosixZoneRule {
    struct Change {
        enum class Form { Julian, ZeroBased, MonthWeekDay } form = Form::MonthWeekDay;
        int day = 0;  // Jn: 1..365 (no Feb 29); n: 0..365; Mm.w.d: the weekday d
        int month = 0, week = 0;
        int64_t time = 7200;  // seconds after local midnight; may be negative or beyond 24 h
    };
    int64_t stdOffset = 0;  // seconds east of UT
    std::optional<int64_t> dstOffset;
    Change start, end;

    static std::optional<PosixZoneRule> parse(std::string_view text);
    int64_t offsetAt(int64_t unixSeconds) const;
};

class ZoneRules {
  public:
    // UT all the time.
    ZoneRules() = default;
    static std::optional<ZoneRules> fromTzif(std::string_view bytes);
    static std::optional<ZoneRules> fromPosix(std::string_view text);

    // The zone `id` of the zone directory (TZDIR, else /usr/share/zoneinfo); an empty id is the
    // machine's zone (TZ, else /etc/localtime, else UT). A zone that cannot be read is UT, with a
    // warning. The id never names a file outside the directory.
    static ZoneRules load(const std::string& id);

    // Seconds to add to UT to get local time at that instant.
    int64_t offsetAt(int64_t unixSeconds) const;
    // The UT instant of a local wall time (seconds, counted as if it were UT). A wall time skipped
    // by a change takes the offset in force before it; a repeated one, its first occurrence.
    int64_t instantOf(int64_t localSeconds) const;

  private:
    std::vector<int64_t> transitions_;   // ascending
    std::vector<int64_t> offsets_;       // the offset from each transition on
    int64_t initialOffset_ = 0;          // before the first transition
    std::optional<PosixZoneRule> rule_;  // after the last transition
};

}  // namespace rt
