// The licence card: the profile's stamps and status line, the name typed and stored, the
// stamp award frame by frame, the tabs, and the achievement pages with their remembered
// selection.
#include <memory>
#include <string>
#include <vector>

#include "Pop/LicensePop.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "mc/ProfileMC.h"
#include "mc/ZissekiMC.h"
#include "support/CollectionWorld.h"

namespace {

using SM = StatusManager;

TEST(LicenseStatusTest, StatusLineByTheThreeEvents) {
    constexpr int E = SM::EVENT_STAT_END, H = SM::EVENT_STAT_HASSEI;
    struct Case {
        int e16, e71, e106, status;
    };
    const Case cases[] = {{0, 0, 0, ProfileMC::STATUS_TAIHO},   {H, 0, 0, ProfileMC::STATUS_TAIHO},
                          {E, 0, 0, ProfileMC::STATUS_KIGAERU}, {E, E, 0, ProfileMC::STATUS_COOK},
                          {E, E, H, ProfileMC::STATUS_COOK},    {E, E, E, ProfileMC::STATUS_KIGAERU},
                          {0, E, 0, ProfileMC::STATUS_COOK}};
    for (const Case& c : cases)
        EXPECT_EQ(ProfileMC::statusOf(c.e16, c.e71, c.e106), c.status) << c.e16 << c.e71 << c.e106;
}

class LicenseWorldTest : public testsupport::CollectionWorld {
  protected:
    void SetUp() override {
        start();
        sm().setPlayerName("ダイバー");
        for (auto& s : sm().zissekiStatusVec) s = 0;
        w.pro().zissekiFinalPageNo = 1;
        w.pro().zissekiFinalSelectNo = 1;
    }
    std::shared_ptr<LicensePop> open(int stamp = 0) {
        auto pop = place(std::make_shared<LicensePop>());
        pop->startPop(stamp);
        settle(*pop);
        return pop;
    }
    void closeAndTearDown(LicensePop& pop) {
        pop.closePop();
        frames(pop, 8);
        pop._delete();
    }
};

TEST_F(LicenseWorldTest, StampsShowTheBossesBeatenAndTheStatusLine) {
    sm().bossStatVec[SM::BOSS_HOKORA_1] = SM::BOSS_STAT_END;
    sm().bossStatVec[SM::BOSS_HOKORA_3] = SM::BOSS_STAT_END;
    sm().bossStatVec[SM::BOSS_HOKORA_2] = SM::BOSS_STAT_VICTORY;
    setEvent(16, SM::EVENT_STAT_END);
    auto pop = open();
    auto& p = *pop->profileMC;
    const bool shown[] = {true, false, true, false, false, false};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(p.stamps[static_cast<std::size_t>(n)]->visible(), shown[n - 1]) << n;
    EXPECT_EQ(p.nameText->text(), "ダイバー");
    EXPECT_EQ(p.syougouText->text(), sm().playerSyougou);
    EXPECT_TRUE(p.kigaeruBtn->visible());
    EXPECT_FALSE(p.statusDisp->visible());
    EXPECT_FALSE(p.kigaerenaiBtn->visible());
    closeAndTearDown(*pop);

    setEvent(71, SM::EVENT_STAT_END);
    auto cook = open();
    EXPECT_EQ(cook->profileMC->statusText->text(), "コック中");
    EXPECT_FALSE(cook->profileMC->kigaeruBtn->visible());
    EXPECT_TRUE(cook->profileMC->kigaerenaiBtn->visible());
}

TEST_F(LicenseWorldTest, TheNameTypedIsCleanedAndStoredOnClose) {
    auto pop = open();
    auto& p = *pop->profileMC;
    testsupport::tapOn(w.h, *p.nameHitArea);
    w.h.step();
    ASSERT_TRUE(p.keyboardOpen());
    auto& stage = rt::Stage::of(rt::Runtime::current());
    for (int i = 0; i < 4; ++i) w.h.key(8);  // the old name goes
    w.h.step();
    stage.routeText({"ミ ナ ト"});
    EXPECT_EQ(p.nameText->text(), "ミ ナ ト");
    w.h.key(rt::Keyboard::ENTER);
    w.h.step();
    EXPECT_FALSE(p.keyboardOpen());
    EXPECT_EQ(p.nameText->text(), "ミナ ト");
    EXPECT_EQ(sm().playerName, "ダイバー");
    // The card's close cleans once more: the space the keyboard's cleaning kept goes too.
    closeAndTearDown(*pop);
    EXPECT_EQ(sm().playerName, "ミナト");
}

TEST_F(LicenseWorldTest, AnEmptyOrLongNameIsNeverStored) {
    auto pop = open();
    auto& p = *pop->profileMC;
    testsupport::tapOn(w.h, *p.nameHitArea);
    w.h.step();
    for (int i = 0; i < 4; ++i) w.h.key(8);
    w.h.step();
    rt::Stage::of(rt::Runtime::current()).routeText({"\u3000"});
    // Only the full-width space is left: closing the card cleans it away and keeps the name.
    EXPECT_EQ(p.nameShown(), "\u3000");
    closeAndTearDown(*pop);
    EXPECT_EQ(sm().playerName, "ダイバー");

    auto again = open();
    testsupport::tapOn(w.h, *again->profileMC->nameHitArea);
    w.h.step();
    rt::Stage::of(rt::Runtime::current()).routeText({"アイウ"});
    w.h.key(rt::Keyboard::ENTER);
    w.h.step();
    EXPECT_EQ(again->profileMC->nameText->text(), "ダイバーアイ");  // cut to six units
    closeAndTearDown(*again);
    EXPECT_EQ(sm().playerName, "ダイバーアイ");
}

TEST_F(LicenseWorldTest, StampAwardFrameByFrame) {
    auto pop = open(3);
    EXPECT_FALSE(pop->closeBtn->visible());
    EXPECT_FALSE(pop->profileBtn->visible());
    auto& p = *pop->profileMC;
    // Shown even though its boss has not reached the end state.
    EXPECT_TRUE(p.stamps[3]->visible());
    // The opening took 6 frames already; count from the start of the award.
    std::vector<int> firstFrameOf(6, -1);
    pop->profileMC->stampEnsyutuMode(3);
    const int pon = w.soundsPlayed("SE_pon");
    std::string titleAt;
    for (int f = 1; f <= 120; ++f) {
        frame(*pop);
        if (firstFrameOf[static_cast<std::size_t>(p.stampEnsyutuStat)] < 0)
            firstFrameOf[static_cast<std::size_t>(p.stampEnsyutuStat)] = f;
        if (f == 60) titleAt = std::string(p.syougouText->text());
    }
    EXPECT_EQ(firstFrameOf[2], 13);              // waits more than half a second (12 frames)
    EXPECT_EQ(firstFrameOf[3], 13 + 24);         // 24 frames of landing
    EXPECT_EQ(firstFrameOf[4], 37 + 8 + 6 + 8);  // fade out, pause, fade in
    EXPECT_EQ(firstFrameOf[5], 59 + 25);         // more than one second
    EXPECT_EQ(w.soundsPlayed("SE_pon"), pon + 1);
    EXPECT_DOUBLE_EQ(p.stamps[3]->scaleX(), 1);
    EXPECT_DOUBLE_EQ(p.stamps[3]->alpha(), 1);
    EXPECT_EQ(titleAt, SM::PLAYER_SYOUGOU_VEC[3]);
    EXPECT_DOUBLE_EQ(p.syougouText->alpha(), 1);
    // No tap reaches the panel during the award.
    EXPECT_FALSE(p.mouseChildren());
}

TEST_F(LicenseWorldTest, TabsSwitchPanelsAndTheShownTabIsSilent) {
    auto pop = open();
    const int se = w.soundsPlayed("SE_BUTTON");
    pop->changeMode(LicensePop::MODE_PROFILE);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), se);
    EXPECT_TRUE(pop->profileMC->visible());
    EXPECT_FALSE(pop->zissekiMC->visible());
    testsupport::tapNamed(w.h, *pop->_mc, "zissekiBtn");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, LicensePop::BTN_ZISSEKI);
    pop->changeMode(LicensePop::MODE_ZISSEKI);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), se + 1);
    EXPECT_FALSE(pop->profileMC->visible());
    EXPECT_TRUE(pop->zissekiMC->visible());
    EXPECT_TRUE(pop->zissekiBtn->getChildByName("btn_select")->visible());
    EXPECT_FALSE(pop->zissekiBtn->getChildByName("btn_none")->visible());
    EXPECT_TRUE(pop->profileBtn->getChildByName("btn_none")->visible());
}

