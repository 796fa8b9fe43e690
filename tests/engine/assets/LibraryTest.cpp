#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/Graphics.h"
#include "engine/display/MovieClip.h"
#include "engine/platform/headless/Headless.h"

namespace {

struct BoundPanel : rt::MovieClip {
    rt::DisplayObject* button = nullptr;
    rt::MovieClip* badgeSeenInBody = nullptr;
    BoundPanel() : MovieClip("TestBoundPanel") {
        button = getChildByName("okBtn");
        badgeSeenInBody = dynamic_cast<rt::MovieClip*>(getChildByName("badge"));
    }
};
struct BoundBadge : rt::MovieClip {
    BoundBadge() : MovieClip("TestBoundBadge") {}
};
RT_BIND_CLASS(BoundPanel, "TestBoundPanel");
RT_BIND_CLASS(BoundBadge, "TestBoundBadge");

class LibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lib = &h.runtime().provide(std::make_shared<rt::Library>());
        lib->loadJson(R"({"symbols": [
          {"name": "TestBoundBadge", "frames": 2},
          {"name": "TestBoundPanel", "frames": 1, "children": [
             {"name": "okBtn"}, {"name": "badge", "symbol": "TestBoundBadge", "x": 12, "y": 4}]}
        ]})",
                      "fixture");
    }
    rt::Headless h;
    rt::Library* lib = nullptr;
};

TEST_F(LibraryTest, CreateOfAnAbsentNameFailsWithTheName) {
    try {
        lib->create("NoSuchClip");
        FAIL() << "expected a failure";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchClip"), std::string::npos);
    }
}

TEST_F(LibraryTest, BoundClassesAreBuiltAsThoseClassesWithTheirChildrenBeforeTheBodyRuns) {
    auto panel = lib->createAs<BoundPanel>("TestBoundPanel");
    ASSERT_NE(panel->button, nullptr);
    ASSERT_NE(panel->badgeSeenInBody, nullptr);
    auto* badge = dynamic_cast<BoundBadge*>(panel->badgeSeenInBody);
    ASSERT_NE(badge, nullptr);  // placed as the bound class
    EXPECT_EQ(badge->name(), "badge");
    EXPECT_DOUBLE_EQ(badge->x(), 12);
    EXPECT_DOUBLE_EQ(badge->y(), 4);
}

