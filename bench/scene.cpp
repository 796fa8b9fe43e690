// The scene of play: building it (the drawn layout, the field, the HUD by the story, music,
// light and particles) and one frame of its loop with the full HUD (every header button shown,
// a walk under way), with the field's own step left out (the stand-in field's
// step is empty); and the dialog poller. Goals: building ≤ 20 ms, the scene's share of a frame
// ≤ 0.1 ms, the poller ≤ 0.05 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Main.h"
#include "MainScene.h"
#include "Pop/HelpPop.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/ShellWorld.h"
#include "system/MainShori.h"

namespace {

// The root over the shipped content with its save on disk and no server, past the story
// events the scene's header and footer wait for.
class SceneWorld : public testsupport::ShellWorld {
  public:
    SceneWorld() {
        rt::ScriptedTransport::install(h.runtime());
        root = Main::create(MainSettings{});
        rt::Stage::of(h.runtime()).addChild(root);
        StatusManager& sm = root->pro->statusManager;
        for (int key : {1, 10, 15, 16})
            sm.eventStatusVec[sm.getEventNoIndex(key)] = StatusManager::EVENT_STAT_END;
        root->pro->titleToMainSceneFlg = false;
    }
    ~SceneWorld() {
        if (root && root->parent()) root->parent()->removeChild(root.get());
    }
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

// The dialog poller alone: all 59 slots empty, then a dozen dialogs open at once. Goal: 0.05 ms.
void BM_ScenePollDialogs(benchmark::State& state) {
    SceneWorld w;
    auto scene = std::make_shared<MainScene>();
    w.root->addChild(scene);
    scene->_start();
    if (state.range(0) > 0) {
        MainScene& s = *scene;
        s.openQuestPop();
        s.helpStart(HelpPop::HELP_CATEGORY_HUNT);
        s.openLicensePop();
        s.openGachaPop();
        s.zukanPopStart();
        s.itemPopStart(StatusManager::ITEM_USE_STAT_MAIN);
        s.openMenuPop();
        s.openSharePop(4, false, 0);
        s.openNoAdPop(false);
        s.openReviewPop();
        s.openWatchPic(25);
        s.startSkipTicketSyoukai();
        for (int i = 0; i < 8; ++i) w.h.step();  // past their opening
    }
    for (auto _ : state) scene->pollDialogs();
}
BENCHMARK(BM_ScenePollDialogs)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
