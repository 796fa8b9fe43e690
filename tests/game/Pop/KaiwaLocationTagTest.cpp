// The location banner tags: "location_disp" hides the text box, shows the banner and waits until
// it has faded to half; "location_disp_next" goes on at once while the banner runs.
#include <gtest/gtest.h>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// Plays a short written conversation through a real KaiwaBoxPop, with KaiwaOwnerDouble in the
// scene's place. open() types out the first row and presses next, so a test begins just after the
// box has met the tag row. From there frames() drives both sides, stepping the world and then
// letting the owner poll the box.
class KaiwaLocationTag : public ::testing::Test {
  protected:
    void open(const char* tag) {
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable({storyRow("", "着いたよ"),
                                                          storyRow(tag, "見せない", "2,0,11"),
                                                          storyRow("", "にぎやかだね"),
                                                          {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
        world.start();
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        frames(1);
        // Next is pressed only after the first row has finished typing; the cap of 100 frames
        // keeps a box that never finishes from hanging the test.
        for (int i = 0; i < 100 && box->textWrite->isStart(); ++i) frames(1);
        box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.h.step();
            owner.poll(box);
        }
    }

    GameWorld world;
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
};

TEST_F(KaiwaLocationTag, TheBannerShowsItsLayerAndAreaAndTheConversationWaitsForItsHalfFade) {
    open("location_disp");
    ASSERT_EQ(owner.locations.size(), 1u);
    EXPECT_EQ(owner.locations[0], (std::array<int, 3>{2, 0, 11}));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_LOCATION_DISP);
    // Row 1 is the opening line, 2 the tag row and 3 the line after it.
    EXPECT_EQ(box->currentKaiwaNo, 2);
    frames(20);  // the banner is still fading in
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_LOCATION_DISP);
    EXPECT_NE(box->kaiwaBoxMC->honbunText->text(), "見せない");

    // The test plays the banner's part here: the 20 frames above did not move the row on, this
    // flag does.
    owner.locationNext = true;
    frames(1);
    EXPECT_EQ(box->currentKaiwaNo, 3);
    EXPECT_FALSE(owner.locationNext);  // the box took the flag
    for (int i = 0; i < 100 && box->textWrite->isStart(); ++i) frames(1);
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "にぎやかだね");
}

TEST_F(KaiwaLocationTag, TheNextFormGoesOnAtOnceWhileTheBannerRuns) {
    open("location_disp_next");
    ASSERT_EQ(owner.locations.size(), 1u);
    // Row 3 is reached inside open(), although locationNext was never raised.
    EXPECT_EQ(box->currentKaiwaNo, 3);
    EXPECT_NE(box->storyStat, KaiwaBoxPop::STAT_LOCATION_DISP);
}

}  // namespace
