// The descent that opens a new game, frame by frame over the real root with a recording scene:
// the wait and the 184-frame sink to its end, the submarine's arrival, the title steps, the one
// request for conversation 1001, the shark's callbacks to the box and the chase's black fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/platform/render/SdlRenderer.h"
#include "mc/FishElementMC.h"
#include "mc/OpMC.h"
#include "mc/OpScene.h"
#include "support/GameWorld.h"

namespace {

// Records what the descent asks of the scene.
class DescentScene : public OpScene {
  public:
    explicit DescentScene(std::vector<std::string>& log, bool& open) : calls(log), boxOpen(open) {}
    void opKaiwaStartStory(int id, bool) override { calls.push_back("kaiwa " + std::to_string(id)); }
    bool opKaiwaBoxOpen() const override { return boxOpen; }
    void opKaiwaBoxSetNpc(rt::DisplayObject*, rt::DisplayObject*) override {}
    void opKaiwaBoxHeaderFooterVisible(bool) override {}
    void opUmiMieruEnd() override {}
    void opUmiModoruEnd() override {}
    rt::DisplayObject* opFieldMC() override { return nullptr; }
    rt::DisplayObject* opFieldPlayer() override { return nullptr; }
    void opKaiwaStartStoryWith(int id, std::function<void()> end) override {
        calls.push_back("kaiwa " + std::to_string(id) + " with end");
        boxOpen = true;
        endOfKaiwa = std::move(end);
    }
    void opSameTojoEnd() override { calls.push_back("sameTojoEnd"); }
    void opSensuiTutukuEnd() override { calls.push_back("sensuiTutukuEnd"); }
    void opEscapeFadeStart() override { calls.push_back("escapeFade"); }

    std::vector<std::string>& calls;
    bool& boxOpen;
    std::function<void()> endOfKaiwa;
};

class Descent : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
        op = rt::Library::current().createAs<OpMC>("OpMC");
        // As the scene of play stands it.
        op->setY(op->y() - 150);
        op->setOp(std::make_unique<DescentScene>(calls, boxOpen));
        w.root->addChild(op);
    }
    DescentScene& scene() { return static_cast<DescentScene&>(*op->mainScene); }
    // Runs frames until `done` holds; the number of frames run, or -1 past the limit.
    template <class F>
    int until(F done, int limit = 3000) {
        for (int n = 1; n <= limit; ++n) {
            op->play_loop();
            if (done()) return n;
        }
        return -1;
    }
    void shot(const std::string& name) {
        renderer->renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "opening";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->savePng((dir / name).string()));
    }

    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<OpMC> op;
    std::vector<std::string> calls;
    bool boxOpen = false;
};

TEST_F(Descent, StandsAt650AndSinks184FramesToItsEndAfterHalfASecond) {
    EXPECT_DOUBLE_EQ(op->y(), -650);
    for (int i = 0; i < 40; ++i) op->play_loop();  // the name entry: only the fish swim
    EXPECT_DOUBLE_EQ(op->y(), -650);
    EXPECT_EQ(op->opAnimStat, OpMC::STEP_FIRST);
    op->dispSakana();
    for (auto& fish : op->sakanaMCVec) EXPECT_TRUE(fish->visible());
    op->startAnim();
    EXPECT_TRUE(op->moziAnim1MC->visible());
    const double backOnScreen = op->y() + op->haikei->y();
    const double titleOnScreen = op->y() + op->moziAnim1MC->y();
    EXPECT_EQ(until([&] { return op->y() < -650; }), 14);  // 13 frames of wait, then the first step
    EXPECT_DOUBLE_EQ(op->y(), -655);
    EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_DELAY_1; }), 183);
    EXPECT_DOUBLE_EQ(op->y(), OpMC::END_Y);
    // What stands on the screen stayed where it was while the rest scrolled up.
    EXPECT_DOUBLE_EQ(op->y() + op->haikei->y(), backOnScreen);
    EXPECT_DOUBLE_EQ(op->y() + op->moziAnim1MC->y(), titleOnScreen);
    EXPECT_GT(op->moziAnim1MC->currentFrame(), 1);  // the first title plays from its second frame
    shot("descent-end.png");
}

TEST_F(Descent, TheSubmarineArrivesAtX321TheFishFleeAndConversation1001IsAskedForOnce) {
    op->dispSakana();
    op->startAnim();
    ASSERT_GT(until([&] { return op->opAnimStat == OpMC::STEP_SENSUIKAN_TOJO; }), 0);
    ASSERT_GT(until([&] { return op->stepTemp == 1; }), 0);
    // The arrival ends on the frame the submarine stands exactly at its mark, after four seconds.
    const int arrival = until([&] { return op->stepTemp == 2; });
    EXPECT_EQ(arrival, 4 * Main::root().fps);
    EXPECT_DOUBLE_EQ(op->sensuikanMC->x(), OpMC::SENSUIKAN_X);
    EXPECT_DOUBLE_EQ(op->sensuikanMC->y(), OpMC::SENSUIKAN_Y);
    for (auto& fish : op->sakanaMCVec) EXPECT_DOUBLE_EQ(fish->x(), OpMC::FLIGHT_X);
    EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_MOZI_2; }), 25);
    shot("descent-submarine.png");
    ASSERT_GT(until([&] { return !calls.empty(); }), 0);
    EXPECT_EQ(op->opAnimStat, OpMC::STEP_OP_ANIM_END);
    EXPECT_FALSE(op->moziAnim2MC->visible());
    EXPECT_FALSE(op->moziAnim3MC->visible());
    for (int i = 0; i < 200; ++i) op->play_loop();
    EXPECT_EQ(calls, (std::vector<std::string>{"kaiwa 1001 with end"}));
}

