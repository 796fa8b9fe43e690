/*
 * Fills a grid of achievement cells and a detail panel for the selected one. Turning the page
 * hands each cell a new number through pageReload, while tapping a cell changes the selection and
 * redraws the panel through selectContainerReload. Both paths end in selectPointerReload, which
 * compares the numbers the cells hold with the selection, so it has to run last. The page and
 * selection are kept in Pro, from where the constructor restores them.
 */
#include "mc/ZissekiMC.h"

#include <algorithm>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(ZissekiContainerMC, "ZissekiContainerMC");
RT_BIND_CLASS(ZissekiMC, "ZissekiMC");

// The placed content of figure is thrown away and replaced by one bitmap, whose picture
// reloadElement swaps for as long as the cell lives.
ZissekiContainerMC::ZissekiContainerMC() : rt::MovieClip("ZissekiContainerMC") {
    figure = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("figure"));
    figure->removeChildren();
    bitmap = std::make_shared<rt::Bitmap>(nullptr, true);
    figure->addChild(bitmap);
    setMouseChildren(false);
}

void ZissekiContainerMC::reloadElement(int no) {
    // A cell asked for the number it already holds returns here, so its earned state is not read
    // again until it has held another number.
    if (no == zissekiNo) return;
    // A number past the last achievement empties the cell: number 0 marks it as unselectable for
    // selectPointerReload and selectContainerSyori.
    if (no > ZissekiMC::ZISSEKI_NUM) {
        setVisible(false);
        zissekiNo = 0;
        return;
    }
    setVisible(true);
    zissekiNo = no;
    auto picture = Main::root().bitmapDataMaster->getZissekiPicture(no, ZissekiMC::earned(no) ? 0 : 1);
    bitmap->setBitmapData(picture);
    if (picture) {
        // Centres the picture on the origin of figure: one 80 wide stands at x -40. Without a
        // picture the old position stays.
        bitmap->setX(-picture->width() / 2.0);
        bitmap->setY(-picture->height() / 2.0);
    }
}

void ZissekiContainerMC::_delete() {
    if (figure) figure->removeChildren();
    bitmap.reset();
}

// The status list is indexed by the achievement number itself. Numbers below 1 or past its end
// count as not earned, so callers need no range check of their own.
bool ZissekiMC::earned(int no) {
    const auto& v = Main::root().pro->statusManager.zissekiStatusVec;
    return no >= 1 && static_cast<std::size_t>(no) < v.size() && v[static_cast<std::size_t>(no)] > 0;
}

std::string ZissekiMC::contentOf(const std::string& zyouken) {
    std::string s = zyouken;
    // Only the first mark is replaced: "a@b@c" becomes "a", a line break, then "b@c".
    if (const auto at = s.find('@'); at != std::string::npos) s.replace(at, 1, "\n");
    return s;
}

ZissekiMC::ZissekiMC() : rt::MovieClip("ZissekiMC") {
    Pro& pro = *Main::root().pro;
    // Slots run from 1 to match the placed names, so slot 0 stays null and loops over the whole
    // array must test for it.
    for (int i = 1; i <= CONTAINER_NUM; ++i)
        zissekiContainerVec[static_cast<std::size_t>(i)] = std::dynamic_pointer_cast<ZissekiContainerMC>(
            childByName("zissekiContainer" + std::to_string(i)));
    selectFigureMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("selectFigureMC"));
    leftBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("leftBtn"));
    rightBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("rightBtn"));
    shareBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("shareBtn"));
    selectPointerMC = childByName("selectPointerMC");
    frontLayerMC = childByName("frontLayerMC");
    zissekiNoText = std::dynamic_pointer_cast<rt::TextField>(childByName("zissekiNoText"));
    zissekiNameText = std::dynamic_pointer_cast<rt::TextField>(childByName("zissekiNameText"));
    zissekiContentText = std::dynamic_pointer_cast<rt::TextField>(childByName("zissekiContentText"));
    pageNoText = std::dynamic_pointer_cast<rt::TextField>(childByName("pageNoText"));
    Tutility::toEnabled(*selectPointerMC, false);
    Tutility::toEnabled(*frontLayerMC, false);
    selectFigureMC->removeChildren();
    selectBitmap = std::make_shared<rt::Bitmap>(nullptr, true);
    selectFigureMC->addChild(selectBitmap);
    // Rounds up so that a part-filled page still counts: (56 + 8 - 1) / 8 gives 7, and 57
    // achievements would give 8.
    pageMax = (ZISSEKI_NUM + CONTAINER_NUM - 1) / CONTAINER_NUM;
    // Remembered values outside the range are pulled back into it, so a 0 becomes page 1 and
    // achievement 1.
    pageNo = std::clamp(pro.zissekiFinalPageNo, 1, pageMax);
    selectZissekiNo = std::clamp(pro.zissekiFinalSelectNo, 1, ZISSEKI_NUM);
    pageReload();
    selectContainerReload();
    selectPointerReload();
}

