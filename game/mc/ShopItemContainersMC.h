#pragma once
// A shop's wares in a scrolling list of two columns, one entry per item number of the six item
// columns of the shop's line (harpoons, tool items, battle items, recovery items, treasures,
// dress-up sets, in that order). The list notes once it has been seen moving (movingChuFlg) so
// that the shop screen can drop the tap that ends a scroll.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

class MyScrollExtends;
class ShopItemContainerMC;

class ShopItemContainersMC : public rt::MovieClip {
  public:
    static constexpr double CONTAINER_DEF_Y = 124.5;
    static constexpr double ELEMENT_FIRST_LEFT_X = 0;
    static constexpr double ELEMENT_FIRST_LEFT_Y = 60;
    static constexpr double ELEMENT_FIRST_RIGHT_X = 292;
    static constexpr double MARGIN_Y = 260;
    static constexpr double TOP_MARGIN_X = 136;
    static constexpr double TOP_MARGIN_Y = -81.1;

    struct Entry {
        int category = 0;
        int itemNo = 0;
    };
    // The entries of a shop's line in list order; a column of exactly "0" adds nothing.
    static std::vector<Entry> entriesOf(int shopNo);

    ShopItemContainersMC();
    ~ShopItemContainersMC() override;
    void reLoadScroll(int shopNoTemp, int shopStatTemp);
    void play_loop();
    void _delete();

    int shopNo = 0;
    int shopStat = 0;
    std::vector<std::shared_ptr<ShopItemContainerMC>> shopItemContainerVec;
    bool movingChuFlg = false;
    std::unique_ptr<MyScrollExtends> myScroll;
    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<rt::DisplayObject> scrollMask, containerBaseMC, marginDummy, margin2Dummy;

  private:
    void reloadContainer();
    void releaseEntries();
};
