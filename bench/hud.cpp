// The heads-up display of play: its share of a frame (the action button offered the same target
// again, the minimap following a walk, both toasts running, a fade running) and the minimap's
// rebuild of its objective icons over the whole event table. Goals: the frame share ≤ 0.05 ms,
// the rebuild ≤ 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "support/ShellWorld.h"

namespace {

class HudWorld : public testsupport::ShellWorld {
  public:
    HudWorld() {
        rt::ScriptedTransport::install(h.runtime());
        root = Main::create(MainSettings{});
        rt::Stage::of(h.runtime()).addChild(root);
    }
    ~HudWorld() {
        if (root && root->parent()) root->parent()->removeChild(root.get());
    }
    template <class T>
    std::shared_ptr<T> make(const char* symbol) {
        auto node = rt::Library::current().createAs<T>(symbol);
        root->addChild(node);
        return node;
    }
};

void BM_HudFrame(benchmark::State& state) {
    HudWorld w;
    auto button = w.make<KetteiBtnMC>("KetteiBtnMC");
    auto map = w.make<MapDispMC>("MapDispMC");
    auto toast = w.make<ItemGetTutiMC>("ItemGetTutiMC");
    auto zisseki = w.make<ZissekiTutiMC>("ZissekiTutiMC");
    auto fade = w.make<FadeMC>("FadeMC");
    map->init(StatusManager::FIELD_KAITEI, -680, -1470, MapDispMC::STEP_SHITA);
    button->setTatemono(2);
    toast->itemGetSyori(StatusManager::TUTI_GET_PEARL, 1, 1);
    zisseki->startZissekiTutiSyori(1);
    fade->setFade(FadeMC::FADE_BLACK, 1 << 20);
    double x = -680;
    for (auto _ : state) {
        button->setTatemono(2);
        x -= 1;
        map->play_loop(x, -1470, MapDispMC::STEP_YOKO);
        toast->play_loop();
        zisseki->play_loop();
        fade->play_loop();
        if (x < -5000) x = -680;
    }
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_SetEventIcon(benchmark::State& state) {
    HudWorld w;
    StatusManager& sm = w.root->pro->statusManager;
    // Every row of the table occurred: each pin on a seabed layer gets an icon.
    for (auto& s : sm.eventStatusVec) s = StatusManager::EVENT_STAT_HASSEI;
    auto map = w.make<MapDispMC>("MapDispMC");
    map->init(StatusManager::FIELD_KAITEI, 0, 0, MapDispMC::STEP_SHITA);
    for (auto _ : state) {
        map->setEventIcon();
        benchmark::DoNotOptimize(map->worldMapIconEventMCVec.size());
    }
    state.counters["icons"] = static_cast<double>(map->worldMapIconEventMCVec.size());
}
BENCHMARK(BM_SetEventIcon)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
