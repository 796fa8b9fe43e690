#pragma once
// The encyclopedia grid: every fish as a numbered cell, twelve to a page in encyclopedia order,
// framed by how far the player has come with it, with arrows by one and by five pages and the
// completion rate. Buttons: close (1), back one (2), back five (4), forward one (8), forward
// five (16); a tapped cell latches on its page (ZukanContainerListMC), made when it is first
// shown and kept until the grid closes. A turn fades the old page
// out in 5 frames and reveals the new one in 5; the arrows take no taps until it has ended.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Pop/BasePop.h"
#include "engine/geom/Geom.h"

class ZukanContainerListMC;
namespace rt {
class TextField;
}

class ZukanPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_LEFT = 2;
    static constexpr int BTN_LEFT5 = 4;
    static constexpr int BTN_RIGHT = 8;
    static constexpr int BTN_RIGHT5 = 16;
    static constexpr int CONTAINER_NUM = 12;
    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_DOWN_ALPHA = 2;
    static constexpr int STEP_DISP_CONTAINER = 3;
    static constexpr int REVEAL_STEPS_PER_FRAME = 12;
    static constexpr double RAISE = 5;

    // The completion rate text for a count of fish hunted (fish 201 left out): "コンプ率 " and
    // floor(count / 3.3 × 10) / 10 in its shortest decimal, then "%".
    static std::string completeTextOf(int count);
    // The fish hunted at least once, leaving fish 201 out.
    static int huntedCount();

    ZukanPop();
    void startPop() override;
    void play_loop() override;
    void moveLeft();
    void moveLeft5();
    void moveRight();
    void moveRight5();
    void buttonVisible(bool show);
    void _delete() override;

    // The page shown.
    ZukanContainerListMC* shownPage() const;

    int pageMax = 0;
    int pageNo = 1;
    int animStat = 0;
    int movePageFlgOld = 0;
    int movePageFlg = 0;
    rt::Point PAGE_POINT;
    std::vector<std::shared_ptr<ZukanContainerListMC>> zukanContainerListVec;
    std::vector<int> zukanContainerListLoadVec;
    std::shared_ptr<rt::DisplayObjectContainer> leftBtn, left5Btn, rightBtn, right5Btn;
    std::shared_ptr<rt::TextField> completePerText, pageNoText;

  private:
    void turnTo(int page);
    void loadPage(int page);
    void arrowsEnabled(bool enabled);
    void setPageText();
    int pageDepth_ = 0;
};
