/*
 * Maps a treasure number to its photograph and shows it until the close button is pressed.
 */
#include "Pop/WatchPicPop.h"

#include "engine/assets/Library.h"
#include "mc/KaiwaPictureMC.h"

RT_BIND_CLASS(WatchPicPop, "WatchPicPop");

int WatchPicPop::pictureOf(int itemNo) {
    // Item 26 gives 26 - 25 + 64 = 65; item 29 is past the range and gives 0, for which startPop
    // sets no picture.
    return itemNo >= FIRST_ITEM && itemNo <= FIRST_ITEM + 3 ? itemNo - FIRST_ITEM + FIRST_PICTURE : 0;
}

WatchPicPop::WatchPicPop() : BasePop("WatchPicPop") {
    pictureMC = mcChild<KaiwaPictureMC>("pictureMC");
    registButton("tojiruBtn", 0.9, BTN_CLOSE);
}

void WatchPicPop::startPop(int itemNo) {
    BasePop::startPop();
    picNo = pictureOf(itemNo);
    if (pictureMC && picNo) pictureMC->setPicture(picNo, 1);
}

void WatchPicPop::_delete() {
    if (pictureMC) pictureMC->_remove();
    pictureMC.reset();
    BasePop::_delete();
}
