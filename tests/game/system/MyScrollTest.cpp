/*
 * Drives MyScroll, its depth bar and DummySprite through a headless runtime: pointer events go in
 * at stage coordinates, and positions are read back from the container and the marker. A drag
 * moves the container as events arrive, while glide, spring-back and culling advance with
 * play_loop, which the tests call by hand as the frame tick. The scroll measures its limits when
 * constructed, so build must run first to set the mask and the start position. Container y runs
 * from MAX_Y at the start of the list down to the smaller MIN_Y at its end, which the percentage
 * expresses as 1 down to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"
#include "lib/MyScrollExtends.h"
#include "system/DepthManager.h"
#include "system/DummySprite.h"
#include "system/MyScroll.h"

namespace {

// Draws the rectangle from the sprite's own origin and then moves the sprite, so x and y are its
// top left corner. The caller still has to add it to a parent.
std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// A list of items 90 px tall every 100 px, behind a window from y 100 to 500.
class MyScrollTest : public ::testing::Test {
  protected:
    // Must stay the first member: stage is looked up from its runtime, and members are initialised
    // in declaration order.
    rt::Headless h;
    rt::Stage& stage = rt::Stage::of(h.runtime());
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> window = box(0, 100, 640, 400);
    std::vector<std::shared_ptr<rt::MovieClip>> items;

    // Has to run before a MyScroll is constructed on the container. The last of count items ends
    // at (count - 1) * 100 + 90, so 20 items are 1990 px high and 2 items 190 px.
    void build(int count) {
        stage.addChild(layer);
        layer->addChild(window);
        layer->addChild(container);
        for (int i = 0; i < count; ++i) {
            auto mc = std::make_shared<rt::MovieClip>();
            mc->graphics().beginFill(0xFFFFFF);
            mc->graphics().drawRect(0, 0, 600, 90);
            mc->setY(i * 100);
            container->addChild(mc);
            items.push_back(mc);
        }
        container->setY(100);
        container->setMask(window);
    }
    // Gives every pointer event a frame of its own, so two moves in a row arrive as two separate
    // drag steps.
    void input(rt::PointerInput::Kind k, double x, double y) {
        h.pointer(k, x, y);
        h.step();
    }
    // Drags with the finger through the given stage ys, then lifts it at the last one.
    void drag(std::initializer_list<double> ys, bool release = true) {
        // The list needs at least one y, because the first is read without a check. The last
        // difference is the step the glide starts from.
        auto it = ys.begin();
        input(rt::PointerInput::Kind::Down, 320, *it);
        double last = *it;
        for (++it; it != ys.end(); ++it) {
            input(rt::PointerInput::Kind::Move, 320, *it);
            last = *it;
        }
        // With release false the finger stays down, which lets a test inspect the drag state or
        // send further moves.
        if (release) input(rt::PointerInput::Kind::Up, 320, last);
    }
};

TEST_F(MyScrollTest, MeasuresLimitsFromContentAndWindow) {
    build(20);
    MyScroll scroll(container);
    EXPECT_EQ(scroll.MAX_Y, 100);
    // At the end of the list its bottom edge, 1990 px below the container's y, meets the window's
    // bottom at 500, which gives -1490. The way from there up to 100 is 1590.
    EXPECT_EQ(scroll.MIN_Y, 500 - 1990);
    EXPECT_EQ(scroll.DISTANCE, 1590);
    EXPECT_EQ(*scroll.VIEW_AREA_MIN_Y, 100);
    EXPECT_EQ(*scroll.VIEW_AREA_MAX_Y, 500);
    // The hit area sits at child index 0, so the items start at index 1 while a scroll is
    // attached.
    ASSERT_EQ(container->getChildAt(0), scroll.tgHitArea.get());
    EXPECT_FALSE(scroll.tgHitArea->visible());
    EXPECT_EQ(container->hitArea(), scroll.tgHitArea);
}

TEST_F(MyScrollTest, DeadZoneNeedsMoreThanTenWholePixelsThenTakesTheWholeDistance) {
    build(20);
    MyScroll scroll(container);
    // 400 to 389.1 is 10.9 px, which counts as ten whole pixels and so is still a press (flag 1).
    // At 389 it is 11 px: the flag becomes 3 and the container jumps the full 11 px, from 100 to
    // 89.
    drag({400, 389.1}, false);
    EXPECT_EQ(container->y(), 100);
    EXPECT_EQ(scroll.mouseDownFlg, 1);
    input(rt::PointerInput::Kind::Move, 320, 389);
    EXPECT_EQ(scroll.mouseDownFlg, 3);
    EXPECT_EQ(container->y(), 89);
}

TEST_F(MyScrollTest, FlickGlidesFortySixFramesAndAboutElevenAndAHalfTimesTheLastStep) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    drag({400, 380, 370});
    const double released = container->y();
    EXPECT_EQ(released, 70);
    int frames = 0;
    // 200 calls are far more than the glide needs, so a glide that ran on too long would show up
    // in the frame count.
    for (int i = 0; i < 200; ++i) {
        const double before = container->y();
        scroll.play_loop();
        if (container->y() != before) ++frames;
    }
    EXPECT_EQ(frames, 46);
    EXPECT_EQ(scroll.loopMovementY, 0);
    // The last drag step was 10 px, from 380 to 370, so the expected glide is 11.25 times that
    // step, with 1 px of tolerance.
    EXPECT_NEAR(released - container->y(), 112.5, 1.0);
    EXPECT_TRUE(scroll.isMoving());  // the last drag step stays until the next press
    input(rt::PointerInput::Kind::Down, 320, 300);
    EXPECT_FALSE(scroll.isMoving());
}

TEST_F(MyScrollTest, PullPastTheStartSpringsBackOntoTheLimitOnTheFifteenthFrame) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    // The finger travels 80 px down, and the container follows in full although it is already at
    // MAX_Y: 100 + 80 = 180.
    drag({300, 375, 380});
    ASSERT_EQ(container->y(), 180);
    // Fourteen frames must stay strictly beyond the limit. The fifteenth lands on it exactly, and
    // a sixteenth must not move it again.
    for (int i = 1; i < 15; ++i) {
        scroll.play_loop();
        EXPECT_GT(container->y(), 100) << "frame " << i;
    }
    scroll.play_loop();
    EXPECT_EQ(container->y(), 100);
    EXPECT_EQ(scroll.zeroFlg, 0);
    scroll.play_loop();
    EXPECT_EQ(container->y(), 100);
}

TEST_F(MyScrollTest, HardFlickAtTheEndOvershootsAndSpringsBack) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    // Starts 100 px before the end. The drag covers 60 px and leaves 40, with a last step of 40 px
    // that is strong enough to carry the glide past MIN_Y.
    container->setY(scroll.MIN_Y + 100);
    drag({480, 460, 420});
    ASSERT_EQ(container->y(), scroll.MIN_Y + 40);
    double lowest = container->y();
    for (int i = 0; i < 200; ++i) {
        scroll.play_loop();
        lowest = std::min(lowest, container->y());
    }
    EXPECT_LT(lowest, scroll.MIN_Y - 20);
    EXPECT_NEAR(container->y(), scroll.MIN_Y, 2.0);
    // Together with the tolerance above, this pins the resting place to at most 2 px beyond the
    // limit and never short of it.
    EXPECT_LE(container->y(), scroll.MIN_Y);
}

TEST_F(MyScrollTest, PressStopsAGlide) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    drag({400, 380, 370});
    // One frame of glide has to run first, otherwise the press would have nothing to stop.
    scroll.play_loop();
    input(rt::PointerInput::Kind::Down, 320, 300);
    const double y = container->y();
    for (int i = 0; i < 5; ++i) scroll.play_loop();
    EXPECT_EQ(container->y(), y);
}

TEST_F(MyScrollTest, NeverStartedScrollFollowsTheFingerOnly) {
    build(20);
    MyScroll scroll(container);
    // Dragging works without _start, hence 100 - 30 = 70. The glide does not, so the ten frames
    // below change nothing.
    drag({400, 380, 370});
    for (int i = 0; i < 10; ++i) scroll.play_loop();
    EXPECT_EQ(container->y(), 70);
}

TEST_F(MyScrollTest, RollOutEndsTheDragAndTheGlideFollows) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    drag({400, 380, 370}, false);
    // x 630 is beside the 600 px wide items, though still inside the 640 px window. Leaving
    // sideways ends the drag without an Up event.
    input(rt::PointerInput::Kind::Move, 630, 370);
    EXPECT_EQ(scroll.mouseDownFlg, 0);
    scroll.play_loop();
    EXPECT_LT(container->y(), 70);
}

TEST_F(MyScrollTest, FarItemsAreHiddenAndComeBackWhenScrolledIn) {
    build(20);
    MyScroll scroll(container);
    scroll._start();
    scroll.OrderDepth(1);
    scroll.play_loop();  // culling runs when the container moved since the last culling
    // A nudge of 0.05 px is enough to count as movement and trigger another culling pass.
    container->setY(container->y() - 0.05);
    scroll.play_loop();
    EXPECT_TRUE(items[0]->visible());
    // Item 4 has its top at 500, and 500 - 90 = 410 is still above the window's bottom. Item 5
    // gives 600 - 90 = 510 and is hidden.
    EXPECT_TRUE(items[4]->visible());
    EXPECT_TRUE(items[4]->visible());
    EXPECT_FALSE(items[5]->visible());  // 500 < its top - its height: beyond the widened window
    EXPECT_FALSE(items[19]->visible());
    scroll.OrderDepth(0);
    scroll.play_loop();
    EXPECT_FALSE(items[0]->visible());
    // At MIN_Y the last item's top is at -1490 + 1900 = 410, inside the window, so culling must
    // show again what it hid before.
    EXPECT_TRUE(items[19]->visible());
}

TEST_F(MyScrollTest, WithoutAMaskItemsKeepTheirVisibility) {
    build(20);
    // Has to happen before the scroll is constructed, so that it finds no window to cull against.
    container->setMask(nullptr);
    MyScroll scroll(container);
    scroll._start();
    drag({400, 300, 200});
    for (int i = 0; i < 60; ++i) scroll.play_loop();
    for (auto& mc : items) EXPECT_TRUE(mc->visible());
}

// Adds a bar to the right of the items. The track spans y 100 to 500 and the marker is 40 px high;
// its range stays half a marker inside both ends, hence 120 to 480.
class DepthBarTest : public MyScrollTest {
  protected:
    std::shared_ptr<rt::Sprite> track = box(620, 100, 20, 400);
    std::shared_ptr<rt::Sprite> marker = box(620, 0, 20, 40);
    std::shared_ptr<rt::Sprite> up = box(600, 40, 40, 40);
    std::shared_ptr<rt::Sprite> down = box(600, 520, 40, 40);

    void buildBar() {
        layer->addChild(track);
        layer->addChild(marker);
        layer->addChild(up);
        layer->addChild(down);
    }
    // The offset of 20 hits the centre of a 40 px button. Using the button's own x and y as stage
    // coordinates relies on the layer staying at the origin.
    void click(const rt::Sprite& b) {
        input(rt::PointerInput::Kind::Down, b.x() + 20, b.y() + 20);
        input(rt::PointerInput::Kind::Up, b.x() + 20, b.y() + 20);
    }
};

TEST_F(DepthBarTest, MarkerFollowsTheListAndStepButtonsMoveFivePercent) {
    build(20);
    buildBar();
    MyScroll scroll(container);
    scroll.toUseDepthMeter(marker, track, up, down);
    auto* bar = scroll.depthManager();
    EXPECT_EQ(bar->MIN_Y, 120);
    EXPECT_EQ(bar->MAX_Y, 480);
    scroll._start();
    scroll.OrderDepth(1);
    EXPECT_EQ(marker->y(), 120);
    // Already at the start, so a step up must leave the container at 100. A step down then moves
    // it by 79.5 px and the marker by 18 px.
    click(*up);
    EXPECT_EQ(container->y(), 100);
    click(*down);
    EXPECT_NEAR(container->y(), 100 - 0.05 * 1590, 0.05);
    EXPECT_NEAR(marker->y(), 120 + 0.05 * 360, 0.05);
    scroll.OrderDepth(0);
    EXPECT_EQ(marker->y(), 480);
    click(*down);
    EXPECT_EQ(container->y(), scroll.MIN_Y);
}

TEST_F(DepthBarTest, DraggingTheTrackSetsThePosition) {
    build(20);
    buildBar();
    MyScroll scroll(container);
    scroll.toUseDepthMeter(marker, track);
    scroll._start();
    scroll.OrderDepth(1);
    input(rt::PointerInput::Kind::Down, 630, 200);
    input(rt::PointerInput::Kind::Move, 630, 300);
    // The marker takes the finger's y. 300 is halfway between 120 and 480, so the percentage is
    // 0.5.
    EXPECT_EQ(marker->y(), 300);
    EXPECT_NEAR(scroll.getNowPercent(), 0.5, 1e-9);
    // Far below the track the marker is held at 480 and the list at its end. The move after the
    // release must no longer reach the bar.
    input(rt::PointerInput::Kind::Move, 630, 900);
    EXPECT_EQ(marker->y(), 480);
    EXPECT_EQ(container->y(), scroll.MIN_Y);
    input(rt::PointerInput::Kind::Up, 630, 900);
    input(rt::PointerInput::Kind::Move, 630, 200);
    EXPECT_EQ(marker->y(), 480);
}

// Content shorter than its window cannot scroll; the bar must still show a real place.
TEST_F(DepthBarTest, ShortContentKeepsTheBarAtTheTopWithoutNaN) {
    build(2);
    buildBar();
    MyScrollExtends scroll(container);
    EXPECT_EQ(scroll.MIN_Y, 100);
    EXPECT_EQ(scroll.MAX_Y, 100);
    // With no distance to scroll, a percentage computed by division would be 0 / 0. The expected
    // value is 1, the start of the list.
    EXPECT_EQ(scroll.DISTANCE, 0);
    scroll.toUseDepthMeter(marker, track, up, down);
    scroll._start();
    scroll.OrderDepth(1);
    EXPECT_EQ(scroll.getNowPercent(), 1);
    // Even a list that cannot scroll follows the finger, here 50 px down, and has to spring back
    // afterwards.
    drag({200, 240, 250});
    EXPECT_EQ(container->y(), 150);
    for (int i = 0; i < 100; ++i) {
        scroll.play_loop();
        ASSERT_FALSE(std::isnan(marker->y()));
        ASSERT_FALSE(std::isnan(container->y()));
    }
    EXPECT_NEAR(container->y(), 100, 2.0);
    EXPECT_TRUE(scroll.checkMoveEnd());
    // Buttons and track also convert between position and percentage, so they are tried with a
    // distance of zero too.
    click(*down);
    click(*up);
    input(rt::PointerInput::Kind::Down, 630, 200);
    input(rt::PointerInput::Kind::Move, 630, 300);
    input(rt::PointerInput::Kind::Up, 630, 300);
    EXPECT_FALSE(std::isnan(container->y()));
    EXPECT_EQ(container->y(), 100);
    scroll.play_loop();
    EXPECT_EQ(marker->y(), 120);
}

TEST_F(MyScrollTest, RegisteredHandlerFeedsTheScrollOnce) {
    build(20);
    auto handle = box(0, 600, 640, 200);
    layer->addChild(handle);
    MyScroll scroll(container);
    scroll.addRegistHandler(handle);
    // Registering the same handle twice must keep one entry. The 30 px drag below then moves the
    // list by 30 px, not more.
    scroll.addRegistHandler(handle);
    input(rt::PointerInput::Kind::Down, 320, 700);
    input(rt::PointerInput::Kind::Move, 320, 680);
    input(rt::PointerInput::Kind::Move, 320, 670);
    EXPECT_EQ(container->y(), 70);
    EXPECT_EQ(scroll.handlers.size(), 1u);
}

TEST_F(MyScrollTest, RollOutOfTheSceneEndsTheDrag) {
    auto scene = std::make_shared<rt::Sprite>();
    stage.addChild(scene);
    scene->addChild(layer);
    build(20);
    MyScroll withScene(container, scene);
    drag({400, 380, 370}, false);
    ASSERT_EQ(withScene.mouseDownFlg, 3);
    // The scene hears what its descendants do not, e.g. the finger leaving the scene itself.
    rt::MouseEvent out(rt::MouseEvent::ROLL_OUT, scene, {320, 370});
    // Dispatched by hand, so that the drag ends through the scene passed to the constructor and
    // not through a pointer move.
    scene->dispatchEvent(out);
    EXPECT_EQ(withScene.mouseDownFlg, 0);
}

TEST_F(MyScrollTest, RemoveTakesOutTheHitAreaAndStopsListening) {
    build(20);
    MyScroll scroll(container);
    scroll._remove();
    EXPECT_EQ(container->hitArea(), nullptr);
    // Only the 20 items remain, so the hidden hit area has left the child list as well.
    EXPECT_EQ(container->numChildren(), 20);
    drag({400, 380, 370});
    EXPECT_EQ(container->y(), 100);
}

TEST_F(MyScrollTest, DestroyedScrollIsNotReachedByLaterTouches) {
    build(20);
    { MyScroll scroll(container); }
    // The container and its mask are still on the stage and can be touched. The drag stays without
    // effect only if destruction detached the listeners.
    drag({400, 380, 370});
    EXPECT_EQ(container->y(), 100);
}

TEST_F(DepthBarTest, DestroyedBarIsNotReachedByItsTrackOrButtons) {
    build(20);
    buildBar();
    {
        MyScroll scroll(container);
        scroll.toUseDepthMeter(marker, track, up, down);
        scroll._start();
        scroll.OrderDepth(1);
    }
    // Taken after the destruction, so the comparison below covers just the later touches.
    const double markerY = marker->y();
    click(*down);
    input(rt::PointerInput::Kind::Down, 630, 200);
    input(rt::PointerInput::Kind::Move, 630, 300);
    input(rt::PointerInput::Kind::Up, 630, 300);
    EXPECT_EQ(container->y(), 100);
    EXPECT_EQ(marker->y(), markerY);
}

TEST(DummySpriteTest, BecomesAndStopsBeingItsParentsHiddenHitArea) {
    auto user = std::make_shared<rt::Sprite>();
    user->addChild(std::make_shared<rt::Sprite>());
    auto dummy = std::make_shared<DummySprite>();
    dummy->_start(*user);
    EXPECT_EQ(user->getChildAt(0), dummy.get());
    EXPECT_EQ(user->hitArea(), dummy);
    EXPECT_FALSE(dummy->visible());
    // The bounds are in the dummy's own coordinates and reach from -100 to 740 across and from
    // -100 to 1060 down.
    EXPECT_EQ(dummy->getBounds(dummy.get()), rt::Rectangle(-100, -100, 840, 1160));
    dummy->_remove();
    EXPECT_EQ(user->hitArea(), nullptr);
    EXPECT_EQ(user->numChildren(), 1);
}

}  // namespace
