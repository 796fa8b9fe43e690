// Hit testing passes over subtrees by their kept regions and reuses kept inverses; on
// random trees, changed between queries, it must find exactly what a plain walk of the
// whole tree finds.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

using rt::DisplayObject;
using rt::DisplayObjectContainer;
using rt::Point;

// The plain walk: every child mapped through a freshly inverted matrix, no shortcuts.
namespace plain {

// Maps a point from the parent's space into the child's. A zero determinant, as with scaleX 0,
// means the child is squashed to a line or a point; no inverse exists, and callers treat the child
// as missed.
bool toChildSpace(const DisplayObject& child, const Point& p, Point& out) {
    rt::Matrix m = child.matrix();
    if (m.determinant() == 0) return false;
    out = m.inverted().transformPoint(p);
    return true;
}

// Goes from the root's space to the node in one step through its concatenated matrix. Masks and
// hit areas need this, since they can sit anywhere in the tree and not on the path being walked.
bool toOwnSpace(const DisplayObject& node, const Point& rootPoint, Point& out) {
    rt::Matrix m = node.concatenatedMatrix();
    if (m.determinant() == 0) return false;
    out = m.inverted().transformPoint(rootPoint);
    return true;
}

// Declared ahead because maskAllows and geometry call each other: a mask is tested as geometry,
// and may itself be masked.
bool geometry(const DisplayObject& node, const Point& local, const Point& rootPoint, bool checkVisible);

bool maskAllows(const DisplayObject& node, const Point& rootPoint) {
    const auto& mask = node.mask();
    // No mask lets everything through, but a mask whose matrix has no inverse lets nothing
    // through. The mask's own visible flag is ignored, hence the false below.
    if (!mask) return true;
    Point ml;
    return toOwnSpace(*mask, rootPoint, ml) && geometry(*mask, ml, rootPoint, false);
}

// Answers whether the point is on anything drawn in the subtree, so the order of the children does
// not matter and the first hit ends the walk. With checkVisible false just this node's own flag is
// skipped; its children are still tested with true.
bool geometry(const DisplayObject& node, const Point& local, const Point& rootPoint, bool checkVisible) {
    if (checkVisible && !node.visible()) return false;
    if (!maskAllows(node, rootPoint)) return false;
    if (node.hitTestContent(local)) return true;
    if (const DisplayObjectContainer* c = node.asContainer()) {
        for (const auto& child : c->children()) {
            // A child that serves as a mask clips another node and does not count as drawn
            // content.
            if (child->isMask()) continue;
            Point cl;
            if (toChildSpace(*child, local, cl) && geometry(*child, cl, rootPoint, true)) return true;
        }
    }
    return false;
}

// PassUp means that something was hit but could not take the tap itself, so an ancestor may claim
// it. This must stay apart from Miss, which leaves the ancestor with nothing to claim.
enum class Pick { Miss, Hit, PassUp };
struct Result {
    Pick kind = Pick::Miss;
    DisplayObject* target = nullptr;
};

// Turns a hit on a node into a result. A plain shape, for example, is not interactive, so a tap on
// it gives PassUp and the sprite around it becomes the target if it is mouse-enabled.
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
    // Later children are drawn over earlier ones, so the walk runs backwards to let the topmost
    // target win.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (child.isMask()) continue;
        Point cl;
        if (!toChildSpace(child, local, cl)) continue;
        // With its children switched off for the mouse, the container answers for them: drawn
        // geometry in any child counts as a hit on the container, and no node below it can be the
        // target.
        if (!c->mouseChildren()) {
            if (geometry(child, cl, rootPoint, true)) return own(node, true);
            continue;
        }
        Result r = pick(child, cl, rootPoint);
        // A Hit ends the search at once, but a PassUp is merely remembered. If a shape lies over
        // an enabled sprite, the shape passes up, the loop goes on, and the sprite beneath still
        // becomes the target.
        if (r.kind == Pick::Hit) return r;
        if (r.kind == Pick::PassUp) passedUp = true;
    }
    // Comes before the hit area is looked at, so a child that was hit counts for this node even
    // where its hit area does not reach.
    if (passedUp) return own(node, true);
    bool hit;
    auto* sprite = dynamic_cast<rt::Sprite*>(c);
    // A hit area replaces the sprite's own drawing instead of adding to it. It is tested in its
    // own space and may be invisible.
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
    // Anything other than a Hit falls back to the root, so a caller gets a node and never null.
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
        // The root goes in before grow() runs, because grow() may pick a hit area from nodes_ and
        // index() needs at least one entry to choose from.
        nodes_.push_back(root_);
        grow(*root_, 0, 4, 8);
    }

    // A hit area may be an ancestor of its sprite; let go of them all so nothing is kept
    // alive in a ring.
    ~RandomTree() {
        for (auto& n : nodes_)
            if (auto* s = dynamic_cast<rt::Sprite*>(n.get())) s->setHitArea(nullptr);
    }
    // A copy would share the same nodes, and destroying either one would clear the hit areas under
    // the other.
    RandomTree(const RandomTree&) = delete;
    RandomTree& operator=(const RandomTree&) = delete;

    rt::Sprite& root() { return *root_; }
    const std::vector<std::shared_ptr<DisplayObject>>& nodes() const { return nodes_; }

    // A point near the tree's drawings: often on a corner or an edge of a node's drawing,
    // where rounding in the two directions of mapping differs.
    Point probe() {
        // Any node ever made may be picked, including ones taken off the tree; for those
        // localToGlobal maps to the top of their own detached subtree.
        const auto& n = *nodes_[index(nodes_.size())];
        const int kind = below(6);
        if (kind == 0) return {uniform(-300, 300), uniform(-300, 300)};
        // On the node's own drawing (mapped to the root), on a corner or edge of it, or
        // just beside one.
        rt::Rectangle b = n.contentBounds();
        // Kinds 1 and 2 fall inside the content box, with fx and fy as fractions of its size.
        // Kinds 3 to 5 start from a corner, both fractions being 0 or 1: kind 3 stays there, kind
        // 4 is nudged below, and kind 5 slides along an edge.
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
            // Moves the point by the smallest step a double can take; 1e300 gives the direction
            // and not the distance. A test that is off by one rounding shows up here.
            p.x = std::nextafter(p.x, below(2) ? 1e300 : -1e300);
            p.y = std::nextafter(p.y, below(2) ? 1e300 : -1e300);
        }
        return p;
    }

    // One change of any kind that can move, add, remove or redraw what hits.
    void change() {
        // Held as a shared pointer of its own and not as a reference into nodes_, because case 6
        // adds nodes and may make the vector reallocate.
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
                // The depth limit keeps repeated changes from deepening the tree without end. At
                // depth 4 grow() makes leaves and no more sprites.
                if (auto* c = node->asContainer(); c && depthOf(*node) < 5) grow(*c, depthOf(*node), 1, 2);
                break;
            case 7:
                // The root and the masks stay where they are. A node taken off stays in nodes_, so
                // case 10 can later put it back under some container.
                if (node != root_ && node->parent() && !node->isMask())
                    node->parent()->removeChild(node.get());
                break;
            case 8:
                // Both casts are tried, and a node that is neither a shape nor a sprite is left
                // unchanged.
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
    // Gives 0 to n - 1, both ends included, so n must be at least 1. A test like below(3) == 0
    // therefore holds one time in three.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::size_t index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    // Mixes awkward scales with ordinary ones, each special case one time in eight: 0 has no
    // inverse, 1e-6 has a huge one, a negative scale mirrors, and 50 to 5000 magnifies rounding
    // errors. The remaining half lies between 0.2 and 3.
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

    // Counts the parents above a node, so the root gives 0, and so does a node that has been taken
    // off the tree.
    int depthOf(const DisplayObject& n) {
        int d = 0;
        for (const DisplayObject* p = n.parent(); p; p = p->parent()) ++d;
        return d;
    }

    void draw(rt::Graphics& g) {
        g.clear();
        // Counts down from 0, 1 or 2 to 0 inclusive, which makes one to three figures and never an
        // empty drawing list.
        for (int i = below(3); i >= 0; --i) {
            // When a style is set, two out of three are hairlines of width 0, the case whose hit
            // zone reaches outside the drawn bounds.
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
                    // This path has no fill, so it sets a line style of its own; without one there
                    // could be nothing to hit.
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
                // The field gets no text, which is enough, since a text field takes hits over its
                // whole box.
                auto t = std::make_shared<rt::TextField>();
                t->setWidth(uniform(0, 120));
                t->setHeight(uniform(0, 40));
                return t;
            }
        }
    }

    // The position is always random, while rotation and each scale change one time in three. One
    // node in ten is hidden and one in eight refuses the mouse, rare enough that most subtrees can
    // still be reached.
    void place(DisplayObject& n) {
        n.setX(uniform(-150, 150));
        n.setY(uniform(-150, 150));
        if (below(3) == 0) n.setRotation(uniform(-180, 180));
        if (below(3) == 0) n.setScaleX(scale());
        if (below(3) == 0) n.setScaleY(scale());
        if (below(10) == 0) n.setVisible(false);
        if (below(8) == 0) n.setMouseEnabled(false);
    }

    // Adds minKids to maxKids children, so the constructor's 4 and 8 give 4 + below(5), that is 4
    // to 8. Sprites are made above depth 4 alone, which ends the recursion and puts the deepest
    // nodes at depth 5.
    void grow(DisplayObjectContainer& parent, int depth, int minKids = 0, int maxKids = 5) {
        for (int i = minKids + below(maxKids - minKids + 1); i > 0; --i) {
            std::shared_ptr<DisplayObject> child;
            if (depth < 4 && below(2)) {
                auto s = std::make_shared<rt::Sprite>();
                if (below(2)) draw(s->graphics());
                if (below(8) == 0) s->setMouseChildren(false);
                // The subtree is filled before the sprite is placed and attached, so its nodes
                // enter nodes_ ahead of the sprite itself.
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
        // Needs a second child besides the one to be masked. The mask joins the same parent as its
        // last child, so the walk has to skip it there while still using it to clip child 0.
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

    // All randomness comes from this seeded generator, so a failing seed can be run again with the
    // same build. The standard does not fix how the distributions draw their numbers, so another
    // standard library may grow other trees from the same seeds.
    std::mt19937 rng_;
    std::shared_ptr<rt::Sprite> root_;
    std::vector<std::shared_ptr<DisplayObject>> nodes_;  // every node made, on the tree or not
};

// Runs 40 seeds × 30 rounds × 40 probes = 48,000 queries, each compared with the plain walk both
// for the tap target and for drawn geometry. The probes of a round come before its changes, so
// whatever the queries kept is out of date in the next round unless the change marked it so.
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
                // Takes the nodes in turn, including those off the tree, so the geometry test also
                // starts from inner nodes and not just the root.
                const auto& node = *tree.nodes()[static_cast<std::size_t>(q) % tree.nodes().size()];
                ASSERT_EQ(rt::hitsDrawnGeometry(node, p), plain::hitsDrawnGeometry(node, p))
                    << "seed " << seed << " round " << round << " at " << p.x << "," << p.y;
            }
            // One, two or three changes, by the round's number, so several may pile up between
            // queries.
            for (int c = round % 3; c >= 0; --c) tree.change();
        }
    }
    // The probes land on drawings, and on nodes below the root, often enough for the
    // comparison to mean something.
    EXPECT_GT(hits, queries / 8) << hits << " of " << queries;
    // An upper bound as well, so that misses are compared often enough. For 48,000 queries the
    // hits must lie between 6,000 and 36,000, and more than 1,920 must find a target below the
    // root.
    EXPECT_LT(hits, queries * 3 / 4) << hits << " of " << queries;
    EXPECT_GT(deepHits, queries / 25) << deepHits << " of " << queries;
}

