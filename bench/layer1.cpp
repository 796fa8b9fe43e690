// The first seabed layer after its tutorial, played on the real root with its whole shipped cast
// while the pad walks the diver east and back through the town: the scene's logic step a frame
// (without drawing), goal at most 0.5 ms (median); and the new game's descent, the opening clip's
// own step a frame over its twelve fish and three schools, goal well under a millisecond; and the
// town with its whole cast, its fish list filled to 30 and a rod scene hauling the diver up and
// back, the scene's logic step a frame, goal at most 0.5 ms (median); and the layer's build from
// its tag over the shipped layout, goal at most 40 ms with the process at most 150 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "field/FIELD_BASE.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/EnemyMC.h"
#include "mc/OpMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The calling thread's processor time so far.
Clock::duration threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(t.tv_sec) +
                                                       std::chrono::nanoseconds(t.tv_nsec));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_Layer1LogicStep(benchmark::State& state) {
    testsupport::GameWorld w;
    w.startPastTheOpening();
    // The town road, among the crowds.
    w.pro().moveSelectField(1, {-2604.2, -2552.8, 2918.5, 3082.75, 2918.5, 3082.75});
    w.root->sceneController->toScene(w.root->mainSceneClass);
    auto* scene = w.startedScene<MainScene>();
    auto* field = scene ? dynamic_cast<FieldKaitei*>(scene->fieldMC.get()) : nullptr;
    if (!field) {
        state.SkipWithError("no first layer");
        return;
    }
    w.h.step(48);
    std::vector<double> logic;
    for (auto _ : state) {
        logic.clear();
        for (int leg = 0; leg < 2; ++leg) {
            const double x = leg == 0 ? 600 : 40;
            w.h.pointerDown(320, 700);
            w.h.step();
            w.h.pointerMove(x, 700);
            for (int f = 0; f < 240; ++f) {
                const auto a = Clock::now();
                w.h.step();
                logic.push_back(ms(Clock::now() - a));
            }
            w.h.pointerUp(x, 700);
            w.h.step();
        }
    }
    state.counters["logic_ms"] = median(logic);
    state.counters["fish"] = static_cast<double>(std::count_if(field->enemyVec.begin(), field->enemyVec.end(),
                                                               [](const auto& e) { return e != nullptr; }));
    state.counters["people"] = static_cast<double>(field->characterVec.size() - 1);
}
BENCHMARK(BM_Layer1LogicStep)->Iterations(2)->Unit(benchmark::kMillisecond);

