#pragma once
// The scrolling list of the item bag: one row per item of the shown kind held at least once, in
// item-number order, each with its use button where the context allows it. A tapped use button
// is reported in selectItemNo and selectItemStat (the first tapped row in list order wins a
// frame); the scene reads and clears the report.
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

class ItemContainerElementMC;
class MyScroll;

class ItemContainerMC : public rt::MovieClip {
  public:
    static constexpr double MARGIN_Y = 130;

    ItemContainerMC();
    ~ItemContainerMC() override;
    void reLoadScroll(int itemStatTemp, int itemUseStatTemp, bool useUobitanFlgTemp = false,
                      bool useHeruFlgTemp = false, bool useOmamoriFlgTemp = false);
    void play_loop();
    void _delete();

    int itemStat = 1;
    int itemUseStat = 1;
    bool useUobitanFlg = false;
    bool useHeruFlg = false;
    bool useOmamoriFlg = false;
    std::vector<std::shared_ptr<ItemContainerElementMC>> itemElementVec;
    std::unique_ptr<MyScroll> myScroll;
    int selectItemNo = 0;
    int selectItemStat = 0;
    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<rt::DisplayObject> scrollMask;
    std::shared_ptr<rt::Sprite> scrollCurrentPosition, scrollBar;

  private:
    void releaseRows();
    rt::Point containerFirst_;
};
