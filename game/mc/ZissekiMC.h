#pragma once
// The achievements side of the licence card: the 56 achievements as figures, eight cells to a
// page, and the detail of the selected one (number, name or "???", condition, picture, share
// button once earned). The page and the selection are remembered in Pro for the next card.
// The card registers the arrows, the cells and the share button; the scene routes their bits
// back here.
#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
class Bitmap;
}  // namespace rt

// One achievement's figure: in colour once earned, the locked picture before.
class ZissekiContainerMC : public rt::MovieClip {
  public:
    ZissekiContainerMC();
    void reloadElement(int no);
    void play_loop() {}
    void _delete();

    int zissekiNo = 0;
    std::shared_ptr<rt::DisplayObjectContainer> figure;
    std::shared_ptr<rt::Bitmap> bitmap;
};

class ZissekiMC : public rt::MovieClip {
  public:
    static constexpr int CONTAINER_NUM = 8;
    static constexpr int ZISSEKI_NUM = 56;
    static constexpr const char* MIKAIHOU_NAME = "???";
    static constexpr std::array<double, CONTAINER_NUM + 1> selectPointerXVec = {0,  85,  205, 325, 445,
                                                                                85, 205, 325, 445};
    static constexpr std::array<double, CONTAINER_NUM + 1> selectPointerYVec = {0,   445, 445, 445, 445,
                                                                                565, 565, 565, 565};
    static constexpr double CONTENT_Y_ONE_LINE = 385.8;
    static constexpr double CONTENT_Y_TWO_LINES = 372.8;

    // Whether an achievement counts as earned (status 1 or 2).
    static bool earned(int no);
    // The condition as shown: the first "@" a line break.
    static std::string contentOf(const std::string& zyouken);

    ZissekiMC();
    void leftBtnSyori();
    void rightBtnSyori();
    void selectContainerSyori(int index);
    void pageReload();
    void selectContainerReload();
    void selectPointerReload();
    void _delete();

    int pageMax = 0;
    int pageNo = 1;
    int selectZissekiNo = 1;
    std::array<std::shared_ptr<ZissekiContainerMC>, CONTAINER_NUM + 1> zissekiContainerVec{};
    std::shared_ptr<rt::DisplayObjectContainer> selectFigureMC, leftBtn, rightBtn, shareBtn;
    std::shared_ptr<rt::DisplayObject> selectPointerMC, frontLayerMC;
    std::shared_ptr<rt::TextField> zissekiNoText, zissekiNameText, zissekiContentText, pageNoText;
    std::shared_ptr<rt::Bitmap> selectBitmap;

  private:
    void belowFrontLayer(rt::DisplayObject& cell);
};
