// The story as it is shipped, played through the real conversation box and the story-event
// controller: every story conversation opens, plays down each choice and ends; story events
// start at their rows, end, arm the next row and apply their key's consequences.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "common/TextWrite.h"
#include "lib/EventController.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StoryConsequenceScene.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// The scene of play around a real conversation box: it opens the box on the story table, polls
// it as the scene does, runs the box's fades at once and records what the story asks of it.
class StoryScene : public EventControllerScene, public StoryConsequenceScene {
  public:
    // Keeps only a reference, so the GameWorld must outlive the scene; box nodes are added to that
    // world's root.
    explicit StoryScene(GameWorld& w) : world(w) {}

    bool isKaiwaBoxOpen() const override { return box != nullptr; }
    // A start asked for while a box is still open is dropped: the new callback is never stored and
    // never called. A caller that needs its own conversation has to wait until the previous box
    // has been released.
    void kaiwaStartStory(int id, std::function<void()> endCallBack) override {
        if (box) return;
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        // The box receives the address of `owner`, and from here on the double is what it talks
        // to; playThrough reads the box's requests back from there.
        box->startPop(id, &owner, std::move(endCallBack), KaiwaBoxPop::KAIWA_STORY);
    }
    void kaiwaSetNpc(const std::string&) override {}
    void hideStoryGuides() override { log("hideStoryGuides"); }
    void friendStop(bool) override {}
    void setTapEnabledFlg(int) override {}
    int currentFieldNo() const override { return 1; }
    void kaiwaEndFunction() override {}
    // Hands out a plain pointer without ownership, null whenever no conversation is open.
    KaiwaBoxPop* openKaiwaBox() override { return box.get(); }
    void setWarpPosSitei(const std::array<double, 8>&) override { log("setWarpPosSitei"); }
    void endWarpGlide() override {}
    void releaseFadeLayer() override { fadeLayer = false; }
    void setCharacterHidden(int, bool) override {}
    void setCheckObjectHidden(int, bool) override {}
    void moveCharacter(int, double, double) override {}
    // The staging calls that tests compare are written to `calls` as text with their arguments;
    // the overrides with empty bodies leave no trace, so an expected list never mentions them.
    void faceCharacter(int n, int code) override {
        log("face " + std::to_string(n) + " " + std::to_string(code));
    }

    void nextEvent(bool sound) override { log(std::string("nextEvent ") + (sound ? "1" : "0")); }
    // The controller's own fade is only kept, not run: a test calls pendingChukan and then
    // pendingEnd itself and can check the state before, between and after them. A second fade
    // would overwrite the first pair. The box's fades take another way, through `owner.fades`, and
    // are run by playThrough.
    void fadeStart(int, double, std::function<void()> chukan, std::function<void()> end) override {
        log("fadeStart");
        fadeLayer = true;
        pendingChukan = std::move(chukan);
        pendingEnd = std::move(end);
    }
    bool hasFadeLayer() const override { return fadeLayer; }
    void setHeaderFooterVisible(bool v) override { log(std::string("headerFooter ") + (v ? "1" : "0")); }
    void showQuestButton() override {}
    void showGachaButton() override {}
    void hideGuideButton() override {}
    void showPearlCount(long long) override {}
    void showMoneyText(const std::string&) override {}
    void setTargetName(const std::string&) override {}
    void setHpGage(int, int) override {}
    void showFirstPin() override {}
    void showLicenseButton() override { log("showLicenseButton"); }
    void showPins() override {}
    void startSkipTicketSyoukai() override {}
    void openQuestPopFirst() override {}
    void openQuestPop() override {}
    void questClearStart(int, int) override {}
    void openGachaKisekaeStart() override {}
    void setGachaYudou() override {}
    void battleStartLoseEvent() override {}
    void moveFieldMoment(const std::array<double, 6>&) override {}
    void facePlayer(int) override {}
    // The cast cuts the fraction off, so 1.0 is logged as "guideAlpha 1" and 0.5 would be logged
    // as "guideAlpha 0".
    void setGuideAlpha(double a) override { log("guideAlpha " + std::to_string(static_cast<int>(a))); }
    void toEnabledGuide(bool) override {}
    void friendFace(int) override {}
    void setTutorialFlg(int) override {}
    void setPopechiFastFlg(int) override {}
    int questTutSinkouFlg() const override { return 0; }
    void setEndEvent8() override { log("setEndEvent8"); }
    void setEndEvent14() override {}
    void setRescueClipVisible(bool) override {}
    void setPipeFishClipVisible(bool) override {}
    void setFriendVisible(bool) override {}
    void restartEnemyCreate() override {}
    void setGateNoCheckFlg(int, bool) override {}
    void setStandByCheckObjectIdx(int) override {}
    void setStandByKaiwaIdx(int) override {}
    void createEnemy(int) override {}
    void taoreStartRight(int) override {}
    void nonHurimuki(int, bool) override {}
    void kaishiGomihiroi() override {}
    void removeFishOtasukeTarget1() override {}
    void openShop(int) override {}
    void setUpQuest() override {}

