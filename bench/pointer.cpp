// Routing one pointer move through a display tree of the game's size: 5,000 nodes
// (nested containers of drawn shapes). Goal: under 50 µs per move with its frame.
//   BM_PointerMove: the move and its frame over a still tree (regions and inverses kept).
//   BM_PointerMoveWhileSomeMove: the same while 50 shapes move every frame, so the
//     regions of their ancestors are recomputed between moves.
//   BM_FindTapTarget: the hit test alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

struct Tree {
    rt::Headless h;
    std::vector<std::shared_ptr<rt::Shape>> shapes;
    int nodes = 0;

    Tree() {
        rt::Stage& stage = rt::Stage::of(h.runtime());
        // 50 containers × 9 containers × 10 shapes, laid over the 640×1120 stage.
        for (int i = 0; i < 50; ++i) {
            auto top = std::make_shared<rt::Sprite>();
            top->setX((i % 10) * 64);
            top->setY((i / 10) * 224);
            stage.addChild(top);
            ++nodes;
            for (int j = 0; j < 9; ++j) {
                auto mid = std::make_shared<rt::Sprite>();
                mid->setX((j % 3) * 20);
                mid->setY((j / 3) * 70);
                if (j == 4) mid->setRotation(15);
                top->addChild(mid);
                ++nodes;
                for (int k = 0; k < 10; ++k) {
                    auto s = std::make_shared<rt::Shape>();
                    s->graphics().beginFill(0x336699);
                    s->graphics().drawRoundRect(0, 0, 18, 6, 4);
                    s->setY(k * 7);
                    mid->addChild(s);
                    shapes.push_back(s);
                    ++nodes;
                }
            }
        }
        h.step();
    }

    rt::Point at(int i) const {
        return {static_cast<double>((i * 37) % 640), static_cast<double>((i * 91) % 1120)};
    }
};

void BM_PointerMove(benchmark::State& state) {
    Tree t;
    int i = 0;
    for (auto _ : state) {
        const rt::Point p = t.at(++i);
        t.h.pointerMove(p.x, p.y);
        t.h.step();
    }
    state.counters["nodes"] = t.nodes;
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveWhileSomeMove(benchmark::State& state) {
    Tree t;
    int i = 0;
    for (auto _ : state) {
        ++i;
        for (std::size_t k = 0; k < t.shapes.size(); k += 100)
            t.shapes[k]->setX((i + static_cast<int>(k)) % 5);
        const rt::Point p = t.at(i);
        t.h.pointerMove(p.x, p.y);
        t.h.step();
    }
    state.counters["nodes"] = t.nodes;
}
BENCHMARK(BM_PointerMoveWhileSomeMove)->Unit(benchmark::kMicrosecond);

void BM_FindTapTarget(benchmark::State& state) {
    Tree t;
    rt::Stage& stage = rt::Stage::of(t.h.runtime());
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rt::findTapTarget(stage, t.at(++i)));
    state.counters["nodes"] = t.nodes;
}
BENCHMARK(BM_FindTapTarget)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
