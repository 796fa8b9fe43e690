#include "engine/core/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <stdexcept>

namespace rt {

struct Calendar::Impl {
    std::unique_ptr<icu::Calendar> cal;
    // The calendar of the zone, made when first needed.
    icu::Calendar& of(const std::string& zoneId);
};

namespace {
std::unique_ptr<icu::Calendar> makeCalendar(const std::string& zoneId) {
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone* zone = zoneId.empty()
                              ? icu::TimeZone::detectHostTimeZone()
                              : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId));
    auto* greg = new icu::GregorianCalendar(zone, icu::Locale::getRoot(), status);
    std::unique_ptr<icu::Calendar> cal(greg);
    if (U_FAILURE(status))
        throw std::runtime_error("Calendar: cannot create a calendar for zone '" + zoneId + "'");
    // A script Date is proleptic Gregorian.
    greg->setGregorianChange(-8.64e15, status);
    cal->setLenient(true);
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return cal;
}
}  // namespace

// ICU's calendar and its zone data are opened on the first date asked for, not when the
// calendar is made: a start that reads no date before its first frame never touches them.
Calendar::Calendar(std::string timeZoneId)
    : zoneId_(std::move(timeZoneId)), impl_(std::make_unique<Impl>()) {}

Calendar::~Calendar() = default;

Calendar::Calendar(const Calendar& other) : zoneId_(other.zoneId_), impl_(std::make_unique<Impl>()) {}

Calendar& Calendar::operator=(const Calendar& other) {
    if (this != &other) setTimeZone(other.zoneId_);
    return *this;
}

void Calendar::setTimeZone(std::string timeZoneId) {
    impl_->cal.reset();
    zoneId_ = std::move(timeZoneId);
}

icu::Calendar& Calendar::Impl::of(const std::string& zoneId) {
    if (!cal) cal = makeCalendar(zoneId);
    return *cal;
}

int64_t Calendar::fromParts(int year, int month, int day, int hours, int minutes, int seconds,
                            int milliseconds) const {
    // Roll months into years ourselves so that huge month values cannot overflow ICU fields.
    int y = year + static_cast<int>(std::floor(month / 12.0));
    int m = month - static_cast<int>(std::floor(month / 12.0)) * 12;
    auto& c = impl_->of(zoneId_);
    c.clear();
    c.set(y, m, 1, 0, 0, 0);
    UErrorCode status = U_ZERO_ERROR;
    // Adding the remaining parts as offsets reproduces a script Date's rollover.
    c.set(UCAL_DATE, day);
    c.set(UCAL_HOUR_OF_DAY, hours);
    c.set(UCAL_MINUTE, minutes);
    c.set(UCAL_SECOND, seconds);
    c.set(UCAL_MILLISECOND, milliseconds);
    UDate t = c.getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("Calendar: date out of range");
    return static_cast<int64_t>(t);
}

DateParts Calendar::toParts(int64_t unixMs) const {
    auto& c = impl_->of(zoneId_);
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(static_cast<UDate>(unixMs), status);
    DateParts p;
    p.year = c.get(UCAL_EXTENDED_YEAR, status);
    p.month = c.get(UCAL_MONTH, status);
    p.day = c.get(UCAL_DATE, status);
    p.hours = c.get(UCAL_HOUR_OF_DAY, status);
    p.minutes = c.get(UCAL_MINUTE, status);
    p.seconds = c.get(UCAL_SECOND, status);
    p.milliseconds = c.get(UCAL_MILLISECOND, status);
    p.weekday = c.get(UCAL_DAY_OF_WEEK, status) - 1;
    if (U_FAILURE(status)) throw std::runtime_error("Calendar: time out of range");
    return p;
}

int Calendar::timezoneOffsetMinutes(int64_t unixMs) const {
    auto& c = impl_->of(zoneId_);
    UErrorCode status = U_ZERO_ERROR;
    c.setTime(static_cast<UDate>(unixMs), status);
    int offset = c.get(UCAL_ZONE_OFFSET, status) + c.get(UCAL_DST_OFFSET, status);
    return -offset / 60000;
}

}  // namespace rt
