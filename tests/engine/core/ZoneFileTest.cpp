// The calendar over small zone files written into a zone directory of its own (TZDIR), and over
// the machine's zone named by TZ.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using storage_test::TempDir;
using testsupport::ScopedEnv;

constexpr int64_t HOUR = 3600;
constexpr int64_t Y2000 = 946684800;  // 2000-01-01T00:00:00Z
// Above 2147483647, the largest signed 32-bit time, so a 4-byte field cannot carry it.
constexpr int64_t Y2050 = 2524608000;

// A TZif file: transitions, the UT offset of each type, and for version 2 and later a footer rule.
struct ZoneFile {
    // A character, not a number: '2' is written as that digit, while 0 writes the NUL byte that
    // marks a version 1 file and leaves out the second block and the footer.
    char version = '2';
    // UT seconds in ascending order, one for each entry of typeOf; block() walks both with the
    // same index.
    std::vector<int64_t> times;
    std::vector<uint8_t> typeOf;  // the type each transition switches to
    // Seconds east of UT. Type 0 also covers the time before the first transition.
    std::vector<int32_t> offsets = {0};
    std::string footer;
    // Version 2 and later: an empty first block, as zic writes slim files; a reader that takes the
    // first block reads UT.
    bool emptyFirstBlock = false;

    // Writes the block with 4-byte times, then for later versions the whole block again with
    // 8-byte times, followed by the footer between two newlines. Tests damage the returned string
    // to make broken files.
    std::string bytes() const {
        std::string out = block(4, version != 0 && emptyFirstBlock);
        if (version != 0) out += block(8, false) + "\n" + footer + "\n";
        return out;
    }

  private:
    // Big-endian, highest byte first: 3600 in four bytes becomes 00 00 0e 10. A negative value
    // comes out in two's complement, and a value too wide for the size loses its upper bytes.
    static void put(std::string& out, int64_t v, int size) {
        for (int k = size - 1; k >= 0; --k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
    }
    // A block is a 44-byte header (magic, version, 15 reserved bytes, six 4-byte counts), then the
    // transition times, one type index for each, 6 bytes for each type, and the names. Two
    // transitions and two types with 4-byte times make 44 + 8 + 2 + 12 + 4 = 70 bytes.
    std::string block(int timeSize, bool empty) const {
        const std::vector<int64_t> noTimes;
        const std::vector<int32_t> utc = {0};
        const auto& ts = empty ? noTimes : times;
        const auto& types = empty ? utc : offsets;
        std::string out = "TZif";
        out.push_back(version);
        out.append(15, '\0');
        // The zero counts stand for the UT and standard-time indicators and the leap seconds, so
        // none of those arrays follow. The last three are transitions, types and name characters.
        for (int64_t count :
             {int64_t{0}, int64_t{0}, int64_t{0}, int64_t(ts.size()), int64_t(types.size()), int64_t{4}})
            put(out, count, 4);
        for (int64_t t : ts) put(out, t, timeSize);
        for (size_t k = 0; k < ts.size(); ++k) out.push_back(static_cast<char>(typeOf[k]));
        for (size_t k = 0; k < types.size(); ++k) {
            put(out, types[k], 4);
            // Every type but the first is marked as daylight time; the next byte is the name
            // index, 0 for all as they share one name.
            out.push_back(k > 0 ? 1 : 0);
            out.push_back(0);
        }
        // A length of 4 takes in the terminating NUL, matching the name count in the header.
        out.append("ZZZ", 4);
        return out;
    }
};

// A fixed zone nine hours ahead.
ZoneFile nineAhead() {
    ZoneFile f;
    f.offsets = {9 * HOUR};
    // POSIX rules count hours west of UT, so -9 means nine hours ahead. A name with digits or a
    // sign needs the angle brackets.
    f.footer = "<+09>-9";
    return f;
}

// Gives each test a zone directory of its own inside a temporary one and points TZDIR at it, so
// results do not depend on the zones installed on the machine. Tests write files with write() and
// choose the machine's zone with setTz().
class ZoneFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(zones());
        tzdir_.emplace("TZDIR", zones().c_str());
        tz_.emplace("TZ", nullptr);
    }
    void TearDown() override {
        tz_.reset();
        tzdir_.reset();
    }

    // A subdirectory of the temporary one, which leaves room for a file beside the zones but
    // outside them.
    std::filesystem::path zones() const { return dir_ / "zones"; }
    // Creates the folders of the id first, so "Test/Nine" also leaves a directory called "Test".
    void write(const std::string& id, const std::string& bytes) const {
        std::filesystem::create_directories((zones() / id).parent_path());
        storage_test::writeFile(zones() / id, bytes);
    }
    // emplace destroys the previous ScopedEnv before it makes the new one, so the overrides never
    // nest.
    void setTz(const char* value) { tz_.emplace("TZ", value); }

    // The offset east of UT, in seconds, at a UT instant in seconds.
    static int64_t offsetEast(const rt::Calendar& cal, int64_t unixSeconds) {
        // timezoneOffsetMinutes is positive to the west, hence the sign: -540 becomes 32400. It
        // counts whole minutes, so the offsets used in these files do as well.
        return -int64_t{cal.timezoneOffsetMinutes(unixSeconds * 1000)} * 60;
    }

    TempDir dir_;
    std::optional<ScopedEnv> tzdir_, tz_;
};

