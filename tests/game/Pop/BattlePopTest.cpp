/*
 * Checks the battle dialog from its pure damage formulas up to whole throws stepped frame by
 * frame. The plain tests feed tables of levels, judgements and factors to static functions, while
 * the fixture tests start a BattlePop on a Main root and drive it through frame(), which carries a
 * tap into startAttack() and then runs play_loop(). Player state sits in the root's StatusManager,
 * which a test fills through prepare before the battle starts. Where the fish is placed decides
 * the judgement, and hanteiStat then runs from it through a pause back to HANTEI_TAIKI, where the
 * next tap counts.
 */
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/DamageMC.h"
#include "mc/HpGageMC.h"
#include "mc/StatusEnemyMC.h"
#include "mc/StatusPlayerMC.h"
#include "support/BattleWorld.h"

namespace {

using BP = BattlePop;
using battletest::FishRow;

// The enemy column fits 3P - E + 10 on a critical, 2P - E + 10 on a good throw and 1.5P - E + 10
// on a nice one: levels 3 against 15 give 9 - 15 + 10 = 4 on a critical. Rounding differs by side:
// a nice throw's 10.5 at levels 1 and 1 is cut to 10 for the enemy, while the player's 7.5 from a
// good throw at levels 10 and 10 becomes 8.
TEST(BattleDamageTest, DamageByJudgementAndLevels) {
    struct Case {
        // P is the player's level and E the enemy's; player and enemy are the life each side is
        // expected to lose.
        int P, E, hantei, player, enemy;
    } cases[] = {
        {1, 1, BP::HANTEI_CRITICAL, 0, 12},    {1, 1, BP::HANTEI_GOOD, 5, 11},
        {1, 1, BP::HANTEI_NICE, 6, 10},        {1, 1, BP::HANTEI_BAD, 6, 0},
        {10, 10, BP::HANTEI_GOOD, 8, 20},      {10, 10, BP::HANTEI_BAD, 18, 0},
        {10, 10, BP::HANTEI_NICE, 10, 15},     {3, 15, BP::HANTEI_NICE, 19, 1},
        {3, 15, BP::HANTEI_CRITICAL, 0, 4},    {50, 10, BP::HANTEI_GOOD, 1, 100},
        {50, 10, BP::HANTEI_NICE, 1, 75},      {50, 10, BP::HANTEI_BAD, 1, 0},
        {200, 1, BP::HANTEI_CRITICAL, 0, 609},
    };
    for (const auto& c : cases) {
        const auto d = BP::damageOf(c.hantei, c.P, c.E);
        EXPECT_EQ(d.player, c.player) << "P " << c.P << " E " << c.E << " hantei " << c.hantei;
        EXPECT_EQ(d.enemy, c.enemy) << "P " << c.P << " E " << c.E << " hantei " << c.hantei;
    }
    // Sound and colour hang on the judgement. A nice throw shares the good throw's sound, so only
    // the colour of the enemy's number tells the two apart.
    EXPECT_EQ(BP::damageOf(BP::HANTEI_CRITICAL, 1, 1).sound, "SE_batoru_critical");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_CRITICAL, 1, 1).enemyColor, "red");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_GOOD, 1, 1).sound, "SE_batoru_good");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_GOOD, 1, 1).enemyColor, "yellow");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_NICE, 1, 1).sound, "SE_batoru_good");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_NICE, 1, 1).enemyColor, "green");
    EXPECT_EQ(BP::damageOf(BP::HANTEI_BAD, 1, 1).sound, "SE_batoru_bad");
}

