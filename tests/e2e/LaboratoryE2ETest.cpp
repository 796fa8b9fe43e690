// The scale laboratory as a player reaches and uses it, on the real root with the drawn places and
// the shipped tables: from layer 3 the magic circle's warp into the laboratory; the key shop's
// greeting, then the shop, where a key is bought (no door opens by it); the shut door's
// conversation, in which the key is used; a further press into the experiment room behind it;
// out again in front of the same door; and the warp back to the layer of entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Main.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/TakarabakoPop.h"
#include "building/BuildingMCBase.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/EnemyMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapRewardMC.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"
#include "scene/MainScene.h"
#include "support/BattleWin.h"
#include "support/GameWorld.h"
#include "support/PadWalk.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

constexpr int LAB = SM::FIELD_UNIQUE_UROKO;
constexpr int KEY_RED = 11;  // the treasure that opens door 3

class LaboratoryE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        // The story past the first layer's tutorials and its gates.
        w.passTheOpening();
    }
    // The scene of play on a field with the diver at (x, y) of it.
    void playAt(int fieldNo, double x, double y, int area) {
        w.pro().moveSelectField(fieldNo, {320 - x, 530 - y, x, y, x, y});
        w.pro().changeArea(area);
        w.pro().currentBGMName = "BGM_MAIN";
        w.root->sceneController->toScene(w.root->mainSceneClass);
        arrived(fieldNo);
    }
    // The scene of the field a move asked for, once built and past its first cool-down.
    void arrived(int fieldNo) {
        scene = nullptr;
        field = nullptr;
        for (int i = 0; i < 600 && !field; ++i) {
            auto* s = dynamic_cast<MainScene*>(w.root->sceneController->getStartScene());
            auto* f = s ? dynamic_cast<FieldPlace*>(s->fieldMC.get()) : nullptr;
            if (f && f->fieldNo == fieldNo && !w.root->sceneController->loading().isShown()) {
                scene = s;
                field = f;
            } else {
                w.h.step();
            }
        }
        ASSERT_NE(field, nullptr) << "field " << fieldNo << " was not reached";
        w.h.step(30);
    }
    template <class Done>
    bool walkTowards(double tx, double ty, Done done, int frames = 200) {
        return testsupport::walkTowards(w.h, *field, tx, ty, done, frames);
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    void pressAction() { tap(*scene->ketteiBtn->getChildByName("tapArea")); }
    // Taps the box on until it closes or shows its two choices.
    void talkOn(bool untilChoices = false) {
        for (int i = 0; i < 60 && scene->kaiwaBoxPop; ++i) {
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            if (untilChoices && box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn->alpha() >= 1)
                return;
            w.h.step(12);
            if (scene->kaiwaBoxPop && scene->kaiwaBoxPop->storyStat != KaiwaBoxPop::STAT_CHOICES_MAE &&
                scene->kaiwaBoxPop->storyStat != KaiwaBoxPop::STAT_CHOICES)
                tap(*scene->kaiwaBoxPop->kaiwaBoxMC);
        }
        for (int i = 0; i < 40 && scene->kaiwaBoxPop && !untilChoices; ++i) w.h.step();
    }
    BuildingMCBase& building(int n) { return *field->tatemonoVec.at(static_cast<std::size_t>(n)); }
    // Walks up to building n until it stands by for the action button.
    // Walks to a point of the field, for a way around the people.
    void via(double x, double y) {
        walkTowards(x, y, [&] { return std::hypot(x - field->playerX(), y - field->playerY()) < 12; });
    }
    // The laboratory's free lane runs along its front wall, below the people, chests and shops.
    static constexpr double LANE_Y = 1065;
    void alongTheLane(double x) {
        via(field->playerX(), LANE_Y);
        via(x, LANE_Y);
    }
    // Up from the lane to building n, by the column `column` (the building's own by default) and
    // across in front of the building; a researcher wandering in the way is passed on either side.
    void upTo(int n, double column = -1) {
        BuildingMCBase& b = building(n);
        bool reached = false;
        for (double side : {0.0, -70.0, 70.0}) {
            const double x = (column < 0 ? b.x() : column) + side;
            alongTheLane(x);
            via(x, b.y() + 60);
            reached = walkTowards(b.x(), b.y(), [&] { return field->standByTatemonoId == n; });
            if (reached) break;
        }
        ASSERT_TRUE(reached) << "building " << n;
        w.h.step();
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "laboratory-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    testsupport::GameWorld w;
    MainScene* scene = nullptr;
    FieldPlace* field = nullptr;
};

TEST_F(LaboratoryE2E, FromLayerThreeAKeyIsBoughtUsedOnItsDoorAndTheWarpLeadsBack) {
    // Layer 3's magic circle, gate 14, from the spot in front of it (9607, 394).
    playAt(SM::FIELD_KAITEI_03, 9607, 394, 24);
    BuildingMCBase& circle = *field->gateVec.at(14);
    ASSERT_TRUE(walkTowards(circle.x(), circle.y(), [&] { return field->standByTatemonoId == 14; }));
    w.h.step();
    const int warps = w.soundsPlayed("SE_warp");
    pressAction();
    arrived(LAB);
    EXPECT_EQ(w.soundsPlayed("SE_warp"), warps + 1);
    EXPECT_EQ(w.pro().urokenMaeFieldNo, SM::FIELD_KAITEI_03);
    EXPECT_EQ(field->playerX(), 451);
    EXPECT_EQ(field->playerY(), 980);
    EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), "BGM_hokora");
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(building(n).kagiKakaruFlg) << "door " << n << " is shut";
    shot("laboratory-doors-shut.png");

    // The key shop: the researcher's greeting, then the shop of keys.
    w.sm().getItem4Vec.at(1) = 2000;  // scales
    w.sm().getItem4Vec.at(2) = 200;   // rare scales
    w.sm().getItem4Vec.at(KEY_RED) = 0;
    upTo(7, 800);  // by shop 6's column: the way below shop 7 is the researchers'
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->syutokusakiNo, KaiwaBoxPop::KAIWA_CHECK);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, SM::SHOP_CHK_KAIWA_ID_UROKO);
    talkOn();
    for (int i = 0; i < 30 && !scene->itemShopPop; ++i) w.h.step();
    ASSERT_NE(scene->itemShopPop, nullptr) << "the greeting's end opens the shop";
    w.h.step(8);
    shot("laboratory-key-shop.png");
    auto& goods = scene->itemShopPop->shopItemContainersMC->shopItemContainerVec;
    ASSERT_EQ(goods.size(), 5u) << "the five keys";
    tap(*goods[2]);  // the red key
    w.h.step(8);
    ASSERT_NE(scene->itemShopKakuninPop, nullptr);
    tap(*scene->itemShopKakuninPop->buyBtn);
    for (int i = 0; i < 40 && scene->itemShopKakuninPop; ++i) w.h.step();
    EXPECT_EQ(w.sm().getItem4Vec.at(KEY_RED), 1);
    EXPECT_LT(w.sm().getItem4Vec.at(1), 2000);
    EXPECT_EQ(w.sm().getTobiraKagi(3), 0) << "buying the key opens no door";
    EXPECT_TRUE(building(3).kagiKakaruFlg);
    tap(*scene->itemShopPop->closeBtn);
    for (int i = 0; i < 40 && scene->itemShopPop; ++i) w.h.step();
    ASSERT_EQ(scene->itemShopPop, nullptr);

    // Door 3 with the key in the bag: its conversation, the key used, the door open.
    // Along the way between the shops and the gold chest, then down before the doors.
    via(1250, 735);
    via(1800, 735);
    via(2182.6, 880);
    ASSERT_TRUE(walkTowards(building(3).x(), building(3).y(), [&] { return field->standByTatemonoId == 3; }));
    w.h.step();
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 90007);
    talkOn(true);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    ASSERT_EQ(scene->kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_CHOICES);
    const int unlocks = w.soundsPlayed("SE_kagi_open");
    tap(*scene->kaiwaBoxPop->choices1Btn);  // "使う"
    talkOn();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(w.soundsPlayed("SE_kagi_open"), unlocks + 1);
    EXPECT_EQ(w.sm().getTobiraKagi(3), 1);
    EXPECT_EQ(w.sm().getItem4Vec.at(KEY_RED), 0) << "the key was taken";
    EXPECT_FALSE(building(3).kagiKakaruFlg) << "the door shows itself open";
    EXPECT_TRUE(building(2).kagiKakaruFlg);
    shot("laboratory-door-open.png");

    // A further press enters room 3; its mid-boss stands at the room's point.
    w.h.step(10);
    const int doors = w.soundsPlayed("SE_doashimeru");
    pressAction();
    arrived(SM::FIELD_UNIQUE_MIDBOSS_03);
    EXPECT_GT(w.soundsPlayed("SE_doashimeru"), doors);
    EXPECT_NEAR(field->playerX(), 644.15, 0.01);
    EXPECT_NEAR(field->playerY(), 905.85, 0.01);
    auto* boss = field->enemyVec.size() > 1 ? dynamic_cast<EnemyMC*>(field->enemyVec[1].get()) : nullptr;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->enemyNo, 197);
    shot("experiment-room-3-midboss.png");

    // Out through the room's exit: in front of door 3, facing up.
    auto* out = field->getChildByName("outMC");
    ASSERT_NE(out, nullptr);
    FieldPlace* room = field;
    ASSERT_TRUE(walkTowards(out->x(), out->y() + 60, [&] { return room->leaving(); }));
    arrived(LAB);
    EXPECT_NEAR(field->playerX(), 2182.6, 0.01);
    EXPECT_NEAR(field->playerY(), 843.8, 0.01);
    EXPECT_EQ(w.pro().urokenMaeFieldNo, SM::FIELD_KAITEI_03) << "the rooms leave the layer of entry";
    EXPECT_FALSE(building(3).kagiKakaruFlg);

    // The circle warps back to layer 3's circle.
    BuildingMCBase& back = *field->gateVec.at(1);
    alongTheLane(back.x());
    ASSERT_TRUE(walkTowards(back.x(), back.y(),
                            [&] { return field->standByTatemonoId == 1 && field->gateTaikiFlg == 1; }));
    w.h.step();
    pressAction();
    arrived(SM::FIELD_KAITEI_03);
    EXPECT_EQ(field->playerX(), 9607);
    EXPECT_EQ(field->playerY(), 394);
}

