#pragma once
// The diver in the current outfit spinning on the level-up notice: twice round (front, side,
// back, mirrored side), each pose for two frames, ending with the harpoon raised. Placed
// children: head, body, body2, mori (holders) and the markers ueDummy, shitaDummy.
#include <array>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class LevelUpPlayerMC : public rt::MovieClip {
  public:
    static constexpr int ANIM_LAST = 19;
    static constexpr double MORI_BMP_X = -27;
    static constexpr double MORI_BMP_Y = 4;
    static constexpr double SCALE = 1.5;

    LevelUpPlayerMC();
    void startAnim() { animFrame = 0; }
    void animSyori();
    void _delete();

    // Poses: head 1 front, 2 back, 3 side; body 1 front, 2 side, 3 back, 4 front step, 5 arm
    // raised; second layer 0 none, 1 side, 2 back.
    struct Pose {
        double scaleX;
        int head, body, body2;
        double moriX, moriY;
        bool moriAbove;
    };
    // The pose an odd step takes.
    static Pose poseOf(int step);
    void setPose(const Pose& p);

    int animFrame = ANIM_LAST;
    std::array<std::shared_ptr<rt::BitmapData>, 3> bmpHeadVec{};
    std::array<std::shared_ptr<rt::BitmapData>, 5> bmpBodyVec{};
    std::array<std::shared_ptr<rt::BitmapData>, 2> bmpBody2Vec{};
    std::shared_ptr<rt::BitmapData> bmpMori;
    std::shared_ptr<rt::DisplayObjectContainer> head, body, body2, mori;
    std::shared_ptr<rt::DisplayObject> ueDummy, shitaDummy;
    std::shared_ptr<rt::Bitmap> headBmp, bodyBmp, body2Bmp, moriBmp;
};
