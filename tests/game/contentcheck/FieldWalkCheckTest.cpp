// The walking check of the layouts fires on each kind of broken placement: a thing without its
// row and a row without its thing, a missing or unreachable exit, an arrival in a wall, on an exit
// or outside the bounds, a gate walled off (and one reached only through a pipe), an obstacle
// gate that leaves its line open, a door's wall closing a passage, an exit that must never fire
// within reach, a chest's or bonus spot's dialog that opens at an arrival or on the way through a
// line's gap, a person or object of a layer that cannot be walked up to, and an undeclared symbol.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "contentcheck/FieldWalkCheck.h"
#include "engine/assets/Library.h"

namespace {

struct Thing {
    std::string name, symbol;
    double x = 0, y = 0, sx = 1, sy = 1;
};

// Parts: a wall piece (a centred 100 x 100 hit area), an exit zone, a gate with its reach and its
// wall while locked, a building with its reach, a person, the diver's hit box.
const char* PARTS = R"({"symbols": [
  {"name": "t_tile"},
  {"name": "map_t_kabe", "children": [{"name": "_hitArea", "shape": [{"fill": "#000000"}, {"rect": [-50, -50, 100, 100]}]}]},
  {"name": "t_out", "draw": [{"fill": "#000000"}, {"rect": [-60, -20, 120, 40]}]},
  {"name": "t_gate", "children": [
    {"name": "_hitArea", "shape": [{"fill": "#000000"}, {"rect": [-80, -120, 160, 120]}]},
    {"name": "_hitAreaKabe", "shape": [{"fill": "#000000"}, {"rect": [-60, -160, 120, 160]}]}]},
  {"name": "gate_iwa_05_lock", "children": [
    {"name": "_hitArea", "shape": [{"fill": "#000000"}, {"rect": [-80, -120, 160, 120]}]},
    {"name": "_hitAreaKabe", "shape": [{"fill": "#000000"}, {"rect": [-60, -160, 120, 160]}]}]},
  {"name": "t_house", "children": [{"name": "_hitArea", "shape": [{"fill": "#000000"}, {"rect": [-80, -120, 160, 120]}]}]},
  {"name": "t_person", "draw": [{"fill": "#000000"}, {"rect": [-20, -90, 40, 90]}]},
  {"name": "PlayerMC", "children": [{"name": "_hitArea", "shape": [{"fill": "#000000"}, {"rect": [-30, -70, 60, 70]}]}]}
]})";

std::string layoutJson(const std::string& tag, int cols, const std::vector<Thing>& things) {
    std::ostringstream o;
    o << R"({"symbols": [{"name": "FIELD_)" << tag << R"(", "children": [)";
    bool first = true;
    auto add = [&](const Thing& t) {
        o << (first ? "" : ",") << R"({"name": ")" << t.name << R"(", "symbol": ")" << t.symbol
          << R"(", "x": )" << t.x << R"(, "y": )" << t.y << R"(, "scaleX": )" << t.sx << R"(, "scaleY": )"
          << t.sy << "}";
        first = false;
    };
    for (int c = 1; c <= cols; ++c) add({"haikei_1_" + std::to_string(c), "t_tile", (c - 1) * 640.0, 0});
    for (const auto& t : things) add(t);
    o << "]}]}";
    return o.str();
}

// A room 1280 x 1420 with its ground [100, 1180] x [300, 1100] walled around.
std::vector<Thing> roomWalls() {
    return {{"k1", "map_t_kabe", 640, 250, 12.8, 1},
            {"k2", "map_t_kabe", 640, 1150, 12.8, 1},
            {"k3", "map_t_kabe", 50, 700, 1, 9},
            {"k4", "map_t_kabe", 1230, 700, 1, 9}};
}

