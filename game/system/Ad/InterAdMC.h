#pragma once
// The drawn still interstitial ("InterAdMC"): its artwork `waku`, the `adDummy` the
// rectangle advert is centred on, the `closeButton`, and `tipsText`, a random tip per showing.
#include <memory>

#include "system/Ad/BaseInterAdMC.h"

namespace rt {
class TextField;
}

class InterAdMC : public BaseInterAdMC {
  public:
    static constexpr const char* SYMBOL = "InterAdMC";

    explicit InterAdMC(AdManager& manager);

    rt::TextField& tipsText() const { return *tipsText_; }

  protected:
    void changeDispType(const std::string& interAdType) override;

  private:
    rt::TextField* tipsText_ = nullptr;
};
