#pragma once
// The own full-screen advert's frame: a drawn clip that centres its advert frame on the stage
// over a dimmed background, shows a loading animation, gives the page (AdZengamen) three seconds
// to load, and tells its owner when the page has shown, when a load failed and when the advert
// was closed.
#include <functional>
#include <memory>
#include <string>

#include "common/AdZengamen.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Timers.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Runtime;
}  // namespace rt

class Zengamen {
  public:
    static constexpr const char* SYMBOL = "Zengamen";
    static constexpr int64_t LOAD_LIMIT_MS = 3000;

    Zengamen(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdZengamen::Settings settings,
             std::string lang = "ja");
    ~Zengamen();
    Zengamen(const Zengamen&) = delete;
    Zengamen& operator=(const Zengamen&) = delete;

    void set_alpha(double value = 0.6);
    void _start();
    void call_zengamen_stop(int flg);
    // Unhooks the close button, stops the load timer, takes the frame off the root, stops the
    // page and releases its web view, and forgets the callbacks.
    void _remove();
    void setCompleteCallback(std::function<void()> f) { completeCallback_ = std::move(f); }
    void setFailedCallback(std::function<void()> f) { failedCallback_ = std::move(f); }
    void setStopCallback(std::function<void(int)> f) { stopCallback_ = std::move(f); }
    void _complete();
    void _error();
    bool isStart() const { return adZengamen_->startFlg == 1; }

    int stat = 0;  // 0 nothing loaded yet, 2 the page has been shown, 9 the last load failed
    int timerFlg = 0;

    rt::MovieClip& node() const { return *node_; }
    AdZengamen& adZengamen() const { return *adZengamen_; }
    rt::MovieClip& adFrame() const { return *adFrame_; }
    rt::DisplayObject& adDummy() const { return *adDummy_; }
    rt::DisplayObject& haikei() const { return *haikei_; }
    rt::MovieClip& loading() const { return *loading_; }
    int displayWidth() const { return displayWidth_; }
    int displayHeight() const { return displayHeight_; }

  private:
    void onTimeout();
    bool onRoot() const;

    rt::DisplayObjectContainer& mainIns_;
    std::shared_ptr<rt::MovieClip> node_;
    rt::MovieClip* adFrame_ = nullptr;
    rt::DisplayObject* adDummy_ = nullptr;
    rt::DisplayObject* haikei_ = nullptr;
    rt::DisplayObject* closeButton_ = nullptr;
    rt::MovieClip* loading_ = nullptr;
    rt::ListenerId closeListener_ = 0;
    rt::Timer timer_;
    int displayWidth_ = 640, displayHeight_ = 1120;
    std::string lang_;
    std::function<void()> completeCallback_, failedCallback_;
    std::function<void(int)> stopCallback_;
    std::unique_ptr<AdZengamen> adZengamen_;
};
