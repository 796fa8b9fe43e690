// Story keys ended on the scene of play over the shipped content, each on the field where its row
// plays: the keys whose end is the end handler's common steps alone (59, the test row that key 20
// jumps over; 96 and 107, the chief's words after the turtle god and after the last battle)
// change nothing else, and key 89 ends in the scripted defeat, whose fade starts key 90; the
// turtle rescue's started event always gets its battle.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/FadeMC.h"
#include "mc/KaiwaBoxMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/SceneController.h"
#include "system/Utils/MyAnalytics.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

class MainSceneStoryKeys : public ::testing::Test {
  protected:
    // A save whose story waits on `key`: the rows before it ended, the story stage `stage`, the
    // diver on the first area of `field`; the scene of play is built there.
    MainScene& playAt(int key, int stage, int field) {
        scene = nullptr;
        w.reset();
        w = std::make_unique<GameWorld>();
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = w->start(settings);
        SM& sm = w->sm();
        sm.checkKiyakuDoui();
        root.pro->titleToMainSceneFlg = false;
        const int r = sm.getEventNoIndex(key);
        for (int i = 1; i < r; ++i) sm.eventStatusVec[static_cast<std::size_t>(i)] = SM::EVENT_STAT_END;
        sm.eventStatusVec[static_cast<std::size_t>(r)] = SM::EVENT_STAT_HASSEI;
        sm.gachaKaihouStat = stage;
        sm.haveFriend = 1;
        Tables& t = root.pro->dataTables;
        const int area = t.getFieldAreaDataFieldNoMatchIndex(field);
        root.pro->moveSelectField(field, {t.getFieldAreaDataFieldX(area), t.getFieldAreaDataFieldY(area),
                                          t.getFieldAreaDataPlayerX(area), t.getFieldAreaDataPlayerY(area),
                                          t.getFieldAreaDataDefX(area), t.getFieldAreaDataDefY(area)});
        root.pro->changeArea(t.getFieldAreaDataAreaNo(area));
        root.sceneController->toScene(root.mainSceneClass);
        scene = w->startedScene<MainScene>(900);
        if (!scene) throw std::logic_error("no scene of play came");
        w->h.step(30);
        root.mainShori->analytics->onDeactivate();
        return *scene;
    }
    SM& sm() { return w->sm(); }
    int row(int key) { return sm().getEventNoIndex(key); }
    int stat(int key) { return sm().eventStatusVec[static_cast<std::size_t>(row(key))]; }
    std::string objectiveText() {
        auto* t = dynamic_cast<rt::TextField*>(scene->mokutekiMC->getChildByName("inText"));
        return t ? t->text() : "";
    }
    // The analytics events queued since the scene was built, by name.
    std::vector<std::string> analytics() {
        std::vector<std::string> names;
        const std::string text = w->root->so->data.get(MyAnalytics::KEY_WAITING).toText();
        for (std::size_t start = 0; start < text.size();) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            names.push_back(MyAnalyticsEvent::createFrom(text.substr(start, comma - start)).eventName);
            start = comma + 1;
        }
        return names;
    }
    // What the consequences of a key can change in the game state.
    struct Belongings {
        double money, pearl;
        std::vector<int> item1, item2, item3, item4, bosses, warps;
        std::string title;
        int haveFriend, stage, tickets, life;
        bool operator==(const Belongings&) const = default;
    };
    Belongings belongings() {
        SM& s = sm();
        return {s.money,         s.pearl,       s.getItem1Vec,     s.getItem2Vec,
                s.getItem3Vec,   s.getItem4Vec, s.bossStatVec,     s.warpKaihouVec,
                s.playerSyougou, s.haveFriend,  s.gachaKaihouStat, s.adSkipTicketOtameshi,
                s.playerLife};
    }
    // Taps the open conversation to its end, the first answer of every choice.
    int talkThrough(int limit = 3000) {
        int ids = 0, last = 0;
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            if (box.kaiwaId != last) ++ids, last = box.kaiwaId;
            if (box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn &&
                box.choices1Btn->alpha() >= 1)
                tapOn(w->h, *box.choices1Btn);
            else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && !box.textWrite->isStart() && box.visible())
                tapOn(w->h, *box.kaiwaBoxMC);
            w->h.step();
        }
        return ids;
    }

    std::unique_ptr<GameWorld> w = std::make_unique<GameWorld>();
    MainScene* scene = nullptr;
};

TEST_F(MainSceneStoryKeys, KeysWithoutConsequencesEndWithTheCommonStepsAlone) {
    struct Case {
        int key;
        int stage;
        int field;
    };
    const Case cases[] = {{59, 1, SM::FIELD_KAITEI}, {96, 5, 2}, {107, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        MainScene& s = playAt(c.key, c.stage, c.field);
        ASSERT_EQ(s.currentFieldNo, c.field);
        ASSERT_GT(w->pro().dataTables.getEventDataKey(row(c.key) + 1), 0) << "a row follows";
        // What a consequence could change, as it stands before the event.
        const Belongings before = belongings();
        const std::string objective = objectiveText();
        const int fanfares = w->soundsPlayed("SE_itemget");
        const std::size_t events = analytics().size();

        s.eventController->startStorySyori(row(c.key));
        w->h.step();
        ASSERT_NE(s.kaiwaBoxPop, nullptr) << "the row's conversation opened";
        EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, w->pro().dataTables.getEventDataEventId(row(c.key)));
        EXPECT_EQ(stat(c.key), SM::EVENT_STAT_KAISHI);
        EXPECT_EQ(talkThrough(), 1);
        ASSERT_EQ(s.kaiwaBoxPop, nullptr);
        w->h.step(30);

        // The common steps: the row ended, the next one waits, the area's music plays.
        EXPECT_EQ(stat(c.key), SM::EVENT_STAT_END);
        EXPECT_EQ(sm().eventStatusVec[static_cast<std::size_t>(row(c.key) + 1)], SM::EVENT_STAT_HASSEI);
        EXPECT_EQ(w->root->soundMaster->sm.currentBGM(), w->pro().currentBGMName);
        // Nothing else: no objective shown anew, no fade, dialog or battle, the same belongings.
        EXPECT_EQ(objectiveText(), objective) << "the objective is not refreshed";
        EXPECT_EQ(w->soundsPlayed("SE_itemget"), fanfares);
        EXPECT_EQ(s.fadeMC, nullptr);
        EXPECT_EQ(s.battlePop, nullptr);
        EXPECT_EQ(s.currentFieldNo, c.field);
        EXPECT_EQ(analytics().size(), events) << "no stage event";
        EXPECT_TRUE(belongings() == before) << "money, pearls, items, bosses, title, companion, warps, "
                                               "story stage and tickets as they were";
    }
}