// A file that is not JSON, not an object of lists, or declares a name twice is refused as it
// loads; a symbol that is malformed inside fails when it is first asked for (or when every one
// is decoded), naming the file and the symbol, and leaves the file's other symbols usable.
TEST_F(LibraryTest, MalformedContentNamesTheFileAndSymbol) {
    struct Case {
        const char* json;
        const char* expect;
        const char* symbol;  // null: refused as the file loads
    } cases[] = {
        {R"({"symbols": [{"name": "A", "frames": 2, "labels": {"x": 3}}, {"name": "Fine"}]})", "label \"x\"",
         "A"},
        {R"({"symbols": [{"name": "B", "scripts": {"1": ["dance"]}}, {"name": "Fine"}]})", "dance", "B"},
        {R"({"symbols": [{"name": "C", "frames": 2, "children": [{"name": "k", "frames": [3, 4]}]},
                         {"name": "Fine"}]})",
         "outside", "C"},
        {R"({"symbols": [{"name": "E", "frames": "two"}, {"name": "Fine"}]})", "E", "E"},
        {R"({"bitmaps": [{"name": "G", "width": 0}], "symbols": [{"name": "Fine"}]})", "size out of range",
         "G"},
        {R"({"symbols": [{"name": "TestBoundBadge"}]})", "declared twice", nullptr},
        {R"({"symbols": [{"name": "H"}, {"name": "H"}]})", "declared twice", nullptr},
        {R"({"symbols": [{"frames": 2}]})", "without a name", nullptr},
        {R"({"symbols": [)", "not valid JSON", nullptr},
        {R"({"symbols": [{"name": "I", "frames": tru}]})", "not valid JSON", nullptr},
        {R"({"symbols": [{"name": "J"},]})", "not valid JSON", nullptr},
        {R"({"symbols": {"name": "K"}})", "must be a list", nullptr},
        {R"([{"name": "D"}])", "object of symbols", nullptr},
    };
    for (const auto& c : cases) {
        auto fresh = std::make_unique<rt::Library>();
        auto names = [&](const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
            if (c.symbol) {
                EXPECT_NE(what.find(c.symbol), std::string::npos) << what;
            }
        };
        if (!c.symbol) {
            // A file refused leaves nothing of itself behind.
            try {
                lib->loadJson(c.json, "bad.json");
                ADD_FAILURE() << "accepted " << c.json;
            } catch (const std::runtime_error& e) {
                names(e);
            }
            EXPECT_FALSE(lib->hasSymbol("H")) << c.json;
            continue;
        }
        ASSERT_NO_THROW(fresh->loadJson(c.json, "bad.json")) << c.json;
        EXPECT_TRUE(fresh->hasSymbol(c.symbol) || fresh->hasBitmap(c.symbol)) << c.json;
        for (int attempt = 0; attempt < 2; ++attempt) {  // and again on the next ask
            try {
                if (fresh->hasSymbol(c.symbol))
                    fresh->symbol(c.symbol);
                else
                    fresh->bitmap(c.symbol);
                ADD_FAILURE() << "decoded " << c.json;
            } catch (const std::runtime_error& e) {
                names(e);
            }
        }
        try {
            fresh->decodeAll();
            ADD_FAILURE() << "decoded every symbol of " << c.json;
        } catch (const std::runtime_error& e) {
            names(e);
        }
        EXPECT_EQ(fresh->symbol("Fine")->frames, 1) << c.json;
    }
}

TEST_F(LibraryTest, PlacingAnUnknownSymbolFailsLoudly) {
    lib->loadJson(R"({"symbols": [{"name": "Holder", "children": [{"name": "x", "symbol": "Ghost"}]}]})",
                  "f");
    EXPECT_THROW(lib->create("Holder"), std::out_of_range);
}

}  // namespace

