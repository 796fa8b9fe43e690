#pragma once
// One numbered still picture over the scene, faded in and out by a tenth a frame; also the
// picture of the picture viewer, which shows it at once and never steps it.
#include <memory>

#include "engine/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

class KaiwaPictureMC : public rt::MovieClip {
  public:
    static constexpr int DISP_START = 1;
    static constexpr int DISP_END = 2;
    static constexpr int HIDE_START = 3;
    static constexpr int HIDE_END = 4;

    KaiwaPictureMC();

    // Visible at opacity 0 and fading in; with suguFlg 1 fully shown at once.
    void setPicture(int pictureNo, int suguFlg = 0);
    // Fades out from full opacity; nothing while the opacity is 0.
    void closePicture();
    void play_loop();
    void _remove();

    std::shared_ptr<rt::DisplayObjectContainer> pictureMC;  // a holder
    std::shared_ptr<rt::Bitmap> pictureBmp;
    std::shared_ptr<rt::BitmapData> pictureBmd;
    int dispFlg = 0;
};
