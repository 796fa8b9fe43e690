/*
 * Checks a cache that keeps, per numbered slot, a value worked out from a display node. The tests
 * hand get() a counting functor, so a hit leaves the count alone and a miss adds one. The functor
 * goes in through std::ref, which keeps the count in the test's own object even if get() copies
 * its argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "field/NodeMemo.h"

namespace {

using Node = std::shared_ptr<rt::DisplayObject>;

Node named(const std::string& name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

struct Counting {
    int calls = 0;
    std::string operator()(rt::DisplayObject& n) {
        ++calls;
        return n.name();
    }
};

TEST(NodeMemo, WorksANodeOutOnceWhileItsSlotHoldsIt) {
    NodeMemo<std::string> memo;
    Counting count;
    const Node a = named("a");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(memo.get(1, a, std::ref(count)), "a");
    EXPECT_EQ(count.calls, 1);
}

TEST(NodeMemo, WorksAgainWhenTheSlotHoldsAnotherNode) {
    NodeMemo<std::string> memo;
    Counting count;
    const Node a = named("a"), b = named("b");
    EXPECT_EQ(memo.get(3, a, std::ref(count)), "a");
    EXPECT_EQ(memo.get(3, b, std::ref(count)), "b");
    // Going back to a is a miss again, since a slot remembers its latest node alone: a, b, a makes
    // three calls.
    EXPECT_EQ(memo.get(3, a, std::ref(count)), "a");
    EXPECT_EQ(count.calls, 3);
}

TEST(NodeMemo, KeepsSlotsApart) {
    NodeMemo<std::string> memo;
    Counting count;
    const Node a = named("a"), b = named("b");
    EXPECT_EQ(memo.get(0, a, std::ref(count)), "a");
    EXPECT_EQ(memo.get(7, b, std::ref(count)), "b");
    EXPECT_EQ(memo.get(0, a, std::ref(count)), "a");
    EXPECT_EQ(memo.get(7, b, std::ref(count)), "b");
    EXPECT_EQ(count.calls, 2);
}

// A node that died and one made after it, wherever it lands in memory, is a new node.
TEST(NodeMemo, NeverTakesANewNodeForADeadOne) {
    NodeMemo<std::string> memo;
    Counting count;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "n" + std::to_string(i);
        Node n = named(name);
        EXPECT_EQ(memo.get(2, n, std::ref(count)), name);
        // Frees the node before the next is made, so the allocator may hand out the same address
        // again; a memo comparing bare addresses could then return the previous name.
        n.reset();
    }
    EXPECT_EQ(count.calls, 20);
}

}  // namespace
