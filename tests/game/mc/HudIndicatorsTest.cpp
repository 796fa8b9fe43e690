// The effect timers, the item toast (which grants), the level gauge and the achievement toast.
#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/LevelGageMC.h"
#include "mc/UsingItemDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "support/HudWorld.h"

namespace {
using SM = StatusManager;

class HudIndicatorsTest : public hudtest::HudWorld {};

TEST_F(HudIndicatorsTest, TimersShowMinutesAndSecondsOfTheHour) {
    auto bait = make<UsingItemDispMC>("UsingItemDispMC");
    // Chooses which timer and item number of the shared status this indicator follows, so it comes
    // before the first step.
    bait->setItemStat(UsingItemDispMC::ITEM_ESA);
    sm().usingEsaNo = 2;
    struct Case {
        int seconds;
        const char* text;
    };
    // 185 seconds are 3 minutes and 5 seconds. 3700 seconds lose their full hour, and the
    // remaining 100 read "01:40". Zero still counts as running and shows "00:00".
    for (const Case& c : {Case{185, "03:05"}, Case{3600 + 100, "01:40"}, Case{0, "00:00"}}) {
        sm().esaInterval = c.seconds;
        bait->play_loop();
        EXPECT_TRUE(bait->visible());
        EXPECT_EQ(bait->timeText().text(), c.text);
    }
    EXPECT_EQ(bait->picture()->bitmapData(), w.root->bitmapDataMaster->getItemBenriBmp(2));
}

TEST_F(HudIndicatorsTest, ARunOutBaitHidesAndClearsTheToolWhileTheLoupeRuns) {
    auto bait = make<UsingItemDispMC>("UsingItemDispMC");
    auto loupe = make<UsingItemDispMC>("UsingItemDispMC");
    bait->setItemStat(UsingItemDispMC::ITEM_ESA);
    loupe->setItemStat(UsingItemDispMC::ITEM_LOUPE);
    sm().usingEsaNo = 1;
    sm().usingLoupeNo = 4;
    sm().esaInterval = 1;
    sm().loupeInterval = 30;
    // One step with both timers running puts the pictures up, so there is something for the next
    // step to take away.
    bait->play_loop();
    loupe->play_loop();
    // A negative interval means run out; 0 would still be shown.
    sm().esaInterval = -1;
    bait->play_loop();
    loupe->play_loop();
    EXPECT_FALSE(bait->visible());
    EXPECT_EQ(bait->picture(), nullptr);
    // Hiding also writes to the shared status: the bait in use is cleared there, while the loupe's
    // number stays 4.
    EXPECT_EQ(sm().usingEsaNo, 0);
    EXPECT_TRUE(loupe->visible());
    EXPECT_EQ(sm().usingLoupeNo, 4);
}

TEST_F(HudIndicatorsTest, AnotherBaitShowsOnlyAfterAFreshPicture) {
    auto bait = make<UsingItemDispMC>("UsingItemDispMC");
    bait->setItemStat(UsingItemDispMC::ITEM_ESA);
    BitmapDataMaster& bmp = *w.root->bitmapDataMaster;
    sm().usingEsaNo = 1;
    sm().esaInterval = 60;
    bait->play_loop();
    sm().usingEsaNo = 3;
    bait->play_loop();
    // The number in the status is already 3, but a step does not exchange a picture that is up.
    // The call with true below draws it anew.
    EXPECT_EQ(bait->picture()->bitmapData(), bmp.getItemBenriBmp(1));
    bait->UsingItemSyori(true);
    EXPECT_EQ(bait->picture()->bitmapData(), bmp.getItemBenriBmp(3));
    // The old picture has to leave the holder, otherwise both would lie on top of each other.
    EXPECT_EQ(bait->itemElement().numChildren(), 1);
}

TEST_F(HudIndicatorsTest, PowerUpsShowTheirPictureAndHideWhenOff) {
    auto power = make<UsingItemDispMC>("UsingItemDispMC");
    power->setItemStat(UsingItemDispMC::POWER_TAKARABAKO);
    power->play_loop();
    // The power-up has not been started yet, so the step must leave the indicator hidden.
    EXPECT_FALSE(power->visible());
    sm().powerUpTakarabakoInterval = 300;
    power->play_loop();
    EXPECT_TRUE(power->visible());
    // 300 seconds are 5 minutes exactly.
    EXPECT_EQ(power->timeText().text(), "05:00");
    EXPECT_EQ(power->picture()->bitmapData(), w.root->bitmapDataMaster->getPowerUpBmp(3));
    sm().powerUpTakarabakoInterval = -1;
    power->play_loop();
    EXPECT_FALSE(power->visible());
    EXPECT_EQ(power->picture(), nullptr);
}

class ItemToastTest : public hudtest::HudWorld {
  protected:
    void SetUp() override {
        // The base set-up makes the world that the clip is created in, so it runs first.
        HudWorld::SetUp();
        toast = make<ItemGetTutiMC>("ItemGetTutiMC");
    }
    // Frames spent in each state from now until the toast is idle (at most 400).
    std::map<int, int> states() {
        std::map<int, int> frames;
        // The limit ends the loop for a toast that is told to stay, as that one does not become
        // idle by itself.
        for (int f = 0; f < 400 && toast->getAnimStat != 0; ++f) {
            // The state is counted before the step, so a frame belongs to the state it began in
            // and the counts add up to the number of steps.
            ++frames[toast->getAnimStat];
            toast->play_loop();
        }
        return frames;
    }
    std::shared_ptr<ItemGetTutiMC> toast;
};

TEST_F(ItemToastTest, SlidesIn12HoldsFor49AndSlidesBack12) {
    const int pearls = sm().pearl;
    toast->itemGetSyori(SM::TUTI_GET_PEARL, 3, 0);
    // The grant happens in the call, before a single frame has run.
    EXPECT_EQ(sm().pearl, pearls + 3);
    EXPECT_EQ(toast->numText().text(), "×3");
    EXPECT_TRUE(toast->elementPearl().visible());
    EXPECT_FALSE(toast->elementUroko().visible());
    EXPECT_EQ(w.soundsPlayed("SE_itemget"), 1);
    const auto frames = states();
    // 12 + 49 + 12 = 73 frames from the call until the toast is idle.
    EXPECT_EQ(frames, (std::map<int, int>{{1, 12}, {2, 49}, {3, 12}}));
    EXPECT_FALSE(toast->visible());
    EXPECT_DOUBLE_EQ(toast->x(), ItemGetTutiMC::START_POINT.x);
    EXPECT_EQ(sm().pearl, pearls + 3);  // granted once
}

TEST_F(ItemToastTest, HoldOneStaysAtTheShownPlaceUntilSentBackInFourFrames) {
    const int rare = sm().getItem4Vec[SM::ITEM_TAKARAMONO_UROKO_2];
    toast->itemGetSyori(SM::TUTI_GET_UROKO_2, 5, 1);
    EXPECT_EQ(sm().getItem4Vec[SM::ITEM_TAKARAMONO_UROKO_2], rare + 5);
    EXPECT_EQ(toast->numText().text(), "×5");
    EXPECT_FALSE(toast->elementPearl().visible());
    EXPECT_TRUE(toast->elementUroko().visible());
    ASSERT_EQ(toast->elementUroko().numChildren(), 1);
    // Runs 100 frames past the point where a toast without the hold would have turned back, to
    // show that state 4 does not end by itself.
    for (int f = 0; f < 12 + 49 + 100; ++f) toast->play_loop();
    EXPECT_EQ(toast->getAnimStat, 4);
    EXPECT_TRUE(toast->visible());
    EXPECT_DOUBLE_EQ(toast->x(), 489);
    EXPECT_DOUBLE_EQ(toast->y(), 423.5);
    toast->modoru();
    // Sent back from the hold, the slide takes 4 frames instead of 12.
    EXPECT_EQ(states(), (std::map<int, int>{{3, 4}}));
    EXPECT_FALSE(toast->visible());
}

TEST_F(ItemToastTest, ANewToastDuringAHoldGrantsAgainAndHoldsForWhatWasLeft) {
    toast->itemGetSyori(SM::TUTI_GET_UROKO_1, 1, 0);
    // Twelve frames of sliding in and 30 of the hold leave 19 of the 49.
    for (int f = 0; f < 12 + 30; ++f) toast->play_loop();
    ASSERT_EQ(toast->getAnimStat, 2);
    const int scales = sm().getItem4Vec[SM::ITEM_TAKARAMONO_UROKO_1];
    toast->itemGetSyori(SM::TUTI_GET_UROKO_1, 2, 0);
    EXPECT_EQ(sm().getItem4Vec[SM::ITEM_TAKARAMONO_UROKO_1], scales + 2);
    // The second toast slides in again in full, but the hold counter was not reset: state 2 lasts
    // only the 19 frames left over from the first.
    EXPECT_EQ(states(), (std::map<int, int>{{1, 12}, {2, 49 - 30}, {3, 12}}));
}

// Writes item_toast.png: the toast held at its shown place on the stage's right edge.
TEST_F(ItemToastTest, TheHeldToastDraws) {
    toast->itemGetSyori(SM::TUTI_GET_PEARL, 12, 1);
    // 80 frames are more than the 12 + 49 before the lasting hold, so the picture is taken with
    // the toast at rest.
    for (int f = 0; f < 80; ++f) toast->play_loop();
    auto stage = std::make_shared<rt::Sprite>();
    stage->addChild(toast);
    // The shift of -340 brings the toast's y of 423.5 to about 84 in the picture, the row sampled
    // below.
    writePng("item_toast.png", *stage, 640, 200, 0, -340);
    EXPECT_GT(brightness(489 + 34, 84), brightness(300, 84));  // the pearl is drawn
}

class LevelGageTest : public hudtest::HudWorld {};

TEST_F(LevelGageTest, TheRightHalfFillsFirstThenTheLeft) {
    auto gauge = make<LevelGageMC>("LevelGageMC");
    struct Case {
        int level, exp;
        double migi, hidari;
    };
    // Level 1 runs from 0 to 16 points, so 4 points are a quarter of the ring: 90 degrees on the
    // right. 8 fill the right half, and 12 add 90 on the left. Level 2 starts at 16, so 31 points
    // are half of its span of 30. Level 200 shows a full ring for both totals.
    for (const Case& c : {Case{1, 0, 0, 0}, Case{1, 4, 90, 0}, Case{1, 8, 180, 0}, Case{1, 12, 180, 90},
                          Case{1, 16, 180, 180}, Case{2, 31, 180, 0}, Case{200, 99999999, 180, 180},
                          Case{200, 26866906, 180, 180}}) {
        sm().playerLevel = c.level;
        sm().playerKeikenRui = c.exp;
        gauge->setLevelData();
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        EXPECT_EQ(gauge->levelText().text(), std::to_string(c.level));
        EXPECT_NEAR(gauge->migiMask().rotation(), c.migi, 1e-9);
        EXPECT_NEAR(gauge->hidariMask().rotation(), c.hidari, 1e-9);
    }
    sm().playerLevel = 2;
    // 31 lies 15 points above the start of level 2, and the level spans 46 - 16 = 30.
    sm().playerKeikenRui = 31;
    gauge->setLevelData();
    EXPECT_EQ(gauge->beforeNextLevelupExp, 16);
    EXPECT_EQ(gauge->NextLevelupExp, 46);
    EXPECT_EQ(gauge->mokuhyouExp, 30);
    EXPECT_EQ(gauge->currentExp, 15);
}

TEST_F(LevelGageTest, TheShareIsHeldToItsRangeAndNeverDividesByAnEmptySpan) {
    // The arguments are the start of the level, the start of the next one and the points. An end
    // at or below the start counts as full, which also avoids dividing by zero. Otherwise points
    // below the start give 0 and points beyond the end give 1.
    EXPECT_DOUBLE_EQ(LevelGageMC::share(26866906, -1, 30000000), 1);
    EXPECT_DOUBLE_EQ(LevelGageMC::share(100, 100, 100), 1);
    EXPECT_DOUBLE_EQ(LevelGageMC::share(100, 50, 120), 1);
    EXPECT_DOUBLE_EQ(LevelGageMC::share(16, 46, 10), 0);
    EXPECT_DOUBLE_EQ(LevelGageMC::share(16, 46, 400), 1);
}

class ZissekiToastTest : public hudtest::HudWorld {};

TEST_F(ZissekiToastTest, RestsOnFrame2AndHidesAtItsEnd) {
    auto toast = make<ZissekiTutiMC>("ZissekiTutiMC");
    EXPECT_EQ(toast->totalFrames(), 86);
    // Frame 2 is the resting place, where the toast waits hidden and stopped.
    EXPECT_EQ(toast->currentFrame(), 2);
    EXPECT_FALSE(toast->isPlaying());
    EXPECT_FALSE(toast->visible());
    sm().zissekiStatusVec[5] = SM::ZISSEKI_STAT_GET_2;
    toast->startZissekiTutiSyori(5);
    EXPECT_TRUE(toast->visible());
    EXPECT_EQ(w.soundsPlayed("SE_tuuti"), 1);
    EXPECT_EQ(toast->picture().bitmapData(), w.root->bitmapDataMaster->getZissekiPicture(5));
    // It plays on while shown and hides the first time it stands on its last frame.
    int hiddenOn = 0;
    // Ends at the first hiding, or after 200 frames if the toast does not hide, in which case
    // hiddenOn stays 0 and the check below fails.
    for (int f = 0; f < 200 && hiddenOn == 0; ++f) {
        w.h.step();
        // Read between the timeline's step and play_loop, because hiding sends the clip back to
        // frame 2 and the last frame could not be read afterwards.
        const int frame = toast->currentFrame();
        toast->play_loop();
        if (!toast->visible())
            hiddenOn = frame;
        else
            EXPECT_LT(frame, 86);
    }
    EXPECT_EQ(hiddenOn, 86);
    EXPECT_EQ(toast->currentFrame(), 2);
    EXPECT_FALSE(toast->isPlaying());
}

}  // namespace
