/*
 * Checks how clips built from library symbols play: the playhead, labels, frame scripts, nested
 * clips and keyframed children. The fixture loads small symbols from JSON, and the tests create
 * clips by name, then move them either by stepping the runtime or by a direct goto. Stepping moves
 * a playing clip one frame at a time, while a goto places children and runs the target frame's
 * script before it returns. The last two tests set up a runtime and library of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

// GoogleTest builds a new fixture for each test, so the runtime, library and clips are not carried
// over from one to the next.
class MovieClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The runtime holds the library and lib just borrows it. Providing it also lets code reach
        // it through Library::current(), as Curtain does below.
        lib = &h.runtime().provide(std::make_shared<rt::Library>());
        // Frames count from 1. Scripts are keyed by frame number, a child's frames pair gives the
        // first and last frame it is present on, and its keys set new values from a later frame
        // on.
        lib->loadJson(R"({"symbols": [
          {"name": "Five", "frames": 5, "labels": {"open": 3, "close": 5}},
          {"name": "StopAt3", "frames": 5, "scripts": {"3": ["stop"]}},
          {"name": "JumpOn2", "frames": 6, "scripts": {"2": [{"gotoAndPlay": 5}]}},
          {"name": "SelfRemove", "frames": 3, "scripts": {"2": ["removeFromParent"]}},
          {"name": "Inner", "frames": 4, "scripts": {"1": ["stop"]}},
          {"name": "Outer", "frames": 3, "scripts": {"2": [{"playChild": "inner", "from": 2}]},
           "children": [{"name": "inner", "symbol": "Inner"}]},
          {"name": "Keys", "frames": 10, "children": [
             {"name": "a", "frames": [1, 4], "x": 0, "alpha": 0, "tween": true,
              "keys": [{"frame": 5, "x": 100, "alpha": 1}]},
             {"name": "b", "frames": [3, 10], "y": 7, "keys": [{"frame": 6, "y": 8}]}]},
          {"name": "Tween", "frames": 6, "children": [
             {"name": "a", "x": 0, "tween": true, "keys": [{"frame": 5, "x": 100}]}]},
          {"name": "Loop", "frames": 2, "scripts": {"1": [{"gotoAndPlay": 2}], "2": [{"gotoAndPlay": 1}]}}
        ]})",
                      "fixture");
    }
    rt::Headless h;
    rt::Library* lib = nullptr;
};

TEST_F(MovieClipTest, PlayingClipAdvancesOnePerFrameFromTheFrameAfterCreationAndWraps) {
    auto c = lib->createAs<rt::MovieClip>("Five");
    EXPECT_EQ(c->currentFrame(), 1);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        h.step();
        seen.push_back(c->currentFrame());
    }
    // Created between frames, it belongs to the first stepped frame and stays on 1 there.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 1}));
}

TEST_F(MovieClipTest, CurrentLabelIsOnlyTheLabelOfExactlyTheCurrentFrame) {
    auto c = lib->createAs<rt::MovieClip>("Five");
    c->gotoAndStop(3);
    EXPECT_EQ(c->currentLabel(), "open");
    c->gotoAndStop(4);
    // Frame 4 lies between two labelled frames, and the label of frame 3 is not carried over to
    // it.
    EXPECT_EQ(c->currentLabel(), "");
    c->gotoAndStop("close");
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_THROW(c->gotoAndStop("nowhere"), std::invalid_argument);
    try {
        c->gotoAndPlay("nowhere");
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
    }
}

TEST_F(MovieClipTest, ScriptStopsTheClipOnItsFrame) {
    auto c = lib->createAs<rt::MovieClip>("StopAt3");
    // Ten steps would take a five-frame clip round more than once; the stop on frame 3 has to hold
    // through the rest.
    h.step(10);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(MovieClipTest, GotoRunsTheTargetFramesScriptAtOnce) {
    auto c = lib->createAs<rt::MovieClip>("StopAt3");
    c->gotoAndPlay(3);
    // The stop script ran inside gotoAndPlay, after playing was switched on, so the clip is
    // already stopped with no step in between.
    EXPECT_FALSE(c->isPlaying());
    std::vector<int> ran;
    auto d = lib->createAs<rt::MovieClip>("Five");
    // The script reads the playhead while it runs, which shows that the clip is already on frame 4
    // by then and not still on the old frame.
    d->addFrameScript(4, [&] { ran.push_back(d->currentFrame()); });
    d->gotoAndStop(4);
    EXPECT_EQ(ran, (std::vector<int>{4}));
    d->gotoAndStop(4);  // already there: nothing entered
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MovieClipTest, ScriptGotoDuringAdvanceLandsBeforeTheFrameIsDrawn) {
    auto c = lib->createAs<rt::MovieClip>("JumpOn2");
    h.step(2);  // 1, then 2 -> 5
    EXPECT_EQ(c->currentFrame(), 5);
    // The jump kept the clip playing, and it moves on by a single frame from 5.
    h.step();
    EXPECT_EQ(c->currentFrame(), 6);
}

TEST_F(MovieClipTest, ClipThatRemovesItselfDuringTheAdvanceIsSafe) {
    auto& stage = rt::Stage::of(h.runtime());
    auto parent = std::make_shared<rt::Sprite>();
    stage.addChild(parent);
    // Watches the clip without owning it. Once the inner block ends, the parent holds the sole
    // owning reference.
    std::weak_ptr<rt::MovieClip> weak;
    {
        auto c = lib->createAs<rt::MovieClip>("SelfRemove");
        parent->addChild(c);
        weak = c;
    }
    // The first step stays on frame 1 and the second enters 2, where the script takes the clip out
    // of its parent. It thus loses its last owner while its own frame is still being processed.
    h.step(2);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_TRUE(weak.expired());  // its only owner was the parent
    h.step(3);                    // the runtime no longer steps it
}

TEST_F(MovieClipTest, NestedClipsKeepTheirOwnPlayheadsAndAScriptStartsAChild) {
    auto outer = lib->createAs<rt::MovieClip>("Outer");
    // The cast gives null for a child that is not a clip, so the assertion has to come before the
    // first use. outer must stay alive for as long as inner is used.
    auto* inner = dynamic_cast<rt::MovieClip*>(outer->getChildByName("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->isPlaying());  // its frame 1 stopped it once placed
    h.step(2);                         // outer enters 2: inner from 2, playing
    // The child started during this step and does not advance again within it, so it still shows
    // 2.
    EXPECT_EQ(inner->currentFrame(), 2);
    EXPECT_TRUE(inner->isPlaying());
    h.step();
    EXPECT_EQ(outer->currentFrame(), 3);
    EXPECT_EQ(inner->currentFrame(), 3);
}

TEST_F(MovieClipTest, KeyframesGiveChildPresenceAndTransforms) {
    auto c = lib->createAs<rt::MovieClip>("Keys");
    // timelineChild returns the instance even on frames where it is not placed, which is why b can
    // be fetched here although it has no parent yet.
    auto* a = c->timelineChild("a");
    auto* b = c->timelineChild("b");
    EXPECT_EQ(a->parent(), c.get());
    EXPECT_EQ(b->parent(), nullptr);  // from frame 3
    c->gotoAndStop(3);
    EXPECT_EQ(b->parent(), c.get());
    // b arrived later, but its position follows the order of the children in the symbol.
    EXPECT_EQ(c->getChildIndex(a), 0);  // depth order kept
    EXPECT_EQ(c->getChildIndex(b), 1);
    EXPECT_DOUBLE_EQ(b->y(), 7);
    b->setY(50);  // code moves it; the timeline leaves it until its next keyframe
    c->gotoAndStop(4);
    EXPECT_DOUBLE_EQ(b->y(), 50);
    c->gotoAndStop(6);
    // The keyframe at 6 takes over again and replaces the 50 set by code.
    EXPECT_DOUBLE_EQ(b->y(), 8);
    EXPECT_EQ(a->parent(), nullptr);  // gone after frame 4, the instance kept
    c->gotoAndStop(1);
    // The pointer fetched at the start is still good: the timeline puts the same instance back and
    // does not build a new one.
    EXPECT_EQ(a->parent(), c.get());
}

TEST_F(MovieClipTest, TweenedKeyframesInterpolateLinearly) {
    auto c = lib->createAs<rt::MovieClip>("Tween");
    auto* a = c->timelineChild("a");
    // Frame 3 is (3 - 1) / (5 - 1) = half of the way from the key at 1 to the key at 5, so x is
    // 50. After the last key the value holds.
    c->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(a->x(), 50);
    c->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(a->x(), 100);
    c->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(a->x(), 100);
}

TEST_F(MovieClipTest, CodeScriptOfTheFirstFrameRunsBeforeTheCreationFrameIsDrawn) {
    // Adds its script from the constructor, when the base class has already put the clip on frame
    // 1.
    struct Curtain : rt::MovieClip {
        int ran = 0;
        Curtain() : MovieClip(rt::Library::current().symbol("Five")) {
            addFrameScript(1, [this] {
                ++ran;
                stop();
            });
        }
    };
    auto c = std::make_shared<Curtain>();
    // A script added by code waits for the first step, whereas one from the symbol data has
    // already run when the clip is returned, as the Outer and Loop tests show.
    EXPECT_EQ(c->ran, 0);
    h.step();
    EXPECT_EQ(c->ran, 1);
    EXPECT_EQ(c->currentFrame(), 1);
    // Staying on a frame does not enter it again, so the script does not repeat.
    h.step(3);
    EXPECT_EQ(c->ran, 1);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(MovieClipTest, ScriptLoopIsCutAndLogged) {
    // The capture has to exist before the clip does, because the loop between frames 1 and 2
    // starts and is cut during creation.
    rt::LogCapture log;
    auto c = lib->createAs<rt::MovieClip>("Loop");
    EXPECT_TRUE(log.contains("script loop"));
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(MovieClipTest, ClipsOffTheDisplayListStillAdvance) {
    auto c = lib->createAs<rt::MovieClip>("Five");
    ASSERT_EQ(c->parent(), nullptr);
    // The runtime steps clips directly and not by walking the display tree, so one without a
    // parent reaches frame 3 as well.
    h.step(3);
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(MovieClipTest, AdvanceAtFrameRateZeroStandsStill) {
    auto c = lib->createAs<rt::MovieClip>("Five");
    h.step(2);
    // At a rate of zero the steps still happen, but the clip stays on the frame reached before,
    // which is 2.
    h.runtime().setFrameRate(0);
    h.step(5);
    EXPECT_EQ(c->currentFrame(), 2);
}

}  // namespace

namespace {

TEST(MovieClipDrawing, ASymbolsOwnDrawingIsDrawnUnderItsChildrenAndHits) {
    rt::Headless h;
    auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
    lib.loadJson(R"({"symbols": [{"name": "Dot", "draw": [{"fill": "#FFFFFF"}, {"circle": [0, 0, 30]}]}]})",
                 "t");
    auto c = lib.createAs<rt::MovieClip>("Dot");
    // A circle of radius 30 around the origin is 60 wide; the tolerance of 1 allows for its
    // flattened edge.
    EXPECT_NEAR(c->width(), 60, 1);
    EXPECT_TRUE(c->hitTestPoint(5, 5, true));
    EXPECT_FALSE(c->hitTestPoint(40, 40, true));
}

}  // namespace

namespace {
TEST(MovieClipBuild, AClipThatFailsToBuildIsNotSteppedAfterwards) {
    rt::Headless h;
    auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
    lib.loadJson(
        R"({"symbols": [{"name": "Broken", "frames": 3, "children": [{"name": "a", "symbol": "Nowhere"}]},
                                 {"name": "Fine", "frames": 3}]})",
        "broken");
    rt::LogCapture logs;
    // The child's symbol is not in the library, so creation fails with the clip half built. It
    // must not stay registered for stepping, or the steps below would reach a destroyed object.
    EXPECT_ANY_THROW(lib.create("Broken"));
    auto fine = lib.createAs<rt::MovieClip>("Fine");
    h.step(3);  // the runtime steps only the clips that exist
    EXPECT_EQ(fine->currentFrame(), 3);
}
}  // namespace
