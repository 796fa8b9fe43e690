#pragma once
// The root of the display tree, one per runtime (a runtime service). Its size is the
// stage's design size; the frame rate is the runtime's. The stage takes the runtime's
// pointer input and hands it to its pointer input handler (hit testing, mouse and touch
// events: engine/input's PointerRouter, which the platform installs).
#include <memory>

#include "engine/core/Input.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {

class Runtime;

// What the stage hands pointer input to.
class StagePointerInput {
  public:
    virtual ~StagePointerInput() = default;
    virtual void route(const PointerInput& p) = 0;
    // The last stage position of the primary touch (the mouse).
    virtual Point pointerPosition() const = 0;
};

// Whether touch points send touch events (TouchPoint) or only the primary touch's
// mouse events (Gesture, the default: gestures themselves are not recognised).
enum class MultitouchInputMode { Gesture, TouchPoint };

class Stage : public DisplayObjectContainer, public InputRouter {
  public:
    explicit Stage(Runtime& rt);
    ~Stage() override;

    // The stage of the runtime, created on first use.
    static Stage& of(Runtime& rt);
    static Stage& current();

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h) {
        stageWidth_ = w;
        stageHeight_ = h;
    }
    double frameRate() const;
    void setFrameRate(double fps);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    Runtime& runtime() { return rt_; }

    // Input.
    MultitouchInputMode multitouchInputMode() const { return multitouchInputMode_; }
    void setMultitouchInputMode(MultitouchInputMode m) { multitouchInputMode_ = m; }
    // Without a handler pointer input is dropped.
    void setPointerInput(std::unique_ptr<StagePointerInput> input) { pointers_ = std::move(input); }
    // The last stage position of the primary touch (the mouse), readable at any time.
    Point pointerPosition() const;
    void routePointer(const PointerInput& p) override;
    // Committed keyboard or input-method text goes to the focus as a TextEvent
    // ("textInput", bubbling), or to the stage when nothing has the focus.
    void routeText(const TextInput& t) override;
    void setFocus(const std::shared_ptr<DisplayObject>& node) { focus_ = node; }
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }

  private:
    Runtime& rt_;
    double stageWidth_ = 640;
    double stageHeight_ = 1120;
    uint32_t color_ = 0x000000;
    MultitouchInputMode multitouchInputMode_ = MultitouchInputMode::Gesture;
    std::unique_ptr<StagePointerInput> pointers_;
    std::weak_ptr<DisplayObject> focus_;
};

// Text typed or composed by the player.
class TextEvent : public Event {
  public:
    static constexpr std::string_view TEXT_INPUT = "textInput";
    explicit TextEvent(std::string text) : Event(TEXT_INPUT, true, true), text(std::move(text)) {}
    std::string text;
};

}  // namespace rt
