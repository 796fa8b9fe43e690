#pragma once
// A node of the display tree. Nodes are owned by their parent (shared_ptr); everything
// else holds them weakly. Stored transform values are rounded as the original runtime
// stored them: x and y to twentieths of a unit, alpha, scales and rotation to a fine
// decimal grid, so that repeated steps land exactly (alpha +0.05 from 0 reaches 1 on
// the 20th step).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/geom/Geom.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class TextField;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // The parent, not owned; null when off the tree.
    DisplayObjectContainer* parent() const { return parent_; }
    // The stage when this node is on it, else null.
    Stage* stage() const;
    // The topmost ancestor (this node when it has no parent).
    DisplayObject* root();

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    // Degrees, normalised to (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Size of the bounds in the parent's space; setting scales the node to fit.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }

    // A node that clips this one's drawing and hits; it is not drawn itself.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return maskedBy_ != nullptr; }

    // The node's own tap switch (the script runtime's mouseEnabled). Nodes that are not
    // interactive (shapes, bitmaps) pass taps to their nearest interactive ancestor.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    virtual bool isInteractive() const { return false; }
    // This node as a container, or null.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    // This node as a text box, or null (cheaper than a dynamic_cast in a walk of the tree).
    virtual const TextField* asTextField() const { return nullptr; }

    // Bounds of this node and all its descendants (hidden ones included, masks ignored)
    // in the space of targetSpace (null: this node's own space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // This node's own drawn content in its own space (no children).
    virtual Rectangle contentBounds() const { return {}; }
    // Whether a point in this node's space lies on its own drawn content.
    virtual bool hitTestContent(const Point& local) const { return false; }
    // A rectangle of this node's space outside which hitTestContent() is never true;
    // none when it never is. A class that overrides hitTestContent overrides this too.
    virtual std::optional<Rectangle> contentHitBounds() const { return std::nullopt; }
    // Told by the node's drawn content (drawing, text box, bitmap, hit area) whenever
    // where it can be hit may have changed.
    void contentChanged() { subtreeChanged(); }

    // Hit testing's shortcuts, kept while nothing under the node changes: the inverse of
    // matrix() (null when it maps everything to a line or a point), and whether a point
    // of the parent's space may hit this node's subtree at all (false only when no drawn
    // geometry of the subtree, nor a hit area in it, can lie there).
    const Matrix* inverseMatrix() const;
    bool mayHitAt(const Point& parentPoint) const;

    // Matrix from this node's space to the root's space.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // Whether a point in root space hits this node: with shapeFlag, its subtree's drawn
    // geometry (visible nodes on a visible chain only, masks clipping); without, its
    // bounds.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = true) const;
    // The current pointer position (of the primary touch) in this node's space.
    double mouseX() const { return mousePosition().x; }
    double mouseY() const { return mousePosition().y; }
    Point mousePosition() const;
    // Whether the two nodes' bounds in root space overlap.
    bool hitTestObject(const DisplayObject& other) const;

    // Dispatch through the tree: capture from the root down, the target, then bubbling
    // up for events that bubble. The frame event goes to the runtime's frame listeners.
    bool dispatchEvent(Event& e) override;
    ListenerId addEventListener(std::string_view type, Listener fn, ListenerOptions opts = {}) override;
    bool removeEventListener(ListenerId id) override;
    bool removeEventListener(std::string_view type, const ListenerKey& key, bool capture = false) override;
    void removeAllEventListeners() override;

    // A frame listener calling a member of this node (or of an object that dies with it),
    // keyed by that pair so that adding it twice counts once. Safe from constructors.
    template <class T, class E = Event>
    ListenerId addFrameListener(T* self, void (T::*method)(E&)) {
        return addEventListener(
            EventType::ENTER_FRAME, [self, method](Event& e) { (self->*method)(static_cast<E&>(e)); },
            ListenerOptions::keyed(ListenerKey::of(self, method)));
    }
    template <class T, class E = Event>
    bool removeFrameListener(T* self, void (T::*method)(E&)) {
        return removeEventListener(EventType::ENTER_FRAME, ListenerKey::of(self, method));
    }

    std::shared_ptr<DisplayObject> sharedSelf() { return shared_from_this(); }

  protected:
    friend class DisplayObjectContainer;
    virtual void setParent(DisplayObjectContainer* p);
    // Called when the node joins or leaves a tree whose root is the stage.
    virtual void stageChanged(bool onStage);
    void gatherBounds(const Matrix& toSpace, Rectangle& acc, bool& any) const;
    virtual void forEachChild(const std::function<void(const DisplayObject&)>&) const {}
    // Whether the node takes hits outside its own and its children's drawn geometry (a
    // Sprite's hit area, which may lie anywhere).
    virtual bool hitsBeyondItsGeometry() const { return false; }
    // The children, or the content, changed: the hit regions of this node and its
    // ancestors are brought up to date when next needed.
    void subtreeChanged();
    // A node with a timeline lists every transform its timeline can give a child (the
    // child's present one aside), so that the child's region here is kept for all its
    // frames and a move by the timeline changes nothing above the child. False when the
    // child is not the timeline's or its transforms cannot be listed: the child's region
    // then follows it wherever it goes.
    virtual bool timelineTransforms(const DisplayObject& child, std::vector<Matrix>& out) const {
        (void)child, (void)out;
        return false;
    }
    // While one is alive, transform changes of the child come from its parent's timeline
    // (when ofParent: the timeline may set a child that code has put elsewhere).
    class TimelineMove {
      public:
        TimelineMove(DisplayObject& child, bool ofParent) : child_(child) {
            child_.hit_.timelineMove = ofParent;
        }
        ~TimelineMove() { child_.hit_.timelineMove = false; }
        TimelineMove(const TimelineMove&) = delete;
        TimelineMove& operator=(const TimelineMove&) = delete;

      private:
        DisplayObject& child_;
    };

  private:
    // Where this node's subtree can be hit: in its own space (the union of its content's
    // and its children's), and placed in the parent's space, slightly widened so that
    // rounding in the two directions of mapping never excludes a point that hits.
    // A node whose placed region may have changed is queued once in its parent's list of
    // changed children, and so on up (a queued node's ancestors are queued). Bringing a
    // node up to date looks only at its changed children: while they stay inside its
    // region the region is kept, and one that reaches outside widens it (so it may be
    // loose, never too small); a change of the node's own content or children has it
    // computed anew from every child.
    // A child that its parent's timeline moves is placed by its envelope: its region
    // under every transform the timeline can give it. While the envelope holds (the
    // child's own region and the values it was made from are unchanged), a move by the
    // timeline changes no region and queues nothing.
    struct HitCache {
        // Read on every pass over the node; the rest only when it is looked into.
        bool ownValid = false;  // own was computed from every child since they or the content changed
        bool placedValid = false;
        bool queued = false;         // in the parent's changedChildren
        bool placedAny = false;      // the subtree has anything that hits
        bool placedBounded = false;  // and its hits are confined to placed
        bool ownAny = false;
        bool unbounded = false;  // hits not confined to own (a hit area below)
        bool inverseValid = false;
        bool singular = false;
        bool timelineMove = false;   // the parent's timeline is setting the transform
        bool timelineMoved = false;  // it did since the envelope was last let go
        bool envelopeValid = false;  // placed is the envelope (and valid while placedValid is)
        // Changed children, each once. Read only while ownValid: adding or removing a
        // child clears ownValid and the list, so a child that has left is never reached
        // through it.
        std::vector<DisplayObject*> changedChildren;
        Rectangle placed;
        Rectangle own;
        Matrix inverse;
    };

    void transformChanged();
    // This node's placed region may have changed: queue it (and its ancestors) upward.
    void queueInParent();
    bool hitRegionStale() const {
        return !hit_.placedValid || !hit_.ownValid || !hit_.changedChildren.empty();
    }
    // Whether own came out different.
    bool updateOwnHitRegion() const;
    bool recomputeOwnHitRegion() const;
    void updatePlacedHitRegion() const;
    // A child's hit cache with its placed region brought up to date, widened to its
    // envelope where this node's timeline lists the child's transforms.
    const HitCache& childHitRegion(DisplayObject& child) const;
    void widenToEnvelope(DisplayObject& child) const;
    // A region of own's space placed through m (see HitCache); false when m must not be
    // used to rule hits out.
    static bool placeRegion(const Matrix& m, const Rectangle& own, Rectangle& out);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    DisplayObject* maskedBy_ = nullptr;
    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    mutable HitCache hit_;  // beside the parent and transform that it follows
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    ColorTransform colorTransform_;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<ListenerId> frameListeners_;
};

// Rounds as the display tree stores values (exposed for tests and tweens).
double roundTwips(double v);
double roundFine(double v);
// A rotation in degrees as stored: normalised to (-180, 180] and rounded.
double storedRotation(double deg);
// The matrix of a node with these stored values (as matrix() gives it).
Matrix transformMatrix(double x, double y, double scaleX, double scaleY, double rotation);

}  // namespace rt
