// A field fixture drawn headless: the diver held at the screen point, what stands around him
// shown and what lies beyond his 3 x 3 tiles culled.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/render/SdlRenderer.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

class FieldRenderTest : public FieldWorld {};

TEST_F(FieldRenderTest, TheDiverStandsAtTheScreenPointAmongWhatIsShown) {
    select(1);  // 16 x 3
    auto t = figures();
    t.insert(t.end(), {{"rock", "test_map_rock", 520, 760},
                       {"far_rock", "test_map_rock", 2100, 760},  // column 4: culled
                       {"tatemono_1", "test_tatemono", 160, 600},
                       {"gate_1", "test_gate", 700, 900},
                       {"character_1", "test_chara", 420, 900}});
    field = build("test_render", 16, 3, t);
    // The backdrop component stands in: the diver's tile behind the field.
    auto tile = field->haikeiVec[1][1];
    w.root->addChildAt(tile, w.root->getChildIndex(field.get()));
    for (int i = 0; i < 12; ++i) {
        field->moveField(110, 0.35);  // down and to the right
        tile->setX(field->x());
        tile->setY(field->y());
        field->play_loop();
        field->dispControl();
    }
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "field-shots";
    std::filesystem::create_directories(dir);
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
    renderer.renderFrame();
    ASSERT_TRUE(renderer.savePng((dir / "field-walk.png").string()));

    // The diver's body (60 x 120 above his feet) is drawn around (320, 530).
    EXPECT_EQ(renderer.pixel(320, 500) & 0xFFFFFF, 0xF6AE2Du);
    EXPECT_FALSE(field->getChildByName("far_rock")->visible());
    EXPECT_TRUE(field->getChildByName("rock")->visible());
}

}  // namespace
}  // namespace fieldtest
