// Routes written as data: the parser's forms and refusals, where a resumed route starts, and the
// player on a small stage: it waits for what shows, taps only what a tap there reaches, drags,
// records checkpoints on disk, and gives up naming the line with exit code 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <tuple>
#include <vector>

#include "Route.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/PngCodec.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Kind = RouteStep::Kind;

Route parse(const std::string& text) {
    std::istringstream in(text);
    return Route::parse(in);
}

std::shared_ptr<rt::Sprite> box(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// A box drawn around the point it stands at (as the battle's fish is), its drawing's middle
// `offX` off that point.
std::shared_ptr<rt::Sprite> standingBox(const char* name, double x, double y, double w, double h,
                                        double offX = 0) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(offX - w / 2, -h / 2, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

TEST(RouteParse, EveryFormReadsItsArguments) {
    const Route r = parse(
        "# the first launch\n"
        "wait name:startButton\n"
        "tap text:\"はい いいえ\" within 30   # quoted text keeps its space\n"
        "gone name:pop\n"
        "frames 48\n"
        "drag 320 700 420 700.5 8\n"
        "hold 1 2 3 4 90\n"
        "back\n"
        "checkpoint chapter-1\n"
        "taps name:box until text:\"どの服\" within 900\n"
        "taps name:box until gone\n");
    ASSERT_EQ(r.steps.size(), 10u);
    EXPECT_EQ(r.steps[0].kind, Kind::Wait);
    EXPECT_EQ(r.steps[0].by, "name");
    EXPECT_EQ(r.steps[0].value, "startButton");
    EXPECT_EQ(r.steps[0].within, Route::DEFAULT_WITHIN);
    EXPECT_EQ(r.steps[0].line, 2);
    EXPECT_EQ(r.steps[1].kind, Kind::Tap);
    EXPECT_EQ(r.steps[1].by, "text");
    EXPECT_EQ(r.steps[1].value, "はい いいえ");
    EXPECT_EQ(r.steps[1].within, 30);
    EXPECT_EQ(r.steps[2].kind, Kind::Gone);
    EXPECT_EQ(r.steps[3].frames, 48);
    EXPECT_EQ(r.steps[4].kind, Kind::Drag);
    EXPECT_DOUBLE_EQ(r.steps[4].y2, 700.5);
    EXPECT_EQ(r.steps[4].frames, 8);
    EXPECT_EQ(r.steps[5].kind, Kind::Hold);
    EXPECT_EQ(r.steps[6].kind, Kind::Back);
    EXPECT_EQ(r.steps[7].kind, Kind::Checkpoint);
    EXPECT_EQ(r.steps[7].value, "chapter-1");
    EXPECT_EQ(r.steps[8].kind, Kind::Taps);
    EXPECT_EQ(r.steps[8].value, "box");
    EXPECT_EQ(r.steps[8].untilBy, "text");
    EXPECT_EQ(r.steps[8].untilValue, "どの服");
    EXPECT_EQ(r.steps[8].within, 900);
    EXPECT_EQ(r.steps[9].untilBy, "");
    EXPECT_EQ(r.steps[9].within, Route::DEFAULT_WITHIN);
}

TEST(RouteParse, MalformedLinesAreRefusedNamingTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"wait\n", "line 1: expected one target"},
        {"wait startButton\n", "line 1: a target is name:NAME or text:TEXT"},
        {"\nwait colour:red\n", "line 2: a target is name:NAME or text:TEXT"},
        {"tap name:a within 0\n", "within needs a count above 0"},
        {"frames many\n", "not a number: many"},
        {"drag 1 2 3 4\n", "drag takes x1 y1 x2 y2 frames"},
        {"hold 1 2 3 4 0\n", "frames from 1 to 100000"},
        {"tap text:\"open\n", "unclosed quote"},
        {"jump 3\n", "unknown step"},
        {"end\n", "end without resume or define"},
        {"resume\nwait name:a\n", "resume without end"},
        {"resume\ncheckpoint a\nend\n", "no checkpoint inside resume"},
        {"checkpoint a\ncheckpoint a\n", "line 2: checkpoint named twice"},
        {"taps name:box\n", "taps takes a target, until and gone or a target"},
        {"taps name:box while gone\n", "taps takes a target, until and gone or a target"},
        {"taps name:box until soon\n", "a target is name:NAME or text:TEXT"},
        {"taps name:box until gone within 0\n", "within needs a count above 0"},
        {"tap name:a when name:b\n", "when takes a target, inside or outside and a target"},
        {"tap name:a by 3\n", "an offset is by DX,DY"},
        {"taps name:a until gone when name:b within name:c\n",
         "when takes a target, inside or outside and a target"},
        {"wait name:a when name:b inside name:c\n", "only tap and taps take when"},
        {"tap name:a when name:b inside c\n", "a target is name:NAME or text:TEXT"},
        {"repeat\nagain\n", "repeat takes a count of rounds"},
        {"repeat 0\nagain\n", "a count of rounds above 0"},
        {"repeat 2 rounds\nagain\n", "repeat takes a count of rounds"},
        {"repeat 2\nrepeat 2\nagain\n", "repeat without again"},
        {"define\nend\n", "define takes a name"},
        {"maybe frames 3\n", "maybe takes wait, tap, gone, taps or walk"},
        {"maybe\n", "maybe takes wait, tap, gone, taps or walk"},
        {"define a\nframes 1\n", "define a without end"},
        {"define a\ndefine b\nend\n", "line 2: define does not nest"},
        {"define a\nend\ndefine a\nend\n", "line 3: block named twice"},
        {"repeat 2\ndefine a\nend\nagain\n", "define only between steps"},
        {"do a\ndefine a\nend\n", "line 1: no block a defined before"},
        {"do\n", "do takes a block's name"},
        {"define a\nleave if name:x\nend\ndo a\n",
         "line 2: leave outside repeat: leave if name:x (in a, done at line 4)"},
        {"define a\nframes 1\nend\ndefine b\ndo a\ndo b\nend\ndo b\n",
         "line 6: a block done inside itself: do b (in b, done at line 8)"},
        {"define a\nresume\nend\ndo a\n", "line 2: no resume inside a block"},
        {"again\n", "again without repeat"},
        {"repeat 2\nframes 1\n", "repeat without again"},
        {"leave if name:a\n", "leave outside repeat"},
        {"repeat 2\nleave name:a\nagain\n", "leave takes if or unless and a target"},
        {"repeat 2\nleave so name:a\nagain\n", "leave takes if or unless and a target"},
        {"repeat 2\ncheckpoint a\nagain\n", "no checkpoint inside repeat"},
        {"tap name:a when name:b inside name:c at\n", "when ... at takes a share of the radius"},
        {"tap name:a when name:b inside name:c at 0\n", "when ... at takes a share of the radius above 0"},
        {"tap name:a when name:b inside name:c at far\n", "not a number: far"},
        {"tap name:a when name:b inside name:c ahead\n", "when ... ahead takes a count of frames"},
        {"tap name:a when name:b inside name:c at 0.8 ahead 0\n",
         "when ... ahead takes a whole count of frames from 1 to 10"},
        {"tap name:a when name:b inside name:c ahead 1.5\n",
         "when ... ahead takes a whole count of frames from 1 to 10"},
        {"tap name:a when name:b inside name:c after\n", "when ... after takes a count of frames"},
        {"tap name:a when name:b inside name:c after 0\n",
         "when ... after takes a whole count of frames from 1 to 60"},
        {"tap name:a when name:b inside name:c ahead 1 after 12\n",
         "when ... takes ahead or after, not both"},
        {"walk name:diver name:goal until name:here\n",
         "walk takes a walker, to, a target or dir:DX,DY, until and a target"},
        {"walk name:diver to name:goal until\n",
         "walk takes a walker, to, a target or dir:DX,DY, until and a target"},
        {"walk name:diver to dir:1 until name:here\n", "a direction is dir:DX,DY"},
        {"walk name:diver to name:goal by 10 until name:here\n", "an offset is by DX,DY"},
        {"walk name:diver to dir:1,0 until near\n", "near needs a target"},
        {"walk name:diver to name:goal around until name:here\n", "around follows a direction"},
        {"meanwhile name:closeButton\n", "meanwhile takes tap and a target"},
        {"meanwhile wait name:closeButton\n", "meanwhile takes tap and a target"},
        {"resume\nmeanwhile tap name:closeButton\nend\n", "no meanwhile inside resume"},
        {"walk name:diver to dir:0,0 until name:here\n", "a direction needs a length"},
        {"walk name:diver to dir:a,1 until name:here\n", "not a number: a"},
        {"walk name:diver to name:goal until name:here within 0\n", "within needs a count above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(RouteParse, AWalkReadsItsWalkerItsTargetOrDirectionAndItsEnd) {
    const Route r = parse(
        "walk name:_playerMC to name:op3MoriMC until text:モリ within 1500\n"
        "walk name:_playerMC to dir:-1,0.5 until name:townGate\n"
        "walk name:_playerMC to name:op3MoriMC by 100,-20.5 until text:拾う within 900\n"
        "walk name:_playerMC to dir:0,-1 around until name:shaftTop within 700\n");
    ASSERT_EQ(r.steps.size(), 4u);
    const RouteStep& toward = r.steps[0];
    EXPECT_EQ(toward.kind, Kind::Walk);
    EXPECT_EQ(toward.by, "name");
    EXPECT_EQ(toward.value, "_playerMC");
    EXPECT_EQ(toward.toBy, "name");
    EXPECT_EQ(toward.toValue, "op3MoriMC");
    EXPECT_EQ(toward.untilBy, "text");
    EXPECT_EQ(toward.untilValue, "モリ");
    EXPECT_EQ(toward.within, 1500);
    const RouteStep& leaning = r.steps[1];
    EXPECT_EQ(leaning.toBy, "dir");
    EXPECT_DOUBLE_EQ(leaning.x1, -1);
    EXPECT_DOUBLE_EQ(leaning.y1, 0.5);
    EXPECT_EQ(leaning.untilValue, "townGate");
    EXPECT_EQ(leaning.within, Route::DEFAULT_WITHIN);
    const RouteStep& aside = r.steps[2];
    EXPECT_EQ(aside.toValue, "op3MoriMC");
    EXPECT_DOUBLE_EQ(aside.x2, 100);
    EXPECT_DOUBLE_EQ(aside.y2, -20.5);
    EXPECT_EQ(aside.untilValue, "拾う");
    EXPECT_EQ(aside.within, 900);
    EXPECT_DOUBLE_EQ(r.steps[0].x2, 0);
    EXPECT_FALSE(leaning.around);
    const RouteStep& round = r.steps[3];
    EXPECT_TRUE(round.around);
    EXPECT_EQ(round.toBy, "dir");
    EXPECT_DOUBLE_EQ(round.x1, 0);
    EXPECT_DOUBLE_EQ(round.y1, -1);
    EXPECT_EQ(round.untilValue, "shaftTop");
    EXPECT_EQ(round.within, 700);
}

TEST(RouteParse, ATapsConditionIsReadWhereverItStands) {
    const Route r = parse(
        "taps name:tapBtn until name:resultPop when name:fishMC inside name:niceCircleMC within 3000\n"
        "tap name:tapBtn when name:fishMC inside text:\"まと\" by 0,-40\n"
        "tap name:tapBtn when name:fishMC outside name:niceCircleMC\n"
        "taps name:tapBtn until gone when name:fishMC inside name:niceCircleMC at 0.8 within 900\n");
    ASSERT_EQ(r.steps.size(), 4u);
    EXPECT_DOUBLE_EQ(r.steps[3].whenAt, 0.8);
    EXPECT_EQ(r.steps[3].whenAhead, 0);
    EXPECT_EQ(r.steps[3].insideValue, "niceCircleMC");
    EXPECT_EQ(r.steps[3].within, 900);
    EXPECT_TRUE(r.steps[3].untilBy.empty());
    EXPECT_DOUBLE_EQ(r.steps[0].whenAt, 0);
    EXPECT_FALSE(r.steps[1].whenOutside);
    EXPECT_TRUE(r.steps[2].whenOutside);
    EXPECT_EQ(r.steps[2].insideValue, "niceCircleMC");
    EXPECT_DOUBLE_EQ(r.steps[1].y2, -40);
    EXPECT_DOUBLE_EQ(r.steps[0].y2, 0);
    EXPECT_EQ(r.steps[0].kind, Kind::Taps);
    EXPECT_EQ(r.steps[0].value, "tapBtn");
    EXPECT_EQ(r.steps[0].untilValue, "resultPop");
    EXPECT_EQ(r.steps[0].whenValue, "fishMC");
    EXPECT_EQ(r.steps[0].insideBy, "name");
    EXPECT_EQ(r.steps[0].insideValue, "niceCircleMC");
    EXPECT_EQ(r.steps[0].within, 3000);
    EXPECT_EQ(r.steps[1].kind, Kind::Tap);
    EXPECT_EQ(r.steps[1].whenBy, "name");
    EXPECT_EQ(r.steps[1].insideBy, "text");
    EXPECT_EQ(r.steps[1].insideValue, "まと");
    EXPECT_EQ(r.steps[1].within, Route::DEFAULT_WITHIN);
}

TEST(RouteParse, AMeanwhileTapHoldsForTheWholeRouteWhereverItIsWrittenAndWhereverItResumes) {
    const Route r = parse(
        "wait name:first\n"
        "meanwhile tap name:closeButton\n"
        "checkpoint one\n"
        "wait name:second\n"
        "meanwhile tap text:とじる\n");
    auto kinds = [](const std::vector<RouteStep>& steps) {
        std::vector<std::string> v;
        for (const auto& s : steps) v.push_back((s.kind == Kind::Meanwhile ? "meanwhile " : "") + s.value);
        return v;
    };
    EXPECT_EQ(kinds(r.stepsFrom("one")),
              (std::vector<std::string>{"meanwhile closeButton", "second", "meanwhile とじる"}));
    EXPECT_EQ(kinds(r.stepsFrom("")), (std::vector<std::string>{"first", "meanwhile closeButton", "one",
                                                                "second", "meanwhile とじる"}));
}

TEST(RouteParse, AResumedRouteRunsTheResumeStepsThenGoesOnAfterItsCheckpoint) {
    const Route r = parse(
        "resume\n"
        "tap name:startButton\n"
        "end\n"
        "wait name:first\n"
        "checkpoint one\n"
        "wait name:second\n"
        "checkpoint two\n"
        "wait name:third\n");
    auto values = [](const std::vector<RouteStep>& steps) {
        std::vector<std::string> v;
        for (const auto& s : steps) v.push_back(s.value);
        return v;
    };
    EXPECT_EQ(values(r.stepsFrom("")), (std::vector<std::string>{"first", "one", "second", "two", "third"}));
    EXPECT_EQ(values(r.stepsFrom("one")),
              (std::vector<std::string>{"startButton", "second", "two", "third"}));
    EXPECT_EQ(values(r.stepsFrom("two")), (std::vector<std::string>{"startButton", "third"}));
    EXPECT_THROW(r.stepsFrom("three"), std::invalid_argument);
}

TEST(RouteParse, AResumeBlockAfterACheckpointPlaysOnlyWhenTheRouteIsStartedThere) {
    const Route r = parse(
        "resume\n"
        "tap name:startButton\n"
        "end\n"
        "checkpoint one\n"
        "wait name:second\n"
        "checkpoint two\n"
        "resume after two\n"
        "walk name:_playerMC to name:door until near\n"
        "end\n"
        "wait name:third\n"
        "checkpoint three\n"
        "resume after three\n"
        "tap name:back\n"
        "end\n"
        "wait name:fourth\n");
    auto values = [](const std::vector<RouteStep>& steps) {
        std::vector<std::string> v;
        for (const auto& s : steps) v.push_back(s.value);
        return v;
    };
    const struct {
        const char* from;
        std::vector<std::string> steps;
    } cases[] = {
        {"", {"one", "second", "two", "third", "three", "fourth"}},
        {"one", {"startButton", "second", "two", "third", "three", "fourth"}},
        {"two", {"startButton", "_playerMC", "third", "three", "fourth"}},
        {"three", {"startButton", "back", "fourth"}},
    };
    for (const auto& c : cases) EXPECT_EQ(values(r.stepsFrom(c.from)), c.steps) << "from " << c.from;
}

TEST(RouteParse, AResumeAfterAnUnnamedCheckpointOrWithStrayWordsIsRefused) {
    for (const char* text : {"checkpoint one\nresume after onee\nwait name:a\nend\n",
                             "checkpoint one\nresume one\nwait name:a\nend\n",
                             "checkpoint one\nresume after\nwait name:a\nend\n",
                             "checkpoint one\nresume after one two\nwait name:a\nend\n"})
        EXPECT_THROW(parse(text), std::invalid_argument) << text;
    EXPECT_NO_THROW(parse("checkpoint one\nresume after one\nwait name:a\nend\n"));
}

class RoutePlay : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("velmora-route-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    rt::Stage& stage() { return rt::Stage::of(h.runtime()); }
    RoutePlayer& start(const std::string& text) {
        make(text);
        player->play(h.runtime(), stage());
        return *player;
    }
    RoutePlayer& make(const std::string& text) {
        RoutePlayer::Settings s;
        s.progressFile = (dir / "progress.txt").string();
        s.failureShot = (dir / "failed.png").string();
        player = std::make_unique<RoutePlayer>(parse(text).stepsFrom(""), s);
        return *player;
    }
    std::string progress() const {
        std::ifstream in(dir / "progress.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The battle in small: the tap button below and a circle of radius 100 about (320, 400), with
    // the fish placed on the stage over them; neither the circle nor the fish takes touches.
    std::shared_ptr<rt::Sprite> battleStage(const std::shared_ptr<rt::Sprite>& fish) {
        auto button = box("tapBtn", 200, 900, 200, 100);
        auto circle = box("niceCircleMC", 220, 300, 200, 200);
        circle->setMouseEnabled(false);
        fish->setMouseEnabled(false);
        stage().addChild(button);
        stage().addChild(circle);
        stage().addChild(fish);
        return button;
    }
    // A `taps` step on the small battle, the fish moved each frame by `swim` (given the frame's
    // count) and each press judged `delay` frames on, as the battle's harpoon flies: how far off
    // the circle's middle each press landed.
    std::vector<double> judgedPresses(const std::string& when, int frames, int delay,
                                      std::function<void(rt::Sprite&, int)> swim) {
        auto fish = standingBox("fishMC", 320, 400, 20, 20);
        auto button = battleStage(fish);
        auto judged = std::make_shared<std::vector<double>>();
        auto flying = std::make_shared<int>(0);
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [flying, delay](rt::Event&) {
            if (*flying == 0) *flying = delay;
        });
        auto t = std::make_shared<int>(0);
        stage().addEventListener(rt::EventType::ENTER_FRAME, [=](rt::Event&) {
            swim(*fish, (*t)++);
            if (*flying > 0 && --*flying == 0) judged->push_back(std::abs(fish->x() - 320));
        });
        start("taps name:tapBtn until name:never when name:fishMC inside name:niceCircleMC" + when +
              " within " + std::to_string(frames) + "\n");
        h.step(frames);
        return *judged;
    }

    rt::LogCapture logs;
    rt::Headless h;
    std::filesystem::path dir;
    std::unique_ptr<RoutePlayer> player;
};

TEST_F(RoutePlay, WaitsForAButtonTapsItOnceAndRecordsTheCheckpoint) {
    auto button = box("okBtn", 100, 200, 120, 60);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    start("tap name:okBtn\ncheckpoint tapped\nframes 2\n");
    h.step(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(progress(), "");
    stage().addChild(button);  // it shows on frame 11
    h.step(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(progress(), "tapped\n");
    h.step(4);
    EXPECT_TRUE(h.runtime().exitRequested());
    EXPECT_EQ(h.runtime().exitCode(), 0);
    EXPECT_EQ(clicks, 1);
}

// A button that shows "done" after its third click: the loop taps it round after round and
// leaves once "done" shows, going on after `again`; a loop never left stops the run, unless
// its rounds were asked for `times`: then it goes on after them.
TEST_F(RoutePlay, ARepeatedBlockRunsUntilItsLeaveFindsItsTargetAndNoLongerThanItsRounds) {
    struct Case {
        int rounds;
        const char* form;
        bool leaves;
        bool goesOn;
        int clicks;
    };
    for (const Case c : {Case{5, "", true, true, 3}, Case{2, "", false, false, 2},
                         Case{2, " times", false, true, 2}, Case{5, " times", true, true, 3}}) {
        SCOPED_TRACE(std::to_string(c.rounds) + c.form);
        rt::Headless headless;
        rt::Stage& st = rt::Stage::of(headless.runtime());
        auto button = box("okBtn", 100, 200, 120, 60);
        auto done = box("done", 300, 200, 40, 40);
        done->setVisible(false);
        st.addChild(button);
        st.addChild(done);
        int clicks = 0;
        button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
            if (++clicks == 3) done->setVisible(true);
        });
        RoutePlayer::Settings settings;
        settings.progressFile = (dir / "progress.txt").string();
        RoutePlayer loop(parse("repeat " + std::to_string(c.rounds) + c.form +
                               "\ntap name:okBtn\nframes 2\nleave if name:done\nframes 1\nagain\n"
                               "checkpoint out\n")
                             .stepsFrom(""),
                         settings);
        loop.play(headless.runtime(), st);
        headless.step(200);
        EXPECT_TRUE(headless.runtime().exitRequested());
        EXPECT_EQ(clicks, c.clicks) << (c.leaves ? "a round after the target showed" : "every round");
        EXPECT_EQ(loop.failed(), !c.goesOn);
        EXPECT_EQ(headless.runtime().exitCode(), c.goesOn ? 0 : 3);
        EXPECT_EQ(progress(), c.goesOn ? "out\n" : "");
        loop.release();
        std::filesystem::remove(dir / "progress.txt");
    }
}

// A named block is played where it is done, as if written there, block within block; and its
// steps name both their own line and where the block was done.
TEST(RouteParse, ABlockIsPlayedWhereItIsDoneAsIfWrittenThere) {
    std::istringstream blocks(
        "define press\ntap name:okBtn\nframes 2\nend\n"
        "define round\ndo press\nleave if name:done\nend\n"
        "repeat 3\ndo round\nagain\ndo press\n");
    std::istringstream plain(
        "repeat 3\ntap name:okBtn\nframes 2\nleave if name:done\nagain\ntap name:okBtn\nframes 2\n");
    const auto a = Route::parse(blocks).stepsFrom("");
    const auto b = Route::parse(plain).stepsFrom("");
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].value, b[i].value);
        EXPECT_EQ(a[i].frames, b[i].frames);
    }
    EXPECT_EQ(a[1].line, 2);
    EXPECT_EQ(a[1].text, "tap name:okBtn (in press, done at line 6) (in round, done at line 10)");
    EXPECT_EQ(a[6].text, "frames 2 (in press, done at line 12)");
}