    void log(std::string s) { calls.push_back(std::move(s)); }

    // Plays the open box to its end: typed rows are tapped once typed, choices answered with
    // `choice`, the box's fades run through at once. Returns the frames it took, or -1.
    int playThrough(int choice, int limit = 3000) {
        // The box is looked at before each step, so a conversation released by the poll of the
        // first frame is noticed at i = 1 and returns 1. With no box at the start the result is 0
        // and the world is not stepped at all.
        for (int i = 0; i < limit; ++i) {
            if (!box) return i;
            world.h.step();
            if (box) {
                if (!owner.fades.empty()) {
                    // The fade is copied and taken off the queue before its callbacks run, because
                    // a callback may queue another fade and so move the vector's elements. One
                    // fade is run per frame, its middle before its end.
                    auto fade = owner.fades.front();
                    owner.fades.erase(owner.fades.begin());
                    if (fade.chukan) fade.chukan();
                    if (fade.end) fade.end();
                }
                // The location banner has faded to half.
                if (box->storyStat == KaiwaBoxPop::STAT_LOCATION_DISP) owner.locationNext = true;
                // The first outfit is chosen and confirmed at once.
                if (box->storyStat == KaiwaBoxPop::STAT_EVENT_SOUBI_POP) box->soubiPopEnd();
                // The dialogs a conversation hands over to close again, the stamp award and the
                // scale warp play out; the opening's clips are not there, so their rows go on.
                owner.shown.clear();
                owner.stampDone = true;
                owner.urokoWarpDone = true;
                if (box->storyStat == KaiwaBoxPop::STAT_CHOICES)
                    box->buttonFlg |= choice == 1 ? KaiwaBoxPop::BTN_CHOICES_1 : KaiwaBoxPop::BTN_CHOICES_2;
                else if (box->storyStat == KaiwaBoxPop::STAT_TAIKI && !box->textWrite->isStart())
                    box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
                // The answer flagged just above is pushed within the same frame, ahead of the
                // poll. Any `choice` other than 1 takes the second button.
                if (box->buttonFlg & KaiwaBoxPop::BTN_CHOICES_1) box->pushChoices(1);
                if (box->buttonFlg & KaiwaBoxPop::BTN_CHOICES_2) box->pushChoices(2);
            }
            // Nothing else in this class clears `box`, so the poll is what lets a finished
            // conversation go. It comes last in the frame, after the fades, flags and answers it
            // may have to act on.
            owner.poll(box);
        }
        // The last frame's poll may still have released the box, which the check at the top of the
        // loop no longer sees; that counts as ended after `limit` frames.
        return box ? -1 : limit;
    }

    GameWorld& world;
    // Declared before `box`, so this scene's hold on the box is dropped before the owner it points
    // to is destroyed.
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
    std::vector<std::string> calls;
    bool fadeLayer = false;
    std::function<void()> pendingChukan, pendingEnd;
};

class StoryPlayTest : public ::testing::Test {
  protected:
    // One StoryScene serves the controller as both of its interfaces. The two hooks join the box's
    // fades to the controller: when playThrough runs a fade's middle or end, the owner can pass
    // the step on, and the controller does the staging for it.
    void SetUp() override {
        world.start();
        controller = std::make_unique<EventController>();
        controller->setMainScene(&scene);
        controller->setStoryScene(&scene);
        scene.owner.fadeChukanStep = [this] { controller->endFadeChukanCallBack(); };
        scene.owner.fadeEndStep = [this] { controller->endFadeEndCallBack(); };
    }
    StatusManager& sm() { return world.sm(); }
    Tables& tables() { return world.pro().dataTables; }
    // The story stage in which an event row plays.
    int stageOfRow(int row) {
        // Counts the stage-closing keys in the rows before this one, starting from 1. The row of
        // key 22 itself is therefore still in stage 1 and the row after it is in stage 2; once all
        // five keys lie behind, the stage is 6.
        int stage = 1;
        for (int r = 1; r < row; ++r) {
            const int key = tables().getEventDataKey(r);
            if (key == 22 || key == 36 || key == 57 || key == 80 || key == 99) ++stage;
        }
        return stage;
    }
    // Makes the row the waiting event, as the rows before it ending would have.
    void waitOn(int row) {
        // For row 1 the loop does nothing and the row simply waits in stage 1. The stage has to be
        // set along with the statuses, because the story conversations are looked up by it.
        for (int r = 1; r < row; ++r) sm().setStoryEvent(r, SM::EVENT_STAT_END, 1);
        sm().setStoryEvent(row, SM::EVENT_STAT_HASSEI, 1);
        sm().gachaKaihouStat = stageOfRow(row);
    }

