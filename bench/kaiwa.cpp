// Costs of the conversation box: one frame while a two-line row with keywords types, and the
// opening of a conversation that stands at the end of a full story table (a linear first-row
// scan over 9,999 rows).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

void KaiwaBoxFrameTypingKeywordRow(benchmark::State& state) {
    GameWorld world;
    world.tables["KaiwaStory1Data.txt"] = kaiwaTable(
        {{{{K_FIELD, "1"},
           {K_ID, "1001"},
           {K_NAME, "博士"},
           {K_ICON, "1"},
           {K_TEXT,
            "$player$くん、$海の底$には^深い^所と$海の底$の*宝*がある@^深い^所へ行くなら$海の底$の地図を"},
           {K_SIZE, "30"}}},
         {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
    world.start();
    world.sm().playerName = "ナギ";
    KaiwaOwnerDouble owner;
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    box->play_loop();
    for (auto _ : state) {
        if (!box->textWrite->isStart() || box->textWrite->getEndDelay()) box->textWriteStart();
        box->play_loop();
    }
}
BENCHMARK(KaiwaBoxFrameTypingKeywordRow)->Unit(benchmark::kMicrosecond);

void KaiwaBoxOpenAtTheEndOfAFullTable(benchmark::State& state) {
    GameWorld world;
    std::vector<KaiwaRow> rows;
    for (int r = 1; r < 9999; ++r)
        rows.push_back({{{K_FIELD, "1"}, {K_ID, std::to_string(r)}, {K_TEXT, "x"}}});
    rows.push_back({{{K_FIELD, "1"}, {K_ID, "50000"}, {K_TEXT, "最後"}}});
    world.tables["KaiwaStory1Data.txt"] = kaiwaTable(rows);
    world.start();
    KaiwaOwnerDouble owner;
    for (auto _ : state) {
        state.PauseTiming();
        auto box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        state.ResumeTiming();
        box->startPop(50000, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        benchmark::DoNotOptimize(box->currentKaiwaNo);
        state.PauseTiming();
        if (box->currentKaiwaNo != 9999) state.SkipWithError("the last row was not found");
        box->_delete();
        world.root->removeChild(box.get());
        state.ResumeTiming();
    }
}
BENCHMARK(KaiwaBoxOpenAtTheEndOfAFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
