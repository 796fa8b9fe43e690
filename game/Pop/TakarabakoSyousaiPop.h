#pragma once
// The chest contents list over the chest dialog: every drawn item in draw order with its
// picture, name and description, beside the chest and the companion. It only shows. Bit 1 close;
// after its teardown the scene shows the rectangle advert again where it last stood.
#include <memory>
#include <vector>

#include "Pop/BasePop.h"

class TakaraSyousaiContainersMC;

class TakarabakoSyousaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    TakarabakoSyousaiPop();
    void startPop(const std::vector<int>& items, int goldFlg = 0, int takarabakoNoTemp = 0);
    void play_loop() override;
    void _delete() override;

    std::vector<int> getItemsVec;
    int takarabakoNo = 0;
    std::shared_ptr<TakaraSyousaiContainersMC> takaraSyousaiContainersMC;
    std::shared_ptr<rt::DisplayObjectContainer> takarabakoMC, takarabakoGoldMC, kameMC;
    std::shared_ptr<rt::DisplayObject> kamePicMC;
};
