// The small drawn clips of the game's library whose frames carry scripts.
#include <gtest/gtest.h>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/platform/headless/Headless.h"

namespace {

// Builds clips by name from the game's library and checks what their own frame scripts do to the
// playhead, the playing state and visibility. The library and the frame steps both come from the
// runtime in h, so a clip is made first and then moved on by h.step. The last test adds a small
// holder symbol to that library, to see what a placed clip does to its parent.
class TimelineEffects : public ::testing::Test {
  protected:
    std::shared_ptr<rt::MovieClip> make(const char* name) {
        return rt::Library::of(h.runtime()).createAs<rt::MovieClip>(name);
    }
    rt::Headless h;
};

TEST_F(TimelineEffects, ParticleSparklePlaysOnceThenRestsHiddenOnItsLastFrame) {
    auto c = make("effect_particle_anime_3");
    EXPECT_EQ(c->totalFrames(), 97);
    EXPECT_EQ(c->currentFrame(), 2);  // frame 1 sends it on to 2
    EXPECT_TRUE(c->isPlaying());
    h.step(1);  // its creation frame
    // The creation step leaves the playhead on 2, so these 94 steps end on 2 + 94 = 96, the last
    // frame on which the clip is still visible.
    h.step(94);
    EXPECT_EQ(c->currentFrame(), 96);
    EXPECT_TRUE(c->visible());
    h.step(1);
    EXPECT_EQ(c->currentFrame(), 97);
    EXPECT_FALSE(c->visible());
    EXPECT_FALSE(c->isPlaying());
    h.step(10);
    EXPECT_EQ(c->currentFrame(), 97);
}

TEST_F(TimelineEffects, CriticalFlashRestsOnFrameTwoAndHidesItselfAtTwenty) {
    auto c = make("batoru_effect_anime_critical_732");
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    h.step(3);
    EXPECT_EQ(c->currentFrame(), 2);
    // The battle view shows it and plays it from 2: seen on 2..19, hidden from 20.
    c->setVisible(true);
    // The loop reads the frame after stepping, so the first one recorded is 3 although play starts
    // on 2. Eighteen steps reach frame 20, and the other seven show that the clip stays there.
    c->gotoAndPlay(2);
    std::vector<int> shown;
    for (int i = 0; i < 25; ++i) {
        h.step();
        if (c->visible()) shown.push_back(c->currentFrame());
    }
    EXPECT_EQ(shown.front(), 3);
    EXPECT_EQ(shown.back(), 19);
    EXPECT_EQ(c->currentFrame(), 20);
    EXPECT_FALSE(c->visible());
}

TEST_F(TimelineEffects, LevelUpBurstPlayedAgainStartsOverAndEndsHiddenOnTen) {
    auto c = make("batoru_result_levelup_effect_490");
    for (int round = 0; round < 2; ++round) {
        // A finished round leaves the clip hidden, so it has to be shown again before it is
        // replayed.
        c->setVisible(true);
        c->gotoAndPlay(1);
        // Nine advances lead from frame 1 to 10; the spare steps prove that it stops there instead
        // of looping.
        h.step(12);
        EXPECT_EQ(c->currentFrame(), 10) << round;
        EXPECT_FALSE(c->visible()) << round;
        EXPECT_FALSE(c->isPlaying()) << round;
    }
}

TEST_F(TimelineEffects, CurtainPageOnFrameTwoStartsItsAdvertLoopOver) {
    auto page = make("_in_155");
    auto* cm = dynamic_cast<rt::MovieClip*>(page->getChildByName("_cm"));
    ASSERT_NE(cm, nullptr);
    ASSERT_NE(page->getChildByName("kameIru"), nullptr);
    ASSERT_NE(page->getChildByName("kameFuzai"), nullptr);
    page->gotoAndStop(1);
    h.step(5);
    // The advert must have left frame 1 by now, or finding it there after the page change would
    // prove nothing.
    EXPECT_GT(cm->currentFrame(), 1);
    page->gotoAndStop(2);
    // Read without a step in between: the restart happens inside gotoAndStop itself.
    EXPECT_EQ(cm->currentFrame(), 1);
    EXPECT_TRUE(cm->isPlaying());
}

TEST_F(TimelineEffects, UnlockAnimationStartsItsFishAtSixtyFourAndStaysOnItsLastFrame) {
    auto c = make("eriakaihou_anime_971");
    EXPECT_EQ(c->totalFrames(), 106);
    for (const char* n : {"_hikari", "kaihouObjectDummy", "sakana1", "sakana2"})
        EXPECT_NE(c->timelineChild(n), nullptr) << n;
    for (const char* label : {"SE_mokumoku", "SE_pan", "SE_kiraan", "hidden_obj"})
        EXPECT_GT(c->frameOfLabel(label), 0) << label;
    auto* fish = dynamic_cast<rt::MovieClip*>(c->timelineChild("sakana1"));
    ASSERT_NE(fish, nullptr);
    EXPECT_FALSE(fish->isPlaying());
    h.step(1);  // its creation frame
    c->gotoAndPlay(63);
    h.step(1);
    EXPECT_EQ(c->currentFrame(), 64);
    // The fish starts in the same step that brings its parent to 64, and has already moved from 1
    // to 2.
    EXPECT_EQ(fish->currentFrame(), 2);
    EXPECT_TRUE(fish->isPlaying());
    // Only 42 steps are needed from 64 to 106, so the rest would expose a loop.
    h.step(60);
    EXPECT_EQ(c->currentFrame(), 106);
    EXPECT_FALSE(c->isPlaying());
    h.step(5);
    EXPECT_EQ(c->currentFrame(), 106);
}

TEST_F(TimelineEffects, HitAreaIsTransparentButShownAndNotesHideThemselves) {
    auto hit = make("hitArea_角2_1037");
    EXPECT_EQ(hit->alpha(), 0);
    EXPECT_TRUE(hit->visible());
    for (const char* n : {"memo_FIELD_KAITEI_01_1854", "memo_FIELD_KAITEI_02_1865"})
        EXPECT_FALSE(make(n)->visible()) << n;
}

TEST_F(TimelineEffects, AlignmentGuideLeavesTheClipThatPlacedIt) {
    rt::Library::of(h.runtime())
        .loadJson(
            R"({"symbols": [{"name": "GuideHolder", "children": [
              {"name": "a"}, {"name": "guide", "symbol": "位置合わせ用ダミー完成_1"}, {"name": "b"}]}]})",
            "test");
    auto holder = make("GuideHolder");
    // Three children are declared, and the guide is gone as soon as the holder is built, before
    // any step.
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_EQ(holder->getChildByName("guide"), nullptr);
}

}  // namespace