    // The order matters on teardown: the controller goes first, then the scene it points to, then
    // the world the scene refers to.
    GameWorld world;
    StoryScene scene{world};
    std::unique_ptr<EventController> controller;
};

TEST_F(StoryPlayTest, EveryStoryConversationPlaysDownEachChoiceToItsEnd) {
    int played = 0;
    long totalFrames = 0;
    for (int stage = 1; stage <= 6; ++stage) {
        // Set before the ids are read, since the same row numbers are read again for each stage.
        sm().gachaKaihouStat = stage;
        std::set<int> ids;
        // Rows count from 1 and an id of 0 marks the end of the table; 10000 is only a bound on
        // the scan.
        for (int r = 1; r < 10000; ++r) {
            const int id = tables().getKaiwaStoryDataKaiwaId(r);
            if (id == 0) break;
            // A conversation spans several rows, and the set keeps its id once. Negative ids are
            // left out, and so are 9999 and 8888; 9999 is the marker row an accepted boss
            // challenge ends on, not a conversation to open.
            if (id > 0 && id != 9999 && id != 8888) ids.insert(id);
        }
        ASSERT_FALSE(ids.empty()) << "stage " << stage;
        for (int id : ids)
            for (int choice : {1, 2}) {
                SCOPED_TRACE("stage " + std::to_string(stage) + " conversation " + std::to_string(id) +
                             " choice " + std::to_string(choice));
                // Counted rather than flagged, so an end callback that runs twice fails as well as
                // one that never runs.
                int ended = 0;
                scene.kaiwaStartStory(id, [&] { ++ended; });
                // If an earlier play ran out of frames its box is still here and this start was
                // dropped, so failures that follow a stuck conversation may stem from it.
                ASSERT_NE(scene.box, nullptr);
                const int frames = scene.playThrough(choice);
                EXPECT_GE(frames, 0);
                EXPECT_EQ(ended, 1);
                totalFrames += frames;
                ++played;
            }
    }
    // Guards against a table that loads short and passes by playing little. Each id is played
    // twice, so the bound asks for at least 151 pairs of stage and conversation.
    EXPECT_GT(played, 300);
    // Every line is typed out a character a frame before the tap that goes on.
    EXPECT_GT(totalFrames, played * 10);
    std::printf("%d plays, %ld frames\n", played, totalFrames);
}

// The townsfolk, the examined objects and the errand quests: each conversation opened as its
// opener opens it (a character or an object in its pattern on its field, a quest by its id).
TEST_F(StoryPlayTest, EveryCrowdExamineAndQuestConversationPlaysToItsEnd) {
    // Gives the three tables one shape, so a single loop can walk them. Quests have no field or
    // pattern here: the constants 1 and -1 reduce their key in `seen` to the id alone.
    struct Source {
        int kind;
        std::function<int(int)> field, id, pattern;
    };
    Tables& t = tables();
    const Source sources[] = {
        {KaiwaBoxPop::KAIWA_MOBU, [&](int r) { return t.getKaiwaMobuDataFieldNo(r); },
         [&](int r) { return t.getKaiwaMobuDataKaiwaId(r); },
         [&](int r) { return t.getKaiwaMobuDataPatternNo(r); }},
        {KaiwaBoxPop::KAIWA_CHECK, [&](int r) { return t.getKaiwaCheckDataFieldNo(r); },
         [&](int r) { return t.getKaiwaCheckDataKaiwaId(r); },
         [&](int r) { return t.getKaiwaCheckDataPatternNo(r); }},
        {KaiwaBoxPop::KAIWA_QUEST, [&](int) { return 1; },
         [&](int r) { return t.getKaiwaQuestDataKaiwaId(r); }, [&](int) { return -1; }},
    };
    int played = 0;
    for (const Source& src : sources) {
        std::set<std::tuple<int, int, int>> seen;
        for (int r = 1; r < 10000; ++r) {
            const int id = src.id(r), field = src.field(r), pattern = src.pattern(r);
            if (id == 0) break;
            // The blank test comes first, so continuation rows never enter `seen`. The same id is
            // played again when its field or pattern differs, and skipped when all three repeat.
            if (id == StatusManager::TABLE_BLANK_NO || !seen.insert({field, id, pattern}).second) continue;
            // Shop greetings carry no field; they open without a pattern.
            const bool shop = src.kind == KaiwaBoxPop::KAIWA_CHECK && field == StatusManager::TABLE_BLANK_NO;
            SCOPED_TRACE("source " + std::to_string(src.kind) + " field " + std::to_string(field) + " id " +
                         std::to_string(id) + " pattern " + std::to_string(pattern));
            scene.owner.fieldNo = field;
            scene.owner.patterns[id] = pattern;
            // Written for every play, so the 99 of one pattern does not linger when the same id
            // comes up with another.
            scene.owner.tukaimawashi[id] = pattern == 99 ? 99 : 0;
            int ended = 0;
            // Opened directly because kaiwaStartStory always opens the box on the story table. The
            // field, pattern and counter above are in place before startPop is given the owner.
            scene.box = std::make_shared<KaiwaBoxPop>();
            world.root->addChild(scene.box);
            scene.box->startPop(
                id, &scene.owner, [&] { ++ended; }, src.kind, 0, shop ? 1 : 0);
            EXPECT_GE(scene.playThrough(1), 0);
            EXPECT_EQ(ended, 1);
            ++played;
        }
    }
    EXPECT_GT(played, 600);
}