// With no footer the table is all there is: type 0 before the first transition, type 2 from it,
// type 1 from 100 days later and for good. Each edge is probed one second before and exactly on
// it.
TEST_F(ZoneFiles, VersionOneFileTakesTheFirstTypeBeforeItsTableAndTheLastAfter) {
    ZoneFile f;
    f.version = 0;
    f.offsets = {HOUR, 2 * HOUR, -30 * 60};
    f.times = {Y2000, Y2000 + 100 * 86400};
    f.typeOf = {2, 1};
    write("Test/One", f.bytes());
    rt::Calendar cal("Test/One");
    EXPECT_EQ(offsetEast(cal, Y2000 - 1), HOUR);
    EXPECT_EQ(offsetEast(cal, Y2000), -30 * 60);
    EXPECT_EQ(offsetEast(cal, Y2000 + 100 * 86400 - 1), -30 * 60);
    EXPECT_EQ(offsetEast(cal, Y2000 + 100 * 86400), 2 * HOUR);
    EXPECT_EQ(offsetEast(cal, Y2050 * 2), 2 * HOUR);
    // 1999-12-31T23:59:59Z is already 2000 an hour ahead.
    EXPECT_EQ(cal.toParts((Y2000 - 1) * 1000).year, 2000);
}

TEST_F(ZoneFiles, LaterVersionsAreReadFromTheirSixtyFourBitBlock) {
    ZoneFile f;
    f.emptyFirstBlock = true;
    f.offsets = {HOUR, 3 * HOUR};
    // Read from the 4-byte block, which is empty here, every instant would be at offset 0; the
    // expected hours can come only from the second block.
    f.times = {-(int64_t{1} << 40), Y2050};  // both beyond 32-bit times
    f.typeOf = {0, 1};
    write("Test/Wide", f.bytes());
    rt::Calendar cal("Test/Wide");
    EXPECT_EQ(offsetEast(cal, Y2000), HOUR);
    EXPECT_EQ(offsetEast(cal, Y2050 - 1), HOUR);
    EXPECT_EQ(offsetEast(cal, Y2050), 3 * HOUR);
}

