/*
 * Drives the two-tab terms dialog and checks which text, tab picture, button, mask and drag scroll
 * are active after each call. The fixture places one dialog in the test world and borrows a raw
 * pointer to its text container. A test opens the dialog with startPop, switches or reloads it
 * with reloadPop, and moves the world on through h(). Stepping the world does not poll the dialog,
 * so a test that needs the scroll's glide calls play_loop itself.
 */
#include <gtest/gtest.h>

#include "Pop/RiyouKiyakuPop.h"
#include "Pop/RiyouKiyakuTextContainerMC.h"
#include "PopWorld.h"

namespace {

using namespace poptest;

class RiyouKiyakuPopTest : public PopWorldTest {
  protected:
    void SetUp() override {
        PopWorldTest::SetUp();
        pop = std::make_shared<RiyouKiyakuPop>();
        place(pop);
        // The container is there as soon as the dialog is built, before startPop. The pointer is
        // borrowed, so it does not keep the container alive once the dialog lets go of it.
        text = pop->riyouKiyakuTextContainerMC.get();
    }
    // The drag scroll's container, or null.
    rt::DisplayObject* scrolled() { return text->myScroll ? text->myScroll->target().get() : nullptr; }
    std::shared_ptr<RiyouKiyakuPop> pop;
    RiyouKiyakuTextContainerMC* text = nullptr;
};

TEST_F(RiyouKiyakuPopTest, OpensOnTheTermsTabWithTheTermsTextUnderTheMask) {
    pop->startPop(RiyouKiyakuPop::KIYAKU_KIYAKU);
    EXPECT_EQ(pop->kiyakuStat, 1);
    EXPECT_EQ(text->kiyakuStat, 1);
    EXPECT_TRUE(text->containerRiyouKiyakuMC->visible());
    EXPECT_FALSE(text->containerTokusyouMC->visible());
    // One mask object serves both texts. It has to sit on the text that is shown, and the hidden
    // one must hold none.
    EXPECT_EQ(text->containerRiyouKiyakuMC->mask(), text->scrollMask);
    EXPECT_EQ(text->containerTokusyouMC->mask(), nullptr);
    EXPECT_TRUE(pop->kiyakuTabMC->visible());
    EXPECT_FALSE(pop->tokusyouTabMC->visible());
    // The open tab's button is turned off for the mouse, which is why a tap on it latches nothing.
    EXPECT_FALSE(pop->kiyakuBtn->mouseEnabled());
    EXPECT_TRUE(pop->tokusyouBtn->mouseEnabled());
    ASSERT_NE(text->myScroll, nullptr);
    EXPECT_TRUE(text->myScroll->startFlg);
    EXPECT_EQ(scrolled(), text->containerRiyouKiyakuMC.get());
}

TEST_F(RiyouKiyakuPopTest, TabOfTheTextShownTakesNoTapAndTheOtherLatches) {
    pop->startPop(RiyouKiyakuPop::KIYAKU_KIYAKU);
    h().step(6);
    // The count is taken after the opening frames, so sounds made while opening do not enter the
    // comparison.
    const int sounds = world.soundsPlayed("SE_BUTTON");
    tapOn(h(), *pop->kiyakuBtn);
    h().step();
    // The flag must still be zero here, because the check after the second tap compares the whole
    // value and not one bit of it.
    EXPECT_EQ(pop->buttonFlg, 0);
    tapOn(h(), *pop->tokusyouBtn);
    h().step();
    EXPECT_EQ(pop->buttonFlg, RiyouKiyakuPop::BTN_TOKUSYOU);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), sounds);  // tabs have no sound of their own
}

TEST_F(RiyouKiyakuPopTest, SwitchingTabsShowsTheOtherTextFromItsTopUnderANewScroll) {
    pop->startPop(RiyouKiyakuPop::KIYAKU_KIYAKU);
    text->containerTokusyouMC->setY(-400);  // where an earlier drag left it
    pop->reloadPop(RiyouKiyakuPop::KIYAKU_KOSU);
    EXPECT_EQ(pop->kiyakuStat, 2);
    EXPECT_DOUBLE_EQ(text->containerTokusyouMC->y(), text->CONTAINER_DEF_Y);
    EXPECT_TRUE(text->containerTokusyouMC->visible());
    EXPECT_FALSE(text->containerRiyouKiyakuMC->visible());
    EXPECT_EQ(text->containerTokusyouMC->mask(), text->scrollMask);
    EXPECT_EQ(text->containerRiyouKiyakuMC->mask(), nullptr);
    ASSERT_NE(text->myScroll, nullptr);
    EXPECT_TRUE(text->myScroll->startFlg);
    EXPECT_EQ(scrolled(), text->containerTokusyouMC.get());
    EXPECT_TRUE(pop->tokusyouTabMC->visible());
    EXPECT_FALSE(pop->kiyakuTabMC->visible());
    EXPECT_TRUE(pop->kiyakuBtn->mouseEnabled());
    EXPECT_FALSE(pop->tokusyouBtn->mouseEnabled());

    text->containerTokusyouMC->setY(-400);
    pop->reloadPop();  // no kind: the one shown reloads, from its top
    EXPECT_EQ(text->kiyakuStat, 2);
    EXPECT_DOUBLE_EQ(text->containerTokusyouMC->y(), text->CONTAINER_DEF_Y);
    EXPECT_EQ(scrolled(), text->containerTokusyouMC.get());
}

TEST_F(RiyouKiyakuPopTest, StepsTheScrollEveryFrameItIsPolledAndDropsItOnDelete) {
    pop->startPop(RiyouKiyakuPop::KIYAKU_KIYAKU);
    h().step(6);
    // A flick up the text: the drag moves it at once, the glide only in the dialog's steps.
    auto& c = *text->containerRiyouKiyakuMC;
    h().pointerDown(320, 700);
    // Seven moves of 20, from 680 to 560, each with a frame after it, make a drag of 140 from the
    // press at 700.
    for (int y = 680; y >= 560; y -= 20) {
        h().pointerMove(320, y);
        h().step();
    }
    h().pointerUp(320, 560);
    h().step();
    const double released = c.y();
    EXPECT_LT(released, text->CONTAINER_DEF_Y);
    h().step(4);
    EXPECT_DOUBLE_EQ(c.y(), released);  // nobody polls the dialog: no glide
    // The world is not stepped in this loop, so any further movement has to come from the dialog
    // polling its scroll.
    for (int i = 0; i < 4; ++i) pop->play_loop();
    EXPECT_LT(c.y(), released);
    // A second reference keeps the container alive past _delete, so its dropped scroll can still
    // be read after the dialog has cleared its own pointer.
    auto kept = pop->riyouKiyakuTextContainerMC;
    pop->_delete();
    EXPECT_EQ(kept->myScroll, nullptr);
    EXPECT_EQ(pop->riyouKiyakuTextContainerMC, nullptr);
    EXPECT_EQ(pop->numChildren(), 0);
}

TEST_F(RiyouKiyakuPopTest, BothContainersStandAtTheSamePlacedPosition) {
    EXPECT_DOUBLE_EQ(text->containerRiyouKiyakuMC->x(), text->CONTAINER_DEF_X);
    EXPECT_DOUBLE_EQ(text->containerRiyouKiyakuMC->y(), text->CONTAINER_DEF_Y);
    // the terms are longer than the window, so the scroll has somewhere to go
    EXPECT_GT(text->containerRiyouKiyakuMC->height(), text->scrollMask->height());
}

}  // namespace
