// Acting in the first seabed layer as a player does, on the real root with the drawn layer and
// the shipped tables: the pad walks the diver up to a person, the action button talks to him; up
// to a fish, the button hunts it through the mark and the wipe into a battle that is won, and
// the field comes back with that fish gone; up to a price gate, whose confirmation charges the
// money and whose show opens it; and up to a chest, which opens and then waits on its countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Main.h"
#include "MainScene.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/MainScenePop.h"
#include "Pop/TakarabakoPop.h"
#include "building/BuildingMCBase.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/CurveAnimHelper.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapRewardMC.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using BP = BattlePop;
using testsupport::tapOn;

// The fish of area 4 (the first list of its row), made weak so that one critical throw wins.
constexpr int AREA4_FISH[] = {15, 32, 33, 34, 35, 39, 41, 43, 40, 42, 28, 30};

class FieldActingE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        auto rows = testsupport::shippedRows("FishData.txt");
        for (auto& row : rows) {
            if (row.empty() || row[0].empty()) continue;
            const int no = std::atoi(row[0].c_str());
            if (std::find(std::begin(AREA4_FISH), std::end(AREA4_FISH), no) == std::end(AREA4_FISH)) continue;
            row[7] = "0";   // power
            row[8] = "1";   // layout
            row[9] = "18";  // speed
            row[10] = std::to_string(CurveAnimHelper::ANIM_CENTER_STOP_8);
            row[3] = "1";   // level
            row[6] = "10";  // life
        }
        w.tables["FishData.txt"] = testsupport::joinRows(rows);
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key = 1; key <= 16; ++key)
            w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = SM::EVENT_STAT_END;
    }
    // The scene of play on layer 1 with the diver at (x, y) of the field, in an area.
    void playAt(double x, double y, int area) {
        w.pro().moveSelectField(1, {320 - x, 530 - y, x, y, x, y});
        w.pro().changeArea(area);
        w.pro().currentBGMName = "BGM_MAIN";
        w.root->sceneController->toScene(w.root->mainSceneClass);
        scene = w.startedScene<MainScene>();
        ASSERT_NE(scene, nullptr);
        field = dynamic_cast<FIELD_KAITEI*>(scene->fieldMC.get());
        ASSERT_NE(field, nullptr);
        w.h.step(30);  // past the first cool-down
    }
    // Holds the pad and leans it towards a point of the field until `done` or `frames` pass.
    template <class Done>
    bool walkTowards(double tx, double ty, Done done, int frames = 120) {
        w.h.pointerDown(320, 700);
        w.h.step(2);
        bool reached = false;
        for (int i = 0; i < frames && !(reached = done()); ++i) {
            const double dx = tx - field->playerX(), dy = ty - field->playerY();
            const double d = std::max(1.0, std::hypot(dx, dy));
            w.h.pointerMove(320 + 60 * dx / d, 700 + 60 * dy / d);
            w.h.step();
        }
        w.h.pointerUp(320, 700);
        w.h.step(2);
        return reached || done();
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    void pressAction() { tap(*scene->ketteiBtn->getChildByName("tapArea")); }
    bool called(const std::string& call) const {
        return std::find(scene->neighbourCalls.begin(), scene->neighbourCalls.end(), call) !=
               scene->neighbourCalls.end();
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "field-acting-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    testsupport::GameWorld w;
    MainScene* scene = nullptr;
    FIELD_KAITEI* field = nullptr;
};

TEST_F(FieldActingE2E, WalkingUpToAPersonTheButtonTalksToHim) {
    // Person 41 of area 4 stands at (7862.9, 3561.3).
    playAt(7700, 3561, 4);
    ASSERT_TRUE(walkTowards(7862.9, 3561.3, [&] { return field->standByKaiwaIdx == 41; }));
    w.h.step();
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    EXPECT_EQ(scene->ketteiBtn->ketteiText().text(), "話す");
    shot("person-in-reach.png");
    const int clicks = w.soundsPlayed("SE_BUTTON");
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.kaiwaId, 41);
    EXPECT_GE(w.soundsPlayed("SE_BUTTON"), clicks + 1);
    EXPECT_EQ(field->currentKaiwaChu, 41);
    for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(field->currentKaiwaChu, 0) << "the conversation's end let the person go";
    EXPECT_TRUE(scene->footerMC->visible());
}

