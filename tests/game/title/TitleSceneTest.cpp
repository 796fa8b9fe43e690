#include "TitleScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeTitleGame.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "engine/display/TextField.h"
#include "engine/display/Symbol.h"
#include "engine/core/Random.h"
#include "system/Ad/AdManager.h"

namespace {

class TitleSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.random = &random;
        game.ad = &ad;
        ad.useJishaZengamen();
        game.fish[1] = {101, 1};
    }
    // Builds the title behind the (absent) curtain and starts it on the stage.
    std::shared_ptr<TitleScene> startTitle() {
        auto t = build();
        rt::Stage::of(h.runtime()).addChild(t);
        t->_start();
        return t;
    }
    std::shared_ptr<TitleScene> build() { return std::make_shared<TitleScene>(game.services()); }
    int indexOf(TitleScene& t, const rt::DisplayObject* o) { return t.titleMC->getChildIndex(o); }
    // Lets an opened dialog play its open segment so its buttons stand at full size.
    void settle() { h.step(6); }

    rt::Headless h;
    rt::ScriptedRandom random{{0.0}};
    AdManager ad;
    FakeTitleGame game;
};

TEST_F(TitleSceneTest, BuildingPlaysTheTitleMusicRollsBackAndArmsTheCatchUp) {
    game.titleToMain = false;
    auto t = build();
    ASSERT_FALSE(game.bgm.empty());
    EXPECT_EQ(game.bgm.front(), "BGM_title");
    EXPECT_EQ(game.log, (std::vector<std::string>{"reloadCMHaikei", "rollbackEvent", "applySoundModes"}));
    EXPECT_EQ(game.subRusuban, 0);
    EXPECT_GE(game.dirty, 1);
    EXPECT_TRUE(game.titleToMain);
    EXPECT_FALSE(t->enemyPointMC->visible());
    EXPECT_EQ(game.timeUpdates, 0);  // nothing steps before _start
}

TEST_F(TitleSceneTest, TitleRepairsFollowTheEndedStoryEvents) {
    struct Case {
        bool ended103, ended93;
        std::string before, after;
    };
    const Case cases[] = {
        {true, true, "ゴールドダイバー", "レジェンドダイバー"},
        {false, true, "ゴールドダイバー", "プラチナダイバー"},
        {true, false, "ゴールドダイバー", "レジェンドダイバー"},
        {false, false, "ゴールドダイバー", "ゴールドダイバー"},
        {true, true, "シルバーダイバー", "シルバーダイバー"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.before + " " + std::to_string(c.ended103) + std::to_string(c.ended93));
        game.eventStats = {{103, c.ended103 ? 3 : 2}, {93, c.ended93 ? 3 : 1}};
        game.syougou = c.before;
        game.syougouSet.clear();
        build();
        EXPECT_EQ(game.syougou, c.after);
        EXPECT_LE(game.syougouSet.size(), 1u);
    }
}

TEST_F(TitleSceneTest, LevelAboveTheCapAndAFinishedGuideBeforeItsEventAreRepaired) {
    struct Case {
        int level, guide, ev18, levelAfter, guideAfter;
    };
    const Case cases[] = {{250, 1, 1, 200, 0}, {200, 1, 3, 200, 1}, {201, 0, 0, 200, 0}, {5, 1, 3, 5, 1}};
    for (auto& c : cases) {
        game.level = c.level;
        game.guide = c.guide;
        game.eventStats = {{18, c.ev18}};
        build();
        EXPECT_EQ(game.level, c.levelAfter) << c.level;
        EXPECT_EQ(game.guide, c.guideAfter) << c.level;
    }
}

TEST_F(TitleSceneTest, NewGameHidesTheDiverAndBubblesAndTheTurtleShowsOnlyWhenJoinedAndHome) {
    struct Case {
        int first, have, ridatsu;
        bool diver, kame;
        std::string lastBgm;
    };
    const Case cases[] = {{3, 1, 0, true, true, "BGM_title"},
                          {1, 1, 0, false, true, "BGM_bukubuku"},
                          {3, 0, 0, true, false, "BGM_title"},
                          {3, 1, 1, true, false, "BGM_title"}};
    for (auto& c : cases) {
        game.firstEvent = c.first;
        game.have = c.have;
        game.ridatsu = c.ridatsu;
        game.bgm.clear();
        auto t = startTitle();
        EXPECT_EQ(t->playerMC->visible(), c.diver);
        EXPECT_EQ(t->kameMC->visible(), c.kame);
        EXPECT_EQ(game.bgm.back(), c.lastBgm);
        t->_remove();
    }
}

