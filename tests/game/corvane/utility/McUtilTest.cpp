#include <gtest/gtest.h>

#include "corvane/utility/McUtil.h"
#include "support/ClipTree.h"

namespace {

using cliptree::ClipTree;
using corvane::McUtil;

class McUtilTest : public ::testing::Test {
  protected:
    rt::Headless h;
    ClipTree t{h};
};

TEST_F(McUtilTest, StopAndPlayWalkThroughPlainContainersAndKeepTheFrames) {
    McUtil::stopAllMovieClips(*t.root);
    for (auto* mc : t.clips()) {
        EXPECT_FALSE(mc->isPlaying()) << mc->name();
        EXPECT_EQ(mc->currentFrame(), 3) << mc->name();
    }
    h.step(2);
    for (auto* mc : t.clips()) EXPECT_EQ(mc->currentFrame(), 3) << mc->name();

    McUtil::playAllMovieClips(*t.root);
    for (auto* mc : t.clips()) EXPECT_TRUE(mc->isPlaying()) << mc->name();
    h.step();
    for (auto* mc : t.clips()) EXPECT_EQ(mc->currentFrame(), 4) << mc->name();
}

TEST_F(McUtilTest, StopFromASubtreeLeavesTheRestPlaying) {
    McUtil::stopAllMovieClips(*t.child);
    EXPECT_FALSE(t.child->isPlaying());
    EXPECT_FALSE(t.grandchild->isPlaying());
    EXPECT_TRUE(t.root->isPlaying());
    EXPECT_TRUE(t.inBox->isPlaying());
}

TEST_F(McUtilTest, StopWithChildrenRewindsOnlyTheClipsOwnChildClips) {
    t.grandchild->gotoAndPlay(4);
    McUtil::stopAllMovieClipsWithChildren(t.root.get(), true);
    EXPECT_FALSE(t.root->isPlaying());
    EXPECT_EQ(t.root->currentFrame(), 3);
    EXPECT_FALSE(t.child->isPlaying());
    EXPECT_EQ(t.child->currentFrame(), 1);
    EXPECT_FALSE(t.grandchild->isPlaying());
    EXPECT_EQ(t.grandchild->currentFrame(), 4);
    // A plain container is not entered: its clip plays on.
    EXPECT_TRUE(t.inBox->isPlaying());
}

TEST_F(McUtilTest, StopWithChildrenWithoutRewindStopsWhereTheyStand) {
    McUtil::stopAllMovieClipsWithChildren(t.root.get());
    EXPECT_EQ(t.child->currentFrame(), 3);
    EXPECT_FALSE(t.child->isPlaying());
    EXPECT_FALSE(t.grandchild->isPlaying());
    McUtil::stopAllMovieClipsWithChildren(nullptr, true);  // none is ignored
}

TEST_F(McUtilTest, RemoveChildDontReviveEmptiesAndHidesTheClipInPlace) {
    McUtil::removeChildDontRevive(*t.child);
    EXPECT_FALSE(t.child->visible());
    EXPECT_EQ(t.child->numChildren(), 0);
    EXPECT_FALSE(t.child->isPlaying());
    EXPECT_FALSE(t.grandchild->isPlaying());
    EXPECT_EQ(t.grandchild->parent(), nullptr);
    EXPECT_EQ(t.child->parent(), t.root.get());
    EXPECT_EQ(t.root->getChildIndex(t.child.get()), 1);
}

TEST_F(McUtilTest, TapSwitches) {
    struct Case {
        bool enable;
        bool withChildren;
        bool own, children;
    };
    const Case cases[] = {
        {false, true, false, false},
        {false, false, false, true},
        {true, true, true, true},
        {true, false, true, false},
    };
    for (const auto& c : cases) {
        // Start from the opposite of what is asked, children's switch opposite too.
        t.child->setMouseEnabled(!c.enable);
        t.child->setMouseChildren(!c.enable);
        if (c.enable)
            McUtil::enableTap(t.child.get(), c.withChildren);
        else
            McUtil::disableTap(t.child.get(), c.withChildren);
        EXPECT_EQ(t.child->mouseEnabled(), c.own) << c.enable << c.withChildren;
        EXPECT_EQ(t.child->mouseChildren(), c.children) << c.enable << c.withChildren;
    }
    McUtil::enableTap(nullptr);
    McUtil::disableTap(nullptr, false);
}

TEST_F(McUtilTest, TapAllSkipsAbsentEntries) {
    McUtil::disableTapAll({t.child.get(), nullptr, t.box.get()});
    EXPECT_FALSE(t.child->mouseEnabled());
    EXPECT_FALSE(t.box->mouseChildren());
    EXPECT_TRUE(t.root->mouseEnabled());
    McUtil::enableTapAll({nullptr, t.box.get()}, false);
    EXPECT_TRUE(t.box->mouseEnabled());
    EXPECT_FALSE(t.box->mouseChildren());
}

TEST_F(McUtilTest, GlobalPointIsTheOriginOnTheRoot) {
    t.root->setX(100);
    t.root->setY(50);
    t.root->setScale(2);
    t.child->setX(10);
    t.child->setY(-5);
    t.grandchild->setX(1);
    const rt::Point p = McUtil::globalPoint(*t.grandchild);
    EXPECT_DOUBLE_EQ(p.x, 100 + 2 * 11);
    EXPECT_DOUBLE_EQ(p.y, 50 - 2 * 5);
}

}  // namespace
