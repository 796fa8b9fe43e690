#include <gtest/gtest.h>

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

TEST_F(LibraryTest, MalformedContentNamesTheFileAndSymbol) {
    struct Case {
        const char* json;
        const char* expect;
    } cases[] = {
        {R"({"symbols": [{"name": "A", "frames": 2, "labels": {"x": 3}}]})", "label \"x\""},
        {R"({"symbols": [{"name": "B", "scripts": {"1": ["dance"]}}]})", "dance"},
        {R"({"symbols": [{"name": "C", "frames": 2, "children": [{"name": "k", "frames": [3, 4]}]}]})",
         "outside"},
        {R"({"symbols": [{"name": "TestBoundBadge"}]})", "declared twice"},
        {R"({"symbols": [)", "not valid JSON"},
        {R"([{"name": "D"}])", "object of symbols"},
    };
    for (const auto& c : cases) {
        try {
            lib->loadJson(c.json, "bad.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
        }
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