// A factor multiplies the unrounded damage, so rounding happens a single time at the end. The
// lower limit of 1 holds for a side that the judgement hurts; a 0 that comes from the judgement
// itself (the player on a critical, the enemy on a bad throw) must survive any factor.
TEST(BattleDamageTest, CharmAndPowerUpFactorsAreAppliedTogetherAndRoundedOnce) {
    struct Case {
        int P, E, hantei;
        // pf scales what the player loses and ef what the enemy loses; 1 leaves that side
        // unchanged.
        double pf, ef;
        int player, enemy;
    } cases[] = {
        // (1.5 - 1 + 10) / 2 = 5.25 on a good throw.
        {1, 1, BP::HANTEI_GOOD, 0.7, 1, 4, 11},      // 3.675 -> 4
        {1, 1, BP::HANTEI_GOOD, 0.5, 1, 3, 11},      // 2.625 -> 3
        {1, 1, BP::HANTEI_GOOD, 0.35, 1, 2, 11},     // 1.8375 -> 2, not 0.5 x 4
        {1, 1, BP::HANTEI_CRITICAL, 1, 1.5, 0, 18},  // the player's 0 stays 0
        {1, 1, BP::HANTEI_NICE, 1, 1.5, 6, 15},      // 15.75 cut
        {3, 15, BP::HANTEI_NICE, 1, 1.5, 19, 1},     // -0.75 -> 0 -> 1
        {50, 10, BP::HANTEI_BAD, 0.35, 1, 1, 0},     // never below 1
        {10, 10, BP::HANTEI_BAD, 0.5, 1.5, 9, 0},    // 8.75 -> 9; the enemy's 0 stays 0
    };
    for (const auto& c : cases) {
        const auto d = BP::damageOf(c.hantei, c.P, c.E, c.pf, c.ef);
        EXPECT_EQ(d.player, c.player) << "P " << c.P << " hantei " << c.hantei << " x" << c.pf;
        EXPECT_EQ(d.enemy, c.enemy) << "P " << c.P << " hantei " << c.hantei << " x" << c.ef;
    }
}

// In the scripted defeat the player loses a fifth of the second argument, on a critical as on a
// bad throw: 102 / 5 = 20.4 gives 20. The enemy loses a token 2, 1 or 0 that depends on the
// judgement alone.
TEST(BattleDamageTest, LoseEventDamage) {
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_BAD, 100).player, 20);
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_CRITICAL, 102).player, 20);
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_CRITICAL, 102).enemy, 2);
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_GOOD, 102).enemy, 1);
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_NICE, 102).enemy, 0);
    EXPECT_EQ(BP::loseEventDamageOf(BP::HANTEI_BAD, 102).enemy, 0);
}

// The gap is the player's level minus the fish's, so the fish boasts when it is negative and
// panics when it is high. The rows sit on both sides of each border: -10 and -9, -5 and -4, 4 and
// 5, 9 and 10.
TEST(BattleDamageTest, TauntByLevelGap) {
    struct Case {
        int gap;
        const char* text;
    } cases[] = {{-30, "完全勝利"},      {-10, "完全勝利"},      {-9, "よゆーだわ"},
                 {-5, "よゆーだわ"},     {-4, "いい勝負"},       {4, "いい勝負"},
                 {5, "なんか負けそう…"}, {9, "なんか負けそう…"}, {10, "に、にげろ～～"},
                 {80, "に、にげろ～～"}};
    for (const auto& c : cases) EXPECT_EQ(BP::tauntOf(c.gap), c.text) << c.gap;
}

class BattlePopTest : public battletest::BattleWorld {
  protected:
    // A still fish (no path) of the given row as fish 6, the battle opened in the frame's loop.
    BattlePop& open(FishRow row = {.power = 0, .layout = 1, .pattern = 0, .level = 1, .life = 40},
                    int boss = 0, int loseEvent = 0, int fishNo = 6) {
        // pattern 0 leaves the fish where fishAt() puts it, which lets a test choose its judgement
        // by position. A moving fish would drift before the tap.
        setFish(fishNo, row);
        Main& root = start();
        // The StatusManager exists only once start() has built the root, and startPop() reads
        // levels, life and items from it, so prepare has to run between the two.
        prepare(root.pro->statusManager);
        pop = std::make_shared<BattlePop>("haikei_005");
        root.addChild(pop);
        pop->startPop(fishNo, boss, loseEvent);
        pop->play_loop();  // the scene steps the dialog in the frame it opens it
        return *pop;
    }
    // Runs once inside open(). Assign it before calling open(); a later assignment changes nothing
    // in the battle under way.
    std::function<void(StatusManager&)> prepare = [](StatusManager&) {};
    // One frame of the scene: the clips advance, then a tap latched this frame throws, then the
    // dialog steps.
    void frame(bool tap = false) {
        // The order decides the counts that the tests pin: the throw starts before play_loop(), so
        // the tap's own frame already counts as the throw's first step and throwFlg reads 2 after
        // it. Clearing buttonFlg at the end keeps a tap from repeating in the next frame.
        w.h.step();
        if (tap) pop->buttonFlg |= BP::BTN_TAP;
        if (pop->buttonFlg & BP::BTN_TAP) pop->startAttack();
        pop->play_loop();
        pop->buttonFlg = 0;
    }
    // Distance from the centre picks the judgement: (0, 0) is a critical, (0, 60) lies outside the
    // critical circle, and (0, 120) is already outside all of them.
    void fishAt(double x, double y) {
        pop->battleFieldMC->fishMC->setX(x);
        pop->battleFieldMC->fishMC->setY(y);
    }
    void fishOutside() { fishAt(0, 280); }
    // Usable only after start(), since it reaches through the root.
    StatusManager& sm() { return w.root->pro->statusManager; }
    std::shared_ptr<BattlePop> pop;
};

