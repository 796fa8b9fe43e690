#pragma once
// The unlock show over a gate: it takes the price and records the gate as unlocked when it
// starts, then, once the scene has panned the camera to the gate, plays its effect clip `_mc`
// (smoke, a pop, a sparkle), on whose frame "hidden_obj" the gate changes to its open form. The
// scene steps it, pans back and closes it (kaihouAnimStat 1 pan to the gate, 2 effect, 3 pan
// back, 4 done).
#include "Pop/BasePop.h"

class KaihouEnsyutuPop : public BasePop {
  public:
    KaihouEnsyutuPop();

    void startPop(int lockIdxNoTemp, int lockNoTemp, int moneyTemp);
    using BasePop::startPop;
    // Shows the effect and plays it from its first frame.
    void animStart();
    void play_loop() override;
    void closePop() override;

    int lockIdxNo = 0;
    int lockNo = 0;
    int money = 0;
    int kaihouAnimStat = 0;
    std::shared_ptr<rt::DisplayObjectContainer> kaihouObjectDummy;

  private:
    bool closing_ = false;
};
