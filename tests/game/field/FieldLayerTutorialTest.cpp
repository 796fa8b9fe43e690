// The first layer's own story rules over small layouts: the harpoon on the sea floor offered
// strictly inside its reach while its event waits, the two tutorial battles' starts, and the
// three events the layer starts by watching the game state (harpoon 2 bought, the horse
// mackerel in the preserve, the three offerings), each held back while a dialog is open.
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

// Builds first-layer fields over small layouts, puts the story rows into a wanted state and counts
// the story starts that the scene double recorded. A test calls waitFor, then layerOne, then the
// one step or start method under test, and reads the outcome from scene.calls or from the layer's
// own fields.
class FieldLayerTutorialTest : public FieldWorld {
  protected:
    // The library goes into the runtime ahead of the base set-up, so FieldWorld::SetUp already
    // runs with it in place.
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        FieldWorld::SetUp();
    }
    // Joins the given things to the standard figures, declares them as a layout with the tile size
    // the tables give for field 1, and hangs the new layer under the root. Field 1 is selected
    // before the layer is constructed. A test that builds several layers takes each one off the
    // root itself.
    std::shared_ptr<FieldLayer> layerOne(const std::vector<Placed>& things) {
        auto all = figures();
        all.insert(all.end(), things.begin(), things.end());
        Tables& t = pro().dataTables;
        pro().moveSelectField(1, {});
        // The counter gives every build its own symbol, so layers built in a loop do not declare
        // the same name twice.
        const std::string symbol = declare("test_layer_one_" + std::to_string(++builds),
                                           t.getFieldDataMaxTileX(1), t.getFieldDataMaxTileY(1), all);
        auto f = std::make_shared<FieldLayer>(1, symbol);
        f->setMainScene(&scene);
        w.root->addChild(f);
        return f;
    }
    // Events are addressed by key, but the status list is indexed by row, so the key goes through
    // getEventNoIndex first.
    void setStat(int key, int stat) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = stat;
    }
    // Only `key` occurred; every row before it ended.
    void waitFor(int key) {
        // Rows are compared by index, not by key, because the story order is the row order. Keys
        // without a row (index 0 or less) are skipped. The wanted row itself first gets the
        // not-yet-occurred state here and is set to occurred after the loop.
        for (int k = 1; k < 120; ++k) {
            const int r = sm().getEventNoIndex(k);
            if (r <= 0) continue;
            sm().eventStatusVec[static_cast<std::size_t>(r)] =
                r < sm().getEventNoIndex(key) ? SM::EVENT_STAT_END : SM::EVENT_STAT_HASSEIMAE;
        }
        setStat(key, SM::EVENT_STAT_HASSEI);
    }
    // The recorded call carries the row index, not the key. Whole strings are compared, so row 2
    // does not match row 20, and a count lets a test tell one start from two.
    int starts(int key) {
        const std::string call = "startStorySyori(" + std::to_string(w.sm().getEventNoIndex(key)) + ")";
        return static_cast<int>(std::count(scene.calls.begin(), scene.calls.end(), call));
    }
    int builds = 0;
};

