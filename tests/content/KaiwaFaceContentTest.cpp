// The faces of the conversation box: every icon number a conversation row names is a picture of
// the library, each speaker keeps one face and no two speakers share one, and no two faces look
// alike (their pictures differ over a good part of their area, not in a few pixels). The faces
// are written side by side to build/test-tmp/kaiwa/faces.png for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

constexpr int C_ICON = 5, C_NAME = 6;
const char* const FILES[] = {"KaiwaMobuData.txt",   "KaiwaStory1Data.txt", "KaiwaStory2Data.txt",
                             "KaiwaStory3Data.txt", "KaiwaStory4Data.txt", "KaiwaStory5Data.txt",
                             "KaiwaStory6Data.txt", "KaiwaCheckData.txt",  "KaiwaQuestData.txt"};

std::vector<std::vector<std::string>> rowsOf(const std::string& file) {
    std::vector<std::vector<std::string>> rows;
    const auto text = TextManager::installationDirectoryReader()("textfile/" + file);
    if (!text) return rows;
    std::istringstream in(*text);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line) && !line.empty() && line != "\r") {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream cs(line);
        while (std::getline(cs, cell, '\t')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

std::string iconName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "kaiwa_icon_%03d", n);
    return name;
}

// A face over a white ground, each pixel its colour, or none where only the face's own backdrop
// shows (the tint every face stands on, read at the inner corner): what remains is the figure.
using Look = std::vector<std::optional<std::array<double, 3>>>;
Look lookOf(const rt::BitmapData& b) {
    auto colour = [&b](int x, int y) {
        const uint32_t p = b.getPixel32(x, y);
        const double a = (p >> 24) / 255.0;
        std::array<double, 3> c{};
        for (int k = 0; k < 3; ++k) c[k] = a * ((p >> (16 - 8 * k)) & 0xff) + (1 - a) * 255;
        return c;
    };
    auto distance = [](const std::array<double, 3>& p, const std::array<double, 3>& q) {
        return std::sqrt(std::pow(p[0] - q[0], 2) + std::pow(p[1] - q[1], 2) + std::pow(p[2] - q[2], 2));
    };
    const auto backdrop = colour(6, 6);
    Look out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const auto c = colour(x, y);
            out.push_back(distance(c, backdrop) > 24 ? std::optional(c) : std::nullopt);
        }
    return out;
}

// The pixels in which two faces differ: a figure against the other's backdrop, or two figures of
// clearly different colours.
int differing(const Look& a, const Look& b) {
    int n = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].has_value() != b[k].has_value()) {
            ++n;
        } else if (a[k]) {
            double d = 0;
            for (int c = 0; c < 3; ++c) d += std::pow((*a[k])[c] - (*b[k])[c], 2);
            if (std::sqrt(d) > 48) ++n;
        }
    }
    return n;
}

TEST(KaiwaFaceContent, EverySpeakerHasAFaceOfItsOwnAndNoTwoFacesLookAlike) {
    rt::Headless h;
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);  // its rasteriser paints the drawn pictures
    const rt::Library& lib = rt::Library::of(h.runtime());
    std::map<std::string, std::set<int>> facesOf;  // speaker -> icon numbers
    std::map<int, std::set<std::string>> speakersOf;
    for (const char* file : FILES) {
        for (const auto& r : rowsOf(file)) {
            if (r.size() <= C_NAME) continue;
            const int icon = std::atoi(r[C_ICON].c_str());
            if (icon == 0) continue;
            EXPECT_TRUE(lib.hasBitmap(iconName(icon))) << file << ": " << r[C_NAME] << "'s face " << icon;
            facesOf[r[C_NAME]].insert(icon);
            speakersOf[icon].insert(r[C_NAME]);
        }
    }
    ASSERT_GE(speakersOf.size(), 50u) << "the people, the fish, the turtle and the professor have faces";
    for (const auto& [speaker, icons] : facesOf)
        EXPECT_EQ(icons.size(), 1u) << speaker << " has several faces";
    for (const auto& [icon, speakers] : speakersOf)
        EXPECT_EQ(speakers.size(), 1u)
            << "face " << icon << " is shared by " << *speakers.begin() << " and " << *speakers.rbegin();
    // Every speaker with a line has a face, but narration, which has no speaker.
    for (const char* file : FILES)
        for (const auto& r : rowsOf(file))
            if (r.size() > 8 && !r[C_NAME].empty() && !r[8].empty()) {
                EXPECT_NE(std::atoi(r[C_ICON].c_str()), 0)
                    << file << ": " << r[C_NAME] << " speaks without a face";
            }

    // No two faces alike: the figures (not their backdrops) differ over a tenth of the picture.
    std::map<int, Look> looks;
    for (const auto& [icon, speakers] : speakersOf) {
        auto b = lib.bitmapData(iconName(icon));
        ASSERT_NE(b, nullptr) << icon;
        looks[icon] = lookOf(*b);
    }
    int closest = 64 * 64;
    for (auto a = looks.begin(); a != looks.end(); ++a)
        for (auto b = std::next(a); b != looks.end(); ++b) {
            const int d = differing(a->second, b->second);
            closest = std::min(closest, d);
            EXPECT_GE(d, 64 * 64 / 10)
                << "faces " << a->first << " (" << *speakersOf[a->first].begin() << ") and " << b->first
                << " (" << *speakersOf[b->first].begin() << ") look alike";
        }
    RecordProperty("closestFaces", closest);

    // The faces side by side at twice their size, eight to a row, for a look.
    const int n = static_cast<int>(looks.size());
    rt::BitmapData sheet(8 * 136, ((n + 7) / 8) * 136, false, 0xFFFFFFFF);
    int k = 0;
    for (const auto& [icon, unused] : looks) {
        auto b = lib.bitmapData(iconName(icon));
        const int ox = (k % 8) * 136 + 4, oy = (k / 8) * 136 + 4;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const uint32_t p = b->getPixel32(x / 2, y / 2);
                const uint32_t a = p >> 24;
                uint32_t mixed = 0xFF000000;
                for (int c = 0; c < 3; ++c) {
                    const uint32_t v = (p >> (8 * c)) & 0xff;
                    mixed |= ((v * a + 255 * (255 - a)) / 255) << (8 * c);
                }
                sheet.setPixel32(ox + x, oy + y, mixed);
            }
        ++k;
    }
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "kaiwa";
    std::filesystem::create_directories(dir);
    const auto png = rt::encodePng(sheet);
    std::ofstream(dir / "faces.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace
