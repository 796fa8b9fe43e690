#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "lib/EventController.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StoryConsequenceScene.h"
#include "support/GameWorld.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/SceneController.h"
#include "system/Utils/MyAnalytics.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// The scene of play as the consequences see it: every step it is asked for, as "name args", in
// call order. The objective also notes what `observe` reports at that moment.
class ConsequenceSceneDouble : public EventControllerScene, public StoryConsequenceScene {
  public:
    // EventControllerScene.
    bool isKaiwaBoxOpen() const override { return box != nullptr; }
    void kaiwaStartStory(int id, std::function<void()>) override {
        log("kaiwaStartStory " + std::to_string(id));
    }
    void kaiwaSetNpc(const std::string&) override {}
    void hideStoryGuides() override {}
    void friendStop(bool stop) override { log(std::string("friendStop ") + (stop ? "1" : "0")); }
    void setTapEnabledFlg(int flg) override { log("tapEnabled " + std::to_string(flg)); }
    int currentFieldNo() const override { return 1; }
    void kaiwaEndFunction() override {}
    KaiwaBoxPop* openKaiwaBox() override { return box; }
    void setWarpPosSitei(const std::array<double, 8>& p) override { log("setWarpPosSitei " + num(p[0])); }
    void endWarpGlide() override {}
    void releaseFadeLayer() override {
        log("releaseFadeLayer");
        fadeLayer = false;
    }
    void setCharacterHidden(int n, bool hidden) override {
        log("characterHidden " + std::to_string(n) + (hidden ? " 1" : " 0"));
    }
    void setCheckObjectHidden(int, bool) override {}
    void moveCharacter(int, double, double) override {}
    void faceCharacter(int, int) override {}

    // StoryConsequenceScene.
    void nextEvent(bool sound) override { log(std::string("nextEvent ") + (sound ? "1" : "0") + observed()); }
    void fadeStart(int type, double holdSec, std::function<void()> chukan,
                   std::function<void()> end) override {
        log("fadeStart " + std::to_string(type) + " " + num(holdSec));
        fadeLayer = true;
        fadeChukan = std::move(chukan);
        fadeEnd = std::move(end);
    }
    bool hasFadeLayer() const override { return fadeLayer; }
    void setHeaderFooterVisible(bool v) override { log(std::string("headerFooter ") + (v ? "1" : "0")); }
    void showQuestButton() override { log("showQuestButton"); }
    void showGachaButton() override { log("showGachaButton"); }
    void hideGuideButton() override { log("hideGuideButton"); }
    void showPearlCount(long long pearl) override { log("showPearlCount " + std::to_string(pearl)); }
    void showMoneyText(const std::string& t) override { log("showMoneyText " + t); }
    void setTargetName(const std::string& name) override { log("targetName " + name); }
    void setHpGage(int lifeMax, int life) override {
        log("setHp " + std::to_string(lifeMax) + " " + std::to_string(life));
    }
    void showFirstPin() override { log("showFirstPin"); }
    void showLicenseButton() override { log("showLicenseButton"); }
    void showPins() override { log("showPins"); }
    void startSkipTicketSyoukai() override { log("startSkipTicketSyoukai"); }
    void openQuestPopFirst() override { log("openQuestPopFirst"); }
    void openQuestPop() override { log("openQuestPop"); }
    void questClearStart(int slot, int mode) override {
        log("questClearStart " + std::to_string(slot) + " " + std::to_string(mode));
    }
    void openGachaKisekaeStart() override { log("openGachaKisekaeStart"); }
    void setGachaYudou() override { log("setGachaYudou"); }
    void battleStartLoseEvent() override { log("battleStartLoseEvent"); }
    void moveFieldMoment(const std::array<double, 6>& p) override { log("moveFieldMoment " + num(p[0])); }
    void facePlayer(int code) override { log("facePlayer " + std::to_string(code)); }
    void setGuideAlpha(double a) override { log("guideAlpha " + num(a)); }
    void toEnabledGuide(bool on) override { log(std::string("toEnabledGuide ") + (on ? "1" : "0")); }
    void friendFace(int code) override { log("friendFace " + std::to_string(code)); }
    void setTutorialFlg(int flg) override { log("tutorialFlg " + std::to_string(flg)); }
    void setPopechiFastFlg(int flg) override { log("popechiFastFlg " + std::to_string(flg)); }
    int questTutSinkouFlg() const override { return questTutSinkou; }
    void setEndEvent8() override { log("setEndEvent8"); }
    void setEndEvent14() override { log("setEndEvent14"); }
    void setRescueClipVisible(bool v) override { log(std::string("rescueClip ") + (v ? "1" : "0")); }
    void setPipeFishClipVisible(bool v) override { log(std::string("pipeFishClip ") + (v ? "1" : "0")); }
    void setFriendVisible(bool v) override { log(std::string("friendVisible ") + (v ? "1" : "0")); }
    void restartEnemyCreate() override { log("restartEnemyCreate"); }
    void setGateNoCheckFlg(int gate, bool v) override {
        log("gateNoCheck " + std::to_string(gate) + (v ? " 1" : " 0"));
    }
    void setStandByCheckObjectIdx(int idx) override { log("standByCheckObjectIdx " + std::to_string(idx)); }
    void setStandByKaiwaIdx(int idx) override { log("standByKaiwaIdx " + std::to_string(idx)); }
    void createEnemy(int area) override { log("createEnemy " + std::to_string(area)); }
    void taoreStartRight(int n) override { log("taoreStartRight " + std::to_string(n)); }
    void nonHurimuki(int n, bool on) override {
        log("nonHurimuki " + std::to_string(n) + (on ? " 1" : " 0"));
    }
    void kaishiGomihiroi() override { log("kaishiGomihiroi"); }
    void removeFishOtasukeTarget1() override { log("removeFishOtasukeTarget1"); }
    void openShop(int b) override { log("openShop " + std::to_string(b)); }
    void setUpQuest() override { log("setUpQuest"); }

