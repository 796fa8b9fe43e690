// Costs of the dress-up screen on the real root over the tests' in-memory world: a change of tab
// that lays out the 111 cells of heads or bodies (cells, pictures, layout, scroll), also by way
// of the short companion list; the opening that builds them; one frame of the open screen; and
// of the gacha draws: the opening of a draw (the draw, its grants and the show's set-up) and one
// frame of a capsule reveal.
#include <benchmark/benchmark.h>

#include <memory>

#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/KisekaePop.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/GachaGetAnimeMC.h"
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

// A change of tab by way of the short companion list: heads, companions, bodies, companions.
void DressupTabChangeThroughCompanions(benchmark::State& state) {
    GameWorld world;
    world.start();
    ownHalf(world);
    auto pop = std::make_shared<KisekaePop>();
    world.root->addChild(pop);
    pop->startPop(nullptr);
    static constexpr int tabs[] = {4, 2, 4, 1};
    std::size_t i = 0;
    for (auto _ : state) {
        pop->changeTab(tabs[i]);
        i = (i + 1) % 4;
    }
    benchmark::DoNotOptimize(i);
}
BENCHMARK(DressupTabChangeThroughCompanions)->Unit(benchmark::kMillisecond);

// The screen's opening, which builds the 111 cells of heads from nothing.
void DressupOpening111Cells(benchmark::State& state) {
    GameWorld world;
    world.start();
    ownHalf(world);
    for (auto _ : state) {
        state.PauseTiming();
        auto pop = std::make_shared<KisekaePop>();
        world.root->addChild(pop);
        state.ResumeTiming();
        pop->startPop(nullptr);
        state.PauseTiming();
        pop->_delete();
        world.root->removeChild(pop.get());
        state.ResumeTiming();
    }
}
BENCHMARK(DressupOpening111Cells)->Unit(benchmark::kMillisecond);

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

// Goal: 1 ms. The price is not taken: the scene does that before it opens a draw.
void GachaKisekaeDrawStartPop(benchmark::State& state) {
    GameWorld world;
    world.start();
    ownHalf(world);
    for (auto _ : state) {
        state.PauseTiming();
        auto pop = std::make_shared<GachaKisekaeGetPop>();
        world.root->addChild(pop);
        state.ResumeTiming();
        pop->startPop(0, gacha::gameRandom());
        state.PauseTiming();
        pop->_delete();
        world.root->removeChild(pop.get());
        state.ResumeTiming();
    }
}
BENCHMARK(GachaKisekaeDrawStartPop)->Unit(benchmark::kMicrosecond);

void GachaNormalDrawStartPop(benchmark::State& state) {
    GameWorld world;
    world.start();
    for (auto _ : state) {
        state.PauseTiming();
        world.sm().gachaInterval = -1;
        auto pop = std::make_shared<GachaItemGetPop>();
        world.root->addChild(pop);
        state.ResumeTiming();
        pop->startPop(0, gacha::gameRandom());
        state.PauseTiming();
        pop->_delete();
        world.root->removeChild(pop.get());
        state.ResumeTiming();
    }
}
BENCHMARK(GachaNormalDrawStartPop)->Unit(benchmark::kMicrosecond);

// Goal: 0.5 ms. A whole frame of the runtime while a reveal plays, the draw stepped as the scene
// steps it.
void GachaRevealFrame(benchmark::State& state) {
    GameWorld world;
    world.start();
    auto pop = std::make_shared<GachaKisekaeGetPop>();
    world.root->addChild(pop);
    pop->startPop(0, gacha::gameRandom());
    world.h.step(8);
    pop->tapDummySyori();
    for (int i = 0; i < 60 && pop->gachaStep == GachaShowPop::GACHA_STEP_CHUSEN_ANIM_MAE; ++i) {
        world.h.step();
        pop->play_loop();
    }
    GachaGetAnimeMC& reveal = *pop->gachaEnsyutu2MC;
    for (auto _ : state) {
        if (reveal.currentFrame() >= reveal.totalFrames()) reveal.gotoAndPlay(2);
        world.h.step();
        pop->play_loop();
    }
}
BENCHMARK(GachaRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
