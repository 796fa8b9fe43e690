// Decoding a scene's symbols ahead of its build: the symbols named and every one they place, a
// step at a time, with faults left for the build to meet.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/platform/headless/Headless.h"
#include "system/LibraryPreload.h"

namespace {

using std::chrono::microseconds;

class LibraryPreloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lib.loadJson(R"({"symbols": [
            {"name": "Layout", "children": [{"name": "a", "symbol": "Panel"}, {"name": "b", "symbol": "Panel"},
                                            {"name": "dot", "shape": [{"fill": "#FF0000"}, {"circle": [0, 0, 3]}]}]},
            {"name": "Panel", "children": [{"name": "icon", "symbol": "Icon"}, {"name": "pic", "bitmap": "Pic"}]},
            {"name": "Icon", "frames": 2},
            {"name": "Field", "children": [{"name": "icon", "symbol": "Icon"}, {"name": "odd", "symbol": "Broken"},
                                           {"name": "rock", "symbol": "Rock"}]},
            {"name": "Broken", "frames": "two"},
            {"name": "Rock"},
            {"name": "Elsewhere"}],
          "bitmaps": [{"name": "Pic", "width": 4, "height": 4}]})",
                     "preload.json");
    }
    rt::Headless h;
    rt::Library& lib = h.runtime().provide(std::make_shared<rt::Library>());
};

TEST_F(LibraryPreloadTest, DecodesTheNamedSymbolsAndEveryOneTheyPlaceAtAnyDepth) {
    LibraryPreload preload({"Layout", "NoSuchSymbol", "Icon"});
    EXPECT_FALSE(preload.done());
    EXPECT_TRUE(preload.step(microseconds(1'000'000)));
    EXPECT_TRUE(preload.done());
    for (const char* name : {"Layout", "Panel", "Icon"}) EXPECT_TRUE(lib.decoded(name)) << name;
    for (const char* name : {"Field", "Rock", "Elsewhere"}) EXPECT_FALSE(lib.decoded(name)) << name;
    EXPECT_EQ(preload.decoded(), 3);  // a symbol placed twice or named twice is decoded once
    // What was decoded builds as it would have.
    auto layout = lib.createAs<rt::MovieClip>("Layout");
    ASSERT_NE(layout->getChildByName("a"), nullptr);
    auto* panel = dynamic_cast<rt::MovieClip*>(layout->getChildByName("b"));
    ASSERT_NE(panel, nullptr);
    auto* icon = dynamic_cast<rt::MovieClip*>(panel->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->totalFrames(), 2);
}

TEST_F(LibraryPreloadTest, AStepOutOfTimeStillDecodesOneSymbolAndTheNextGoesOn) {
    LibraryPreload preload({"Layout"});
    EXPECT_FALSE(preload.step(microseconds(0)));
    EXPECT_TRUE(lib.decoded("Layout"));
    EXPECT_FALSE(lib.decoded("Panel"));
    EXPECT_FALSE(preload.step(microseconds(0)));
    EXPECT_TRUE(lib.decoded("Panel"));
    EXPECT_FALSE(lib.decoded("Icon"));
    EXPECT_TRUE(preload.step(microseconds(0)));  // the last one
    EXPECT_TRUE(lib.decoded("Icon"));
    EXPECT_TRUE(preload.step(microseconds(0)));  // nothing left: nothing done
    EXPECT_EQ(preload.decoded(), 3);
}

TEST_F(LibraryPreloadTest, ASymbolThatCannotBeDecodedIsLeftForTheBuildToFailOn) {
    LibraryPreload preload({"Field"});
    ASSERT_NO_THROW(EXPECT_TRUE(preload.step(microseconds(1'000'000))));
    EXPECT_TRUE(lib.decoded("Rock"));  // the symbols after it are decoded still
    EXPECT_TRUE(lib.decoded("Icon"));
    EXPECT_FALSE(lib.decoded("Broken"));
    try {
        lib.createAs<rt::MovieClip>("Field");
        ADD_FAILURE() << "built a field placing a broken symbol";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("preload.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Broken"), std::string::npos) << what;
    }
}

}  // namespace
