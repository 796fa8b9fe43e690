// The overlay's waiting fade-in, its fade-out and its close callback, tick by tick.
#include <gtest/gtest.h>

#include "corvane/pop/ConnectingPop.h"
#include "support/PopFixture.h"

namespace {

class ConnectingPopTest : public ::testing::Test {
  protected:
    rt::Headless h;
    // Member initialisers run in declaration order: h must exist before loadPops takes it, and pop
    // before bg and body are looked up in it. Both are plain pointers, while pop holds the overlay
    // alive.
    rt::Library& lib = poptest::loadPops(h);
    std::shared_ptr<corvane::ConnectingPop> pop = std::make_shared<corvane::ConnectingPop>(3, 3);
    rt::DisplayObject* bg = pop->timelineChild("bg");
    rt::DisplayObject* body = pop->timelineChild("pop");
    int closes = 0;

    void SetUp() override {
        pop->setCloseCallback([this] { ++closes; });
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) pop->playLoop();
    }
};

TEST_F(ConnectingPopTest, StartsHiddenAtOpacityZero) {
    EXPECT_FALSE(bg->visible());
    EXPECT_FALSE(body->visible());
    EXPECT_EQ(bg->alpha(), 0);
    EXPECT_EQ(body->alpha(), 0);
}

// With (3, 3) the opacity stays 0 for ticks 1 to 3, lies between 0 and 0.5 after tick 4 and
// reaches the full 0.5 at tick 6.
TEST_F(ConnectingPopTest, FadesInOverTheFourthToSixthTicksToTheDrawnOpacities) {
    pop->show();
    EXPECT_TRUE(bg->visible());
    tick(3);
    EXPECT_EQ(bg->alpha(), 0);
    tick(1);
    EXPECT_GT(bg->alpha(), 0);
    EXPECT_LT(bg->alpha(), 0.5);
    tick(2);
    EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(body->alpha(), 0.8);
}

TEST_F(ConnectingPopTest, ClosedWithinThreeTicksNeverBecomesVisibleAndCallsBackAfterTheFadeOut) {
    pop->show();
    tick(2);
    pop->close();
    // The checks come before each tick, so they see the state 0, 1 and 2 ticks after close(). The
    // callback must have come by the fourth.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bg->alpha(), 0);
        EXPECT_EQ(body->alpha(), 0);
        EXPECT_EQ(closes, 0);
        tick();
    }
    tick();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(bg->visible());
    EXPECT_FALSE(body->visible());
    tick(10);
    EXPECT_EQ(bg->alpha(), 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(ConnectingPopTest, SecondShowChangesNothing) {
    pop->show();
    tick(4);
    double a = bg->alpha();
    pop->show();
    // No tick runs here, so the next check sees what show() alone did to the opacity. The two
    // ticks after it complete the six, which proves the fade went on instead of restarting.
    tick(0);
    EXPECT_EQ(bg->alpha(), a);
    tick(2);
    EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
}

TEST_F(ConnectingPopTest, ShowDuringTheFadeOutLeavesItShownWithoutCallback) {
    pop->show();
    tick(6);
    pop->close();
    tick(1);
    pop->show();
    tick(10);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(bg->visible());
    EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
    EXPECT_TRUE(pop->isShown());
}

}  // namespace