TEST_F(TitleSceneTest, EachPosePlacesAndTurnsBothFiguresAndPoseFiveKeepsTheDrawnPlaces) {
    struct Case {
        double r;
        int pose;
        double px, py, kx, ky;
        TitleFigurePose player, kame;
    };
    auto placed = build();
    double dx = placed->playerMC->x(), dy = placed->playerMC->y();
    double kx = placed->kameMC->x(), ky = placed->kameMC->y();
    const Case cases[] = {
        {0.0, 1, 274, 694.15, 380.75, 654.15, TitleFigurePose::Taiki, TitleFigurePose::Taiki},
        {0.2, 2, 274, 694.15, 380.75, 654.15, TitleFigurePose::Right, TitleFigurePose::Left},
        {0.4, 3, 321.1, 686.65, 557.2, 574.05, TitleFigurePose::Right, TitleFigurePose::Taiki},
        {0.6, 4, 423.75, 690.95, 423.75, 620, TitleFigurePose::Taiki, TitleFigurePose::Taiki},
        {0.99, 5, dx, dy, kx, ky, TitleFigurePose::Ue, TitleFigurePose::Ue},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pose);
        random.set({c.r, 0.0});
        auto t = startTitle();
        EXPECT_EQ(t->titlePosStat, c.pose);
        EXPECT_NEAR(t->playerMC->x(), c.px, 0.05);
        EXPECT_NEAR(t->playerMC->y(), c.py, 0.05);
        EXPECT_NEAR(t->kameMC->x(), c.kx, 0.05);
        EXPECT_NEAR(t->kameMC->y(), c.ky, 0.05);
        EXPECT_EQ(game.poses[t->playerMC.get()], c.player);
        EXPECT_EQ(game.poses[t->kameMC.get()], c.kame);
        t->_remove();
    }
}

TEST_F(TitleSceneTest, SavedFieldChoosesThePictureTheParticlesAndTheFishField) {
    struct Case {
        int field;
        std::string picture;
        bool particle;
        int fishNo;  // the only candidate of the case's field
    };
    game.fish = {{1, {101, 1}}, {2, {801, 1}}, {3, {1601, 1}}, {4, {2601, 1}}, {5, {3501, 1}}};
    const Case cases[] = {{1, "title_field_1", false, 1},  {8, "title_field_2", false, 2},
                          {16, "title_field_3", true, 3},  {26, "title_field_4", false, 4},
                          {35, "title_field_5", false, 5}, {50, "title_field_1", false, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        game.field = c.field;
        auto t = startTitle();
        EXPECT_EQ(t->currentFieldNo, c.field);
        ASSERT_EQ(t->haikeiMC->numChildren(), 1);
        auto* pic = dynamic_cast<rt::MovieClip*>(t->haikeiMC->getChildAt(0));
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->symbol()->name, c.picture);
        EXPECT_EQ(t->effectParticle3MC->visible(), c.particle);
        auto* particle = dynamic_cast<rt::MovieClip*>(t->effectParticle3MC.get());
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->isPlaying(), c.particle);
        EXPECT_EQ(t->taisyouFishNoVec, std::vector<int>{c.fishNo});
        t->_remove();
    }
}

TEST_F(TitleSceneTest, CandidatesSkipHiddenOtherLayerAndSeaFloorFishInTableOrder) {
    game.fish = {{3, {101, 2}}, {7, {9999, 1}}, {9, {801, 1}}, {12, {101, 3}}, {20, {101, 1}}, {330, {101, 1}},
                 {331, {101, 1}}};  // 331 lies past the table's fish rows
    auto t = startTitle();
    EXPECT_EQ(t->taisyouFishNoVec, (std::vector<int>{3, 20, 330}));
}

