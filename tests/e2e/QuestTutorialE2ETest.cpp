// The end of the quest tutorial on the shipped field: the tutorial quest handed over, the story's
// board talk played through, and the board that opens after it stamps the slot and pays its
// reward on the claim button, as on any later opening.
#include <gtest/gtest.h>

#include "Main.h"
#include "Pop/QuestPop.h"
#include "field/FieldHooks.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/QuestContainerMC.h"
#include "scene/MainScene.h"
#include "support/StoryPlayWorld.h"

namespace {

using SM = StatusManager;

class QuestTutorialE2E : public testsupport::StoryPlayWorld {};

TEST_F(QuestTutorialE2E, TheBoardAfterTheTutorialTalkStampsTheQuestAndPaysItsClaim) {
    // The tutorial quest handed over (key 114 done), the board talk of key 115 waiting.
    savedGameAt(115, 1, 0, [](StatusManager& s) {
        s.reloadQuestFirst();
        s.changeQuestStat(1, SM::QUEST_STAT_TASSEIMAE);
        s.rouletteStumpStock = 0;
        // The town and its fish are known: the two quests drawn at the tutorial's end have clients.
        for (int area = 1; area <= 3; ++area) {
            s.setAreaToutatsuVec(area);
            s.setFishEnabled(area);
        }
    });
    if (HasFatalFailure()) return;
    const int helmetsBefore = sm().getItem2Vec.at(SM::ITEM_BATTLE_HERU_2);

    // Closing the tutorial's clear screen starts the waiting talk; its end opens the board.
    ASSERT_TRUE(fieldhooks::callLayerOne(scene->fieldMC.get(), "endQuestClear"));
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    talkThrough();
    ASSERT_NE(scene->questPop, nullptr) << "the talk's end opens the board";
    QuestPop& board = *scene->questPop;
    EXPECT_EQ(sm().questTutorialFlg, SM::STAT_QUEST_TUT_HASSEIOWARI);
    for (int i = 0; i < 240 && board.animStat != QuestPop::ANIM_STAT_TAIKI; ++i) steps(1);
    ASSERT_EQ(board.animStat, QuestPop::ANIM_STAT_TAIKI) << "the stamp never landed";
    EXPECT_EQ(sm().rouletteStumpStock, 1);
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_HOUSYU);
    EXPECT_TRUE(board.closeBtn->visible());
    EXPECT_TRUE(board.resetBtn->visible()) << "the redraw is offered once the tutorial is over";

    // "受け取る": the claim button of slot 1 pays the helmet and a new offer takes its place.
    auto& card = *board.questContainersMC->questConteinerVec[1];
    ASSERT_TRUE(card.clearBtn->visible());
    tap(*card.clearBtn);
    steps(2);
    EXPECT_EQ(sm().getItem2Vec.at(SM::ITEM_BATTLE_HERU_2), helmetsBefore + 1);
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_IRAIMAE);
    // The other two slots, drawn at the tutorial's end, take a quest on their accept buttons.
    auto& second = *board.questContainersMC->questConteinerVec[2];
    ASSERT_TRUE(second.visible());
    ASSERT_TRUE(second.ukeruBtn->visible());
    tap(*second.ukeruBtn);
    steps(1);
    EXPECT_EQ(sm().orderQuestVec[2][0], SM::QUEST_STAT_SINKOU);
}

}  // namespace