// Random clips whose timelines tween, jump and stop their children (shapes and clips
// of their own), with code moving, redrawing and taking away timeline children between
// frames. A child's region is kept over every frame its timeline can give it, so no
// move by the timeline is seen above the clip.
class RandomTimelines {
  public:
    RandomTimelines(uint32_t seed, rt::Library& lib) : rng_(seed) {
        // All seeds load their symbols into one library, so the seed in the prefix, as in
        // "t7_inner", keeps their names apart.
        const std::string prefix = "t" + std::to_string(seed) + "_";
        nlohmann::json symbols = nlohmann::json::array();
        // The inner symbol has shapes alone as children, while the outer one may hold inner clips.
        // Nesting thus ends at two levels and no symbol contains itself.
        symbols.push_back(symbol(prefix + "inner", {}));
        symbols.push_back(symbol(prefix + "outer", prefix + "inner"));
        lib.loadJson(nlohmann::json{{"symbols", symbols}}.dump(), "random timelines");
        root_ = std::make_shared<rt::Sprite>();
        for (int i = 2 + below(3); i > 0; --i) {
            auto clip = lib.createAs<rt::MovieClip>(prefix + (below(3) ? "outer" : "inner"));
            clip->setX(uniform(-100, 100));
            clip->setY(uniform(-100, 100));
            if (below(3) == 0) clip->setRotation(uniform(-180, 180));
            if (below(8) == 0) clip->setMouseChildren(false);
            root_->addChild(clip);
        }
        // A sprite outside any timeline, added last and so on top of the clips, where it can cover
        // them.
        auto plainSprite = std::make_shared<rt::Sprite>();
        draw(plainSprite->graphics());
        root_->addChild(plainSprite);
    }