// The two shops of the laboratory open the scale shops of their building rows; a beaten room's
// door leads into an empty room.
TEST_F(LaboratoryE2E, TheHarpoonShopOpensAndABeatenRoomIsEmpty) {
    w.pro().urokenMaeFieldNo = SM::FIELD_KAITEI;
    w.sm().tobiraKagiVec.at(5) = 1;
    w.sm().midBoss5Flg = 1;
    playAt(LAB, 451, 980, 0);
    upTo(6);
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, SM::SHOP_CHK_KAIWA_ID_UROKO);
    talkOn();
    for (int i = 0; i < 30 && !scene->itemShopPop; ++i) w.h.step();
    ASSERT_NE(scene->itemShopPop, nullptr);
    EXPECT_EQ(scene->itemShopPop->shopNo, 11);
    tap(*scene->itemShopPop->closeBtn);
    for (int i = 0; i < 40 && scene->itemShopPop; ++i) w.h.step();

    EXPECT_FALSE(building(5).kagiKakaruFlg);
    upTo(5);
    const int talks = w.soundsPlayed("SE_BUTTON");
    pressAction();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << "an open door plays no conversation";
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), talks);
    arrived(SM::FIELD_UNIQUE_MIDBOSS_05);
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) EXPECT_EQ(field->enemyVec[i], nullptr);
    shot("experiment-room-5-empty.png");
}

