// Software rendering of a full 640×1120 frame: 300 shapes, 100 bitmaps (a third of
// them rotated) and 60 text fields; then the same frame under an alpha and a colour
// tint, which every pixel drawn goes through. Each frame is composed whole (as one in which
// everything moved); BM_RenderUnchangedFrame times the same frame left as it was, which is
// walked but neither composed nor presented again.
#include <benchmark/benchmark.h>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

std::shared_ptr<rt::Sprite> buildScene() {
    auto scene = std::make_shared<rt::Sprite>();
    for (int i = 0; i < 300; ++i) {
        auto s = std::make_shared<rt::Shape>();
        s->graphics().beginFill(0x204060 + i * 97, 0.8);
        if (i % 2)
            s->graphics().drawRoundRect(0, 0, 60, 40, 12);
        else
            s->graphics().drawCircle(20, 20, 20);
        s->graphics().endFill();
        s->setX((i * 37) % 600);
        s->setY((i * 53) % 1080);
        scene->addChild(s);
    }
    auto bd = std::make_shared<rt::BitmapData>(64, 64, true, 0xc0ffa040);
    for (int i = 0; i < 100; ++i) {
        auto b = std::make_shared<rt::Bitmap>(bd, true);
        b->setX((i * 61) % 580);
        b->setY((i * 89) % 1060);
        if (i % 3 == 0) b->setRotation(i * 7.0);
        scene->addChild(b);
    }
    for (int i = 0; i < 60; ++i) {
        auto t = std::make_shared<rt::TextField>();
        rt::TextFormat f;
        f.size = 22;
        f.color = 0xffffff;
        t->setDefaultTextFormat(f);
        t->setWidth(240);
        t->setHeight(32);
        t->setText("所持金 " + std::to_string(i * 1234) + " G");
        t->setX((i * 71) % 400);
        t->setY((i * 113) % 1080);
        scene->addChild(t);
    }
    return scene;
}

void renderScene(benchmark::State& state, void (*dress)(rt::Sprite&), bool whole = true) {
    rt::Headless h;
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    auto scene = buildScene();
    dress(*scene);
    rt::Stage::of(h.runtime()).addChild(scene);
    renderer.renderFrame();  // fills the texture caches
    for (auto _ : state) {
        if (whole) renderer.invalidate();
        renderer.renderFrame();
    }
    state.counters["draws"] = renderer.drawCalls();
}

void BM_RenderFrame(benchmark::State& state) {
    renderScene(state, [](rt::Sprite&) {});
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_RenderUnchangedFrame(benchmark::State& state) {
    renderScene(
        state, [](rt::Sprite&) {}, false);
}
BENCHMARK(BM_RenderUnchangedFrame)->Unit(benchmark::kMillisecond);

void BM_RenderFrameFaded(benchmark::State& state) {
    renderScene(state, [](rt::Sprite& s) { s.setAlpha(0.7); });
}
BENCHMARK(BM_RenderFrameFaded)->Unit(benchmark::kMillisecond);

void BM_RenderFrameTinted(benchmark::State& state) {
    renderScene(state, [](rt::Sprite& s) {
        rt::ColorTransform ct;
        ct.redMultiplier = 0.5;
        ct.greenOffset = 40;
        s.setColorTransform(ct);
    });
}
BENCHMARK(BM_RenderFrameTinted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
