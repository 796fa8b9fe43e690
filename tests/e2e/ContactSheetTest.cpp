// The contact sheet: every field of the game as the scene of play shows it on arrival, one PNG
// each under build/test-tmp/screens/, and a grid of them all (screens/fields.png) to look over
// at a glance. Each screen must show a drawn place: many colours, not one flat fill.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "MainScene.h"
#include "Tables.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/Stage.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;

constexpr int SCREEN_W = 640, SCREEN_H = 1120;
constexpr int THUMB_W = 160, THUMB_H = 280, COLUMNS = 7;

class ContactSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(VELMORA_TEST_TMP) / "screens";
        fs::create_directories(dir);
    }
    fs::path dir;
};

// A quarter-size copy of a screen at (left, top) of the sheet: each pixel the mean of 4 × 4.
void shrinkInto(const rt::BitmapData& screen, rt::BitmapData& sheet, int left, int top) {
    constexpr int K = SCREEN_W / THUMB_W;
    for (int y = 0; y < THUMB_H; ++y)
        for (int x = 0; x < THUMB_W; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int dy = 0; dy < K; ++dy)
                for (int dx = 0; dx < K; ++dx) {
                    const uint32_t p = screen.getPixel32(x * K + dx, y * K + dy);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                }
            constexpr uint32_t n = K * K;
            sheet.setPixel32(left + x, top + y, 0xFF000000 | (r / n) << 16 | (g / n) << 8 | (b / n));
        }
}

// The field's first area row gives where a visit starts, as the game's --field switch does.
void placeOn(Main& root, int fieldNo) {
    Tables& t = root.pro->dataTables;
    const int row = t.getFieldAreaDataFieldNoMatchIndex(fieldNo);
    Pro::Position pos{0, 0, 320, 600, 320, 600};
    if (row > 0)
        pos = {t.getFieldAreaDataFieldX(row),  t.getFieldAreaDataFieldY(row), t.getFieldAreaDataPlayerX(row),
               t.getFieldAreaDataPlayerY(row), t.getFieldAreaDataDefX(row),   t.getFieldAreaDataDefY(row)};
    root.pro->moveSelectField(fieldNo, pos);
    if (row > 0) root.pro->changeArea(t.getFieldAreaDataAreaNo(row), 1);
}

TEST_F(ContactSheet, EveryFieldShowsADrawnPlaceOnArrival) {
#if defined(__SANITIZE_ADDRESS__)
    // 49 scenes drawn in full take many minutes under the address checker; the plain build draws
    // the sheet, and the scenes' construction is checked there by the other scene tests.
    GTEST_SKIP() << "drawn by the plain build";
#endif
    const int fields = static_cast<int>(std::size(FIELD_TAGS));
    const int rows = (fields + COLUMNS - 1) / COLUMNS;
    auto grid = std::make_shared<rt::BitmapData>(COLUMNS * THUMB_W, rows * THUMB_H, false, 0xFF101820);
    for (int fieldNo = 1; fieldNo <= fields; ++fieldNo) {
        const std::string tag(FIELD_TAGS[static_cast<std::size_t>(fieldNo - 1)]);
        SCOPED_TRACE("field " + std::to_string(fieldNo) + " " + tag);
        testsupport::GameWorld w;
        rt::SdlRenderer renderer(w.h.runtime(), SCREEN_W, SCREEN_H);
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        // A diver past the opening, so nothing stands in front of the place.
        w.sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
        for (int key = 1; key <= 16; ++key)
            w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] =
                StatusManager::EVENT_STAT_END;
        placeOn(*w.root, fieldNo);
        w.root->sceneController->toScene(w.root->mainSceneClass);
        ASSERT_NE(w.startedScene<MainScene>(), nullptr);
        w.h.step(30);
        renderer.renderFrame();
        char name[64];
        std::snprintf(name, sizeof name, "field-%02d-%s.png", fieldNo, tag.c_str());
        EXPECT_TRUE(renderer.savePng((dir / name).string()));

        // A drawn place: the middle of the screen (under the header, above the footer) has
        // many colours.
        std::set<uint32_t> colours;
        for (int y = 200; y < 900; y += 7)
            for (int x = 0; x < SCREEN_W; x += 7) colours.insert(renderer.pixel(x, y) & 0xFFF0F0F0);
        EXPECT_GT(colours.size(), 12u);

        // Its thumbnail in the grid, from the PNG as written.
        std::ifstream png(dir / name, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)),
                                         std::istreambuf_iterator<char>());
        auto shot = rt::decodePng(bytes);
        ASSERT_EQ(shot->width(), SCREEN_W);
        const int i = fieldNo - 1;
        shrinkInto(*shot, *grid, (i % COLUMNS) * THUMB_W, (i / COLUMNS) * THUMB_H);
    }
    const auto sheet = rt::encodePng(*grid);
    std::ofstream out(dir / "fields.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(sheet.data()), static_cast<std::streamsize>(sheet.size()));
    EXPECT_TRUE(out.good());
}

}  // namespace
