// The title's first 24 frames as a player first sees them: a new root, empty texture
// caches, each frame stepped and drawn offscreen at 640×1120. Every drawing enters the
// cache in one of these frames, so they are the frames most likely to miss the budget.
// Goal: no frame over 15 ms (the frame budget at 24 fps is 41.7 ms).
//
// Counters f01 … f24 are each frame's mean time in milliseconds over the iterations;
// worst is the slowest single frame seen. BM_TitleFirstFrames times whole frames,
// BM_TitleFirstFramesDrawing only their drawing (the renderer's part of each step).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "Main.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/Storage.h"
#include "support/ShellWorld.h"
#include "system/MainShori.h"

namespace {

constexpr int FRAMES = 24;

// Times each frame's drawing.
class TimedRenderer : public rt::FrameRenderer {
  public:
    explicit TimedRenderer(rt::FrameRenderer& inner) : inner_(inner) {}
    void renderFrame() override {
        const auto t0 = std::chrono::steady_clock::now();
        inner_.renderFrame();
        lastMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    double lastMs = 0;

  private:
    rt::FrameRenderer& inner_;
};

// The game's root over the shipped content with its save on disk and no server.
class TitleWorld : public testsupport::ShellWorld {
  public:
    TitleWorld() {
        rt::ScriptedTransport::install(h.runtime());
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1120);
        timed = std::make_unique<TimedRenderer>(*renderer);
        h.runtime().setRenderer(timed.get());
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(h.runtime()).addChild(root);
    }
    ~TitleWorld() {
        h.runtime().setRenderer(nullptr);
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        renderer.reset();
    }

    std::unique_ptr<rt::SdlRenderer> renderer;
    std::unique_ptr<TimedRenderer> timed;
};

void runTitleFrames(benchmark::State& state, bool drawingOnly) {
    using Clock = std::chrono::steady_clock;
    std::array<double, FRAMES> sum{};
    double worst = 0;
    long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TitleWorld>();
        state.ResumeTiming();
        for (int f = 0; f < FRAMES; ++f) {
            const auto t0 = Clock::now();
            world->h.step();
            const double ms = drawingOnly
                                  ? world->timed->lastMs
                                  : std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            sum[f] += ms;
            worst = std::max(worst, ms);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        ++runs;
    }
    for (int f = 0; f < FRAMES; ++f) {
        char name[8];
        std::snprintf(name, sizeof name, "f%02d", f + 1);
        state.counters[name] = sum[f] / static_cast<double>(std::max(runs, 1L));
    }
    state.counters["worst"] = worst;
}
void BM_TitleFirstFrames(benchmark::State& state) {
    runTitleFrames(state, false);
}
BENCHMARK(BM_TitleFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TitleFirstFramesDrawing(benchmark::State& state) {
    runTitleFrames(state, true);
}
BENCHMARK(BM_TitleFirstFramesDrawing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
