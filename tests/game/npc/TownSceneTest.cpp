// A street of the first seabed layer drawn as the player sees it: its backdrop, a signboard, a
// statue and the capsule machine, and the first layer's characters 2 to 25 with their own rows,
// after two seconds of wandering and pacing; below it one figure through a full turn. Written
// as town_scene.png in the test folder so that it can be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/platform/render/SdlRenderer.h"
#include "npc/NpcMCBase.h"
#include "support/CastWorld.h"

namespace {

constexpr int W = 640, H = 1120;

// The classes of the first layer's characters 2 to 25.
const char* const STREET[] = {"mobu_003",       "mobu_001",     "mobu_004", "mobu_007",   "mobu_005",
                              "mobu_008",       "NpcGonan_006", "mobu_015", "mobu_005",   "NpcSio_016",
                              "NpcHuguoji_015", "mobu_012",     "mobu_013", "NpcUmi_018", "NpcTetora_017",
                              "mobu_031",       "mobu_003",     "mobu_016", "mobu_015",   "mobu_022",
                              "mobu_025",       "mobu_008",     "mobu_004", "mobu_006"};

class TownSceneTest : public casttest::CastWorld {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), W, H);
        CastWorld::SetUp();
    }
    void TearDown() override { renderer.reset(); }
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(TownSceneTest, TheStreetFillsWithPeopleWhoMoveAndATurnShowsFourSides) {
    auto street = std::make_shared<rt::Sprite>();
    street->addChild(rt::Library::current().create("haikei_001"));
    auto put = [&](const char* symbol, const std::string& instance, double x, double y) {
        auto n = place<rt::DisplayObject>(symbol, instance, x, y);
        street->addChild(n);
        return n;
    };
    put("map_kanban_01", "checkObject_1", 80, 760);
    put("map_check_zizou_01", "checkObject_37", 560, 700);
    put("check_map_00_gacha", "checkObject_38", 600, 860);
    std::vector<std::shared_ptr<NpcMCBase>> people;
    for (int i = 0; i < 24; ++i) {
        const double x = 70 + (i % 6) * 100.0, y = 380 + (i / 6) * 150.0;
        people.push_back(
            std::dynamic_pointer_cast<NpcMCBase>(put(STREET[i], "character_" + std::to_string(i + 2), x, y)));
        ASSERT_TRUE(people.back()) << STREET[i];
        people.back()->setPropertyInfo(i + 2);
    }
    std::vector<rt::Point> before;
    for (auto& p : people) before.push_back({p->x(), p->y()});
    for (int f = 0; f < 48; ++f)
        for (auto& p : people) p->play_loop();
    int moved = 0;
    for (std::size_t i = 0; i < people.size(); ++i)
        moved += people[i]->x() != before[i].x || people[i]->y() != before[i].y;
    EXPECT_GT(moved, 3);   // the wanderers and pacers of the rows
    EXPECT_LT(moved, 24);  // and those who stand
    // One full turn, every second step, along the bottom.
    for (int k = 0; k < 10; ++k) {
        auto t = std::dynamic_pointer_cast<NpcMCBase>(put("NpcTakara_005", "", 40 + k * 62.0, 1100));
        t->changeKaiten1();
        for (int s = 0; s < k; ++s) t->animSyori();
        t->setScaleX(t->scaleX() * 0.7);
        t->setScaleY(0.7);
    }

    rt::BitmapData png(W, H, false, 0xFF000000);
    rt::Matrix identity;
    renderer->drawInto(png, *street, identity, nullptr, nullptr, true);
    const std::filesystem::path dir = VELMORA_TEST_TMP;
    std::filesystem::create_directories(dir);
    const auto bytes = rt::encodePng(png);
    std::ofstream out(dir / "town_scene.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The people stand out from the sea: skin-coloured pixels are on the picture.
    int skin = 0;
    for (int y = 300; y < 1000; ++y)
        for (int x = 0; x < W; ++x)
            if ((png.getPixel(x, y) & 0xFFFFFF) == 0xF6D2B0) ++skin;
    EXPECT_GT(skin, 200);
}

}  // namespace
