// The seabed through the real root over drawn test layouts: the scene of play builds layer 1 as
// its class, a pad drag walks the diver over an area line (the area turns over once), the action
// button at a house enters it as a new scene, and walking onto the house's exit comes back out in
// front of the house with the layer's music name unchanged by the visit. Screens are written as PNGs.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "field/FieldMoves.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

std::string placedJson(const std::string& name, const std::string& symbol, double x, double y) {
    return R"({"name": ")" + name + R"(", "symbol": ")" + symbol + R"(", "x": )" + std::to_string(x) +
           R"(, "y": )" + std::to_string(y) + "}";
}

// A layout of a tag: backdrop pictures in every cell, the three figures, and `extra` children.
std::string layout(const std::string& tag, int cols, int rows, const std::vector<std::string>& extra) {
    std::string children;
    auto add = [&children](const std::string& child) {
        if (!children.empty()) children += ",";
        children += child;
    };
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const int picture = (c + r) % 9 + 1;
            add(placedJson("haikei_" + std::to_string(r) + "_" + std::to_string(c),
                           "haikei_00" + std::to_string(picture), (c - 1) * 640.0, (r - 1) * 1420.0));
        }
    for (const auto& e : extra) add(e);
    add(placedJson("_friendMC", "FriendMC", 0, 0));
    add(placedJson("_playerMC", "PlayerMC", 0, 0));
    add(placedJson("_effectAwaMC", "PlayerAwaMC", 0, 0));
    return R"({"symbols": [{"name": "FIELD_)" + tag + R"(", "children": [)" + children + "]}]}";
}

class FieldWalkE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.passTheOpening();
        auto& lib = rt::Library::of(w.h.runtime());
        lib.loadJson(
            R"({"symbols": [{"name": "e2e_exit", "draw": [{"fill": "#FF00FF", "alpha": 0.4}, {"rect": [-80, -40, 160, 80]}]}]})",
            "e2e-field-parts");
        std::vector<std::string> houses;
        for (int i = 1; i <= 6; ++i)
            houses.push_back(
                placedJson("tatemono_" + std::to_string(i), "tatemono_01", 5000 + i * 300.0, 2800));
        lib.loadJson(layout("KAITEI", 16, 3, houses), "FIELD_KAITEI");
        lib.loadJson(layout("ROOM_01", 2, 1, {placedJson("outMC", "e2e_exit", 320, 1060)}), "FIELD_ROOM_01");
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "field-screens";
        std::filesystem::create_directories(shots);
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
    }
    void TearDown() override { renderer.reset(); }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    MainScene& next() {
        auto* s = w.startedScene<MainScene>();
        if (!s) throw std::logic_error("no scene of play came");
        return *s;
    }
    testsupport::GameWorld w;
    std::filesystem::path shots;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(FieldWalkE2E, AcrossAnAreaLineIntoAHouseAndOutAgain) {
    // On layer 1 in area 3, a little left of the line to area 4 (x 6406).
    w.pro().moveSelectField(1, {-6000, -2270, 6320, 2800, 6320, 2800});
    w.pro().changeArea(3);
    w.pro().currentBGMName = "BGM_town01";
    w.root->sceneController->toScene(w.root->mainSceneClass);
    MainScene& layer = next();
    auto* field = dynamic_cast<FIELD_KAITEI*>(layer.fieldMC.get());
    ASSERT_NE(field, nullptr);
    shot("layer1.png");

    // Drag to the right until the diver is past the line.
    w.h.pointerDown(320, 700);
    w.h.step(2);
    w.h.pointerMove(600, 700);
    for (int i = 0; i < 30 && field->playerX() <= 6420; ++i) w.h.step(1);
    w.h.pointerUp(600, 700);
    w.h.step(2);
    EXPECT_GT(field->playerX(), 6406);
    EXPECT_EQ(w.pro().getCurrentAreaNo(), 4);
    EXPECT_NEAR(layer.fieldMC->x() + field->playerX(), 320, 0.05);
    // The new area's banner takes its music.
    Tables& t = w.pro().dataTables;
    const std::string areaMusic = t.getFieldAreaDataBGM(t.getFieldAreaDataAreaNoMatchIndex(4));
    EXPECT_EQ(w.pro().currentBGMName, areaMusic);
    shot("layer1-area4.png");

    // In front of house 6 (the layer's building case enters FIELD_ROOM_01), then the button.
    auto& house = *field->tatemonoVec[6];
    ASSERT_NE(house.hitArea(), nullptr);
    field->playerMC->setX(house.x() + house.hitArea()->x());
    field->playerMC->setY(house.y() + house.hitArea()->y());
    w.h.step(2);
    ASSERT_EQ(field->standByTatemonoId, 6);
    ASSERT_EQ(field->gateTaikiFlg, 0);
    layer.buttonFlg |= MainScene::BIT_KETTEI;
    w.h.step(1);
    EXPECT_TRUE(field->leaving());
    EXPECT_EQ(w.pro().getSelectFieldNo(), 3);
    MainScene& room = next();
    auto* inside = dynamic_cast<FIELD_ROOM_01*>(room.fieldMC.get());
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(room.mapDispMC->visible());  // places that are not layers hide the minimap
    shot("room01.png");

    // Walk down onto the exit.
    w.h.pointerDown(320, 700);
    w.h.step(2);
    w.h.pointerMove(320, 950);
    for (int i = 0; i < 60 && !inside->leaving(); ++i) w.h.step(1);
    ASSERT_TRUE(inside->leaving()) << inside->playerY();
    EXPECT_EQ(w.pro().getSelectFieldNo(), 1);
    EXPECT_EQ(w.pro().nextMovePosVec, *fieldmoves::warpPos(1, "WARP_POS_BACK_ROOM_01"));
    EXPECT_EQ(w.pro().currentBGMName, areaMusic);  // a house leaves the layer's music name as it was
    MainScene& back = next();
    auto* again = dynamic_cast<FIELD_KAITEI*>(back.fieldMC.get());
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->playerX(), 4257.2);
    shot("layer1-back.png");
}

