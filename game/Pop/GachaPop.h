#pragma once
// The gacha screen: page 1 the free machine with its cool-down, page 2 the dress-up machine with
// its prices and what each prize class still holds. It draws nothing itself: its buttons latch
// bits for the scene, which opens the offers and draws and refreshes the pages after them.
// Bits: 1 close, 2 free spin, 4 pearl spin, 8 line-up, 16 / 32 page tabs, 64 ticket spin,
// 128 advert spin.
#include <array>
#include <memory>
#include <vector>

#include "Pop/BasePop.h"

class GachaPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_NORMAL = 2, BTN_KISEKAE = 4, BTN_SYOUSAI = 8, BTN_TAB_NORMAL = 16,
                         BTN_TAB_KISEKAE = 32, BTN_TICKET = 64, BTN_AD = 128;

    GachaPop();
    using BasePop::startPop;
    void startPop(int kisekaeOpenFlg);
    void startPop() override { startPop(0); }
    // The one-second tick, after the game state has counted its timers down.
    void timeUpdate();
    void selectPage(int pageNo);
    void reloadDisp(int pageNo);
    void setGachaYudou();
    void endGachaYudou();
    void _delete() override;

    int currentPageNo = 1;
    int gachaYudouFlg = 0;
    int completedFlg = 0;

    using Clip = std::shared_ptr<rt::DisplayObjectContainer>;
    Clip selectNormal, selectKisekae, yudouYajirushiMC, gachaNormalMC, gachaKisekaeMC;
    // Page 1.
    Clip normalCloseBtn, normalMawasuBtn, normalMawasenaiBtn, normalIntervalMC, normalDispTextMC,
        normalKisekaeDispText, normalJunbiKisekaeMC, normalCompMiniMC;
    // Page 2.
    Clip kisekaeCloseBtn, kisekaeMawasuBtn, kisekaeMawasuTicketBtn, kisekaeMawasuAdBtn, kisekaeMawasenaiBtn,
        syousaiBtn, syozisuDispMC, kisekaeDispTextMC, kisakaeJunbiMC, compMiniMC, kisekaeNormalDispTextMC,
        kisekaeIntervalMC;
    std::array<Clip, 4> iconMC{}, completeMC{}, nyukamachiMC{};  // classes 1 to 3
    std::array<std::shared_ptr<rt::DisplayObject>, 4> minyusyuText{};
    std::array<std::vector<std::shared_ptr<rt::DisplayObject>>, 4> setumei{};

  private:
    void setUpNormal();
    void setUpKisekae();
    void gachaIntervalDispSyori();
    void showPage(int pageNo);
    void bindIn(rt::DisplayObjectContainer& page, const char* name, int bit);
};
