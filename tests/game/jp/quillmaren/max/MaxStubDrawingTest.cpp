/*
 * Draws the stub's banner and then its rewarded video through the SDL renderer and reads pixels
 * back. The game is one plain blue rectangle below the ads, so a pixel's colour tells which of
 * them is on top. Each half steps the runtime, renders a frame and saves it as a PNG before it
 * checks colours and counts dark pixels to see that text was drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "jp/quillmaren/max/MaxStub.h"
#include "jp/quillmaren/max/MaxStubBannerAdView.h"
#include "jp/quillmaren/max/MaxStubVideoAdView.h"
#include "support/Taps.h"

namespace {

using quillmaren::max::MaxAdViewPosition;
using quillmaren::max::MaxStub;

// Counts pixels by their lowest byte, which is blue in the 0xffRRGGBB values compared below.
// Bounds are cut to whole pixels, and the right and bottom edges are left out.
int darkPixels(const rt::SdlRenderer& r, const rt::Rectangle& area, uint32_t below) {
    int dark = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if ((r.pixel(x, y) & 0xff) < below) ++dark;
    return dark;
}

TEST(MaxStubDrawing, TheDummyVideoAndBannerAreDrawnOverTheGame) {
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "max-stub";
    std::filesystem::create_directories(dir);
    rt::Headless h;
    auto& stage = rt::Stage::of(h.runtime());
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    auto game = std::make_shared<rt::Sprite>();
    game->graphics().beginFill(0x2060a0);
    game->graphics().drawRect(0, 0, 640, 1120);
    // Index 0 puts the game behind the stage's other children, so the ads come out on top.
    stage.addChildAt(game, 0);

    MaxStub stub(h.runtime(), stage);
    stub.initialize();
    stub.initRewardedAd("rv-unit");
    stub.createBanner("banner-unit", MaxAdViewPosition::BOTTOM_CENTER);
    stub.showBanner("banner-unit");
    h.step();
    renderer.renderFrame();
    ASSERT_TRUE(renderer.savePng((dir / "banner.png").string()));
    EXPECT_EQ(renderer.pixel(5, 5), 0xff2060a0u) << "the game shows above the banner";
    // The banner starts at 70 % at the top centre of its half-dark area.
    EXPECT_EQ(renderer.pixel(320, 1022), 0xffddddddu);
    // The game's blue is 0xa0 and half of it about 0x50, so a byte below 0xa0 proves the darkening
    // without fixing its exact strength.
    const uint32_t area = renderer.pixel(20, 1110);
    EXPECT_LT(area & 0xff, 0xa0u) << "the area is the game darkened by half";
    EXPECT_GT(darkPixels(renderer, {96, 1020, 448, 70}, 0xc0), 50) << "the banner's texts are drawn";

    stub.showRewardedAd();
    h.step();
    renderer.renderFrame();
    ASSERT_TRUE(renderer.savePng((dir / "video.png").string()));
    EXPECT_EQ(renderer.pixel(5, 5), 0xffddddddu) << "the video covers the stage";
    auto& view = *stub.videoView();
    const rt::Rectangle reward = testsupport::stageBounds(view.rewardButton());
    EXPECT_EQ(renderer.pixel(static_cast<int>(reward.x + 20), static_cast<int>(reward.y + 1)), 0xff555555u)
        << "the button's outline";
    EXPECT_GT(darkPixels(renderer, reward, 0xa0), 100) << "the button's label";
    EXPECT_GT(darkPixels(renderer, testsupport::stageBounds(view.titleText()), 0xa0), 50);
}

}  // namespace