// A mid-boss beaten in its room leaves the room with the battle's result: nothing is left standing
// there to be hunted again, and the room stays empty.
TEST_F(LaboratoryE2E, AMidBossBeatenInItsRoomLeavesIt) {
    w.pro().urokenMaeFieldNo = SM::FIELD_KAITEI;
    w.sm().playerLevel = 99;  // a strong diver, for a short battle
    playAt(SM::FIELD_UNIQUE_MIDBOSS_01, 644, 906, 0);
    auto* boss = field->enemyVec.size() > 1 ? dynamic_cast<EnemyMC*>(field->enemyVec[1].get()) : nullptr;
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->enemyNo, SM::MIDBOSS_1);
    ASSERT_TRUE(walkTowards(
        boss->x(), boss->y() + 40, [&] { return scene->ketteiBtnStat == KetteiBtnMC::STAT_HUNT; }, 400))
        << "the boss never came in reach";
    w.h.step(2);
    pressAction();
    EXPECT_EQ(testsupport::winOpenBattle(
                  w.h, *scene, [this](int n) { w.h.step(n); },
                  [this](const rt::DisplayObject& node) { tap(node); }),
              "");
    EXPECT_EQ(w.sm().midBoss1Flg, 1);
    EXPECT_EQ(w.sm().watchFishVec.at(SM::MIDBOSS_1), 1) << "caught for the encyclopedia";
    w.h.step(60);
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i)
        EXPECT_EQ(field->enemyVec[i], nullptr) << "slot " << i;
    EXPECT_NE(scene->ketteiBtnStat, KetteiBtnMC::STAT_HUNT) << "the beaten boss can be aimed at";
}

