#pragma once
// The roulette's prize list: the four 5-minute power-ups with icon, title and description from
// the reward table (rows 6 to 9). One button, bit 1, which the scene answers with closePop; the
// roulette underneath goes on spinning.
#include <array>
#include <memory>

#include "Pop/BasePop.h"

class QuestRouletteSyousaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int ROULETTE_HOSHU_IDX_BUFF_1 = 6;
    static constexpr int ROULETTE_HOSHU_IDX_BUFF_2 = 7;
    static constexpr int ROULETTE_HOSHU_IDX_BUFF_3 = 8;
    static constexpr int ROULETTE_HOSHU_IDX_BUFF_4 = 9;

    QuestRouletteSyousaiPop();
    void startPop() override;

    std::array<std::shared_ptr<rt::MovieClip>, 4> hoshuMC;
};