// Level 6 against the row's level 1 makes a gap of 5, the first value at which the fish says it
// may lose.
TEST_F(BattlePopTest, OpeningSetsLevelsTauntFieldAndMusic) {
    prepare = [](StatusManager& s) { s.playerLevel = 6; };
    auto& p = open();
    EXPECT_EQ(p.stat, 1);
    EXPECT_EQ(p.playerLevel(), 6);
    EXPECT_EQ(p.enemyLevel(), 1);
    EXPECT_EQ(p.enemySerifuText->text(), "なんか負けそう…");
    EXPECT_EQ(p.battleFieldMC->enemyNo, 6);
    EXPECT_EQ(p.statusEnemyMC->enemyHp, 40);
    EXPECT_EQ(w.soundsPlayed("BGM_batoru01"), 1);
    // The word is drawn above everything; the markers are hidden and untouchable.
    EXPECT_EQ(p.battleFieldMC->battleMoziMC->parent(), &p);
    EXPECT_EQ(p.getChildIndex(p.battleFieldMC->battleMoziMC.get()), p.numChildren() - 1);
    EXPECT_FALSE(p.herumetto1MC->visible());
    EXPECT_FALSE(p.omamori2MC->visible());
    EXPECT_FALSE(p.powerUpDispMC->visible());
    EXPECT_FALSE(p.useLoupeDispMC->visible());
    // The backdrop has to be the lowest child, or it would cover the rest of the dialog.
    EXPECT_EQ(p._mc->getChildAt(0), p.backGroundMC.get());
    EXPECT_DOUBLE_EQ(p.backGroundMC->y(), BP::BACKGROUND_Y);
}

// Measures real text against the real bubble, so a new line in the shipped fish table that is too
// wide fails here. The bubble is first checked against the 640 wide screen, then the text field
// against the bubble's drawing, and last each line against the field.
TEST_F(BattlePopTest, EveryLineAFishSaysFitsItsBubbleOnTheScreen) {
    auto& p = open();
    std::vector<std::string> lines;
    // One gap from each of the five taunt bands.
    for (int gap : {-10, -5, 0, 9, 10}) lines.push_back(BP::tauntOf(gap));
    const testsupport::Rows rows = testsupport::shippedRows("FishData.txt");
    ASSERT_FALSE(rows.empty());
    // The header row's size stands for "not found"; the assertion after the search stops the test
    // if the column is missing.
    std::size_t own = rows[0].size();
    for (std::size_t i = 0; i < rows[0].size(); ++i)
        if (rows[0][i] == "固有セリフ") own = i;
    ASSERT_LT(own, rows[0].size()) << "no column of the fish's own lines";
    // Row 0 is the header. Rows too short to reach the column, or with nothing in it, add no line.
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (own < rows[r].size() && !rows[r][own].empty()) lines.push_back(rows[r][own]);
    // Five lines are taunts, so more than ten proves that the table supplied some as well and the
    // loop below is not checking taunts alone.
    ASSERT_GT(lines.size(), 10u);
    rt::TextField& field = *p.enemySerifuText;
    const rt::Rectangle bubble = p.enemySerifuMC->getBounds(w.root.get());
    EXPECT_GE(bubble.x, 0);
    EXPECT_LE(bubble.x + bubble.width, 640);
    const rt::Rectangle box = field.getBounds(p.enemySerifuMC.get());
    const rt::Rectangle drawn = p.enemySerifuMC->getBounds(p.enemySerifuMC.get());
    EXPECT_GE(box.x, drawn.x);
    EXPECT_LE(box.x + box.width, drawn.x + drawn.width);
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        field.setText(line);
        EXPECT_LE(field.textWidth(), field.width()) << "the line runs out of its bubble";
    }
}

TEST_F(BattlePopTest, TheBattlesEndMarksTheSaveSoTheLifeLeftIsKept) {
    auto& p = open();
    fishOutside();
    frame(true);
    // Cleared after the throw, so that the 1 seen below can only have been set by _delete().
    sm().soFlushFlg = 0;
    const int life = sm().playerLife;
    p._delete();
    EXPECT_EQ(sm().soFlushFlg, 1);
    EXPECT_EQ(sm().playerLife, life);
}

