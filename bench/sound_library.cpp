// The game's sound catalogue: reading it (at start-up; recipes are not rendered yet),
// rendering all of it at once (what start-up used to do), and the first play of a music
// loop, rendered on the spot when the background renderer has not reached it.
#include <benchmark/benchmark.h>

#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundRecipe.h"
#include "engine/media/SoundSynth.h"

namespace {

void BM_LoadGameCatalogue(benchmark::State& state) {
    std::size_t sounds = 0;
    for (auto _ : state) {
        auto lib = rt::SoundLibrary::loadDirectory(VELMORA_CONTENT_DIR "/sounds");
        sounds = lib.size();
        benchmark::DoNotOptimize(lib);
    }
    state.counters["sounds"] = static_cast<double>(sounds);
}
BENCHMARK(BM_LoadGameCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadAndRenderGameCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        auto lib = rt::SoundLibrary::loadDirectory(VELMORA_CONTENT_DIR "/sounds");
        lib.renderAll();
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(BM_LoadAndRenderGameCatalogue)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The longest loop of the catalogue, rendered on the thread that plays it.
void BM_FirstPlayOfTheLongestLoop(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = rt::SoundLibrary::loadDirectory(VELMORA_CONTENT_DIR "/sounds");
        state.ResumeTiming();
        benchmark::DoNotOptimize(lib.find("BGM_hokora"));
        state.PauseTiming();
        lib = rt::SoundLibrary();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlayOfTheLongestLoop)->Unit(benchmark::kMillisecond);

// One second of a three-voice pattern with drums, on one thread.
void BM_RenderOneSecondOfMusic(benchmark::State& state) {
    rt::SoundRecipe r;
    r.lengthMs = 1000;
    rt::SynthPart lead;
    lead.kind = rt::SynthPart::Kind::Notes;
    lead.wave = rt::Waveform::Square;
    lead.step = 125;
    lead.vibratoRate = 5;
    lead.vibratoDepth = 0.2;
    for (int i = 0; i < 8; ++i) lead.notes.push_back({{440.0 * (1 + i % 3)}, 1});
    rt::SynthPart pad = lead;
    pad.wave = rt::Waveform::Triangle;
    pad.notes = {{{261.6, 329.6, 392.0}, 8}};
    rt::SynthPart hat;
    hat.kind = rt::SynthPart::Kind::Notes;
    hat.wave = rt::Waveform::Noise;
    hat.step = 125;
    hat.notes.assign(8, {{11000.0}, 1});
    r.parts = {lead, pad, hat};
    for (auto _ : state) benchmark::DoNotOptimize(rt::SoundSynth::render(r, 32000, 1));
}
BENCHMARK(BM_RenderOneSecondOfMusic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