// The file has no transitions and its one type is UT, so 300 and 240 can come only from the
// footer, even for 1900.
TEST_F(ZoneFiles, FooterRuleAloneHoldsForAllTime) {
    ZoneFile f;
    f.footer = "EST5EDT,M3.2.0,M11.1.0";
    write("Test/Footer", f.bytes());
    rt::Calendar cal("Test/Footer");
    // January and July of years far apart.
    for (int year : {1900, 2026, 2300}) {
        EXPECT_EQ(cal.timezoneOffsetMinutes(cal.fromParts(year, 0, 15, 12)), 300) << year;
        EXPECT_EQ(cal.timezoneOffsetMinutes(cal.fromParts(year, 6, 15, 12)), 240) << year;
    }
    // The second Sunday of March 2300 is the 11th; 02:30 that day is skipped.
    auto p = cal.toParts(cal.fromParts(2300, 2, 11, 2, 30));
    EXPECT_EQ(p.hours, 3);
    EXPECT_EQ(p.minutes, 30);
}

TEST_F(ZoneFiles, SouthernRuleAfterTheTableSpansTheNewYear) {
    ZoneFile f;
    f.offsets = {10 * HOUR, 11 * HOUR};
    // The table ends on 31 March 2000, so the dates in 2050 fall to the footer. Its daylight time
    // starts in October and ends in April, which puts the end before the start within one calendar
    // year.
    f.times = {Y2000, Y2000 + 90 * 86400};
    f.typeOf = {1, 0};
    f.footer = "AEST-10AEDT,M10.1.0,M4.1.0/3";
    write("Test/South", f.bytes());
    rt::Calendar cal("Test/South");
    // 2050 ends its daylight time on Sunday 3 April and starts it again on Sunday 2 October; it
    // was on across the new year.
    const int64_t ends = 2532528000, starts = 2548252800;
    // The end is 03:00 daylight time on 3 April, 16:00 UT on the 2nd; the start is 02:00 standard
    // time on 2 October, 16:00 UT on the 1st.
    EXPECT_EQ(offsetEast(cal, Y2050), 11 * HOUR);
    EXPECT_EQ(offsetEast(cal, ends - 1), 11 * HOUR);
    EXPECT_EQ(offsetEast(cal, ends), 10 * HOUR);
    EXPECT_EQ(offsetEast(cal, starts - 1), 10 * HOUR);
    EXPECT_EQ(offsetEast(cal, starts), 11 * HOUR);
    // Midnight of New Year's Day 2051 is 13:00 UT the day before.
    EXPECT_EQ(cal.fromParts(2051, 0, 1), (Y2050 + 364 * 86400 + 13 * HOUR) * 1000);
    // 02:30 on 3 April 2050 happens twice: the first is daylight time.
    EXPECT_EQ(cal.timezoneOffsetMinutes(cal.fromParts(2050, 3, 3, 2, 30)), -660);
}

TEST_F(ZoneFiles, RuleDatesInEveryFormAndRuleTimesOfAnySign) {
    // A start is given in standard time and an end in daylight time. For the first rule, 02:00 on
    // 1 March at three hours behind is 05:00 UT, while 02:00 on 27 October at two hours behind is
    // 04:00 UT. Jn counts from 1 and n from 0, so J60 and 59 both name the sixtieth day, but they
    // part in a leap year.
    struct Case {
        const char* rule;
        int64_t std, dst;      // seconds east of UT
        int64_t starts, ends;  // UT seconds of the year's changes
        const char* what;
    } cases[] = {
        {"XST3XDT,J60/2,J300/2", -3 * HOUR, -2 * HOUR, 1835499600, 1856232000,
         "Jn skips 29 Feb: 1 Mar, 27 Oct 2028"},
        {"XST3XDT,J60/2,J300/2", -3 * HOUR, -2 * HOUR, 1803877200, 1824609600, "Jn in 2027: 1 Mar, 27 Oct"},
        {"XST3XDT,59/2,300/2", -3 * HOUR, -2 * HOUR, 1835413200, 1856232000,
         "n counts 29 Feb: 29 Feb, 27 Oct 2028"},
        {"XST3XDT,59/2,300/2", -3 * HOUR, -2 * HOUR, 1803877200, 1824696000, "n in 2027: 1 Mar, 28 Oct"},
        {"XST3XDT,M3.5.0,M10.5.0/3", -3 * HOUR, -2 * HOUR, 1806210000, 1824958800, "last Sundays of 2027"},
        {"IST-2IDT,M3.4.4/26,M10.5.0", 2 * HOUR, 3 * HOUR, 1806019200, 1824937200,
         "26:00 on the fourth Thursday is Friday 02:00"},
        {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", -3 * HOUR, -2 * HOUR, 1806195600, 1824944400,
         "negative times fall on the Saturday before"},
        {"<-0330>3:30<-0230>,M3.2.0,M11.1.0", -3 * HOUR - 1800, -2 * HOUR - 1800, 1805002200, 1825561800,
         "offsets with minutes"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.what);
        ZoneFile f;
        f.footer = c.rule;
        const std::string id = "Rules/" + std::to_string(n++);
        write(id, f.bytes());
        rt::Calendar cal(id);
        EXPECT_EQ(offsetEast(cal, c.starts - 1), c.std);
        EXPECT_EQ(offsetEast(cal, c.starts), c.dst);
        EXPECT_EQ(offsetEast(cal, c.ends - 1), c.dst);
        EXPECT_EQ(offsetEast(cal, c.ends), c.std);
    }
}

