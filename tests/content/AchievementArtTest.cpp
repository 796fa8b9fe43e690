// The achievements' pictures from the shipped library, as the licence card shows them: each
// family of achievements has a picture of its own outline (a player tells the encyclopedia from
// the capsule machine by its shape, not only by a colour or a number), the tiers of one family
// differ, and the picture of an achievement not yet earned is the earned one's shadow. A sheet
// of all of them is written under the test folder (achievements/pictures.png) to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

constexpr int ACHIEVEMENTS = 56;

std::string pictureName(int n, bool earned) {
    char b[32];
    std::snprintf(b, sizeof b, "zisseki_%03d_%s", n, earned ? "a" : "b");
    return b;
}

// Which pixels the picture covers (alpha above half).
std::vector<bool> outline(const rt::BitmapData& b) {
    std::vector<bool> out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) out.push_back((b.getPixel32(x, y) >> 24) > 0x80);
    return out;
}

int differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

// The family of an achievement: its five tiers, or one of its own from 51 on.
int familyOf(int n) {
    return n <= 50 ? (n - 1) / 5 : n;
}

class AchievementArt : public ::testing::Test {
  protected:
    std::shared_ptr<rt::BitmapData> picture(int n, bool earned) {
        const std::string name = pictureName(n, earned);
        EXPECT_TRUE(lib.hasBitmap(name)) << name;
        return lib.hasBitmap(name) ? lib.bitmapData(name) : nullptr;
    }
    // A sheet of every picture under the test folder, to look at: earned above, shadow below,
    // each doubled.
    void writeSheet() {
        constexpr int K = 2, CELL = 64 * K + 8, PER_ROW = 8;
        const int rows = (ACHIEVEMENTS + PER_ROW - 1) / PER_ROW;
        rt::BitmapData sheet(PER_ROW * CELL, rows * 2 * CELL, false, 0xFF203040);
        for (int n = 1; n <= ACHIEVEMENTS; ++n)
            for (int k = 0; k < 2; ++k) {
                auto pic = picture(n, k == 0);
                if (!pic) continue;
                const int left = ((n - 1) % PER_ROW) * CELL + 4,
                          top = (((n - 1) / PER_ROW) * 2 + k) * CELL + 4;
                for (int y = 0; y < 64 * K; ++y)
                    for (int x = 0; x < 64 * K; ++x) {
                        const uint32_t p = pic->getPixel32(x / K, y / K);
                        if ((p >> 24) > 0x80) sheet.setPixel32(left + x, top + y, p | 0xFF000000);
                    }
            }
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "achievements";
        std::filesystem::create_directories(dir);
        const auto png = rt::encodePng(sheet);
        std::ofstream out(dir / "pictures.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    rt::Headless h;
    rt::SdlRenderer renderer{h.runtime(), 64, 64};  // paints the drawn bitmaps
    rt::Library& lib = rt::Library::of(h.runtime());
};

// One colour, to the rounding of the painter, over every opaque point: how many points differ.
int pointsOfOtherColours(const rt::BitmapData& b) {
    std::optional<uint32_t> first;
    int others = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const uint32_t p = b.getPixel32(x, y);
            if ((p >> 24) != 0xFF) continue;
            if (!first) first = p;
            for (int shift : {0, 8, 16})
                if (std::abs(int((p >> shift) & 0xFF) - int((*first >> shift) & 0xFF)) > 4) {
                    ++others;
                    break;
                }
        }
    return others;
}

TEST_F(AchievementArt, EachFamilyHasAPictureOfItsOwnOutlineShownAsItsShadowUntilEarned) {
    // An outline per family, taken from its first achievement; a family's outline stands apart
    // from every other family's by a good part of the picture.
    std::vector<std::pair<int, std::vector<bool>>> families;
    std::set<std::vector<uint32_t>> seen;
    for (int n = 1; n <= ACHIEVEMENTS; ++n) {
        SCOPED_TRACE("achievement " + std::to_string(n));
        auto pic = picture(n, true), shadow = picture(n, false);
        ASSERT_NE(pic, nullptr);
        ASSERT_NE(shadow, nullptr);
        std::vector<uint32_t> pixels;
        std::set<uint32_t> colours;
        for (int y = 0; y < pic->height(); ++y)
            for (int x = 0; x < pic->width(); ++x) {
                pixels.push_back(pic->getPixel32(x, y));
                if ((pixels.back() >> 24) > 0x80) colours.insert(pixels.back() & 0xF0F0F0);
            }
        EXPECT_TRUE(seen.insert(pixels).second) << "it looks like another";
        EXPECT_GE(colours.size(), 3u) << "it is drawn in fewer than three colours";
        if (families.empty() || families.back().first != familyOf(n))
            families.push_back({familyOf(n), outline(*pic)});
        // Not yet earned: the same outline in one dark colour.
        EXPECT_LT(differing(outline(*pic), outline(*shadow)), 8)
            << "the shadow's outline is not the picture's";
        EXPECT_EQ(pointsOfOtherColours(*shadow), 0) << "the shadow shows colours";
    }
    const int area = 64 * 64;
    for (std::size_t i = 0; i < families.size(); ++i)
        for (std::size_t j = i + 1; j < families.size(); ++j)
            EXPECT_GT(differing(families[i].second, families[j].second), area / 20)
                << "the pictures of families " << families[i].first << " and " << families[j].first
                << " have the same outline";
    writeSheet();
}

}  // namespace
