#pragma once
// The conversation's text box: the typed text, the speaker's name plate, the face icon and the
// next mark. It fades in and out over four frames together with the box's background.
#include <memory>

#include "engine/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace rt

class KaiwaBoxMC : public rt::MovieClip {
  public:
    static constexpr int DISP_TAIKI = 0;
    static constexpr int DISP_START = 1;
    static constexpr int DISP_STOP = 2;

    KaiwaBoxMC();

    // Face icon iconNoTemp of the bitmap store; a number without a bitmap shows no icon.
    void setIcon(int iconNoTemp);
    void setHaikei(const std::shared_ptr<rt::DisplayObject>& temp);
    // Neither changes the opacity at once.
    void dispStart() { kaiwaBoxDispFlg = DISP_START; }
    void dispStop() { kaiwaBoxDispFlg = DISP_STOP; }
    // Text box and background transparent at once.
    void dispStopFirst();
    void play_loop();

    std::shared_ptr<rt::TextField> honbunText;
    std::shared_ptr<rt::MovieClip> nameMC;
    std::shared_ptr<rt::TextField> nameText;  // of nameMC
    std::shared_ptr<rt::MovieClip> dispMarkMC;
    std::shared_ptr<rt::DisplayObjectContainer> kaiwaIconMC;  // a holder
    std::shared_ptr<rt::Bitmap> iconBitMap;
    std::shared_ptr<rt::BitmapData> iconBitmapData;
    std::weak_ptr<rt::DisplayObject> haikeiMC;
    int kaiwaBoxDispFlg = DISP_TAIKI;

  private:
    void setBoth(double a);
};
