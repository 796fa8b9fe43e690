#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Collation.h"

namespace {

TEST(Collator, JapaneseOrderPutsLatinBeforeKanaBeforeKanji) {
    const rt::Collator ja("ja-JP");
    std::vector<std::string> names = {"魚", "さかな", "Zebra", "アジ", "apple", "いわし", "Apple"};
    std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) { return ja.compare(a, b) < 0; });
    const std::vector<std::string> expected = {"apple", "Apple", "Zebra", "アジ", "いわし", "さかな", "魚"};
    EXPECT_EQ(names, expected);
}

TEST(Collator, CaseAndKanaKindAreOnlyTieBreakers) {
    const rt::Collator ja("ja-JP");
    EXPECT_LT(ja.compare("apple", "Banana"), 0) << "letters before case: a code-unit order puts B first";
    EXPECT_LT(ja.compare("あ", "イ"), 0) << "by sound, whichever kana is written";
    EXPECT_LT(ja.compare("ア", "い"), 0);
    EXPECT_EQ(ja.compare("さかな", "さかな"), 0);
    EXPECT_EQ(ja.compare("さかな", "サカナ"), 0) << "the kana kind does not order words";
}

TEST(Collator, RejectsANameThatIsNoLanguageTag) {
    EXPECT_THROW(rt::Collator("not a locale!"), std::invalid_argument);
}

TEST(CaseMapping, MapsEveryScriptNotOnlyAscii) {
    struct Case {
        const char* in;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"Velmora", "velmora", "VELMORA"},
        {"ＡＢｃ", "ａｂｃ", "ＡＢＣ"},  // full-width letters
        {"Straße", "straße", "STRASSE"},
        {"ΑΒΓ", "αβγ", "ΑΒΓ"},
        {"さかなＸ1", "さかなｘ1", "さかなＸ1"},  // kana and digits stay
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::toLowerCase(c.in), c.lower) << c.in;
        EXPECT_EQ(rt::toUpperCase(c.in), c.upper) << c.in;
    }
}

}  // namespace
