// The conversation box's tags of the opening's turtle and guide arrow, the encyclopedia gift, the
// hunt-button tutorial, the help pages read for a tutorial and the hand-offs to the dress-up gacha,
// the hit-point offer, the quest dialog's close and the shutter flash.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using T = KaiwaTutorial;

// Builds one conversation row for open(). An empty tag makes a plain text row. The sound goes in
// under K_SE even when it is empty, so a row without a sound still carries the key.
KaiwaRow row(const std::string& tag, const std::string& text = "", const std::string& se = "") {
    return storyRow(tag, text, "", {{K_SE, se}});
}

// The recording owner, which also records the tutorial steps asked of the scene.
class TutorialOwner : public KaiwaOwnerDouble {
  public:
    // Records the step before running the hook, so the hook already finds it in steps. The answer
    // then depends on the step: questPopClose reports questPopOpen, every other step reports
    // playable.
    bool kaiwaTutorial(KaiwaTutorial step, int arg) override {
        steps.push_back({step, arg});
        if (onStep) onStep(step);
        return step == T::questPopClose ? questPopOpen : playable;
    }
    std::vector<std::pair<KaiwaTutorial, int>> steps;
    // Runs in the middle of the box's own call, which lets a test read the box's state at the
    // moment the step is asked. It may stay empty.
    std::function<void(KaiwaTutorial)> onStep;
    bool playable = true;      // the scene has what the step plays on
    bool questPopOpen = true;  // a quest dialog is open
};

class KaiwaTutorialTags : public KaiwaBoxWorld<TutorialOwner> {
  protected:
    // One frame, then the text the box shows once typed, or "" once the box has gone.
    std::string typed() {
        // This frame lets the box act on what the test has just changed, such as otherStep or a
        // figure's spin count, before its text is read.
        frames(1);
        return KaiwaBoxWorld::typed();
    }
    // Frames until the text box has faded in fully.
    void settle() {
        // The cap of 20 frames keeps a box that never fades in from hanging the test; the loop
        // then simply ends with alpha still below 1.
        for (int i = 0; i < 20 && box->kaiwaBoxMC->alpha() < 1; ++i) frames(1);
    }
};

TEST_F(KaiwaTutorialTags, SilentStepsAskTheSceneAndGoOnWithoutTheRowsSoundOrText) {
    struct Case {
        const char* tag;
        KaiwaTutorial step;
        bool playable;
    };
    // The last two cases repeat tags from the top with playable false. They expect the same
    // results, so the scene's refusal must not hold the conversation up.
    const Case cases[] = {{"event_kame_head_out", T::kameHeadOut, true},
                          {"event_kame_head_in", T::kameHeadIn, true},
                          {"event_kame_guide_mori", T::guideStart, true},
                          {"event_kame_guide_mori_end", T::guideEnd, true},
                          {"event_kaihukuPopStart", T::kaihukuPop, true},
                          // A field without the opening's turtle: the conversation still goes on.
                          {"event_kame_head_out", T::kameHeadOut, false},
                          {"event_kame_guide_mori", T::guideStart, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.playable ? "" : " (nothing to play on)"));
        fresh();
        // Must be set before open(), because the step has already been asked by the time open()
        // returns.
        owner.playable = c.playable;
        // The first row's text must never show and its sound must never play; the second row's
        // text proves that the conversation moved on.
        open({row(c.tag, "見えない", "SE_clear"), row("", "つぎ")});
        EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{c.step, 0}}));
        EXPECT_EQ(typed(), "つぎ");
        EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
    }
}

TEST_F(KaiwaTutorialTags, SoundedStepsAskTheSceneAndGoOnWithTheRowsSound) {
    struct Case {
        const char* tag;
        KaiwaTutorial step;
    };
    // These rows have the same shape as the silent ones above, but here the row's sound must play
    // exactly once, while its text still stays hidden.
    for (const Case& c :
         {Case{"event_tut_target", T::targetDisp}, Case{"event_shutter_flash", T::shutterFlash}}) {
        SCOPED_TRACE(c.tag);
        fresh();
        open({row(c.tag, "見えない", "SE_clear"), row("", "つぎ")});
        EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{c.step, 0}}));
        EXPECT_EQ(world->soundsPlayed("SE_clear"), 1);
        EXPECT_EQ(typed(), "つぎ");
    }
}

