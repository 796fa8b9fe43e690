#pragma once
// The first seabed layer built by the real scene of play over an in-memory save: story states
// set by event key, the layer rebuilt at a chosen spot, and the diver put where a thing stands.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "Main.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace kaiteitest {

class KaiteiWorld : public ::testing::Test {
  protected:
    // Beside the turtle, out of reach of its fish and of the harpoon.
    static constexpr Pro::Position BESIDE_THE_TURTLE{-1084.15, -720.2, 1400, 1250, 1400, 1250};

    void SetUp() override {
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
    }
    void setStat(int key, int stat) {
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = stat;
    }
    // The story events of these keys in these states (the rest as they stand).
    void story(std::initializer_list<std::pair<int, int>> states) {
        for (auto [key, stat] : states) setStat(key, stat);
    }
    // Every row before the key's ended, the key's occurred, every later one not yet; `key` 0
    // ends every row (no event waits).
    void waitFor(int key) {
        auto& st = w.sm().eventStatusVec;
        const std::size_t at = key > 0 ? static_cast<std::size_t>(w.sm().getEventNoIndex(key)) : st.size();
        for (std::size_t r = 1; r < st.size(); ++r)
            st[r] = r < at    ? StatusManager::EVENT_STAT_END
                    : r == at ? StatusManager::EVENT_STAT_HASSEI
                              : StatusManager::EVENT_STAT_HASSEIMAE;
    }
    FieldKaitei& build(const Pro::Position& at = BESIDE_THE_TURTLE) {
        w.pro().moveSelectField(1, at);
        w.root->sceneController->toScene(w.root->mainSceneClass);
        scene = w.startedScene<MainScene>();
        if (!scene) throw std::logic_error("no scene of play");
        auto* field = dynamic_cast<FieldKaitei*>(scene->fieldMC.get());
        if (!field) throw std::logic_error("the first layer is not its own class");
        return *field;
    }
    // Puts the diver where a thing of the field stands (both in field coordinates).
    static void diverAt(FieldKaitei& f, double x, double y) {
        f.playerMC->setX(x);
        f.playerMC->setY(y);
    }
    static rt::Point fieldPos(const rt::DisplayObject& clip, const rt::DisplayObject& child) {
        return {clip.x() + child.x(), clip.y() + child.y()};
    }

  public:
    testsupport::GameWorld w;
    MainScene* scene = nullptr;
};

}  // namespace kaiteitest
