#include <gtest/gtest.h>

#include "corvane/utility/Str.h"
#include "engine/core/Calendar.h"

namespace {

using corvane::Str;

const std::string IDEO = "\xE3\x80\x80";  // U+3000

TEST(Str, TrimRemovesTheSetAtTheEdgesOfTheTextAndOfEachLine) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"  a b  ", "a b"},
        {"|a|", "a"},
        {"\t\f\r a \r\n", "a"},
        {IDEO + "a" + IDEO, "a"},
        {"a\tb", "a\tb"},      // inside a line nothing goes
        {" a \n b ", "a\nb"},  // each line loses its ends
        {"a\n  \nb", "a\nb"},  // a line of blanks leaves one line feed
        {"a\n\nb", "ab"},      // an empty line makes its neighbours join
        {"a \n\n b", "ab"},
        {"a\r\nb", "a\nb"},  // only LF marks lines; the CR before it is an end blank
        {"", ""},
        {" | ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Str::trim(c.in), c.out) << '"' << c.in << '"';
}

TEST(Str, TrimAllRemovesEverySetCharacterEverywhere) {
    EXPECT_EQ(Str::trim(" a | b\tc" + IDEO + "d\n\re\f", true), "abcde");
}

TEST(Str, TrimKeepsLongBlankRunsInsideALineIntact) {
    const std::string inner(5000, ' ');
    EXPECT_EQ(Str::trim("a" + inner + "b"), "a" + inner + "b");
}

