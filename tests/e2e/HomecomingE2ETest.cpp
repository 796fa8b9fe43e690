// The way home after the fish god on the shipped content: the legendary harpoon is handed over and
// worn when the professor sees it, so that the turtle's last battle is fought with it.
#include <gtest/gtest.h>

#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneFieldScene.h"
#include "support/StoryPlayWorld.h"

namespace {

using SM = StatusManager;

class HomecomingE2E : public testsupport::StoryPlayWorld {};

// Key 101: the professor's words on the legendary harpoon, read through, leave it the diver's and
// in his hand; a diver who had not owned it before owns it after, whatever he wore.
TEST_F(HomecomingE2E, Key101TheProfessorSeesTheLegendaryHarpoonAndTheDiverOwnsAndWearsIt) {
    savedGameAt(101, 1, 0, [](StatusManager& s) {
        s.setGgachaKaihouStat(6);  // the last chapter, opened by key 99
        s.setGetSoubiMori(10);
        s.setSoubi(SM::BLANK_NO, SM::BLANK_NO, 10);
    });
    if (HasFatalFailure()) return;
    ASSERT_EQ(scene->currentFieldNo, SM::FIELD_KAITEI);
    ASSERT_EQ(sm().getMoriVec.at(SM::MORINO_DENSETSU), 0) << "not the diver's before the talk";
    ASSERT_EQ(sm().playerSoubiMori, 10);
    const int talk = tables().getEventDataEventId(row(101));
    MainSceneFieldScene(*scene).startStorySyori(row(101));
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{talk}));
    endedAndNextArmed(101, 102);
    EXPECT_EQ(sm().getMoriVec.at(SM::MORINO_DENSETSU), 1);
    EXPECT_EQ(sm().playerSoubiMori, SM::MORINO_DENSETSU);
    EXPECT_EQ(sm().getMoriVec.at(10), 1) << "the harpoon worn before stays the diver's";
}

}  // namespace
