/*
 * Checks a loosely typed value from construction to printing: the C++ argument picks the kind, and
 * the readers, comparison and text form then depend on that kind. The tests build their own values
 * and share no state, so they can run in any order. Two rules run through them: a reader never
 * converts between kinds but returns the caller's fallback, and the C++ number types end up in one
 * number kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/native/ExtensionValue.h"

using rt::ExtensionValue;
using Kind = rt::ExtensionValue::Kind;

TEST(ExtensionValue, ArgumentsBecomeTheKindTheirTypeNames) {
    // A text literal must stay a text: the classic trap is const char* turning into a flag.
    struct Case {
        ExtensionValue value;
        Kind kind;
        const char* what;
    };
    const std::string s = "unit";
    const Case cases[] = {
        {ExtensionValue(), Kind::Null, "default"},
        {nullptr, Kind::Null, "nullptr"},
        {true, Kind::Bool, "bool"},
        {"bottom_center", Kind::String, "literal"},
        {s, Kind::String, "std::string"},
        {std::string_view("x"), Kind::String, "string_view"},
        {320, Kind::Number, "int"},
        {int32_t{-12}, Kind::Number, "int32"},
        {uint32_t{4294967295u}, Kind::Number, "uint32"},
        {int64_t{1} << 40, Kind::Number, "int64"},
        {0.5, Kind::Number, "double"},
        {0.25f, Kind::Number, "float"},
        {ExtensionValue::Array{1, "a"}, Kind::Array, "array"},
        {ExtensionValue::Object{{"k", false}}, Kind::Object, "object"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.kind(), c.kind) << c.what;
    // The largest uint32 would come back as -1 if it passed through a signed 32-bit integer; a
    // double holds it exactly.
    EXPECT_EQ(ExtensionValue(uint32_t{4294967295u}).numberOr(0), 4294967295.0);
    EXPECT_EQ(ExtensionValue(int32_t{-12}).intOr(0), -12);
}

TEST(ExtensionValue, ReadersGiveTheFallbackForOtherKindsWithoutConverting) {
    EXPECT_TRUE(ExtensionValue(true).boolOr(false));
    EXPECT_FALSE(ExtensionValue().boolOr(false));
    EXPECT_TRUE(ExtensionValue("false").boolOr(true));  // a text is not a flag
    EXPECT_FALSE(ExtensionValue(1).boolOr(false));
    EXPECT_EQ(ExtensionValue("3").numberOr(-1), -1);
    EXPECT_EQ(ExtensionValue(true).stringOr("none"), "none");
    EXPECT_EQ(ExtensionValue("ok").stringOr("none"), "ok");
    // Asking a non-container for its elements gives an empty container, so a caller can loop
    // without testing the kind first.
    EXPECT_TRUE(ExtensionValue(5).array().empty());
    EXPECT_TRUE(ExtensionValue("x").object().empty());
}

TEST(ExtensionValue, IntOrCutsTowardZeroAndRejectsWhatDoesNotFit) {
    struct Case {
        double in;
        int64_t out;
    };
    // The cut goes toward zero, so -3.9 gives -3 where rounding down would give -4. NaN, infinity
    // and 1e300 have no int64 counterpart, and casting them would be undefined behaviour, so they
    // must reach the fallback of -99.
    const Case cases[] = {{3.9, 3},
                          {-3.9, -3},
                          {-0.0, 0},
                          {2147483647.0, 2147483647},
                          {std::nan(""), -99},
                          {std::numeric_limits<double>::infinity(), -99},
                          {1e300, -99},
                          {-1e300, -99}};
    for (const auto& c : cases) EXPECT_EQ(ExtensionValue(c.in).intOr(-99), c.out) << c.in;
}

TEST(ExtensionValue, ObjectMembersAreFoundByKeyAndTheFirstOfTwinsWins) {
    ExtensionValue v(ExtensionValue::Object{{"ad_source", "Net"}, {"value", 0.5}, {"ad_source", "Other"}});
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(v.member("value"), nullptr);
    EXPECT_EQ(v.member("value")->numberOr(0), 0.5);
    EXPECT_EQ(v.member("ad_source")->stringOr(""), "Net");
    EXPECT_EQ(v.member("currency"), nullptr);
    EXPECT_EQ(ExtensionValue("x").member("value"), nullptr);
}

TEST(ExtensionValue, EqualityComparesKindAndContent) {
    // Both sides are stored as numbers, so the integer or floating type they came from does not
    // count.
    EXPECT_EQ(ExtensionValue(1), ExtensionValue(1.0));
    EXPECT_NE(ExtensionValue(1), ExtensionValue(true));
    EXPECT_NE(ExtensionValue("1"), ExtensionValue(1));
    EXPECT_NE(ExtensionValue(), ExtensionValue(""));
    EXPECT_EQ(ExtensionValue(ExtensionValue::Array{1, "a"}), ExtensionValue(ExtensionValue::Array{1, "a"}));
    EXPECT_NE(ExtensionValue(ExtensionValue::Array{1, "a"}), ExtensionValue(ExtensionValue::Array{"a", 1}));
}

TEST(ExtensionValue, DescribeWritesAJsonLikeText) {
    ExtensionValue v(ExtensionValue::Object{
        {"ids", ExtensionValue::Array{"a\"b", 2, 0.5}}, {"on", true}, {"none", nullptr}});
    // Members keep the order they were given in, the quote inside the text is escaped, and the
    // whole number 2 is written without a decimal part.
    EXPECT_EQ(v.describe(), R"({"ids":["a\"b",2,0.5],"on":true,"none":null})");
}
