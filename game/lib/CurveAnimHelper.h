#pragma once
// Steps a battle fish along one of nine closed curves about the aiming field's centre, one step
// per frame, and turns it to face the way it swims. The stepper draws nothing: it moves the clip
// it is given, in the aiming field's coordinates (origin at the circles' centre, y downward).
#include <memory>

#include "engine/geom/Geom.h"

namespace rt {
class DisplayObject;
}

class CurveAnimHelper {
  public:
    static constexpr int ANIM_LINE = 1;
    static constexpr int ANIM_MUGEN = 2;
    static constexpr int ANIM_MUGEN_TATE = 3;
    static constexpr int ANIM_MUGEN2 = 4;
    static constexpr int ANIM_BARA = 5;
    static constexpr int ANIM_LINE_TATE = 6;
    static constexpr int ANIM_FlOWER = 7;
    static constexpr int ANIM_CENTER_STOP_8 = 8;
    static constexpr int ANIM_FINAL = 9;

    CurveAnimHelper() = default;

    // Each keeps the clip, sets the path and the speed; the time counter runs on.
    void setAnimLine(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimMugen(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimMugenTate(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimMugen2(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimBara(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimLineTate(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimFlower(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimCenterStop8(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void setAnimFinal(const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    // Any of the above by path number; a number outside 1 to 9 sets no path.
    void setAnim(int animNo, const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);

    // One step of the current path, then the facing.
    void play_loop();
    void _remove();

    // Where path animNo puts the fish at time counter `time` (the counter after the step's
    // increment); `from` gives the coordinate a line path leaves alone. Paths 2 and 3 keep their
    // unscaled sin t term: it shifts the fish by at most one unit.
    static rt::Point pathPoint(int animNo, int time, double speed, rt::Point from);
    // How far path animNo advances the counter per step.
    static int timeStep(int animNo) { return animNo == ANIM_CENTER_STOP_8 ? 2 : 1; }

    std::weak_ptr<rt::DisplayObject> fishMC;
    int setAnimNo = 0;
    int currentTime = 0;
    // Frames per unit of the curve parameter; a table speed below 1 is taken as 1, since t
    // divides by it.
    double speed = 10;
    double circleR = 225;
    double fishXOld = 0;
    static constexpr int lineA = 3;
    static constexpr int lineB = 7;

  private:
    void set(int animNo, const std::shared_ptr<rt::DisplayObject>& fishMCTemp, int speedTemp);
    void step();
};