TEST_F(Descent, PushSyoriAdvancesOnlyTheTitleSteps) {
    struct Case {
        int from;
        int to;
    };
    const Case cases[] = {{OpMC::STEP_FIRST, OpMC::STEP_FIRST},
                          {OpMC::STEP_HAIKEI_MOVE, OpMC::STEP_HAIKEI_MOVE},
                          {OpMC::STEP_DELAY_1, OpMC::STEP_DELAY_1},
                          {OpMC::STEP_MOZI_1, OpMC::STEP_SENSUIKAN_TOJO},
                          {OpMC::STEP_SENSUIKAN_TOJO, OpMC::STEP_SENSUIKAN_TOJO},
                          {OpMC::STEP_MOZI_2, OpMC::STEP_MOZI_3},
                          {OpMC::STEP_MOZI_3, OpMC::STEP_OP_ANIM_END},
                          {OpMC::STEP_OP_ANIM_END, OpMC::STEP_OP_ANIM_END},
                          {OpMC::STEP_NONE, OpMC::STEP_NONE},
                          {OpMC::STEP_NIGERU, OpMC::STEP_NIGERU}};
    for (const Case& c : cases) {
        op->opAnimStat = c.from;
        op->stepTemp = 2;
        op->delayCnt = 7;
        op->pushSyori();
        EXPECT_EQ(op->opAnimStat, c.to) << "from " << c.from;
        if (c.from == c.to) {
            EXPECT_EQ(op->stepTemp, 2) << "from " << c.from;
            EXPECT_EQ(op->delayCnt, 7) << "from " << c.from;
        }
    }
}

TEST_F(Descent, TheSharkCallsTheBoxBackOnlyWhileOneIsOpen) {
    for (bool open : {true, false}) {
        calls.clear();
        boxOpen = open;
        op->sameStart();
        const int fps = Main::root().fps;
        EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_SAME_TOJO_2; }), 3 * fps);
        EXPECT_DOUBLE_EQ(op->sameMC->x(), 500);
        EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_SAME_TOJO_3; }), fps + 1);
        op->tutukuStart();
        EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_TUTUKU_2; }), 2 * fps);
        EXPECT_EQ(until([&] { return op->opAnimStat == OpMC::STEP_NONE; }), fps / 2 + 1);
        if (open) {
            EXPECT_EQ(calls, (std::vector<std::string>{"sameTojoEnd", "sensuiTutukuEnd"}));
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(Descent, AConversationThatEndsWithThePokeStillStartsTheChase) {
    boxOpen = true;
    op->opAnimStat = OpMC::STEP_OP_ANIM_END;
    op->stepTemp = 2;
    ASSERT_GT(until([&] { return static_cast<bool>(scene().endOfKaiwa); }), 0);
    // The box's last row is the poke: told to go on, it ends the conversation at once.
    struct EndingScene : DescentScene {
        using DescentScene::DescentScene;
        void opSensuiTutukuEnd() override {
            DescentScene::opSensuiTutukuEnd();
            boxOpen = false;
            endOfKaiwa();
        }
    };
    auto end = scene().endOfKaiwa;
    op->setOp(std::make_unique<EndingScene>(calls, boxOpen));
    scene().endOfKaiwa = end;
    op->tutukuStart();
    ASSERT_GT(
        until([&] { return op->opAnimStat != OpMC::STEP_TUTUKU && op->opAnimStat != OpMC::STEP_TUTUKU_2; }),
        0);
    EXPECT_EQ(op->opAnimStat, OpMC::STEP_NIGERU);
}

TEST_F(Descent, TheChaseStartsTheBlackFadeFourSecondsAfterTheConversationEnds) {
    op->opAnimStat = OpMC::STEP_OP_ANIM_END;
    op->stepTemp = 2;
    ASSERT_GT(until([&] { return static_cast<bool>(scene().endOfKaiwa); }), 0);
    scene().endOfKaiwa();
    EXPECT_EQ(op->opAnimStat, OpMC::STEP_NIGERU);
    const double subX = op->sensuikanMC->x();
    EXPECT_EQ(until([&] { return calls.back() == "escapeFade"; }), 4 * Main::root().fps + 1);
    // Both went left and came back to the right, each in turn ahead of the other.
    EXPECT_NE(op->sensuikanMC->x(), subX);
    for (int i = 0; i < 200; ++i) op->play_loop();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "escapeFade"), 1);
}

}  // namespace