    rt::Sprite& root() { return *root_; }

    // The nodes on the tree now, the root first.
    std::vector<DisplayObject*> nodes() {
        std::vector<DisplayObject*> out{root_.get()};
        // Walks the tree breadth first, using the result as its own queue: children are appended
        // while the loop runs. It goes by index because push_back may move the vector's storage
        // and break iterators.
        for (std::size_t i = 0; i < out.size(); ++i)
            if (auto* c = out[i]->asContainer())
                for (const auto& child : c->children()) out.push_back(child.get());
        return out;
    }

    // A point on, at the corner of, or beside the drawing of a node on the tree.
    Point probe() {
        // Listed anew for each probe, since a timeline may have added or dropped children since
        // the last one.
        const auto all = nodes();
        DisplayObject& n = *all[index(all.size())];
        const int kind = below(5);
        if (kind == 0) return {uniform(-250, 250), uniform(-250, 250)};
        const rt::Rectangle b = n.contentBounds();
        // Kind 0 was a loose point; 1 and 2 fall inside the box, 3 is an exact corner, and 4 is a
        // corner moved by one rounding step.
        const bool inside = kind <= 2;
        const double fx = inside ? uniform(0, 1) : static_cast<double>(below(2));
        const double fy = inside ? uniform(0, 1) : static_cast<double>(below(2));
        Point p = n.localToGlobal({b.x + fx * b.width, b.y + fy * b.height});
        if (kind == 4) {
            p.x = std::nextafter(p.x, below(2) ? 1e300 : -1e300);
            p.y = std::nextafter(p.y, below(2) ? 1e300 : -1e300);
        }
        return p;
    }

