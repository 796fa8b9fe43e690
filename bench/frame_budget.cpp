// Frames against the 24 fps budget (41.7 ms) where the game does the most at once, every frame
// stepped and drawn offscreen at 640×1120 as a window draws it:
// - BM_StartFrames: the root's creation and the frames up to the title standing steady (its
//   curtain gone), from empty caches;
// - BM_SceneConstructionFrames: the change from a steady screen to the scene of play on the first
//   seabed (the curtain closing, the build frame, the wait and the opening);
// - BM_FieldChangeFrames: from that scene to the largest field, as a walk through a door does.
// `worst_ms` is the slowest frame of the stretch over all runs, `median_worst_ms` the median of
// the runs' slowest, `build_ms` the slowest build frame (the frame in which the curtain, closed,
// sees the old scene go and the new one built), `after_build_ms` the slowest frame after it,
// `closing_ms` the slowest frame before it while the curtain closes (the new scene's symbols are
// decoded then, a few each frame). The
// start's first frame (the root's creation with the library's load) is `first_frame_ms`, apart
// from the frames after it.
//
// And the idle frame: the title and the scene of play left alone, 240 frames after they settle.
// `frame_ms` is a frame's whole time (logic and drawing) with unchanged frames not drawn again;
// `redrawn_ms` the same frames drawn whole every time, as before that; `core_pct` and
// `redrawn_core_pct` the share of one core each takes at 24 frames a second. This stands in
// for a window's present step headless: a window without a graphics processor adds handing the
// changed frames to the display (bench/window_idle_cpu.sh measures that under Xvfb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "LargestField.h"
#include "Main.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldStart.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times each frame's drawing.
class TimedRenderer : public rt::FrameRenderer {
  public:
    explicit TimedRenderer(rt::FrameRenderer& inner) : inner_(inner) {}
    void renderFrame() override {
        const auto t0 = Clock::now();
        inner_.renderFrame();
        lastMs = ms(Clock::now() - t0);
    }
    double lastMs = 0;

  private:
    rt::FrameRenderer& inner_;
};

// The game's root with the shipped content, drawn offscreen each frame.
struct DrawnWorld {
    explicit DrawnWorld(bool title) {
        w.h.runtime().setRenderer(&timed);
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        if (title) s.titleSceneClass = Main::gameTitleScene();
        w.start(s);
    }
    ~DrawnWorld() { w.h.runtime().setRenderer(nullptr); }

    struct Frame {
        double ms = 0;
        double drawMs = 0;
        bool build = false;    // the curtain was closed and is now held: the scene was built
        bool closing = false;  // the curtain was closing and is not yet closed
    };
    // Steps frames until the curtain has opened on a started scene, then `after` more; the times
    // of every frame, the first one's from `t0`.
    std::vector<Frame> framesUntilSteady(Clock::time_point t0, int after = 24, int limit = 600) {
        std::vector<Frame> times;
        bool steady = false;
        for (int i = 0; i < limit && after > 0; ++i) {
            const auto& curtain = w.root->sceneController->loading();
            const bool closing = curtain.isShown() && curtain.isFadingOut();
            w.h.step();
            const auto t1 = Clock::now();
            const bool build = closing && curtain.currentFrame() == 11;
            times.push_back({ms(t1 - t0), timed.lastMs, build, closing && !build});
            t0 = t1;
            steady = steady || (w.root->sceneController->getStartScene() &&
                                !w.root->sceneController->loading().isShown());
            if (steady) --after;
        }
        return times;
    }

    testsupport::GameWorld w;
    rt::SdlRenderer renderer{w.h.runtime(), 640, 1120};
    TimedRenderer timed{renderer};
};

struct Stretch {
    double worst = 0;
    double build = 0;       // the build frame
    double buildDraw = 0;   // its drawing
    double afterBuild = 0;  // the slowest frame after it
    double closing = 0;     // the slowest frame of the closing curtain
};

Stretch stretchOf(const std::vector<DrawnWorld::Frame>& frames, std::size_t from = 0) {
    Stretch s;
    bool built = false;
    for (std::size_t i = from; i < frames.size(); ++i) {
        const auto& f = frames[i];
        s.worst = std::max(s.worst, f.ms);
        if (f.build && f.ms > s.build) {
            s.build = f.ms;
            s.buildDraw = f.drawMs;
        }
        if (built) s.afterBuild = std::max(s.afterBuild, f.ms);
        if (f.closing) s.closing = std::max(s.closing, f.ms);
        built = built || f.build;
    }
    return s;
}