// Forty blocks, each doing the one before twice, would play out to 2^40 steps: the parse stops
// at the `do` that would take the route past its bound, at once, naming that line and block.
TEST(RouteParse, ABlockThatWouldExpandPastTheBoundIsRefusedAtItsLine) {
    std::string text = "define b0\nframes 1\nend\n";
    for (int k = 1; k < 40; ++k) {
        const std::string prev = "b" + std::to_string(k - 1);
        text += "define b" + std::to_string(k) + "\ndo " + prev + "\ndo " + prev + "\nend\n";
    }
    text += "frames 1\ndo b39\n";
    const int doLine = 3 + 39 * 4 + 2;  // the blocks' lines, then the frames
    const auto began = std::chrono::steady_clock::now();
    try {
        parse(text);
        ADD_FAILURE() << "the route was taken";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("line " + std::to_string(doLine) + ":"), std::string::npos) << what;
        EXPECT_NE(what.find("block b39 would take the route past 200000 steps"), std::string::npos) << what;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));

    // Up to the bound a route is played out in full.
    std::string fits = "define b0\nframes 1\nend\n";
    for (int k = 1; k <= 17; ++k) {  // 2^17 = 131072 steps
        const std::string prev = "b" + std::to_string(k - 1);
        fits += "define b" + std::to_string(k) + "\ndo " + prev + "\ndo " + prev + "\nend\n";
    }
    EXPECT_EQ(parse(fits + "do b17\n").steps.size(), std::size_t{1} << 17);
    EXPECT_THROW(parse(fits + "do b17\ndo b17\n"), std::invalid_argument);
}

