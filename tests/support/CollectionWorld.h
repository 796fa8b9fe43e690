#pragma once
// The collection dialogs over the real root (an in-memory save, the shipped tables and
// symbols), hosted by a small scene that records what the dialogs ask of it. A renderer made
// before the root draws the bitmaps declared by recipe, so that pictures can be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "Pop/CollectionScene.h"
#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace testsupport {

class StubCollectionScene : public CollectionScene {
  public:
    void helpStart(int category, bool readAll) override {
        helpCategory = category;
        helpReadAll = readAll;
    }
    void urokoHeaderDisp(bool show) override {
        urokoHeader = show;
        ++urokoHeaderCalls;
    }
    bool hasItemShopMoriKakuninPop() const override { return moriKakuninOpen; }
    std::shared_ptr<rt::MovieClip> itemTojoEnsyutuMC() override { return effect; }
    void tapEnabled(bool enabled) override { tapOn = enabled; }
    void showBattleButtons() override { ++battleButtons; }

    int helpCategory = 0;
    bool helpReadAll = false;
    bool urokoHeader = false;
    int urokoHeaderCalls = 0;
    bool moriKakuninOpen = false;
    bool tapOn = true;
    int battleButtons = 0;
    std::shared_ptr<rt::MovieClip> effect;
};

class CollectionWorld : public ::testing::Test {
  protected:
    // With pictures: a renderer first, so that recipe bitmaps are drawn.
    Main& start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        Main& root = w.start();
        scene.effect = rt::Library::current().createAs<rt::MovieClip>("hud_itemTojoEnsyutuMC");
        scene.effect->setX(320);
        scene.effect->setY(StatusManager::ITEM_ENSYUTU_START_Y);
        scene.effect->setVisible(false);
        return root;
    }
    void TearDown() override { renderer.reset(); }

    StatusManager& sm() { return w.sm(); }
    Tables& tables() { return w.pro().dataTables; }

    // Shows the dialog on the root (under the effect clip) and opens nothing.
    template <class P>
    std::shared_ptr<P> place(std::shared_ptr<P> pop) {
        w.root->addChild(pop);
        if (scene.effect) w.root->addChild(scene.effect);
        return pop;
    }
    // One frame of the runtime, then the dialog's own frame, as its host polls it.
    template <class P>
    void frame(P& pop) {
        w.h.step();
        pop.play_loop();
    }
    template <class P>
    void frames(P& pop, int n) {
        for (int i = 0; i < n; ++i) frame(pop);
    }
    // The dialog left open: the opening segment played out.
    template <class P>
    void settle(P& pop) {
        frames(pop, 6);
    }
    void setEvent(int key, int stat) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = stat;
    }
    // Fish numbers into the first preserve slots, in order.
    void fillIkesu(const std::vector<int>& fish) {
        for (auto& s : sm().ikesuVec) s = 0;
        for (std::size_t i = 0; i < fish.size(); ++i) sm().ikesuVec[i] = fish[i];
    }
    // Saves the stage as a picture under the test folder and returns its path.
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "collection";
        std::filesystem::create_directories(dir);
        const auto path = (dir / (name + ".png")).string();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng(path));
        return path;
    }

    GameWorld w;
    StubCollectionScene scene;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

}  // namespace testsupport