TEST_F(TitleSceneTest, SixFishSwimInTheirQuadrantsBelowTheMarkerAndTheSeventhSlotStaysEmpty) {
    game.fish = {{3, {101, 2}}, {20, {101, 1}}};
    // the pose, then per fish: the candidate, the x offset and the y offset
    random.set({0.0, 0.0, 0.0, 0.0, 0.99, 0.99, 0.99, 0.5, 0.5, 0.5, 0.3, 0.7, 0.2, 0.99, 0.0, 0.99, 0.6, 0.4, 0.8});
    auto t = startTitle();
    double w = t->enemyPointMC->width(), hgt = t->enemyPointMC->height();
    double cx = t->enemyPointMC->x(), cy = t->enemyPointMC->y();
    ASSERT_EQ(game.createdFish.size(), 6u);
    EXPECT_EQ(t->fishVec[6], nullptr);
    int markerIndex = indexOf(*t, t->enemyPointMC.get());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto& f = t->fishVec[i];
        ASSERT_NE(f, nullptr);
        int quadrant = i % 4 + 1;
        double ox = f->x() - cx, oy = f->y() - cy;
        bool tate = game.createdFish[i] == 3;
        if (quadrant == 1 || quadrant == 3) EXPECT_TRUE(ox >= std::trunc(-w / 2) && ox <= 0) << ox;
        else EXPECT_TRUE(ox >= 0 && ox <= std::trunc(w / 2)) << ox;
        if (quadrant <= 2) EXPECT_TRUE(oy >= std::trunc(tate ? -hgt / 3 : -hgt / 2) && oy <= 0) << oy;
        else EXPECT_TRUE(oy >= 0 && oy <= std::trunc(hgt / 2)) << oy;
        EXPECT_EQ(indexOf(*t, f.get()), markerIndex - 6 + i);  // later fish above earlier ones
    }
    // fish 1 (quadrant 1, up and down): the far left and the top of a third of the height
    EXPECT_EQ(game.createdFish[0], 3);
    EXPECT_DOUBLE_EQ(t->fishVec[0]->x() - cx, std::trunc(-w / 2));
    EXPECT_DOUBLE_EQ(t->fishVec[0]->y() - cy, std::trunc(-hgt / 3));
    h.step(2);
    EXPECT_EQ(game.fishSteps, 12);
    EXPECT_EQ(game.figureSteps, 4);
}

TEST_F(TitleSceneTest, LayerWithoutACandidateShowsAnEmptySea) {
    game.fish.clear();
    game.field = 26;
    auto t = startTitle();
    EXPECT_TRUE(t->taisyouFishNoVec.empty());
    EXPECT_TRUE(game.createdFish.empty());
    for (auto& f : t->fishVec) EXPECT_EQ(f, nullptr);
    h.step(3);  // and the frame step copes
}

TEST_F(TitleSceneTest, OneSecondTickEveryTwentyFiveFramesFromStartUntilRemoved) {
    auto t = startTitle();
    h.step(24);
    EXPECT_EQ(game.timeUpdates, 0);
    h.step();
    EXPECT_EQ(game.timeUpdates, 1);
    h.step(25);
    EXPECT_EQ(game.timeUpdates, 2);
    t->_taiki();
    h.step(50);
    EXPECT_EQ(game.timeUpdates, 2);
    t->_fukki();
    h.step(25);
    EXPECT_EQ(game.timeUpdates, 3);
    t->_remove();
    h.step(50);
    EXPECT_EQ(game.timeUpdates, 3);
    ASSERT_FALSE(game.input.removedUnder.empty());
    EXPECT_EQ(game.input.removedUnder.back(), t.get());
}

TEST_F(TitleSceneTest, PrivacyButtonSitsUpByTheOffsetAndOpensAtOnce) {
    auto placed = build();
    double y0 = placed->privacyPolicyButton->y();
    auto t = startTitle();
    EXPECT_DOUBLE_EQ(t->privacyPolicyButton->y(), y0 - 75);
    auto* reg = game.input.find(t->privacyPolicyButton.get());
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->kind, "click");
    EXPECT_EQ(game.input.find(t->lineAtBtn.get())->kind, "button");
    EXPECT_DOUBLE_EQ(game.input.find(t->shareBtn.get())->scale, 1);
    tapOn(h, *t->privacyPolicyButton);
    EXPECT_EQ(game.privacy, 1);
    EXPECT_EQ(t->buttonFlg, 0);
}