// Each empty marker stands in its chest's place exactly while the chest waits for its refill.
TEST_F(LaboratoryE2E, AChestAndItsEmptyMarkerNeverStandTogether) {
    w.pro().urokenMaeFieldNo = SM::FIELD_KAITEI;
    w.sm().takarabakoNormalTimeVec.at(6) = -1;  // ready
    w.sm().takarabakoGoldTimeVec.at(6) = 3600;  // waiting
    playAt(LAB, 451, 980, 0);
    auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
    auto* gold = field->takarabakoGoldVec.at(1).get();
    rt::DisplayObject* marker = field->checkObjectAt(1);
    rt::DisplayObject* goldMarker = field->checkObjectAt(2);
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(goldMarker, nullptr);
    EXPECT_EQ(marker->x(), chest->x());
    EXPECT_EQ(marker->y(), chest->y());
    EXPECT_TRUE(chest->visible());
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(gold->visible());
    EXPECT_FALSE(dynamic_cast<StoryHidden*>(goldMarker)->storyHidden())
        << "the waiting gold chest's marker stands";
    alongTheLane(chest->x());
    ASSERT_TRUE(walkTowards(chest->x(), chest->y(), [&] { return field->takarabakoFlg != 0; }));
    w.h.step();
    pressAction();
    bool swapped = false;
    for (int i = 0; i < 120 && !scene->takarabakoPop; ++i) {
        w.h.step();
        EXPECT_NE(chest->visible() && !chest->disabled(), marker->visible()) << "frame " << i;
        swapped = swapped || (marker->visible() && chest->disabled());
    }
    ASSERT_NE(scene->takarabakoPop, nullptr);
    w.h.step();
    EXPECT_TRUE(swapped || (marker->visible() && chest->disabled()));
    EXPECT_TRUE(marker->visible()) << "the opened chest's marker stands in its place";
    EXPECT_GT(w.sm().takarabakoNormalTimeVec.at(6), 0);
    shot("laboratory-chest-marker.png");
}

}  // namespace