TEST_F(FieldWalkE2E, TheMagicCircleOfLayerTwoWarpsToTheLaboratory) {
    std::vector<std::string> gates;
    for (int i = 1; i <= 14; ++i)
        gates.push_back(placedJson("gate_" + std::to_string(i), "gate_01", 200 + i * 100.0, 400));
    gates.push_back(placedJson("gate_15", "gate_12_warp", 8455, 1700));
    rt::Library::of(w.h.runtime()).loadJson(layout("KAITEI_02", 16, 2, gates), "FIELD_KAITEI_02");
    // The laboratory the circle leads to.
    rt::Library::of(w.h.runtime()).loadJson(layout("UNIQUE_UROKO", 2, 2, {}), "FIELD_UNIQUE_UROKO");
    w.pro().moveSelectField(8, {-8135, -1280, 8455, 1810, 8455, 1810});
    w.pro().changeArea(14);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    MainScene& layer = next();
    auto* field = dynamic_cast<FIELD_KAITEI_02*>(layer.fieldMC.get());
    ASSERT_NE(field, nullptr);
    auto& circle = *field->gateVec[15];
    ASSERT_NE(circle.hitArea(), nullptr);
    field->playerMC->setX(circle.x() + circle.hitArea()->x());
    field->playerMC->setY(circle.y() + circle.hitArea()->y());
    w.h.step(2);
    ASSERT_EQ(field->standByTatemonoId, 15);
    ASSERT_EQ(field->gateTaikiFlg, 1);
    const int warps = w.soundsPlayed("SE_warp");
    layer.buttonFlg |= MainScene::BIT_KETTEI;
    w.h.step(1);
    EXPECT_EQ(layer.urokoWarpFlg, 1);
    // The whole scene takes no tap from here on: a press on the field starts no walk.
    EXPECT_FALSE(layer.mouseEnabled());
    EXPECT_FALSE(layer.mouseChildren());
    EXPECT_FALSE(layer.headerMC->visible());
    EXPECT_FALSE(layer.footerMC->visible());
    testsupport::tapOn(w.h, *layer.fieldDummy);
    w.h.step(1);
    EXPECT_EQ(layer.moveFlg, 0);
    EXPECT_EQ(layer.yubiPadMC->parent(), nullptr) << "no pad under the finger";
    w.h.step(20);
    shot("layer2-warp.png");
    // The figures stretch as they fade; one turned meanwhile turns at the stretched size.
    struct Stretch {
        double wide, tall;
    };
    auto stretchOf = [](rt::DisplayObject* clip) {
        const rt::Rectangle drawn = clip->getBounds(clip->parent()), own = clip->getBounds(clip);
        return Stretch{drawn.width / own.width, drawn.height / own.height};
    };
    for (auto [clip, walker] :
         {std::pair{field->playerMC, field->player}, std::pair{field->friendMC, field->companion}}) {
        SCOPED_TRACE(clip->name());
        const Stretch before = stretchOf(clip);
        ASSERT_LT(before.wide, 0.95);
        ASSERT_GT(before.tall, 1.05);
        walker->changeVectorRight();
        EXPECT_LT(clip->scaleX(), 0) << "faces right";
        EXPECT_NEAR(stretchOf(clip).wide, before.wide, 0.01);
        EXPECT_NEAR(stretchOf(clip).tall, before.tall, 0.01);
        walker->changeVectorTaiki();
        EXPECT_GT(clip->scaleX(), 0) << "faces front";
        EXPECT_NEAR(stretchOf(clip).wide, before.wide, 0.01);
        EXPECT_NEAR(stretchOf(clip).tall, before.tall, 0.01);
    }
    for (int i = 0; i < 40 && !field->leaving(); ++i) w.h.step(1);
    ASSERT_TRUE(field->leaving());
    EXPECT_EQ(w.soundsPlayed("SE_warp"), warps + 1);
    EXPECT_EQ(w.pro().getSelectFieldNo(), 37);
    EXPECT_EQ(w.pro().urokenMaeFieldNo, 8);
    MainScene& lab = next();
    EXPECT_EQ(lab.currentFieldNo, 37);
    EXPECT_EQ(lab.urokoWarpFlg, 0);
    // The laboratory's figures stand at their own size, whichever way they face.
    auto* inLab = dynamic_cast<FIELD_BASE*>(lab.fieldMC.get());
    ASSERT_NE(inLab, nullptr);
    for (auto [clip, walker] :
         {std::pair{inLab->playerMC, inLab->player}, std::pair{inLab->friendMC, inLab->companion}}) {
        SCOPED_TRACE(clip->name());
        for (auto turn : {&FieldWalker::changeVectorRight, &FieldWalker::changeVectorLeft}) {
            (walker->*turn)();
            EXPECT_NEAR(stretchOf(clip).wide, 1, 0.01);
            EXPECT_NEAR(stretchOf(clip).tall, 1, 0.01);
        }
    }
}

