#pragma once
// The chest contents list: one row per drawn item in draw order, 130 apart from 20 below the
// container's top, in a vertical drag scroll with a depth bar.
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

class MyScroll;
class TakaraSyousaiContainerMC;

class TakaraSyousaiContainersMC : public rt::MovieClip {
  public:
    static constexpr double FIRST_Y = 20;
    static constexpr double MARGIN_Y = 130;

    TakaraSyousaiContainersMC();
    ~TakaraSyousaiContainersMC() override;
    void reLoadScroll(const std::vector<int>& items);
    void play_loop();
    void _delete();

    std::vector<std::shared_ptr<TakaraSyousaiContainerMC>> elementVec;
    std::shared_ptr<rt::Sprite> container, scrollCurrentPosition, scrollBar;
    std::shared_ptr<rt::DisplayObject> scrollMask;
    std::shared_ptr<rt::DisplayObject> marginDummy;
    std::unique_ptr<MyScroll> myScroll;

  private:
    void reloadContainer();
    std::vector<int> items_;
    rt::Point containerFirst_;
};