// `leave unless` leaves when its target does not show: a loop of one round so written plays
// its steps only while the target shows, and a loop left that way goes on after `again`.
TEST_F(RoutePlay, ALeaveUnlessLeavesWhenItsTargetDoesNotShow) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        rt::Headless headless;
        rt::Stage& st = rt::Stage::of(headless.runtime());
        auto button = box("okBtn", 100, 200, 120, 60);
        auto gate = box("gate", 300, 200, 40, 40);
        gate->setVisible(shown);
        st.addChild(button);
        st.addChild(gate);
        int clicks = 0;
        button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
        RoutePlayer::Settings settings;
        settings.progressFile = (dir / "progress.txt").string();
        RoutePlayer player(parse("repeat 1 times\nleave unless name:gate\ntap name:okBtn\nframes 2\nagain\n"
                                 "repeat 3\nleave unless name:gate\ntap name:okBtn\nframes 2\nagain\n"
                                 "checkpoint out\n")
                               .stepsFrom(""),
                           settings);
        player.play(headless.runtime(), st);
        headless.step(100);
        EXPECT_TRUE(headless.runtime().exitRequested());
        // Shown, the first loop taps once and the second never leaves: its three rounds run and
        // the run stops; not shown, neither taps and the route goes on to its end.
        EXPECT_EQ(clicks, shown ? 4 : 0);
        EXPECT_EQ(headless.runtime().exitCode(), shown ? 3 : 0);
        EXPECT_EQ(progress(), shown ? "" : "out\n");
        player.release();
        std::filesystem::remove(dir / "progress.txt");
    }
}

// Loops inside loops: each `again` goes back to its own `repeat`, each `leave if` leaves only
// the innermost loop around it, and an inner loop starts its rounds afresh every outer round.
TEST_F(RoutePlay, ALoopInsideALoopCountsItsOwnRoundsAndIsLeftAlone) {
    auto button = box("okBtn", 100, 200, 120, 60);
    auto done = box("done", 300, 200, 40, 40);
    done->setVisible(false);
    stage().addChild(button);
    stage().addChild(done);
    int clicks = 0;
    std::vector<int> atOuter;  // the clicks counted when each outer round began
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++clicks;
        // "done" shows after every second click of a round, and goes when the next round begins.
        done->setVisible(clicks % 2 == 0);
    });
    auto marker = box("outerMark", 400, 400, 40, 40);
    stage().addChild(marker);
    marker->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        atOuter.push_back(clicks);
        done->setVisible(false);
    });
    start(
        "repeat 3 times\ntap name:outerMark\nframes 2\nrepeat 5\ntap name:okBtn\nframes 2\n"
        "leave if name:done\nagain\nframes 1\nagain\ncheckpoint out\n");
    h.step(400);
    EXPECT_TRUE(h.runtime().exitRequested());
    EXPECT_EQ(h.runtime().exitCode(), 0);
    EXPECT_EQ(progress(), "out\n");
    EXPECT_EQ(atOuter, (std::vector<int>{0, 2, 4}))
        << "three outer rounds, each inner loop left after two clicks";
    EXPECT_EQ(clicks, 6);
}