TEST_F(FieldActingE2E, APersonWhoBorrowsAConversationPlaysTheLendersAndTheLenderActs) {
    // Person 26 of area 3 reuses person 2's conversation (its redirect row names "2,1").
    playAt(4844, 3860, 3);
    ASSERT_TRUE(walkTowards(4844, 3771.5, [&] { return field->standByKaiwaIdx == 26; }));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.kaiwaId, 2);
    EXPECT_EQ(box.kaiwaPatternNo, 1);
    EXPECT_EQ(field->currentKaiwaChu, 2) << "the lender is the one spoken to";
    for (int i = 0; i < 30 && scene->kaiwaBoxPop; ++i) {
        w.h.step(12);
        if (scene->kaiwaBoxPop) tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
    }
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(field->currentKaiwaChu, 0);
}

TEST_F(FieldActingE2E, AFishOfTheAreaIsHuntedWonAndGoneFromTheField) {
    playAt(7090, 2900, 4);  // above spawn point 4
    // The area's fish stand at their points.
    int fish = 0;
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) fish += field->enemyVec[i] ? 1 : 0;
    ASSERT_EQ(fish, 9);
    auto* prey = dynamic_cast<EnemyMC*>(field->enemyVec[1].get());
    ASSERT_NE(prey, nullptr);
    EXPECT_EQ(prey->syozokuEnemyPointNo, 4);
    ASSERT_TRUE(walkTowards(
        prey->x(), prey->y(), [&] { return field->enemyStanbyFlg != 0; }, 200));
    w.h.step();
    const int slot = field->enemyStanbyFlg;
    ASSERT_GT(slot, 0);
    const auto huntedNode = field->enemyVec[static_cast<std::size_t>(slot)];  // kept past its release
    auto* hunted = dynamic_cast<EnemyMC*>(huntedNode.get());
    ASSERT_NE(hunted, nullptr);
    EXPECT_TRUE(hunted->fishElementMC->scopeDispMC->visible()) << "the nearest fish carries the scope";
    ASSERT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_HUNT);
    shot("fish-in-reach.png");
    const int huntedNo = hunted->enemyNo;

    pressAction();
    ASSERT_EQ(scene->battleStartFlg, 1);
    ASSERT_NE(field->encountMark(), nullptr) << "the encounter mark stands over the diver";
    EXPECT_NEAR(field->encountMark()->x(), field->playerX() - 20, 0.01);
    EXPECT_EQ(field->enemyStanbyFlg, 0);
    for (int i = 0; i < 120 && !scene->battlePop; ++i) w.h.step();
    ASSERT_NE(scene->battlePop, nullptr);
    BattlePop& battle = *scene->battlePop;
    EXPECT_EQ(battle.enemyNo, huntedNo);
    // The slot already holds a new draw from the same point; the hunted figure left the field.
    auto* fresh = dynamic_cast<EnemyMC*>(field->enemyVec[static_cast<std::size_t>(slot)].get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, hunted);
    EXPECT_EQ(fresh->syozokuEnemyPointNo, hunted->syozokuEnemyPointNo);
    EXPECT_EQ(field->getChildIndex(hunted), -1);

    // One critical throw.
    bool thrown = false;
    for (int i = 0; i < 600 && !thrown; ++i) {
        auto& f = *battle.battleFieldMC;
        auto& path = *f.curveAnimHelper;
        if (battle.hanteiStat == BP::HANTEI_TAIKI && battle.tapBtn->mouseEnabled()) {
            const rt::Point next = CurveAnimHelper::pathPoint(
                path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                {f.fishMC->x(), f.fishMC->y()});
            if (std::hypot(next.x, next.y) <= f.criticalCircleR + f.gosaNum) {
                const rt::Point at = testsupport::centreOf(*battle.tapBtn);
                w.h.pointerDown(at.x, at.y);
                w.h.step();
                w.h.pointerUp(at.x, at.y);
                thrown = true;
            }
        }
        w.h.step();
    }
    ASSERT_TRUE(thrown);
    for (int i = 0; i < 160 && !scene->battleResultPop; ++i) w.h.step();
    ASSERT_NE(scene->battleResultPop, nullptr);
    EXPECT_EQ(w.sm().cntIkesuFishNum(huntedNo), 1);
    for (int i = 0; i < 400 && !scene->battleResultPop->closeBtn->visible(); ++i) {
        if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
            tap(*scene->levelUpPop->closeBtn);
        w.h.step();
    }
    for (int i = 0; i < 40 && scene->levelUpPop; ++i) w.h.step();
    ASSERT_TRUE(scene->battleResultPop->closeBtn->visible());
    tap(*scene->battleResultPop->closeBtn);
    for (int i = 0; i < 200 && (scene->battlePop || scene->battleResultPop); ++i) w.h.step();
    EXPECT_EQ(scene->battlePop, nullptr);
    // Back on the field: the diver is shown, the new fish fades in at the point, the hunted is gone.
    EXPECT_TRUE(field->playerMC->visible());
    EXPECT_TRUE(fresh->visible());
    EXPECT_EQ(field->getChildIndex(hunted), -1);
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) EXPECT_NE(field->enemyVec[i].get(), hunted);
    w.h.step(15);
    EXPECT_GT(fresh->alpha(), 0);
}

