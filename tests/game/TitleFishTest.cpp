// The title built through the real application root shows six swimming field fish.
#include <filesystem>

#include "engine/platform/render/SdlRenderer.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"
#include "support/FishWorld.h"

namespace {

// Bitmaps declared by recipe are drawn only when a rasteriser is there as they are first made,
// so the renderer comes before the root.
class TitleFishTest : public fishtest::FishWorld {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        FishWorld::SetUp();
    }
    void TearDown() override { renderer.reset(); }
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(TitleFishTest, TitleShowsSixFishThatFadeInAndSwim) {
    std::vector<EnemyMC*> fish;
    std::vector<double> startX, startY;
    for (int i = 0; i < TitleScene::DISP_FISH_MAX; ++i) {
        auto* e = dynamic_cast<EnemyMC*>(title->fishVec[static_cast<std::size_t>(i)].get());
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->parent(), title->titleMC.get());
        EXPECT_EQ(e->syozokuEnemyPointNo, 1);
        EXPECT_NE(e->moveHoukou, EnemyMC::HOUKOU_KAITEI);
        fish.push_back(e);
        startX.push_back(e->x());
        startY.push_back(e->y());
    }
    EXPECT_EQ(title->fishVec[6], nullptr);
    w.h.step(60);  // well past the fade and the longest first wait
    int moved = 0;
    for (std::size_t i = 0; i < fish.size(); ++i) {
        EXPECT_EQ(fish[i]->alpha(), 1) << i;
        EXPECT_FALSE(fish[i]->fishElementMC->scopeDispMC->visible()) << i;
        if (fish[i]->x() != startX[i] || fish[i]->y() != startY[i]) ++moved;
    }
    EXPECT_EQ(moved, 6);

    const auto dir = std::filesystem::path(VELMORA_TEST_TMP);
    std::filesystem::create_directories(dir);
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "title-fish.png").string()));
}

}  // namespace
