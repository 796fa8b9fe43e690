#pragma once
// The cafe in the village of layer 3: an ordinary room, and the stage of the return after the
// lord of shrine 3 is beaten, which closes that chapter.
#include "field/FieldPlace.h"

class FieldCafe : public FieldPlace {
  public:
    // Where the diver stands and faces in the return scene.
    static constexpr Position WARP_POS_KIKAN{-125.35, -296.9, 480.35, 836.9, 480.35, 836.9};
    static constexpr double FRIEND_KIKAN_X = 412.7, FRIEND_KIKAN_Y = 801.75;
    static constexpr int KAIWA_KIKAN = 3034;

    explicit FieldCafe(int classFieldNo);

    // With the lord of shrine 3 beaten and its victory played, every arrival plays the return.
    void setMainScene(FieldScene* scene) override;
    // The end of the return's conversation: the lord closed for good, the next gacha stage and
    // the achievement of the third layer's lord.
    void nextFieldFunction();
};
