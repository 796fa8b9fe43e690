#include "engine/core/Calendar.h"

#include <optional>
#include <stdexcept>

#include "engine/core/ZoneRules.h"

namespace rt {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;
// A script Date holds instants up to 10^8 days either side of the epoch.
constexpr int64_t MAX_TIME_MS = 8640000000000000;
// Hours, minutes, seconds and milliseconds held in ints add less than 10^8 days to a date, so a
// date further out than this cannot come back into range.
constexpr int64_t MAX_DAYS = 400000000;

}  // namespace

struct Calendar::Impl {
    std::optional<ZoneRules> zone;
    // The zone's rules, read when first needed.
    const ZoneRules& of(const std::string& zoneId) {
        if (!zone) zone = ZoneRules::load(zoneId);
        return *zone;
    }
};

// The zone is read on the first date asked for, not when the calendar is made: a start that
// reads no date before its first frame never opens the zone database.
Calendar::Calendar(std::string timeZoneId)
    : zoneId_(std::move(timeZoneId)), impl_(std::make_unique<Impl>()) {}

Calendar::~Calendar() = default;

Calendar::Calendar(const Calendar& other)
    : zoneId_(other.zoneId_), impl_(std::make_unique<Impl>(*other.impl_)) {}

Calendar& Calendar::operator=(const Calendar& other) {
    if (this != &other) {
        zoneId_ = other.zoneId_;
        *impl_ = *other.impl_;
    }
    return *this;
}

void Calendar::setTimeZone(std::string timeZoneId) {
    impl_->zone.reset();
    zoneId_ = std::move(timeZoneId);
}

int64_t Calendar::fromParts(int year, int month, int day, int hours, int minutes, int seconds,
                            int milliseconds) const {
    const int64_t years = floorDiv(month, 12);
    const int64_t days = daysFromCivil(year + years, static_cast<int>(month - years * 12) + 1, 1) + day - 1;
    if (days > MAX_DAYS || days < -MAX_DAYS) throw std::runtime_error("Calendar: date out of range");
    const int64_t localMs = days * MS_PER_DAY + hours * int64_t{3600000} + minutes * int64_t{60000} +
                            seconds * int64_t{1000} + milliseconds;
    const int64_t localSeconds = floorDiv(localMs, 1000);
    const int64_t t = impl_->of(zoneId_).instantOf(localSeconds) * 1000 + (localMs - localSeconds * 1000);
    if (t > MAX_TIME_MS || t < -MAX_TIME_MS) throw std::runtime_error("Calendar: date out of range");
    return t;
}

DateParts Calendar::toParts(int64_t unixMs) const {
    if (unixMs > MAX_TIME_MS || unixMs < -MAX_TIME_MS)
        throw std::runtime_error("Calendar: time out of range");
    const int64_t local = unixMs + impl_->of(zoneId_).offsetAt(floorDiv(unixMs, 1000)) * 1000;
    const int64_t days = floorDiv(local, MS_PER_DAY);
    const int64_t ms = local - days * MS_PER_DAY;
    const CivilDate date = civilFromDays(days);
    DateParts p;
    p.year = static_cast<int>(date.year);
    p.month = date.month - 1;
    p.day = date.day;
    p.hours = static_cast<int>(ms / 3600000);
    p.minutes = static_cast<int>(ms / 60000 % 60);
    p.seconds = static_cast<int>(ms / 1000 % 60);
    p.milliseconds = static_cast<int>(ms % 1000);
    p.weekday = weekdayOf(days);
    return p;
}

int Calendar::timezoneOffsetMinutes(int64_t unixMs) const {
    return static_cast<int>(-impl_->of(zoneId_).offsetAt(floorDiv(unixMs, 1000)) / 60);
}

}  // namespace rt