    static std::string num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string observed() const { return observe ? " [" + observe() + "]" : ""; }
    void log(std::string call) { calls.push_back(std::move(call)); }

    std::vector<std::string> calls;
    std::function<std::string()> observe;
    KaiwaBoxPop* box = nullptr;
    bool fadeLayer = false;
    int questTutSinkou = 0;
    std::function<void()> fadeChukan, fadeEnd;
};

class EventConsequencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.start();
        controller = std::make_unique<EventController>();
        controller->setMainScene(&scene);
        controller->setStoryScene(&scene);
        world.root->mainShori->analytics->onDeactivate();
    }
    StatusManager& sm() { return world.sm(); }
    Pro& pro() { return world.pro(); }
    // The events queued since the last clearAnalytics(), by full name; the queue is held (the
    // analytics service counts as suspended) so that nothing leaves it while a test runs.
    std::vector<std::string> analytics() {
        std::vector<std::string> names;
        const std::string text = world.root->so->data.get(MyAnalytics::KEY_WAITING).toText();
        size_t start = 0;
        while (start < text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            names.push_back(MyAnalyticsEvent::createFrom(text.substr(start, comma - start)).eventName);
            start = comma + 1;
        }
        return std::vector<std::string>(
            names.begin() + static_cast<long>(std::min(analyticsMark_, names.size())), names.end());
    }
    void clearAnalytics() { analyticsMark_ += analytics().size(); }
    size_t analyticsMark_ = 0;
    int rowOf(int key) { return controller->storyRowOfKey(key); }
    // Ends the event of a key as the box's end callback does: the row started, then ended.
    void endKey(int key) {
        const int row = rowOf(key);
        ASSERT_GT(row, 0) << "key " << key;
        for (int r = 1; r < 1000; ++r)
            if (sm().eventStatusVec[r] == SM::EVENT_STAT_HASSEI ||
                sm().eventStatusVec[r] == SM::EVENT_STAT_KAISHI)
                sm().setStoryEvent(r, SM::EVENT_STAT_END, 1);
        sm().setStoryEvent(row, SM::EVENT_STAT_KAISHI, 1);
        controller->endEventStoryCallBack();
    }
    // The scene steps that ending a key asked for, past the common release of companion and input.
    std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (std::size_t k = 2; k < scene.calls.size(); ++k) out.push_back(scene.calls[k]);
        return out;
    }

    GameWorld world;
    ConsequenceSceneDouble scene;
    std::unique_ptr<EventController> controller;
};

