// The route's searches of the display tree on the second layer's town (its 73 people and the fish
// of its area): one search by name or by text walks the whole tree (a miss, as most searches of
// a frame are: the standing taps look every frame for adverts and dialogs that are not there),
// and the frame of a route player holding the play-through's standing taps and a waiting step,
// the scene's logic step and the route's decision together (median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <vector>

#include "Main.h"
#include "Route.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int countNodes(const rt::DisplayObject& node) {
    int n = 1;
    if (const auto* c = node.asContainer())
        for (const auto& child : c->children())
            if (child) n += countNodes(*child);
    return n;
}

// The town, a few frames on; false when it did not come.
bool town(testsupport::GameWorld& w) {
    w.startPastTheOpening();
    w.pro().moveSelectField(8, {-2680, -1670, 3000, 2200, 3000, 2200});
    w.pro().changeArea(12);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    auto* scene = w.startedScene<MainScene>();
    if (!scene || !scene->fieldMC || scene->fieldMC->fieldNo != 8) return false;
    w.h.step(48);
    return true;
}

void searches(benchmark::State& state, const char* by, const char* value, bool found) {
    testsupport::GameWorld w;
    if (!town(w)) {
        state.SkipWithError("no second layer");
        return;
    }
    rt::Stage& stage = rt::Stage::of(w.h.runtime());
    if ((findShown(stage, by, value) != nullptr) != found) {
        state.SkipWithError("the target is not as this search expects");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(findShown(stage, by, value));
    state.counters["nodes"] = countNodes(stage);
}

void BM_RouteSearchTextMissed(benchmark::State& state) {
    searches(state, "text", "動画を見て復活", false);
}
BENCHMARK(BM_RouteSearchTextMissed)->Unit(benchmark::kMicrosecond);

void BM_RouteSearchNameMissed(benchmark::State& state) {
    searches(state, "name", "closeButton", false);
}
BENCHMARK(BM_RouteSearchNameMissed)->Unit(benchmark::kMicrosecond);

void BM_RouteSearchDiver(benchmark::State& state) {
    searches(state, "name", "_playerMC", true);
}
BENCHMARK(BM_RouteSearchDiver)->Unit(benchmark::kMicrosecond);

void BM_RoutePlayerFrame(benchmark::State& state) {
    testsupport::GameWorld w;
    if (!town(w)) {
        state.SkipWithError("no second layer");
        return;
    }
    std::istringstream text(
        "meanwhile tap name:closeButton\n"
        "meanwhile tap text:チケットで復活\n"
        "meanwhile tap text:動画を見て復活\n"
        "meanwhile tap text:最後まで視聴した\n"
        "meanwhile tap text:チケットで全回復\n"
        "meanwhile tap text:動画を見て全回復\n"
        "meanwhile tap text:閉じる\n"
        "meanwhile tap text:やめる\n"
        "walk name:_playerMC to dir:1,0 until text:どこにもない文 within 100000000\n");
    RoutePlayer player(Route::parse(text).stepsFrom(""), {});
    player.play(w.h.runtime(), rt::Stage::of(w.h.runtime()));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto a = Clock::now();
        w.h.step();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    state.counters["frame_ms"] = median(frames);
    state.counters["failed"] = player.failed() ? 1 : 0;
}
BENCHMARK(BM_RoutePlayerFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
