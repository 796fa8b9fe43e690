#pragma once
// One row of the item bag: the icon, name, held count and description of an item, and its use
// button (a plain click latching bit 1 of buttonFlg) when the item can be used where the bag was
// opened.
#include <memory>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class ItemContainerElementMC : public rt::MovieClip {
  public:
    static constexpr int BTN_USE = 1;

    // Whether a row of that bag kind shows its use button in that context, before the battle's
    // used-item flags (1 battle items, 2 handy items, 3 recovery items, 4 treasures; contexts 1
    // field, 2 battle, 4 recovery offer). The statue photos (treasures 25 to 28) show it on the
    // field, captioned "見る".
    static bool useShownOf(int kind, int itemNo, int context);

    ItemContainerElementMC();
    void setElement(int itemNoTemp, int itemStatTemp, int itemUseStatTemp);
    void useBtnEnabled(bool shown);
    void _delete();

    int itemNo = 0;
    int itemStat = 0;
    int itemUseStat = 0;
    int buttonFlg = 0;
    std::shared_ptr<rt::DisplayObjectContainer> itemElement, useBtn;
    std::shared_ptr<rt::TextField> itemNameText, itemNumText, itemSetumeiText, inText;

  private:
    rt::Liveness alive_;
};
