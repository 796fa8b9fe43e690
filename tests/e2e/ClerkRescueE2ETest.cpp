// The horse mackerel brought to the fallen clerk, played on the real scene from a saved game: the
// diver hunts it far from the town, the delivery starts there, and its first fade takes him to
// the clerk in the town, whose area the banner announces (the town's fish and music with it); at
// the third fade the clerk is back in her shop and looks about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "field/FIELD_BASE.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "npc/NpcMCBase.h"
#include "scene/MainScene.h"
#include "support/StoryPlayWorld.h"

namespace {

using SM = StatusManager;

class ClerkRescueE2E : public testsupport::StoryPlayWorld {
  protected:
    // Between the middle and the end of the conversation's n-th staged fade.
    bool inFade(int n) {
        const KaiwaBoxPop* box = scene->kaiwaBoxPop.get();
        return box && box->fadeCnt == n && box->otherStep == 2;
    }
};

TEST_F(ClerkRescueE2E, TheDeliveryTakesTheDiverToTheClerkAndTheTownsBannerComesAtTheFirstFade) {
    constexpr int TOWN = 3, FAR_SANDS = 10, CLERK = 26, CLERK_IN_SHOP = 6;
    // Key 60 waits and the errand's fish was hunted on the eastern sands.
    savedGameAt(60, FAR_SANDS, 0, [](StatusManager& s) { s.ikesuVec[0] = SM::OTUKAI_AJI_NO; });
    if (HasFatalFailure()) return;
    ASSERT_EQ(root->pro->currentAreaNo, FAR_SANDS);
    for (int i = 0; i < 60 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the delivery did not start";
    const int conversation = tables().getEventDataEventId(row(60));
    ASSERT_EQ(scene->kaiwaBoxPop->kaiwaId, conversation);

    talkThrough(4000, [&] { return inFade(1); });
    ASSERT_TRUE(inFade(1)) << "the first fade never came";
    // Behind the first fade: the diver beside the clerk lying in the town, the town the area.
    const rt::DisplayObject& lying = *field().checkObjectVec.at(CLERK);
    EXPECT_LT(std::abs(field().playerX() - lying.x()), 200);
    EXPECT_LT(std::abs(field().playerY() - lying.y()), 100);
    EXPECT_EQ(root->pro->currentAreaNo, TOWN);
    Tables& t = tables();
    EXPECT_EQ(root->pro->currentBGMName, t.getFieldAreaDataBGM(t.getFieldAreaDataAreaNoMatchIndex(TOWN)));
    // The banner itself gives way to the conversation.
    steps(2);
    EXPECT_FALSE(scene->currentLocationMC->visible()) << "the area banner shows over the conversation";
    auto* banner = dynamic_cast<CurrentLocationMC*>(scene->currentLocationMC.get());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->locationText()->text(),
              t.getFieldAreaDataName(t.getFieldAreaDataAreaNoMatchIndex(TOWN)));

    talkThrough(4000, [&] { return inFade(3); });
    ASSERT_TRUE(inFade(3)) << "the third fade never came";
    EXPECT_FALSE(lying.visible()) << "the clerk still lies in the street";
    auto* inShop = dynamic_cast<NpcMCBase*>(field().characterVec.at(CLERK_IN_SHOP).get());
    ASSERT_NE(inShop, nullptr);
    EXPECT_EQ(inShop->moveFlg, NpcMCBase::STEP_KYORO_MUGEN) << "the clerk in her shop does not look about";

    EXPECT_EQ(talkThrough(), (std::vector<int>{conversation}));
    endedAndNextArmed(60, 14);
    // The diver stays in the town: no crossing takes him back to the sands' area.
    steps(30);
    EXPECT_EQ(root->pro->currentAreaNo, TOWN);
    EXPECT_EQ(music(), root->pro->currentBGMName);
    EXPECT_EQ(sm().cntIkesuFishNum(SM::OTUKAI_AJI_NO), 0);
}

}  // namespace
