#pragma once
// The scrolling list of the fish preserve: one row per fish held, in one of four sort orders
// with a reverse switch, check boxes that mark fish for sale, the count and total of the marked
// fish, and the sale. The sell-price power-up is read once, when the list is made, and holds for
// its life: prices shown, totals and payments agree with each other.
// Every fish held has its row of data; only the rows inside the window (and one more at each
// edge) have a row clip, and the clips are handed on as the list scrolls, so that opening a
// full preserve costs a window of clips instead of two hundred.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "mc/IkesuContainerElementMC.h"

class MyScroll;
namespace rt {
class Shape;
}

class IkesuContainerMC : public rt::MovieClip {
  public:
    static constexpr int SORT_STAT_NYUSYU = 1;
    static constexpr int SORT_STAT_PRICE = 2;
    static constexpr int SORT_STAT_KANA = 3;
    static constexpr int SORT_STAT_RARE = 4;
    static constexpr double ELEMENT_FIRST_X = 0;
    static constexpr double ELEMENT_FIRST_Y = 11;
    static constexpr double MARGIN_Y = 87;

    // The sort as the list shows it, from rows given in slot order: for price, name and rarity an
    // ascending order built by insertion (each row before the first placed one whose key is equal
    // or greater, so equal keys stand newest first), shown from its end for price and rarity and
    // from its start for names; names compare by UTF-16 code units. Acquisition order is slot
    // order, newest first. hantenFlg 1 shows every order the other way round.
    struct Key {
        int money = 0;
        std::string name;
        int rare = 0;
    };
    static std::vector<std::size_t> sortOrder(const std::vector<Key>& rows, int sortStat, int hantenFlg);

    IkesuContainerMC();
    ~IkesuContainerMC() override;

    void reLoadScroll();
    void changeSortMode(int mode);
    void play_loop();
    void allCheck();
    void allCheckNone();
    int getFishGoukei() const;
    int getMoneyGoukei() const;
    void saleSyori();
    void _remove();

    // The row clips placed now, top to bottom: the fish in and next to the window, in the order
    // shown.
    std::vector<IkesuContainerElementMC*> shownOrder() const;
    // The fish in the order shown (indices into getFishVec), after the last re-layout.
    const std::vector<std::size_t>& shownFish() const { return order_; }
    // The number of row clips made so far (they are kept and handed on while scrolling).
    std::size_t rowClipCount() const { return pool_.size(); }

    // One row per fish held, in slot order.
    std::vector<IkesuFishRow> getFishVec;
    int sortStat = SORT_STAT_NYUSYU;
    int hantenFlg = 0;
    int powerUpSellFlg = 0;
    bool saleEnabledFlg = false;
    bool allSelectFlg = false;
    std::unique_ptr<MyScroll> myScroll;
    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<rt::DisplayObject> containerBaseMC, scrollMask;

  private:
    struct Placed {
        std::shared_ptr<IkesuContainerElementMC> mc;
        int pos = -1;  // the place in the shown order, -1 while unused
    };
    void buildRows();
    void releaseRows();
    void reloadContainer();
    // Gives a clip to every place that lies in or next to the window and takes them from the
    // places that left it.
    void placeRows();
    void syncMarks();
    bool locked(int vecIndex) const;

    rt::Point containerFirst_;
    double viewTop_ = 0, viewBottom_ = 0;
    rt::Rectangle rowBounds_;
    std::vector<std::size_t> order_;
    std::vector<Placed> pool_;
    // An invisible rectangle as tall as all the rows, so that the scroll measures the whole list.
    std::shared_ptr<rt::Shape> extent_;
};
