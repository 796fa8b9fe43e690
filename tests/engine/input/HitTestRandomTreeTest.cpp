// Hit testing passes over subtrees by their kept regions and reuses kept inverses; on
// random trees, changed between queries, it must find exactly what a plain walk of the
// whole tree finds.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

using rt::DisplayObject;
using rt::DisplayObjectContainer;
using rt::Point;

// The plain walk: every child mapped through a freshly inverted matrix, no shortcuts.
namespace plain {

bool toChildSpace(const DisplayObject& child, const Point& p, Point& out) {
    rt::Matrix m = child.matrix();
    if (m.determinant() == 0) return false;
    out = m.inverted().transformPoint(p);
    return true;
}

bool toOwnSpace(const DisplayObject& node, const Point& rootPoint, Point& out) {
    rt::Matrix m = node.concatenatedMatrix();
    if (m.determinant() == 0) return false;
    out = m.inverted().transformPoint(rootPoint);
    return true;
}

bool geometry(const DisplayObject& node, const Point& local, const Point& rootPoint, bool checkVisible);

bool maskAllows(const DisplayObject& node, const Point& rootPoint) {
    const auto& mask = node.mask();
    if (!mask) return true;
    Point ml;
    return toOwnSpace(*mask, rootPoint, ml) && geometry(*mask, ml, rootPoint, false);
}

bool geometry(const DisplayObject& node, const Point& local, const Point& rootPoint, bool checkVisible) {
    if (checkVisible && !node.visible()) return false;
    if (!maskAllows(node, rootPoint)) return false;
    if (node.hitTestContent(local)) return true;
    if (const DisplayObjectContainer* c = node.asContainer()) {
        for (const auto& child : c->children()) {
            if (child->isMask()) continue;
            Point cl;
            if (toChildSpace(*child, local, cl) && geometry(*child, cl, rootPoint, true)) return true;
        }
    }
    return false;
}

enum class Pick { Miss, Hit, PassUp };
struct Result {
    Pick kind = Pick::Miss;
    DisplayObject* target = nullptr;
};

Result own(DisplayObject& node, bool hit) {
    if (!hit) return {};
    if (node.isInteractive() && node.mouseEnabled()) return {Pick::Hit, &node};
    return {Pick::PassUp, nullptr};
}

Result pick(DisplayObject& node, const Point& local, const Point& rootPoint) {
    if (!node.visible()) return {};
    if (!maskAllows(node, rootPoint)) return {};
    DisplayObjectContainer* c = node.asContainer();
    if (!c) return own(node, node.hitTestContent(local));
    bool passedUp = false;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (child.isMask()) continue;
        Point cl;
        if (!toChildSpace(child, local, cl)) continue;
        if (!c->mouseChildren()) {
            if (geometry(child, cl, rootPoint, true)) return own(node, true);
            continue;
        }
        Result r = pick(child, cl, rootPoint);
        if (r.kind == Pick::Hit) return r;
        if (r.kind == Pick::PassUp) passedUp = true;
    }
    if (passedUp) return own(node, true);
    bool hit;
    auto* sprite = dynamic_cast<rt::Sprite*>(c);
    if (sprite && sprite->hitArea()) {
        Point hl;
        hit = toOwnSpace(*sprite->hitArea(), rootPoint, hl) &&
              geometry(*sprite->hitArea(), hl, rootPoint, false);
    } else {
        hit = node.hitTestContent(local);
    }
    return own(node, hit);
}

DisplayObject* tapTarget(DisplayObject& root, const Point& p) {
    Point local;
    if (!toOwnSpace(root, p, local)) return &root;
    Result r = pick(root, local, p);
    return r.kind == Pick::Hit ? r.target : &root;
}

bool hitsDrawnGeometry(const DisplayObject& node, const Point& p) {
    Point local;
    return toOwnSpace(node, p, local) && geometry(node, local, p, true);
}

}  // namespace plain

// Builds and changes random trees of sprites, shapes, bitmaps and text fields with every
// kind of transform, hidden nodes, tap switches, masks and hit areas.
class RandomTree {
  public:
    explicit RandomTree(uint32_t seed) : rng_(seed) {
        root_ = std::make_shared<rt::Sprite>();
        nodes_.push_back(root_);
        grow(*root_, 0, 4, 8);
    }

    // A hit area may be an ancestor of its sprite; let go of them all so nothing is kept
    // alive in a ring.
    ~RandomTree() {
        for (auto& n : nodes_)
            if (auto* s = dynamic_cast<rt::Sprite*>(n.get())) s->setHitArea(nullptr);
    }
    RandomTree(const RandomTree&) = delete;
    RandomTree& operator=(const RandomTree&) = delete;

    rt::Sprite& root() { return *root_; }
    const std::vector<std::shared_ptr<DisplayObject>>& nodes() const { return nodes_; }

