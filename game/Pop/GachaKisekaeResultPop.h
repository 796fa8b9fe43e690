#pragma once
// The dress-up machine's line-up in four tabs (masks, clothes, harpoons, companions): a scrolling
// grid of every item the machine can give, covered until owned, or a locked box for the stage
// that brings it. Bits: 1 close, 2 / 4 / 8 / 16 tabs 1 to 4.
#include <memory>
#include <vector>

#include "Pop/BasePop.h"

class GachaGetKisekaeElementMC;
class MyScrollExtends;
namespace rt {
class Sprite;
}

class GachaKisekaeResultContainersMC : public rt::MovieClip {
  public:
    static constexpr double ELEMENT_FIRST_X = -188, ELEMENT_FIRST_Y = -151, ELEMENT_MARGIN_X = 125,
                            ELEMENT_MARGIN_Y = 125;
    static constexpr int LINE_ELEMEN_NUM = 4;

    GachaKisekaeResultContainersMC();
    ~GachaKisekaeResultContainersMC() override;
    void reLoadScroll(int category);
    void play_loop();
    void _delete();

    int kisekaeStat = 0;
    std::vector<std::shared_ptr<GachaGetKisekaeElementMC>> kisekaeContainerVec;
    std::shared_ptr<rt::Sprite> container, scrollCurrentPosition, scrollBar;
    std::shared_ptr<rt::DisplayObject> scrollMask;
    std::unique_ptr<MyScrollExtends> myScroll;
    double containerRestY = 0;

  private:
    void releaseCells();
};

class GachaKisekaeResultPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_TAB1 = 2, BTN_TAB2 = 4, BTN_TAB3 = 8, BTN_TAB4 = 16;
    static constexpr double TAB_SELECT_X[] = {31, 178.6, 328.4, 476.7};

    GachaKisekaeResultPop();
    void startPop() override;
    void changeTab(int tab);
    void play_loop() override;
    void _delete() override;

    int tabNo = 1;
    std::shared_ptr<rt::DisplayObject> tabSelectMC, soubiInfoText;
    std::shared_ptr<GachaKisekaeResultContainersMC> gachaKisekaeResultContainersMC;

  private:
    void showTab(int tab);
};
