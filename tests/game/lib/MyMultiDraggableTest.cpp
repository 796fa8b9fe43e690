/*
 * Drives MyMultiDraggable with pointer events and frame steps, and checks where the map ends up.
 * Touch moves pass through a queue that the owner's per-frame play_loop plays out, so the map
 * follows some frames behind the finger. Lifting the finger starts a glide or a pull back to the
 * view edge, while two fingers zoom between hard limits and the scale returns to a narrower range
 * afterwards. The last tests check the easing and matrix helpers by themselves.
 */
#include <gtest/gtest.h>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "geom/MatrixHelper.h"
#include "lib/MyMultiDraggable.h"

namespace {

using Kind = rt::PointerInput::Kind;

// A map of 1000 by 1500 inside a full-screen container that takes the touches; the owner steps
// the gesture object from its frame listener.
class MyMultiDraggableTest : public ::testing::Test {
  protected:
    rt::Headless h;
    rt::Stage& stage = rt::Stage::of(h.runtime());
    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> map = std::make_shared<rt::Sprite>();
    // Held by pointer so that a test can destroy it in the middle of a gesture.
    std::unique_ptr<MyMultiDraggable> drag;

    void SetUp() override {
        container->graphics().beginFill(0);
        container->graphics().drawRect(-200, -200, 1100, 1600);
        map->graphics().beginFill(0x2060A0);
        map->graphics().drawRect(0, 0, 1000, 1500);
        // This puts the map's top left corner exactly on the corner of the view area, so a drag to
        // the right or down opens a gap at once.
        map->setX(-120);
        map->setY(-100);
        container->addChild(map);
        stage.addChild(container);
        drag = std::make_unique<MyMultiDraggable>(map, container);
        drag->_start();
        // The listener outlives the object in the test that resets drag, hence the check on each
        // frame.
        container->addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) {
            if (drag) drag->play_loop();
        });
    }
    // Each event gets a frame of its own, so successive moves count as separate frame steps.
    void input(Kind k, double x, double y, int id = 0) {
        h.pointer(k, x, y, id);
        h.step();
    }
    void frames(int n) { h.step(n); }
};

TEST_F(MyMultiDraggableTest, ConstructionSwitchesToTouchPointsAndTakesTheContentRectangle) {
    EXPECT_EQ(stage.multitouchInputMode(), rt::MultitouchInputMode::TouchPoint);
    EXPECT_EQ(drag->OBJECT_RECT, rt::Rectangle(0, 0, 1000, 1500));
}

TEST_F(MyMultiDraggableTest, ScaleLimitsSetTheOverLimitsUnlessGivenThemselves) {
    // Both calls take the maximum first. The hard limits follow as half the minimum, 0.7 * 0.5 =
    // 0.35, and one and a half times the maximum, 3.2 * 1.5 = 4.8.
    drag->setScaleLimit(3.2, 0.7);
    EXPECT_EQ(drag->SCALE_MIN, 0.7);
    EXPECT_EQ(drag->SCALE_MAX, 3.2);
    EXPECT_DOUBLE_EQ(drag->SCALE_MIN_OVER, 0.35);
    EXPECT_DOUBLE_EQ(drag->SCALE_MAX_OVER, 4.8);
    drag->setScaleLimitOver(5, 0.6);
    EXPECT_EQ(drag->SCALE_MIN_OVER, 0.6);
    EXPECT_EQ(drag->SCALE_MAX_OVER, 5);
}

TEST_F(MyMultiDraggableTest, TapWithoutMovingLeavesAnInsideTargetWhereItIs) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 305, 505);
    input(Kind::Up, 305, 505);
    // Longer than the ten frames of a glide or a pull back, so the check sees the final resting
    // place.
    frames(15);
    EXPECT_EQ(map->x(), -120);
    EXPECT_EQ(map->y(), -100);
}