// The frames of a change to the scene of play placed on `fieldNo`.
Stretch changeTo(DrawnWorld& d, int fieldNo) {
    fieldstart::placeOn(*d.w.root, fieldNo);
    const auto t0 = Clock::now();
    d.w.root->sceneController->toScene(d.w.root->mainSceneClass);
    return stretchOf(d.framesUntilSteady(t0));
}

void report(benchmark::State& state, const std::vector<Stretch>& runs) {
    std::vector<double> worst;
    double build = 0, buildDraw = 0, afterBuild = 0, closing = 0;
    for (const auto& r : runs) {
        worst.push_back(r.worst);
        if (r.build > build) {
            build = r.build;
            buildDraw = r.buildDraw;
        }
        afterBuild = std::max(afterBuild, r.afterBuild);
        closing = std::max(closing, r.closing);
    }
    std::sort(worst.begin(), worst.end());
    state.counters["worst_ms"] = worst.empty() ? 0 : worst.back();
    state.counters["median_worst_ms"] = worst.empty() ? 0 : worst[worst.size() / 2];
    state.counters["build_ms"] = build;
    state.counters["build_draw_ms"] = buildDraw;
    state.counters["after_build_ms"] = afterBuild;
    state.counters["closing_ms"] = closing;
    state.counters["budget_ms"] = 1000.0 / 24;
}

void BM_StartFrames(benchmark::State& state) {
    std::vector<Stretch> runs;
    double first = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        DrawnWorld d(true);
        const auto frames = d.framesUntilSteady(t0);
        runs.push_back(stretchOf(frames, 1));
        first = std::max(first, frames.empty() ? 0 : frames.front().ms);
    }
    report(state, runs);
    state.counters["first_frame_ms"] = first;
}
BENCHMARK(BM_StartFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SceneConstructionFrames(benchmark::State& state) {
    std::vector<Stretch> runs;
    for (auto _ : state) {
        state.PauseTiming();
        DrawnWorld d(false);
        d.w.passTheOpening();
        d.w.h.step(24);
        state.ResumeTiming();
        runs.push_back(changeTo(d, 1));
    }
    report(state, runs);
}
BENCHMARK(BM_SceneConstructionFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FieldChangeFrames(benchmark::State& state) {
    std::vector<Stretch> runs;
    int field = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DrawnWorld d(false);
        d.w.passTheOpening();
        changeTo(d, 1);
        field = largestField(1);
        state.ResumeTiming();
        runs.push_back(changeTo(d, field));
    }
    report(state, runs);
    state.counters["field"] = field;
}
BENCHMARK(BM_FieldChangeFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

// 240 frames left alone; `redraw` draws each whole, as every frame was before unchanged ones
// were skipped.
double idleFrameMs(DrawnWorld& d, bool redraw) {
    constexpr int kFrames = 240;
    const auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        if (redraw) d.renderer.invalidate();
        d.w.h.step();
    }
    return ms(Clock::now() - t0) / kFrames;
}

void idle(benchmark::State& state, bool title) {
    DrawnWorld d(title);
    if (title) {
        d.framesUntilSteady(Clock::now(), 120);
    } else {
        d.w.passTheOpening();
        changeTo(d, 1);
        d.w.h.step(120);
    }
    double frame = 0, redrawn = 0;
    uint64_t drawn = 0;
    for (auto _ : state) {
        const uint64_t before = d.renderer.framesDrawn();
        frame = idleFrameMs(d, false);
        drawn = d.renderer.framesDrawn() - before;
        redrawn = idleFrameMs(d, true);
    }
    state.counters["frame_ms"] = frame;
    state.counters["redrawn_ms"] = redrawn;
    state.counters["core_pct"] = frame * 24 / 10;
    state.counters["redrawn_core_pct"] = redrawn * 24 / 10;
    state.counters["drawn_of_240"] = static_cast<double>(drawn);
}

void BM_IdleTitle(benchmark::State& state) {
    idle(state, true);
}
BENCHMARK(BM_IdleTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleSceneOfPlay(benchmark::State& state) {
    idle(state, false);
}
BENCHMARK(BM_IdleSceneOfPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
