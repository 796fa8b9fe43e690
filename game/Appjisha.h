#pragma once
// The own app wall's frame: a drawn full-screen clip on the root's display list with a
// background, a title picture, a close button and a loading animation, laid out for the
// screen; its page (AdAppJisha) shows in a web view over the inner area `mc_in`. It tells its
// owner when the page has shown, when a load failed and when the wall was closed.
#include <functional>
#include <memory>
#include <string>

#include "common/AdAppJisha.h"
#include "engine/core/EventDispatcher.h"

namespace rt {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Runtime;
}  // namespace rt

class Appjisha {
  public:
    static constexpr const char* SYMBOL = "Appjisha";

    struct Bitmaps {
        std::shared_ptr<rt::BitmapData> haikei, closeBtn, moji;
    };

    // `mode` has no effect. The frame waits off screen on the root's display list.
    Appjisha(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdAppJisha::Settings settings, int mode,
             const Bitmaps& bitmaps, std::string lang = "ja");
    ~Appjisha();
    Appjisha(const Appjisha&) = delete;
    Appjisha& operator=(const Appjisha&) = delete;

    void _start();
    void call_stop(int flg);
    void setCompleteCallback(std::function<void()> f) { completeCallback_ = std::move(f); }
    void setFailedCallback(std::function<void()> f) { failedCallback_ = std::move(f); }
    void setStopCallback(std::function<void(int)> f) { stopCallback_ = std::move(f); }
    void _complete();
    void _error();
    bool isStart() const { return adAppJisha_->startFlg == 1; }

    int stat = 0;  // 0 nothing loaded yet, 2 the page has been shown, 9 the last load failed

    rt::MovieClip& node() const { return *node_; }
    AdAppJisha& adAppJisha() const { return *adAppJisha_; }
    rt::DisplayObject& inArea() const { return *in_; }
    rt::MovieClip& loading() const { return *loading_; }
    rt::DisplayObjectContainer& mainIns() const { return mainIns_; }
    int displayWidth() const { return displayWidth_; }
    int displayHeight() const { return displayHeight_; }

  private:
    rt::DisplayObjectContainer& mainIns_;
    std::shared_ptr<rt::MovieClip> node_;
    rt::DisplayObject* in_ = nullptr;
    rt::DisplayObject* closeButton_ = nullptr;
    rt::MovieClip* loading_ = nullptr;
    rt::ListenerId closeListener_ = 0;
    int displayWidth_ = 640, displayHeight_ = 1120;
    std::string lang_;
    std::function<void()> completeCallback_, failedCallback_;
    std::function<void(int)> stopCallback_;
    std::unique_ptr<AdAppJisha> adAppJisha_;
};