TEST_F(MainSceneStoryKeys, Key89EndsInTheScriptedDefeatWhoseFadeStartsKey90) {
    MainScene& s = playAt(89, 5, SM::FIELD_KAITEI_05);
    ASSERT_EQ(s.currentFieldNo, SM::FIELD_KAITEI_05);
    const int fanfares = w->soundsPlayed("SE_itemget");
    s.eventController->startStorySyori(row(89));
    w->h.step();
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), 1);
    // The objective of key 90 comes without its sound; the battle of the scripted defeat starts
    // against fish 200 and the stage events name stage 15 cleared and 16 begun.
    EXPECT_EQ(stat(89), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(90), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(objectiveText(), w->pro().dataTables.getEventDataMapHonbun(row(90)));
    EXPECT_EQ(w->soundsPlayed("SE_itemget"), fanfares);
    const auto events = analytics();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"Stage-First-015-Clear", "Stage-First-016-Begin"}));
    EXPECT_EQ(s.loseEventFlg, 1);
    EXPECT_EQ(s.encountEnemyNo, 200);
    for (int i = 0; i < 200 && !s.battlePop; ++i) w->h.step();
    ASSERT_NE(s.battlePop, nullptr) << "the scripted defeat's battle";
    BattlePop& battle = *s.battlePop;
    EXPECT_EQ(battle.enemyNo, 200);
    EXPECT_EQ(battle.loseEventFlg, 1);
    EXPECT_FALSE(s.headerMC->visible()) << "the box left the header hidden as it closed";
    EXPECT_FALSE(s.footerMC->visible());

    // Every throw costs the diver a fifth of his life; the fifth throw ends in the defeat.
    int throws = 0;
    for (int i = 0; i < 3000 && s.battlePop && s.battlePop->hanteiStat != BattlePop::HANTEI_LOSE_EVENT_WAIT;
         ++i) {
        BattlePop* b = s.battlePop.get();
        if (b->hanteiStat == BattlePop::HANTEI_TAIKI && b->tapBtn->mouseEnabled() && i % 9 == 0) {
            const rt::Point at = centreOf(*b->tapBtn);
            w->h.pointerDown(at.x, at.y);
            w->h.step();
            w->h.pointerUp(at.x, at.y);
            ++throws;
        }
        w->h.step();
    }
    ASSERT_NE(s.battlePop, nullptr);
    EXPECT_EQ(s.battlePop->hanteiStat, BattlePop::HANTEI_LOSE_EVENT_WAIT);
    EXPECT_LE(sm().playerLife, 0);
    EXPECT_EQ(throws, 5) << "a fifth of the life at each throw";
    ASSERT_NE(s.fadeMC, nullptr) << "the defeat's black fade";
    // Behind the fade the battle goes and the gods' altar is staged; once clear key 90 starts.
    for (int i = 0; i < 600 && s.fadeMC; ++i) w->h.step();
    EXPECT_EQ(s.fadeMC, nullptr);
    EXPECT_EQ(s.battlePop, nullptr);
    EXPECT_EQ(s.battleStartFlg, 0);
    for (int i = 0; i < 30 && !s.kaiwaBoxPop; ++i) w->h.step();
    ASSERT_NE(s.kaiwaBoxPop, nullptr) << "key 90's conversation";
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, w->pro().dataTables.getEventDataEventId(row(90)));
    EXPECT_EQ(stat(90), SM::EVENT_STAT_KAISHI);
    FIELD_BASE& f = dynamic_cast<FIELD_BASE&>(*s.fieldMC);
    EXPECT_NEAR(f.playerX(), 1504.7 + 120, 0.05);
    EXPECT_NEAR(f.playerY(), 2208.85, 0.05);
}

TEST_F(MainSceneStoryKeys, TheTurtlesBattleStartsEvenInTheCoolDownLeftByAConversation) {
    MainScene& s = playAt(4, 1, SM::FIELD_KAITEI);
    s.encountCoolTimeCnt = MainScene::ENCOUNT_COOL_TIME / 2;  // a conversation has just closed
    s.fieldMC->tutBattleKameHelpStart();
    EXPECT_EQ(stat(4), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(s.battleStartFlg, 1) << "the started rescue has its battle";
    EXPECT_EQ(s.encountEnemyNo, 1);
    for (int i = 0; i < 120 && !s.battlePop; ++i) w->h.step();
    ASSERT_NE(s.battlePop, nullptr);
    EXPECT_EQ(s.battlePop->tutBattleFlg, 1);
}

}  // namespace
