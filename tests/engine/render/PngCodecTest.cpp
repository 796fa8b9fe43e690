/*
 * Encodes bitmaps to PNG and back, then feeds the decoder bytes that must make it throw
 * std::runtime_error. Many of the bad inputs start as a real encoded PNG with a few bytes patched
 * at fixed offsets. A changed header no longer matches its checksum, so pngClaiming patches the
 * size first and recomputes the checksum last. The size limit is tested from both sides: a side of
 * 8191 must decode and one of 8192 must not.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/PngCodec.h"

namespace {

TEST(PngCodec, RoundTripKeepsEveryPixelAndItsAlpha) {
    rt::BitmapData bd(7, 5, true, 0);
    // Red steps by 30 and green by 50, so no two pixels are alike and a swapped row or column
    // shows. Width and height differ for the same reason.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            bd.setPixel32(x, y, 0x80000000u | (uint32_t(x * 30) << 16) | (uint32_t(y * 50) << 8) | 0x11);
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

using Bytes = std::vector<uint8_t>;

uint32_t crc32(const uint8_t* p, std::size_t n) {
    uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The subtraction makes a mask: all ones when the low bit is set, zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

void putBigEndian(Bytes& b, std::size_t at, uint32_t v) {
    // No bounds check: at + 4 must not exceed b.size(). 20000 is 0x4e20 and is written as 00 00 4e
    // 20.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A real PNG of a small bitmap whose header then claims another size, with its checksum
// made right again so that only the size is wrong: the pixel data stays that of the small one.
Bytes pngClaiming(uint32_t width, uint32_t height) {
    rt::BitmapData bd(4, 4, true, 0x80ff0000);
    Bytes png = rt::encodePng(bd);
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    // The checksum covers the chunk's type and data but not its length: 4 + 13 bytes from offset
    // 12, ending just before the checksum at 29. It reads the new width and height, so it must
    // come after both.
    putBigEndian(png, 29, crc32(png.data() + 12, 4 + 13));
    return png;
}

Bytes bytesOf(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b.push_back(static_cast<uint8_t>(v));
    return b;
}

TEST(PngCodec, OnlyAReadablePngOfABitmapsSizeIsDecoded) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Bytes png = rt::encodePng(rt::BitmapData(4, 4, true, 0));
    Bytes cutShort(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    Bytes otherFirstChunk = png;
    std::memcpy(otherFirstChunk.data() + 12, "tEXt", 4);
    Bytes wrongChecksum = png;
    // Flipping all eight bits guarantees a byte that differs from the stored one.
    wrongChecksum[29] ^= 0xff;
    // A 1x1 GIF and a 1x1 BMP: formats the image library reads as well, but not PNG.
    const Bytes gif = bytesOf({'G',  'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0, 0, 0xff, 0xff,
                               0xff, ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, ';'});
    const Bytes bmp =
        bytesOf({'B', 'M', 58,   0,    0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,    0, 1,    0,
                 0,   0,   1,    0,    0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,    0, 0x13, 0x0b,
                 0,   0,   0x13, 0x0b, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 0xff, 0});
    // At four bytes a pixel 20000x20000 needs 1,600,000,000 bytes, which fits a signed 32-bit int;
    // 23171x23171 needs 2,147,580,964, which does not. 0xffffffff read as signed is -1, so a check
    // for large values alone would let it by.
    const Case cases[] = {
        {"nothing", {}},
        {"garbage", Bytes(64, 0x42)},
        {"the signature alone", Bytes(png.begin(), png.begin() + 8)},
        {"cut short", cutShort},
        {"another chunk first", otherFirstChunk},
        {"a damaged header", wrongChecksum},
        {"a GIF", gif},
        {"a BMP", bmp},
        {"no width", pngClaiming(0, 4)},
        {"no height", pngClaiming(4, 0)},
        {"one side past the longest", pngClaiming(8192, 1)},
        {"both sides allowed, too many pixels", pngClaiming(4097, 4097)},
        {"20000x20000", pngClaiming(20000, 20000)},
        {"23171x23171", pngClaiming(23171, 23171)},
        {"the largest width a header can give", pngClaiming(0xffffffffu, 0xffffffffu)},
        // The size is allowed, so the image library reads on and finds too little data.
        {"a header larger than its data", pngClaiming(64, 64)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The exception type matters: a std::bad_alloc from trying to allocate a claimed size
        // would fail the case.
        EXPECT_THROW(rt::decodePng(c.bytes), std::runtime_error);
    }
}

TEST(PngCodec, AnOversizedHeaderIsRefusedBeforeDecodingAndSaysWhy) {
    try {
        rt::decodePng(pngClaiming(20000, 20000));
        FAIL() << "decoded";
    } catch (const std::runtime_error& e) {
        // The data is that of a 4x4 bitmap, so decoding could fail later for lack of data too; the
        // size in the message tells the two refusals apart.
        EXPECT_NE(std::string(e.what()).find("20000x20000"), std::string::npos) << e.what();
    }
}

TEST(PngCodec, ThePicturesAtTheSizeLimitsDecode) {
    for (auto [w, h] : {std::pair{8191, 1}, std::pair{1, 8191}, std::pair{64, 48}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        rt::BitmapData bd(w, h, true, 0xff336699);
        auto back = rt::decodePng(rt::encodePng(bd));
        EXPECT_EQ(back->width(), w);
        EXPECT_EQ(back->height(), h);
        // The far corner is the last pixel stored, so a picture decoded only in part would not
        // match.
        EXPECT_EQ(back->getPixel32(w - 1, h - 1), 0xff336699u);
    }
}

}  // namespace