// A `taps` step that gives up says why, whichever frame of its gap between taps it gives up on:
// a target that showed and was tapped on is not reported as never shown.
TEST_F(RoutePlay, TapsThatGiveUpSayWhetherTheirTargetShowed) {
    for (const auto& [within, shown, reason] :
         {std::tuple{40, true, "(shown and tapped)"}, std::tuple{43, true, "(shown and tapped)"},
          std::tuple{40, false, "(not shown)"}}) {
        SCOPED_TRACE(std::to_string(within) + (shown ? " shown" : " hidden"));
        rt::Headless headless;
        rt::LogCapture log;
        rt::Stage& st = rt::Stage::of(headless.runtime());
        auto button = box("okBtn", 100, 200, 120, 60);
        button->setVisible(shown);
        st.addChild(button);
        int clicks = 0;
        button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
        RoutePlayer taps(
            parse("taps name:okBtn until name:never within " + std::to_string(within) + "\n").stepsFrom(""),
            {});
        taps.play(headless.runtime(), st);
        headless.step(within + 10);
        ASSERT_TRUE(taps.failed());
        EXPECT_TRUE(log.contains(std::string("the end not reached within ") + std::to_string(within) +
                                 " frames " + reason))
            << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_EQ(clicks > 0, shown);
        taps.release();
    }
}

// A `maybe` step that gives up lets the route go on: a tap on a button that never shows, a
// walk that never gets there (its finger lifted), then the steps after them; the same steps
// without `maybe` stop the run.
TEST_F(RoutePlay, AMaybeStepGivenUpLetsTheRouteGoOn) {
    for (const bool maybe : {true, false}) {
        SCOPED_TRACE(maybe ? "maybe" : "plain");
        rt::Headless headless;
        rt::Stage& st = rt::Stage::of(headless.runtime());
        auto diver = box("diver", 300, 600, 40, 40);
        auto button = box("okBtn", 100, 200, 120, 60);
        st.addChild(diver);
        st.addChild(button);
        int clicks = 0, downs = 0, ups = 0;
        button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
        st.addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++downs; });
        st.addEventListener(rt::MouseEvent::MOUSE_UP, [&](rt::Event&) { ++ups; });
        const std::string m = maybe ? "maybe " : "";
        RoutePlayer::Settings settings;
        settings.progressFile = (dir / "progress.txt").string();
        RoutePlayer route(parse(m + "tap name:never within 20\n" + m +
                                "walk name:diver to dir:1,0 until name:never within 30\ncheckpoint on\n"
                                "tap name:okBtn\n")
                              .stepsFrom(""),
                          settings);
        route.play(headless.runtime(), st);
        headless.step(120);
        EXPECT_EQ(route.failed(), !maybe);
        EXPECT_EQ(progress(), maybe ? "on\n" : "");
        EXPECT_EQ(clicks, maybe ? 1 : 0) << "the step after the given-up ones";
        if (maybe) {
            EXPECT_GE(downs, 2) << "the walk held the pad and the tap pressed";
        }
        EXPECT_EQ(downs, ups) << "every finger lifted";
        route.release();
        std::filesystem::remove(dir / "progress.txt");
    }
}

TEST_F(RoutePlay, AHiddenOrCoveredTargetIsNotTappedUntilItCanBeReached) {
    auto button = box("okBtn", 100, 200, 120, 60);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    button->setVisible(false);
    stage().addChild(button);
    auto curtain = box("curtain", 0, 0, 640, 1120);
    start("tap name:okBtn\n");
    h.step(3);
    button->setVisible(true);
    stage().addChild(curtain);  // drawn above the button
    h.step(5);
    EXPECT_EQ(clicks, 0);
    stage().removeChild(curtain.get());
    h.step(4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutePlay, ANameWithSlashesFindsTheNodeOfThatNameHeldByTheOther) {
    // Two fish of one name; the one in the turtle's group is the one meant.
    auto school = box("school", 0, 0, 10, 10);
    auto turtle = box("turtle", 0, 0, 10, 10);
    auto inner = box("ring", 0, 0, 10, 10);
    auto loose = box("fish1", 100, 100, 50, 50);
    auto held = box("fish1", 300, 100, 50, 50);
    school->addChild(loose);
    turtle->addChild(inner);
    inner->addChild(held);
    stage().addChild(turtle);
    stage().addChild(school);  // drawn last: a plain name finds the loose fish
    EXPECT_EQ(findShown(stage(), "name", "fish1"), loose.get());
    EXPECT_EQ(findShown(stage(), "name", "turtle/fish1"), held.get());
    EXPECT_EQ(findShown(stage(), "name", "turtle/ring/fish1"), held.get());
    EXPECT_EQ(findShown(stage(), "name", "school/fish1"), loose.get());
    EXPECT_EQ(findShown(stage(), "name", "ring/turtle/fish1"), nullptr) << "holders are read outward";
    EXPECT_EQ(findShown(stage(), "name", "reef/fish1"), nullptr);
}

// The last node in drawing order that shows is the one found: a holder's part is drawn after
// the holder, a later sibling after both; nothing in a hidden or transparent branch shows, and
// a match off the screen gives way to an earlier one on it.
TEST_F(RoutePlay, TheTargetFoundIsTheLastShownInDrawingOrder) {
    struct Case {
        const char* what;
        double holderAlpha;
        bool holderVisible;
        bool partVisible;
        bool siblingOffScreen;
        const char* found;  // "part", "holder", "sibling" or "none"
    };
    const Case cases[] = {{"all shown", 1, true, true, false, "sibling"},
                          {"the sibling off the screen", 1, true, true, true, "part"},
                          {"the part hidden too", 1, true, false, true, "holder"},
                          {"the holder nearly transparent", 0.005, true, true, true, "none"},
                          {"the holder faint but shown", 0.05, true, true, true, "part"},
                          {"the holder hidden", 1, false, true, true, "none"},
                          {"the holder hidden, the sibling shown", 1, false, true, false, "sibling"}};
    for (const auto& c : cases) {
        stage().removeChildren();
        auto holder = box("fish", 0, 0, 100, 100);
        auto part = box("fish", 10, 10, 20, 20);
        auto sibling = box("fish", c.siblingOffScreen ? 2000 : 300, 300, 50, 50);
        holder->addChild(part);
        holder->setAlpha(c.holderAlpha);
        holder->setVisible(c.holderVisible);
        part->setVisible(c.partVisible);
        stage().addChild(holder);
        stage().addChild(sibling);
        const std::string want = c.found;
        rt::DisplayObject* expected = want == "part"      ? part.get()
                                      : want == "holder"  ? holder.get()
                                      : want == "sibling" ? sibling.get()
                                                          : nullptr;
        EXPECT_EQ(findShown(stage(), "name", "fish"), expected) << c.what;
    }
}

TEST_F(RoutePlay, TextIsFoundWithoutItsLineBreaks) {
    auto text = std::make_shared<rt::TextField>();
    text->setText("ハント\rショップ");
    text->setWidth(300);
    text->setHeight(80);
    stage().addChild(text);
    EXPECT_EQ(findShown(stage(), "text", "トショ"), text.get());
    EXPECT_EQ(findShown(stage(), "exact", "ハントショップ"), text.get());
    EXPECT_EQ(findShown(stage(), "exact", "ハント"), nullptr);
    EXPECT_EQ(findShown(stage(), "text", "ハントショップで"), nullptr);
    EXPECT_EQ(findShown(stage(), "exact", "ハントショップでモリ"), nullptr);
    EXPECT_EQ(findShown(stage(), "text", "ハント\rショップ"), nullptr) << "a break is not part of the text";
}

// Two buttons of one name: the one drawn last is tapped; once it is taken away, in a later
// frame, the other one is, and a text put up between frames is seen.
TEST_F(RoutePlay, EachFrameTapsWhatShowsThen) {
    auto under = box("okBtn", 100, 200, 120, 60);
    auto over = box("okBtn", 300, 600, 120, 60);
    std::vector<std::string> tapped;
    under->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { tapped.push_back("under"); });
    over->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        tapped.push_back("over");
        stage().removeChild(over.get());
    });
    auto label = std::make_shared<rt::TextField>();
    label->setWidth(200);
    label->setHeight(40);
    label->setY(900);
    label->setText("もう一度");
    stage().addChild(under);
    stage().addChild(over);
    under->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { stage().addChild(label); });
    start("tap name:okBtn\ntap name:okBtn\nwait text:もう一度 within 3\ncheckpoint seen\n");
    h.step(12);
    EXPECT_EQ(tapped, (std::vector<std::string>{"over", "under"}));
    EXPECT_EQ(progress(), "seen\n");
}

