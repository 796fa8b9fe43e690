#pragma once
// The unlock show over a gate: it takes the price and records the gate as unlocked when it
// starts, then, once the scene has panned the camera to the gate, plays its effect clip `_mc`
// (smoke, a pop, two fish swimming out, a sparkle; 106 frames held on the last), on whose frame
// "hidden_obj" the gate changes to its open form held in `kaihouObjectDummy`. The scene steps it,
// pans back and closes it (kaihouAnimStat 1 pan to the gate, 2 effect, 3 pan back, 4 closing).
// The show sits on the nine-frame dialog timeline and has no buttons.
#include "Pop/BasePop.h"

class KaihouEnsyutuPop : public BasePop {
  public:
    KaihouEnsyutuPop();

    void startPop(int lockIdxNoTemp, int lockNoTemp, int moneyTemp);
    using BasePop::startPop;
    // Shows the effect and plays it from its first frame.
    void animStart();
    // The end test of the dialog timeline, then the sound of a labelled effect frame, once.
    void play_loop() override;

    int lockIdxNo = 0;
    int lockNo = 0;
    int money = 0;
    int kaihouAnimStat = 0;
    std::shared_ptr<rt::DisplayObjectContainer> kaihouObjectDummy;
    rt::DisplayObject* _hikari = nullptr;  // the light, a timeline child of `_mc`
};
