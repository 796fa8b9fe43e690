// The conversation box's camera tags, the figures' fades, the screen fades and the tags of
// objects, falls, the harpoon and the text size, on written tables: what reaches the scene, the
// field's position frame by frame, the figures' opacity, and when the next row comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using Op = KaiwaFigureOp;
// Used for the halfway point of the camera's ease-out sine, where the curve stands at sin(PI / 4),
// about 0.707 of the way.
constexpr double PI = 3.14159265358979323846;

// A scene double that also keeps the field's steps it is asked for.
class CameraOwner : public KaiwaOwnerDouble {
  public:
    // Counts the playerDefPos step alone. Other steps are dropped, and nothing is passed on to
    // KaiwaOwnerDouble.
    void kaiwaStaging(KaiwaStaging step, const std::shared_ptr<rt::DisplayObject>&) override {
        if (step == KaiwaStaging::playerDefPos) ++defPosTaken;
    }
    int defPosTaken = 0;
};

// Each test sets up the owner's figures and field, opens a few written rows and then counts
// frames, so most checks hold for one exact frame. The owner records what the box asks of the
// scene, while the tests write fadeBusy and otherStep themselves to play the scene's answers. Rows
// that need no waiting run through inside open(), which is why some checks follow it with no
// frames() call.
class KaiwaScreenCameraTags : public KaiwaBoxWorld<CameraOwner> {
  protected:
    // Binds only the companion and npc2, which the tags address as 1 and 2, with 0 for the diver.
    // The falls test relies on index 3 staying unbound.
    void handFigures(KaiwaBoxPop& opened) override { opened.setNpc(owner.friendMC, npc2); }
    bool typing() const { return box && box->textWrite->isStart(); }
    // Matches figure and operation as a pair, so an operation sent to the wrong figure is not
    // counted and one sent twice shows as 2.
    int ops(const rt::DisplayObject* figure, Op op) const {
        return static_cast<int>(
            std::count(owner.figureOps.begin(), owner.figureOps.end(), std::make_pair(figure, op)));
    }
    rt::Point field() const { return {owner.fieldMC->x(), owner.fieldMC->y()}; }

    // Held by the fixture as well, so a test can read its opacity after the box has faded it.
    std::shared_ptr<rt::Sprite> npc2 = std::make_shared<rt::Sprite>();
};

// ---- The camera ----

TEST_F(KaiwaScreenCameraTags, AMoveEasesTheFieldPointToTheScreenPointAndTheNextRowStartsTheFrameAfter) {
    owner.fieldMC->setX(100);
    owner.fieldMC->setY(200);
    // The argument reads x@y:frames, here the field point (1000, 800) reached in 24 frames.
    KaiwaRow camera = storyRow("move_camera", "", "1000@800:24");
    // The sound is set only to show that it stays silent; move_camera_first below does play its
    // row's sound.
    camera.cells[K_SE] = "SE_jump";
    open({camera, storyRow("", "ついたね")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA);
    EXPECT_DOUBLE_EQ(box->alpha(), 0) << "the whole box goes clear at once";
    EXPECT_EQ(box->kaiwaBoxMC->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_STOP);
    EXPECT_EQ(world->soundsPlayed("SE_jump"), 0) << "a plain move plays no sound of its row";
    // The field point (1000, 800) comes to the screen point (320, 530): the field at (-680, -270).
    frames(12);
    // Halfway, at 12 of 24 frames, x is 100 - 780 * 0.707, about -451.5, and y is 200 - 470 *
    // 0.707, about -132.3. A linear move would stand at -290 and -35.
    EXPECT_NEAR(field().x, 100 + (-680 - 100) * std::sin(PI / 4), 0.05) << "ease-out sine";
    EXPECT_NEAR(field().y, 200 + (-270 - 200) * std::sin(PI / 4), 0.05);
    frames(12);
    EXPECT_DOUBLE_EQ(field().x, -680);
    EXPECT_DOUBLE_EQ(field().y, -270);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA) << "on the target, the row still waits";
    EXPECT_FALSE(typing());
    frames(1);
    EXPECT_TRUE(typing()) << "the next row starts the frame after the field has arrived";
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    EXPECT_EQ(typed(), "ついたね");
}

