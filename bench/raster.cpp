// Rasterising a scene of 300 filled vector drawings (circles, ellipses, rounded
// rectangles, curved blobs, at fractional sizes and places) as the renderer does when they
// enter its cache: with cairo, and with the scanline rasteriser the game used before, in
// the same run.
//
// BM_SceneCompare times both on the same drawings, one after the other in each iteration,
// and reports their ratio (scanline time / cairo time) and each one's error on edge pixels
// against the exact coverage (the area of the true curved shape inside each pixel, curves
// flattened to 1e-4 pixel): edge pixels are those the exact coverage, or either
// rasteriser, leaves neither empty nor full; errors are in alpha levels (of 255 for the
// opaque scene, of 204 for the scene at 0.8).
#include "engine/platform/render/Raster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/display/Graphics.h"
#include "reference/ExactCoverage.h"
#include "reference/ScanlineRaster.h"

namespace {

constexpr int SHAPES = 300;

// Arg 0: varied shapes at fractional sizes and places, opaque. Arg 1: the frame
// benchmark's (bench/render.cpp) 300 shapes: circles of radius 20 and 60×40 rounded
// rectangles at 0.8 opacity, each drawn at its own origin.
std::vector<rt::Graphics> buildScene(int kind) {
    std::vector<rt::Graphics> scene(SHAPES);
    if (kind == 1) {
        for (int i = 0; i < SHAPES; ++i) {
            rt::Graphics& g = scene[i];
            g.beginFill(0x204060 + i * 97, 0.8);
            if (i % 2)
                g.drawRoundRect(0, 0, 60, 40, 12);
            else
                g.drawCircle(20, 20, 20);
            g.endFill();
        }
        return scene;
    }
    for (int i = 0; i < SHAPES; ++i) {
        rt::Graphics& g = scene[i];
        const double x = (i * 37) % 600 + (i % 7) * 0.13, y = (i * 53) % 1080 + (i % 11) * 0.09;
        const double size = 14 + (i * 29) % 50 + (i % 3) * 0.37;
        g.beginFill(0x204060 + i * 97, 1);
        switch (i % 4) {
            case 0:
                g.drawCircle(x + size / 2, y + size / 2, size / 2);
                break;
            case 1:
                g.drawRoundRect(x, y, size * 1.5, size, 12);
                break;
            case 2:
                g.drawEllipse(x, y, size * 1.3, size * 0.6);
                break;
            default:
                // A curved blob: a leaf of two quadratic curves with a flat base.
                g.moveTo(x, y + size);
                g.curveTo(x - size * 0.2, y, x + size * 0.6, y + size * 0.1);
                g.curveTo(x + size * 1.2, y + size * 0.4, x + size, y + size);
                g.lineTo(x, y + size);
                break;
        }
        g.endFill();
    }
    return scene;
}

struct Error {
    double sum = 0;
    double max = 0;
    long pixels = 0;
};

// Adds the edge-pixel errors of one drawing's two rasters against the exact coverage.
void measure(const rt::Graphics& g, Error& cairoErr, Error& scanErr) {
    const rt::RasterisedDrawing c = rt::rasteriseGraphics(g, 1, 1);
    const scanline::RasterisedDrawing s = scanline::rasteriseGraphics(g, 1, 1);
    if (c.raster.width != s.raster.width || c.raster.height != s.raster.height || c.originX != s.originX ||
        c.originY != s.originY)
        throw std::logic_error("the two rasterisers placed a drawing differently");
    std::vector<rt::PathContour> px;
    for (const auto& f : g.fills())
        for (const auto& o : f.outlines) {
            auto toPx = [&](const rt::Point& p) { return rt::Point{p.x - c.originX, p.y - c.originY}; };
            rt::PathContour pc{toPx(o.start), {}};
            for (const auto& seg : o.segments)
                pc.segments.push_back({toPx(seg.control), toPx(seg.anchor), seg.curve});
            px.push_back(pc);
        }
    const std::vector<double> exact = reference::exactCoverage(px, c.raster.width, c.raster.height);
    const double full = std::round(g.fills().at(0).alpha * 255);
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const double want = exact[i] * full;
        const double ca = c.raster.pixels[i] >> 24, sa = s.raster.pixels[i] >> 24;
        auto partial = [&](double v) { return v > 1e-6 && v < full - 1e-6; };
        if (!partial(want) && !partial(ca) && !partial(sa) && ca == want && sa == want) continue;
        for (auto [err, got] : {std::pair{&cairoErr, ca}, {&scanErr, sa}}) {
            const double e = std::abs(got - want);
            err->sum += e;
            err->max = std::max(err->max, e);
            ++err->pixels;
        }
    }
}

void BM_SceneCairo(benchmark::State& state) {
    const auto scene = buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& g : scene)
            benchmark::DoNotOptimize(rt::rasteriseGraphics(g, 1, 1).raster.pixels.data());
}
BENCHMARK(BM_SceneCairo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SceneScanline(benchmark::State& state) {
    const auto scene = buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& g : scene)
            benchmark::DoNotOptimize(scanline::rasteriseGraphics(g, 1, 1).raster.pixels.data());
}
BENCHMARK(BM_SceneScanline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SceneCompare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto scene = buildScene(static_cast<int>(state.range(0)));
    for (const auto& g : scene) g.fills();  // flattened before timing, as the renderer finds them
    double cairoMs = 0, scanMs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (const auto& g : scene)
            benchmark::DoNotOptimize(rt::rasteriseGraphics(g, 1, 1).raster.pixels.data());
        auto t1 = Clock::now();
        for (const auto& g : scene)
            benchmark::DoNotOptimize(scanline::rasteriseGraphics(g, 1, 1).raster.pixels.data());
        auto t2 = Clock::now();
        cairoMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        scanMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    Error cairoErr, scanErr;
    for (const auto& g : scene) measure(g, cairoErr, scanErr);
    const double n = static_cast<double>(state.iterations());
    state.counters["cairo_ms"] = cairoMs / n;
    state.counters["scanline_ms"] = scanMs / n;
    state.counters["ratio"] = scanMs / std::max(cairoMs, 1e-9);
    state.counters["edge_px"] = static_cast<double>(cairoErr.pixels);
    state.counters["cairo_mean_err"] = cairoErr.sum / std::max(1L, cairoErr.pixels);
    state.counters["cairo_max_err"] = cairoErr.max;
    state.counters["scanline_mean_err"] = scanErr.sum / std::max(1L, scanErr.pixels);
    state.counters["scanline_max_err"] = scanErr.max;
}
BENCHMARK(BM_SceneCompare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