TEST_F(LicenseWorldTest, AchievementPagesAndTheRememberedSelection) {
    sm().zissekiStatusVec[10] = 1;  // earned, toast still to come: counts as earned
    auto pop = open();
    pop->changeMode(LicensePop::MODE_ZISSEKI);
    auto& z = *pop->zissekiMC;
    EXPECT_EQ(z.pageMax, 7);
    EXPECT_EQ(z.pageNoText->text(), "1/7");
    EXPECT_FALSE(z.leftBtn->visible());
    EXPECT_EQ(z.zissekiNameText->text(), "???");
    EXPECT_FALSE(z.shareBtn->visible());
    EXPECT_EQ(z.zissekiContentText->text(), ZissekiMC::contentOf(tables().getZissekiDataZyouken(1)));
    z.rightBtnSyori();
    EXPECT_EQ(z.zissekiContainerVec[2]->zissekiNo, 10);
    EXPECT_FALSE(z.selectPointerMC->visible());
    // A tap on cell 2 latches its number; the host hands it on.
    testsupport::tapOn(w.h, *z.zissekiContainerVec[2]);
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, LicensePop::BTN_CELL);
    EXPECT_EQ(pop->selectZissekiNo, 2);
    const int katya = w.soundsPlayed("SE_katya");
    pop->selectContainerSyori();
    EXPECT_EQ(w.soundsPlayed("SE_katya"), katya + 1);
    EXPECT_EQ(z.selectZissekiNo, 10);
    EXPECT_EQ(z.zissekiNameText->text(), tables().getZissekiDataName(10));
    EXPECT_TRUE(z.shareBtn->visible());
    EXPECT_EQ(z.zissekiNoText->text(), "No.010");
    EXPECT_DOUBLE_EQ(z.zissekiContainerVec[2]->scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(z.zissekiContainerVec[1]->scaleX(), 0.4);
    EXPECT_TRUE(z.selectPointerMC->visible());
    EXPECT_DOUBLE_EQ(z.selectPointerMC->x(), ZissekiMC::selectPointerXVec[2]);
    // Tapping the selected cell again does nothing.
    z.selectContainerSyori(2);
    EXPECT_EQ(w.soundsPlayed("SE_katya"), katya + 1);
    // The last page is full; paging on from the selection is not remembered.
    for (int i = 0; i < 5; ++i) z.rightBtnSyori();
    EXPECT_EQ(z.pageNo, 7);
    EXPECT_FALSE(z.rightBtn->visible());
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(z.zissekiContainerVec[static_cast<std::size_t>(i)]->visible()) << i;
    closeAndTearDown(*pop);
    auto again = open();
    EXPECT_EQ(again->popMode, LicensePop::MODE_PROFILE);
    EXPECT_EQ(again->zissekiMC->pageNo, 2);
    EXPECT_EQ(again->zissekiMC->selectZissekiNo, 10);
}

TEST(ZissekiContentTest, OnlyTheFirstLineBreakMarkIsShown) {
    EXPECT_EQ(ZissekiMC::contentOf("a@b@c"), "a\nb@c");
    EXPECT_EQ(ZissekiMC::contentOf("abc"), "abc");
}

}  // namespace
