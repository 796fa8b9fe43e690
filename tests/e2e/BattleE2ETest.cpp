// A battle played as a player plays it: the real root over a fresh save, the battle dialog on the
// root, taps through the runtime's hit testing on the tap button timed by reading the fish's
// place from the display tree, and the result and defeat dialogs answered by real taps. The
// owner's side of the dialogs is done here the way the scene of play polls them each frame.
#include <cmath>
#include <memory>

#include "Main.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Tables.h"
#include "engine/display/Symbol.h"
#include "lib/CurveAnimHelper.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/StatusEnemyMC.h"
#include "support/BattleWorld.h"
#include "support/ScriptedAds.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"

namespace {

using BP = BattlePop;

class BattleE2ETest : public battletest::BattleWorld {
  protected:
    void open(battletest::FishRow row, int boss = 0, int fishNo = 6) {
        this->fishNo = fishNo;
        setFish(fishNo, row);
        Main& root = start();
        auto ads = std::make_unique<testsupport::ScriptedAds>();
        this->ads = ads.get();
        root.adManager = std::move(ads);
        battle = std::make_shared<BattlePop>("haikei_005");
        root.addChild(battle);
        battle->startPop(fishNo, boss);
        battle->play_loop();
    }
    // One displayed frame, then what the scene does with its dialogs in that frame.
    void frame() {
        w.h.step();
        ++frames;
        if (battle) {
            if (battle->buttonFlg & BP::BTN_TAP) battle->startAttack();
            battle->play_loop();
            if (battle->battleFieldMC->victoryEnsyutuStat == 4 && !result) {
                battle->battleFieldMC->victoryEnsyutuStat = 5;
                result = std::make_shared<BattleResultPop>();
                w.root->addChild(result);
                result->startPop(fishNo, *battle, "haikei_005", 1);
                resultFrame = frames;
            }
            if (battle->loseFlg == 1 && !lose) {
                lose = std::make_shared<BattleLosePop>();
                w.root->addChild(lose);
                lose->startPop(*battle);
            }
            if (battle->buttonFlg & BP::BTN_YAMERU) battle->closePop();
            battle->buttonFlg = 0;
            if (battle->stat == 0) {
                battle->_delete();
                w.root->removeChild(battle.get());
                battle.reset();
            }
        }
        if (lose) {
            lose->play_loop();
            if (lose->buttonFlg & BattleLosePop::BTN_AKIRAMERU) {
                lose->closePop();
                if (battle) battle->closePop();
            } else if (lose->buttonFlg & BattleLosePop::BTN_WATCH) {
                lose->watchVideo(*battle, [this] { ++noAdNotices; });
            } else if (lose->buttonFlg & BattleLosePop::BTN_TICKET) {
                lose->useTicket(*battle);
            }
            lose->buttonFlg = 0;
            if (lose->stat == 0) {
                lose->_delete();
                w.root->removeChild(lose.get());
                lose.reset();
            }
        }
        if (result) result->play_loop();
    }
    // A strong, quick fish with life to spare: the diver falls long before it does.
    static battletest::FishRow strongFish() {
        return {.power = 10,
                .layout = 1,
                .speed = 18,
                .pattern = CurveAnimHelper::ANIM_FINAL,
                .level = 40,
                .life = 999};
    }
    // Throws once when the fish is well outside the nice circle.
    void throwAMiss() {
        const double rn = battle->battleFieldMC->niceCircleR + battle->battleFieldMC->gosaNum;
        throwWhen([rn](double d) { return d > rn + 5; });
    }