    // Frames pass, or code steps in: a jump, a stop, a child moved, redrawn or taken.
    void change(rt::Headless& h) {
        std::vector<rt::MovieClip*> clips;
        for (DisplayObject* n : nodes())
            if (auto* c = dynamic_cast<rt::MovieClip*>(n)) clips.push_back(c);
        // The empty test comes first because index() below must not be given zero. Otherwise one
        // change in three lets one to three frames pass.
        if (clips.empty() || below(3) == 0) {
            h.step(1 + below(3));
            return;
        }
        rt::MovieClip& clip = *clips[index(clips.size())];
        // Frames count from 1, so this covers 1 to totalFrames.
        const int frame = 1 + below(clip.totalFrames());
        // Null when the clip shows no children at this frame. Cases 4 and 6 check for that, and
        // the cast in case 5 turns null into null.
        DisplayObject* child = clip.numChildren() ? clip.getChildAt(below(clip.numChildren())) : nullptr;
        switch (below(9)) {
            case 0:
                clip.gotoAndStop(frame);
                break;
            case 1:
                clip.gotoAndPlay(frame);
                break;
            case 2:
                below(2) ? clip.stop() : clip.play();
                break;
            case 3:
                below(2) ? clip.nextFrame() : clip.prevFrame();
                break;
            case 4:
                // Code moves a timeline child between its keyframes.
                if (child) {
                    switch (below(4)) {
                        case 0:
                            child->setX(uniform(-120, 120));
                            break;
                        case 1:
                            child->setY(uniform(-120, 120));
                            break;
                        case 2:
                            child->setRotation(uniform(-180, 180));
                            break;
                        default:
                            child->setScaleX(uniform(-2, 2));
                            break;
                    }
                }
                break;
            case 5:
                // Redraws the child if it is a shape; a child that is a clip is left as it is.
                if (auto* s = dynamic_cast<rt::Shape*>(child)) draw(s->graphics());
                break;
            case 6:
                // Code takes a timeline child away, or puts it under another clip.
                if (child) {
                    // Half the time the child is removed, otherwise it goes to a clip picked at
                    // random. The move is skipped if that clip is the child itself or lies inside
                    // it, which would close the tree into a ring.
                    if (below(2))
                        clip.removeChild(child);
                    else if (auto* other = clips[index(clips.size())];
                             other != child &&
                             !(child->asContainer() && child->asContainer()->contains(other)))
                        other->addChild(child->sharedSelf());
                }
                break;
            case 7: {
                // A child added by code, which no keyframe drives, now sits among the clip's
                // timeline children.
                auto s = std::make_shared<rt::Shape>();
                draw(s->graphics());
                s->setX(uniform(-60, 60));
                clip.addChild(s);
                break;
            }
            default:
                clip.setVisible(below(6) != 0);
                break;
        }
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::size_t index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }

    // Draws a single filled figure without lines, so the differences these trees bring out come
    // from the timelines rather than from strokes.
    void draw(rt::Graphics& g) {
        g.clear();
        g.beginFill(0x336699);
        if (below(2))
            g.drawRect(uniform(-30, 10), uniform(-30, 10), uniform(0, 40), uniform(0, 40));
        else
            g.drawCircle(uniform(-20, 20), uniform(-20, 20), uniform(2, 25));
        g.endFill();
    }

    // Some of x, y, scales, rotation, alpha and visibility, each maybe left unset.
    void keyValues(nlohmann::json& key) {
        if (below(2)) key["x"] = uniform(-80, 80);
        if (below(2)) key["y"] = uniform(-80, 80);
        switch (below(6)) {
            case 0:
                // One time in six the scale is exactly 0, which leaves the child without an
                // inverse for as long as that value holds.
                key["scale"] = below(6) ? uniform(0.3, 2) : 0.0;
                break;
            case 1:
                key["scaleX"] = uniform(-2, 2);
                break;
            case 2:
                key["scaleY"] = uniform(-2, 2);
                break;
            default:
                break;
        }
        // Reaches past a full turn in both directions, so a tween between two keys can sweep
        // through more than 360 degrees.
        if (below(2)) key["rotation"] = uniform(-400, 400);
        if (below(4) == 0) key["alpha"] = uniform(0, 1);
        if (below(5) == 0) key["visible"] = below(4) != 0;
        if (below(2)) key["tween"] = true;
    }

    nlohmann::json shapeCommands() {
        // The braces build an array of two objects, a fill followed by a figure. The inner double
        // braces matter: a list made up of pairs that start with a string becomes an object. A
        // rect is given as x, y, width, height and a circle as x, y, radius.
        const double x = uniform(-30, 10), y = uniform(-30, 10);
        if (below(2)) return {{{"fill", "#336699"}}, {{"rect", {x, y, uniform(1, 40), uniform(1, 40)}}}};
        return {{{"fill", "#993366"}}, {{"circle", {x, y, uniform(2, 25)}}}};
    }

    nlohmann::json symbol(const std::string& name, const std::string& childSymbol) {
        const int frames = 2 + below(20);
        nlohmann::json children = nlohmann::json::array();
        std::vector<std::string> clipChildren;
        for (int i = 1 + below(3); i > 0; --i) {
            nlohmann::json c;
            // Numbered by the children made so far (c0, c1, ...), so names are unique within the
            // symbol and scripts can refer to them.
            c["name"] = "c" + std::to_string(children.size());
            if (!childSymbol.empty() && below(2)) {
                c["symbol"] = childSymbol;
                clipChildren.push_back(c["name"]);
            } else {
                c["shape"] = shapeCommands();
            }
            if (below(3) == 0) {
                // Picks a span that stays inside the timeline. With 10 frames and first 8,
                // below(3) adds 0 to 2, so the last frame is 8, 9 or 10.
                const int first = 1 + below(frames);
                c["frames"] = {first, first + below(frames - first + 1)};
            }
            // A child without a span of its own lives over the whole timeline, from 1 to frames.
            const int first = c.contains("frames") ? c["frames"][0].get<int>() : 1;
            const int last = c.contains("frames") ? c["frames"][1].get<int>() : frames;
            keyValues(c);
            nlohmann::json keys = nlohmann::json::array();
            // Up to three further keys, all after the first frame, whose values were set on the
            // child itself. They come in random order and may share a frame. A span of one frame
            // gets none, as below() cannot take 0.
            for (int k = below(4); k > 0 && last > first; --k) {
                nlohmann::json key;
                key["frame"] = first + 1 + below(last - first);
                keyValues(key);
                keys.push_back(key);
            }
            c["keys"] = keys;
            children.push_back(c);
        }
        // Stops, and at most one jump (to a frame that does not jump again).
        nlohmann::json scripts = nlohmann::json::object();
        // Scripts are keyed by the frame number as a string. A key not seen before starts as null,
        // and push_back turns it into an array, so several actions can gather on one frame.
        if (below(2)) scripts[std::to_string(1 + below(frames))].push_back("stop");
        if (below(2)) {
            const int at = 1 + below(frames);
            int to = 1 + below(frames);
            // Keeps a frame from jumping to itself by taking the next one, wrapping at the end:
            // with 5 frames, 2 becomes 3 and 5 becomes 1. There are at least 2 frames, so the
            // result always differs.
            if (to == at) to = at % frames + 1;
            scripts[std::to_string(at)].push_back({{below(2) ? "gotoAndPlay" : "gotoAndStop", to}});
        }
        // These actions name a child clip, so one must exist. The frame is picked freely and may
        // lie outside the span in which that child is shown.
        if (!clipChildren.empty() && below(2))
            scripts[std::to_string(1 + below(frames))].push_back(
                {{below(2) ? "playChild" : "stopChild", clipChildren[index(clipChildren.size())]},
                 {"from", 1 + below(3)},
                 {"at", 1 + below(3)}});
        return {{"name", name}, {"frames", frames}, {"children", children}, {"scripts", scripts}};
    }

