// One frame of the busiest field, the first seabed layer with everything it places: 48 backdrop
// cells with their overlays and wave, props with hit areas, 22 buildings, 18 gates with walls,
// characters and trigger and spawn points. A frame is the field's step, its culling pass and one
// pad step. Goals: walking within a tile at most 0.5 ms, a frame that crosses a tile at most 1 ms.
// Also the construction of that layer as its field class (goal at most 40 ms, the process at most
// 150 MB resident), the draw of the fullest area's fish (12 at five points, at most 2 ms) and the
// story's reload of the layer's building locks and of its 71 characters and 38 objects (each at
// most 2 ms; both run inside a frame).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "Main.h"
#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "field/FIELD_BASE.h"
#include "field/FieldLayer.h"
#include "lib/Pro.h"
#include "npc/NpcCharacter.h"
#include "system/GameDevice.h"

namespace {

// A walker that does nothing but remember its direction. The three directed starts set the step
// that currentStep reports back to the field; moveStop leaves it as it was, and play_loop is
// empty, so the diver's own animation adds nothing to a measured frame.
class BenchWalker : public rt::MovieClip, public FieldWalker {
  public:
    BenchWalker() : rt::MovieClip("bench_diver") {}
    int currentStep() const override { return step; }
    void moveStartFirst() override {}
    void moveStartYoko() override { step = STEP_YOKO; }
    void moveStartUe() override { step = STEP_UE; }
    void moveStartShita() override { step = STEP_SHITA; }
    void moveStop() override {}
    void changeVectorTaiki() override {}
    void changeVectorUe() override {}
    void changeVectorRight() override {}
    void changeVectorLeft() override {}
    void play_loop() override {}
    int step = STEP_TAIKI;
};
// The name has to match the symbol that libraryJson gives _playerMC and _friendMC.
RT_BIND_CLASS(BenchWalker, "bench_diver");

// A gate with a wall: the constructor looks up the child _hitAreaKabe and hands it to the base.
// libraryJson draws that child in the bench_gate symbol, and the two names must stay the same.
class BenchGate : public BuildingMCBase {
  public:
    BenchGate() : BuildingMCBase("bench_gate") { setHitAreaKabe(getChildByName("_hitAreaKabe")); }
};
RT_BIND_CLASS(BenchGate, "bench_gate");
// A building with a lock: its child kagi is handed to the base in the same way, which gives
// reloadTatemonoKagi something to work on.
class BenchBuilding : public BuildingMCBase {
  public:
    BenchBuilding() : BuildingMCBase("bench_tatemono") { setKagiMC(getChildByName("kagi")); }
};
RT_BIND_CLASS(BenchBuilding, "bench_tatemono");

// The measured field. It takes the layout's symbol name and passes on the player, friend and
// bubble clips by the names libraryJson places them under, so renaming one there means renaming it
// here.
class BenchField : public FIELD_BASE {
  public:
    explicit BenchField(std::string_view layout) : FIELD_BASE(layout) {
        setComponent(childByName("_playerMC"), childByName("_friendMC"), childByName("_effectAwaMC"));
        FIELD_MAX_Y = -150;
        waveFlg = true;
    }
};

// The classes the first layer places as its characters 1 to 71 and its objects 1 to 38.
const char* const KAITEI_CAST[] = {
    "NpcSensuikan_001", "mobu_003",          "mobu_001",         "mobu_004",         "mobu_007",
    "mobu_005",         "mobu_008",          "NpcGonan_006",     "mobu_015",         "mobu_005",
    "NpcSio_016",       "NpcHuguoji_015",    "mobu_012",         "mobu_013",         "NpcUmi_018",
    "NpcTetora_017",    "mobu_031",          "mobu_003",         "mobu_016",         "mobu_015",
    "mobu_022",         "mobu_025",          "mobu_008",         "mobu_004",         "mobu_006",
    "mobu_003",         "mobu_005",          "mobu_018",         "mobu_005",         "NpcTakara_005",
    "mobu_006",         "mobu_002",          "mobu_021",         "mobu_008",         "mobu_007",
    "mobu_016",         "mobu_008",          "mobu_018",         "mobu_004",         "mobu_014",
    "mobu_017",         "mobu_007",          "mobu_004",         "mobu_006",         "NpcFriendFish_005",
    "mobu_011",         "NpcFriendFish_006", "NpcTakara_005",    "NpcAkoya_004",     "NpcKaizoku_009",
    "NpcKaizoku_009",   "NpcKaizoku_009",    "NpcKaizoku02_010", "NpcKaizoku02_010", "NpcKaizoku02_010",
    "mobu_002",         "NpcFriendKame_001", "mobu_017",         "mobu_041",         "NpcKaizoku02_010",
    "NpcKaizoku_009",   "NpcKaizoku_009",    "NpcKaizoku02_010", "mobu_004",         "mobu_004",
    "mobu_003",         "mobu_002",          "mobu_017",         "mobu_007",         "NpcTakara_005",
    "mobu_047"};
// An entry's position gives its number: the first becomes checkObject_1, the last checkObject_38.
// World expects exactly 38, so a changed list needs that count changed too.
const char* const KAITEI_OBJECTS[] = {
    "map_kanban_01",   "map_kanban_01",      "map_kanban_02",     "map_kanban_02",    "map_kanban_01",
    "map_kanban_01",   "map_kanban_02",      "map_kanban_01",     "map_kanban_01",    "map_kanban_02",
    "map_kanban_01",   "map_kanban_01",      "map_turibito_02",   "map_turibito_01",  "map_turibito_04",
    "map_turibito_03", "map_turibito_05",    "map_turibito_06",   "map_turibito_07",  "map_popechi_6",
    "map_turi_esa_01", "map_turi_esa_01",    "map_turi_esa_01",   "map_turi_esa_01",  "map_turi_esa_01",
    "map_shop_taore",  "map_kanban_01",      "map_turi_esa_01",   "map_zihanki",      "map_zihanki",
    "map_warppoint",   "map_warppoint",      "map_tosenbo",       "map_check_mob_01", "map_check_mob_02",
    "map_Sensuikan",   "map_check_zizou_01", "check_map_00_gacha"};

// Builds a drawing of one filled rectangle as JSON text: rect(0, 0, 640, 120) gives a fill entry
// followed by an entry holding 0,0,640,120. x and y are the corner and may be negative, which sets
// the shape around its symbol's origin.
std::string rect(int x, int y, int w, int h) {
    return R"([{"fill": "#336699"}, {"rect": [)" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(w) + "," + std::to_string(h) + "]}]";
}

// With the cast: the first layer's people, fish, turtle and examinable objects spread over it.
std::string libraryJson(bool cast = false) {
    // Gathers the field's children as comma-separated JSON objects; the return statement puts them
    // inside the field symbol.
    std::string children;
    // Appends one placed child, with a comma before all but the first. Names go in unescaped, so
    // they must hold no quotes or backslashes.
    auto add = [&children](const std::string& n, const std::string& sym, double x, double y) {
        if (!children.empty()) children += ",";
        children += R"({"name": ")" + n + R"(", "symbol": ")" + sym + R"(", "x": )" + std::to_string(x) +
                    R"(, "y": )" + std::to_string(y) + "}";
    };
    // Three rows of 16 tiles, each 640 by 1420: cell 2_3 stands at x 1280, y 1420. Each tile has
    // its overlay at the same spot, and only the top row has a wave, which makes 16 of them.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 16; ++c) {
            const std::string cell = std::to_string(r) + "_" + std::to_string(c);
            add("haikei_" + cell, "bench_tile", (c - 1) * 640.0, (r - 1) * 1420.0);
            add("haikei2_" + cell, "bench_map_haikei2", (c - 1) * 640.0, (r - 1) * 1420.0);
            if (r == 1) add("haikei3_" + cell, "bench_wave", (c - 1) * 640.0, 0);
        }
    // The props step 85 to the right each time and cycle through five heights, 900 to 3700, so
    // they spread over all three tile rows.
    for (int i = 0; i < 120; ++i)
        add("prop" + std::to_string(i), "bench_map_prop", 200 + i * 85.0, 900 + (i % 5) * 700.0);
    // Buildings and gates are numbered from 1, and each kind cycles through three heights:
    // tatemono_1 stands at x 760, y 2500, and gate_1 at x 1160, y 2400.
    for (int i = 1; i <= 22; ++i)
        add("tatemono_" + std::to_string(i), "bench_tatemono", 300 + i * 460.0, 1200 + (i % 3) * 1300.0);
    for (int i = 1; i <= 18; ++i)
        add("gate_" + std::to_string(i), "bench_gate", 600 + i * 560.0, 1000 + (i % 3) * 1400.0);
    for (int i = 1; i <= 8; ++i) add("eventPoint_" + std::to_string(i), "bench_point", i * 1200.0, 2000);
    for (int i = 1; i <= 20; ++i) add("enemyPoint_" + std::to_string(i), "bench_point", i * 500.0, 2500);
    if (cast) {
        int n = 0;
        for (const char* c : KAITEI_CAST) {
            ++n;
            // The remainders scatter the cast without random numbers, so every run measures the
            // same scene: character_11 lands at x 1657, y 841 (11 * 331 = 3641, less 3400, plus
            // 600).
            add("character_" + std::to_string(n), c, 150 + (n * 137) % 10000, 600 + (n * 331) % 3400);
        }
        n = 0;
        for (const char* o : KAITEI_OBJECTS) {
            ++n;
            add("checkObject_" + std::to_string(n), o, 250 + (n * 263) % 10000, 700 + (n * 419) % 3300);
        }
    }
    // The player starts in column 6, row 3, only 100 to the right of the tile edge at x 3200 that
    // the crossing benchmark steps over.
    add("_friendMC", "bench_diver", 3260, 2900);
    add("_playerMC", "bench_diver", 3300, 3000);
    add("_effectAwaMC", "bench_point", 3300, 2950);
    // Each small symbol carries the named hit shapes the field or its class looks for. The field
    // symbol comes last and takes its name from cast; World uses the same two names. The cast's
    // own symbols are not defined in this text, so the library must have them from elsewhere.
    return std::string(R"({"symbols": [)") + R"({"name": "bench_tile", "draw": )" + rect(0, 0, 640, 1420) +
           "}," + R"({"name": "bench_map_haikei2", "draw": )" + rect(0, 1000, 640, 420) + "}," +
           R"({"name": "bench_wave", "draw": )" + rect(0, 0, 640, 120) + "}," +
           R"({"name": "bench_point", "draw": )" + rect(-10, -10, 20, 20) + "}," +
           R"({"name": "bench_diver", "draw": )" + rect(-30, -120, 60, 120) +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-20, -30, 40, 30) +
           R"(}, {"name": "enemyHantei", "shape": )" + rect(-30, -110, 60, 100) + "}]}," +
           R"({"name": "bench_map_prop", "draw": )" + rect(-50, -100, 100, 100) +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-50, -100, 100, 100) + "}]}," +
           R"({"name": "bench_tatemono", "draw": )" + rect(-100, -200, 200, 200) +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-100, -100, 200, 100) +
           R"(}, {"name": "kagi", "shape": )" + rect(-15, -240, 30, 30) + "}]}," +
           R"({"name": "bench_gate", "draw": )" + rect(-60, -160, 120, 160) +
           R"(, "children": [{"name": "_hitArea", "shape": )" + rect(-60, -100, 120, 100) +
           R"(}, {"name": "_hitAreaKabe", "shape": )" + rect(-60, -160, 120, 160) + "}]}," + R"({"name": ")" +
           std::string(cast ? "bench_FIELD_KAITEI_CAST" : "bench_FIELD_KAITEI") + R"(", "children": [)" +
           children + "]}]}";
}

