#pragma once
// One page of the encyclopedia grid: twelve placed cells (container1 to container12). A tap on a
// cell latches bit 1 of buttonFlg with the cell's index in selectContainerFlg; the scene reads and
// clears both. play_loop steps the reveal: a cell starts every fourth step.
#include <array>
#include <memory>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

class ZukanContainerMC;

class ZukanContainerListMC : public rt::MovieClip {
  public:
    static constexpr int CONTAINER_NUM = 12;
    static constexpr int START_EVERY = 4;

    ZukanContainerListMC();
    ~ZukanContainerListMC() override;
    void setElements(int pageNoTemp);
    void play_loop();
    void _delete();

    std::array<std::shared_ptr<ZukanContainerMC>, CONTAINER_NUM> zukanContainerVec;
    int pageNo = 0;
    int buttonFlg = 0;
    int selectContainerFlg = 0;
    int animationFlg = -1;
    int delayCnt = 0;

  private:
    rt::Liveness alive_;
};
