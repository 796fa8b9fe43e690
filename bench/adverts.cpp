// The advert services' share of a frame in play with nothing shown: the manager, the
// mediation driver and the desktop stub (SDK started, banner and rectangle created and
// hidden), the own adverts enabled and their frames opened and closed once, measured as a
// headless frame with them minus the same frame without them.
// Goal: at most 0.02 ms per frame. And showing the still interstitial frame over the
// game's root (the show and the frame it appears in): goal at most 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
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
    auto ad = std::make_unique<AdManager>(
        h.runtime(), AdManager::Settings{"api.test", 201, "web.test", "1.0.0", "adnet.test"});
    ad->setup(std::string("bench"), true);
    h.step(200);  // unit ids, SDK start, both videos loaded
    if (!ad->maxAd().isInitializedSDK()) state.SkipWithError("the SDK did not start");
    // What the title and the menu leave: the full-screen advert failed (no web view here) and
    // kept, the wall opened and closed.
    ad->useJishaZengamen();
    ad->useJishaWall(nullptr, nullptr, nullptr);
    ad->showJishaZengamen();
    ad->showJishaWall();
    ad->closeJishaWall();
    h.step(5);
    for (auto _ : state) h.step();
    ad.reset();
    if (auto* m = h.runtime().findService<quillmaren::max::Max>()) m->dispose();
}
BENCHMARK(BM_FrameWithAdvertServices);

void BM_ShowStillFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmora-bench-ads-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        rt::Headless h;
        rt::LogCapture quiet;
        rt::Runtime* rtp = &h.runtime();
        h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir},
            [rtp](std::function<void()> t) { rtp->post(std::move(t)); }));
        auto sounds = std::make_shared<rt::SoundLibrary>(
            rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
        rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
        auto web = rt::ScriptedTransport::install(h.runtime());
        web->answer("/api_v1/get_max.php", rt::ScriptedTransport::Answer::ok(
                                               "max_re_and=rv&max_in_and=is&max_ban_and=bn&max_rec_and=mr"));
        MainShori::chudanSystemFlg = false;
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        auto root = Main::create(s);
        rt::Stage::of(h.runtime()).addChild(root);
        h.step(30);
        root->adManager->setup(std::string("bench"), true);
        h.step(3);
        if (!root->adManager->isReadyInterAdRectan()) state.SkipWithError("no rectangle");
        for (auto _ : state) {
            root->adManager->showInterAdMC(InterAdType::SCENE_CHANGE);
            h.step();
            state.PauseTiming();
            root->adManager->closeInterAdMC();
            h.step();
            state.ResumeTiming();
        }
        root->parent()->removeChild(root.get());
        root.reset();
        if (auto* m = h.runtime().findService<quillmaren::max::Max>()) m->dispose();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ShowStillFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
