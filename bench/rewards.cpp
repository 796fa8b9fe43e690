// Costs of the reward screens on the real root over the tests' in-memory world: one frame of
// the roulette while its wheel spins (runtime step and the dialog's own step), the same under the
// open quest board, and opening a gold chest under the chest-luck power-up (25 items drawn,
// granted and shown on page 1).
#include <benchmark/benchmark.h>

#include <memory>

#include "Pop/QuestPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/TakarabakoPop.h"
#include "PopOpening.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

void RouletteFrameWhileSpinning(benchmark::State& state) {
    GameWorld world;
    world.start();
    world.sm().rouletteCountAll = 1;
    std::shared_ptr<QuestRoulettePop> pop;
    const auto fresh = [&] {
        if (pop) {
            pop->_delete();
            world.root->removeChild(pop.get());
        }
        pop = std::make_shared<QuestRoulettePop>();
        world.root->addChild(pop);
        pop->startPop(nullptr);
        for (int i = 0; i < 6; ++i) world.h.step();
        pop->kaitenStart();
        pop->rotateSecMode = 3;
    };
    fresh();
    for (auto _ : state) {
        if (pop->chusenStat != QuestRoulettePop::CHUSEN_STAT_KAITEN) {
            state.PauseTiming();
            fresh();
            state.ResumeTiming();
        }
        world.h.step();
        pop->play_loop();
    }
}
BENCHMARK(RouletteFrameWhileSpinning)->Unit(benchmark::kMicrosecond);

// The quest board left open under the roulette while its wheel spins: the runtime's step, the
// board's and the roulette's own steps.
void BoardFrameUnderASpinningRoulette(benchmark::State& state) {
    GameWorld world;
    world.start();
    world.sm().rouletteCountAll = 1;
    world.sm().questTutorialFlg = StatusManager::STAT_QUEST_TUT_HASSEIOWARI;
    auto board = std::make_shared<QuestPop>();
    world.root->addChild(board);
    board->startPop(nullptr);
    std::shared_ptr<QuestRoulettePop> pop;
    const auto fresh = [&] {
        if (pop) {
            pop->_delete();
            world.root->removeChild(pop.get());
        }
        pop = std::make_shared<QuestRoulettePop>();
        world.root->addChild(pop);
        pop->startPop(nullptr);
        for (int i = 0; i < 6; ++i) world.h.step();
        pop->kaitenStart();
        pop->rotateSecMode = 3;
    };
    fresh();
    for (auto _ : state) {
        if (pop->chusenStat != QuestRoulettePop::CHUSEN_STAT_KAITEN) {
            state.PauseTiming();
            fresh();
            state.ResumeTiming();
        }
        world.h.step();
        board->play_loop();
        pop->play_loop();
    }
}
BENCHMARK(BoardFrameUnderASpinningRoulette)->Unit(benchmark::kMicrosecond);

void GoldChestOpeningWith25Items(benchmark::State& state) {
    GameWorld world;
    world.start();
    world.sm().powerUpTakarabakoInterval = 100;
    measureOpenings<TakarabakoPop>(state, world, [](TakarabakoPop& pop) { pop.startPop(1, 2); });
}
BENCHMARK(GoldChestOpeningWith25Items)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