TEST(Str, SplitAndTrimKeepsEmptyPieces) {
    EXPECT_EQ(Str::splitAndTrim(""), std::vector<std::string>{""});
    EXPECT_EQ(Str::splitAndTrim(" a , b ,, c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Str::splitAndTrim("x | y;z", ";", true), (std::vector<std::string>{"xy", "z"}));
}

TEST(Str, NormalizeCrlfReplacesPairsBeforeLoneBreaks) {
    EXPECT_EQ(Str::normalizeCRLF("a\r\nb\n\rc\rd\ne"), "a\nb\nc\nd\ne");
    // After CR LF is replaced, its LF and the lone CR behind it form an LF CR pair.
    EXPECT_EQ(Str::normalizeCRLF("a\r\n\rb"), "a\nb");
    EXPECT_EQ(Str::normalizeCRLF("a\r\r\nb"), "a\n\nb");
    EXPECT_EQ(Str::normalizeCRLF("a\r\nb\nc", "<br>"), "a<br>b<br>c");
    // A replacement holding a line break is taken up again by the later steps.
    EXPECT_EQ(Str::normalizeCRLF("a\rb", "\r\n"), "a\r\r\nb");
}

TEST(Str, DataTableTextComesOutWithSingleLineFeedsAndNoTrailingBreak) {
    const std::string file = "h\t1\r\n2\t3\r\n\r\n";
    EXPECT_EQ(Str::trimLineBreaks(Str::normalizeCRLF(file)), "h\t1\n2\t3");
}

TEST(Str, TrimLineBreaksOnlyTouchesTheOuterRunsAndNeverTab) {
    EXPECT_EQ(Str::trimLineBreaks("\tx\t\n"), "\tx\t");
    EXPECT_EQ(Str::trimLineBreaks(" " + IDEO + "\r\n a \n"), "a");
    EXPECT_EQ(Str::trimLineBreaks("|x|"), "|x|");
    EXPECT_EQ(Str::trimLineBreaks("\fx\n\ny "), "\fx\n\ny");
}

TEST(Str, HalfToFullMapsAsciiToFullWidth) {
    EXPECT_EQ(Str::halfToFull("A b'~\\.\"}0"), "Ａ　ｂ’￣￥.”｝０");
    EXPECT_EQ(Str::halfToFull("あ\n"), "あ\n");
}

TEST(Str, PaddingCountsUtf16UnitsAndAddsWholePads) {
    EXPECT_EQ(Str::padding("ab", 5), "   ab");
    EXPECT_EQ(Str::padding("abc", 3), "abc");
    EXPECT_EQ(Str::padding("abcd", 3), "abcd");
    EXPECT_EQ(Str::padding("a", 4, "xy"), "xyxya");  // odd gap: one longer than digit
    EXPECT_EQ(Str::padding("あい", 4, "*"), "**あい");
    EXPECT_EQ(Str::padding("\xF0\x9D\x84\x9E", 3, "*"), "*\xF0\x9D\x84\x9E");  // a surrogate pair is 2
}

TEST(Str, ZeroPaddingPutsZerosInFrontOfTheSign) {
    EXPECT_EQ(Str::zeroPadding(7, 3), "007");
    EXPECT_EQ(Str::zeroPadding(-5, 3), "0-5");
    EXPECT_EQ(Str::zeroPadding(1.5, 4), "01.5");
    EXPECT_EQ(Str::zeroPadding(1234, 3), "1234");
}

TEST(Str, NumberFormatGroupsDigitsAndDecimals) {
    struct Case {
        double v;
        const char* out;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1000000, "-1,000,000"},
        {1234.5678, "1,234.5,678"},
        {12.5, "12.5"},
        {1e21, "1e+21"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str::numberFormat(c.v), c.out) << c.v;
}

TEST(Str, DateFormatWritesLocalTime) {
    rt::Calendar tokyo("Asia/Tokyo");
    const int64_t t = 1767225600000 + 7 * 1000;  // 2026-01-01T00:00:07Z
    EXPECT_EQ(Str::dateFormat(tokyo, t), "2026-01-01 09:00:07");
    EXPECT_EQ(Str::dateFormat(tokyo, t, "yyyy/MM/dd HH時mm分ss秒"), "2026/01/01 09時00分07秒");
    EXPECT_EQ(Str::dateFormat(tokyo, t, "'at' HH:mm"), "at 09:00");
    rt::Calendar ny("America/New_York");
    EXPECT_EQ(Str::dateFormat(ny, t), "2025-12-31 19:00:07");
    // Back to the first zone: the shared formatter follows the calendar it is given.
    EXPECT_EQ(Str::dateFormat(tokyo, t, "yyyy-MM-dd"), "2026-01-01");
}

TEST(Str, DateFormatFollowsTheLocaleDataOfJapanese) {
    rt::Calendar tokyo("Asia/Tokyo");
    const int64_t t =
        rt::Calendar("UTC").fromParts(2024, 1, 29, 15, 4, 5);  // Thursday 29 Feb 2024, 15:04:05Z
    struct Case {
        const char* pattern;
        const char* out;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-01 00:04:05"},
        {"M/d H:m:s", "3/1 0:4:5"},
        {"yy", "24"},
        {"E", "金"},
        {"MM月dd日", "03月01日"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str::dateFormat(tokyo, t, c.pattern), c.out) << c.pattern;
}

TEST(Str, SecToTimeString) {
    EXPECT_EQ(Str::secToTimeString(3725), "01:02:05");
    EXPECT_EQ(Str::secToTimeString(3725, ":", false), "02:05");
    EXPECT_EQ(Str::secToTimeString(3725, "-", true, false), "01-02");
    EXPECT_EQ(Str::secToTimeString(360000), "100:00:00");
    EXPECT_EQ(Str::secToTimeString(59), "00:00:59");
}

TEST(Str, NumToAlphabetFormatWritesTheLetterUnitAndStopsAtZ) {
    struct Case {
        double v;
        const char* out;
    } cases[] = {
        {0, "0.00A"},
        {500, "500.00A"},
        {999, "999.00A"},
        {12.345, "12.34A"},
        {1500, "1.50B"},
        {1234567, "1.23C"},
        {999500, "999.99B"},
        {2e75, "1.99Z"},
        // Past the last letter the value stays in the last unit instead of running off the list.
        {1e78, "999.99Z"},
        {1e100, "999.99Z"},
        {std::numeric_limits<double>::infinity(), "999.99Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str::numToAlphabetFormat(c.v), c.out) << c.v;
}

TEST(Str, ColorCodes) {
    EXPECT_EQ(Str::colorToUint("#ff8800"), 0xff8800u);
    EXPECT_EQ(Str::colorToUint("#FFFFFF"), 0xFFFFFFu);
    EXPECT_EQ(Str::colorToUint("0x10"), 16u);
    EXPECT_EQ(Str::colorToUint("123"), 123u);
    EXPECT_EQ(Str::colorToUint("#1ffffffff"), 0xffffffffu);  // wrapped to 32 bits
    EXPECT_EQ(Str::colorToUint("zz"), 0u);
    EXPECT_EQ(Str::colorToUint("#ggg"), 0u);
    EXPECT_EQ(Str::uintToColor(255), "#0000ff");
    EXPECT_EQ(Str::uintToColor(0xABCDEF), "#abcdef");
    EXPECT_EQ(Str::uintToColor(0x1000000), "#1000000");
}

TEST(Str, FormatReplacesPlaceholdersPassByPass) {
    EXPECT_EQ(Str::format(std::string("{0} and {1}"), {"a{1}", "b"}), "ab and b");
    EXPECT_EQ(Str::format(std::string("{0}{0}{2}"), {"x"}), "xx{2}");
    EXPECT_EQ(Str::format(std::nullopt, {"x"}), "");
}

TEST(Str, AbsentAndEmptyTexts) {
    EXPECT_EQ(Str::emptyToNull(""), std::nullopt);
    EXPECT_EQ(Str::emptyToNull("a"), std::optional<std::string>("a"));
    EXPECT_EQ(Str::nullToEmpty(std::nullopt), "");
    EXPECT_EQ(Str::nullToEmpty(std::string("a")), "a");
    EXPECT_TRUE(Str::isNullOrEmpty(std::nullopt));
    EXPECT_TRUE(Str::isNullOrEmpty(std::string()));
    EXPECT_FALSE(Str::isNullOrEmpty(std::string(" ")));
}

TEST(Str, ReplaceAllAndRepeat) {
    EXPECT_EQ(Str::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Str::replaceAll("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(Str::repeat("ab", 3), "ababab");
    EXPECT_EQ(Str::repeat("x", 0), "");
}

}  // namespace
