#pragma once
// The skip tickets held: the trial tickets ("2枚") and the stock against its figure ("0/0枚"),
// read once at opening. Close is bit 1.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class MenuHaveTicketPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    static std::string otameshiText(int otameshi);
    static std::string stockText(int stock, int max);

    MenuHaveTicketPop();
    void startPop() override;
    void _delete() override;

    std::shared_ptr<rt::TextField> otameshiNumText, skipTicketNumText;
};
