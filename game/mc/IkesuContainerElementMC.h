#pragma once
// One row of the fish preserve list: the fish of one preserve slot with its picture, name,
// shown price and rarity badge, and a check box that marks it for sale. The row only latches a
// tap on its check box (bit 1 of buttonFlg); the list decides whether the mark changes.
// The list keeps one IkesuFishRow per fish held and only as many row clips as its window shows;
// a clip shows one fish at a time and is handed another as the list scrolls.
#include <memory>
#include <string>

// The fish of one preserve slot as the list sorts, totals and sells it.
struct IkesuFishRow {
    int vecIndex = 0;
    int enemyNo = 0;
    int moneyValue = 0;
    int rareValue = 0;
    std::string nameValue;
    bool checkFlg = false;
};

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

class FishElementMC;
class RareDispMC;
namespace rt {
class TextField;
}

class IkesuContainerElementMC : public rt::MovieClip {
  public:
    static constexpr int BTN_CHECK = 1;

    // The shown price of a fish sold at sellPrice: with the sell-price power-up 1.2 times it, in
    // double arithmetic and truncated (11 gives 13, 23 gives 27, 530 gives 636).
    static int shownPrice(int sellPrice, int powerUpSellFlg);

    // The fish of a slot, its shown price by the flag.
    static IkesuFishRow rowOf(int vecIndexTemp, int powerUpSellFlgTemp);

    IkesuContainerElementMC();
    // Shows the fish of the row and follows its mark; the row must outlive the binding
    // (unbind, or another setElement, before the list lets it go).
    void setElement(IkesuFishRow& row, int powerUpSellFlgTemp);
    void unbind() { row_ = nullptr; }
    void checkSyori();
    void checkNoneSyori();
    void _delete();

    int vecIndex = 0;
    int enemyNo = 0;
    int moneyValue = 0;
    int rareValue = 0;
    std::string nameValue;
    bool checkFlg = false;
    int buttonFlg = 0;
    int powerUpSellFlg = 0;

    std::shared_ptr<rt::MovieClip> checkMC, flameMC, fishMC, lockMC;
    std::shared_ptr<rt::DisplayObject> checkBoxTapAreaMC, lockDispMC;
    std::shared_ptr<rt::TextField> nameText, moneyText;
    std::shared_ptr<FishElementMC> fishInMC;
    std::shared_ptr<RareDispMC> rareMC;

    // Shows the bound row's mark again after the list changed it.
    void syncMark();

  private:
    void showMark(bool marked);
    IkesuFishRow* row_ = nullptr;
    rt::Liveness alive_;
};
