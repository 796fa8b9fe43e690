#pragma once
// The scene of play over the real root, the drawn places and the shipped tables, played as a
// player plays it: the scene built on a field at a spot, the pad held and leant towards a point
// (a diver held by a wall tries its two sides), the action button, conversations tapped through
// with a chosen answer and the dialogs they open closed, screenshots of what is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LicensePop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldPlace.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace testsupport {

class PlaceWorld : public ::testing::Test {
  protected:
    // Starts the root with the scene of play as its scene class; a diver past the opening.
    void startGame() { w.startPastTheOpening(); }
    StatusManager& sm() { return w.sm(); }
    Pro& pro() { return w.pro(); }
    std::string music() { return w.root->soundMaster->sm.currentBGM(); }
    int stat(int key) { return sm().eventStatusVec.at(static_cast<std::size_t>(sm().getEventNoIndex(key))); }
    // Every event before `key` ended and `key` waiting, the rest not yet begun, in story chapter
    // `chapter` (the stage whose conversations play); the one-time review request, which a story
    // that far would have shown, already answered.
    void storyAt(int key, int chapter) {
        sm().review = 1;
        sm().gachaKaihouStat = chapter;
        auto& v = sm().eventStatusVec;
        const auto row = static_cast<std::size_t>(sm().getEventNoIndex(key));
        for (std::size_t r = 1; r < v.size(); ++r)
            v[r] = r < row    ? StatusManager::EVENT_STAT_END
                   : r == row ? StatusManager::EVENT_STAT_HASSEI
                              : StatusManager::EVENT_STAT_HASSEIMAE;
    }

    // The scene of play built on a field with the diver at (x, y) of it, in area `area`.
    void playAt(int fieldNo, double x, double y, int area, const std::string& bgm = "BGM_MAIN") {
        pro().moveSelectField(fieldNo, {320 - x, 530 - y, x, y, x, y});
        pro().changeArea(area);
        pro().currentBGMName = bgm;
        w.root->sceneController->toScene(w.root->mainSceneClass);
        arrived(fieldNo);
    }
    // Waits for the scene of the field a move asked for, built and past its first cool-down.
    void arrived(int fieldNo, int settle = 30) {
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
        w.h.step(settle);
    }

    // Holds the pad and leans it towards a point of the field until `done` holds or a
    // conversation opens. A diver held by something first leans gently (short steps reach what a
    // full step overshoots into a wall), then tries a quarter turn to each side for a while.
    template <class Done>
    bool walkTo(double tx, double ty, Done done, int frames = 1500) {
        constexpr double PAD_X = 320, PAD_Y = 700, LEAN = 60, GENTLE = 10;
        w.h.pointerDown(PAD_X, PAD_Y);
        w.h.step(2);
        bool reached = done();
        double lastX = field->playerX(), lastY = field->playerY();
        int still = 0, side = 0, sideFrames = 0, gentleFrames = 0;
        bool gentleTried = false;
        for (int i = 0; i < frames && !reached && !field->leaving(); ++i) {
            double dx = tx - field->playerX(), dy = ty - field->playerY();
            const double d = std::max(1.0, std::hypot(dx, dy));
            dx /= d;
            dy /= d;
            double lean = LEAN;
            if (gentleFrames > 0) {
                lean = GENTLE;
                --gentleFrames;
            } else if (sideFrames > 0) {
                const double sx = side > 0 ? -dy : dy, sy = side > 0 ? dx : -dx;
                dx = sx;
                dy = sy;
                --sideFrames;
            }
            w.h.pointerMove(PAD_X + lean * dx, PAD_Y + lean * dy);
            w.h.step(1);
            reached = done();
            if (scene->kaiwaBoxPop || field->leaving()) break;
            const double moved = std::hypot(field->playerX() - lastX, field->playerY() - lastY);
            lastX = field->playerX();
            lastY = field->playerY();
            if (moved < 0.5 && sideFrames == 0 && gentleFrames == 0 && ++still > 6) {
                still = 0;
                if (!gentleTried) {
                    gentleTried = true;
                    gentleFrames = 20;
                } else {
                    gentleTried = false;
                    side = side > 0 ? -1 : 1;
                    sideFrames = 30;
                }
            } else if (moved >= 0.5) {
                still = 0;
            }
        }
        w.h.pointerUp(PAD_X, PAD_Y);
        w.h.step(2);
        return reached || done();
    }
    bool walkNear(double tx, double ty, double within = 12) {
        return walkTo(tx, ty,
                      [&] { return std::hypot(tx - field->playerX(), ty - field->playerY()) < within; });
    }

    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    void pressAction() { tap(*scene->ketteiBtn->getChildByName("tapArea")); }

    // Taps the open conversation through: a tap once a row has typed, answer `choice` (1 or 2)
    // of a choice, the close button of a licence card a row opened; waits run on by frames.
    // The conversation ids the box showed, in order.
    std::vector<int> talkThrough(int choice = 1, int limit = 4000) {
        std::vector<int> ids;
        // A row that leaves the place rebuilds the scene; the old one is gone then, even when the
        // new one stands at its address.
        const std::weak_ptr<rt::DisplayObject> talking =
            scene ? scene->weak_from_this() : std::weak_ptr<rt::DisplayObject>{};
        auto current = [&] {
            return !talking.expired() && w.root->sceneController->getStartScene() == scene;
        };
        for (int i = 0; i < limit && scene && current() && scene->kaiwaBoxPop; ++i) {
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            if (ids.empty() || ids.back() != box.kaiwaId) ids.push_back(box.kaiwaId);
            if (scene->licensePop && scene->licensePop->closeBtn && scene->licensePop->closeBtn->visible() &&
                scene->licensePop->closeBtn->mouseEnabled()) {
                tap(*scene->licensePop->closeBtn);
            } else if (box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn &&
                       box.choices1Btn->alpha() >= 1) {
                tap(choice == 2 ? *box.choices2Btn : *box.choices1Btn);
            } else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.kaiwaBoxMC && box.visible() &&
                       !scene->fadeMC) {
                tap(*box.kaiwaBoxMC);
            } else {
                w.h.step(1);
            }
        }
        return ids;
    }

    void shot(const std::string& dirName, const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / dirName;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    GameWorld w;
    MainScene* scene = nullptr;
    FieldPlace* field = nullptr;
};

}  // namespace testsupport
