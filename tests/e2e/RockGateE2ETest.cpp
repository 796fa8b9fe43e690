// A rock that closes a way on the fifth layer is paid for by touch, shown opening, and the diver
// swims through the opened way with the pad on the same visit.
#include <gtest/gtest.h>

#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "building/BuildingMCBase.h"
#include "field/FieldPlace.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/PadWalk.h"
#include "support/PlaceWorld.h"
#include "support/Taps.h"

namespace {

class RockGateE2E : public testsupport::PlaceWorld {
  protected:
    // The diver 220 px west of the floor's first rock, the story past the key that opens its
    // gates (the abyss's rumour waiting).
    void SetUp() override {
        startGame();
        storyAt(85, 5);
        playAt(35, kRockX - 220, kRockY, 40);
        ASSERT_NE(field, nullptr);
        rock = field->gateVec.at(1).get();
        ASSERT_EQ(rock->stat, BuildingMCBase::STAT_LOCK);
        ASSERT_TRUE(rock->gateIwaFlg);
        ASSERT_NEAR(rock->x(), kRockX, 1);
    }

    // Walks up to the rock with the pad and pays its price with the confirmation's yes.
    void payTheRock() {
        w.sm().money = 5000;
        ASSERT_TRUE(testsupport::walkAround(
            w.h, *field, rock->x(), rock->y(), [&] { return scene->kaihouKakuninPop != nullptr; }, 600));
        ASSERT_EQ(scene->kaihouKakuninPop->money, 3000);
        w.h.step(10);
        testsupport::tapOn(w.h, *scene->kaihouKakuninPop->yesBtn);
        w.h.step();
        ASSERT_NE(scene->kaihouEnsyutuPop, nullptr);
        EXPECT_EQ(w.sm().money, 2000);
        for (int i = 0; i < 20 && scene->kaihouKakuninPop; ++i) w.h.step();
        ASSERT_EQ(scene->kaihouKakuninPop, nullptr);
        w.h.step(10);
        ASSERT_NE(scene->kaihouEnsyutuPop, nullptr) << "the show still plays";
    }

    // Leans the held pad at (320, 700) east for a frame.
    void leanEast() {
        w.h.pointerMove(380, 700);
        w.h.step();
    }

    bool beyondTheRock() const { return field->playerX() > rock->x() + 100; }

    static constexpr double kRockX = 3806.6, kRockY = 800;
    BuildingMCBase* rock = nullptr;
};

TEST_F(RockGateE2E, APressLiftedDuringTheShowAsksNothingAndANewPressWalksThrough) {
    ASSERT_NO_FATAL_FAILURE(payTheRock());
    w.h.pointerDown(320, 700);
    leanEast();
    leanEast();
    w.h.pointerUp(380, 700);
    w.h.step();
    ASSERT_NE(scene->kaihouEnsyutuPop, nullptr) << "lifted while the show plays";
    for (int i = 0; i < 600 && scene->kaihouEnsyutuPop; ++i) w.h.step();
    ASSERT_EQ(scene->kaihouEnsyutuPop, nullptr);
    const double x = field->playerX(), y = field->playerY();
    w.h.step(20);
    EXPECT_EQ(scene->moveFlg, 0);
    EXPECT_FALSE(scene->yubiPadMC->visible());
    EXPECT_DOUBLE_EQ(field->playerX(), x) << "a lifted finger walks nobody";
    EXPECT_DOUBLE_EQ(field->playerY(), y);
    EXPECT_TRUE(testsupport::walkTowards(
        w.h, *field, rock->x() + 300, rock->y(), [&] { return beyondTheRock(); }, 240))
        << "the opened way is passable on this same visit";
}

}  // namespace
