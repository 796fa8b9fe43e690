/*
 * Drives the video loading overlay through a headless runtime: real pointer input cancels it, and
 * closing and showing it again must clear the cancelled state. A second case builds it per
 * language, off the stage, and checks its panel page and starting position.
 */
#include <gtest/gtest.h>

#include "corvane/pop/DefaultVideoLoading.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "support/Taps.h"

namespace {

using corvane::DefaultVideoLoading;

struct OverlayWorld {
    OverlayWorld() {
        root = std::make_shared<rt::Sprite>();
        rt::Stage::of(h.runtime()).addChild(root);
        root->addChild(overlay.nodePtr());
    }
    rt::Headless h;
    DefaultVideoLoading overlay{"ja"};
    std::shared_ptr<rt::Sprite> root;
};

TEST(DefaultVideoLoading, AReleaseOnTheCancelControlCancelsAndTheNextShowStartsAfresh) {
    OverlayWorld w;
    // This sibling starts above the overlay, so the index check below passes only if show() moves
    // the overlay to the top.
    w.root->addChild(std::make_shared<rt::Sprite>());  // added after the overlay
    w.overlay.show();
    EXPECT_EQ(w.root->getChildIndex(&w.overlay.node()), w.root->numChildren() - 1);
    EXPECT_TRUE(w.overlay.node().visible());
    EXPECT_TRUE(w.overlay.node().isPlaying());
    const rt::Point c = testsupport::centreOf(*w.overlay.cancelButton());
    // A press on the control released elsewhere does not cancel.
    w.h.pointerDown(c.x, c.y);
    w.h.step();
    // The press began on the control but ends at (20, 20), away from it, so the overlay must stay
    // uncancelled until the full tap below.
    w.h.pointerUp(20, 20);
    w.h.step();
    EXPECT_FALSE(w.overlay.isCancel());
    w.h.tap(c.x, c.y);
    EXPECT_TRUE(w.overlay.isCancel());
    w.overlay.close();
    EXPECT_FALSE(w.overlay.node().visible());
    EXPECT_EQ(w.overlay.node().currentFrame(), 1);
    EXPECT_FALSE(w.overlay.node().isPlaying());
    w.overlay.show();
    EXPECT_FALSE(w.overlay.isCancel());
}

TEST(DefaultVideoLoading, ThePanelShowsJapaneseForJaAndEnglishForAnyOtherLanguage) {
    rt::Headless h;
    struct Case {
        const char* lang;
        const char* page;
    };
    // "fr" stands for a language without a page of its own and must fall back to "en".
    for (const Case& c : {Case{"ja", "ja"}, Case{"en", "en"}, Case{"fr", "en"}}) {
        DefaultVideoLoading overlay(c.lang);
        EXPECT_EQ(overlay.popBase().currentLabel(), c.page) << c.lang;
        EXPECT_FALSE(overlay.node().visible());
        EXPECT_DOUBLE_EQ(overlay.node().x(), 320);
        EXPECT_DOUBLE_EQ(overlay.node().y(), 560);
    }
}

}  // namespace
