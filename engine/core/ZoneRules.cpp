/*
 * Turns a time zone into UTC offsets and converts between calendar dates and day numbers counted
 * from 1970-01-01. ZoneRules::load() picks the source, and fromTzif() or fromPosix() turns it into
 * transition times with an offset for each, a yearly rule, or both. offsetAt() answers from the
 * transitions up to the last one and from the rule after it; instantOf() inverts it by trying the
 * offsets on both sides of a wall time. Offsets are seconds east of UTC. The parsers give nullopt
 * at the first malformed piece, and load() falls back to UTC with a warning when its source cannot
 * be read.
 */
#include "engine/core/ZoneRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace rt {

namespace {

constexpr int64_t DAY = 86400;

bool isLeapYear(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// --- POSIX TZ strings ---

class RuleText {
  public:
    // A cursor over text it does not own. A failed step may leave it part-way, so callers give up
    // on the whole string instead of trying another form.
    explicit RuleText(std::string_view text) : s_(text) {}
    bool atEnd() const { return i_ == s_.size(); }
    bool peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool peekDigit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }
    bool take(char c) {
        if (!peek(c)) return false;
        ++i_;
        return true;
    }

    // An abbreviation: three or more letters, or <...> of letters, digits, '+' and '-'.
    bool name() {
        size_t n = 0;
        if (take('<')) {
            while (i_ < s_.size() && (isAlnum(s_[i_]) || s_[i_] == '+' || s_[i_] == '-')) ++i_, ++n;
            // The brackets do not count toward the three characters: "<+03>" has n = 3.
            return take('>') && n >= 3;
        }
        while (i_ < s_.size() && isAlpha(s_[i_])) ++i_, ++n;
        return n >= 3;
    }

    std::optional<int64_t> number(int64_t max) {
        if (!peekDigit()) return std::nullopt;
        int64_t v = 0;
        while (peekDigit()) {
            v = v * 10 + (s_[i_++] - '0');
            // Testing after each digit stops a long run of digits before v can overflow; with max
            // 24, "25" fails at the 5.
            if (v > max) return std::nullopt;
        }
        return v;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<int64_t> duration(int64_t maxHours) {
        int64_t sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        auto h = number(maxHours);
        if (!h) return std::nullopt;
        int64_t v = *h * 3600;
        // Minutes, then seconds; without a ':' the rest counts as 0. "5:30" gives 18000 + 30 * 60
        // = 19800, and a leading '-' negates the whole sum.
        for (int64_t unit : {60, 1}) {
            if (!take(':')) break;
            auto part = number(59);
            if (!part) return std::nullopt;
            v += *part * unit;
        }
        return sign * v;
    }

    std::optional<PosixZoneRule::Change> change() {
        PosixZoneRule::Change c;
        using Form = PosixZoneRule::Change::Form;
        if (take('J')) {
            auto n = number(365);
            if (!n || *n < 1) return std::nullopt;
            c.form = Form::Julian;
            c.day = static_cast<int>(*n);
        } else if (take('M')) {
            int64_t parts[3];
            const int64_t limits[3] = {12, 5, 6};
            for (int k = 0; k < 3; ++k) {
                // The month follows 'M' directly, while week and weekday each need a '.' first.
                // Month and week start at 1, but weekday 0 is valid and means Sunday: M3.2.0 is
                // the second Sunday of March.
                auto v = k == 0 || take('.') ? number(limits[k]) : std::nullopt;
                if (!v || (k < 2 && *v < 1)) return std::nullopt;
                parts[k] = *v;
            }
            c.form = Form::MonthWeekDay;
            c.month = static_cast<int>(parts[0]);
            c.week = static_cast<int>(parts[1]);
            c.day = static_cast<int>(parts[2]);
        } else {
            auto n = number(365);
            if (!n) return std::nullopt;
            c.form = Form::ZeroBased;
            c.day = static_cast<int>(*n);
        }
        if (take('/')) {
            // Up to 167 hours with either sign, so a change can fall almost a week before or after
            // its named day.
            auto t = duration(167);
            if (!t) return std::nullopt;
            c.time = *t;
        }
        return c;
    }

  private:
    static bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isAlnum(char c) { return isAlpha(c) || (c >= '0' && c <= '9'); }
    std::string_view s_;
    size_t i_ = 0;
};

// The day (since the epoch) a change falls on in `year`.
int64_t dayOf(const PosixZoneRule::Change& c, int64_t year) {
    using Form = PosixZoneRule::Change::Form;
    const int64_t jan1 = daysFromCivil(year, 1, 1);
    switch (c.form) {
        case Form::Julian:
            // This form does not count February 29: day 59 is February 28 and day 60 is March 1 in
            // every year, so from 60 on a leap year adds one.
            return jan1 + c.day - 1 + (isLeapYear(year) && c.day >= 60 ? 1 : 0);
        case Form::ZeroBased:
            // Counts the leap day: day 59 is February 29 in a leap year and March 1 otherwise.
            return jan1 + c.day;
        case Form::MonthWeekDay:
            break;
    }
    const int64_t first = daysFromCivil(year, c.month, 1);
    const int64_t next = c.month == 12 ? daysFromCivil(year + 1, 1, 1) : daysFromCivil(year, c.month + 1, 1);
    // Goes from the 1st to the first wanted weekday, then on by whole weeks. For M3.2.0 in 2024,
    // March 1 is a Friday (5), so (0 - 5 + 7) % 7 = 2 gives March 3, and one more week gives March
    // 10.
    int64_t day = first + (c.day - weekdayOf(first) + 7) % 7 + 7 * (c.week - 1);
    while (day >= next) day -= 7;  // week 5 is the last such weekday of the month
    return day;
}

// --- TZif files ---

class TzifReader {
  public:
    // A cursor over bytes it does not own. skip() checks the length itself; take() and integer()
    // rely on an earlier check.
    explicit TzifReader(std::string_view bytes) : b_(bytes) {}
    size_t pos() const { return i_; }
    // Compares n with what is left; adding n to the position could wrap around for a huge n.
    bool has(size_t n) const { return n <= b_.size() - i_; }
    bool skip(size_t n) {
        if (!has(n)) return false;
        i_ += n;
        return true;
    }
    std::string_view take(size_t n) {
        std::string_view v = b_.substr(i_, n);
        i_ += n;
        return v;
    }
    // Big-endian two's complement integer of `size` bytes; has(size) is checked by the caller.
    int64_t integer(size_t size) {
        uint64_t v = 0;
        for (size_t k = 0; k < size; ++k) v = (v << 8) | static_cast<unsigned char>(b_[i_++]);
        // Extends the sign of short integers: the bytes FF FF F1 F0 become -3600. Eight bytes
        // already fill v, and a shift by 64 would be undefined.
        if (size < 8 && (v >> (size * 8 - 1)) != 0) v |= ~uint64_t{0} << (size * 8);
        return static_cast<int64_t>(v);
    }
    std::string_view rest() const { return b_.substr(i_); }

  private:
    std::string_view b_;
    size_t i_ = 0;
};

struct TzifHeader {
    char version = 0;
    int64_t isutcnt = 0, isstdcnt = 0, leapcnt = 0, timecnt = 0, typecnt = 0, charcnt = 0;

    // The data block's length with `timeSize`-byte times.
    uint64_t dataLength(uint64_t timeSize) const {
        // A transition takes a time and a one-byte type index, a type six bytes, a leap second a
        // time and four bytes. One transition, two types and 8 abbreviation characters with 4-byte
        // times make 4 + 1 + 12 + 8 = 25.
        return timecnt * timeSize + timecnt + typecnt * 6 + charcnt + leapcnt * (timeSize + 4) + isstdcnt +
               isutcnt;
    }
};

// A header and the room for its data block with `timeSize`-byte times.
std::optional<TzifHeader> readHeader(TzifReader& r, uint64_t timeSize) {
    // 44 bytes cover the whole header: 4 of magic, 1 of version, 15 skipped and six 4-byte counts.
    // One check here therefore serves all the reads that follow.
    if (!r.has(44) || r.take(4) != "TZif") return std::nullopt;
    TzifHeader h;
    h.version = r.take(1)[0];
    r.skip(15);
    for (int64_t* count : {&h.isutcnt, &h.isstdcnt, &h.leapcnt, &h.timecnt, &h.typecnt, &h.charcnt}) {
        *count = r.integer(4);
        if (*count < 0) return std::nullopt;
    }
    // The two indicator arrays are either absent or have one entry per type. Proving room for the
    // whole block here is what lets fromTzif() read its arrays without further length checks.
    if ((h.isutcnt != 0 && h.isutcnt != h.typecnt) || (h.isstdcnt != 0 && h.isstdcnt != h.typecnt) ||
        !r.has(h.dataLength(timeSize)))
        return std::nullopt;
    return h;
}

std::optional<std::string> readSmallFile(const std::string& path) {
    constexpr size_t LIMIT = 1 << 20;  // a zone file is a few kilobytes
    // Closes the file on whichever return is taken; the deleter is not called for a null pointer.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!f) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
        bytes.append(buffer, n);
        if (bytes.size() > LIMIT) return std::nullopt;
    }
    // fread() returns 0 both at the end of the file and on an error, so a partly read file has to
    // be told apart here.
    if (std::ferror(f.get())) return std::nullopt;
    return bytes;
}

// A relative path of [A-Za-z0-9_+-./] with no "." or ".." component: it stays inside the zone
// directory whatever the id says.
bool isZoneId(std::string_view id) {
    if (id.empty() || id.front() == '/') return false;
    for (char c : id) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '+' || c == '-' || c == '.' || c == '/';
        if (!ok) return false;
    }
    size_t start = 0;
    // Looks at each part between slashes. After the last slash find() gives npos, which min()
    // turns into the end of the id, so start becomes size + 1 and the loop stops.
    while (start <= id.size()) {
        size_t end = std::min(id.find('/', start), id.size());
        std::string_view part = id.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<ZoneRules> readZone(std::string_view id) {
    if (!isZoneId(id)) return std::nullopt;
    const char* dir = std::getenv("TZDIR");
    std::string path = dir && *dir ? dir : "/usr/share/zoneinfo";
    path += '/';
    path += id;
    auto bytes = readSmallFile(path);
    return bytes ? ZoneRules::fromTzif(*bytes) : std::nullopt;
}

ZoneRules unreadable(std::string_view id) {
    Log::warning("[Calendar] time zone '" + std::string(id) + "' cannot be read: dates are in UTC");
    return ZoneRules();
}

}  // namespace

// Rounds down, where C++ division rounds toward zero: for -1 and 7 the quotient is 0 with a
// remainder and unlike signs, so the result is -1. Dates before 1970 depend on this.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int weekdayOf(int64_t days) {
    // Sunday is 0. Day 0 gives 4, and day -5 gives -1 + 7 = 6, a Saturday.
    return static_cast<int>(days + 4 - floorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
}

// January and February count as part of the year before, so a year starts in March and its leap
// day comes last. For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306; doe is 134685 + 92 - 3 +
// 306 = 135080, and 4 * 146097 + 135080 - 719468 = 0.
int64_t daysFromCivil(int64_t year, int month, int day) {
    // Howard Hinnant's days_from_civil, in eras of 400 years.
    const int64_t y = year - (month <= 2);
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out of doe so that 365 divides it evenly into years. The last term is 1
    // only on the era's final day, 146096, where it keeps yoe at 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of daysFromCivil(): doy 306 gives 1532 / 153 = 10, which is
    // January, and the day is 306 - 306 + 1 = 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

std::optional<PosixZoneRule> PosixZoneRule::parse(std::string_view text) {
    RuleText t(text);
    PosixZoneRule rule;
    if (!t.name()) return std::nullopt;
    auto west = t.duration(24);
    if (!west) return std::nullopt;
    rule.stdOffset = -*west;  // POSIX counts hours west of Greenwich
    // A string such as "JST-9" ends here: its offset is +32400, and the empty dstOffset means no
    // daylight time.
    if (t.atEnd()) return rule;
    if (!t.name()) return std::nullopt;
    // One hour ahead of standard time unless the string gives an offset of its own, which is also
    // counted westward.
    rule.dstOffset = rule.stdOffset + 3600;
    if (!t.atEnd() && !t.peek(',')) {
        auto dstWest = t.duration(24);
        if (!dstWest) return std::nullopt;
        rule.dstOffset = -*dstWest;
    }
    if (t.take(',')) {
        auto start = t.change();
        auto end = t.take(',') ? t.change() : std::nullopt;
        if (!start || !end) return std::nullopt;
        rule.start = *start;
        rule.end = *end;
    } else {
        // No dates: the rule the C library assumes, the United States' since 2007.
        rule.start = {Change::Form::MonthWeekDay, 0, 3, 2, 7200};
        rule.end = {Change::Form::MonthWeekDay, 0, 11, 1, 7200};
    }
    // Leftover text voids the rule instead of being ignored.
    if (!t.atEnd()) return std::nullopt;
    return rule;
}

int64_t PosixZoneRule::offsetAt(int64_t unixSeconds) const {
    if (!dstOffset) return stdOffset;
    // The latest change at or before the instant, among those of the years around it; a start
    // and an end at the same instant (daylight time all year) leave daylight time in force.
    const int64_t year = civilFromDays(floorDiv(unixSeconds + stdOffset, DAY)).year;
    int64_t latest = INT64_MIN;
    bool latestIsStart = false, any = false;
    // Early in a year the latest change lies in the year before, and a change's time can carry it
    // over New Year, so the neighbouring years are searched too.
    for (int64_t y = year - 1; y <= year + 1; ++y) {
        // Each change is written in the wall time in force just before it, so a start subtracts
        // the standard offset and an end the daylight one. With -18000, -14400 and both at 02:00,
        // they fall at 07:00 and 06:00 UTC.
        const int64_t starts = dayOf(start, y) * DAY + start.time - stdOffset;
        const int64_t ends = dayOf(end, y) * DAY + end.time - *dstOffset;
        if (ends <= unixSeconds && (!any || ends > latest)) latest = ends, latestIsStart = false, any = true;
        if (starts <= unixSeconds && (!any || starts >= latest))
            latest = starts, latestIsStart = true, any = true;
    }
    if (!any) return *dstOffset;  // only reachable with changes days apart from their dates
    return latestIsStart ? *dstOffset : stdOffset;
}

std::optional<ZoneRules> ZoneRules::fromPosix(std::string_view text) {
    auto rule = PosixZoneRule::parse(text);
    if (!rule) return std::nullopt;
    ZoneRules z;
    z.initialOffset_ = rule->stdOffset;
    z.rule_ = *rule;
    return z;
}

std::optional<ZoneRules> ZoneRules::fromTzif(std::string_view bytes) {
    TzifReader r(bytes);
    size_t timeSize = 4;
    auto h = readHeader(r, timeSize);
    if (h && h->version != 0) {
        // Version 2 and later repeat the data with 64-bit times, then add a footer rule.
        r.skip(h->dataLength(timeSize));
        timeSize = 8;
        h = readHeader(r, timeSize);
    }
    // Type 0 supplies the offset before the first transition, so there must be at least one type.
    if (!h || h->typecnt == 0) return std::nullopt;
    ZoneRules z;
    z.transitions_.reserve(h->timecnt);
    for (int64_t k = 0; k < h->timecnt; ++k) {
        z.transitions_.push_back(r.integer(timeSize));
        // The binary search in offsetAt() needs strictly rising times.
        if (k > 0 && z.transitions_[k] <= z.transitions_[k - 1]) return std::nullopt;
    }
    std::vector<int64_t> typeOfTransition;
    // The mask undoes the sign extension of integer(): byte 200 is read as -56 and becomes 200
    // again.
    for (int64_t k = 0; k < h->timecnt; ++k) typeOfTransition.push_back(r.integer(1) & 0xff);
    std::vector<int64_t> typeOffsets;
    for (int64_t k = 0; k < h->typecnt; ++k) {
        typeOffsets.push_back(r.integer(4));
        r.skip(2);  // is-DST flag and abbreviation index: only the total offset matters here
    }
    for (int64_t type : typeOfTransition) {
        // Checked before it is used as an index. offsets_ ends up parallel to transitions_, one
        // offset per time.
        if (type >= h->typecnt) return std::nullopt;
        z.offsets_.push_back(typeOffsets[type]);
    }
    // Times before the first transition take the first type.
    z.initialOffset_ = typeOffsets[0];
    // Nothing here is used, but the reader must pass it to reach the footer.
    r.skip(h->charcnt + h->leapcnt * (timeSize + 4) + h->isstdcnt + h->isutcnt);
    if (timeSize == 8) {
        std::string_view rest = r.rest();
        // The footer is a rule between two newlines. An empty one leaves rule_ unset, so the last
        // transition's offset holds from then on.
        if (rest.size() < 2 || rest.front() != '\n') return std::nullopt;
        const size_t close = rest.find('\n', 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view footer = rest.substr(1, close - 1);
        if (!footer.empty()) {
            z.rule_ = PosixZoneRule::parse(footer);
            if (!z.rule_) return std::nullopt;
        }
    }
    return z;
}

ZoneRules ZoneRules::load(const std::string& id) {
    if (!id.empty()) {
        // A given id is final: if it cannot be read, neither TZ nor the system zone is tried.
        if (auto z = readZone(id)) return *z;
        return unreadable(id);
    }
    if (const char* tz = std::getenv("TZ")) {
        std::string_view v = tz;
        if (!v.empty() && v.front() == ':') v.remove_prefix(1);
        if (v.empty()) return ZoneRules();  // as the C library reads an empty TZ
        // The zone file comes before the POSIX form, so a name that works as both, such as
        // "EST5EDT", gets the file's transitions.
        if (auto z = readZone(v)) return *z;
        if (auto z = fromPosix(v)) return *z;
        return unreadable(v);
    }
    if (auto bytes = readSmallFile("/etc/localtime")) {
        if (auto z = fromTzif(*bytes)) return *z;
        return unreadable("/etc/localtime");
    }
    return ZoneRules();
}

int64_t ZoneRules::offsetAt(int64_t unixSeconds) const {
    // With no transitions, a footer rule holds for all time.
    if (transitions_.empty()) return rule_ ? rule_->offsetAt(unixSeconds) : initialOffset_;
    if (unixSeconds < transitions_.front()) return initialOffset_;
    // At the last transition itself the list still answers; the rule takes over after it.
    if (rule_ && unixSeconds > transitions_.back()) return rule_->offsetAt(unixSeconds);
    // Finds the first transition after the instant; the one before it is in force. With
    // transitions 100 and 200, both 100 and 150 give index 0. The check against front() keeps the
    // index from becoming -1.
    auto next = std::upper_bound(transitions_.begin(), transitions_.end(), unixSeconds);
    return offsets_[next - transitions_.begin() - 1];
}

int64_t ZoneRules::instantOf(int64_t localSeconds) const {
    // Offsets differ by less than a day, and changes are further apart: the offsets a day either
    // side are the two a wall time can take.
    const int64_t before = offsetAt(localSeconds - DAY);
    const int64_t after = offsetAt(localSeconds + DAY);
    const int64_t early = localSeconds - before, late = localSeconds - after;
    // A candidate holds if the zone really has, at that instant, the offset it was computed with.
    const bool earlyHolds = offsetAt(early) == before, lateHolds = offsetAt(late) == after;
    // Both hold away from changes, where they are equal, and when clocks go back and a wall time
    // occurs twice. Going from -14400 to -18000, 01:30 is 05:30 or 06:30 UTC, and 05:30 is
    // returned.
    if (earlyHolds && lateHolds) return std::min(early, late);
    if (lateHolds) return late;
    // In a gap neither holds: going from -18000 to -14400 at 02:00, a wall time of 02:30 gives
    // 07:30 UTC, which local clocks show as 03:30.
    return early;  // the wall time exists before the change, or is skipped by it
}

}  // namespace rt
