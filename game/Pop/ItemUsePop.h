#pragma once
// The item use display: one item with its icon, name and description, and use (2) and cancel
// (1). After use the display turns transparent and the item's icon drops in the scene's effect
// clip (itemTojoEnsyutuMC) inside a turning light over 36 frames, waits half a second, then
// shrinks and fades; when it has faded the callback applies the item and the display closes.
#include <functional>
#include <memory>

#include "Pop/BasePop.h"
#include "lib/EasingAnimHelper.h"

class CollectionScene;
namespace rt {
class TextField;
}

class ItemUsePop : public BasePop {
  public:
    static constexpr int BTN_YAMERU = 1;
    static constexpr int BTN_USE = 2;
    static constexpr int DROP_FRAMES = 36;
    static constexpr double LIGHT_TURN = 2;
    static constexpr double FADE_STEP = 0.05;

    // What the end of an item's use asks of the scene besides the game state changes that
    // applyItemEffect makes.
    struct Effect {
        bool battleUseItem = false;  // the battle applies the battle item (useItem)
        bool inputOn = false;        // field input and encounters on again
        bool placeFish = false;      // the field's fish placed again (bait on a seabed layer)
        bool esaDisp = false;        // the HUD's bait timer starts
        bool loupeDisp = false;      // the HUD's loupe timer starts
        bool hpGauge = false;        // the HUD's life gauge shows the new life
    };
    // The game-state side of using an item of a bag kind: bait and loupes become the item in use
    // for 180 seconds (set, not added) and one is consumed; a recovery item is consumed and heals
    // half the maximum; a fin only gives input back. Battle items are applied by the battle.
    static Effect applyItemEffect(int itemStat, int itemNo);

    ItemUsePop();
    void startPop(int itemNoTemp, int itemStatTemp);
    void startPop() override { startPop(1, 1); }
    void startUseItem(CollectionScene* mainScene, std::function<void()> callback);
    void play_loop() override;
    void endAnimFunction() { tojoEnsyutuChuStat = 2; }
    void _delete() override;

    int itemNo = 0;
    int itemStat = 0;
    std::function<void()> callBackFunction;
    int tojoEnsyutuChuStat = 0;
    int delayCnt = 0;
    EasingAnimHelper easingAnimHelper;
    std::shared_ptr<rt::MovieClip> ensyutuMC;
    std::shared_ptr<rt::DisplayObjectContainer> itemElement, useBtn, yameruBtn;
    std::shared_ptr<rt::TextField> itemNameText, itemSetumeiText;

  private:
    void resetEnsyutu();
    rt::Liveness alive_;
};
