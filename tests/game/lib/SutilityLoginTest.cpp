#include <gtest/gtest.h>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "lib/Sutility.h"
#include "support/MemorySaveStore.h"

namespace {

class SutilityLoginTest : public ::testing::Test {
  protected:
    rt::Calendar tokyo{"Asia/Tokyo"};
    rt::VirtualClock clock{tokyo.fromParts(2026, 4, 10, 9, 0)};  // 10 May 2026, 09:00 local
    testsupport::MemorySaveStore so;

    bool login() { return Sutility::getLoginBounus(so, clock, tokyo); }
    SaveValue stored(double count, double y, double m, double d) { return SaveValue::List{count, y, m, d}; }
};

TEST_F(SutilityLoginTest, TheFirstCallCreatesTheKeyWithOneDay) {
    EXPECT_TRUE(login());
    EXPECT_EQ(so.data.get("last_login"), stored(1, 2026, 5, 10));
    EXPECT_EQ(so.flushCalls, 0);  // the caller's next flush writes it
}

TEST_F(SutilityLoginTest, OneCountPerLocalDay) {
    login();
    clock.setUnixMs(tokyo.fromParts(2026, 4, 10, 23, 59, 59));
    EXPECT_FALSE(login());
    clock.setUnixMs(tokyo.fromParts(2026, 4, 11, 0, 0, 0));
    EXPECT_TRUE(login());
    EXPECT_EQ(so.data.get("last_login"), stored(2, 2026, 5, 11));
}

TEST_F(SutilityLoginTest, StoredDatesAreComparedYearMonthDay) {
    struct Case {
        double y, m, d;
        bool counted;
    };
    const Case cases[] = {
        {2025, 12, 31, true}, {2026, 4, 30, true}, {2026, 5, 9, true},  {2026, 5, 10, false},
        {2026, 5, 11, false}, {2026, 6, 1, false}, {2027, 1, 1, false},
    };
    for (const auto& c : cases) {
        so.data.set("last_login", stored(7, c.y, c.m, c.d));
        EXPECT_EQ(login(), c.counted) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(so.data.get("last_login"), c.counted ? stored(8, 2026, 5, 10) : stored(7, c.y, c.m, c.d));
    }
}

TEST_F(SutilityLoginTest, ReadsTheListAsTheDatabaseGivesItBack) {
    so.data.set("last_login", SaveValue::List{"3", "2026", "5", "9"});
    EXPECT_TRUE(login());
    EXPECT_EQ(so.data.get("last_login"), stored(4, 2026, 5, 10));
}

}  // namespace
