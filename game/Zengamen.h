#pragma once
// The own full-screen advert's frame: a drawn clip that centres its advert frame on the stage
// over a dimmed background, shows a loading animation, gives the page (AdZengamen) three seconds
// to load, and tells its owner when the page has shown, when a load failed and when the advert
// was closed.
#include <cstdint>
#include <memory>
#include <string>

#include "common/AdZengamen.h"
#include "common/OwnAdFrame.h"
#include "engine/core/Timers.h"

class Zengamen : public OwnAdFrame {
  public:
    static constexpr const char* SYMBOL = "Zengamen";
    static constexpr int64_t LOAD_LIMIT_MS = 3000;

    Zengamen(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdZengamen::Settings settings,
             std::string lang = "ja");
    ~Zengamen();

    void set_alpha(double value = 0.6);
    void _start();
    void call_zengamen_stop(int flg);
    // Unhooks the close button, stops the load timer, takes the frame off the root, stops the
    // page and releases its web view, and forgets the callbacks.
    void _remove();
    void _complete();
    void _error();
    bool isStart() const { return adZengamen_->startFlg == 1; }

    int timerFlg = 0;

    AdZengamen& adZengamen() const { return *adZengamen_; }
    rt::MovieClip& adFrame() const { return *adFrame_; }
    rt::DisplayObject& adDummy() const { return *adDummy_; }
    rt::DisplayObject& haikei() const { return *haikei_; }

  private:
    void onTimeout();
    bool onRoot() const;

    rt::MovieClip* adFrame_ = nullptr;
    rt::DisplayObject* adDummy_ = nullptr;
    rt::DisplayObject* haikei_ = nullptr;
    rt::Timer timer_;
    std::unique_ptr<AdZengamen> adZengamen_;
};
