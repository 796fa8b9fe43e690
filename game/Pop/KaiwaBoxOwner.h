#pragma once
// What the conversation box needs of the scene that owns it: the field it was opened in, the
// conversation patterns of the field's characters and objects, and the player and companion
// figures. The scene of play implements it; tests give a recording stand-in.
#include <memory>

namespace rt {
class DisplayObject;
}

class KaiwaBoxOwner {
  public:
    virtual ~KaiwaBoxOwner() = default;

    virtual int kaiwaCurrentFieldNo() const = 0;
    // The current pattern of the field's character idx (characterVec) or object idx
    // (checkObjectVec), and a character's reuse flag (99: it speaks another's conversation).
    virtual int kaiwaCharacterPatternNo(int idx) const = 0;
    virtual int kaiwaCharacterTukaimawashiFlg(int idx) const = 0;
    virtual int kaiwaCheckObjectPatternNo(int idx) const = 0;
    virtual std::shared_ptr<rt::DisplayObject> kaiwaPlayerMC() const = 0;
    virtual std::shared_ptr<rt::DisplayObject> kaiwaFriendMC() const = 0;
};
