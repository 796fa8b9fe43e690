/*
 * Checks the stats overlay's text format, its once-a-second refresh under a stepped headless
 * clock, and the memory figures read for the running process.
 */
#include <gtest/gtest.h>

#include "engine/display/StatsOverlay.h"
#include "engine/platform/headless/Headless.h"

namespace {

TEST(StatsOverlay, DescribesRateTimeAndMemory) {
    EXPECT_EQ(rt::StatsOverlay::describe(23.94, 24, 41.77, {85.25, 90}),
              "FPS 23.9/24\rMS 41.8\rMEM 85.2MB\rMAX 90.0MB");
}

TEST(StatsOverlay, MeasuresTheFramesOfTheLastSecond) {
    rt::Headless h;
    auto overlay = std::make_shared<rt::StatsOverlay>();
    const std::string before = overlay->text();
    h.stepWithMs(1, 50);  // the window starts
    h.stepWithMs(19, 50);
    EXPECT_EQ(overlay->text(), before) << "refreshed once a second";
    // The first step merely opens the window; the 19 steps and this one fill it: 20 × 50 ms = 1000
    // ms, hence 20.0.
    h.stepWithMs(1, 50);  // 20 frames in 1000 ms
    EXPECT_EQ(overlay->text().rfind("FPS 20.0/24\rMS 50.0\r", 0), 0u) << overlay->text();
}

TEST(StatsOverlay, ReadsThisProcessMemory) {
    const rt::MemoryUse m = rt::processMemory();
    EXPECT_GT(m.currentMb, 0);
    EXPECT_GE(m.peakMb, m.currentMb);
}

}  // namespace
