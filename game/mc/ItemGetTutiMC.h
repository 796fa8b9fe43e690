#pragma once
// The item-obtained toast: grants pearls or scales when it starts, then slides in from the right
// edge with the count, holds two seconds and slides back; with hold 1 it stays shown until sent
// back by `modoru`. Placed children: numText, elementPearl, elementUroko.
#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "lib/EasingAnimHelper.h"

namespace rt {
class TextField;
}

class ItemGetTutiMC : public rt::MovieClip {
  public:
    static constexpr rt::Point START_POINT{640, 423.5};
    static constexpr rt::Point END_POINT{489, 423.5};
    static constexpr int SLIDE_FRAMES = 12;
    static constexpr int MODORU_FRAMES = 4;

    ItemGetTutiMC();

    void itemGetSyori(int getSyubetuTemp, int getNumTemp, int hikkomanaiFlgTemp);
    void play_loop();
    void modoru();
    void endGetAnim1CallBack();
    void endGetAnim2CallBack();
    void _delete();

    int getSyubetu = 0;
    int getNum = 0;
    int hikkomanaiFlg = 0;
    int getAnimStat = 0;
    int delayCnt = 0;
    std::unique_ptr<EasingAnimHelper> easAnimHelper;

    rt::TextField& numText() const { return *numText_; }
    rt::DisplayObject& elementPearl() const { return *elementPearl_; }
    rt::DisplayObjectContainer& elementUroko() const { return *elementUroko_; }

  private:
    void slide(int frames, rt::Point from, rt::Point to, void (ItemGetTutiMC::*end)());

    rt::TextField* numText_ = nullptr;
    rt::DisplayObject* elementPearl_ = nullptr;
    rt::DisplayObjectContainer* elementUroko_ = nullptr;
    bool hasRoot_ = false;
};