TEST_F(MyMultiDraggableTest, OneFingerDragMovesByTheFingersOffsetOnceTheQueuePlaysOut) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 280, 480);
    input(Kind::Move, 260, 465);
    input(Kind::Move, 250, 450);
    frames(5);
    EXPECT_EQ(map->x(), -170);
    EXPECT_EQ(map->y(), -150);
    EXPECT_TRUE(drag->isMove());
}

TEST_F(MyMultiDraggableTest, FlickGlidesTheSumOfTheLastTwoFrameStepsOverTenFrames) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 280, 480);
    input(Kind::Move, 260, 460);
    input(Kind::Move, 248, 448);
    input(Kind::Up, 248, 448);  // the last move applies here, then the release is handled
    EXPECT_EQ(map->x(), -172);
    // One entry for each glide frame. The last two steps were -20 and -12, so the map still has
    // -32 to go, from -172 to -204.
    ASSERT_EQ(drag->momentX.size(), 10u);
    frames(1);
    EXPECT_NEAR(map->x(), -172 - 32 * 0.4359, 0.05);
    frames(9);
    EXPECT_EQ(map->x(), -204);
    EXPECT_EQ(map->y(), -184);
    frames(3);
    EXPECT_EQ(map->x(), -204);
}

TEST_F(MyMultiDraggableTest, LongDragLagsMoreWithEveryPairOfMoves) {
    input(Kind::Down, 300, 500);
    // Counting from 0, move k takes 2 + 3 * (k / 2) frames in whole numbers: 2 for k = 1, 5 for k
    // = 2, 17 for k = 11. Each move is sent only after the previous one has been applied, so the
    // waits do not overlap.
    const int expected[] = {2, 2, 5, 5, 8, 8, 11, 11, 14, 14, 17, 17};  // 10 ms frames
    double y = 500;
    for (int k = 0; k < 12; ++k) {
        y -= 12;
        h.pointer(Kind::Move, 300, y);
        const double before = map->y();
        int steps = 0;
        while (map->y() == before && steps < 40) {
            h.stepWithMs(1, 10);
            ++steps;
        }
        EXPECT_EQ(steps, expected[k]) << "move " << k + 1;
        EXPECT_EQ(map->y(), -100 - (500 - y));
    }
}

TEST_F(MyMultiDraggableTest, RestingBeforeLiftingGivesNoGlide) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 280, 480);
    input(Kind::Move, 260, 460);
    // Three still frames make the last two steps zero, which leaves nothing to glide.
    frames(3);
    input(Kind::Up, 260, 460);
    frames(12);
    EXPECT_EQ(map->x(), -160);
    EXPECT_EQ(map->y(), -140);
}

TEST_F(MyMultiDraggableTest, DragThatOpensAGapIsPulledBackOntoTheViewEdge) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 320, 520);
    input(Kind::Move, 340, 540);
    frames(3);
    input(Kind::Up, 340, 540);
    // The release itself does not snap: the map is still 40 pixels too far right and is brought
    // back over the next ten frames.
    EXPECT_EQ(map->x(), -80);
    frames(10);
    EXPECT_EQ(map->x(), -120);
    EXPECT_EQ(map->y(), -100);
}