TEST_F(KaiwaTutorialTags, ANameThatDiffersByCaseOrABlankIsAnOrdinaryTextRow) {
    // Each name misses a real tag by one letter's case or one blank at either end, for example
    // event_getzukan against event_getZukan. Tags therefore have to match exactly, with no
    // trimming or case folding.
    for (const char* tag : {"event_getzukan", "event_tut_uroko ", "Event_kisekae_open",
                            " event_questpopclose", "event_tut_huntbtn", "event_shutter_Flash"}) {
        SCOPED_TRACE(std::string("[") + tag + "]");
        fresh();
        open({row(tag, "ふつうの行"), row("", "つぎ")});
        EXPECT_EQ(typed(), "ふつうの行");
        EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
        EXPECT_TRUE(owner.steps.empty());
        tapNext();
        EXPECT_EQ(typed(), "つぎ");
    }
}

TEST_F(KaiwaTutorialTags, EachHelpTutorialOpensItsCategoryAndWaitsOnlyForItsClose) {
    struct Case {
        const char* tag;
        int category;
        int stat;
    };
    // The uroko and area helps share one wait state, so only the category, 7 or 8, tells them
    // apart.
    const Case cases[] = {{"event_tut_uroko", 7, KaiwaBoxPop::STAT_EVENT_TUT_UROKO},
                          {"event_tut_area", 8, KaiwaBoxPop::STAT_EVENT_TUT_UROKO},
                          {"event_tut_item", 9, KaiwaBoxPop::STAT_EVENT_TUT_ITEM},
                          {"event_tut_quest2", 4, KaiwaBoxPop::STAT_EVENT_TUT_QUE2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        // A close left over from an earlier hand-off must not end the wait.
        beforeFirstRow = [](KaiwaBoxPop& b) { b.otherStep = 1; };
        open({row(c.tag, "見えない", "SE_clear"), row("", "よんだね")});
        EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{T::help, c.category}}));
        EXPECT_EQ(box->storyStat, c.stat);
        // The leftover 1 set before the first row has been cleared on entering the wait; otherwise
        // it would count as this help's close.
        EXPECT_EQ(box->otherStep, 0);
        frames(100);
        tapNext();
        EXPECT_EQ(box->storyStat, c.stat) << "nothing but the help's close ends the wait";
        EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->alpha(), 0) << "the text box has faded out";
        // The next frame, run inside typed(), sees the 1, goes on to the following row and sets
        // otherStep back to 0.
        box->otherStep = 1;  // the help opened for the tutorial closes
        EXPECT_EQ(typed(), "よんだね");
        EXPECT_EQ(box->otherStep, 0);
        EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
    }
}

TEST_F(KaiwaTutorialTags, TheEncyclopediaGiftSpinsTheSecondFigureAndGoesOnOnceTheSpinPassesFortyTwo) {
    auto doctor = std::make_shared<rt::Sprite>();
    // The figure has to be in place before the first row runs, since that row starts the spin
    // during open().
    beforeFirstRow = [&](KaiwaBoxPop& b) { b.setNpc(owner.friendMC, doctor); };
    open({row("event_getZukan", "見えない"), row("", "ずかんだよ")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_GET_ZUKAN);
    EXPECT_EQ(owner.figureOps, (std::vector<std::pair<const rt::DisplayObject*, KaiwaFigureOp>>{
                                   {doctor.get(), KaiwaFigureOp::changeKaiten}}));
    EXPECT_EQ(world->soundsPlayed("SE_doramuroru"), 1);
    // The comparison is strict: at 42 neither frames nor a tap end the wait, at 43 the next frame
    // does.
    owner.kaitenCnt[doctor.get()] = 42;
    frames(3);
    tapNext();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_GET_ZUKAN) << "a spin of 42 frames has not passed";
    owner.kaitenCnt[doctor.get()] = 43;
    EXPECT_EQ(typed(), "ずかんだよ");
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
}

