// The battle's drawings as its code uses them, from the shipped library: the harpoon drawn along the
// axis it is thrown along with its point where the code takes the tip, and every offer of a skip
// ticket showing the one counter that keeps its refill clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "mc/BattleFieldMC.h"

namespace {

using BF = BattleFieldMC;

// The harpoon clip at rest with the first harpoon's picture placed in `mori` as the aiming field
// places it, turned to a throw's rotation and drawn alone on the black stage.
class HarpoonArt : public ::testing::Test {
  protected:
    void SetUp() override {
        // Pictures declared by recipe are drawn only when a rasteriser is there as they are made.
        renderer = std::make_unique<rt::SdlRenderer>(h.runtime(), 640, 1120);
        auto& lib = rt::Library::of(h.runtime());
        harpoon = lib.createAs<rt::MovieClip>("BattleMoriMC");
        auto* holder = harpoon->getChildByName("mori")->asContainer();
        ASSERT_NE(holder, nullptr);
        holder->removeChildren();
        auto picture = std::make_shared<rt::Bitmap>(lib.bitmapData("parts_mori_001"));
        ASSERT_NE(picture->bitmapData(), nullptr);
        picture->setScale(2);
        picture->setX(BF::MORI_X);
        picture->setY(BF::MORI_Y);
        holder->addChild(picture);
        harpoon->setX(ORIGIN_X);
        harpoon->setY(ORIGIN_Y);
        rt::Stage::of(h.runtime()).addChild(harpoon);
    }
    void TearDown() override { renderer.reset(); }

    // The drawn harpoon measured against the axis of rotation `deg` (0 up, clockwise): the
    // farthest drawn point along the axis, its distance across it, and the widest distance across
    // the axis of any drawn point.
    struct Drawn {
        double pointAlong = -1e9, pointAcross = 0, widestAcross = 0;
        int pixels = 0;
    };
    Drawn drawnAt(double deg) {
        harpoon->setRotation(deg);
        renderer->renderFrame();
        const double a = deg * M_PI / 180;
        const double ux = std::sin(a), uy = -std::cos(a);  // along the axis, towards the tip
        Drawn d;
        for (int y = 0; y < 1120; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint32_t c = renderer->pixel(x, y);
                const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
                if (std::max({r, g, b}) < 48) continue;
                ++d.pixels;
                const double dx = x + 0.5 - ORIGIN_X, dy = y + 0.5 - ORIGIN_Y;
                const double along = dx * ux + dy * uy, across = dx * -uy + dy * ux;
                d.widestAcross = std::max(d.widestAcross, std::abs(across));
                if (along > d.pointAlong) {
                    d.pointAlong = along;
                    d.pointAcross = across;
                }
            }
        return d;
    }

    static constexpr double ORIGIN_X = 320, ORIGIN_Y = 620;
    rt::Headless h;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<rt::MovieClip> harpoon;
};

// The code throws the harpoon by turning the clip so that the point MORI_TIP up its axis meets the
// fish; the drawing must point the same way, its point on that spot.
TEST_F(HarpoonArt, TheDrawnPointLiesOnTheAxisTheHarpoonIsThrownAlong) {
    for (const double deg : {0.0, 24.0, -38.0, 90.0}) {
        SCOPED_TRACE(testing::Message() << "rotation " << deg);
        const Drawn d = drawnAt(deg);
        ASSERT_GT(d.pixels, 500) << "the harpoon is drawn";
        EXPECT_NEAR(d.pointAlong, BF::MORI_TIP, 3) << "the point stands MORI_TIP up the axis";
        EXPECT_NEAR(d.pointAcross, 0, 3) << "the point lies on the axis";
        EXPECT_LE(d.widestAcross, 20) << "the harpoon lies along the axis, not across it";
    }
}

// The hit flashes where the point is drawn.
TEST_F(HarpoonArt, TheHitFlashesOnThePoint) {
    harpoon->gotoAndStop(2);
    auto* spark = harpoon->getChildByName("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->x(), 0, 1e-9);
    EXPECT_NEAR(spark->y(), -BF::MORI_TIP, 1e-9);
    harpoon->gotoAndStop(1);
    EXPECT_NEAR(drawnAt(0).pointAlong, -spark->y(), 3);
}

// Each offer of a skip ticket places the one counter, built as the game's counter class with its
// stock and its refill clock; none draws a counter of its own.
TEST(SkipTicketCounterArt, EveryOfferOfATicketPlacesTheOneCounter) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    int offers = 0;
    for (const std::string& name : lib.symbolNames()) {
        for (const auto& child : lib.symbol(name)->children) {
            if (child.name != "skipTicketCounterMC") continue;
            ++offers;
            EXPECT_EQ(child.ref, "SkipTicketCounterMC") << name << " draws a counter of its own";
        }
    }
    EXPECT_GE(offers, 8) << "the gacha's two offers, the two bonuses, the chest, the recovery offer, the "
                            "quest reset and the defeat dialog";
    auto counter = lib.createAs<rt::MovieClip>("SkipTicketCounterMC");
    for (const char* part : {"stockText", "timeText"})
        EXPECT_NE(counter->getChildByName(part), nullptr) << part;
}

}  // namespace
