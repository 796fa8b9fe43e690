// The dress-up screen: which items its grid lists and where, equipping on a tap (the save, the
// caption, the preview and the field's figures), tabs, the companion away, the preview's poses
// and the tap that ends a drag.
#include <memory>
#include <string>

#include "Pop/KisekaePop.h"
#include "Pop/KisekaeScene.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MyScrollExtends.h"
#include "mc/FriendMC.h"
#include "mc/KisekaeContainerMC.h"
#include "mc/KisekaeContainersMC.h"
#include "mc/PlayerMC.h"
#include "support/CollectionWorld.h"

namespace {

using SM = StatusManager;

TEST(KisekaeRulesTest, PosesFollowEachOtherInACycle) {
    // After opening or an equip the counter is 5; presses show left, back, right, front, arm up.
    struct Case {
        int before, after;
    };
    const Case cases[] = {{5, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}};
    for (const Case& c : cases) EXPECT_EQ(KisekaePop::nextRotateStat(c.before), c.after) << c.before;
}

TEST(KisekaeRulesTest, HarpoonFramesByLevelGain) {
    struct Case {
        int category, levelUp, frame;
    };
    const Case cases[] = {{SM::KISEKAE_CATEGORY_NO_MORI, 3, 3},  {SM::KISEKAE_CATEGORY_NO_MORI, 1, 2},
                          {SM::KISEKAE_CATEGORY_NO_MORI, 0, 1},  {SM::KISEKAE_CATEGORY_NO_MORI, 2, 1},
                          {SM::KISEKAE_CATEGORY_NO_ATAMA, 3, 1}, {SM::KISEKAE_CATEGORY_NO_FRIEND, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(KisekaeContainerMC::wakuFrameOf(c.category, c.levelUp), c.frame)
            << c.category << " " << c.levelUp;
}

class StubKisekaeScene : public KisekaeScene {
  public:
    PlayerMC* fieldPlayerMC() override { return player.get(); }
    FriendMC* fieldFriendMC() override { return companion.get(); }
    std::shared_ptr<PlayerMC> player;
    std::shared_ptr<FriendMC> companion;
};

class KisekaeWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start();
        for (auto* v :
             {&sm().getKisekaeHeadVec, &sm().getKisekaeBodyVec, &sm().getKisekaeFriendVec, &sm().getMoriVec})
            for (auto& f : *v) f = 0;
        own(sm().getKisekaeHeadVec, {1, 2, 5});
        own(sm().getKisekaeBodyVec, {1, 3});
        own(sm().getMoriVec, {1, 4});
        own(sm().getKisekaeFriendVec, {1, 2});
        sm().setSoubi(1, 1, 1, 1);
        field.player = std::make_shared<PlayerMC>();
        field.companion = std::make_shared<FriendMC>();
    }
    static void own(std::vector<int>& flags, std::initializer_list<int> items) {
        for (int i : items) flags[static_cast<std::size_t>(i)] = 1;
    }
    std::shared_ptr<KisekaePop> open() {
        auto pop = place(std::make_shared<KisekaePop>());
        pop->startPop(&field);
        settle(*pop);
        return pop;
    }
    static KisekaeContainerMC& cell(KisekaePop& pop, int item) {
        return *pop.kisekaeContainersMC->kisekaeContainerVec[static_cast<std::size_t>(item - 1)];
    }
    StubKisekaeScene field;
};

TEST_F(KisekaeWorldTest, HeadsListLeavesOutTheUnownedSpecialsWithoutAGap) {
    auto pop = open();
    auto& list = *pop->kisekaeContainersMC;
    ASSERT_EQ(list.kisekaeContainerVec.size(), 111u);
    EXPECT_EQ(list.shownCells().size(), 108u);
    EXPECT_TRUE(cell(*pop, 2).owned);
    EXPECT_FALSE(cell(*pop, 3).owned);
    EXPECT_FALSE(cell(*pop, 3).mouseEnabled());
    EXPECT_TRUE(cell(*pop, 3).kabuseMC->visible());
    EXPECT_FALSE(cell(*pop, 2).kabuseMC->visible());
    pop->_delete();

    own(sm().getKisekaeHeadVec, {110});
    auto again = open();
    const auto shown = again->kisekaeContainersMC->shownCells();
    ASSERT_EQ(shown.size(), 109u);
    // Head 110 takes the place 109 would have had: the 109th cell, row 27, first column.
    EXPECT_EQ(shown[108]->kisekaeNo, 110);
    EXPECT_DOUBLE_EQ(shown[108]->x(), 40);
    EXPECT_DOUBLE_EQ(shown[108]->y(), 40 + 27 * 126);
    EXPECT_DOUBLE_EQ(shown[5]->x(), 40 + 1 * 127);
    EXPECT_DOUBLE_EQ(shown[5]->y(), 40 + 1 * 126);
    EXPECT_EQ(shown[108]->parent(), again->kisekaeContainersMC->container.get());
    EXPECT_EQ(cell(*again, 109).parent(), nullptr);
}

TEST_F(KisekaeWorldTest, OpensOnHeadsWithTheEquippedCaptionAndMarker) {
    sm().setSoubi(5);
    auto pop = open();
    EXPECT_EQ(pop->tabNo, 1);
    EXPECT_EQ(pop->rotateStat, 5);
    EXPECT_DOUBLE_EQ(pop->tabSelectMC->x(), KisekaePop::TAB_SELECT_X_1);
    EXPECT_EQ(pop->soubiInfoText->text(), "装備中：" + tables().getKisekaeAtamaDataName(5));
    auto& marker = *pop->kisekaeContainersMC->sentakuHaikei;
    EXPECT_TRUE(marker.visible());
    EXPECT_DOUBLE_EQ(marker.x(), cell(*pop, 5).x());
    EXPECT_DOUBLE_EQ(marker.y(), cell(*pop, 5).y());
    // The marker is drawn above every cell.
    auto& c = *pop->kisekaeContainersMC->container;
    EXPECT_EQ(c.getChildIndex(&marker), c.numChildren() - 1);
}

TEST_F(KisekaeWorldTest, ATapEquipsAtOnceEverywhere) {
    auto pop = open();
    const auto fieldHeadBefore = field.player->bmpHeadVec[1];
    const int katya = w.soundsPlayed("SE_katya");
    pop->kaitenKisekae();
    testsupport::tapOn(w.h, cell(*pop, 2));
    frame(*pop);
    EXPECT_EQ(sm().playerSoubiHead, 2);
    EXPECT_EQ(w.soundsPlayed("SE_katya"), katya + 1);
    EXPECT_EQ(pop->soubiInfoText->text(), "装備中：" + tables().getKisekaeAtamaDataName(2));
    EXPECT_EQ(pop->rotateStat, 5);
    EXPECT_NE(field.player->bmpHeadVec[1], fieldHeadBefore);
    EXPECT_EQ(pop->playerMC->bmpHeadVec[1], field.player->bmpHeadVec[1]);
    EXPECT_EQ(cell(*pop, 2).buttonFlg, 0);

    // An item not owned takes no taps.
    testsupport::tapOn(w.h, cell(*pop, 3));
    frame(*pop);
    EXPECT_EQ(sm().playerSoubiHead, 2);
}

TEST_F(KisekaeWorldTest, EachTabEquipsItsOwnSlot) {
    auto pop = open();
    struct Case {
        int tab, item;
        int SM::*slot;
    };
    const Case cases[] = {{2, 3, &SM::playerSoubiBody},
                          {3, 4, &SM::playerSoubiMori},
                          {4, 2, &SM::playerSoubiFriend},
                          {1, 5, &SM::playerSoubiHead}};
    for (const Case& c : cases) {
        pop->changeTab(c.tab);
        frame(*pop);
        EXPECT_EQ(pop->kisekaeContainersMC->kisekaeStat, c.tab);
        cell(*pop, c.item).buttonFlg = KisekaeContainerMC::BTN_TAP;
        frame(*pop);
        EXPECT_EQ(sm().*c.slot, c.item) << c.tab;
    }
    EXPECT_EQ(sm().playerSoubiHead, 5);
    EXPECT_EQ(sm().playerSoubiBody, 3);
    EXPECT_EQ(sm().playerSoubiMori, 4);
    EXPECT_EQ(sm().playerSoubiFriend, 2);
}

// Going round the tabs, long lists and short ones in turn, each list shows as on its first
// showing: its own pictures, owned and greyed cells, no gap, the marker on its equipped item,
// every cell on show, and a real tap on a cell equips that tab's slot alone.
TEST_F(KisekaeWorldTest, EveryListShowsAsNewAfterTheOtherTabs) {
    own(sm().getKisekaeBodyVec, {110});
    sm().setSoubi(2, 3, 4, 2);
    auto pop = open();
    auto& list = *pop->kisekaeContainersMC;
    BitmapDataMaster& store = *w.root->bitmapDataMaster;
    struct Case {
        int tab;
        std::size_t items, shown;
        int equipped, notOwned, tapped;
        int SM::*slot;
    };
    const Case cases[] = {
        {4, 17, 14, 2, 3, 1, &SM::playerSoubiFriend}, {2, 111, 109, 3, 2, 1, &SM::playerSoubiBody},
        {3, 107, 104, 4, 2, 1, &SM::playerSoubiMori}, {4, 17, 14, 1, 3, 2, &SM::playerSoubiFriend},
        {1, 111, 108, 2, 3, 5, &SM::playerSoubiHead}, {2, 111, 109, 1, 2, 3, &SM::playerSoubiBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        const int others[] = {sm().playerSoubiHead, sm().playerSoubiBody, sm().playerSoubiMori,
                              sm().playerSoubiFriend};
        pop->changeTab(c.tab);
        frame(*pop);
        ASSERT_EQ(list.kisekaeContainerVec.size(), c.items);
        const auto shown = list.shownCells();
        ASSERT_EQ(shown.size(), c.shown);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const KisekaeContainerMC& cellK = *shown[k];
            EXPECT_EQ(cellK.kisekaeStat, c.tab);
            EXPECT_EQ(cellK.parent(), list.container.get());
            EXPECT_TRUE(cellK.visible() || cellK.y() + list.container->y() > 392) << cellK.kisekaeNo;
            EXPECT_DOUBLE_EQ(cellK.x(), 40 + static_cast<double>(k % 4) * 127);
            EXPECT_DOUBLE_EQ(cellK.y(), 40 + static_cast<double>(k / 4) * 126);
            EXPECT_EQ(cellK.kabuseMC->visible(), !cellK.owned);
            EXPECT_EQ(cellK.buttonFlg, 0);
        }
        std::size_t placed = 0;
        for (const auto& child : list.container->children())
            if (dynamic_cast<const KisekaeContainerMC*>(child.get())) ++placed;
        EXPECT_EQ(placed, c.shown) << "the shown cells, none left over from another list";
        EXPECT_FALSE(cell(*pop, c.notOwned).owned);
        EXPECT_FALSE(cell(*pop, c.notOwned).mouseEnabled());
        const auto picture = std::dynamic_pointer_cast<rt::Bitmap>(cell(*pop, 1).elementBitmap);
        ASSERT_NE(picture, nullptr);
        const std::shared_ptr<rt::BitmapData> expected = c.tab == 1   ? store.getSoubiHeadSh(1, 1)
                                                         : c.tab == 2 ? store.getSoubiBodySh(1, 1)
                                                         : c.tab == 3 ? store.getSoubiMori(1)
                                                                      : store.getSoubiFriendSh(1, 1);
        EXPECT_EQ(picture->bitmapData(), expected);
        EXPECT_DOUBLE_EQ(list.sentakuHaikei->x(), cell(*pop, c.equipped).x());
        EXPECT_DOUBLE_EQ(list.sentakuHaikei->y(), cell(*pop, c.equipped).y());

        testsupport::tapOn(w.h, cell(*pop, c.tapped));
        frame(*pop);
        EXPECT_EQ(sm().*c.slot, c.tapped);
        const int after[] = {sm().playerSoubiHead, sm().playerSoubiBody, sm().playerSoubiMori,
                             sm().playerSoubiFriend};
        for (int k = 0; k < 4; ++k) {
            if (k != c.tab - 1) {
                EXPECT_EQ(after[k], others[k]) << "slot " << k + 1 << " untouched";
            }
        }
    }
}

TEST_F(KisekaeWorldTest, TheShownTabIsIgnoredAndKeepsItsScroll) {
    auto pop = open();
    auto& c = *pop->kisekaeContainersMC->container;
    c.setY(c.y() - 200);
    const double y = c.y();
    const int se = w.soundsPlayed("SE_BUTTON");
    pop->changeTab(1);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), se);
    EXPECT_DOUBLE_EQ(c.y(), y);
    pop->changeTab(3);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), se + 1);
    EXPECT_DOUBLE_EQ(pop->tabSelectMC->x(), KisekaePop::TAB_SELECT_X_3);
    EXPECT_EQ(pop->soubiInfoText->text(), "装備中：" + tables().getMoriDataName(1));
    EXPECT_EQ(pop->kisekaeContainersMC->kisekaeContainerVec.size(), 107u);
    // The new list opens at its top.
    EXPECT_DOUBLE_EQ(pop->kisekaeContainersMC->myScroll->getNowPercent(), 1);
}

