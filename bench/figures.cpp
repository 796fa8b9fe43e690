// A field's figures for one frame: the diver, the turtle, 30 fish and a school of seven, stepped
// as the field steps them; and the allocations of the diver's and the turtle's pose steps.
// The replaced operator new (AllocationCount.h) counts allocations; GCC cannot see that its delete matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "AllocationCount.h"
#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "lib/Pro.h"
#include "mc/EnemyMC.h"
#include "mc/FishMureMC.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "system/IFScene.h"
#include "system/MainShori.h"

namespace {

struct QuietScene : IFScene {};

// The application root over a headless runtime, a private storage folder and silent sound: what
// the figures reach through Main::root().
struct FigureField {
    FigureField() {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        rt::Runtime* rtp = &h.runtime();
        h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir},
            [rtp](std::function<void()> t) { rtp->post(std::move(t)); }));
        rt::SoundMixer::install(h.runtime(), std::make_shared<rt::SoundLibrary>(),
                                rt::SoundBackendKind::Virtual);
        server = rt::ScriptedTransport::install(h.runtime());
        MainShori::chudanSystemFlg = false;
        MainSettings s;
        s.titleSceneClass = SceneClass::of<QuietScene>("TitleScene");
        s.mainSceneClass = SceneClass::of<QuietScene>("MainScene");
        root = Main::create(s);
        for (int i = 0; i < 5; ++i) h.step();
        root->pro->statusManager.playerSoubiMori = 1;
        diver = std::make_shared<PlayerMC>();
        turtle = std::make_shared<FriendMC>();
        school = rt::Library::current().createAs<FishMureMC>("FishMure1MC");
        for (int i = 0; i < 30; ++i) {
            auto e = std::make_shared<EnemyMC>();
            e->random = &random;
            e->setElement(1 + (i * 7) % 300, i);
            fish.push_back(e);
        }
    }
    ~FigureField() {
        fish.clear();
        school.reset();
        diver.reset();
        turtle.reset();
        root.reset();
        std::filesystem::remove_all(dir);
    }
    void frame() {
        diver->play_loop();
        turtle->play_loop();
        for (auto& e : fish) e->play_loop();
        school->play_loop();
    }

    std::filesystem::path dir;
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    rt::SeededRandom random{7};
    std::shared_ptr<PlayerMC> diver;
    std::shared_ptr<FriendMC> turtle;
    std::shared_ptr<FishMureMC> school;
    std::vector<std::shared_ptr<EnemyMC>> fish;
};

void BM_FieldFiguresFrame(benchmark::State& state) {
    FigureField field;
    field.diver->moveStartYoko();
    field.turtle->moveStartYoko();
    for (int i = 0; i < 100; ++i) field.frame();
    for (auto _ : state) field.frame();
}
BENCHMARK(BM_FieldFiguresFrame)->Unit(benchmark::kMicrosecond);

// Pose steps of every kind of step: the cycle, a turn and an attack; counts heap allocations.
void BM_PoseStepAllocations(benchmark::State& state) {
    FigureField field;
    PlayerMC& p = *field.diver;
    FriendMC& t = *field.turtle;
    long steps = 0, allocated = 0;
    for (auto _ : state) {
        p.changeVectorTaiki();
        t.changeVectorLeft();
        const long long before = allocationCount();
        for (int f = 0; f < 24; ++f) {
            p.animSyori();
            t.animSyori();
        }
        p.changeKaitenDrum();
        t.changeKaitenDrum();
        for (int f = 0; f < 29; ++f) {
            p.animSyori();
            t.animSyori();
        }
        p.changeVectorAttackRight();
        for (int f = 0; f < 7; ++f) p.animSyori();
        allocated += allocationCount() - before;
        steps += 24 * 2 + 29 * 2 + 7;
    }
    state.counters["allocations_per_step"] = static_cast<double>(allocated) / static_cast<double>(steps);
}
BENCHMARK(BM_PoseStepAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
