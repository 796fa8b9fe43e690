#pragma once
// What the frames of the two own adverts (the app wall's Appjisha, the full-screen advert's
// Zengamen) share: the drawn clip made from the frame's symbol with its placed parts, the loading
// animation, the state of the last load, the owner's three callbacks, the display size laid out
// for, and the close button, which acts on touch-down.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/EventDispatcher.h"
#include "engine/display/MovieClip.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Runtime;
}  // namespace rt

class OwnAdFrame {
  public:
    void setCompleteCallback(std::function<void()> f) { completeCallback_ = std::move(f); }
    void setFailedCallback(std::function<void()> f) { failedCallback_ = std::move(f); }
    void setStopCallback(std::function<void(int)> f) { stopCallback_ = std::move(f); }

    int stat = 0;  // 0 nothing loaded yet, 2 the page has been shown, 9 the last load failed

    rt::MovieClip& node() const { return *node_; }
    rt::MovieClip& loading() const { return *loading_; }
    rt::DisplayObjectContainer& mainIns() const { return mainIns_; }
    int displayWidth() const { return displayWidth_; }
    int displayHeight() const { return displayHeight_; }

  protected:
    static constexpr double AWAY = -3000;  // where a closed frame waits, on both axes

    // The clip of `symbol`, stopped, with its loading animation `anim_loading`.
    OwnAdFrame(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, const char* symbol, std::string lang);
    // Unhooks the close button and takes the clip off its parent.
    ~OwnAdFrame();
    OwnAdFrame(const OwnAdFrame&) = delete;
    OwnAdFrame& operator=(const OwnAdFrame&) = delete;

    // The placed child of that name and type; a symbol without it is a fault of the content.
    template <class T>
    T* part(const rt::MovieClip& clip, std::string_view name) const {
        auto* found = dynamic_cast<T*>(clip.timelineChild(name));
        if (!found) throw std::runtime_error(symbol_ + ": the symbol needs the child " + std::string(name));
        return found;
    }
    // `close` runs the moment the button is touched, not at its release.
    void hookClose(rt::DisplayObject& button, std::function<void()> close);
    void unhookClose();
    void moveTo(double x, double y);
    // The page has shown: the loading animation hidden and stopped, `stat` 2, the frame at
    // (0, 0), then the complete callback.
    void showPage();

    rt::DisplayObjectContainer& mainIns_;
    std::shared_ptr<rt::MovieClip> node_;
    rt::MovieClip* loading_ = nullptr;
    int displayWidth_ = 640, displayHeight_ = 1120;
    std::string lang_;
    std::function<void()> completeCallback_, failedCallback_;
    std::function<void(int)> stopCallback_;

  private:
    std::string symbol_;
    rt::DisplayObject* closeButton_ = nullptr;
    rt::ListenerId closeListener_ = 0;
};
