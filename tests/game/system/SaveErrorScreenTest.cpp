/*
 * Checks the save error screen in two halves: the state it keeps by itself, with no view attached,
 * and the display that draws that state over the root sprite. The first tests call show,
 * showNotice and pressButton directly and read the result back. The later ones attach a display,
 * either through the store's environment or with setView, and step headless frames to see it
 * return to the top of the root's children. A suspended flag, read by callback, holds that back.
 */
#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "support/SaveStoreFixture.h"
#include "system/SaveErrorDisplay.h"

namespace {

TEST(SaveErrorScreen, TheButtonCarriesOnlyTheHandlerOfTheScreenNowShown) {
    SaveErrorScreen screen;
    int first = 0, second = 0;
    screen.show("one<br>two", "retry", [&] { ++first; });
    EXPECT_EQ(screen.lines(), (std::vector<std::string>{"one", "two"}));
    screen.pressButton();
    // The second show replaces the handler of the first. Pressing now raises only second, so both
    // counters end at 1.
    screen.show("three", "again", [&] { ++second; });
    screen.pressButton();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    screen.show("no button");
    screen.pressButton();
    EXPECT_FALSE(screen.hasButton());
    // The press on a screen without a button ran neither handler; had an old one been kept, the
    // sum would be 3.
    EXPECT_EQ(first + second, 2);
}

TEST(SaveErrorScreen, ANoticeIsWithdrawnButTheScreenStays) {
    SaveErrorScreen screen;
    screen.showNotice("writing fails");
    EXPECT_TRUE(screen.shown());
    EXPECT_TRUE(screen.showsNotice());
    EXPECT_FALSE(screen.hasButton());
    EXPECT_EQ(screen.message(), "writing fails");
    screen.withdrawNotice();
    EXPECT_FALSE(screen.shown());

    // The screen replaces a notice, takes no notice over it and is not withdrawn.
    int pressed = 0;
    screen.showNotice("writing fails");
    screen.show("blocked", "ok", [&] { ++pressed; });
    EXPECT_FALSE(screen.showsNotice());
    // This notice comes while a blocking screen is up, so it is dropped, and withdrawNotice then
    // finds no notice to take away. The press afterwards shows that the button's handler survived
    // both calls.
    screen.showNotice("writing fails again");
    screen.withdrawNotice();
    EXPECT_TRUE(screen.shown());
    EXPECT_EQ(screen.message(), "blocked");
    screen.pressButton();
    EXPECT_EQ(pressed, 1);
}

class SaveErrorDisplayTest : public save_test::SaveStoreTest {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    bool suspended = false;

    SaveErrorDisplayTest() { rt::Stage::of(h.runtime()).addChild(root); }
    std::shared_ptr<SaveErrorDisplay> display() {
        return std::make_shared<SaveErrorDisplay>(root, [this] { return suspended; });
    }
};

TEST_F(SaveErrorDisplayTest, TheScreenStaysOnTopOfTheRootEveryFrameExceptWhileSuspended) {
    auto view = display();
    auto env = environment();
    env.errorView = view;
    // The faults are set before the store is built, because the constructor opens the save and it
    // is that opening which has to fail.
    storage->setFaults(rt::StorageFaults{1000, {}, {}});
    MySqlLite so("vemo", env);
    ASSERT_TRUE(so.oneSQL().errorScreen().shown());
    ASSERT_EQ(view->node()->parent(), root.get());
    EXPECT_TRUE(view->node()->visible());
    EXPECT_EQ(root->getChildIndex(view->node().get()), root->numChildren() - 1);

    // A dialog opened later goes on top; the next frame puts the screen back above it.
    root->addChild(std::make_shared<rt::Sprite>());
    h.step();
    EXPECT_EQ(root->getChildIndex(view->node().get()), root->numChildren() - 1);

    suspended = true;
    root->addChild(std::make_shared<rt::Sprite>());
    h.step();
    EXPECT_NE(root->getChildIndex(view->node().get()), root->numChildren() - 1);
    suspended = false;
    h.step();
    EXPECT_EQ(root->getChildIndex(view->node().get()), root->numChildren() - 1);
}

TEST_F(SaveErrorDisplayTest, ANoticeIsDrawnUntilItIsWithdrawn) {
    auto view = display();
    SaveErrorScreen screen;
    screen.setView(view);
    screen.showNotice("データの書き込みに失敗しました。");
    ASSERT_EQ(view->node()->parent(), root.get());
    EXPECT_TRUE(view->node()->visible());
    EXPECT_FALSE(view->button()->visible());
    root->addChild(std::make_shared<rt::Sprite>());
    h.step();
    EXPECT_EQ(root->getChildIndex(view->node().get()), root->numChildren() - 1);
    screen.withdrawNotice();
    EXPECT_FALSE(view->node()->visible());
}

TEST_F(SaveErrorDisplayTest, NothingIsAddedWhileTheDatabaseIsFine) {
    auto view = display();
    auto env = environment();
    env.errorView = view;
    MySqlLite so("vemo", env);
    EXPECT_EQ(view->node()->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
}

}  // namespace
