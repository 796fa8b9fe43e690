#pragma once
// The reward roulette: three stamps turned into one prize. The prize is settled when the
// dialog opens; the spin (1 to 3 s of 30-degree steps, then on until the prize slot is within
// 30 degrees) only presents it. At the stop the prize and the three counters are written
// together; two seconds later the scene is asked for the prize receipt. Bits: 1 spin button,
// 2 prize-list button. It has no close button: the scene closes it once the receipt is taken.
#include <memory>

#include "Pop/BasePop.h"

class RewardScene;
class RouletteMC;

class QuestRoulettePop : public BasePop {
  public:
    static constexpr int BTN_MAWASU = 1;
    static constexpr int BTN_KEIHIN = 2;
    static constexpr int CHUSEN_STAT_KAITEN = 1;
    static constexpr int CHUSEN_STAT_STANBY = 2;
    static constexpr int CHUSEN_STAT_STOP = 3;
    static constexpr int CHUSEN_STAT_END = 4;
    static constexpr double STEP_DEG = 30;

    QuestRoulettePop();
    void startPop(RewardScene* scene);
    void kaitenStart();
    void play_loop() override;
    void _delete() override;

    int chusenStat = 0;
    int rotateSecMode = 1;
    int cntTime = 0;
    int elementAnimCnt = 0;
    std::shared_ptr<RouletteMC> rouletteMC;
    std::shared_ptr<rt::DisplayObjectContainer> mawasuBtn, keihinBtn;

  private:
    void stopSyori();
    void elementAnim();
    RewardScene* scene_ = nullptr;
};