// The battle is constructed with haikei_005, yet the boss gets its own backdrop. Its life resumes
// at the stored 37 while the gauge keeps the row's full 300 as its maximum, so damage from an
// earlier fight stays visible.
TEST_F(BattlePopTest, ShrineBossGetsItsBackdropMusicAndCarriedLife) {
    prepare = [](StatusManager& s) { s.bossLifeVec.at(1) = 37; };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0, .level = 3, .life = 300},
                   StatusManager::BOSS_HOKORA_1, 0, 191);
    EXPECT_EQ(p.backGroundMC->symbol()->name, "haikei_004");
    EXPECT_EQ(w.soundsPlayed("BGM_nusi01"), 1);
    EXPECT_EQ(p.getEnemyHp(), 37);
    EXPECT_EQ(p.statusEnemyMC->gageMC->hpMax(), 300);
}

TEST_F(BattlePopTest, MidBossPlaysTheSecondBattleMusic) {
    open({.power = 0, .layout = 1, .pattern = 0}, 0, 0, StatusManager::MIDBOSS_1 + 2);
    EXPECT_EQ(w.soundsPlayed("BGM_batoru02"), 1);
}

// Follows one critical throw from tap to tap. hanteiStat holds the judgement until the harpoon
// clip has run out, then HANTEI_DELAY_TIME for five frames, then lets the next tap through.
TEST_F(BattlePopTest, HitThrowFramesThenTheFiveFramePause) {
    auto& p = open();
    fishAt(0, 0);
    int frames = 0;
    frame(true);
    ++frames;
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_CRITICAL);
    EXPECT_EQ(p.tapBtn->throwFlg, 2);  // 1 at the tap, raised by the same frame's step
    EXPECT_FALSE(p.yameruBtn->visible());
    EXPECT_FALSE(p.enemySerifuMC->visible());
    EXPECT_EQ(p.statusEnemyMC->enemyHp, 40 - 12);
    EXPECT_EQ(p.damageEnemyMC->keta[0]->visible(), true);
    EXPECT_EQ(w.soundsPlayed("SE_batoru_critical"), 1);
    EXPECT_EQ(p.tapBtn->body->bitmapData(), p.tapBtn->bmpBodyThrow);
    frame();
    ++frames;
    EXPECT_EQ(p.tapBtn->throwFlg, 3);
    frame();
    ++frames;
    // The after-throw pose on the tap's third frame.
    EXPECT_EQ(p.tapBtn->throwFlg, 4);
    EXPECT_EQ(p.tapBtn->body->bitmapData(), p.tapBtn->bmpBodyAfter);
    // The limit of 60 turns a throw that never ends into a failed count instead of a hang. The
    // enemy's life, still 28 afterwards, shows that the extra taps dealt no damage.
    while (p.hanteiStat != BP::HANTEI_DELAY_TIME && frames < 60) {
        frame(true);  // taps during the throw are lost
        ++frames;
    }
    EXPECT_EQ(frames, 4 + p.battleFieldMC->battleMoriMC->totalFrames() - 2);
    EXPECT_FALSE(p.battleFieldMC->battleMoriMC->visible());
    EXPECT_EQ(p.statusEnemyMC->enemyHp, 40 - 12);
    int pause = 0;
    while (p.hanteiStat == BP::HANTEI_DELAY_TIME && pause < 20) {
        frame();
        ++pause;
        if (pause == 1) {  // the buttons return as the pause begins
            EXPECT_TRUE(p.yameruBtn->visible());
        }
    }
    EXPECT_EQ(pause, 5);
    EXPECT_TRUE(p.battleFieldMC->battleMoriMC->visible());
    EXPECT_DOUBLE_EQ(p.tapBtn->scaleX(), 1);
    EXPECT_EQ(p.tapBtn->throwFlg, 0);
    EXPECT_TRUE(p.enemySerifuMC->visible());
    frame(true);
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_CRITICAL);
}

