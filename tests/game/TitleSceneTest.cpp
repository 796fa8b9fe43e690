/*
 * Drives a title over the fixture's root frame by frame, by taps, by setting its buttonFlg latch
 * or by calling its handlers, and reads back the game state, display list, requests and opened
 * pages. The tests keep apart what building a title does (music, rollback, save repairs) and what
 * _start adds (pose, fish, seconds, touches). Taps and latches take effect on a following step, so
 * a test steps before it looks. Dialogs need some frames to open and to close, hence settle() and
 * the longer steps. A test that starts several titles on one root calls _remove() on the earlier
 * one first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Pop/BackKeyMsgPop.h"
#include "Pop/LineAtPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/SharePop.h"
#include "Pop/TitleMsgErrorRetryPop.h"
#include "TitleFixture.h"
#include "TitleScene.h"
#include "engine/core/Random.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "mc/EnemyMC.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "support/ShownTexts.h"

namespace {

using namespace titletest;
using testsupport::shownTextField;
using testsupport::shownTexts;
using testsupport::tapText;

// Adds lookups and dialog helpers to the fixture. The helpers report a missing dialog with EXPECT,
// which does not stop the calling test, so callers assert on the result before they use it.
class TitleSceneTest : public TitleTest {
  protected:
    int indexOf(TitleScene& t, const rt::DisplayObject* o) { return t.titleMC->getChildIndex(o); }
    int eventStat(int key) { return sm().eventStatusVec[sm().getEventNoIndex(key)]; }
    const std::string& bgm() { return root().soundMaster->sm.currentBGM(); }
    // Waits for the title's error dialog after a failed check.
    TitleMsgErrorRetryPop* errorPop(TitleScene& t, int limit = 100) {
        // Stops at the first frame that has the dialog, and gives null when the limit runs out
        // first.
        for (int i = 0; i < limit && !t.titleMsgErrorRetryPop; ++i) world.h.step();
        return t.titleMsgErrorRetryPop.get();
    }
    // Taps the title's button whose label reads `label` and lets its dialog open, directly below
    // the title's dialog marker.
    template <class P>
    std::shared_ptr<P> openFromTitle(TitleScene& t, const std::shared_ptr<P>& slot, const char* label) {
        settle();  // a button takes no press in its first tenth of a second
        tapText(world.h, t, label);
        settle();
        EXPECT_NE(slot, nullptr) << label;
        // The marker may move up as dialogs are inserted, so both positions are read now and
        // compared with each other, not with a fixed index.
        if (slot) {
            EXPECT_EQ(indexOf(t, slot.get()), indexOf(t, t.popDummy.get()) - 1);
        }
        return slot;
    }
    // A player who agreed earlier starts; the server refuses the check with `body` (final at
    // once: the dialog shows the status of that reply) and the error dialog has opened.
    std::shared_ptr<TitleScene> refusedAtStart(const std::string& body) {
        // Consent is set before the start so that the latch leads straight to the launch check
        // instead of the consent dialog.
        sm().kiyakuDouiFlg = 1;
        // Replaces the good answer that begin() scripted, so it has to come after begin() and
        // before the step that sends the request.
        world.server->answer(LAUNCH, ScriptedTransport::Answer::withStatus(200, body));
        auto t = startTitle();
        t->buttonFlg = TitleScene::BTN_START;
        world.h.step();
        EXPECT_NE(errorPop(*t), nullptr);
        settle();
        return t;
    }
};

TEST_F(TitleSceneTest, BuildingPlaysTheTitleMusicRollsBackAndArmsTheCatchUp) {
    begin();
    setEvent(16, StatusManager::EVENT_STAT_KAISHI);  // a story event left running
    sm().subRusubanEndFlg = 1;
    // Set to the opposite of the expected value, so that the check below proves building the title
    // changed it.
    pro().titleToMainSceneFlg = false;
    const int played = sm().playTime;
    auto t = build();
    EXPECT_EQ(bgm(), "BGM_title");
    // The rollback takes the running event back to HASSEI, so the story can start it again.
    EXPECT_EQ(eventStat(16), StatusManager::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().subRusubanEndFlg, 0);
    EXPECT_EQ(sm().soFlushFlg, 1);
    EXPECT_TRUE(pro().titleToMainSceneFlg);
    // The marker only gives the fish their centre and spread, so it stays hidden.
    EXPECT_FALSE(t->enemyPointMC->visible());
    EXPECT_EQ(sm().playTime, played);  // nothing steps before _start
}

TEST_F(TitleSceneTest, TitleRepairsFollowTheEndedStoryEvents) {
    begin();
    struct Case {
        bool ended103, ended93;
        std::string before, after;
    };
    // Event 103 outranks 93: gold becomes legend whenever 103 has ended, and platinum when only 93
    // has. The last row shows that a silver rank stays as it is even with both ended.
    const Case cases[] = {
        {true, true, "ゴールドダイバー", "レジェンドダイバー"},
        {false, true, "ゴールドダイバー", "プラチナダイバー"},
        {true, false, "ゴールドダイバー", "レジェンドダイバー"},
        {false, false, "ゴールドダイバー", "ゴールドダイバー"},
        {true, true, "シルバーダイバー", "シルバーダイバー"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.before + " " + std::to_string(c.ended103) + std::to_string(c.ended93));
        setEvent(103, c.ended103 ? StatusManager::EVENT_STAT_END : StatusManager::EVENT_STAT_KAISHI);
        setEvent(93, c.ended93 ? StatusManager::EVENT_STAT_END : StatusManager::EVENT_STAT_HASSEI);
        sm().playerSyougou = c.before;
        // The title is dropped at once; its constructor has already done the repair.
        build();
        EXPECT_EQ(sm().playerSyougou, c.after);
    }
}

TEST_F(TitleSceneTest, LevelAboveTheCapAndAFinishedGuideBeforeItsEventAreRepaired) {
    begin();
    struct Case {
        int level, guide, ev18, levelAfter, guideAfter;
    };
    // The first row cuts 250 to the cap of 200 and takes back the guide because event 18 stands at
    // 1. With the event at 3 the guide stays finished, and 201 is the smallest level that is cut.
    const Case cases[] = {{250, 1, 1, 200, 0}, {200, 1, 3, 200, 1}, {201, 0, 0, 200, 0}, {5, 1, 3, 5, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        sm().playerLevel = c.level;
        sm().guideEnd = c.guide;
        setEvent(18, c.ev18);
        build();
        EXPECT_EQ(sm().playerLevel, c.levelAfter);
        // Compares only finished or not finished, so the test does not depend on which other value
        // the reset writes.
        EXPECT_EQ(sm().guideEnd == 1, c.guideAfter == 1);
    }
}

TEST_F(TitleSceneTest, NewGameHidesTheDiverAndBubblesAndTheTurtleShowsOnlyWhenJoinedAndHome) {
    begin();
    struct Case {
        int first, have, ridatsu;
        bool diver, kame;
        std::string lastBgm;
    };
    // The first number is the status of event 1: at 3 the diver shows, at 1 the diver is hidden
    // and the bubble track replaces the title music. The turtle needs both haveFriend and no leave
    // flag, and the last two rows break one of these each.
    const Case cases[] = {{3, 1, 0, true, true, "BGM_title"},
                          {1, 1, 0, false, true, "BGM_bukubuku"},
                          {3, 0, 0, true, false, "BGM_title"},
                          {3, 1, StatusManager::KAME_RIDATSU, true, false, "BGM_title"}};
    for (auto& c : cases) {
        // Packs the inputs into one number for the failure message: event status 3, joined and
        // home reads 310.
        SCOPED_TRACE(c.first * 100 + c.have * 10 + c.ridatsu);
        setEvent(1, c.first);
        sm().haveFriend = c.have;
        sm().kameRidatsuFlg = c.ridatsu;
        auto t = startTitle();
        EXPECT_EQ(t->playerMC->visible(), c.diver);
        EXPECT_EQ(t->kameMC->visible(), c.kame);
        EXPECT_EQ(bgm(), c.lastBgm);
        // Stops this title before the next case starts another on the same root.
        t->_remove();
        root().removeChild(t.get());
    }
}

TEST_F(TitleSceneTest, EachPosePlacesAndTurnsBothFiguresAndPoseFiveKeepsTheDrawnPlaces) {
    begin();
    struct Case {
        double r;
        int pose;
        double px, py, kx, ky;
        TitleFigurePose player, kame;
    };
    // A title that is built but not started still has its figures where they were drawn; pose 5 is
    // measured against these places.
    auto placed = build();
    double dx = placed->playerMC->x(), dy = placed->playerMC->y();
    double kx = placed->kameMC->x(), ky = placed->kameMC->y();
    // The pose is the whole part of r times 5, plus 1: 0.4 gives 3 and 0.99 gives 5. The values
    // sit in five different fifths, so each pose is met once.
    const Case cases[] = {
        {0.0, 1, 274, 694.15, 380.75, 654.15, TitleFigurePose::Taiki, TitleFigurePose::Taiki},
        {0.2, 2, 274, 694.15, 380.75, 654.15, TitleFigurePose::Right, TitleFigurePose::Left},
        {0.4, 3, 321.1, 686.65, 557.2, 574.05, TitleFigurePose::Right, TitleFigurePose::Taiki},
        {0.6, 4, 423.75, 690.95, 423.75, 620, TitleFigurePose::Taiki, TitleFigurePose::Taiki},
        {0.99, 5, dx, dy, kx, ky, TitleFigurePose::Ue, TitleFigurePose::Ue},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pose);
        // The pose takes the first number of the script; the fish draw theirs after it.
        random.set({c.r, 0.0});
        auto t = startTitle();
        EXPECT_EQ(t->titlePosStat, c.pose);
        EXPECT_NEAR(t->playerMC->x(), c.px, 0.05);
        EXPECT_NEAR(t->playerMC->y(), c.py, 0.05);
        EXPECT_NEAR(t->kameMC->x(), c.kx, 0.05);
        EXPECT_NEAR(t->kameMC->y(), c.ky, 0.05);
        EXPECT_EQ(t->playerPose, c.player);
        EXPECT_EQ(t->kamePose, c.kame);
        // The drawn figures themselves stand in the pose: side view mirrored for right.
        auto* diver = dynamic_cast<PlayerMC*>(t->playerMC.get());
        auto* turtle = dynamic_cast<FriendMC*>(t->kameMC.get());
        ASSERT_NE(diver, nullptr);
        ASSERT_NE(turtle, nullptr);
        // Left and right share the side view step, so the pose alone does not tell them apart
        // here; the mirror below does.
        auto step = [](TitleFigurePose p) {
            return p == TitleFigurePose::Taiki ? PlayerMC::STEP_TAIKI
                   : p == TitleFigurePose::Ue  ? PlayerMC::STEP_UE_TAIKI
                                               : PlayerMC::STEP_YOKO_TAIKI;
        };
        // The unmirrored side view faces left, so right is the one pose with a negative scale.
        auto mirror = [](TitleFigurePose p) { return p == TitleFigurePose::Right ? -1.0 : 1.0; };
        EXPECT_EQ(diver->moveFlg, step(c.player));
        EXPECT_EQ(diver->scaleX(), mirror(c.player));
        // The turtle has step constants of its own, so the expected diver step is translated to
        // the turtle's and the raw numbers of the two classes are not compared.
        EXPECT_EQ(turtle->moveFlg, step(c.kame) == PlayerMC::STEP_TAIKI      ? FriendMC::STEP_TAIKI
                                   : step(c.kame) == PlayerMC::STEP_UE_TAIKI ? FriendMC::STEP_UE_TAIKI
                                                                             : FriendMC::STEP_YOKO_TAIKI);
        EXPECT_EQ(turtle->scaleX(), mirror(c.kame));
        t->_remove();
    }
}

TEST_F(TitleSceneTest, SavedFieldChoosesThePictureTheParticlesAndTheFishField) {
    // One fish for each field, so the candidate list shows which field the title searched.
    begin({{1, {1, 1}}, {2, {8, 1}}, {3, {16, 1}}, {4, {26, 1}}, {5, {35, 1}}});
    struct Case {
        int field;
        std::string picture;
        bool particle;
        int fishNo;  // the only candidate of the case's field
    };
    // The last row is the fallback: field 37 has no picture of its own and takes the picture and
    // the fish of field 1, while currentFieldNo still reads 37.
    const Case cases[] = {{1, "title_field_1", false, 1},  {8, "title_field_2", false, 2},
                          {16, "title_field_3", true, 3},  {26, "title_field_4", false, 4},
                          {35, "title_field_5", false, 5}, {37, "title_field_1", false, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        setField(c.field);
        auto t = startTitle();
        EXPECT_EQ(t->currentFieldNo, c.field);
        // Exactly one child means the picture is alone in its holder, with nothing left lying
        // under it.
        ASSERT_EQ(t->haikeiMC->numChildren(), 1);
        auto* pic = dynamic_cast<rt::MovieClip*>(t->haikeiMC->getChildAt(0));
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->symbol()->name, c.picture);
        EXPECT_EQ(t->effectParticle3MC->visible(), c.particle);
        auto* particle = dynamic_cast<rt::MovieClip*>(t->effectParticle3MC.get());
        ASSERT_NE(particle, nullptr);
        // The particles are stopped as well as hidden, so the clip does not run unseen on the
        // other fields.
        EXPECT_EQ(particle->isPlaying(), c.particle);
        EXPECT_EQ(t->taisyouFishNoVec, std::vector<int>{c.fishNo});
        t->_remove();
    }
}

TEST_F(TitleSceneTest, CandidatesSkipHiddenOtherLayerAndSeaFloorFishInTableOrder) {
    // Fish 7 is hidden (no recommended area); 331 lies past the table's fish rows.
    begin({{3, {1, 2}}, {9, {8, 1}}, {12, {1, 3}}, {20, {1, 1}}, {330, {1, 1}}, {331, {1, 1}}});
    auto t = startTitle();
    // Fish 9 drops out for its layer 8 and fish 12 for swim 3, which leaves 3, 20 and 330.
    EXPECT_EQ(t->taisyouFishNoVec, (std::vector<int>{3, 20, 330}));
}

TEST_F(TitleSceneTest, SixFishSwimInTheirQuadrantsBelowTheMarkerAndTheSeventhSlotStaysEmpty) {
    begin({{3, {1, 2}}, {20, {1, 1}}});
    // the pose, then per fish: the candidate, the x offset and the y offset
    random.set(
        {0.0, 0.0, 0.0, 0.0, 0.99, 0.99, 0.99, 0.5, 0.5, 0.5, 0.3, 0.7, 0.2, 0.99, 0.0, 0.99, 0.6, 0.4, 0.8});
    auto t = startTitle();
    double w = t->enemyPointMC->width(), hgt = t->enemyPointMC->height();
    double cx = t->enemyPointMC->x(), cy = t->enemyPointMC->y();
    EXPECT_EQ(t->fishVec[6], nullptr);
    // The fish are placed relative to the marker, so its index is read after all six are in.
    int markerIndex = indexOf(*t, t->enemyPointMC.get());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto& f = t->fishVec[i];
        ASSERT_NE(f, nullptr);
        // The quadrants go round in fours: fish 0 to 5 get 1, 2, 3, 4, 1, 2. Odd ones lie left of
        // the centre and even ones right; 1 and 2 lie above it.
        int quadrant = i % 4 + 1;
        double ox = f->x() - cx, oy = f->y() - cy;
        // Fish 3 was given swim 2, up and down. In the upper quadrants such a fish may start only
        // a third of the height above the centre, where others may start half of it.
        bool tate = f->enemyNo == 3;
        if (quadrant == 1 || quadrant == 3)
            EXPECT_TRUE(ox >= std::trunc(-w / 2) && ox <= 0) << ox;
        else
            EXPECT_TRUE(ox >= 0 && ox <= std::trunc(w / 2)) << ox;
        if (quadrant <= 2)
            EXPECT_TRUE(oy >= std::trunc(tate ? -hgt / 3 : -hgt / 2) && oy <= 0) << oy;
        else
            EXPECT_TRUE(oy >= 0 && oy <= std::trunc(hgt / 2)) << oy;
        // Fish 0 lies six places below the marker and fish 5 directly below it.
        EXPECT_EQ(indexOf(*t, f.get()), markerIndex - 6 + i);  // later fish above earlier ones
        EXPECT_DOUBLE_EQ(f->alpha(), 0);
    }
    // fish 1 (quadrant 1, up and down): the far left and the top of a third of the height
    EXPECT_EQ(t->fishVec[0]->enemyNo, 3);
    // The scripted zeros for both offsets put this fish on the outer edge of its range, so the
    // limits can be checked exactly.
    EXPECT_DOUBLE_EQ(t->fishVec[0]->x() - cx, std::trunc(-w / 2));
    EXPECT_DOUBLE_EQ(t->fishVec[0]->y() - cy, std::trunc(-hgt / 3));
    // The fade takes twelve frames, so two steps give 2/12. A fish stepped twice in a frame would
    // already be at 4/12.
    world.h.step(2);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(t->fishVec[i]->alpha(), 2 / 12.0, 1e-5) << i;  // each fish steps once a frame
}

TEST_F(TitleSceneTest, LayerWithoutACandidateShowsAnEmptySea) {
    // An empty map sends every fish of the table to area 9999, so no layer has a candidate.
    begin({});
    setField(26);
    auto t = startTitle();
    EXPECT_TRUE(t->taisyouFishNoVec.empty());
    for (auto& f : t->fishVec) EXPECT_EQ(f, nullptr);
    world.h.step(3);  // and the frame step copes
}

TEST_F(TitleSceneTest, OneSecondTickEveryTwentyFiveFramesFromStartUntilRemoved) {
    begin();
    auto t = startTitle();
    const int p0 = sm().playTime;
    // One frame short of a second: the 25th step below brings the first tick, so the count begins
    // at _start and not before.
    world.h.step(24);
    EXPECT_EQ(sm().playTime - p0, 0);
    world.h.step();
    EXPECT_EQ(sm().playTime - p0, 1);
    world.h.step(25);
    EXPECT_EQ(sm().playTime - p0, 2);
    // Waiting stops the clock. Two whole seconds of frames pass without a tick, and after _fukki a
    // tick again needs 25 frames.
    t->_taiki();
    world.h.step(50);
    EXPECT_EQ(sm().playTime - p0, 2);
    t->_fukki();
    world.h.step(25);
    EXPECT_EQ(sm().playTime - p0, 3);
    t->_remove();
    world.h.step(50);
    EXPECT_EQ(sm().playTime - p0, 3);
    // Its touch registrations went with it: the start button latches nothing any more.
    tapOn(world.h, *t->startButton);
    world.h.step();
    EXPECT_EQ(t->buttonFlg, 0);
}

TEST_F(TitleSceneTest, PrivacyButtonSitsUpByTheOffsetAndOpensAtOnce) {
    begin();
    // Set before either title is built, because the offset is read from the root.
    root().adjY = 75;
    // Only built, so its button still has the drawn height; the started title below has moved up
    // by 75.
    auto placed = build();
    double y0 = placed->privacyPolicyButton->y();
    auto t = startTitle();
    EXPECT_DOUBLE_EQ(t->privacyPolicyButton->y(), y0 - 75);
    tapOn(world.h, *t->privacyPolicyButton);
    world.h.step();  // the touch registry runs its handlers from a timer
    EXPECT_EQ(world.pages->opened, std::vector<std::string>{"https://127.0.0.1/app_p/privacy.html"});
    // The button opens its page from the touch itself and leaves the latch alone, so no dialog
    // follows on the next frame.
    EXPECT_EQ(t->buttonFlg, 0);
    EXPECT_EQ(t->riyouKiyakuKakuninPop, nullptr);
}

TEST_F(TitleSceneTest, FullScreenAdvertOpensOnlyOnTheFirstTitleAndIdleAdvertsGoOff) {
    begin();
    AdManager& ad = *root().adManager;
    // The fixture sets the count to 1 to keep the advert away; 0 makes this the first title again.
    ad.zengamenCnt = 0;
    ad.setChudanFukkiOn(true);
    auto t = startTitle();
    EXPECT_EQ(ad.zengamenCnt, 1);
    // Without a web view its page cannot load: it ends at once and leaves nothing on screen.
    EXPECT_FALSE(ad.isShownJishaZengamen());
    EXPECT_FALSE(ad.getChudanFukkiOn());
    t->_remove();
    auto again = startTitle();
    // The count is what keeps the second title from opening the advert, so it must not go up
    // again.
    EXPECT_EQ(ad.zengamenCnt, 1);
    EXPECT_FALSE(ad.isShownJishaZengamen());
}

TEST_F(TitleSceneTest, StartBeforeConsentOpensTheConsentDialogWithTheButtonSoundAndNoServer) {
    begin();
    auto t = startTitle();
    tapOn(world.h, *t->startButton);
    world.h.step();
    ASSERT_NE(t->riyouKiyakuKakuninPop, nullptr);
    // The dialog reports itself open after one step, before its opening frames have played.
    EXPECT_EQ(t->riyouKiyakuKakuninPop->stat, 1);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), 1);
    EXPECT_EQ(launches(), 0);
    EXPECT_EQ(indexOf(*t, t->riyouKiyakuKakuninPop.get()), indexOf(*t, t->popDummy.get()) - 1);
    auto* first = t->riyouKiyakuKakuninPop.get();
    // A second call while the dialog is up must neither replace it nor play the sound again.
    t->kiyakuDouiStart();
    EXPECT_EQ(t->riyouKiyakuKakuninPop.get(), first);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), 1);
}

TEST_F(TitleSceneTest, AgreeingRecordsConsentAndChecksWithTheDialogLeftOpenThenPlays) {
    begin();
    setField(8);  // not the saved start field, so the first move shows
    auto t = startTitle();
    t->kiyakuDouiStart();
    settle();
    // A copy of the pointer, to show below that the title still holds the same dialog and has not
    // put a new one in its place.
    auto pop = t->riyouKiyakuKakuninPop;
    tapOn(world.h, *pop->_mc->getChildByName("douiBtn"));
    world.h.step();
    EXPECT_EQ(sm().kiyakuDouiFlg, 1);
    // Agreeing also makes the first move, from field 8 to the field saved for the player.
    EXPECT_EQ(pro().getSelectFieldNo(), sm().playerFieldNo);
    EXPECT_EQ(launches(), 1);
    EXPECT_EQ(t->riyouKiyakuKakuninPop, pop);
    EXPECT_EQ(pop->currentFrame(), 6);  // still open
    // The good answer arrives during these steps and starts the change of scene.
    EXPECT_EQ(sceneChange(), "MainScene");
}

TEST_F(TitleSceneTest, StartAfterConsentSetsTheFirstMoveAndChecksWithoutASound) {
    begin();
    // With consent on record the start button skips the dialog, and with it the button sound.
    sm().kiyakuDouiFlg = 1;
    setField(8);
    auto t = startTitle();
    tapOn(world.h, *t->startButton);
    world.h.step();
    EXPECT_EQ(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(pro().getSelectFieldNo(), sm().playerFieldNo);
    EXPECT_EQ(launches(), 1);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), 0);
}

TEST_F(TitleSceneTest, FailedCheckOffersRetryWhichClosesAndAsksAgainWithoutMovingAgain) {
    begin();
    auto t = refusedAtStart("result=NG1");
    auto pop = t->titleMsgErrorRetryPop;
    ASSERT_NE(pop, nullptr);
    // The code shown is the status of the reply, here 200, although the body refused the check.
    EXPECT_EQ(pop->errorCodeText->text(), "エラーコード: 200");
    setField(8);  // moved away: a retry must not make the first move again
    // Scripted before the tap, since the retry sends its request within the next step.
    world.server->answer(LAUNCH, ScriptedTransport::Answer::fail(rt::WebError::Refused));
    tapOn(world.h, *pop->_mc->getChildByName("retryBtn"));
    world.h.step();
    EXPECT_EQ(launches(), 2);
    EXPECT_EQ(pro().getSelectFieldNo(), 8);
    // The close segment begins at its label on frame 7, so any frame from there on means closing.
    EXPECT_GE(pop->currentFrame(), pop->frameOfLabel("close"));  // closing
    world.h.step(8);
    EXPECT_EQ(t->titleMsgErrorRetryPop, nullptr);  // torn down once its close ended
    EXPECT_EQ(pop->parent(), nullptr);
    // No answer at all: the server access tries again on its own, then the title offers retry.
    ASSERT_NE(errorPop(*t, 3000), nullptr);
    // No reply means no status, and -1 stands in its place.
    EXPECT_EQ(t->titleMsgErrorRetryPop->failedErrorCode, -1);
}

TEST_F(TitleSceneTest, BackToTheTitleLeavesTheErrorDialogOpenForTheNewTitle) {
    begin();
    auto t = refusedAtStart("result=NG5");
    ASSERT_NE(t->titleMsgErrorRetryPop, nullptr);
    tapOn(world.h, *t->titleMsgErrorRetryPop->_mc->getChildByName("closeBtn"));
    world.h.step();
    EXPECT_TRUE(root().sceneController->changing());
    ASSERT_NE(t->titleMsgErrorRetryPop, nullptr);
    // Frame 6 is the open frame, so the dialog has not begun to close while the scene changes.
    EXPECT_EQ(t->titleMsgErrorRetryPop->currentFrame(), 6);
    // Going back asks the server nothing: the one request is the check that was refused.
    EXPECT_EQ(launches(), 1);
    EXPECT_EQ(sceneChange(), "TitleScene");
}

TEST_F(TitleSceneTest, ReadingTheTermsOpensTheViewerAboveTheConsentAndTabsPlayTheSound) {
    begin();
    auto t = startTitle();
    t->kiyakuDouiStart();
    settle();
    tapOn(world.h, *t->riyouKiyakuKakuninPop->_mc->getChildByName("kiyakuBtn"));
    world.h.step();
    auto viewer = t->riyouKiyakuPop;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KIYAKU);
    // The viewer has to lie above the consent dialog, which stays open beneath it.
    EXPECT_GT(indexOf(*t, viewer.get()), indexOf(*t, t->riyouKiyakuKakuninPop.get()));
    settle();
    // The way here may have played the sound already, so the tab is measured against this count.
    const int sounds = world.soundsPlayed("SE_BUTTON");
    tapOn(world.h, *viewer->tokusyouBtn);
    world.h.step();
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KOSU);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), sounds + 1);
    t->kiyakuStart(TitleScene::KIYAKU_KIYAKU);  // open already: nothing
    EXPECT_EQ(viewer->kiyakuStat, TitleScene::KIYAKU_KOSU);
    tapOn(world.h, *viewer->_mc->getChildByName("tojiruBtn"));
    // Enough frames for the close segment to end and the title to drop the viewer; the consent
    // dialog must outlast it.
    world.h.step(10);
    EXPECT_EQ(t->riyouKiyakuPop, nullptr);
    ASSERT_NE(t->riyouKiyakuKakuninPop, nullptr);
    EXPECT_EQ(t->riyouKiyakuKakuninPop->stat, 1);
}

TEST_F(TitleSceneTest, MessengerBeatsShareAndStartInTheSameFrame) {
    begin();
    auto t = startTitle();
    settle();  // the buttons take no press in their first tenth of a second
    // Tapped in one frame: the messenger, the share and the start buttons.
    for (const rt::DisplayObject* b :
         {static_cast<const rt::DisplayObject*>(shownTextField(*t, "友だち追加")),
          static_cast<const rt::DisplayObject*>(shownTextField(*t, "シェア")),
          static_cast<const rt::DisplayObject*>(t->startButton.get())}) {
        // Press and release are sent without a step between the buttons, so all three taps wait
        // for the same frame.
        const auto at = testsupport::centreOf(*b);
        world.h.pointerDown(at.x, at.y);
        world.h.pointerUp(at.x, at.y);
    }
    world.h.step(8);
    ASSERT_NE(t->lineAtPop, nullptr);
    EXPECT_EQ(t->lineAtPop->stat, 1);
    EXPECT_EQ(t->sharePop, nullptr);
    EXPECT_EQ(t->riyouKiyakuKakuninPop, nullptr);
    // The latch is empty again, so the taps that lost do not open their dialogs a frame later.
    EXPECT_EQ(t->buttonFlg, 0);
}

TEST_F(TitleSceneTest, MessengerButtonOpensTheInvitationWhichOpensTheAccountPageAsOftenAsTapped) {
    begin();
    auto t = startTitle();
    auto pop = openFromTitle(*t, t->lineAtPop, "友だち追加");
    ASSERT_NE(pop, nullptr);
    const auto texts = shownTexts(*pop);
    for (const char* text : {"LINE公式アカウント", "友だち追加する"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    const std::string page = "https://" + root().domain + "/qm-friend?201-banner";
    tapText(world.h, *pop, "友だち追加する");
    // Leaves a few frames between the taps, so the second counts as a press of its own.
    world.h.step(4);
    tapText(world.h, *pop, "友だち追加する");
    world.h.step();
    EXPECT_EQ(world.pages->opened, (std::vector<std::string>{page, page}));
    EXPECT_EQ(pop->stat, 1);
    EXPECT_EQ(pop->currentFrame(), 6);  // still open

    tapText(world.h, *pop, "とじる");
    world.h.step(8);
    EXPECT_EQ(t->lineAtPop, nullptr);
    EXPECT_EQ(pop->parent(), nullptr);
    EXPECT_EQ(world.pages->opened.size(), 2u);
    // Once the title has let go of the closed dialog, its button opens a new one.
    tapText(world.h, *t, "友だち追加");
    world.h.step();
    EXPECT_NE(t->lineAtPop, nullptr);
}

TEST_F(TitleSceneTest, ShareButtonSharesTheTitleOccasionThroughTheSheetAsOftenAsTapped) {
    world.installShareSheet();
    begin();
    rt::SdlRenderer pictures(world.h.runtime(), 640, 1120);  // the share renders its picture
    auto t = startTitle();
    auto pop = openFromTitle(*t, t->sharePop, "シェア");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->shareMode, SharePop::SHARE_TAG_TITLE);
    const std::string message = root().appName + "\nアプリ→https://" + root().domain + "/" +
                                root().push_app_id + "\n現在プレイ中！\n#" + root().appName;
    // The dialog shows the very message that is shared, so the same string is checked here and on
    // the sheet.
    const auto texts = shownTexts(*pop);
    EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end());
    EXPECT_TRUE(pop->shMC->visible());
    EXPECT_TRUE(pop->kameMC->visible());

    tapText(world.h, *pop, "シェアする");
    world.h.step();
    ASSERT_EQ(world.shareSheet->shared.size(), 1u);
    const auto& shared = world.shareSheet->shared[0];
    EXPECT_EQ(shared.text, message);
    ASSERT_NE(shared.image, nullptr);
    // The picture has whole pixels, so the clip's size is cut to an integer before comparing.
    EXPECT_EQ(shared.image->width(), static_cast<int>(pop->pictureMC->width()));
    EXPECT_EQ(shared.image->height(), static_cast<int>(pop->pictureMC->height()));
    // The picture is the title's share scene: its sky above the logo's row.
    EXPECT_EQ(shared.image->getPixel32(470, 4), 0xFF8FE0F0u);
    // The game waits while the sheet is open, and the dialog is still there when it closes.
    EXPECT_EQ(root().chudanFlg, 1);
    // The frame count is taken while the game is suspended; it must stand still for three steps
    // and rise once the sheet has closed.
    const int ticks = t->playTimeCnt;
    world.h.step(3);
    EXPECT_EQ(t->playTimeCnt, ticks);
    world.shareSheet->finish(rt::ShareSheet::Outcome::Completed, "com.example.mail");
    world.h.step(4);
    EXPECT_EQ(root().chudanFlg, 0);
    EXPECT_GT(t->playTimeCnt, ticks);
    EXPECT_EQ(t->sharePop, pop);
    EXPECT_EQ(pop->stat, 1);

    // Close and share in one frame: the sheet opens once more and the dialog closes.
    for (const char* label : {"とじる", "シェアする"}) {
        // Both taps are sent before the step, so the dialog meets close and share together and
        // must act on both.
        const auto at = testsupport::centreOf(*shownTextField(*pop, label));
        world.h.pointerDown(at.x, at.y);
        world.h.pointerUp(at.x, at.y);
    }
    world.h.step(2);
    EXPECT_EQ(world.shareSheet->shared.size(), 2u);
    world.shareSheet->finish(rt::ShareSheet::Outcome::Cancelled);
    // The closing goes on after the sheet was cancelled, until the title drops the dialog and it
    // leaves the display list.
    world.h.step(10);
    EXPECT_EQ(t->sharePop, nullptr);
    EXPECT_EQ(pop->parent(), nullptr);
}

TEST_F(TitleSceneTest, BackKeyAsksOnceAndYesEndsTheGameWithoutWriting) {
    begin();
    auto t = startTitle();
    sm().play_loop();  // the title's repairs are written
    // The baseline for the last check, which shows that quitting adds no write to the save.
    const int writes = world.save->writes;
    t->onBackKey();
    auto pop = t->backKeyMsgPop;
    ASSERT_NE(pop, nullptr);
    // Pressing back again while the question is up keeps the same dialog.
    t->onBackKey();
    EXPECT_EQ(t->backKeyMsgPop, pop);
    settle();
    tapOn(world.h, *pop->_mc->getChildByName("yesBtn"));
    world.h.step();
    EXPECT_TRUE(world.h.runtime().exitRequested());
    EXPECT_EQ(world.h.runtime().exitCode(), 0);
    EXPECT_EQ(world.save->writes, writes);
}

TEST_F(TitleSceneTest, QuitDialogNoClosesAndIsTornDownSoTheBackKeyAsksAgain) {
    begin();
    auto t = startTitle();
    t->onBackKey();
    settle();
    // The copy keeps the dialog alive after the title drops it, so its emptied child list can
    // still be read.
    auto pop = t->backKeyMsgPop;
    tapOn(world.h, *pop->_mc->getChildByName("closeBtn"));
    world.h.step(9);
    EXPECT_EQ(t->backKeyMsgPop, nullptr);
    EXPECT_EQ(pop->numChildren(), 0);
    EXPECT_FALSE(world.h.runtime().exitRequested());
    // The handler asks only when its slot is empty, so a new dialog proves the old one was let go.
    t->onBackKey();
    EXPECT_NE(t->backKeyMsgPop, nullptr);
}

TEST_F(TitleSceneTest, LateServerAnswerAfterTheTitleWentReachesNothing) {
    begin();
    sm().kiyakuDouiFlg = 1;
    {
        // Held in an inner block, so the test's own reference is gone before the answer comes.
        auto t = startTitle();
        t->buttonFlg = TitleScene::BTN_START;
        world.h.step();
        EXPECT_EQ(launches(), 1);
        // The title goes while its request is still open: stopped, torn down, then taken off the
        // root.
        t->_remove();
        t->_delete();
        root().removeChild(t.get());
    }
    // An empty name means that no scene change began within 100 frames.
    EXPECT_EQ(sceneChange(100), "");  // the answer came and changed nothing
}

}  // namespace