// The first case lies about 211 away on the diagonal and is still offered: each axis is compared
// with 150 by itself, so the reach is a square and not a circle.
TEST_F(FieldLayerTutorialTest, TheHarpoonIsOfferedStrictlyInsideItsReachOnlyWhileItsEventWaits) {
    struct Case {
        const char* what;
        int stat;
        double dx, dy;
        int offered;
    };
    const Case cases[] = {
        {"waiting, just inside", SM::EVENT_STAT_HASSEI, 149, -149, 1},
        {"waiting, on the line across", SM::EVENT_STAT_HASSEI, 150, 0, 0},
        {"waiting, on the line down", SM::EVENT_STAT_HASSEI, 0, 150, 0},
        {"not yet occurred", SM::EVENT_STAT_HASSEIMAE, 10, 10, 0},
        {"already started", SM::EVENT_STAT_KAISHI, 10, 10, 0},
    };
    for (const auto& c : cases) {
        waitFor(3);
        // waitFor has reset the whole table, so the cases differ in the state of event 3 and in
        // the diver's place, with nothing left from the case before.
        setStat(3, c.stat);
        auto f = layerOne({{"op3MoriMC", "test_check", 2000, 1500}});
        f->playerMC->setX(2000 + c.dx);
        f->playerMC->setY(1500 + c.dy);
        f->stepHarpoonCandidate();
        EXPECT_EQ(f->standByCheckExIdx, c.offered) << c.what;
        w.root->removeChild(f.get());
    }
    // In reach, then swum away: the offer and the check mark go.
    waitFor(3);
    auto f = layerOne({{"op3MoriMC", "test_check", 2000, 1500}});
    f->playerMC->setX(2050);
    f->playerMC->setY(1500);
    f->stepHarpoonCandidate();
    ASSERT_EQ(f->standByCheckExIdx, 1);
    ASSERT_NE(f->checkDispMC, nullptr);
    EXPECT_TRUE(f->checkDispMC->visible());
    // Now 200 to the right, past the line at 150. The same layer is stepped again, so the step has
    // to withdraw an offer it made itself.
    f->playerMC->setX(2200);
    f->stepHarpoonCandidate();
    EXPECT_EQ(f->standByCheckExIdx, 0);
    EXPECT_FALSE(f->checkDispMC->visible());
}

TEST_F(FieldLayerTutorialTest, TheTutorialBattlesMarkTheirEventStartedAndHandOverToTheStory) {
    waitFor(4);
    auto f = layerOne({});
    // Set by hand, so the 0 expected below shows that starting the battle clears it.
    f->standByOpFishIdx = 1;
    f->tutBattleKameHelpStart();
    EXPECT_EQ(sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(4))], SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"helpKameCallBack(0)"}));
    EXPECT_EQ(f->standByOpFishIdx, 0);

    // Assignment empties the recorded calls but keeps the object's address, so the pointer given
    // to setMainScene stays valid.
    scene = TestScene();
    waitFor(6);
    auto g = layerOne({});
    g->setMainScene(&scene);
    g->standByOpFishIdx = 1;
    g->tutBattleTosenboStart();
    EXPECT_EQ(sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(6))], SM::EVENT_STAT_KAISHI);
    // The pad is let go before the battle starts; the pins go after.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"latchTouchReleased(0)", "dokanSakanaCallBack(0)",
                                                     "hideMokutekiPins(0)"}));
    EXPECT_EQ(g->standByOpFishIdx, 0);
}

TEST_F(FieldLayerTutorialTest, TheLayerStartsTheEventsItWatchesOnceNoDialogHoldsThemBack) {
    // A row pairs a condition with one kind of dialog; the table samples the pairings and does not
    // cross every event with every dialog.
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
    };
    for (const auto& c : cases) {
        scene = TestScene();
        waitFor(c.key);
        auto f = layerOne({});
        // The event already waits and no dialog is open, so the 0 expected here rests on the unmet
        // condition alone.
        f->stepStoryWatch();
        EXPECT_EQ(starts(c.key), 0) << c.what << ": not yet met";
        c.meet(sm());
        c.hold(scene, true);
        f->stepStoryWatch();
        EXPECT_EQ(starts(c.key), 0) << c.what << ": held back by the open dialog";
        c.hold(scene, false);
        // The condition stayed met while the dialog was open, so closing the dialog is enough;
        // nothing has to be triggered again.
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
    // Numbers 1 and 3 are set with a gap at 2, so a check that looked just at the last flag would
    // wrongly start the event.
    sm().collectPopechiFlgVec[1] = 1;
    sm().collectPopechiFlgVec[3] = 1;
    auto f = layerOne({});
    f->stepStoryWatch();
    EXPECT_EQ(starts(19), 0);
}

}  // namespace