using Strings = std::vector<std::string>;

// Keys whose steps are only scene steps (and the analytics stage events).
struct SceneCase {
    int key;
    Strings steps;
    Strings stageEvents;
};

TEST_F(EventConsequencesTest, EachKeyAsksTheSceneForItsStepsInOrder) {
    const SceneCase cases[] = {
        {2, {"nextEvent 1"}, {}},
        {108, {"nextEvent 1"}, {}},
        {5, {"nextEvent 1"}, {"Stage-First-001-Clear", "Stage-First-002-Begin"}},
        {100, {"nextEvent 1"}, {"Stage-First-017-Clear", "Stage-First-018-Begin"}},
        {1, {"nextEvent 1", "tutorialFlg 0"}, {}},
        {8, {"nextEvent 1", "guideAlpha 1"}, {}},
        {9, {"nextEvent 0", "guideAlpha 1"}, {}},
        {12, {"nextEvent 1", "friendFace 2", "startSkipTicketSyoukai"}, {}},
        {21, {"nextEvent 1", "targetName カジキ", "friendStop 0"}, {}},
        {32, {"nextEvent 1", "standByCheckObjectIdx 0"}, {}},
        {51, {"createEnemy 26", "nextEvent 1", "taoreStartRight 24", "nonHurimuki 24 1"}, {}},
        {53, {"nextEvent 1", "kaishiGomihiroi"}, {}},
        {60, {"nextEvent 1", "removeFishOtasukeTarget1"}, {}},
        {89, {"nextEvent 0", "battleStartLoseEvent"}, {"Stage-First-015-Clear", "Stage-First-016-Begin"}},
        {115, {"nextEvent 1", "setUpQuest", "openQuestPop"}, {}},
        {116, {"nextEvent 1", "openGachaKisekaeStart", "setGachaYudou"}, {}},
        {59, {}, {}},
        {96, {}, {}},
        {107, {}, {}},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        scene.calls.clear();
        clearAnalytics();
        if (rowOf(c.key) == 0) {
            // Keys 96 and 107 stand on no row; they have no consequences either.
            EXPECT_EQ(controller->consequences.count(c.key), 0u);
            continue;
        }
        endKey(c.key);
        EXPECT_EQ(steps(), c.steps);
        EXPECT_EQ(analytics(), c.stageEvents);
    }
    EXPECT_EQ(controller->consequences.count(59), 0u);
}

// Keys that change the game state: what each leaves behind. The cases share one world, so each
// sets the counts it starts from.
struct StateCase {
    int key;
    std::function<void(StatusManager&)> before;
    std::function<void(StatusManager&)> check;
};

