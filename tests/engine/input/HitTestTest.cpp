/*
 * Builds small display trees on a headless stage and checks which node a tap at a given point goes
 * to, first through a table of cases and then through hitTestPoint on one node. Each row pairs a
 * function that fills the stage with a point and the name of the expected node. The loop gives
 * each row its own runtime, so no tree carries over from one row to the next. Results are compared
 * by name, so the nodes a row has to tell apart need different names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

// x and y offset the drawing, not the node, which stays at 0,0. A box at 50,50 of size 100x100
// covers 50..150 in its parent while its own position is still zero.
std::shared_ptr<rt::Sprite> box(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// With nothing drawn, this sprite can only become the target through a child or a hit area, so
// rows use it to show that a hit was passed up to it.
std::shared_ptr<rt::Sprite> empty(const char* name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// Like box, but it makes a Shape, which the rows expect to be hit without ever being named as the
// target.
std::shared_ptr<rt::Shape> shape(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// "" names the stage: nothing under the point takes the tap.
struct Case {
    // Streamed into the failure message, since the loop shares one pair of assertions among the
    // rows.
    const char* what;
    // Gets an empty stage. Its local pointers go away when it returns, so the nodes live on
    // because the tree owns them.
    std::function<void(rt::Stage&)> build;
    rt::Point at;
    const char* expected;
};

TEST(HitTest, FindsTheDeepestTappableNodeByDrawnGeometry) {
    const Case cases[] = {
        {"a sprite's own drawing", [](rt::Stage& s) { s.addChild(box("a", 0, 0, 100, 100)); }, {50, 50}, "a"},
        {"outside every drawing", [](rt::Stage& s) { s.addChild(box("a", 0, 0, 100, 100)); }, {150, 50}, ""},
        {"the deepest node wins",
         [](rt::Stage& s) {
             auto outer = box("outer", 0, 0, 200, 200);
             outer->addChild(box("inner", 0, 0, 50, 50));
             s.addChild(outer);
         },
         {25, 25},
         "inner"},
        {"its ancestor where only the ancestor is drawn",
         [](rt::Stage& s) {
             // Same tree as the row before, but 100,100 lies beyond inner's 0..50 and still within
             // outer's 0..200.
             auto outer = box("outer", 0, 0, 200, 200);
             outer->addChild(box("inner", 0, 0, 50, 50));
             s.addChild(outer);
         },
         {100, 100},
         "outer"},
        {"the topmost sibling wins",
         [](rt::Stage& s) {
             s.addChild(box("below", 0, 0, 100, 100));
             // The two overlap in 50..100 on both axes, so 75,75 is in both, and the sibling added
             // later is on top.
             s.addChild(box("above", 50, 50, 100, 100));
         },
         {75, 75},
         "above"},
        {"a shape passes the hit to its sprite",
         [](rt::Stage& s) {
             auto a = empty("a");
             a->addChild(shape("shape", 0, 0, 100, 100));
             s.addChild(a);
         },
         {50, 50},
         "a"},
        {"a hidden node takes nothing",
         [](rt::Stage& s) {
             s.addChild(box("below", 0, 0, 100, 100));
             // Added last, so it lies over "below" at the tapped point. The row passes only if a
             // hidden node is skipped and does not block what is under it.
             auto hidden = box("hidden", 0, 0, 100, 100);
             hidden->setVisible(false);
             s.addChild(hidden);
         },
         {50, 50},
         "below"},
        {"a hidden ancestor hides its subtree",
         [](rt::Stage& s) {
             auto p = empty("p");
             // The child keeps its own visible flag. Only the ancestor's flag can make this row
             // fall through to the stage.
             p->setVisible(false);
             p->addChild(box("child", 0, 0, 100, 100));
             s.addChild(p);
         },
         {50, 50},
         ""},
        {"alpha 0 still hits",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 100);
             a->setAlpha(0);
             s.addChild(a);
         },
         {50, 50},
         "a"},
        {"a mask clips hits outside it",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 100);
             // Covers x 0..50 and y 0..200, so the point 75,50 is inside a's drawing but outside
             // the mask.
             auto m = box("mask", 0, 0, 50, 200);
             m->setVisible(false);  // a hidden mask still clips
             s.addChild(a);
             s.addChild(m);
             a->setMask(m);
         },
         {75, 50},
         ""},
        {"a mask lets hits through inside it",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 100);
             auto m = box("mask", 0, 0, 50, 200);
             m->setVisible(false);
             s.addChild(a);
             s.addChild(m);
             a->setMask(m);
         },
         {25, 50},
         "a"},
        {"the mask itself is not a target",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 100);
             // Left visible here on purpose: at 25,150 a has already ended at y 100 and only the
             // mask's drawing is under the point, yet the stage is expected.
             auto m = box("mask", 0, 0, 50, 200);
             s.addChild(a);
             s.addChild(m);
             a->setMask(m);
         },
         {25, 150},
         ""},
        {"a mask clips the masked node's children",
         [](rt::Stage& s) {
             auto p = empty("p");
             p->addChild(box("child", 0, 0, 100, 100));
             // The mask is set on the parent, and the child alone is drawn. The point 50,50 is in
             // the child but outside the 10x10 mask, so the clip has to reach down the subtree.
             auto m = shape("mask", 0, 0, 10, 10);
             s.addChild(p);
             s.addChild(m);
             p->setMask(m);
         },
         {50, 50},
         ""},
        {"a hidden hit area replaces the sprite's own drawing",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 10, 10);
             // Covers 50..100 on both axes, while a's own drawing ends at 10. The hit at 75,75 is
             // credited to a, not to the node that serves as its area.
             auto area = box("area", 50, 50, 50, 50);
             area->setVisible(false);
             a->addChild(area);
             a->setHitArea(area);
             s.addChild(a);
         },
         {75, 75},
         "a"},
        {"the sprite's own drawing outside its hit area takes nothing",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 10, 10);
             auto area = box("area", 50, 50, 50, 50);
             area->setVisible(false);
             a->addChild(area);
             a->setHitArea(area);
             s.addChild(a);
         },
         {5, 5},
         ""},
        {"children of a sprite with a hit area still take taps",
         [](rt::Stage& s) {
             auto list = empty("list");
             auto area = box("area", 0, 0, 300, 300);
             area->setVisible(false);
             list->addChild(area);
             list->setHitArea(area);
             list->addChild(box("item", 20, 20, 20, 20));
             s.addChild(list);
         },
         {30, 30},
         "item"},
        {"a hit area catches the gaps between children",
         [](rt::Stage& s) {
             auto list = empty("list");
             auto area = box("area", 0, 0, 300, 300);
             area->setVisible(false);
             list->addChild(area);
             list->setHitArea(area);
             // Covers 20..40, so 200,200 misses it and falls only on the 300x300 area, which
             // answers for the list.
             list->addChild(box("item", 20, 20, 20, 20));
             s.addChild(list);
         },
         {200, 200},
         "list"},
        {"mouseEnabled off hands the hit to the parent",
         [](rt::Stage& s) {
             auto p = empty("p");
             auto c = box("c", 0, 0, 100, 100);
             c->setMouseEnabled(false);
             p->addChild(c);
             s.addChild(p);
         },
         {50, 50},
         "p"},
        {"mouseEnabled off lets a node beneath take the tap",
         [](rt::Stage& s) {
             s.addChild(box("below", 0, 0, 100, 100));
             auto over = box("overlay", 0, 0, 100, 100);
             // The overlay sits directly on the stage, yet the stage must not take the tap while a
             // sibling below is drawn at the same point.
             over->setMouseEnabled(false);
             s.addChild(over);
         },
         {50, 50},
         "below"},
        {"mouseEnabled off keeps the children tappable",
         [](rt::Stage& s) {
             auto over = box("overlay", 0, 0, 100, 100);
             over->setMouseEnabled(false);
             over->addChild(box("child", 0, 0, 10, 10));
             s.addChild(over);
         },
         {5, 5},
         "child"},
        {"mouseChildren off makes the container the target",
         [](rt::Stage& s) {
             auto cell = empty("cell");
             cell->setMouseChildren(false);
             auto inner = empty("inner");
             // The drawing lies two levels below cell, so the switch has to cover the whole
             // subtree and not just direct children.
             inner->addChild(box("deep", 0, 0, 100, 100));
             cell->addChild(inner);
             s.addChild(cell);
         },
         {50, 50},
         "cell"},
        {"both switches off let the tap through",
         [](rt::Stage& s) {
             s.addChild(box("below", 0, 0, 100, 100));
             auto tip = empty("tip");
             tip->setMouseChildren(false);
             tip->setMouseEnabled(false);
             tip->addChild(box("child", 0, 0, 100, 100));
             s.addChild(tip);
         },
         {50, 50},
         "below"},
        {"a transparent bitmap hits over its whole rectangle",
         [](rt::Stage& s) {
             auto hit = empty("hitArea");
             // 79,39 is in the last pixel column and row of an 80x40 bitmap. The bitmap is hit but
             // its parent sprite is named, as with a shape.
             hit->addChild(std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(80, 40, true, 0)));
             s.addChild(hit);
         },
         {79, 39},
         "hitArea"},
        {"a text field is a target over its box",
         [](rt::Stage& s) {
             auto p = empty("label");
             // No text is set, so only the 100x20 box can be hit. Unlike a shape or bitmap, the
             // field itself is the target and not its parent.
             auto tf = std::make_shared<rt::TextField>();
             tf->setName("text");
             tf->setWidth(100);
             tf->setHeight(20);
             p->addChild(tf);
             s.addChild(p);
         },
         {90, 10},
         "text"},
        {"a rotated node hits where it is drawn",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 10);
             a->setRotation(90);  // now covers x -10..0, y 0..100
             // The shift moves the turned box to x 190..200, which contains 195,50.
             a->setX(200);
             s.addChild(a);
         },
         {195, 50},
         "a"},
        {"a rotated node does not hit where it was",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 10);
             a->setRotation(90);
             // Without the rotation the box would cover x 200..300 and y 0..10, and 250,5 would
             // hit it.
             a->setX(200);
             s.addChild(a);
         },
         {250, 5},
         ""},
        {"a node scaled to nothing takes nothing",
         [](rt::Stage& s) {
             auto a = box("a", 0, 0, 100, 100);
             // A zero scale has no inverse, so a stage point can't be mapped back into the node.
             // The point 0,50 lies on the line the box collapses to.
             a->setScaleX(0);
             s.addChild(a);
         },
         {0, 50},
         ""},
        {"a round rectangle's cut corner takes nothing",
         [](rt::Stage& s) {
             auto a = empty("a");
             a->graphics().beginFill(0);
             // The point 2,2 is outside the corner arc whether 40 is a diameter or a radius: about
             // 25.5 from 20,20 against 20, or about 53.7 from 40,40 against 40.
             a->graphics().drawRoundRect(0, 0, 100, 100, 40);
             s.addChild(a);
         },
         {2, 2},
         ""},
    };
    for (const auto& c : cases) {
        // Declared before the stage reference and the target pointer, which both point into what
        // this runtime holds.
        rt::Headless h;
        rt::Stage& stage = rt::Stage::of(h.runtime());
        c.build(stage);
        rt::DisplayObject* t = rt::findTapTarget(stage, c.at);
        // A miss is reported as the stage, never as null. ASSERT stops the test here because the
        // next line dereferences the pointer.
        ASSERT_NE(t, nullptr) << c.what;
        std::string got = t == &stage ? "" : t->name();
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(HitTest, HitTestPointUsesTheDrawnShapeOrTheBounds) {
    rt::Headless h;
    rt::Stage& stage = rt::Stage::of(h.runtime());
    auto a = empty("a");
    a->graphics().beginFill(0);
    a->graphics().drawCircle(50, 50, 50);
    a->setX(100);
    stage.addChild(a);
    EXPECT_TRUE(a->hitTestPoint(150, 50, true));
    // 105,5 is 5,5 in a's own space, about 63.6 from the centre at 50,50 and so outside the radius
    // of 50, but still inside the 0..100 bounds that the next check uses.
    EXPECT_FALSE(a->hitTestPoint(105, 5, true));  // the circle's corner of its box
    EXPECT_TRUE(a->hitTestPoint(105, 5, false));
    // A hidden mask still clips.
    auto m = box("mask", 100, 0, 50, 100);
    m->setVisible(false);
    stage.addChild(m);
    a->setMask(m);
    EXPECT_TRUE(a->hitTestPoint(120, 50, true));
    EXPECT_FALSE(a->hitTestPoint(180, 50, true));
    a->setVisible(false);
    EXPECT_FALSE(a->hitTestPoint(150, 50, true));
}

}  // namespace
