#pragma once
// What was worked out once about each node of an untyped list (its casts, its kind), kept per
// slot while the slot holds the same node, so that per-frame loops need not cast again.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

template <class V>
class NodeMemo {
  public:
    // The value for the node in the given slot, worked out by compute(node) when the slot is new
    // or holds another node than last time. The node must not be null.
    template <class F>
    const V& get(std::size_t slot, const std::shared_ptr<rt::DisplayObject>& node, F&& compute) {
        if (slot >= entries_.size()) entries_.resize(slot + 1);
        Entry& e = entries_[slot];
        // The weak handle keeps the node's control block, so no other node can share it: the
        // same owner is the same node.
        if (!e.known || e.owner.owner_before(node) || node.owner_before(e.owner)) {
            e.value = compute(*node);
            e.owner = node;
            e.known = true;
        }
        return e.value;
    }

  private:
    struct Entry {
        std::weak_ptr<rt::DisplayObject> owner;
        V value{};
        bool known = false;
    };
    std::vector<Entry> entries_;
};