// A whole game root with one field on it, built afresh for each benchmark run, so that no run sees
// what another did to its field. With cast set, the people and objects are placed as well.
struct World {
    explicit World(bool cast = false) {
        // The random suffix keeps two runs at the same time out of each other's save directory.
        dir = std::filesystem::temp_directory_path() /
              ("velmora-bench-field-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        rt::Runtime* rtp = &h.runtime();
        // Storage writes under the temporary directory and hands its tasks to the runtime's queue.
        // It is provided before Main::create, as are the transport, sounds and device services.
        h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir},
            [rtp](std::function<void()> t) { rtp->post(std::move(t)); }));
        rt::ScriptedTransport::install(h.runtime());
        auto sounds = std::make_shared<rt::SoundLibrary>(
            rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
        rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
        rt::DeviceServices::install(h.runtime(), GameDevice::desktopSettings(h.runtime()));
        root = Main::create({});
        rt::Stage::of(h.runtime()).addChild(root);
        // Must come before BenchField is made, which asks for this symbol by name.
        rt::Library::of(h.runtime()).loadJson(libraryJson(cast), cast ? "bench-field-cast" : "bench-field");
        root->pro->moveSelectField(1, {});
        field = std::make_shared<BenchField>(cast ? "bench_FIELD_KAITEI_CAST" : "bench_FIELD_KAITEI");
        root->addChild(field);
        // The pass with true is made once here, so the benchmarks time only the plain dispControl
        // calls.
        field->dispControl(true);
        const std::size_t objects = cast ? 38 : 0;
        // Each list holds one entry more than the layout places, because numbering starts at 1: 22
        // buildings give 23, 18 gates 19, and 71 characters 72. A layout collected only in part
        // would give flattering times, so it stops the program instead.
        if (field->tatemonoVec.size() != 23 || field->gateVec.size() != 19 ||
            field->characterVec.size() != (cast ? 72u : 1u) || field->checkObjectVec.size() != objects + 1)
            throw std::logic_error("bench_field: the layout was not collected whole");
    }
    // Takes the root off the stage and lets go of the field and the root while the runtime still
    // lives. The error code keeps a failed removal of the directory from throwing out of a
    // destructor.
    ~World() {
        root->parent()->removeChild(root.get());
        field.reset();
        root.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    // Stands before the root and the field so that it is built before them and destroyed after
    // them.
    rt::Headless h;
    std::shared_ptr<Main> root;
    std::shared_ptr<BenchField> field;
};

