#pragma once
// The treasure chest's contents: drawn and granted in the moment the dialog opens (10 items
// from a normal chest, 20 from a gold one, 5 more while the chest-luck power-up runs, fixed
// lists for chest 6), then shown on pages of ten. The inner clip's "open" plays the chest's
// opening; its labels "SE_boyon" and "SE_jan" sound, "enabled" wakes the buttons. Bits: 1 close,
// 2 page left, 4 page right, 8 details (the scene opens the contents list with getItemsVec).
#include <array>
#include <memory>
#include <vector>

#include "Pop/BasePop.h"

class TakarabakoContainersMC;
namespace rt {
class Random;
}

class TakarabakoPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_LEFT = 2;
    static constexpr int BTN_RIGHT = 4;
    static constexpr int BTN_SYOUSAI = 8;
    static constexpr int TAKARABAKO_MAX = 30;
    static constexpr int TAKARABAKO_NUM_NORMAL = 10;
    static constexpr int TAKARABAKO_NUM_GOLD = 20;
    static constexpr int POWUP_NUM = 5;
    static constexpr int UROKO_TAKARABAKO_NO = 6;
    static constexpr std::array<int, 7> getItemsNormalKakurituVec = {10, 10, 10, 10, 70, 70, 65};
    static constexpr std::array<int, 7> getItemsGoldKakurituVec = {10, 10, 10, 10, 70, 40, 60};

    // How far the story has gone for the grades: 0 neither, 16 key 16 ended, 74 key 74 ended.
    static int storyStageOf(bool key16Ended, bool key74Ended) {
        return key74Ended ? 74 : key16Ended ? 16 : 0;
    }
    // The grade (1 to 3) of an item kind 1 to 4 for q in 1..100.
    static int gradeOf(int goldFlg, int storyStage, int powUpFlg, int q);
    // The whole draw: 31 entries, entry 0 always 0, entries 1 to N the item codes in draw order.
    static std::vector<int> chusen(rt::Random& random, int goldFlg, int takarabakoNo, int powUpFlg,
                                   int storyStage);
    // Items drawn: 10 or 20, plus 5 with the power-up (chest 6 alike).
    static int itemNumOf(int goldFlg, int powUpFlg);

    TakarabakoPop();
    void startPop(int goldFlgTemp, int takarabakoNoTemp);
    void closePop() override;
    void play_loop() override;
    void movePageLeft();
    void movePageRight();
    int pageMax() const;
    void _delete() override;

    int goldFlg = 0;
    int takarabakoNo = 0;
    int powUpFlg = 0;
    int pageNum = 1;
    std::vector<int> getItemsVec = std::vector<int>(TAKARABAKO_MAX + 1, 0);
    std::shared_ptr<TakarabakoContainersMC> takarabakoContainersMC;
    std::shared_ptr<rt::MovieClip> innerOpen;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, normalClose, normalOpen, goldClose, goldOpen;
    std::shared_ptr<rt::DisplayObject> adDummy;

  private:
    void setPictures();
    void getItemSyori();
    void enableButtons(bool on);
};
