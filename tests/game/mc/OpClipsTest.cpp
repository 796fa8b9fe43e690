// The opening's clips at the sea surface and by the turtle, frame by frame over the real root
// with a recording scene: the hatch and the conversation on their frames, the view below the
// surface and back, the dive's 48 entries with the splash, the fish's bump and the turtle scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/platform/render/SdlRenderer.h"
#include "mc/FishElementMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "mc/OpScene.h"
#include "mc/PlayerMC.h"
#include "npc/NpcFriendKame_001.h"
#include "support/GameWorld.h"

namespace {

// Records what the clips ask; the box counts as open once a conversation has been asked for.
class RecordingOpScene : public OpScene {
  public:
    // The request is logged and boxOpen goes true in the same call, so a clip that asks
    // opKaiwaBoxOpen() afterwards is told yes. Nothing in this class closes the box again; a test
    // that needs it shut sets the field itself.
    void opKaiwaStartStory(int id, bool storyEnd) override {
        calls.push_back("kaiwa " + std::to_string(id) + (storyEnd ? " end" : ""));
        boxOpen = true;
    }
    bool opKaiwaBoxOpen() const override { return boxOpen; }
    void opKaiwaBoxSetNpc(rt::DisplayObject* a, rt::DisplayObject* b) override {
        first = a;
        second = b;
        calls.push_back("setNpc");
    }
    void opKaiwaBoxHeaderFooterVisible(bool shown) override {
        calls.push_back(shown ? "headerFooter on" : "headerFooter off");
    }
    void opUmiMieruEnd() override { calls.push_back("umiMieruEnd"); }
    void opUmiModoruEnd() override { calls.push_back("umiModoruEnd"); }
    // Both getters hand out raw pointers to objects this scene holds; opFieldPlayer() gives null
    // until the fixture has filled fieldPlayer.
    rt::DisplayObject* opFieldMC() override { return field.get(); }
    rt::DisplayObject* opFieldPlayer() override { return fieldPlayer.get(); }

    std::vector<std::string> calls;
    bool boxOpen = false;
    rt::DisplayObject *first = nullptr, *second = nullptr;
    std::shared_ptr<rt::Sprite> field = std::make_shared<rt::Sprite>();
    std::shared_ptr<PlayerMC> fieldPlayer;
};

class OpClips : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drawn before the root starts, so that the figures' pictures are made.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
        scene.fieldPlayer = rt::Library::current().createAs<PlayerMC>("PlayerMC");
        scene.field->setY(-120);
        w.root->addChild(scene.field);
    }
    // Runs frames until `done` holds; the number of frames run, or -1 past the limit.
    template <class Clip, class F>
    int until(Clip& clip, F done, int limit = 2000) {
        // The clip runs before `done` is asked, so a condition that already holds still costs one
        // frame and gives 1. A later call counts on from the frame that ended the earlier one.
        for (int n = 1; n <= limit; ++n) {
            clip.play_loop();
            if (done()) return n;
        }
        return -1;
    }
    // The picture is there to be looked at: the check covers only that it could be written, not
    // what it shows.
    void shot(const std::string& name) {
        renderer->renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "opening";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->savePng((dir / name).string()));
    }
    // The sea the field would draw behind the clips, for the pictures.
    void backdrop() {
        // The sea hangs on the field so that it scrolls with it, and goes in before the clip
        // because later children are drawn on top. Later rectangles cover earlier ones: the
        // deepest colour runs from 900 to 2300, beyond the 1840 where a picture 1120 high ends
        // when the field stands at -720.
        auto sea = std::make_shared<rt::Sprite>();
        auto& g = sea->graphics();
        g.beginFill(0xBFE8FF);
        g.drawRect(0, 0, 640, 440);
        g.beginFill(0x2F8FD0);
        g.drawRect(0, 440, 640, 1400);
        g.beginFill(0x15507E);
        g.drawRect(0, 900, 640, 1400);
        scene.field->addChild(sea);
    }

    // Members are destroyed from last to first, so the renderer goes before the world whose
    // runtime it was made from.
    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    RecordingOpScene scene;
};

// Until setStart() the clip only waits. After it the hatch opens on frame 25 and the conversation
// comes on frame 50, the second count starting where the first one stopped.
TEST_F(OpClips, SurfaceHatchOpensAfterOneSecondAndTheTalkAfterAnother) {
    auto op2 = rt::Library::current().createAs<Op2MC>("Op2MC");
    op2->setOp2(&scene);
    for (int i = 0; i < 10; ++i) op2->play_loop();  // waiting: nothing but the fish
    EXPECT_EQ(op2->futa->currentFrame(), 1);
    EXPECT_TRUE(scene.calls.empty());
    op2->setStart();
    const int kapa = w.soundsPlayed("SE_kapa");
    EXPECT_EQ(until(*op2, [&] { return op2->futa->currentFrame() == 2; }), 25);
    EXPECT_EQ(w.soundsPlayed("SE_kapa"), kapa + 1);
    EXPECT_EQ(until(*op2, [&] { return !scene.calls.empty(); }), 25);
    // until() stops on the frame of the first logged call, so three entries here mean that the
    // conversation, the figures and the header were asked for in a single frame, in this order.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"kaiwa 1002", "setNpc", "headerFooter off"}));
    EXPECT_EQ(scene.first, op2->hakase.get());
    EXPECT_EQ(scene.second, op2->player.get());
}

