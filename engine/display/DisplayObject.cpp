/*
 * Holds a tree node's rounded transform, measures and hit-tests it, and routes events along its
 * ancestors. Setters that alter the matrix go through transformChanged(), which drops cached
 * values and queues the node upward; nothing is recomputed until mayHitAt() or inverseMatrix()
 * asks. A query then works downward through the queued children, each parent merging its
 * children's placed regions into its own. Bounds are not cached: every call walks the subtree.
 * Frame listeners live in the runtime's shared dispatcher, so the node records their ids and must
 * take them out before it dies.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Stage.h"

namespace rt {

double roundTwips(double v) {
    // For example 3.33 * 20 = 66.6 rounds to 67, which is stored as 3.35.
    return std::round(v * 20.0) / 20.0;
}

double roundFine(double v) {
    // Six decimals: fine enough for any tween, coarse enough to absorb float drift.
    double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;  // no negative zero
}

double storedRotation(double deg) {
    // fmod keeps the sign, so the result lies between -360 and 360 and one turn either way is
    // enough: 270 becomes -90, and -190 becomes 170.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    r = roundFine(r);
    // Rounding can bring a value just above -180 (say -179.9999999) onto -180, which lies outside
    // the range, so it is folded again.
    return r == -180 ? 180 : r;
}

Matrix transformMatrix(double x, double y, double scaleX, double scaleY, double rotation) {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    double rad = rotation * std::numbers::pi / 180.0;
    double co = std::cos(rad), si = std::sin(rad);
    // Scaling comes before turning: with scaleX 2 and rotation 90, the point (1, 0) lands at (0,
    // 2) from the node's position.
    return {co * scaleX, si * scaleX, -si * scaleY, co * scaleY, x, y};
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The registered frame listeners hold a raw pointer to this node. The runtime may already be
    // gone at this point, hence currentOrNull().
    if (!frameListeners_.empty()) {
        if (Runtime* rt = Runtime::currentOrNull())
            for (ListenerId id : frameListeners_) rt->frameEvents().removeEventListener(id);
    }
    // The mask may outlive this node through another owner, and its back pointer is a raw one.
    if (mask_) mask_->maskedBy_ = nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    // The cast gives null when the topmost ancestor is not a Stage, which is how a detached
    // subtree is told apart.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(n));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void DisplayObject::setX(double v) {
    const double old = x_;
    x_ = roundTwips(v);
    // The rounded values are compared, so a step too small to be stored (10 to 10.02) leaves the
    // cached hit regions alone.
    if (x_ != old) transformChanged();
}
void DisplayObject::setY(double v) {
    const double old = y_;
    y_ = roundTwips(v);
    if (y_ != old) transformChanged();
}
void DisplayObject::setScaleX(double v) {
    const double old = scaleX_;
    scaleX_ = roundFine(v);
    if (scaleX_ != old) transformChanged();
}
void DisplayObject::setScaleY(double v) {
    const double old = scaleY_;
    scaleY_ = roundFine(v);
    if (scaleY_ != old) transformChanged();
}
void DisplayObject::setAlpha(double v) {
    // Alpha is no part of the matrix, so no cached region or inverse depends on it.
    alpha_ = roundFine(v);
}

void DisplayObject::setRotation(double deg) {
    const double old = rotation_;
    rotation_ = storedRotation(deg);
    if (rotation_ != old) transformChanged();
}

Matrix DisplayObject::matrix() const {
    return transformMatrix(x_, y_, scaleX_, scaleY_, rotation_);
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = roundTwips(m.tx);
    y_ = roundTwips(m.ty);
    // The scales are the lengths of the matrix's two axes, and a reflection is always put on
    // scaleY. A plain horizontal flip (a = -1, d = 1) is therefore stored as scaleX 1, scaleY -1
    // and rotation 180, which gives the same matrix back. Skew has no field to go to and is lost.
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    if (m.determinant() < 0) sy = -sy;
    double rot = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
    scaleX_ = roundFine(sx);
    scaleY_ = roundFine(sy);
    setRotation(rot);
    // setRotation() reports only a changed angle, while the position and scales above were written
    // directly, so the change is reported here in any case.
    transformChanged();
}

double DisplayObject::width() const {
    Rectangle local = getBounds(this);
    return matrix().transformRect(local).width;
}

double DisplayObject::height() const {
    Rectangle local = getBounds(this);
    return matrix().transformRect(local).height;
}

void DisplayObject::setWidth(double w) {
    Rectangle local = getBounds(this);
    // Empty bounds cannot be stretched to a width, and dividing by them would give no usable
    // scale.
    if (local.width <= 0) return;
    // Keeps a mirrored node mirrored: with scaleX -1 and a local width of 50, asking for 100 gives
    // scaleX -2.
    double sign = scaleX_ < 0 ? -1 : 1;
    if (rotation_ == 0) {
        setScaleX(sign * w / local.width);
    } else {
        double cur = width();
        if (cur > 0) setScaleX(scaleX_ * w / cur);
    }
}

void DisplayObject::setHeight(double h) {
    Rectangle local = getBounds(this);
    if (local.height <= 0) return;
    double sign = scaleY_ < 0 ? -1 : 1;
    if (rotation_ == 0) {
        setScaleY(sign * h / local.height);
    } else {
        double cur = height();
        if (cur > 0) setScaleY(scaleY_ * h / cur);
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // The old link is cleared before the new one is set, so setting the same mask again still ends
    // with the link in place.
    if (mask_) mask_->maskedBy_ = nullptr;
    mask_ = std::move(m);
    if (mask_) mask_->maskedBy_ = this;
}

void DisplayObject::transformChanged() {
    // The inverse follows the exact transform, so it is dropped even when the envelope below lets
    // the placed region stay.
    hit_.inverseValid = false;
    if (hit_.timelineMove) {
        // The placed region already holds every place the parent's timeline can put this node.
        if (hit_.envelopeValid) return;
        // Tells widenToEnvelope() that this child is worth an envelope the next time its parent
        // looks at it.
        hit_.timelineMoved = true;
    } else {
        // A move from outside the timeline may put the node where no listed transform does, so the
        // envelope no longer covers it.
        hit_.envelopeValid = false;
        hit_.timelineMoved = false;
    }
    hit_.placedValid = false;
    queueInParent();
}

// Children that were in the emptied list keep their queued flag until recomputeOwnHitRegion()
// visits them. Their further changes need no listing meanwhile, because ownValid is false here and
// every child will be read anyway.
void DisplayObject::subtreeChanged() {
    hit_.ownValid = false;
    hit_.placedValid = false;
    // Recomputing from every child will take the place of the list (it may name a child
    // that has just left).
    hit_.changedChildren.clear();
    queueInParent();
}

void DisplayObject::queueInParent() {
    // Stops at the first queued node, since its ancestors are queued already. Moving a node the
    // first time lists it in its parent, the parent in the grandparent and so on; a second move
    // before the next query ends at once.
    for (DisplayObject* n = this; n->parent_ && !n->hit_.queued; n = n->parent_) {
        n->hit_.queued = true;
        n->parent_->hit_.changedChildren.push_back(n);
    }
}

const Matrix* DisplayObject::inverseMatrix() const {
    if (!hit_.inverseValid) {
        const Matrix m = matrix();
        // A zero determinant (a scale of 0, for one) has no inverse. That outcome is cached too,
        // so the matrix is not rebuilt on each call.
        hit_.singular = m.determinant() == 0;
        if (!hit_.singular) hit_.inverse = m.inverted();
        hit_.inverseValid = true;
    }
    return hit_.singular ? nullptr : &hit_.inverse;
}

bool DisplayObject::updateOwnHitRegion() const {
    if (!hit_.ownValid) return recomputeOwnHitRegion();
    if (hit_.changedChildren.empty()) return false;
    // A changed child that reaches outside the region widens it to hold the child, so a
    // child moving to and fro soon stops changing its ancestors' regions.
    bool changed = false;
    for (DisplayObject* child : hit_.changedChildren) {
        // Called even when this region is already unbounded, because it also clears the child's
        // queued flag; a child left flagged after the list is emptied could not queue itself
        // again.
        const HitCache& k = childHitRegion(*child);
        if (!k.placedAny || hit_.unbounded) continue;
        if (!k.placedBounded) {
            hit_.unbounded = true;
            hit_.ownAny = true;
            changed = true;
            continue;
        }
        Rectangle& own = hit_.own;
        const Rectangle& q = k.placed;
        if (!hit_.ownAny) {
            own = q;
            hit_.ownAny = true;
            changed = true;
        } else if (q.x < own.x || q.y < own.y || q.x + q.width > own.x + own.width ||
                   q.y + q.height > own.y + own.height) {
            // If own spans 0 to 100 and the child now spans 90 to 120, own becomes 0 to 120 and
            // stays so when the child moves back.
            const double l = std::min(own.x, q.x), t = std::min(own.y, q.y);
            const double r = std::max(own.x + own.width, q.x + q.width);
            const double b = std::max(own.y + own.height, q.y + q.height);
            own = {l, t, r - l, b - t};
            changed = true;
        }
    }
    hit_.changedChildren.clear();
    return changed;
}

bool DisplayObject::recomputeOwnHitRegion() const {
    // Every child is visited below, which covers the listed ones and resets their queued flags.
    hit_.changedChildren.clear();
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    bool unbounded = hitsBeyondItsGeometry();
    // Zero-sized rectangles count: a point or a line still bounds hits.
    auto add = [&](const Rectangle& q) {
        if (!any) {
            l = q.x, t = q.y, r = q.x + q.width, b = q.y + q.height;
            any = true;
            return;
        }
        l = std::min(l, q.x), t = std::min(t, q.y);
        r = std::max(r, q.x + q.width), b = std::max(b, q.y + q.height);
    };
    if (auto c = contentHitBounds()) add(*c);
    if (const DisplayObjectContainer* c = asContainer()) {
        for (const auto& child : c->children()) {
            const HitCache& k = childHitRegion(*child);
            if (!k.placedAny) continue;
            if (k.placedBounded)
                add(k.placed);
            else
                unbounded = true;
        }
    }
    // With nothing added this is an empty rectangle at the origin; ownAny is what tells it from a
    // real point there.
    const Rectangle own{l, t, r - l, b - t};
    // A region that was not valid counts as changed even if it comes out equal, so the caller
    // places it afresh.
    const bool changed =
        !hit_.ownValid || own != hit_.own || (any || unbounded) != hit_.ownAny || unbounded != hit_.unbounded;
    hit_.own = own;
    hit_.ownAny = any || unbounded;
    hit_.unbounded = unbounded;
    hit_.ownValid = true;
    return changed;
}

bool DisplayObject::placeRegion(const Matrix& m, const Rectangle& own, Rectangle& out) {
    const double det = m.determinant();
    const double norm2 = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    // Mapping a point through the inverse and a rectangle through the matrix round
    // differently; the difference grows with how unevenly the matrix scales, so a badly
    // conditioned one is never used to rule hits out.
    if (!(det != 0 && norm2 <= 1e6 * std::abs(det))) return false;
    Rectangle r = m.transformRect(own);
    const double size =
        std::max({std::abs(r.x), std::abs(r.y), std::abs(r.x + r.width), std::abs(r.y + r.height)});
    // The margin grows with the largest coordinate, as rounding error does: at 1000 it is about
    // 0.001 on each side.
    const double pad = 1e-6 * (1 + size);
    r = {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return false;
    out = r;
    return true;
}

void DisplayObject::updatePlacedHitRegion() const {
    const bool ownChanged = updateOwnHitRegion();
    // The envelope was built from the old own region.
    if (ownChanged) hit_.envelopeValid = false;
    // A change deeper down that stayed inside own ends here, so the placed region, envelope
    // included, is kept.
    if (hit_.placedValid && !ownChanged) return;
    hit_.placedAny = hit_.ownAny;
    // When placeRegion() refuses the matrix the node counts as unbounded, and mayHitAt() then lets
    // every point through.
    hit_.placedBounded = hit_.ownAny && !hit_.unbounded && placeRegion(matrix(), hit_.own, hit_.placed);
    hit_.placedValid = true;
}

const DisplayObject::HitCache& DisplayObject::childHitRegion(DisplayObject& child) const {
    // The parent is reading the child now, so the child's next change has to be able to queue it
    // again.
    child.hit_.queued = false;
    if (child.hitRegionStale()) child.updatePlacedHitRegion();
    if (!child.hit_.envelopeValid) widenToEnvelope(child);
    return child.hit_;
}

void DisplayObject::widenToEnvelope(DisplayObject& child) const {
    HitCache& k = child.hit_;
    if (!k.ownAny) {
        // Nothing under the child hits, wherever it is put.
        k.envelopeValid = true;
        return;
    }
    // Only a child that the timeline moves is worth listing the timeline's transforms for.
    if (!k.timelineMoved || k.unbounded || !k.placedBounded) return;
    std::vector<Matrix> transforms;
    if (!timelineTransforms(child, transforms)) return;
    // Under the present transform, then under each listed one.
    double l = k.placed.x, t = k.placed.y, r = k.placed.right(), b = k.placed.bottom();
    for (const Matrix& m : transforms) {
        Rectangle q;
        // One transform that cannot be placed gives up the envelope. k.placed is still the region
        // under the present transform, and the child goes on being updated move by move.
        if (!placeRegion(m, k.own, q)) return;
        l = std::min(l, q.x), t = std::min(t, q.y);
        r = std::max(r, q.right()), b = std::max(b, q.bottom());
    }
    // A child 10 wide that its timeline slides from x 0 to x 90 gets a region from 0 to 100 (plus
    // the margin), and transformChanged() then returns early for each of those frames.
    k.placed = {l, t, r - l, b - t};
    k.envelopeValid = true;
}

bool DisplayObject::mayHitAt(const Point& p) const {
    if (hitRegionStale()) updatePlacedHitRegion();
    if (!hit_.placedAny) return false;
    // True means only that a hit is possible; the caller still has to test the geometry.
    if (!hit_.placedBounded) return true;
    const Rectangle& r = hit_.placed;
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void DisplayObject::gatherBounds(const Matrix& toSpace, Rectangle& acc, bool& any) const {
    Rectangle own = contentBounds();
    // Content with just one zero side, such as a straight line, still counts here.
    if (own.width > 0 || own.height > 0) {
        Rectangle r = toSpace.transformRect(own);
        // The first rectangle replaces acc, as a union with the initial empty one would pull the
        // origin into the bounds.
        acc = any ? acc.unionWith(r) : r;
        any = true;
    }
    // One captured pointer keeps the visitor within std::function's own storage: a bounds walk
    // (width and height of every figure the field tests each frame) allocates nothing.
    struct Walk {
        const Matrix& toSpace;
        Rectangle& acc;
        bool& any;
    } walk{toSpace, acc, any};
    forEachChild([w = &walk](const DisplayObject& c) {
        c.gatherBounds(c.matrix().concat(w->toSpace), w->acc, w->any);
    });
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toSpace;
    if (targetSpace && targetSpace != this)
        toSpace = concatenatedMatrix().concat(targetSpace->concatenatedMatrix().inverted());
    Rectangle acc;
    bool any = false;
    gatherBounds(toSpace, acc, any);
    if (!any) {
        // With nothing drawn, the result is a zero-sized rectangle at the node's origin as seen in
        // the target space.
        Point p = toSpace.transformPoint({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return acc;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // The node's own matrix applies first, then each ancestor's outward, the topmost one's
    // included.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.concat(p->matrix());
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().transformPoint(p);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        // This branch reads no visible flag, so a hidden node can be hit by its bounds.
        Rectangle g = concatenatedMatrix().transformRect(getBounds(this));
        return g.contains(stageX, stageY);
    }
    // A hidden ancestor hides the whole subtree, and a test that starts at this node would not
    // come across it.
    for (const DisplayObject* n = parent_; n; n = n->parent_)
        if (!n->visible_) return false;
    return hitsDrawnGeometry(*this, {stageX, stageY});
}

Point DisplayObject::mousePosition() const {
    const Stage* s = stage();
    if (!s) {
        Runtime* rt = Runtime::currentOrNull();
        // A node off the stage still gets a position: its own topmost ancestor is then treated as
        // if it shared the stage's space.
        s = rt ? rt->findService<Stage>() : nullptr;
    }
    if (!s) return {};
    return globalToLocal(s->pointerPosition());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Both boxes are upright in root space, so turned nodes can overlap by corners that their
    // drawings do not fill.
    Rectangle a = concatenatedMatrix().transformRect(getBounds(this));
    Rectangle b = other.concatenatedMatrix().transformRect(other.getBounds(&other));
    return a.intersects(b);
}

void DisplayObject::setParent(DisplayObjectContainer* p) {
    parent_ = p;
    hit_.queued = false;  // the old parent's list is dropped unread; the new one counts it in anew
    // The envelope came from the old parent's timeline. The inverse is kept, as it depends on this
    // node's transform alone.
    hit_.envelopeValid = false;
    hit_.placedValid = false;
}

void DisplayObject::stageChanged(bool onStage) {
    Event e(onStage ? EventType::ADDED_TO_STAGE : EventType::REMOVED_FROM_STAGE);
    // Calling the base class skips the walk through the ancestors, so none of them captures or
    // bubbles this event.
    EventDispatcher::dispatchEvent(e);
}

bool DisplayObject::dispatchEvent(Event& e) {
    if (e.type() == EventType::ENTER_FRAME) return EventDispatcher::dispatchEvent(e);
    // Hold the whole chain: a listener may remove or destroy any of it.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // Collected from the nearest parent outward: capture reads it backwards, bubbling forwards.
    // The route is fixed before any listener runs, so moving the node during dispatch does not
    // alter it.
    for (DisplayObjectContainer* p = parent_; p; p = p->parent_) {
        auto s = p->weak_from_this().lock();
        // An ancestor that no shared_ptr owns cannot be held, so the route ends below it.
        if (!s) break;
        chain.push_back(std::move(s));
    }
    // Keeps the target alive until the end, even if one of its own listeners drops the last other
    // reference.
    auto self = weak_from_this().lock();
    e.setTarget(this);
    e.setPhase(EventPhase::Capturing);
    for (auto it = chain.rbegin(); it != chain.rend() && !e.propagationStopped(); ++it)
        (*it)->invokeListeners(e, true);
    // A stop during capture keeps the event from the target as well as from bubbling.
    if (!e.propagationStopped()) {
        e.setPhase(EventPhase::AtTarget);
        invokeListeners(e, false);
    }
    if (e.bubbles()) {
        e.setPhase(EventPhase::Bubbling);
        for (auto& n : chain) {
            if (e.propagationStopped()) break;
            n->invokeListeners(e, false);
        }
    }
    e.setPhase(EventPhase::None);
    return !e.isDefaultPrevented();
}

ListenerId DisplayObject::addEventListener(std::string_view type, Listener fn, ListenerOptions opts) {
    if (type != EventType::ENTER_FRAME)
        return EventDispatcher::addEventListener(type, std::move(fn), std::move(opts));
    Runtime& rt = Runtime::current();
    // The frame event reaches nodes on or off the tree; the listener dies with the node
    // (removed in the destructor), so the raw pointer below never dangles.
    DisplayObject* self = this;
    ListenerId id = rt.frameEvents().addEventListener(
        type,
        [self, fn = std::move(fn)](Event& e) {
            // The event arrives from the runtime's shared dispatcher, so each listener sets its
            // own node as target before calling fn.
            e.setTarget(self);
            e.setCurrentTarget(self);
            fn(e);
        },
        std::move(opts));
    // Ids the dispatcher no longer knows are dropped on each addition, which keeps the list from
    // growing with dead entries.
    std::erase_if(frameListeners_, [&](ListenerId old) { return !rt.frameEvents().hasListener(old); });
    // Adding a keyed listener twice can give back an id that is already listed.
    if (std::find(frameListeners_.begin(), frameListeners_.end(), id) == frameListeners_.end())
        frameListeners_.push_back(id);
    return id;
}

bool DisplayObject::removeEventListener(ListenerId id) {
    auto it = std::find(frameListeners_.begin(), frameListeners_.end(), id);
    // An id recorded here belongs to the runtime's dispatcher; any other is looked for among the
    // node's own listeners.
    if (it != frameListeners_.end()) {
        frameListeners_.erase(it);
        if (Runtime* rt = Runtime::currentOrNull()) return rt->frameEvents().removeEventListener(id);
        return false;
    }
    return EventDispatcher::removeEventListener(id);
}

bool DisplayObject::removeEventListener(std::string_view type, const ListenerKey& key, bool capture) {
    if (type != EventType::ENTER_FRAME) return EventDispatcher::removeEventListener(type, key, capture);
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) return false;
    bool removed = rt->frameEvents().removeEventListener(type, key, capture);
    // Only the key is known here, so the matching id is found by asking which recorded ids are
    // still registered.
    if (removed)
        std::erase_if(frameListeners_, [&](ListenerId old) { return !rt->frameEvents().hasListener(old); });
    return removed;
}

void DisplayObject::removeAllEventListeners() {
    EventDispatcher::removeAllEventListeners();
    if (Runtime* rt = Runtime::currentOrNull())
        for (ListenerId id : frameListeners_) rt->frameEvents().removeEventListener(id);
    // Cleared even without a runtime, so the destructor has nothing left to remove.
    frameListeners_.clear();
}

}  // namespace rt
