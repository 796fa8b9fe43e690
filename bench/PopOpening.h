#pragma once
// Times opening a dialog on the tests' world: each round builds the dialog, starts it and runs
// its first frame; tearing down the one before is left out of the time.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/GameWorld.h"

template <class Pop, class Start>
void measureOpenings(benchmark::State& state, testsupport::GameWorld& world, Start start) {
    std::shared_ptr<Pop> last;
    for (auto _ : state) {
        state.PauseTiming();
        if (last) {
            last->_delete();
            world.root->removeChild(last.get());
            last.reset();
        }
        state.ResumeTiming();
        auto pop = std::make_shared<Pop>();
        world.root->addChild(pop);
        start(*pop);
        pop->play_loop();
        last = std::move(pop);
    }
    if (last) last->_delete();
}
