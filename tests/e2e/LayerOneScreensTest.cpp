// The first seabed layer as a player sees it at the story's turns, one PNG each under
// build/test-tmp/screens/layer1/: the sea-surface opening, the turtle pestered by its fish, the
// fish before the pipe, the town with its crowds, a rod scene at the surface, the market stall
// before and after its goods are back, and the treasure hunter's house. Each screen must show what
// the moment is about standing on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/display/Stage.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "field/FieldKaitei.h"
#include "field/FieldTakara.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/MapDispMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "scene/MainScene.h"
#include "support/KaiteiWorld.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
constexpr int SCREEN_W = 640, SCREEN_H = 1136;

class LayerOneScreensTest : public kaiteitest::KaiteiWorld {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), SCREEN_W, SCREEN_H);
        KaiteiWorld::SetUp();
        dir = std::filesystem::path(VELMORA_TEST_TMP) / "screens" / "layer1";
        std::filesystem::create_directories(dir);
    }
    // The six numbers that show the diver at a point of the first layer.
    static Pro::Position at(double x, double y) {
        return {FIELD_BASE::PLAYER_GLOBAL_X - x, FIELD_BASE::PLAYER_GLOBAL_Y - y, x, y, x, y};
    }
    // Renders the screen to a PNG and answers how many colours it shows.
    std::size_t shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / (name + ".png")).string())) << name;
        std::set<unsigned> colours;
        for (int y = 0; y < SCREEN_H; y += 9)
            for (int x = 0; x < SCREEN_W; x += 7) colours.insert(renderer->pixel(x, y) & 0xFFF0F0F0);
        return colours.size();
    }
    // Whether a node's origin lies on the screen.
    static bool onScreen(const rt::DisplayObject& n) {
        const rt::Point p = FIELD_BASE::screenPos(n);
        return n.visible() && p.x >= 0 && p.x < SCREEN_W && p.y >= 0 && p.y < SCREEN_H;
    }
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::filesystem::path dir;
};

TEST_F(LayerOneScreensTest, TheOpeningClipsStandOnTheScreen) {
    waitFor(1);
    FieldKaitei& opening = build(at(1375.95, 690));
    w.h.step(30);
    ASSERT_TRUE(opening.op2MC->visible());
    EXPECT_TRUE(onScreen(*opening.op2MC));
    EXPECT_GT(shot("surface-opening"), 12u);

    waitFor(2);
    FieldKaitei& turtle = build(at(1250, 1300));
    w.h.step(30);
    EXPECT_TRUE(onScreen(*turtle.op3MC->sakanaMCVec[0]));
    EXPECT_GT(shot("turtle"), 12u);

    waitFor(6);
    w.sm().haveFriend = 1;
    FieldKaitei& pipe = build(at(420 + 150, 1700));  // beside the pipe fish on the way down
    w.h.step(30);
    ASSERT_TRUE(pipe.op4MC->visible());
    EXPECT_TRUE(onScreen(*pipe.op4MC->getChildByName("fish1")));
    EXPECT_GT(shot("pipe-fish"), 12u);
}

