// The ending over the real root, frame by frame at the root's frame rate: the white cover, the
// logo, 90 seconds of credits with the slides on exact credit frames, the closing words with
// the days since the first launch, and buttons that take taps only once everything has shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Main.h"
#include "Pop/EndingPop.h"
#include "PopWorld.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/StatusManager.h"
#include "mc/SlideShowMC.h"

namespace {

using poptest::PopWorldTest;

class EndingPopTest : public PopWorldTest {
  protected:
    void SetUp() override {
        // Drawn before the root starts, so that the figures' pictures are made.
        renderer = std::make_unique<rt::SdlRenderer>(h().runtime(), 640, 1120);
        PopWorldTest::SetUp();
        StatusManager& sm = world.sm();
        sm.playerName = "ナギサ";
        // Begun on 2025-12-30 at 09:15 local time; the clock stands later.
        sm.startDayDateYear = 2025;
        sm.startDayDateMonth = 11;
        sm.startDayDateDate = 30;
        sm.startDayDateHour = 9;
        sm.startDayDateMin = 15;
    }
    int64_t startMs() const {
        const StatusManager& sm = const_cast<EndingPopTest*>(this)->world.sm();
        return rt::Runtime::current().calendar().fromParts(sm.startDayDateYear, sm.startDayDateMonth,
                                                           sm.startDayDateDate, sm.startDayDateHour,
                                                           sm.startDayDateMin);
    }
    std::shared_ptr<EndingPop> open() {
        auto pop = std::make_shared<EndingPop>();
        place(pop);
        pop->startPop();
        h().step(6);  // the opening frames; the dialog's own step has not run yet
        return pop;
    }
    // One frame of the dialog as its owner runs it; returns the number of frames run so far.
    int frame(EndingPop& p) {
        p.play_loop();
        return ++frames;
    }
    void shot(const std::string& name) {
        renderer->renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "ending";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->savePng((dir / name).string()));
    }
    std::unique_ptr<rt::SdlRenderer> renderer;
    int frames = 0;
};

TEST(EndingDays, WholeDaysOf24HoursAndQuestionMarksBeforeTheStart) {
    const int64_t start = 1767000000000;
    const int64_t hour = 3600 * 1000;
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                     {23 * hour + 59 * 60 * 1000, "0"},
                                                     {24 * hour, "1"},
                                                     {47 * hour, "1"},
                                                     {48 * hour, "2"},
                                                     {-1, "?????"},
                                                     {-30 * 24 * hour, "?????"}};
    for (auto [offset, text] : cases)
        EXPECT_EQ(EndingPop::elapsedDaysText(start, start + offset), text) << offset;
}

TEST_F(EndingPopTest, TheDaysLineAndTheCreditsNameThePlayerFixedWhenOpened) {
    world.h.clock().setUnixMs(startMs() + (24 * 3 + 5) * 3600 * 1000LL);
    auto p = open();
    EXPECT_EQ(p->dateStr, "ナギサがこの海に来てから<br>3日");
    world.h.clock().setUnixMs(startMs() + 40LL * 24 * 3600 * 1000);
    for (int i = 0; i < 10; ++i) frame(*p);
    EXPECT_EQ(p->dateStr, "ナギサがこの海に来てから<br>3日");
    auto in = std::dynamic_pointer_cast<rt::TextField>(p->endRollMC->childByName("inText"));
    ASSERT_NE(in, nullptr);
    EXPECT_NE(in->text().find("ナギサ"), std::string::npos);
    EXPECT_EQ(in->text().find("player"), std::string::npos);

    world.h.clock().setUnixMs(startMs() - 60 * 1000);
    auto early = std::make_shared<EndingPop>();
    EXPECT_EQ(early->dateStr, "ナギサがこの海に来てから<br>?????日");
    early->_delete();
}

