#include <gtest/gtest.h>

#include <stdexcept>

#include "corvane/utility/Fade.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/platform/headless/Headless.h"

namespace {

using corvane::Fade;
using corvane::FadeTarget;

// Records every opacity it is given, and callbacks written into the same journal.
class Target : public FadeTarget {
  public:
    Target(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}
    void setAlpha(double a) override {
        alpha = a;
        alphas.push_back(a);
        if (journal_) journal_->push_back(name_ + "=" + std::to_string(a));
    }
    std::string name() const override { return name_; }

    double alpha = -1;
    std::vector<double> alphas;

  private:
    std::string name_;
    std::vector<std::string>* journal_;
};

class FadeTest : public ::testing::Test {
  protected:
    rt::ScriptedRandom random{{0.25, 0.5, 0.75}};
    Fade fade{random, false};
    std::vector<std::string> journal;
    std::shared_ptr<Target> make(std::string name) {
        return std::make_shared<Target>(std::move(name), &journal);
    }
    std::function<void()> note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
};

TEST_F(FadeTest, ThreeTickFadeInShowsFiveNinthsEightNinthsOneAndCallsBackInTheFourth) {
    auto obj = make("a");
    int calls = 0;
    EXPECT_NE(fade.fadeIn(obj, 3, 0, 1, [&] { ++calls; }), 0u);
    EXPECT_EQ(obj->alpha, 0);  // the start opacity at once
    const double expected[] = {5.0 / 9, 8.0 / 9, 1.0};
    for (double e : expected) {
        fade.playLoop();
        EXPECT_DOUBLE_EQ(obj->alpha, e);
        EXPECT_EQ(calls, 0);
    }
    fade.playLoop();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj->alphas.size(), 4u);  // the callback tick changes nothing
    fade.playLoop();
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, DefaultsFadeOverTenTicks) {
    auto in = make("in");
    auto out = make("out");
    fade.fadeIn(in);
    fade.fadeOut(out);
    EXPECT_EQ(in->alpha, 0);
    EXPECT_EQ(out->alpha, 1);
    for (int i = 0; i < 9; ++i) fade.playLoop();
    EXPECT_DOUBLE_EQ(in->alpha, 0.99);
    EXPECT_NEAR(out->alpha, 0.01, 1e-15);
    fade.playLoop();
    EXPECT_EQ(in->alpha, 1);
    EXPECT_EQ(out->alpha, 0);
}

TEST_F(FadeTest, FadeOutBetweenPartialOpacities) {
    auto obj = make("a");
    fade.fadeOut(obj, 2, 0.8, 0.2);
    fade.playLoop();
    EXPECT_DOUBLE_EQ(obj->alpha, 0.8 - 0.75 * 0.6);
    fade.playLoop();
    EXPECT_DOUBLE_EQ(obj->alpha, 0.2);
}

TEST_F(FadeTest, ZeroDurationEndsAtOnceWithoutDividingByZero) {
    auto obj = make("a");
    EXPECT_EQ(fade.fadeOut(obj, 0, 1, 0.25, note("done")), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"a=0.250000", "done"}));
    fade.playLoop();
    EXPECT_EQ(obj->alphas.size(), 1u);
}

TEST_F(FadeTest, ANewFadeEndsTheRunningOneFirst) {
    auto obj = make("a");
    fade.fadeIn(obj, 4, 0, 1, note("old done"));
    fade.playLoop();  // 1 - (3/4)^2 = 0.4375
    journal.clear();
    fade.fadeOut(obj, 2, 0.4375, 0, note("new done"));
    EXPECT_EQ(journal, (std::vector<std::string>{"old done", "a=0.437500"}));
    journal.clear();
    fade.playLoop();
    fade.playLoop();
    fade.playLoop();
    // Only the new fade steps; the old one was dropped where it stood.
    EXPECT_EQ(journal, (std::vector<std::string>{"a=0.109375", "a=0.000000", "new done"}));
}

TEST_F(FadeTest, AZeroDurationFadeRunsTheReplacedCallbackFirst) {
    auto obj = make("a");
    fade.fadeIn(obj, 5, 0, 1, note("old done"));
    journal.clear();
    fade.fadeIn(obj, 0, 0, 1, note("new done"));
    EXPECT_EQ(journal, (std::vector<std::string>{"old done", "a=1.000000", "new done"}));
}

TEST_F(FadeTest, FadesOfDifferentObjectsStepIndependently) {
    auto a = make("a");
    auto b = make("b");
    fade.fadeIn(a, 2);
    fade.playLoop();
    fade.fadeOut(b, 1);
    fade.playLoop();
    EXPECT_EQ(a->alpha, 1);
    EXPECT_EQ(b->alpha, 0);
    EXPECT_EQ(a->alphas, (std::vector<double>{0, 0.75, 1}));
}

