// The analytics queue's cost on the real root with its save on disk.
// - Its idle share of a frame (nothing waiting): a frame with 100 extra idle queues minus the
//   same frame without them, divided by 100. Goal: at most 0.01 ms.
// - Queueing one event, which stores the queue and writes the save file: goal at most 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "support/ShellWorld.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"

namespace {

// The game's root over a save on disk, stepped past its start.
struct Root {
    rt::LogCapture quiet;
    testsupport::ShellWorld w;
    std::shared_ptr<Main> root;
    Root() {
        root = w.start();
        rt::Stage::of(w.h.runtime()).addChild(root);
        w.h.step(30);
    }
};

void BM_FrameWithExtraIdleQueues(benchmark::State& state) {
    Root r;
    std::vector<std::unique_ptr<MyAnalytics>> extra;
    for (int i = 0; i < state.range(0); ++i) extra.push_back(std::make_unique<MyAnalytics>());
    r.w.h.step(5);
    for (auto _ : state) r.w.h.step();
    state.counters["queues"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithExtraIdleQueues)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_QueueAndStoreAnEvent(benchmark::State& state) {
    Root r;
    MyAnalytics& analytics = *MainShori::instance->analytics;
    for (auto _ : state) {
        analytics.sendEvent("IS-SceneChange");
        state.PauseTiming();
        r.w.h.step();  // off a phone the event counts as sent in the next frame: the queue stays short
        state.ResumeTiming();
    }
    if (analytics.DEBUG_getWaitingQueueCount() > 1) state.SkipWithError("the queue did not drain");
}
BENCHMARK(BM_QueueAndStoreAnEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
