#pragma once
// The terms viewer: two tabs, the terms of use and the commercial-transactions notice, over a
// scrolling text. Each tab change and each opening shows the text from its top.
#include "Pop/BasePop.h"
#include "lib/StatusManager.h"

class RiyouKiyakuTextContainerMC;

class RiyouKiyakuPop : public BasePop {
  public:
    static constexpr int BTN_TOJIRU = 1;
    static constexpr int BTN_KIYAKU = 2;
    static constexpr int BTN_TOKUSYOU = 4;
    static constexpr int KIYAKU_KIYAKU = StatusManager::KIYAKU_KIYAKU;
    static constexpr int KIYAKU_KOSU = StatusManager::KIYAKU_KOSU;

    RiyouKiyakuPop();
    ~RiyouKiyakuPop() override;

    void startPop(int kind);
    // kind above 0 becomes the one shown; the text reloads and the tab of the kind shown stops
    // taking taps.
    void reloadPop(int kind = -1);
    void play_loop() override;
    void _delete() override;

    int kiyakuStat = KIYAKU_KIYAKU;
    std::shared_ptr<rt::DisplayObjectContainer> kiyakuBtn, tokusyouBtn;
    std::shared_ptr<rt::DisplayObject> kiyakuTabMC, tokusyouTabMC;
    std::shared_ptr<RiyouKiyakuTextContainerMC> riyouKiyakuTextContainerMC;

  private:
    using BasePop::startPop;
};