TEST_F(KisekaeWorldTest, NoHarpoonShowsNoMarkerAndWritesNothing) {
    sm().playerSoubiMori = -1;
    auto pop = open();
    pop->changeTab(3);
    EXPECT_EQ(sm().playerSoubiMori, -1);
    EXPECT_FALSE(pop->kisekaeContainersMC->sentakuHaikei->visible());
    EXPECT_EQ(pop->soubiInfoText->text(), "装備中：");
}

TEST_F(KisekaeWorldTest, ATapEndingAFastDragEquipsNothing) {
    auto pop = open();
    auto& list = *pop->kisekaeContainersMC;
    list.movingChuFlg = true;
    list.myScroll->loopMovementY = 12;
    cell(*pop, 2).buttonFlg = KisekaeContainerMC::BTN_TAP;
    pop->play_loop();
    EXPECT_EQ(sm().playerSoubiHead, 1);
    EXPECT_FALSE(list.movingChuFlg);
    EXPECT_EQ(cell(*pop, 2).buttonFlg, 0);
    // A tap on a list that has come to rest equips.
    list.myScroll->resetMoveMent();
    list.movingChuFlg = true;
    cell(*pop, 2).buttonFlg = KisekaeContainerMC::BTN_TAP;
    pop->play_loop();
    EXPECT_EQ(sm().playerSoubiHead, 2);
}