TEST_F(FieldActingE2E, APriceGateOpensForMoneyThroughItsConfirmationAndShow) {
    // Gate 1 of the layer, a broken pipe priced 50 in the lock table (lock 1).
    playAt(1623.65, 3420, 3);
    BuildingMCBase& gate = *field->gateVec.at(1);
    ASSERT_EQ(gate.stat, BuildingMCBase::STAT_LOCK);
    w.sm().money = 80;
    ASSERT_TRUE(walkTowards(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }));
    MainScenePop& confirm = *scene->kaihouKakuninPop;
    EXPECT_EQ(confirm.value("money"), 50);
    ASSERT_NE(confirm.button("yesBtn"), nullptr);
    EXPECT_TRUE(confirm.button("yesBtn")->visible());
    EXPECT_EQ(field->standByTatemonoId, 1);
    w.h.step(10);
    shot("gate-confirmation.png");
    tap(*confirm.button("yesBtn"));
    w.h.step();
    ASSERT_NE(scene->kaihouEnsyutuPop, nullptr);
    // Charged and recorded before the show plays.
    EXPECT_EQ(w.sm().money, 30);
    EXPECT_EQ(w.sm().areaKaihouVec.at(1), 1);
    EXPECT_TRUE(called("SysUtil.sendEventUnique Unlock-001-001"));
    for (int i = 0; i < 400 && scene->kaihouEnsyutuPop; ++i) {
        if (scene->kaihouEnsyutuPop->kaihouAnimStat == 2 && i % 20 == 0) shot("gate-show.png");
        w.h.step();
    }
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_NE(gate.stat, BuildingMCBase::STAT_LOCK);
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
}

TEST_F(FieldActingE2E, OneBelowThePriceOffersOnlyTheGreyedButton) {
    playAt(1623.65, 3420, 3);
    BuildingMCBase& gate = *field->gateVec.at(1);
    w.sm().money = 49;
    ASSERT_TRUE(walkTowards(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }));
    ASSERT_NE(scene->kaihouKakuninPop->button("yesBtn"), nullptr);
    EXPECT_FALSE(scene->kaihouKakuninPop->button("yesBtn")->visible());
    EXPECT_EQ(w.sm().money, 49);
    EXPECT_EQ(w.sm().areaKaihouVec.at(1), 0);
}

TEST_F(FieldActingE2E, AChestOpensAndThenWaitsOnItsCountdown) {
    // Chest 1 of the layer (number 1 in the field table) at (377.5, 2282.4).
    w.sm().takarabakoNormalTimeVec.at(1) = -1;
    playAt(377.5, 2440, 2);
    auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->takarabakoNo(), 1);
    ASSERT_TRUE(chest->visible());
    ASSERT_TRUE(walkTowards(chest->x(), chest->y(), [&] { return field->takarabakoFlg != 0; }));
    w.h.step();
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_CHECK);
    pressAction();
    EXPECT_EQ(chest->stat, MapTakarabakoMC::STAT_OPEN);
    EXPECT_FALSE(scene->headerMC->visible());
    const int koton = w.soundsPlayed("SE_koton");
    // At its "pop" the chest hands over: the chest dialog opens for a plain chest.
    for (int i = 0; i < 90 && !scene->takarabakoPop; ++i) w.h.step();
    ASSERT_NE(scene->takarabakoPop, nullptr);
    EXPECT_EQ(scene->takarabakoPop->goldFlg, 0);
    EXPECT_EQ(w.soundsPlayed("SE_koton"), koton + 2);
    // It waits: hidden, its countdown running to the next noon or midnight.
    EXPECT_TRUE(chest->disabled());
    EXPECT_FALSE(chest->visible());
    const int wait = w.sm().takarabakoNormalTimeVec.at(1);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 12 * 3600);
    w.h.step(60);
    EXPECT_FALSE(chest->visible());
    EXPECT_LT(w.sm().takarabakoNormalTimeVec.at(1), wait) << "the one-second clock counts it down";
    w.sm().takarabakoNormalTimeVec.at(1) = 0;
    w.h.step(2);
    EXPECT_TRUE(chest->visible()) << "run out, the chest stands closed again";
    EXPECT_EQ(chest->currentFrame(), 1);
}

}  // namespace
