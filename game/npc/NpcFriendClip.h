#pragma once
// What the two one-picture characters share, the companion-shaped (NpcFriendBase) and the
// fish-shaped (NpcFriendFishBase): one bitmap `friendBmp` in the inner clip `friend`, the four
// standing facings (right is the left one mirrored) with the step's first pose at once, the
// swims with the clip's own timeline stopped at its start, and the frame step.
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "npc/NpcCharacter.h"

class NpcFriendClip : public rt::MovieClip, public NpcCharacter {
  public:
    using Bmp = std::shared_ptr<rt::BitmapData>;

    rt::DisplayObject& figure() override { return *this; }
    void placedInField() override;

    void moveStartFirst() override;
    void moveStartYoko() override;
    void moveStartUe() override;
    void moveStartShita() override;
    void moveStop() override;
    void changeVectorTaiki() override;
    void changeVectorUe() override;
    void changeVectorRight() override;
    void changeVectorLeft() override;

    std::shared_ptr<rt::Bitmap> friendBmp;
    rt::DisplayObjectContainer* friendMC() const { return friend_; }

  protected:
    explicit NpcFriendClip(std::string_view symbolName) : rt::MovieClip(symbolName) {}
    // The step from its first count: its first pose shows at once.
    void face(int state);

    rt::DisplayObjectContainer* friend_ = nullptr;
};
