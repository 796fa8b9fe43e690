#pragma once
// One spin of the free machine: the three prizes are drawn and put in the bag and the cool-down
// starts the moment it opens; then the show (GachaShowPop) and the result panel of the three.
#include <array>
#include <memory>

#include "Pop/GachaShowPop.h"
#include "lib/GachaChusen.h"

class GachaGetElementMC;

class GachaItemGetPop : public GachaShowPop {
  public:
    GachaItemGetPop();
    using BasePop::startPop;
    void startPop(int miracleFlgTemp, const gacha::Random& random);
    void startPop() override { startPop(0, gacha::gameRandom()); }

    int miracleFlg = 0;
    std::array<std::shared_ptr<GachaGetElementMC>, 3> getVec{};

  private:
    void setContent(int indexNo) override;
};