    // Presses the tap button when the fish will stand at a distance the test accepts at the
    // judgement (the fish's place after the coming frame's step).
    template <class Accept>
    void throwWhen(Accept accept) {
        auto& field = *battle->battleFieldMC;
        auto& path = *field.curveAnimHelper;
        for (int i = 0; i < 400; ++i) {
            if (battle->hanteiStat == BP::HANTEI_TAIKI) {
                const rt::Point next = CurveAnimHelper::pathPoint(
                    path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                    {field.fishMC->x(), field.fishMC->y()});
                if (accept(std::hypot(next.x, next.y))) {
                    const rt::Point at = testsupport::centreOf(*battle->tapBtn);
                    w.h.pointerDown(at.x, at.y);
                    frame();
                    w.h.pointerUp(at.x, at.y);
                    judgedAt = frames + 1;
                    frame();
                    return;
                }
            }
            frame();
        }
        FAIL() << "the fish never came where the throw was wanted";
    }
    StatusManager& sm() { return w.root->pro->statusManager; }
    testsupport::ScriptedAds* ads = nullptr;
    std::shared_ptr<BattlePop> battle;
    std::shared_ptr<BattleResultPop> result;
    std::shared_ptr<BattleLosePop> lose;
    int frames = 0, resultFrame = 0, judgedAt = 0, noAdNotices = 0, fishNo = 6;
};

TEST_F(BattleE2ETest, CriticalTapWinsAndTheResultOpensOnTheSixtyThirdFrame) {
    open({.power = 0,
          .layout = 1,
          .speed = 18,
          .pattern = CurveAnimHelper::ANIM_CENTER_STOP_8,
          .level = 1,
          .life = 10});
    const double rc = battle->battleFieldMC->criticalCircleR + battle->battleFieldMC->gosaNum;
    throwWhen([rc](double d) { return d <= rc; });
    EXPECT_EQ(battle->victoryFlg, 1);
    EXPECT_EQ(battle->battleFieldMC->hanteiBeforeVictory, BP::HANTEI_CRITICAL);
    for (int i = 0; i < 100 && !result; ++i) frame();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(resultFrame - judgedAt + 1, 63);
    // The catch, the hunt count and the experience are in the game state, and the save is marked.
    EXPECT_EQ(sm().cntIkesuFishNum(6), 1);
    EXPECT_EQ(sm().logHuntNum, 1);
    EXPECT_EQ(sm().playerKeikenRui, BattleResultPop::expKeisanOf(1, 1));
    EXPECT_EQ(sm().soFlushFlg, 1);
}

TEST_F(BattleE2ETest, MissesToLifeZeroThenGiveUpLeavesTheDiverAtZero) {
    open(strongFish());
    for (int k = 0; k < 30 && !lose; ++k) {
        throwAMiss();
        for (int i = 0; i < 60 && battle && battle->hanteiStat != BP::HANTEI_TAIKI && !lose; ++i) frame();
    }
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(sm().playerLife, 0);
    for (int i = 0; i < 8; ++i) frame();
    testsupport::tapOn(w.h, *lose->akirameruBtn);
    for (int i = 0; i < 40 && (lose || battle); ++i) frame();
    EXPECT_EQ(lose, nullptr);
    EXPECT_EQ(battle, nullptr);
    EXPECT_EQ(sm().playerLife, 0);
}

TEST_F(BattleE2ETest, ReviveByTheVideoAnsweringFinishedAfterOneCanceled) {
    open(strongFish());
    sm().playerLife = 1;
    throwAMiss();
    for (int i = 0; i < 60 && !lose; ++i) frame();
    ASSERT_NE(lose, nullptr);
    for (int i = 0; i < 8; ++i) frame();
    ads->answer = "canceled";
    testsupport::tapOn(w.h, *lose->watchBtn);
    frame();
    ASSERT_FALSE(ads->asked.empty());
    EXPECT_EQ(ads->asked.back(), "battleLosePop");
    EXPECT_NE(lose, nullptr);
    EXPECT_EQ(battle->loseFlg, 1);
    ads->answer = "finished";
    testsupport::tapOn(w.h, *lose->watchBtn);
    for (int i = 0; i < 30 && lose; ++i) frame();
    EXPECT_EQ(lose, nullptr);
    EXPECT_EQ(battle->loseFlg, 0);
    EXPECT_EQ(sm().playerLife, sm().playerLifeMax);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(battle->hanteiStat, BP::HANTEI_TAIKI);
}

TEST_F(BattleE2ETest, GivingUpMidBattleClosesTheBattle) {
    open({.power = 0,
          .layout = 1,
          .speed = 18,
          .pattern = CurveAnimHelper::ANIM_LINE,
          .level = 1,
          .life = 50});
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(battle->yameruBtn->visible());
    const int life = sm().playerLife;
    testsupport::tapOn(w.h, *battle->yameruBtn);
    for (int i = 0; i < 30 && battle; ++i) frame();
    EXPECT_EQ(battle, nullptr);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(sm().playerLife, life);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), 1);
}

TEST_F(BattleE2ETest, ReviveByAStockedTicket) {
    open(strongFish());
    sm().playerLife = 1;
    sm().adSkipTicketMax = 5;
    sm().adSkipTicketStock = 2;
    throwAMiss();
    for (int i = 0; i < 60 && !lose; ++i) frame();
    ASSERT_NE(lose, nullptr);
    for (int i = 0; i < 8; ++i) frame();
    ASSERT_TRUE(lose->ticketBtn->visible());
    testsupport::tapOn(w.h, *lose->ticketBtn);
    for (int i = 0; i < 30 && lose; ++i) frame();
    EXPECT_EQ(lose, nullptr);
    EXPECT_EQ(sm().adSkipTicketStock, 1);
    EXPECT_EQ(sm().playerLife, sm().playerLifeMax);
    EXPECT_TRUE(ads->asked.empty());
}

TEST_F(BattleE2ETest, FirstShrineBossOnItsBackdropWithItsMusicAndATripleReward) {
    open({.power = 0,
          .layout = 1,
          .speed = 18,
          .pattern = CurveAnimHelper::ANIM_CENTER_STOP_8,
          .level = 3,
          .life = 10},  // one critical at level 1 deals 3 - 3 + 10
         StatusManager::BOSS_HOKORA_1, 191);
    EXPECT_EQ(battle->backGroundMC->symbol()->name, "haikei_004");
    EXPECT_EQ(w.soundsPlayed("BGM_nusi01"), 1);
    const int before = sm().playerKeikenRui;
    const int level = sm().playerLevel;
    const double rc = battle->battleFieldMC->criticalCircleR + battle->battleFieldMC->gosaNum;
    throwWhen([rc](double d) { return d <= rc; });
    for (int i = 0; i < 100 && !result; ++i) frame();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(sm().bossStatVec.at(StatusManager::BOSS_HOKORA_1), StatusManager::BOSS_STAT_VICTORY_MAE);
    EXPECT_EQ(sm().bossLifeVec.at(StatusManager::BOSS_HOKORA_1), StatusManager::BOSS_LIFE_GEKIHA);
    EXPECT_EQ(result->getExp, 3 * BattleResultPop::expKeisanOf(3, level));
    EXPECT_GE(sm().playerKeikenRui, before);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(w.soundsPlayed("SE_nusi_win"), 1);
}

}  // namespace