TEST_F(RoutePlay, ATapAimedOffTheMiddleLandsThereAndStillNeedsToReachItsButton) {
    // A round button whose lower half lies under a banner: its label's middle is covered, a
    // tap 40 points higher is not.
    auto button = box("roundBtn", 200, 900, 240, 200);
    button->setMouseChildren(false);
    auto label = std::make_shared<rt::TextField>();
    label->setText("ハント");
    label->setWidth(100);
    label->setHeight(40);
    label->setX(70);
    label->setY(110);
    button->addChild(label);
    auto banner = box("banner", 0, 1000, 640, 120);
    stage().addChild(button);
    stage().addChild(banner);
    std::vector<double> ys;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ys.push_back(stage().mouseY()); });
    start("tap text:ハント by 0,-60 within 10\ntap text:ハント within 10\n");
    h.step(30);
    ASSERT_EQ(ys.size(), 1u);
    EXPECT_DOUBLE_EQ(ys[0], 900 + 110 + 20 - 60);
    EXPECT_TRUE(player->failed()) << "the tap on the covered middle went through the banner";
}

TEST_F(RoutePlay, AFailedTapNamesWhatCoversItsTarget) {
    // A sheet over the whole screen, unnamed or named, in a holder named or not: the message
    // names what the tap met, or for an unnamed sheet its holders outward to the first named.
    struct Case {
        const char* holder;
        const char* sheet;
        const char* named;
    };
    const Case cases[] = {{"loadingMC", "", "covered by loadingMC/?"},
                          {"", "curtain", "covered by curtain"},
                          {"adLayer", "sheet", "covered by sheet"}};
    for (const auto& c : cases) {
        stage().removeChildren();
        logs.clear();
        auto button = box("okBtn", 100, 200, 120, 60);
        auto holder = box(c.holder, 0, 0, 1, 1);
        holder->addChild(box(c.sheet, 0, 0, 640, 1120));
        stage().addChild(button);
        stage().addChild(holder);
        start("tap name:okBtn within 5\n");
        h.step(12);
        EXPECT_TRUE(player->failed()) << c.named;
        EXPECT_TRUE(logs.contains(c.named)) << c.named << "\n"
                                            << (logs.lines().empty() ? "" : logs.lines().back());
    }
}

TEST_F(RoutePlay, ATextInsideAButtonTapsTheButton) {
    auto button = box("yesBtn", 300, 500, 160, 80);
    button->setMouseChildren(false);
    auto label = std::make_shared<rt::TextField>();
    label->setText("はい");
    label->setWidth(100);
    label->setHeight(40);
    label->setX(20);
    label->setY(20);
    button->addChild(label);
    stage().addChild(button);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    start("tap text:はい\n");
    h.step(4);
    EXPECT_EQ(clicks, 1);
}

// A sentence that holds the words of a label: text: finds either, exact: only the label.
TEST_F(RoutePlay, AnExactTextFindsTheLabelAndNotTheSentenceAroundTheSameWords) {
    auto sentence = std::make_shared<rt::TextField>();
    sentence->setText("ハントショップでモリを買おう");
    sentence->setWidth(400);
    sentence->setHeight(40);
    sentence->setY(100);
    stage().addChild(sentence);
    EXPECT_EQ(findShown(stage(), "text", "ハントショップ"), sentence.get());
    EXPECT_EQ(findShown(stage(), "exact", "ハントショップ"), nullptr);
    auto button = box("shopBtn", 300, 500, 160, 80);
    button->setMouseChildren(false);
    auto label = std::make_shared<rt::TextField>();
    label->setText("ハントショップ");
    label->setWidth(140);
    label->setHeight(40);
    button->addChild(label);
    stage().addChild(button);
    EXPECT_EQ(findShown(stage(), "exact", "ハントショップ"), label.get());
    stage().addChild(sentence);  // drawn last: what text: finds first
    EXPECT_EQ(findShown(stage(), "text", "ハントショップ"), sentence.get());
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    start("tap exact:ハントショップ\n");
    h.step(4);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutePlay, ADragMovesThePointerStepByStepAndReleasesAtTheEnd) {
    auto pad = box("pad", 0, 0, 640, 1120);
    stage().addChild(pad);
    std::vector<double> xs;
    bool up = false;
    pad->addEventListener(rt::MouseEvent::MOUSE_MOVE, [&](rt::Event&) { xs.push_back(stage().mouseX()); });
    pad->addEventListener(rt::MouseEvent::MOUSE_UP, [&](rt::Event&) { up = true; });
    start("drag 100 500 500 500 4\n");
    h.step(8);
    EXPECT_EQ(xs, (std::vector<double>{200, 300, 400, 500}));
    EXPECT_TRUE(up);
}

TEST_F(RoutePlay, AStepThatWaitsTooLongStopsTheRunNamingItsLineWithTheScreen) {
    start("frames 1\nwait name:neverBtn within 5\ncheckpoint unreached\n");
    h.step(12);
    EXPECT_TRUE(player->failed());
    EXPECT_TRUE(h.runtime().exitRequested());
    EXPECT_EQ(h.runtime().exitCode(), 3);
    EXPECT_EQ(progress(), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "failed.png"));
}

TEST_F(RoutePlay, GoneWaitsUntilNoMatchShows) {
    auto pop = box("pop", 0, 0, 100, 100);
    stage().addChild(pop);
    start("gone name:pop\ncheckpoint closed\n");
    h.step(5);
    EXPECT_EQ(progress(), "");
    pop->setAlpha(0);  // faded out counts as gone
    h.step(2);
    EXPECT_EQ(progress(), "closed\n");
}

TEST_F(RoutePlay, TapsRepeatsSpacedTapsUntilTheEndShowsOrTheTargetGoes) {
    auto reader = box("reader", 0, 600, 640, 300);
    stage().addChild(reader);
    std::vector<int> clickedAt;
    int frame = 0;
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) { ++frame; });
    reader->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        clickedAt.push_back(frame);
        if (clickedAt.size() == 3) stage().addChild(box("next", 0, 0, 50, 50));
        if (clickedAt.size() == 5) reader->setVisible(false);
    });
    start(
        "taps name:reader until name:next\ncheckpoint first\ntaps name:reader until gone\ncheckpoint "
        "second\n");
    for (int i = 0; i < 200 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "first\n");
    EXPECT_EQ(clickedAt.size(), 3u) << "the first end shows after the third tap";
    h.step(120);
    EXPECT_EQ(progress(), "first\nsecond\n");
    ASSERT_EQ(clickedAt.size(), 5u) << "no tap after each end";
    for (std::size_t i = 1; i < clickedAt.size(); ++i)
        EXPECT_GE(clickedAt[i] - clickedAt[i - 1], Route::TAPS_GAP) << "tap " << i;
}

TEST_F(RoutePlay, TapsGivesUpWhenTheEndNeverComes) {
    stage().addChild(box("reader", 0, 600, 640, 300));
    start("taps name:reader until name:never within 20\ncheckpoint unreached\n");
    h.step(30);
    EXPECT_TRUE(player->failed());
    EXPECT_EQ(h.runtime().exitCode(), 3);
    EXPECT_EQ(progress(), "");
}

TEST_F(RoutePlay, TapsUntilGoneRidesOutATargetThatBlinksOutBetweenPages) {
    auto reader = box("reader", 0, 600, 640, 300);
    stage().addChild(reader);
    int clicks = 0, hiddenFor = 0;
    reader->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++clicks;
        if (clicks == 1) hiddenFor = 5;  // the next page comes after a short blank
        if (clicks == 3) stage().removeChild(reader.get());
    });
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        reader->setVisible(hiddenFor == 0);
        if (hiddenFor > 0) --hiddenFor;
    });
    start("taps name:reader until gone\ncheckpoint read\n");
    for (int i = 0; i < 300 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "read\n");
    EXPECT_EQ(clicks, 3) << "the blank after the first page did not end the reading";
}

TEST_F(RoutePlay, AnAdvertThatComesAtItsOwnTimeIsClosedAndTheRouteGoesOn) {
    // The advert covers the screen on frame 6 until its close button is tapped; the route's own
    // button is under it.
    auto button = box("okBtn", 100, 200, 120, 60);
    int clicks = 0, closes = 0, frame = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    stage().addChild(button);
    auto advert = box("advert", 0, 0, 640, 1120);
    auto close = box("closeButton", 200, 900, 240, 80);
    advert->addChild(close);
    close->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++closes;
        stage().removeChild(advert.get());
    });
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        if (++frame == 6) stage().addChild(advert);
    });
    start("meanwhile tap name:closeButton\nframes 10\ntap name:okBtn\ncheckpoint done\n");
    h.step(30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(progress(), "done\n");
    EXPECT_FALSE(player->failed());
}

