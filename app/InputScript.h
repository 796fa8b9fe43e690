#pragma once
// Touches, drags and keys played at given frames, for reaching any screen headless:
//
//     # frame  action  arguments            (a '#' starts a comment)
//     40       tap     320 900              press, and release on the next frame
//     60       down    320 700 [touch id]
//     61       move    400 700 [touch id]
//     80       up      400 700 [touch id]
//     90       drag    320 700 420 700 8    down, 8 frames of moves toward the end point, up
//     120      back                         the back key (Escape)
//
// Frames count from 1, the first frame the game runs; coordinates are stage pixels.
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace rt {
class Runtime;
class Stage;
}  // namespace rt

class InputScript {
  public:
    // Parses the text; throws std::invalid_argument naming the line of a malformed entry.
    static InputScript parse(std::istream& in);
    // Queues each frame's input on the runtime from the stage's frame events on.
    void play(rt::Runtime& rt, rt::Stage& stage);

    // The input queued after each frame, by frame.
    std::map<int, std::vector<rt::InputRecord>> byFrame;

  private:
    std::shared_ptr<int> frame_;
};
