// The battle and the conversations played inside the scene of play: the real root over an
// in-memory save, the scene reached through the scene switcher, the field's hunt and talk asked
// for through the action button, and every dialog answered by taps through the runtime's hit
// testing. The scene alone polls the dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Main.h"
#include "Pop/AdOrTicket.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/CurveAnimHelper.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneStory.h"
#include "support/KaiwaWorld.h"
#include "support/LateAds.h"
#include "support/ScenePlayWorld.h"
#include "support/SmallSeabed.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using BP = BattlePop;
using testsupport::tapOn;

class SceneDialogs : public testsupport::ScenePlayWorld {};

}  // namespace

namespace {

TEST_F(SceneDialogs, AHuntEndsInARealBattleWonThroughTheResultBackToTheField) {
    setFish(fishNo, weakFish());
    ASSERT_NE(play(), nullptr);
    huntFishInReach();
    BattlePop* battle = scene->battlePop.get();
    EXPECT_EQ(battle->enemyNo, fishNo);
    EXPECT_FALSE(scene->headerMC->visible());
    // The battle lies beneath the dialog marker, over the field.
    EXPECT_LT(scene->layout->getChildIndex(battle), scene->layout->getChildIndex(scene->popDummy.get()));
    for (int i = 0; i < 30; ++i) w.h.step();
    shot("battle-in-scene.png");

    const auto& f = *battle->battleFieldMC;
    const double rc = f.criticalCircleR + f.gosaNum;
    throwWhen([rc](double d) { return d <= rc; });
    EXPECT_EQ(battle->victoryFlg, 1);
    for (int i = 0; i < 120 && !scene->battleResultPop; ++i) w.h.step();
    ASSERT_NE(scene->battleResultPop, nullptr);
    EXPECT_EQ(scene->battleResultPop->enemyNo, fishNo);
    EXPECT_EQ(w.sm().cntIkesuFishNum(fishNo), 1);

    // The close button shows once the bar has run (and a level-up notice has been closed).
    for (int i = 0; i < 400 && !scene->battleResultPop->closeBtn->visible(); ++i) {
        if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
            tap(*scene->levelUpPop->closeBtn);
        w.h.step();
    }
    for (int i = 0; i < 40 && scene->levelUpPop; ++i) w.h.step();
    ASSERT_TRUE(scene->battleResultPop->closeBtn->visible());
    shot("battle-result-in-scene.png");
    tap(*scene->battleResultPop->closeBtn);
    EXPECT_TRUE(fieldCalled("endBattleMode"));
    EXPECT_EQ(scene->battleStartFlg, 0);
    for (int i = 0; i < 200 && (scene->battlePop || scene->battleResultPop); ++i) w.h.step();
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_EQ(scene->battleResultPop, nullptr);
    // The battle's teardown: the cool-down and the bars back (key 6 has ended, no boss waits).
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_GT(scene->encountCoolTimeCnt, 0);
}

TEST_F(SceneDialogs, MissesToLifeZeroOpenTheDefeatAndGivingUpEndsTheBattle) {
    setFish(fishNo, strongFish());
    ASSERT_NE(play(), nullptr);
    huntFishInReach();
    missUntilTheDefeat();
    ASSERT_NE(scene->battleLosePop, nullptr);
    EXPECT_EQ(w.sm().playerLife, 0);
    w.h.step(10);
    tap(*scene->battleLosePop->akirameruBtn);
    for (int i = 0; i < 60 && (scene->battleLosePop || scene->battlePop); ++i) w.h.step();
    EXPECT_EQ(scene->battleLosePop, nullptr);
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_EQ(scene->battleStartFlg, 0);
    EXPECT_TRUE(fieldCalled("endBattleMode"));
}

// Fallen and revived by a video watched to its end: like every finished video it counts the
// play log's reward and retry and the achievement of the videos watched, and the save the scene
// writes holds them.
TEST_F(SceneDialogs, ADefeatUndoneByAWatchedVideoCountsTheVideosAchievementInTheSave) {
    setFish(fishNo, strongFish());
    ASSERT_NE(play(), nullptr);
    auto late = std::make_unique<testsupport::LateAds>();
    testsupport::LateAds& ads = *late;
    w.root->adManager = std::move(late);
    huntFishInReach();
    missUntilTheDefeat();
    ASSERT_NE(scene->battleLosePop, nullptr);
    w.h.step(10);
    ASSERT_TRUE(scene->battleLosePop->watchBtn->visible());
    const int watched = w.sm().zissekiCntVec.at(AdOrTicket::ZISSEKI_AD_WATCH);
    tap(*scene->battleLosePop->watchBtn);
    EXPECT_EQ(ads.placement, "battleLosePop");
    ads.answer("finished");
    w.h.step(2);
    EXPECT_EQ(w.sm().playerLife, w.sm().playerLifeMax);
    EXPECT_EQ(w.sm().zissekiCntVec.at(AdOrTicket::ZISSEKI_AD_WATCH), watched + 1);
    EXPECT_EQ(w.save->disk.get("zissekiCntVec"), SaveValue(SaveValue::VI(w.sm().zissekiCntVec)));
    EXPECT_EQ(w.save->disk.get("logCntReward").toText(), "1");
    EXPECT_EQ(w.save->disk.get("logCntRetry").toText(), "1");
}

// Fallen with a revival charm held: the charm button opens the item use on the charm; using it
// closes the defeat dialog, the battle waits for the charm and goes on with the diver alive.
TEST_F(SceneDialogs, TheRevivalCharmFromTheDefeatDialogRevivesThroughTheItemUse) {
    setFish(fishNo, strongFish());
    ASSERT_NE(play(), nullptr);
    w.sm().getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_3) = 1;
    huntFishInReach();
    missUntilTheDefeat();
    ASSERT_NE(scene->battleLosePop, nullptr);
    w.h.step(10);
    ASSERT_TRUE(scene->battleLosePop->fukkatuBtn->visible());
    tap(*scene->battleLosePop->fukkatuBtn);
    ASSERT_NE(scene->itemUsePop, nullptr);
    EXPECT_EQ(scene->itemUsePop->itemNo, StatusManager::ITEM_BATTLE_OMAMORI_3);
    EXPECT_EQ(scene->itemUsePop->itemStat, 1);
    w.h.step(8);
    tap(*scene->itemUsePop->useBtn);
    // The battle waits in revival while the charm drops; the charm is applied at the drop's end.
    EXPECT_EQ(scene->battlePop->loseFlg, 0);
    EXPECT_EQ(scene->battlePop->hanteiStat, BP::HANTEI_FUKKATSU);
    EXPECT_EQ(scene->battlePop->omamoriFukkatuFlg, 0);
    EXPECT_TRUE(scene->itemTojoEnsyutuMC->visible());
    for (int i = 0; i < 120 && (scene->battleLosePop || scene->itemUsePop); ++i) w.h.step();
    EXPECT_EQ(scene->battleLosePop, nullptr);
    EXPECT_EQ(scene->itemUsePop, nullptr);
    ASSERT_NE(scene->battlePop, nullptr);
    EXPECT_EQ(scene->battlePop->omamoriFukkatuFlg, 1);
    EXPECT_EQ(w.sm().getItem2Vec.at(StatusManager::ITEM_BATTLE_OMAMORI_3), 0);
    EXPECT_FALSE(scene->itemTojoEnsyutuMC->visible());
    ASSERT_NE(scene->battlePop, nullptr);
    for (int i = 0; i < 200 && w.sm().playerLife == 0; ++i) w.h.step();
    EXPECT_GT(w.sm().playerLife, 0);
}

