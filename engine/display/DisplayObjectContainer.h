#pragma once
// A node with children, drawn in order (the last on top).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    bool isInteractive() const override { return true; }
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }
    // The children's tap switch (the script runtime's mouseChildren).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Adding a node that has a parent moves it. Adding an ancestor (or itself) throws.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    template <class T>
    T* add(std::shared_ptr<T> child) {
        T* raw = child.get();
        addChild(std::move(child));
        return raw;
    }
    // Returns the removed node (still alive while the caller holds it). Throws when the
    // node is not a child.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childAt(int index) const;
    // The first child with the name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> childByName(std::string_view name) const;
    template <class T>
    T* getChild(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    // Whether the node is this one or a descendant.
    bool contains(const DisplayObject* node) const;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  protected:
    void stageChanged(bool onStage) override;
    void forEachChild(const std::function<void(const DisplayObject&)>& fn) const override;

  private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

// A container with a vector drawing of its own, drawn under its children, and an
// optional hit area: a node whose geometry replaces this node's own drawing for taps
// (it may be hidden; the children still take taps over their own geometry).
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() = default;

    Graphics& graphics();
    const Graphics& graphics() const;
    // The drawing when one was ever asked for (the renderer skips sprites without).
    const Graphics* graphicsIfAny() const { return graphics_.get(); }

    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<DisplayObject> h);
    // Whether touching shows a hand cursor on the desktop (kept for the game's settings).
    bool buttonMode = false;

    Rectangle contentBounds() const override;
    bool hitTestContent(const Point& local) const override;
    std::optional<Rectangle> contentHitBounds() const override;

  protected:
    bool hitsBeyondItsGeometry() const override { return hitArea_ != nullptr; }

  private:
    // Most sprites draw nothing themselves; the drawing is made on first use.
    mutable std::unique_ptr<Graphics> graphics_;
    std::shared_ptr<DisplayObject> hitArea_;
};

}  // namespace rt
