#pragma once
// A dialog of the scene of play whose own layout is not drawn yet: it opens and closes on the
// shared dialog timeline, shows its class name and latches its close button. It keeps what its
// opener handed to startPop, so the scene's side can be followed until the dialog is built.
#include <string>
#include <vector>

#include "Pop/BasePop.h"

class MainScenePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;

    explicit MainScenePop(std::string kind);
    // The arguments of startPop, in order.
    void startPop(std::vector<int> args);
    void startPop() override { startPop(std::vector<int>{}); }

    const std::string kind;
    std::vector<int> startArgs;
};