TEST_F(EventConsequencesTest, EachKeyChangesTheGameStateItNames) {
    const StateCase cases[] = {
        {6, nullptr, [](SM& s) { EXPECT_EQ(s.getItem4Vec[1], 1); }},
        {14, nullptr, [](SM& s) { EXPECT_EQ(s.getItem4Vec[4], 1); }},
        {15, [](SM& s) { s.getItem4Vec[4] = 1; },
         [](SM& s) {
             EXPECT_EQ(s.getItem4Vec[4], 0);
             EXPECT_EQ(s.getItem4Vec[5], 1);
             EXPECT_EQ(s.questTutorialFlg, SM::STAT_QUEST_TUT_HASSEICHU);
         }},
        {24, nullptr, [](SM& s) { EXPECT_EQ(s.bossStatVec[2], SM::BOSS_STAT_STANDBY); }},
        {86, nullptr, [](SM& s) { EXPECT_EQ(s.bossStatVec[12], SM::BOSS_STAT_END); }},
        {25, nullptr,
         [](SM& s) {
             EXPECT_EQ(s.bossStatVec[2], SM::BOSS_STAT_VICTORY);
             EXPECT_EQ(s.getItem2Vec[9], 1);
         }},
        {44, [](SM& s) { s.addItem4(15, 6); },
         [](SM& s) {
             EXPECT_EQ(s.getItem4Vec[15], 0);
             for (int b : {5, 6, 7}) EXPECT_EQ(s.bossStatVec[b], SM::BOSS_STAT_STANDBY);
         }},
        {46, nullptr, [](SM& s) { EXPECT_EQ(s.getItem4Vec[15], 0); }},  // all of none leaves none
        {73, nullptr,
         [](SM& s) {
             EXPECT_EQ(s.getItem4Vec[19], 1);
             EXPECT_EQ(s.bossStatVec[17], SM::BOSS_STAT_STANDBY);
         }},
        {113, [](SM& s) { s.getItem4Vec[19] = 1; },
         [](SM& s) {
             EXPECT_EQ(s.getItem4Vec[19], 98);
             EXPECT_EQ(s.bossStatVec[17], SM::BOSS_STAT_END);
         }},
        {106, [](SM& s) { s.getItem4Vec[19] = 98; }, [](SM& s) { EXPECT_EQ(s.getItem4Vec[19], 0); }},
        {83,
         [](SM& s) {
             for (int i : {6, 7, 8}) s.addItem4(i, 1);
         },
         [](SM& s) {
             for (int i : {6, 7, 8}) EXPECT_EQ(s.getItem4Vec[i], 0);
         }},
        {90, [](SM& s) { s.addPlayerDamage(-50); },
         [](SM& s) {
             EXPECT_EQ(s.playerLife, s.playerLifeMax);
             EXPECT_EQ(s.bossStatVec[14], SM::BOSS_STAT_STANDBY);
         }},
        {91, nullptr,
         [](SM& s) {
             EXPECT_EQ(s.bossStatVec[14], SM::BOSS_STAT_END);
             EXPECT_EQ(s.bossStatVec[15], SM::BOSS_STAT_STANDBY);
         }},
        {99, nullptr, [](SM& s) { EXPECT_EQ(s.gachaKaihouStat, 6); }},
        {101, nullptr, [](SM& s) { EXPECT_EQ(s.kameRidatsuFlg, SM::KAME_RIDATSU); }},
        {103, nullptr,
         [](SM& s) {
             EXPECT_EQ(s.bossStatVec[16], SM::BOSS_STAT_END);
             EXPECT_EQ(s.playerSyougou, SM::PLAYER_SYOUGOU_VEC[6]);
         }},
        {110,
         [](SM& s) {
             for (int i = 20; i <= 23; ++i) s.addItem4(i, 1);
         },
         [](SM& s) {
             for (int i = 20; i <= 23; ++i) EXPECT_EQ(s.getItem4Vec[i], 0);
         }},
        {117, nullptr, [](SM& s) { EXPECT_EQ(s.getItem4Vec[24], 1); }},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        if (c.before) c.before(sm());
        endKey(c.key);
        c.check(sm());
    }
}

// Every key of the event table ends: its row ended and the story waiting on the next row, or on
// the one after for the keys that skip; the two re-arming keys are taken down their ending path.
TEST_F(EventConsequencesTest, EveryKeyEndsItsRowAndTheStoryWaitsOnTheNext) {
    scene.questTutSinkou = 1;
    sm().reloadQuestFirst();
    Tables& t = pro().dataTables;
    const std::set<int> skips = {20, 41, 76, 95};
    int ended = 0;
    for (int row = 1; t.getEventDataNo(row) == row; ++row) {
        const int key = t.getEventDataKey(row);
        SCOPED_TRACE("row " + std::to_string(row) + " key " + std::to_string(key));
        if (t.getEventDataNo(row + 1) != row + 1) break;  // the last row has none to arm
        // The rows after it not yet reached, as on the way through the story.
        for (int r = row + 1; t.getEventDataNo(r) == r; ++r)
            sm().setStoryEvent(r, SM::EVENT_STAT_HASSEIMAE, 1);
        endKey(key);
        EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
        EXPECT_EQ(sm().getCurrentEventHassei(), skips.count(key) ? row + 2 : row + 1);
        ++ended;
    }
    EXPECT_EQ(ended, 117);
}

TEST_F(EventConsequencesTest, TheSushiCountsOneThenNinetySevenMoreThenAHundredLessStopAtNone) {
    endKey(73);
    EXPECT_EQ(sm().getItem4Vec[19], 1);
    endKey(113);
    EXPECT_EQ(sm().getItem4Vec[19], 98);
    endKey(106);
    EXPECT_EQ(sm().getItem4Vec[19], 0);
}

