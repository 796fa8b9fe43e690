// The advert manager's own adverts over the real root: they and the still interstitial exclude
// each other, a dropped frame gives its web view back, and on a device without web views the
// adverts take their failure paths.
#include <gtest/gtest.h>

#include <string>

#include "Appjisha.h"
#include "Zengamen.h"
#include "engine/display/MovieClip.h"
#include "support/GameWorld.h"
#include "support/OwnAdWorld.h"
#include "system/Ad/AdManager.h"

namespace {

// Each opening must close what was open before it, so the order still frame, wall, full-screen
// advert, still frame goes through three handovers. The final holder count shows that both dropped
// adverts gave their web views back.
TEST(OwnAdverts, TheFullScreenAdvertTheWallAndTheStillFrameCloseEachOther) {
    testsupport::OwnAdWorld world;
    world.start();
    AdManager& ad = world.ad();
    ASSERT_TRUE(ad.showInterAdMC(InterAdType::SCENE_CHANGE));
    ad.showJishaWall();
    EXPECT_FALSE(ad.isShownInterAdMC());
    EXPECT_TRUE(ad.isShownJishaWall());
    ad.showJishaZengamen();
    EXPECT_EQ(ad.jishaWall(), nullptr) << "the wall is dropped";
    EXPECT_TRUE(ad.isShownJishaZengamen());
    ASSERT_TRUE(ad.showInterAdMC(InterAdType::HOUCHI));
    EXPECT_EQ(ad.jishaZengamen(), nullptr);
    EXPECT_TRUE(ad.isShownInterAdMC());
    EXPECT_EQ(world.views->holders(), 0);
}

TEST(OwnAdverts, ReopeningsAcrossSceneChangesHoldOneViewPerKind) {
    testsupport::OwnAdWorld world;
    world.start();
    AdManager& ad = world.ad();
    // A round makes two views, one for each kind, and closes the first before opening the second.
    // Three rounds therefore make 6 views and 6 ends, and a view left over from an earlier step
    // would raise the live count above 1.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ad.showJishaZengamen();
        world.zengamenView().finish("おすすめ");
        EXPECT_EQ(world.views->live().size(), 1u);
        ad.closeAllAdsAndJisha();  // what every scene change does
        ad.showJishaWall();
        world.wallView().finish("アプリ一覧");
        EXPECT_EQ(world.views->live().size(), 1u);
        ad.closeAllAdsAndJisha();
        EXPECT_EQ(world.views->holders(), 0);
    }
    EXPECT_EQ(world.views->made.size(), 6u);
    EXPECT_EQ(world.views->ends, 6) << "the platform's service ends with its last view each time";
}

TEST(OwnAdverts, WhileAnOwnAdvertShowsTheBackKeyClosesItFirst) {
    testsupport::OwnAdWorld world;
    world.start();
    AdManager& ad = world.ad();
    ad.showJishaWall();
    ad.showInterAdMC(InterAdType::SCENE_CHANGE);  // closes the wall
    // Opened a second time on purpose: the key has to reach a wall that was closed by another
    // advert and opened again.
    ad.showJishaWall();
    world.w.h.backKey();
    world.w.h.step();
    EXPECT_EQ(ad.jishaWall(), nullptr);
    ad.showJishaZengamen();
    world.w.h.backKey();
    world.w.h.step();
    EXPECT_FALSE(ad.isShownJishaZengamen());
}

TEST(OwnAdverts, WithoutWebViewsTheFullScreenAdvertFailsAtOnceAndTheWallShowsItsFailedFrame) {
    testsupport::GameWorld w;  // the desktop: no web views
    Main& root = w.start();
    AdManager& ad = *root.adManager;
    ad.showJishaZengamen();
    // The attempt counts although it fails.
    EXPECT_EQ(ad.zengamenCnt, 1);
    EXPECT_FALSE(ad.isShownJishaZengamen());
    ASSERT_NE(ad.jishaZengamen(), nullptr);
    // Both adverts end with stat 9 here, so stat alone does not tell whether one covers the game.
    // The full-screen advert stays parked at x = -3000 and reports itself not shown; the wall
    // stands at 0 and reports itself shown.
    EXPECT_EQ(ad.jishaZengamen()->stat, 9);
    EXPECT_EQ(ad.jishaZengamen()->node().x(), -3000) << "nothing of it on screen";

    ad.showJishaWall();
    ASSERT_NE(ad.jishaWall(), nullptr);
    EXPECT_EQ(ad.jishaWall()->stat, 9);
    EXPECT_TRUE(ad.isShownJishaWall()) << "the open wall covers the game until closed";
    EXPECT_EQ(ad.jishaWall()->node().x(), 0);
    EXPECT_TRUE(ad.jishaWall()->loading().visible());
    w.h.backKey();
    w.h.step();
    // A failed wall can still be closed with the back key, which drops it like a loaded one.
    EXPECT_EQ(ad.jishaWall(), nullptr);
}

TEST(OwnAdverts, BeforeTheyAreEnabledNothingOpensOrCounts) {
    testsupport::GameWorld w;
    Main& root = w.start();
    // A manager of its own, not configured by the root.
    AdManager fresh(w.h.runtime(), AdManager::Settings{"host.test", 201, "web.test", "1.0", "adnet.test"});
    fresh.showJishaZengamen();
    fresh.showJishaWall();
    // The refusal comes before the counting, unlike a failed opening, which leaves the counter at
    // 1.
    EXPECT_EQ(fresh.zengamenCnt, 0);
    EXPECT_EQ(fresh.jishaZengamen(), nullptr);
    EXPECT_EQ(fresh.jishaWall(), nullptr);
    // The calls on the separate manager must not open a wall in the root's own.
    EXPECT_FALSE(root.adManager->isShownJishaWall());
}

}  // namespace
