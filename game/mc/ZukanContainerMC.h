#pragma once
// One cell of the encyclopedia grid: an encyclopedia number with the fish's still picture and a
// frame by how far the player has come with it (flame1 never hunted, drawn as a silhouette with
// its eye; flame2 hunted; flame3 to flame5 the three hunt targets reached).
#include <memory>

#include "engine/display/MovieClip.h"

class FishElementMC;
namespace rt {
class TextField;
}

class ZukanContainerMC : public rt::MovieClip {
  public:
    static constexpr int FISH_NO_KAME = 201;
    static constexpr int FISH_NO_UOGAMI = 200;
    static constexpr int EVENT_KEY_KAME = 103;
    static constexpr int APPEAR_STEPS = 6;

    // The frame 1 to 5 a hunt count shows against the three targets.
    static int flameOf(int count, int target1, int target2, int target3);

    ZukanContainerMC();
    void setElement(int zukanNoTemp);
    void setMihakken() { mihakkenFlg = 1; }
    void dispAnimStart() { animationFlg = 0; }
    void play_loop();
    void _delete();

    int zukanNo = 0;
    int fishNo = 0;
    int fishKey = 0;
    int blankFlg = 0;
    int mihakkenFlg = 0;
    int animationFlg = -1;
    int flameNo = 0;
    // Where the cell stands on its page; a reveal ends there.
    double homeY = 0;

    std::shared_ptr<rt::TextField> zukanNoText;
    std::shared_ptr<rt::DisplayObjectContainer> fishDummy;
    std::shared_ptr<FishElementMC> fishElement;
    std::shared_ptr<rt::DisplayObject> fishEyeMC;
};