TEST_F(EventConsequencesTest, Key20SkipsTheTestRowSoKey21Waits) {
    ASSERT_EQ(pro().dataTables.getEventDataKey(25), 59);
    endKey(20);
    EXPECT_EQ(sm().eventStatusVec[24], SM::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[25], SM::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[26], SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().getCurrentEventHassei(), 26);
    EXPECT_EQ(steps(), Strings{"nextEvent 1"});
}

TEST_F(EventConsequencesTest, Key68EndsItsBossBeforeTheObjectiveAndKeys38And64After) {
    const std::pair<int, int> cases[] = {{68, 10}, {38, 4}, {64, 9}};
    for (auto [key, boss] : cases) {
        SCOPED_TRACE("key " + std::to_string(key));
        scene.calls.clear();
        scene.observe = [this, b = boss] { return std::to_string(sm().bossStatVec[b]); };
        endKey(key);
        const std::string seen = key == 68 ? "[6]" : "[0]";
        EXPECT_EQ(steps().at(0), "nextEvent 1 " + seen);
        EXPECT_EQ(sm().bossStatVec[boss], SM::BOSS_STAT_END);
    }
}

TEST_F(EventConsequencesTest, Key78RearmsOnlyWhenTheConversationEndedOnItsDecliningMarker) {
    sm().gachaKaihouStat = 4;
    Tables& t = pro().dataTables;
    int marker = 0, other = 0;
    const int conv = t.getEventDataEventId(rowOf(78));
    for (int r = 1; r < 10000 && t.getKaiwaStoryDataKaiwaId(r) != 0; ++r) {
        if (t.getKaiwaStoryDataKaiwaId(r) == 8888) marker = r;
        if (t.getKaiwaStoryDataKaiwaId(r) == conv) other = r + 1;  // the row after its last
    }
    ASSERT_GT(marker, 0);
    auto box = std::make_shared<KaiwaBoxPop>();
    box->syutokusakiNo = KaiwaBoxPop::KAIWA_STORY;
    scene.box = box.get();
    const int row = rowOf(78);

    box->currentKaiwaNo = marker;
    endKey(78);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(steps(), Strings{});  // the objective stays as it was

    scene.calls.clear();
    box->currentKaiwaNo = other;
    endKey(78);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(steps(), (Strings{"nextEvent 1", "standByKaiwaIdx 0"}));
    scene.box = nullptr;
}

TEST_F(EventConsequencesTest, Key114RearmsUntilTheQuestTutorialMovesThenClearsTheQuest) {
    const int row = rowOf(114);
    sm().guideDisp = 1;
    scene.questTutSinkou = 0;
    endKey(114);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(steps(), (Strings{"toEnabledGuide 1", "showFirstPin"}));

    scene.calls.clear();
    sm().reloadQuestFirst();
    scene.questTutSinkou = 1;
    endKey(114);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().orderQuestVec[1][0], SM::QUEST_STAT_TASSEIMAE);
    EXPECT_EQ(steps(), (Strings{"questClearStart 1 1", "nextEvent 0"}));
}

TEST_F(EventConsequencesTest, Key22ReturnsFromTheShrineToTheTownWithItsTitleAndMusic) {
    endKey(22);
    EXPECT_EQ(steps(), Strings{"nextEvent 0"});
    EXPECT_EQ(sm().bossStatVec[1], SM::BOSS_STAT_VICTORY);
    EXPECT_EQ(sm().playerSyougou, SM::PLAYER_SYOUGOU_VEC[1]);
    EXPECT_EQ(analytics(), (Strings{"Stage-First-004-Clear", "Stage-First-005-Begin"}));
    EXPECT_EQ(pro().currentBGMName, "BGM_town01");
    EXPECT_EQ(pro().currentAreaNo, 3);
    EXPECT_EQ(pro().getSelectFieldNo(), SM::FIELD_KAITEI);
    EXPECT_EQ(pro().nextMovePosVec, (Pro::Position{-5445.35, -2375.75, 5759.6, 2905.7, 5759.6, 2905.7}));
    EXPECT_TRUE(world.root->sceneController->changing());
}

