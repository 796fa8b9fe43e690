// The game's start and its memory, each beside the figure measured before the library was
// held lean (`was_` counters, and `_ratio` = now / was):
// - BM_LibraryLoad: loading the shipped library (`load_ms`, was 278 ms), freeing it
//   (`free_ms`, was 112 ms), and decoding every symbol and bitmap as the content check does
//   (`decode_all_ms`, which a game start never pays) and freeing it then (`free_decoded_ms`,
//   more than a game ever decodes);
// - BM_StartToTitle: the game program started headless on one core (`taskset -c 0`), from
//   a new storage folder, until it exits after the title's first frame (`start_ms`, goal at
//   most 200 ms, was 451 ms), and its maximum resident memory (`title_MB`, goal at most 40 MB,
//   was 95 MB), as `/usr/bin/time -v velmora --headless --frames 1 --storage NEW` shows them;
//   medians of 7 runs;
// - BM_PlayThroughPeak: the play-through test (its route played from the first launch to
//   the end over its many launches, against the local server), and the most memory any of
//   its processes held resident (`peak_MB`, goal at most 80 MB, was 167 MB): the game's, the
//   test program's own and the server's being smaller. It takes a few minutes.
// The game program is the one built beside this one; VELMORA_BENCH_GAME names another (another
// build's, to compare the two in one run).
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/storage/Storage.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string program(const char* variable, const char* built) {
    const char* chosen = std::getenv(variable);
    return chosen && *chosen ? chosen : built;
}

// Reports a figure beside the one measured before.
void report(benchmark::State& state, const std::string& name, double now, double was) {
    state.counters[name] = now;
    state.counters["was_" + name] = was;
    state.counters[name + "_ratio"] = was > 0 ? now / was : 0;
}

struct Run {
    bool ok = false;
    double wallMs = 0;
    double maxResidentMB = 0;
};

// Runs a program to its end, its output dropped, optionally on the first processor only.
Run runProgram(const std::vector<std::string>& args, bool oneCore) {
    Run r;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        if (oneCore) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(0, &one);
            ::sched_setaffinity(0, sizeof one, &one);
        }
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::freopen("/dev/null", "w", stdout)) ::dup2(::fileno(stdout), STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage use{};
    if (::wait4(pid, &status, 0, &use) != pid) return r;
    r.wallMs = ms(Clock::now() - start);
    r.maxResidentMB = static_cast<double>(use.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_LibraryLoad(benchmark::State& state) {
    const std::string dir = (rt::Storage::defaultApplicationDirectory() / "library").string();
    std::vector<double> load, release, decodeAll, releaseDecoded;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto lib = std::make_unique<rt::Library>();
        lib->loadDirectory(dir);
        auto t1 = Clock::now();
        lib.reset();
        auto t2 = Clock::now();
        load.push_back(ms(t1 - t0));
        release.push_back(ms(t2 - t1));
        auto whole = std::make_unique<rt::Library>();
        whole->loadDirectory(dir);
        t0 = Clock::now();
        whole->decodeAll();
        t1 = Clock::now();
        whole.reset();
        decodeAll.push_back(ms(t1 - t0));
        releaseDecoded.push_back(ms(Clock::now() - t1));
    }
    report(state, "load_ms", median(load), 278);
    report(state, "free_ms", median(release), 112);
    state.counters["decode_all_ms"] = median(decodeAll);
    state.counters["free_decoded_ms"] = median(releaseDecoded);
}
BENCHMARK(BM_LibraryLoad)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_StartToTitle(benchmark::State& state) {
    const std::string game = program("VELMORA_BENCH_GAME", VELMORA_GAME_BINARY);
    std::vector<double> start, resident;
    for (auto _ : state) {
        const fs::path storage = freshFolder("velmora-bench-start");
        const Run r = runProgram({game, "--headless", "--frames", "1", "--storage", storage.string()}, true);
        fs::remove_all(storage);
        if (!r.ok) {
            state.SkipWithError("the game did not start and exit cleanly");
            return;
        }
        start.push_back(r.wallMs);
        resident.push_back(r.maxResidentMB);
    }
    report(state, "start_ms", median(start), 451);
    report(state, "title_MB", median(resident), 95);
}
BENCHMARK(BM_StartToTitle)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_PlayThroughPeak(benchmark::State& state) {
    for (auto _ : state) {
        // A process's largest resident size counts its waited-for children's too.
        const Run r = runProgram({VELMORA_PLAYTHROUGH_BINARY, "--gtest_filter=PlayThrough.*"}, false);
        if (!r.ok) {
            state.SkipWithError("the play-through failed");
            return;
        }
        report(state, "peak_MB", r.maxResidentMB, 167);
        state.counters["route_s"] = r.wallMs / 1000;
    }
}
BENCHMARK(BM_PlayThroughPeak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
