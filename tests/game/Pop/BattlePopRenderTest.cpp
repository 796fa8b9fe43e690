// The battle dialog drawn headless: its opening with the taunt, the three circle layouts and a
// judgement with both damage numbers, saved as pictures for review.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Tables.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleFieldMC.h"
#include "mc/DamageMC.h"
#include "support/BattleWorld.h"

namespace {

// Bitmaps declared by recipe are drawn only when a rasteriser is there as they are first made,
// so the renderer comes before the root.
class BattlePopRenderTest : public battletest::BattleWorld {
  protected:
    void SetUp() override { renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120); }
    void TearDown() override { renderer.reset(); }

    BattlePop& open(int layout) {
        setFish(6, {.power = 2, .layout = layout, .speed = 18, .pattern = 2, .level = 3, .life = 60});
        Main& root = start();
        root.pro->statusManager.playerLevel = 3;
        pop = std::make_shared<BattlePop>("haikei_005");
        root.addChild(pop);
        pop->startPop(6);
        for (int i = 0; i < 8; ++i) frame();
        return *pop;
    }
    void frame(bool tap = false) {
        w.h.step();
        if (tap) pop->startAttack();
        pop->play_loop();
    }
    // Layout 1 with the fish held still at (x, y), thrown at in the next frame.
    BattleFieldMC& throwAtAStillFish(double x, double y) {
        BattleFieldMC& f = *open(1).battleFieldMC;
        f.curveAnimHelper->setAnimNo = 0;
        f.fishMC->setX(x);
        f.fishMC->setY(y);
        frame(true);
        return f;
    }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP);
        std::filesystem::create_directories(dir);
        const auto path = (dir / ("battle-" + name + ".png")).string();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
        return path;
    }
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<BattlePop> pop;
};

TEST_F(BattlePopRenderTest, LayoutOneWithTheTaunt) {
    auto& p = open(1);
    EXPECT_TRUE(p.enemySerifuMC->visible());
    shot("layout1-taunt");
}

TEST_F(BattlePopRenderTest, LayoutTwo) {
    auto& p = open(2);
    EXPECT_TRUE(p.battleFieldMC->goodCircle2MC->visible());
    shot("layout2");
}

TEST_F(BattlePopRenderTest, LayoutThree) {
    open(3);
    shot("layout3");
}

TEST_F(BattlePopRenderTest, JudgementWithDamageNumbers) {
    auto& p = open(1);
    p.battleFieldMC->fishMC->setX(30);
    p.battleFieldMC->fishMC->setY(-20);
    p.battleFieldMC->curveAnimHelper->setAnimNo = 0;
    frame(true);
    EXPECT_EQ(p.hanteiStat, BattlePop::HANTEI_GOOD);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(p.damageEnemyMC->visible());
    EXPECT_TRUE(p.damagePlayerMC->visible());
    EXPECT_TRUE(p.battleFieldMC->battleMoziMC->visible());
    shot("judgement");
}

// A throw at a fish standing still: the harpoon turned to it in flight, and on the fourth frame its
// tip on the fish as the hit plays.
TEST_F(BattlePopRenderTest, AThrowInFlightAndAtItsHit) {
    BattleFieldMC& f = throwAtAStillFish(70, -40);
    BattlePop& p = *pop;
    ASSERT_NE(p.hanteiStat, BattlePop::HANTEI_TAIKI);
    frame();
    const double a = f.battleMoriMC->rotation() * M_PI / 180;
    EXPECT_GT(std::abs(f.battleMoriMC->rotation()), 5) << "turned towards the fish off the centre";
    shot("throw-flight");
    while (f.moriAnimCnt < 4) frame();
    const double tipX = f.battleMoriMC->x() + BattleFieldMC::MORI_TIP * std::sin(a);
    const double tipY = f.battleMoriMC->y() - BattleFieldMC::MORI_TIP * std::cos(a);
    const rt::Point aim = p.hanteiStat == BattlePop::HANTEI_BAD ? rt::Point{130, -40} : rt::Point{70, -40};
    EXPECT_NEAR(tipX, aim.x, 0.1);
    EXPECT_NEAR(tipY, aim.y, 0.1);
    shot("throw-hit");
}

// A critical at the centre: the flash over the fish and the critical word.
TEST_F(BattlePopRenderTest, ACriticalFlash) {
    BattleFieldMC& f = throwAtAStillFish(0, 0);
    ASSERT_EQ(pop->hanteiStat, BattlePop::HANTEI_CRITICAL);
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(f.fishEnsyutuMC->getChildByName("critical")->visible());
    shot("critical-flash");
}

}  // namespace

namespace {

TEST_F(BattlePopRenderTest, ResultWithTheBarAndTheButtons) {
    auto& battle = open(1);
    StatusManager& sm = w.root->pro->statusManager;
    sm.playerName = "ナギ";
    sm.playerKeikenRui = w.root->pro->dataTables.getRankDataNextLevelUpExp(2) + 20;  // well into level 3
    auto result = std::make_shared<BattleResultPop>();
    w.root->addChild(result);
    result->startPop(6, battle, "haikei_005", 1);
    for (int i = 0; i < 120 && !result->closeBtn->visible(); ++i) {
        w.h.step();
        result->play_loop();
    }
    EXPECT_TRUE(result->closeBtn->visible());
    shot("result");
}

}  // namespace