TEST_F(KaiwaScreenCameraTags, TheFirstMoveKeepsWhereItStartedAndTheBackMoveReturnsInItsOwnOrTheKeptFrames) {
    struct Case {
        const char* backArg;
        int frames;
    };
    // With "12" the way back takes its own 12 frames; with an empty argument it takes the 48
    // frames of the first move.
    for (const Case& c : {Case{"12", 12}, Case{"", 48}}) {
        SCOPED_TRACE(c.backArg);
        owner.fieldMC->setX(-200);
        owner.fieldMC->setY(-300);
        KaiwaRow first = storyRow("move_camera_first", "", "870.45@910.75:48");
        first.cells[K_SE] = "SE_jump";
        open({first, storyRow("move_camera_back", "", c.backArg), storyRow("", "もどった")});
        EXPECT_EQ(world->soundsPlayed("SE_jump"), 1) << "the first move plays its row's sound";
        frames(48);
        // The target is the screen point less the field point: 320 - 870.45 = -550.45 and 530 -
        // 910.75 = -380.75. The decimals need a tolerance.
        EXPECT_NEAR(field().x, -550.45, 1e-9);
        EXPECT_NEAR(field().y, -380.75, 1e-9);
        // Arriving and going on are separate frames, so the back row begins on frame 49 and its
        // own count starts there.
        frames(1);
        EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA_BACK);
        frames(c.frames - 1);
        EXPECT_NE(field().x, -200) << "one frame short of the way back";
        frames(1);
        EXPECT_DOUBLE_EQ(field().x, -200);
        EXPECT_DOUBLE_EQ(field().y, -300);
        frames(1);
        EXPECT_EQ(typed(), "もどった");
        // Both passes expect the sound to have been played exactly once, so the second must not
        // inherit the first one's count.
        fresh();
    }
}

TEST_F(KaiwaScreenCameraTags, AResetBringsTheDiverToTheScreenPointAndGoesOnTheFourthFrameAfter) {
    owner.playerMC->setX(900);
    owner.playerMC->setY(1000);
    owner.fieldMC->setX(-100);
    owner.fieldMC->setY(-100);
    open({storyRow("move_camera_reset"), storyRow("", "ここだよ")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA_RESET);
    frames(12);  // an empty argument: twelve frames
    // The diver at (900, 1000) is brought to the screen point (320, 530), which puts the field at
    // (-580, -470).
    EXPECT_DOUBLE_EQ(field().x, 320 - 900);
    EXPECT_DOUBLE_EQ(field().y, 530 - 1000);
    EXPECT_EQ(owner.defPosTaken, 0);
    frames(1);
    EXPECT_EQ(owner.defPosTaken, 1) << "the diver's place becomes the field's default one";
    // The tween fills frames 1 to 12, the default place is taken on 13, the row still waits on 14
    // and 15, and the next one types on 16.
    frames(2);
    EXPECT_FALSE(typing());
    frames(1);
    EXPECT_TRUE(typing()) << "the fourth frame after the tween ended";
    EXPECT_EQ(typed(), "ここだよ");
}

// ---- The figures' fades ----

TEST_F(KaiwaScreenCameraTags, FiguresFadeInTogetherAndAFadedOutFigureIsHiddenAtFullOpacity) {
    open({storyRow("chara_disp_fade", "", "0,1"), storyRow("chara_hide_fade", "", "2"),
          storyRow("", "おわり")});
    const rt::DisplayObject* diver = owner.playerMC.get();
    const rt::DisplayObject* companion = owner.friendMC.get();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_CHARA_FADE_DISP);
    // The figures are put on display as the fade begins; otherwise the rising opacity would not be
    // seen.
    EXPECT_EQ(ops(diver, Op::nonDispFalse), 1);
    EXPECT_EQ(ops(companion, Op::nonDispFalse), 1);
    frames(10);
    // Ten frames at 0.05 each give 0.5, so a whole fade takes 20.
    EXPECT_NEAR(owner.playerMC->alpha(), 0.5, 1e-9);
    EXPECT_NEAR(owner.friendMC->alpha(), 0.5, 1e-9);
    frames(10);
    EXPECT_DOUBLE_EQ(owner.playerMC->alpha(), 1);
    // The second row runs as the first ends: npc2 starts opaque and falls by 0.05 a frame.
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_CHARA_FADE_HIDE);
    frames(10);
    EXPECT_NEAR(npc2->alpha(), 0.5, 1e-9);
    // Hiding comes only at the end of the fade; done earlier, it would cut the fade short.
    EXPECT_EQ(ops(npc2.get(), Op::nonDispTrue), 0);
    frames(10);
    EXPECT_EQ(ops(npc2.get(), Op::nonDispTrue), 1) << "hidden once faded out";
    EXPECT_DOUBLE_EQ(npc2->alpha(), 1) << "and at full opacity, so a later show is opaque";
    EXPECT_EQ(typed(), "おわり");

    fresh();
    open({storyRow("chara_disp_fade", "", "11"), storyRow("", "すぐ")});
    EXPECT_EQ(typed(), "すぐ") << "a list that names no figure goes on at once";
}