TEST_F(MyMultiDraggableTest, PinchZoomsAboutItsCentreWithinTheHardLimitsAndReturnsToTheRange) {
    const rt::Point centre{300, 500};
    input(Kind::Down, 200, 500, 1);
    input(Kind::Down, 400, 500, 2);
    // Taken before any zoom. This map point has to stay at the midpoint of the two first touches,
    // (300, 500), although the moving second finger shifts the current midpoint.
    const rt::Point underCentre = map->globalToLocal(centre);
    input(Kind::Move, 420, 500, 2);  // the first pinch step only measures
    frames(1);
    EXPECT_EQ(drag->scale(), 1);
    input(Kind::Move, 460, 500, 2);
    frames(1);
    // The finger distance grew from 220 to 260, and those 40 pixels add 0.2 to the scale; the
    // ratio 260 / 220 would have given about 1.18.
    EXPECT_NEAR(drag->scale(), 1.2, 1e-9);
    const rt::Point back = map->localToGlobal(underCentre);
    EXPECT_NEAR(back.x, centre.x, 0.05);
    EXPECT_NEAR(back.y, centre.y, 0.05);
    EXPECT_TRUE(drag->isZoom());
    for (int x = 500; x <= 900; x += 40) {
        input(Kind::Move, x, 500, 2);
        EXPECT_LE(drag->scale(), drag->SCALE_MAX_OVER);
    }
    EXPECT_EQ(drag->scale(), 2.5);
    input(Kind::Up, 900, 500, 2);
    EXPECT_EQ(drag->scale(), 2.5);
    frames(1);
    EXPECT_EQ(drag->scale(), 2);  // 0.75 would undershoot: the step lands on the limit
    const rt::Point stillThere = map->localToGlobal(underCentre);
    EXPECT_NEAR(stillThere.x, centre.x, 0.1);
    EXPECT_NEAR(stillThere.y, centre.y, 0.1);
    frames(12);
    EXPECT_EQ(drag->scale(), 2);
    EXPECT_EQ(drag->shiftFlg, 0);
    EXPECT_EQ(drag->checkLimitX(), 0);
    EXPECT_EQ(drag->checkLimitY(), 0);
}

TEST_F(MyMultiDraggableTest, PinchInStopsAtTheLowerHardLimitAndReturnsInSteps) {
    input(Kind::Down, 100, 500, 1);
    input(Kind::Down, 500, 500, 2);
    input(Kind::Move, 490, 500, 2);
    frames(1);
    for (int x = 470; x >= 150; x -= 20) {
        input(Kind::Move, x, 500, 2);
        EXPECT_GE(drag->scale(), drag->SCALE_MIN_OVER);
    }
    EXPECT_EQ(drag->scale(), 0.6);
    input(Kind::Up, 150, 500, 2);
    frames(1);
    // One step grows the scale by a quarter, 0.6 * 1.25 = 0.75. The next would reach 0.9375, so it
    // stops on the limit of 0.8.
    EXPECT_EQ(drag->scale(), 0.75);
    frames(1);
    EXPECT_EQ(drag->scale(), 0.8);
    frames(15);
    EXPECT_EQ(drag->scale(), 0.8);
    // Smaller than the view area now: it ends inside it.
    EXPECT_EQ(drag->checkLimitX(), 0);
    EXPECT_EQ(drag->checkLimitY(), 0);
    EXPECT_GE(map->x(), drag->VIEW_STAGE_MIN_X);
    // At scale 0.8 the map is 1000 * 0.8 = 800 wide.
    EXPECT_LE(map->x() + 800, drag->VIEW_STAGE_MAX_X);
}

TEST_F(MyMultiDraggableTest, LiftingOneFingerOfAPinchEndsTheGesture) {
    input(Kind::Down, 200, 500, 1);
    input(Kind::Down, 400, 500, 2);
    input(Kind::Up, 400, 500, 2);
    frames(2);
    const rt::Matrix before = map->matrix();
    // The finger still down must not turn into a one-finger drag; comparing the whole matrix rules
    // out both a shift and a zoom.
    input(Kind::Move, 100, 300, 1);
    input(Kind::Move, 50, 200, 1);
    frames(3);
    EXPECT_EQ(map->matrix(), before);
}

TEST_F(MyMultiDraggableTest, SetScaleKeepsThePointUnderTheAnchor) {
    const rt::Point anchor{320, 480};
    const rt::Point under = map->globalToLocal(anchor);
    // No anchor is passed, so the zoom is about the one the object uses by default, (320, 480).
    drag->setScale(2, 2);
    const rt::Point p = map->localToGlobal(under);
    EXPECT_NEAR(p.x, 320, 0.05);
    EXPECT_NEAR(p.y, 480, 0.05);
}

