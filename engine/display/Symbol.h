#pragma once
// A library symbol as loaded from content: its timeline (frames, labels, frame scripts)
// and its placed children with their keyframes. Shared, immutable once loaded; its drawings
// are prepared once and shared by every instance built from it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Graphics.h"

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

// A text field placed by content: its format, box and text, as written (unset values take
// the text field's defaults when it is built).
struct TextSpec {
    enum class Align : uint8_t { Left, Center, Right };
    double size = 24;
    std::optional<uint32_t> color;  // 0xRRGGBB
    bool bold = false;
    Align align = Align::Left;
    bool multiline = true;
    bool wordWrap = false;
    std::optional<double> width, height;
    bool html = false;  // text is the rich-text subset
    std::string text;
};

struct ChildSpec {
    enum class Kind { Symbol, Shape, Text, Bitmap, Empty };
    std::string name;
    Kind kind = Kind::Empty;
    std::string ref;                       // symbol or bitmap name
    Graphics shape;                        // a shape's drawing
    std::shared_ptr<const TextSpec> text;  // a text field's settings
    int firstFrame = 1;                    // present from this frame…
    int lastFrame = 0;                     // …to this one (0: the last frame)
    std::vector<KeyFrame> keys;            // sorted by frame; the first is at firstFrame
};

struct Symbol {
    std::string name;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;  // label -> frame
    std::vector<std::string> frameLabels;            // index frame-1 -> label or ""
    std::vector<std::vector<FrameAction>> scripts;   // index frame-1 -> actions
    Graphics graphics;                               // drawing of the clip itself, under its children
    std::vector<ChildSpec> children;                 // in depth order, bottom first
    std::optional<std::array<double, 4>> scale9;     // unused by the runtime, kept for tools
};

}  // namespace rt
