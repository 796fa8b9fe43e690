#pragma once
// What the collection dialogs (preserve, bag, item use, shops) ask of the scene that hosts
// them, beyond the button bits the scene polls. The scene of play implements it; tests give a
// small stand-in.
#include <memory>

namespace rt {
class MovieClip;
}

class CollectionScene {
  public:
    virtual ~CollectionScene() = default;
    // The paged help on a category; readAll hides its close button until the last page.
    virtual void helpStart(int category, bool readAll) = 0;
    // Shows (with taps) or hides the header's scale counters, refreshed from the game state.
    virtual void urokoHeaderDisp(bool show) = 0;
    // True while a harpoon purchase result is open.
    virtual bool hasItemShopMoriKakuninPop() const = 0;
    // The scene's item-drop effect clip, with the children `light` and `itemElement`.
    virtual std::shared_ptr<rt::MovieClip> itemTojoEnsyutuMC() = 0;
    // Field input and fish encounters off (false) or on again (true).
    virtual void tapEnabled(bool enabled) = 0;
    // The open battle's tap and quit buttons shown again for a battle item's drop.
    virtual void showBattleButtons() = 0;
};
