#pragma once
// The display figure of a person outside the fields' casts: the action button's portrait, the
// shop's and the first outfit's confirmations, the world-map icons and the diver in the submarine.
// Its users dress it with changeElement; it never wanders or hops, it only animates.
#include "npc/NpcMCBase.h"

class NpcPlayerIn_002 : public NpcMCBase {
  public:
    NpcPlayerIn_002();
    void play_loop() override;

  protected:
    // Built with harpoon 1, then shown without one until a user dresses it.
    void setUpElement() override;
};
