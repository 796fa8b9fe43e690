#pragma once
// The confirmation of the diver's name: the proposed name under the figure, decide (bit 1) and
// cancel (bit 2). nameStr, not the shown text, is what the owner stores on decide.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class PlayerMC;
namespace rt {
class TextField;
}

class FirstSetupKakuninPop : public BasePop {
  public:
    static constexpr int BTN_KETTEI = 1;
    static constexpr int BTN_CANCEL = 2;

    FirstSetupKakuninPop();
    void startPop(const std::string& name);
    void startPop() override { startPop(std::string{}); }
    void _delete() override;

    std::string nameStr;
    std::shared_ptr<rt::DisplayObjectContainer> ketteiBtn, cancelBtn;
    std::shared_ptr<rt::TextField> nameDisp;
    std::shared_ptr<PlayerMC> player;
};
