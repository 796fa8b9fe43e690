/*
 * Tests a root-space point against drawn geometry, either for a plain yes or no or to find the
 * node that takes a tap. Both walks map the point into each child's space on the way down, and
 * carry the root point along because masks and hit areas are mapped from the root. The yes/no walk
 * stops at the first hit; the tap walk goes from the last child to the first, so the later of two
 * overlapping tappable siblings wins.
 */
#include "engine/display/HitTest.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {

namespace {

// Children whose subtree cannot lie under the point are passed over without mapping it;
// the regions and inverses are kept by the nodes while nothing under them changes.
bool toChildSpace(const DisplayObject& child, const Point& parentLocal, Point& out) {
    if (!child.mayHitAt(parentLocal)) return false;
    const Matrix* inverse = child.inverseMatrix();
    if (!inverse) return false;  // scaled to nothing: covers no point
    out = inverse->transformPoint(parentLocal);
    return true;
}

bool toOwnSpace(const DisplayObject& node, const Point& rootPoint, Point& out) {
    Matrix m = node.concatenatedMatrix();
    // A zero determinant has no inverse: the node is flattened and covers no point.
    if (m.determinant() == 0) return false;
    out = m.inverted().transformPoint(rootPoint);
    return true;
}

bool geometry(const DisplayObject& node, const Point& local, const Point& rootPoint, bool checkVisible);

bool maskAllows(const DisplayObject& node, const Point& rootPoint) {
    const auto& mask = node.mask();
    if (!mask) return true;
    Point ml;
    // Visibility is not checked for the mask itself, so a hidden mask still clips; a mask on the
    // mask clips in turn.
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

// PassUp means something drawn was hit but nothing there takes the tap, so the search goes on
// beneath and then up to the ancestors.
enum class Pick { Miss, Hit, PassUp };
struct PickResult {
    Pick kind = Pick::Miss;
    DisplayObject* target = nullptr;
};

PickResult own(DisplayObject& node, bool hit) {
    if (!hit) return {};
    if (node.isInteractive() && node.mouseEnabled()) return {Pick::Hit, &node};
    return {Pick::PassUp, nullptr};
}

PickResult pick(DisplayObject& node, const Point& local, const Point& rootPoint) {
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
        // With mouseChildren off the children only lend their geometry, and the container answers
        // for them.
        if (!c->mouseChildren()) {
            if (geometry(child, cl, rootPoint, true)) return own(node, true);
            continue;
        }
        PickResult r = pick(child, cl, rootPoint);
        if (r.kind == Pick::Hit) return r;
        // A node beneath may still take the tap itself; otherwise this node gets it.
        if (r.kind == Pick::PassUp) passedUp = true;
    }
    // This comes before the hit area, which therefore replaces only the sprite's own drawing.
    if (passedUp) return own(node, true);

    bool hit;
    auto* sprite = dynamic_cast<Sprite*>(c);
    if (sprite && sprite->hitArea()) {
        Point hl;
        hit = toOwnSpace(*sprite->hitArea(), rootPoint, hl) &&
              geometry(*sprite->hitArea(), hl, rootPoint, false);
    } else {
        hit = node.hitTestContent(local);
    }
    return own(node, hit);
}

}  // namespace

bool hitsDrawnGeometry(const DisplayObject& node, const Point& rootPoint, bool ignoreOwnVisibility) {
    Point local;
    if (!toOwnSpace(node, rootPoint, local)) return false;
    return geometry(node, local, rootPoint, !ignoreOwnVisibility);
}

DisplayObject* findTapTarget(DisplayObject& root, const Point& rootPoint) {
    Point local;
    if (!toOwnSpace(root, rootPoint, local)) return &root;
    PickResult r = pick(root, local, rootPoint);
    // A PassUp that no ancestor took also ends at root.
    return r.kind == Pick::Hit ? r.target : &root;
}

}  // namespace rt
