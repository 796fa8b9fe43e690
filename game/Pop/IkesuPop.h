#pragma once
// The fish preserve screen: the list of fish held (IkesuContainerMC), the count against the
// capacity, and the buttons close (1), reverse (2), select all (4), sell (8) and sort (16).
// The scene acts on the bits; the sale, the sort and the reverse run in the list.
#include <memory>

#include "Pop/BasePop.h"

class CollectionScene;
class IkesuContainerMC;
namespace rt {
class TextField;
}

class IkesuPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_HANTEN = 2;
    static constexpr int BTN_ALL_SELECT = 4;
    static constexpr int BTN_SALE = 8;
    static constexpr int BTN_NARABIKAE = 16;
    static constexpr int EVENT_KEY_TUT_IKESU = 7;
    static constexpr int HELP_CATEGORY_IKESU = 3;

    IkesuPop();
    void startPop(CollectionScene* mainScene);
    void startPop() override { startPop(nullptr); }
    void play_loop() override;
    void startChangeHanten();
    void pushAllSelect();
    int getFishNum() const;
    int getMoneyNum() const;
    void startSale();
    // Sets the sort caption (入手順, 値段, 五十音, レア度).
    void setNarabikaeText(const std::string& caption);
    void _delete() override;

    std::shared_ptr<IkesuContainerMC> ikesuContainerMC;
    std::shared_ptr<rt::DisplayObjectContainer> saleBtn, saleGrayBtn, allSelectBtn, narabikaeBtn;
    std::shared_ptr<rt::MovieClip> checkMark;
    std::shared_ptr<rt::TextField> fishNumText, narabikaeText;

  private:
    void setFishNumText();
};
