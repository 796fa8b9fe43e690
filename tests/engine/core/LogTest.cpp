/*
 * Checks that a LogCapture takes lines away from the current sink and gives them back to it when
 * its scope ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, CaptureCollectsLinesAndRestoresPreviousSink) {
    std::vector<std::string> outer;
    auto prev = rt::Log::setSink([&](rt::LogLevel, std::string_view l) { outer.emplace_back(l); });
    {
        rt::LogCapture cap;
        rt::Log::warning("inside");
        EXPECT_TRUE(cap.contains("insi"));
        EXPECT_TRUE(outer.empty());
    }
    rt::Log::info("after");
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
    // The sink refers to the local vector, so it must not stay installed.
    rt::Log::setSink(std::move(prev));
}
