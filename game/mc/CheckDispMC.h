#pragma once
// The check mark over the one thing the diver can act on: a normal or a big sign that hops,
// 8 frames up, 8 down and 24 at rest, one hop every 40 frames. Hiding or moving it does not
// restart the hop. Placed children: _mc{normal, big}.
#include "engine/display/MovieClip.h"
#include "field/FieldFigures.h"

class CheckDispMC : public rt::MovieClip, public FieldCheckMark {
  public:
    static constexpr int STAT_UP = 1;
    static constexpr int STAT_DOWN = 2;
    static constexpr int STAT_TAIKI = 3;

    CheckDispMC();

    void setDisp(int dispMode) override;
    void play_loop() override;
    void _delete();

    int animStat = STAT_UP;
    int frameCnt = 0;
    rt::DisplayObjectContainer& mc() const { return *mc_; }

  private:
    rt::DisplayObjectContainer* mc_ = nullptr;
};