struct Tables {
    std::map<std::string, std::string> files;
    TextLoader::Reader reader() const {
        return [files = files](const std::string& path) -> std::optional<std::string> {
            const auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

Tables roomTables(const std::string& tag) {
    Tables t;
    t.files["textfile/FieldData.txt"] =
        "No\tTag\t名前\t表示名\tmaxTileX\tmaxTileY\n1\t" + tag + "\tx\t\t2\t1\n";
    t.files["textfile/FieldTatemonoData.txt"] = "No\tfieldNo\tTatemonoNo\tPLAYER_X\tPLAYER_Y\n";
    t.files["textfile/LockData.txt"] =
        "No\tfieldTag\tgateNo\tPLAYER_X\tPLAYER_Y\t移動先ゲート\t移動先フィールド\tKYOUKAI_X\n";
    t.files["textfile/FieldAreaData.txt"] = "No\tFIELDNo\tPLAYER_X\tPLAYER_Y\n";
    t.files["textfile/FieldCharacterData.txt"] = "No\tfieldNo\tcharacterNo\n";
    t.files["textfile/FieldCheckObjectData.txt"] = "No\tfieldNo\tobjectNo\n";
    t.files["textfile/EventPointData.txt"] = "No\tfieldNo\tpointNo\n";
    t.files["textfile/EnemyPointData.txt"] = "No\tFIELD_TAG\tpointNo\tX差分\tY差分\n";
    return t;
}

struct Case {
    std::string what;
    std::string tag;  // ROOM_T has an exit that fires; ROOM_15 one that never may
    std::vector<Thing> things;
    std::vector<std::string> rows;  // extra table lines "file|line"
    std::vector<FieldArrival> arrivals;
    std::vector<std::string> reports;  // fragments of NG lines; none means it passes
};

std::string check(const Case& c) {
    rt::Library lib;
    lib.loadJson(PARTS, "parts");
    auto things = roomWalls();
    things.insert(things.end(), c.things.begin(), c.things.end());
    lib.loadJson(layoutJson(c.tag, 2, things), "layout");
    Tables t = roomTables(c.tag);
    for (const auto& r : c.rows) {
        const auto bar = r.find('|');
        t.files["textfile/" + r.substr(0, bar) + ".txt"] += r.substr(bar + 1) + "\n";
    }
    std::ostringstream report;
    const bool ok = checkFieldWalks(report, t.reader(), lib, c.arrivals);
    EXPECT_EQ(ok, c.reports.empty()) << c.what << "\n" << report.str();
    for (const auto& r : c.reports)
        EXPECT_NE(report.str().find(r), std::string::npos) << c.what << ": wants \"" << r << "\"\n"
                                                           << report.str();
    return report.str();
}

const FieldArrival AT_DOOR{1, 320, 900, "the door"};
const Thing EXIT{"outMC", "t_out", 320, 1040};

TEST(FieldWalkCheck, EachBrokenPlacementIsReported) {
    const std::vector<Case> cases = {
        {"a room to walk out of", "ROOM_T", {EXIT}, {}, {AT_DOOR}, {}},
        {"no exit", "ROOM_T", {}, {}, {AT_DOOR}, {"no exit clip outMC"}},
        {"the exit behind a wall",
         "ROOM_T",
         {EXIT, {"k5", "map_t_kabe", 640, 980, 12.8, 0.6}},
         {},
         {AT_DOOR},
         {"outMC cannot be reached on foot"}},
        {"an arrival in a wall",
         "ROOM_T",
         {EXIT},
         {},
         {AT_DOOR, {1, 1230, 700, "the wall"}},
         {"(1230, 700) puts the diver into a wall"}},
        {"an arrival on a person",
         "ROOM_T",
         {EXIT, {"character_1", "t_person", 600, 700}},
         {"FieldCharacterData|1\t1\t1"},
         {AT_DOOR, {1, 610, 710, "the crowd"}},
         {"puts the diver into a wall or a person"}},
        {"an arrival on the exit",
         "ROOM_T",
         {EXIT},
         {},
         {{1, 330, 1030, "the mat"}},
         {"lies on the exit outMC"}},
        {"an arrival off the map",
         "ROOM_T",
         {EXIT},
         {},
         {AT_DOOR, {1, 1500, 700, "far"}},
         {"lies outside the movement bounds"}},
        {"a person without a row",
         "ROOM_T",
         {EXIT, {"character_1", "t_person", 600, 600}},
         {},
         {AT_DOOR},
         {"character_1 has no row"}},
        {"an object without a row",
         "ROOM_T",
         {EXIT, {"checkObject_1", "t_person", 600, 600}},
         {},
         {AT_DOOR},
         {"checkObject_1 has no row"}},
        {"a spawn point whose spread is open water",
         "ROOM_T",
         {EXIT, {"enemyPoint_1", "t_tile", 600, 600}},
         {"EnemyPointData|1\t1\t1\t180\t100"},
         {AT_DOOR},
         {}},
        {"a spawn point whose fish can land in the side wall",
         "ROOM_T",
         {EXIT, {"enemyPoint_1", "t_tile", 220, 600}},
         {"EnemyPointData|1\t1\t1\t180\t100"},
         {AT_DOOR},
         {"enemyPoint_1's fish can land in the wall at (0, 250)-(100, 1150)"}},
        {"a spawn point whose fish can land in a rock in the room",
         "ROOM_T",
         {EXIT, {"enemyPoint_1", "t_tile", 600, 600}, {"k5", "map_t_kabe", 700, 740, 1, 1}},
         {"EnemyPointData|1\t1\t1\t180\t100"},
         {AT_DOOR},
         {"enemyPoint_1's fish can land in the wall at (650, 690)"}},
        {"a spawn point without a row",
         "ROOM_T",
         {EXIT, {"enemyPoint_1", "t_tile", 600, 600}},
         {},
         {AT_DOOR},
         {"enemyPoint_1 has no row"}},
        {"a building row without its building",
         "ROOM_T",
         {EXIT},
         {"FieldTatemonoData|1\t1\t1\t600\t700"},
         {AT_DOOR},
         {"row 1 of field 1 has no tatemono_1"}},
        {"a gate row without its gate",
         "ROOM_T",
         {EXIT},
         {"LockData|1\t1\t1\t600\t700\t\t\t"},
         {AT_DOOR},
         {"has no gate_1"}},
        {"a building in reach",
         "ROOM_T",
         {EXIT, {"tatemono_1", "t_house", 800, 660}},
         {"FieldTatemonoData|1\t1\t1\t800\t700"},
         {AT_DOOR},
         {}},
        // On a layer every person and object must be walked up to.
        {"an object beside the way on a layer",
         "KAITEI_03",
         {{"checkObject_1", "t_person", 600, 700}},
         {"FieldCheckObjectData|1\t1\t1"},
         {AT_DOOR},
         {}},
        {"an object walled off on a layer",
         "KAITEI_03",
         {{"k5", "map_t_kabe", 700, 700, 0.8, 9}, {"checkObject_1", "t_person", 1000, 700}},
         {"FieldCheckObjectData|1\t1\t1"},
         {AT_DOOR},
         {"checkObject_1 cannot be walked up to"}},
        {"a person walled off on a layer",
         "KAITEI_03",
         {{"k5", "map_t_kabe", 700, 700, 0.8, 9}, {"character_1", "t_person", 1000, 700}},
         {"FieldCharacterData|1\t1\t1"},
         {AT_DOOR},
         {"character_1 cannot be walked up to"}},
        {"a building walled off",
         "ROOM_T",
         {EXIT, {"tatemono_1", "t_house", 1000, 560}, {"k5", "map_t_kabe", 850, 700, 0.6, 9}},
         {"FieldTatemonoData|1\t1\t1\t1000\t600"},
         {AT_DOOR},
         {"tatemono_1 cannot be reached on foot"}},
        // Two chambers split by a wall at x 700: the pipe in the west one leads to the gate in the east one.
        {"a gate reached through a pipe",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 700, 0.8, 9},
          {"gate_1", "t_gate", 500, 529},
          {"gate_2", "t_gate", 950, 529}},
         {"LockData|1\t1\t1\t500\t600\t2\t\t", "LockData|2\t1\t2\t950\t600\t1\t\t"},
         {AT_DOOR},
         {}},
        {"a gate walled off with no pipe to it",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 700, 0.8, 9},
          {"gate_1", "t_gate", 500, 529},
          {"gate_2", "t_gate", 950, 529}},
         {"LockData|1\t1\t1\t500\t600\t\t\t", "LockData|2\t1\t2\t950\t600\t\t\t"},
         {AT_DOOR},
         {"gate_2 cannot be reached on foot"}},
        // A wall across the room at x 700 with a gap [560, 720) that the gate at (700, 720) closes.
        {"an obstacle gate that closes its line",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 405, 0.8, 3.1},
          {"k6", "map_t_kabe", 700, 910, 0.8, 3.8},
          {"gate_1", "gate_iwa_05_lock", 700, 720}},
         {"LockData|1\t1\t1\t\t\t\t\t700"},
         {AT_DOOR},
         {}},
        {"an obstacle gate beside its gap",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 405, 0.8, 3.1},
          {"k6", "map_t_kabe", 700, 910, 0.8, 3.8},
          {"gate_1", "gate_iwa_05_lock", 700, 480}},
         {"LockData|1\t1\t1\t\t\t\t\t700"},
         {AT_DOOR},
         {"with gate_1 locked the diver still walks across its line x 700"}},
        // A door keeps its wall open or not: standing in the line's gap it closes the way east.
        {"a door standing in a passage",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 405, 0.8, 3.1},
          {"k6", "map_t_kabe", 700, 910, 0.8, 3.8},
          {"gate_1", "t_gate", 700, 720},
          {"tatemono_1", "t_house", 1000, 660}},
         {"LockData|1\t1\t1\t620\t790\t\t\t", "FieldTatemonoData|1\t1\t1\t1000\t700"},
         {AT_DOOR},
         {"tatemono_1 cannot be reached on foot"}},
        // A gold chest or a bonus spot opens its dialog within the diver's drawn size (here his hit
        // box, 60 x 70) and the dialog holds the pad.
        {"a gold chest beside an arrival",
         "ROOM_T",
         {EXIT, {"takarabakoGold_1", "t_tile", 370, 960}},
         {},
         {AT_DOOR},
         {"the door (320, 900) lies in the touch of takarabakoGold_1"}},
        {"a bonus spot just out of an arrival's touch",
         "ROOM_T",
         {EXIT, {"teikiBonusPearl_1", "t_tile", 380, 970}},
         {},
         {AT_DOOR},
         {}},
        {"a bonus spot on the way to a line's gap",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 405, 0.8, 3.1},
          {"k6", "map_t_kabe", 700, 910, 0.8, 3.8},
          {"gate_1", "gate_iwa_05_lock", 700, 720},
          {"teikiBonusMoney_1", "t_tile", 800, 740}},
         {"LockData|1\t1\t1\t\t\t\t\t700"},
         {AT_DOOR},
         {"teikiBonusMoney_1 opens its dialog on the way across gate_1's line x 700"}},
        {"a bonus spot off the way to a line's gap",
         "ROOM_T",
         {EXIT,
          {"k5", "map_t_kabe", 700, 405, 0.8, 3.1},
          {"k6", "map_t_kabe", 700, 910, 0.8, 3.8},
          {"gate_1", "gate_iwa_05_lock", 700, 720},
          {"teikiBonusMoney_1", "t_tile", 830, 760}},
         {"LockData|1\t1\t1\t\t\t\t\t700"},
         {AT_DOOR},
         {}},
        {"an exit that must never fire, out of reach",
         "ROOM_15",
         {{"outMC", "t_out", 30, 30}},
         {},
         {AT_DOOR},
         {}},
        {"an exit that must never fire, within reach",
         "ROOM_15",
         {EXIT},
         {},
         {AT_DOOR},
         {"outMC, which must never fire"}},
        {"an undeclared symbol",
         "ROOM_T",
         {EXIT, {"rock", "map_nowhere", 600, 600}},
         {},
         {AT_DOOR},
         {"\"map_nowhere\", which the library does not declare"}},
    };
    for (const auto& c : cases) check(c);
}