TEST_F(StoryPlayTest, ABossChallengeEndsOnTheAcceptingMarkerOnlyWhenAccepted) {
    sm().gachaKaihouStat = 1;
    for (int choice : {1, 2}) {
        int endId = 0;
        // The callback reads the box's current row through `scene.box`, so the box must still be
        // held when the conversation reports its end; releasing it before the callback would break
        // this test.
        scene.kaiwaStartStory(1029,
                              [&] { endId = scene.box->getKaiwaDataKaiwaId(scene.box->currentKaiwaNo); });
        ASSERT_GE(scene.playThrough(choice), 0);
        if (choice == 1)
            EXPECT_EQ(endId, 9999);
        else
            EXPECT_NE(endId, 9999);
    }
}

TEST_F(StoryPlayTest, TalkingToTheTownsfolkEndsKey9AndArmsTheChiefsHouseWithASilentObjective) {
    // Keys and rows are numbered apart: the tests name the key, while the statuses are indexed by
    // row.
    const int row = controller->storyRowOfKey(9);
    waitOn(row);
    controller->startStorySyori(row);
    ASSERT_NE(scene.box, nullptr);
    EXPECT_EQ(scene.box->kaiwaId, tables().getEventDataEventId(row));
    EXPECT_GE(scene.playThrough(1), 0);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[row + 1], SM::EVENT_STAT_HASSEI);
    // The whole list is compared, so an extra call, a fade included, fails too. "nextEvent 0" is
    // the objective shown without its sound.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"hideStoryGuides", "nextEvent 0", "guideAlpha 1"}));
}

TEST_F(StoryPlayTest, TheChiefsHouseEndsKey10BehindABlackFadeThenTheObjective) {
    const int row = controller->storyRowOfKey(10);
    waitOn(row);
    controller->startStorySyori(row);
    EXPECT_GE(scene.playThrough(1), 0);
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
    // The row is already ended while the fade is only pending; the staging belongs to the fade's
    // two halves.
    ASSERT_TRUE(scene.pendingChukan && scene.pendingEnd);
    // Drops what the conversation logged, so the list below holds only what the two halves of the
    // fade do, in their order.
    scene.calls.clear();
    scene.pendingChukan();
    scene.pendingEnd();
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"setWarpPosSitei", "setEndEvent8", "showLicenseButton",
                                                     "nextEvent 1", "headerFooter 1"}));
}

TEST_F(StoryPlayTest, TheClerkHandsOverTheGoodsAtKey14) {
    const int row = controller->storyRowOfKey(14);
    waitOn(row);
    controller->startStorySyori(row);
    EXPECT_GE(scene.playThrough(1), 0);
    EXPECT_EQ(sm().getItem4Vec[SM::ITEM_TAKARAMONO_DAIJISYOHIN], 1);
    EXPECT_EQ(sm().getCurrentEventHassei(), row + 1);
}

TEST_F(StoryPlayTest, TheStagedFadesOfAConversationRunItsStagingAtEachCount) {
    // Conversation 1019 (key 15) places the party at its first fade.
    const int row = controller->storyRowOfKey(15);
    waitOn(row);
    controller->startStorySyori(row);
    EXPECT_GE(scene.playThrough(1), 0);
    // Only the presence of the call is checked, not its place or count. It is logged while
    // playThrough runs the box's fades, by way of the hooks set in SetUp.
    EXPECT_NE(std::find(scene.calls.begin(), scene.calls.end(), "setWarpPosSitei"), scene.calls.end());
    EXPECT_EQ(sm().eventStatusVec[row], SM::EVENT_STAT_END);
}

}  // namespace