void ZissekiMC::pageReload() {
    // Page 3 starts at (3 - 1) * 8 + 1 = 17 and ends at 24. The pointer is not touched here, so
    // callers follow with selectPointerReload.
    for (int i = 1; i <= CONTAINER_NUM; ++i)
        zissekiContainerVec[static_cast<std::size_t>(i)]->reloadElement((pageNo - 1) * CONTAINER_NUM + i);
    leftBtn->setVisible(pageNo > 1);
    rightBtn->setVisible(pageNo < pageMax);
    pageNoText->setText(std::to_string(pageNo) + "/" + std::to_string(pageMax));
}

void ZissekiMC::selectContainerReload() {
    Pro& pro = *Main::root().pro;
    // The page is stored only along with a new selection. Paging without picking a cell is not
    // remembered, so the next card opens on the page where the selection was made.
    if (selectZissekiNo != pro.zissekiFinalSelectNo) {
        pro.zissekiFinalPageNo = pageNo;
        pro.zissekiFinalSelectNo = selectZissekiNo;
    }
    Tables& t = pro.dataTables;
    zissekiNoText->setText("No." + MyUtil::formatZero(selectZissekiNo, 3));
    const bool won = earned(selectZissekiNo);
    shareBtn->setVisible(won);
    zissekiNameText->setText(won ? t.getZissekiDataName(selectZissekiNo) : std::string(MIKAIHOU_NAME));
    auto picture = Main::root().bitmapDataMaster->getZissekiPicture(selectZissekiNo, won ? 0 : 1);
    selectBitmap->setBitmapData(picture);
    if (picture) {
        selectBitmap->setX(-picture->width() / 2.0);
        selectBitmap->setY(-picture->height() / 2.0);
    }
    const std::string zyouken = t.getZissekiDataZyouken(selectZissekiNo);
    zissekiContentText->setText(contentOf(zyouken));
    // Tests the raw condition, since contentOf has already replaced the mark in the shown text.
    // Two lines start 13 units higher than one.
    zissekiContentText->setY(zyouken.find('@') == std::string::npos ? CONTENT_Y_ONE_LINE
                                                                    : CONTENT_Y_TWO_LINES);
}

// Moves a cell directly beneath the front layer. The index is looked up after the removal because
// taking out a lower child shifts the front layer down by one; an index read earlier would put the
// cell above it.
void ZissekiMC::belowFrontLayer(rt::DisplayObject& cell) {
    auto keep = cell.sharedSelf();
    removeChild(&cell);
    addChildAt(std::move(keep), getChildIndex(frontLayerMC.get()));
}

// Visits every cell rather than just the new one, so the previously selected cell returns to its
// small scale. When the selection is on another page no cell matches and the pointer is hidden.
void ZissekiMC::selectPointerReload() {
    bool shown = false;
    for (int i = 1; i <= CONTAINER_NUM; ++i) {
        auto& cell = *zissekiContainerVec[static_cast<std::size_t>(i)];
        if (cell.zissekiNo == selectZissekiNo && cell.zissekiNo != 0) {
            cell.setScaleX(0.6);
            cell.setScaleY(0.6);
            belowFrontLayer(cell);
            Tutility::toEnabled(cell, false);
            selectPointerMC->setX(selectPointerXVec[static_cast<std::size_t>(i)]);
            selectPointerMC->setY(selectPointerYVec[static_cast<std::size_t>(i)]);
            shown = true;
        } else {
            cell.setScaleX(0.4);
            cell.setScaleY(0.4);
            Tutility::toEnabled(cell, true);
        }
    }
    selectPointerMC->setVisible(shown);
}

void ZissekiMC::leftBtnSyori() {
    if (pageNo <= 1) return;
    if (pageNo == pageMax)
        for (int i = 1; i <= CONTAINER_NUM; ++i)
            zissekiContainerVec[static_cast<std::size_t>(i)]->setVisible(true);
    --pageNo;
    pageReload();
    selectPointerReload();
}

void ZissekiMC::rightBtnSyori() {
    if (pageNo >= pageMax) return;
    ++pageNo;
    pageReload();
    selectPointerReload();
}

// The index is the cell's place on the page, not an achievement number: place 3 on page 2 selects
// 11. Tapping the selected cell or an empty one changes nothing and plays no sound.
void ZissekiMC::selectContainerSyori(int index) {
    if (index < 1 || index > CONTAINER_NUM) return;
    auto& cell = *zissekiContainerVec[static_cast<std::size_t>(index)];
    if (cell.zissekiNo == selectZissekiNo || cell.zissekiNo == 0) return;
    selectZissekiNo = cell.zissekiNo;
    selectContainerReload();
    selectPointerReload();
    Main::root().soundMaster->playSE("SE_katya");
}

void ZissekiMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    for (auto& cell : zissekiContainerVec)
        if (cell) cell->_delete();
    selectFigureMC->removeChildren();
    selectBitmap.reset();
}
