#pragma once
// The seabed below the first layer as a player meets it, over the real root with the drawn places
// and the shipped tables: a save prepared at a story point, the scene of play asked for a field
// with the diver at a spot of it, and the frame saved as the window shows it.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "Main.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/PlaceWorld.h"
#include "system/SceneController.h"

namespace testsupport {

class DeepSeabedWorld : public PlaceWorld {
  protected:
    void SetUp() override { startGame(); }

    int row(int key) { return w.sm().getEventNoIndex(key); }
    int boss(int b) { return w.sm().bossStatVec.at(static_cast<std::size_t>(b)); }

    // The story as a player leaves it when `key` waits: every row before it ended and the rest
    // not begun, the lords of the first four shrines that the story has passed closed, every
    // area open, and the one-time review request, which a story that far would have shown,
    // already answered.
    void storyAt(int key) {
        using SM = StatusManager;
        w.sm().review = 1;
        auto& st = w.sm().eventStatusVec;
        for (int r = 1; r < row(key); ++r) st[static_cast<std::size_t>(r)] = SM::EVENT_STAT_END;
        st[static_cast<std::size_t>(row(key))] = SM::EVENT_STAT_HASSEI;
        for (std::size_t r = static_cast<std::size_t>(row(key)) + 1; r < st.size(); ++r)
            st[r] = SM::EVENT_STAT_HASSEIMAE;
        struct Passed {
            int boss, afterKey;
        };
        for (auto [b, after] : {Passed{1, 22}, Passed{2, 25}, Passed{3, 36}, Passed{4, 38}})
            if (row(key) > row(after)) w.sm().setBossStat(b, SM::BOSS_STAT_END);
        for (int l = 1; l <= 60; ++l)
            w.sm().areaKaihouVec.at(static_cast<std::size_t>(l)) = SM::AREA_KAIHOU_ATO;
    }
    // The scene of play asked for a field with the diver at (x, y) of it, in area `area`, with
    // the area's own music.
    void askFor(int fieldNo, double x, double y, int area) {
        w.pro().moveSelectField(fieldNo, {320 - x, 530 - y, x, y, x, y});
        w.pro().changeArea(area);
        w.pro().currentBGMName = "";
        w.root->sceneController->toScene(w.root->mainSceneClass);
    }
    void playAt(int fieldNo, double x, double y, int area, int settle = 30) {
        askFor(fieldNo, x, y, area);
        arrived(fieldNo, settle);
    }

    // The frame as the window shows it, for a look at the place.
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "deep-layers-screens";
        std::filesystem::create_directories(dir);
        const auto file = dir / name;
        EXPECT_TRUE(renderer.savePng(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
};

}  // namespace testsupport