// A life of 12 is exactly what a critical takes at level 1 against 1, so the fish ends on 0 with
// nothing to spare. Taps go on in each frame to show that they neither shorten nor restart the
// victory sequence.
TEST_F(BattlePopTest, WinningTapReachesTheResultStageOnTheSixtyThirdFrame) {
    auto& p = open({.power = 0, .layout = 1, .pattern = 0, .level = 1, .life = 12});
    fishAt(0, 0);
    frame(true);
    int n = 1;
    EXPECT_EQ(p.victoryFlg, 1);
    while (p.battleFieldMC->victoryEnsyutuStat < 4 && n < 100) {
        frame(true);
        ++n;
        if (p.battleFieldMC->victoryEnsyutuStat == 2) {
            EXPECT_FALSE(p.yameruBtn->visible());
        }
    }
    EXPECT_EQ(n, 63);
    EXPECT_EQ(p.statusEnemyMC->alphaDownFlg, 1);
    EXPECT_EQ(p.tapBtn->body->bitmapData(), p.tapBtn->bmpBodyAfter);
}

TEST_F(BattlePopTest, DoubleKnockOutIsAVictory) {
    prepare = [](StatusManager& s) { s.playerLife = 1; };
    // A good throw takes 11 and even a nice one 10, so a life of 10 is gone either way, while the
    // player's single point cannot outlast the 5 or more coming back.
    auto& p = open({.power = 0, .layout = 1, .pattern = 0, .level = 1, .life = 10});
    fishAt(0, 60);  // outside the critical circle, inside good: both sides lose
    frame(true);
    ASSERT_NE(p.hanteiStat, BP::HANTEI_CRITICAL);
    EXPECT_EQ(sm().playerLife, 0);
    EXPECT_EQ(p.victoryFlg, 1);
    // Seventy frames outlast the 63 of the victory sequence and the pause in which a defeat would
    // otherwise be declared.
    for (int i = 0; i < 70; ++i) frame();
    EXPECT_EQ(p.loseFlg, 0);
    EXPECT_EQ(p.battleFieldMC->victoryEnsyutuStat, 4);
}

// Life 0 does not end the battle by itself: defeat is declared only after a throw and its pause,
// so loseFlg must still be 0 in the tap's frame.
TEST_F(BattlePopTest, PlayerWithNoLifeThrowsOnceAndFallsAfterThePause) {
    prepare = [](StatusManager& s) { s.playerLife = 0; };
    auto& p = open();
    fishOutside();
    frame(true);
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_BAD);
    EXPECT_EQ(p.loseFlg, 0);
    for (int i = 0; i < 40 && p.loseFlg == 0; ++i) frame();
    EXPECT_EQ(p.loseFlg, 1);
    // Lying defeated, the dialog refuses taps and keeps the fish still.
    const double x = p.battleFieldMC->fishMC->x();
    for (int i = 0; i < 20; ++i) frame(true);
    EXPECT_EQ(p.battleFieldMC->fishMC->x(), x);
    EXPECT_NE(p.hanteiStat, BP::HANTEI_BAD);
}

// 100 / 5 = 20 a throw, so the fifth empties the life. The event ends in HANTEI_LOSE_EVENT with
// loseFlg still 0, which keeps the ordinary defeat from running on top of it.
TEST_F(BattlePopTest, LoseEventWithALifeOfOneHundredFallsOnTheFifthThrowWithoutTheDefeatDialog) {
    prepare = [](StatusManager& s) {
        s.playerLifeMax = 100;
        s.playerLife = 100;
    };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0}, 0, 1);
    EXPECT_EQ(w.soundsPlayed("BGM_nusi01"), 1);
    EXPECT_FALSE(p.yameruBtn->visible());
    fishOutside();
    int throws = 0;
    for (int i = 0; i < 400 && p.hanteiStat != BP::HANTEI_LOSE_EVENT; ++i) {
        // Tapping only in HANTEI_TAIKI makes the count equal the throws really made; a tap in any
        // other state would be counted but ignored.
        const bool tap = p.hanteiStat == BP::HANTEI_TAIKI;
        if (tap) ++throws;
        frame(tap);
        EXPECT_FALSE(p.yameruBtn->visible());
    }
    EXPECT_EQ(throws, 5);
    EXPECT_EQ(p.loseFlg, 0);
    EXPECT_EQ(sm().playerLife, 0);
    EXPECT_FALSE(p.mouseChildren());
}

// 102 still costs 20 a throw, so five throws leave 2 and a sixth is needed.
TEST_F(BattlePopTest, LoseEventWithALifeOfOneHundredAndTwo) {
    prepare = [](StatusManager& s) {
        s.playerLifeMax = 102;
        s.playerLife = 102;
    };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0}, 0, 1);
    fishOutside();
    int throws = 0;
    for (int i = 0; i < 400 && p.hanteiStat != BP::HANTEI_LOSE_EVENT; ++i) {
        const bool tap = p.hanteiStat == BP::HANTEI_TAIKI;
        if (tap) ++throws;
        frame(tap);
    }
    EXPECT_EQ(throws, 6);
    EXPECT_EQ(p.loseFlg, 0);
}