// ---- The screen fades ----

TEST_F(KaiwaScreenCameraTags, AFadeOutGoesOnAtFullCoverAndTheFadeInWaitsUntilTheScreenIsClear) {
    KaiwaRow out = storyRow("fadeout_b");
    out.cells[30] = "-1000,-500,1300,1200,1300,1210,1250,1180";
    out.cells[31] = "10,20";
    out.cells[19] = "2";  // the diver's facing at the middle step
    out.cells[K_SE] = "SE_jump";
    open({out, storyRow("", "まっくらだ"), storyRow("fadein_b"), storyRow("", "あかるい"),
          storyRow("fadeout_w"), storyRow("", "しろい"), storyRow("fadein_w"), storyRow("", "おわり")});
    ASSERT_EQ(owner.fadeOuts.size(), 1u);
    EXPECT_EQ(owner.fadeOuts[0].type, 1) << "black";
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_OUT);
    EXPECT_EQ(box->fadeCnt, 1);
    EXPECT_EQ(box->fadeStartPos, "-1000,-500,1300,1200,1300,1210,1250,1180") << "kept for the middle step";
    EXPECT_EQ(box->fadeMuki[0], 2);
    EXPECT_EQ(world->soundsPlayed("SE_jump"), 1);
    owner.fadeBusy = true;  // the scene's layer is up
    // Time alone must not end the wait: only the scene's report through otherStep does, 2 for full
    // cover and 1 for a clear screen.
    frames(20);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_OUT) << "not before the screen is covered";
    box->otherStep = 2;  // the middle step at full cover
    frames(1);
    EXPECT_EQ(typed(), "まっくらだ") << "the next row runs while the screen stays covered";
    tapNext();
    ASSERT_EQ(owner.fadeIns.size(), 1u);
    EXPECT_EQ(owner.fadeIns[0].type, 1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_IN);
    frames(20);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_IN) << "not before the screen is clear";
    box->otherStep = 1;  // the end step once clear
    owner.fadeBusy = false;
    frames(1);
    EXPECT_EQ(typed(), "あかるい");
    tapNext();
    ASSERT_EQ(owner.fadeOuts.size(), 2u);
    EXPECT_EQ(owner.fadeOuts[1].type, 2) << "white";
    EXPECT_EQ(box->fadeCnt, 2) << "the conversation's second fade-out";
    // The second fade-out row leaves its place and facing cells empty, so the values kept from the
    // first must be cleared and not carried over.
    EXPECT_TRUE(box->fadeStartPos.empty());
    EXPECT_EQ(box->fadeMuki[0], 0) << "no place, no facing";
}

TEST_F(KaiwaScreenCameraTags, ACoverWaitsForALayerStillUpAndAFadeInWithNothingToUncoverGoesOn) {
    // Set before open(), so that the very first row already meets a layer.
    owner.fadeBusy = true;
    open({storyRow("fadeout_b"), storyRow("", "まっくら")});
    frames(10);
    EXPECT_TRUE(owner.fadeOuts.empty()) << "no cover over another layer";
    owner.fadeBusy = false;
    frames(1);
    EXPECT_EQ(owner.fadeOuts.size(), 1u) << "the cover starts once the layer has gone";
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_OUT);

    fresh();
    open({storyRow("fadein_w"), storyRow("", "もうあかるい")});
    EXPECT_TRUE(owner.fadeIns.empty());
    EXPECT_EQ(typed(), "もうあかるい") << "nothing covers the screen: nothing to wait for";
}

TEST_F(KaiwaScreenCameraTags, ThePreservesReportStaysButEndsNoLaterWaitOfTheConversation) {
    open({storyRow("event_tut_ikesu"), storyRow("fadein_b"), storyRow("", "あかるい")});
    // This is the same value that ends a fade-in, so a leftover 1 could be mistaken for the end of
    // the next wait.
    box->otherStep = 1;  // the preserve closes
    // Without a layer up, the fade-in would have nothing to uncover and would go on at once,
    // leaving no wait to test.
    owner.fadeBusy = true;
    frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_IN);
    frames(10);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START_FADE_IN)
        << "the stale report does not uncover the screen";
    // Writing 1 again during the wait counts as a new report, although the value is the same as
    // the old one.
    box->otherStep = 1;
    frames(1);
    EXPECT_EQ(typed(), "あかるい");
}

