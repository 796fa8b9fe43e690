#pragma once
// Dialogs over the real root (an in-memory world; no scene of its own looks at them): their
// buttons bind through the root's button manager and touch registry as in the game.
#include <gtest/gtest.h>

#include "ButtonManager.h"
#include "support/GameWorld.h"
#include "support/StubScene.h"
#include "support/Taps.h"
#include "system/MyClickManager.h"

namespace poptest {

using testsupport::tapOn;

class PopWorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainSettings s;
        s.titleSceneClass = SceneClass::of<testsupport::StubScene>("TitleScene");
        world.start(s);
        ASSERT_NE(world.startedScene<testsupport::StubScene>(), nullptr);
    }
    // Shows a dialog on the root, as its owner would.
    template <class P>
    void place(const std::shared_ptr<P>& pop) {
        world.root->addChild(pop);
    }
    rt::Headless& h() { return world.h; }
    MyClickManager& clicks() { return *world.root->myClickManager; }

    testsupport::GameWorld world;
};

}  // namespace poptest