// The ladders' warning conversation must place the diver and the companion out of the band around
// the ladder's eventPoint_1 (500 across, 50 down) and off both exits, or the warning or an exit
// would fire again at once.
TEST(FieldWalkCheck, TheLadderWarningsFadeSpotLiesOutsideTheBandAndBothExits) {
    const Thing point{"eventPoint_1", "t_tile", 640, 700};
    const Thing up{"outMC", "t_out", 320, 1040}, down{"out2MC", "t_out", 960, 1040};
    auto story = [](const std::string& pos) {
        return std::vector<std::string>{"EventPointData|1\t1\t1",
                                        "KaiwaStory4Data|No\tID\t動作\tfade_start_pos",
                                        "KaiwaStory4Data|1\t4032\tstart_fade\t" + pos};
    };
    struct Spot {
        std::string what, pos, report;
    };
    const std::vector<Spot> spots{
        {"up the ladder", "0,30,320,500,320,500,320,400", ""},
        {"the diver in the band", "0,0,600,720,600,720,320,400", "lies in the warning band"},
        {"the companion at the band's edge", "0,0,320,500,320,500,1139,749", "lies in the warning band"},
        {"just past the band", "0,0,320,500,320,500,1140,750", ""},
        {"the diver on the way down", "0,0,960,1030,960,1030,320,400", "lies on out2MC"},
        {"the companion on the way up", "0,0,320,500,320,500,330,1000", "lies on outMC"},
    };
    for (const auto& s : spots)
        check({s.what,
               "HASIGO_03",
               {up, down, point},
               story(s.pos),
               {AT_DOOR},
               s.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.report}});
    check({"no staged fade",
           "HASIGO_03",
           {up, down, point},
           {"EventPointData|1\t1\t1"},
           {AT_DOOR},
           {"conversation 4032 has no staged fade"}});
}