TEST_F(TitleSceneTest, FullScreenAdvertOpensOnlyOnTheFirstTitleAndIdleAdvertsGoOff) {
    ad.setChudanFukkiOn(true);
    auto t = startTitle();
    EXPECT_EQ(ad.zengamenCnt, 1);
    EXPECT_TRUE(ad.isShownJishaZengamen());
    EXPECT_FALSE(ad.getChudanFukkiOn());
    ad.closeJishaZengamen();
    t->_remove();
    auto again = startTitle();
    EXPECT_EQ(ad.zengamenCnt, 1);
    EXPECT_FALSE(ad.isShownJishaZengamen());
}

TEST_F(TitleSceneTest, StartBeforeConsentOpensTheConsentDialogWithTheButtonSoundAndNoServer) {
    auto t = startTitle();
    tapOn(h, *t->startButton);
    h.step();
    ASSERT_NE(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(t->riyouKiyakuKakuninPop->stat, 1);
    EXPECT_EQ(game.se, std::vector<std::string>{"SE_BUTTON"});
    EXPECT_EQ(game.launchCount, 0);
    EXPECT_EQ(indexOf(*t, t->riyouKiyakuKakuninPop.get()), indexOf(*t, t->popDummy.get()) - 1);
    auto* first = t->riyouKiyakuKakuninPop.get();
    t->kiyakuDouiStart();
    EXPECT_EQ(t->riyouKiyakuKakuninPop.get(), first);
    EXPECT_EQ(game.se.size(), 1u);
}

TEST_F(TitleSceneTest, AgreeingRecordsConsentAndChecksWithTheDialogLeftOpenThenPlays) {
    auto t = startTitle();
    t->kiyakuDouiStart();
    settle();
    auto pop = t->riyouKiyakuKakuninPop;
    tapOn(h, *pop->_mc->getChildByName("douiBtn"));
    h.step();
    EXPECT_EQ(game.doui, 1);
    EXPECT_EQ(game.firstMoves, 1);
    EXPECT_EQ(game.launchCount, 1);
    EXPECT_EQ(t->riyouKiyakuKakuninPop, pop);
    EXPECT_EQ(pop->currentFrame(), 6);  // still open
    game.succeed();
    EXPECT_EQ(game.toMain, 1);
}

TEST_F(TitleSceneTest, StartAfterConsentSetsTheFirstMoveAndChecksWithoutASound) {
    game.doui = 1;
    auto t = startTitle();
    tapOn(h, *t->startButton);
    h.step();
    EXPECT_EQ(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(game.firstMoves, 1);
    EXPECT_EQ(game.launchCount, 1);
    EXPECT_TRUE(game.se.empty());
}

TEST_F(TitleSceneTest, FailedCheckOffersRetryWhichClosesAndAsksAgainWithoutMovingAgain) {
    game.doui = 1;
    auto t = startTitle();
    t->buttonFlg = TitleScene::BTN_START;
    h.step();
    game.fail(503);
    auto pop = t->titleMsgErrorRetryPop;
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->errorCodeText->text(), "エラーコード: 503");
    settle();
    tapOn(h, *pop->_mc->getChildByName("retryBtn"));
    h.step();
    EXPECT_EQ(game.launchCount, 2);
    EXPECT_EQ(game.firstMoves, 1);
    EXPECT_GE(pop->currentFrame(), pop->frameOfLabel("close"));  // closing
    h.step(8);
    EXPECT_EQ(t->titleMsgErrorRetryPop, nullptr);  // torn down once its close ended
    EXPECT_EQ(pop->parent(), nullptr);
    game.fail(-1);
    ASSERT_NE(t->titleMsgErrorRetryPop, nullptr);
    EXPECT_EQ(t->titleMsgErrorRetryPop->failedErrorCode, -1);
}

TEST_F(TitleSceneTest, BackToTheTitleLeavesTheErrorDialogOpenForTheNewTitle) {
    game.doui = 1;
    auto t = startTitle();
    t->buttonFlg = TitleScene::BTN_START;
    h.step();
    game.fail(500);
    settle();
    tapOn(h, *t->titleMsgErrorRetryPop->_mc->getChildByName("closeBtn"));
    h.step();
    EXPECT_EQ(game.toTitle, 1);
    ASSERT_NE(t->titleMsgErrorRetryPop, nullptr);
    EXPECT_EQ(t->titleMsgErrorRetryPop->currentFrame(), 6);
    EXPECT_EQ(game.launchCount, 1);
}

TEST_F(TitleSceneTest, ReadingTheTermsOpensTheViewerAboveTheConsentAndTabsPlayTheSound) {
    auto t = startTitle();
    t->kiyakuDouiStart();
    settle();
    tapOn(h, *t->riyouKiyakuKakuninPop->_mc->getChildByName("kiyakuBtn"));
    h.step();
    auto viewer = t->riyouKiyakuPop;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KIYAKU);
    EXPECT_GT(indexOf(*t, viewer.get()), indexOf(*t, t->riyouKiyakuKakuninPop.get()));
    settle();
    game.se.clear();
    tapOn(h, *viewer->tokusyouBtn);
    h.step();
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KOSU);
    EXPECT_EQ(game.se, std::vector<std::string>{"SE_BUTTON"});
    t->kiyakuStart(TitleScene::KIYAKU_KIYAKU);  // open already: nothing
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KOSU);
    tapOn(h, *viewer->_mc->getChildByName("tojiruBtn"));
    h.step(10);
    EXPECT_EQ(t->riyouKiyakuPop, nullptr);
    ASSERT_NE(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(t->riyouKiyakuKakuninPop->stat, 1);
}

