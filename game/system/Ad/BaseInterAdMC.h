#pragma once
// The still interstitial: a full-screen frame over which the rectangle advert shows, with a
// close button, and the idle timer that shows it after a minute without a touch. Hidden it
// lies at the bottom of the root's display list; shown it is on top, the sound muted and
// the other adverts hidden.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/MovieClip.h"

class AdManager;

class BaseInterAdMC {
  public:
    BaseInterAdMC(AdManager& manager, std::shared_ptr<rt::MovieClip> node);
    virtual ~BaseInterAdMC();
    BaseInterAdMC(const BaseInterAdMC&) = delete;
    BaseInterAdMC& operator=(const BaseInterAdMC&) = delete;

    void setup(rt::DisplayObject* adDummy, rt::DisplayObject* closeButton, int defaultHouchiSec = 60);
    void show(const std::string& interAdType);
    void close();
    bool isShown() const { return _isShown; }
    void setHouchi(bool on, int sec = -1);
    bool isEnabledHouchi() const { return _isEnabledHouchi; }
    void resetHouchiTime() { houchiFrameCount = 0; }
    void setChudanFukki(bool on) { _isEnabledChudanFukki = on; }
    bool isEnabledChudanFukki() const { return _isEnabledChudanFukki; }
    void keepTop();

    int houchiCount() const { return houchiFrameCount; }
    int houchiLimit() const { return houchiFrameLimit; }
    rt::MovieClip& node() const { return *node_; }
    rt::DisplayObject* adDummy() const { return adDummy_; }
    rt::DisplayObject* closeButton() const { return closeButton_; }

  protected:
    virtual void changeDispType(const std::string& interAdType) {}

  private:
    void listen(bool on);
    void houchiStep();
    void toBottom();

    AdManager& manager_;
    std::shared_ptr<rt::MovieClip> node_;
    rt::DisplayObject* adDummy_ = nullptr;
    rt::DisplayObject* closeButton_ = nullptr;
    bool _isShown = false;
    bool _isEnabledHouchi = false;
    bool _isEnabledChudanFukki = false;
    int houchiFrameCount = 0;
    int houchiFrameLimit = 60 * 24;
    bool listening_ = false;
    rt::ListenerId closeListener_ = 0;
    rt::ListenerId frameListener_ = 0, clickListener_ = 0, moveListener_ = 0;
};
