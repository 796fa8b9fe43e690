// The advert services' share of a frame in play with nothing shown: the manager, the
// mediation driver and the desktop stub (SDK started, banner and rectangle created and
// hidden), measured as a headless frame with them minus the same frame without them.
// Goal: at most 0.02 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/max/Max.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"

namespace {

void BM_EmptyFrame(benchmark::State& state) {
    rt::Headless h;
    for (auto _ : state) h.step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithAdvertServices(benchmark::State& state) {
    rt::Headless h;
    rt::LogCapture quiet;
    auto web = rt::ScriptedTransport::install(h.runtime());
    web->answer("/api_v1/get_max.php", rt::ScriptedTransport::Answer::ok(
                                           "max_re_and=rv&max_in_and=is&max_ban_and=bn&max_rec_and=mr"));
    MainShori::screenScale = 1;
    auto ad =
        std::make_unique<AdManager>(h.runtime(), AdManager::Settings{"api.test", 201, "web.test", "1.0.0"});
    ad->setup(std::string("bench"), true);
    h.step(200);  // unit ids, SDK start, both videos loaded
    if (!ad->maxAd().isInitializedSDK()) state.SkipWithError("the SDK did not start");
    for (auto _ : state) h.step();
    ad.reset();
    if (auto* m = h.runtime().findService<quillmaren::max::Max>()) m->dispose();
}
BENCHMARK(BM_FrameWithAdvertServices);

}  // namespace

BENCHMARK_MAIN();
