// Costs of the dress-up screen on the real root over the tests' in-memory world: a change of tab
// that builds the 111 cells of heads or bodies (cells, pictures, layout, scroll), and one frame
// of the open screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "Pop/KisekaePop.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

void ownHalf(GameWorld& world) {
    auto& sm = world.sm();
    for (std::size_t i = 1; i < sm.getKisekaeHeadVec.size(); ++i) sm.getKisekaeHeadVec[i] = i % 2;
    for (std::size_t i = 1; i < sm.getKisekaeBodyVec.size(); ++i) sm.getKisekaeBodyVec[i] = i % 2;
}

void DressupTabChange111Cells(benchmark::State& state) {
    GameWorld world;
    world.start();
    ownHalf(world);
    auto pop = std::make_shared<KisekaePop>();
    world.root->addChild(pop);
    pop->startPop(nullptr);
    int tab = 1;
    for (auto _ : state) {
        tab = tab == 1 ? 2 : 1;
        pop->changeTab(tab);
    }
    benchmark::DoNotOptimize(tab);
}
BENCHMARK(DressupTabChange111Cells)->Unit(benchmark::kMillisecond);

void DressupFrame(benchmark::State& state) {
    GameWorld world;
    world.start();
    ownHalf(world);
    auto pop = std::make_shared<KisekaePop>();
    world.root->addChild(pop);
    pop->startPop(nullptr);
    for (auto _ : state) pop->play_loop();
}
BENCHMARK(DressupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