TEST_F(OpClips, TheViewSinks600PxInTwoSecondsAndReturnsExactlyWithTheFishAppearing) {
    auto op2 = rt::Library::current().createAs<Op2MC>("Op2MC");
    op2->setOp2(&scene);
    // This test asks for no conversation, so the box is opened by hand.
    scene.boxOpen = true;
    for (int i = 0; i < 300; ++i) op2->play_loop();
    for (auto& fish : op2->sakanaMCVec) EXPECT_DOUBLE_EQ(fish->alpha(), 0);  // swimming unseen
    const double fish3x = op2->sakanaMCVec[2]->x();
    EXPECT_NE(fish3x, 0);
    scene.field->setY(-123.45);
    op2->umiMieruStart();
    EXPECT_EQ(until(*op2, [&] { return !scene.calls.empty(); }), 120);
    EXPECT_EQ(scene.calls.back(), "umiMieruEnd");
    EXPECT_DOUBLE_EQ(scene.field->y(), op2->endFieldY);
    // The field has to land on the clip's endFieldY exactly, while the distance of 600 has a
    // margin of 0.05. With firstFieldY at -123.45, endFieldY lies within 0.05 of -723.45.
    EXPECT_NEAR(op2->firstFieldY - op2->endFieldY, 600, 0.05);
    for (auto& fish : op2->sakanaMCVec) EXPECT_GE(fish->alpha(), 1);
    for (int i = 0; i < 30; ++i) op2->play_loop();  // the box shows its rows meanwhile
    EXPECT_DOUBLE_EQ(scene.field->y(), op2->endFieldY);
    op2->umiModoruStart();
    // The log still holds umiMieruEnd, so the return is over when a second entry appears.
    EXPECT_EQ(until(*op2, [&] { return scene.calls.size() == 2; }), 120);
    EXPECT_EQ(scene.calls.back(), "umiModoruEnd");
    EXPECT_DOUBLE_EQ(scene.field->y(), op2->firstFieldY);
}

TEST_F(OpClips, TheDiveAppliesItsEntriesOnConsecutiveFramesWithTheSplashOnEntry19) {
    backdrop();
    auto op2 = rt::Library::current().createAs<Op2MC>("Op2MC");
    op2->setX(420);
    op2->setY(440);
    scene.field->addChild(op2);
    op2->setOp2(&scene);
    w.h.step();
    shot("surface-waiting.png");
    op2->futa->gotoAndStop(2);
    op2->startTobikomi();
    const int splash = w.soundsPlayed("SE_mizuoto");
    // animIdx is the number of entries applied so far: it becomes 1 when entry 0 is put on the
    // player, on the 25th frame.
    const int first = until(*op2, [&] { return op2->animIdx == 1; });
    EXPECT_EQ(first, 25);
    EXPECT_DOUBLE_EQ(op2->player->x(), -46.7);
    EXPECT_DOUBLE_EQ(op2->player->y(), -54.65);
    // Entry 0 is already on show, so the loop begins at 1 and gives each entry one frame. The
    // ASSERT ends the test at the first slip, before later entries are compared on the wrong
    // frames.
    for (int entry = 1; entry < Op2MC::DIVE_NUM; ++entry) {
        op2->play_loop();
        ASSERT_EQ(op2->animIdx, entry + 1);
        EXPECT_NEAR(op2->player->x(), Op2MC::tobikomiAnimXVec[static_cast<std::size_t>(entry)], 0.05);
        EXPECT_NEAR(op2->player->y(), Op2MC::tobikomiAnimYVec[static_cast<std::size_t>(entry)], 0.05);
        // Entries count from 0, so the splash comes with the twentieth. The count staying the same
        // afterwards shows that it is not repeated.
        EXPECT_EQ(w.soundsPlayed("SE_mizuoto"), splash + (entry >= 19 ? 1 : 0)) << entry;
        // The harness step for the picture must leave the dive where it is: the next round, entry
        // 10, still expects animIdx 11 after one play_loop().
        if (entry == 9) {
            w.h.step();
            shot("surface-dive-top.png");
        }
    }
    EXPECT_EQ(op2->opAnimStat, Op2MC::STEP_TAIKI);
    EXPECT_DOUBLE_EQ(op2->player->rotation(), -111);
    for (int i = 0; i < 50; ++i) op2->play_loop();
    EXPECT_EQ(op2->animIdx, Op2MC::DIVE_NUM);
    EXPECT_EQ(w.soundsPlayed("SE_mizuoto"), splash + 1);
    w.h.step();
    shot("surface-dived.png");
    // The sinking is not run here, so the field is put at -720 and the fish are made opaque by
    // hand.
    scene.field->setY(-120 - 600);
    for (auto& fish : op2->sakanaMCVec) fish->setAlpha(1);
    w.h.step();
    shot("surface-below.png");
}