// A boss battle fled while the boss still fights is a lost one: the field hears of it with the
// life the boss has left; any other state, or no boss, tells the field nothing.
TEST_F(SceneDialogs, FleeingABossBattleStillInBattleCallsLoseBossWithItsLifeLeft) {
    struct Case {
        int boss;
        int bossStat;
        bool told;
    };
    for (const Case c :
         {Case{1, StatusManager::BOSS_STAT_BATTLE, true}, Case{1, 1, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << " state " << c.bossStat);
        if (w.root) {
            w.root->parent()->removeChild(w.root.get());
            w.root.reset();
            scene = nullptr;
        }
        setFish(fishNo, strongFish());
        ASSERT_NE(play(), nullptr);
        if (c.boss > 0) {
            w.sm().bossStatVec[static_cast<std::size_t>(c.boss)] = c.bossStat;
            scene->battleStartBoss(c.boss);
            for (int i = 0; i < 80 && !scene->battlePop; ++i) w.h.step();
        } else {
            huntFishInReach();
        }
        ASSERT_NE(scene->battlePop, nullptr);
        EXPECT_EQ(scene->battlePop->bossFlg, c.boss);
        w.h.step(20);
        const int hpLeft = scene->battlePop->getEnemyHp();
        tap(*scene->battlePop->yameruBtn);
        for (int i = 0; i < 60 && scene->battlePop; ++i) w.h.step();
        ASSERT_EQ(scene->battlePop, nullptr);
        EXPECT_EQ(fieldCalled("loseBoss " + std::to_string(c.boss) + " " + std::to_string(hpLeft)), c.told);
        EXPECT_EQ(std::count_if(field().calls.begin(), field().calls.end(),
                                [](const std::string& s) { return s.rfind("loseBoss", 0) == 0; }),
                  c.told ? 1 : 0);
    }
}

class SceneTalk : public SceneDialogs {
  protected:
    void SetUp() override {
        using namespace testsupport;
        auto mobu = [](const char* text) {
            return KaiwaRow{
                {{K_FIELD, "1"}, {K_ID, "1"}, {K_PATTERN, "1"}, {K_NAME, "漁師"}, {K_TEXT, text}}};
        };
        w.tables["KaiwaMobuData.txt"] = kaiwaTable({mobu("いい天気だね"), mobu("またおいで")});
    }
};

TEST_F(SceneTalk, TheActionButtonOnACharacterPlaysItsConversationInTheBoxAndGivesPlayBack) {
    ASSERT_NE(play(), nullptr);
    field().standByKaiwaIdx = 1;
    w.h.step();
    ASSERT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    tap(*scene->ketteiBtn->getChildByName("tapArea"));
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    EXPECT_EQ(box.syutokusakiNo, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box.mainScene, static_cast<KaiwaBoxOwner*>(scene->story.get()));
    EXPECT_FALSE(scene->headerMC->visible());
    EXPECT_EQ(scene->notEncountTimeFlg, 1);
    EXPECT_TRUE(box.textWrite->isStart());
    EXPECT_EQ(box.kaiwaBoxMC->nameText->text(), "漁師");
    w.h.step(3);
    shot("conversation-in-scene.png");

    auto tapBox = [&] { tap(*box.kaiwaBoxMC); };
    tapBox();  // completes the typing
    EXPECT_EQ(box.kaiwaBoxMC->honbunText->text(), "いい天気だね");
    EXPECT_EQ(box.currentKaiwaNo, 1);
    for (int i = 0; i < 30; ++i) w.h.step();
    tapBox();  // the next row
    EXPECT_EQ(box.currentKaiwaNo, 2);
    for (int i = 0; i < 60 && box.textWrite->isStart(); ++i) w.h.step();
    w.h.step(8);
    tapBox();  // past the last row: the box closes
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    // The teardown's follow-up: bars back, encounters after the cool-down, the field looks again.
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_EQ(scene->notEncountTimeFlg, 0);
    EXPECT_GT(scene->encountCoolTimeCnt, 0);
    EXPECT_EQ(field().standByKaiwaIdx, 0);
    EXPECT_TRUE(fieldCalled("hideCheckDisp"));
}

// A story event started through the scene's controller plays its conversation in the scene's
// box; the conversation's end ends the event and arms the next row.
TEST_F(SceneTalk, AStoryEventPlaysInTheScenesBoxAndItsEndArmsTheNextRow) {
    using namespace testsupport;
    // Event row 2's conversation, written in every story stage's table.
    const std::string id = shippedRows("EventData.txt").at(2).at(2);
    for (int stage = 1; stage <= 6; ++stage)
        w.tables["KaiwaStory" + std::to_string(stage) + "Data.txt"] =
            kaiwaTable({KaiwaRow{{{K_FIELD, "1"}, {K_ID, id}, {K_NAME, "博士"}, {K_TEXT, "はじめよう"}}}});
    ASSERT_NE(play(), nullptr);
    StatusManager& sm = w.sm();
    sm.eventStatusVec[2] = StatusManager::EVENT_STAT_HASSEI;
    sm.eventStatusVec[3] = 0;
    scene->eventController->startStorySyori(2);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->syutokusakiNo, KaiwaBoxPop::KAIWA_STORY);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, std::stoi(id));
    EXPECT_EQ(sm.eventStatusVec[2], StatusManager::EVENT_STAT_KAISHI);
    KaiwaBoxPop& box = *scene->kaiwaBoxPop;
    // Typed to its end, the box waits for the tap that ends the conversation.
    w.h.step();
    EXPECT_TRUE(box.textWrite->isStart());  // the row types from the box's first frame
    for (int i = 0; i < 200 && box.textWrite->isStart(); ++i) w.h.step();
    w.h.step();
    EXPECT_TRUE(box.kaiwaBoxMC->dispMarkMC->visible());
    EXPECT_EQ(box.kaiwaBoxMC->honbunText->text(), "はじめよう");
    tap(*box.kaiwaBoxMC);
    EXPECT_EQ(sm.eventStatusVec[2], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(sm.eventStatusVec[3], StatusManager::EVENT_STAT_HASSEI);
    for (int i = 0; i < 40 && scene->kaiwaBoxPop; ++i) w.h.step();
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
}

}  // namespace