// The second layer's town with its 73 people and the fish of its area, walked east and back: the
// scene's logic step a frame, goal at most 0.5 ms (median).
void BM_Layer2LogicStep(benchmark::State& state) {
    testsupport::GameWorld w;
    w.startPastTheOpening();
    w.pro().moveSelectField(8, {-2680, -1670, 3000, 2200, 3000, 2200});
    w.pro().changeArea(12);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    auto* scene = w.startedScene<MainScene>();
    auto* field = scene ? dynamic_cast<FieldLayer*>(scene->fieldMC.get()) : nullptr;
    if (!field || field->fieldNo != 8) {
        state.SkipWithError("no second layer");
        return;
    }
    w.h.step(48);
    std::vector<double> logic;
    for (auto _ : state) {
        logic.clear();
        for (int leg = 0; leg < 2; ++leg) {
            const double x = leg == 0 ? 600 : 40;
            w.h.pointerDown(320, 700);
            w.h.step();
            w.h.pointerMove(x, 700);
            for (int f = 0; f < 240; ++f) {
                const auto a = Clock::now();
                w.h.step();
                logic.push_back(ms(Clock::now() - a));
            }
            w.h.pointerUp(x, 700);
            w.h.step();
        }
    }
    state.counters["logic_ms"] = median(logic);
    state.counters["fish"] = static_cast<double>(std::count_if(field->enemyVec.begin(), field->enemyVec.end(),
                                                               [](const auto& e) { return e != nullptr; }));
    state.counters["people"] = static_cast<double>(field->characterVec.size() - 1);
}
BENCHMARK(BM_Layer2LogicStep)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_Layer1RodSceneStep(benchmark::State& state) {
    testsupport::GameWorld w;
    w.startPastTheOpening();
    w.sm().haveFriend = 1;
    w.pro().moveSelectField(1, {-2604.2, -2552.8, 2918.5, 3082.75, 2918.5, 3082.75});
    w.root->sceneController->toScene(w.root->mainSceneClass);
    auto* scene = w.startedScene<MainScene>();
    auto* field = scene ? dynamic_cast<FieldKaitei*>(scene->fieldMC.get()) : nullptr;
    if (!field) {
        state.SkipWithError("no first layer");
        return;
    }
    // Every slot of the fish list swims, near the diver.
    int fishNo = 0;
    for (const auto& e : field->enemyVec)
        if (auto* f = dynamic_cast<EnemyMC*>(e.get()); f && !fishNo) fishNo = f->enemyNo;
    for (std::size_t i = 1; i < field->enemyVec.size(); ++i) {
        if (field->enemyVec[i]) continue;
        auto fish = std::make_shared<EnemyMC>();
        fish->setElement(fishNo > 0 ? fishNo : 1, 1);
        fish->setX(field->playerX() + 40.0 * static_cast<double>(i % 8) - 160);
        fish->setY(field->playerY() + 30.0 * static_cast<double>(i / 8) - 60);
        field->addChild(fish);
        field->enemyVec[i] = fish;
    }
    w.h.step(48);
    std::vector<double> logic;
    for (auto _ : state) {
        logic.clear();
        field->moveTurareStart(21);
        for (int f = 0; f < 100; ++f) {
            const auto a = Clock::now();
            w.h.step();
            logic.push_back(ms(Clock::now() - a));
        }
        field->turareEnd(21);
        for (int f = 0; f < 60; ++f) {
            const auto a = Clock::now();
            w.h.step();
            logic.push_back(ms(Clock::now() - a));
        }
        field->turareEnd2(21);
    }
    state.counters["logic_ms"] = median(logic);
    state.counters["fish"] = static_cast<double>(std::count_if(field->enemyVec.begin(), field->enemyVec.end(),
                                                               [](const auto& e) { return e != nullptr; }));
    state.counters["people"] = static_cast<double>(field->characterVec.size() - 1);
}
BENCHMARK(BM_Layer1RodSceneStep)->Iterations(2)->Unit(benchmark::kMillisecond);

// The first layer built as the scene builds it, from its tag over the shipped layout with its
// whole cast, buildings, gates, walls and tiles: goal at most 40 ms a build (median), the
// process's peak memory with it at most 150 MB.
void BM_BuildShippedLayerOne(benchmark::State& state) {
    testsupport::GameWorld w;
    w.startPastTheOpening();
    w.pro().moveSelectField(1, {-2604.2, -2552.8, 2918.5, 3082.75, 2918.5, 3082.75});
    w.pro().changeArea(3);
    std::vector<double> builds;
    std::size_t children = 0, people = 0;
    double firstCpu = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        const auto ac = threadCpu();
        auto field = FIELD_BASE::create("KAITEI");
        builds.push_back(ms(Clock::now() - a));
        if (builds.size() == 1) firstCpu = ms(threadCpu() - ac);
        if (!dynamic_cast<FieldKaitei*>(field.get())) {
            state.SkipWithError("the first layer's tag built no first layer");
            return;
        }
        children = field->numChildren();
        people = field->characterVec.size() - 1;
        benchmark::DoNotOptimize(field.get());
    }
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["build_ms"] = median(builds);
    // The first build of the process also meets cold caches and a heap still growing.
    state.counters["first_build_ms"] = builds.front();
    state.counters["first_build_cpu_ms"] = firstCpu;
    state.counters["peak_MB"] = static_cast<double>(use.ru_maxrss) / 1024.0;
    state.counters["children"] = static_cast<double>(children);
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(BM_BuildShippedLayerOne)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_OpeningDescentStep(benchmark::State& state) {
    testsupport::GameWorld w;
    w.start();
    auto op = rt::Library::current().createAs<OpMC>("OpMC");
    w.root->addChild(op);
    op->dispSakana();
    std::vector<double> steps;
    for (auto _ : state) {
        op->startAnim();
        for (int f = 0; f < 600; ++f) {
            const auto a = Clock::now();
            op->play_loop();
            steps.push_back(ms(Clock::now() - a));
        }
    }
    state.counters["step_ms"] = median(steps);
}
BENCHMARK(BM_OpeningDescentStep)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