    std::mt19937 rng_;
    std::shared_ptr<rt::Sprite> root_;
};

// Runs 60 seeds × 40 rounds × 25 probes = 60,000 queries against the same plain walk, this time on
// clips whose children are placed by keyframes and tweens as well as by code.
TEST(HitTestRandomTrees, FindsWhatThePlainWalkFindsAsTimelinesPlay) {
    rt::Headless h;
    // Provided to the runtime because clips built by name get their symbols through it. The one
    // library serves all seeds.
    auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
    int hits = 0, deepHits = 0, queries = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        RandomTimelines tree(seed, lib);
        for (int round = 0; round < 40; ++round) {
            // Raw pointers, good for this round's probes because nothing changes the tree until
            // the loop at the end. After that the list has to be taken again.
            const auto nodes = tree.nodes();
            for (int q = 0; q < 25; ++q) {
                const Point p = tree.probe();
                DisplayObject* expected = plain::tapTarget(tree.root(), p);
                ASSERT_EQ(rt::findTapTarget(tree.root(), p), expected)
                    << "seed " << seed << " round " << round << " at " << p.x << "," << p.y;
                hits += plain::hitsDrawnGeometry(tree.root(), p);
                deepHits += expected != &tree.root();
                ++queries;
                const DisplayObject& node = *nodes[static_cast<std::size_t>(q) % nodes.size()];
                ASSERT_EQ(rt::hitsDrawnGeometry(node, p), plain::hitsDrawnGeometry(node, p))
                    << "seed " << seed << " round " << round << " at " << p.x << "," << p.y;
            }
            for (int c = round % 3; c >= 0; --c) tree.change(h);
        }
    }
    EXPECT_GT(hits, queries / 8) << hits << " of " << queries;
    // For 60,000 queries the hits must lie between 7,500 and 52,500, and more than 6,000 must
    // reach a target below the root.
    EXPECT_LT(hits, queries * 7 / 8) << hits << " of " << queries;
    EXPECT_GT(deepHits, queries / 10) << deepHits << " of " << queries;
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
    // Puts the frame's left and right edges at x 20 and 30 in the root's space, which the points
    // below are measured against.
    button->setX(20);
    root->addChild(button);
    // The points lie 0.3 left of the left edge, about 0.42 diagonally off the bottom right corner,
    // and 0.45 above the top edge, all within half a unit. The shape cannot be a target itself, so
    // its hits go up to the button.
    for (Point p : {Point{19.7, 5}, Point{30.3, 10.3}, Point{25, -0.45}}) {
        EXPECT_EQ(plain::tapTarget(*root, p), button.get());
        EXPECT_EQ(rt::findTapTarget(*root, p), button.get()) << p.x << "," << p.y;
    }
    // 0.6 from the left edge is beyond the half unit, so nothing is hit and the root is returned.
    EXPECT_EQ(rt::findTapTarget(*root, {19.4, 5}), root.get());
}

}  // namespace
