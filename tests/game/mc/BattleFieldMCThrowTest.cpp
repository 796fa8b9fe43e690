/*
 * Follows the harpoon frame by frame from animMoriStart until battleMoriFlg falls back to 0 or,
 * for a winning throw, until the victory stages have run. A hit stops at the fish and plays its
 * clip, a bad throw flies past and fades, and a win carries the fish through further stages.
 * Expected positions are worked out again beside the field and rounded at each step the way
 * displayed positions are. The frame counts rest on one fixed order: the clips advance first, then
 * the throw is stepped.
 */
#include <cmath>
#include <memory>

#include "Main.h"
#include "mc/BattleFieldMC.h"
#include "mc/FishElementMC.h"
#include "support/BattleWorld.h"

namespace {

using BF = BattleFieldMC;

// The fish's row is the same for these tests, so the differences come from the fish number, its
// place and the verdict passed to animMoriStart. No test here calls checkHantei.
class BattleFieldMCThrowTest : public battletest::BattleWorld {
  protected:
    std::shared_ptr<BattleFieldMC> field(int fishNo = 1) {
        setFish(fishNo, {.power = 0, .layout = 1, .pattern = 0});
        Main& root = start();
        auto f = std::make_shared<BattleFieldMC>();
        root.addChild(f);
        f->setBattle(fishNo);
        return f;
    }
    // One displayed frame of the battle: the clips advance, then the dialog steps the throw.
    void frame(BattleFieldMC& f) {
        // The clips move first, so playAnimMori sees the clip frame about to be judged as shown.
        // The counts below, such as the cut on frame 18, hold for this order.
        w.h.step();
        f.playAnimMori();
    }
    // Rounds to the nearest twentieth of a unit, as displayed positions are: 10.13 becomes 10.15.
    static double near(double v) { return std::round(v * 20) / 20; }
};

TEST_F(BattleFieldMCThrowTest, HarpoonRestsWithTheEquippedImageAtTwiceItsSize) {
    auto f = field();
    auto* mori = f->battleMoriMC->getChildByName("mori")->asContainer();
    // The holder has one child, the equipped image, so nothing else is drawn in the harpoon's
    // place.
    ASSERT_EQ(mori->numChildren(), 1);
    EXPECT_EQ(mori->getChildAt(0), f->moriBitmap.get());
    EXPECT_NE(f->moriBitmap->bitmapData(), nullptr);
    EXPECT_DOUBLE_EQ(f->moriBitmap->scaleX(), 2);
    EXPECT_DOUBLE_EQ(f->moriBitmap->x(), BF::MORI_X);
    EXPECT_DOUBLE_EQ(f->moriBitmap->y(), BF::MORI_Y);
    EXPECT_FALSE(f->battleMoziMC->visible());
    EXPECT_FALSE(f->battleMoriMC->isPlaying());
    // The resting place is remembered at set-up; the tests below check that a finished throw
    // returns there.
    EXPECT_DOUBLE_EQ(f->moriDefPoint.x, f->battleMoriMC->x());
    for (auto* u : {f->ensyutuUrokoMC.get(), f->ensyutuUroko2MC.get(), f->ensyutuUroko3MC.get()})
        EXPECT_FALSE(u->visible());
}

TEST_F(BattleFieldMCThrowTest, HitFliesFourFramesThenEndsWithTheHitClip) {
    auto f = field();
    f->fishMC->setX(40);
    f->fishMC->setY(-30);
    const rt::Point start = f->moriStartPoint;
    f->animMoriStart(BF::HANTEI_GOOD, 0);
    // The angle runs from the fish back to the harpoon's start. With the start straight below the
    // fish it is 90 degrees, and taking 90 off leaves a rotation of 0, the harpoon upright.
    const double a = std::atan2(start.y - -30, start.x - 40);
    EXPECT_NEAR(f->moriRotate, a * 180 / M_PI - 90, 1e-9);
    EXPECT_NEAR(f->battleMoriMC->rotation(), f->moriRotate, 1e-3);
    // The harpoon's origin stops 172 short of the fish on the line back to the start, because its
    // tip lies 172 ahead of the origin.
    EXPECT_NEAR(f->moriEndPoint.x, 40 + 172 * std::cos(a), 1e-9);
    EXPECT_NEAR(f->moriEndPoint.y, -30 + 172 * std::sin(a), 1e-9);
    EXPECT_FALSE(f->battleMoziMC->visible());
    double x = start.x, y = start.y;
    // A quarter of the way is added each frame and rounded every time, so the sum here must be
    // rounded as it goes. Computing start plus k quarters in one go could end a twentieth away and
    // fail the exact comparison.
    for (int k = 1; k <= 3; ++k) {
        frame(*f);
        x = near(x + (f->moriEndPoint.x - start.x) / 4);
        y = near(y + (f->moriEndPoint.y - start.y) / 4);
        EXPECT_DOUBLE_EQ(f->battleMoriMC->x(), x) << "frame " << k;
        EXPECT_DOUBLE_EQ(f->battleMoriMC->y(), y) << "frame " << k;
        EXPECT_FALSE(f->battleMoziMC->visible()) << "frame " << k;
    }
    frame(*f);
    // The fourth frame lands on the end point itself, not on a fourth rounded quarter.
    EXPECT_DOUBLE_EQ(f->battleMoriMC->x(), near(f->moriEndPoint.x));
    EXPECT_EQ(f->battleMoriMC->currentFrame(), 2);
    EXPECT_TRUE(f->battleMoziMC->visible());
    EXPECT_EQ(f->battleMoziMC->getChild<rt::MovieClip>("mozi")->currentFrame(), BF::HANTEI_GOOD);
    // The tip touches the fish.
    const double r = f->battleMoriMC->rotation() * M_PI / 180;
    // At rotation 0 the harpoon points up, so its tip is at x + 172 sin r and y - 172 cos r.
    EXPECT_NEAR(f->battleMoriMC->x() + 172 * std::sin(r), 40, 0.1);
    EXPECT_NEAR(f->battleMoriMC->y() - 172 * std::cos(r), -30, 0.1);
    // Frame 4 of the throw shows frame 2 of the hit clip, and from there both advance together. A
    // clip of 20 frames would therefore end the throw on frame 4 + 20 - 2 = 22.
    const int last = f->battleMoriMC->totalFrames();
    int n = 4;
    while (f->battleMoriFlg != 0 && n < 60) {
        frame(*f);
        ++n;
    }
    EXPECT_EQ(n, 4 + last - 2);  // the hit clip from its frame 2 to its last
    EXPECT_EQ(f->battleMoriMC->currentFrame(), 1);
    EXPECT_FALSE(f->battleMoriMC->isPlaying());
    EXPECT_DOUBLE_EQ(f->battleMoriMC->x(), f->moriDefPoint.x);
    EXPECT_DOUBLE_EQ(f->battleMoriMC->y(), f->moriDefPoint.y);
    EXPECT_DOUBLE_EQ(f->battleMoriMC->rotation(), 0);
    EXPECT_FALSE(f->battleMoziMC->visible());
}

TEST_F(BattleFieldMCThrowTest, BadFliesPastTheFishByItsHeightAndFadesFromFrameTen) {
    // share is the part of the path from start to end point flown in one frame. It rises as the
    // fish stands lower: at 0.25 the end point is reached on the fourth frame, at 1.2 it is passed
    // on the first.
    struct Case {
        double fishY, share;
    } cases[] = {{50, 0.25}, {100, 0.5}, {180, 1.2}, {210, 1.4}};
    // One field serves the four throws, so each must put back the place, the alpha and the word
    // for the next one to begin properly.
    auto f = field();
    frame(*f);  // the dialog has been shown for a frame before the first tap
    for (const auto& c : cases) {
        f->fishMC->setX(-20);
        f->fishMC->setY(c.fishY);
        const rt::Point start = f->moriStartPoint;
        f->animMoriStart(BF::HANTEI_BAD, 0);
        // Aimed 60 to the right of the fish; the word shows from the tap's own frame.
        const double a = std::atan2(start.y - c.fishY, start.x - 40);
        EXPECT_NEAR(f->moriEndPoint.x, 40 + 172 * std::cos(a), 1e-9);
        EXPECT_TRUE(f->battleMoziMC->visible());
        EXPECT_EQ(f->battleMoziMC->getChild<rt::MovieClip>("mozi")->currentFrame(), BF::HANTEI_BAD);
        const double dx = (f->moriEndPoint.x - start.x) * c.share;
        double x = start.x;
        int n = 0;
        while (f->battleMoriFlg != 0 && n < 60) {
            frame(*f);
            ++n;
            x = near(x + dx);
            // The last frame has already returned the harpoon to rest, so the flight's expected
            // position and alpha no longer apply.
            if (f->battleMoriFlg == 0) break;
            EXPECT_DOUBLE_EQ(f->battleMoriMC->x(), x) << "y " << c.fishY << " frame " << n;
            // Frame 9 is still opaque, frame 10 gives 0.8 and frame 14 gives 0. The expected value
            // has no floor and would go negative on later frames.
            EXPECT_NEAR(f->battleMoriMC->alpha(), n < 10 ? 1 : 1 - 0.2 * (n - 9), 1e-6) << "frame " << n;
        }
        EXPECT_EQ(n, f->battleMoziMC->totalFrames() - 2);  // the word from its frame 2 to its last
        EXPECT_DOUBLE_EQ(f->battleMoriMC->alpha(), 1);
        EXPECT_DOUBLE_EQ(f->battleMoriMC->x(), f->moriDefPoint.x);
        EXPECT_FALSE(f->battleMoziMC->visible());
        for (const char* e : {"nice", "good", "critical"})
            EXPECT_FALSE(f->fishEnsyutuMC->getChildByName(e)->visible());
    }
}

TEST_F(BattleFieldMCThrowTest, VictoryTakesTwentyFourThirteenSixAndTwentyFrames) {
    auto f = field(6);
    f->fishMC->setX(2);
    f->fishMC->setY(3);
    // The second argument marks the winning throw. The running flag becomes HANTEI_VICTORY, while
    // the real verdict is kept aside to choose the word.
    f->animMoriStart(BF::HANTEI_CRITICAL, 1);
    EXPECT_EQ(f->battleMoriFlg, BF::HANTEI_VICTORY);
    EXPECT_EQ(f->hanteiBeforeVictory, BF::HANTEI_CRITICAL);
    // Counted after the throw has started, so that the checks below measure just what the victory
    // stages add.
    const int kousoku = w.soundsPlayed("SE_kousoku"), kiraan = w.soundsPlayed("SE_kiraan");
    // Holds, for stages 1 to 4, the frame on which the stage was entered. The loop stops on
    // reaching 4, which keeps the index within the five entries.
    int stageAt[5] = {0, 0, 0, 0, 0};
    for (int n = 1; n <= 80 && f->victoryEnsyutuStat < 4; ++n) {
        const int before = f->victoryEnsyutuStat;
        frame(*f);
        if (f->victoryEnsyutuStat != before) stageAt[f->victoryEnsyutuStat] = n;
        if (n == 4) {
            // The winning throw's own word, not a victory word.
            EXPECT_EQ(f->battleMoziMC->getChild<rt::MovieClip>("mozi")->currentFrame(), BF::HANTEI_CRITICAL);
        }
        // The clip stood on its frame 2 at frame 4, so it would show frame 16 at frame 18. Instead
        // it is already back on frame 1 and stopped.
        if (n == 18) {
            // The hit clip is cut on its frame 16.
            EXPECT_EQ(f->battleMoriMC->currentFrame(), 1);
            EXPECT_FALSE(f->battleMoriMC->isPlaying());
        }
        // During stage 1 the fish rides on the tip: its place follows from the harpoon's rotation,
        // 173 ahead of the origin.
        if (f->victoryEnsyutuStat == 1) {
            const double r = f->battleMoriMC->rotation() * M_PI / 180;
            EXPECT_NEAR(f->fishMC->x(), f->battleMoriMC->x() + 173 * std::sin(r), 0.1) << n;
            EXPECT_NEAR(f->fishMC->y(), f->battleMoriMC->y() - 173 * std::cos(r), 0.1) << n;
        }
    }
    EXPECT_EQ(stageAt[1], 24);
    EXPECT_EQ(stageAt[2], 24 + 13);
    EXPECT_EQ(stageAt[3], 24 + 13 + 6);
    EXPECT_EQ(stageAt[4], 24 + 13 + 6 + 20);
    EXPECT_EQ(f->finalUrokoFlg, 1);
    EXPECT_EQ(w.soundsPlayed("SE_kousoku"), kousoku + 1);
    EXPECT_EQ(w.soundsPlayed("SE_kiraan"), kiraan + 1);
    ASSERT_NE(f->enemyInMC, nullptr);
    EXPECT_EQ(f->enemyInMC->fishNo, 6);
    EXPECT_EQ(f->enemyInMC->parent(), f->fishMC.get());
    // The caught fish's picture is now the sole child, having taken the place of what the swimming
    // fish was made of.
    EXPECT_EQ(f->fishMC->numChildren(), 1);
    EXPECT_DOUBLE_EQ(f->enemyInMC->y(), 10);
    EXPECT_EQ(f->getChildIndex(f->fishMC.get()), f->getChildIndex(f->battleMoriMC.get()) + 1);
    // Down to 10 above rest, the fish riding 173 above the harpoon.
    // Six stored steps of a sixth each, every one on the twentieth-of-a-unit grid.
    EXPECT_NEAR(f->battleMoriMC->y(), f->moriDefPoint.y - 10, 6 * 0.025);
    // Fish and harpoon are each rounded by up to 0.025, which makes 0.05 between them; 0.06 leaves
    // a little over.
    EXPECT_NEAR(f->fishMC->y(), f->battleMoriMC->y() - 173, 0.06);
    EXPECT_DOUBLE_EQ(f->fishMC->rotation(), 0);
    for (auto* u : {f->ensyutuUrokoMC.get(), f->ensyutuUroko2MC.get(), f->ensyutuUroko3MC.get()})
        EXPECT_FALSE(u->visible());
}

TEST_F(BattleFieldMCThrowTest, FishGodRidesRightAndHigherInItsDarkForm) {
    auto f = field(BF::FISH_NO_UOGAMI);
    f->animMoriStart(BF::HANTEI_NICE, 1);
    // 24 + 13 + 6 = 43 frames end exactly on the entry to stage 3.
    for (int n = 0; n < 43; ++n) frame(*f);
    EXPECT_EQ(f->victoryEnsyutuStat, 3);
    EXPECT_EQ(f->finalUrokoFlg, 0);
    ASSERT_NE(f->enemyInMC, nullptr);
    EXPECT_EQ(f->enemyInMC->fishKey, FishElementMC::UOGAMI_YAMI_FISH_KEY);
    // This fish is held 220 to the right and 203 above the harpoon, where the fish in the test
    // above hung 173 straight over it.
    EXPECT_NEAR(f->fishMC->x(), f->battleMoriMC->x() + 220, 0.06);
    EXPECT_NEAR(f->fishMC->y(), f->battleMoriMC->y() - 203, 0.06);
}

}  // namespace