    // A point near the tree's drawings: often on a corner or an edge of a node's drawing,
    // where rounding in the two directions of mapping differs.
    Point probe() {
        const auto& n = *nodes_[index(nodes_.size())];
        const int kind = below(6);
        if (kind == 0) return {uniform(-300, 300), uniform(-300, 300)};
        // On the node's own drawing (mapped to the root), on a corner or edge of it, or
        // just beside one.
        rt::Rectangle b = n.contentBounds();
        const bool inside = kind == 1 || kind == 2;
        double fx = inside ? uniform(0, 1) : static_cast<double>(below(2));
        double fy = inside ? uniform(0, 1) : static_cast<double>(below(2));
        // Within a unit of an edge (a hairline hits half a unit either side of its line).
        double ox = 0, oy = 0;
        if (kind == 5) {
            (below(2) ? fx : fy) = uniform(0, 1);
            ox = uniform(-1, 1);
            oy = uniform(-1, 1);
        }
        Point p = n.localToGlobal({b.x + fx * b.width + ox, b.y + fy * b.height + oy});
        if (kind == 4) {
            p.x = std::nextafter(p.x, below(2) ? 1e300 : -1e300);
            p.y = std::nextafter(p.y, below(2) ? 1e300 : -1e300);
        }
        return p;
    }

