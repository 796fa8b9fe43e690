/*
 * Checks the basic behaviour of display objects: rounding of stored values, the rotation range,
 * parent and child links, event order, frame callbacks and stage notifications. Property and tree
 * tests use bare objects, while those that need a stage or frames create a Headless runtime and
 * drive it with step(). Several tests drop the last shared_ptr to an object on purpose, to check
 * that back pointers and registrations go away with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

// Repeated steps land on exact values, as the frame counts of the game's fades rely on.
TEST(DisplayObject, StoredValuesAreRoundedSoRepeatedStepsLandExactly) {
    // The expected frame is the distance divided by the step, such as 10 / 0.2 = 50. With plain
    // doubles, adding 0.1 ten times gives 0.9999999999999999, so the exact comparison with the
    // target below depends on the setters rounding what they store.
    struct Case {
        const char* what;
        double start, step, target;
        int expectedFrame;
        bool useY;
    } cases[] = {
        {"alpha +0.05 from 0", 0, 0.05, 1, 20, false},
        {"alpha -0.2 from 1", 1, -0.2, 0, 5, false},
        {"alpha +0.1 from 0", 0, 0.1, 1, 10, false},
        {"y -0.2 from 0", 0, -0.2, -10, 50, true},
    };
    for (const auto& c : cases) {
        rt::DisplayObject d;
        if (c.useY)
            d.setY(c.start);
        else
            d.setAlpha(c.start);
        // Zero stands for a target not hit within 200 steps; no case expects it, so a miss fails
        // the test.
        int frame = 0;
        for (int i = 1; i <= 200; ++i) {
            if (c.useY)
                d.setY(d.y() + c.step);
            else
                d.setAlpha(d.alpha() + c.step);
            double v = c.useY ? d.y() : d.alpha();
            if (v == c.target) {
                frame = i;
                break;
            }
        }
        EXPECT_EQ(frame, c.expectedFrame) << c.what;
    }
}

TEST(DisplayObject, RotationIsNormalisedToTheHalfOpenRange) {
    // The range excludes -180 and includes 180, so -180 comes back as 180. Other values shift by
    // whole turns: 190 - 360 = -170 and 540 - 360 = 180.
    struct Case {
        double in, out;
    } cases[] = {{190, -170}, {-180, 180}, {180, 180}, {540, 180}, {-190, 170}, {45.5, 45.5}, {720, 0}};
    rt::DisplayObject d;
    for (const auto& c : cases) {
        d.setRotation(c.in);
        EXPECT_DOUBLE_EQ(d.rotation(), c.out) << c.in;
    }
}

TEST(DisplayObject, XAndYKeepTwentiethsOfAUnit) {
    rt::DisplayObject d;
    // 10.123 lies between 10.10 and 10.15 and goes to the nearer one; -0.07 lies between -0.05 and
    // -0.10 and goes to -0.05.
    d.setX(10.123);
    EXPECT_DOUBLE_EQ(d.x(), 10.1);
    d.setY(-0.07);
    EXPECT_DOUBLE_EQ(d.y(), -0.05);
}

TEST(DisplayObjectContainer, ChildrenByNameIndexAndReparenting) {
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    auto c = std::make_shared<rt::Sprite>();
    c->setName("c");
    a->addChild(c);
    EXPECT_EQ(a->getChildByName("c"), c.get());
    // Adding a child that already has a parent takes it out of the old one first, which is why a
    // ends up empty and refuses to remove c further down.
    b->addChild(c);  // moves
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(c->parent(), b.get());
    // c already sits inside b, so accepting b as its child would close a loop in the tree.
    EXPECT_THROW(c->addChild(b), std::invalid_argument);  // an ancestor
    EXPECT_THROW(a->removeChild(c.get()), std::invalid_argument);
    auto d = std::make_shared<rt::Sprite>();
    // Inserting at 0 pushes c up to index 1; setting d's index to 1 then puts it back behind c.
    b->addChildAt(d, 0);
    EXPECT_EQ(b->getChildIndex(d.get()), 0);
    b->setChildIndex(d.get(), 1);
    EXPECT_EQ(b->getChildAt(1), d.get());
}

TEST(DisplayObjectContainer, DestroyedParentLeavesSurvivingChildrenOrphaned) {
    auto child = std::make_shared<rt::Sprite>();
    {
        auto parent = std::make_shared<rt::Sprite>();
        parent->addChild(child);
    }
    // The block's end destroyed the parent while the child lived on through its own shared_ptr.
    // The child's back pointer has to be cleared by then, or it would point at a dead object.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayObject, PressBubblesFromTheTargetThroughItsAncestorsAfterCapture) {
    rt::Headless h;
    auto& stage = rt::Stage::of(h.runtime());
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    outer->setName("outer");
    inner->setName("inner");
    stage.addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> log;
    // Builds a listener that logs its name and the event phase as a number: 1 while capturing, 2
    // at the target, 3 while bubbling.
    auto record = [&](const char* who) {
        return [&log, who](rt::Event& e) {
            log.push_back(std::string(who) + ":" + std::to_string(static_cast<int>(e.eventPhase())));
        };
    };
    rt::ListenerOptions capture;
    capture.capture = true;
    // outer listens twice for the same type. The capture registration runs on the way down to the
    // target and the plain one on the way back up, so one press reaches both.
    outer->addEventListener("press", record("outerCapture"), capture);
    outer->addEventListener("press", record("outer"));
    inner->addEventListener("press", record("inner"));
    stage.addEventListener("press", record("stage"));
    rt::Event e("press", true);
    inner->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"outerCapture:1", "inner:2", "outer:3", "stage:3"}));
    log.clear();
    // Without bubbling the capture pass still runs, but the plain listeners on outer and stage
    // stay silent.
    rt::Event noBubble("press", false);
    inner->dispatchEvent(noBubble);
    EXPECT_EQ(log, (std::vector<std::string>{"outerCapture:1", "inner:2"}));
}

TEST(DisplayObject, FrameListenerOfADestroyedNodeIsNeverCalled) {
    rt::Headless h;
    int calls = 0;
    // The node registers itself in its constructor through a raw this pointer, so the registration
    // must end with the node. The counter lives outside, where it can still be read after the node
    // is gone.
    struct Node : rt::Sprite {
        int* calls;
        explicit Node(int* c) : calls(c) { addFrameListener(this, &Node::onFrame); }
        void onFrame(rt::Event&) { ++*calls; }
    };
    auto n = std::make_shared<Node>(&calls);
    n->addFrameListener(n.get(), &Node::onFrame);  // twice counts once
    h.step();
    EXPECT_EQ(calls, 1);  // off the display list, still called
    // The node was never given to a parent, so this destroys it. The next step must not call into
    // it, and the listener count must fall back to zero.
    n.reset();
    h.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.runtime().frameEvents().listenerCount(rt::EventType::ENTER_FRAME), 0u);
}

TEST(DisplayObject, AddedToStageReachesTheWholeSubtree) {
    rt::Headless h;
    auto& stage = rt::Stage::of(h.runtime());
    auto a = std::make_shared<rt::Sprite>();
    auto b = std::make_shared<rt::Sprite>();
    a->addChild(b);
    int added = 0, removed = 0;
    // The listeners sit on b while just its parent a is added and removed, so the counts show that
    // the notice travels down to descendants.
    b->addEventListener(rt::EventType::ADDED_TO_STAGE, [&](rt::Event&) { ++added; });
    b->addEventListener(rt::EventType::REMOVED_FROM_STAGE, [&](rt::Event&) { ++removed; });
    stage.addChild(a);
    EXPECT_EQ(b->stage(), &stage);
    stage.removeChild(a.get());
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(b->stage(), nullptr);
}

}  // namespace
