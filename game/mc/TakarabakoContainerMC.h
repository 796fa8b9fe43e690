#pragma once
// One cell of the chest's page grid: the item's icon in `_item`, or the placed pearl picture
// `pearlMC`; code 0 hides the cell.
#include <memory>

#include "engine/display/MovieClip.h"

class TakarabakoContainerMC : public rt::MovieClip {
  public:
    // The item bag's kind (battle 1, tool 2, treasure 4) and item number of a chest code;
    // {0, 0} for pearls, 0 and unknown codes.
    struct ItemRef {
        int kind = 0;
        int itemNo = 0;
    };
    static ItemRef itemOf(int code);

    TakarabakoContainerMC();
    void setElement(int code);

    std::shared_ptr<rt::DisplayObjectContainer> _item;
    std::shared_ptr<rt::DisplayObject> pearlMC;
};