TEST_F(KaiwaTutorialTags, TheHuntButtonTutorialMovesTheBoxOnlyOnceItHasFadedOutAndBringsItBack) {
    open({row("", "はじめ"), row("event_tut_huntBtn", "", "SE_kiraan"), row("", "このボタン"),
          row("event_tut_tagetHuntEnd", "", "SE_clear"), row("", "おわり")});
    EXPECT_EQ(typed(), "はじめ");
    settle();
    const double restY = box->kaiwaBoxMCDefY;
    // Any leftover value, not just 1, must be back at 0 once the tag's row begins.
    box->otherStep = 3;
    tapNext();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE);
    EXPECT_EQ(box->otherStep, 0);
    // Fading: nothing shown or moved yet.
    int fadeFrames = 0;
    // The checks run before each frame, so they cover every frame still in the fading state. The
    // step, the move and the backdrop are expected only after the state has changed.
    while (box->storyStat == KaiwaBoxPop::STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE && fadeFrames < 20) {
        EXPECT_TRUE(owner.steps.empty()) << "frame " << fadeFrames;
        EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->y(), restY);
        frames(1);
        ++fadeFrames;
    }
    EXPECT_GT(fadeFrames, 1) << "the box fades out over several frames first";
    EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{T::huntMihonDisp, 0}}));
    // A smaller y is higher on the screen, so the box now sits 320 above its resting place.
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->y(), restY - 320);
    EXPECT_TRUE(box->mihonHaikei->visible());
    EXPECT_DOUBLE_EQ(box->mihonHaikei->alpha(), 0.2);
    EXPECT_EQ(world->soundsPlayed("SE_kiraan"), 1);
    EXPECT_EQ(typed(), "このボタン");
    settle();
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->alpha(), 1) << "the raised box fades in";

    // Emptied so that the next comparison holds only the steps asked by the closing tag.
    owner.steps.clear();
    tapNext();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2);
    // Both hides are asked at the tap itself and in this order, while the box's return and the
    // row's sound wait for the fade to finish.
    EXPECT_EQ(owner.steps,
              (std::vector<std::pair<KaiwaTutorial, int>>{{T::huntMihonHide, 0}, {T::targetHide, 0}}));
    EXPECT_FALSE(box->mihonHaikei->visible());
    EXPECT_DOUBLE_EQ(box->mihonHaikei->alpha(), 0);
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->y(), restY - 320) << "it stays up until it has faded out";
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
    for (int i = 0; i < 20 && box->storyStat == KaiwaBoxPop::STAT_EVENT_TUT_HUNTBTN_DISP_CHANGE_2; ++i) {
        EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->y(), restY - 320) << "it stays up until it has faded out";
        frames(1);
    }
    EXPECT_EQ(typed(), "おわり");
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->y(), restY);
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 1);
}

TEST_F(KaiwaTutorialTags, TheDressUpGachaOpensOverTheNextRowAlreadyTyping) {
    // No row has the index -1, so the test fails if the hook is never called.
    int rowWhenOpened = -1;
    bool typingWhenOpened = false;
    owner.onStep = [&](KaiwaTutorial step) {
        if (step != T::kisekaeGacha) return;
        rowWhenOpened = box->currentKaiwaNo;
        typingWhenOpened = box->textWrite->isStart();
    };
    open({row("event_kisekae_open", "見えない", "SE_clear"), row("", "えらんでね")});
    EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{T::kisekaeGacha, 0}}));
    // getKaiwaDataNo(1001) gives the index of the tag's row, the first one opened here. One more
    // means that the box had already moved to the second row when the gacha was asked for.
    EXPECT_EQ(rowWhenOpened, box->getKaiwaDataNo(1001) + 1);
    EXPECT_TRUE(typingWhenOpened);
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
    EXPECT_EQ(typed(), "えらんでね");
}

TEST_F(KaiwaTutorialTags, TheQuestCloseGoesOnWhenTheDialogIsOpenAndOtherwiseWaitsForATap) {
    for (const bool questOpen : {true, false}) {
        SCOPED_TRACE(questOpen ? "quest dialog open" : "no quest dialog");
        fresh();
        // This becomes the scene's answer to questPopClose, and that answer decides whether the
        // box goes on by itself or waits.
        owner.questPopOpen = questOpen;
        open({row("event_questpopclose", "見えない", "SE_clear"), row("", "つぎ")});
        EXPECT_EQ(owner.steps, (std::vector<std::pair<KaiwaTutorial, int>>{{T::questPopClose, 0}}));
        EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
        if (questOpen) {
            EXPECT_EQ(typed(), "つぎ");
            continue;
        }
        frames(10);
        EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
        // Without a dialog the box stays on the tag's own row, yet it must not show that row's
        // text; only the tap leads to the next one.
        EXPECT_EQ(box->currentKaiwaNo, box->getKaiwaDataNo(1001));
        EXPECT_NE(box->kaiwaBoxMC->honbunText->text(), "見えない");
        tapNext();
        EXPECT_EQ(typed(), "つぎ");
    }
}

}  // namespace
