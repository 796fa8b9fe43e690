// Every shipped field layout built from the library as the game builds it (figures, buildings and
// gates in their classes) and drawn whole at one eighth of its size, each backdrop tile laid in
// its cell, into test-tmp/field-overview/ for looking at. The drawing shows the world art: rock
// where no ground is, and the town's buildings stand where their rows put them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/platform/render/SdlRenderer.h"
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

}  // namespace
}  // namespace fieldtest
