#pragma once
// One huntable fish swimming on a field: it fades in once its picture is up, sways back and
// forth along one axis with eased swims and rests, faces the way it swims, glows when it is of
// rank S and stays a dark silhouette with only its eye while the player has never caught its
// kind. Its owner places it and calls play_loop once per frame. Placed children: fishElementMC,
// fishDummy, fishEyeDummy, lightDummy, lightUeDummy, _in.
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "lib/EasingAnimHelper.h"

class FishElementMC;
namespace rt {
class Random;
}

class EnemyMC : public rt::MovieClip {
  public:
    static constexpr int FISH_RANK_S = 7;
    // Flatfish lie the other way round: they face opposite to every other fish.
    static constexpr int FISH_NO_KAREI = 132;
    static constexpr int FISH_NO_OHYOU = 302;
    static constexpr int HOUKOU_YOKO = 1;
    static constexpr int HOUKOU_TATE = 2;
    static constexpr int HOUKOU_KAITEI = 3;
    // The figure fades in by 1/12 a frame, whole on the 12th frame after its picture is up.
    static constexpr int FADE_IN_FRAMES = 12;

    EnemyMC();

    // Called right after construction, and again on a swimming fish whose kind has just been
    // caught for the first time: the sway restarts from where the fish is, alpha is kept.
    void setElement(int enemyNoTemp, int syozokuEnemyPointNoTemp);
    void play_loop();
    // The tween's end callback; it keeps coming every frame until the next swim is armed, which
    // is what steps the rests on every second frame.
    void changeAnimStep();
    void FishEyeNonDisp();
    void _remove();

    int enemyNo = 0;
    int syozokuEnemyPointNo = 0;
    int rank = 0;
    std::shared_ptr<FishElementMC> fishElementMC;
    std::shared_ptr<rt::DisplayObject> fishEyeMC;
    int currentEyeKomaCnt = 1;
    std::shared_ptr<rt::Sprite> lightMC;
    std::shared_ptr<rt::DisplayObject> lightInMC;
    std::shared_ptr<rt::Sprite> lightUeMC;
    std::shared_ptr<rt::DisplayObject> lightUeInMC;
    std::unique_ptr<EasingAnimHelper> animHelper;
    int animStat = 0;
    int delayCnt = 0;
    double moveNum = 0;
    int moveTime = 0;
    int moveHoukou = 0;
    rt::Point startPoint;
    rt::Point endPoint;

    // Draws of the wait and the sign; the runtime's random source when null.
    rt::Random* random = nullptr;

  private:
    int fps() const;
    void removeLights();
    void placeEye(int koma);
    void startSwim(double distance, int frames);
};
