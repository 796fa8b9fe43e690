#pragma once
// The ending's slide show: seven pictures shown one after another, each new one cross-fading
// over the last in 48 frames (the first fades in alone). Slide 7 holds the diver and the turtle
// in their outfits with arms raised.
#include <array>
#include <memory>

#include "engine/display/MovieClip.h"

class FriendMC;
class PlayerMC;

class SlideShowMC : public rt::MovieClip {
  public:
    static constexpr int ALPHA_FLAME_NUM = 48;
    static constexpr int PICTURE_NUM = 7;

    SlideShowMC();
    // Slide 1 fades in; any other slide cross-fades over the one shown.
    void nextDisp(int n);
    // One frame of the fade under way.
    void play_loop();
    void _delete();

    // picturesMCVec[n] is slide n (entry 0 unused).
    std::array<std::shared_ptr<rt::DisplayObject>, PICTURE_NUM + 1> picturesMCVec{};
    std::shared_ptr<PlayerMC> playerMC;
    std::shared_ptr<FriendMC> kameMC;
    int dispFlg = 0;  // 0 idle, 1 cross-fading, 2 fading the first slide in
    int currentDispIdx = 0;
    std::shared_ptr<rt::DisplayObject> currentDispMC, nextDispMC;
};
