#include <gtest/gtest.h>

#include "common/TextWrite.h"
#include "lib/EventController.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// The scene of play as the controller sees it: it opens a real conversation box and polls it,
// and records what the controller asks of the field.
class StorySceneDouble : public EventControllerScene {
  public:
    explicit StorySceneDouble(GameWorld& w) : world(w) {}
    bool isKaiwaBoxOpen() const override { return box != nullptr; }
    void kaiwaStartStory(int id, std::function<void()> endCallBack) override {
        ++opened;
        if (box) return;
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        box->startPop(id, &owner, std::move(endCallBack), KaiwaBoxPop::KAIWA_STORY);
    }
    void kaiwaSetNpc(const std::string& list) override { npcLists.push_back(list); }
    void hideStoryGuides() override { ++guidesHidden; }
    void friendStop(bool stop) override { friendStops.push_back(stop); }
    void setTapEnabledFlg(int flg) override { tapEnabled.push_back(flg); }
    int currentFieldNo() const override { return 1; }
    void kaiwaEndFunction() override { ++talkEnds; }

    // Plays the open conversation to its end: every row typed out and tapped on.
    void playThrough() {
        for (int i = 0; i < 400 && box; ++i) {
            world.h.step();
            if (box && box->storyStat == KaiwaBoxPop::STAT_TAIKI && !box->textWrite->isStart())
                box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
            owner.poll(box);
        }
    }

    GameWorld& world;
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
    int opened = 0;
    std::vector<std::string> npcLists;
    int guidesHidden = 0;
    std::vector<bool> friendStops;
    std::vector<int> tapEnabled;
    int talkEnds = 0;
};

// Three event rows (keys 13, 60 and 91) with their story conversations.
class EventControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::vector<std::string>> events = {
            {"イベントNo", "イベントkey", "イベント会話ID", "目的文", "MAPTAG", "x", "y", "MAPTAG_2", "x",
             "y", "MAPTAG_3", "x", "y", "次のイベントの起動ステータス", "起動フィールドNo", "アイテムNo",
             "起動No", "アニメーションnpc指定"},
            {"1", "13", "1001", "a", "", "", "", "", "", "", "", "", "", "talk", "1", "", "2", "2,,5"},
            {"2", "60", "1002", "b", "", "", "", "", "", "", "", "", "", "talk", "1", "", "3", ""},
            {"3", "91", "1003", "c", "", "", "", "", "", "", "", "", "", "other", "1", "", "", ""},
        };
        world.tables["EventData.txt"] = joinRows(events);
        auto row = [](const char* id, const char* text) {
            return KaiwaRow{{{K_FIELD, "1"}, {K_ID, id}, {K_TEXT, text}}};
        };
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable(
            {row("1001", "一"), row("1001", "二"), row("1001", "三"), row("1002", "次"), row("1003", "終")});
        world.start();
        controller = std::make_unique<EventController>();
        controller->setMainScene(&scene);
    }
    StatusManager& sm() { return world.sm(); }

    GameWorld world;
    StorySceneDouble scene{world};
    std::unique_ptr<EventController> controller;
};

TEST_F(EventControllerTest, AnEventStartsPlaysItsConversationEndsAndArmsTheNextRow) {
    ASSERT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_HASSEI);  // a new game waits on row 1
    std::vector<int> keysRun;
    controller->setConsequence(13, [&](EventController&, int row) {
        keysRun.push_back(row);
        EXPECT_NE(scene.box, nullptr);  // while the box is still open
    });
    controller->startStorySyori(1);
    EXPECT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_KAISHI);
    EXPECT_EQ(scene.npcLists, (std::vector<std::string>{"2,,5"}));
    EXPECT_EQ(scene.guidesHidden, 1);
    ASSERT_NE(scene.box, nullptr);
    EXPECT_EQ(scene.box->kaiwaId, 1001);

    sm().soFlushFlg = 0;
    scene.playThrough();
    EXPECT_EQ(scene.box, nullptr);
    EXPECT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().getCurrentEventHassei(), 2);
    EXPECT_EQ(keysRun, (std::vector<int>{1}));
    EXPECT_EQ(scene.friendStops, (std::vector<bool>{false}));
    EXPECT_EQ(scene.tapEnabled, (std::vector<int>{0}));
    EXPECT_EQ(sm().soFlushFlg, 1);
}

TEST_F(EventControllerTest, StartingWithABoxOpenChangesNothing) {
    controller->startStorySyori(1);
    controller->startStorySyori(2);
    EXPECT_EQ(scene.opened, 1);
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(scene.npcLists.size(), 1u);
}

TEST_F(EventControllerTest, ANextRowInAnotherStateIsLeftAndTheKeySettlesTheMusic) {
    sm().setStoryEvent(3, StatusManager::EVENT_STAT_END, 1);
    sm().setStoryEvent(1, StatusManager::EVENT_STAT_END, 1);
    sm().setStoryEvent(2, StatusManager::EVENT_STAT_KAISHI, 1);
    const int title = world.soundsPlayed("BGM_title");
    controller->endEventStoryCallBack();  // row 2, key 60
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[3], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(world.soundsPlayed("BGM_title"), title);

    sm().setStoryEvent(3, StatusManager::EVENT_STAT_KAISHI, 1);
    controller->endEventStoryCallBack();  // row 3, key 91: the title music; the last row arms nothing
    EXPECT_EQ(sm().eventStatusVec[3], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[4], StatusManager::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(world.soundsPlayed("BGM_title"), title + 1);
}

TEST_F(EventControllerTest, EndingWithNoStartedRowArmsNothing) {
    const std::vector<int> before = sm().eventStatusVec;
    sm().soFlushFlg = 0;
    controller->endEventStoryCallBack();
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_EQ(sm().soFlushFlg, 0);
}

TEST_F(EventControllerTest, AReminderLeavesTheStoryAndRestoresTheField) {
    const std::vector<int> before = sm().eventStatusVec;
    sm().soFlushFlg = 0;
    controller->endEventStoryNotChangeCallBack();
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_EQ(scene.talkEnds, 1);
    EXPECT_EQ(scene.friendStops, (std::vector<bool>{false}));
    EXPECT_EQ(sm().soFlushFlg, 0);
}

}  // namespace