TEST_F(FadeTest, AFadeStartedByACallbackStepsInTheSameTick) {
    auto a = make("a");
    auto b = make("b");
    fade.fadeIn(a, 1, 0, 1, [&] { fade.fadeIn(b, 2); });
    fade.playLoop();
    fade.playLoop();
    EXPECT_EQ(b->alphas, (std::vector<double>{0, 0.75}));
}

TEST_F(FadeTest, AFadeDoesNotKeepItsObjectAlive) {
    auto obj = make("a");
    std::weak_ptr<Target> watch = obj;
    int calls = 0;
    fade.fadeIn(obj, 2, 0, 1, [&] { ++calls; });
    obj.reset();
    EXPECT_TRUE(watch.expired());
    for (int i = 0; i < 3; ++i) fade.playLoop();
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeTest, DebugLinesNameTheObject) {
    rt::ScriptedRandom r({0.0});
    rt::LogCapture log;
    Fade loud(r, false, true);
    auto obj = std::make_shared<Target>("panel", nullptr);
    loud.fadeIn(obj, 3, 0, 1, [] {});
    loud.playLoop();
    loud.fadeOut(obj, 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Fade] [1] 生成 @ panel => フェードイン",
                               "[Fade] [1] panel => フェードイン(1/3), alpha: 0.5555555555555556 (0 > 1)",
                               "[Fade] [1] panel => フェード後の処理を強制実行",
                               "[Fade] [0] panel => duration が 0 なので即時完了を実行。",
                           }));
}

// Stand-alone runners over nodes of the display tree.
class FadeDisplayTest : public ::testing::Test {
  protected:
    rt::Headless h;
    rt::ScriptedRandom random{{0.25, 0.5, 0.75}};
    std::shared_ptr<rt::Sprite> node = named("panel");
    static std::shared_ptr<rt::Sprite> named(std::string name) {
        auto s = std::make_shared<rt::Sprite>();
        s->setName(std::move(name));
        return s;
    }
};

TEST_F(FadeDisplayTest, StandAloneFadeStepsTheNodeOncePerFrame) {
    Fade fade(random);
    int calls = 0;
    fade.fadeIn(node, 3, 0, 1, [&] { ++calls; });
    EXPECT_EQ(node->alpha(), 0);
    const double expected[] = {rt::roundFine(5.0 / 9), rt::roundFine(8.0 / 9), 1};
    for (double a : expected) {
        h.step();
        EXPECT_DOUBLE_EQ(node->alpha(), a);
        EXPECT_EQ(calls, 0);
    }
    h.step();
    EXPECT_EQ(calls, 1);
    fade.dispose();
    EXPECT_EQ(h.runtime().frameEvents().listenerCount(rt::EventType::ENTER_FRAME), 0u);
}

TEST_F(FadeDisplayTest, TwoCallsOnOneNodeAreOneObject) {
    Fade fade(random, false);
    std::vector<std::string> journal;
    fade.fadeIn(node, 10, 0, 1, [&] { journal.push_back("in"); });
    fade.playLoop();
    fade.fadeOut(node, 2, 0.5, 0, [&] { journal.push_back("out"); });
    EXPECT_EQ(journal, std::vector<std::string>{"in"});
    EXPECT_EQ(node->alpha(), 0.5);
    fade.playLoop();
    fade.playLoop();
    EXPECT_EQ(node->alpha(), 0);
    fade.playLoop();
    EXPECT_EQ(journal, (std::vector<std::string>{"in", "out"}));
}

TEST_F(FadeDisplayTest, NodesFadeIndependentlyAndAGoneNodeOnlyEndsItsFade) {
    Fade fade(random, false);
    auto other = named("bg");
    int calls = 0;
    fade.fadeOut(node, 2);
    fade.fadeOut(other, 2, 1, 0, [&] { ++calls; });
    fade.playLoop();
    EXPECT_DOUBLE_EQ(node->alpha(), 0.25);
    EXPECT_DOUBLE_EQ(other->alpha(), 0.25);
    other.reset();  // the fade never kept it alive
    fade.playLoop();
    EXPECT_EQ(node->alpha(), 0);
    fade.playLoop();
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeDisplayTest, ARunnerThatIsGoneIsNeverTicked) {
    {
        Fade fade(random);
        fade.fadeIn(node, 5);
    }
    h.step(3);
    EXPECT_EQ(node->alpha(), 0);
}

TEST_F(FadeDisplayTest, DebugLinesNameTheNode) {
    rt::LogCapture log;
    Fade fade(random, false, true);
    fade.fadeIn(node, 0);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"[Fade] [0] panel => duration が 0 なので即時完了を実行。"});
}

}  // namespace