TEST_F(TitleSceneTest, MessengerBeatsShareInTheSameFrame) {
    int lineAt = 0, share = 0;
    auto s = game.services();
    s.createLineAtPop = [&] {
        ++lineAt;
        return std::make_shared<BasePop>("BackKeyMsgPop", PopInput{});
    };
    s.createSharePop = [&] {
        ++share;
        return std::make_shared<BasePop>("BackKeyMsgPop", PopInput{});
    };
    auto t = std::make_shared<TitleScene>(s);
    t->_start();
    t->buttonFlg = TitleScene::BTN_LINE_AT | TitleScene::BTN_SHARE | TitleScene::BTN_START;
    h.step();
    EXPECT_EQ(lineAt, 1);
    EXPECT_EQ(share, 0);
    EXPECT_EQ(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(t->buttonFlg, 0);
    ASSERT_NE(t->lineAtPop, nullptr);
    EXPECT_EQ(t->lineAtPop->stat, 1);
}

TEST_F(TitleSceneTest, BackKeyAsksOnceAndYesEndsTheGameWithoutWriting) {
    auto t = startTitle();
    int dirtyBefore = game.dirty;
    t->onBackKey();
    auto pop = t->backKeyMsgPop;
    ASSERT_NE(pop, nullptr);
    t->onBackKey();
    EXPECT_EQ(t->backKeyMsgPop, pop);
    settle();
    tapOn(h, *pop->_mc->getChildByName("yesBtn"));
    h.step();
    EXPECT_EQ(game.exits, 1);  // exit code 0
    EXPECT_EQ(game.dirty, dirtyBefore);
}

TEST_F(TitleSceneTest, QuitDialogNoClosesAndIsTornDownSoTheBackKeyAsksAgain) {
    auto t = startTitle();
    t->onBackKey();
    settle();
    auto pop = t->backKeyMsgPop;
    tapOn(h, *pop->_mc->getChildByName("closeBtn"));
    h.step(9);
    EXPECT_EQ(t->backKeyMsgPop, nullptr);
    EXPECT_EQ(pop->numChildren(), 0);
    EXPECT_EQ(game.exits, 0);
    t->onBackKey();
    EXPECT_NE(t->backKeyMsgPop, nullptr);
}

TEST_F(TitleSceneTest, LateServerAnswerAfterTheTitleWentReachesNothing) {
    game.doui = 1;
    {
        auto t = startTitle();
        t->buttonFlg = TitleScene::BTN_START;
        h.step();
        t->_remove();
        t->_delete();
        rt::Stage::of(h.runtime()).removeChild(t.get());
    }
    game.succeed();
    EXPECT_EQ(game.toMain, 0);
}

}  // namespace
