#pragma once
// The scene of play reached through the scene switcher over the real root and an in-memory save
// (a saved game past the tutorials, the small seabed of SmallSeabed.h), with the player's taps and the hunt
// as the player asks for it: a fish in reach, the action button, the mark and the wipe, and throws timed by
// where the fish will stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/CurveAnimHelper.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/AimedThrows.h"
#include "support/BattleWorld.h"
#include "support/SmallSeabed.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace testsupport {

class ScenePlayWorld : public battletest::BattleWorld {
  protected:
    // The scene of play on field 1 with a saved game past the tutorials.
    MainScene* play() {
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = start(settings);
        StatusManager& sm = root.pro->statusManager;
        sm.checkKiyakuDoui();
        for (int key : {1, 4, 6, 10, 15, 16}) setEvent(key, StatusManager::EVENT_STAT_END);
        root.pro->titleToMainSceneFlg = false;
        root.sceneController->toScene(root.mainSceneClass);
        scene = w.startedScene<MainScene>();
        if (scene) w.h.step(30);  // past the first cool-down
        return scene;
    }
    void setEvent(int key, int stat) {
        StatusManager& sm = w.sm();
        sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = stat;
    }
    // A tap as the player makes it; the touch handlers run from a timer, so the scene acts on
    // the tap in the frame after the release.
    void tap(const rt::DisplayObject& node) {
        testsupport::tapOn(w.h, node);
        w.h.step();
    }
    testsupport::SmallSeabed& field() { return dynamic_cast<testsupport::SmallSeabed&>(*scene->fieldMC); }
    bool fieldCalled(const std::string& call) {
        return std::find(field().calls.begin(), field().calls.end(), call) != field().calls.end();
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "scene-dialog-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    // The hunt as the player asks for it: a fish in reach, the action button pressed, then
    // the mark and the wipe until the battle dialog is up.
    void huntFishInReach() {
        field().enemyNos = {0, fishNo};
        field().enemyStanbyFlg = 1;
        w.h.step();
        ASSERT_EQ(scene->ketteiBtnStat, MainScene::STAT_HUNT);
        tap(*scene->ketteiBtn->getChildByName("tapArea"));
        ASSERT_EQ(scene->battleStartFlg, 1);
        field().enemyStanbyFlg = 0;
        for (int i = 0; i < 80 && !scene->battlePop; ++i) w.h.step();
        ASSERT_NE(scene->battlePop, nullptr);
    }
    // Presses the battle's tap button when the fish will stand at a distance the test accepts.
    template <class Accept>
    void throwWhen(Accept accept) {
        for (int i = 0; i < 600; ++i) {
            BattlePop* battle = scene->battlePop.get();
            ASSERT_NE(battle, nullptr);
            auto& f = *battle->battleFieldMC;
            auto& path = *f.curveAnimHelper;
            if (battle->hanteiStat == BattlePop::HANTEI_TAIKI && battle->tapBtn->mouseEnabled()) {
                const rt::Point next = CurveAnimHelper::pathPoint(
                    path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                    {f.fishMC->x(), f.fishMC->y()});
                if (accept(std::hypot(next.x, next.y))) {
                    const rt::Point at = testsupport::centreOf(*battle->tapBtn);
                    w.h.pointerDown(at.x, at.y);
                    w.h.step();
                    w.h.pointerUp(at.x, at.y);
                    w.h.step();
                    return;
                }
            }
            w.h.step();
        }
        FAIL() << "the fish never came where the throw was wanted";
    }
    void throwAMiss() {
        const auto& f = *scene->battlePop->battleFieldMC;
        const double rn = f.niceCircleR + f.gosaNum;
        throwWhen([rn](double d) { return d > rn + 5; });
    }
    // Misses until the diver falls and the scene opens the defeat dialog.
    void missUntilTheDefeat() { testsupport::missUntilTheDefeat(w.h, *scene); }
    static battletest::FishRow weakFish() {
        return {.power = 0,
                .layout = 1,
                .speed = 18,
                .pattern = CurveAnimHelper::ANIM_CENTER_STOP_8,
                .level = 1,
                .life = 10};
    }
    static battletest::FishRow strongFish() {
        return {.power = 10,
                .layout = 1,
                .speed = 18,
                .pattern = CurveAnimHelper::ANIM_FINAL,
                .level = 40,
                .life = 999};
    }

    MainScene* scene = nullptr;
    int fishNo = 6;
};

}  // namespace testsupport
