// The battles won out on layer 5 (its two fixed fish and the fish god, twice): the victory set-up
// puts the diver back on the spot its battle row names. Nobody and nothing may stand there, or
// the diver starts inside it and no lean of the pad moves him.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

TEST(VictoryStageContent, NothingStandsWhereALayerFiveVictoryPutsTheDiver) {
    rt::Library lib;
    lib.loadDirectory(rt::Library::defaultDirectory());
    TextManager tm;
    tm.addFile("BattleEventData.txt");
    Tables tables(
        tm, [] { return 35; }, [] { return 1; });
    // Farther than the diver's body and a figure's reach from the figure's foot.
    constexpr double CLEAR = 130;
    const auto layout = lib.symbol("FIELD_KAITEI_05");
    ASSERT_NE(layout, nullptr);
    for (const int battle : {12, 13, 14, 15}) {
        const double px = tables.getBattleEventDataWinPlayerX(battle);
        const double py = tables.getBattleEventDataWinPlayerY(battle);
        ASSERT_GT(px, 0) << battle;
        int figures = 0;
        for (const auto& c : layout->children) {
            if (c.name.rfind("character_", 0) != 0 && c.name.rfind("checkObject_", 0) != 0) continue;
            ASSERT_FALSE(c.keys.empty()) << c.name;
            ++figures;
            const double x = c.keys.front().x.value_or(0), y = c.keys.front().y.value_or(0);
            EXPECT_GE(std::hypot(x - px, y - py), CLEAR)
                << "battle " << battle << ": " << c.name << " stands at " << x << "," << y
                << " on the diver's spot " << px << "," << py;
        }
        EXPECT_GT(figures, 40) << "the layer's people and objects are all looked at";
    }
}

}  // namespace
