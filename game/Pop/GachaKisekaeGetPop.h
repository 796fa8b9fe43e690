#pragma once
// One spin of the dress-up machine, its price already taken by the scene: the three capsules are
// drawn and granted when it opens (duplicates become gacha tickets, a ticket spin that brings
// nothing new redraws one), then the show (GachaShowPop) and the result panel with the holdings
// and one button to spin again. Bits after the show's: 8 pearls, 16 tickets, 32 advert.
#include <array>
#include <memory>

#include "Pop/GachaShowPop.h"
#include "lib/GachaChusen.h"

class GachaGetKisekaeElementMC;

class GachaKisekaeGetPop : public GachaShowPop {
  public:
    static constexpr int BTN_PEARL = 8, BTN_TICKET = 16, BTN_AD = 32;

    GachaKisekaeGetPop();
    using BasePop::startPop;
    void startPop(int useTiketFlgTemp, const gacha::Random& random);
    void startPop() override { startPop(0, gacha::gameRandom()); }
    // A new spin from the result panel, its price taken.
    void reStart(int useTiketFlgTemp, const gacha::Random& random);
    void play_loop() override;
    // The footer banner back, the rectangle advert gone; and the reverse.
    void adHiddenCallBack();
    void adDispCallBack();

    int useTiketFlg = 0;
    gacha::KisekaeSpin spin;
    std::array<int, 3> checkNewVec{};
    std::array<int, 3> itemSyubetuVec{};
    std::array<std::shared_ptr<GachaGetKisekaeElementMC>, 3> getVec{};
    std::shared_ptr<rt::DisplayObjectContainer> kisekaeMawasuBtn, kisekaeMawasuTicketBtn, kisekaeMawasuAdBtn,
        kisekaeMawasenaiBtn, syojiDispMC;

  private:
    void drawAndShow(const gacha::Random& random);
    void setContent(int indexNo) override;
    void checkCompNyukaMachi();
};