void BM_FieldFrameWalking(benchmark::State& state) {
    World w;
    auto& f = *w.field;
    // Counts frames for the heading: 20 frames at angle 0, then 20 at about half a turn, so the
    // walk keeps returning to where it began.
    int i = 0;
    for (auto _ : state) {
        f.play_loop();
        f.dispControl();
        // Back and forth within one tile.
        f.moveField(84, (i++ / 20) % 2 == 0 ? 0.0 : 3.14159);
    }
}
BENCHMARK(BM_FieldFrameWalking)->Unit(benchmark::kMicrosecond);

void BM_FieldFrameCrossingATile(benchmark::State& state) {
    World w;
    auto& f = *w.field;
    int i = 0;
    for (auto _ : state) {
        // Every frame on the other side of x = 3200, so every culling pass does its whole work.
        f.playerMC->setX(i++ % 2 == 0 ? 3195 : 3205);
        f.play_loop();
        f.dispControl();
        // The heading can stay at 0 here, as the next round sets the player's x itself.
        f.moveField(84, 0.0);
    }
}
BENCHMARK(BM_FieldFrameCrossingATile)->Unit(benchmark::kMicrosecond);

// The walking frame with the first layer's 71 characters and 38 objects placed and stepped.
void BM_FieldFrameWalkingWithCast(benchmark::State& state) {
    World w(true);
    auto& f = *w.field;
    // Done before the clock starts. Slot 0 is passed over, and the cast skips slots that are empty
    // or hold something other than an NpcCharacter.
    for (std::size_t i = 1; i < f.characterVec.size(); ++i)
        if (auto* c = dynamic_cast<NpcCharacter*>(f.characterVec[i].get()))
            c->setPropertyInfo(static_cast<int>(i));
    int i = 0;
    for (auto _ : state) {
        f.play_loop();
        f.dispControl();
        f.moveField(84, (i++ / 20) % 2 == 0 ? 0.0 : 3.14159);
    }
}
BENCHMARK(BM_FieldFrameWalkingWithCast)->Unit(benchmark::kMicrosecond);
// Area 34 of layer 4 asks the most fish of any area, from two lists.
void BM_CreateEnemyFullestArea(benchmark::State& state) {
    World w;
    // Moves the game's selection on after the field was built for layer 1; the same field object
    // then draws the fish of area 34.
    w.root->pro->moveSelectField(26, {});
    auto& f = *w.field;
    for (auto _ : state) f.createEnemy(34);
    // Counts the filled slots after the last round. Exactly 12 shows that the whole area was
    // drawn, and also that repeated draws did not pile up in the list.
    int fish = 0;
    for (const auto& e : f.enemyVec) fish += e ? 1 : 0;
    if (fish != 12) throw std::logic_error("bench_field: area 34 drew " + std::to_string(fish) + " fish");
}
BENCHMARK(BM_CreateEnemyFullestArea)->Unit(benchmark::kMicrosecond);

