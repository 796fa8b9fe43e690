/*
 * Puts four dialogs through the same checks from one table, so that a broken rule shows under the
 * name of the dialog that breaks it. Each row of dialogCases() knows how to build its dialog, how
 * to open it and what its buttons must do. The tests step the harness to move the timeline and,
 * where the closing state matters, call play_loop() by hand, because the two are separate:
 * stepping moves the frames, while play_loop() turns a finished close into stat 0. The last test
 * looks only at the text of the error dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Pop/BackKeyMsgPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "PopWorld.h"
#include "engine/display/TextField.h"

namespace {

using namespace poptest;

struct ButtonCase {
    std::string name;
    std::string kind;  // "button": the button manager's, with its sound; "click": a plain click
    // The scaleX expected while the pointer is held down; 1 means that the button keeps its size,
    // as kiyakuBtn does.
    double scale;
    // What one tap must leave in buttonFlg when it starts at 0. The bits differ within a dialog,
    // so a handler wired to the wrong button shows.
    int bit;
};
struct DialogCase {
    std::string symbol;
    std::function<std::shared_ptr<BasePop>()> make;
    // Some rows cast the BasePop to their own class to reach a startPop that takes an argument.
    // The cast holds only because make in the same row builds that class, so change the two
    // together.
    std::function<void(BasePop&)> start;
    std::vector<ButtonCase> buttons;
};

std::vector<DialogCase> dialogCases() {
    return {
        {"RiyouKiyakuKakuninPop",
         [] { return std::make_shared<RiyouKiyakuKakuninPop>(); },
         [](BasePop& p) { p.startPop(); },
         {{"closeBtn", "button", 0.9, 1}, {"douiBtn", "button", 0.9, 2}, {"kiyakuBtn", "button", 1, 4}}},
        {"RiyouKiyakuPop",
         [] { return std::make_shared<RiyouKiyakuPop>(); },
         // the notice tab, so that the terms tab button takes taps
         [](BasePop& p) { static_cast<RiyouKiyakuPop&>(p).startPop(RiyouKiyakuPop::KIYAKU_KOSU); },
         {{"tojiruBtn", "button", 0.9, 1}, {"kiyakuBtn", "click", 1, 2}}},
        {"TitleMsgErrorRetryPop",
         [] { return std::make_shared<TitleMsgErrorRetryPop>(); },
         [](BasePop& p) { static_cast<TitleMsgErrorRetryPop&>(p).startPop(503); },
         {{"closeBtn", "button", 0.9, 1}, {"retryBtn", "button", 0.9, 2}}},
        {"BackKeyMsgPop",
         [] { return std::make_shared<BackKeyMsgPop>(); },
         [](BasePop& p) { p.startPop(); },
         {{"closeBtn", "button", 0.9, 1}, {"yesBtn", "button", 0.9, 2}}},
    };
}

class DialogProtocolTest : public PopWorldTest {
  protected:
    // The dialog is placed before it is started. The six steps then cover the way from the rest on
    // frame 2 to the open rest on frame 6, so callers get a dialog that takes taps.
    std::shared_ptr<BasePop> open(const DialogCase& c) {
        auto pop = c.make();
        place(pop);
        c.start(*pop);
        h().step(6);
        return pop;
    }
};

TEST_F(DialogProtocolTest, SharedTimelineRestsOnTwoOpensToSixClosesToThirteen) {
    for (auto& c : dialogCases()) {
        SCOPED_TRACE(c.symbol);
        auto pop = c.make();
        EXPECT_EQ(pop->totalFrames(), 13);
        EXPECT_EQ(pop->currentFrame(), 2);
        EXPECT_EQ(pop->stat, 0);
        h().step(3);
        EXPECT_EQ(pop->currentFrame(), 2);

        // Position and visibility are spoiled first, so that the checks below prove that starting
        // resets them.
        pop->setX(50);
        pop->setVisible(false);
        c.start(*pop);
        EXPECT_EQ(pop->stat, 1);
        EXPECT_TRUE(pop->visible());
        EXPECT_DOUBLE_EQ(pop->x(), 0);
        EXPECT_DOUBLE_EQ(pop->y(), 0);
        EXPECT_TRUE(pop->_mc->mouseChildren());
        h().step(10);
        EXPECT_EQ(pop->currentFrame(), 6);
        // On the open rest play_loop() must change nothing; stat goes to 0 only at the end of a
        // close.
        pop->play_loop();
        EXPECT_EQ(pop->stat, 1);

        pop->closePop();
        EXPECT_FALSE(pop->_mc->mouseChildren());
        EXPECT_FALSE(pop->_mc->mouseEnabled());
        EXPECT_EQ(pop->currentFrame(), 7);
        // closePop() has already jumped to 7, and 7 + 5 = 12 is one frame short of the end, so the
        // play_loop() below must still leave the dialog open and visible.
        h().step(5);
        EXPECT_EQ(pop->currentFrame(), 12);
        pop->play_loop();
        EXPECT_EQ(pop->stat, 1);
        EXPECT_TRUE(pop->visible());
        h().step(3);
        EXPECT_EQ(pop->currentFrame(), 13);
        pop->play_loop();
        EXPECT_EQ(pop->stat, 0);
        EXPECT_FALSE(pop->visible());
    }
}

TEST_F(DialogProtocolTest, EachButtonRegistersWithItsScaleAndATapLatchesItsBit) {
    for (auto& c : dialogCases()) {
        SCOPED_TRACE(c.symbol);
        auto pop = open(c);
        for (auto& b : c.buttons) {
            SCOPED_TRACE(b.name);
            auto* btn = pop->_mc->getChildByName(b.name);
            ASSERT_NE(btn, nullptr);
            // Cleared for each button, as a bit left from the one before would mix with the new
            // one: 1 and 2 would read as 3.
            pop->buttonFlg = 0;
            const int sounds = world.soundsPlayed("SE_BUTTON");
            const auto at = testsupport::centreOf(*btn);
            h().pointerDown(at.x, at.y);
            h().step(2);  // the press handler runs from the registry's 1 ms timer
            EXPECT_NEAR(btn->scaleX(), b.scale, 1e-9);
            h().pointerUp(at.x, at.y);
            h().step(2);
            EXPECT_EQ(pop->buttonFlg, b.bit);
            EXPECT_NEAR(btn->scaleX(), 1, 1e-9);
            EXPECT_EQ(world.soundsPlayed("SE_BUTTON") - sounds, b.kind == "button" ? 1 : 0);
        }
        world.root->removeChild(pop.get());
    }
}

TEST_F(DialogProtocolTest, NoButtonReactsWhileTheCloseSegmentPlays) {
    for (auto& c : dialogCases()) {
        SCOPED_TRACE(c.symbol);
        auto pop = open(c);
        pop->closePop();
        h().step();
        // The clip is now between frames 7 and 13, where each tap must be lost. buttonFlg is not
        // reset here, so the 0 expected below covers the whole life of the dialog.
        for (auto& b : c.buttons) tapOn(h(), *pop->_mc->getChildByName(b.name));
        h().step();
        EXPECT_EQ(pop->buttonFlg, 0);
        world.root->removeChild(pop.get());
    }
}

TEST_F(DialogProtocolTest, DeleteStopsEmptiesAndSweepsTheRegistrationsUnderIt) {
    for (auto& c : dialogCases()) {
        SCOPED_TRACE(c.symbol);
        // The registry may already hold entries of the world itself, so the test compares with
        // this count and not with zero.
        const std::size_t before = clicks().size();
        auto pop = c.make();
        EXPECT_GT(clicks().size(), before);
        c.start(*pop);
        h().step(2);
        // Two steps leave the opening unfinished. Without this check, the stopped timeline
        // expected after _delete() could simply have come to rest by itself.
        ASSERT_TRUE(pop->isPlaying());
        // A weak pointer, so that the test does not keep the button alive. If something else still
        // does, the button must at least have lost its children.
        std::weak_ptr<rt::DisplayObject> button = pop->_mc->childByName(c.buttons[0].name);
        pop->_delete();
        EXPECT_FALSE(pop->isPlaying());
        EXPECT_EQ(clicks().size(), before);  // every registration under it went
        EXPECT_EQ(pop->numChildren(), 0);
        EXPECT_EQ(pop->_mc, nullptr);
        if (auto b = button.lock()) {
            EXPECT_EQ(b->asContainer()->numChildren(), 0);
        }
    }
}

TEST_F(DialogProtocolTest, ErrorDialogShowsTheStatusOfTheLastAttempt) {
    struct Case {
        int code;
        std::string text;
    };
    // The negative code must appear with its sign like any other number; it is not taken to mean
    // that there is no code.
    for (auto& k : std::vector<Case>{{503, "エラーコード: 503"}, {-1, "エラーコード: -1"}}) {
        auto pop = std::make_shared<TitleMsgErrorRetryPop>();
        pop->startPop(k.code);
        EXPECT_EQ(pop->failedErrorCode, k.code);
        ASSERT_NE(pop->errorCodeText, nullptr);
        EXPECT_EQ(pop->errorCodeText->text(), k.text);
        EXPECT_FALSE(pop->errorCodeText->mouseEnabled());
    }
}

}  // namespace