namespace {

// Every instance of a drawn symbol shows the drawing of its symbol, from the first built to the
// last, and a library replaced in the runtime is drawn from its own symbols.
TEST(LibraryDrawings, InstancesShareTheirSymbolsDrawingAndAReplacedLibraryDrawsItsOwn) {
    rt::Headless h;
    auto load = [&h](int side) {
        auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
        const std::string s = std::to_string(side);
        lib.loadJson(R"({"symbols": [{"name": "TestTile", "frames": 1,
                          "draw": [{"fill": "#336699"}, {"rect": [0, 0, )" +
                         s + ", " + s + R"(]}],
                          "children": [{"name": "dot", "shape": [{"fill": "#FF0000"}, {"circle": [0, 0, )" +
                         s + R"(]}]}]}]})",
                     "fixture");
        return &lib;
    };
    rt::Library* lib = load(10);
    std::vector<std::shared_ptr<rt::MovieClip>> tiles;
    for (int i = 0; i < 3; ++i) tiles.push_back(lib->createAs<rt::MovieClip>("TestTile"));
    // One drawing, prepared once, held by the symbol and by every instance: no instance's copy.
    const auto shared = lib->symbol("TestTile")->graphics.sharedDrawing();
    ASSERT_NE(shared, nullptr);
    for (const auto& t : tiles) EXPECT_EQ(t->graphics().sharedDrawing(), shared);
    for (const auto& t : tiles) {
        const rt::Rectangle own = t->graphics().bounds();
        EXPECT_DOUBLE_EQ(own.width, 10);
        EXPECT_DOUBLE_EQ(own.height, 10);
        EXPECT_TRUE(t->graphics().hitTest({5, 5}));
        const rt::Rectangle b = t->getBounds(t.get());
        EXPECT_DOUBLE_EQ(b.left(), -10);
        EXPECT_DOUBLE_EQ(b.width, 20);
        EXPECT_TRUE(t->hitTestPoint(-9, 0, true));
    }
    // A change to one instance's drawing is its own.
    tiles[0]->graphics().clear();
    EXPECT_TRUE(tiles[1]->graphics().hitTest({5, 5}));
    EXPECT_TRUE(lib->createAs<rt::MovieClip>("TestTile")->graphics().hitTest({5, 5}));

    tiles.clear();
    lib = load(30);
    auto big = lib->createAs<rt::MovieClip>("TestTile");
    EXPECT_DOUBLE_EQ(big->graphics().bounds().width, 30);
    EXPECT_DOUBLE_EQ(big->getBounds(big.get()).left(), -30);
}

}  // namespace

namespace {

// A library file is read once as it loads and each declaration read again from the file when
// it is first used: declarations longer than a read and lying across reads, names with escapes,
// and "name" members deeper in a declaration (a child's) are all found where they lie.
TEST(LibraryFiles, DeclarationsAreFoundWhereverTheyLieInTheFile) {
    rt::Headless h;
    const std::filesystem::path dir = std::filesystem::path(VELMORA_TEST_TMP) / "library-files";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string children;
    for (int i = 0; i < 3000; ++i)  // about 150 kB of one symbol: longer than a read
        children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) +
                    R"(", "shape": [{"fill": "#102030"}, {"rect": [0, 0, 2, )" + std::to_string(i % 7 + 1) +
                    "]}]}";
    {
        std::ofstream out(dir / "a.json", std::ios::binary);
        out << R"({"comment": {"symbols": [{"name": "NotASymbol"}]},)" << '\n'
            << R"( "symbols": [{"name": "Small", "frames": 3, "labels": {"end": 3}},)" << '\n'
            << R"(  {"children": [)" << children << R"(], "name": "Big"},)" << '\n'
            << R"(  {"name": "Quote\"d \u30b5\u30f3\u30b4"}],)" << '\n'
            << R"( "bitmaps": [{"name": "Pic", "width": 3, "height": 2, "fill": "#FF00FF00"}]})";
    }
    {
        std::ofstream out(dir / "b.json", std::ios::binary);
        out << R"({"symbols": [{"name": "Later", "children": [{"name": "x", "symbol": "Small"}]}]})";
    }
    auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
    lib.loadDirectory(dir.string());
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"Big", "Later", "Quote\"d サンゴ", "Small"}));
    EXPECT_EQ(lib.bitmapNames(), (std::vector<std::string>{"Pic"}));
    EXPECT_FALSE(lib.hasSymbol("NotASymbol"));
    EXPECT_FALSE(lib.hasSymbol("c12"));

    auto later = lib.createAs<rt::MovieClip>("Later");
    auto* small = dynamic_cast<rt::MovieClip*>(later->getChildByName("x"));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->totalFrames(), 3);
    auto big = lib.createAs<rt::MovieClip>("Big");
    ASSERT_EQ(big->numChildren(), 3000);
    EXPECT_EQ(big->getChildAt(2999)->name(), "c2999");
    EXPECT_DOUBLE_EQ(big->getChildAt(2999)->height(), 2999 % 7 + 1);
    EXPECT_EQ(lib.symbol("Quote\"d サンゴ")->frames, 1);
    ASSERT_NE(lib.bitmap("Pic"), nullptr);
    EXPECT_EQ(lib.bitmap("Pic")->fill, 0xFF00FF00u);
    // Asked again, a symbol is the record decoded the first time.
    EXPECT_EQ(lib.symbol("Big").get(), lib.symbol("Big").get());
    std::filesystem::remove_all(dir);
}

}  // namespace