TEST_F(OpClips, ABumpTakes12FramesOutAnd36BackWithTwoAtEachTurnAtAnyFrameRate) {
    for (int fps : {24, 30, 60}) {
        SCOPED_TRACE(fps);
        // The same frame numbers are expected at all three rates, because the bump is counted in
        // frames and not in seconds.
        w.root->fps = fps;
        auto op3 = rt::Library::current().createAs<Op3MC>("Op3MC");
        op3->setOp3(&scene);
        auto& fish = op3->sakanaMCVec[0];
        const double home = fish->x();
        EXPECT_LT(fish->scaleX(), 0);  // mirrored, facing the turtle
        std::vector<double> xs;
        // xs counts from 0, so xs[n - 1] is frame n. A bump lasts 52 frames and 104 hold two: the
        // arrival at xs[12] comes again at xs[64], the return at xs[50] again at xs[102].
        for (int i = 0; i < 104; ++i) {
            op3->play_loop();
            xs.push_back(fish->x());
        }
        // Frame 1 arms the leg; frames 2-13 move out; 14 notices the end, 15 arms the way back;
        // 16-51 move back; 52 notices; frame 53 starts the next bump.
        EXPECT_DOUBLE_EQ(xs[0], home);
        EXPECT_DOUBLE_EQ(xs[12], home + 40);
        // The neighbouring frames are compared strictly, so an arrival one frame early fails.
        EXPECT_LT(xs[11], home + 40);
        EXPECT_DOUBLE_EQ(xs[14], home + 40);
        EXPECT_LT(xs[15], home + 40);
        EXPECT_DOUBLE_EQ(xs[50], home);
        EXPECT_GT(xs[49], home);
        EXPECT_DOUBLE_EQ(xs[52], home);
        EXPECT_GT(xs[53], home);
        EXPECT_DOUBLE_EQ(xs[64], home + 40);
        EXPECT_DOUBLE_EQ(xs[102], home);
        EXPECT_LT(fish->scaleX(), 0);  // the facing stays fixed
    }
}

TEST_F(OpClips, AfterTheBattleTheTurtleLooksOutTurnsAndTalksOnItsFrames) {
    backdrop();
    auto op3 = rt::Library::current().createAs<Op3MC>("Op3MC");
    op3->setX(380);
    op3->setY(700);
    scene.field->addChild(op3);
    op3->setOp3(&scene);
    scene.boxOpen = false;
    for (int i = 0; i < 20; ++i) op3->play_loop();
    w.h.step();
    shot("turtle-bumped.png");
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_KOURA_TAIKI);
    op3->setBattleAfter();
    EXPECT_FALSE(op3->sakanaMCVec[0]->visible());
    for (int i = 0; i < 100; ++i) op3->play_loop();  // waits for the end of the fade
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_KOURA_TAIKI);
    EXPECT_TRUE(scene.calls.empty());
    // This second call sets the turtle going. The three counts below add up to 99 clip frames:
    // head out at 25, turned at 74, conversation at 99.
    op3->setBattleAfter2();
    const int pon = w.soundsPlayed("SE_pon");
    EXPECT_EQ(until(*op3, [&] { return op3->stepTemp == 2; }), 25);
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_TAIKI);
    EXPECT_EQ(w.soundsPlayed("SE_pon"), pon + 1);
    w.h.step();
    shot("turtle-head-out.png");
    EXPECT_EQ(until(*op3, [&] { return op3->stepTemp == 3; }), 49);
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_YOKO_TAIKI);
    EXPECT_EQ(until(*op3, [&] { return !scene.calls.empty(); }), 25);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"kaiwa 1007 end", "setNpc", "headerFooter off"}));
    // Here the box gets the field's player and the turtle, where the surface clip gave it two
    // figures of its own.
    EXPECT_EQ(scene.first, scene.fieldPlayer.get());
    EXPECT_EQ(scene.second, op3->friendMC.get());
    for (int i = 0; i < 200; ++i) op3->play_loop();
    EXPECT_EQ(scene.calls.size(), 3u);

    // The conversation's tags on the clip.
    op3->kameHeadIn();
    // No frame is run between the call and the check: these tags change the turtle's step at once.
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_KOURA_TAIKI);
    op3->kameHeadOut();
    EXPECT_EQ(op3->friendMC->moveFlg, NpcFriendBase::STEP_TAIKI);
    EXPECT_FALSE(op3->yajirushi->visible());
    op3->yajirushiStart();
    EXPECT_TRUE(op3->yajirushi->visible());
    EXPECT_TRUE(op3->yajirushi->isPlaying());
    w.h.step(6);
    shot("turtle-arrow.png");
    op3->yajirushiEnd();
    EXPECT_FALSE(op3->yajirushi->visible());
    EXPECT_EQ(op3->yajirushi->currentFrame(), 1);
}

}  // namespace
