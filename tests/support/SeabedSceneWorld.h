#pragma once
// The scene of play built straight onto the real root over the small seabed of SmallSeabed.h and
// the shipped library without the drawn fields: the terms agreed, no hand-over from the title,
// the opening's story keys ended; the root restarted as a test asks, the scene built and stepped,
// a dialog's buttons pressed as they latch.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Main.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/MemorySaveStore.h"
#include "support/ScriptedAds.h"
#include "support/SmallSeabed.h"

namespace testsupport {

class SeabedSceneWorld : public ::testing::Test {
  protected:
    // How the root starts.
    struct Start {
        bool sceneOfPlay = true;   // the game's scene of play as the root's scene class
        bool scriptedAds = false;  // rewarded videos answered by `ads` in place of the root's manager
        bool newSave = false;      // a new game in place of the save the last root left
        std::vector<int> endedKeys{1, 6, 10, 15, 16};
    };

    // Drops the root there is (and its scene) and starts a new one on the small seabed.
    void restart(const Start& how) {
        if (w.root) {
            scene.reset();
            w.root->parent()->removeChild(w.root.get());
            w.root.reset();
        }
        if (!libraryProvided_) {
            provideLibraryWithoutFields(w.h.runtime());
            w.makeField = SmallSeabed::make;
            libraryProvided_ = true;
        }
        if (how.newSave) w.save = std::make_shared<MemorySaveStore>();
        MainSettings settings;
        if (how.sceneOfPlay) settings.mainSceneClass = Main::gameMainScene();
        Main& root = w.start(settings);
        ads = nullptr;
        if (how.scriptedAds) {
            auto a = std::make_unique<ScriptedAds>();
            ads = a.get();
            root.adManager = std::move(a);
        }
        sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key : how.endedKeys) setEvent(key, StatusManager::EVENT_STAT_END);
    }

    StatusManager& sm() { return w.sm(); }
    void setEvent(int key, int stat) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = stat;
    }
    // A new scene of play on the root, not started yet.
    MainScene& addScene() {
        scene = std::make_shared<MainScene>();
        w.root->addChild(scene);
        return *scene;
    }
    // A new scene of play on the root, started, then `frames` frames on.
    MainScene& build(int frames = 2) {
        addScene()._start();
        if (frames > 0) w.h.step(frames);
        return *scene;
    }
    // Bits as the dialog's buttons latch them, acted on in the next frame.
    template <class P>
    void press(P& p, int bits) {
        p.buttonFlg |= bits;
        w.h.step();
    }
    SmallSeabed& field() { return dynamic_cast<SmallSeabed&>(*scene->fieldMC); }

    GameWorld w;
    std::shared_ptr<MainScene> scene;
    ScriptedAds* ads = nullptr;  // with Start::scriptedAds, the root's advert manager

  private:
    bool libraryProvided_ = false;
};

}  // namespace testsupport
