/*
 * Drives an event controller over small in-memory tables and checks what it does to the event
 * states and to the field. A scene double opens a conversation box and records each request in
 * lists, maps and counters, which the tests then compare. Control passes from the controller to
 * the scene, from the scene to the box, and back through the callback given when the box opened.
 * Frames advance by hand: the world steps first, then the owner polls the box. One fixture covers
 * starting, ending and deferring event rows; the other holds a conversation at two fades whose
 * middle and end steps the tests fire themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "common/TextWrite.h"
#include "lib/EventController.h"
#include "lib/EventControllerScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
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
    // Requests are counted before the check for an open box, so `opened` also rises for a request
    // that is turned away. A count of 1 therefore shows that the controller did not even ask a
    // second time.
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
    KaiwaBoxPop* openKaiwaBox() override { return box.get(); }
    void setWarpPosSitei(const std::array<double, 8>& pos) override { placed.push_back(pos); }
    void endWarpGlide() override { ++glideEnds; }
    void releaseFadeLayer() override { ++layersReleased; }
    void setCharacterHidden(int n, bool hidden) override { characterHidden[n] = hidden; }
    void setCheckObjectHidden(int n, bool hidden) override { objectHidden[n] = hidden; }
    void moveCharacter(int n, double x, double y) override { moved[n] = {x, y}; }
    void faceCharacter(int n, int code) override { characterFacing[n] = code; }

    // Plays the open conversation to its end: every row typed out and tapped on.
    void playThrough() {
        // The 400 frames are a bound: a conversation that gets stuck leaves the loop with the box
        // still set, and the caller's check for a null box fails instead of the test hanging. No
        // method here clears the box; `poll` receives the pointer itself and empties it at the
        // conversation's end.
        for (int i = 0; i < 400 && box; ++i) {
            world.h.step();
            // A tap is given once the box waits and the typing has stopped, so a row is not
            // skipped half written. The bit is added with |= to leave other buttons as they are.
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
    std::vector<std::array<double, 8>> placed;
    int glideEnds = 0;
    int layersReleased = 0;
    // These maps keep the last request for each number. A missing number means nothing was asked,
    // which is why some tests check that a map is empty or count a key.
    std::map<int, bool> characterHidden, objectHidden;
    std::map<int, std::pair<double, double>> moved;
    std::map<int, int> characterFacing;
};

// Three event rows (keys 13, 60 and 91) with their story conversations.
class EventControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first row is the header, so the row numbers used by the tests match the indexes of
        // this list. Rows 1 and 2 carry 2 and 3 in the column before the last, and row 3 leaves it
        // empty.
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
        // Conversation 1001 has three rows, so playing it through takes several taps; 1002 and
        // 1003 have one each.
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable(
            {row("1001", "一"), row("1001", "二"), row("1001", "三"), row("1002", "次"), row("1003", "終")});
        world.start();
        controller = std::make_unique<EventController>();
        controller->setMainScene(&scene);
    }
    StatusManager& sm() { return world.sm(); }

    // The order of these members matters: destruction runs backwards, so the controller goes
    // before the scene it points to, and the scene before the world it refers to.
    GameWorld world;
    StorySceneDouble scene{world};
    std::unique_ptr<EventController> controller;
};

TEST_F(EventControllerTest, AnEventStartsPlaysItsConversationEndsAndArmsTheNextRow) {
    ASSERT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_HASSEI);  // a new game waits on row 1
    std::vector<int> keysRun;
    // The step is registered under key 13 but is handed the row number, so `keysRun` ends up as
    // {1} and not {13}.
    controller->setConsequence(13, [&](EventController&, int row) {
        keysRun.push_back(row);
        EXPECT_NE(scene.box, nullptr);  // while the box is still open
    });
    controller->startStorySyori(1);
    EXPECT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_KAISHI);
    // The cell reaches the scene whole, with its empty middle entry, and is not split by the
    // controller.
    EXPECT_EQ(scene.npcLists, (std::vector<std::string>{"2,,5"}));
    EXPECT_EQ(scene.guidesHidden, 1);
    ASSERT_NE(scene.box, nullptr);
    EXPECT_EQ(scene.box->kaiwaId, 1001);

    // Cleared after the start, so that the 1 expected below can come only from the conversation's
    // end.
    sm().soFlushFlg = 0;
    // The test makes no further call on the controller. Row 1 ending and row 2 being armed must
    // come through the callback the box was given.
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
    // The refused row keeps its state and its figures are not set either; the single entry in
    // `npcLists` belongs to row 1.
    controller->startStorySyori(2);
    EXPECT_EQ(scene.opened, 1);
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(scene.npcLists.size(), 1u);
}

TEST_F(EventControllerTest, ARowAskedForWhileABoxIsOpenStartsOnceTheBoxHasGoneIfItStillWaits) {
    controller->startStorySyori(1);
    // At this moment row 2 is still HASSEIMAE. Its state is judged when the deferred start runs,
    // not when the row is asked for, and by then the end of row 1 has armed it.
    controller->startStorySyori(2);  // row 2 waits once row 1 has ended
    controller->startDeferredStory();
    EXPECT_EQ(scene.opened, 1) << "not while the box is open";
    scene.playThrough();
    ASSERT_EQ(scene.box, nullptr);
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_HASSEI);
    controller->startDeferredStory();
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_KAISHI);
    ASSERT_NE(scene.box, nullptr);
    EXPECT_EQ(scene.box->kaiwaId, 1002);
    controller->startDeferredStory();
    EXPECT_EQ(scene.opened, 2) << "once only";

    // A row that no longer waits by the time the box has gone is not started.
    scene.playThrough();
    // Row 2 has just ended and armed row 3, and no box is open, so this one starts directly
    // without being deferred.
    controller->startStorySyori(3);
    ASSERT_NE(scene.box, nullptr);
    controller->startStorySyori(1);  // row 1 has ended
    scene.playThrough();
    // Read after row 3 has played out, so that only the deferred start could still change it.
    const int opened = scene.opened;
    controller->startDeferredStory();
    EXPECT_EQ(scene.opened, opened);
    EXPECT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_END);
}

TEST_F(EventControllerTest, ANextRowInAnotherStateIsLeftAndTheKeySettlesTheMusic) {
    // Row 3 is put out of its untouched state beforehand, so the end of row 2 finds a next row it
    // must not arm.
    sm().setStoryEvent(3, StatusManager::EVENT_STAT_END, 1);
    sm().setStoryEvent(1, StatusManager::EVENT_STAT_END, 1);
    sm().setStoryEvent(2, StatusManager::EVENT_STAT_KAISHI, 1);
    const int title = world.soundsPlayed("BGM_title");
    // No row is passed in: the controller works on the row that stands at KAISHI, which is row 2
    // here.
    controller->endEventStoryCallBack();  // row 2, key 60
    EXPECT_EQ(sm().eventStatusVec[2], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(sm().eventStatusVec[3], StatusManager::EVENT_STAT_END);
    EXPECT_EQ(world.soundsPlayed("BGM_title"), title);

    sm().setStoryEvent(3, StatusManager::EVENT_STAT_KAISHI, 1);
    controller->endEventStoryCallBack();  // row 3, key 91: the title music; the last row arms nothing
    EXPECT_EQ(sm().eventStatusVec[3], StatusManager::EVENT_STAT_END);
    // The state list is longer than the table, so index 4 can be read although there is no fourth
    // row.
    EXPECT_EQ(sm().eventStatusVec[4], StatusManager::EVENT_STAT_HASSEIMAE);
    EXPECT_EQ(world.soundsPlayed("BGM_title"), title + 1);
}

TEST_F(EventControllerTest, EndingWithNoStartedRowArmsNothing) {
    // A new game has row 1 waiting but none started. The whole list is compared, so a change to
    // any row would show.
    const std::vector<int> before = sm().eventStatusVec;
    sm().soFlushFlg = 0;
    controller->endEventStoryCallBack();
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_EQ(sm().soFlushFlg, 0);
}

TEST_F(EventControllerTest, AReminderLeavesTheStoryAndRestoresTheField) {
    const std::vector<int> before = sm().eventStatusVec;
    sm().soFlushFlg = 0;
    // Unlike the ordinary end, this one leaves `soFlushFlg` at 0 and tells the scene that the talk
    // is over.
    controller->endEventStoryNotChangeCallBack();
    EXPECT_EQ(sm().eventStatusVec, before);
    EXPECT_EQ(scene.talkEnds, 1);
    EXPECT_EQ(scene.friendStops, (std::vector<bool>{false}));
    EXPECT_EQ(sm().soFlushFlg, 0);
}

TEST_F(EventControllerTest, FadeEndStepsStartTheRowOfTheirKeyOrNothing) {
    struct Case {
        int key;
        int row;  // 0: no row carries the key
    };
    for (const Case& c : {Case{13, 1}, Case{60, 2}, Case{91, 3}, Case{77, 0}})
        EXPECT_EQ(controller->storyRowOfKey(c.key), c.row) << c.key;

    // Key 90 has no row here: the layer goes, nothing starts.
    controller->fadeLoseEventEndCallBack();
    EXPECT_EQ(scene.layersReleased, 1);
    EXPECT_EQ(scene.opened, 0);
    EXPECT_EQ(sm().eventStatusVec[1], StatusManager::EVENT_STAT_HASSEI);
}

// A story conversation with two staged fades: the first places and turns the figures, the second
// (an empty placement) runs only the conversation's own staging.
class StagedFadeTest : public ::testing::Test {
  protected:
    // The conversation gets five rows: text, fade, text, fade, text. `currentKaiwaNo` is therefore
    // 2 at the first fade, 4 at the second and 5 at the last text. `fade1Cells` adds or replaces
    // cells of the first fade by column number.
    void openStaged(int id, const std::function<void()>& beforeOpen = {},
                    const std::map<int, std::string>& fade1Cells = {}) {
        auto text = [&](const char* t) {
            return KaiwaRow{{{K_FIELD, "1"}, {K_ID, std::to_string(id)}, {K_TEXT, t}}};
        };
        // K_EVENT holds the seconds of the hold, column 19 the player's facing and column 20 that
        // of npc1. Column 30 lists four x,y pairs, and column 31 is an offset added to the first
        // pair.
        KaiwaRow fade1{{{K_FIELD, "1"},
                        {K_ID, std::to_string(id)},
                        {K_TAG, "start_fade"},
                        {K_EVENT, "2"},
                        {K_SE, "SE_BUTTON"},
                        {19, "2"},
                        {20, "4"},
                        {30, "100,200,300,400,300,400,280,390"},
                        {31, "10,-20"}}};
        for (const auto& [column, cell] : fade1Cells) fade1.cells[column] = cell;
        KaiwaRow fade2{
            {{K_FIELD, "1"}, {K_ID, std::to_string(id)}, {K_TAG, "start_fade"}, {K_SE, "SE_BUTTON"}}};
        w2.tables["KaiwaStory1Data.txt"] =
            kaiwaTable({text("前"), fade1, text("間"), fade2, text("後"), {{{K_FIELD, "1"}, {K_ID, "9"}}}});
        w2.start();
        ec = std::make_unique<EventController>();
        ec->setMainScene(&s2);
        // The owner double keeps each fade's two steps for the test to call, and these hooks lead
        // them on to the controller. The order and the moment of each step are thus in the test's
        // hands.
        s2.owner.fadeChukanStep = [this] { ec->endFadeChukanCallBack(); };
        s2.owner.fadeEndStep = [this] { ec->endFadeEndCallBack(); };
        // Runs with the world started and the controller built but no conversation open, which is
        // where tests put their own figures in place.
        if (beforeOpen) beforeOpen();
        // The end callback is empty, so finishing this conversation would not reach the
        // controller; these tests look at the fades alone.
        s2.kaiwaStartStory(id, {});
        s2.box->setNpc(npc1);
        step(1);
    }
    void step(int n) {
        for (int i = 0; i < n && s2.box; ++i) {
            w2.h.step();
            s2.owner.poll(s2.box);
        }
    }
    // Types the row out at once, gives the box six frames to come to rest, then taps. The last
    // frame handles the tap and already enters the next row, so a fade row has begun when this
    // returns.
    void tapThroughText() {
        s2.box->textWrite->textAllWrite();
        step(6);
        s2.box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        step(1);
    }
    GameWorld w2;
    StorySceneDouble s2{w2};
    std::unique_ptr<EventController> ec;
    std::shared_ptr<rt::Sprite> npc1 = std::make_shared<rt::Sprite>();
};

TEST_F(StagedFadeTest, MiddleStepPlacesAndTurnsThenTheEndStepLetsTheConversationGoOn) {
    openStaged(2013);
    tapThroughText();
    KaiwaBoxPop& box = *s2.box;
    EXPECT_EQ(box.storyStat, KaiwaBoxPop::STAT_START_FADE);
    EXPECT_EQ(box.fadeCnt, 1);
    EXPECT_EQ(box.alpha(), 0);
    ASSERT_EQ(s2.owner.fades.size(), 1u);
    EXPECT_EQ(s2.owner.fades[0].type, 1);
    EXPECT_EQ(s2.owner.fades[0].holdSec, 2);
    // Counted after the fade has begun, so the difference below covers the middle step alone.
    const int se = w2.soundsPlayed("SE_BUTTON");
    step(3);
    EXPECT_EQ(box.currentKaiwaNo, 2);  // held until the fade's end

    s2.owner.fades[0].chukan();
    ASSERT_EQ(s2.placed.size(), 1u);
    // The offset 10,-20 moves the first pair from 100,200 to 110,180; the other three pairs stay
    // as written.
    EXPECT_EQ(s2.placed[0], (std::array<double, 8>{110, 180, 300, 400, 300, 400, 280, 390}));
    EXPECT_EQ(s2.friendStops, (std::vector<bool>{true}));
    EXPECT_EQ(s2.glideEnds, 1);
    EXPECT_EQ(s2.owner.facings, (std::vector<std::pair<const rt::DisplayObject*, int>>{
                                    {s2.owner.playerMC.get(), 2}, {npc1.get(), 4}}));
    EXPECT_EQ(w2.soundsPlayed("SE_BUTTON"), se + 1);  // the row's sound plays at full cover
    EXPECT_EQ(box.otherStep, 2);
    EXPECT_TRUE(s2.characterHidden.empty());  // 2013 stages its second fade only
    step(2);
    EXPECT_EQ(box.currentKaiwaNo, 2);

    // The layer is released within the call, but the conversation moves to row 3 only on the next
    // frame.
    s2.owner.fades[0].end();
    EXPECT_EQ(s2.layersReleased, 1);
    step(1);
    EXPECT_EQ(box.currentKaiwaNo, 3);
    EXPECT_EQ(box.otherStep, 0);

    tapThroughText();  // the second fade: no placement, no sound, the staging of fade 2
    ASSERT_EQ(s2.owner.fades.size(), 2u);
    EXPECT_EQ(s2.owner.fades[1].holdSec, 1);  // an empty hold is one second
    const int se2 = w2.soundsPlayed("SE_BUTTON");
    s2.owner.fades[1].chukan();
    EXPECT_EQ(s2.placed.size(), 1u);
    EXPECT_EQ(w2.soundsPlayed("SE_BUTTON"), se2);
    // These numbers come from the staging of conversation 2013 itself, as the row has no cells for
    // them.
    EXPECT_EQ(s2.characterHidden, (std::map<int, bool>{{12, true}, {13, true}}));
    EXPECT_EQ(s2.objectHidden, (std::map<int, bool>{{14, true}}));
    s2.owner.fades[1].end();
    step(1);
    EXPECT_EQ(box.currentKaiwaNo, 5);
}

// Every figure the conversation has bound, npc1 to npc10, turns at full cover by its own column;
// a figure whose column is empty keeps its facing.
TEST_F(StagedFadeTest, EveryBoundFigureTurnsAtTheMiddleOfAFade) {
    // Figure k reads column 19 + k, so npc2 to npc10 use columns 21 to 29. Column 26 is left empty
    // to leave npc7 unturned. The codes k % 4 + 1 stay within 1 to 4: k = 2 gives 3, k = 3 gives
    // 4, k = 4 gives 1.
    std::map<int, std::string> codes;
    for (int k = 2; k <= 10; ++k)
        if (k != 7) codes[19 + k] = std::to_string(k % 4 + 1);
    openStaged(2013, {}, codes);
    std::array<std::shared_ptr<rt::Sprite>, 11> figure;
    // Index 0 is filled but not used, so that an index equals the figure's number.
    for (auto& f : figure) f = std::make_shared<rt::Sprite>();
    figure[1] = npc1;
    s2.box->setNpc(figure[1], figure[2], figure[3], figure[4], figure[5], figure[6], figure[7], figure[8],
                   figure[9], figure[10]);
    tapThroughText();
    ASSERT_EQ(s2.owner.fades.size(), 1u);
    s2.owner.fades[0].chukan();
    std::vector<std::pair<const rt::DisplayObject*, int>> expected{{s2.owner.playerMC.get(), 2},
                                                                   {npc1.get(), 4}};
    for (int k = 2; k <= 10; ++k)
        if (k != 7) expected.push_back({figure[static_cast<std::size_t>(k)].get(), k % 4 + 1});
    // Lists are compared in order: the player first, then npc1 and the others by rising number.
    EXPECT_EQ(s2.owner.facings, expected);
}

TEST_F(StagedFadeTest, AFadeWaitsForABusyLayerAndStaysOneFade) {
    openStaged(4032);
    // Set before the tap, because the tap's own frame already tries to begin the fade.
    s2.owner.fadeBusy = true;
    tapThroughText();
    step(5);
    EXPECT_TRUE(s2.owner.fades.empty());
    s2.owner.fadeBusy = false;
    step(1);
    ASSERT_EQ(s2.owner.fades.size(), 1u);
    step(3);
    EXPECT_EQ(s2.owner.fades.size(), 1u);
    s2.owner.fades[0].chukan();  // 4032 releases the companion at every fade, after the hold
    EXPECT_EQ(s2.friendStops, (std::vector<bool>{true, false}));
}

TEST_F(StagedFadeTest, TheTreasureHunterTakesTheFourthSonsPlaceUnseenBehindTheFirstCover) {
    // The hunter is given no position, so the coordinates expected below can only have been read
    // from this figure.
    auto son = std::make_shared<rt::Sprite>();
    son->setX(1540);
    son->setY(890);
    auto hunter = std::make_shared<rt::Sprite>();
    openStaged(1026, [&] {
        s2.owner.characters[8] = son;
        s2.owner.characters[30] = hunter;
    });
    tapThroughText();
    const int guides = s2.guidesHidden;
    s2.owner.fades[0].chukan();
    EXPECT_EQ(s2.characterFacing[30], 3) << "facing front";
    EXPECT_EQ(s2.moved[30], std::make_pair(1540.0, 890.0)) << "where the fourth son stands";
    // Checked before the next line, whose [] would add a missing entry as false and so pass even
    // if nothing had been asked.
    EXPECT_EQ(s2.characterHidden.count(30), 1u);
    EXPECT_FALSE(s2.characterHidden[30]) << "marked as shown";
    // The scene double only notes the request and leaves the sprite alone, so this looks at the
    // sprite itself.
    EXPECT_FALSE(hunter->visible()) << "and yet unseen";
    EXPECT_EQ(s2.guidesHidden, guides + 1) << "the pins and the guide arrow go";
}

TEST_F(StagedFadeTest, TheCompanionCarriesTheBeatenDiverFromTheSecondCoverOn) {
    std::shared_ptr<FriendMC> turtle;
    openStaged(5035, [&] {
        turtle = std::make_shared<FriendMC>();
        s2.owner.friendMC = turtle;
    });
    ASSERT_FALSE(turtle->katugi());
    tapThroughText();
    s2.owner.fades[0].chukan();
    EXPECT_FALSE(turtle->katugi()) << "the first cover stages nothing";
    // The first fade has to be ended and one frame run before the text between the fades can be
    // tapped through.
    s2.owner.fades[0].end();
    step(1);
    tapThroughText();
    ASSERT_EQ(s2.owner.fades.size(), 2u);
    s2.owner.fades[1].chukan();
    EXPECT_TRUE(s2.characterHidden[29]);
    EXPECT_TRUE(turtle->katugi()) << "the carrying pictures";
    // Searched for rather than compared as a whole, since the first cover has already recorded
    // turns of its own. The cast gives the pair the same type as the recorded ones.
    EXPECT_NE(std::find(s2.owner.facings.begin(), s2.owner.facings.end(),
                        std::make_pair(static_cast<const rt::DisplayObject*>(turtle.get()), 3)),
              s2.owner.facings.end())
        << "facing front";
}

TEST_F(StagedFadeTest, AtTheNextConversationsFirstCoverTheCompanionWearsItsOwnOutfitAgain) {
    std::shared_ptr<FriendMC> turtle;
    openStaged(5036, [&] {
        turtle = std::make_shared<FriendMC>();
        // Puts the companion into the carrying pictures beforehand, which the check after opening
        // confirms; otherwise the change at the first cover would prove nothing.
        turtle->reloadKisekae(StatusManager::BLANK_NO, 1);
        s2.owner.friendMC = turtle;
    });
    ASSERT_TRUE(turtle->katugi());
    tapThroughText();
    s2.owner.fades[0].chukan();
    EXPECT_FALSE(turtle->katugi());
    EXPECT_EQ(turtle->shown(), turtle->bmpFriendVec[1]) << "the first picture of the outfit worn";
}

}  // namespace