TEST_F(RoutePlay, AStandingTapGivesWayToTheStepThatWaitsForTheSameThing) {
    // An offer comes up on frame 4 and stays until tapped; a standing rule would tap it, but
    // the route waits for it itself (a `taps` step ending on it, then a tap): the offer is
    // tapped once, by the route's own step, after the first step has seen it.
    auto button = box("tapBtn", 100, 200, 120, 60);
    stage().addChild(button);
    auto offer = box("reviveBtn", 100, 600, 200, 80);
    int offers = 0, frame = 0;
    std::string seenBeforeTap;
    offer->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++offers;
        seenBeforeTap = progress();
        stage().removeChild(offer.get());
    });
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        if (++frame == 4) stage().addChild(offer);
    });
    start(
        "meanwhile tap name:reviveBtn\nframes 1\ntaps name:tapBtn until name:reviveBtn within 60\n"
        "checkpoint offered\ntap name:reviveBtn\ngone name:reviveBtn\ncheckpoint revived\n");
    h.step(40);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(seenBeforeTap, "offered\n") << "the standing rule tapped the offer before the route saw it";
    EXPECT_EQ(progress(), "offered\nrevived\n");
    EXPECT_FALSE(player->failed());
}

TEST_F(RoutePlay, WhileTheGameIsPausedTheRouteGoesOnTappingWhatIsShownOverIt) {
    // A video advert pauses the frames; its button must still be reached, and the route goes on
    // once the frames come back.
    auto button = box("rewardBtn", 100, 200, 120, 60);
    int clicks = 0, frames = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++clicks;
        h.runtime().setFrameRate(24);  // the advert closes, the game goes on
    });
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) { ++frames; });
    start("frames 2\ntap name:rewardBtn\nframes 3\ncheckpoint after\n");
    h.step(4);
    h.runtime().setFrameRate(0);
    stage().addChild(button);
    const int pausedAt = frames;
    h.step(6);
    EXPECT_EQ(clicks, 1) << "the paused game's advert was not tapped";
    h.step(8);
    EXPECT_GT(frames, pausedAt);
    EXPECT_EQ(progress(), "after\n");
}

TEST_F(RoutePlay, ATouchAfterAReleaseComesDownInALaterFrame) {
    auto pad = box("pad", 0, 0, 640, 1120);
    stage().addChild(pad);
    int frame = 0;
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) { ++frame; });
    std::vector<std::pair<char, int>> touches;
    pad->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { touches.push_back({'d', frame}); });
    pad->addEventListener(rt::MouseEvent::MOUSE_UP, [&](rt::Event&) { touches.push_back({'u', frame}); });
    start("hold 320 640 420 640 3\nhold 320 640 320 740 3\ndrag 320 640 220 640 2\ntap name:pad\n");
    h.step(40);
    ASSERT_EQ(touches.size(), 8u);
    for (std::size_t i = 0; i < touches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(touches[i].first, i % 2 ? 'u' : 'd');
        if (i > 0 && touches[i].first == 'd') {
            EXPECT_GT(touches[i].second, touches[i - 1].second);
        }
    }
}

// A fish swims across a circle of radius 100 at 7 points a frame, its picture `ahead` points in
// front of the point it stands at; each press is judged where that point is when it lands. The
// distances of the presses from the circle's middle.
class RouteSwimAcross : public RoutePlay {
  protected:
    std::vector<double> judgedPresses(double ahead) {
        auto fish = standingBox("fishMC", -90, 400, ahead == 0 ? 20 : 96, ahead == 0 ? 20 : 64, ahead);
        auto button = battleStage(fish);
        std::vector<double> judged;
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) {
            judged.push_back(std::abs(fish->x() - 320));
            fish->setX(-90);  // the next pass
        });
        stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
            fish->setX(fish->x() + 7);
            if (fish->x() > 700) fish->setX(-90);
        });
        start("taps name:tapBtn until name:never when name:fishMC inside name:niceCircleMC within 600\n");
        h.step(600);
        return judged;
    }
};

TEST_F(RouteSwimAcross, ATapWithAConditionPressesOnlyWhileTheMovingNodeIsWellInsideTheCircle) {
    const auto judged = judgedPresses(0);
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    for (double d : judged) EXPECT_LE(d, 100.0 * Route::WHEN_INSIDE + 7) << "pressed outside the circle";
}

TEST_F(RouteSwimAcross, ATapWithAConditionJudgesTheMovingNodeByThePointItStandsAtNotItsDrawing) {
    // A press while the picture's middle is inside would land with the point 60 behind.
    const auto judged = judgedPresses(60);
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    for (double d : judged) EXPECT_LE(d, 100.0 * Route::WHEN_INSIDE + 7) << "pressed by the picture's middle";
}

// A fish that only skims a circle of radius 100, its middle 70 from the circle's at the closest:
// never within the usual half of the radius; the distances of the presses on it.
class RouteSkim : public RoutePlay {
  protected:
    std::vector<double> presses(const std::string& when) {
        auto fish = standingBox("fishMC", -90, 470, 20, 20);
        auto button = battleStage(fish);
        std::vector<double> judged;
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&judged, fish](rt::Event&) {
            judged.push_back(std::hypot(fish->x() - 320, 70.0));
            fish->setX(-100);  // the next pass
        });
        stage().addEventListener(rt::EventType::ENTER_FRAME, [fish](rt::Event&) {
            fish->setX(fish->x() + 7);
            if (fish->x() > 700) fish->setX(-100);
        });
        start("taps name:tapBtn until name:never when name:fishMC inside name:niceCircleMC" + when +
              " within 600\n");
        h.step(600);
        return judged;
    }
};

TEST_F(RouteSkim, TheUsualShareOfTheRadiusNeverPressesOnIt) {
    EXPECT_TRUE(presses("").empty()) << "pressed on a fish never well inside";
}

TEST_F(RouteSkim, AWiderShareGivenWithAtPressesOnItOnlyWithinThatShare) {
    const std::vector<double> judged = presses(" at 0.8");
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    for (double d : judged) EXPECT_LE(d, 80.0 + 7) << "pressed beyond the share of the radius";
}

TEST(RouteParse, AheadFollowsTheShareOrTheTargetsOfACondition) {
    std::istringstream in(
        "taps name:tapBtn until gone when name:fishMC inside name:niceCircleMC at 0.8 ahead 2 within 900\n"
        "tap name:tapBtn when name:fishMC inside name:niceCircleMC ahead 1\n");
    Route r = Route::parse(in);
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_DOUBLE_EQ(r.steps[0].whenAt, 0.8);
    EXPECT_EQ(r.steps[0].whenAhead, 2);
    EXPECT_EQ(r.steps[0].within, 900);
    EXPECT_DOUBLE_EQ(r.steps[1].whenAt, 0);
    EXPECT_EQ(r.steps[1].whenAhead, 1);
}

// A fish that crosses a circle of radius 100 at 90 points a frame, and a button that takes its
// press up in the next frame, after the fish has swum on (as the battle's does): a press on
// where the fish is lands where it has gone; a press foreseeing it a frame on lands on it.
class RouteFastFish : public RoutePlay {
  protected:
    std::vector<double> presses(const std::string& when) {
        return judgedPresses(when, 900, 1, [](rt::Sprite& fish, int t) {
            if (t == 0) fish.setX(-90);
            fish.setX(fish.x() + 90);
            if (fish.x() > 700) fish.setX(-100 - static_cast<int>(fish.x()) % 37);
        });
    }
};

TEST_F(RouteFastFish, APressOnWhereItIsLandsWhereItHasSwumOn) {
    const std::vector<double> judged = presses("");
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    const auto far = std::count_if(judged.begin(), judged.end(), [](double d) { return d > 50; });
    EXPECT_GT(far, 0) << "a fast fish judged inside on every press: the fixture shows nothing";
}

TEST_F(RouteFastFish, APressForeseeingItAFrameOnLandsOnIt) {
    const std::vector<double> judged = presses(" ahead 1");
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    for (double d : judged) EXPECT_LE(d, 100.0 * Route::WHEN_INSIDE) << "landed off the foreseen point";
}

// A fish that comes round to the circle's middle every 14 frames from alternate sides, slowing
// into it, resting there a frame and going out again, and a button whose press is judged two
// frames on (as the battle's harpoon flies): where the fish is then, off the middle.
class RouteBeatingFish : public RoutePlay {
  protected:
    std::vector<double> presses(const std::string& when) {
        return judgedPresses(when, 700, 2, [](rt::Sprite& fish, int t) {
            static constexpr double kOff[14] = {0, 0, 12, 40, 80, 120, 150, 160, 150, 120, 80, 40, 12, 3};
            const double side = (t / 14) % 2 == 0 ? 1 : -1;
            fish.setX(320 + side * kOff[t % 14]);
        });
    }
};

TEST_F(RouteBeatingFish, APressForeseeingItOnItsWayInLandsShortOfTheMiddle) {
    // Foreseen on the line it moves along, it is always a little farther than the middle it
    // slows to: the presses land off it, or never come.
    const std::vector<double> judged = presses(" at 0.1 ahead 2");
    const auto onIt = std::count_if(judged.begin(), judged.end(), [](double d) { return d <= 10; });
    EXPECT_LT(onIt, static_cast<long>(judged.size()) / 2 + 1) << "the fixture shows nothing";
}

