/*
 * Pins the text format in which values are saved, and the comparisons the save relies on. encode()
 * turns a value into a type code and a text, and may change the value it is given; decode() takes
 * both back and returns nothing for a row it refuses. The tables of cases cover each layout, the
 * conversion of single cells, refused rows and the size limits. The last tests cover fingerprints,
 * strict and loose equality, and the conversions to number, text and Boolean.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "system/OneSQL.h"

namespace {

using V = SaveValue;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Holds the value at three moments, because they can differ: as given, as encode() leaves it, and
// as decode() returns it. For List{1, NaN} these are 1 and NaN, then 1 and an empty text, then "1"
// and an empty text.
struct WriteCase {
    const char* name;
    SaveValue value;
    std::string code;
    std::string text;
    // The value after writing (elements the layout cannot carry are replaced in it).
    SaveValue written;
    // What reading the row back gives.
    SaveValue read;
};

// In a flat layout each element ends with a line feed. In a nested one each cell ends with a tab
// and each row with a line feed, so {{1, 2}, {3}} becomes "1\t2\t\n3\t\n". Because these marks end
// an element and do not separate two, an empty vector (no text) differs from one empty inner
// vector (a single line feed).
std::vector<WriteCase> writeCases() {
    return {
        {"integer vector", V::VI{3, 0, 12}, "VI", "3\n0\n12\n", V::VI{3, 0, 12}, V::VI{3, 0, 12}},
        {"nested integer vector", V::VVI{{1, 2}, {3}}, "VVI", "1\t2\t\n3\t\n", V::VVI{{1, 2}, {3}},
         V::VVI{{1, 2}, {3}}},
        {"untyped list reads numbers back as texts", V::List{"a", true, 5}, "A", "a\ntrue\n5\n",
         V::List{"a", true, 5}, V::List{"a", true, "5"}},
        {"vector of texts holding null", V::VS{"x", std::nullopt}, "VS", "x\nnull\n",
         V::VS{"x", std::nullopt}, V::VS{"x", std::nullopt}},
        {"the text null in a vector of texts reads back as null", V::VS{"null"}, "VS", "null\n",
         V::VS{"null"}, V::VS{std::nullopt}},
        {"the text undefined in a vector of texts becomes empty", V::VS{"undefined"}, "VS", "\n", V::VS{""},
         V::VS{""}},
        {"NaN in a vector of reals becomes 0", V::VN{1.5, NaN}, "VN", "1.5\n0\n", V::VN{1.5, 0},
         V::VN{1.5, 0}},
        {"unset element of an untyped list becomes empty", V::List{1, V(), NaN, "undefined", nullptr}, "A",
         "1\n\n\n\nnull\n", V::List{1, "", "", "", nullptr}, V::List{"1", "", "", "", "null"}},
        {"empty vector", V::VI{}, "VI", "", V::VI{}, V::VI{}},
        {"empty untyped list", V::List{}, "A", "", V::List{}, V::List{}},
        {"one empty inner vector", V::VVI{{}}, "VVI", "\n", V::VVI{{}}, V::VVI{{}}},
        {"rows of an untyped list", V::List{V::List{"a", false}, V::List{}}, "AA", "a\tfalse\t\n\n",
         V::List{V::List{"a", false}, V::List{}}, V::List{V::List{"a", false}, V::List{}}},
        {"a plain element among rows reads back as an empty row", V::List{V::List{1}, "plain"}, "AA",
         "1\t\nplain\n", V::List{V::List{1}, "plain"}, V::List{V::List{"1"}, V::List{}}},
        {"lists deeper than rows are joined by commas", V::List{V::List{V::List{1, 2}, V::VI{3, 4}}}, "AA",
         "1,2\t3,4\t\n", V::List{V::List{V::List{1, 2}, V::VI{3, 4}}}, V::List{V::List{"1,2", "3,4"}}},
        {"vector of Booleans", V::VB{true, false}, "VB", "true\nfalse\n", V::VB{true, false},
         V::VB{true, false}},
        {"vector of unsigned integers", V::VUI{0, 4294967295u}, "VUI", "0\n4294967295\n",
         V::VUI{0, 4294967295u}, V::VUI{0, 4294967295u}},
        {"nested texts", V::VVS{{"a", std::nullopt}, {}}, "VVS", "a\tnull\t\n\n",
         V::VVS{{"a", std::nullopt}, {}}, V::VVS{{"a", std::nullopt}, {}}},
        {"nested Booleans", V::VVB{{true}, {false, true}}, "VVB", "true\t\nfalse\ttrue\t\n",
         V::VVB{{true}, {false, true}}, V::VVB{{true}, {false, true}}},
        {"nested reals", V::VVN{{0.25, NaN}}, "VVN", "0.25\t0\t\n", V::VVN{{0.25, 0}}, V::VVN{{0.25, 0}}},
        {"nested unsigned integers", V::VVUI{{7}, {8, 9}}, "VVUI", "7\t\n8\t9\t\n", V::VVUI{{7}, {8, 9}},
         V::VVUI{{7}, {8, 9}}},
        {"reals keep their shortest text", V::VN{0.1, -2.5, 1e21}, "VN", "0.1\n-2.5\n1e+21\n",
         V::VN{0.1, -2.5, 1e21}, V::VN{0.1, -2.5, 1e21}},
    };
}

TEST(OneSQLEncoding, EveryLayoutIsWrittenAndReadBackAsItsCodeSays) {
    for (auto& c : writeCases()) {
        SCOPED_TRACE(c.name);
        // encode() writes its replacements into its argument, so it gets a copy and the case keeps
        // its input.
        SaveValue value = c.value;
        OneSQL::Encoded e = OneSQL::encode(value);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(value, c.written);
        auto read = OneSQL::decode(rt::SqlValue(e.text), e.code);
        // Stops here when the row was refused, since reading an empty optional is undefined.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.read);
    }
}

TEST(OneSQLEncoding, PlainValuesAreTextsWithTrueAndFalseReadAsBooleans) {
    struct Case {
        SaveValue value;
        std::string text;
        SaveValue read;
    };
    // The code P does not record whether a value was a number or a text, so 12 loads as "12". Only
    // the exact texts true and false regain a type.
    const Case cases[] = {
        {12, "12", "12"},
        {0.1, "0.1", "0.1"},
        {1767225600000.0, "1767225600000", "1767225600000"},
        {true, "true", true},
        {false, "false", false},
        {"true", "true", true},  // a text "true" does not survive a save and a load
        {"", "", ""},
        {"日本語", "日本語", "日本語"},
    };
    for (auto& c : cases) {
        SaveValue v = c.value;
        auto e = OneSQL::encode(v);
        EXPECT_EQ(e.code, "P");
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(*OneSQL::decode(rt::SqlValue(e.text), "P"), c.read);
    }
    // A null in a plain row is a valid null value and is not refused. The same null under a list
    // code is refused.
    EXPECT_TRUE(OneSQL::decode(rt::SqlValue(), "P")->isNull());
}

TEST(OneSQLEncoding, VectorCellsConvertByTheirKind) {
    // Fractions are cut toward zero, so -2.95 gives -2. Unreadable and empty cells give 0, and
    // 4294967297, which is 2^32 + 1, wraps to 1. Hexadecimal is understood: 0x1A is 26.
    EXPECT_EQ(OneSQL::csvToVector("65.2\n-2.95\nabc\n\n4294967297\n0x1A\n", "VI"),
              V(V::VI{65, -2, 0, 0, 1, 26}));
    // The wrap also applies below zero: -1 becomes 2^32 - 1, the highest unsigned value.
    EXPECT_EQ(OneSQL::csvToVector("-1\n2.9\n", "VUI"), V(V::VUI{4294967295u, 2}));
    // Among reals an empty cell gives 0 but an unreadable one gives NaN, unlike in an integer
    // vector, where both give 0. NaN never equals itself, hence the check with isnan.
    auto reals = OneSQL::csvToVector("\nabc\n1.5\n", "VN").as<V::VN>();
    ASSERT_EQ(reals.size(), 3u);
    EXPECT_EQ(reals[0], 0);
    EXPECT_TRUE(std::isnan(reals[1]));
    EXPECT_EQ(reals[2], 1.5);
    // False comes from the words false, null and undefined and from the empty cell; other text,
    // such as x, is true.
    EXPECT_EQ(OneSQL::csvToVector("true\nfalse\nnull\nundefined\n\nx\n", "VB"),
              V(V::VB{true, false, false, false, false, true}));
    // The match is case sensitive, so NULL remains an ordinary text.
    EXPECT_EQ(OneSQL::csvToVector("undefined\nnull\nNULL\n", "VS"),
              V(V::VS{std::nullopt, std::nullopt, "NULL"}));
}

TEST(OneSQLEncoding, CodesMapToVectorKinds) {
    EXPECT_EQ(OneSQL::getVectorClass("VVUI"), SaveValue::Kind::VVUI);
    EXPECT_EQ(OneSQL::getVectorClass("VN"), SaveValue::Kind::VN);
    // P, A and AA are valid codes but name no typed vector, so they yield nothing, just like
    // unknown ones. Case counts here too.
    for (const char* notVector : {"P", "A", "AA", "", "vi", "VX"})
        EXPECT_FALSE(OneSQL::getVectorClass(notVector));
    EXPECT_EQ(OneSQL::getVectorPrefix(V::VVB{}), "VVB");
    // An untyped list has no vector prefix. Its code, A or AA, depends on whether it holds rows.
    EXPECT_EQ(OneSQL::getVectorPrefix(V::List{}), "");
}

TEST(OneSQLEncoding, RowsFromElsewhereThatThisGameNeverWritesAreRefused) {
    struct Case {
        const char* name;
        rt::SqlValue value;
        std::string code;
    };
    // The missing final line feed is what gives away a text that was cut short: "1\n2" could be
    // the start of "1\n20\n", and reading it would yield a wrong number.
    const Case cases[] = {
        {"unknown code", std::string("1\n"), "ZZ"},
        {"empty code", std::string("1\n"), ""},
        {"code in lower case", std::string("1\n"), "vi"},
        {"list without its final line feed", std::string("1\n2"), "VI"},
        {"untyped list without its final line feed", std::string("a"), "A"},
        {"list held as a number", std::int64_t{5}, "VI"},
        {"list held as null", rt::SqlValue(), "AA"},
        {"plain value held as bytes", rt::SqlBlob{{1, 2, 3}}, "P"},
    };
    for (const auto& c : cases) EXPECT_FALSE(OneSQL::decode(c.value, c.code).has_value()) << c.name;
    // A number stored by another program's schema still reads as its text.
    EXPECT_EQ(*OneSQL::decode(std::int64_t{7}, "P"), V("7"));
}

// n lines of the given line (its final line feed included).
std::string lines(std::size_t n, const std::string& line = "\n") {
    std::string out;
    // The limit cases ask for very many lines, so the full size is reserved once. With n at 0 the
    // result is empty.
    out.reserve(n * line.size());
    for (std::size_t i = 0; i < n; ++i) out += line;
    return out;
}

TEST(OneSQLEncoding, ValuesBeyondTheBoundsAreRefusedAndThoseAtThemRead) {
    constexpr std::size_t MAX_ELEMENTS = OneSQL::MAX_VALUE_ELEMENTS;
    constexpr std::size_t MAX_BYTES = OneSQL::MAX_VALUE_BYTES;
    struct Case {
        const char* name;
        std::string text;
        std::string code;
        bool read;
        // Counts the outer elements only. For rows this is the number of rows, although their
        // cells count toward the limit as well.
        std::size_t elements = 0;  // of what is read
    };
    // Each limit is tested at its last accepted size and one past it. A row "a\t\n" counts twice,
    // once for the row and once for its cell, so half the maximum in such rows reaches the limit
    // and one more empty row exceeds it. For bytes the final line feed counts too: MAX_BYTES - 1
    // characters plus the line feed just fit.
    const Case cases[] = {
        {"a text of the longest length", std::string(MAX_BYTES, 'x'), "P", true},
        {"a text one byte longer", std::string(MAX_BYTES + 1, 'x'), "P", false},
        {"a list of the most elements", lines(MAX_ELEMENTS), "A", true, MAX_ELEMENTS},
        {"a list of one element more", lines(MAX_ELEMENTS + 1), "A", false},
        {"a vector of one element more", lines(MAX_ELEMENTS + 1, "1\n"), "VI", false},
        // Rows and their cells both count.
        {"rows holding the most elements", lines(MAX_ELEMENTS / 2, "a\t\n"), "AA", true, MAX_ELEMENTS / 2},
        {"rows holding one element more", lines(MAX_ELEMENTS / 2, "a\t\n") + "\n", "AA", false},
        {"nested vector rows holding one element more", lines(MAX_ELEMENTS / 2, "1\t\n") + "\n", "VVI",
         false},
        {"one row of too many cells", lines(MAX_ELEMENTS, "1\t") + "\n", "VVN", false},
        // In a flat vector of texts a tab is part of its text, not a cell.
        {"tabs inside the texts of a flat vector", lines(MAX_ELEMENTS, "\t") + "\n", "VS", true, 1},
        {"a list text of the longest length", std::string(MAX_BYTES - 1, 'x') + "\n", "A", true, 1},
        {"a list text one byte longer", std::string(MAX_BYTES, 'x') + "\n", "A", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = OneSQL::decode(c.text, c.code);
        ASSERT_EQ(v.has_value(), c.read);
        // Refused cases have no value to inspect, and a plain text has no elements to count.
        if (!v || c.code == "P") continue;
        std::size_t elements = 0;
        // The accepted cases other than plain texts decode to an untyped list or a vector of
        // texts, so these two kinds suffice. A new accepted case of another kind would leave the
        // count at 0 and needs its own branch.
        if (const auto* l = v->getIf<V::List>()) elements = l->size();
        if (const auto* vs = v->getIf<V::VS>()) elements = vs->size();
        EXPECT_EQ(elements, c.elements);
    }
}

TEST(SaveValueFingerprint, AlikeValuesShareItAndValuesThatDifferDoNot) {
    struct Case {
        const char* name;
        SaveValue a, b;
        bool alike;
    };
    // The pairs that differ are close on purpose. {{1, 2}, {3}} and {{1}, {2, 3}} hold the same
    // numbers in the same order, so row lengths must enter the fingerprint, as text lengths must
    // for "ab", "c" and "a", "bc". Zero and minus zero have different bits yet compare equal, so
    // raw bits will not do.
    const Case cases[] = {
        {"the same vector", V::VI{1, 2, 3}, V::VI{1, 2, 3}, true},
        {"one element changed", V::VI{1, 2, 3}, V::VI{1, 2, 4}, false},
        {"one element more", V::VI{1, 2}, V::VI{1, 2, 0}, false},
        {"the same numbers, another kind", V::VI{1, 2}, V::VUI{1, 2}, false},
        {"a vector and a list of the same numbers", V::VI{1, 2}, V::List{1, 2}, false},
        {"a text and a number in a list", V::List{"5"}, V::List{5}, false},
        {"NaN and NaN", V::VN{NaN}, V::VN{NaN}, true},
        {"zero and minus zero", V::VN{0.0}, V::VN{-0.0}, true},
        {"rows cut elsewhere", V::VVI{{1, 2}, {3}}, V::VVI{{1}, {2, 3}}, false},
        {"an empty row more", V::VVI{{1}}, V::VVI{{1}, {}}, false},
        {"null and the text null", V::VS{std::nullopt}, V::VS{"null"}, false},
        {"null and the empty text", V::VS{std::nullopt}, V::VS{""}, false},
        {"texts cut elsewhere", V::VS{"ab", "c"}, V::VS{"a", "bc"}, false},
        {"texts differing past eight bytes", V::VS{"abcdefghij"}, V::VS{"abcdefghik"}, false},
        {"a list inside a row", V::List{V::List{V::List{1}}}, V::List{V::List{V::List{1}}}, true},
        {"a list inside a row changed", V::List{V::List{V::List{1}}}, V::List{V::List{V::List{2}}}, false},
        {"Booleans", V::VB{true, false}, V::VB{false, true}, false},
        {"empty vectors of two kinds", V::VI{}, V::VN{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the table against operator== first, so that the fingerprint is then held to the
        // same notion of equality.
        ASSERT_EQ(c.a == c.b, c.alike);
        EXPECT_EQ(c.a.fingerprint() == c.b.fingerprint(), c.alike);
    }
}

// This is the strict comparison: kind, element types and row structure all count. NaN equals NaN
// inside a vector of reals.
TEST(SaveValueEquality, ListsDifferByKindAndElementTypes) {
    EXPECT_NE(V(V::List{"5"}), V(V::List{5}));
    EXPECT_NE(V(V::VI{1, 2}), V(V::List{1, 2}));
    EXPECT_NE(V(V::VI{1, 2}), V(V::VUI{1, 2}));
    EXPECT_EQ(V(V::VN{NaN}), V(V::VN{NaN}));
    EXPECT_NE(V(V::VVI{{1}}), V(V::VVI{{1}, {}}));
}

TEST(SaveValueEquality, PlainValuesCompareLooselyAsTheFlushDoes) {
    struct Case {
        SaveValue a, b;
        bool equal;
    };
    // Two texts are compared as texts, so "12" and "12.0" differ. A text against a number or a
    // Boolean is compared by number: "" counts as 0 and true as 1, while "abc" and "true" read as
    // no number and match nothing. Null matches only null or an unset value, not 0. A plain NaN
    // differs even from itself, unlike one inside a vector.
    const Case cases[] = {
        {"12", 12, true},     {"", 0, true},         {true, 1, true},       {false, "0", true},
        {"abc", "abc", true}, {"12", "12.0", false}, {"", "0", false},      {NaN, NaN, false},
        {"abc", 0, false},    {12, 12.5, false},     {true, "true", false}, {nullptr, V(), true},
        {nullptr, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveValue::looselyEquals(c.a, c.b), c.equal) << c.a.toText() << " vs " << c.b.toText();
}

TEST(SaveValueConversion, ReadersConvertAsTheScriptDid) {
    // toInt() never fails: it drops fractions and gives 0 for unset, null or unreadable values.
    EXPECT_EQ(V("12").toInt(), 12);
    EXPECT_EQ(V("65.2").toInt(), 65);
    EXPECT_EQ(V().toInt(), 0);
    EXPECT_EQ(V(nullptr).toInt(), 0);
    EXPECT_EQ(V(true).toInt(), 1);
    EXPECT_EQ(V("x").toInt(), 0);
    EXPECT_DOUBLE_EQ(V("0.5").toNumber(), 0.5);
    EXPECT_EQ(V(1767225600000.0).toText(), "1767225600000");
    EXPECT_FALSE(V("").toBool());
    // A text is true when it is not empty, whatever number it spells. So "0" is true here although
    // loose comparison treats it as equal to false.
    EXPECT_TRUE(V("0").toBool());
}

}  // namespace
