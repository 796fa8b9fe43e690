// One frame of the runtime over a display tree of the game's size: 5,000 nodes (nested
// containers and shapes), 500 playing clips and 100 frame-event listeners.
// Goal: under 0.5 ms per frame on one core (release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

struct World {
    rt::Headless h;
    std::vector<std::shared_ptr<rt::Shape>> shapes;
    std::vector<std::shared_ptr<rt::Sprite>> containers;
    std::vector<std::shared_ptr<rt::MovieClip>> clips;
    long listenerCalls = 0;

    World() {
        rt::Stage& stage = rt::Stage::of(h.runtime());
        // 50 containers × 9 containers × 10 shapes = 5,000 nodes.
        for (int i = 0; i < 50; ++i) {
            auto top = std::make_shared<rt::Sprite>();
            top->setX((i % 10) * 64);
            top->setY((i / 10) * 224);
            stage.addChild(top);
            containers.push_back(top);
            for (int j = 0; j < 9; ++j) {
                auto mid = std::make_shared<rt::Sprite>();
                mid->setX((j % 3) * 20);
                mid->setY((j / 3) * 70);
                top->addChild(mid);
                containers.push_back(mid);
                for (int k = 0; k < 10; ++k) {
                    auto s = std::make_shared<rt::Shape>();
                    s->graphics().beginFill(0x336699);
                    s->graphics().drawRoundRect(0, 0, 18, 6, 4);
                    s->setY(k * 7);
                    mid->addChild(s);
                    shapes.push_back(s);
                }
            }
        }
        // 500 playing clips of 24 frames, each tweening a child across its timeline.
        auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
        lib.loadJson(R"({"symbols": [{"name": "Swim", "frames": 24, "scripts": {"12": [{"alpha": 0.9}]},
            "children": [{"name": "fin", "shape": [{"fill": "#FF8800"}, {"rect": [0, 0, 8, 4]}],
                          "x": 0, "rotation": 0, "tween": true,
                          "keys": [{"frame": 12, "x": 6, "rotation": 30, "tween": true}, {"frame": 24, "x": 0, "rotation": 0}]}]}]})",
                     "bench");
        for (int i = 0; i < 500; ++i) {
            auto clip = lib.createAs<rt::MovieClip>("Swim");
            containers[i % containers.size()]->addChild(clip);
            clips.push_back(clip);
        }
        for (int i = 0; i < 100; ++i) {
            rt::DisplayObject* node = containers[i * 5].get();
            node->addEventListener(rt::EventType::ENTER_FRAME, [this, node](rt::Event&) {
                ++listenerCalls;
                node->setAlpha(node->alpha() > 0.5 ? 0.4 : 1.0);
            });
        }
        h.step();
    }
};

void BM_FrameStep(benchmark::State& state) {
    World w;
    for (auto _ : state) w.h.step();
    benchmark::DoNotOptimize(w.listenerCalls);
    state.counters["nodes"] = static_cast<double>(w.shapes.size() + w.containers.size());
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// The same frame with a pointer move to hit test (the tree is searched top-down).
void BM_FrameStepWithPointerMove(benchmark::State& state) {
    World w;
    int i = 0;
    for (auto _ : state) {
        ++i;
        w.h.pointerMove((i * 37) % 640, (i * 91) % 1120);
        w.h.step();
    }
    benchmark::DoNotOptimize(w.listenerCalls);
}
BENCHMARK(BM_FrameStepWithPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
