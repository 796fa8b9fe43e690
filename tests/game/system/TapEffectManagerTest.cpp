/*
 * Drives the tap effect manager with simulated taps on a headless stage and checks which pooled
 * effects run, where, and for how long. The fixture puts a root on the stage and loads a small
 * effect clip, and each test builds its own manager over that root, which fills it with the pool
 * of effects. A tap then passes the covers check, takes an effect from the pool and lets it play
 * to its last frame, so the tests must step frames to see one end. The shared curtain flag stands
 * in for a loading screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Library.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "system/TapEffectManager.h"

namespace {

// A root on the stage with a full-screen background, and an effect clip of 24 frames
// that stops on its last.
class TapEffects : public ::testing::Test {
  protected:
    // stage is a reference obtained from h, so h has to be declared before it.
    TapEffects() : stage(rt::Stage::of(h.runtime())) {
        h.runtime()
            .provide(std::make_shared<rt::Library>())
            .loadJson(R"({"symbols": [{"name": "EffectMC", "frames": 24, "scripts": {"24": ["stop"]},
                          "draw": [{"fill": "#FFFFFF"}, {"circle": [0, 0, 30]}]}]})",
                      "test");
        root = std::make_shared<rt::Sprite>();
        root->graphics().beginFill(0);
        root->graphics().drawRect(0, 0, 640, 1120);
        stage.addChild(root);
    }
    // Runs before the members are destroyed, so the root leaves the stage while h and the stage
    // still exist.
    ~TapEffects() override { stage.removeChildren(); }

    TapEffectManager::Covers covers() {
        TapEffectManager::Covers c;
        // Captures the fixture and reads curtain at each call, so a test can change it after the
        // manager is built.
        c.isLoadingShown = [this] { return curtain; };
        return c;
    }
    int shown(const TapEffectManager& m) const {
        int n = 0;
        // Effects are numbered from 1, not 0; isDisp() adds 1 for each one running.
        for (int i = 1; i <= TapEffectManager::TAP_EFFECT_MAX; ++i) n += m.effect(i)->isDisp();
        return n;
    }

    rt::Headless h;
    rt::Stage& stage;
    std::shared_ptr<rt::Sprite> root;
    bool curtain = false;
};

TEST_F(TapEffects, PoolIsParkedHiddenOnItsLastFrame) {
    TapEffectManager m(*root, covers());
    m.effectDisable();  // as the application root does right after building it
    EXPECT_EQ(root->numChildren(), 30);
    EXPECT_FALSE(m.isEffectEnabled());
    for (int i = 1; i <= 30; ++i) {
        EXPECT_FALSE(m.effect(i)->visible());
        EXPECT_EQ(m.effect(i)->currentFrame(), 24);
        // x = 2000 lies far outside the 640 wide background.
        EXPECT_DOUBLE_EQ(m.effect(i)->x(), 2000);
    }
    h.tap(100, 100);
    h.step(2);
    EXPECT_EQ(shown(m), 0) << "switched off, taps are not heard";
}

TEST_F(TapEffects, TapStartsOneEffectOnTopThatHidesItselfAfterItsLastFrame) {
    TapEffectManager m(*root, covers());
    auto screen = std::make_shared<rt::Sprite>();
    root->addChild(screen);  // a screen added after the manager
    h.tap(100, 200);
    EXPECT_EQ(shown(m), 1);
    EffectMC* e = m.effect(1);
    EXPECT_TRUE(e->visible());
    EXPECT_DOUBLE_EQ(e->x(), 100);
    EXPECT_DOUBLE_EQ(e->y(), 200);
    // Last index means topmost: the effect has moved above the screen, which was added after the
    // pool.
    EXPECT_EQ(root->getChildIndex(e), root->numChildren() - 1);
    // After 22 frames the 24-frame clip still runs; two more bring it to its end.
    h.step(22);
    EXPECT_TRUE(e->isDisp());
    h.step(2);
    EXPECT_FALSE(e->isDisp());
    EXPECT_FALSE(e->visible());
}

TEST_F(TapEffects, SeveralTapsInOneFrameStartOneEffectAtTheLast) {
    TapEffectManager m(*root, covers());
    for (double x : {10.0, 20.0, 30.0}) {
        h.pointerDown(x, 50);
        h.pointerUp(x, 50);
    }
    h.step();
    EXPECT_EQ(shown(m), 1);
    // The presses at 10 and 20 leave no effect of their own; only the position 30 counts.
    EXPECT_DOUBLE_EQ(m.effect(1)->x(), 30);
}

TEST_F(TapEffects, CoveredTapStartsNothingAndIsNotKept) {
    TapEffectManager m(*root, covers());
    curtain = true;
    h.tap(100, 100);
    // The curtain opens before the frames are stepped, so a tap that had merely been postponed
    // would show up now.
    curtain = false;
    h.step(3);
    EXPECT_EQ(shown(m), 0);
}

TEST_F(TapEffects, SwitchingOffHidesRunningEffects) {
    TapEffectManager m(*root, covers());
    h.tap(100, 100);
    h.tap(200, 100);
    // Separate h.tap calls take separate effects, unlike presses made within one frame.
    EXPECT_EQ(shown(m), 2);
    m.effectDisable();
    EXPECT_EQ(shown(m), 0);
    EXPECT_FALSE(m.effect(2)->visible());
    h.tap(100, 100);
    EXPECT_EQ(shown(m), 0);
}

// The effects stay in the root after their manager is gone; taps and frames then start none.
TEST_F(TapEffects, TapsAfterTheManagerIsGoneStartNoEffect) {
    { TapEffectManager m(*root, covers()); }
    h.tap(100, 100);
    h.step(3);
    ASSERT_EQ(root->numChildren(), TapEffectManager::TAP_EFFECT_MAX);
    for (int i = 0; i < root->numChildren(); ++i) EXPECT_FALSE(root->getChildAt(i)->visible()) << i;
}

}  // namespace
