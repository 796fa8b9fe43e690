#pragma once
// Raw input as the platform queues it; the runtime delivers it in step 2 of a frame.
#include <cstdint>
#include <string>
#include <variant>

namespace rt {

// A pointer or touch in stage coordinates. The desktop mouse is touch 0.
struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel, Leave };
    Kind kind = Kind::Down;
    int touchId = 0;
    double stageX = 0;
    double stageY = 0;
};

struct KeyInput {
    bool down = true;
    uint32_t keyCode = 0;
    uint32_t charCode = 0;
};

// Committed text from the keyboard or an input method.
struct TextInput {
    std::string utf8;
};

using InputRecord = std::variant<PointerInput, KeyInput, TextInput>;

// Receives pointer and text input (the stage's hit testing and focus).
class InputRouter {
  public:
    virtual ~InputRouter() = default;
    virtual void routePointer(const PointerInput& p) = 0;
    virtual void routeText(const TextInput&) {}
};

}  // namespace rt
