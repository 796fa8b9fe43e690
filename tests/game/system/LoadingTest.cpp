#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"
#include "system/Loading.h"

namespace {

class LoadingTest : public ::testing::Test {
  protected:
    rt::Headless h;
    bool away = false;
    std::shared_ptr<Loading> curtain = std::make_shared<Loading>([this] { return away; });
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

TEST_F(LoadingTest, ParkedOffScreenUntilItClosesThenCentred) {
    h.step();
    EXPECT_EQ(curtain->currentFrame(), 1);
    EXPECT_FALSE(curtain->visible());
    EXPECT_DOUBLE_EQ(curtain->x(), -3000);
    root->addChild(curtain);
    curtain->startFadeOut();
    EXPECT_TRUE(curtain->visible());
    EXPECT_DOUBLE_EQ(curtain->x(), 320);
    EXPECT_DOUBLE_EQ(curtain->y(), 560);
}

TEST_F(LoadingTest, UnheldCurtainPlaysThroughRemovesItselfAndCallsBackOnlyWhenAsked) {
    h.step();
    root->addChild(curtain);
    curtain->startFadeOut();
    std::vector<int> frames;
    while (curtain->isShown() && frames.size() < 40) {
        h.step();
        frames.push_back(curtain->currentFrame());
    }
    EXPECT_EQ(frames.front(), 3);
    EXPECT_EQ(frames.back(), 18);
    EXPECT_FALSE(curtain->isShown());

    int called = 0;
    root->addChild(curtain);
    curtain->startFadeOut();
    h.step(8);  // frames 3 to 10
    EXPECT_TRUE(curtain->isFinishedFadeOut());
    curtain->keepFadeOut();
    h.step(5);
    EXPECT_EQ(curtain->currentFrame(), 11);  // held
    curtain->startFadeIn([&] { ++called; });
    h.step(10);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(curtain->isShown());
}

TEST_F(LoadingTest, ASecondCloseWhileOpeningStartsAgainFromFrameTwo) {
    h.step();
    root->addChild(curtain);
    curtain->startFadeOut();
    h.step(9);
    curtain->startFadeIn();
    h.step(3);
    EXPECT_TRUE(curtain->isFadingIn());
    curtain->startFadeOut();
    EXPECT_EQ(curtain->currentFrame(), 2);
    EXPECT_TRUE(curtain->isFadingOut());
}

TEST_F(LoadingTest, TurtlePicturesFollowTheStoryOnlyWhenReloaded) {
    auto* in = dynamic_cast<rt::MovieClip*>(curtain->getChildByName("_in"));
    ASSERT_NE(in, nullptr);
    auto* iru = in->getChildByName("kameIru");
    auto* fuzai = in->getChildByName("kameFuzai");
    curtain->reloadCMHaikei();
    EXPECT_TRUE(iru->visible());
    EXPECT_FALSE(fuzai->visible());
    away = true;
    EXPECT_TRUE(iru->visible());  // unchanged until the next reload
    curtain->reloadCMHaikei();
    EXPECT_FALSE(iru->visible());
    EXPECT_TRUE(fuzai->visible());
    curtain->changeToPreInter();
    EXPECT_EQ(in->currentFrame(), 2);
    curtain->changeToLoading();
    EXPECT_EQ(in->currentFrame(), 1);
}

}  // namespace
