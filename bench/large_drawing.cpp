// A drawing far larger than the screen (a field's backdrop: four screens wide and three high,
// of curves, strokes and translucent layers) scrolled across the 640×1120 screen, 6 pixels
// right and 7 down a frame for 300 frames, drawn whole (`tiles:0`, one texture for the whole
// drawing, as before) and as tiles (`tiles:1`). Reported:
// - `frame_ms`: the median scrolling frame (walk and composition; the tiles entering made);
// - `first_ms`: the first frame, which rasterises what the screen shows (all of it, whole);
// - `worst_ms`: the worst frame after the first;
// - `cache_MB`: the most the texture cache held after a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<rt::Shape> backdrop() {
    auto s = std::make_shared<rt::Shape>();
    rt::Graphics& g = s->graphics();
    g.beginFill(0x204060);
    g.drawRect(0, 0, 2600, 3400);
    g.endFill();
    for (int i = 0; i < 120; ++i) {
        const double x = 37 + std::fmod(i * 263.7, 2500.0), y = 51 + std::fmod(i * 389.3, 3300.0);
        g.beginFill(0x10000u * ((i * 53) % 256) + 0x100u * ((i * 97) % 256) + (i * 29) % 256,
                    i % 3 ? 1.0 : 0.55);
        g.drawCircle(x, y, 40 + (i % 7) * 31.3);
        g.endFill();
        g.lineStyle(1.5 + i % 5, 0xffffff - 0x10101u * i, i % 2 ? 1.0 : 0.6);
        g.moveTo(x - 300, y + 17.25);
        g.curveTo(x, y - 400.5, x + 700.3, y + 260.75);
        g.lineStyle();
    }
    return s;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_ScrollLargeDrawing(benchmark::State& state) {
    const bool tiles = state.range(0) != 0;
    std::vector<double> frames;
    double first = 0, worst = 0;
    std::size_t most = 0;
    for (auto _ : state) {
        rt::Headless h;
        rt::SdlRenderer renderer(h.runtime(), 640, 1120);
        renderer.setTiling(tiles);
        auto s = backdrop();
        rt::Stage::of(h.runtime()).addChild(s);
        frames.clear();
        worst = 0;
        most = 0;
        for (int f = 0; f < 300; ++f) {
            s->setX(-6.0 * f);
            s->setY(-7.0 * f);
            const auto a = Clock::now();
            renderer.renderFrame();
            const double t = ms(Clock::now() - a);
            if (f == 0)
                first = t;
            else
                worst = std::max(worst, t);
            frames.push_back(t);
            most = std::max(most, renderer.cachedBytes());
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frame_ms"] = frames[frames.size() / 2];
    state.counters["first_ms"] = first;
    state.counters["worst_ms"] = worst;
    state.counters["cache_MB"] = static_cast<double>(most) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ScrollLargeDrawing)
    ->ArgName("tiles")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
