// The drawn clips and pictures the field's figures, the backdrop and the area banner are built
// from: their placed children, frame facts and every picture their families name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

// Each test gets its own fixture from gtest, so the library is loaded afresh for every one and
// nothing a test does to it reaches the next. The two helpers read a symbol's placed children by
// name: one gives the whole set for comparing, the other a single child whose kind, keys or
// referenced symbol is then examined.
class FigureContent : public ::testing::Test {
  protected:
    void SetUp() override { lib.loadDirectory(rt::Library::defaultDirectory()); }
    // Being a set, the result drops placement order and folds children that share a name into one
    // entry.
    std::set<std::string> children(const std::string& symbol) {
        std::set<std::string> names;
        for (const auto& c : lib.symbol(symbol)->children) names.insert(c.name);
        return names;
    }
    // Returns the first child of that name, or null when there is none. The pointer leads into the
    // symbol's own child list, so it must not outlive the symbol.
    const rt::ChildSpec* child(const std::string& symbol, const std::string& name) {
        for (const auto& c : lib.symbol(symbol)->children)
            if (c.name == name) return &c;
        return nullptr;
    }
    rt::Library lib;
};

TEST_F(FigureContent, FigureClipsHoldTheChildrenTheirClassesFind) {
    struct Case {
        const char* symbol;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"PlayerMC", {"_in", "_hitArea", "enemyHantei"}},
        {"FriendMC", {"_in"}},
        {"FishMure1MC", {"fish1", "fish2", "fish3", "fish4", "fish5", "fish6", "fish7"}},
        {"FishMure2MC", {"fish1", "fish2", "fish3", "fish4", "fish5", "fish6", "fish7"}},
        {"FishMure3MC", {"fish1", "fish2", "fish3", "fish4", "fish5", "fish6", "fish7"}},
        {"BackGroundMC", {"frontHaikei", "backHaikei"}},
        {"CurrentLocationMC", {"kaisouText", "locationText"}},
        {"PlayerAwaMC", {"awa1", "awa2", "awa3", "awa4", "awa5"}},
    };
    // A subset check: a clip may hold more children than those listed. The ASSERT comes first
    // because children() dereferences the symbol it looks up.
    for (const Case& c : cases) {
        ASSERT_TRUE(lib.hasSymbol(c.symbol)) << c.symbol;
        const auto names = children(c.symbol);
        for (const auto& n : c.names) EXPECT_TRUE(names.count(n)) << c.symbol << " lacks " << n;
    }
    EXPECT_TRUE(lib.hasSymbol("GyogunMC"));
    // Follows the child's ref one level down, to the symbol it places. This compares whole sets,
    // so an additional named part fails just as a missing one does.
    EXPECT_EQ(children(child("PlayerMC", "_in")->ref),
              (std::set<std::string>{"head", "body", "body2", "mori"}));
    EXPECT_EQ(children(child("FriendMC", "_in")->ref), std::set<std::string>{"friend"});
    for (const char* layer : {"frontHaikei", "backHaikei"})
        EXPECT_EQ(children(child("BackGroundMC", layer)->ref), std::set<std::string>{"_in"});
    EXPECT_EQ(child("CurrentLocationMC", "kaisouText")->kind, rt::ChildSpec::Kind::Text);
    EXPECT_EQ(child("CurrentLocationMC", "locationText")->kind, rt::ChildSpec::Kind::Text);
    // The figures play their own timelines while they stand.
    EXPECT_GT(lib.symbol("PlayerMC")->frames, 1);
    EXPECT_GT(lib.symbol("FriendMC")->frames, 1);
}

TEST_F(FigureContent, TheBackdropFadesOnFramesOneToTwentyFiveAndStopsThere) {
    const auto bg = lib.symbol("BackGroundMC");
    EXPECT_EQ(bg->frames, 25);
    // Scripts are indexed from 0 while key frames count from 1, so scripts[24] belongs to frame
    // 25. The size must be asserted before that index is used.
    ASSERT_GE(bg->scripts.size(), 25u);
    ASSERT_EQ(bg->scripts[24].size(), 1u);
    EXPECT_EQ(bg->scripts[24][0].kind, rt::FrameAction::Kind::Stop);
    const auto* front = child("BackGroundMC", "frontHaikei");
    ASSERT_FALSE(front->keys.empty());
    EXPECT_EQ(front->keys.front().frame, 1);
    // A key without an alpha reads as -1, which matches neither 1 nor 0, so the fade has to state
    // both its ends.
    EXPECT_EQ(front->keys.front().alpha.value_or(-1), 1);
    EXPECT_EQ(front->keys.back().frame, 25);
    EXPECT_EQ(front->keys.back().alpha.value_or(-1), 0);
    for (int n : {1, 3, 5, 14})
        EXPECT_TRUE(lib.hasSymbol("haikei_" + std::string(n < 10 ? "00" : "0") + std::to_string(n))) << n;
}

TEST_F(FigureContent, EveryPictureTheFigureFamiliesNameIsDeclared) {
    auto has = [&](const std::string& name) { return lib.hasBitmap(name); };
    // Pads to three digits: 1 gives "001", 167 stays "167". More than three digits would wrap the
    // unsigned subtraction, so the 9996 names below are spelled out.
    auto nnn = [](int n) {
        std::string s = std::to_string(n);
        return std::string(3 - s.size(), '0') + s;
    };
    // Each outfit needs 3 + 3 + 16 = 22 pictures. Outfit 2 with k = 3 asks for
    // parts_sh_atama_002_3, parts_sh_karada_002_2_3 and, in the second loop,
    // parts_sh_karada_002_3.
    for (int outfit = 1; outfit <= 5; ++outfit) {
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(has("parts_sh_atama_" + nnn(outfit) + "_" + std::to_string(k))) << outfit << "/" << k;
            EXPECT_TRUE(has("parts_sh_karada_" + nnn(outfit) + "_2_" + std::to_string(k)))
                << outfit << "/" << k;
        }
        for (int k = 1; k <= 16; ++k)
            EXPECT_TRUE(has("parts_sh_karada_" + nnn(outfit) + "_" + std::to_string(k)))
                << outfit << "/" << k;
    }
    EXPECT_TRUE(has("parts_mori_001"));
    for (int k = 1; k <= 13; ++k) {
        EXPECT_TRUE(has("friend_sh_001_" + std::to_string(k))) << k;
        EXPECT_TRUE(has("friend_takara_999_" + std::to_string(k))) << k;
    }
    for (int key : {1, 167, 169}) EXPECT_TRUE(has("fish_" + nnn(key) + "_1")) << key;
    EXPECT_TRUE(has("fish_9996_1"));
    EXPECT_TRUE(has("icon_batoru_9996"));
}

TEST_F(FigureContent, EveryEyeKindOfTheEyeTableHasItsClip) {
    TextManager tm;
    tm.addFile("FishEyeData.txt");
    tm.addFile("FishData.txt");
    Tables tables(
        tm, [] { return 1; }, [] { return 1; });
    std::set<int> kinds;
    // A fish whose blank-eye cell is 1 adds no kind; the set keeps each remaining kind once
    // however many fish share it.
    for (int no = 1; no < Tables::FISH_DATA_ROW; ++no)
        if (tables.getFishEyeDataBlankEye(no) != 1) kinds.insert(tables.getFishEyeDataSyurui(no));
    // Without this an empty set would let the loop below pass having checked nothing.
    EXPECT_FALSE(kinds.empty());
    for (int kind : kinds) EXPECT_TRUE(lib.hasSymbol("fishEyeMC" + std::to_string(kind))) << kind;
}

}  // namespace
