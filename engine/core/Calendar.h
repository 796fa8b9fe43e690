#pragma once
// Local calendar arithmetic in a time zone, with daylight-saving time, in the
// semantics of a script Date: months count from 0, out-of-range parts roll over,
// a wall time skipped by a DST change moves forward, a repeated one takes the first.
#include <cstdint>
#include <memory>
#include <string>

namespace rt {

struct DateParts {
    int year = 1970;
    int month = 0;  // 0..11
    int day = 1;    // 1..31
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 4;  // 0 = Sunday
};

class Calendar {
  public:
    // An empty id takes the zone of the machine (TZ, then the system setting).
    explicit Calendar(std::string timeZoneId = "");
    ~Calendar();
    Calendar(const Calendar& other);
    Calendar& operator=(const Calendar& other);

    // Unix milliseconds of a local wall time; parts outside their ranges roll over.
    int64_t fromParts(int year, int month, int day = 1, int hours = 0, int minutes = 0, int seconds = 0,
                      int milliseconds = 0) const;
    DateParts toParts(int64_t unixMs) const;
    // Minutes to add to local time to get UTC at that instant (positive west of Greenwich).
    int timezoneOffsetMinutes(int64_t unixMs) const;

    const std::string& timeZoneId() const { return zoneId_; }
    void setTimeZone(std::string timeZoneId);

  private:
    struct Impl;
    std::string zoneId_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
