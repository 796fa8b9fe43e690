#pragma once
// The dress-up grid of one category: a cell per item in a scrolling container, four to a row
// without gaps (items listed only when owned leave no hole while they are not), the selection
// marker on the equipped item and a depth bar. The list notes once it has been seen moving
// faster than 5 units a frame (movingChuFlg) so that the screen can drop the tap ending a drag.
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"

class MyScrollExtends;
class KisekaeContainerMC;

class KisekaeContainersMC : public rt::MovieClip {
  public:
    static constexpr double ELEMENT_FIRST_X = 40;
    static constexpr double ELEMENT_FIRST_Y = 40;
    static constexpr double ELEMENT_MARGIN_X = 127;
    static constexpr double ELEMENT_MARGIN_Y = 126;

    // Items in a category, and whether item i is one listed only while owned.
    static int countOf(int category);
    static bool listedOnlyWhenOwned(int item, int category);
    // The equipped item of a category (playerSoubiHead, -Body, -Mori, -Friend).
    static int equippedOf(int category);

    KisekaeContainersMC();
    ~KisekaeContainersMC() override;
    void reLoadScroll(int category);
    void reloadContainer();
    void createKisekaeContainerVec();
    void selectSyori(int item, int category);
    void play_loop();
    void _delete();

    // The cells placed in the container, in list order.
    std::vector<KisekaeContainerMC*> shownCells() const;

    int kisekaeStat = 0;
    std::vector<std::shared_ptr<KisekaeContainerMC>> kisekaeContainerVec;
    std::unique_ptr<MyScrollExtends> myScroll;
    bool movingChuFlg = false;
    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<rt::DisplayObject> scrollMask, sentakuHaikei;
    std::shared_ptr<rt::Sprite> scrollCurrentPosition, scrollBar;
    double CONTAINER_DEF_X = 0;
    double CONTAINER_DEF_Y = 0;

  private:
    void releaseCells();
    // Cells built for an earlier, longer list of this screen, kept to be dressed again.
    std::vector<std::shared_ptr<KisekaeContainerMC>> spareCells_;
};
