/*
 * Holds what a dispatch passes from listener to listener: a type, two flags fixed by the
 * constructor, and routing and stop state that changes on the way. The dispatcher writes the
 * target and phase through the setters and tests the immediate stop flag after each listener.
 * Listeners answer through the stop and prevent methods, and the subclasses add only public data
 * and their choice of flags.
 */
#pragma once
// Events dispatched by the runtime: the frame event, lifecycle, timers, input and
// status events of asynchronous services all derive from Event.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// A declaration is enough for the pointers below, and EventDispatcher.h includes this header, so
// including it here would be circular.
class EventDispatcher;

namespace EventType {
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
inline constexpr std::string_view ACTIVATE = "activate";
inline constexpr std::string_view DEACTIVATE = "deactivate";
inline constexpr std::string_view EXITING = "exiting";
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view ADDED = "added";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view STATUS = "status";
inline constexpr std::string_view IO_ERROR = "ioError";
inline constexpr std::string_view SECURITY_ERROR = "securityError";
inline constexpr std::string_view SOUND_COMPLETE = "soundComplete";
inline constexpr std::string_view KEY_DOWN = "keyDown";
inline constexpr std::string_view KEY_UP = "keyUp";
}  // namespace EventType

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
  public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Valid only while the event is being dispatched.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so a test of either one sees the stop. stopPropagation() alone lets the
    // remaining listeners on the same dispatcher run, because invokeListeners() breaks only on the
    // immediate flag.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedImmediate_ = true;
    }
    // Ignored on an event that is not cancelable, so dispatchEvent() still returns true for it.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedImmediate_; }

    // Used by dispatchers.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
    void setPhase(EventPhase p) { phase_ = p; }
    // Leaves prevented_ as it is: a default prevented earlier stays prevented.
    void resetPropagation() {
        stopped_ = false;
        stoppedImmediate_ = false;
    }

  private:
    // An owned copy, so the view given to the constructor need not outlive the event.
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool prevented_ = false;
    // Neither pointer owns its dispatcher, and copying the event copies both as they stand.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

// Key input; the back key of a phone is Keyboard::BACK (Escape on the desktop).
class KeyboardEvent : public Event {
  public:
    // Key events bubble and are cancelable, so preventDefault() takes effect on them.
    KeyboardEvent(std::string_view type, uint32_t keyCode, uint32_t charCode = 0)
        : Event(type, true, true), keyCode(keyCode), charCode(charCode) {}
    uint32_t keyCode;
    uint32_t charCode;
};

namespace Keyboard {
inline constexpr uint32_t BACK = 0x01000016;
inline constexpr uint32_t MENU = 0x01000012;
inline constexpr uint32_t ENTER = 13;
inline constexpr uint32_t ESCAPE = 27;
inline constexpr uint32_t SPACE = 32;
inline constexpr uint32_t LEFT = 37;
inline constexpr uint32_t UP = 38;
inline constexpr uint32_t RIGHT = 39;
inline constexpr uint32_t DOWN = 40;
}  // namespace Keyboard

// A status report of an asynchronous service (native extensions, network).
class StatusEvent : public Event {
  public:
    // Keeps the default flags: it does not bubble, and preventDefault() has no effect on it.
    StatusEvent(std::string_view type, std::string code, std::string level)
        : Event(type), code(std::move(code)), level(std::move(level)) {}
    std::string code;
    std::string level;
};

// An error of an asynchronous operation, with its text.
class ErrorEvent : public Event {
  public:
    ErrorEvent(std::string_view type, std::string text, int errorID = 0)
        : Event(type), text(std::move(text)), errorID(errorID) {}
    std::string text;
    int errorID;
};

}  // namespace rt