// ---- Objects, falls, the harpoon, the text size ----

TEST_F(KaiwaScreenCameraTags, ObjectsAreHiddenAndShownByIndexAndTheRowGoesOnWithItsSound) {
    KaiwaRow hide = storyRow("check_hide", "みえない", "3,,4");
    hide.cells[K_SE] = "SE_jump";
    open({hide, storyRow("check_disp", "", "5"), storyRow("", "つぎ")});
    EXPECT_EQ(owner.objectsHidden, (std::vector<int>{3, 4})) << "an empty entry is index 0, no object";
    EXPECT_EQ(owner.objectsShown, (std::vector<int>{5}));
    EXPECT_EQ(world->soundsPlayed("SE_jump"), 1);
    EXPECT_EQ(typed(), "つぎ") << "the row's own line is not shown";
}

TEST_F(KaiwaScreenCameraTags, FiguresFallOnEitherSideAndBothStandUpsStandThemUp) {
    open({storyRow("taore_right", "", "0,1"), storyRow("taore_left", "", ",3"),
          storyRow("okoshi_left", "", "0"), storyRow("okoshi_right", "", "1"), storyRow("", "おきた")});
    EXPECT_EQ(typed(), "おきた");
    const rt::DisplayObject* diver = owner.playerMC.get();
    EXPECT_EQ(ops(diver, Op::taoreStartRight), 1);
    EXPECT_EQ(ops(owner.friendMC.get(), Op::taoreStartRight), 1);
    EXPECT_EQ(ops(diver, Op::taoreStartLeft), 1) << "an empty entry is the player; npc3 is not bound";
    // The diver fell twice, once to each side, but only okoshi_left names him, so one end is
    // expected. okoshi_right gives the companion the same taoreEnd, so the side makes no
    // difference to standing up.
    EXPECT_EQ(ops(diver, Op::taoreEnd), 1);
    EXPECT_EQ(ops(owner.friendMC.get(), Op::taoreEnd), 1);
}

TEST_F(KaiwaScreenCameraTags, TheDiversHarpoonIsMadeClearAndOpaque) {
    // The harpoon is nested as the diver's child "_in" and its child "mori". It must be in place
    // before open(), because the hide row already runs there.
    auto in = std::make_shared<rt::Sprite>();
    in->setName("_in");
    auto mori = std::make_shared<rt::Sprite>();
    mori->setName("mori");
    in->addChild(mori);
    owner.playerMC->addChild(in);
    open({storyRow("mori_hide"), storyRow("", "かくした"), storyRow("mori_disp"), storyRow("", "もった")});
    EXPECT_EQ(typed(), "かくした");
    EXPECT_DOUBLE_EQ(mori->alpha(), 0);
    tapNext();
    EXPECT_EQ(typed(), "もった");
    EXPECT_DOUBLE_EQ(mori->alpha(), 1);
}

TEST_F(KaiwaScreenCameraTags, TheTextSizeHoldsForTheRestOfTheConversationUntilItIsSetBack) {
    KaiwaRow big = storyRow("change_text_size_all", "おおきい");
    big.cells[K_SIZE] = "32";
    open({big, storyRow("", "まだおおきい"), storyRow("defalt_text_size_all", "もとどおり")});
    // Reads the size from the markup of the shown text, not from a setting of the box. A result of
    // 0 means neither size was found, so it fails both expectations.
    auto shownSize = [this] {
        const std::string html = box->kaiwaBoxMC->honbunText->htmlText();
        return html.find("size=\"32\"") != std::string::npos   ? 32
               : html.find("size=\"25\"") != std::string::npos ? 25
                                                               : 0;
    };
    EXPECT_EQ(typed(), "おおきい") << "the row's own line, already in the new size";
    EXPECT_EQ(shownSize(), 32);
    tapNext();
    EXPECT_EQ(typed(), "まだおおきい");
    // This row sets no size of its own, so the 32 can only come from the row before.
    EXPECT_EQ(shownSize(), 32);
    tapNext();
    EXPECT_EQ(typed(), "もとどおり");
    EXPECT_EQ(shownSize(), 25);
}

}  // namespace
