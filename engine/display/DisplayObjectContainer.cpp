/*
 * Keeps the ordered child list of a display tree together with the parent links that mirror it,
 * and gives Sprite a drawing and a hit area. Adding goes through addChildAt and removal through
 * removeChildAt; both change the list, then the parent link, then report subtreeChanged. Both also
 * dispatch an event whose listeners may change the tree in the middle of the call, which is why
 * removal looks the child up again afterwards. Sprite answers bounds and hit questions from a
 * Graphics made on first use.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other shared pointers, so their parent link must
    // not keep pointing here.
    for (auto& c : children_) c->setParent(nullptr);
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    int index = numChildren();
    // A child already here leaves the list before it is inserted again, so the last position is
    // one lower. With A, B, C, adding A gives index 2 and the list becomes B, C, A.
    if (child && child->parent() == this) --index;
    return addChildAt(std::move(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: null child");
    if (child.get() == this) throw std::invalid_argument("addChildAt: a node cannot be its own child");
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::invalid_argument("addChildAt: a node cannot be added to its own descendant");
    bool wasOnStage = child->stage() != nullptr;
    // The node leaves its old parent before the index is checked, so index counts positions in the
    // list without it.
    if (DisplayObjectContainer* old = child->parent()) {
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        old->children_.erase(it);
        child->setParent(nullptr);
        old->subtreeChanged();
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    raw->setParent(this);
    subtreeChanged();
    Event added(EventType::ADDED, true);
    raw->dispatchEvent(added);
    bool onStage = stage() != nullptr;
    // A move between two parents that are both on stage, or both off it, sends no stage notice.
    if (onStage != wasOnStage) raw->stageChanged(onStage);
    return raw;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) throw std::invalid_argument("removeChild: the node is not a child of this container");
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    // This copy keeps the child alive while the listeners run and after the erase.
    std::shared_ptr<DisplayObject> child = children_[index];
    Event removed(EventType::REMOVED, true);
    child->dispatchEvent(removed);
    // A listener may have moved the child already.
    auto it = std::find(children_.begin(), children_.end(), child);
    // The search is by pointer because a listener may also have shifted the indexes.
    if (it == children_.end()) return child;
    bool wasOnStage = stage() != nullptr;
    children_.erase(it);
    child->setParent(nullptr);
    subtreeChanged();
    if (wasOnStage) child->stageChanged(false);
    return child;
}

// The loop tests the list afresh after each removal, so children added by a listener meanwhile are
// removed too.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    return childAt(index).get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// The index is the position after the move: with A, B, C, moving A to 2 gives B, C, A.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: the node is not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child of this container");
    std::swap(children_[ia], children_[ib]);
}

// Climbs the parent links from the node, so the cost is its depth and a null node gives false.
bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

void DisplayObjectContainer::stageChanged(bool onStage) {
    DisplayObject::stageChanged(onStage);
    // The copy keeps the loop valid if a child's stage change edits the list; children that have
    // left by then are skipped.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent() == this) c->stageChanged(onStage);
}

void DisplayObjectContainer::forEachChild(const std::function<void(const DisplayObject&)>& fn) const {
    for (const auto& c : children_) fn(*c);
}

Graphics& Sprite::graphics() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(this);
    return *graphics_;
}

// A const caller also gets a drawing tied to this sprite, so later changes to it reach
// contentChanged.
const Graphics& Sprite::graphics() const {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(const_cast<Sprite*>(this));
    return *graphics_;
}

void Sprite::setHitArea(std::shared_ptr<DisplayObject> h) {
    hitArea_ = std::move(h);
    contentChanged();
}

Rectangle Sprite::contentBounds() const {
    return graphics_ ? graphics_->bounds() : Rectangle{};
}

// No value means there is nothing to hit, which an empty rectangle could not tell apart from a
// drawing without size.
std::optional<Rectangle> Sprite::contentHitBounds() const {
    return graphics_ ? graphics_->hitBounds() : std::nullopt;
}

bool Sprite::hitTestContent(const Point& local) const {
    return graphics_ && graphics_->hitTest(local);
}

}  // namespace rt
