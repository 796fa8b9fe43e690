// Every shipped field layout built from the library as the game builds it (figures, buildings and
// gates in their classes) and drawn whole at one eighth of its size, each backdrop tile laid in
// its cell, into test-tmp/field-overview/ for looking at. The drawing shows the world art: rock
// where no ground is, and the town's buildings stand where their rows put them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

class FieldOverviewRender : public FieldWorld {};

TEST_F(FieldOverviewRender, EachLayoutDrawsAtOneEighth) {
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "field-overview";
    std::filesystem::create_directories(dir);
    constexpr double SCALE = 0.125;
    for (int no = 1; no <= static_cast<int>(FIELD_TAGS.size()); ++no) {
        select(no);
        const std::string layout = "FIELD_" + std::string(FIELD_TAGS[static_cast<std::size_t>(no - 1)]);
        auto clip = rt::Library::of(w.h.runtime()).create(layout);
        ASSERT_TRUE(clip) << layout;
        auto* box = clip->asContainer();
        ASSERT_TRUE(box) << layout;
        const int cols = pro().dataTables.getFieldDataMaxTileX(no),
                  rows = pro().dataTables.getFieldDataMaxTileY(no);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                if (auto* tile =
                        box->getChildByName("haikei_" + std::to_string(r) + "_" + std::to_string(c))) {
                    // the still backdrop is a picture of 640 x 1270 from y -75; stretched over its cell
                    tile->setX((c - 1) * 640.0);
                    tile->setY((r - 1) * 1420.0 + 75 * 1420.0 / 1270);
                    tile->setScaleY(1420.0 / 1270);
                }
        clip->setScaleX(SCALE);
        clip->setScaleY(SCALE);
        w.root->addChild(clip);
        const int width = static_cast<int>(cols * 640 * SCALE),
                  height = static_cast<int>(rows * 1420 * SCALE);
        rt::SdlRenderer renderer(w.h.runtime(), width, height);
        rt::View view;
        view.visible = rt::Rectangle(0, 0, width, height);
        renderer.setView(view);
        renderer.renderFrame();
        ASSERT_TRUE(renderer.savePng((dir / (layout + ".png")).string())) << layout;
        if (layout == "FIELD_KAITEI") {
            // rock between the upper and the lower band of the first layer (x 7500, y 2800)
            const uint32_t rock =
                renderer.pixel(static_cast<int>(7500 * SCALE), static_cast<int>(2800 * SCALE));
            EXPECT_EQ(rock & 0xFFFFFF, 0x5B5348u) << std::hex << rock;
            // the sky above the sea surface
            const uint32_t sky =
                renderer.pixel(static_cast<int>(5000 * SCALE), static_cast<int>(300 * SCALE));
            EXPECT_GT(sky & 0xFF, 0xD0u) << std::hex << sky;
        }
        w.root->removeChild(clip.get());
    }
}

// A few places at full size as the player sees them: the screen around the diver's arrival.
TEST_F(FieldOverviewRender, ArrivalsDrawAtFullSize) {
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "field-overview";
    std::filesystem::create_directories(dir);
    struct Shot {
        int field;
        double x, y;  // the diver's feet, drawn at (320, 530)
        std::string name;
    };
    const std::vector<Shot> shots = {{1, 4000, 3400, "town"},        {1, 1143, 900, "surface"},
                                     {1, 6406, 3300, "big-pipe"},    {3, 316.9, 947.15, "house"},
                                     {5, 900, 947.15, "shrine"},     {14, 320, 1600, "ladder"},
                                     {16, 4500, 800, "layer3-town"}, {26, 2600, 2100, "layer4"},
                                     {35, 1600, 2200, "altar"},      {37, 1982.6, 843.8, "laboratory"}};
    for (const auto& s : shots) {
        select(s.field);
        const std::string layout = "FIELD_" + std::string(FIELD_TAGS[static_cast<std::size_t>(s.field - 1)]);
        auto clip = rt::Library::of(w.h.runtime()).create(layout);
        ASSERT_TRUE(clip) << layout;
        auto* box = clip->asContainer();
        // the backdrop of the diver's cell behind the field, as the backdrop component shows it
        const int col = static_cast<int>(std::ceil(s.x / 640)), row = static_cast<int>(std::ceil(s.y / 1420));
        auto tile = box->getChildByName("haikei_" + std::to_string(row) + "_" + std::to_string(col));
        ASSERT_TRUE(tile) << layout;
        auto picture = rt::Library::of(w.h.runtime()).create(FIELD_BASE::className(*tile));
        w.root->addChild(picture);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 16; ++c)
                if (auto* t = box->getChildByName("haikei_" + std::to_string(r) + "_" + std::to_string(c)))
                    t->setVisible(false);
        if (auto* p = box->getChildByName("_playerMC")) {
            p->setX(s.x);
            p->setY(s.y);
        }
        clip->setX(320 - s.x);
        clip->setY(530 - s.y);
        w.root->addChild(clip);
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        ASSERT_TRUE(renderer.savePng((dir / (layout + "-" + s.name + ".png")).string()));
        w.root->removeChild(clip.get());
        w.root->removeChild(picture.get());
    }
}

}  // namespace
}  // namespace fieldtest
