#pragma once
// The player's panel in a battle: the diver's head, the player's level and hit-point gauge. It
// takes the player's damage off the game state. Placed children: level, gageMC, playerMC{head}.
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

class HpGageMC;
namespace rt {
class TextField;
}

class StatusPlayerMC : public rt::MovieClip {
  public:
    StatusPlayerMC();

    void reLoadStatus();
    void addDamage(int damageNum, const std::string& damageColor = "green");
    void play_loop();
    void _delete();

    std::shared_ptr<rt::TextField> level;
    std::shared_ptr<HpGageMC> gageMC;
    std::shared_ptr<rt::MovieClip> playerMC;
};
