// The game names itself one way wherever a player reads its name: the title screen's logo, the
// opening's title, the ending's logo and the first line of its credits all read "Velmora", the
// title the game shares and asks to be reviewed under, and no text of the content spells the
// name another way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* NAME = "Velmora";

class GameNameContent : public ::testing::Test {
  protected:
    void SetUp() override { lib.loadDirectory(rt::Library::defaultDirectory()); }
    // The text of a symbol's text child.
    std::string textOf(const std::string& symbol, const std::string& child) {
        for (const auto& c : lib.symbol(symbol)->children)
            if (c.name == child && c.kind == rt::ChildSpec::Kind::Text)
                return c.text && !c.text->html ? c.text->text : "";
        ADD_FAILURE() << symbol << " has no text " << child;
        return {};
    }
    // The symbol placed as `child` in `symbol`.
    std::string refOf(const std::string& symbol, const std::string& child) {
        for (const auto& c : lib.symbol(symbol)->children)
            if (c.name == child) return c.ref;
        ADD_FAILURE() << symbol << " has no child " << child;
        return {};
    }
    rt::Library lib;
};

TEST_F(GameNameContent, TheTitleTheOpeningAndTheEndingNameTheGameAlike) {
    EXPECT_EQ(textOf("TitleMC", "titleLogo"), NAME) << "the title screen";
    EXPECT_EQ(textOf(refOf("OpMC", "moziAnim3MC"), "t1"), NAME) << "the opening's title";
    const std::string ending = refOf("EndingPop", "_mc");
    EXPECT_EQ(textOf(refOf(ending, "titleLogoMC"), "logoText"), NAME) << "the ending's logo";
    const std::string credits = textOf(refOf(ending, "endRollMC"), "inText");
    EXPECT_EQ(credits.substr(0, credits.find('\n')), NAME) << "the credits' first line";
}

TEST_F(GameNameContent, NoTextSpellsTheNameInKatakana) {
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(VELMORA_CONTENT_DIR)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".json" && ext != ".txt" && ext != ".xml")) continue;
        ++files;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const char* other : {"ベルモラ", "ヴェルモラ"})
            EXPECT_EQ(text.str().find(other), std::string::npos) << e.path() << " spells the name " << other;
    }
    EXPECT_GT(files, 60);
}

}  // namespace