TEST_F(MyMultiDraggableTest, FixCorrectsTheFirstOutOfAreaEdgeAtOnce) {
    // This leaves x at -20, a gap on the left, and y at -500, with the bottom edge at 1000. fix
    // moves the left edge to -120 and the bottom edge to 1220, which is y = -280.
    drag->slide(100, -400);
    drag->fix();
    EXPECT_EQ(map->x(), -120);
    EXPECT_EQ(map->y(), -280);
}

TEST_F(MyMultiDraggableTest, RemovedObjectIgnoresTouches) {
    drag->_remove();
    input(Kind::Down, 300, 500);
    input(Kind::Move, 250, 450);
    input(Kind::Move, 200, 400);
    frames(3);
    EXPECT_EQ(map->x(), -120);
}

TEST_F(MyMultiDraggableTest, DestroyedInTheMiddleOfADragLeavesTheMapWhereItWas) {
    input(Kind::Down, 300, 500);
    input(Kind::Move, 250, 450);
    frames(3);
    const double x = map->x(), y = map->y();
    // A touch is still down here. The later events still reach the container, so none of its
    // listeners may call into the destroyed object.
    drag.reset();
    input(Kind::Move, 200, 400);
    input(Kind::Up, 200, 400);
    input(Kind::Down, 300, 500);
    input(Kind::Move, 100, 300);
    frames(12);
    EXPECT_EQ(map->x(), x);
    EXPECT_EQ(map->y(), y);
}

TEST(MyMultiDraggableEase, CircOutFractionsEndExactlyAtOne) {
    EXPECT_NEAR(MyMultiDraggable::easeCircOut(1, 0, 1, 10), 0.43589, 1e-5);
    EXPECT_NEAR(MyMultiDraggable::easeCircOut(4, 0, 1, 10), 0.8, 1e-12);
    EXPECT_EQ(MyMultiDraggable::easeCircOut(10, 0, 1, 10), 1);
    // A time past the duration gives the end value, 2 + 3 = 5.
    EXPECT_EQ(MyMultiDraggable::easeCircOut(15, 2, 3, 10), 5);
    EXPECT_DOUBLE_EQ(MyMultiDraggable::easeCubicIn(5, 1, 8, 10), 2);
}

TEST(MatrixHelperTest, BuildsTranslationsAndBaseLines) {
    const auto slide = MatrixHelper::slideMatrix({1, 2}, {5, 10}, 0.5);
    EXPECT_EQ(slide, rt::Matrix(1, 0, 0, 1, 2, 4));
    EXPECT_FALSE(
        MatrixHelper::deltaMatrixArray({rt::Point{0, 0}, rt::Point{1, 1}, rt::Point{2, 2}, rt::Point{3, 3}}));
    // With two of the four points given, the first is the start and the third the end, so the
    // result is the shift between them. All four together gave no matrix above.
    EXPECT_EQ(*MatrixHelper::deltaMatrixArray({rt::Point{0, 0}, std::nullopt, rt::Point{2, 3}, std::nullopt}),
              rt::Matrix(1, 0, 0, 1, 2, 3));
    EXPECT_FALSE(MatrixHelper::matrixFromBaseLine({1, 1}, {1, 1}, true));
    EXPECT_EQ(*MatrixHelper::matrixFromBaseLine({1, 1}, {4, 5}, true), rt::Matrix(3, 4, -4, 3, 1, 1));
    // Without rotation the scale is the horizontal run times the factor, (4 - 1) * 2 = 6, not the
    // line's length of 5 times 2.
    EXPECT_EQ(*MatrixHelper::matrixFromBaseLine({1, 1}, {4, 5}, false, 2), rt::Matrix(6, 0, 0, 6, 1, 1));
    EXPECT_EQ(MatrixHelper::resetMatrix({7, 8}), rt::Matrix(1, 0, 0, 1, 7, 8));
}

}  // namespace
