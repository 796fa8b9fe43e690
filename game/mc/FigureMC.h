#pragma once
// What the diver and the turtle share: the 24-count pose cycle, the directions of a scripted
// move and of the face, and the scripted move itself: a glide to a point beside the start, run
// by the MobuAnimHelper; autoMoveFlg is 1 while it is under way and 2 once it has ended.
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "lib/MobuAnimHelper.h"

class FigureMC : public rt::MovieClip {
  public:
    static constexpr int ONE_ANIM_FRAME = 24;
    static constexpr int ANIM_STEP_1 = 1;
    static constexpr int ANIM_STEP_3 = 7;
    static constexpr int ANIM_STEP_2 = 13;
    static constexpr int ANIM_STEP_4 = 19;

    // Directions of a scripted move and of the face.
    static constexpr int HOUKOU_UE = 1;
    static constexpr int HOUKOU_MIGI = 2;
    static constexpr int HOUKOU_TEMAE = 3;
    static constexpr int HOUKOU_HIDARI = 4;
    static constexpr int MOTION_TACHI = 1;
    static constexpr int MOTION_OYOGI = 2;

    // One frame: the helper's move, the figure's own step, then the end of a scripted move.
    void play_loop();
    virtual void animSyori() = 0;
    // Faces the drawn way (1) or mirrored (-1) and keeps the size the figure's host placed it
    // at: a figure shown at 0.26 on the map turns at 0.26.
    void setMirror(int sign);

    int frameCnt = 0;
    // Goes on counting after a turn's last pose: conversations wait for it to pass 42 or 72.
    int kaitenCnt = 0;
    int autoMoveFlg = 0;
    rt::Point autoMoveStartPoint;
    rt::Point autoMoveMokuhyouPoint;
    std::unique_ptr<MobuAnimHelper> mobuAnimHelper;

  protected:
    using rt::MovieClip::MovieClip;
    // Marks a scripted move of movePixcel toward moveHoukou from where the figure stands; the
    // caller sets the pose and hands the two points to the helper.
    void beginAutoMove(int moveHoukou, double movePixcel);
};