void BM_ReloadTatemonoKagiLayerOne(benchmark::State& state) {
    World w(true);
    // Reloads the same field each round, so all rounds but the first work on locks that have
    // already been reloaded once.
    for (auto _ : state) w.field->reloadTatemonoKagi();
}
BENCHMARK(BM_ReloadTatemonoKagiLayerOne)->Unit(benchmark::kMicrosecond);

void BM_ReloadCharacterAndCheckObjLayerOne(benchmark::State& state) {
    // Needs the cast: without it the layout has no characters or objects to reload.
    World w(true);
    for (auto _ : state) w.field->reloadCharacterAndCheckObj();
}
BENCHMARK(BM_ReloadCharacterAndCheckObjLayerOne)->Unit(benchmark::kMicrosecond);

void BM_BuildLayerOne(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        // The field is released at the end of each round, so the time covers tearing it down as
        // well as building it. The layout is the one without the cast.
        auto f = std::make_shared<FieldLayer>(1, "bench_FIELD_KAITEI");
        benchmark::DoNotOptimize(f.get());
    }
    // This is the peak of the whole process, including World and any benchmark run earlier in it;
    // run this benchmark alone to judge the layer. Linux reports kilobytes, so 153600 becomes 150
    // MB.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["maxRSS_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BuildLayerOne)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
