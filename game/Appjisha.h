#pragma once
// The own app wall's frame: a drawn full-screen clip on the root's display list with a
// background, a title picture, a close button and a loading animation, laid out for the
// screen; its page (AdAppJisha) shows in a web view over the inner area `mc_in`. It tells its
// owner when the page has shown, when a load failed and when the wall was closed.
#include <memory>
#include <string>

#include "common/AdAppJisha.h"
#include "common/OwnAdFrame.h"

namespace rt {
class BitmapData;
}

class Appjisha : public OwnAdFrame {
  public:
    static constexpr const char* SYMBOL = "Appjisha";

    struct Bitmaps {
        std::shared_ptr<rt::BitmapData> haikei, closeBtn, moji;
    };

    // `mode` has no effect. The frame waits off screen on the root's display list.
    Appjisha(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdAppJisha::Settings settings, int mode,
             const Bitmaps& bitmaps, std::string lang = "ja");
    ~Appjisha();

    void _start();
    void call_stop(int flg);
    void _complete();
    void _error();
    bool isStart() const { return adAppJisha_->startFlg == 1; }

    AdAppJisha& adAppJisha() const { return *adAppJisha_; }
    rt::DisplayObject& inArea() const { return *in_; }

  private:
    rt::DisplayObject* in_ = nullptr;
    std::unique_ptr<AdAppJisha> adAppJisha_;
};
