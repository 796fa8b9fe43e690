#pragma once
// The result cells of the gacha draws. GachaGetElementMC shows one prize of the free machine
// (picture, name, the frame of its tier). GachaGetKisekaeElementMC shows one prize of the dress-up
// machine; a duplicate fades in turn between the item and the ticket it became. In the line-up it
// shows one item of a category: its picture (covered until owned) or the locked box of the stage
// that brings it.
#include <memory>

#include "engine/display/MovieClip.h"

class GachaGetElementMC : public rt::MovieClip {
  public:
    GachaGetElementMC();
    void setElement(int tousenNoTemp, int itemNoTemp);

    int tousenNo = 0;
    int itemNo = 0;
    std::shared_ptr<rt::DisplayObjectContainer> elementMC;
    std::shared_ptr<rt::MovieClip> wakuMC;
};

class GachaGetKisekaeElementMC : public rt::MovieClip {
  public:
    GachaGetKisekaeElementMC();
    void setElement(int tousenNoTemp, int itemNoTemp, int itemSyubetuNoTemp, int newFlgTemp);
    // One item of the line-up of a dress-up category (1 heads, 2 bodies, 3 harpoons, 4 companions).
    void setElementSyousai(int itemNoTemp, int category);
    // The duplicate's cycle between the item and its ticket, one step a frame.
    void play_loop();
    void _delete();

    int tousenNo = 0;
    int itemNo = 0;
    int itemSyubetuNo = 0;
    int newFlg = 0;
    int delayCnt = 0;
    int animStat = 0;
    std::shared_ptr<rt::DisplayObjectContainer> elementMC, hakoMC;
    std::shared_ptr<rt::MovieClip> wakuMC, waku2MC;
    std::shared_ptr<rt::DisplayObject> newMC, levelUpTextMC, ticketDispMC, kabuseMC;
};
