#pragma once
// The viewer of the four statue photographs (treasures 25 to 28, pictures 64 to 67): the
// picture at once at full opacity and a close button (bit 1).
#include <memory>

#include "Pop/BasePop.h"

class KaiwaPictureMC;

class WatchPicPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int FIRST_ITEM = 25;
    static constexpr int FIRST_PICTURE = 64;

    // The picture of a statue-photo treasure, 0 for any other item.
    static int pictureOf(int itemNo);

    WatchPicPop();
    void startPop(int itemNoTemp);
    void startPop() override { startPop(FIRST_ITEM); }
    void _delete() override;

    int picNo = 0;
    std::shared_ptr<KaiwaPictureMC> pictureMC;
};
