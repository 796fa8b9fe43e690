#pragma once
// A hit-point gauge: the main bar scaled to hp / max, a trailing bar behind it that closes the
// lost part by a sixth of the gap each frame in the colour of the blow, and the text "hp/max".
// In pinch mode (the heads-up display) the main bar turns red at 10 % or less. Placed children:
// hpText, hpBar{blue, red}, hpBarHeruMC{green, yellow, red}.
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class HpGageMC : public rt::MovieClip {
  public:
    static constexpr int MODE_NORMAL = 1;
    static constexpr int MODE_PINCHI = 2;

    HpGageMC();

    void setHp(int hpMaxTemp, int hpTemp);
    // hp falls and stops at 0; the trail shows in damageColor ("green", "yellow" or "red"; any
    // other name leaves the colours as they were). Pinch colouring is left alone.
    void addDamage(int damage, const std::string& damageColor = "green");
    void setPinchiMode() { hpDispMode = MODE_PINCHI; }
    void hiddenHpText();
    void play_loop();
    void _delete();

    int hpMax() const { return hpMax_; }
    // The trailing bar's length as a share of the full bar.
    double trailScale() const;

    std::shared_ptr<rt::TextField> hpText;
    std::shared_ptr<rt::MovieClip> hpBar;
    std::shared_ptr<rt::MovieClip> hpBarHeruMC;
    int hp = 0;
    int hpDispMode = MODE_NORMAL;

  private:
    void showTrail(const std::string& color);
    void updateText();
    double share() const;
    int hpMax_ = 0;
};