TEST_F(KisekaeWorldTest, OnlyOneTapIsTakenAFrame) {
    auto pop = open();
    cell(*pop, 2).buttonFlg = KisekaeContainerMC::BTN_TAP;
    cell(*pop, 5).buttonFlg = KisekaeContainerMC::BTN_TAP;
    frame(*pop);
    EXPECT_EQ(sm().playerSoubiHead, 2);
    EXPECT_EQ(cell(*pop, 5).buttonFlg, KisekaeContainerMC::BTN_TAP);
    frame(*pop);
    EXPECT_EQ(sm().playerSoubiHead, 5);
}

TEST_F(KisekaeWorldTest, CompanionAwayHidesItsPreviewAndTab) {
    setEvent(102, SM::EVENT_STAT_HASSEI);
    auto pop = open();
    EXPECT_TRUE(pop->fuzai);
    EXPECT_FALSE(pop->friendMC->visible());
    EXPECT_TRUE(pop->fuzaiMark->visible());
    EXPECT_FALSE(pop->_mc->getChildByName("tab4HitAreaMC")->mouseEnabled());
    testsupport::tapNamed(w.h, *pop->_mc, "tab4HitAreaMC");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg & KisekaePop::BTN_TAB4, 0);
    // The diver can still be dressed.
    cell(*pop, 2).buttonFlg = KisekaeContainerMC::BTN_TAP;
    frame(*pop);
    EXPECT_EQ(sm().playerSoubiHead, 2);
}

TEST_F(KisekaeWorldTest, ButtonsLatchTheirBits) {
    auto pop = open();
    EXPECT_FALSE(pop->fuzaiMark->visible());
    struct Case {
        const char* name;
        int bit;
    };
    const Case cases[] = {{"closeBtn", KisekaePop::BTN_CLOSE},     {"tab1HitAreaMC", KisekaePop::BTN_TAB1},
                          {"tab2HitAreaMC", KisekaePop::BTN_TAB2}, {"tab3HitAreaMC", KisekaePop::BTN_TAB3},
                          {"tab4HitAreaMC", KisekaePop::BTN_TAB4}, {"kaitenBtn", KisekaePop::BTN_KAITEN}};
    for (const Case& c : cases) {
        pop->buttonFlg = 0;
        testsupport::tapNamed(w.h, *pop->_mc, c.name);
        w.h.step();
        EXPECT_EQ(pop->buttonFlg, c.bit) << c.name;
    }
}

}  // namespace
