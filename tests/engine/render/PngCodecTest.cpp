#include "engine/display/PngCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(PngCodec, RoundTripKeepsEveryPixelAndItsAlpha) {
    rt::BitmapData bd(7, 5, true, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) bd.setPixel32(x, y, 0x80000000u | (uint32_t(x * 30) << 16) | (uint32_t(y * 50) << 8) | 0x11);
    bd.setPixel32(3, 2, 0xff123456);
    auto png = rt::encodePng(bd);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    auto back = rt::decodePng(png);
    ASSERT_EQ(back->width(), 7);
    ASSERT_EQ(back->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(back->getPixel32(x, y), bd.getPixel32(x, y)) << x << "," << y;
}

TEST(PngCodec, GarbageIsRefusedWithAClearError) {
    std::vector<uint8_t> junk(64, 0x42);
    EXPECT_THROW(rt::decodePng(junk), std::runtime_error);
}

}  // namespace