// A name that reads as markup is the player's name all the same: the days line and the credits
// draw it as the letters it is, at the line's own size, and the line still breaks where it does.
TEST_F(EndingPopTest, ANameWithMarkupIsDrawnAsText) {
    world.sm().playerName = "<font size='70'>ナギサ";
    world.h.clock().setUnixMs(startMs() + (24 * 3 + 5) * 3600 * 1000LL);
    auto p = open();
    EXPECT_EQ(p->dateText->text(), "<font size='70'>ナギサがこの海に来てから\r3日");
    EXPECT_EQ(p->dateText->htmlText().find("SIZE=\"70\""), std::string::npos) << p->dateText->htmlText();
    auto in = std::dynamic_pointer_cast<rt::TextField>(p->endRollMC->childByName("inText"));
    ASSERT_NE(in, nullptr);
    EXPECT_NE(in->text().find("<font size='70'>ナギサ"), std::string::npos);
    EXPECT_EQ(in->htmlText().find("SIZE=\"70\""), std::string::npos);
    while (frames < 3000 && p->animStat != EndingPop::ANIM_STAT_TAIKI) frame(*p);
    shot("closing-words-name-with-markup.png");
}

TEST_F(EndingPopTest, PlaysCoverLogoCreditsAndSlidesOnTheirFramesAndEndsOnce) {
    const int fps = Main::root().fps;
    ASSERT_EQ(fps, 24);
    world.h.clock().setUnixMs(startMs() + 2 * 3600 * 1000);
    auto p = open();
    EXPECT_EQ(p->dateStr, "ナギサがこの海に来てから<br>0日");
    EXPECT_FALSE(p->closeBtn->visible());
    EXPECT_FALSE(p->titleLogoMC->visible());

    // Frame numbers on which each state was first entered, and the credits frames of the slides.
    std::map<int, int> entered;
    std::map<int, int> slideAt;  // slide -> credits frame on which it began to show
    int creditsStart = 0, coverClear = 0, lastState = p->animStat;
    bool shotCredits = false, shotSlide7 = false;
    while (frames < 3000 && p->animStat != EndingPop::ANIM_STAT_TAIKI) {
        const int idx = p->slideShowMC->currentDispIdx;
        const int n = frame(*p);
        if (!coverClear && p->fadeStep == -1) coverClear = n;
        if (p->animStat != lastState) {
            EXPECT_EQ(entered.count(p->animStat), 0u) << "state " << p->animStat << " entered twice";
            entered[p->animStat] = n;
            lastState = p->animStat;
            if (p->animStat == EndingPop::ANIM_STAT_END_START) creditsStart = n;
        }
        if (p->slideShowMC->currentDispIdx != idx) slideAt[p->slideShowMC->currentDispIdx] = n - creditsStart;
        if (!shotCredits && creditsStart && n - creditsStart == 20 * fps) {
            shot("credits-20s.png");
            shotCredits = true;
        }
        if (!shotSlide7 && p->animStat == EndingPop::ANIM_STAT_TITLE_BTN_DISP) {
            shot("closing-words.png");
            shotSlide7 = true;
        }
    }
    EXPECT_EQ(coverClear, 20);
    EXPECT_EQ(entered[EndingPop::ANIM_STAT_TITLE_DISP], 37);
    // Every fade is whole on its last frame: the logo in over 2 s (48 frames), held 2 s, out
    // over 2 s; the closing words and the buttons over 48 frames each.
    constexpr int fade48 = 48;
    EXPECT_EQ(entered[EndingPop::ANIM_STAT_TITLE_HIDE], 37 + fade48);
    EXPECT_EQ(creditsStart, 37 + fade48 + 2 * fps + fade48);
    EXPECT_EQ(slideAt[1], 0);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(slideAt[k], 16 * fps * (k - 1)) << "slide " << k;
    // 90 s of credits: the last credits frame brings them to their end and starts the closing words.
    EXPECT_EQ(entered[EndingPop::ANIM_STAT_TITLE_HONBUN] - creditsStart, 90 * fps);
    EXPECT_EQ(slideAt[7], 90 * fps);
    EXPECT_DOUBLE_EQ(p->endRollMC->y(), EndingPop::ENDROLL_END_Y);
    EXPECT_FALSE(p->endRollMC->visible());
    EXPECT_EQ(entered[EndingPop::ANIM_STAT_TITLE_BTN_DISP] - entered[EndingPop::ANIM_STAT_TITLE_HONBUN],
              fade48);
    EXPECT_EQ(entered[EndingPop::ANIM_STAT_TAIKI] - entered[EndingPop::ANIM_STAT_TITLE_BTN_DISP], fade48);
    shot("ending-buttons.png");

    // Waiting: nothing moves any more and nothing runs a second time.
    for (int i = 0; i < 300; ++i) frame(*p);
    EXPECT_EQ(p->animStat, EndingPop::ANIM_STAT_TAIKI);
    EXPECT_EQ(p->slideShowMC->currentDispIdx, 7);
    EXPECT_TRUE(p->slideShowMC->picturesMCVec[7]->visible());
    EXPECT_FALSE(p->slideShowMC->picturesMCVec[6]->visible());
    EXPECT_DOUBLE_EQ(p->dateText->alpha(), 1);
}