TEST_F(RouteBeatingFish, APressTimedFromItsLastComingLandsAsItComesRoundAgain) {
    const std::vector<double> judged = presses(" at 0.1 after 12");
    ASSERT_GE(judged.size(), 10u) << "the taps pressed too seldom";
    for (double d : judged) EXPECT_LE(d, 10.0) << "landed off the middle";
}

TEST_F(RouteBeatingFish, APressTimedWrongLandsOffTheMiddle) {
    const std::vector<double> judged = presses(" at 0.1 after 6");
    ASSERT_GE(judged.size(), 10u) << "the taps pressed too seldom";
    for (double d : judged) EXPECT_GT(d, 100.0) << "landed on the middle";
}

TEST_F(RoutePlay, ATapWhenOutsidePressesOnlyWhileTheMovingNodeIsWellOffTheCircle) {
    auto fish = standingBox("fishMC", 10, 400, 20, 20);
    auto button = battleStage(fish);
    std::vector<double> judged;
    button->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                             [&](rt::Event&) { judged.push_back(std::abs(fish->x() - 320)); });
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        fish->setX(fish->x() + 7);
        if (fish->x() > 620) fish->setX(0);
    });
    start("taps name:tapBtn until name:never when name:fishMC outside name:niceCircleMC within 600\n");
    h.step(600);
    ASSERT_GE(judged.size(), 3u) << "the taps never pressed";
    for (double d : judged) EXPECT_GE(d, 100.0 * Route::WHEN_OUTSIDE - 7) << "pressed near the circle";
}

// A field in small: a pad over the whole screen swims the diver 4 points a frame the way it is
// leant from where it came down; walls stop him; "here" shows once he touches the goal.
class RouteWalk : public RoutePlay {
  protected:
    void SetUp() override {
        RoutePlay::SetUp();
        pad = box("pad", 0, 0, 640, 1120);
        stage().addChild(pad);
        diver = box("diver", 300, 200, 40, 40);
        diver->setMouseEnabled(false);
        stage().addChild(diver);
        goal = box("goal", 300, 800, 40, 40);
        goal->setMouseEnabled(false);
        stage().addChild(goal);
        here = box("here", 0, 0, 10, 10);
        here->setMouseEnabled(false);
        here->setVisible(false);
        stage().addChild(here);
        pad->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            down = true;
            ++presses;
            origin = {stage().mouseX(), stage().mouseY()};
            finger = origin;
        });
        pad->addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) {
            finger = {stage().mouseX(), stage().mouseY()};
        });
        pad->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { down = false; });
        stage().addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { swim(); });
    }
    void swim() {
        const double dx = finger.x - origin.x, dy = finger.y - origin.y, d = std::hypot(dx, dy);
        if (down && d > 10) {
            const double nx = diver->x() + 4 * dx / d, ny = diver->y() + 4 * dy / d;
            bool blocked = false;
            for (const auto& w : walls)
                blocked =
                    blocked || (nx + 40 > w.x && nx < w.x + w.width && ny + 40 > w.y && ny < w.y + w.height);
            if (!blocked) {
                diver->setX(nx);
                diver->setY(ny);
                path.push_back({nx, ny});
            }
        }
        const bool touching = std::abs(diver->x() - goal->x()) < 40 && std::abs(diver->y() - goal->y()) < 40;
        here->setVisible(touching || here->visible());
    }

    std::shared_ptr<rt::Sprite> pad, diver, goal, here;
    std::vector<rt::Rectangle> walls;
    std::vector<rt::Point> path;
    rt::Point origin, finger;
    bool down = false;
    int presses = 0;
};

TEST_F(RouteWalk, TheDiverIsLeantTowardTheTargetUntilTheEndShowsThenLetGo) {
    goal->setX(500);
    goal->setY(700);
    start("walk name:diver to name:goal until name:here within 400\ncheckpoint arrived\n");
    for (int i = 0; i < 400 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n");
    h.step(2);
    EXPECT_FALSE(down) << "the pad was not let go";
    EXPECT_EQ(presses, 1);
    // Straight there: the path about as long as the way, every move toward the goal.
    ASSERT_FALSE(path.empty());
    const double way = std::hypot(500 - 300, 700 - 200);
    EXPECT_LT(static_cast<double>(path.size()) * 4, way + 8);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_GT(path[i].x, path[i - 1].x);
        EXPECT_GT(path[i].y, path[i - 1].y);
    }
    h.step(4);
    EXPECT_EQ(h.runtime().exitCode(), 0);
}

TEST_F(RouteWalk, AnOffsetAimsBesideTheTarget) {
    // Aimed 200 to the right of a marker straight below: the diver swims down-right.
    auto marker = box("marker", 300, 700, 40, 40);
    marker->setMouseEnabled(false);
    stage().addChild(marker);
    goal->setX(500);
    goal->setY(700);
    start("walk name:diver to name:marker by 200,0 until name:here within 400\ncheckpoint arrived\n");
    for (int i = 0; i < 400 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n") << "the diver stands at " << diver->x() << "," << diver->y();
    ASSERT_FALSE(path.empty());
    EXPECT_GT(path.front().x, 300) << "the first move was not toward the aimed point";
}

TEST_F(RouteWalk, AWayPointIsReachedNearAndTheNextLegGoesOnFromThere) {
    // Round a marker: first to a point above-right of it, then down to the goal.
    auto marker = box("marker", 300, 500, 40, 40);
    marker->setMouseEnabled(false);
    stage().addChild(marker);
    goal->setX(500);
    goal->setY(500);
    start(
        "walk name:diver to name:marker by 200,-200 until near within 300\n"
        "checkpoint above\n"
        "walk name:diver to name:goal until name:here within 300\n"
        "checkpoint arrived\n");
    for (int i = 0; i < 300 && progress().empty(); ++i) h.step();
    ASSERT_EQ(progress(), "above\n");
    EXPECT_NEAR(diver->x(), 500, Route::WALK_NEAR + 4);
    EXPECT_NEAR(diver->y(), 300, Route::WALK_NEAR + 4);
    for (int i = 0; i < 300 && progress() == "above\n"; ++i) h.step();
    EXPECT_EQ(progress(), "above\narrived\n");
    for (const auto& p : path) EXPECT_LE(p.y, 500) << "went below the marker";
}

TEST_F(RouteWalk, AWalkLetsThePadGoForAnAdvertAndTakesItUpAgain) {
    auto advert = box("advert", 0, 0, 640, 1120);
    auto close = box("closeButton", 200, 900, 240, 80);
    advert->addChild(close);
    close->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { stage().removeChild(advert.get()); });
    int frame = 0;
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        if (++frame == 20) stage().addChild(advert);
    });
    start(
        "meanwhile tap name:closeButton\nwalk name:diver to name:goal until name:here within 600\n"
        "checkpoint arrived\n");
    for (int i = 0; i < 600 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n");
    EXPECT_EQ(advert->parent(), nullptr) << "the advert was not closed";
    EXPECT_EQ(presses, 2) << "the pad was not taken up again after the advert";
}

// The game's pad takes no finger that comes down while a show holds the field, and shows its
// picture under a finger it has taken.
class RouteWalkAfterAShow : public RouteWalk {
  protected:
    void SetUp() override {
        RouteWalk::SetUp();
        padShown = box(Route::PAD_SHOWN, 280, 600, 80, 80);
        padShown->setMouseEnabled(false);
        padShown->setVisible(false);
        stage().addChild(padShown);
        pad->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
            if (showing) down = false;
            padShown->setVisible(down);
        });
        pad->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { padShown->setVisible(false); });
    }
    std::shared_ptr<rt::Sprite> padShown;
    bool showing = true;
};

TEST_F(RouteWalkAfterAShow, AFingerTheGameDidNotTakeIsLiftedAndPressedAgainWhenTheShowEnds) {
    int frame = 0;
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        if (++frame == 40) showing = false;
    });
    start("walk name:diver to name:goal until name:here within 600\ncheckpoint arrived\n");
    for (int i = 0; i < 600 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n") << "the diver stands at " << diver->x() << "," << diver->y();
    EXPECT_GE(presses, 2) << "the finger was never lifted";
    // Pressed again only while the pad was not taken: once it was, it is held to the end.
    const int pressesWhenArrived = presses;
    EXPECT_LE(pressesWhenArrived, 2 + 40 / Route::WALK_STUCK);
}

TEST_F(RouteWalkAfterAShow, AFingerTheGameTookIsHeldThoughTheWalkerStandsStill) {
    showing = false;
    // The pad is taken, but a wall holds the diver from the first frame: no lifting.
    walls.push_back({280, 240, 80, 30});
    start("walk name:diver to name:goal until name:here within 200\n");
    h.step(120);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(down);
}