// Builds the battle by hand because openHelp has to be in place before startPop(), and open()
// offers no point between construction and start.
TEST_F(BattlePopTest, TutorialBattleOpensItsHelpOnTheThirteenthFrameAndSoftensMisses) {
    prepare = [](StatusManager& s) {
        s.eventStatusVec.at(static_cast<std::size_t>(s.getEventNoIndex(4))) =
            StatusManager::EVENT_STAT_KAISHI;
    };
    setFish(6, {.power = 0, .layout = 1, .pattern = 0, .level = 1, .life = 40});
    Main& root = start();
    prepare(root.pro->statusManager);
    pop = std::make_shared<BattlePop>("haikei_005");
    // The play_loop() called straight after startPop() is frame 1, so help on frame 13 means
    // twelve calls of frame().
    int helpAt = 0, frameNo = 1, category = 0;
    pop->openHelp = [&](int c) {
        helpAt = frameNo;
        category = c;
    };
    root.addChild(pop);
    pop->startPop(6);
    EXPECT_EQ(pop->tutBattleFlg, 1);
    EXPECT_FALSE(pop->yameruBtn->visible());
    EXPECT_FALSE(pop->tapBtn->mouseEnabled());
    pop->play_loop();
    while (helpAt == 0 && frameNo < 40) {
        ++frameNo;
        frame();
    }
    EXPECT_EQ(helpAt, 13);
    EXPECT_EQ(category, BP::HELP_CATEGORY_BATTLE);
    EXPECT_TRUE(pop->tapBtn->mouseEnabled());
    // The same position is judged bad in an ordinary battle; here it becomes nice, and the sound
    // and the harpoon must follow the softened judgement too.
    fishOutside();
    frame(true);
    EXPECT_EQ(pop->hanteiStat, BP::HANTEI_NICE);
    EXPECT_EQ(w.soundsPlayed("SE_batoru_good"), 1);
    EXPECT_EQ(pop->battleFieldMC->battleMoriFlg, BP::HANTEI_NICE);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FALSE(pop->yameruBtn->visible());
}

// One helmet holds two charges. heruSyouhiCnt counts those spent and stops at heruCnt, after which
// a bad throw costs life again.
TEST_F(BattlePopTest, HelmetAbsorbsTwoBadThrowsThenLeaves) {
    prepare = [](StatusManager& s) { s.addItem2(StatusManager::ITEM_BATTLE_HERU_1, 1); };
    auto& p = open();
    p.useItem(StatusManager::ITEM_BATTLE_HERU_1);
    EXPECT_EQ(p.heruCnt, 2);
    EXPECT_TRUE(p.herumetto1MC->visible());
    EXPECT_TRUE(p.tapBtn->herumettoMC->visible());
    fishOutside();
    const int life = sm().playerLife;
    auto throwOnce = [&] {
        frame(true);
        for (int i = 0; i < 60 && p.hanteiStat != BP::HANTEI_TAIKI; ++i) frame();
    };
    frame(true);
    EXPECT_EQ(p.heruSyouhiCnt, 1);
    // Kept because animHeruElementMC moves on to the second icon, and the first must still be
    // checked once it has been replaced.
    auto first = p.animHeruElementMC;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "_1");
    EXPECT_EQ(sm().playerLife, life);
    EXPECT_FALSE(p.damagePlayerMC->visible());
    for (int i = 0; i < 60 && p.hanteiStat != BP::HANTEI_TAIKI; ++i) frame();
    // The second charge is spent while the first icon still rises: that icon is put away first.
    frame(true);
    EXPECT_EQ(p.heruSyouhiCnt, 2);
    EXPECT_FALSE(first->visible());
    // The alpha goes back to 1 as the icon is hidden, or it would come back half faded at its next
    // use.
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    EXPECT_EQ(p.animHeruElementMC->name(), "_2");
    EXPECT_EQ(sm().playerLife, life);
    for (int i = 0; i < 60 && p.hanteiStat != BP::HANTEI_TAIKI; ++i) frame();
    EXPECT_FALSE(p.tapBtn->herumettoMC->visible());
    EXPECT_EQ(w.soundsPlayed("SE_item_use_heru"), 2);
    throwOnce();
    EXPECT_LT(sm().playerLife, life);
    EXPECT_EQ(p.heruSyouhiCnt, 2);
}

