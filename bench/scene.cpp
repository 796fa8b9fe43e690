// The scene of play: building it (the drawn layout, the field, the HUD by the story, music,
// light and particles) and one frame of its loop with the full HUD (every header button shown,
// a walk under way); and the dialog poller. Goals: building <= 20 ms, the scene's share of a
// frame <= 0.1 ms, the poller <= 0.05 ms.
//
// The scene's share leaves the field's own step out: BM_SceneFrame hosts the plain seabed (whose
// step is empty), while BM_SceneFrameOnLayer1 plays the same frame on the drawn first layer with
// its whole cast and BM_Layer1FieldStep times that field's step alone, so the scene's share
// there is the difference of the two. Each frame benchmark also counts the heap allocations a
// frame makes on the steady path (`allocs`).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>

#include "AllocationCount.h"
#include "Main.h"
#include "Pop/HelpPop.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/LibraryWithoutFields.h"
#include "support/ShellWorld.h"
#include "support/SmallSeabed.h"
#include "system/MainShori.h"

namespace {

// The root over the shipped content with its save on disk and no server, past the story
// events the scene's header and footer wait for.
class SceneWorld : public testsupport::ShellWorld {
  public:
    enum class Seabed { Plain, Drawn };
    explicit SceneWorld(Seabed seabed = Seabed::Plain) {
        if (seabed == Seabed::Plain) testsupport::provideLibraryWithoutFields(h.runtime());
        rt::ScriptedTransport::install(h.runtime());
        MainSettings settings;
        if (seabed == Seabed::Plain) settings.makeField = testsupport::SmallSeabed::make;
        root = Main::create(std::move(settings));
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
    SceneWorld w(SceneWorld::Seabed::Drawn);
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

// The scene's frame with a walk under way: the pad is up and the finger 60 px right of its centre.
class WalkingScene {
  public:
    explicit WalkingScene(SceneWorld& w) : scene(std::make_shared<MainScene>()) {
        w.root->addChild(scene);
        scene->_start();
        w.h.pointerDown(380, 700);
        w.h.step();
        w.h.pointerMove(440, 700);
        // Past the first save and the first tick, so that what is timed is the steady path.
        for (int i = 0; i < 60; ++i) w.h.step();
    }
    void step() {
        scene->buttonFlg = MainScene::BIT_MOVE;
        scene->play_loop(frame);
    }

    std::shared_ptr<MainScene> scene;
    rt::Event frame{"enterFrame"};
};

void countAllocations(benchmark::State& state, long long before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                  static_cast<double>(state.iterations()));
}

void BM_SceneFrame(benchmark::State& state) {
    SceneWorld w;
    WalkingScene walk(w);
    const long long before = allocationCount();
    for (auto _ : state) walk.step();
    countAllocations(state, before);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameOnLayer1(benchmark::State& state) {
    SceneWorld w(SceneWorld::Seabed::Drawn);
    WalkingScene walk(w);
    const long long before = allocationCount();
    for (auto _ : state) walk.step();
    countAllocations(state, before);
}
BENCHMARK(BM_SceneFrameOnLayer1)->Unit(benchmark::kMicrosecond);

// The drawn first layer's own step alone, on the same walk.
void BM_Layer1FieldStep(benchmark::State& state) {
    SceneWorld w(SceneWorld::Seabed::Drawn);
    WalkingScene walk(w);
    MainSceneField& field = *walk.scene->fieldMC;
    const long long before = allocationCount();
    for (auto _ : state) {
        field.moveField(60, 0);
        field.play_loop();
    }
    countAllocations(state, before);
}
BENCHMARK(BM_Layer1FieldStep)->Unit(benchmark::kMicrosecond);

// The dialog poller alone: all 59 slots empty, then a dozen dialogs open at once. Goal: 0.05 ms.
void BM_ScenePollDialogs(benchmark::State& state) {
    SceneWorld w(SceneWorld::Seabed::Drawn);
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
