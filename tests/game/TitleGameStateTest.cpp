// The title over the shipped data tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "Pop/RiyouKiyakuKakuninPop.h"
#include "TitleFixture.h"
#include "TitleScene.h"

namespace {

using namespace titletest;

using TitleGameStateTest = TitleTest;

TEST_F(TitleGameStateTest, EveryLayerOfTheSeaHasOpenWaterFishForTheTitle) {
    beginShipped();
    random.set({0.3, 0.6, 0.1, 0.9});
    Tables& t = pro().dataTables;
    // One field for each of the five seabed pictures.
    for (int field : {1, 8, 16, 26, 35}) {
        SCOPED_TRACE(field);
        setField(field);
        auto title = startTitle();
        ASSERT_FALSE(title->taisyouFishNoVec.empty());
        for (int no : title->taisyouFishNoVec) {
            // The layer is reached in three hops: fish to recommended area, area to its row, row
            // to its field number.
            int area = t.getFishDataOsusumeAreaNo(no);
            EXPECT_NE(area, 9999);
            EXPECT_EQ(t.getFieldAreaDataFieldNo(t.getFieldAreaDataAreaNoMatchIndex(area)), field);
            // Swim 3 is the sea floor one, which the title leaves out.
            EXPECT_NE(t.getFishDataAnimMoveHoukou(no), 3);
        }
        // Candidates are collected in table order, so the numbers rise.
        EXPECT_TRUE(std::is_sorted(title->taisyouFishNoVec.begin(), title->taisyouFishNoVec.end()));
        for (int i = 0; i < TitleScene::DISP_FISH_MAX; ++i) EXPECT_NE(title->fishVec[i], nullptr) << i;
        // The old title is stopped before it leaves the root, so that it does not go on ticking or
        // taking touches beside the next one.
        title->_remove();
        root().removeChild(title.get());
    }
}

TEST_F(TitleGameStateTest, BuildingRepairsTheSavedTitleLevelAndGuideAndMarksTheSaveDirty) {
    beginShipped();
    // With 103 ended the saved rank jumps two steps, from index 4 to 6, even though 93 has ended
    // too.
    setEvent(103, StatusManager::EVENT_STAT_END);
    setEvent(93, StatusManager::EVENT_STAT_END);
    sm().playerSyougou = std::string(StatusManager::PLAYER_SYOUGOU_VEC[4]);
    sm().playerLevel = 240;
    sm().guideEnd = 1;
    sm().subRusubanEndFlg = 1;
    // Cleared first, so that the 1 found below can only come from building the title.
    sm().soFlushFlg = 0;
    pro().titleToMainSceneFlg = false;
    // The title is never started here: the repairs belong to its construction.
    auto title = build();
    EXPECT_EQ(sm().playerSyougou, StatusManager::PLAYER_SYOUGOU_VEC[6]);
    EXPECT_EQ(sm().playerLevel, StatusManager::LEVEL_MAX);
    EXPECT_EQ(sm().subRusubanEndFlg, 0);
    EXPECT_EQ(sm().soFlushFlg, 1);
    EXPECT_TRUE(pro().titleToMainSceneFlg);
    EXPECT_NE(sm().guideEnd, 1);  // event 18 has not ended
}

TEST_F(TitleGameStateTest, AgreeingRecordsTheConsentInTheGameStateAtOnce) {
    beginShipped();
    auto title = startTitle();
    // Sets the latch that a tap would set; the next frame step acts on it.
    title->buttonFlg = TitleScene::BTN_START;
    world.h.step();
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(launches(), 0);
    sm().soFlushFlg = 0;
    // The dialog has a latch of its own, and one step carries it through to the consent flag and
    // the request.
    title->riyouKiyakuKakuninPop->buttonFlg = RiyouKiyakuKakuninPop::BTN_DOUI;
    world.h.step();
    EXPECT_EQ(sm().kiyakuDouiFlg, 1);
    EXPECT_EQ(sm().soFlushFlg, 1);
    EXPECT_EQ(launches(), 1);
    EXPECT_TRUE(title->playerMC->visible());  // the first story event has ended
}

}  // namespace