// The charm counts only throws that cost the player life, so the critical in front leaves all
// three charges. The fish's 999 life keeps it from dying before the last throw.
TEST_F(BattlePopTest, DefenceCharmSoftensThreeThrowsThatHurtThePlayer) {
    prepare = [](StatusManager& s) {
        s.playerLevel = 1;
        s.addItem2(StatusManager::ITEM_BATTLE_OMAMORI_1, 2);
    };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0, .level = 10, .life = 999});
    p.useItem(StatusManager::ITEM_BATTLE_OMAMORI_1);
    EXPECT_EQ(sm().getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_1), 1);
    EXPECT_TRUE(p.itemUseOmamoriFlg);
    EXPECT_EQ(p.omaCnt, 3);
    EXPECT_TRUE(p.omamori1MC->visible());
    auto throwAt = [&](double y) {
        fishAt(0, y);
        // Life is compared across the tap's frame alone, since damage lands there. Running on to
        // HANTEI_TAIKI afterwards is needed for the next tap to be accepted.
        const int before = sm().playerLife;
        frame(true);
        const int lost = before - sm().playerLife;
        for (int i = 0; i < 60 && p.hanteiStat != BP::HANTEI_TAIKI; ++i) frame();
        return lost;
    };
    const int full = BP::damageOf(BP::HANTEI_BAD, 1, 10).player;
    const int soft = BP::damageOf(BP::HANTEI_BAD, 1, 10, 0.7).player;
    // If both values rounded to the same number, the checks below could not tell a softened throw
    // from a full one.
    ASSERT_LT(soft, full);
    EXPECT_EQ(throwAt(0), 0);  // a critical hurts nobody: no charge
    EXPECT_EQ(p.omaSyouhiCnt, 0);
    EXPECT_EQ(throwAt(280), soft);
    EXPECT_EQ(throwAt(280), soft);
    EXPECT_EQ(throwAt(280), soft);
    EXPECT_EQ(p.omaSyouhiCnt, 3);
    EXPECT_FALSE(p.omamori1MC->visible());
    EXPECT_EQ(throwAt(280), full);
}

// Unlike the charm and its three charges, the power-up holds for the whole battle; the fourth
// throw is the one that shows it.
TEST_F(BattlePopTest, ProtectionPowerUpHalvesThePlayersDamageForTheBattle) {
    prepare = [](StatusManager& s) {
        s.playerLevel = 1;
        s.powerUpMamoriInterval = 300;
    };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0, .level = 10, .life = 999});
    EXPECT_EQ(p.powerUpMamoriFlg, 1);
    EXPECT_TRUE(p.powerUpDispMC->visible());
    fishOutside();
    for (int k = 0; k < 4; ++k) {
        const int before = sm().playerLife;
        frame(true);
        EXPECT_EQ(before - sm().playerLife, BP::damageOf(BP::HANTEI_BAD, 1, 10, 0.5).player) << k;
        for (int i = 0; i < 60 && p.hanteiStat != BP::HANTEI_TAIKI; ++i) frame();
    }
}

// The protection would halve the loss to 10, but the scripted 20 must stand, or the event would
// need more throws than planned.
TEST_F(BattlePopTest, LoseEventTakesNoFactorIntoAccount) {
    prepare = [](StatusManager& s) {
        s.playerLifeMax = 100;
        s.playerLife = 100;
        s.powerUpMamoriInterval = 300;
    };
    auto& p = open({.power = 0, .layout = 1, .pattern = 0}, 0, 1);
    fishOutside();
    frame(true);
    EXPECT_EQ(sm().playerLife, 80);
    EXPECT_EQ(p.statusEnemyMC->enemyHp, 40);
}