    // One change of any kind that can move, add, remove or redraw what hits.
    void change() {
        auto node = nodes_[index(nodes_.size())];
        switch (below(11)) {
            case 0:
                node->setX(uniform(-300, 300));
                break;
            case 1:
                node->setY(uniform(-300, 300));
                break;
            case 2:
                node->setRotation(uniform(-180, 180));
                break;
            case 3:
                node->setScaleX(scale());
                break;
            case 4:
                node->setScaleY(scale());
                break;
            case 5:
                node->setVisible(!node->visible());
                break;
            case 6:
                if (auto* c = node->asContainer(); c && depthOf(*node) < 5) grow(*c, depthOf(*node), 1, 2);
                break;
            case 7:
                if (node != root_ && node->parent() && !node->isMask())
                    node->parent()->removeChild(node.get());
                break;
            case 8:
                if (auto* s = dynamic_cast<rt::Shape*>(node.get())) draw(s->graphics());
                if (auto* s = dynamic_cast<rt::Sprite*>(node.get())) draw(s->graphics());
                break;
            case 9:
                if (auto* t = dynamic_cast<rt::TextField*>(node.get())) t->setWidth(uniform(0, 150));
                if (auto* b = dynamic_cast<rt::Bitmap*>(node.get()))
                    b->setBitmapData(std::make_shared<rt::BitmapData>(1 + below(60), 1 + below(60)));
                if (auto* s = dynamic_cast<rt::Sprite*>(node.get()))
                    s->setHitArea(below(2) ? nodes_[index(nodes_.size())] : nullptr);
                break;
            case 10: {
                // Moves a node under another container (never into its own subtree).
                auto target = nodes_[index(nodes_.size())];
                auto* c = target->asContainer();
                auto* moving = node->asContainer();
                if (c && node != root_ && !node->isMask() && !(moving && moving->contains(target.get())))
                    c->addChild(node);
                break;
            }
        }
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::size_t index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    double scale() {
        switch (below(8)) {
            case 0:
                return 0;
            case 1:
                return 1e-6;
            case 2:
                return -uniform(0.1, 3);
            case 3:
                return uniform(50, 5000);
            default:
                return uniform(0.2, 3);
        }
    }

    int depthOf(const DisplayObject& n) {
        int d = 0;
        for (const DisplayObject* p = n.parent(); p; p = p->parent()) ++d;
        return d;
    }

    void draw(rt::Graphics& g) {
        g.clear();
        for (int i = below(3); i >= 0; --i) {
            if (below(2)) g.lineStyle(below(3) ? 0 : uniform(0, 12));
            switch (below(4)) {
                case 0:
                    g.beginFill(0x336699);
                    g.drawRect(uniform(-50, 50), uniform(-50, 50), uniform(0, 80), uniform(0, 80));
                    g.endFill();
                    break;
                case 1:
                    g.beginFill(0x993366);
                    g.drawCircle(uniform(-50, 50), uniform(-50, 50), uniform(0, 40));
                    g.endFill();
                    break;
                case 2:
                    g.lineStyle(below(2) ? 0 : uniform(1, 8));
                    g.moveTo(uniform(-50, 50), uniform(-50, 50));
                    g.lineTo(uniform(-50, 50), uniform(-50, 50));
                    g.curveTo(uniform(-50, 50), uniform(-50, 50), uniform(-50, 50), uniform(-50, 50));
                    break;
                default:
                    g.beginFill(0x669933);
                    g.moveTo(uniform(-50, 50), uniform(-50, 50));
                    g.lineTo(uniform(-50, 50), uniform(-50, 50));
                    g.lineTo(uniform(-50, 50), uniform(-50, 50));
                    g.endFill();
                    break;
            }
        }
    }

    std::shared_ptr<DisplayObject> leaf() {
        switch (below(3)) {
            case 0: {
                auto s = std::make_shared<rt::Shape>();
                draw(s->graphics());
                return s;
            }
            case 1:
                return std::make_shared<rt::Bitmap>(
                    std::make_shared<rt::BitmapData>(1 + below(60), 1 + below(60)));
            default: {
                auto t = std::make_shared<rt::TextField>();
                t->setWidth(uniform(0, 120));
                t->setHeight(uniform(0, 40));
                return t;
            }
        }
    }

    void place(DisplayObject& n) {
        n.setX(uniform(-150, 150));
        n.setY(uniform(-150, 150));
        if (below(3) == 0) n.setRotation(uniform(-180, 180));
        if (below(3) == 0) n.setScaleX(scale());
        if (below(3) == 0) n.setScaleY(scale());
        if (below(10) == 0) n.setVisible(false);
        if (below(8) == 0) n.setMouseEnabled(false);
    }

    void grow(DisplayObjectContainer& parent, int depth, int minKids = 0, int maxKids = 5) {
        for (int i = minKids + below(maxKids - minKids + 1); i > 0; --i) {
            std::shared_ptr<DisplayObject> child;
            if (depth < 4 && below(2)) {
                auto s = std::make_shared<rt::Sprite>();
                if (below(2)) draw(s->graphics());
                if (below(8) == 0) s->setMouseChildren(false);
                grow(*s, depth + 1);
                child = s;
            } else {
                child = leaf();
            }
            place(*child);
            parent.addChild(child);
            nodes_.push_back(child);
        }
        auto* sprite = dynamic_cast<rt::Sprite*>(&parent);
        if (sprite && parent.numChildren() > 1 && below(6) == 0) {
            auto mask = std::make_shared<rt::Shape>();
            mask->graphics().beginFill(0);
            mask->graphics().drawCircle(uniform(-50, 50), uniform(-50, 50), uniform(10, 100));
            parent.addChild(mask);
            parent.getChildAt(0)->setMask(mask);
            nodes_.push_back(mask);
        }
        if (sprite && below(10) == 0) sprite->setHitArea(nodes_[index(nodes_.size())]);
    }

    std::mt19937 rng_;
    std::shared_ptr<rt::Sprite> root_;
    std::vector<std::shared_ptr<DisplayObject>> nodes_;  // every node made, on the tree or not
};

TEST(HitTestRandomTrees, FindsWhatThePlainWalkFindsAsTheTreeChanges) {
    rt::Headless h;
    int hits = 0, deepHits = 0, queries = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomTree tree(seed);
        for (int round = 0; round < 30; ++round) {
            for (int q = 0; q < 40; ++q) {
                const Point p = tree.probe();
                DisplayObject* expected = plain::tapTarget(tree.root(), p);
                ASSERT_EQ(rt::findTapTarget(tree.root(), p), expected)
                    << "seed " << seed << " round " << round << " at " << p.x << "," << p.y;
                hits += plain::hitsDrawnGeometry(tree.root(), p);
                deepHits += expected != &tree.root();
                ++queries;
                const auto& node = *tree.nodes()[static_cast<std::size_t>(q) % tree.nodes().size()];
                ASSERT_EQ(rt::hitsDrawnGeometry(node, p), plain::hitsDrawnGeometry(node, p))
                    << "seed " << seed << " round " << round << " at " << p.x << "," << p.y;
            }
            for (int c = round % 3; c >= 0; --c) tree.change();
        }
    }
    // The probes land on drawings, and on nodes below the root, often enough for the
    // comparison to mean something.
    EXPECT_GT(hits, queries / 8) << hits << " of " << queries;
    EXPECT_LT(hits, queries * 3 / 4) << hits << " of " << queries;
    EXPECT_GT(deepHits, queries / 25) << deepHits << " of " << queries;
}

}  // namespace
namespace {

// A hairline takes taps half a unit either side of its line, outside its drawn bounds.
TEST(HitTestRandomTrees, HairlineTakesTapsJustOutsideItsBounds) {
    rt::Headless h;
    auto root = std::make_shared<rt::Sprite>();
    auto button = std::make_shared<rt::Sprite>();
    auto frame = std::make_shared<rt::Shape>();
    frame->graphics().lineStyle(0);
    frame->graphics().drawRect(0, 0, 10, 10);
    button->addChild(frame);
    button->setX(20);
    root->addChild(button);
    for (Point p : {Point{19.7, 5}, Point{30.3, 10.3}, Point{25, -0.45}}) {
        EXPECT_EQ(plain::tapTarget(*root, p), button.get());
        EXPECT_EQ(rt::findTapTarget(*root, p), button.get()) << p.x << "," << p.y;
    }
    EXPECT_EQ(rt::findTapTarget(*root, {19.4, 5}), root.get());
}

}  // namespace
