#pragma once
// What the dress-up screen asks of the scene that hosts it: the diver and the companion walking
// on the field behind the dialog, which take a new outfit at once. Either may be missing (no
// field yet); the scene of play implements it, tests give a small stand-in.
class PlayerMC;
class FriendMC;

class KisekaeScene {
  public:
    virtual ~KisekaeScene() = default;
    virtual PlayerMC* fieldPlayerMC() = 0;
    virtual FriendMC* fieldFriendMC() = 0;
};
