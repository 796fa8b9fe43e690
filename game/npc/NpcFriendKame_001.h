#pragma once
// The turtle カメきち as a character of a field or a dialog, always in companion skin 1.
#include "npc/NpcFriendBase.h"

class NpcFriendKame_001 : public NpcFriendBase {
  public:
    NpcFriendKame_001();

  protected:
    // The turtle pauses its hops while held.
    bool stepMotion() override;
};
