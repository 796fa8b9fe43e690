/*
 * Turns a text script of taps, drags and keys into input records filed under frame numbers, then
 * replays them into the runtime as the stage's frames go by. Lines may come in any order, since
 * the map sorts them by frame; records that share a frame keep the order they were added in.
 * Parsing comes first, because playing works on a copy of the map taken at that moment.
 */
#include "InputScript.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"

InputScript InputScript::parse(std::istream& in) {
    InputScript script;
    std::string line;
    int lineNo = 0;
    using Kind = rt::PointerInput::Kind;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        int frame = 0;
        std::string action;
        if (!(words >> frame)) {
            // The read fails on blank lines as well as on words, so only a line with something
            // left is an error; '\r' covers CRLF files.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            throw std::invalid_argument("--input: line " + std::to_string(lineNo) +
                                        ": expected a frame number");
        }
        auto bad = [&] {
            return std::invalid_argument("--input: line " + std::to_string(lineNo) + ": " + line);
        };
        // Playback looks up frame 1 first, so an entry at 0 or below would never be reached.
        if (frame < 1 || !(words >> action)) throw bad();
        auto& at = script.byFrame;
        if (action == "back") {
            at[frame].push_back(rt::KeyInput{true, rt::Keyboard::BACK, 0});
            at[frame].push_back(rt::KeyInput{false, rt::Keyboard::BACK, 0});
            continue;
        }
        double x = 0, y = 0;
        if (!(words >> x >> y)) throw bad();
        if (action == "tap") {
            at[frame].push_back(rt::PointerInput{Kind::Down, 0, x, y});
            at[frame + 1].push_back(rt::PointerInput{Kind::Up, 0, x, y});
        } else if (action == "down" || action == "move" || action == "up") {
            int id = 0;
            // Without an id the read fails and id stays 0, the finger that tap and drag use.
            words >> id;
            const Kind kind = action == "down" ? Kind::Down : action == "move" ? Kind::Move : Kind::Up;
            at[frame].push_back(rt::PointerInput{kind, id, x, y});
        } else if (action == "drag") {
            double x2 = 0, y2 = 0;
            int steps = 0;
            // At least one step keeps the division below valid.
            if (!(words >> x2 >> y2 >> steps) || steps < 1 || steps > 10000) throw bad();
            at[frame].push_back(rt::PointerInput{Kind::Down, 0, x, y});
            // For `90 drag 320 700 420 700 8`, down is at 90, moves at 91 to 98 (x is 370 at 94)
            // and up at 99.
            for (int i = 1; i <= steps; ++i)
                at[frame + i].push_back(
                    rt::PointerInput{Kind::Move, 0, x + (x2 - x) * i / steps, y + (y2 - y) * i / steps});
            at[frame + steps + 1].push_back(rt::PointerInput{Kind::Up, 0, x2, y2});
        } else {
            throw bad();
        }
    }
    return script;
}

void InputScript::play(rt::Runtime& rt, rt::Stage& stage) {
    frame_ = std::make_shared<int>(0);
    auto frame = frame_;
    auto records = std::make_shared<std::map<int, std::vector<rt::InputRecord>>>(byFrame);
    // Held as a bare pointer, so the runtime must outlive the listener's last call.
    rt::Runtime* runtime = &rt;
    stage.addEventListener(rt::EventType::ENTER_FRAME, [frame, records, runtime](rt::Event&) {
        auto it = records->find(++*frame);
        if (it == records->end()) return;
        for (const auto& r : it->second) runtime->queueInput(r);
    });
}
