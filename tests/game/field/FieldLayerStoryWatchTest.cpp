// The three events the first layer starts by watching the game state (harpoon 2 bought, the
// horse mackerel in the preserve, the three offerings) over a small layout, each held back while
// a dialog is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Tables.h"
#include "field/FieldLayer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/FieldWorld.h"
#include "support/LibraryWithoutFields.h"

namespace {

using namespace fieldtest;
using SM = StatusManager;

class FieldLayerStoryWatchTest : public FieldWorld {
  protected:
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        FieldWorld::SetUp();
    }
    std::shared_ptr<FieldLayer> layerOne(const std::vector<Placed>& things) {
        auto all = figures();
        all.insert(all.end(), things.begin(), things.end());
        Tables& t = pro().dataTables;
        pro().moveSelectField(1, {});
        const std::string symbol = declare("test_layer_one_" + std::to_string(++builds),
                                           t.getFieldDataMaxTileX(1), t.getFieldDataMaxTileY(1), all);
        auto f = std::make_shared<FieldLayer>(1, symbol);
        f->setMainScene(&scene);
        w.root->addChild(f);
        return f;
    }
    void setStat(int key, int stat) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = stat;
    }
    // Only `key` occurred; every row before it ended.
    void waitFor(int key) {
        for (int k = 1; k < 120; ++k) {
            const int r = sm().getEventNoIndex(k);
            if (r <= 0) continue;
            sm().eventStatusVec[static_cast<std::size_t>(r)] =
                r < sm().getEventNoIndex(key) ? SM::EVENT_STAT_END : SM::EVENT_STAT_HASSEIMAE;
        }
        setStat(key, SM::EVENT_STAT_HASSEI);
    }
    int starts(int key) {
        const std::string call = "startStorySyori(" + std::to_string(w.sm().getEventNoIndex(key)) + ")";
        return static_cast<int>(std::count(scene.calls.begin(), scene.calls.end(), call));
    }
    int builds = 0;
};

TEST_F(FieldLayerStoryWatchTest, TheLayerStartsTheEventsItWatchesOnceNoDialogHoldsThemBack) {
    struct Case {
        const char* what;
        int key;
        std::function<void(SM&)> meet;
        std::function<void(TestScene&, bool)> hold;  // a dialog that holds the start back
    };
    const Case cases[] = {
        {"harpoon 2 bought", 20, [](SM& s) { s.getMoriVec[2] = 1; },
         [](TestScene& sc, bool on) { sc.itemShop = on; }},
        {"a horse mackerel in the preserve", 60, [](SM& s) { s.ikesuVec[0] = SM::OTUKAI_AJI_NO; },
         [](TestScene& sc, bool on) { sc.battle = on; }},
        {"three offerings", 19,
         [](SM& s) {
             s.collectPopechiFlgVec[1] = 1;
             s.collectPopechiFlgVec[2] = 1;
             s.collectPopechiFlgVec[3] = 1;
         },
         [](TestScene& sc, bool on) { sc.box = on; }},
        // An event started under an open box would open nothing and stay started: each waits for
        // the box as well.
        {"harpoon 2 bought, a box open", 20, [](SM& s) { s.getMoriVec[2] = 1; },
         [](TestScene& sc, bool on) { sc.box = on; }},
        {"a horse mackerel in the preserve, a box open", 60, [](SM& s) { s.ikesuVec[0] = SM::OTUKAI_AJI_NO; },
         [](TestScene& sc, bool on) { sc.box = on; }},
        {"three offerings, a battle open", 19,
         [](SM& s) {
             s.collectPopechiFlgVec[1] = 1;
             s.collectPopechiFlgVec[2] = 1;
             s.collectPopechiFlgVec[3] = 1;
         },
         [](TestScene& sc, bool on) { sc.battle = on; }},
    };
    for (const auto& c : cases) {
        scene = TestScene();
        waitFor(c.key);
        auto f = layerOne({});
        f->stepStoryWatch();
        EXPECT_EQ(starts(c.key), 0) << c.what << ": not yet met";
        c.meet(sm());
        c.hold(scene, true);
        f->stepStoryWatch();
        EXPECT_EQ(starts(c.key), 0) << c.what << ": held back by the open dialog";
        c.hold(scene, false);
        f->stepStoryWatch();
        EXPECT_EQ(starts(c.key), 1) << c.what;
        w.root->removeChild(f.get());
        // Reset what was met for the next case.
        sm().getMoriVec[2] = 0;
        sm().ikesuVec[0] = 0;
        for (int i = 1; i <= 3; ++i) sm().collectPopechiFlgVec[static_cast<std::size_t>(i)] = 0;
    }
    // Two of the three offerings start nothing.
    scene = TestScene();
    waitFor(19);
    sm().collectPopechiFlgVec[1] = 1;
    sm().collectPopechiFlgVec[3] = 1;
    auto f = layerOne({});
    f->stepStoryWatch();
    EXPECT_EQ(starts(19), 0);
}

}  // namespace
