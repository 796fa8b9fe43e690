// The diver's name on the licence card: the space cleaning, the 6-unit cut (never through an
// emoji), control characters, and what the keyboard's close shows and the card's close stores.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mc/ProfileName.h"

namespace {

TEST(ProfileNameTest, CleaningRemovesOneSpaceOfEachKind) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    const Case cases[] = {
        {"ミナト", "ミナト"},
        {"ミ ナ ト", "ミナ ト"},                 // two half-width: the second stays
        {"ミ\u3000ナ\u3000ト", "ミナ\u3000ト"},  // two full-width: the second stays
        {" \u3000ミナト", "ミナト"},             // one of each goes
        {"\u3000", ""},                          // a lone full-width space
        {"ミ\tナ\nト\x7f", "ミナト"},            // control characters are dropped
        {"ミ\xc2\x85ナ", "ミナ"},                // so are the C1 ones
        {"<b>ミ", "<b>ミ"},                      // plain text, kept as typed
    };
    for (const Case& c : cases) EXPECT_EQ(profileName::clean(c.typed), c.cleaned) << c.typed;
}

TEST(ProfileNameTest, LengthsAndCutsCountSixteenBitUnits) {
    const std::string fish = "\U0001F41F";  // one emoji, two units
    struct Case {
        std::string text;
        std::size_t units;
        std::string cut6;
    };
    const Case cases[] = {
        {"ABCDEFG", 7, "ABCDEF"},
        {"アイウエオカキ", 7, "アイウエオカ"},
        {"ABCDE" + fish, 7, "ABCDE"},  // the emoji would be split at the cut: it goes whole
        {"ABCD" + fish + "E", 7, "ABCD" + fish},
        {fish + fish + fish, 6, fish + fish + fish},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileName::units(c.text), c.units) << c.text;
        EXPECT_EQ(profileName::cut(c.text), c.cut6) << c.text;
    }
}

TEST(ProfileNameTest, KeyboardCloseAndCardClose) {
    const std::string stored = "ダイバー";
    struct Case {
        const char* typed;
        const char* shown;                 // after the keyboard closes
        std::optional<std::string> saved;  // what the card's close would store from the typed text
    };
    const Case cases[] = {
        {"ミナト", "ミナト", "ミナト"},
        {"\u3000", "ダイバー", std::nullopt},
        {"", "ダイバー", std::nullopt},
        {"ダイバー", "ダイバー", std::nullopt},
        {" ダイバー", "ダイバー", std::nullopt},
        {"アイウエオカキ", "アイウエオカ", std::nullopt},  // too long is cut on the keyboard, never stored
        {"アイウエオカ", "アイウエオカ", "アイウエオカ"},
        {"ア イ", "アイ", "アイ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profileName::onKeyboardClosed(c.typed, stored), c.shown) << c.typed;
        EXPECT_EQ(profileName::toStore(c.typed, stored), c.saved) << c.typed;
    }
    // What the field shows after the keyboard is what the card's close stores.
    EXPECT_EQ(profileName::toStore(profileName::onKeyboardClosed("アイウエオカキ", stored), stored),
              "アイウエオカ");
}

}  // namespace
