#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "lib/Sutility.h"

namespace {

const std::string U = " <font color='#E27C4E'>";
const std::string E = "</font>";

TEST(Sutility, SecHenkanWritesMinutesAndSecondsWithinTheHour) {
    EXPECT_EQ(Sutility::secHenkan(0), "00:00");
    EXPECT_EQ(Sutility::secHenkan(-1), "00:00");
    EXPECT_EQ(Sutility::secHenkan(61.5), "01:01");
    EXPECT_EQ(Sutility::secHenkan(3725), "02:05");
}

TEST(Sutility, MoneyStringsGroupByThousandsWithUnitLetters) {
    struct Case {
        double v;
        std::string plain, marume, text;
    } cases[] = {
        {0, "0" + U + "A" + E, "0" + U + "A" + E, "0A"},
        {999, "999" + U + "A" + E, "999" + U + "A" + E, "999A"},
        {12.3456, "12.345" + U + "A" + E, "12.345" + U + "A" + E, "12.345A"},
        {1000, "1.000" + U + "B" + E, "1.000" + U + "B" + E, "1B"},
        {1500, "1.500" + U + "B" + E, "1.500" + U + "B" + E, "1.500B"},
        {1199, "1.199" + U + "B" + E, "1.200" + U + "B" + E, "1.199B"},
        {1999, "2.000" + U + "B" + E, "2.000" + U + "B" + E, "2B"},
        {999999, "1.000" + U + "C" + E, "1.000" + U + "C" + E, "1C"},
        {1234567, "1.234" + U + "C" + E, "1.234" + U + "C" + E, "1.234C"},
        {1e15, "1.000" + U + "F" + E, "1.000" + U + "F" + E, "1F"},
        {1e80, "999.999" + U + "Z" + E, "999.999" + U + "Z" + E, "999.999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sutility::getMoneyString(c.v), c.plain) << c.v;
        EXPECT_EQ(Sutility::getMoneyStringMarume(c.v), c.marume) << c.v;
        EXPECT_EQ(Sutility::getMoneyStringText(c.v), c.text) << c.v;
    }
    EXPECT_EQ(Sutility::getMoneyStringMarume(1099), "1.100" + U + "B" + E);
}

TEST(Sutility, RoundingDistanceAndDigits) {
    EXPECT_DOUBLE_EQ(Sutility::ketaMarume(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(Sutility::ketaMarume(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(Sutility::ketaMarume(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(Sutility::ketaMarume_str(" 1.25kg", 1), 1.3);
    EXPECT_TRUE(std::isnan(Sutility::ketaMarume_str("kg", 1)));
    EXPECT_EQ(Sutility::kyoriHenkan(0), "0m");
    EXPECT_EQ(Sutility::kyoriHenkan(999), "999m");
    EXPECT_EQ(Sutility::kyoriHenkan(1000), "1.000km");
    EXPECT_EQ(Sutility::kyoriHenkan(1050), "1.050km");
    EXPECT_EQ(Sutility::kyoriHenkan(12345.6), "12.345km");
    EXPECT_EQ(Sutility::getKeta(12345), 5);
    EXPECT_EQ(Sutility::single_abs(-7), 7);
    EXPECT_EQ(Sutility::single_abs(7), 7);
    EXPECT_EQ(Sutility::single_abs(INT32_MIN), INT32_MIN);
}

TEST(Sutility, DayDataReadsTheLocalClock) {
    rt::Calendar tokyo("Asia/Tokyo");
    rt::VirtualClock clock(tokyo.fromParts(2026, 0, 4, 7, 8, 9, 10));  // a Sunday
    const auto d = Sutility::getDayData(clock, tokyo);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 4);
    EXPECT_EQ(d.weekday, "日");
    EXPECT_EQ(d.hours, 7);
    EXPECT_EQ(d.milliseconds, 10);
    EXPECT_EQ(Sutility::getDayData(clock, tokyo, 1).year, 38);
    EXPECT_EQ(
        Sutility::getDayDataTXT(clock, tokyo),
        (std::array<std::string, 8>{"西暦2026年", "1月", "4日", "日曜日", "7時", "8分", "9秒", "10ミリ秒"}));
    EXPECT_EQ(Sutility::getDayDataTXT(clock, tokyo, 1)[0], "平成38年");
}

TEST(Sutility, TextHelpers) {
    EXPECT_EQ(Sutility::kaigyo_henkan("a@b＠c"), "a\rb\rc");
    const std::string thirteen = "あいうえおかきくけこさしす";
    EXPECT_EQ(Sutility::trimingText_mozisu(thirteen), thirteen);
    EXPECT_EQ(Sutility::trimingText_mozisu(thirteen + "せ"), thirteen + "…");
    EXPECT_EQ(Sutility::trimingText_mozisu("abcdef", 3), "abc…");
}

TEST(Sutility, ComparisonsForSorting) {
    EXPECT_LT(Sutility::VectorSortNumber(1, 2), 0);
    EXPECT_EQ(Sutility::VectorSortString("abc", "abc"), 0);
    EXPECT_LT(Sutility::VectorSortString("ab", "abc"), 0);
    EXPECT_GT(Sutility::VectorSortString("b", "abc"), 0);
    EXPECT_EQ(Sutility::VectorSortString("あ", "い"), -2);  // U+3042 against U+3044
    // A character outside the basic plane compares by its first surrogate.
    EXPECT_GT(Sutility::VectorSortString("\xF0\x9D\x84\x9E", "\xEF\xBC\xA1"), -0x10000);
    EXPECT_LT(Sutility::VectorSortString("\xF0\x9D\x84\x9E", "\xEF\xBC\xA1"), 0);
}

TEST(Sutility, ListsWithoutRepeatsAndShuffles) {
    EXPECT_EQ(Sutility::getUniqueArray(std::vector<std::string>{"b", "a", "b", "c", "a"}),
              (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Sutility::getUniqueArray(std::vector<double>{1, 2.5, 1, 2.5}),
              (std::vector<std::string>{"1", "2.5"}));

    rt::ScriptedRandom r({0.0, 0.0, 0.0});
    const std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(Sutility::shuffle_return_array(r, list), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Sutility::shuffle_return_array(r, std::vector<int>{}).empty());

    // Shuffled to 2, 3, 4, 1, then position 1 + trunc(0.99 * 3) = 3.
    rt::ScriptedRandom r2({0.0, 0.0, 0.0, 0.99});
    EXPECT_EQ(Sutility::shuffle_return_int(r2, list), 1);
    EXPECT_THROW(Sutility::shuffle_return_int(r2, std::vector<int>{5}), std::invalid_argument);
}

rt::Point bezier(const rt::Point& p0, const rt::Point& p1, const rt::Point& p2, double t) {
    const double a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y};
}

TEST(SutilityBezier, PointListFollowsTheCurveAtEveryFrameOfTheTime) {
    const rt::Point start{10, 400}, control{320, -60}, end{600, 380};
    const auto points = Sutility::QuadraticBezPoint(start, control, end, 0.5, 24);
    ASSERT_EQ(points.size(), 13u) << "24 fps for half a second: the empty entry and 12 points";
    EXPECT_FALSE(points[0].has_value());
    for (std::size_t i = 1; i < points.size(); ++i) {
        ASSERT_TRUE(points[i].has_value()) << i;
        const rt::Point want = bezier(start, control, end, static_cast<double>(i) / 12);
        EXPECT_NEAR(points[i]->x, want.x, 1e-9) << i;
        EXPECT_NEAR(points[i]->y, want.y, 1e-9) << i;
    }
    EXPECT_NEAR(points[12]->x, end.x, 1e-9);
    EXPECT_NEAR(points[12]->y, end.y, 1e-9);
    EXPECT_NEAR(points[6]->x, 312.5, 1e-9) << "halfway: a quarter start, half control, a quarter end";
    EXPECT_NEAR(points[6]->y, 165, 1e-9);
}

TEST(SutilityBezier, StepCountIsTheWholePartOfFramesTimesSeconds) {
    struct Case {
        double time, fps;
        std::size_t entries;
    } cases[] = {
        {1, 24, 25}, {0.1, 24, 3}, {0.99, 10, 10}, {0.04, 24, 0}, {0, 24, 0}, {-1, 24, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutility::QuadraticBezPoint({0, 0}, {5, 5}, {10, 0}, c.time, c.fps).size(), c.entries)
            << c.time << " s at " << c.fps;
}

TEST(SutilityBezier, AcceleratedPathShrinksEachStepByFifteenPercentTowardTheEnd) {
    // With the control point midway in x, x(u) = 100 (1 - u) and y(u) = 160 u (1 - u).
    const auto points = Sutility::QuadraticBezPoint_Accel({0, 0}, {50, 80}, {100, 0});
    // 100 x 0.85^28 is still 1.05, so one more step lands on 0.90 and the list ends there.
    ASSERT_EQ(points.size(), 30u);
    EXPECT_FALSE(points[0].has_value());
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double u = std::pow(0.85, static_cast<double>(k));
        ASSERT_TRUE(points[k].has_value()) << k;
        EXPECT_NEAR(points[k]->x, 100 * (1 - u), 1e-9) << k;
        EXPECT_NEAR(points[k]->y, 160 * u * (1 - u), 1e-9) << k;
    }
    EXPECT_NEAR(points[1]->x, 15, 1e-9);
    EXPECT_NEAR(points[1]->y, 20.4, 1e-9);

    for (const auto& [end, why] :
         {std::pair{rt::Point{3, 4}, "no distance"}, {rt::Point{3.6, 4}, "under one unit"}}) {
        const auto none = Sutility::QuadraticBezPoint_Accel({3, 4}, {50, 50}, end);
        ASSERT_EQ(none.size(), 1u) << why;
        EXPECT_FALSE(none[0].has_value());
    }
}

TEST(SutilityBezier, PointCenterWeighsTheFirstPointByTheShare) {
    const rt::Point p1{0, 0}, p2{10, 20};
    EXPECT_EQ(Sutility::point_center(p1, p2), rt::Point(5, 10));
    EXPECT_EQ(Sutility::point_center(p1, p2, 1), p1);
    EXPECT_EQ(Sutility::point_center(p1, p2, 0), p2);
    EXPECT_EQ(Sutility::point_center(p1, p2, 0.25), rt::Point(7.5, 15));
}

TEST(SutilitySort, SerialNumbersCompareAsNumbersOtherNamesInJapaneseOrder) {
    struct Case {
        const char* prev;
        const char* next;
        double sign;   // -1, 0 or 1
        double exact;  // the difference of the serial numbers, or NaN
    } cases[] = {
        {"魚2", "魚10", -1, -8},       {"fish10", "fish2", 1, 8},
        {"Fish007", "Fish7", 0, 0},    {"10", "9", 1, 1},  // no name before the numbers: both are serials
        {"アジ2", "イワシ1", -1, NAN},                     // other names: the serials do not count
        {"Zebra1", "apple2", 1, NAN},  // letters before case; code units would put Z first
        {"さかな", "Salmon", 1, NAN},  // Latin before kana
        {"魚1", "アジ", 1, NAN},       // kana before kanji
        {"A1B", "A12", 1, NAN},        // only a trailing run is a serial
        {"sakana", "sakana", 0, NAN},
    };
    for (const auto& c : cases) {
        const double r = Sutility::VectorSortSerialNumberString(c.prev, c.next);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.prev << " vs " << c.next;
        if (!std::isnan(c.exact)) {
            EXPECT_EQ(r, c.exact) << c.prev << " vs " << c.next;
        }
    }

    std::vector<std::string> names = {"魚10", "Salmon", "魚2", "アジ", "salmon", "魚1", "さば3", "さば12"};
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Sutility::VectorSortSerialNumberString(a, b) < 0;
    });
    const std::vector<std::string> expected = {"salmon", "Salmon", "アジ", "さば3",
                                               "さば12", "魚1",    "魚2",  "魚10"};
    EXPECT_EQ(names, expected);
}

TEST(Sutility, ChangeMoziSizeLowersOnlyForFlagOne) {
    struct Case {
        const char* in;
        int flg;
        const char* out;
    } cases[] = {
        {"Velmora", 1, "velmora"},   {"Velmora", 0, "VELMORA"}, {"Velmora", 2, "VELMORA"},
        {"Ｆｉｓｈ", 2, "ＦＩＳＨ"}, {"Straße", 0, "STRASSE"},  {"さかなABC", 1, "さかなabc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sutility::changeMoziSize(c.in, c.flg), c.out) << c.in << " " << c.flg;
}

}  // namespace
