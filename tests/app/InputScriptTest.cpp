// The --input script: each line's form becomes the touches and keys of its frames, malformed
// lines are refused naming their line, and a played script reaches the stage on its frames.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "InputScript.h"
#include "engine/core/Event.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Kind = rt::PointerInput::Kind;

InputScript parse(const std::string& text) {
    std::istringstream in(text);
    return InputScript::parse(in);
}

// One frame's input as text: "down 0 320,700" for a pointer, "key down" / "key up" for the back key.
std::vector<std::string> describe(const std::vector<rt::InputRecord>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) {
        if (const auto* p = std::get_if<rt::PointerInput>(&r)) {
            const char* kind = p->kind == Kind::Down ? "down" : p->kind == Kind::Move ? "move" : "up";
            std::ostringstream s;
            s << kind << ' ' << p->touchId << ' ' << p->stageX << ',' << p->stageY;
            out.push_back(s.str());
        } else if (const auto* k = std::get_if<rt::KeyInput>(&r)) {
            EXPECT_EQ(k->keyCode, rt::Keyboard::BACK);
            out.push_back(k->down ? "key down" : "key up");
        }
    }
    return out;
}

TEST(InputScriptParse, EveryFormBecomesTheInputOfItsFrames) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, std::vector<std::string>>> frames;
    };
    const std::vector<Case> cases{
        {"40 tap 320 900", {{40, {"down 0 320,900"}}, {41, {"up 0 320,900"}}}},
        {"60 down 320 700 2\n61 move 400 700 2\n80 up 400 700",
         {{60, {"down 2 320,700"}}, {61, {"move 2 400,700"}}, {80, {"up 0 400,700"}}}},
        {"90 drag 320 700 420 740 4",
         {{90, {"down 0 320,700"}},
          {91, {"move 0 345,710"}},
          {92, {"move 0 370,720"}},
          {93, {"move 0 395,730"}},
          {94, {"move 0 420,740"}},
          {95, {"up 0 420,740"}}}},
        {"120 back", {{120, {"key down", "key up"}}}},
        // Comments and blank lines are skipped; two lines of one frame keep their order.
        {"# a walk\n\n  \n5 down 10 20 # the finger\n5 move 30 20\n",
         {{5, {"down 0 10,20", "move 0 30,20"}}}},
    };
    for (const Case& c : cases) {
        const InputScript script = parse(c.text);
        ASSERT_EQ(script.byFrame.size(), c.frames.size()) << c.text;
        for (const auto& [frame, expected] : c.frames) {
            auto it = script.byFrame.find(frame);
            ASSERT_NE(it, script.byFrame.end()) << c.text << " frame " << frame;
            EXPECT_EQ(describe(it->second), expected) << c.text << " frame " << frame;
        }
    }
}

TEST(InputScriptParse, MalformedLinesAreRefusedNamingTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{"10 tap 320", "line 1"}, Case{"# fine\n0 tap 1 2", "line 2"},
                          Case{"tap 1 2", "line 1: expected a frame number"}, Case{"5", "line 1"},
                          Case{"5 tap 1 2\n6 pinch 1 2", "line 2"}, Case{"7 drag 1 2 3 4 0", "line 1"},
                          Case{"7 drag 1 2 3 4", "line 1"}}) {
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(InputScriptPlay, ATapReachesTheStageOnItsFrame) {
    rt::Headless h;
    rt::Stage& stage = rt::Stage::of(h.runtime());
    auto pad = std::make_shared<rt::Sprite>();
    pad->graphics().beginFill(0);
    pad->graphics().drawRect(0, 0, 100, 100);
    stage.addChild(pad);
    std::vector<std::string> seen;
    int frame = 0;
    stage.addEventListener(rt::EventType::ENTER_FRAME, [&](rt::Event&) { ++frame; });
    pad->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                          [&](rt::Event&) { seen.push_back("down " + std::to_string(frame)); });
    pad->addEventListener(rt::MouseEvent::MOUSE_UP,
                          [&](rt::Event&) { seen.push_back("up " + std::to_string(frame)); });
    InputScript script = parse("3 tap 50 50\n6 tap 500 500\n");
    script.play(h.runtime(), stage);
    h.step(10);
    // Queued after frame 3's frame event, the press lands before frame 4's and the release before
    // frame 5's; the tap beside the pad reaches nothing on it.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 3", "up 4"}));
}

}  // namespace
