#pragma once
// The choice of the first outfit: six preview cells (container1 … container6), each the diver in
// head and body set n with no harpoon, a selection frame, its caption and a dimming overlay.
// Cell 1 starts selected. A cell tap sets bit 2 and keeps the cell's number in containerNo;
// decide is bit 1. The owner acts on bit 1 before bit 2 (a tap in the same frame as decide is
// dropped): bit 1 opens FirstSoubiKakuninPop with selectNo when none is open, bit 2 runs
// selectContainer().
#include <array>
#include <memory>

#include "Pop/BasePop.h"

class PlayerMC;

class FirstSoubiPop : public BasePop {
  public:
    static constexpr int BTN_KETTEI = 1;
    static constexpr int BTN_CONTAINER = 2;
    static constexpr std::size_t CELLS = 6;

    struct Cell {
        std::shared_ptr<rt::DisplayObjectContainer> container;
        std::shared_ptr<PlayerMC> player;
        std::shared_ptr<rt::DisplayObject> select, selectText, none;
    };

    FirstSoubiPop();
    // Steps the six figures and sees the close end.
    void play_loop() override;
    void _delete() override;
    // Plays "SE_BUTTON", shows the tapped cell selected and the others not, takes its set.
    void selectContainer();

    std::array<Cell, CELLS> playerContainerVec{};
    static constexpr std::array<int, CELLS> selectNoVec{1, 2, 3, 4, 5, 6};
    int selectNo = 1;
    int containerNo = 0;
    std::shared_ptr<rt::DisplayObjectContainer> ketteiBtn;

  private:
    void showSelected(Cell& cell, bool selected);
    rt::Liveness alive_;
};
