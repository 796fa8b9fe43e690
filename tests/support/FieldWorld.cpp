/*
 * Builds small fields out of JSON made in code, so that tests need no drawn layouts. Bindings tie
 * the recording doubles to test symbols, and setup loads those symbols' shapes into the runtime's
 * library. Each build then declares a layout symbol of backdrop tiles and placed things, which the
 * field class is constructed over. Afterwards the characters' start positions are recorded, and
 * the field gets its scene double and joins the root.
 */
#include "support/FieldWorld.h"

#include "engine/display/Stage.h"

namespace fieldtest {
// Each name here must match both a symbol in partsJson and the one the double's constructor passes
// to its base.
RT_BIND_CLASS(TestDiver, "test_diver");
RT_BIND_CLASS(TestFriend, "test_friend");
RT_BIND_CLASS(TestChara, "test_chara");
RT_BIND_CLASS(TestBuilding, "test_tatemono");
RT_BIND_CLASS(TestGate, "test_gate");
RT_BIND_CLASS(TestMarker, "test_quest_marker");
RT_BIND_CLASS(TestChest, "test_map_takarabakoMC");
RT_BIND_CLASS(TestSpot, "test_map_BonusPearlMC");
RT_BIND_CLASS(TestCheckObject, "test_check");
namespace {
// One filled rectangle as a drawing list, used for visible art and hit shapes alike. x and y are
// the top left corner relative to the clip's origin: (-30, -120, 60, 120) reaches from 120 above
// the origin down to it.
std::string rect(double x, double y, double w, double h, const char* colour) {
    return R"([{"fill": ")" + std::string(colour) + R"("}, {"rect": [)" + std::to_string(x) + "," +
           std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h) + "]}]";
}

// The doubles' drawn clips. Origins sit at the feet of figures and at the foot of props.
std::string partsJson() {
    // Child names matter: TestBuilding looks up "kagi" and TestGate "_hitAreaKabe" while being
    // constructed. Hit shapes can be smaller than the art; the diver's _hitArea covers just the
    // lowest 30 of its 120.
    return std::string(R"({"symbols": [)") + R"({"name": "test_tile", "draw": )" +
           rect(0, 0, 640, 1420, "#1D4E89") + "}," + R"({"name": "test_tile2", "draw": )" +
           rect(0, 0, 640, 300, "#2E86AB") + "}," + R"({"name": "test_diver", "draw": )" +
           rect(-30, -120, 60, 120, "#F6AE2D") + R"(, "children": [{"name": "_hitArea", "shape": )" +
           rect(-20, -30, 40, 30, "#000000") + R"(, "alpha": 0}, {"name": "enemyHantei", "shape": )" +
           rect(-30, -110, 60, 100, "#000000") + R"(, "alpha": 0}]},)" +
           R"({"name": "test_friend", "draw": )" + rect(-25, -50, 50, 50, "#55A630") + "}," +
           R"({"name": "test_chara", "draw": )" + rect(-20, -80, 40, 80, "#F26419") + "}," +
           R"({"name": "test_map_rock", "draw": )" + rect(-50, -100, 100, 100, "#6D6875") +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-50, -100, 100, 100, "#000000") +
           R"(, "alpha": 0}]},)" + R"({"name": "test_map_weed", "draw": )" +
           rect(-40, -80, 80, 80, "#3A5A40") + "}," + R"({"name": "test_map_takarabakoMC", "draw": )" +
           rect(-30, -40, 60, 40, "#E9C46A") + "}," + R"({"name": "test_map_BonusPearlMC", "draw": )" +
           rect(-30, -30, 60, 30, "#FFFFFF") + "}," + R"({"name": "test_check", "draw": )" +
           rect(-20, -20, 40, 40, "#FFFFFF") + "}," + R"({"name": "test_point", "draw": )" +
           rect(-10, -10, 20, 20, "#FF0000") + "}," + R"({"name": "test_tatemono", "draw": )" +
           rect(-100, -200, 200, 200, "#B5838D") + R"(, "children": [{"name": "_hitArea", "shape": )" +
           rect(-100, -100, 200, 100, "#000000") + R"(, "alpha": 0}, {"name": "kagi", "shape": )" +
           rect(-15, -240, 30, 30, "#FFD166") + R"(, "visible": false}]},)" +
           R"({"name": "test_gate", "draw": )" + rect(-60, -160, 120, 160, "#8D99AE") +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-60, -100, 120, 100, "#000000") +
           R"(, "alpha": 0}, {"name": "_hitAreaKabe", "shape": )" + rect(-60, -160, 120, 160, "#000000") +
           R"(, "alpha": 0}]},)" + R"({"name": "test_check_mark", "draw": )" +
           rect(-10, -30, 20, 30, "#FFFFFF") + "}," + R"({"name": "test_quest_marker", "draw": )" +
           rect(-40, -20, 80, 20, "#FFFFFF") + "}" + "]}";
}
}  // namespace

// TestField's constructor looks these three up by name. `place` adds them itself, but `build`
// takes its list as given, so its caller has to include them.
std::vector<Placed> figures() {
    return {{"_friendMC", "test_friend", 260, 680},
            {"_playerMC", "test_diver", 320, 680},
            {"_effectAwaMC", "test_check", 320, 600}};
}

// Names and symbols go into the JSON unescaped, so they must hold no quotes or backslashes.
std::string layoutJson(const std::string& name, int cols, int rows, const std::vector<Placed>& things) {
    std::string children;
    auto add = [&children](const std::string& n, const std::string& sym, double x, double y) {
        if (!children.empty()) children += ",";
        children += R"({"name": ")" + n + R"(", "symbol": ")" + sym + R"(", "x": )" + std::to_string(x) +
                    R"(, "y": )" + std::to_string(y) + "}";
    };
    // Tile names count from 1, row before column: row 3, column 2 is haikei_3_2 at x 640, y 2840.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            add("haikei_" + std::to_string(r) + "_" + std::to_string(c), "test_tile", (c - 1) * 640.0,
                (r - 1) * 1420.0);
    for (const auto& t : things) add(t.name, t.symbol, t.x, t.y);
    return R"({"symbols": [{"name": ")" + name + R"(", "children": [)" + children + "]}]}";
}

void FieldWorld::SetUp() {
    w.start();
    rt::Library::of(w.h.runtime()).loadJson(partsJson(), "field-test-parts");
}

void FieldWorld::select(int fieldNo) {
    pro().moveSelectField(fieldNo, {});
}

std::string FieldWorld::declare(const std::string& layout, int cols, int rows,
                                const std::vector<Placed>& things) {
    // Each build declares its own symbol, so that cases of one test may place things differently.
    const std::string symbol = layout + "_" + std::to_string(++builds_);
    // The symbol has to be in the library before a field is constructed over it.
    rt::Library::of(w.h.runtime()).loadJson(layoutJson(symbol, cols, rows, things), symbol);
    return symbol;
}

void FieldWorld::placed(TestField& f) {
    for (std::size_t i = 1; i < f.characterVec.size(); ++i)
        if (auto* c = dynamic_cast<TestChara*>(f.characterVec[i].get())) {
            // tileX and tileY work from this copy, so a character that walks keeps its starting
            // tile: x 700 gives ceil(700 / 640) = 2.
            c->placedX = c->x();
            c->placedY = c->y();
        }
    f.setMainScene(&scene);
    // The field must already be held by a shared pointer, as `build` does, since the root takes a
    // share of it.
    w.root->addChild(f.sharedSelf());
}

}  // namespace fieldtest
