// The scene of play: building it (the drawn layout, the field, the HUD by the story, music,
// light and particles) and one frame of its loop with the full HUD (every header button shown,
// a walk under way), with the field's own step left out (the stand-in field's
// step is empty). Goals: building ≤ 20 ms, the scene's share of a frame ≤ 0.1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Main.h"
#include "MainScene.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "system/MainShori.h"

namespace {

class SceneWorld {
  public:
    SceneWorld()
        : dir_(std::filesystem::temp_directory_path() /
               ("velmora-bench-scene-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
        rt::Runtime* rtp = &h.runtime();
        h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir_},
            [rtp](std::function<void()> t) { rtp->post(std::move(t)); }));
        auto sounds = std::make_shared<rt::SoundLibrary>(
            rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
        rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
        rt::ScriptedTransport::install(h.runtime());
        MainShori::chudanSystemFlg = false;
        MainShori::kuroobiFlg = false;
        root = Main::create(MainSettings{});
        rt::Stage::of(h.runtime()).addChild(root);
        StatusManager& sm = root->pro->statusManager;
        for (int key : {1, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        root->pro->titleToMainSceneFlg = false;
    }
    ~SceneWorld() {
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
    rt::Headless h;
    std::shared_ptr<Main> root;
};

void BM_SceneBuild(benchmark::State& state) {
    SceneWorld w;
    for (auto _ : state) {
        auto scene = std::make_shared<MainScene>();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["ms"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
    SceneWorld w;
    auto scene = std::make_shared<MainScene>();
    w.root->addChild(scene);
    scene->_start();
    rt::Event frame("enterFrame");
    // A walk under way: the pad is up and the finger 60 px right of its centre.
    scene->buttonFlg = MainScene::BIT_DOWN;
    scene->play_loop(frame);
    for (auto _ : state) {
        scene->buttonFlg = MainScene::BIT_MOVE;
        scene->play_loop(frame);
    }
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
