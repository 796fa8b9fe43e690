#pragma once
// The player's progress through the current level, and the animation of one experience gain:
// the bar fills to full, the level rises with an effect and a sound, the bar starts again from
// empty as often as the gain crosses thresholds, and finally fills to the gained total. The bar
// only shows and counts; its dialog writes the gain into the game state. Placed children:
// keikenBar, tugiLvText, levelUpEfectMC.
#include <memory>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class ExpBarMC : public rt::MovieClip {
  public:
    static constexpr int STAT_SELECT = 1;
    static constexpr int STAT_LEVEL_UP = 2;
    static constexpr int STAT_LAST = 3;
    static constexpr int STAT_END = 4;
    static constexpr int ANIM_TIME_MAX = 15;
    static constexpr int ANIM_TIME_MIN = 4;

    ExpBarMC();

    void setFirstDisp(int currentExpTemp, int nextLevelUpExpTemp, int beforeLevelUpExpTemp, int levelTemp);
    void setGetExp(int getExpTemp);
    void play_loop();
    void _delete();

    // Frames of a segment that covers the bar from startScale to endScale.
    static int segmentFrames(double startScale, double endScale);

    std::shared_ptr<rt::DisplayObject> keikenBar;
    std::shared_ptr<rt::TextField> tugiLvText;
    std::shared_ptr<rt::MovieClip> levelUpEfectMC;
    int level = 0;
    int currentExpFirst = 0;
    int currentExp = 0;
    int nextLevelUpExp = 0;
    int beforeLevelUpExp = 0;
    int getExp = 0;
    int addedExp = 0;
    int barAnimStat = STAT_SELECT;
    int levelUpFlg = 0;
    double startScaleX = 0, endScaleX = 0;
    int currentTime = 0, animTime = 0;

  private:
    void select();
    void levelUpEnd();
    void showMax();
    // Experience at the segment's start: before the gain, or the start of a level reached.
    int segmentStartExp_ = 0;
};