TEST_F(FieldWalkE2E, AFreePipeWarpsInsideTheLayerAndALadderLeadsDown) {
    // Layer 1's free pipe (gate 2, no target field) glides to gate 1's spot and names area 3.
    rt::Library::of(w.h.runtime())
        .loadJson(
            layout("HASIGO_01", 1, 3,
                   {placedJson("outMC", "e2e_exit", 320, 150), placedJson("out2MC", "e2e_exit", 320, 3900)}),
            "FIELD_HASIGO_01");
    // Layer 2, where the ladder leads down.
    rt::Library::of(w.h.runtime()).loadJson(layout("KAITEI_02", 16, 2, {}), "FIELD_KAITEI_02");
    w.pro().moveSelectField(1, {-1382, -1770, 1702, 2300, 1702, 2300});
    w.pro().changeArea(5);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    MainScene& layer = next();
    auto* field = dynamic_cast<FIELD_KAITEI*>(layer.fieldMC.get());
    ASSERT_NE(field, nullptr);
    // The drawn test layer places its houses only; its pipe is placed here by hand as the layout would.
    ASSERT_EQ(field->gateVec.size(), 1u);
    field->warpPosGateVec.at(1) =
        fieldmoves::resolve({fieldmoves::Source::Gate, 1, 1, {}}, w.pro().dataTables);
    field->gateTaikiFlg = 1;
    field->standByTatemonoId = 2;
    const int buttons = w.soundsPlayed("SE_BUTTON");
    field->gateStep();
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), buttons + 1);
    EXPECT_EQ(w.pro().getCurrentAreaNo(), 3);  // the banner of the target area
    for (int i = 0; i < 40; ++i) w.h.step(1);
    EXPECT_DOUBLE_EQ(field->playerX(), 1623);
    EXPECT_DOUBLE_EQ(field->playerY(), 3250);
    EXPECT_EQ(layer.tapEnabledFlg, 0);
    EXPECT_FALSE(field->leaving());

    // Ladder 1: its lower exit leads to layer 2 at gate 14, clearing the music name for the area's.
    w.pro().moveSelectField(14, {0, -2185, 320, 2715, 320, 2715});
    w.pro().changeArea(2);
    w.pro().currentBGMName = "BGM_town01";
    w.root->sceneController->toScene(w.root->mainSceneClass);
    MainScene& ladder = next();
    auto* rungs = dynamic_cast<FIELD_HASIGO_01*>(ladder.fieldMC.get());
    ASSERT_NE(rungs, nullptr);
    shot("ladder1.png");
    w.h.pointerDown(320, 700);
    w.h.step(2);
    w.h.pointerMove(320, 950);
    for (int i = 0; i < 200 && !rungs->leaving(); ++i) w.h.step(1);
    ASSERT_TRUE(rungs->leaving()) << rungs->playerY();
    EXPECT_EQ(w.pro().getSelectFieldNo(), 8);
    EXPECT_EQ(w.pro().nextMovePosVec,
              fieldmoves::resolve({fieldmoves::Source::Gate, 8, 14, {}}, w.pro().dataTables));
    EXPECT_EQ(w.pro().getCurrentAreaNo(), 11);
    EXPECT_EQ(w.pro().currentBGMName, "");
    EXPECT_EQ(next().currentFieldNo, 8);
}

}  // namespace
