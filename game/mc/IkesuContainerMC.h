#pragma once
// The scrolling list of the fish preserve: one row per fish held, in one of four sort orders
// with a reverse switch, check boxes that mark fish for sale, the count and total of the marked
// fish, and the sale. The sell-price power-up is read once, when the list is made, and holds for
// its life: prices shown, totals and payments agree with each other.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"

class IkesuContainerElementMC;
class MyScroll;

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

    // The rows in the order shown (after the last re-layout).
    std::vector<IkesuContainerElementMC*> shownOrder() const { return shown_; }

    std::vector<std::shared_ptr<IkesuContainerElementMC>> getFishVec;
    int sortStat = SORT_STAT_NYUSYU;
    int hantenFlg = 0;
    int powerUpSellFlg = 0;
    bool saleEnabledFlg = false;
    bool allSelectFlg = false;
    std::unique_ptr<MyScroll> myScroll;
    std::shared_ptr<rt::MovieClip> container;
    std::shared_ptr<rt::DisplayObject> containerBaseMC, scrollMask;

  private:
    void buildRows();
    void releaseRows();
    void reloadContainer();
    bool locked(const IkesuContainerElementMC& row) const;

    rt::Point containerFirst_;
    std::vector<IkesuContainerElementMC*> shown_;
};
