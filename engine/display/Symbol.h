#pragma once
// A library symbol as loaded from content: its timeline (frames, labels, frame scripts)
// and its placed children with their keyframes. Shared, immutable once loaded.
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// One action of a frame script written in content.
struct FrameAction {
    enum class Kind {
        Stop,              // stop the clip
        Play,              // play the clip
        Hide,              // visible = false
        Show,              // visible = true
        Alpha,             // alpha = value
        GotoAndStop,       // go to frame (or label) and stop
        GotoAndPlay,       // go to frame (or label) and play
        PlayChild,         // start the named child from frame and let it play
        StopChild,         // stop the named child on frame
        RemoveFromParent,  // take the clip out of its parent
    };
    Kind kind = Kind::Stop;
    double value = 0;
    int frame = 0;
    std::string label;
    std::string child;
};

// A child's state from a keyframe on. Unset properties keep their previous value.
struct KeyFrame {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
    bool tween = false;  // interpolate linearly to the next keyframe
};

struct ChildSpec {
    enum class Kind { Symbol, Shape, Text, Bitmap, Empty };
    std::string name;
    Kind kind = Kind::Empty;
    std::string ref;             // symbol or bitmap name
    nlohmann::json data;         // shape commands or text settings
    int firstFrame = 1;          // present from this frame…
    int lastFrame = 0;           // …to this one (0: the last frame)
    std::vector<KeyFrame> keys;  // sorted by frame; the first is at firstFrame
};

struct Symbol {
    std::string name;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;  // label -> frame
    std::vector<std::string> frameLabels;            // index frame-1 -> label or ""
    std::vector<std::vector<FrameAction>> scripts;   // index frame-1 -> actions
    nlohmann::json graphics;                         // drawing of the clip itself, under its children
    std::vector<ChildSpec> children;                 // in depth order, bottom first
    std::optional<std::array<double, 4>> scale9;     // unused by the runtime, kept for tools
};

}  // namespace rt