// 105 / 2 = 52.5 becomes 53.
TEST_F(BattlePopTest, RevivalCharmRestoresHalfTheMaximumRoundedUp) {
    prepare = [](StatusManager& s) {
        s.playerLifeMax = 105;
        s.playerLife = 0;
        s.addItem2(StatusManager::ITEM_BATTLE_OMAMORI_3, 1);
    };
    auto& p = open();
    // The waiting state is set directly in place of playing up to it, so the taps have to be
    // switched off by hand as well. Until the charm is used, frames and taps must move nothing.
    p.hanteiStat = BP::HANTEI_FUKKATSU;
    p.tapEnabled(false);
    const double x = p.battleFieldMC->fishMC->x();
    for (int i = 0; i < 5; ++i) frame(true);
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_FUKKATSU);
    EXPECT_EQ(p.battleFieldMC->fishMC->x(), x);
    p.useItem(StatusManager::ITEM_BATTLE_OMAMORI_3);
    EXPECT_EQ(sm().playerLife, 53);
    EXPECT_EQ(p.statusPlayerMC->gageMC->hp, 53);
    EXPECT_EQ(p.omamoriFukkatuFlg, 1);
    // Play resumes through the usual pause, which then leads back to HANTEI_TAIKI.
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_DELAY_TIME);
    EXPECT_TRUE(p.tapBtn->mouseEnabled());
    EXPECT_EQ(sm().getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_3), 0);
}

TEST_F(BattlePopTest, DrinkWidensTheCirclesAndLoupeTakesThePowerUpsPlace) {
    prepare = [](StatusManager& s) {
        s.loupeInterval = 100;
        s.usingLoupeNo = 5;
    };
    auto& p = open();
    EXPECT_TRUE(p.useLoupeDispMC->visible());
    EXPECT_EQ(p.loupeEnabledFlg, 5);
    // Loupe numbers start at 4, so 5 is the second one and shows the child "_2".
    EXPECT_TRUE(p.useLoupeDispMC->getChildByName("_2")->visible());
    EXPECT_FALSE(p.useLoupeDispMC->getChildByName("_1")->visible());
    EXPECT_DOUBLE_EQ(p.useLoupeDispMC->x(), p.powerUpDispMC->x());
    // Read before the drink, as the circles grow over the following frames.
    const double r = p.battleFieldMC->niceCircleR;
    p.useItem(StatusManager::ITEM_BATTLE_UOBITAN_2);
    EXPECT_TRUE(p.itemUseUobitanFlg);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(p.battleFieldMC->uobitanFlg, 0);
    EXPECT_GT(p.battleFieldMC->niceCircleR, r);
}

}  // namespace

namespace {

TEST_F(BattlePopTest, HelmetOfAnUnknownRankShowsTheOverlayWithNoHelmet) {
    auto& p = open();
    auto* in = p.tapBtn->herumettoMC->getChild<rt::MovieClip>("_in");
    // Showing a known helmet first gives the unknown rank something to hide; on an untouched clip
    // the check could pass without useHeru() doing its work.
    p.tapBtn->useHeru(2);
    EXPECT_TRUE(in->getChildByName("heru2")->visible());
    p.tapBtn->useHeru(4);
    EXPECT_TRUE(p.tapBtn->herumettoMC->visible());
    for (const char* h : {"heru1", "heru2", "heru3"}) EXPECT_FALSE(in->getChildByName(h)->visible()) << h;
}

}  // namespace

namespace {

// A miss is timed by the word's clip and not by the harpoon's, so its length differs from that of
// a hit; the five frame pause afterwards is the same.
TEST_F(BattlePopTest, BadThrowFramesToTheNextTap) {
    auto& p = open();
    fishAt(0, 120);  // outside every circle, harpoon at half the distance a frame
    frame();
    frame(true);
    int n = 1;
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_BAD);
    EXPECT_TRUE(p.battleFieldMC->battleMoziMC->visible());  // the word from the tap's own frame
    EXPECT_EQ(w.soundsPlayed("SE_batoru_bad"), 1);
    EXPECT_FALSE(p.damageEnemyMC->keta[1]->visible());
    while (p.hanteiStat == BP::HANTEI_BAD && n < 60) {
        frame(true);
        ++n;
        if (n == 10) {
            EXPECT_NEAR(p.battleFieldMC->battleMoriMC->alpha(), 0.8, 1e-6);
        }
    }
    // The word runs from its frame 2 to its last, the first of those in the tap's frame.
    EXPECT_EQ(n, 1 + p.battleFieldMC->battleMoziMC->totalFrames() - 2);
    // The harpoon fades during the miss and must be opaque again before the next throw.
    EXPECT_DOUBLE_EQ(p.battleFieldMC->battleMoriMC->alpha(), 1);
    int pause = 0;
    while (p.hanteiStat != BP::HANTEI_TAIKI && pause < 20) {
        frame(true);
        ++pause;
    }
    EXPECT_EQ(pause, 5);
    frame(true);
    EXPECT_EQ(p.hanteiStat, BP::HANTEI_BAD);
}

}  // namespace
