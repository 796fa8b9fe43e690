// The scene of play over a real field class: the scene builds the class of the field's tag over
// the tag's drawn layout; the backdrop shows the diver's tile, the pad walks the diver over the
// field while the map scrolls under him, the field steps in the scene's frame, and an exit of the
// field asks for the next scene, which is built for the exit's target. A field that cannot be built
// is an error that names it, never a scene without its field.
#include <gtest/gtest.h>

#include <cmath>

#include "Main.h"
#include "engine/assets/Library.h"
#include "field/FieldClasses.h"
#include "field/FieldMoves.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BackGroundMC.h"
#include "scene/MainScene.h"
#include "support/FieldWorld.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

class MainSceneFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key : {1, 10, 15, 16})
            w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = SM::EVENT_STAT_END;
        fieldtest::loadTestExit(w.h.runtime());
    }
    // A layout of the tag with real figures and backdrop tiles, plus `things`.
    void draw(const std::string& tag, int cols, int rows, std::vector<fieldtest::Placed> things) {
        things.push_back({"_friendMC", "FriendMC", 0, 0});
        things.push_back({"_playerMC", "PlayerMC", 0, 0});
        things.push_back({"_effectAwaMC", "PlayerAwaMC", 0, 0});
        std::string json = fieldtest::layoutJson("FIELD_" + tag, cols, rows, things);
        // The test tiles become the game's backdrop pictures.
        for (std::size_t at; (at = json.find("\"test_tile\"")) != std::string::npos;)
            json.replace(at, 11, "\"haikei_001\"");
        rt::Library::of(w.h.runtime()).loadJson(json, "FIELD_" + tag);
    }
    MainScene& build() {
        w.root->sceneController->toScene(w.root->mainSceneClass);
        auto* s = w.startedScene<MainScene>();
        if (!s) throw std::logic_error("no scene of play");
        return *s;
    }
    testsupport::GameWorld w;
};

// While the curtain closes, before the scene is built, the layout of the field the game state
// names is decoded already; the scene then builds on that field.
TEST_F(MainSceneFieldTest, TheFieldsLayoutIsDecodedWhileTheCurtainCloses) {
    draw("KAITEI_03", 4, 2, {});
    w.pro().moveSelectField(16, {-1000, -1500, 1320, 2030, 1320, 2030});
    const rt::Library& lib = rt::Library::of(w.h.runtime());
    ASSERT_FALSE(lib.decoded("FIELD_KAITEI_03"));
    w.root->sceneController->toScene(w.root->mainSceneClass);
    int closing = 0;
    for (; closing < 100 && !w.root->getChildByName("MainScene"); ++closing) {
        if (closing > 0) {
            EXPECT_TRUE(lib.decoded("FIELD_KAITEI_03")) << "frame " << closing;
        }
        w.h.step();
    }
    EXPECT_GT(closing, 2);
    auto* s = w.startedScene<MainScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentFieldNo, 16);
    EXPECT_NE(dynamic_cast<FIELD_KAITEI_03*>(s->fieldMC.get()), nullptr);
}

TEST_F(MainSceneFieldTest, ADrawnLayerIsBuiltAsItsClassAndThePadWalksTheDiverOverIt) {
    draw("KAITEI", 16, 3, {});
    w.pro().moveSelectField(1, {-1000, -2000, 1320, 2530, 1320, 2530});
    w.pro().changeArea(3);
    MainScene& s = build();
    auto* field = dynamic_cast<FIELD_KAITEI*>(s.fieldMC.get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->fieldNo, 1);
    EXPECT_NEAR(s.fieldMC->x() + field->playerX(), 320, 0.05);
    EXPECT_NEAR(s.fieldMC->y() + field->playerY(), 530, 0.05);
    // The backdrop shows the tile the diver stands in.
    auto* backdrop = dynamic_cast<BackGroundMC*>(s.backGroundMC.get());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->currentXIndex, 3);
    EXPECT_EQ(backdrop->currentYIndex, 2);
    EXPECT_EQ(backdrop->checkBackGroundHaikeiName(), "haikei_001");

    // The field steps in the scene's frame.
    const int before = field->delayCnt;
    w.h.step(3);
    EXPECT_EQ(field->delayCnt, before + 3);

    // A drag to the right walks the diver 10.5 a frame; the map scrolls under him.
    const double x0 = field->playerX();
    w.h.pointerDown(320, 600);
    w.h.step(2);
    w.h.pointerMove(620, 600);
    w.h.step(11);
    const double walked = field->playerX() - x0;
    EXPECT_GT(walked, 50);
    EXPECT_NEAR(std::fmod(walked, 10.5), 0, 0.01);
    EXPECT_NEAR(s.fieldMC->x() + field->playerX(), 320, 0.05);
    w.h.pointerUp(620, 600);
    w.h.step(2);
    const double stopped = field->playerX();
    w.h.step(3);
    EXPECT_DOUBLE_EQ(field->playerX(), stopped);
}

TEST_F(MainSceneFieldTest, AnUndrawnFieldIsAnErrorNamingIt) {
    w.pro().moveSelectField(3, {});
    try {
        build();
        FAIL() << "a scene of play without its field";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("field 3 (tag \"ROOM_01\") cannot be built"), std::string::npos) << what;
        EXPECT_NE(what.find("no symbol named \"FIELD_ROOM_01\""), std::string::npos) << what;
    }
}

TEST_F(MainSceneFieldTest, ADrawingWithoutTheDiverIsAnErrorNamingTheField) {
    // Backdrop pictures but no figures: the field cannot take its diver.
    std::string json = fieldtest::layoutJson("FIELD_ROOM_01", 2, 1, {});
    for (std::size_t at; (at = json.find("\"test_tile\"")) != std::string::npos;)
        json.replace(at, 11, "\"haikei_001\"");
    rt::Library::of(w.h.runtime()).loadJson(json, "FIELD_ROOM_01");
    w.pro().moveSelectField(3, {});
    try {
        build();
        FAIL() << "a scene of play without its field";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("field 3 (tag \"ROOM_01\") cannot be built: "),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(MainSceneFieldTest, LeavingAHouseBuildsTheNextSceneForTheLayerOnce) {
    draw("ROOM_01", 2, 1, {{"outMC", "test_exit", 320, 1300}});
    draw("KAITEI", 16, 3, {});  // the layer the house lets out onto
    w.pro().moveSelectField(3, {2.55, -417.15, 316.9, 947.15, 316.9, 947.15});
    w.pro().currentBGMName = "BGM_town01";
    MainScene& s = build();
    auto* room = dynamic_cast<FIELD_ROOM_01*>(s.fieldMC.get());
    ASSERT_NE(room, nullptr);
    // Onto the exit clip.
    room->playerMC->setY(1300);
    w.h.step(1);
    EXPECT_TRUE(room->leaving());
    EXPECT_EQ(w.pro().getSelectFieldNo(), 1);
    EXPECT_EQ(w.pro().nextMovePosVec, *fieldmoves::warpPos(1, "WARP_POS_BACK_ROOM_01"));
    EXPECT_EQ(w.pro().currentBGMName, "BGM_town01");  // the layer's music goes on
    auto* next = w.startedScene<MainScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->currentFieldNo, 1);
}

}  // namespace