TEST_F(EventConsequencesTest, TheFieldChangesPlaceAtTheirRows) {
    Tables& t = pro().dataTables;
    endKey(36);
    EXPECT_EQ(pro().getSelectFieldNo(), SM::FIELD_KAITEI_02);
    EXPECT_DOUBLE_EQ(pro().nextMovePosVec[2], t.getFieldTatemonoDataPlayerX(11, SM::FIELD_KAITEI_02));
    EXPECT_EQ(pro().currentAreaNo, 12);

    endKey(111);
    EXPECT_EQ(pro().getSelectFieldNo(), SM::FIELD_UNIQUE_UROKO);
    EXPECT_DOUBLE_EQ(pro().nextMovePosVec[2], t.getLockDataPLAYER_X(1, SM::FIELD_UNIQUE_UROKO));
    EXPECT_EQ(pro().urokenMaeFieldNo, SM::FIELD_KAITEI);
}

// The building search answers its first row on a miss; the shrine return checks the row and
// places at the field's first area row instead.
TEST(EventConsequencesMiss, AShrineDoorTheTableLacksPlacesAtTheFieldsFirstAreaRow) {
    GameWorld world;
    Rows buildings = shippedRows("FieldTatemonoData.txt");
    for (auto& r : buildings)
        if (r.size() > 2 && r[1] == "8" && r[2] == "11") r[2] = "99";
    world.tables["FieldTatemonoData.txt"] = joinRows(buildings);
    world.start();
    ConsequenceSceneDouble scene;
    EventController controller;
    controller.setMainScene(&scene);
    controller.setStoryScene(&scene);
    const int row = controller.storyRowOfKey(36);
    world.sm().setStoryEvent(row, SM::EVENT_STAT_KAISHI, 1);
    controller.endEventStoryCallBack();
    Tables& t = world.pro().dataTables;
    const int area = t.getFieldAreaDataFieldNoMatchIndex(SM::FIELD_KAITEI_02);
    EXPECT_EQ(world.pro().getSelectFieldNo(), SM::FIELD_KAITEI_02);
    EXPECT_DOUBLE_EQ(world.pro().nextMovePosVec[2], t.getFieldAreaDataPlayerX(area));
    EXPECT_DOUBLE_EQ(world.pro().nextMovePosVec[3], t.getFieldAreaDataPlayerY(area));
    EXPECT_TRUE(world.logs.contains("building 11 of field 8 is not in the table"));
}

TEST_F(EventConsequencesTest, Key105LeavesTheEndingForTheFirstWarpAndOnlyClearsStage18) {
    pro().afterEndingStep = 1;
    endKey(105);
    Tables& t = pro().dataTables;
    const int r = t.getFieldAreaDataWarpNoMatchIndex(1);
    EXPECT_EQ(steps(), Strings{"nextEvent 0"});
    EXPECT_EQ(pro().afterEndingStep, 0);
    EXPECT_EQ(sm().zissekiCntVec[55], 1);
    EXPECT_EQ(analytics(), Strings{"Stage-First-018-Clear"});
    EXPECT_EQ(pro().currentAreaNo, 1);
    EXPECT_EQ(pro().currentBGMName, t.getFieldAreaDataBGM(1));
    EXPECT_DOUBLE_EQ(pro().nextMovePosVec[2], t.getFieldAreaDataPlayerX(r));
}

TEST_F(EventConsequencesTest, Key104RebuildsTheSceneForTheAfterEndingStepWithoutAnObjective) {
    endKey(104);
    EXPECT_EQ(pro().afterEndingStep, 1);
    EXPECT_EQ(steps(), Strings{});
    EXPECT_TRUE(world.root->sceneController->changing());
}

TEST_F(EventConsequencesTest, Key10StagesTheChiefsHouseBehindABlackFadeAndShowsTheObjectiveOnceClear) {
    endKey(10);
    EXPECT_EQ(steps(), (Strings{"fadeStart 1 1", "headerFooter 0"}));
    ASSERT_TRUE(scene.fadeChukan && scene.fadeEnd);
    scene.calls.clear();
    scene.fadeChukan();
    EXPECT_EQ(scene.calls, (Strings{"setWarpPosSitei -591.5", "friendStop 0", "facePlayer 4", "friendFace 4",
                                    "setEndEvent8", "showLicenseButton"}));
    scene.calls.clear();
    scene.fadeEnd();
    EXPECT_EQ(scene.calls, (Strings{"nextEvent 1", "releaseFadeLayer", "headerFooter 1"}));
}

