#pragma once
// What the diver and the turtle share: the 24-count pose cycle, the directions of a scripted
// move and of the face, the four standing facings and the three swims as the field drives them,
// and the scripted move itself: a glide to a point beside the start, run by the MobuAnimHelper;
// autoMoveFlg is 1 while it is under way and 2 once it has ended.
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "field/FieldFigures.h"
#include "lib/MobuAnimHelper.h"

namespace rt {
class BitmapData;
}

// The field walks it as a FieldWalker.
class FigureMC : public rt::MovieClip, public FieldWalker {
  public:
    using Bmp = std::shared_ptr<rt::BitmapData>;

    // Directions of a scripted move and of the face.
    static constexpr int HOUKOU_UE = 1;
    static constexpr int HOUKOU_MIGI = 2;
    static constexpr int HOUKOU_TEMAE = 3;
    static constexpr int HOUKOU_HIDARI = 4;
    static constexpr int MOTION_TACHI = 1;
    static constexpr int MOTION_OYOGI = 2;

    // One frame: the helper's move, the figure's own step, then the end of a scripted move.
    void play_loop() override;
    virtual void animSyori() = 0;
    // Faces the drawn way (1) or mirrored (-1) and keeps the size the figure's host placed it
    // at: a figure shown at 0.26 on the map turns at 0.26.
    void setMirror(int sign);

    // Standing: front, back, and sideways facing right (mirrored) or left; the new step's first
    // pose shows at once.
    void changeVectorTaiki() override;
    void changeVectorUe() override;
    void changeVectorRight() override;
    void changeVectorLeft() override;
    // The clip's timeline to its start and running.
    void moveStartFirst() override;
    // Swimming: the clip's timeline stopped at its start, the step's first pose at once.
    void moveStartYoko() override;
    void moveStartUe() override;
    void moveStartShita() override;
    // A glide of movePixcel toward moveHoukou over `time` frames, in the pose that kaoHoukou and
    // charaStat ask for.
    void setAutoMove(int moveHoukou, int kaoHoukou, int charaStat, double movePixcel, int time);

    int moveFlg = STEP_TAIKI;
    int currentStep() const override { return moveFlg; }
    int frameCnt = 0;
    // Goes on counting after a turn's last pose: conversations wait for it to pass 42 or 72.
    int kaitenCnt = 0;
    int autoMoveFlg = 0;
    rt::Point autoMoveStartPoint;
    rt::Point autoMoveMokuhyouPoint;
    std::unique_ptr<MobuAnimHelper> mobuAnimHelper;

  protected:
    // The drawn clip of that symbol, with a motion helper on the game's random source and rate.
    explicit FigureMC(std::string_view symbolName);
    // Frame counter to 0, then one pose step: the new step's count-1 pose shows at once.
    void poseAtOnce();
    // The pose of a scripted move: standing faces by kaoHoukou, swimming swims by it.
    virtual void autoMovePose(int kaoHoukou, int charaStat);

  private:
    void face(int step, int sign);
    void swim(int step);
    // Marks a scripted move of movePixcel toward moveHoukou from where the figure stands.
    void beginAutoMove(int moveHoukou, double movePixcel);
};
