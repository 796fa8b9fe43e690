// Costs of one battle frame (the aiming field with the swimming fish, both panels with their
// gauges and both damage numbers) and of opening the victory result with all its bookkeeping.
#include <benchmark/benchmark.h>

#include <memory>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/DamageMC.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"

namespace {

// Reports every flush as done without writing anything, so saving costs no disk time in the
// measured rounds.
class MemoryStore : public BaseSharedObject {
  public:
    bool flush() override { return true; }
};

// The real root, headless, over a save in memory and the shipped content.
struct World {
    // Server answers, sounds and device services go into the runtime before Main::create, so the
    // root finds them in place when it is built.
    World() {
        auto server = rt::ScriptedTransport::install(h.runtime());
        server->answer("/api_v1/get_time.php",
                       rt::ScriptedTransport::Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", rt::ScriptedTransport::Answer::ok("result=OK1"));
        auto sounds = std::make_shared<rt::SoundLibrary>(
            rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
        rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
        rt::DeviceServices::install(h.runtime(), GameDevice::desktopSettings(h.runtime()));
        MainShori::chudanSystemFlg = false;
        MainSettings s;
        s.saveStore = std::make_shared<MemoryStore>();
        root = Main::create(std::move(s));
        rt::Stage::of(h.runtime()).addChild(root);
    }
    ~World() {
        if (root && root->parent()) root->parent()->removeChild(root.get());
    }
    // Declared before the root so that it is destroyed after it: the destructor takes the root off
    // the stage, then the root is released, then the runtime.
    rt::Headless h;
    std::shared_ptr<Main> root;
};

// One world for both benchmarks, built on the first call and kept until the program exits.
// Whatever one benchmark changes in it is still there for the next.
World& world() {
    static World w;
    return w;
}

void BattleFrame(benchmark::State& state) {
    World& w = world();
    auto pop = std::make_shared<BattlePop>("haikei_005");
    w.root->addChild(pop);
    pop->startPop(6);
    // Counts the rounds: new hits land on rounds 0, 36, 72 and so on.
    int n = 0;
    for (auto _ : state) {
        // Keep both numbers animating and both gauges trailing.
        if (n++ % 36 == 0) {
            pop->damageEnemyMC->setDamage(123);
            pop->damagePlayerMC->setDamage(45);
        }
        // Steps the dialog alone. The runtime's own frame is not run here, so its cost is not in
        // the result.
        pop->play_loop();
    }
    pop->_delete();
    w.root->removeChild(pop.get());
}
BENCHMARK(BattleFrame);

void ResultStartPop(benchmark::State& state) {
    World& w = world();
    auto battle = std::make_shared<BattlePop>("haikei_005");
    w.root->addChild(battle);
    battle->startPop(6);
    StatusManager& sm = w.root->pro->statusManager;
    for (auto _ : state) {
        state.PauseTiming();
        // Zeroes the entries but keeps the length, so each victory starts from the same preserve.
        sm.ikesuVec.assign(sm.ikesuVec.size(), 0);
        auto result = std::make_shared<BattleResultPop>();
        w.root->addChild(result);
        state.ResumeTiming();
        // Only this call is timed. The 6 and the backdrop name repeat what the battle above was
        // started with.
        result->startPop(6, *battle, "haikei_005", 1);
        state.PauseTiming();
        result->_delete();
        w.root->removeChild(result.get());
        state.ResumeTiming();
    }
}
BENCHMARK(ResultStartPop);

}  // namespace

BENCHMARK_MAIN();