// TZ may hold a zone id, with or without a leading colon, or a rule written out. An empty value
// means UTC and, unlike an unknown zone, logs no warning.
TEST_F(ZoneFiles, MachineZoneComesFromTz) {
    write("Test/Nine", nineAhead().bytes());
    struct Case {
        const char* tz;
        int janOffset, julOffset;
    } cases[] = {
        {"Test/Nine", -540, -540},    {":Test/Nine", -540, -540},
        {"JST-9", -540, -540},        {"EST5EDT,M3.2.0,M11.1.0", 300, 240},
        {"<+0545>-5:45", -345, -345}, {"", 0, 0},
    };
    const int64_t jan = 1767225600000, jul = 1782864000000;  // 2026-01-01, 2026-07-01
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        setTz(c.tz);
        rt::LogCapture log;
        rt::Calendar cal;
        EXPECT_EQ(cal.timezoneOffsetMinutes(jan), c.janOffset);
        EXPECT_EQ(cal.timezoneOffsetMinutes(jul), c.julOffset);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(ZoneFiles, UnknownZoneIsUtcWithOneWarningNamingIt) {
    struct Case {
        const char* tz;  // the machine's zone, or null
        const char* id;  // the calendar's zone
        const char* named;
    } cases[] = {
        {nullptr, "No/Such_Zone", "No/Such_Zone"},
        {"No/Such_Zone", "", "No/Such_Zone"},
        {":Nor/This", "", "Nor/This"},
        {nullptr, "Test", "Test"},  // a directory
    };
    write("Test/Nine", nineAhead().bytes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        setTz(c.tz);
        rt::LogCapture log;
        rt::Calendar cal(c.id);
        EXPECT_EQ(cal.timezoneOffsetMinutes(1767225600000), 0);
        EXPECT_EQ(cal.toParts(1767225600000).hours, 0);
        EXPECT_EQ(cal.fromParts(2026, 0, 1), 1767225600000);
        // Three questions were asked of the calendar, but the failed lookup is reported only once.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.named));
    }
}

// The outside file is nine hours ahead, so reading it would show as -540 and not 0. Each id is
// tried both as the calendar's zone and through TZ. "Test/./Nine" would lead to a good file and is
// refused all the same, as are ids with a space or a newline.
TEST_F(ZoneFiles, ZoneIdsCannotNameAFileOutsideTheZoneDirectory) {
    // A good zone file beside the zone directory, another inside it.
    storage_test::writeFile(dir_ / "outside", nineAhead().bytes());
    write("Test/Nine", nineAhead().bytes());
    const std::string absolute = (dir_ / "outside").string();
    for (const std::string& id :
         {std::string("../outside"), std::string("Test/../../outside"), std::string("./../outside"), absolute,
          std::string("../etc/passwd"), std::string("/etc/localtime"), std::string("Asia/../../x"),
          std::string("Test/./Nine"), std::string("Test/Nine\n"), std::string("Test/Ni ne")}) {
        SCOPED_TRACE(id);
        rt::LogCapture log;
        EXPECT_EQ(rt::Calendar(id).timezoneOffsetMinutes(0), 0);
        setTz(id.c_str());
        EXPECT_EQ(rt::Calendar().timezoneOffsetMinutes(0), 0);
        setTz(nullptr);
    }
    // The same file is read when named plainly.
    EXPECT_EQ(rt::Calendar("Test/Nine").timezoneOffsetMinutes(0), -540);
}

// A fault anywhere rejects the whole file: a bad footer rule also discards a table that is sound.
// Both an instant inside the table and one after it must read as UTC.
TEST_F(ZoneFiles, DamagedFileIsUtc) {
    ZoneFile f;
    f.offsets = {HOUR, 2 * HOUR};
    f.times = {Y2000, Y2000 + 86400};
    f.typeOf = {1, 0};
    f.footer = "<+01>-1";
    const std::string good = f.bytes();
    ZoneFile badType = f;
    // Only types 0 and 1 exist, so index 2 points past the end.
    badType.typeOf = {1, 2};
    ZoneFile unordered = f;
    unordered.times = {Y2000 + 86400, Y2000};
    ZoneFile noTypes = f;
    noTypes.offsets = {};
    noTypes.times = {};
    noTypes.typeOf = {};
    ZoneFile badRule = f;
    // Month 13 does not exist.
    badRule.footer = "<+01>-1,M13.1.0,M1.1.0";
    std::string badMagic = good;
    badMagic[0] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 30)},
        {"first block cut", good.substr(0, 60)},
        {"second block cut", good.substr(0, good.size() - 20)},
        {"footer unclosed", good.substr(0, good.size() - 1)},
        {"no footer", good.substr(0, good.size() - 9)},
        {"bad magic", badMagic},
        {"type out of range", badType.bytes()},
        {"transitions out of order", unordered.bytes()},
        {"no types", noTypes.bytes()},
        {"bad footer rule", badRule.bytes()},
    };
    // Shows that the undamaged bytes load: two hours ahead at Y2000, so a 0 below comes from the
    // damage and not from the file's own data.
    write("Test/Good", good);
    ASSERT_EQ(rt::Calendar("Test/Good").timezoneOffsetMinutes(Y2000 * 1000), -120);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write("Test/Bad", c.bytes);
        rt::LogCapture log;
        rt::Calendar cal("Test/Bad");
        EXPECT_EQ(cal.timezoneOffsetMinutes(Y2000 * 1000), 0);
        EXPECT_EQ(cal.timezoneOffsetMinutes(Y2050 * 1000), 0);
        EXPECT_TRUE(log.contains("Test/Bad"));
    }
}

// Creating the calendar does not open the file; the first question does, and the answer is kept
// from then on.
TEST_F(ZoneFiles, ZoneIsReadOnceOnTheFirstDateAskedFor) {
    rt::Calendar cal("Test/Later");
    // Written after the calendar was made, before its first date.
    write("Test/Later", nineAhead().bytes());
    EXPECT_EQ(cal.timezoneOffsetMinutes(0), -540);
    ZoneFile utc;
    utc.footer = "UTC0";
    write("Test/Later", utc.bytes());
    EXPECT_EQ(cal.timezoneOffsetMinutes(0), -540);
    // The file now says UTC, so -540 shows that the copy carries the zone already read and does
    // not open the file again.
    const rt::Calendar copy = cal;
    EXPECT_EQ(copy.timezoneOffsetMinutes(0), -540);
    // Naming the zone again reads it again.
    cal.setTimeZone("Test/Later");
    EXPECT_EQ(cal.timezoneOffsetMinutes(0), 0);
}

}  // namespace
