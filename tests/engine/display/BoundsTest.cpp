/*
 * Checks how display objects measure themselves and map points between coordinate spaces. The
 * tests build small trees of sprites and drawn rectangles by hand, with no runtime or stage, and
 * compare bounds, sizes and converted points with numbers worked out from the transforms. rect
 * supplies the drawn leaves and expectRect does the comparing, with a small tolerance because
 * rotated results carry floating-point rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"

namespace {

// The fill is opened before the rectangle is drawn, because geometry drawn with neither a fill nor
// a line style leaves nothing to measure.
std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// A failure is reported at the lines in this helper, so the label in what tells which call went
// wrong.
void expectRect(const rt::Rectangle& r, double x, double y, double w, double h, const char* what) {
    EXPECT_NEAR(r.x, x, 1e-9) << what;
    EXPECT_NEAR(r.y, y, 1e-9) << what;
    EXPECT_NEAR(r.width, w, 1e-9) << what;
    EXPECT_NEAR(r.height, h, 1e-9) << what;
}

TEST(Bounds, IncludeHiddenChildrenAndIgnoreMasks) {
    auto list = std::make_shared<rt::Sprite>();
    list->addChild(rect(0, 0, 10, 10));
    auto hidden = rect(0, 90, 50, 10);
    hidden->setVisible(false);
    list->addChild(hidden);
    // The union of (0, 0, 10, 10) and (0, 90, 50, 10) spans 50 by 100; without the hidden child it
    // would be 10 by 10.
    expectRect(list->getBounds(list.get()), 0, 0, 50, 100, "hidden child counted");
    auto mask = rect(0, 0, 5, 5);
    list->addChild(mask);
    list->setMask(mask);
    expectRect(list->getBounds(list.get()), 0, 0, 50, 100, "mask ignored");
    EXPECT_DOUBLE_EQ(list->height(), 100);
}

TEST(Bounds, InAnySpaceThroughRotationScaleAndOffsets) {
    auto root = std::make_shared<rt::Sprite>();
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(10);
    parent->setY(20);
    root->addChild(parent);
    auto child = rect(0, 0, 100, 50);
    child->setRotation(90);  // (x, y) -> (-y, x)
    child->setX(5);
    parent->addChild(child);
    auto sibling = std::make_shared<rt::Sprite>();
    sibling->setX(-100);
    sibling->setScale(2);
    root->addChild(sibling);

    expectRect(child->getBounds(child.get()), 0, 0, 100, 50, "own space");
    // The corner (100, 50) turns to (-50, 100), so x runs from -50 to 0 and y from 0 to 100; the
    // child's x of 5 then shifts the left edge to -45.
    expectRect(child->getBounds(parent.get()), -45, 0, 50, 100, "parent space");
    expectRect(child->getBounds(root.get()), -35, 20, 50, 100, "root space");
    expectRect(child->getBounds(nullptr), 0, 0, 100, 50, "null: own space");
    // Another branch: root (-35, 20) is ((-35 + 100) / 2, 20 / 2) in the sibling.
    expectRect(child->getBounds(sibling.get()), 32.5, 10, 25, 50, "sibling space");
    expectRect(parent->getBounds(root.get()), -35, 20, 50, 100, "a container's bounds are its children's");
    // Width and height are measured in the parent's space, after rotation, so the drawn 100 by 50
    // reads as 50 by 100.
    EXPECT_NEAR(child->width(), 50, 1e-9);
    EXPECT_NEAR(child->height(), 100, 1e-9);
}

TEST(Bounds, GatherEveryLevelOfATreeThroughEachLevelsTransform) {
    // A drawn sprite holding a scaled box that holds an offset drawing and an empty box: every
    // level's own drawing counts, under the transforms of all the levels above it.
    auto top = std::make_shared<rt::Sprite>();
    top->graphics().beginFill(0);
    top->graphics().drawRect(0, 0, 10, 10);
    auto box = std::make_shared<rt::Sprite>();
    box->setX(100);
    box->setScale(2);
    top->addChild(box);
    auto inner = rect(0, 0, 5, 5);
    inner->setX(10);
    inner->setY(20);
    box->addChild(inner);
    box->addChild(std::make_shared<rt::Sprite>());
    // The box's own x and scale do not count in its own space. The empty sprite at the origin must
    // add nothing, or the bounds would start at (0, 0).
    expectRect(box->getBounds(box.get()), 10, 20, 5, 5, "the inner drawing in its box");
    // In top's space the inner drawing covers x from 100 + 2 * 10 = 120 to 130 and y from 40 to
    // 50; joined with the 10 by 10 drawing this gives 130 by 50.
    expectRect(top->getBounds(top.get()), 0, 0, 130, 50, "own drawing and the scaled grandchild");
    EXPECT_NEAR(top->width(), 130, 1e-9);
    // The left edge becomes 100 + 2 * -60 = -20, and the union now runs from there to the own
    // drawing's right edge at 10, hence a width of 30.
    inner->setX(-60);
    expectRect(top->getBounds(top.get()), -20, 0, 30, 50, "moved left of the sprite's own drawing");
}

TEST(Bounds, SettingWidthAndHeightScalesToFit) {
    auto s = rect(0, 0, 40, 20);
    s->setWidth(100);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    s->setScaleX(-2.5);  // mirrored keeps its sign
    // The mirrored shape is 100 wide, so fitting it to 40 needs a scale of size 1, and the minus
    // sign stays.
    s->setWidth(40);
    EXPECT_DOUBLE_EQ(s->scaleX(), -1);
}

TEST(Coordinates, LocalAndGlobalRoundTripThroughNestedTransforms) {
    auto root = std::make_shared<rt::Sprite>();
    auto a = std::make_shared<rt::Sprite>();
    a->setX(120);
    a->setY(-30);
    a->setRotation(30);
    a->setScaleX(1.5);
    auto b = std::make_shared<rt::Sprite>();
    b->setRotation(-75);
    // A mirrored, rotated sprite inside an unevenly scaled one gives a combined transform with
    // shear, which globalToLocal has to undo as well.
    b->setScaleY(-0.5);
    b->setX(7);
    root->addChild(a);
    a->addChild(b);

    const rt::Point points[] = {{0, 0}, {10, 0}, {-33.5, 12.25}, {640, 1120}};
    for (const auto& p : points) {
        rt::Point g = b->localToGlobal(p);
        rt::Point back = b->globalToLocal(g);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
    // A known placement: a rotation of 90 degrees and a scale of 2 at (100, 0).
    auto c = std::make_shared<rt::Sprite>();
    c->setRotation(90);
    c->setScale(2);
    c->setX(100);
    root->addChild(c);
    // Scaling takes (10, 0) to (20, 0), rotation to (0, 20) and the offset to (100, 20). The round
    // trips above show just that the two conversions are inverses; these fixed numbers also pin
    // the order and direction.
    rt::Point g = c->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 20, 1e-9);
    rt::Point l = c->globalToLocal({100, 20});
    EXPECT_NEAR(l.x, 10, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
}

}  // namespace
