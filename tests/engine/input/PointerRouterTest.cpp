/*
 * Feeds synthetic pointer input to a headless runtime and checks which mouse, roll and touch
 * events reach which listeners, and in what order. The fixture's input() queues one input and
 * steps the runtime; the recorder turns what its listeners hear into strings, and take() returns
 * and clears them, so an expectation covers just the inputs since the last take. Over and press
 * state lasts from one input to the next within a test, so later expectations depend on where
 * earlier inputs left the pointer. The last test has handlers destroy nodes while their events are
 * still being dispatched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Kind = rt::PointerInput::Kind;

// The fill is what puts the sprite under the pointer. As x and y place the drawing and not the
// node, local and stage coordinates agree for a box added straight to the stage.
std::shared_ptr<rt::Sprite> box(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// The null check has to come first, since a target can be gone by the time it is named. The stage
// gets a fixed label in place of its own name.
std::string nameOf(const rt::DisplayObject* n, const rt::Stage& stage) {
    if (!n) return "-";
    return n == &stage ? "stage" : n->name();
}

// Records "listener:type:target" for every event a listener hears.
class Recorder {
  public:
    explicit Recorder(rt::Stage& stage) : stage_(stage) {}

    void listen(rt::DisplayObject& node, std::string_view type, bool capture = false, int priority = 0) {
        rt::ListenerOptions o;
        o.capture = capture;
        o.priority = priority;
        // Built once at registration and copied into the listener, so a later rename of the node
        // does not show in the log.
        std::string who = nameOf(&node, stage_) + (capture ? "(capture)" : "");
        node.addEventListener(
            type,
            [this, who](rt::Event& e) {
                auto* pe = dynamic_cast<rt::PointerEvent*>(&e);
                // An event that is not a pointer event gets an empty target and a two-part entry
                // such as "stage:mouseLeave". A pointer event whose target no longer exists is
                // logged with "-".
                std::string target = pe ? nameOf(pe->targetObject().get(), stage_) : "";
                log.push_back(who + ":" + e.type() + (target.empty() ? "" : ":" + target));
            },
            o);
    }
    // Leaves out mouseOut, mouseLeave and the touch events; tests that need those add them through
    // listen().
    void listenAll(rt::DisplayObject& node) {
        for (auto t : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK,
                       rt::MouseEvent::ROLL_OVER, rt::MouseEvent::ROLL_OUT, rt::MouseEvent::RELEASE_OUTSIDE})
            listen(node, t);
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;

  private:
    rt::Stage& stage_;
};

class PointerRouterTest : public ::testing::Test {
  protected:
    // The order of these three members matters: the stage comes from the runtime, and the recorder
    // takes the stage.
    rt::Headless h;
    rt::Stage& stage = rt::Stage::of(h.runtime());
    Recorder rec{stage};

    void input(Kind k, double x, double y, int id = 0) {
        h.pointer(k, x, y, id);
        // Stepping after each input keeps the events of two inputs apart. Tests that want several
        // inputs in one step call the headless functions directly.
        h.step();
    }
};

TEST_F(PointerRouterTest, PressAndReleaseBubbleAndAClickNeedsTheSameNode) {
    auto outer = box("outer", 0, 0, 300, 300);
    auto inner = box("inner", 0, 0, 100, 100);
    outer->addChild(inner);
    stage.addChild(outer);
    // Nothing records on inner, so entries with inner as target are events that bubbled up to
    // outer.
    rec.listenAll(*outer);
    rec.listen(stage, rt::MouseEvent::MOUSE_DOWN);

    input(Kind::Down, 50, 50);
    // 60,60 is a different point but still on inner, and that is enough for a click.
    input(Kind::Up, 60, 60);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"outer:rollOver:outer", "outer:mouseDown:inner",
                                                    "stage:mouseDown:inner", "outer:mouseUp:inner",
                                                    "outer:click:inner"}));

    // Pressed on inner, released on outer: no click anywhere, the press ends outside.
    input(Kind::Down, 50, 50);
    // outer is an ancestor of inner and stays under the pointer, so no rollOut comes. The second
    // press logs no rollOver either, as the pointer never left outer.
    input(Kind::Up, 200, 200);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"outer:mouseDown:inner", "stage:mouseDown:inner",
                                                    "outer:mouseUp:outer"}));
    std::vector<std::string> outside;
    // Needs its own listener on inner: outer is also registered for releaseOutside, yet it heard
    // none in the round above, so the event does not bubble.
    inner->addEventListener(rt::MouseEvent::RELEASE_OUTSIDE,
                            [&](rt::Event& e) { outside.push_back(e.type()); });
    input(Kind::Down, 50, 50);
    input(Kind::Up, 500, 500);  // on the empty stage
    EXPECT_EQ(outside, (std::vector<std::string>{"releaseOutside"}));
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"outer:mouseDown:inner", "stage:mouseDown:inner",
                                                    "outer:rollOut:outer"}));
}

TEST_F(PointerRouterTest, RollOutComesWhenThePointerLeavesTheWholeSubtreeOnly) {
    // The group has no drawing of its own and counts as under the pointer only through a and b.
    auto group = std::make_shared<rt::Sprite>();
    group->setName("group");
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 100, 0, 100, 100);
    group->addChild(a);
    group->addChild(b);
    stage.addChild(group);
    for (auto* n : {group.get(), a.get(), b.get()}) {
        rec.listen(*n, rt::MouseEvent::ROLL_OVER);
        rec.listen(*n, rt::MouseEvent::ROLL_OUT);
    }
    // mouseOut is the contrast to rollOut: it bubbles, so the group hears it with a or b as target
    // even when the pointer stays inside the group.
    rec.listen(*group, rt::MouseEvent::MOUSE_OUT);

    input(Kind::Move, 50, 50);
    // Entering runs from the ancestor down to the child; leaving, in the last check, runs from the
    // child up.
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"group:rollOver:group", "a:rollOver:a"}));
    input(Kind::Move, 150, 50);  // from one descendant to another
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"group:mouseOut:a", "a:rollOut:a", "b:rollOver:b"}));
    input(Kind::Move, 160, 50);  // within b: nothing
    EXPECT_EQ(rec.take(), std::vector<std::string>{});
    input(Kind::Move, 400, 400);
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"group:mouseOut:b", "b:rollOut:b", "group:rollOut:group"}));
}

TEST_F(PointerRouterTest, LeavingDuringAPressEndsItWithoutAClick) {
    auto button = box("button", 0, 0, 100, 100);
    stage.addChild(button);
    rec.listenAll(*button);
    input(Kind::Down, 50, 50);
    input(Kind::Move, 150, 50);
    // The three inputs are checked together, which fixes the order of events but not whether the
    // move or the release produced releaseOutside. No mouseUp reaches the button, as the release
    // is not over it.
    input(Kind::Up, 150, 50);
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"button:rollOver:button", "button:mouseDown:button",
                                        "button:rollOut:button", "button:releaseOutside:button"}));
    // Back over it, a release alone is a mouseUp but no click.
    input(Kind::Move, 50, 50);
    input(Kind::Up, 50, 50);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"button:rollOver:button", "button:mouseUp:button"}));
}

TEST_F(PointerRouterTest, EventPositionsAreLocalToTheTargetAndTheLocalPositionIsWritable) {
    auto outer = std::make_shared<rt::Sprite>();
    outer->setX(100);
    outer->setY(50);
    auto inner = box("inner", 0, 0, 50, 50);
    // Stage 120,70 less outer's offset of 100,50 is 20,20, and halving for the scale gives the
    // local 10,10 expected below.
    inner->setScale(2);
    outer->addChild(inner);
    stage.addChild(outer);
    std::optional<rt::MouseEvent> kept;
    outer->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
        auto& me = static_cast<rt::MouseEvent&>(e);
        EXPECT_EQ(me.currentTarget(), outer.get());
        // Copies the event, so it can be examined and changed after the dispatch is over.
        kept = me;  // the position stays relative to the target while bubbling
    });
    input(Kind::Down, 120, 70);
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept->localX(), 10);
    EXPECT_DOUBLE_EQ(kept->localY(), 10);
    EXPECT_DOUBLE_EQ(kept->stageX(), 120);
    EXPECT_TRUE(kept->buttonDown);
    kept->setLocalX(20);
    // Writing local x 20 gives 20 * 2 + 100 = 140 on the stage.
    EXPECT_DOUBLE_EQ(kept->stageX(), 140);
    // The stage position follows the target's placement at the time of writing.
    outer->setX(200);
    // With outer now at 200, the pointer at 120 is at (120 - 200) / 2 = -40 inside inner. Mapped
    // back through the same placement, it gives 120 again.
    kept->setLocalPoint({inner->mouseX(), inner->mouseY()});
    EXPECT_DOUBLE_EQ(kept->stageX(), 120);
    EXPECT_DOUBLE_EQ(kept->stageY(), 70);
    // An event kept after its target is gone holds nothing.
    outer->removeChildren();
    // Both owners have to let go, the parent above and this pointer here, before the event's
    // target can read as null.
    inner.reset();
    EXPECT_EQ(kept->targetObject(), nullptr);
    kept->setLocalX(5);
    // With no target left to convert through, the local value is taken as the stage value
    // unchanged.
    EXPECT_DOUBLE_EQ(kept->stageX(), 5);
}

TEST_F(PointerRouterTest, ThePointerPositionIsReadableAtAnyTimeInAnySpace) {
    auto n = std::make_shared<rt::Sprite>();
    n->setX(10);
    n->setScale(2);
    stage.addChild(n);
    auto offStage = std::make_shared<rt::Sprite>();
    offStage->setY(40);
    input(Kind::Move, 30, 40);
    EXPECT_DOUBLE_EQ(stage.mouseX(), 30);
    EXPECT_DOUBLE_EQ(stage.mouseY(), 40);
    // (30 - 10) / 2 = 10 for x and 40 / 2 = 20 for y. After the press at 70,90 the same sum gives
    // (70 - 10) / 2 = 30.
    EXPECT_DOUBLE_EQ(n->mouseX(), 10);
    EXPECT_DOUBLE_EQ(n->mouseY(), 20);
    // Its own offset counts even without a parent: 40 - 40 = 0.
    EXPECT_DOUBLE_EQ(offStage->mouseY(), 0);
    input(Kind::Down, 70, 90);
    EXPECT_DOUBLE_EQ(n->mouseX(), 30);
    h.step(3);  // no input: the position stays
    EXPECT_DOUBLE_EQ(stage.mouseY(), 90);
}

TEST_F(PointerRouterTest, TouchPointsCarryTheirIdsAlongsideThePrimaryTouchsMouseEvents) {
    auto map = box("map", 0, 0, 400, 400);
    stage.addChild(map);
    std::vector<std::string> log;
    auto record = [&](rt::Event& e) {
        // A touch is logged as type, id and "p" if primary, so "touchBegin0p" is the primary touch
        // 0. Other events log their type alone.
        if (auto* te = dynamic_cast<rt::TouchEvent*>(&e))
            log.push_back(e.type() + std::to_string(te->touchPointID) + (te->isPrimaryTouchPoint ? "p" : ""));
        else
            log.push_back(e.type());
    };
    for (auto t : {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END,
                   rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP})
        map->addEventListener(t, record);

    // Not in touch-point mode: only the primary touch's mouse events.
    h.pointerDown(10, 10, 0);
    // Goes down while touch 0 is still held, so it is not the primary one and adds nothing to the
    // log in this mode.
    h.pointerDown(200, 200, 1);
    h.pointerUp(200, 200, 1);
    h.pointerUp(10, 10, 0);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseUp"}));
    log.clear();

    // Switched while no touch is down, so both sequences below begin and end in the same mode.
    stage.setMultitouchInputMode(rt::MultitouchInputMode::TouchPoint);
    h.pointerDown(10, 10, 0);
    h.pointerDown(200, 200, 1);
    h.step();
    h.pointerMove(220, 230, 1);
    h.pointerMove(300, 300, 7);  // a touch that is not down moves nothing
    h.step();
    // For the primary touch, the touch event precedes its mouse event: touchEnd0p, then mouseUp.
    // Touch 1 gets no mouse events.
    h.pointerUp(10, 10, 0);
    h.pointerUp(220, 230, 1);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"touchBegin0p", "mouseDown", "touchBegin1", "touchMove1",
                                             "touchEnd0p", "mouseUp", "touchEnd1"}));
}

TEST_F(PointerRouterTest, AStageReleaseListenerInTheCapturePhaseRunsFirstByPriority) {
    auto a = box("a", 0, 0, 100, 100);
    stage.addChild(a);
    stage.setMultitouchInputMode(rt::MultitouchInputMode::TouchPoint);
    rec.listen(stage, rt::TouchEvent::TOUCH_END, true, 0);
    rec.listen(stage, rt::TouchEvent::TOUCH_END, true, 1);
    // Stops the event at its target. The stage's capture listeners have run by then, but its
    // bubbling listener below is never reached.
    a->addEventListener(rt::TouchEvent::TOUCH_END, [](rt::Event& e) { e.stopPropagation(); });
    rec.listen(stage, rt::TouchEvent::TOUCH_END);  // bubbling: stopped at the target
    input(Kind::Down, 50, 50, 3);
    input(Kind::Up, 50, 50, 3);
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"stage(capture):touchEnd:a", "stage(capture):touchEnd:a"}));
    // The higher priority came first although added second: check by order of ids.
    std::vector<int> order;
    // Clears the recorder's listeners off the stage, leaving the two below as the only ones there.
    // The one on a stays but runs after the capture phase.
    stage.removeAllEventListeners();
    rt::ListenerOptions low, high;
    low.capture = high.capture = true;
    high.priority = 1;
    stage.addEventListener(
        rt::TouchEvent::TOUCH_END, [&](rt::Event&) { order.push_back(0); }, low);
    stage.addEventListener(
        rt::TouchEvent::TOUCH_END, [&](rt::Event&) { order.push_back(1); }, high);
    input(Kind::Down, 50, 50, 2);
    input(Kind::Up, 50, 50, 2);
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
}

TEST_F(PointerRouterTest, ThePointerLeavingTheStageEndsTheOverStateAndTellsTheStage) {
    auto a = box("a", 0, 0, 100, 100);
    stage.addChild(a);
    rec.listenAll(*a);
    rec.listen(stage, rt::EventType::MOUSE_LEAVE);
    input(Kind::Down, 50, 50);
    // The press is still held when the pointer leaves. The node's rollOut comes before the stage's
    // mouseLeave, and neither mouseUp nor releaseOutside is logged.
    input(Kind::Leave, 50, 50);
    EXPECT_EQ(rec.take(),
              (std::vector<std::string>{"a:rollOver:a", "a:mouseDown:a", "a:rollOut:a", "stage:mouseLeave"}));
}

TEST_F(PointerRouterTest, ACancelledTouchEndsWithoutAClick) {
    auto a = box("a", 0, 0, 100, 100);
    stage.addChild(a);
    stage.setMultitouchInputMode(rt::MultitouchInputMode::TouchPoint);
    rec.listenAll(*a);
    rec.listen(*a, rt::TouchEvent::TOUCH_END);
    input(Kind::Down, 50, 50);
    input(Kind::Cancel, 50, 50);
    // With the press already cancelled, this release stands alone: it puts the pointer over a
    // again and gives a mouseUp, but no click.
    input(Kind::Up, 50, 50);
    EXPECT_EQ(rec.take(), (std::vector<std::string>{"a:rollOver:a", "a:mouseDown:a", "a:touchEnd:a",
                                                    "a:rollOut:a", "a:rollOver:a", "a:mouseUp:a"}));
}

// Run under the address sanitizer: handlers that remove or destroy nodes mid-dispatch.
TEST_F(PointerRouterTest, HandlersThatRemoveOrDestroyTheTargetDuringDispatchAreSafe) {
    auto outer = box("outer", 0, 0, 300, 300);
    auto inner = box("inner", 0, 0, 100, 100);
    // Watches the node without owning it, so the test can tell when it is really destroyed.
    std::weak_ptr<rt::Sprite> innerWeak = inner;
    outer->addChild(inner);
    stage.addChild(outer);
    inner.reset();  // the tree owns it now
    int outerHeard = 0;
    // lock() yields a temporary owner that ends with this statement, so the test does not keep
    // inner alive.
    innerWeak.lock()->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) {
        outer->removeChildren();  // the last owner lets go while the event is being dispatched
    });
    outer->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
        ++outerHeard;
        auto* me = static_cast<rt::MouseEvent*>(&e);
        // Runs after inner's handler has emptied outer: the event goes on bubbling, and both ways
        // of reading the target must still agree.
        EXPECT_EQ(me->targetObject().get(), e.target());
    });
    input(Kind::Down, 50, 50);
    EXPECT_EQ(outerHeard, 1);
    // Once the step is over, nothing may own the node any more, neither the dispatch nor the
    // router's over and press state.
    EXPECT_TRUE(innerWeak.expired());
    input(Kind::Move, 60, 60);  // over and press state refer to a destroyed node
    input(Kind::Up, 60, 60);

    // A release handler that destroys the whole subtree, the over chain included.
    auto other = box("other", 0, 0, 100, 100);
    auto child = box("child", 0, 0, 50, 50);
    other->addChild(child);
    stage.addChild(other);
    // Clears the whole stage, so outer, still lying there from the first half, goes together with
    // other and child.
    child->addEventListener(rt::MouseEvent::MOUSE_UP, [&](rt::Event&) { stage.removeChildren(); });
    child.reset();
    other.reset();
    // Drops the last of the test's own pointers, so the handler's removeChildren releases the
    // final owners of these nodes.
    outer.reset();
    input(Kind::Down, 10, 10);
    input(Kind::Up, 10, 10);
    // Leaves the area where the nodes were, so the router has to work through an over chain whose
    // nodes no longer exist.
    input(Kind::Move, 500, 500);
    EXPECT_EQ(stage.numChildren(), 0);
}

}  // namespace