// The first slide comes in, and the next cross-fades over it, each whole on screen on its 48th
// frame: what is drawn there then is what stays drawn.
TEST_F(EndingPopTest, EachSlideFadeIsWholeOnScreenOnItsFortyEighthFrame) {
    auto p = open();
    for (int i = 0; i < 20; ++i) frame(*p);  // the white cover has cleared; no slide yet
    ASSERT_EQ(p->fadeStep, -1);
    SlideShowMC& show = *p->slideShowMC;
    show.setVisible(true);
    const auto& one = show.picturesMCVec[1];
    const auto& two = show.picturesMCVec[2];
    ASSERT_TRUE(one && two);
    const rt::Rectangle b = two->getBounds(&rt::Stage::of(h().runtime()));
    const rt::Point at = renderer->view().toWindow(b.x + b.width / 2, b.y + b.height / 2);
    auto drawn = [&] {
        renderer->renderFrame();
        return renderer->pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    struct Fade {
        int slide;
        std::shared_ptr<rt::DisplayObject> leaving;
    };
    uint32_t lastWhole = drawn();
    for (const Fade& f : {Fade{1, nullptr}, Fade{2, one}}) {
        SCOPED_TRACE("slide " + std::to_string(f.slide));
        show.nextDisp(f.slide);
        const auto& coming = show.picturesMCVec[static_cast<std::size_t>(f.slide)];
        for (int k = 1; k < SlideShowMC::ALPHA_FLAME_NUM; ++k) show.play_loop();
        EXPECT_NE(show.dispFlg, 0) << "still fading after 47 frames";
        const uint32_t almost = drawn();
        show.play_loop();
        EXPECT_EQ(show.dispFlg, 0) << "the fade has ended on its 48th frame";
        EXPECT_EQ(coming->alpha(), 1);
        if (f.leaving) {
            EXPECT_FALSE(f.leaving->visible());
        }
        const uint32_t whole = drawn();
        EXPECT_NE(whole, lastWhole) << "the slide drawn there changed";
        EXPECT_NE(almost, whole) << "47 frames in, the fade is not yet whole";
        for (int i = 0; i < 10; ++i) show.play_loop();
        EXPECT_EQ(drawn(), whole) << "nothing more changes after the 48th frame";
        lastWhole = whole;
    }
}

TEST_F(EndingPopTest, TheButtonsTakeTapsOnlyOnceEverythingHasShown) {
    auto p = open();
    auto tapClose = [&] {
        testsupport::tapNamed(h(), *p->_mc, "closeBtn");
        h().step();
        const int bits = p->buttonFlg;
        p->buttonFlg = 0;
        return bits;
    };
    while (p->animStat != EndingPop::ANIM_STAT_TITLE_BTN_DISP && frames < 3000) frame(*p);
    for (int i = 0; i < 20; ++i) frame(*p);
    ASSERT_TRUE(p->closeBtn->visible());
    EXPECT_EQ(tapClose(), 0);  // shown, fading in, yet not taking taps
    while (p->animStat != EndingPop::ANIM_STAT_TAIKI && frames < 3000) frame(*p);
    EXPECT_EQ(tapClose(), EndingPop::BTN_CLOSE);
    testsupport::tapNamed(h(), *p->_mc, "shareBtn");
    h().step();
    EXPECT_EQ(p->buttonFlg, EndingPop::BTN_SHARE);
    p->buttonFlg = 0;
    // Close: taps stop at once; the dialog closes behind the scene's white when told.
    p->onCloseSyori();
    EXPECT_EQ(tapClose(), 0);
    p->fadeOutEnd();
    for (int i = 0; i < 10; ++i) {
        h().step();
        frame(*p);
    }
    EXPECT_EQ(p->stat, 0);
    p->_delete();
}

}  // namespace