TEST_F(LayerOneScreensTest, TheTownItsRodSceneAndTheMarketStall) {
    w.passTheOpening();
    waitFor(15);
    w.sm().haveFriend = 1;
    Tables& t = w.pro().dataTables;
    const int r = t.getFieldAreaDataAreaNoMatchIndex(3);
    w.pro().changeArea(3);  // the banner and the minimap name the town
    FieldKaitei& town =
        build({t.getFieldAreaDataFieldX(r), t.getFieldAreaDataFieldY(r), t.getFieldAreaDataPlayerX(r),
               t.getFieldAreaDataPlayerY(r), t.getFieldAreaDataDefX(r), t.getFieldAreaDataDefY(r)});
    w.h.step(30);
    int people = 0;
    for (std::size_t i = 1; i < town.characterVec.size(); ++i)
        if (town.characterVec[i] && onScreen(*town.characterVec[i])) ++people;
    EXPECT_GE(people, 3) << "the town's crowd stands around the diver";
    EXPECT_GT(shot("town"), 12u);

    // The stall before its goods are back, then after, the diver standing aside.
    const auto& stall = *town.tatemonoVec.at(12);
    FieldKaitei& before = build(at(stall.x() + 220, stall.y() + 140));
    w.h.step(10);
    ASSERT_NE(before.syouhinMC, nullptr);
    EXPECT_FALSE(before.syouhinMC->visible());
    shot("stall-before");
    before.changeOtasukeTarget2DispEnd();
    w.h.step(2);
    EXPECT_TRUE(onScreen(*before.syouhinMC));
    shot("stall-after");

    // A rod scene at the surface, at its held frame.
    const auto& bait = *before.checkObjectAt(21);
    FieldKaitei& rodded = build(at(bait.x() + 60, bait.y()));
    w.h.step(10);
    rodded.moveTurareStart(21);
    rodded.setY(rodded.y() + 1000);
    w.h.step(80);
    auto* rod = dynamic_cast<rt::DisplayObjectContainer*>(rodded.turareMC.get());
    ASSERT_NE(rod, nullptr);
    auto* diver = rod->getChildByName("player");
    ASSERT_NE(diver, nullptr);
    EXPECT_TRUE(onScreen(*diver)) << "the hauled diver shows at the surface";
    EXPECT_GT(shot("rod-at-the-surface"), 12u);
}

// Far east on the layer the minimap's window shows the layer's water around the pin, and the map,
// much larger than the window, changes not one pixel of the screen outside it.
TEST_F(LayerOneScreensTest, TheMinimapShowsTheLayersEastInItsWindowOnly) {
    w.passTheOpening();
    waitFor(15);
    build(at(8000, 2000));
    w.h.step(10);
    MapDispMC& minimap = *scene->mapDispMC;
    ASSERT_TRUE(minimap.visible());
    const auto window = minimap.childByName("window");
    ASSERT_NE(window, nullptr);
    // The window's box in the screen's pixels.
    const rt::Rectangle inStage = window->getBounds(&rt::Stage::of(w.h.runtime()));
    const rt::Point topLeft = renderer->view().toWindow(inStage.x, inStage.y);
    const rt::Point bottomRight = renderer->view().toWindow(inStage.right(), inStage.bottom());
    const rt::Rectangle box{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    shot("minimap-east");
    std::vector<uint32_t> withMap(static_cast<std::size_t>(SCREEN_W) * SCREEN_H);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            withMap[static_cast<std::size_t>(y * SCREEN_W + x)] = renderer->pixel(x, y);
    // The layer's water beside the pin, 600 field pixels to the diver's east.
    const rt::Point pin = renderer->view().toWindow(minimap.pinMC().localToGlobal({0, 0}).x,
                                                    minimap.pinMC().localToGlobal({0, 0}).y);
    EXPECT_GT(renderer->pixel(static_cast<int>(pin.x) + 30, static_cast<int>(pin.y) + 25) & 0xFF, 0x50u);

    minimap.miniMap().setVisible(false);
    renderer->renderFrame();
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            if (renderer->pixel(x, y) == withMap[static_cast<std::size_t>(y * SCREEN_W + x)]) continue;
            const bool inside = x >= std::floor(box.x) && x < std::ceil(box.right()) &&
                                y >= std::floor(box.y) && y < std::ceil(box.bottom());
            ++(inside ? changedInside : changedOutside);
        }
    EXPECT_GT(changedInside, static_cast<int>(box.width * box.height / 2)) << "the window shows the map";
    EXPECT_EQ(changedOutside, 0) << "the map shows outside its window";
}

TEST_F(LayerOneScreensTest, TheTreasureHuntersHouse) {
    w.passTheOpening();
    waitFor(110);
    // A player this far has long answered the one-time review request; it would cover the house.
    w.sm().review = 1;
    w.pro().moveSelectField(SM::FIELD_UNIQUE_TAKARA, FieldTakara::WARP_POS_IRIGUCHI);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    scene = w.startedScene<MainScene>();
    ASSERT_NE(scene, nullptr);
    w.h.step(30);
    auto* house = dynamic_cast<FieldTakara*>(scene->fieldMC.get());
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->characterAt(4), nullptr);
    EXPECT_EQ(scene->reviewPop, nullptr) << "a dialog covers the house";
    EXPECT_GT(shot("treasure-hunters-house"), 12u);
}

}  // namespace
