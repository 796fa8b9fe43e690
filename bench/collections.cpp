// Costs of the collection screens on the real root over the tests' in-memory world: opening the
// fish preserve with 200 fish (build and first frame), a sort of its 200 rows, opening the
// encyclopedia (28 pages, the first filled) with its first frame, and one frame of a page turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "Pop/IkesuPop.h"
#include "Pop/ZukanPop.h"
#include "PopOpening.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/IkesuContainerMC.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

// Fills every slot with a number from 1 to 300: slot 0 gets 1, slot 1 gets 38, slot 9 gets 34 (333
// % 300 + 1). As 37 and 300 share no factor, no number repeats within 300 slots, and no slot is
// left at 0.
void fullPreserve(GameWorld& world) {
    auto& ikesu = world.sm().ikesuVec;
    for (std::size_t i = 0; i < ikesu.size(); ++i) ikesu[i] = static_cast<int>(1 + (i * 37) % 300);
}

void PreserveOpenWith200Fish(benchmark::State& state) {
    GameWorld world;
    world.start();
    fullPreserve(world);
    // The preserve is filled before this call, since each round builds a new dialog over the same
    // save.
    measureOpenings<IkesuPop>(state, world, [](IkesuPop& pop) { pop.startPop(nullptr); });
}
BENCHMARK(PreserveOpenWith200Fish)->Unit(benchmark::kMillisecond);

void PreserveSortOf200Rows(benchmark::State& state) {
    GameWorld world;
    world.start();
    fullPreserve(world);
    auto pop = std::make_shared<IkesuPop>();
    world.root->addChild(pop);
    pop->startPop(nullptr);
    int mode = IkesuContainerMC::SORT_STAT_PRICE;
    for (auto _ : state) {
        // Flips the order each round, so a sort does not meet rows already in the order it is
        // about to make.
        pop->ikesuContainerMC->hantenFlg ^= 1;
        pop->ikesuContainerMC->reLoadScroll();
        mode = mode == IkesuContainerMC::SORT_STAT_PRICE ? IkesuContainerMC::SORT_STAT_KANA
                                                         : IkesuContainerMC::SORT_STAT_PRICE;
        // Set after the reload, so it takes effect in the next round: the second round sorts by
        // KANA, the third by PRICE.
        pop->ikesuContainerMC->sortStat = mode;
    }
}
BENCHMARK(PreserveSortOf200Rows)->Unit(benchmark::kMillisecond);

void EncyclopediaOpen(benchmark::State& state) {
    GameWorld world;
    world.start();
    // Marks entries 1, 4, 7 and so on, leaving entry 0 alone.
    for (std::size_t f = 1; f < world.sm().watchFishVec.size(); f += 3) world.sm().watchFishVec[f] = 7;
    measureOpenings<ZukanPop>(state, world, [](ZukanPop& pop) { pop.startPop(); });
}
BENCHMARK(EncyclopediaOpen)->Unit(benchmark::kMillisecond);

void EncyclopediaTurnFrame(benchmark::State& state) {
    GameWorld world;
    world.start();
    auto pop = std::make_shared<ZukanPop>();
    world.root->addChild(pop);
    pop->startPop();
    int frame = 0;
    for (auto _ : state) {
        // Neither turning step is active, so the last turn is over and the next one is started off
        // the clock.
        if (pop->animStat != ZukanPop::STEP_DOWN_ALPHA && pop->animStat != ZukanPop::STEP_DISP_CONTAINER) {
            state.PauseTiming();
            // Back to page 1 at the end, so that moveRight has a page to turn to.
            if (pop->pageNo >= pop->pageMax) pop->pageNo = 1;
            pop->moveRight();
            state.ResumeTiming();
        }
        pop->play_loop();
        ++frame;
    }
    benchmark::DoNotOptimize(frame);
}
BENCHMARK(EncyclopediaTurnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