TEST_F(EventConsequencesTest, AFadeStepThatOutlivesTheControllerDoesNothing) {
    endKey(10);
    ASSERT_TRUE(scene.fadeChukan && scene.fadeEnd);
    controller.reset();
    scene.calls.clear();
    scene.fadeChukan();
    scene.fadeEnd();
    EXPECT_EQ(scene.calls, Strings{});
}

TEST_F(EventConsequencesTest, Key4LetsTheTurtleJoinBehindAFadeAndOpensTheFirstWarp) {
    endKey(4);
    EXPECT_EQ(sm().haveFriend, 1);
    EXPECT_EQ(sm().warpKaihouVec[1], 1);
    EXPECT_EQ(steps(), Strings{"fadeStart 1 1"});
    scene.calls.clear();
    scene.fadeChukan();
    EXPECT_EQ(scene.calls,
              (Strings{"rescueClip 0", "friendVisible 1", "restartEnemyCreate", "pipeFishClip 1",
                       "moveFieldMoment " + ConsequenceSceneDouble::num(pro().afterEventPosVec[0]),
                       "headerFooter 1"}));
    scene.calls.clear();
    scene.fadeEnd();
    EXPECT_EQ(scene.calls,
              (Strings{"tapEnabled 0", "tutorialFlg 0", "releaseFadeLayer", "showPins", "nextEvent 1"}));
}

// A skip ends the row after the ended one and arms the next only when it has not occurred yet:
// a story already past it (the skipped rows played before) keeps that row's state.
TEST_F(EventConsequencesTest, ASkipArmsTheRowBeyondTheSkippedOneOnlyWhenItIsNotYet) {
    struct Case {
        int key;
        int beyondBefore, beyondAfter;
    };
    const Case cases[] = {
        {20, SM::EVENT_STAT_HASSEIMAE, SM::EVENT_STAT_HASSEI}, {20, SM::EVENT_STAT_END, SM::EVENT_STAT_END},
        {41, SM::EVENT_STAT_HASSEIMAE, SM::EVENT_STAT_HASSEI}, {41, SM::EVENT_STAT_END, SM::EVENT_STAT_END},
        {76, SM::EVENT_STAT_HASSEIMAE, SM::EVENT_STAT_HASSEI}, {76, SM::EVENT_STAT_END, SM::EVENT_STAT_END},
        {95, SM::EVENT_STAT_HASSEIMAE, SM::EVENT_STAT_HASSEI}, {95, SM::EVENT_STAT_END, SM::EVENT_STAT_END},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + ", the row beyond in state " +
                     std::to_string(c.beyondBefore));
        const auto row = static_cast<std::size_t>(rowOf(c.key));
        sm().eventStatusVec[row + 1] = SM::EVENT_STAT_HASSEIMAE;
        sm().eventStatusVec[row + 2] = c.beyondBefore;
        scene.calls.clear();
        endKey(c.key);
        EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
        EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_END) << "the skipped row";
        EXPECT_EQ(sm().eventStatusVec[row + 2], c.beyondAfter);
        EXPECT_EQ(steps(), Strings{"nextEvent 1"});
    }
}

// "All treasure" takes every piece held and leaves none, from none as from many.
TEST_F(EventConsequencesTest, AllOfATreasureIsTakenAndNoneHeldStaysNone) {
    struct Case {
        int key, treasure, held;
    };
    const Case cases[] = {{44, SM::ITEM_TAKARAMONO_EMERARUWAKAME, 6},
                          {44, SM::ITEM_TAKARAMONO_EMERARUWAKAME, 0},
                          {46, SM::ITEM_TAKARAMONO_EMERARUWAKAME, 3},
                          {55, SM::ITEM_TAKARAMONO_GOMI, 11},
                          {55, SM::ITEM_TAKARAMONO_GOMI, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " holding " + std::to_string(c.held));
        sm().getItem4Vec.at(static_cast<std::size_t>(c.treasure)) = c.held;
        endKey(c.key);
        EXPECT_EQ(sm().getItem4Vec.at(static_cast<std::size_t>(c.treasure)), 0);
    }
}

}  // namespace