TEST_F(RouteWalk, AnOfferMetOnTheWayIsAnsweredByTheRouteNotByItsStandingDecline) {
    // Reaching the goal opens an offer with two buttons; a standing rule declines such offers
    // wherever they come, but this route takes the offer with its next step.
    auto offer = box("offer", 100, 500, 440, 300);
    auto watch = box("watchBtn", 20, 40, 180, 80);
    auto no = box("noBtn", 240, 40, 180, 80);
    offer->addChild(watch);
    offer->addChild(no);
    int watched = 0, declined = 0;
    watch->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++watched;
        stage().removeChild(offer.get());
    });
    no->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++declined;
        stage().removeChild(offer.get());
    });
    bool opened = false;
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) {
        if (here->visible() && !opened) {
            opened = true;
            stage().addChild(offer);
        }
    });
    start(
        "meanwhile tap name:noBtn\nwalk name:diver to name:goal until name:noBtn within 600\n"
        "tap name:watchBtn\ncheckpoint watched\n");
    for (int i = 0; i < 600 && progress().empty() && !player->failed(); ++i) h.step();
    h.step(3);  // the release
    EXPECT_EQ(progress(), "watched\n");
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(declined, 0) << "the standing rule answered the offer the route meant to take";
}

TEST_F(RouteWalk, AStandingTapStillClosesAnAdvertOverTheBoxAStepWaitsOn) {
    // The route's next tap is on a dialog's button, but an advert from elsewhere covers it: the
    // advert is no part of the dialog, and its standing close still runs.
    auto dialog = box("dialog", 100, 500, 440, 300);
    auto ok = box("okBtn", 20, 40, 180, 80);
    dialog->addChild(ok);
    stage().addChild(dialog);
    auto advert = box("advert", 0, 0, 640, 1120);
    auto close = box("closeButton", 200, 900, 240, 80);
    advert->addChild(close);
    stage().addChild(advert);
    int closes = 0, oks = 0;
    close->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) {
        ++closes;
        stage().removeChild(advert.get());
    });
    ok->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++oks; });
    start("meanwhile tap name:closeButton\ntap name:okBtn\ncheckpoint ok\n");
    for (int i = 0; i < 60 && progress().empty() && !player->failed(); ++i) h.step();
    h.step(3);  // the release
    EXPECT_EQ(progress(), "ok\n");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(oks, 1);
}

// An offer with its words and two buttons, opened at the 10th frame; a standing rule declines
// such offers.
class RouteStandingDecline : public RoutePlay {
  protected:
    void SetUp() override {
        RoutePlay::SetUp();
        offer = box("offer", 100, 500, 440, 300);
        auto words = std::make_shared<rt::TextField>();
        words->setName("words");
        words->setText("コインを使いますか");
        words->setWidth(300);
        words->setHeight(40);
        offer->addChild(words);
        auto yes = box("yesBtn", 20, 140, 180, 80);
        auto no = box("noBtn", 240, 140, 180, 80);
        offer->addChild(yes);
        offer->addChild(no);
        yes->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
            ++taken;
            stage().removeChild(offer.get());
        });
        no->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
            ++declined;
            stage().removeChild(offer.get());
        });
        stage().addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) {
            if (++frame == 10) stage().addChild(offer);
        });
    }
    void play(const std::string& steps) {
        start("meanwhile tap name:offer/noBtn\n" + steps);
        for (int i = 0; i < 200 && progress().empty() && !player->failed(); ++i) h.step();
        h.step(3);  // the release
    }
    std::shared_ptr<rt::Sprite> offer;
    int frame = 0, taken = 0, declined = 0;
};

TEST_F(RouteStandingDecline, AStepWaitingForTheOffersWordsHoldsItForTheRoutesOwnAnswer) {
    play("wait text:コインを使いますか\nframes 24\ntap name:yesBtn\ncheckpoint taken\n");
    EXPECT_EQ(progress(), "taken\n");
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(declined, 0) << "the standing rule answered an offer the route was waiting on";
}

TEST_F(RouteStandingDecline, AnOfferThatComesDuringAnotherStepIsDeclined) {
    play("frames 60\ncheckpoint on\n");
    EXPECT_EQ(progress(), "on\n");
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(taken, 0);
}

TEST_F(RouteWalk, ADiverHeldByAWallGoesAlongItAndOnToTheTarget) {
    // A wall across the way, 100 points each side of the straight line.
    walls.push_back({220, 450, 200, 30});
    start("walk name:diver to name:goal until name:here within 900\ncheckpoint arrived\n");
    for (int i = 0; i < 900 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n") << "the diver stands at " << diver->x() << "," << diver->y();
    EXPECT_FALSE(player->failed());
}

TEST_F(RouteWalk, AnArrowThatGoesAlongWithTheWalkerIsFollowedWithoutTurningAside) {
    // A guide arrow kept beside the diver, pointing down-right toward the goal.
    auto arrow = box("arrow", 0, 0, 10, 10);
    arrow->setMouseEnabled(false);
    stage().addChild(arrow);
    auto keepBeside = [&] {
        arrow->setX(diver->x() + 100);
        arrow->setY(diver->y() + 120);
    };
    keepBeside();
    stage().addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) { keepBeside(); });
    goal->setX(300 + 250);
    goal->setY(200 + 300);
    start("walk name:diver to name:arrow until name:here within 300\ncheckpoint arrived\n");
    for (int i = 0; i < 300 && progress().empty(); ++i) h.step();
    EXPECT_EQ(progress(), "arrived\n") << "the diver stands at " << diver->x() << "," << diver->y();
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_GT(path[i].x, path[i - 1].x) << "turned aside at move " << i;
        EXPECT_GT(path[i].y, path[i - 1].y) << "turned aside at move " << i;
    }
}

TEST_F(RouteWalk, ADirectionLeansThePadThatWayAndAWalkThatGivesUpLetsItGo) {
    start("walk name:diver to dir:-1,1 until name:here within 40\n");
    h.step(30);
    ASSERT_GE(path.size(), 20u);
    EXPECT_NEAR(path.back().x - 300, -(path.back().y - 200), 0.01) << "not along the direction";
    EXPECT_LT(path.back().x, 300);
    EXPECT_TRUE(down);
    h.step(20);
    EXPECT_TRUE(player->failed()) << "no end within its frames";
    EXPECT_FALSE(down) << "a walk that gave up let the pad go";
    EXPECT_EQ(h.runtime().exitCode(), 3);
}

// Straight down from the diver a wall stands across the way, 100 points each side; "here"
// shows once he is past it. A plain direction stays held at the wall; `around` gets round it.
class RouteWalkAtAWall : public RouteWalk {
  protected:
    void walkDown(const std::string& how) {
        walls.push_back({220, 450, 200, 30});
        stage().addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) {
            if (diver->y() > 520) here->setVisible(true);
        });
        start("walk name:diver to dir:0,1" + how + " until name:here within 600\ncheckpoint arrived\n");
        for (int i = 0; i < 620 && progress().empty() && !player->failed(); ++i) h.step();
    }
};

TEST_F(RouteWalkAtAWall, ADirectionToldToGoAroundGetsRoundWhatHoldsIt) {
    walkDown(" around");
    EXPECT_EQ(progress(), "arrived\n") << "the diver stands at " << diver->x() << "," << diver->y();
    EXPECT_FALSE(player->failed());
}

TEST_F(RouteWalkAtAWall, APlainDirectionStaysHeldWhereItIsStopped) {
    walkDown("");
    EXPECT_TRUE(player->failed()) << "the plain direction went round";
    EXPECT_LT(diver->y(), 450) << "passed the wall";
    EXPECT_NEAR(diver->x(), 300, 0.01) << "turned aside";
}

TEST_F(RouteWalk, AWalkerTowardATargetThatLeavesTheScreenKeepsItsLastLean) {
    goal->setX(300);
    goal->setY(600);
    start("walk name:diver to name:goal until name:here within 300\n");
    h.step(20);
    const double yBefore = diver->y();
    EXPECT_GT(yBefore, 220);
    goal->setY(2000);  // off the screen: no longer shown
    h.step(20);
    EXPECT_NEAR(diver->x(), 300, 0.01);
    EXPECT_GT(diver->y(), yBefore + 60) << "the walk stopped when its target left the screen";
}

TEST_F(RoutePlay, TheFailureShotShowsPicturesTheGameDrewBeforeTheFailure) {
    // Prepared before the game is built, the player's screen is there to draw the game's
    // pictures (here a red square drawn into a bitmap at the start) as they are made.
    make("frames 3\nwait name:neverBtn within 2\n").prepare(h.runtime());
    auto canvas = std::make_shared<rt::Sprite>();
    auto square = std::make_shared<rt::Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 100, 100);
    canvas->addChild(square);
    auto picture = std::make_shared<rt::BitmapData>(100, 100, false, 0xFF000000);
    picture->draw(*canvas);
    ASSERT_EQ(picture->getPixel32(50, 50) & 0xFFFFFF, 0xFF0000u) << "drawn through the prepared screen";
    auto shown = std::make_shared<rt::Bitmap>(picture);
    shown->setX(200);
    shown->setY(300);
    stage().addChild(shown);
    player->play(h.runtime(), stage());
    h.step(10);
    ASSERT_TRUE(player->failed());
    std::ifstream png(dir / "failed.png", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    auto shot = rt::decodePng(bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getPixel32(250, 350) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(shot->getPixel32(50, 50) & 0xFFFFFF, 0xFF0000u) << "off the picture the stage is empty";
}

}  // namespace
