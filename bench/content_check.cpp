// The content check over every shipped table, the conversation lint and the story's placement
// included, as `velmora --check-content` runs it (reading the files each time).
#include <benchmark/benchmark.h>

#include <sstream>

#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "engine/storage/Storage.h"

namespace {

void BM_CheckEveryTable(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream report;
        benchmark::DoNotOptimize(validateContent(report));
    }
}
BENCHMARK(BM_CheckEveryTable)->Unit(benchmark::kMillisecond);

// The tables with the facts of the symbol library and the sound catalogue they name.
void BM_CheckEveryTableWithTheLibrary(benchmark::State& state) {
    const std::string root = rt::Storage::defaultApplicationDirectory().string();
    for (auto _ : state) {
        std::ostringstream report;
        benchmark::DoNotOptimize(validateContent(report, TextManager::installationDirectoryReader(), root));
    }
}
BENCHMARK(BM_CheckEveryTableWithTheLibrary)->Unit(benchmark::kMillisecond);

// The whole of `velmora --check-content`: the tables with the symbol library and the sound
// catalogue, then the drawn field layouts, their walks and their moves.
void BM_CheckContentAsTheProgramDoes(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream report;
        benchmark::DoNotOptimize(runContentCheck("", report));
    }
}
BENCHMARK(BM_CheckContentAsTheProgramDoes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
