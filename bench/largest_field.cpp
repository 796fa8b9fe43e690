// The largest and busiest field (the layout with the most placed parts), played on the real
// root while the pad walks the diver across it: east for most of its width, then back, so
// backdrop tiles enter and leave and every figure moves. Reported per frame:
// - game logic (a frame stepped without drawing): goal at most 0.5 ms (median);
// - drawing the frame with warm caches: goal at most 6 ms (median);
// - the worst whole frame (logic and drawing), including the first drawing of new tiles and
//   figures: goal under 41.7 ms (one frame at 24 fps);
// - the process's peak memory: goal at most 150 MB;
// - the heap allocations of a logic frame (median, `logic_allocs`).
// Each time is also given as the thread's processor time (`cpu_` counters), which other work on
// a busy machine does not inflate.
// BM_WalkTheLargestFieldInTheGame walks the same field in the game program itself, a process
// that holds only the game: started headless on the field (`--field`), the pad held east for
// 300 frames and west for 300 (`--input`), every frame from the 40th drawn (`--screenshot-at`),
// and reports its largest resident size (`game_peak_MB`, goal at most 80 MB, beside `was_`, the
// figure before large drawings were kept as tiles). VELMORA_BENCH_GAME names another build's
// program.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "LargestField.h"
#include "Main.h"
#include "Tables.h"
#include "engine/core/Log.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/GameProcess.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The calling thread's processor time so far.
Clock::duration threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(t.tv_sec) +
                                                       std::chrono::nanoseconds(t.tv_nsec));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_WalkTheLargestField(benchmark::State& state) {
    testsupport::GameWorld w;
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
    MainSettings s;
    s.mainSceneClass = Main::gameMainScene();
    w.start(s);
    w.passTheOpening();
    const int fieldNo = largestField();
    Tables& t = w.pro().dataTables;
    const int row = t.getFieldAreaDataFieldNoMatchIndex(fieldNo);
    if (row > 0) {
        w.pro().moveSelectField(fieldNo, {t.getFieldAreaDataFieldX(row), t.getFieldAreaDataFieldY(row),
                                          t.getFieldAreaDataPlayerX(row), t.getFieldAreaDataPlayerY(row),
                                          t.getFieldAreaDataDefX(row), t.getFieldAreaDataDefY(row)});
        w.pro().changeArea(t.getFieldAreaDataAreaNo(row), 1);
    }
    // As in the window, every frame of the scene's start is drawn, under the loading screen and
    // the curtain: the field's first drawing happens there, before the walk (reported apart).
    w.h.runtime().setRenderer(&renderer);
    const auto startCpu = threadCpu();
    w.root->sceneController->toScene(w.root->mainSceneClass);
    auto* scene = w.startedScene<MainScene>();
    w.h.step();
    w.h.runtime().setRenderer(nullptr);
    state.counters["cpu_scene_start_ms"] = ms(threadCpu() - startCpu);
    if (!scene) {
        state.SkipWithError("no scene of play");
        return;
    }
    std::vector<double> logic, draw, logicCpu, drawCpu, logicAllocs;
    double worst = 0, worstCpu = 0;
    int frames = 0;
    for (auto _ : state) {
        logic.clear();
        draw.clear();
        logicCpu.clear();
        drawCpu.clear();
        logicAllocs.clear();
        // East for 300 frames, west for 300: the pad held off-centre in each direction.
        for (int leg = 0; leg < 2; ++leg) {
            const double x = leg == 0 ? 600 : 40;
            w.h.pointerDown(320, 700);
            w.h.step();
            w.h.pointerMove(x, 700);
            for (int f = 0; f < 300; ++f) {
                const auto a = Clock::now();
                const auto ac = threadCpu();
                const long long before = allocationCount();
                w.h.step();
                const long long made = allocationCount() - before;
                const auto b = Clock::now();
                const auto bc = threadCpu();
                logicAllocs.push_back(static_cast<double>(made));
                renderer.renderFrame();
                const auto c = Clock::now();
                const auto cc = threadCpu();
                logic.push_back(ms(b - a));
                draw.push_back(ms(c - b));
                logicCpu.push_back(ms(bc - ac));
                drawCpu.push_back(ms(cc - bc));
                worst = std::max(worst, ms(c - a));
                worstCpu = std::max(worstCpu, ms(cc - ac));
                ++frames;
            }
            w.h.pointerUp(x, 700);
            w.h.step();
        }
    }
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["field"] = fieldNo;
    state.counters["logic_ms"] = median(logic);
    state.counters["draw_ms"] = median(draw);
    state.counters["worst_frame_ms"] = worst;
    state.counters["cpu_logic_ms"] = median(logicCpu);
    state.counters["cpu_draw_ms"] = median(drawCpu);
    state.counters["cpu_worst_frame_ms"] = worstCpu;
    state.counters["logic_allocs"] = median(logicAllocs);
    state.counters["peak_MB"] = static_cast<double>(use.ru_maxrss) / 1024.0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_WalkTheLargestField)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_WalkTheLargestFieldInTheGame(benchmark::State& state) {
    namespace fs = std::filesystem;
    int fieldNo = 1;
    {
        testsupport::GameWorld w;  // the library, to find the field
        fieldNo = largestField();
    }
    const char* chosen = std::getenv("VELMORA_BENCH_GAME");
    const std::string game = chosen && *chosen ? chosen : VELMORA_GAME_BINARY;
    const fs::path dir = fs::temp_directory_path() / ("velmora-bench-walk-" + std::to_string(::getpid()));
    constexpr int kFirstDrawn = 40, kFrames = 670;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        {
            // As the walk above: the pad pressed at the centre and held east, then west.
            std::ofstream walk(dir / "walk.txt");
            walk << "60 down 320 700\n61 move 600 700\n361 up 600 700\n"
                 << "363 down 320 700\n364 move 40 700\n664 up 40 700\n";
        }
        std::string frames;
        for (int f = kFirstDrawn; f <= kFrames; ++f)
            frames += (frames.empty() ? "" : ",") + std::to_string(f);
        const auto start = Clock::now();
        const pid_t pid = testsupport::startProgram(
            {game, "--headless", "--field", std::to_string(fieldNo), "--storage", (dir / "storage").string(),
             "--input", (dir / "walk.txt").string(), "--frames", std::to_string(kFrames), "--screenshot-at",
             frames, "--screenshot-dir", (dir / "shots").string()},
            (dir / "log.txt").string());
        int status = 0;
        rusage use{};
        const bool waited = pid > 0 && ::wait4(pid, &status, 0, &use) == pid;
        const double took = ms(Clock::now() - start);
        fs::remove_all(dir);
        if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not walk the field and exit cleanly");
            return;
        }
        const double peak = static_cast<double>(use.ru_maxrss) / 1024.0;
        state.counters["field"] = fieldNo;
        state.counters["game_peak_MB"] = peak;
        state.counters["was_game_peak_MB"] = 87.4;
        state.counters["game_peak_MB_ratio"] = peak / 87.4;
        state.counters["run_s"] = took / 1000;
    }
}
BENCHMARK(BM_WalkTheLargestFieldInTheGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