// The spots the check walks to on the layers include the diver's spot of each victory scene
// staged there: the win columns of a battle row whose event a battle on that layer starts.
TEST(FieldWalkCheck, AVictoryStagedOnALayerIsAnArrivalToReachOnFoot) {
    Tables t = roomTables("KAITEI_03");
    t.files["textfile/BattleEventData.txt"] =
        "バトルイベントNo\t発生イベントNo\twin_PLAYER_X\twin_PLAYER_Y\n"
        "4\t38\t1500.5\t389.5\n"   // the layer's pirates
        "5\t45\t0\t0\n"            // a fixed fish: no victory scene
        "8\t57\t1447.6\t806.85\n"  // a shrine's lord: staged in the shrine
        "9\t39\t700\t700\n";       // its event is a talk
    t.files["textfile/EventData.txt"] =
        "イベントNo\tイベントkey\t次のイベントの起動ステータス\t起動フィールドNo\n"
        "47\t38\tbattle\t16\n"
        "54\t45\tother\t16\n"
        "66\t57\tbattle\t24\n"
        "48\t39\ttalk\t16\n";
    std::vector<FieldArrival> stages;
    for (const auto& a : fieldArrivalsFromTables(t.reader()))
        if (a.from.find("victory stage") != std::string::npos) stages.push_back(a);
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].field, 16);
    EXPECT_DOUBLE_EQ(stages[0].x, 1500.5);
    EXPECT_DOUBLE_EQ(stages[0].y, 389.5);
    EXPECT_FALSE(stages[0].seed) << "reached on foot, not landed on";
    EXPECT_EQ(stages[0].from, "the victory stage of battle row 4");
}

}  // namespace
