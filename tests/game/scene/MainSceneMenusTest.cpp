// The scene of play's menus, world map and small dialogs over the real root: the review request
// asked once after story key 17 and walked through its panels, the map button's encounter stop
// and restart, a warp icon tapped together with the close, the warp offered only for an icon
// of the open map, the share asked once, and the openers that test their slot.
#include <gtest/gtest.h>

#include "Main.h"
#include "Pop/MenuPop.h"
#include "Pop/ReviewPop.h"
#include "Pop/SharePop.h"
#include "Pop/SkipTicketSyoukaiPop.h"
#include "Pop/WatchPicPop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/WorldMapIcons.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"

namespace {

using SM = StatusManager;

class MainSceneMenus : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override { restart({}); }
    template <class P>
    void closeAndWait(std::shared_ptr<P>& slot, int bit) {
        press(*slot, bit);
        for (int i = 0; i < 30 && slot; ++i) w.h.step();
    }
};

TEST_F(MainSceneMenus, TheReviewRequestIsAskedOnceAfterKey17AndLeadsToTheStorePage) {
    auto& s = build();
    w.h.step(3);
    EXPECT_EQ(s.reviewPop, nullptr);
    setEvent(17, SM::EVENT_STAT_END);
    w.h.step();
    ASSERT_NE(s.reviewPop, nullptr);
    EXPECT_EQ(w.sm().review, 1);
    w.h.step(8);
    ReviewPop& review = *s.reviewPop;
    EXPECT_TRUE(review.review1->visible());
    // A rating and the agreement in one frame: the rating alone, to the request.
    press(review, ReviewPop::BTN_OMO | ReviewPop::BTN_IIYO);
    EXPECT_TRUE(review.review2->visible());
    EXPECT_TRUE(w.pages->opened.empty());
    press(review, ReviewPop::BTN_IIYO);
    EXPECT_TRUE(review.review3->visible());
    EXPECT_EQ(w.pages->opened.size(), 1u);
    closeAndWait(s.reviewPop, ReviewPop::BTN_CLOSE);
    EXPECT_EQ(s.reviewPop, nullptr);
    w.h.step(30);
    EXPECT_EQ(s.reviewPop, nullptr);  // asked once
}

TEST_F(MainSceneMenus, TheMapButtonStopsEncountersUntilTheMapsTeardown) {
    auto& s = build();
    const int se = w.soundsPlayed("SE_BUTTON");
    s.buttonFlg |= MainScene::BIT_MAP;
    w.h.step();
    ASSERT_NE(s.worldMapPop, nullptr);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), se + 1);
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    w.h.step(8);
    // A warp icon and the close in one frame: only the close.
    s.worldMapPop->warpPosNo = 1;
    closeAndWait(s.worldMapPop, WorldMapPop::BTN_CLOSE | WorldMapPop::BTN_WARP);
    EXPECT_EQ(s.worldMapPop, nullptr);
    EXPECT_EQ(s.worldMapKakuninPop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 0);
    EXPECT_EQ(s.encountCoolTimeCnt, MainScene::ENCOUNT_COOL_TIME);
}

TEST_F(MainSceneMenus, AWarpIsOfferedOnlyForAnIconOfTheOpenMap) {
    auto& s = build();
    s.openWorldMapKakunin(3);  // no map open
    EXPECT_EQ(s.worldMapKakuninPop, nullptr);
    ASSERT_TRUE(s.openWorldMapPop());
    EXPECT_FALSE(s.openWorldMapPop());  // one map at a time
    w.h.step(8);
    for (int no : {0, -1, 24, 99}) {
        s.openWorldMapKakunin(no);
        EXPECT_EQ(s.worldMapKakuninPop, nullptr) << no;
    }
    s.openWorldMapKakunin(3);
    ASSERT_NE(s.worldMapKakuninPop, nullptr);
    const auto& icon = *s.worldMapPop->worldMapIconJumpMCVec[3];
    EXPECT_EQ(s.worldMapKakuninPop->fieldNo, icon.fieldNo);
    EXPECT_EQ(s.worldMapKakuninPop->areaNo, icon.areaNo);
    EXPECT_EQ(s.worldMapKakuninPop->warpPosVec, icon.warpPosVec);
    // The no button closes the confirmation; the map stays.
    w.h.step(8);
    closeAndWait(s.worldMapKakuninPop, WorldMapKakuninPop::BTN_CLOSE);
    EXPECT_EQ(s.worldMapKakuninPop, nullptr);
    EXPECT_NE(s.worldMapPop, nullptr);
    EXPECT_TRUE(s.mouseEnabled());
}

TEST_F(MainSceneMenus, TheMenusShareOpensOnlyWhenNoneIsOpen) {
    auto& s = build();
    ASSERT_TRUE(s.openMenuPop());
    w.h.step(8);
    s.openSharePop(SharePop::SHARE_TAG_HUNT, false, 0);
    SharePop* open = s.sharePop.get();
    ASSERT_NE(open, nullptr);
    press(*s.menuPop, MenuPop::BTN_SHARE);
    EXPECT_EQ(s.sharePop.get(), open);
    EXPECT_EQ(s.sharePop->shareMode, SharePop::SHARE_TAG_HUNT);
    closeAndWait(s.sharePop, SharePop::BTN_CLOSE);
    press(*s.menuPop, MenuPop::BTN_SHARE);
    ASSERT_NE(s.sharePop, nullptr);
    EXPECT_EQ(s.sharePop->shareMode, SharePop::SHARE_TAG_MENU);
}

TEST_F(MainSceneMenus, ThePictureAndTheSkipTicketIntroductionOpenOnceAtATime) {
    auto& s = build();
    const int pera = w.soundsPlayed("SE_pera");
    s.openWatchPic(26);
    ASSERT_NE(s.watchPicPop, nullptr);
    EXPECT_EQ(s.watchPicPop->picNo, 65);
    s.openWatchPic(27);
    EXPECT_EQ(s.watchPicPop->picNo, 65);
    w.h.step();
    EXPECT_EQ(w.soundsPlayed("SE_pera"), pera + 1);
    w.h.step(8);
    closeAndWait(s.watchPicPop, WatchPicPop::BTN_CLOSE);
    EXPECT_EQ(s.watchPicPop, nullptr);

    s.startSkipTicketSyoukai();
    SkipTicketSyoukaiPop* intro = s.skipTicketSyoukaiPop.get();
    ASSERT_NE(intro, nullptr);
    s.startSkipTicketSyoukai();
    EXPECT_EQ(s.skipTicketSyoukaiPop.get(), intro);
    w.h.step(8);
    closeAndWait(s.skipTicketSyoukaiPop, SkipTicketSyoukaiPop::BTN_CLOSE);
    EXPECT_EQ(s.skipTicketSyoukaiPop, nullptr);
}

}  // namespace
