#pragma once
// The diver in the current outfit standing on the battle result: ready with the harpoon, then
// with it raised. Placed children: head, body, mori (holders) and lightMC.
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class ResultElementMC : public rt::MovieClip {
  public:
    static constexpr int STAT_KAMAE = 1;
    static constexpr int STAT_AGE = 2;
    static constexpr double MORI_BMP_X = -27;
    static constexpr double MORI_BMP_Y = 4;
    static constexpr double MORI_X = -40;
    static constexpr double MORI_KAMAE_Y = -120.85;
    static constexpr double MORI_AGE_Y = -137.35;

    ResultElementMC();
    void changeStat(int stat);
    void setElement() { changeStat(STAT_KAMAE); }
    void _delete();

    std::shared_ptr<rt::DisplayObjectContainer> head, body, mori;
    std::shared_ptr<rt::Bitmap> headBmp, bodyBmp, moriBmp;
    std::shared_ptr<rt::BitmapData> headFront, bodyFront, bodyAge;
    int stat = 0;
};
