// Costs of the world map on the real root over the tests' in-memory world: opening it (build,
// set-up around the diver and the first frame) and one frame of its step with every warp shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "Pop/WorldMapPop.h"
#include "PopOpening.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

void unlockAll(GameWorld& world) {
    for (auto& w : world.sm().warpKaihouVec) w = 1;
    for (auto& a : world.sm().areaToutatsuVec) a = 1;
}

void WorldMapOpen(benchmark::State& state) {
    GameWorld world;
    world.start();
    unlockAll(world);
    measureOpenings<WorldMapPop>(state, world, [](WorldMapPop& pop) { pop.startPop(nullptr); });
}
BENCHMARK(WorldMapOpen)->Unit(benchmark::kMillisecond);

void WorldMapStep(benchmark::State& state) {
    GameWorld world;
    world.start();
    unlockAll(world);
    auto pop = std::make_shared<WorldMapPop>();
    world.root->addChild(pop);
    pop->startPop(nullptr);
    for (auto _ : state) pop->play_loop();
    pop->_delete();
}
BENCHMARK(WorldMapStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
