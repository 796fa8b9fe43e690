#pragma once
// The main menu: music and effect switches with their volume sliders, and the entries other
// menu, review, the maker's app wall, messenger invitation and share. Bits: 1 close, 2 music
// switch, 4 effect switch, 8 other menu, 16 review, 32 app wall, 64 messenger, 1024 share.
// The owner closes on bit 1 and, independently, acts on the first of the others in that order.
// A switched-off slider takes no touches and shows its disabled bar.
#include <memory>

#include "Pop/BasePop.h"

class SoundBgmSlider;
class SoundSeSlider;
class BaseSoundSlider;

class MenuPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_BGM = 2;
    static constexpr int BTN_SE = 4;
    static constexpr int BTN_SONOTA = 8;
    static constexpr int BTN_REVIEW = 16;
    static constexpr int BTN_GAME_SYOKAI = 32;
    static constexpr int BTN_LINE = 64;
    static constexpr int BTN_SHARE = 1024;
    // The entry bits in the order the owner tries them.
    static constexpr int ENTRY_ORDER[] = {BTN_BGM,         BTN_SE,   BTN_SONOTA, BTN_REVIEW,
                                          BTN_GAME_SYOKAI, BTN_LINE, BTN_SHARE};
    // The first entry bit set in flags, 0 for none.
    static int firstEntry(int flags);

    MenuPop();
    ~MenuPop() override;
    void startPop() override;
    void play_loop() override;
    void bgmSwitchSyori();
    void seSwitchSyori();
    void _delete() override;

    std::shared_ptr<rt::DisplayObjectContainer> bgmSwitchBtn, seSwitchBtn;
    std::shared_ptr<SoundBgmSlider> soundBgmSlider;
    std::shared_ptr<SoundSeSlider> soundSeSlider;

  private:
    void showSwitch(rt::DisplayObjectContainer& sw, BaseSoundSlider& slider, bool on);
    void listenSliders();
    bool listening_ = false;
    rt::Liveness alive_;
};
